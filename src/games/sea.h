#pragma once

#include <array>

#include "framework/game_base.h"

// Sea: fish swim back and forth in an aquarium. The fish of the series light up one after
// another and blow a cloud of bubbles; the player clicks them in the same order while they
// keep swimming. The more fish to remember, the more fish swim. The game goes forward only.
class CSea : public CGameBase {
public:
    static constexpr int kFish = 10;
    static constexpr int kMinSpan = 3;
    static constexpr int kMaxSpan = 10;
    // The fish's frames: facing right, turning to the left, facing left, turning to the right.
    enum FishFrame { FacingRight = 0, TurningLeft = 1, FacingLeft = 2, TurningRight = 3 };

    CSea();
    ~CSea() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    void UpdateHover() override;
    int Draw() override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    void NextTrial() override;
    void OnTrialCorrect() override;
    void OnTrialWrong() override;

    const CSprite& Fish(int i) const { return fish[static_cast<size_t>(i)]; }
    const CSprite& LitFish(int i) const { return litFish[static_cast<size_t>(i)]; }
    const CSprite& Bubbles() const { return bubbles; }

private:
    // The presentation step: each fish of the series lit with its bubbles.
    void ShowFish();
    // One frame of every fish's swimming and turning.
    void Swim();
    void Light(int i, uint32_t until);

    std::array<CSprite, kFish> fish;
    std::array<CSprite, kFish> litFish;
    // Whether each fish turns at the edges of the aquarium (the ones in play do).
    std::array<bool, kFish> turning{};
    CSprite bubbles;
    uint32_t litUntil = 0;
};
