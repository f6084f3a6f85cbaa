#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "profile_fixture.h"
#include "profiles/profile.h"

namespace {

class ProfileCrash : public ProfileFolder {};

// Version v of the profile: every number of the record is v, so a file that mixes two saves
// shows as numbers that differ.
void MakeVersion(CProfile& profile, int v)
{
    profile.rewardPoints = v;
    profile.spareInt = v;
    for (int& score : profile.dayRewardScore) score = v;
    for (int& span : profile.gameSpan) span = v;
    profile.options.menuMusic = v % 2;
    profile.stats.CountCorrect(1, 2, 3, v % 2 != 0);
}

TEST_F(ProfileCrash, AKilledSaveLeavesTheOldOrTheNewVersion)
{
    std::mt19937 random(20261218);
    {
        CProfile first;
        first.name = L"Robin";
        MakeVersion(first, 0);
        ASSERT_TRUE(first.Save(true, true, true));
    }
    int roundsWithANewSave = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CProfile saver;
            saver.name = L"Robin";
            for (int v = 1;; ++v) {
                MakeVersion(saver, v);
                saver.Save(true, true, true);
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(500, 40'000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        CProfile loaded;
        loaded.name = L"Robin";
        loaded.rewardPoints = -1;
        loaded.Load(true, true, true);
        ASSERT_EQ(Lines("data/profiles/Robin.pro").size(), 91u) << "round " << round;
        ASSERT_EQ(Lines("data/profiles/Robin.opt").size(), 18u) << "round " << round;
        ASSERT_EQ(Lines("data/profiles/Robin.sta").size(), 12'500u) << "round " << round;
        const int v = loaded.rewardPoints;
        ASSERT_GE(v, 0) << "round " << round;
        EXPECT_EQ(loaded.spareInt, v) << "round " << round;
        for (int score : loaded.dayRewardScore) ASSERT_EQ(score, v) << "round " << round;
        for (int span : loaded.gameSpan) ASSERT_EQ(span, v) << "round " << round;
        roundsWithANewSave += v > 0 ? 1 : 0;
    }
    // The kills must also have landed after some saves went through, or nothing was shown.
    EXPECT_GT(roundsWithANewSave, 0);
}

}  // namespace
