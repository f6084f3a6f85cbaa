#pragma once

#include <string>

#include "fakes/program_folder.h"

// The statistics screen's buttons (save, print, week and type buttons in their two frames),
// the game icons and the click.
inline void WriteStatScreenFiles(const CTempWorkingFolder& folder)
{
    WritePicture(folder, L"gfx\\buttons\\save.png", 40, 40, 0xff3a8dde);
    WritePicture(folder, L"gfx\\buttons\\print.png", 40, 40, 0xff3a8dde);
    WritePicture(folder, L"gfx\\buttons\\weekbtn0.png", 40, 24, 0xffdde8f5);
    WritePicture(folder, L"gfx\\buttons\\weekbtn1.png", 40, 24, 0xffffd23f);
    WritePicture(folder, L"gfx\\buttons\\stattype0.png", 124, 22, 0xffdde8f5);
    WritePicture(folder, L"gfx\\buttons\\stattype1.png", 124, 22, 0xffffd23f);
    for (int gid = 1; gid <= 9; ++gid) {
        WritePicture(folder, L"gfx\\menu\\game0" + std::to_wstring(gid) + L"a.png", 170, 160,
                     0xff40a040);
    }
    folder.Write("sfx/click.wav", "");
}
