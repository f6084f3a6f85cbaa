#pragma once

#include <string>

#include "fakes/program_folder.h"
#include "games/game_sounds.h"

// What Blocks needs besides the program folder: the shared game sounds and speech, its intro
// and instructions and the nine letter clips (its blocks have no pictures of their own).
inline void WriteBlocksFiles(const CTempWorkingFolder& folder)
{
    WriteGameSounds(folder);
    WriteGameSpeech(folder);
    for (const char* clip : {"sfx/intro/blocks.mp3", "speech/english/blocks/instructionf.wav",
                             "speech/english/blocks/instructionr.wav"}) {
        folder.Write(clip, "");
    }
    for (const char letter : std::string("bgjklmrtv")) {
        folder.Write(std::string("speech/english/letters/") + letter + ".wav", "");
    }
}

class BlocksFolder : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteBlocksFiles(folder);
    }
};
