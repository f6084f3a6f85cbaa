#pragma once

#include <string>

#include "fakes/program_folder.h"
#include "games/game_sounds.h"

// What China needs besides the program folder: the shared game sounds and speech, its intro,
// instructions and lamp sound, the eight lamps (unlit and lit, 105 x 140), the props and the
// cord, and its position files: for the one-row spans 2 to 4 the places 0, 1, ... and the same
// backwards; for the two-row spans 5 to 8 the places from 7 down and from 4 on (so a series
// of five or more always uses the second row).
inline void WriteChinaFiles(const CTempWorkingFolder& folder)
{
    WriteGameSounds(folder);
    WriteGameSpeech(folder);
    for (const char* clip :
         {"sfx/intro/china.mp3", "sfx/china/lamp.wav", "speech/english/china/instructionf.wav",
          "speech/english/china/instructionr.wav"}) {
        folder.Write(clip, "");
    }
    for (int i = 0; i < 8; ++i) {
        const std::wstring name = L"gfx\\china\\lamp0" + std::to_wstring(i);
        WritePicture(folder, name + L"a.png", 105, 140, 0xffc04040);
        WritePicture(folder, name + L"b.png", 105, 140, 0xffffd060);
    }
    for (int k = 0; k < 4; ++k) {
        WritePicture(folder, L"gfx\\china\\prop0" + std::to_wstring(k) + L".png", 150, 190,
                     0xff406040);
    }
    WritePicture(folder, L"gfx\\china\\line.png", 4, 200, 0xff802020);
    for (int s = 2; s <= 8; ++s) {
        std::string lines;
        if (s <= 4) {
            for (int i = 0; i < s; ++i) lines += std::to_string(i) + "\r\n";
            for (int i = s - 1; i >= 0; --i) lines += std::to_string(i) + "\r\n";
        } else {
            for (int i = 0; i < s; ++i) lines += std::to_string(7 - i) + "\r\n";
            for (int i = 0; i < s; ++i) lines += std::to_string((4 + i) % 8) + "\r\n";
        }
        folder.Write("data/pos/china/" + std::string(s <= 4 ? "4pos/" : "8pos/") +
                         std::to_string(s) + "lamps.txt",
                     lines);
    }
}

class ChinaFolder : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteChinaFiles(folder);
    }
};
