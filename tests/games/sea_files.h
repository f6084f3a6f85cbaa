#pragma once

#include <string>

#include "fakes/program_folder.h"
#include "games/game_sounds.h"

// What Sea needs besides the program folder: the shared game sounds and speech, its intro,
// instruction and bubble sound, ten fish of 120 x 80 in four frames with their lit looks, and
// three bubble frames.
inline void WriteSeaFiles(const CTempWorkingFolder& folder)
{
    WriteGameSounds(folder);
    WriteGameSpeech(folder);
    for (const char* clip :
         {"sfx/intro/sea.mp3", "sfx/sea/bubbles.wav", "speech/english/sea/instructionf.wav"}) {
        folder.Write(clip, "");
    }
    for (int i = 0; i < 10; ++i) {
        for (int f = 0; f < 4; ++f) {
            const std::wstring name = L"fish" + std::to_wstring(i) + std::to_wstring(f) + L".png";
            WritePicture(folder, L"gfx\\sea\\fish\\normal\\" + name, 120, 80, 0xff3080c0);
            WritePicture(folder, L"gfx\\sea\\fish\\lit\\" + name, 120, 80, 0xfff0e060);
        }
    }
    for (int f = 0; f < 3; ++f) {
        WritePicture(folder, L"gfx\\sea\\bubbles\\bubble" + std::to_wstring(f) + L".png", 60, 70,
                     0x80ffffff);
    }
}

class SeaFolder : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteSeaFiles(folder);
    }
};
