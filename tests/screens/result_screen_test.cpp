#include "screens/result_screen.h"

#include <gtest/gtest.h>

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
        profile->CheckNewDay();
    }
    // n correct trials of game gid on day index day (forward and backward mixed).
    void Correct(int day, int gid, int n)
    {
        for (int i = 0; i < n; ++i) {
            profile->stats.CountCorrect(static_cast<unsigned>(day), static_cast<unsigned>(gid),
                                        static_cast<unsigned>(3 + i % 4), i % 2 == 1);
        }
    }
    // Every game played on days 0..days-1.
    void PlayedDays(int days)
    {
        for (int gid = 1; gid <= 9; ++gid) profile->gameDays[gid] = days;
        profile->CurrentDay() = days;
    }
};

TEST_F(ResultScreen, RankingsAreDescendingWithTheHigherGameFirstOnTies)
{
    PlayedDays(2);
    Correct(1, 2, 12);
    Correct(1, 5, 12);
    Correct(1, 8, 7);
    Correct(0, 8, 10);
    CResultScreen& screen = Start<CResultScreen>();
    EXPECT_EQ(screen.ShownDay(), 1) << "the last day played";
    const auto& correct = screen.CorrectRanking();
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
    EXPECT_EQ(screen.DayLabel(), L"text 24 2");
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
    player->ClickCentre(screen.PrevDayButton());
    EXPECT_EQ(screen.ShownDay(), 0);
    screen.Draw();
}

struct SOfferCase {
    const char* why;
    int points;
    bool playedToday;
    bool dayComplete;
    bool offered;
    int balls;
};

void PrintTo(const SOfferCase& c, std::ostream* os)
{
    *os << c.why;
}

class RewardOffer : public ResultScreen, public testing::WithParamInterface<SOfferCase> {};

TEST_P(RewardOffer, NeedsTheDayDonePointsAndNoRewardYetToday)
{
    const SOfferCase& c = GetParam();
    PlayedDays(1);
    if (!c.dayComplete) profile->gameDays[4] = 0;
    profile->rewardPoints = c.points;
    profile->rewardDate = c.playedToday ? CProfile::TodayText() : L"-";
    CResultScreen& screen = Start<CResultScreen>();
    EXPECT_EQ(screen.RewardOffered(), c.offered);
    EXPECT_EQ(screen.RewardStartButton().visible != 0, c.offered);
    EXPECT_EQ(screen.BallsGranted(), c.balls);
    EXPECT_EQ(screen.BallsLine(), std::to_wstring(c.balls) + L" text 99");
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
    Leave();
    Start<CResultScreen>();
    player->Key(platform::vk::Escape);
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
}

}  // namespace
