#pragma once

#include <array>

#include "framework/game_base.h"

// Piano: the keys of a two-octave keyboard light up one after another, each sounding its own
// note, and the player plays the melody back by clicking the keys: forwards at first, and
// backwards once the forward melodies have grown long enough. The keys are found under the
// pointer through a picture that holds the key index in the blue byte of its pixels.
class CPiano : public CGameBase {
public:
    static constexpr int kKeys = 14;
    static constexpr int kMinSpan = 3;
    static constexpr int kMaxSpan = 8;
    // Forward melodies grow up to this length; the next rise switches to backward.
    static constexpr int kLastForwardSpan = 6;
    // The keys the keyboard navigator moves over.
    static constexpr int kFirstNavigatorKey = 4;
    static constexpr int kLastNavigatorKey = 11;

    CPiano();
    ~CPiano() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    void UpdateHover() override;
    int Draw() override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    void NextTrial() override;
    void OnTrialCorrect() override;
    void OnTrialWrong() override;

    // The key under a window point, read from the hit area (the value read is kept in
    // keyUnderPointer); -1 for none.
    int KeyAt(int x, int y);
    const CSprite& Key(int k) const { return keys[static_cast<size_t>(k)]; }
    std::wstring NoteName(int k) const { return keys[static_cast<size_t>(k)].GetText(); }

protected:
    const CSprite* AnswerObject(int objectId) const override;

private:
    // The presentation step: the keys of the melody lit one after another.
    void PlayMelody();
    // The key shows its lit picture once and sounds its note.
    void LightKey(int k);

    std::array<CSprite, kKeys> keys;
    std::array<CSoundList, kKeys> keySounds;
    CSprite hitArea;
    // The last value read from the hit area; its lowest byte is the key.
    platform::Argb keyUnderPointer = 0xff000000;
};
