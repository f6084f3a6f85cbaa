#pragma once

#include <string>

#include "fakes/program_folder.h"
#include "games/game_sounds.h"

// What Orchestra needs besides the program folder: the shared game sounds and speech, its
// intro, instruction and the nine instrument sounds, nine musicians of two frames (130 x 200)
// and its position files (for spans 3 to 9 the players 0, 1, ... and from 8 down).
inline void WriteOrchestraFiles(const CTempWorkingFolder& folder)
{
    WriteGameSounds(folder);
    WriteGameSpeech(folder);
    for (const char* clip :
         {"sfx/intro/orchestra.mp3", "speech/english/orchestra/instructionf.wav"}) {
        folder.Write(clip, "");
    }
    for (int k = 1; k <= 9; ++k) {
        folder.Write("sfx/orchestra/" + std::to_string(k) + ".wav", "");
        for (const wchar_t* frame : {L"a", L"b"}) {
            WritePicture(folder, L"gfx\\orchestra\\" + std::to_wstring(k) + frame + L".png", 130,
                         200, 0xff8e5bd6);
        }
    }
    for (int s = 3; s <= 9; ++s) {
        std::string lines;
        for (int i = 0; i < s; ++i) lines += std::to_string(i) + "\r\n";
        for (int i = 0; i < s; ++i) lines += std::to_string(8 - i) + "\r\n";
        folder.Write("data/pos/orchestra/9pos/" + std::to_string(s) + "players.txt", lines);
    }
}

class OrchestraFolder : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteOrchestraFiles(folder);
    }
};
