#pragma once

#include <string>

#include "fakes/program_folder.h"

// The pictures and the music of the day menu: three frames for each game's button, the reward
// box and the options button.
inline void WriteMenuFiles(const CTempWorkingFolder& folder)
{
    for (int gid = 1; gid <= 9; ++gid) {
        for (const wchar_t* frame : {L"a", L"b", L"c"}) {
            WritePicture(folder, L"gfx\\menu\\game0" + std::to_wstring(gid) + frame + L".png", 170,
                         165, 0xff000000u + static_cast<uint32_t>(gid * 16 + frame[0]));
        }
    }
    WritePicture(folder, L"gfx\\menu\\box.png", 100, 100, 0xffffd23f);
    WritePicture(folder, L"gfx\\buttons\\options.png", 60, 60, 0xff8e5bd6);
    folder.Write("sfx/intro/menu.mp3", "");
}
