#pragma once

#include "framework/game_base.h"
#include "media/sound_list.h"
#include "media/sprite.h"

// The first screen of every run: the title picture, the logo in the current language and the
// copyright line while a short tune plays; after about six seconds the login screen follows.
// It has no mouse input of its own; the keys work as on every screen (Escape asks whether to
// go straight to the day menu).
class CSplash final : public CGameBase {
public:
    // Each of the two phases lasts this long (much shorter with the option "debug").
    static constexpr uint32_t kPhaseMs = 3000;
    static constexpr uint32_t kDebugPhaseMs = 100;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    int Draw() override;

    // The screen that follows the splash: the login screen, or another one a developer names.
    void SetFollowingScreen(int id) { followingScreen = id; }

private:
    uint32_t PhaseLength() const;

    CSprite logo;
    CSprite copyright;
    CSoundList tune;
    int phase = 0;
    int followingScreen = SCREEN_LOGIN;
};
