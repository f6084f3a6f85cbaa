#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/graphics.h"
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

// The profile picture of version v: one colour, so a picture cut short or mixed shows.
bool SavePictureVersion(int v)
{
    platform::CPicture picture(50, 50);
    platform::CSurface(picture).Clear(0xff000000u | static_cast<uint32_t>(v & 0xffffff));
    platform::SEncoder png;
    platform::FindEncoder(L"image/png", &png);
    return platform::SavePicture(picture, L"data\\profiles\\Robin.png", png);
}

// Thirty kills by default; TAVLORA_CRASH_ROUNDS asks for more when the figure is measured.
int Rounds()
{
    const char* asked = std::getenv("TAVLORA_CRASH_ROUNDS");
    return asked && std::atoi(asked) > 0 ? std::atoi(asked) : 30;
}

TEST_F(ProfileCrash, AKilledSaveLeavesTheOldOrTheNewVersion)
{
    std::mt19937 random(20261218);
    {
        CProfile first;
        first.name = L"Robin";
        MakeVersion(first, 0);
        ASSERT_TRUE(first.Save(true, true, true));
        ASSERT_TRUE(SavePictureVersion(0));
    }
    int roundsWithANewSave = 0;
    for (int round = 0; round < Rounds(); ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CProfile saver;
            saver.name = L"Robin";
            for (int v = 1;; ++v) {
                MakeVersion(saver, v);
                saver.Save(true, true, true);
                SavePictureVersion(v);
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
        const auto picture = platform::CPicture::Load(L"data\\profiles\\Robin.png");
        ASSERT_FALSE(picture->IsEmpty()) << "round " << round << ": the picture is whole";
        platform::Argb first = 0, last = 0;
        picture->GetPixel(0, 0, first);
        picture->GetPixel(49, 49, last);
        ASSERT_EQ(first, last) << "round " << round << ": one version's picture";
    }
    // The kills must also have landed after some saves went through, or nothing was shown.
    EXPECT_GT(roundsWithANewSave, 0);
}

}  // namespace
