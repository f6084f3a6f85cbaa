#pragma once

#include <array>

#include "framework/game_base.h"
#include "media/sprite.h"

// The settings screen, for the grown-ups: the eight on/off options of the profile, their
// reset, the credits, and the ways to the statistics, the results and the game selection. The
// options are written whenever the screen is left.
class CMainSettingsMenu final : public CGameBase {
public:
    static constexpr int kButtons = 14;
    // The buttons that switch an option, and the option each one switches.
    static constexpr int kFirstOption = 3, kLastOption = 10;

    CMainSettingsMenu();
    ~CMainSettingsMenu() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    int Draw() override;
    int OnMouseMove(platform::WParam wParam, platform::LParam lParam) override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    int OnKeyDown(int virtualKey, int unused, platform::LParam lParam) override;
    void NextTrial() override {}

    // What the tests look at.
    const CSprite& Button(int k) const { return buttons[static_cast<size_t>(k)]; }
    bool CreditsShown() const { return creditsShown != 0; }
    const CSprite& Credits() const { return credits; }
    // The option button k switches (k = 3..10).
    int& OptionOf(int k);

private:
    void ShowCredits();
    void CloseCredits();

    std::array<CSprite, kButtons> buttons;
    CSprite offMark;
    CSprite credits;
    int creditsShown = 0;
};
