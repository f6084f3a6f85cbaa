/*
 * Checks keyboard movement between sprites through a window that records cursor warps and sent
 * messages instead of performing them. The navigator keeps pointers to the sprites and the index
 * of the current one, with -1 for none. Selecting moves the index and may warp the cursor to the
 * sprite's centre, and pressing sends a left button press to that centre. The tests compare the
 * index, the items and the record.
 */
#include "media/key_navigator.h"

#include <gtest/gtest.h>

#include <vector>

#include "media/sprite.h"

namespace {

// A window that records cursor moves and sent messages.
class CRecordingWindow : public platform::IWindow {
public:
    struct SSent {
        platform::Message message;
        platform::WParam wParam;
        platform::LParam lParam;
    };
    void WarpCursor(int clientX, int clientY) override { warps.push_back({clientX, clientY}); }
    intptr_t Send(platform::Message message, platform::WParam wParam,
                  platform::LParam lParam) override
    {
        sent.push_back({message, wParam, lParam});
        return 0;
    }
    std::vector<std::pair<int, int>> warps;
    std::vector<SSent> sent;
};

// Three buttons with centres (15, 25), (115, 25) and (215, 25) after truncation.
class KeyNavigatorTest : public ::testing::Test {
protected:
    KeyNavigatorTest()
    {
        for (int i = 0; i < 3; ++i) {
            buttons[i].SetPosition(10.0f + 100.0f * i, 20.0f);
            // The centre of the first is 10 + 5.5 by 20 + 5.5, so 15.5 and 25.5, which is cut to
            // (15, 25).
            buttons[i].SetSize(11.0f, 11.0f);
            navigator.Add(&buttons[i]);
        }
        navigator.SetWindow(&window);
    }
    std::pair<int, int> LastWarp() const
    {
        // Stands for "no warp yet"; it matches none of the buttons' centres.
        return window.warps.empty() ? std::pair<int, int>{-1, -1} : window.warps.back();
    }

    // Declared before the navigator, which is given pointers to the window and the buttons, so
    // both outlive it.
    CRecordingWindow window;
    CSprite buttons[3];
    CKeyNavigator navigator;
};

TEST_F(KeyNavigatorTest, NextWrapsAndWarpsTheCursorToTheCentre)
{
    struct SStep {
        int index;
        std::pair<int, int> cursor;
        const char* reason;
    };
    const SStep steps[] = {
        {0, {15, 25}, "from none to the first"},
        {1, {115, 25}, "second"},
        {2, {215, 25}, "last"},
        {0, {15, 25}, "from the last back to the first"},
    };
    for (const SStep& step : steps) {
        // One navigator runs through the steps, so each step starts from the index the previous
        // one left.
        navigator.Next();
        EXPECT_EQ(navigator.index, step.index) << step.reason;
        EXPECT_EQ(LastWarp(), step.cursor) << step.reason;
    }
}

TEST_F(KeyNavigatorTest, PressSendsLeftDownAtTheTruncatedCentre)
{
    navigator.Press();
    EXPECT_TRUE(window.sent.empty()) << "no current item";

    buttons[1].SetPosition(300.7f, 400.9f);
    buttons[1].SetSize(5, 3);  // centre (303.2, 402.4)
    navigator.Select(1, false);
    EXPECT_TRUE(window.warps.empty()) << "selected without moving the cursor";
    navigator.Press();
    ASSERT_EQ(window.sent.size(), 1u);
    EXPECT_EQ(window.sent[0].message, platform::Message::LeftDown);
    EXPECT_EQ(window.sent[0].wParam, 0u);
    // The position is packed with y in the upper 16 bits and x in the lower.
    EXPECT_EQ(window.sent[0].lParam, (402 << 16) | 303);
}

TEST_F(KeyNavigatorTest, RemoveResetsToTheFirstItemOrToNone)
{
    struct SCase {
        int remove;
        bool resetToFirst;
        int index;
        size_t remaining;
        bool warped;
        const char* reason;
    };
    const SCase cases[] = {
        {2, true, 0, 2, true, "reset to the first"},
        {2, false, -1, 2, false, "no current item"},
        {3, true, 1, 3, false, "one beyond the list: nothing happens"},
        {-1, true, 1, 3, false, "negative index: nothing happens"},
    };
    for (const SCase& c : cases) {
        CKeyNavigator nav;
        CRecordingWindow recorder;
        nav.SetWindow(&recorder);
        for (CSprite& button : buttons) {
            nav.Add(&button);
        }
        // Selected without a warp, so anything in the recorder afterwards comes from Remove.
        nav.Select(1, false);
        // Taking out item 2 resets the index even though item 1 was current: to 0 with a warp, or
        // to -1 without one. An index outside the list leaves it at 1.
        nav.Remove(c.remove, c.resetToFirst);
        EXPECT_EQ(nav.index, c.index) << c.reason;
        EXPECT_EQ(nav.items.size(), c.remaining) << c.reason;
        EXPECT_EQ(!recorder.warps.empty(), c.warped) << c.reason;
    }
}

TEST_F(KeyNavigatorTest, RemoveCurrentAndClear)
{
    navigator.Select(1, true);
    navigator.RemoveCurrent(false);
    ASSERT_EQ(navigator.items.size(), 2u);
    // The last button has moved down into the gap left by the middle one.
    EXPECT_EQ(navigator.items[1], &buttons[2]);
    // The first removal left the index at -1, so this one finds nothing to take out, although it
    // asks for a reset.
    navigator.RemoveCurrent(true);
    EXPECT_EQ(navigator.items.size(), 2u) << "no current item to remove";

    navigator.Clear();
    EXPECT_EQ(navigator.index, -1);
    // The Select at the start has already warped once, so the count is compared instead of
    // expecting no warps.
    const size_t warps = window.warps.size();
    navigator.Next();
    navigator.Press();
    EXPECT_EQ(window.warps.size(), warps) << "an empty navigator moves nothing";
    EXPECT_TRUE(window.sent.empty());
}

}  // namespace
