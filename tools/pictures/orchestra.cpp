// The Orchestra game's pictures. So far the scene of its button on the day menu,
// "gfx\menu\game04a.png" to "game04c.png", in the tile of menu_tile.h: a violin, a trumpet and a
// drum on a stage between red curtains.
#include <cmath>
#include <cstdint>
#include <tuple>

#include "catalogue.h"
#include "menu_tile.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

// The colour of the game's frame on its screen, and of the rim of its button.
constexpr uint32_t kFrame = 0x8e5bd6;

// One side of the curtain; side -1 is the left one.
void Curtain(cairo_t* cr, double side)
{
    const auto mx = [side](double x) { return side < 0 ? x : kSceneWidth - x; };
    const auto drape = [=](cairo_t* g) {
        cairo_move_to(g, mx(-2), -2);
        cairo_line_to(g, mx(28), -2);
        cairo_curve_to(g, mx(24), 30, mx(14), 48, mx(10), 58);
        cairo_curve_to(g, mx(16), 72, mx(20), 90, mx(22), 106);
        cairo_line_to(g, mx(-2), 106);
        cairo_close_path(g);
    };
    const SShade& red = Shade(0xd83a44);
    SoftShadow(cr, drape, side * -2, 2, 4, 0.4);
    ShadedSurface(cr, drape, red, 0, 106, 1.2);
    cairo_new_path(cr);
    for (const double x : {6.0, 13.0}) {
        cairo_move_to(cr, mx(x), 2);
        cairo_curve_to(cr, mx(x * 0.7), 30, mx(x * 0.4), 46, mx(x * 0.5), 56);
        cairo_move_to(cr, mx(x * 0.6), 62);
        cairo_curve_to(cr, mx(x * 0.9), 80, mx(x), 96, mx(x + 2), 104);
    }
    SetColour(cr, WithAlpha(red.dark, 0.5));
    StrokeWidth(cr, 1);
    // The gold tie-back.
    ShadedSurface(
        cr, [=](cairo_t* g) { Ellipse(g, mx(8), 58, 7, 3); }, Shade(0xf5b83a), 55, 61, 0.9);
}

void Violin(cairo_t* cr)
{
    const SShade& wood = Shade(0xd27a34);
    const SShade& ebony = Shade(0x4a3b48);
    // The bow, behind the violin.
    Line(cr, -22, 26, 20, -44, Shade(0x9a6236).dark, 2.6);
    Line(cr, -22, 26, 20, -44, Shade(0x9a6236).base, 1.4);
    Line(cr, -19, 27, 22, -41, Hex(0xf4ecd8), 1);
    const auto body = [](cairo_t* g) {
        Ellipse(g, 0, -12, 11, 10);
        Ellipse(g, 0, 11, 13.5, 12.5);
        RoundedRect(g, -8, -10, 16, 20, 3);
    };
    Blob(cr, body, wood, -22, 24, 1.2);
    // The f-holes, the fingerboard and scroll, the bridge, tailpiece and strings.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 5, -2);
        cairo_curve_to(cr, side * 7, 2, side * 3, 6, side * 5, 10);
        SetColour(cr, Hex(0x3a2418));
        StrokeWidth(cr, 1.1);
    }
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -2.5, -44, 5, 40, 2); }, ebony, -44, -4, 0.8);
    ShadedSurface(
        cr, [](cairo_t* g) { Circle(g, 0, -47, 4); }, wood, -51, -43, 1);
    cairo_new_path(cr);
    cairo_arc(cr, 0.6, -47, 1.8, 0, 1.6 * M_PI);
    SetColour(cr, wood.dark);
    StrokeWidth(cr, 0.9);
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{-3.5, 13}, {3.5, 13}, {2, 22}, {-2, 22}});
        },
        ebony, 13, 22, 0.8);
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -5, 4, 10, 2.5, 1); }, Shade(0xf4e3c0), 4, 6.5, 0.6);
    for (const double x : {-1.5, -0.5, 0.5, 1.5}) {
        Line(cr, x, -42, x * 1.4, 14, Hex(0xf4ecd8, 0.85), 0.4);
    }
    Gloss(cr, body, -10, -22, 16, 20, 0.35);
}

void Trumpet(cairo_t* cr)
{
    const SShade& brass = Shade(0xf5b731);
    // The loop under the pipe, then the pipe, the bell and the valves.
    cairo_new_path(cr);
    RoundedRect(cr, -16, -1, 22, 9, 4.5);
    SetColour(cr, brass.dark);
    StrokeWidth(cr, 3.8);
    cairo_new_path(cr);
    RoundedRect(cr, -16, -1, 22, 9, 4.5);
    SetColour(cr, brass.base);
    StrokeWidth(cr, 2);
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -28, -3, 38, 4.5, 2); }, brass, -3, 1.5, 1);
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -33, -3.5, 6, 5.5, 1.5); }, Shade(0xc9d2dc), -3.5, 2,
        0.8);
    const auto bell = [](cairo_t* g) {
        cairo_move_to(g, 8, -2.8);
        cairo_curve_to(g, 18, -3, 24, -8, 28, -12);
        cairo_line_to(g, 28, 10);
        cairo_curve_to(g, 24, 6, 18, 1.5, 8, 1.3);
        cairo_close_path(g);
    };
    ShadedSurface(cr, bell, brass, -12, 10, 1.1);
    ShadedSurface(
        cr, [](cairo_t* g) { Ellipse(g, 28, -1, 2.6, 11); }, Shade(0xc9862a), -12, 10, 1);
    for (const double x : {-12.0, -7.0, -2.0}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 1.8, -10, 3.6, 8, 1); }, brass, -10, -2, 0.9);
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 2.5, -12.5, 5, 2.8, 1.2); }, Shade(0xfff1c9),
            -12.5, -9.7, 0.8);
    }
    Gloss(cr, bell, 8, -12, 20, 10, 0.5);
}

void Drum(cairo_t* cr, double cx, double top)
{
    const double rx = 24, ry = 6.5, height = 22;
    const SShade& shell = Shade(palette::kRed);
    const SShade& gold = Shade(0xf5b83a);
    GroundShadow(cr, cx, top + height + 1, rx + 2, 4, 0.4);
    const auto shellPath = [=](cairo_t* g) {
        cairo_new_sub_path(g);
        cairo_save(g);
        cairo_translate(g, cx, top + height);
        cairo_scale(g, rx, ry);
        cairo_arc_negative(g, 0, 0, 1, M_PI, 0);
        cairo_restore(g);
        cairo_line_to(g, cx + rx, top);
        cairo_save(g);
        cairo_translate(g, cx, top);
        cairo_scale(g, rx, ry);
        cairo_arc(g, 0, 0, 1, 0, M_PI);
        cairo_restore(g);
        cairo_close_path(g);
    };
    ShadedSurface(cr, shellPath, shell, top, top + height + ry, 1.3);
    // The cords zigzagging round the shell, between the gold hoops.
    cairo_save(cr);
    cairo_new_path(cr);
    shellPath(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i <= 8; ++i) {
        const double x = cx - rx + i * rx / 4;
        const double y = i % 2 ? top + height + 2 : top + 4;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    SetColour(cr, Hex(palette::kCream));
    StrokeWidth(cr, 1.4);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, top + height);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    SetColour(cr, gold.base);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ShadedSurface(
        cr, [=](cairo_t* g) { Ellipse(g, cx, top, rx, ry); }, gold, top - ry, top + ry, 1.1);
    ShadedSurface(
        cr, [=](cairo_t* g) { Ellipse(g, cx, top, rx - 2.5, ry - 1.5); }, Shade(0xfff4de), top - ry,
        top + ry, 0.8);
    Gloss(cr, shellPath, cx - rx + 3, top, rx * 0.9, height, 0.3);
    // The sticks resting across the head.
    for (const auto& [x0, y0, x1, y1] :
         {std::tuple{cx - 16, top - 1, cx + 14, top - 15}, {cx - 6, top + 2, cx + 22, top - 9}}) {
        Line(cr, x0, y0, x1, y1, Shade(0xc8874a).dark, 3.2);
        Line(cr, x0, y0, x1, y1, Shade(0xe8b57c).base, 1.8);
        Disc(cr, x1, y1, 2.2, Shade(0xe8b57c).light, Shade(0xc8874a).dark, 0.9);
    }
}

void OrchestraScene(cairo_t* cr)
{
    Stops(cr, 0, 104, {{0, 0x34336f}, {1, 0x6a57b4}});
    cairo_paint(cr);
    // The spotlight on the stage.
    SetRadialFade(cr, 70, 84, 4, 70, 80, 62, SColour{1, 0.96, 0.82, 0.55});
    cairo_paint(cr);
    // The stage floor with its lit front edge.
    const SShade& wood = Shade(0xc8874a);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 104, kSceneWidth + 4, 30); }, wood, 104,
        kSceneHeight, 1.2);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 121, kSceneWidth + 4, 12); }, Shade(0x9a6236),
        121, kSceneHeight, 1.2);
    cairo_new_path(cr);
    for (double x = 12; x < kSceneWidth; x += 22) {
        cairo_move_to(cr, x, 105);
        cairo_line_to(cr, x - 4, 120);
    }
    SetColour(cr, WithAlpha(wood.dark, 0.4));
    StrokeWidth(cr, 0.8);
    Curtain(cr, -1);
    Curtain(cr, 1);
    // The valance along the top, scalloped, with a gold fringe.
    const auto valance = [](cairo_t* g) {
        cairo_move_to(g, -2, -2);
        cairo_line_to(g, kSceneWidth + 2, -2);
        cairo_line_to(g, kSceneWidth + 2, 9);
        for (int i = 7; i >= 0; --i) {
            const double w = (kSceneWidth + 4) / 8;
            cairo_arc(g, -2 + w * (i + 0.5), 9, w / 2, 0, M_PI);
        }
        cairo_close_path(g);
    };
    SoftShadow(cr, valance, 0, 2, 4, 0.4);
    ShadedSurface(cr, valance, Shade(0xd83a44), 0, 18, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, -2, 6);
    cairo_line_to(cr, kSceneWidth + 2, 6);
    SetColour(cr, Hex(0xf5c545));
    StrokeWidth(cr, 1.6);

    Note(cr, 66, 36, 3.2, palette::kYellow, true);
    Note(cr, 120, 66, 2.8, 0x74d2c8, false);
    Scaled(cr, 40, 78, 1, [&] {
        cairo_rotate(cr, 0.22);
        GroundShadow(cr, -2, 28, 14, 2.5, 0.35);
        Violin(cr);
    });
    Drum(cr, 92, 90);
    Scaled(cr, 94, 50, 1, [&] {
        cairo_rotate(cr, -0.32);
        Trumpet(cr);
    });
}

const CPictureTable kOrchestra(__FILE__, "", {GameButton<kFrame, OrchestraScene>(4)});

}  // namespace

}  // namespace pictures
