// The day menu's pictures of "gfx\menu\": the meadow behind the menu and the reward box; the
// nine game buttons are drawn in the tile of menu_tile.h by the games' own files. The menu lays
// the buttons out as a 3 x 3 grid from (90, 30), 40 pixels apart across and 10 down, so a
// button of 170 x 165 fills columns at x 90, 300 and 510 and rows at y 30, 205 and 380, ending
// at (680, 545); the stop and options buttons stand in the top corners, the day title is
// written in black across the top and the reward box stands in the bottom right corner at
// (690, 500). The background therefore keeps its interest in the strips the buttons leave free
// and stays light along the top.
#include <cmath>
#include <tuple>

#include "catalogue.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

// --- The reward box: a gift with a bow, shining. ---

void RewardBox(cairo_t* cr, const SCanvas&)
{
    const double cx = 50;
    // The light of the reward: soft rays and a glow behind the box.
    cairo_save(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 + 0.13, w = 0.11;
        cairo_move_to(cr, cx, 56);
        cairo_line_to(cr, cx + std::cos(a - w) * 50, 56 + std::sin(a - w) * 50);
        cairo_line_to(cr, cx + std::cos(a + w) * 50, 56 + std::sin(a + w) * 50);
        cairo_close_path(cr);
    }
    SetRadialFade(cr, cx, 56, 10, cx, 56, 50, SColour{1, 0.9, 0.4, 0.75});
    cairo_fill(cr);
    cairo_restore(cr);
    SoftGlow(
        cr, [=](cairo_t* g) { Circle(g, cx, 58, 30); }, 0, 0, 18, Hex(0xfff0a0, 0.85));
    GroundShadow(cr, cx, 95, 36, 3.5, 0.45);

    const SShade& paper = Shade(palette::kPurple);
    const SShade& ribbon = Shade(palette::kYellow);
    const auto box = [](cairo_t* g) { RoundedRect(g, 20, 52, 60, 42, 5); };
    const auto lid = [](cairo_t* g) { RoundedRect(g, 14, 40, 72, 15, 5); };
    ShadedSurface(cr, box, paper, 52, 94, 2);
    // Light dots on the paper, and the lid's shadow on the box.
    cairo_save(cr);
    cairo_new_path(cr);
    box(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            Circle(cr, 24 + col * 13 + (row % 2) * 6.5, 64 + row * 11, 2.2);
        }
    }
    SetColour(cr, WithAlpha(paper.light, 0.8));
    cairo_fill(cr);
    SetVertical(cr, 55, Hex(palette::kInk, 0.35), 62, Hex(palette::kInk, 0));
    cairo_paint(cr);
    cairo_restore(cr);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, 43, 53, 14, 40); }, ribbon, 53, 93, 1.4);
    Gloss(cr, box, 22, 52, 56, 24, 0.3);
    SoftShadow(cr, lid, 0, 2, 3, 0.3);
    ShadedSurface(cr, lid, MixShade(paper, Shade(0xb999e6), 0.35), 40, 55, 2);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, 42, 41, 16, 13); }, ribbon, 41, 54, 1.4);
    Gloss(cr, lid, 16, 40, 68, 9, 0.45);
    // The bow: two loops and two tails from a knot.
    for (const double side : {-1.0, 1.0}) {
        const auto loop = [=](cairo_t* g) {
            cairo_move_to(g, cx, 38);
            cairo_curve_to(g, cx + side * 8, 20, cx + side * 26, 20, cx + side * 24, 32);
            cairo_curve_to(g, cx + side * 22, 40, cx + side * 10, 40, cx, 38);
            cairo_close_path(g);
        };
        ShadedSurface(cr, loop, ribbon, 22, 40, 1.6);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 4, 36);
        cairo_curve_to(cr, cx + side * 10, 28, cx + side * 17, 27, cx + side * 19, 31);
        SetColour(cr, WithAlpha(ribbon.dark, 0.6));
        StrokeWidth(cr, 1.2);
        const auto tail = [=](cairo_t* g) {
            Polygon(g, {{cx + side * 2, 38},
                        {cx + side * 14, 48},
                        {cx + side * 11, 51},
                        {cx + side * 15, 53},
                        {cx + side * 6, 52},
                        {cx - side * 1, 40}});
        };
        cairo_save(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        ShadedSurface(cr, tail, ribbon, 38, 53, 1.4);
        cairo_restore(cr);
    }
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 6, 32, 12, 10, 4); }, ribbon, 32, 42, 1.5);
    Gloss(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 6, 32, 12, 10, 4); }, cx - 5, 32, 10, 5, 0.6);
    // Sparkles round it.
    for (const auto& [x, y, r] : {std::tuple{14.0, 24.0, 6.5},
                                  {86.0, 18.0, 7.5},
                                  {91.0, 60.0, 4.5},
                                  {9.0, 64.0, 4.0},
                                  {68.0, 9.0, 4.0}}) {
        SoftGlow(
            cr, [=](cairo_t* g) { Circle(g, x, y, r * 0.5); }, 0, 0, r, Hex(0xffe36a, 0.9));
        Twinkle(cr, x, y, r, Hex(palette::kWhite));
    }
}

// --- The background: a calm meadow under a pale sky. ---

void Background(cairo_t* cr, const SCanvas&)
{
    // The sky stays pale at the top, where the day title is written in black.
    Stops(cr, 0, 380, {{0, 0xbfe6fa}, {1, 0xeef9ff}});
    cairo_paint(cr);
    Sun(cr, {46, 150, 24, 26, {0.1, 0.1, 8, 14}});
    for (const SCloud& cloud : {SCloud{756, 132, 0.42}, SCloud{282, 248, 0.34},
                                SCloud{492, 96, 0.3}, SCloud{40, 300, 0.3}}) {
        Cloud(cr, cloud, 0.08);
    }
    Hill(cr, {{0, 360}, {180, 330}, {420, 352}, {640, 326}, {800, 344}}, ShadeOf(0xa9dcc2), 326,
         2.5);
    Hill(cr, {{0, 430}, {220, 410}, {480, 432}, {700, 404}, {800, 414}}, ShadeOf(0x9adb6a), 404,
         2.5);
    Tree(cr, 748, 470, 0.8, ETree::Young);
    Tree(cr, 46, 520, 0.9, ETree::Apple);
    Hill(cr, {{0, 512}, {260, 500}, {520, 514}, {800, 496}}, ShadeOf(0x8fd35c), 496, 2.5);
    // A patch of sunlit grass in the corner where the reward box stands.
    SetRadialFade(cr, 740, 590, 10, 740, 590, 120, SColour{1, 0.97, 0.7, 0.6});
    cairo_paint(cr);
    Meadow(cr, 7, 40,
           {.across = {6, 796}, .down = {552, 594}, .path = {660, 800}, .lift = 6, .grow = 0.03});
    Meadow(cr, 23, 14,
           {.across = {4, 86}, .down = {528, 560}, .path = {0, 0}, .lift = 6, .grow = 0.03});
}

const CPictureTable kMenu(__FILE__, "",
                          {
                              Picture("gfx\\menu\\background.jpg", 800, 600, Background),
                              Picture("gfx\\menu\\box.png", 100, 100, RewardBox),
                          });

}  // namespace

}  // namespace pictures
