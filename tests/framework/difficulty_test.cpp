// The difficulty rule and the start of a game run, played through House's hooks.
#include <gtest/gtest.h>

#include <string>

#include "games/house.h"
#include "games/house_files.h"

namespace {

// One row: the level and stored span a run starts from, the trial results fed to it, and the four
// values expected afterwards.
struct SDifficultyCase {
    const char* why;
    const wchar_t* level;
    int storedSpan;
    const char* outcomes;  // C = a correct trial, W = a wrong one
    int span, visible, streakToRise, backward;
};

// googletest finds this by argument-dependent lookup and prints the sentence instead of the raw
// bytes of the struct.
void PrintTo(const SDifficultyCase& c, std::ostream* os)
{
    *os << c.why;
}

class Difficulty : public HouseFolder, public testing::WithParamInterface<SDifficultyCase> {};

TEST_P(Difficulty, FollowsTheStreakRules)
{
    const SDifficultyCase& c = GetParam();
    profile->level = c.level;
    // Has to be set before Start, which derives the opening span from it: stored 5 opens at 4,
    // stored 0 at the minimum of 3, stored 12 at the cap of 9.
    profile->gameSpan[2] = c.storedSpan;
    CHouse& house = Start<CHouse>();
    // The hooks are called directly, without clicks or presentation, so the rows test the counting
    // alone.
    for (const char* o = c.outcomes; *o; ++o) {
        if (*o == 'C') {
            house.OnTrialCorrect();
        } else {
            house.OnTrialWrong();
        }
    }
    EXPECT_EQ(house.Span(), c.span);
    EXPECT_EQ(house.VisibleCount(), c.visible);
    EXPECT_EQ(house.StreakToRise(), c.streakToRise);
    EXPECT_EQ(house.Backward(), c.backward);
}

// Two wrong trials in a row lower the span and take one off the streak needed to rise. "CCWWC" on
// level 2 with stored 6 opens at 5, falls to 4 and then needs 2; the last C is enough, giving 5
// and a need of 3 again. "CWWC" stays at 4, as if the fall also cost one counted trial. At the
// minimum, "WWWW" still brings the need to 2, but no lower.
INSTANTIATE_TEST_SUITE_P(
    House, Difficulty,
    testing::Values(
        SDifficultyCase{"a first run starts at the minimum", L"1", 0, "", 3, 6, 3, 0},
        SDifficultyCase{"the next run starts one lower", L"1", 5, "", 4, 6, 3, 0},
        SDifficultyCase{"level 1 from span 7 has nine windows", L"1", 8, "", 7, 9, 3, 0},
        SDifficultyCase{"the span is at most 9", L"1", 12, "", 9, 9, 3, 0},
        SDifficultyCase{"level 2 is backward", L"2", 4, "", 3, 9, 3, 1},
        SDifficultyCase{"level 3 is backward, two to rise", L"3", 4, "", 3, 9, 2, 1},
        SDifficultyCase{"three correct raise level 1", L"1", 0, "CCC", 4, 6, 3, 0},
        SDifficultyCase{"two correct do not", L"1", 0, "CC", 3, 6, 3, 0},
        SDifficultyCase{"two correct raise level 3", L"3", 0, "CC", 4, 9, 2, 1},
        SDifficultyCase{"correct trials count across a wrong one", L"1", 0, "CWCWC", 4, 6, 3, 0},
        SDifficultyCase{"a correct trial breaks a wrong streak", L"1", 5, "WCW", 4, 6, 3, 0},
        SDifficultyCase{"two wrong lower the span", L"1", 6, "WW", 4, 6, 2, 0},
        SDifficultyCase{"never below the minimum", L"1", 0, "WWWW", 3, 6, 2, 0},
        SDifficultyCase{"level 3: one correct after two wrong", L"3", 6, "WW", 4, 9, 1, 1},
        SDifficultyCase{"level 3: and it raises at once", L"3", 6, "WWC", 5, 9, 2, 1},
        SDifficultyCase{"level 2: two counted before, one suffices", L"2", 6, "CCWWC", 5, 9, 3, 1},
        SDifficultyCase{"level 2: one counted before, two needed", L"2", 6, "CWWC", 4, 9, 2, 1},
        SDifficultyCase{"level 2: and the second raises", L"2", 6, "CWWCC", 5, 9, 3, 1},
        SDifficultyCase{"level 1: the rise past 6 shows nine windows", L"1", 7, "CCC", 7, 9, 3, 0},
        SDifficultyCase{"level 1: the rise stops at 9", L"1", 10, "CCC", 9, 9, 3, 0}));

class GameRunStart : public HouseFolder {};

TEST_F(GameRunStart, TheLoweredSpanIsStoredBackAtOnce)
{
    profile->gameSpan[2] = 1;
    Start<CHouse>();
    EXPECT_EQ(profile->gameSpan[2], 3) << "raised to the minimum";
}

TEST_F(GameRunStart, PointsCountTheSpanAndFiveMoreBackward)
{
    // Forward at span 4: 4 a click; backward at span 4: 9 a click.
    for (const auto& [level, perClick] : {std::pair{L"1", 4}, std::pair{L"2", 9}}) {
        profile->level = level;
        // Set again on each pass because Start writes the lowered span back; otherwise the second
        // pass would open at 3 instead of 4.
        profile->gameSpan[2] = 5;
        profile->gameDays[2] = 0;  // the first run of each pass is counted on leaving
        profile->stats.Reset();
        profile->rewardPoints = 0;
        CHouse& house = Start<CHouse>();
        ASSERT_TRUE(player->RunUntilState(CGameBase::Idle));
        player->ClickCentre(house.StartButton());
        ASSERT_TRUE(player->RunUntilState(CGameBase::Answering));
        // The first entry of the sequence is the first correct click in both directions, so one
        // click is enough to show the rate: 4 forward, 4 + 5 = 9 backward.
        player->ClickCentre(*player->ObjectFor(house.Sequence()[0]));
        EXPECT_EQ(profile->stats.Points()[0][2][4], perClick) << level;
        EXPECT_EQ(profile->rewardPoints, 1);
        Leave();
    }
}

}  // namespace
