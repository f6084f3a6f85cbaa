#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/game_base.h"
#include "media/sprite.h"
#include "profiles/training.h"

// The result screen sums up one training day: the games ranked by their correct trials and by
// the change against the day before, the best of each marked with a star, the reward points
// and the balls they are worth, and the start of the reward game once the day's games are
// done. The first day has no day before: its panel of changes tells instead that they follow
// from the next training day on. It changes nothing in the profile.
class CResultScreen final : public CGameBase {
public:
    using Ranking = std::vector<std::pair<int, int>>;  // (game id, value), best first

    CResultScreen();

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    int Draw() override;
    int OnMouseMove(platform::WParam wParam, platform::LParam lParam) override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    int OnKeyDown(int virtualKey, int unused, platform::LParam lParam) override;
    void NextTrial() override {}

    // The balls a number of reward points is worth here: one per 120 points begun, at most
    // five.
    static int BallsFor(int rewardPoints);

    // What the tests look at.
    int ShownDay() const { return shownDay; }
    int BallsGranted() const { return ballsGranted; }
    bool RewardOffered() const { return rewardDue != 0; }
    const Ranking& CorrectRanking() const { return correctRanking; }
    const Ranking& ImprovementRanking() const { return improvementRanking; }
    const CSprite& PrevDayButton() const { return prevDayButton; }
    const CSprite& NextDayButton() const { return nextDayButton; }
    const CSprite& RewardStartButton() const { return rewardStartButton; }
    const CSprite& ResultStopButton() const { return stopButton; }
    std::wstring DayLabel() const { return dayLabel.GetText(); }
    std::wstring BallsLine() const { return ballsLine.GetText(); }
    // The changes against the day before are shown from the second day on; on the first day
    // the note about them stands in their panel.
    bool ShowsImprovement() const { return shownDay > 0; }
    // The note's lines as drawn on the shown day: none from the second day on.
    std::vector<const CSprite*> FirstDayNote() const;

private:
    // The best three games of each ranking are shown.
    static constexpr int kRankedGames = 3;
    using RankValues = std::array<CSprite, kRankedGames>;

    void ComputeRankings();
    int CorrectOn(int day, int gid) const;
    void LabelDay();
    void DrawRanking(const Ranking& ranking, RankValues& values, float iconX, float valueX);
    void WrapFirstDayNote(std::wstring_view text, float width);
    void LayOutFirstDayNote(std::wstring_view text);

    CSprite rewardStartButton;
    CSprite prevDayButton;
    CSprite nextDayButton;
    CSprite star;
    CSprite ballIcon;
    std::array<CSprite, training::kGameSlots> gameIcons;
    // The values beside the icons, set when the rankings are made.
    RankValues correctValues;
    RankValues improvementValues;
    CSprite correctTitle;
    CSprite improvementTitle;
    CSprite pointsValue;
    CSprite dayLabel;
    CSprite pointsLine;
    CSprite ballsLine;
    std::vector<CSprite> firstDayNote;  // one label per line
    int shownDay = 0;
    int lastDay = 0;
    int ballsGranted = 0;
    int rewardDue = 1;
    Ranking correctRanking;
    Ranking improvementRanking;
};
