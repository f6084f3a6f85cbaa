#pragma once

#include <array>
#include <utility>
#include <vector>

#include "framework/game_base.h"

// China: paper lamps hang in a garden, one row of four places for short series and two rows
// of four for longer ones. The lamps light up one after another; the player clicks them in the
// same order or backwards, and a lamp clicked right lights once more and goes out of sight.
// Forward at the longest series the game turns backward.
class CChina : public CGameBase {
public:
    static constexpr int kLamps = 8;
    static constexpr int kMinSpan = 2;
    static constexpr int kMaxSpan = 8;
    static constexpr int kProps = 4;

    CChina();
    ~CChina() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    void UpdateHover() override;
    int Draw() override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    void NextTrial() override;
    void OnTrialCorrect() override;
    void OnTrialWrong() override;

    const CSprite& Lamp(int i) const { return lamps[static_cast<size_t>(i)]; }
    const std::vector<std::pair<float, float>>& Places() const { return places; }

private:
    // The presentation step: the lamps of the series lit one after another.
    void LightLamps();

    std::array<CSprite, kLamps> lamps;
    std::array<CSprite, kProps> props;
    CSprite line;
    // The places of this trial's lamps: four in one row, or eight in two.
    std::vector<std::pair<float, float>> places;
};
