/*
 * Drives the main loop with a fake window, queue and clock and checks what reaches the current
 * screen, in which order. A scripted screen records its calls in a shared journal, and its
 * scripted Update answers make the loop stay, change screens or end. Posted messages wait in the
 * fake queue until a pass takes them, while sent ones go straight to WindowProcedure. The shell
 * works through globals, so the fixture sets them before each test and clears them afterwards.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "fakes/fake_services.h"
#include "framework/game_base.h"
#include "platform/key_map.h"
#include "shell/globals.h"
#include "shell/main_loop.h"
#include "shell/screen_registry.h"
#include "shell/window_procedure.h"

namespace {

using platform::Message;

// Global because the registry creates the screens and a pass may destroy them, so a test cannot
// keep its records in the screen itself.
std::vector<std::string> journal;

// A screen that writes what the shell asks of it into the journal and answers Update from a
// script (SCREEN_STAY when the script is empty).
class CScriptedScreen : public CGameBase {
public:
    // Static so that the script outlives a change of screen: the next screen goes on with the
    // answers its predecessor left.
    static std::deque<int> updateAnswers;

    CScriptedScreen() { journal.push_back("construct"); }
    ~CScriptedScreen() override { journal.push_back("destroy"); }
    int Init(platform::CSurface*, platform::CSurface*, platform::CPicture*, CProfile*) override
    {
        journal.push_back("init");
        return 1;
    }
    int Update() override
    {
        journal.push_back("update");
        if (updateAnswers.empty()) return SCREEN_STAY;
        const int answer = updateAnswers.front();
        updateAnswers.pop_front();
        return answer;
    }
    int Draw() override
    {
        journal.push_back("draw");
        return 1;
    }
    int OnMouseDown(platform::WParam, platform::LParam lParam) override
    {
        journal.push_back("down " + std::to_string(platform::PositionX(lParam)) + "," +
                          std::to_string(platform::PositionY(lParam)));
        return 1;
    }
    int OnMouseUp(platform::WParam, platform::LParam) override
    {
        journal.push_back("up");
        return 1;
    }
    int OnMouseMove(platform::WParam, platform::LParam) override
    {
        journal.push_back("move");
        return 1;
    }
    int OnKeyDown(int key, int, platform::LParam) override
    {
        journal.push_back("key " + std::to_string(key));
        return 1;
    }
};
std::deque<int> CScriptedScreen::updateAnswers;

std::unique_ptr<CGameBase> MakeScripted()
{
    return std::make_unique<CScriptedScreen>();
}

// Both ids build the same scripted class. Ids without an entry, such as 3, let the tests ask for a
// screen that cannot be created.
const CScreenRegistry::SEntry kTestTable[] = {
    {SCREEN_MENU, "CScriptedScreen", MakeScripted},
    {SCREEN_LOGIN, "CScriptedScreen", MakeScripted},
};

class CFakeWindow : public platform::IWindow {
public:
    void WarpCursor(int, int) override {}
    // Calls the window procedure directly, so the message has been handled by the time Send
    // returns.
    intptr_t Send(Message message, platform::WParam wParam, platform::LParam lParam) override
    {
        return WindowProcedure(this, message, wParam, lParam);
    }
};

class CFakeQueue : public platform::IMessageQueue {
public:
    platform::PeekResult Peek(platform::SMessage& message) override
    {
        // A pending quit is reported ahead of waiting messages and only once per PostQuit; the
        // exit code stays readable through QuitCode.
        if (quit) {
            quit = false;
            return platform::PeekResult::Quit;
        }
        if (messages.empty()) return platform::PeekResult::Empty;
        message = messages.front();
        messages.pop_front();
        return platform::PeekResult::Message;
    }
    void PostQuit(int exitCode) override
    {
        quit = true;
        code = exitCode;
    }
    int QuitCode() const override { return code; }

    std::deque<platform::SMessage> messages;
    bool quit = false;
    // Starts at -1 so that a posted exit code of 0 can be told from no quit at all.
    int code = -1;
};

class MainLoop : public testing::Test {
protected:
    void SetUp() override
    {
        journal.clear();
        CScriptedScreen::updateAnswers.clear();
        g_mainWindow = &mainWindow;
        g_backWindow = &backWindow;
        g_fullFrameRate = 0;
        // Gives the window procedure the queue on which it posts the quit when a window is
        // destroyed.
        SetQuitQueue(&queue);
    }
    // The globals point at members of this fixture, so they are cleared here, before those members
    // are destroyed. The screen goes first, while windows and services still exist.
    void TearDown() override
    {
        g_currentScreen.reset();
        SetQuitQueue(nullptr);
        g_mainWindow = g_backWindow = nullptr;
    }
    // Creates and initialises a screen as the loop would find it, then empties the journal so that
    // a test sees only the calls that follow. A failed ASSERT_EQ leaves this helper but not the
    // test that called it.
    void StartWith(int id)
    {
        ASSERT_EQ(registry.CreateScreen(id), 1);
        g_currentScreen->Init(nullptr, nullptr, nullptr, nullptr);
        journal.clear();
    }
    void Post(platform::IWindow* window, Message message, platform::WParam wParam,
              platform::LParam lParam)
    {
        queue.messages.push_back({window, message, wParam, lParam, {}});
    }

    CFakeServices services;
    CFakeWindow mainWindow, backWindow;
    CFakeQueue queue;
    CScreenRegistry registry{kTestTable};
    // Declared last because it is built from the queue and the registry; members are constructed
    // in the order of their declaration. The 10 is the frame period in milliseconds.
    CMainLoop loop{queue, SScreenContext{}, registry, 10};
};

TEST_F(MainLoop, StayingDrawsEveryPassWithoutRepeatingInit)
{
    StartWith(SCREEN_MENU);
    EXPECT_TRUE(loop.Pass());
    EXPECT_TRUE(loop.Pass());
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "draw", "update", "draw"}));
}

TEST_F(MainLoop, OwnIdMakesAFreshScreenAndSkipsTheDrawOfThatPass)
{
    StartWith(SCREEN_MENU);
    CScriptedScreen::updateAnswers = {SCREEN_MENU};
    EXPECT_TRUE(loop.Pass());
    // The old screen is destroyed before its successor is constructed, so the two never exist side
    // by side.
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "destroy", "construct", "init"}));
    EXPECT_EQ(services.cursor.Shape(), platform::CursorShape::Arrow);
}

TEST_F(MainLoop, ScreenNumbersOutsideTheTableEndTheLoopWithNoScreen)
{
    // 20 and -1 are no screens; 3 is a screen id whose screen is not available.
    for (int id : {20, -1, 3}) {
        journal.clear();
        // Each round needs a new screen, since the pass before it ended with none.
        StartWith(SCREEN_MENU);
        CScriptedScreen::updateAnswers = {id};
        EXPECT_FALSE(loop.Pass()) << id;
        EXPECT_EQ(g_currentScreen, nullptr) << id;
        EXPECT_EQ(journal, (std::vector<std::string>{"update", "destroy"})) << id;
    }
    StartWith(SCREEN_MENU);
    CScriptedScreen::updateAnswers = {SCREEN_STAY, SCREEN_STAY, 20};
    EXPECT_EQ(loop.Run(), 0);
}

TEST_F(MainLoop, ClosingTheWindowEndsTheLoopWithExitCodeZero)
{
    StartWith(SCREEN_LOGIN);
    Post(&mainWindow, Message::Destroy, 0, 0);
    EXPECT_EQ(loop.Run(), 0);
    // No longer the initial -1, so the Destroy message did travel through the window procedure to
    // PostQuit.
    EXPECT_EQ(queue.code, 0);
    // The screen is still there for the shutdown to delete.
    EXPECT_NE(g_currentScreen, nullptr);
}

TEST_F(MainLoop, PacingSleepsTheRestOfThePeriodInWholeMilliseconds)
{
    StartWith(SCREEN_MENU);
    for (int pass = 0; pass < 5; ++pass) {
        services.clock.AdvanceMs(3.4);  // the work of one pass
        loop.Pass();
    }
    // Each pass sleeps 10 - 3.4 ms truncated, so every frame lasts about the period.
    EXPECT_EQ(services.clock.sleeps, 5);
    // 10 - 3.4 = 6.6 is cut to 6, and five passes make 30.
    EXPECT_EQ(services.clock.sleptMs, 5u * 6u);

    g_fullFrameRate = 1;
    // The clock has not been advanced for this pass, so a paced loop would have time left to
    // sleep; the unchanged count shows that the flag turns pacing off.
    loop.Pass();
    EXPECT_EQ(services.clock.sleeps, 5);
}

TEST_F(MainLoop, NoSleepWhenThePassTookThePeriodOrLonger)
{
    StartWith(SCREEN_MENU);
    // 10 - 12 is negative, and such a remainder must not turn into a sleep.
    services.clock.AdvanceMs(12);
    loop.Pass();
    EXPECT_EQ(services.clock.sleeps, 0);
}

struct SRoutingCase {
    Message message;
    bool toBackWindow;
    const char* expected;  // journal entry, or "" for none
    const char* why;
};

// MainLoop already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class InputRouting : public MainLoop, public testing::WithParamInterface<SRoutingCase> {};

TEST_P(InputRouting, ReachesTheCurrentScreenAsDefined)
{
    StartWith(SCREEN_MENU);
    const SRoutingCase& c = GetParam();
    const bool isKey = c.message == Message::KeyDown || c.message == Message::KeyUp;
    // Keys carry the code of the space bar, which the journal shows as 32; mouse messages carry
    // the right button bit and the position 120,45.
    Post(c.toBackWindow ? &backWindow : &mainWindow, c.message,
         isKey ? platform::vk::Space : platform::kRightButtonBit,
         isKey ? 1 : platform::MakePositionParam(120, 45));
    loop.Pass();
    std::vector<std::string> expected;
    // The message is handled before Update in the same pass, and a dropped one leaves just the
    // usual update and draw.
    if (*c.expected) expected.push_back(c.expected);
    expected.push_back("update");
    expected.push_back("draw");
    EXPECT_EQ(journal, expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, InputRouting,
    testing::Values(
        SRoutingCase{Message::LeftDown, false, "down 120,45", "left button"},
        SRoutingCase{Message::RightDown, false, "down 120,45", "the right button acts as left"},
        SRoutingCase{Message::RightUp, false, "up", "right release acts as left release"},
        SRoutingCase{Message::MouseMove, false, "move", "moves over the frame"},
        SRoutingCase{Message::MouseMove, true, "", "moves over the black backdrop are dropped"},
        SRoutingCase{Message::LeftDown, true, "", "clicks on the backdrop are dropped"},
        SRoutingCase{Message::KeyDown, true, "key 32", "keys count from either window"},
        SRoutingCase{Message::Other, false, "", "other messages get the default handling"}));

TEST_F(MainLoop, InputWithoutAScreenIsDropped)
{
    Post(&mainWindow, Message::LeftDown, 0, platform::MakePositionParam(5, 5));
    Post(&mainWindow, Message::KeyDown, platform::vk::Return, 1);
    // With no current screen a pass still returns true: a missing screen alone does not end the
    // loop, only a failed change to one does.
    EXPECT_TRUE(loop.Pass());
    EXPECT_TRUE(loop.Pass());
    EXPECT_TRUE(journal.empty());
}

TEST_F(MainLoop, ASentPressArrivesBeforeSendReturns)
{
    StartWith(SCREEN_MENU);
    // No pass runs here, so the entry can only come from Send itself. The negative x checks that
    // positions are unpacked as signed numbers.
    mainWindow.Send(Message::LeftDown, 0, platform::MakePositionParam(-3, 700));
    EXPECT_EQ(journal, (std::vector<std::string>{"down -3,700"}));
}

TEST(ScreenRegistry, GivesTheScreenTheMainWindowAndTheGraphicsFolder)
{
    CFakeWindow window;
    g_mainWindow = &window;
    g_gfxFolder = L"gfx2\\";
    const CScreenRegistry registry{kTestTable};
    ASSERT_EQ(registry.CreateScreen(SCREEN_LOGIN), 1);
    EXPECT_EQ(g_currentScreen->GfxFolder(), L"gfx2\\");
    // Runs outside the fixture, so it has to put the globals back itself, and it deletes the
    // screen while the local window still exists.
    g_currentScreen.reset();
    g_gfxFolder = L"gfx\\";
    g_mainWindow = nullptr;
}

}  // namespace
