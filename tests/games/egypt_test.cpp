/*
 * Plays the glyph screen through simulated clicks and checks where the glyphs stand, which order
 * counts as the answer and when the direction turns. The tests copy the shown series before
 * ToAnswering, because the sequence then changes: it may be reversed, and the extra glyph joins it
 * at the end. Profile fields are set before the start, since Init receives the profile there.
 */
#include "games/egypt.h"

#include <gtest/gtest.h>

#include <set>

#include "games/egypt_files.h"

namespace {

using State = CGameBase::TrialState;

constexpr wchar_t kBackward[] = L"speech\\english\\egypt\\instructionr.wav";

class Egypt : public EgyptFolder {
protected:
    CEgypt& StartEgypt()
    {
        CEgypt& egypt = Start<CEgypt>();
        EXPECT_EQ(egypt.CurrentTrialState(), State::Idle);
        return egypt;
    }
    void ToAnswering(CEgypt& egypt)
    {
        player->ClickCentre(egypt.StartButton());
        ASSERT_TRUE(player->RunUntilState(State::Answering));
    }
    // A set lets a test ask whether a glyph stands on some place of the list without knowing which
    // one.
    static std::set<std::pair<int, int>> Corners(const std::vector<CEgypt::Place>& places)
    {
        return {places.begin(), places.end()};
    }
};

TEST_F(Egypt, TheFirstRunShowsTwoGlyphsOnTheWallAndThreeInTheAnswerRow)
{
    CEgypt& egypt = StartEgypt();
    ASSERT_EQ(egypt.Span(), 2);
    EXPECT_EQ(profile->gameSpan[SCREEN_EGYPT], 2);
    const std::vector<int> shown = egypt.Sequence();
    ASSERT_EQ(shown.size(), 2u);
    const auto wall = Corners(egypt.WallPlaces());
    for (const int g : shown) {
        EXPECT_TRUE(egypt.Glyph(g).visible);
        // The glyph position is cut to whole numbers to match the integer pairs of the set.
        EXPECT_TRUE(
            wall.count({static_cast<int>(egypt.Glyph(g).x), static_cast<int>(egypt.Glyph(g).y)}));
    }
    const int extra = egypt.ExtraGlyph();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), extra), 0);

    ToAnswering(egypt);
    EXPECT_EQ(egypt.Sequence(), (std::vector<int>{shown[0], shown[1], extra}));
    // The sequence now has three entries but only the first two are to be answered; the third is
    // the extra glyph.
    EXPECT_EQ(egypt.AnswerLength(), 2u);
    EXPECT_EQ(egypt.ActiveAnswerObjects().size(), 3u);
    const auto row = Corners(egypt.AnswerPlaces());
    for (const int g : egypt.Sequence()) {
        EXPECT_TRUE(
            row.count({static_cast<int>(egypt.Glyph(g).x), static_cast<int>(egypt.Glyph(g).y)}))
            << "glyph " << g << " in the answer row";
    }
    // A glyph found goes back to its place on the wall; the extra one is wrong.
    player->ClickCentre(egypt.Glyph(shown[0]));
    EXPECT_TRUE(wall.count(
        {static_cast<int>(egypt.Glyph(shown[0]).x), static_cast<int>(egypt.Glyph(shown[0]).y)}));
    player->ClickCentre(egypt.Glyph(extra));
    EXPECT_EQ(egypt.CurrentTrialState(), State::Wrong);
    // With shown[0] already found, the glyph due is shown[1], so the marker belongs there and not
    // at the clicked extra.
    EXPECT_FLOAT_EQ(egypt.CorrectMarker().CentreX(), egypt.Glyph(shown[1]).CentreX());
}

TEST_F(Egypt, BackwardTheShownOrderReversedIsTheAnswerAndTheExtraStaysLast)
{
    profile->gameSpan[SCREEN_EGYPT] = 7;
    profile->gameBackward[SCREEN_EGYPT] = 1;
    CEgypt& egypt = StartEgypt();
    EXPECT_EQ(egypt.Span(), 6);
    EXPECT_EQ(egypt.Backward(), 1);
    const std::vector<int> shown = egypt.Sequence();
    ToAnswering(egypt);
    // A shown series 1 2 3 4 5 6 gives 6 5 4 3 2 1, with the extra glyph after it.
    std::vector<int> expected(shown.rbegin(), shown.rend());
    expected.push_back(egypt.ExtraGlyph());
    EXPECT_EQ(egypt.Sequence(), expected);
    ASSERT_TRUE(player->Answer(true));
    EXPECT_EQ(egypt.CurrentTrialState(), State::Correct) << "six right clicks end the trial";
}

TEST_F(Egypt, RisingFromSevenForwardTurnsBackwardAtTwo)
{
    profile->level = L"3";
    profile->gameSpan[SCREEN_EGYPT] = 8;
    CEgypt& egypt = StartEgypt();
    ASSERT_EQ(egypt.Span(), 7);
    // Two right trials in a row at span 7 are enough for the turn checked below.
    for (int trial = 0; trial < 2; ++trial) ASSERT_TRUE(player->PlayTrial(true));
    EXPECT_EQ(egypt.Backward(), 1);
    EXPECT_EQ(egypt.Span(), 2);
    const size_t mark = Mark();
    ToAnswering(egypt);
    EXPECT_TRUE(Contains(PlayedSince(mark), kBackward));
}

}  // namespace
