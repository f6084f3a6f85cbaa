/*
 * Plays the safari game through a scripted player and checks how many animals are out, where they
 * stand, their frame times and the wait before the child's turn. Level and stored span go into the
 * profile before each start, because they decide the starting span and the number of animals.
 * Sound lengths are set on the fake media before the trial that plays them.
 */
#include "games/safari.h"

#include <gtest/gtest.h>

#include "games/safari_files.h"

namespace {

using State = CGameBase::TrialState;

class Safari : public SafariFolder {
protected:
    CSafari& StartSafari()
    {
        CSafari& safari = Start<CSafari>();
        EXPECT_EQ(safari.CurrentTrialState(), State::Idle);
        return safari;
    }
    // Counts the visible flags over all animal slots, hidden ones included in the walk.
    static int Shown(const CSafari& safari)
    {
        int n = 0;
        for (int k = 0; k < CSafari::kAnimals; ++k) n += safari.Animal(k).visible ? 1 : 0;
        return n;
    }
};

TEST_F(Safari, TheLevelSetsHowManyAnimalsAreOutAndTheSeriesRaisesIt)
{
    // At span 3 the level alone decides: 6, 8 or 10 animals. A longer series adds more: level 1
    // with stored 8 starts at span 7 and shows 8.
    const struct {
        const wchar_t* level;
        int stored, span, shown;
    } rows[] = {
        {L"1", 0, 3, 6}, {L"2", 0, 3, 8}, {L"3", 0, 3, 10}, {L"1", 8, 7, 8}, {L"2", 10, 9, 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "level " << static_cast<char>(row.level[0]) << " stored " << row.stored);
        profile->level = row.level;
        profile->gameSpan[SCREEN_SAFARI] = row.stored;
        CSafari& safari = StartSafari();
        EXPECT_EQ(safari.Span(), row.span);
        EXPECT_EQ(Shown(safari), row.shown);
        for (const int k : safari.Sequence()) EXPECT_TRUE(safari.Animal(k).visible) << k;
        // Ends the run before the next row changes the profile and starts another.
        Leave();
    }
    // Level 2 at span 8 of 8: a rise brings all ten out and the span to 9.
    profile->level = L"2";
    profile->gameSpan[SCREEN_SAFARI] = 9;
    CSafari& safari = StartSafari();
    ASSERT_EQ(safari.Span(), 8);
    // Three right trials in a row raise the span, and nine animals would no longer fit among
    // eight.
    for (int trial = 0; trial < 3; ++trial) ASSERT_TRUE(player->PlayTrial(true));
    EXPECT_EQ(safari.Span(), 9);
    EXPECT_EQ(Shown(safari), 10);
}

TEST_F(Safari, AnimalsKeepTheirPlacesAndFrameTimesAndAHiddenOnesPlaceIsWrong)
{
    CSafari& safari = StartSafari();
    EXPECT_FLOAT_EQ(safari.Animal(2).x, 550);
    EXPECT_FLOAT_EQ(safari.Animal(2).y, 35);
    // Five durations, one for each of the animal's five frames.
    EXPECT_EQ(safari.Animal(0).frameDurations,
              (std::vector<unsigned int>{100, 300, 200, 200, 200}));
    EXPECT_EQ(safari.Animal(4).frameDurations,
              (std::vector<unsigned int>{100, 100, 300, 100, 200}));
    EXPECT_EQ(safari.Animal(1).frameDurations, (std::vector<unsigned int>{0, 500, 0, 0, 0}));

    int hidden = -1;
    for (int k = 0; k < CSafari::kAnimals; ++k) {
        if (!safari.Animal(k).visible) hidden = k;
    }
    // With every animal out, hidden would still be -1 and no valid index for the click below.
    ASSERT_GE(hidden, 0);
    player->ClickCentre(safari.StartButton());
    ASSERT_TRUE(player->RunUntilState(State::Answering));
    // The hidden animal's place still takes the click, and it counts as a wrong answer.
    player->ClickCentre(safari.Animal(hidden));
    EXPECT_EQ(safari.CurrentTrialState(), State::Wrong);
}

TEST_F(Safari, TheYourTurnCueWaitsForTheLastCall)
{
    CSafari& safari = StartSafari();
    // The series is already drawn in Idle, so the last animal's call can be made long before the
    // start button is pressed. Index 2, for instance, gives elephant.mp3.
    const int last = safari.Sequence().back();
    media.lengths[std::wstring(L"sfx\\safari\\") +
                  std::wstring(
                      kSafariAnimals[last],
                      kSafariAnimals[last] + std::char_traits<char>::length(kSafariAnimals[last])) +
                  L".mp3"] = 4000;
    player->ClickCentre(safari.StartButton());
    ASSERT_TRUE(player->RunUntilState(State::Presenting));
    const uint32_t presenting = Now();
    ASSERT_TRUE(player->RunUntilState(State::Answering));
    // The instruction (1 s) and its pause, two animals 1400 ms apart, the last call and 1 s.
    EXPECT_NEAR(static_cast<double>(Now() - presenting), 3000 + 2 * 1400 + 4000 + 1000, 60);
}

}  // namespace
