/*
 * Checks the result screen: the number of reward balls, the rankings of the games, the day
 * buttons, the note of the first day, the reward offer and the ways out. The ball count is tested
 * as a plain function of the points. The other cases run the screen on the program folder of the
 * fixture, and those that need a history put it into the profile before Start. They then click
 * through the player and read the screen's own accessors, or the pixels of the window picture
 * where it matters that something was really drawn.
 */
#include "screens/result_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fakes/program_folder.h"
#include "platform/key_map.h"
#include "screens/menu_files.h"

namespace {

struct SBallsCase {
    int points, balls;
};

class ResultBalls : public testing::TestWithParam<SBallsCase> {};

TEST_P(ResultBalls, OnePer120PointsBegunAtMostFive)
{
    EXPECT_EQ(CResultScreen::BallsFor(GetParam().points), GetParam().balls);
}

// The values lie on either side of a step: 120 points still give one ball and 121 give two, so a
// block of 120 counts as soon as it is begun. 600 points are exactly five full blocks.
INSTANTIATE_TEST_SUITE_P(Points, ResultBalls,
                         testing::Values(SBallsCase{0, 0}, SBallsCase{1, 1}, SBallsCase{120, 1},
                                         SBallsCase{121, 2}, SBallsCase{240, 2}, SBallsCase{241, 3},
                                         SBallsCase{480, 4}, SBallsCase{481, 5},
                                         SBallsCase{600, 5}));

class ResultScreen : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteMenuFiles(folder);
        folder.Write("sfx/click.wav", "");  // the screen's click
        WritePicture(L"gfx\\results\\star.png", 40, 40, 0xffffd23f);
        WritePicture(L"gfx\\breakout\\ball00.png", 20, 20, 0xffe94b3c);
        // The background is one light colour, so it can never be taken for writing by Written.
        WritePicture(L"gfx\\results\\background.jpg", 800, 600, kPanel);
        profile->CheckNewDay();
    }
    // Whether any pixel of the frame's rectangle is near black, as the writing on the panels.
    bool Written(float left, float top, float width, float height)
    {
        // Goes through the rectangle row by row and stops at the first dark pixel. The right and
        // bottom edges are not included.
        for (int y = static_cast<int>(top); y < static_cast<int>(top + height); ++y) {
            for (int x = static_cast<int>(left); x < static_cast<int>(left + width); ++x) {
                platform::Argb argb = 0;
                windowPicture.GetPixel(x, y, argb);
                // All three colour channels must be below 0x50. The coloured game icons do not
                // pass for writing, because their blue is higher: game 1 has 16 + 97 = 113, or
                // 0x71.
                if ((argb & 0xff) < 0x50 && (argb >> 8 & 0xff) < 0x50 && (argb >> 16 & 0xff) < 0x50)
                    return true;
            }
        }
        return false;
    }
    uint32_t Pixel(int x, int y)
    {
        platform::Argb argb = 0;
        windowPicture.GetPixel(x, y, argb);
        return argb;
    }
    static constexpr uint32_t kPanel = 0xfffff3d6;
    // n correct trials of game gid on day index day (forward and backward mixed).
    void Correct(int day, int gid, int n)
    {
        // The spans run 3, 4, 5, 6 and start again, and every second trial is backwards. So 3 and
        // 5 are always forwards, 4 and 6 always backwards, and 12 trials give each span three
        // times.
        for (int i = 0; i < n; ++i) {
            profile->stats.CountCorrect(static_cast<unsigned>(day), static_cast<unsigned>(gid),
                                        static_cast<unsigned>(3 + i % 4), i % 2 == 1);
        }
    }
    // Every game played on days 0..days-1.
    void PlayedDays(int days)
    {
        // The argument is a count and not an index: after PlayedDays(2) the days 0 and 1 are
        // played, and trials of the last day belong to index days - 1.
        for (int gid = 1; gid <= 9; ++gid) profile->gameDays[gid] = days;
        profile->CurrentDay() = days;
    }
};

TEST_F(ResultScreen, RankingsAreDescendingWithTheHigherGameFirstOnTies)
{
    PlayedDays(2);
    // Day 1 has 12 correct for games 2 and 5 and 7 for game 8, which had 10 the day before. The
    // changes are therefore +12, +12 and 7 - 10 = -3, and 0 for the six other games, which puts
    // game 8 last.
    Correct(1, 2, 12);
    Correct(1, 5, 12);
    Correct(1, 8, 7);
    Correct(0, 8, 10);
    CResultScreen& screen = Start<CResultScreen>();
    EXPECT_EQ(screen.ShownDay(), 1) << "the last day played";
    const auto& correct = screen.CorrectRanking();
    // The size is asserted first, because the lines below index into the ranking.
    ASSERT_EQ(correct.size(), 9u);
    EXPECT_EQ(correct[0], std::pair(5, 12));
    EXPECT_EQ(correct[1], std::pair(2, 12));
    EXPECT_EQ(correct[2], std::pair(8, 7));
    EXPECT_EQ(correct[3], std::pair(9, 0)) << "games without trials take part too";
    const auto& improved = screen.ImprovementRanking();
    EXPECT_EQ(improved[0], std::pair(5, 12));
    EXPECT_EQ(improved.back(), std::pair(8, -3)) << "a change can be negative";
    screen.Draw();
}

TEST_F(ResultScreen, TheDayButtonsStayWithinTheDaysPlayed)
{
    PlayedDays(2);
    Correct(0, 3, 4);
    CResultScreen& screen = Start<CResultScreen>();
    // ShownDay counts from 0 and the label from 1, so index 1 is written as day 2.
    EXPECT_EQ(screen.DayLabel(), L"text 24 2");
    // Mark notes how many sounds have been played so far, so that PlayedSince returns only those
    // of the clicks below.
    const size_t mark = Mark();
    player->ClickCentre(screen.NextDayButton());
    EXPECT_EQ(screen.ShownDay(), 1) << "the last day has no next day";
    EXPECT_TRUE(PlayedSince(mark).empty()) << "and no click";
    player->ClickCentre(screen.PrevDayButton());
    EXPECT_EQ(screen.ShownDay(), 0);
    EXPECT_EQ(screen.DayLabel(), L"text 24 1");
    EXPECT_EQ(PlayedSince(mark), std::vector<std::wstring>{L"sfx\\click.wav"});
    EXPECT_EQ(screen.CorrectRanking()[0], std::pair(3, 4));
    EXPECT_EQ(screen.ImprovementRanking()[0], std::pair(3, 4)) << "day 0 compares with nothing";
    // A second step back from day 0 must be ignored, or the shown day would become negative.
    player->ClickCentre(screen.PrevDayButton());
    EXPECT_EQ(screen.ShownDay(), 0);
    screen.Draw();
}

struct SDayCase {
    const char* why;
    int daysPlayed;
    bool backOneDay;  // the previous-day sign pressed once
    bool improvement;
};

// GoogleTest finds this overload through the namespace of the type and prints the reason in place
// of the raw bytes of the case. It has to stay in the same namespace as SDayCase.
void PrintTo(const SDayCase& c, std::ostream* os)
{
    *os << c.why;
}

// Only the parameter interface is added here, since ResultScreen is already a test fixture and
// TestWithParam would bring in testing::Test a second time.
class ResultFirstDay : public ResultScreen, public testing::WithParamInterface<SDayCase> {};

TEST_P(ResultFirstDay, HasTheNoteInThePanelOfChangesTheOtherDaysTheirHeadingAndRanking)
{
    const SDayCase& c = GetParam();
    PlayedDays(c.daysPlayed);
    // Six trials on the last day played put game 4 first there. After one step back from the
    // second day nothing was counted on the shown day, and the tie puts game 9 first.
    Correct(c.daysPlayed - 1, 4, 6);
    CResultScreen& screen = Start<CResultScreen>();
    if (c.backOneDay) player->ClickCentre(screen.PrevDayButton());
    screen.Draw();
    EXPECT_EQ(screen.ShowsImprovement(), c.improvement);
    const std::vector<const CSprite*> note = screen.FirstDayNote();
    if (c.improvement) {
        EXPECT_TRUE(note.empty());
    } else {
        // An assertion, because note[0] is read next and an empty note would make that undefined.
        ASSERT_EQ(note.size(), 1u) << "a short text on one line";
        EXPECT_EQ(note[0]->GetText(), L"text 107");
        const platform::SRectF& r = note[0]->textRect;
        EXPECT_TRUE(Written(r.x, r.y, r.width, r.height)) << "and drawn";
    }
    EXPECT_EQ(Written(390, 55, 190, 30), c.improvement) << "the heading of the changes";
    const int best = screen.ImprovementRanking()[0].first;
    // The colour must match the icon picture written for the game. Game 4 gives 4 * 16 + 97 = 161,
    // so 0xff0000a1; even game 9 with 241 fits in the blue channel without a carry.
    const uint32_t icon = 0xff000000u + static_cast<uint32_t>(best * 16 + 'a');
    EXPECT_EQ(Pixel(457, 147) == icon, c.improvement) << "the first game of the changes";
    EXPECT_TRUE(Written(155, 55, 190, 30)) << "the heading of the correct answers, every day";
}

INSTANTIATE_TEST_SUITE_P(Days, ResultFirstDay,
                         testing::Values(SDayCase{"the first day", 1, false, false},
                                         SDayCase{"the second day", 2, false, true},
                                         SDayCase{"the first day seen from the second", 2, true,
                                                  false}));

// The note in each language of the data set stays inside the panel of changes (x 381 to 589,
// under its heading band, above y 364), every line centred in it.
class ResultFirstDayNote : public ResultScreen, public testing::WithParamInterface<const char*> {};

TEST_P(ResultFirstDayNote, IsWrappedToThePanelAndCentred)
{
    std::ifstream texts(std::string(TAVLORA_TEST_DATA_DIR) + "/data/lang/" + GetParam() + ".txt",
                        std::ios::binary);
    ASSERT_TRUE(texts.is_open());
    // The texts of the tested language are written under the name of the English file, so they are
    // loaded without switching the language. LoadTexts has to follow, or the note would keep the
    // short texts of the fixture.
    folder.Write("data/lang/english.txt", std::string(std::istreambuf_iterator<char>(texts),
                                                      std::istreambuf_iterator<char>()));
    profile->options.LoadTexts();
    PlayedDays(1);
    CResultScreen& screen = Start<CResultScreen>();
    const std::vector<const CSprite*> note = screen.FirstDayNote();
    ASSERT_GE(note.size(), 2u) << "a sentence longer than the panel is wide";
    std::wstring joined;
    // Holds the lower edge of the line before. After the loop it is the lower edge of the whole
    // note, which is then compared with the end of the panel.
    float below = 90;  // the heading band ends above
    for (const CSprite* line : note) {
        const platform::SRectF& r = line->textRect;
        SCOPED_TRACE(line->GetText());
        EXPECT_GE(r.x, 390);
        EXPECT_LE(r.x + r.width, 580);
        // The middle of the panel is (381 + 589) / 2 = 485. The limits 390 and 580 above leave
        // nine pixels free on both sides.
        EXPECT_NEAR(r.x + r.width / 2, 485, 1) << "centred";
        EXPECT_GE(r.y, below) << "under the line before";
        below = r.y + r.height;
        // The lines are joined again with single spaces, so a word lost, doubled or cut by the
        // wrapping makes the comparison with text 107 fail.
        joined += (joined.empty() ? L"" : L" ") + line->GetText();
    }
    EXPECT_LE(below, 364);
    EXPECT_EQ(joined, profile->options.GetText(107)) << "every word, in order";
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultFirstDayNote, testing::Values("english", "swedish"));

struct SOfferCase {
    const char* why;
    int points;
    bool playedToday;
    bool dayComplete;
    bool offered;
    int balls;
};

// Names the case by its reason in the output, as for SDayCase.
void PrintTo(const SOfferCase& c, std::ostream* os)
{
    *os << c.why;
}

class RewardOffer : public ResultScreen, public testing::WithParamInterface<SOfferCase> {};

TEST_P(RewardOffer, NeedsTheDayDonePointsAndNoRewardYetToday)
{
    const SOfferCase& c = GetParam();
    PlayedDays(1);
    // One game set back to 0 while the current day is 1 leaves the day unfinished.
    if (!c.dayComplete) profile->gameDays[4] = 0;
    profile->rewardPoints = c.points;
    profile->rewardDate = c.playedToday ? CProfile::TodayText() : L"-";
    CResultScreen& screen = Start<CResultScreen>();
    EXPECT_EQ(screen.RewardOffered(), c.offered);
    EXPECT_EQ(screen.RewardStartButton().visible != 0, c.offered);
    // The balls follow from the points alone, even when no reward is offered: 200 points are one
    // full block and a begun one, so 2.
    EXPECT_EQ(screen.BallsGranted(), c.balls);
    EXPECT_EQ(screen.BallsLine(), std::to_wstring(c.balls) + L" text 99");
    // The click is made in every case, so a hidden button is also shown to lead nowhere.
    player->ClickCentre(screen.RewardStartButton());
    EXPECT_EQ(player->Frame(), c.offered ? SCREEN_BREAKOUT : SCREEN_STAY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardOffer,
    testing::Values(SOfferCase{"a day done with points", 50, false, true, true, 1},
                    SOfferCase{"no points, no reward", 0, false, true, false, 0},
                    SOfferCase{"600 points show five balls", 600, false, true, true, 5},
                    SOfferCase{"already played today", 200, true, true, false, 2},
                    SOfferCase{"a game still due", 200, false, false, false, 2}));

TEST_F(ResultScreen, StopAndEscapeGoBackToTheMenu)
{
    CResultScreen& screen = Start<CResultScreen>();
    player->ClickCentre(screen.ResultStopButton());
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
    // The first screen must be left before the next Start, and the reference to it is not used
    // after this.
    Leave();
    Start<CResultScreen>();
    player->Key(platform::vk::Escape);
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
}

}  // namespace
