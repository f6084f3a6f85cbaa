#pragma once

#include <memory>
#include <string>

#include "framework/game_base.h"
#include "framework/shell_values.h"
#include "platform/window.h"

// Shell-wide state, owned by the shell for the whole run.
extern platform::IWindow* g_mainWindow;             // the 800x600 frame that receives the mouse
extern platform::IWindow* g_backWindow;             // the black backdrop around it
extern std::unique_ptr<CGameBase> g_currentScreen;  // the one current screen
extern int g_debugMode;                             // option "debug": developer aids on screen
extern int g_windowed;                              // option "window": the frame is shown 1:1
extern int g_noRefreshRate;                         // option "notopfreq"
extern std::wstring g_gfxFolder;                    // "gfx\" or, with option "gfx2", "gfx2\"
