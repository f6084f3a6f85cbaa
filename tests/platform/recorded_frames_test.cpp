/*
 * Runs the same frame functions on two surfaces, one recording and one painting at once, and
 * compares their pictures pixel by pixel after each frame. Both draw from one SProps, so they
 * start from the same pictures and fonts. EndFrame closes a recorded frame and returns the changed
 * rectangles, which are then checked against the pixels that differ from the frame before. Two
 * further tests use a recording surface alone: one reads its picture in mid-frame, the other draws
 * a picture made after an earlier one was released.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"

// A recording surface keeps a frame's draw calls and paints only where they differ from the
// frame before. Whatever a frame draws, the picture must come out exactly as if every call had
// been painted at once, and every pixel that changed must lie in the rectangles handed to the
// presenter.
namespace {

using platform::Argb;
using platform::CBrush;
using platform::CCachedPicture;
using platform::CFont;
using platform::CMatrix;
using platform::CPen;
using platform::CPicture;
using platform::CSurface;
using platform::CTextLayout;
using platform::SRect;
using platform::SRectF;

constexpr int kWidth = 240;
constexpr int kHeight = 160;

// Pictures and layouts a frame may draw, shared by both surfaces.
struct SProps {
    SProps() : stripes(40, 30), spot(24, 24), blink{CPicture(20, 20), CPicture(20, 20)}
    {
        CSurface s(stripes);
        for (int i = 0; i < 4; ++i) {
            // Four bars at x = 0, 10, 20 and 30 fill the width of 40, with the two colours
            // alternating.
            s.FillRectangle(CBrush(i % 2 ? 0xff3a8ddeu : 0xffffd23fu), 10.0f * i, 0, 10, 30);
        }
        CSurface d(spot);
        // Radius 12 on a 24 pixel square gives a disc. Its alpha of 0xc0 lets the background
        // through, so repainting it twice without the background beneath would darken the blend.
        d.FillRoundedRectangle(CBrush(0xc0e94b3c), {0, 0, 24, 24}, 12);
        CSurface b0(blink[0]), b1(blink[1]);
        b0.FillRectangle(CBrush(0xff4cb944), 0, 0, 20, 20);
        // A disc with a 2 pixel margin, where the other blink picture is a full square. Going from
        // square to disc must therefore bring back the background at the corners.
        b1.FillRoundedRectangle(CBrush(0xfff59b23), {2, 2, 16, 16}, 8);
        // The cached pictures are made last, from pictures whose drawing is already done.
        cachedBlink[0] = std::make_unique<CCachedPicture>(blink[0]);
        cachedBlink[1] = std::make_unique<CCachedPicture>(blink[1]);
        cachedSpot = std::make_unique<CCachedPicture>(spot);
    }
    CPicture stripes;
    CPicture spot;
    CPicture blink[2];
    // Declared after the pictures they are made from, so they are destroyed before them.
    std::unique_ptr<CCachedPicture> cachedBlink[2];
    std::unique_ptr<CCachedPicture> cachedSpot;
    CFont font{L"Arial", 16};
    CFont bold{L"Arial", 14, platform::FontStyleBold};
    // Each surface has its own label, as each screen's sprite keeps its own.
    CTextLayout label[2];
};

using FrameFn = std::function<void(CSurface&, SProps&, CTextLayout&, int frame)>;

struct SFramesCase {
    const char* why;
    // Must draw the same thing whenever it gets the same frame number: it runs once for each
    // surface, and the last frame is run again at the end.
    FrameFn draw;
};

class RecordedFrames : public testing::TestWithParam<SFramesCase> {};

// Lists the pixels row by row, so index i stands for x = i % kWidth and y = i / kWidth; 250 is x
// 10, y 1. The picture must be kWidth by kHeight.
std::vector<uint32_t> Pixels(const CPicture& picture)
{
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Argb argb = 0;
            picture.GetPixel(x, y, argb);
            pixels.push_back(argb);
        }
    }
    return pixels;
}

bool Inside(const std::vector<SRect>& rects, int x, int y)
{
    for (const SRect& r : rects) {
        // Right and bottom are exclusive: a rectangle from 0 to 240 covers x 0 to 239.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    }
    return false;
}

TEST_P(RecordedFrames, PaintLikeImmediateDrawingAndReportEveryChangedPixel)
{
    SProps props;
    CPicture recordedPicture(kWidth, kHeight), immediatePicture(kWidth, kHeight);
    CSurface recorded(recordedPicture), immediate(immediatePicture);
    recorded.SetRecording(true);
    std::vector<uint32_t> before;
    constexpr int kFrames = 6;
    for (int frame = 0; frame < kFrames; ++frame) {
        GetParam().draw(recorded, props, props.label[0], frame);
        GetParam().draw(immediate, props, props.label[1], frame);
        const std::vector<SRect> changed = recorded.EndFrame();
        const std::vector<uint32_t> expected = Pixels(immediatePicture);
        const std::vector<uint32_t> actual = Pixels(recordedPicture);
        int wrong = 0, unreported = 0;
        for (int i = 0; i < kWidth * kHeight; ++i) {
            const int x = i % kWidth, y = i / kWidth;
            // Counted rather than expected one by one, so a bad frame gives one failure with a
            // total instead of thousands of messages.
            wrong += actual[static_cast<size_t>(i)] != expected[static_cast<size_t>(i)];
            // Change is measured on the immediate picture, so an update that the recording surface
            // missed altogether still counts as unreported. The first frame has nothing to be
            // compared with and is left out.
            if (!before.empty() &&
                before[static_cast<size_t>(i)] != expected[static_cast<size_t>(i)] &&
                !Inside(changed, x, y)) {
                ++unreported;
            }
        }
        EXPECT_EQ(wrong, 0) << GetParam().why << ": frame " << frame;
        EXPECT_EQ(unreported, 0) << GetParam().why << ": frame " << frame;
        if (frame == 0) {
            // Stops the test on failure, because the next line reads the first rectangle.
            ASSERT_EQ(changed.size(), 1u) << "the first frame shows whole";
            EXPECT_EQ(changed[0].right - changed[0].left, kWidth);
        }
        before = expected;
    }
    // The last frame once more: nothing to paint, nothing to present.
    GetParam().draw(recorded, props, props.label[0], kFrames - 1);
    EXPECT_TRUE(recorded.EndFrame().empty()) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordedFrames,
    testing::Values(
        SFramesCase{"a picture moving over a background",
                    [](CSurface& s, SProps& p, CTextLayout&, int f) {
                        s.Clear(0xff8ed4f5);
                        // 40x30 grows to 240x160, which is 6 times across but 5.33 times down, so
                        // a partial repaint has to sample the same source positions as a whole
                        // one.
                        s.DrawPicture(p.stripes, 0.0f, 0.0f, 1.0f * kWidth,
                                      1.0f * kHeight);  // scaled
                        // Moves 13 pixels a frame and is 24 wide, so the old and new places
                        // overlap by 11.
                        s.DrawPicture(p.spot, 10.0f + 13 * f, 20.0f, 24.0f, 24.0f);
                    }},
        SFramesCase{"a blinking cached picture and a still one",
                    [](CSurface& s, SProps& p, CTextLayout&, int f) {
                        s.Clear(0xffffffff);
                        s.DrawCached(*p.cachedSpot, 100, 100);
                        s.DrawCached(*p.cachedBlink[f % 2], 30, 30);
                    }},
        SFramesCase{"a call only in every other frame, in the middle of the list",
                    [](CSurface& s, SProps&, CTextLayout&, int f) {
                        s.Clear(0xfff2d7a0);
                        s.FillRectangle(CBrush(0xff59657a), 5, 5, 50, 50);
                        // Shifts the calls after it by one place. Frames 0 and 1 both hold four
                        // calls but differ from the third on, so equal list lengths do not mean
                        // equal frames.
                        if (f % 2) s.DrawEllipse(CPen(0xffe94b3c, 3), 60, 40, 70, 50);
                        s.DrawLine(CPen(0xff2a3450, 2), 0, 150, 239, 10);
                        // Half-transparent over the whole picture in frames 0 and 3, so its coming
                        // or going changes pixels under calls that stayed the same.
                        if (f % 3 == 0) s.FillRectangle(CBrush(0x80000000), 0, 0, kWidth, kHeight);
                    }},
        SFramesCase{"a label whose text changes, and one changed twice in a frame",
                    [](CSurface& s, SProps& p, CTextLayout& label, int f) {
                        s.Clear(0xffffffff);
                        // The text holds for two frames: "Round 0" in frames 0 and 1, "Round 1" in
                        // 2 and 3.
                        label.Set(L"Round " + std::to_wstring(f / 2), p.font, 0);
                        s.DrawLayout(label, {10, 10, 200, 30}, CBrush(0xff000000));
                        // The label is set again after it was drawn, so a recorded call must keep
                        // the text it had at that moment. Otherwise all three calls would show
                        // "second".
                        label.Set(L"first", p.bold, 0);
                        s.DrawLayout(label, {10, 60, 0, 0}, CBrush(0xff3a8dde));
                        label.Set(L"second", p.bold, 0);
                        s.DrawLayout(label, {120, 60, 0, 0}, CBrush(0xff3a8dde));
                        // Clipped by its box, which moves.
                        s.DrawString(L"clipped text", -1, p.font, {10.0f + f, 100, 40, 12},
                                     platform::CStringFormat(), CBrush(0xff8e5bd6));
                    }},
        SFramesCase{"rotated pictures and text",
                    [](CSurface& s, SProps& p, CTextLayout& label, int f) {
                        s.Clear(0xff1d4e89);
                        CMatrix turn;
                        // From 0 to 75 degrees in steps of 15 about the middle of the 240x160
                        // picture.
                        turn.RotateAt(15.0f * f, 120, 80);
                        s.SetTransform(turn);
                        // The box is centred on the turning point (80 + 40, 50 + 30), so the
                        // picture turns in place.
                        s.DrawPicture(p.stripes, 80.0f, 50.0f, 80.0f, 60.0f);
                        label.Set(L"turning", p.font, 0);
                        s.DrawLayout(label, {90, 70, 0, 0}, CBrush(0xffffffff));
                        // Without this the outline below would turn as well.
                        s.ResetTransform();
                        s.DrawRoundedRectangle(CPen(0xffffd23f, 2.5f), {4, 4, 60, 30}, 15);
                    }},
        SFramesCase{"pens and rounded shapes that change colour and width",
                    [](CSurface& s, SProps&, CTextLayout&, int f) {
                        s.Clear(0xffffffff);
                        s.FillRoundedRectangle(CBrush(f % 2 ? 0xff4cb944 : 0xff1fb6a6),
                                               {20, 20, 120, 60}, 20);
                        // The pen grows from 1 to 6 while the rectangle stays put, so the area to
                        // repaint depends on the pen too.
                        s.DrawRectangle(CPen(0xff2a3450, 1.0f + f), 150, 30, 60, 60);
                        s.DrawRoundedRectangle(CPen(0xff8e5bd6, 4), {30, 100, 180, 40}, 20);
                    }}));

TEST(RecordedSurface, ReadingThePictureMidFramePaintsWhatWasDrawn)
{
    CPicture picture(50, 50);
    CSurface surface(picture);
    surface.SetRecording(true);
    surface.Clear(0xff000000);
    surface.FillRectangle(CBrush(0xffffffff), 10, 10, 5, 5);
    Argb argb = 0;
    // Nothing has ended the frame yet, so this read itself must bring the pending calls into the
    // picture.
    ASSERT_TRUE(picture.GetPixel(12, 12, argb));
    EXPECT_EQ(argb, 0xffffffffu);
    // More drawing in the same frame goes on top, and the present step still reports it.
    surface.FillRectangle(CBrush(0xffff0000), 30, 30, 5, 5);
    const std::vector<SRect> changed = surface.EndFrame();
    ASSERT_FALSE(changed.empty());
    picture.GetPixel(32, 32, argb);
    EXPECT_EQ(argb, 0xffff0000u);
    // The part painted early must survive the end of the frame.
    picture.GetPixel(12, 12, argb);
    EXPECT_EQ(argb, 0xffffffffu);
}

TEST(RecordedSurface, APictureMadeWhereAReleasedOneLayIsNotTakenForIt)
{
    CPicture target(40, 40);
    CSurface surface(target);
    surface.SetRecording(true);
    auto paint = [](Argb colour) {
        auto picture = std::make_unique<CPicture>(40, 40);
        // The temporary surface is gone at the end of this statement, before the picture is handed
        // out.
        CSurface(*picture).Clear(colour);
        return picture;
    };
    auto first = paint(0xff00ff00);
    surface.DrawPicture(*first, 0.0f, 0.0f, 40.0f, 40.0f);
    surface.EndFrame();
    // Released before the second picture is made, so that its address is free to be used again.
    first.reset();
    auto second = paint(0xff0000ff);  // may well take the same memory
    surface.DrawPicture(*second, 0.0f, 0.0f, 40.0f, 40.0f);
    // Both frames make the same call apart from the picture. If pictures were told apart by
    // address alone, a reused address would make the frames look equal and leave the target green.
    EXPECT_FALSE(surface.EndFrame().empty());
    Argb argb = 0;
    target.GetPixel(20, 20, argb);
    EXPECT_EQ(argb, 0xff0000ffu);
}

}  // namespace
