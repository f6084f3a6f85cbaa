/*
 * Checks the settings screen and the screen that switches single games on and off. Both fixtures
 * share the same files: the pictures are plain colours, so one pixel tells whether an option
 * carries its off mark. Clicks change the options of the profile in memory at once, while the
 * option file is compared after Leave, by reading it into a fresh object. Where a click or key
 * leads is seen from the value of the next player frame.
 */
#include "screens/settings.h"

#include <gtest/gtest.h>

#include "fakes/program_folder.h"
#include "platform/key_map.h"
#include "profiles/schedule.h"
#include "screens/menu_files.h"
#include "screens/select_game.h"
#include "screens/settings_files.h"

namespace {

namespace vk = platform::vk;
using Answer = platform::MessageBoxAnswer;

class Settings : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteSettingsFiles(folder);
        WriteMenuFiles(folder);
        profile->CheckNewDay();
    }
    // The colour in the middle of settings button k, as drawn.
    uint32_t ButtonColour(CMainSettingsMenu& settings, int k)
    {
        // Update and Draw run first so that the pixel shows the state after the latest click. In
        // the middle of a button it is the red of the off mark if that was drawn over it, else the
        // green of the button.
        settings.Update();
        settings.Draw();
        platform::Argb argb = 0;
        const CSprite& button = settings.Button(k);
        windowPicture.GetPixel(static_cast<int>(button.CentreX()),
                               static_cast<int>(button.CentreY()), argb);
        return argb;
    }
    COptions StoredOptions() const
    {
        // A new object is filled from the file, so a change that exists only in the profile's
        // memory does not count as stored.
        COptions stored;
        stored.Read(profile->folder + profile->name + L".opt");
        return stored;
    }
};

TEST_F(Settings, AnOptionClickedTwiceIsBackWithItsMarkInStep)
{
    CMainSettingsMenu& settings = Start<CMainSettingsMenu>();
    const int showCorrect = 8;
    ASSERT_EQ(profile->options.showCorrect, 0) << "off by default";
    EXPECT_EQ(ButtonColour(settings, showCorrect), kOffMarkColour);
    // Taken after the first look at the button, so that exactly the two clicks below are counted.
    const size_t mark = Mark();
    player->ClickCentre(settings.Button(showCorrect));
    EXPECT_EQ(profile->options.showCorrect, 1);
    EXPECT_EQ(ButtonColour(settings, showCorrect), kSettingsButtonColour) << "no mark when on";
    player->ClickCentre(settings.Button(showCorrect));
    EXPECT_EQ(profile->options.showCorrect, 0);
    EXPECT_EQ(ButtonColour(settings, showCorrect), kOffMarkColour);
    EXPECT_EQ(PlayedSince(mark), (std::vector<std::wstring>{L"sfx\\click.wav", L"sfx\\click.wav"}));
    // Each option button switches its own option.
    for (int k = CMainSettingsMenu::kFirstOption; k <= CMainSettingsMenu::kLastOption; ++k) {
        // The old value is read first, so the check holds whatever each option starts with.
        const int before = settings.OptionOf(k);
        player->ClickCentre(settings.Button(k));
        EXPECT_EQ(settings.OptionOf(k), before ? 0 : 1) << "button " << k;
    }
}

TEST_F(Settings, ResetUnderDanishLeavesIntroMusicPraiseAndShowCorrectOff)
{
    // lang.txt names the language, and the text file beside it gives that language a file to load.
    // The assertion below makes sure Danish is really in use before the reset is tried.
    folder.Write("data/lang.txt", "danish\r\n");
    folder.Write("data/lang/danish.txt", "Tavlora\r\n");
    profile->options.LoadLanguage();
    ASSERT_EQ(profile->options.GetLanguage(), L"danish");
    // With every stored option at 0, each 1 found after the reset must have been set by it.
    for (int i = 0; i < COptions::kStoredOptionCount; ++i) profile->options.Option(i) = 0;
    profile->options.menuMusicPending = 0;
    CMainSettingsMenu& settings = Start<CMainSettingsMenu>();
    // Button 13 is the reset.
    player->ClickCentre(settings.Button(13));
    const COptions& options = profile->options;
    EXPECT_EQ(options.introMusic, 0);
    EXPECT_EQ(options.rewardSpeech, 0);
    EXPECT_EQ(options.showCorrect, 0);
    for (int on : {options.menuMusic, options.readySpeech, options.useStop, options.pianoHelp,
                   options.showScore, options.menuMusicPending}) {
        EXPECT_EQ(on, 1);
    }
    // The games were switched off by the loop over the stored options or were on already; after
    // the reset all nine must be on.
    for (int gid = 1; gid <= 9; ++gid) EXPECT_EQ(options.gameEnabled[gid], 1) << gid;
}

TEST_F(Settings, EveryWayOutWritesTheOptions)
{
    // The key 0 stands for no key: the first round leaves with Escape, the second with the stop
    // button.
    for (const int key : {vk::Escape, 0}) {
        CMainSettingsMenu& settings = Start<CMainSettingsMenu>();
        player->ClickCentre(settings.Button(10));  // the score stone off
        if (key) {
            player->Key(key);
        } else {
            player->ClickCentre(settings.Button(0));
        }
        EXPECT_EQ(player->Frame(), SCREEN_MENU);
        Leave();
        EXPECT_EQ(StoredOptions().showScore, 0) << (key ? "Escape" : "the stop button");
        // The score option is put back on in memory, because the click of the next round toggles
        // it. Left at 0, it would be switched on and the check for 0 would fail.
        profile->options.showScore = 1;
    }
}

TEST_F(Settings, TheButtonsLeadToTheirScreens)
{
    for (const auto& [k, screen] :
         {std::pair{2, int{SCREEN_RESULTS}}, std::pair{11, int{SCREEN_SELECTGAME}},
          std::pair{1, int{SCREEN_STATS}}}) {
        CMainSettingsMenu& settings = Start<CMainSettingsMenu>();
        player->ClickCentre(settings.Button(k));
        EXPECT_EQ(player->Frame(), screen) << "button " << k;
        // Each round starts a new screen, so the one that was just told to go elsewhere is left
        // first.
        Leave();
    }
}

TEST_F(Settings, TheCreditsTakeNoClicksButStopAndCloseWithAnyKey)
{
    CMainSettingsMenu& settings = Start<CMainSettingsMenu>();
    // Button 12 opens the credits.
    player->ClickCentre(settings.Button(12));
    ASSERT_TRUE(settings.CreditsShown());
    EXPECT_EQ(settings.Credits().GetText(), L"Version 1.22");
    // The text ends five pixels from the right and bottom edges of the 800 x 600 frame: 795 and
    // 595.
    EXPECT_EQ(settings.Credits().textRect.x + settings.Credits().textRect.width, 795);
    EXPECT_EQ(settings.Credits().textRect.y + settings.Credits().textRect.height, 595);
    const int showScore = profile->options.showScore;
    // Without the credits in front these would open the results, toggle the score, open the choice
    // of games and reset the options. The frame after them shows that none of them led away.
    for (int k : {2, 10, 11, 13}) player->ClickCentre(settings.Button(k));
    EXPECT_EQ(player->Frame(), SCREEN_STAY);
    EXPECT_EQ(profile->options.showScore, showScore) << "the option buttons do nothing";
    EXPECT_TRUE(settings.CreditsShown());
    player->Key('A');
    EXPECT_FALSE(settings.CreditsShown()) << "any key closes them";
    // The key has closed the credits, so they are opened again to try the stop button. That button
    // must close only the credits, although it normally leaves the settings.
    player->ClickCentre(settings.Button(12));
    player->ClickCentre(settings.Button(0));
    EXPECT_FALSE(settings.CreditsShown()) << "the stop button closes them";
    EXPECT_EQ(player->Frame(), SCREEN_STAY) << "and stays on the settings";
}

// A fixture of its own name that takes over the files and StoredOptions from Settings.
class SelectGame : public Settings {};

TEST_F(SelectGame, SwitchingOffAsksAndSwitchingOnNeverDoes)
{
    CSelectGame& select = Start<CSelectGame>();
    // 170 is the width of a game picture in the menu, so 136 is expected here.
    EXPECT_FLOAT_EQ(select.GameButton(1).width, 170 * 0.8f) << "at 80 % of the menu's size";
    services.messageBox.answers = {Answer::No};
    player->ClickCentre(select.GameButton(4));
    // Asserted before the question is read, as asked[0] needs at least one entry.
    ASSERT_EQ(services.messageBox.asked.size(), 1u);
    EXPECT_EQ(services.messageBox.asked[0].text, L"text 15");
    EXPECT_EQ(profile->options.gameEnabled[4], 1) << "no: stays on";
    services.messageBox.answers = {Answer::Yes};
    player->ClickCentre(select.GameButton(4));
    EXPECT_EQ(profile->options.gameEnabled[4], 0);
    // The frame is looked at after an Update, so that the sprite has had its turn to follow the
    // option.
    select.Update();
    EXPECT_EQ(select.GameButton(4).GetFrame(), 1u) << "the faded picture";
    player->ClickCentre(select.GameButton(4));
    // The count is still two: one question answered no and one answered yes.
    EXPECT_EQ(services.messageBox.asked.size(), 2u) << "switching on is not asked";
    EXPECT_EQ(profile->options.gameEnabled[4], 1);
    player->Key(vk::Escape);
    EXPECT_EQ(player->Frame(), SCREEN_SETTINGS);
}

TEST_F(SelectGame, AGameSwitchedOnJoinsAtTheOthersDayCount)
{
    // Day 3: the other games have had two runs, and today's run of two of them is done.
    for (int gid = 1; gid <= 9; ++gid) profile->gameDays[gid] = gid <= 2 ? 3 : 2;
    // Game 5 is off and has no days, while the others stand at 2 or 3. Switched on it must get 3;
    // at 0 it would be three days behind.
    profile->options.gameEnabled[5] = 0;
    profile->gameDays[5] = 0;
    CSelectGame& select = Start<CSelectGame>();
    player->ClickCentre(select.GameButton(5));
    EXPECT_EQ(profile->gameDays[5], 3) << "the highest count: no days to catch up";
    EXPECT_EQ(profile->options.gameEnabled[5], 1);
}

TEST_F(SelectGame, AllGamesOffMakeTheDayCompleteAndTheChoiceIsWritten)
{
    CSelectGame& select = Start<CSelectGame>();
    for (int gid = 1; gid <= 9; ++gid) {
        // Each switching off asks once, so a fresh yes is laid ready for every game.
        services.messageBox.answers = {Answer::Yes};
        player->ClickCentre(select.GameButton(gid));
    }
    // With no game switched on none is due, so the day counts as done, yet no game can be played.
    EXPECT_TRUE(IsDayComplete(*profile));
    EXPECT_FALSE(IsGamePlayable(*profile, 1));
    player->ClickCentre(select.SelectStopButton());
    EXPECT_EQ(player->Frame(), SCREEN_SETTINGS);
    Leave();
    EXPECT_EQ(StoredOptions().gameEnabled[9], 0) << "written when the screen is left";
}

}  // namespace
