#pragma once

#include <array>

#include "framework/game_base.h"

// House: a voice says a sequence of numbers while the nine windows of a house front stay shut;
// then the windows open, each showing its number, and the player clicks the windows of the
// numbers heard, in the heard order or backwards.
class CHouse : public CGameBase {
public:
    static constexpr int kMinSpan = 3;
    static constexpr int kMaxSpan = 9;
    static constexpr int kWindows = 9;

    CHouse();
    ~CHouse() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    void UpdateHover() override;
    int Draw() override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    int OnKeyDown(int virtualKey, int unused, platform::LParam lParam) override;
    void NextTrial() override;
    void OnTrialCorrect() override;
    void OnTrialWrong() override;

private:
    // The presentation step: the numbers spoken one by one, then the windows open.
    void SayNumbers();
    // The closing step: once the answer is over and the windows are fully open, they shut.
    void CloseWindows();

    // One window picture drawn at every window, so all windows open and shut together.
    CSprite windowAnim;
    // The answer objects by window id; entry 0 is never placed.
    std::array<CSprite, kWindows + 1> windows;
    // The windows began to shut in this trial (with a window picture of one frame, or none,
    // the open frame never goes away, and the closing must not start over and over).
    bool closing = false;
};
