/*
 * Plays the day menu with a simulated player and checks where it leads. A test first sets the days
 * and options in the profile, then starts CMenu, then clicks, moves or presses keys. The outcome
 * is read from the next screen that player->Frame() returns, from the frames of the game buttons,
 * from the message boxes asked and from the profile itself. SCREEN_STAY means that the menu goes
 * on.
 */
#include "screens/menu.h"

#include <gtest/gtest.h>

#include "fakes/program_folder.h"
#include "platform/key_map.h"
#include "screens/menu_files.h"

namespace {

namespace vk = platform::vk;
using Answer = platform::MessageBoxAnswer;

class Menu : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteMenuFiles(folder);
        // The tests count from day 1, so a game day of 1 means played today and 0 means still due.
        profile->CheckNewDay();
        // Marks the menu music as not yet played, which
        // TheTitleShowsSixSecondsAndTheMusicOncePerStart needs for its first start.
        profile->options.menuMusicPending = 1;
    }
    void TearDown() override
    {
        // Undoes SetDebugMode, so that the debug keys are off again for the next test.
        debugMode = 0;
        ProgramFolder::TearDown();
    }
    // The frame each game button shows.
    std::string Frames(CMenu& menu)
    {
        // One pass of the loop: the looks are chosen in Update, then drawn.
        menu.Update();
        menu.Draw();
        std::string frames;
        for (int gid = 1; gid <= 9; ++gid) {
            // Frames 0, 1 and 2 become a, b and c: a is a due game, b one that can't be played now
            // and c a due game under the mouse. With games 1 and 2 played the result is
            // "bbaaaaaaa".
            frames += static_cast<char>("abc"[menu.GameButton(gid).GetFrame()]);
        }
        return frames;
    }
    // Takes nine days, with element 0 for game 1; a shorter vector would be read past its end.
    void SetDays(std::vector<int> days)
    {
        for (int gid = 1; gid <= 9; ++gid) profile->gameDays[gid] = days[gid - 1];
    }
};

TEST_F(Menu, ADueGameStartsAndAPlayedOneDoesNothing)
{
    profile->gameDays[1] = profile->gameDays[2] = 1;  // China and House played today
    CMenu& menu = Start<CMenu>();
    EXPECT_EQ(Frames(menu), "bbaaaaaaa");
    player->MoveTo(static_cast<int>(menu.GameButton(3).CentreX()),
                   static_cast<int>(menu.GameButton(3).CentreY()));
    EXPECT_EQ(Frames(menu), "bbcaaaaaa") << "the hovered due game is lit";
    EXPECT_EQ(services.cursor.Shape(), platform::CursorShape::Hand);
    player->MoveTo(static_cast<int>(menu.GameButton(2).CentreX()),
                   static_cast<int>(menu.GameButton(2).CentreY()));
    EXPECT_EQ(services.cursor.Shape(), platform::CursorShape::Arrow);
    player->ClickCentre(menu.GameButton(2));
    // Game 2 was already played today, so the click leads nowhere.
    EXPECT_EQ(player->Frame(), SCREEN_STAY);
    player->ClickCentre(menu.GameButton(5));
    EXPECT_EQ(player->Frame(), SCREEN_SEA);
}

// The first click asks for the settings. If the second one counted too, the stop button could
// replace that choice with the login.
TEST_F(Menu, TwoClicks300MsApartCountOnce)
{
    profile->options.useStop = 1;
    CMenu& menu = Start<CMenu>();
    player->ClickCentre(menu.OptionsButton());
    services.messageBox.answers = {Answer::Yes};
    services.clock.AdvanceMs(300);
    // Calls the handler directly, with the clock moved 300 ms by the line above.
    menu.OnMouseDown(0, platform::MakePositionParam(40, 40));  // the stop button
    EXPECT_EQ(player->Frame(), SCREEN_SETTINGS);
}

TEST_F(Menu, ADisabledGameIsNeverAvailable)
{
    profile->options.gameEnabled[4] = 0;
    CMenu& menu = Start<CMenu>();
    // Game 4 is off and so shows b in the fourth place, although its day is still 0.
    EXPECT_EQ(Frames(menu), "aaabaaaaa");
    player->ClickCentre(menu.GameButton(4));
    EXPECT_EQ(player->Frame(), SCREEN_STAY);
}

struct SQuitCase {
    const char* why;
    std::vector<int> days;
    bool useStop;
    std::vector<Answer> answers;
    // The number of message boxes expected, which is 0 when the day may end without asking.
    size_t questions;
    int next;
    // The nine game days expected afterwards; ending an unfinished day changes them, answering No
    // must not.
    std::vector<int> daysAfter;
};

void PrintTo(const SQuitCase& c, std::ostream* os)
{
    *os << c.why;
}

class QuitDay : public Menu, public testing::WithParamInterface<SQuitCase> {};

TEST_P(QuitDay, AsksOnlyWhenTheDayIsUnfinished)
{
    const SQuitCase& c = GetParam();
    // Switching games 6 to 9 off leaves five that count, as in "two of five played".
    for (int gid = 6; gid <= 9; ++gid) profile->options.gameEnabled[gid] = 0;  // five games on
    SetDays(c.days);
    profile->options.useStop = c.useStop;
    services.messageBox.answers = {c.answers.begin(), c.answers.end()};
    CMenu& menu = Start<CMenu>();
    // The stop button where it is offered, Escape otherwise.
    if (c.useStop) {
        player->Click(40, 40);
    } else {
        player->Click(40, 40);  // not there: nothing happens
        EXPECT_EQ(player->Frame(), SCREEN_STAY);
        player->Key(vk::Escape);
    }
    EXPECT_EQ(services.messageBox.asked.size(), c.questions);
    // The first box may only be read when one was asked, since the list is empty otherwise.
    if (c.questions) {
        EXPECT_EQ(services.messageBox.asked[0].text, L"text 90");
    }
    EXPECT_EQ(player->Frame(), c.next);
    // A Yes brings all nine games up to day 1, the switched-off games 6 to 9 included: {1, 1, 0,
    // 0, 0, 0, 0, 0, 0} becomes nine ones.
    for (int gid = 1; gid <= 9; ++gid) EXPECT_EQ(profile->gameDays[gid], c.daysAfter[gid - 1]);
    (void)menu;
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitDay,
                         testing::Values(SQuitCase{"nothing played yet: no question",
                                                   std::vector<int>(9, 0),
                                                   true,
                                                   {},
                                                   0,
                                                   SCREEN_LOGIN,
                                                   std::vector<int>(9, 0)},
                                         SQuitCase{"two of five played, yes",
                                                   {1, 1, 0, 0, 0, 0, 0, 0, 0},
                                                   true,
                                                   {Answer::Yes},
                                                   1,
                                                   SCREEN_LOGIN,
                                                   std::vector<int>(9, 1)},
                                         SQuitCase{"two of five played, no",
                                                   {1, 1, 0, 0, 0, 0, 0, 0, 0},
                                                   true,
                                                   {Answer::No},
                                                   1,
                                                   SCREEN_STAY,
                                                   {1, 1, 0, 0, 0, 0, 0, 0, 0}},
                                         SQuitCase{"without the stop button Escape still asks",
                                                   {1, 0, 0, 0, 0, 0, 0, 0, 0},
                                                   false,
                                                   {Answer::Yes},
                                                   1,
                                                   SCREEN_LOGIN,
                                                   std::vector<int>(9, 1)}));

TEST_F(Menu, AnEndedDayIsSavedToTheRecord)
{
    // Game 1 is a day ahead of the other eight, so ending the day has to lift those from 1 to 2.
    SetDays({2, 1, 1, 1, 1, 1, 1, 1, 1});
    services.messageBox.answers = {Answer::Yes};
    Start<CMenu>();
    player->Key(vk::Escape);
    // A second CProfile reads the record back from the folder, so the check doesn't rest on the
    // object in memory.
    CProfile stored;
    stored.name = L"Kim";
    stored.Load(true, false, false);
    for (int gid = 1; gid <= 9; ++gid) EXPECT_EQ(stored.gameDays[gid], 2);
}

TEST_F(Menu, TheRewardBoxWaitsWhenTheDayIsDone)
{
    SetDays(std::vector<int>(9, 1));
    // The stop button starts switched off, so the 1 expected below must come from the menu itself.
    profile->options.useStop = 0;
    CMenu& menu = Start<CMenu>();
    EXPECT_TRUE(menu.RewardShown());
    EXPECT_EQ(Frames(menu), "bbbbbbbbb");
    EXPECT_EQ(profile->options.useStop, 1) << "the day can be ended with the stop button";
    player->ClickCentre(menu.RewardBox());
    EXPECT_EQ(player->Frame(), SCREEN_RESULTS);
    Leave();

    // With today's date as the reward date the reward is no longer due, though all games are still
    // played.
    profile->rewardDate = CProfile::TodayText();
    EXPECT_FALSE(Start<CMenu>().RewardShown()) << "played today";
}

TEST_F(Menu, TheTitleShowsSixSecondsAndTheMusicOncePerStart)
{
    CMenu& menu = Start<CMenu>();
    EXPECT_TRUE(menu.TitleShown());
    EXPECT_EQ(PlayedSince(0), std::vector<std::wstring>{L"sfx\\intro\\menu.mp3"});
    // The condition is never true, so RunUntil goes on for the full time: 5.9 s is just inside the
    // six seconds, and 0.2 s more makes 6.1 s.
    player->RunUntil([] { return false; }, 5.9);
    EXPECT_TRUE(menu.TitleShown());
    player->RunUntil([] { return false; }, 0.2);
    EXPECT_FALSE(menu.TitleShown());
    Leave();
    // Sounds from the first start lie before this mark and are not counted for the second.
    const size_t mark = Mark();
    EXPECT_FALSE(Start<CMenu>().TitleShown());
    EXPECT_TRUE(PlayedSince(mark).empty()) << "the music played once since the start";
}

TEST_F(Menu, TheDebugKeysNeedTheDebugOption)
{
    CMenu& menu = Start<CMenu>();
    // Key codes of the function keys follow each other, so F1 + 1 is F2 and F1 + 2 is F3.
    player->Key(vk::F1 + 1);
    player->Key(vk::Add);
    EXPECT_EQ(player->Frame(), SCREEN_STAY);
    EXPECT_EQ(profile->CurrentDay(), 1);
    menu.SetDebugMode(1);
    player->Key(vk::Add);
    EXPECT_EQ(profile->CurrentDay(), 2) << "no game hovered: the training day";
    player->MoveTo(static_cast<int>(menu.GameButton(7).CentreX()),
                   static_cast<int>(menu.GameButton(7).CentreY()));
    // With game 7 under the mouse the key changes that game's day instead of the training day: 0
    // minus 1 gives 25.
    player->Key(vk::Subtract);
    EXPECT_EQ(profile->gameDays[7], 25) << "below 0 wraps to 25";
    EXPECT_EQ(menu.GameButton(7).GetText(), L"Dag 25");
    player->Key(vk::F1 + 2);
    EXPECT_EQ(player->Frame(), SCREEN_RESULTS);
}

}  // namespace
