#pragma once

#include <array>
#include <utility>

#include "framework/game_base.h"

// Shop: behind a curtain a voice names the colours of garments in a shop window one after
// another; then the curtain opens and the player clicks the garments of those colours in the
// heard order, or backwards. Five garments hang in one row, or ten in two. Forward at a series
// of six the game turns backward.
class CShop : public CGameBase {
public:
    static constexpr int kGarments = 10;
    static constexpr int kMinSpan = 3;
    static constexpr int kMaxSpan = 10;
    static constexpr int kLastForwardSpan = 6;

    CShop();
    ~CShop() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    void UpdateHover() override;
    int Draw() override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    void NextTrial() override;
    void OnTrialCorrect() override;
    void OnTrialWrong() override;

    const CSprite& Garment(int i) const { return garments[static_cast<size_t>(i)]; }
    const CSprite& Curtain() const { return curtain; }

private:
    // The presentation step: the colours named behind the curtain, then the curtain opens.
    void NameColours();

    std::array<CSprite, kGarments> garments;
    std::array<std::pair<float, float>, kGarments> garmentPlaces{};
    CSprite curtain;
    CSoundList colourVoices;
};
