// A training day as the shell runs it: screens made by the registry, each driven until it asks
// for the next one. The child logs in, plays House from the day menu, comes back to the menu
// and on the next calendar day finds House due again.
#include <gtest/gtest.h>

#include "games/game_fixture.h"
#include "platform/key_map.h"
#include "screens/login.h"
#include "screens/menu.h"
#include "shell/globals.h"
#include "shell/screen_registry.h"

namespace {

class TrainingDay : public GameFolder {
protected:
    void SetUp() override
    {
        GameFolder::SetUp();
        WriteLoginPictures();
        WriteMenuPictures();
        g_mainWindow = &window;
        profile->trainingDays = 15;
        ASSERT_TRUE(profile->Save(true, true, true));
    }
    void TearDown() override
    {
        player.reset();
        window.screen = nullptr;
        g_currentScreen.reset();
        g_mainWindow = nullptr;
        GameFolder::TearDown();
    }
    // Makes the screen as the main loop does; answers it.
    CGameBase& Enter(int id)
    {
        player.reset();
        window.screen = nullptr;
        EXPECT_EQ(registry.CreateScreen(id), 1) << id;
        CGameBase& screen = *g_currentScreen;
        window.screen = &screen;
        screen.Init(&backSurface, &windowSurface, &backBitmap, profile.get());
        player = std::make_unique<CTestPlayer>(screen, services.clock);
        return screen;
    }
    // From the login screen: Kim started, the day menu made.
    CMenu& LogIn()
    {
        auto& login = dynamic_cast<CLogin&>(Enter(SCREEN_LOGIN));
        player->ClickCentre(login.ActionButton(0));
        EXPECT_EQ(player->Frame(), SCREEN_MENU);
        return dynamic_cast<CMenu&>(Enter(SCREEN_MENU));
    }
    char HouseFrame(CMenu& menu)
    {
        menu.Draw();
        return "abc"[menu.GameButton(SCREEN_HOUSE).GetFrame()];
    }

    CScreenRegistry registry;
};

TEST_F(TrainingDay, HouseIsPlayedOncePerDayAndDueAgainTheNextDay)
{
    CMenu& menu = LogIn();
    EXPECT_EQ(profile->CurrentDay(), 1);
    EXPECT_EQ(HouseFrame(menu), 'a');
    player->ClickCentre(menu.GameButton(SCREEN_HOUSE));
    ASSERT_EQ(player->Frame(), SCREEN_HOUSE);

    CGameBase& house = Enter(SCREEN_HOUSE);
    // Right and wrong by turns, round after round, up to the end of the game run.
    for (int round = 1; house.CurrentTrialState() != CGameBase::GameOver; ++round) {
        ASSERT_LE(round, profile->roundsPerDay);
        ASSERT_TRUE(player->PlayTrial(round % 2 == 1));
    }
    ASSERT_EQ(player->RunUntilLeft(), SCREEN_MENU);
    int clicksRight = 0;
    for (size_t trial = 0; trial < player->presented.size(); trial += 2) {
        clicksRight += static_cast<int>(player->presented[trial].size());
    }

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

}  // namespace
