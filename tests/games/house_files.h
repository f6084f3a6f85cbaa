#pragma once

#include <string>
#include <utility>

#include "fakes/program_folder.h"
#include "games/game_sounds.h"

// The frames of House's window animation.
inline constexpr int kHouseWindowFrames = 5;

// What House needs besides the program folder: the shared game sounds and speech, its intro
// and instructions, its position files and its window pictures. The position files give two
// candidates per span: the indices 0, 1, 2, ... and the same backwards.
inline void WriteHouseFiles(const CTempWorkingFolder& folder)
{
    WriteGameSounds(folder);
    WriteGameSpeech(folder);
    for (const char* clip : {"sfx/intro/house.mp3", "speech/english/house/instructionf.wav",
                             "speech/english/house/instructionr.wav"}) {
        folder.Write(clip, "");
    }
    for (const auto& [count, lastSpan] : {std::pair{6, 6}, std::pair{9, 9}}) {
        for (int s = 1; s <= lastSpan; ++s) {
            std::string lines;
            for (int i = 0; i < s; ++i) lines += std::to_string(i) + "\r\n";
            for (int i = s - 1; i >= 0; --i) lines += std::to_string(i) + "\r\n";
            folder.Write("data/pos/house/" + std::to_string(count) + "pos/" + std::to_string(s) +
                             "windows.txt",
                         lines);
        }
    }
    for (int f = 0; f < kHouseWindowFrames; ++f) {
        WritePicture(folder, L"gfx\\house\\window" + std::to_wstring(f) + L".png", 74, 80,
                     0xff000000u | static_cast<uint32_t>(f * 40));
    }
}

// The program folder with House's files, for the tests that play House.
class HouseFolder : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteHouseFiles(folder);
    }
};
