// The Shop game's pictures. So far the scene of its button on the day menu,
// "gfx\menu\game08a.png" to "game08c.png", in the tile of menu_tile.h: T-shirts in many colours on
// a clothes rail.
#include <cmath>
#include <cstdint>
#include <utility>

#include "catalogue.h"
#include "menu_tile.h"
#include "paint.h"

namespace pictures {

namespace {

// The colour of the game's frame on its screen, and of the rim of its button.
constexpr uint32_t kFrame = 0xee8a2c;

void TShirt(cairo_t* cr, double x, double y, uint32_t colour, int emblem)
{
    const SShade& cloth = Shade(colour);
    const auto shirt = [=](cairo_t* g) {
        cairo_move_to(g, x - 5, y);
        cairo_curve_to(g, x - 3, y + 4, x + 3, y + 4, x + 5, y);
        cairo_line_to(g, x + 10.5, y + 1.5);
        cairo_line_to(g, x + 16.5, y + 9);
        cairo_line_to(g, x + 12, y + 14);
        cairo_line_to(g, x + 10, y + 12);
        cairo_line_to(g, x + 10.5, y + 36);
        cairo_curve_to(g, x + 4, y + 37, x - 4, y + 37, x - 10.5, y + 36);
        cairo_line_to(g, x - 10, y + 12);
        cairo_line_to(g, x - 12, y + 14);
        cairo_line_to(g, x - 16.5, y + 9);
        cairo_line_to(g, x - 10.5, y + 1.5);
        cairo_close_path(g);
    };
    SoftShadow(cr, shirt, 1, 2, 3, 0.3);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ShadedSurface(cr, shirt, cloth, y, y + 37, 1.2);
    cairo_restore(cr);
    // The collar band, the sleeve hems and a sign on the chest.
    cairo_new_path(cr);
    cairo_move_to(cr, x - 5, y);
    cairo_curve_to(cr, x - 3, y + 4, x + 3, y + 4, x + 5, y);
    SetColour(cr, cloth.light);
    StrokeWidth(cr, 1.8);
    for (const double side : {-1.0, 1.0}) {
        Line(cr, x + side * 14.8, y + 10.4, x + side * 12.6, y + 12.6, WithAlpha(cloth.dark, 0.6),
             0.8);
    }
    cairo_new_path(cr);
    if (emblem == 1) {
        StarPath(cr, x, y + 18, 5, 2.2, 5);
    } else if (emblem == 2) {
        Circle(cr, x, y + 18, 3.5);
    } else if (emblem == 3) {
        cairo_move_to(cr, x - 7, y + 17);
        cairo_line_to(cr, x + 7, y + 17);
        cairo_move_to(cr, x - 7, y + 21);
        cairo_line_to(cr, x + 7, y + 21);
    }
    if (emblem == 3) {
        SetColour(cr, WithAlpha(cloth.light, 0.95));
        StrokeWidth(cr, 2);
    } else if (emblem != 0) {
        SetColour(cr, Hex(palette::kWhite, 0.9));
        cairo_fill(cr);
    }
    // The hanger: the hook over the rail and the wire into the shoulders.
    cairo_new_path(cr);
    cairo_arc(cr, x, y - 8.5, 2.6, M_PI, 2.3 * M_PI);
    cairo_move_to(cr, x, y - 6);
    cairo_line_to(cr, x, y - 4);
    cairo_move_to(cr, x - 10, y + 1.5);
    cairo_line_to(cr, x, y - 4);
    cairo_line_to(cr, x + 10, y + 1.5);
    SetColour(cr, Hex(0x7d8799));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeWidth(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void ShopScene(cairo_t* cr)
{
    Stops(cr, 0, 116, {{0, 0xfff3df}, {1, 0xffe6c4}});
    cairo_paint(cr);
    const SShade& floor = Shade(0xd9a56a);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 116, kSceneWidth + 4, 20); }, floor, 116,
        kSceneHeight, 1.2);
    // The rail on its two stands.
    const SShade& chrome = Shade(0xb3bdcc);
    for (const double x : {12.0, 128.0}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 1.8, 34, 3.6, 86, 1.5); }, chrome, 34, 120,
            0.9);
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 8, 118, 16, 4, 2); }, chrome, 118, 122, 0.9);
    }
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, 6, 32.5, 128, 4, 2); }, chrome, 32.5, 36.5, 0.9);
    Line(cr, 8, 33.6, 132, 33.6, Hex(palette::kWhite, 0.8), 0.8);
    const std::pair<uint32_t, int> shirts[] = {
        {palette::kRed, 1}, {palette::kBlue, 3}, {palette::kYellow, 2}, {palette::kGreen, 1}};
    for (int i = 0; i < 4; ++i) TShirt(cr, 27 + i * 29, 44, shirts[i].first, shirts[i].second);
    // A pile of folded jumpers on the floor.
    GroundShadow(cr, 70, 118, 20, 2.5, 0.35);
    const uint32_t pile[] = {palette::kPurple, palette::kTeal, palette::kPink};
    for (int i = 0; i < 3; ++i) {
        const double y = 110 - i * 7, w = 34 - i * 3, x = 70 - w / 2;
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x, y, w, 7.5, 2.5); }, Shade(pile[i]), y, y + 7.5,
            1);
        Line(cr, x + 3, y + 2.4, x + w - 3, y + 2.4, WithAlpha(Shade(pile[i]).light, 0.9), 1);
    }
    // The awning over the shop window: orange and cream stripes with a scalloped edge.
    const auto awning = [](cairo_t* g) {
        cairo_move_to(g, -2, -2);
        cairo_line_to(g, kSceneWidth + 2, -2);
        cairo_line_to(g, kSceneWidth + 2, 16);
        const double w = 14;
        for (int i = 9; i >= 0; --i) cairo_arc(g, i * w + w / 2, 16, w / 2, 0, M_PI);
        cairo_close_path(g);
    };
    SoftShadow(cr, awning, 0, 3, 4, 0.35);
    ShadedSurface(cr, awning, Shade(palette::kCream), -2, 23, 1.2);
    cairo_save(cr);
    cairo_new_path(cr);
    awning(cr);
    cairo_clip(cr);
    for (int i = 0; i < 10; i += 2) {
        const double x = i * 14;
        ShadedSurface(
            cr, [=](cairo_t* g) { cairo_rectangle(g, x, -2, 14, 26); }, Shade(palette::kOrange), -2,
            23, 0);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    awning(cr);
    SetColour(cr, Shade(palette::kOrange).dark);
    StrokeWidth(cr, 1.2);
    Gloss(cr, awning, 0, -2, kSceneWidth, 12, 0.35);
}

const CPictureTable kShop(__FILE__, "", {GameButton<kFrame, ShopScene>(8)});

}  // namespace

}  // namespace pictures
