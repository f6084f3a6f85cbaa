/*
 * Plays the sea game through a scripted player and checks its start values, the swimming fish,
 * misses, wrong answers and points. The fish move while the clock runs, so positions are read at
 * the moment they matter and compared after a set time or back in Idle. Level, stored span and
 * options are set before the start, and ToAnswering brings a trial to the point where clicks
 * count.
 */
#include "games/sea.h"

#include <gtest/gtest.h>

#include "games/sea_files.h"

namespace {

using State = CGameBase::TrialState;

class Sea : public SeaFolder {
protected:
    CSea& StartSea()
    {
        CSea& sea = Start<CSea>();
        EXPECT_EQ(sea.CurrentTrialState(), State::Idle);
        return sea;
    }
    void ToAnswering(CSea& sea)
    {
        player->ClickCentre(sea.StartButton());
        ASSERT_TRUE(player->RunUntilState(State::Answering));
    }
    // Counts the sprites themselves, as a check on the game's own VisibleCount().
    static int FishShown(const CSea& sea)
    {
        int n = 0;
        for (int i = 0; i < CSea::kFish; ++i) n += sea.Fish(i).visible ? 1 : 0;
        return n;
    }
};

TEST_F(Sea, StartValuesFollowTheLevelAndNeverShowFewerFishThanTheSpan)
{
    // The last column is the number of right trials in a row that a rise takes: two at level 3,
    // three below. Level 1 has four fish, but stored 7 gives span 6 and so six fish.
    const struct {
        const wchar_t* level;
        int stored, span, fish, streak;
    } rows[] = {
        {L"1", 0, 3, 4, 3}, {L"1", 7, 6, 6, 3},    {L"2", 4, 3, 6, 3},
        {L"3", 4, 3, 8, 2}, {L"3", 11, 10, 10, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "level " << static_cast<char>(row.level[0]) << " stored " << row.stored);
        profile->level = row.level;
        profile->gameSpan[SCREEN_SEA] = row.stored;
        CSea& sea = StartSea();
        EXPECT_EQ(sea.Span(), row.span);
        EXPECT_EQ(sea.VisibleCount(), row.fish);
        EXPECT_EQ(FishShown(sea), row.fish);
        EXPECT_EQ(sea.StreakToRise(), row.streak);
        Leave();
    }
}

TEST_F(Sea, TheFishMoreThanTheSeriesSwimOffAndComeBackToTheirPlaces)
{
    profile->gameSpan[SCREEN_SEA] = 5;  // span 4 with four fish
    CSea& sea = StartSea();
    ASSERT_EQ(sea.Span(), 4);
    ASSERT_EQ(sea.VisibleCount(), 4);
    // Copied as numbers, because the fish itself moves on.
    const float startX = sea.Fish(0).x, startY = sea.Fish(0).y;
    // Two of the three right trials needed; the third is played step by step below, to look at the
    // fish before Idle returns.
    for (int trial = 0; trial < 2; ++trial) ASSERT_TRUE(player->PlayTrial(true));

    ToAnswering(sea);
    // The fish keep swimming while the child answers: each is clicked where it is now.
    player->RunUntil([] { return false; }, 1);
    ASSERT_TRUE(player->Answer(true));
    ASSERT_EQ(sea.CurrentTrialState(), State::Correct);
    for (const int e : sea.Sequence()) {
        // The absolute value allows for fish leaving to either side.
        EXPECT_EQ(std::abs(sea.Fish(e).velocityX), 300.0f) << "fish " << e << " swims off";
    }
    EXPECT_EQ(sea.Span(), 5);
    EXPECT_EQ(sea.VisibleCount(), 6) << "the span reached the number of fish";
    ASSERT_TRUE(player->RunUntilState(State::Idle));
    // Span and count have moved on while still in Correct; the sprites are counted once the next
    // trial is ready.
    EXPECT_EQ(FishShown(sea), 6);
    EXPECT_FLOAT_EQ(sea.Fish(0).x, startX);
    EXPECT_FLOAT_EQ(sea.Fish(0).y, startY);
}

TEST_F(Sea, WaterIsNoAnswerAndAWrongFishFreezesAllWhenTheRightOneIsShown)
{
    for (const int showCorrect : {1, 0}) {
        profile->options.showCorrect = showCorrect;
        CSea& sea = StartSea();
        ToAnswering(sea);
        const size_t mark = Mark();
        player->Click(790, 540);  // water under the fish's lowest row
        EXPECT_EQ(sea.CurrentTrialState(), State::Answering);
        EXPECT_TRUE(PlayedSince(mark).empty());

        const CSprite* other = player->WrongObjectFor(sea.Sequence()[0]);
        // The pointer is followed below, so the test must stop here if no other fish was found.
        ASSERT_NE(other, nullptr);
        player->ClickCentre(*other);
        ASSERT_EQ(sea.CurrentTrialState(), State::Wrong);
        const float x = other->x;
        player->RunUntil([] { return false; }, 1);
        // Exact equality is meant: a frozen fish is not moved at all, while without the correct
        // answer shown it has swum on within the second.
        EXPECT_EQ(other->x == x, showCorrect == 1) << "showCorrect " << showCorrect;
        Leave();
    }
}

TEST_F(Sea, AtSpanTenTheClicksEarnRewardPointsButNoGamePoints)
{
    profile->level = L"3";
    profile->gameSpan[SCREEN_SEA] = 11;
    CSea& sea = StartSea();
    ASSERT_EQ(sea.Span(), 10);
    // Kept as a number before the trial, since the profile's own value grows with the answers.
    const int points = profile->rewardPoints;
    ASSERT_TRUE(player->PlayTrial(true));
    EXPECT_EQ(profile->rewardPoints, points + 10);
    int gamePoints = 0;
    // Adds up entries 0 to 9, so game points booked under any of them would make the sum differ
    // from 0.
    for (int s = 0; s <= 9; ++s) gamePoints += profile->stats.Points()[0][SCREEN_SEA][s];
    EXPECT_EQ(gamePoints, 0);
}

}  // namespace
