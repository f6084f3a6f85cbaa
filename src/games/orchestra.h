#pragma once

#include <array>
#include <utility>

#include "framework/game_base.h"

// Orchestra: nine musicians on a stage, seated anew on nine seats in every trial. The
// musicians of the series play their instruments one after another, each with its own sound,
// and the player clicks them in the same order. The more to remember, the more musicians are
// on the stage. The game goes forward only.
class COrchestra : public CGameBase {
public:
    static constexpr int kPlayers = 9;
    static constexpr int kMinSpan = 3;
    static constexpr int kMaxSpan = 9;

    COrchestra();
    ~COrchestra() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    void UpdateHover() override;
    int Draw() override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    void NextTrial() override;
    void OnTrialCorrect() override;
    void OnTrialWrong() override;
    void OnStartPressed() override;

    const CSprite& Player(int k) const { return players[static_cast<size_t>(k)]; }
    const std::array<std::pair<float, float>, kPlayers>& Seats() const { return seats; }

private:
    // The presentation step: each musician of the series plays.
    void PlaySeries();
    // The musician plays as long as its sound, in whole seconds, and the sound plays.
    void Play(int k);

    std::array<CSprite, kPlayers> players;
    std::array<CSoundList, kPlayers> playerSounds;
    std::array<std::pair<float, float>, kPlayers> seats{};
};
