#pragma once

#include <array>

#include "framework/game_base.h"
#include "media/sprite.h"
#include "profiles/training.h"

// The day menu, the hub of a training day: the nine training games as a grid of buttons, each
// startable while it is due today, the options, the reward box once the day's games are done,
// and the stop button that ends the day.
class CMenu final : public CGameBase {
public:
    CMenu();

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    int Draw() override;
    int OnMouseMove(platform::WParam wParam, platform::LParam lParam) override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    int OnKeyDown(int virtualKey, int unused, platform::LParam lParam) override;
    void NextTrial() override {}

    // Ends the day: asks first when some game of the training is behind the leading one, and
    // on yes counts the day as played for every game. Then the login screen.
    void QuitDay();

    // What the tests look at.
    const CSprite& GameButton(int gid) const { return gameButtons[static_cast<size_t>(gid)]; }
    const CSprite& OptionsButton() const { return optionsButton; }
    const CSprite& RewardBox() const { return rewardBox; }
    bool RewardShown() const { return rewardDue != 0; }
    bool TitleShown() const;

private:
    void AdjustDay(int step);
    void LabelGame(int gid);
    // The game buttons' frames and the debug line, chosen before they are drawn.
    void ChooseLooks();

    CSprite optionsButton;
    CSprite rewardBox;
    std::array<CSprite, training::kGameSlots> gameButtons;  // by game id; entry 0 is not used
    CSprite systemDayLabel;
    CSprite dayTitle;
    int rewardDue = 0;
    uint32_t titleUntil = 0;
};
