#pragma once

#include <cstdint>
#include <string_view>

#include "media/sound_list.h"

// A screen's spoken introduction: its clips played one after another, each starting a second
// after the previous one ended, the first a second after the object was made.
class CIntroVoice : public CSoundList {
public:
    CIntroVoice();

    // Opens the screen's clips for one visit: letterIndex 0..12 picks the clips whose names
    // begin with "a".."m". Answers false, opening nothing, for a screen or letter out of range.
    bool OpenIntroClips(int screenId, std::wstring_view language, int letterIndex);

    // The folder of a screen's clips below "speech\<language>\intro\", by screen number
    // (0..18), or "" for a number outside the screens.
    static const wchar_t* FolderName(int screenId);

    // Called every frame by the owner; starts the next clip when its time has come.
    void Pump();
    void StopAndClose();

    uint32_t nextClipTime = 0;  // on the millisecond clock
};
