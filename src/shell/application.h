#pragma once

#include <string>

// The program from start-up to shutdown. Answers the exit code.
int RunTavlora(std::wstring_view commandLine);

// The program's data folder (pictures, sounds, speech, texts): the environment variable
// TAVLORA_DATA, else share/tavlora beside the executable (the build tree), else the installed
// share folder. Empty when none holds the program's texts.
std::string FindDataFolder(const std::string& executablePath);

// The screen the splash screen leads to: the login screen, or the screen id in the
// environment variable TAVLORA_START_SCREEN (a developer aid for trying one screen).
int ScreenAfterSplash();
