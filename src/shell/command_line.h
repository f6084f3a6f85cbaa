#pragma once

#include <string>

// The option words of the command line. Each is found by a plain, case-sensitive substring
// search of the whole command line (program path included), so a folder name that contains
// one of the words switches it on too.
struct SCommandLineOptions {
    int debugMode = 0;
    int windowed = 0;
    int fullFrameRate = 0;
    int noRefreshRate = 0;
    std::wstring gfxFolder = L"gfx\\";
    int framePeriodMs = 10;
};

SCommandLineOptions ParseCommandLine(std::wstring_view commandLine);

// Stores the options in the shell-wide state; answers the frame period in milliseconds.
int ApplyCommandLine(const SCommandLineOptions& options);
