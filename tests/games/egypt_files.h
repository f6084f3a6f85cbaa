#pragma once

#include <string>

#include "fakes/program_folder.h"
#include "games/game_sounds.h"

// What Egypt needs besides the program folder: the shared game sounds and speech, its intro
// and instructions, and the eleven glyph tiles (70 x 64, at rest and lit).
inline void WriteEgyptFiles(const CTempWorkingFolder& folder)
{
    WriteGameSounds(folder);
    WriteGameSpeech(folder);
    for (const char* clip : {"sfx/intro/egypt.mp3", "speech/english/egypt/instructionf.wav",
                             "speech/english/egypt/instructionr.wav"}) {
        folder.Write(clip, "");
    }
    for (int g = 0; g <= 10; ++g) {
        const std::wstring name =
            L"gfx\\egypt\\glyph" + std::wstring(g < 10 ? L"0" : L"") + std::to_wstring(g);
        WritePicture(folder, name + L"a.png", 70, 64, 0xffc9a060);
        WritePicture(folder, name + L"b.png", 70, 64, 0xffffd23f);
    }
}

class EgyptFolder : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteEgyptFiles(folder);
    }
};
