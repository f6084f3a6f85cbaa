// The Blocks game's pictures. So far the scene of its button on the day menu,
// "gfx\menu\game03a.png" to "game03c.png", in the tile of menu_tile.h: a tower of colourful toy
// blocks in a playroom.
#include <cstdint>
#include <tuple>
#include <utility>

#include "catalogue.h"
#include "menu_tile.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

// The colour of the game's frame on its screen, and of the rim of its button.
constexpr uint32_t kFrame = 0x3a8dde;

// A toy block whose front face is the square (x, y, s), with its top and right side seen
// slightly from above, and a raised sign on its front.
void ToyBlock(cairo_t* cr, double x, double y, double s, uint32_t colour, int sign)
{
    const SShade& shade = Shade(colour);
    const double d = s * 0.24;
    const SColour side = Mix(shade.base, shade.dark, 0.35);
    const auto top = [=](cairo_t* g) {
        Polygon(g, {{x, y}, {x + s, y}, {x + s + d, y - d}, {x + d, y - d}});
    };
    const auto right = [=](cairo_t* g) {
        Polygon(g, {{x + s, y}, {x + s + d, y - d}, {x + s + d, y + s - d}, {x + s, y + s}});
    };
    const auto front = [=](cairo_t* g) { cairo_rectangle(g, x, y, s, s); };
    for (const auto& [path, fill] : {std::pair<PathFn, SColour>{top, shade.light}, {right, side}}) {
        cairo_save(cr);
        cairo_new_path(cr);
        path(cr);
        SetColour(cr, fill);
        cairo_fill_preserve(cr);
        SetColour(cr, shade.dark);
        cairo_set_line_width(cr, 1.2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    ShadedSurface(cr, front, shade, y, y + s, 1.2);
    // The raised border of the face and its sign, in the light shade.
    cairo_new_path(cr);
    RoundedRect(cr, x + s * 0.12, y + s * 0.12, s * 0.76, s * 0.76, s * 0.12);
    SetColour(cr, WithAlpha(shade.light, 0.9));
    StrokeWidth(cr, 1.4);
    const double cx = x + s / 2, cy = y + s / 2, r = s * 0.25;
    cairo_new_path(cr);
    switch (sign % 4) {
        case 0:
            StarPath(cr, cx, cy + r * 0.1, r * 1.1, r * 0.48, 5);
            break;
        case 1:
            Circle(cr, cx, cy, r * 0.85);
            break;
        case 2:  // a heart
            cairo_move_to(cr, cx, cy + r * 0.95);
            cairo_curve_to(cr, cx - r * 1.5, cy - r * 0.1, cx - r * 0.8, cy - r * 1.3, cx,
                           cy - r * 0.45);
            cairo_curve_to(cr, cx + r * 0.8, cy - r * 1.3, cx + r * 1.5, cy - r * 0.1, cx,
                           cy + r * 0.95);
            cairo_close_path(cr);
            break;
        default:
            Polygon(cr,
                    {{cx, cy - r}, {cx + r * 1.05, cy + r * 0.8}, {cx - r * 1.05, cy + r * 0.8}});
            break;
    }
    SetColour(cr, Hex(palette::kWhite, 0.92));
    cairo_fill_preserve(cr);
    SetColour(cr, WithAlpha(shade.dark, 0.6));
    StrokeWidth(cr, 0.8);
    Gloss(cr, front, x + 1, y + 1, s - 2, s * 0.5, 0.25);
}

void BlocksScene(cairo_t* cr)
{
    // The playroom: a pale wall with a dotted border and a wooden floor.
    Stops(cr, 0, 104, {{0, 0xd6ecfb}, {1, 0xf4f9ff}});
    cairo_paint(cr);
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 26, kSceneWidth, 6); }, Hex(0xbfe0f5));
    for (int i = 0; i < 10; ++i) {
        const uint32_t colours[] = {palette::kRed, palette::kYellow, palette::kGreen,
                                    palette::kPink};
        Disc(cr, 7 + i * 14, 29, 1.8, Shade(colours[i % 4]).light, Shade(colours[i % 4]).base, 0.6);
    }
    const SShade& wood = Shade(0xe0a86a);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 104, kSceneWidth + 4, 30); }, wood, 104,
        kSceneHeight, 1.2);
    cairo_new_path(cr);
    for (const double y : {113.0, 123.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kSceneWidth, y);
    }
    for (const auto& [x, y] : {std::pair{30.0, 104.0},
                               {86.0, 104.0},
                               {58.0, 113.0},
                               {112.0, 113.0},
                               {20.0, 123.0},
                               {76.0, 123.0}}) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 10);
    }
    SetColour(cr, WithAlpha(wood.dark, 0.45));
    StrokeWidth(cr, 0.9);
    const double s = 30;
    GroundShadow(cr, 72, 114, 56, 5, 0.35);
    // Bottom row first, each row from the left, so nearer faces cover the sides behind them.
    const std::tuple<double, double, uint32_t, int> blocks[] = {
        {19, 84, palette::kRed, 0},    {51, 84, palette::kBlue, 1}, {83, 84, palette::kGreen, 2},
        {35, 54, palette::kYellow, 3}, {67, 54, palette::kPink, 0}, {51, 24, palette::kOrange, 2},
    };
    for (const auto& [x, y, colour, sign] : blocks) ToyBlock(cr, x, y, s, colour, sign);
    // A ball that rolled away from the tower.
    const auto ball = [](cairo_t* g) { Circle(g, 124, 108, 8); };
    GroundShadow(cr, 124, 116, 8, 2, 0.3);
    ShadedSurface(cr, ball, Shade(palette::kTeal), 100, 116, 1.2);
    cairo_save(cr);
    cairo_new_path(cr);
    ball(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 116, 104);
    cairo_curve_to(cr, 121, 108, 127, 108, 132, 104);
    cairo_move_to(cr, 116, 112);
    cairo_curve_to(cr, 121, 115, 127, 115, 132, 112);
    SetColour(cr, Hex(palette::kYellow));
    StrokeWidth(cr, 2.2);
    cairo_restore(cr);
    Gloss(cr, ball, 118, 100.5, 11, 7, 0.45);
}

const CPictureTable kBlocks(__FILE__, "", {GameButton<kFrame, BlocksScene>(3)});

}  // namespace

}  // namespace pictures
