#pragma once

#include <string>

#include "fakes/program_folder.h"
#include "games/game_sounds.h"

// The animals in index order, and pictures small enough not to overlap at their places.
inline constexpr const char* kSafariAnimals[10] = {"parrot", "buffalo", "elephant", "lion",
                                                   "zebra",  "monkey",  "flamingo", "wasp",
                                                   "snake",  "frog"};

// What Safari needs besides the program folder: the shared game sounds and speech, its intro,
// instruction and the ten calls, the animals in five frames of 100 x 70 and its position
// files (for spans 3 to 10 the animals 0, 1, ... and from 9 down).
inline void WriteSafariFiles(const CTempWorkingFolder& folder)
{
    WriteGameSounds(folder);
    WriteGameSpeech(folder);
    for (const char* clip : {"sfx/intro/safari.mp3", "speech/english/safari/instructionf.wav"}) {
        folder.Write(clip, "");
    }
    for (const char* name : kSafariAnimals) {
        folder.Write(std::string("sfx/safari/") + name + ".mp3", "");
        for (int f = 0; f < 5; ++f) {
            WritePicture(folder,
                         L"gfx\\safari\\" +
                             std::wstring(name, name + std::char_traits<char>::length(name)) +
                             std::to_wstring(f) + L".png",
                         100, 70, 0xff4cb944);
        }
    }
    for (int s = 3; s <= 10; ++s) {
        std::string lines;
        for (int i = 0; i < s; ++i) lines += std::to_string(i) + "\r\n";
        for (int i = 0; i < s; ++i) lines += std::to_string(9 - i) + "\r\n";
        folder.Write("data/pos/safari/10pos/" + std::to_string(s) + "animals.txt", lines);
    }
}

class SafariFolder : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteSafariFiles(folder);
    }
};
