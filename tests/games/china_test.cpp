/*
 * Plays the lamp screen through simulated clicks and checks spans, places, lamp frames, trial
 * states and played clips. A test that needs another level or span sets the profile fields first,
 * because Start hands the profile to Init; ToAnswering then takes the trial from Idle to
 * Answering. For sounds, Mark is taken before the action and PlayedSince read after it. Tests that
 * loop over several cases call Leave before the next start.
 */
#include "games/china.h"

#include <gtest/gtest.h>

#include "games/china_files.h"

namespace {

using State = CGameBase::TrialState;

constexpr wchar_t kLamp[] = L"sfx\\china\\lamp.wav";
constexpr wchar_t kBackward[] = L"speech\\english\\china\\instructionr.wav";

class China : public ChinaFolder {
protected:
    CChina& StartChina()
    {
        CChina& china = Start<CChina>();
        // EXPECT, since the ASSERT macros return without a value and cannot stand in a function
        // that returns a reference.
        EXPECT_EQ(china.CurrentTrialState(), State::Idle);
        return china;
    }
    void ToAnswering(CChina& china)
    {
        player->ClickCentre(china.StartButton());
        // A failed ASSERT leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(player->RunUntilState(State::Answering));
    }
    // The lamps of the series follow each other from a random one, wrapping from 7 to 0.
    static void ExpectConsecutive(const std::vector<int>& series)
    {
        for (size_t k = 1; k < series.size(); ++k) {
            EXPECT_EQ(series[k], (series[k - 1] + 1) % CChina::kLamps) << k;
        }
    }
};

TEST_F(China, TheFirstRunAtLevelOneHangsTwoLampsInTheTopRowAndLightsThem)
{
    CChina& china = StartChina();
    EXPECT_EQ(china.Span(), 2);
    EXPECT_EQ(profile->gameSpan[SCREEN_CHINA], 2) << "stored back";
    EXPECT_EQ(china.Places().size(), 4u);
    const std::vector<int> series = china.Sequence();
    ASSERT_EQ(series.size(), 2u);
    ExpectConsecutive(series);
    int shown = 0;
    for (int i = 0; i < CChina::kLamps; ++i) {
        const CSprite& lamp = china.Lamp(i);
        if (!lamp.visible) continue;
        ++shown;
        EXPECT_FLOAT_EQ(lamp.y, 70) << "lamp " << i;
    }
    EXPECT_EQ(shown, 2);

    const size_t mark = Mark();
    player->ClickCentre(china.StartButton());
    ASSERT_TRUE(player->RunUntil([&] { return china.Lamp(series[0]).GetFrame() == 1; }));
    EXPECT_TRUE(Contains(PlayedSince(mark), kLamp));
    ASSERT_TRUE(player->RunUntilState(State::Answering));
    EXPECT_EQ(china.Lamp(series[0]).GetFrame(), 0u) << "back to unlit";
}

TEST_F(China, OtherLevelsStartAtThreeAndFromFiveTheLampsHangInTwoRows)
{
    profile->level = L"2";
    for (const auto& [stored, span, places, secondRow] :
         {std::tuple{0, 3, 4u, false}, std::tuple{6, 5, 8u, true}}) {
        profile->gameSpan[SCREEN_CHINA] = stored;
        CChina& china = StartChina();
        EXPECT_EQ(china.Span(), span) << "stored " << stored;
        EXPECT_EQ(china.Places().size(), places);
        bool lowRow = false;
        // One low lamp is enough. For span 5 the file offers 7 6 5 4 3 and 4 5 6 7 0, so either
        // choice includes places from 4 up.
        for (const int lamp : china.Sequence()) lowRow = lowRow || china.Lamp(lamp).y == 190;
        EXPECT_EQ(lowRow, secondRow) << "the candidates of the two-row files use the low row";
        ExpectConsecutive(china.Sequence());
        Leave();
    }
}

TEST_F(China, ARightLampGoesOutOfSightAndThenNoLongerAnswers)
{
    profile->level = L"2";
    CChina& china = StartChina();
    ToAnswering(china);
    const int first = china.Sequence()[0];
    const CSprite& lamp = china.Lamp(first);
    const int x = static_cast<int>(lamp.CentreX()), y = static_cast<int>(lamp.CentreY());
    player->Click(x, y);
    EXPECT_EQ(china.ItemIndex(), 1);
    // Three lamps were in the series and one is answered, which leaves two.
    EXPECT_EQ(china.ActiveAnswerObjects().size(), 2u) << "the keys no longer visit it";
    ASSERT_TRUE(player->RunUntil([&] { return !lamp.visible; }, 2));
    // Taken once the lamp is gone, so the first click's sounds stay out and the list can be
    // required to be empty.
    const size_t mark = Mark();
    player->Click(x, y);
    EXPECT_EQ(china.CurrentTrialState(), State::Answering);
    EXPECT_EQ(china.ItemIndex(), 1);
    EXPECT_TRUE(PlayedSince(mark).empty());
    // A lamp later in the series, clicked too early, is wrong.
    player->ClickCentre(china.Lamp(china.Sequence()[2]));
    EXPECT_EQ(china.CurrentTrialState(), State::Wrong);
}

TEST_F(China, ForwardAtEightTheGameTurnsBackward)
{
    for (const auto& [level, backwardStart] : {std::pair{L"1", 2}, std::pair{L"3", 3}}) {
        SCOPED_TRACE(testing::Message() << "level " << static_cast<char>(level[0]));
        profile->level = level;
        profile->gameSpan[SCREEN_CHINA] = 9;
        // Set again in each round because the profile outlives the screen, and the first round
        // ends with the game turned backward.
        profile->gameBackward[SCREEN_CHINA] = 0;
        CChina& china = StartChina();
        ASSERT_EQ(china.Span(), 8);
        while (china.Backward() == 0) ASSERT_TRUE(player->PlayTrial(true));
        EXPECT_EQ(china.Span(), backwardStart);
        EXPECT_EQ(china.Places().size(), 4u);
        // Taken after the forward trials, so the instruction found must come from this first
        // backward start.
        const size_t mark = Mark();
        ToAnswering(china);
        EXPECT_TRUE(Contains(PlayedSince(mark), kBackward));
        Leave();
    }
}

}  // namespace
