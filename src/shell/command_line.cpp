/*
 * Turns the command line into an options struct, then copies that struct into the shell's globals.
 * Parsing changes no global itself. The frame period is not stored with the other options, so
 * ApplyCommandLine returns it for the caller to pass on.
 */
#include "shell/command_line.h"

#include "shell/globals.h"

SCommandLineOptions ParseCommandLine(std::wstring_view commandLine)
{
    auto contains = [&](std::wstring_view word) {
        return commandLine.find(word) != std::wstring_view::npos;
    };
    SCommandLineOptions options;
    options.debugMode = contains(L"debug") ? 1 : 0;
    options.windowed = contains(L"window") ? 1 : 0;
    options.fullFrameRate = contains(L"fullfps") ? 1 : 0;
    options.noRefreshRate = contains(L"notopfreq") ? 1 : 0;
    if (contains(L"gfx2")) {
        options.gfxFolder = L"gfx2\\";
    }
    // The first rate from 60 down to 5 whose digits follow "setfps" anywhere: "setfps100"
    // therefore means 10 frames per second, and "setfps61" means 6.
    if (contains(L"setfps")) {
        for (int rate = 60; rate >= 5; --rate) {
            if (contains(L"setfps" + std::to_wstring(rate))) {
                // Integer division rounds the period down: 60 gives 16 ms and 7 gives 142. With no
                // match, as for "setfps4", the default period stays.
                options.framePeriodMs = 1000 / rate;
                break;
            }
        }
    }
    return options;
}

int ApplyCommandLine(const SCommandLineOptions& options)
{
    g_debugMode = options.debugMode;
    g_windowed = options.windowed;
    g_fullFrameRate = options.fullFrameRate;
    g_noRefreshRate = options.noRefreshRate;
    g_gfxFolder = options.gfxFolder;
    return options.framePeriodMs;
}
