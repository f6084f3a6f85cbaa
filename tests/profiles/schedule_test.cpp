/*
 * Checks which games a profile may still play today, whether its day is complete and whether the
 * reward is due. A row of SScheduleCase is written into a fresh CProfile, and IsGamePlayable,
 * IsDayComplete and IsRewardDue are then asked about that one state. The rows vary the current
 * day, the day reached by each game, the switches and the reward date.
 */
#include "profiles/schedule.h"

#include <gtest/gtest.h>

#include <string>

#include "profiles/profile.h"
#include "profiles/profile_fixture.h"

namespace {

// Both vectors need nine elements, because the test reads indexes 0 to 8 without a bounds check.
struct SScheduleCase {
    const char* why;
    int currentDay;
    std::vector<int> gameDays;  // games 1..9
    std::vector<int> enabled;   // games 1..9
    bool rewardToday;
    std::string playable;  // the playable game ids as digits
    bool dayComplete, rewardDue;
};

void PrintTo(const SScheduleCase& c, std::ostream* os)
{
    *os << c.why;
}

class Schedule : public ProfileFolder, public testing::WithParamInterface<SScheduleCase> {};

TEST_P(Schedule, FollowsTheProfile)
{
    const SScheduleCase& c = GetParam();
    CProfile profile;
    profile.CurrentDay() = c.currentDay;
    for (int gid = 1; gid <= 9; ++gid) {
        // Game ids start at 1 and the vectors at 0, so game 9 takes element 8.
        profile.gameDays[gid] = c.gameDays[static_cast<size_t>(gid - 1)];
        profile.options.gameEnabled[gid] = c.enabled[static_cast<size_t>(gid - 1)];
    }
    // The dash can't equal today's date, so it means that the reward game was not played today.
    profile.rewardDate = c.rewardToday ? CProfile::TodayText() : L"-";
    std::string playable;
    for (int gid = 1; gid <= 9; ++gid) {
        if (IsGamePlayable(profile, gid)) playable += static_cast<char>('0' + gid);
    }
    EXPECT_EQ(playable, c.playable);
    EXPECT_EQ(IsDayComplete(profile), c.dayComplete);
    EXPECT_EQ(IsRewardDue(profile), c.rewardDue);
    // 0 and 10 lie just outside the ids 1 to 9 and must be refused whatever the row holds.
    EXPECT_FALSE(IsGamePlayable(profile, 0));
    EXPECT_FALSE(IsGamePlayable(profile, 10));
}

const std::vector<int> kAllOn(9, 1);

// A game is open while its day is below the current one: on day 3, eight games at 2 are playable
// and game 9 is not, because it is off. Games that are off don't hold the day up, so with all nine
// off day 4 is complete although each stands at 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, Schedule,
    testing::Values(SScheduleCase{"the first day", 1, std::vector<int>(9, 0), kAllOn, false,
                                  "123456789", false, false},
                    SScheduleCase{"House and China played today",
                                  1,
                                  {1, 1, 0, 0, 0, 0, 0, 0, 0},
                                  kAllOn,
                                  false,
                                  "3456789",
                                  false,
                                  false},
                    SScheduleCase{"a switched-off game is never due",
                                  3,
                                  {2, 2, 2, 2, 2, 2, 2, 2, 0},
                                  {1, 1, 1, 1, 1, 1, 1, 1, 0},
                                  false,
                                  "12345678",
                                  false,
                                  false},
                    SScheduleCase{"every game played: the reward is due", 2, std::vector<int>(9, 2),
                                  kAllOn, false, "", true, true},
                    SScheduleCase{"until the reward game is played today", 2,
                                  std::vector<int>(9, 2), kAllOn, true, "", true, false},
                    SScheduleCase{"all games off: the day is complete", 4, std::vector<int>(9, 0),
                                  std::vector<int>(9, 0), false, "", true, true},
                    SScheduleCase{"after the last day of 15", 15, std::vector<int>(9, 15), kAllOn,
                                  false, "", true, true}));

}  // namespace
