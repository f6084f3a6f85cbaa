/*
 * Defines the shell-wide variables with the values they hold before start-up.
 */
#include "shell/globals.h"

platform::IWindow* g_mainWindow = nullptr;
platform::IWindow* g_backWindow = nullptr;
std::unique_ptr<CGameBase> g_currentScreen;
int g_debugMode = 0;
int g_windowed = 0;
int g_noRefreshRate = 0;
std::wstring g_gfxFolder = L"gfx\\";
