// Which clips a game screen plays, with the speech options and for the guided profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/house.h"
#include "games/house_files.h"

namespace {

using State = CGameBase::TrialState;

class Feedback : public HouseFolder {
protected:
    // Keeps order and repeats, so the size of the result counts how often a clip was played; a
    // full file name as prefix selects that one clip.
    std::vector<std::wstring> PlayedIn(const std::vector<std::wstring>& played,
                                       std::wstring_view prefix)
    {
        std::vector<std::wstring> matching;
        for (const std::wstring& clip : played) {
            if (clip.starts_with(prefix)) matching.push_back(clip);
        }
        return matching;
    }
};

// The cue has to be the latest clip at the moment Answering is reached, hence back() rather than a
// search through everything played.
TEST_F(Feedback, WithoutReadySpeechTheAnswerIsCuedBySound)
{
    profile->options.readySpeech = 0;
    CHouse& house = Start<CHouse>();
    player->ClickCentre(house.StartButton());
    ASSERT_TRUE(player->RunUntilState(State::Answering));
    EXPECT_EQ(PlayedSince(0).back(), L"sfx\\yourturn.wav");
}

TEST_F(Feedback, WithoutRewardSpeechEveryCorrectTrialEndsWithTheEndSound)
{
    profile->options.rewardSpeech = 0;
    Start<CHouse>();
    for (int trial = 0; trial < 2; ++trial) ASSERT_TRUE(player->PlayTrial(true));
    EXPECT_EQ(PlayedIn(PlayedSince(0), L"sfx\\end.wav").size(), 2u);
    EXPECT_TRUE(PlayedIn(PlayedSince(0), L"speech\\english\\rewards\\").empty());
}

// Three correct trials meet three reward clips. Sorting removes the play order, which may vary,
// while a repeated clip would still show up as a duplicate and a missing name.
TEST_F(Feedback, TheRewardClipsAllPlayOnceBeforeAnyRepeats)
{
    Start<CHouse>();
    for (int trial = 0; trial < 3; ++trial) ASSERT_TRUE(player->PlayTrial(true));
    std::vector<std::wstring> rewards = PlayedIn(PlayedSince(0), L"speech\\english\\rewards\\");
    std::sort(rewards.begin(), rewards.end());
    EXPECT_EQ(rewards, (std::vector<std::wstring>{L"speech\\english\\rewards\\r1.wav",
                                                  L"speech\\english\\rewards\\r2.wav",
                                                  L"speech\\english\\rewards\\r3.wav"}));
}

// Looked at straight after Start, before any time is run, so it covers what the opening itself
// plays.
TEST_F(Feedback, WithoutIntroMusicNothingPlaysOnOpening)
{
    profile->options.introMusic = 0;
    Start<CHouse>();
    EXPECT_TRUE(PlayedSince(0).empty());
}

// Clips exist for the letters a, b and c, so silence for the ordinary profile is not due to absent
// files. The stored count picks the letter: 0 gives a, 1 gives b, and two visits leave it at 2.
TEST_F(Feedback, OnlyTheGuidedProfileIsIntroduced)
{
    for (int n = 0; n < 3; ++n) {
        folder.Write("speech/english/intro/house/" + std::string(1, char('a' + n)) + "1.wav", "");
    }
    Start<CHouse>();
    // The condition is never true, so this simply lets three seconds pass, time enough for an
    // introduction to begin.
    player->RunUntil([] { return false; }, 3.0);
    EXPECT_TRUE(PlayedIn(PlayedSince(0), L"speech\\english\\intro\\").empty());
    EXPECT_EQ(profile->introClipCount[2], 0);
    Leave();

    // Each visit of the guided profile plays the next letter's clips.
    profile->name = L"Guide";
    for (const wchar_t* expected :
         {L"speech\\english\\intro\\house\\a1.wav", L"speech\\english\\intro\\house\\b1.wav"}) {
        // Without a fresh mark the second visit would also find a1.wav from the first.
        const size_t mark = Mark();
        Start<CHouse>();
        player->RunUntil([] { return false; }, 3.0);
        EXPECT_EQ(PlayedIn(PlayedSince(mark), L"speech\\english\\intro\\"),
                  std::vector<std::wstring>{expected});
        Leave();
    }
    EXPECT_EQ(profile->introClipCount[2], 2);
}

TEST_F(Feedback, TheStartButtonSilencesTheIntroduction)
{
    folder.Write("speech/english/intro/house/a1.wav", "");
    folder.Write("speech/english/intro/house/a2.wav", "");
    // A length of 60 seconds keeps a1 playing when the button is clicked at 1.5 seconds, with a2
    // still waiting behind it.
    media.lengths[L"speech\\english\\intro\\house\\a1.wav"] = 60000;
    profile->name = L"Guide";
    CHouse& house = Start<CHouse>();
    player->RunUntil([] { return false; }, 1.5);
    const size_t mark = Mark();
    player->ClickCentre(house.StartButton());
    const std::vector<std::wstring>& commands = media.commands;
    // Searches from the mark onward, so commands given before the click cannot satisfy it. The
    // vector is held by reference and therefore includes whatever the click added.
    const auto said = [&](std::wstring_view command) {
        return std::find(commands.begin() + static_cast<long>(mark), commands.end(), command) !=
               commands.end();
    };
    EXPECT_TRUE(said(L"Stop sfx\\intro\\house.mp3"));
    EXPECT_TRUE(said(L"Close speech\\english\\intro\\house\\a1.wav"));
    // Runs past the 60 seconds of a1: if a2 were still queued, it would start within this time.
    player->RunUntil([] { return false; }, 70.0);
    EXPECT_TRUE(PlayedIn(PlayedSince(mark), L"speech\\english\\intro\\").empty());
}

}  // namespace
