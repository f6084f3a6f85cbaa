#pragma once

#include <string>

#include "fakes/temp_folder.h"

// The sounds every game screen opens besides its own (CGameBase::LoadSounds): one end track
// and the click, right and wrong sounds. Their contents do not matter: the sound recorder
// answers their lengths.
inline void WriteGameSounds(const CTempWorkingFolder& folder)
{
    for (const char* clip :
         {"sfx/end/end1.mp3", "sfx/click.wav", "sfx/correct.wav", "sfx/wrong.wav"}) {
        folder.Write(clip, "");
    }
}

// The English speech every training game opens besides its own instructions
// (CGameBase::LoadSpeech): the ready cue spoken and as a sound, two wrong comments, three
// rewards (and the end sound that stands in for them), and the numbers 0 to 9.
inline void WriteGameSpeech(const CTempWorkingFolder& folder)
{
    for (const char* clip : {"sfx/yourturn.wav", "sfx/end.wav", "speech/english/state/yourturn.wav",
                             "speech/english/wrong/w1.wav", "speech/english/wrong/w2.wav",
                             "speech/english/rewards/r1.wav", "speech/english/rewards/r2.wav",
                             "speech/english/rewards/r3.wav"}) {
        folder.Write(clip, "");
    }
    for (int n = 0; n <= 9; ++n) {
        folder.Write("speech/english/numbers/" + std::to_string(n) + ".wav", "");
    }
}
