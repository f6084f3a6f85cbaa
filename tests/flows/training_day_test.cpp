// A training day as the shell runs it: screens made by the registry, each driven until it asks
// for the next one. The child logs in, plays House from the day menu, comes back to the menu
// and on the next calendar day finds House due again; with the day's games done, the reward
// box leads through the result screen to the reward game and back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "flows/shell_flow.h"
#include "games/breakout.h"
#include "games/breakout_files.h"
#include "platform/key_map.h"
#include "screens/login.h"
#include "screens/menu.h"
#include "screens/result_screen.h"

namespace {

class TrainingDay : public ShellFlow {
protected:
    void SetUp() override
    {
        ShellFlow::SetUp();
        profile->trainingDays = 15;
        ASSERT_TRUE(profile->Save(true, true, true));
    }
    // From the login screen: Kim started, the day menu made.
    CMenu& LogIn()
    {
        auto& login = dynamic_cast<CLogin&>(Enter(SCREEN_LOGIN));
        player->ClickCentre(login.ActionButton(0));
        EXPECT_EQ(player->Frame(), SCREEN_MENU);
        return dynamic_cast<CMenu&>(Enter(SCREEN_MENU));
    }
    // A game from the menu to the end of its game run, right and wrong by turns; answers the
    // number of right clicks.
    int PlayGame(CMenu& menu, int gid)
    {
        player->ClickCentre(menu.GameButton(gid));
        EXPECT_EQ(player->Frame(), gid);
        CGameBase& screen = Enter(gid);
        for (int round = 1; screen.CurrentTrialState() != CGameBase::GameOver; ++round) {
            EXPECT_LE(round, profile->roundsPerDay);
            if (round > profile->roundsPerDay || !player->PlayTrial(round % 2 == 1)) return 0;
        }
        EXPECT_EQ(player->RunUntilLeft(), SCREEN_MENU);
        int clicksRight = 0;
        for (size_t trial = 0; trial < player->presented.size(); trial += 2) {
            clicksRight += static_cast<int>(player->presented[trial].size());
        }
        return clicksRight;
    }
    int PlayHouse(CMenu& menu) { return PlayGame(menu, SCREEN_HOUSE); }
    // From the result screen: the reward game started, the ball kept in play for twenty
    // seconds by a scripted pad and then missed, the high-score table, back to the menu.
    // Answers the score.
    int PlayRewardGame(CResultScreen& results)
    {
        player->ClickCentre(results.RewardStartButton());
        EXPECT_EQ(player->Frame(), SCREEN_BREAKOUT);
        auto& breakout = dynamic_cast<CBreakOut&>(Enter(SCREEN_BREAKOUT));
        player->Click(400, 300);
        EXPECT_EQ(breakout.CurrentTrialState(), CBreakOut::Playing);
        const uint64_t playUntil = services.clock.micros + 20'000'000;
        const bool over = player->RunUntil(
            [&] {
                const CSprite& ball = breakout.Ball(0);
                const bool keep = services.clock.micros < playUntil;
                player->MoveTo(
                    keep ? static_cast<int>(ball.CentreX()) : (ball.CentreX() < 400 ? 750 : 50),
                    300);
                return breakout.CurrentTrialState() == CBreakOut::GameOverTable;
            },
            60);
        EXPECT_TRUE(over);
        const int score = breakout.Score();
        EXPECT_EQ(breakout.HighScoreRows().front(), std::pair(0, score)) << "today's entry";
        breakout.Draw();
        player->Click(400, 300);
        EXPECT_EQ(player->Frame(), SCREEN_MENU);
        return score;
    }
    char HouseFrame(CMenu& menu)
    {
        menu.Draw();
        return "abc"[menu.GameButton(SCREEN_HOUSE).GetFrame()];
    }
};

TEST_F(TrainingDay, HouseIsPlayedOncePerDayAndDueAgainTheNextDay)
{
    CMenu& menu = LogIn();
    EXPECT_EQ(profile->CurrentDay(), 1);
    EXPECT_EQ(HouseFrame(menu), 'a');
    EXPECT_FALSE(menu.RewardShown()) << "eight more games are due";
    const int clicksRight = PlayHouse(menu);
    ASSERT_GT(clicksRight, 0);

    CMenu& after = dynamic_cast<CMenu&>(Enter(SCREEN_MENU));
    EXPECT_EQ(HouseFrame(after), 'b') << "played today";
    player->ClickCentre(after.GameButton(SCREEN_HOUSE));
    EXPECT_EQ(player->Frame(), SCREEN_STAY);
    CProfile stored;
    stored.name = L"Kim";
    stored.Load(true, false, true);
    EXPECT_EQ(stored.gameDays[SCREEN_HOUSE], 1);
    EXPECT_EQ(stored.rewardPoints, clicksRight) << "a point for every right click";
    int right = 0, wrong = 0;
    for (int span = 0; span <= 9; ++span) {
        right += stored.stats.FwdCorrect()[0][SCREEN_HOUSE][span];
        wrong += stored.stats.FwdWrong()[0][SCREEN_HOUSE][span];
    }
    EXPECT_EQ(right, 4);
    EXPECT_EQ(wrong, 4);

    // Ending the day skips the other games (asked, answered yes) and leads to the login.
    services.messageBox.answers = {platform::MessageBoxAnswer::Yes};
    player->Key(platform::vk::Escape);
    ASSERT_EQ(player->Frame(), SCREEN_LOGIN);

    // The next calendar day: training day 2, House due again.
    services.clock.unixSeconds += 86'400;
    CMenu& nextDay = LogIn();
    EXPECT_EQ(profile->CurrentDay(), 2);
    EXPECT_EQ(HouseFrame(nextDay), 'a');
}

// A whole training day: all nine games started from the day menu and played to the end, each
// game run counted in the profile files, the day's results ranking every game, and the reward
// game they earned.
TEST_F(TrainingDay, AllNineGamesTheResultsAndTheRewardGame)
{
    WriteBreakoutFiles(folder);
    CMenu* menu = &LogIn();
    for (int gid = 1; gid <= 9; ++gid) {
        SCOPED_TRACE(testing::Message() << "game " << gid);
        EXPECT_FALSE(menu->RewardShown());
        ASSERT_GT(PlayGame(*menu, gid), 0);
        menu = &dynamic_cast<CMenu&>(Enter(SCREEN_MENU));
    }
    CProfile stored;
    stored.name = L"Kim";
    stored.Load(true, false, true);
    for (int gid = 1; gid <= 9; ++gid) {
        EXPECT_EQ(stored.gameDays[gid], 1) << gid;
        int right = 0, wrong = 0;
        for (int span = 0; span <= 9; ++span) {
            right +=
                stored.stats.FwdCorrect()[0][gid][span] + stored.stats.BwdCorrect()[0][gid][span];
            wrong += stored.stats.FwdWrong()[0][gid][span] + stored.stats.BwdWrong()[0][gid][span];
        }
        EXPECT_EQ(right, 4) << gid;
        EXPECT_EQ(wrong, 4) << gid;
    }

    ASSERT_TRUE(menu->RewardShown());
    player->ClickCentre(menu->RewardBox());
    ASSERT_EQ(player->Frame(), SCREEN_RESULTS);
    auto& results = dynamic_cast<CResultScreen&>(Enter(SCREEN_RESULTS));
    std::vector<int> ranked;
    for (const auto& [gid, value] : results.CorrectRanking()) {
        if (value > 0) ranked.push_back(gid);
    }
    std::sort(ranked.begin(), ranked.end());
    EXPECT_EQ(ranked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_GE(results.BallsGranted(), 1);
    ASSERT_TRUE(results.RewardOffered());
    EXPECT_GT(PlayRewardGame(results), 0);
    auto& back = dynamic_cast<CMenu&>(Enter(SCREEN_MENU));
    EXPECT_FALSE(back.RewardShown()) << "played today";
}

TEST_F(TrainingDay, TheDaysGamesDoneTheRewardBoxLeadsToTheRewardGameAndBack)
{
    WriteBreakoutFiles(folder);
    for (int gid = 1; gid <= 9; ++gid) profile->options.gameEnabled[gid] = gid == SCREEN_HOUSE;
    ASSERT_TRUE(profile->Save(true, true, true));
    const int points = PlayHouse(LogIn());
    ASSERT_GT(points, 0);
    ASSERT_LE(points, CBreakOut::kPointsPerBall) << "one ball";

    auto& menu = dynamic_cast<CMenu&>(Enter(SCREEN_MENU));
    ASSERT_TRUE(menu.RewardShown());
    player->ClickCentre(menu.RewardBox());
    ASSERT_EQ(player->Frame(), SCREEN_RESULTS);
    auto& results = dynamic_cast<CResultScreen&>(Enter(SCREEN_RESULTS));
    EXPECT_EQ(results.BallsGranted(), 1);
    ASSERT_TRUE(results.RewardOffered());
    const int score = PlayRewardGame(results);
    EXPECT_GT(score, 0);

    auto& back = dynamic_cast<CMenu&>(Enter(SCREEN_MENU));
    EXPECT_FALSE(back.RewardShown()) << "played today";
    const CProfile stored = [] {
        CProfile p;
        p.name = L"Kim";
        p.Load(true, false, true);
        return p;
    }();
    EXPECT_EQ(stored.rewardDate, CProfile::TodayText());
    EXPECT_EQ(stored.dayRewardScore[0], score);
    EXPECT_EQ(stored.rewardPoints, 0) << "the ball was bought";
}

}  // namespace
