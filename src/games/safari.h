#pragma once

#include <array>

#include "framework/game_base.h"

// Safari: ten animals at their own places in a landscape. The animals of the series move and
// call one after another, and the player clicks them in the same order. The more to remember,
// the more animals are out. The game goes forward only.
class CSafari : public CGameBase {
public:
    static constexpr int kAnimals = 10;
    static constexpr int kMinSpan = 3;
    static constexpr int kMaxSpan = 10;

    CSafari();
    ~CSafari() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    void UpdateHover() override;
    int Draw() override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    void NextTrial() override;
    void OnTrialCorrect() override;
    void OnTrialWrong() override;

    const CSprite& Animal(int k) const { return animals[static_cast<size_t>(k)]; }

private:
    // The presentation step: each animal of the series moves and calls.
    void ShowSeries();
    // The animal runs through its frames once and calls.
    void Call(int k);

    std::array<CSprite, kAnimals> animals;
    std::array<CSoundList, kAnimals> animalSounds;
};
