/*
 * Plays the orchestra game through a scripted player on a test clock and checks who is on stage,
 * how long playing takes and which clicks count. A test first sets the profile, sound lengths or
 * debug mode, then starts the game, because the starting span comes from the stored one. Sounds
 * are checked by taking a mark and asking what was played after it.
 */
#include "games/orchestra.h"

#include <gtest/gtest.h>

#include <set>

#include "games/orchestra_files.h"

namespace {

using State = CGameBase::TrialState;

class Orchestra : public OrchestraFolder {
protected:
    // The state check is an EXPECT because gtest's ASSERT macros need a function that returns
    // void.
    COrchestra& StartOrchestra()
    {
        COrchestra& orchestra = Start<COrchestra>();
        EXPECT_EQ(orchestra.CurrentTrialState(), State::Idle);
        return orchestra;
    }
    // Counts the sprites' own flags, so that VisibleCount() can be compared with what is really on
    // stage.
    static int Shown(const COrchestra& orchestra)
    {
        int n = 0;
        for (int k = 0; k < COrchestra::kPlayers; ++k) n += orchestra.Player(k).visible ? 1 : 0;
        return n;
    }
};

// The number of musicians on stage by level and stored span; never fewer than the span (a run
// that ended at 9 starts at 8 with all nine on stage).
TEST_F(Orchestra, TheStageHoldsAtLeastTheSeries)
{
    // A stored span starts one lower, and 0 starts at 3: stored 8 gives span 7, which lifts level
    // 1 from its five musicians to seven.
    const struct {
        const wchar_t* level;
        int stored, span, shown;
    } rows[] = {
        {L"1", 0, 3, 5}, {L"1", 8, 7, 7}, {L"2", 8, 7, 7}, {L"3", 8, 7, 9}, {L"1", 9, 8, 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "level " << static_cast<char>(row.level[0]) << " stored " << row.stored);
        profile->level = row.level;
        profile->gameSpan[SCREEN_ORCHESTRA] = row.stored;
        COrchestra& orchestra = StartOrchestra();
        EXPECT_EQ(orchestra.Span(), row.span);
        EXPECT_EQ(orchestra.VisibleCount(), row.shown);
        EXPECT_EQ(Shown(orchestra), row.shown);
        for (const int k : orchestra.Sequence()) EXPECT_TRUE(orchestra.Player(k).visible) << k;
        EXPECT_EQ(orchestra.ActiveAnswerObjects().size(), static_cast<size_t>(row.shown));
        Leave();
    }
}

TEST_F(Orchestra, EachMusicianPlaysAsLongAsItsSoundAndTheSeatsChange)
{
    for (int k = 1; k <= 9; ++k)
        media.lengths[L"sfx\\orchestra\\" + std::to_wstring(k) + L".wav"] = 2500;
    COrchestra& orchestra = StartOrchestra();
    // A set keeps equal positions once, so a size above 1 proves that the seat changed at least
    // once in the five samples.
    std::set<std::pair<float, float>> seatsOfPlayerZero;
    const uint32_t start = Now();
    player->ClickCentre(orchestra.StartButton());
    ASSERT_TRUE(player->RunUntilState(State::Presenting));
    // Taken on entering Presenting, so the way there is not counted. The span expected below is
    // 3000 + 7650 = 10650 ms.
    const uint32_t presenting = Now();
    ASSERT_TRUE(player->RunUntilState(State::Answering));
    // Three musicians, each its sound's 2500 ms and 50 more, after the instruction (1 s) and
    // its two-second pause.
    EXPECT_NEAR(static_cast<double>(Now() - presenting), 3000 + 3 * 2550, 60);
    EXPECT_GT(presenting, start);
    ASSERT_TRUE(player->Answer(true));
    ASSERT_TRUE(player->RunUntilState(State::Idle));
    for (int trial = 0; trial < 5; ++trial) {
        seatsOfPlayerZero.insert({orchestra.Player(0).x, orchestra.Player(0).y});
        ASSERT_TRUE(player->PlayTrial(trial % 2 == 0));
    }
    EXPECT_GT(seatsOfPlayerZero.size(), 1u) << "new seats every trial";
}

TEST_F(Orchestra, RisingAtFiveOfFiveBringsSevenOnStage)
{
    profile->gameSpan[SCREEN_ORCHESTRA] = 6;
    COrchestra& orchestra = StartOrchestra();
    ASSERT_EQ(orchestra.Span(), 5);
    ASSERT_EQ(orchestra.VisibleCount(), 5);
    // Three right trials in a row make the rise; with five of five playing, span 6 needs a larger
    // stage.
    for (int trial = 0; trial < 3; ++trial) ASSERT_TRUE(player->PlayTrial(true));
    EXPECT_EQ(orchestra.Span(), 6);
    EXPECT_EQ(orchestra.VisibleCount(), 7);
    EXPECT_EQ(Shown(orchestra), 7);
}

TEST_F(Orchestra, TheEmptySeatOfAHiddenMusicianIsWrongAndStartStopsThePlaying)
{
    debugMode = 1;
    COrchestra& orchestra = StartOrchestra();
    // After the loop each holds the last index of its kind, or -1 if there was none.
    int hidden = -1, shown = -1;
    for (int k = 0; k < COrchestra::kPlayers; ++k) {
        (orchestra.Player(k).visible ? shown : hidden) = k;
    }
    ASSERT_GE(hidden, 0);
    // A debug click makes a musician play in Idle; the start button stops it.
    player->ClickCentre(orchestra.Player(shown));
    EXPECT_TRUE(orchestra.Player(shown).animating && !orchestra.Player(shown).animStopped);
    player->ClickCentre(orchestra.StartButton());
    EXPECT_TRUE(orchestra.Player(shown).animStopped);

    ASSERT_TRUE(player->RunUntilState(State::Answering));
    // Marked only now, so that the instruction and the musicians' sounds stay out of the
    // comparison below.
    const size_t mark = Mark();
    player->ClickCentre(orchestra.Player(hidden));
    EXPECT_EQ(orchestra.CurrentTrialState(), State::Wrong);
    EXPECT_EQ(PlayedSince(mark), std::vector<std::wstring>{L"sfx\\wrong.wav"});
}

}  // namespace
