#pragma once

#include <array>

#include "framework/game_base.h"
#include "media/sprite.h"
#include "profiles/training.h"

// Which of the nine training games are part of the training: the day menu's game pictures,
// smaller, each switching its game on or off. The day menu offers only the games switched on,
// and only they count for a complete day.
class CSelectGame final : public CGameBase {
public:
    CSelectGame();
    ~CSelectGame() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    int Draw() override;
    int OnMouseMove(platform::WParam wParam, platform::LParam lParam) override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    int OnKeyDown(int virtualKey, int unused, platform::LParam lParam) override;
    void NextTrial() override {}

    // What the tests look at.
    const CSprite& GameButton(int gid) const { return gameButtons[static_cast<size_t>(gid)]; }
    const CSprite& SelectStopButton() const { return stopButton; }

private:
    // The game buttons' frames, chosen before they are drawn.
    void ChooseFrames();

    std::array<CSprite, training::kGameSlots> gameButtons;  // by game id; entry 0 is not used
};
