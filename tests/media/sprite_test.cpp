/*
 * Drives CSprite through its public calls and fields and checks the state it reports or the pixels
 * it paints. Time comes from the fake clock in CFakeServices: a test moves the clock forward and
 * calls Animate, so the results do not depend on the speed of the machine. The plain tests read
 * fields such as x, angle or animStopped without drawing; those built on the fixture draw on a
 * picture in memory and read single pixels back. Their frame pictures are PNG files written during
 * the test. In the animation and motion tests the services must be built before the sprite, and
 * the clock moved before Animate.
 */
#include "media/sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fakes/fake_services.h"
#include "platform/graphics.h"

namespace {

using platform::Argb;

// The top byte is alpha, so these colours are opaque and a pixel read back can be compared for
// exact equality.
constexpr Argb kBlack = 0xff000000;
constexpr Argb kWhite = 0xffffffff;
constexpr Argb kRed = 0xffff0000;
constexpr Argb kGreen = 0xff00ff00;
constexpr Argb kBlue = 0xff0000ff;

// A fake clock installed before any sprite is made (every sprite starts its timer on it), an
// 800x600 back picture cleared to black with a surface on it, and a temporary folder for
// frame pictures.
class SpriteTest : public ::testing::Test {
protected:
    SpriteTest() : back(800, 600), surface(back)
    {
        surface.Clear(kBlack);
        // The test's name is part of the folder name, so tests of this fixture running at the same
        // time in separate processes do not delete each other's pictures.
        folder = std::filesystem::temp_directory_path() /
                 ("tavlora_sprite_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was broken off may have left its folder behind; old files in it could match
        // the wildcards given to AddFrames.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~SpriteTest() override
    {
        // The overload with an error code does not throw when a file cannot be removed. An
        // exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Writes a PNG of one colour and answers its absolute path with forward slashes.
    std::wstring WritePicture(const std::string& name, int w, int h, Argb colour)
    {
        platform::CPicture picture(w, h);
        {
            // The inner block ends the surface's life before the picture is saved, so nothing is
            // still attached to it for drawing.
            platform::CSurface painter(picture);
            painter.Clear(colour);
        }
        platform::SEncoder encoder;
        platform::FindEncoder(L"image/png", &encoder);
        const std::wstring path = (folder / name).generic_wstring();
        EXPECT_TRUE(platform::SavePicture(picture, path, encoder));
        return path;
    }

    // The folder in the program's own path form, with backslashes.
    std::wstring ProgramFolder() const
    {
        // Ends with a separator, so a caller can append a file name or a pattern such as led*.png
        // directly.
        std::wstring path = folder.generic_wstring();
        std::replace(path.begin(), path.end(), L'/', L'\\');
        return path + L"\\";
    }

    // A point outside the picture fails the test but does not end it. The value starts at 0, which
    // equals none of the colour constants.
    Argb Pixel(int px, int py) const
    {
        Argb argb = 0;
        EXPECT_TRUE(back.GetPixel(px, py, argb));
        return argb;
    }

    // The order of these members matters. They are built from top to bottom, so the fake clock is
    // in place first and back exists before surface is attached to it; they are destroyed in
    // reverse, surface before back.
    CFakeServices services;
    platform::CPicture back;
    platform::CSurface surface;
    std::filesystem::path folder;
};

// Advances the fake clock by ms and animates once; answers the frame shown afterwards.
unsigned int Step(CFakeServices& services, CSprite& sprite, double ms)
{
    services.clock.AdvanceMs(ms);
    sprite.Animate();
    return sprite.GetFrame();
}

// The frames run 0, 1, 2, 2, 1, 0, 0, 1, 2. The turn at an end takes a call of its own that shows
// the end frame again, and the call after it moves on even though just 1 ms has passed.
TEST(SpriteAnimation, PingPongShowsEachEndFrameForOneExtraCall)
{
    CFakeServices services;
    CSprite sprite;
    // The animation runs on the durations alone, so no pictures have to be loaded here.
    sprite.frameDurations = {100, 100, 100};  // frames A, B, C
    // The flags are, in order: loop, hide at the end, ping-pong and rewind. Then come the frame
    // step and the stop time in seconds, where 0 sets no limit.
    sprite.StartAnimation(true, false, true, false, 1, 0);

    struct SStep {
        double advanceMs;
        unsigned int frame;
        const char* reason;
    };
    // 101 ms is just past a duration of 100, so a step of that size makes one frame due.
    const SStep script[] = {
        {101, 1, "B after A's duration"},
        {101, 2, "C"},
        {101, 2, "C again: the turn at the end"},
        {1, 1, "the repeated C lasts one call only"},
        {101, 0, "A"},
        {101, 0, "A again: the turn at the start"},
        {1, 1, "the repeated A lasts one call only"},
        {101, 2, "C"},
        {50, 2, "C stays for its duration"},
    };
    for (const SStep& step : script) {
        EXPECT_EQ(Step(services, sprite, step.advanceMs), step.frame) << step.reason;
    }
    EXPECT_EQ(sprite.visible, 1);
    EXPECT_EQ(sprite.animStopped, 0);
}

// With rewind a forward run goes 0, 1, 2 and back to 0; without it the run rests on 2. A backward
// run goes 2, 1, 0 and rests on 0 in both cases, since it is already on the first frame.
TEST(SpriteAnimation, OneShotEndsOnFirstFrameWithRewindAndOnLastWithout)
{
    struct SCase {
        bool rewind;
        int step;
        unsigned int startFrame;
        unsigned int endFrame;
    };
    const SCase cases[] = {
        {true, 1, 0, 0},
        {false, 1, 0, 2},
        {false, -1, 2, 0},  // backwards it stays on the first frame, not past it
        {true, -1, 2, 0},
    };
    for (const SCase& c : cases) {
        CFakeServices services;
        CSprite sprite;
        sprite.frameDurations = {100, 100, 100};
        // Backward runs are put on the last frame before the start, which gives them two frames to
        // run through.
        sprite.SetFrame(c.startFrame);
        sprite.StartAnimation(false, false, false, c.rewind, c.step, 0);
        // Five calls are more than three frames need, so the later ones also show that a stopped
        // animation keeps its frame.
        for (int i = 0; i < 5; ++i) {
            Step(services, sprite, 101);
        }
        EXPECT_EQ(sprite.GetFrame(), c.endFrame) << "rewind " << c.rewind << " step " << c.step;
        EXPECT_EQ(sprite.animStopped, 1);
        EXPECT_EQ(sprite.visible, 1);
    }
}

// Hiding changes visible and nothing else: animStopped stays 0 and the frame goes 1, 0, 1 as in an
// ordinary loop. Code that waits for animStopped would wait in vain here.
TEST(SpriteAnimation, HideAtEndWithLoopHidesAtFirstWrapWhileFramesKeepCycling)
{
    CFakeServices services;
    CSprite sprite;
    sprite.frameDurations = {100, 100};
    sprite.StartAnimation(true, true, false, false, 1, 0);

    EXPECT_EQ(Step(services, sprite, 101), 1u);
    EXPECT_EQ(sprite.visible, 1);
    EXPECT_EQ(Step(services, sprite, 101), 0u);
    EXPECT_EQ(sprite.visible, 0) << "hidden at the first wrap";
    EXPECT_EQ(Step(services, sprite, 101), 1u) << "frames keep cycling while hidden";
    EXPECT_EQ(sprite.animStopped, 0);
}

TEST(SpriteAnimation, StopAfterSecondsBringsLoopToRest)
{
    CFakeServices services;
    CSprite sprite;
    sprite.frameDurations = {100, 100, 100};
    // The last argument is in seconds while the durations are in milliseconds. 0.25 s falls
    // between the second call at 202 ms and the third at 303 ms, so the third one moves frame 2 on
    // to 0 and stops.
    sprite.StartAnimation(true, false, false, false, 1, 0.25f);

    EXPECT_EQ(Step(services, sprite, 101), 1u);
    EXPECT_EQ(Step(services, sprite, 101), 2u);
    EXPECT_EQ(sprite.animStopped, 0);
    // Past the stop time the animation comes to rest, moving the frame one last time.
    EXPECT_EQ(Step(services, sprite, 101), 0u);
    EXPECT_EQ(sprite.animStopped, 1);
    // Five more durations go by without a change, which proves the rest is final.
    EXPECT_EQ(Step(services, sprite, 500), 0u);
}

// Distances follow from speed times elapsed time: a velocity of (100, -40) over 500 ms gives (50,
// -20), where a negative y is upwards.
TEST(SpriteMotion, MovesInPixelsAndDegreesPerSecond)
{
    struct SCase {
        const char* reason;
        // Each row sets just the fields it needs; the others keep the defaults of a new sprite.
        std::function<void(CSprite&)> setup;
        double advanceMs;
        float x, y, width, height;
    };
    const SCase cases[] = {
        {"velocity", [](CSprite& s) { s.SetVelocity(100, -40); }, 500, 50, -20, 0, 0},
        {"orbit a quarter turn clockwise from the right",
         [](CSprite& s) {
             // One second at 90 degrees puts the orbit point at (100, 230), below the centre
             // because y grows downwards. The orbit carries the middle of the sprite, so its
             // stored corner is (100 - 20/2, 230 - 10/2) = (90, 225).
             s.SetSize(20, 10);
             s.orbitRadius = 30;
             s.orbitSpeed = 90;
             s.orbitCentreX = 100;
             s.orbitCentreY = 200;
         },
         1000, 90, 225, 20, 10},
        {"orbit replaces velocity",
         [](CSprite& s) {
             // This velocity would move the sprite by 1000 pixels in the second. The expected (60,
             // 50) is the centre plus the radius to the right, with nothing of the velocity added.
             s.SetVelocity(1000, 1000);
             s.orbitRadius = 10;
             s.orbitCentreX = 50;
             s.orbitCentreY = 50;
         },
         1000, 60, 50, 0, 0},
        {"growth",
         [](CSprite& s) {
             // The speed counts for both sides alike: 8 per second over half a second adds 4 to
             // the width and 4 to the height.
             s.SetSize(10, 20);
             s.growSpeed = 8;
         },
         500, 0, 0, 14, 24},
        {"shrinking stops at 0",
         [](CSprite& s) {
             // A second at -20 would take the width from 10 to -10, so it is held at 0, while the
             // height goes from 30 to 10. Each side is limited by itself.
             s.SetSize(10, 30);
             s.growSpeed = -20;
         },
         1000, 0, 0, 0, 10},
    };
    for (const SCase& c : cases) {
        // A new clock and sprite for each row keep time and motion from carrying over into the
        // next.
        CFakeServices services;
        CSprite sprite;
        c.setup(sprite);
        services.clock.AdvanceMs(c.advanceMs);
        sprite.Animate();
        EXPECT_NEAR(sprite.x, c.x, 1e-3) << c.reason;
        EXPECT_NEAR(sprite.y, c.y, 1e-3) << c.reason;
        EXPECT_NEAR(sprite.width, c.width, 1e-3) << c.reason;
        EXPECT_NEAR(sprite.height, c.height, 1e-3) << c.reason;
    }
}

// An angle that leaves the range is set to the opposite end and the excess is dropped. 100 degrees
// per second for 3.7 s makes 370, which becomes 0 and not 10; -50 becomes 360 and not 310.
TEST(SpriteMotion, SpinAngleStaysWithinAFullTurn)
{
    struct SCase {
        float speed;
        double advanceMs;
        float angle;
        const char* reason;
    };
    const SCase cases[] = {
        {100, 1500, 150, "plain spin"},
        {100, 3700, 0, "past 360 starts again at 0"},
        {-100, 500, 360, "below 0 goes to 360"},
    };
    for (const SCase& c : cases) {
        CFakeServices services;
        CSprite sprite;
        sprite.spinSpeed = c.speed;
        services.clock.AdvanceMs(c.advanceMs);
        sprite.Animate();
        EXPECT_NEAR(sprite.angle, c.angle, 1e-3) << c.reason;
    }
}

TEST(SpriteMotion, FrozenTimeDoesNotCountAfterUnfreeze)
{
    CFakeServices services;
    CSprite sprite;
    sprite.SetVelocity(100, 0);
    sprite.Freeze();
    services.clock.AdvanceMs(1000);
    sprite.Animate();
    EXPECT_EQ(sprite.x, 0) << "no motion while frozen";
    // This time passes without a call to Animate, so Unfreeze itself has to leave it out. If the
    // 3000 frozen milliseconds counted, x would end at 310 instead of 10.
    services.clock.AdvanceMs(2000);
    sprite.Unfreeze();
    services.clock.AdvanceMs(100);
    sprite.Animate();
    EXPECT_NEAR(sprite.x, 10, 1e-3);
}

// The far edges count as inside: a sprite at x 10 with a width of 30 accepts 10 to 40, which is 31
// whole positions and not 30.
TEST(SpriteGeometry, ContainsIncludesTheRightAndBottomEdges)
{
    struct SCase {
        bool hitBox;
        int px, py;
        bool inside;
        const char* reason;
    };
    // Sprite at (10, 20) of 30x40; hit box offset (5, 5), 10x10, so from (15, 25) to (25, 35).
    const SCase cases[] = {
        {false, 10, 20, true, "top-left corner"},
        {false, 40, 60, true, "exact bottom-right corner"},
        {false, 41, 60, false, "one beyond the right edge"},
        {false, 40, 61, false, "one below the bottom edge"},
        {false, 9, 30, false, "one left of the left edge"},
        {true, 15, 25, true, "hit box corner"},
        {true, 25, 35, true, "exact hit box bottom-right corner"},
        {true, 26, 30, false, "one beyond the hit box"},
        {true, 20, 36, false, "one below the hit box"},
        {true, 10, 20, false, "sprite corner outside the hit box"},
    };
    for (const SCase& c : cases) {
        CSprite sprite;
        sprite.SetPosition(10, 20);
        sprite.SetSize(30, 40);
        // A hit box replaces the sprite's rectangle in the test and does not add to it: the corner
        // (10, 20) is inside without one and outside with one.
        if (c.hitBox) {
            sprite.SetHitBox(5, 5, 10, 10);
        }
        EXPECT_EQ(sprite.HitTest(c.px, c.py), c.inside) << c.reason;
        // HitTest also leaves its answer in hovered, which decides later whether DrawHoverOutline
        // paints.
        EXPECT_EQ(sprite.hovered, c.inside ? 1 : 0) << c.reason;
    }
}

// Positions lose their fraction before the size is added. The overlap runs from the larger of the
// left and top edges to the smaller of the right and bottom ones: 29 to 30 across and 10 to 15
// down.
TEST(SpriteGeometry, OverlapsUsesTruncatedRectangles)
{
    CSprite a, b;
    a.SetPosition(10.9f, 10.9f);
    a.SetSize(20, 20);  // 10..30
    b.SetPosition(29.5f, 5);
    b.SetSize(10, 10);  // 29..39, 5..15
    platform::SRect overlap;
    ASSERT_TRUE(a.Overlaps(b, overlap));
    EXPECT_EQ(overlap.left, 29);
    EXPECT_EQ(overlap.top, 10);
    EXPECT_EQ(overlap.right, 30);
    EXPECT_EQ(overlap.bottom, 15);
    // With fractions kept, a would reach 30.9 and overlap b at 30.5. Truncated, a ends at 30 where
    // b begins, and an overlap without width does not count.
    b.SetPosition(30.5f, 5);
    EXPECT_FALSE(a.Overlaps(b, overlap)) << "touching edges do not overlap";
}

// The digits count the significant figures, not the decimals: 3.14159 with 4 gives 3.142. When
// rounding leaves a whole number, ".0" is added, but a value too large for its digits takes the
// exponent form instead.
TEST(SpriteText, SetTextFloatKeepsTheDecimalPoint)
{
    struct SCase {
        double value;
        int digits;
        const wchar_t* text;
    };
    const SCase cases[] = {
        {2.0, 4, L"2.0"},
        {3.14159, 4, L"3.142"},
        {100.0, 4, L"100.0"},
        {0.5, 4, L"0.5"},
        {-2.25, 4, L"-2.25"},
        {0.0, 4, L"0.0"},
        {59.96, 3, L"60.0"},  // rounding up to a whole number still keeps ".0"
        {1234567.0, 4, L"1.235e+06"},
    };
    for (const SCase& c : cases) {
        CSprite sprite;
        sprite.SetTextFloat(c.value, c.digits);
        EXPECT_EQ(sprite.GetText(), c.text) << c.value << " with " << c.digits << " digits";
    }
}

TEST(SpriteText, NumbersAndAppending)
{
    CSprite sprite;
    sprite.SetTextNumber(-42);
    EXPECT_EQ(sprite.GetText(), L"-42");
    // This value is above the largest signed 32-bit number; passed through an int it would come
    // out as -294967296.
    sprite.SetTextUnsigned(4000000000u);
    EXPECT_EQ(sprite.GetText(), L"4000000000");
    sprite.SetText(L"Score: ");
    sprite.AppendNumber(7);
    sprite.AppendText(L"/10");
    EXPECT_EQ(sprite.GetText(), L"Score: 7/10");
}

TEST_F(SpriteTest, SetTextWithoutTargetKeepsThePreviousTextBox)
{
    CSprite sprite;
    sprite.SetTarget(&surface);
    sprite.SetTextPosition(5, 6);
    sprite.SetText(L"Hi");
    // A copy, not a reference, because the later calls to SetText change the sprite's own
    // rectangle.
    const platform::SRectF measured = sprite.textRect;
    EXPECT_GT(measured.width, 0);
    EXPECT_GT(measured.height, 0);
    sprite.SetText(L"Hi there, a much longer label");
    EXPECT_GT(sprite.textRect.width, measured.width) << "a longer text measures wider";
    // Brings the box back to the short text's size before the target goes, so the comparisons
    // below can tell an untouched box from a newly measured one.
    sprite.SetText(L"Hi");

    // Without a surface there is nothing to measure on: SetText then stores the new text and
    // leaves the box as it was.
    sprite.SetTarget(nullptr);
    sprite.SetText(L"Hi there, a much longer label");
    EXPECT_EQ(sprite.textRect.width, measured.width);
    EXPECT_EQ(sprite.textRect.height, measured.height);
    EXPECT_EQ(sprite.textRect.x, 5);
    EXPECT_EQ(sprite.textRect.y, 6);
    EXPECT_EQ(sprite.GetText(), L"Hi there, a much longer label");
}

TEST_F(SpriteTest, TextSetBeforeTheTargetIsStillDrawn)
{
    CSprite sprite;
    sprite.SetText(L"MMMM");
    sprite.SetTarget(&surface);
    sprite.SetTextPosition(100, 100);
    sprite.DrawText();
    // The shapes of the letters depend on the font, so the test counts changed pixels in an 80x30
    // area instead of asking for certain ones.
    int lit = 0;
    for (int py = 100; py < 130; ++py) {
        for (int px = 100; px < 180; ++px) {
            lit += Pixel(px, py) != kBlack ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 0);
}

TEST_F(SpriteTest, TooltipDrawsItsBoxUnderTheText)
{
    CSprite tip;
    tip.SetTarget(&surface);
    tip.SetTooltip(L"Help", 14);
    tip.SetTextPosition(200, 300);
    // The box has to be drawn before the text, as its fill would cover the letters otherwise.
    tip.DrawTextBox();
    tip.DrawText();
    const platform::SRectF& box = tip.textRect;
    // The points below are chosen relative to the box, so the test ends here if the text has no
    // usable width.
    ASSERT_GT(box.width, 4);
    // Inside the box near its top-left corner there is no glyph: pale yellow fill.
    EXPECT_EQ(Pixel(static_cast<int>(box.x) + 2, static_cast<int>(box.y + box.height) - 2),
              0xffffffe1u);
    // The box reaches 4 pixels past the text on the left (its padding), and no further.
    EXPECT_EQ(Pixel(static_cast<int>(box.x) - 2, static_cast<int>(box.y) + 2), 0xffffffe1u);
    EXPECT_EQ(Pixel(static_cast<int>(box.x) - 7, static_cast<int>(box.y) + 2), kBlack);
}

TEST_F(SpriteTest, AddFrameFailuresKeepThePreviousFrames)
{
    const std::wstring good = WritePicture("good.png", 12, 8, kRed);
    struct SCase {
        const char* reason;
        std::function<bool(CSprite&, platform::CSurface*)> add;
        // A picture that cannot be loaded sets the size fields to 0 although the earlier frame
        // stays. The other two failures leave the 12x8 in place.
        bool sizeCleared;
    };
    const SCase cases[] = {
        {"missing picture",
         [&](CSprite& s, platform::CSurface* t) {
             return s.AddFrame((folder / "missing.png").generic_wstring(), t, false, 10);
         },
         true},
        {"no target",
         [&](CSprite& s, platform::CSurface*) { return s.AddFrame(good, nullptr, false, 10); },
         false},
        {"path longer than 258 characters",
         [&](CSprite& s, platform::CSurface* t) {
             // The 259 added characters alone exceed the limit, however short the temporary
             // folder's path is.
             return s.AddFrame(good + std::wstring(259, L'x'), t, false, 10);
         },
         false},
    };
    for (const SCase& c : cases) {
        CSprite sprite;
        ASSERT_TRUE(sprite.AddFrame(good, &surface, false, 10));
        // The address is kept to show that the same picture survives the failure, not an equal one
        // loaded again.
        platform::CPicture* first = sprite.GetFrameImage(0);
        EXPECT_FALSE(c.add(sprite, &surface)) << c.reason;
        EXPECT_EQ(sprite.GetFrameImage(0), first) << c.reason;
        EXPECT_EQ(sprite.GetFrameImage(1), nullptr) << c.reason;
        EXPECT_EQ(sprite.frameDurations.size(), 1u) << c.reason;
        EXPECT_EQ(sprite.width, c.sizeCleared ? 0 : 12) << c.reason;
        EXPECT_EQ(sprite.imageHeight, c.sizeCleared ? 0 : 8) << c.reason;
        EXPECT_EQ(sprite.fileName, good) << c.reason;
    }
}

TEST_F(SpriteTest, AddFrameLoadsSizeAndPixels)
{
    CSprite sprite;
    ASSERT_TRUE(sprite.AddFrame(WritePicture("a.png", 12, 8, kRed), &surface, false, 40));
    EXPECT_EQ(sprite.width, 12);
    EXPECT_EQ(sprite.height, 8);
    EXPECT_EQ(sprite.Target(), &surface);
    Argb argb = 0;
    // (11, 7) is the last pixel of a 12x8 picture; x 12 is the first one outside.
    ASSERT_TRUE(sprite.GetPixel(11, 7, argb));
    EXPECT_EQ(argb, kRed);
    EXPECT_FALSE(sprite.GetPixel(12, 0, argb)) << "outside the picture";
    // SetFrame may be given a number without a picture; the failure shows when the frame is used.
    sprite.SetFrame(1);
    EXPECT_FALSE(sprite.GetPixel(0, 0, argb)) << "no such frame";
}

TEST_F(SpriteTest, AddFramesLoadsMatchesInNameOrderAndToleratesNoMatch)
{
    // led1 is written before led0, so the order of writing differs from the order by name that is
    // expected.
    WritePicture("led1.png", 4, 4, kGreen);
    WritePicture("led0.png", 4, 4, kRed);
    WritePicture("other.png", 4, 4, kBlue);

    CSprite none;
    // A pattern without a match counts as success, so a caller who needs frames has to check for
    // them.
    EXPECT_TRUE(none.AddFrames(ProgramFolder() + L"nothing*.png", &surface, false, 10));
    EXPECT_EQ(none.GetFrameImage(0), nullptr);
    EXPECT_TRUE(none.frameDurations.empty());

    CSprite leds;
    EXPECT_TRUE(leds.AddFrames(ProgramFolder() + L"led*.png", &surface, false, 10));
    ASSERT_NE(leds.GetFrameImage(1), nullptr);
    EXPECT_EQ(leds.GetFrameImage(2), nullptr);
    Argb argb = 0;
    ASSERT_TRUE(leds.GetFrameImage(0)->GetPixel(0, 0, argb));
    EXPECT_EQ(argb, kRed);
    ASSERT_TRUE(leds.GetFrameImage(1)->GetPixel(0, 0, argb));
    EXPECT_EQ(argb, kGreen);
}

TEST_F(SpriteTest, SharerStaysUsableAfterTheOwnerIsGone)
{
    CSprite sharer;
    {
        CSprite owner;
        ASSERT_TRUE(owner.AddFrame(WritePicture("f.png", 10, 10, kGreen), &surface, false, 10));
        sharer.ShareFrames(owner);
        EXPECT_EQ(sharer.GetFrameImage(0), owner.GetFrameImage(0)) << "the same picture";
        EXPECT_FALSE(sharer.AddFrame(owner.fileName, &surface, false, 10))
            << "a sharer cannot add frames";
        // The owner lets go of its frames here and is destroyed at the end of the block, so the
        // picture has to live on through the sharer alone.
        owner.Release();
    }
    EXPECT_EQ(sharer.width, 10);
    sharer.SetPosition(50, 60);
    sharer.Draw();
    EXPECT_EQ(Pixel(55, 65), kGreen);
    sharer.Release();
    EXPECT_EQ(sharer.sharesFrames, 0);
}

TEST_F(SpriteTest, StampDrawsIntoTheFramePicturePermanently)
{
    CSprite base, stamp;
    ASSERT_TRUE(base.AddFrame(WritePicture("base.png", 20, 20, kRed), &surface, false, 10));
    ASSERT_TRUE(stamp.AddFrame(WritePicture("stamp.png", 10, 10, kBlue), &surface, false, 10));
    // The stamp covers 5 to 14 of the base's picture in both directions, so (10, 10) turns blue
    // and (2, 2) stays red.
    stamp.SetPosition(5, 5);
    base.Stamp(stamp);
    EXPECT_EQ(stamp.Target(), &surface) << "the stamp's target is restored";

    Argb argb = 0;
    ASSERT_TRUE(base.GetPixel(10, 10, argb));
    EXPECT_EQ(argb, kBlue);
    ASSERT_TRUE(base.GetPixel(2, 2, argb));
    EXPECT_EQ(argb, kRed);

    base.SetPosition(100, 100);
    base.Draw();
    EXPECT_EQ(Pixel(110, 110), kBlue) << "drawing shows the stamped picture";
    EXPECT_EQ(Pixel(102, 102), kRed);
}

// Frames are drawn at their own size from a cache, or scaled to the sprite's size from a picture.
// The flag after the target in AddFrame chooses the cache.
TEST_F(SpriteTest, DrawPlacesCachedAndScaledFrames)
{
    CSprite cached, scaled, hidden;
    ASSERT_TRUE(cached.AddFrame(WritePicture("c.png", 10, 10, kGreen), &surface, true, 10));
    EXPECT_EQ(cached.GetFrameImage(0), nullptr) << "a cached frame keeps no picture";
    cached.SetPosition(20.9f, 30.9f);  // cached pictures are drawn at truncated positions
    cached.Draw();
    // Truncated to (20, 30), the 10x10 frame fills 20 to 29 and 30 to 39. The four points lie on
    // its first and last pixels and just outside its right and left sides.
    EXPECT_EQ(Pixel(20, 30), kGreen);
    EXPECT_EQ(Pixel(29, 39), kGreen);
    EXPECT_EQ(Pixel(30, 35), kBlack);
    EXPECT_EQ(Pixel(19, 35), kBlack);

    ASSERT_TRUE(scaled.AddFrame(WritePicture("s.png", 10, 10, kRed), &surface, false, 10));
    scaled.SetPosition(100, 200);
    scaled.SetSize(40, 20);
    scaled.Draw();
    // The sprite fills 100 to 139 across and 200 to 219 down. The points keep a few pixels from
    // its edges, where scaling may blend the colours.
    EXPECT_EQ(Pixel(104, 204), kRed);
    EXPECT_EQ(Pixel(135, 215), kRed);
    EXPECT_EQ(Pixel(141, 210), kBlack);
    EXPECT_EQ(Pixel(120, 221), kBlack);

    ASSERT_TRUE(hidden.AddFrame(WritePicture("h.png", 10, 10, kBlue), &surface, false, 10));
    hidden.SetPosition(300, 300);
    hidden.visible = 0;
    hidden.Draw();
    // Made visible again before the frame is changed, so that the second draw tests the missing
    // frame and nothing else.
    hidden.visible = 1;
    hidden.SetFrame(1);
    hidden.Draw();
    EXPECT_EQ(Pixel(305, 305), kBlack) << "hidden sprites and missing frames draw nothing";

    hidden.SetFrame(0);
    hidden.DrawAt(400, 400);
    EXPECT_EQ(Pixel(405, 405), kBlue);
    EXPECT_EQ(hidden.x, 300) << "DrawAt keeps the stored position";
}

TEST_F(SpriteTest, SpinningSpriteIsDrawnRotatedFromTheSecondDraw)
{
    CSprite bar;
    ASSERT_TRUE(bar.AddFrame(WritePicture("bar.png", 60, 10, kWhite), &surface, false, 10));
    bar.SetPosition(370, 295);  // centre (400, 300)
    // The test does not call Animate, so this speed does not turn the bar any further and the
    // angle stays at exactly 90.
    bar.spinSpeed = 45;
    bar.angle = 90;
    bar.Draw();
    // (400, 300) is the middle of the bar and would be white whether it lay flat or stood upright,
    // so black means nothing was drawn.
    EXPECT_EQ(Pixel(400, 300), kBlack) << "the first rotated draw only makes the transform";
    bar.Draw();
    EXPECT_EQ(Pixel(400, 280), kWhite) << "the bar stands upright";
    // The flat bar would cover x from 370 to 430 and so this point. Turned about its centre it
    // covers about 395 to 405.
    EXPECT_EQ(Pixel(380, 300), kBlack);

    // The transform is removed again, so later drawing is not rotated.
    platform::CBrush brush(kRed);
    surface.FillRectangle(brush, 10, 10, 20, 4);
    EXPECT_EQ(Pixel(28, 12), kRed);
}

TEST_F(SpriteTest, HoverOutlineMakesItsPenFirstAndDrawsFromTheNextFrame)
{
    CSprite button;
    button.SetTarget(&surface);
    button.SetPosition(100, 100);
    button.SetSize(50, 50);
    // The margin is the total added to each dimension, half of it on either side: 100 - 6/2 = 97
    // and 50 + 6 = 56, which puts the right side at 153.
    button.SetOutlineMargin(6);  // outline from (97, 97), 56x56

    button.DrawHoverOutline();
    EXPECT_EQ(Pixel(97, 125), kBlack) << "not hovered";
    // HitTest is what marks the button as hovered; without this call the outline would not appear.
    ASSERT_TRUE(button.HitTest(120, 120));
    button.DrawHoverOutline();
    EXPECT_EQ(Pixel(97, 125), kBlack) << "the first hovered call only makes the pen";
    button.DrawHoverOutline();
    EXPECT_EQ(Pixel(97, 125), kWhite);
    EXPECT_EQ(Pixel(153, 125), kWhite);
    EXPECT_EQ(Pixel(125, 125), kBlack) << "an outline, not a fill";
}

TEST_F(SpriteTest, OutlineColourAndHitBoxOutline)
{
    CSprite sprite;
    sprite.SetTarget(&surface);
    sprite.SetPosition(200, 200);
    sprite.SetSize(100, 100);
    sprite.SetHitBox(20, 20, 40, 40);  // 220..260
    sprite.SetOutlineColour(kGreen);   // makes the pen, so the first draw already shows
    // The argument selects the hit box. Its left side is at 200 + 20 = 220, while x 200 would be
    // the left side of the sprite itself.
    sprite.DrawOutline(true);
    EXPECT_EQ(Pixel(220, 240), kGreen);
    EXPECT_EQ(Pixel(200, 240), kBlack) << "the sprite's own rectangle is not outlined";
}

}  // namespace
