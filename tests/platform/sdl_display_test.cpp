/*
 * Checks how window positions become positions in the 800x600 frame, first as plain arithmetic and
 * then through a live display. The table tests hand FramePointAt a frame rectangle and a window
 * point and expect the frame pixel, clamped to the edge when the point lies outside. The
 * SdlDisplay tests push SDL events into the queue, take the resulting messages out with Peek, and
 * check which window each one is for and in which coordinates.
 */
#include "platform/sdl_display.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::SFramePoint;

// The frame as the display shows it: scaled on a 1280x1024 screen (bars above and below), scaled
// on a 1920x1080 screen (bars left and right) and 1:1 on a 1280x1024 screen (bars all round).
constexpr SDL_Rect kScaledTall{0, 32, 1280, 960};
// 1080 / 600 gives a factor of 1.8, so the width is 1440 and the remaining 480 pixels make two
// bars of 240. The tall case above has a factor of 1.6: 1280x960 with bars of 32.
constexpr SDL_Rect kScaledWide{240, 0, 1440, 1080};
// Centred: (1280 - 800) / 2 = 240 and (1024 - 600) / 2 = 212.
constexpr SDL_Rect kOneToOne{240, 212, 800, 600};

struct SPointCase {
    const char* where;
    SDL_Rect frame;
    int windowX, windowY;
    bool inside;
    int x, y;
};

// googletest finds this through the parameter's namespace and prints the case's description in
// place of its raw bytes.
void PrintTo(const SPointCase& c, std::ostream* os)
{
    *os << c.where;
}

class FramePoint : public testing::TestWithParam<SPointCase> {};

TEST_P(FramePoint, IsThePixelUnderThePointerOrTheNearestPixelOfTheEdge)
{
    const SPointCase& c = GetParam();
    // For the middle of the tall frame, x is 640 / 1.6 = 400 and y is (512 - 32) / 1.6 = 300.
    const SFramePoint point = platform::FramePointAt(c.frame, c.windowX, c.windowY);
    EXPECT_EQ(point.inside, c.inside);
    EXPECT_EQ(point.x, c.x);
    EXPECT_EQ(point.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, FramePoint,
    testing::Values(SPointCase{"the middle", kScaledTall, 640, 512, true, 400, 300},
                    SPointCase{"the top left pixel", kScaledTall, 0, 32, true, 0, 0},
                    SPointCase{"the bottom right pixel", kScaledTall, 1279, 991, true, 799, 599},
                    SPointCase{"the top bar", kScaledTall, 640, 10, false, 400, 0},
                    SPointCase{"the bottom bar", kScaledTall, 320, 1000, false, 200, 599},
                    SPointCase{"the screen's top left corner", kScaledTall, 0, 0, false, 0, 0},
                    SPointCase{"the screen's bottom right corner", kScaledTall, 1279, 1023, false,
                               799, 599},
                    SPointCase{"the left edge", kScaledWide, 240, 540, true, 0, 300},
                    SPointCase{"the right edge", kScaledWide, 1679, 540, true, 799, 300},
                    SPointCase{"the left bar", kScaledWide, 100, 540, false, 0, 300},
                    SPointCase{"the right bar", kScaledWide, 1800, 540, false, 799, 300},
                    SPointCase{"left of the window", kScaledWide, -20, 270, false, 0, 150},
                    SPointCase{"1:1, the middle", kOneToOne, 640, 512, true, 400, 300},
                    SPointCase{"1:1, above and left", kOneToOne, 239, 211, false, 0, 0},
                    SPointCase{"1:1, below and right", kOneToOne, 1040, 812, false, 799, 599},
                    SPointCase{"1:1, the right bar", kOneToOne, 1100, 400, false, 799, 188}));

// The display's own messages, on SDL's headless video driver (a 1024x768 screen), with the frame
// shown 1:1 in its middle at (112, 84).
class SdlDisplay : public testing::Test {
protected:
    void SetUp() override
    {
        // SDL has to be started before the display is created. A failed assertion here keeps the
        // test body from running.
        ASSERT_TRUE(library.Start()) << platform::CSdlLibrary::LastError();
        ASSERT_TRUE(display.Create(L"Tavlora", L""));
        display.SetScaled(false);
        // Read after scaling is switched off, as the tests add frame pixels to this corner
        // directly. The width check confirms the 1:1 size.
        frame = display.FrameRect();
        ASSERT_EQ(frame.w, platform::kFrameWidth);
    }
    // The first pointer message the display makes of the event.
    std::optional<platform::SMessage> Translated(SDL_Event event)
    {
        SDL_PushEvent(&event);
        platform::SMessage message;
        // Empties the queue until a message other than Other turns up; if there is none, the
        // result is empty.
        while (display.Peek(message) == platform::PeekResult::Message) {
            if (message.message != platform::Message::Other) return message;
        }
        return std::nullopt;
    }
    static SDL_Event Motion(int x, int y)
    {
        // Zeroed first, so the fields not set below hold no stray values.
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    static SDL_Event Button(Uint32 type, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    // Declared before the display, so it is destroyed after it.
    platform::CSdlLibrary library;
    platform::CSdlDisplay display;
    SDL_Rect frame{};
};

TEST_F(SdlDisplay, AMoveOverTheBarsGoesToTheFrameAtItsEdgeAClickThereDoesNot)
{
    // With the frame at (112, 84) these are x 56 and 932, and y 384 and 694, all still on the
    // 1024x768 screen.
    const int leftBar = frame.x / 2, rightBar = frame.x + frame.w + 20;
    const int middleY = frame.y + 300, belowY = frame.y + frame.h + 10;
    struct SCase {
        const char* what;
        SDL_Event event;
        platform::Message message;
        bool toFrame;
        int x, y;  // frame pixels for the frame, window pixels for the backdrop
    };
    const SCase cases[] = {
        {"a move in the frame", Motion(frame.x + 10, middleY), platform::Message::MouseMove, true,
         10, 300},
        {"a move in the left bar", Motion(leftBar, middleY), platform::Message::MouseMove, true, 0,
         300},
        {"a move in the right bar", Motion(rightBar, middleY), platform::Message::MouseMove, true,
         799, 300},
        {"a move below the frame", Motion(frame.x + 400, belowY), platform::Message::MouseMove,
         true, 400, 599},
        {"a press in the frame", Button(SDL_MOUSEBUTTONDOWN, frame.x + 10, middleY),
         platform::Message::LeftDown, true, 10, 300},
        {"a press in the left bar", Button(SDL_MOUSEBUTTONDOWN, leftBar, middleY),
         platform::Message::LeftDown, false, leftBar, middleY},
        {"a release in the right bar", Button(SDL_MOUSEBUTTONUP, rightBar, middleY),
         platform::Message::LeftUp, false, rightBar, middleY},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<platform::SMessage> message = Translated(c.event);
        // Stops here when no message came, because the lines below read through the optional.
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->message, c.message);
        // The window decides what the position means: a press at x 56 goes to the backdrop as 56,
        // while a move there goes to the frame as 0.
        EXPECT_EQ(message->window, c.toFrame ? display.MainWindow() : display.BackWindow());
        EXPECT_EQ(platform::PositionX(message->lParam), c.x);
        EXPECT_EQ(platform::PositionY(message->lParam), c.y);
    }
}

}  // namespace
