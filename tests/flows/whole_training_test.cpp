// A whole training as a child goes through it, on the fake clock: the profile made on the
// new-profile screen, then day by day the login, the nine games from the day menu (answered
// right and wrong by a fixed pattern, so that the spans rise and fall), the day's results and
// the reward game; with a game stopped early, a day left unfinished, calendar days skipped, a
// second start on the same day and the program started again in the middle of a day. At the
// end the stored results are what the answers imply, counted here from the answers given.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "flows/shell_flow.h"
#include "games/breakout.h"
#include "games/breakout_files.h"
#include "platform/key_map.h"
#include "platform/text_encoding.h"
#include "screens/login.h"
#include "screens/menu.h"
#include "screens/new_profile.h"
#include "screens/result_screen.h"
#include "screens/stat_screen.h"
#include "screens/stat_screen_files.h"

namespace {

using Answer = platform::MessageBoxAnswer;
constexpr wchar_t kChild[] = L"Robin";

struct STrainingCase {
    const char* name;
    int weeksButton;  // 0: 3 weeks, 1: 4 weeks, 2: 5 weeks
    int levelButton;  // levels 1, 2, 3
    int days;
    const wchar_t* level;
};

void PrintTo(const STrainingCase& c, std::ostream* os)
{
    *os << c.name;
}

// What the answers given imply for the stored tables, by [day][gid][span].
struct SExpected {
    using Table = std::array<std::array<std::array<int, 10>, 10>, 25>;
    Table fwdCorrect{}, fwdWrong{}, bwdCorrect{}, bwdWrong{}, points{};
};

class WholeTraining : public ShellFlow, public testing::WithParamInterface<STrainingCase> {
protected:
    void SetUp() override
    {
        ShellFlow::SetUp();
        WriteStatScreenFiles(folder);
        WriteBreakoutFiles(folder);
        // A level for every week of the training.
        for (int week = 2; week <= 5; ++week) WriteBreakoutLevel(folder, week, 1, BrickRow(10));
        profile->name = L"Guest";
        // Long frames and no drawing: weeks of game time in seconds.
        frameMs = 40;
        drawEvery = 0;
    }
    int Leave(int wanted)
    {
        const int next = player->Frame();
        EXPECT_EQ(next, wanted);
        return next;
    }
    // Login as the child; answers the day menu.
    CMenu& LogIn()
    {
        auto& login = dynamic_cast<CLogin&>(Enter(SCREEN_LOGIN));
        for (int i = 0; i < login.EntryCount(); ++i) {
            if (login.Entry(i).GetText() == kChild) player->ClickCentre(login.Entry(i));
        }
        EXPECT_EQ(profile->name, kChild);
        player->ClickCentre(login.ActionButton(0));
        Leave(SCREEN_MENU);
        return dynamic_cast<CMenu&>(Enter(SCREEN_MENU));
    }
    void NextCalendarDay(int days = 1) { services.clock.unixSeconds += 86'400 * days; }

    // One game run from the menu, every trial answered by the pattern and counted into the
    // expected tables; with stopAfter, the child stops the game in Idle after that many trials.
    void PlayGame(CMenu& menu, int gid, int stopAfter = -1)
    {
        player->ClickCentre(menu.GameButton(gid));
        ASSERT_EQ(Leave(gid), gid);
        CGameBase& screen = Enter(gid);
        const int day = profile->gameDays[gid];
        for (int trial = 0; screen.CurrentTrialState() == CGameBase::Idle; ++trial) {
            if (trial == stopAfter) {
                services.messageBox.answers = {Answer::Yes};
                player->Key(platform::vk::Escape);
                break;
            }
            const int span = screen.Span(), backward = screen.Backward();
            // Right, right, right, wrong, right, wrong, wrong: three right raise the span, two
            // wrong in a row lower it.
            const bool right = (answered++ % 7) < 3 || answered % 7 == 5;
            ASSERT_TRUE(player->PlayTrial(right)) << "game " << gid << " trial " << trial;
            if (day < 25 && span >= 0 && span <= 9) {
                auto& count = right ? (backward ? expected.bwdCorrect : expected.fwdCorrect)
                                    : (backward ? expected.bwdWrong : expected.fwdWrong);
                count[static_cast<size_t>(day)][static_cast<size_t>(gid)]
                     [static_cast<size_t>(span)] += 1;
                // A point value for every right click: the span, five more backwards.
                if (right) {
                    expected.points[static_cast<size_t>(day)][static_cast<size_t>(gid)]
                                   [static_cast<size_t>(span)] +=
                        span * (span + (backward ? 5 : 0));
                }
            }
        }
        EXPECT_EQ(player->RunUntilLeft(), SCREEN_MENU) << "game " << gid;
    }
    // The day's results, and the reward game when they offer it.
    void ResultsAndReward(CMenu& menu)
    {
        ASSERT_TRUE(menu.RewardShown()) << DaysText();
        player->ClickCentre(menu.RewardBox());
        ASSERT_EQ(Leave(SCREEN_RESULTS), SCREEN_RESULTS);
        auto& results = dynamic_cast<CResultScreen&>(Enter(SCREEN_RESULTS));
        if (!results.RewardOffered()) {
            player->ClickCentre(results.ResultStopButton());
            Leave(SCREEN_MENU);
            Enter(SCREEN_MENU);
            return;
        }
        player->ClickCentre(results.RewardStartButton());
        ASSERT_EQ(Leave(SCREEN_BREAKOUT), SCREEN_BREAKOUT);
        auto& breakout = dynamic_cast<CBreakOut&>(Enter(SCREEN_BREAKOUT));
        player->Click(400, 300);
        EXPECT_EQ(breakout.CurrentTrialState(), CBreakOut::Playing);
        // The child plays a while, then leaves the reward game (asked, answers yes).
        player->RunUntil(
            [&] {
                if (breakout.BallCount() > 0) {
                    player->MoveTo(static_cast<int>(breakout.Ball(0).CentreX()), 300);
                }
                return false;
            },
            3);
        services.messageBox.answers = {Answer::Yes};
        player->Key(platform::vk::Escape);
        Leave(SCREEN_MENU);
        // The main loop makes the next screen at once: the reward game ends here, today.
        Enter(SCREEN_MENU);
    }
    void PlayDueGames(CMenu*& menu, int from = 1, int to = 9)
    {
        for (int gid = from; gid <= to; ++gid) {
            if (profile->gameDays[gid] >= profile->CurrentDay()) continue;
            PlayGame(*menu, gid);
            menu = &dynamic_cast<CMenu&>(Enter(SCREEN_MENU));
        }
    }
    // The program ends and starts again: a new registry and a profile read from its files.
    void Restart()
    {
        player.reset();
        window.screen = nullptr;
        g_currentScreen.reset();
        auto reloaded = std::make_unique<CProfile>();
        reloaded->name = kChild;
        reloaded->Load(true, true, true);
        EXPECT_EQ(std::vector<int>(std::begin(reloaded->gameDays), std::end(reloaded->gameDays)),
                  std::vector<int>(std::begin(profile->gameDays), std::end(profile->gameDays)));
        EXPECT_EQ(std::vector<int>(std::begin(reloaded->gameSpan), std::end(reloaded->gameSpan)),
                  std::vector<int>(std::begin(profile->gameSpan), std::end(profile->gameSpan)));
        EXPECT_EQ(
            std::vector<int>(std::begin(reloaded->gameBackward), std::end(reloaded->gameBackward)),
            std::vector<int>(std::begin(profile->gameBackward), std::end(profile->gameBackward)));
        EXPECT_EQ(reloaded->rewardPoints, profile->rewardPoints);
        EXPECT_EQ(reloaded->level, profile->level);
        EXPECT_EQ(reloaded->trainingDays, profile->trainingDays);
        EXPECT_EQ(reloaded->stats.FwdCorrect(), profile->stats.FwdCorrect());
        EXPECT_EQ(reloaded->stats.Points(), profile->stats.Points());
        profile = std::move(reloaded);
        profile->name = L"Guest";
    }

    std::string DaysText() const
    {
        std::string t = "current " + std::to_string(profile->CurrentDay()) + " games";
        for (int gid = 1; gid <= 9; ++gid) t += " " + std::to_string(profile->gameDays[gid]);
        return t + " reward " + platform::ToUtf8(profile->rewardDate) + " today " +
               platform::ToUtf8(CProfile::TodayText());
    }

    SExpected expected;
    int answered = 0;
};

TEST_P(WholeTraining, EveryDayToTheEndAndTheStoredResultsAreWhatTheAnswersImply)
{
    const STrainingCase& c = GetParam();
    // The new profile, made on its screen from the login.
    {
        auto& login = dynamic_cast<CLogin&>(Enter(SCREEN_LOGIN));
        player->ClickCentre(login.ActionButton(1));
        ASSERT_EQ(Leave(SCREEN_NEWPROFILE), SCREEN_NEWPROFILE);
        auto& create = dynamic_cast<CNewProfile&>(Enter(SCREEN_NEWPROFILE));
        player->ClickCentre(create.LevelButton(c.levelButton));
        player->ClickCentre(create.WeeksButton(c.weeksButton));
        create.NameField().Type(kChild);
        player->ClickCentre(create.OkButton());
        ASSERT_EQ(Leave(SCREEN_LOGIN), SCREEN_LOGIN);
    }
    for (int day = 1; day <= c.days; ++day) {
        SCOPED_TRACE(testing::Message() << "calendar day of training day " << day);
        CMenu* menu = &LogIn();
        ASSERT_EQ(profile->CurrentDay(), day);
        ASSERT_EQ(profile->trainingDays, c.days);
        ASSERT_EQ(profile->level, c.level);
        if (day == 4) {
            // House stopped after two trials still counts as played today.
            PlayDueGames(menu, 1, 1);
            PlayGame(*menu, 2, 2);
            menu = &dynamic_cast<CMenu&>(Enter(SCREEN_MENU));
        }
        if (day == 7) {
            // The child leaves after four games and, asked, ends the day: it counts as done.
            PlayDueGames(menu, 1, 4);
            services.messageBox.answers = {Answer::Yes};
            player->Key(platform::vk::Escape);
            ASSERT_EQ(Leave(SCREEN_LOGIN), SCREEN_LOGIN);
            for (int gid = 1; gid <= 9; ++gid) EXPECT_EQ(profile->gameDays[gid], 7) << gid;
            NextCalendarDay();
            continue;
        }
        if (day == 13) {
            PlayDueGames(menu, 1, 4);
            Restart();
            menu = &LogIn();
            EXPECT_EQ(profile->CurrentDay(), 13) << "the same calendar day";
        }
        PlayDueGames(menu);
        ResultsAndReward(*menu);
        if (day == 11) {
            // A second start on the same calendar day: nothing is due, no reward again.
            auto& again = dynamic_cast<CMenu&>(Enter(SCREEN_MENU));
            player->Key(platform::vk::Escape);
            Leave(SCREEN_LOGIN);
            CMenu& second = LogIn();
            EXPECT_EQ(profile->CurrentDay(), 11);
            EXPECT_FALSE(second.RewardShown());
            (void)again;
        }
        // Three calendar days pass after day 9: the training goes on with day 10.
        NextCalendarDay(day == 9 ? 3 : 1);
    }

    // The training is complete: the next day keeps the last day, nothing is due, and the
    // reward box is there until the reward game has been played.
    CMenu& after = LogIn();
    EXPECT_EQ(profile->CurrentDay(), c.days);
    for (int gid = 1; gid <= 9; ++gid) EXPECT_EQ(profile->gameDays[gid], c.days) << gid;
    EXPECT_TRUE(after.RewardShown());

    CProfile stored;
    stored.name = kChild;
    stored.Load(true, true, true);
    const CProfileStats& s = stored.stats;
    for (size_t d = 0; d < 25; ++d) {
        for (size_t gid = 1; gid <= 9; ++gid) {
            for (size_t span = 0; span <= 9; ++span) {
                const auto where = testing::Message()
                                   << "day " << d << " game " << gid << " span " << span;
                ASSERT_EQ(s.FwdCorrect()[d][gid][span], expected.fwdCorrect[d][gid][span]) << where;
                ASSERT_EQ(s.FwdWrong()[d][gid][span], expected.fwdWrong[d][gid][span]) << where;
                ASSERT_EQ(s.BwdCorrect()[d][gid][span], expected.bwdCorrect[d][gid][span]) << where;
                ASSERT_EQ(s.BwdWrong()[d][gid][span], expected.bwdWrong[d][gid][span]) << where;
                ASSERT_EQ(s.Points()[d][gid][span], expected.points[d][gid][span]) << where;
            }
        }
    }

    // The statistics screen draws the longest series of each day where the answers put them.
    auto& stats = dynamic_cast<CStatScreen&>(Enter(SCREEN_STATS));
    for (int gid = 1; gid <= 9; ++gid) {
        stats.Draw();  // the overview puts the icons in their places
        player->ClickCentre(stats.GameIcon(gid));
        ASSERT_EQ(stats.SelectedGame(), gid);
        stats.Draw();
        for (int d = 0; d < c.days; ++d) {
            int forward = -1, backwardMax = -1;
            for (int span = 0; span <= 9; ++span) {
                if (expected.fwdCorrect[d][gid][span] > 0) forward = span;
                if (expected.bwdCorrect[d][gid][span] > 0) backwardMax = span;
            }
            const int x = 64 + 28 * d;
            platform::Argb argb = 0;
            if (backwardMax >= 0) {
                backBitmap.GetPixel(x, 520 - backwardMax * 15, argb);
                EXPECT_EQ(argb, 0xff800080u) << "game " << gid << " day " << d + 1 << " backwards";
            }
            if (forward >= 0 && forward != backwardMax) {
                backBitmap.GetPixel(x, 520 - forward * 15, argb);
                EXPECT_EQ(argb, 0xff0000ffu) << "game " << gid << " day " << d + 1 << " forwards";
            }
        }
        player->ClickCentre(stats.StopButton());
    }
}

std::string RowName(const testing::TestParamInfo<STrainingCase>& row)
{
    std::string name = row.param.name;
    for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Trainings, WholeTraining,
                         testing::Values(STrainingCase{"five weeks at level 1", 2, 0, 25, L"1"},
                                         STrainingCase{"three weeks at level 1", 0, 0, 15, L"1"},
                                         STrainingCase{"three weeks at level 2", 0, 1, 15, L"2"},
                                         STrainingCase{"three weeks at level 3", 0, 2, 15, L"3"}),
                         RowName);

}  // namespace
