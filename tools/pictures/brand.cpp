// The program's face: the splash screen's landscape, its logo per language and the program
// icon. The icon's mark (a 3 x 3 grid whose lit cells are joined in the order they were
// shown, the task of every game) also heads the logo.
#include <cmath>
#include <utility>

#include "catalogue.h"
#include "lettering.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

// The mark in a square of the given size at (x, y). Small sizes drop the details that would
// only blur.
void Mark(cairo_t* cr, double x, double y, double size)
{
    const bool small = size < 40;
    const bool tiny = size <= 16;  // whole pixels only: cells of 4 with 1 between
    const double inset = tiny ? 0.5 : size * (small ? 0.02 : 0.04);
    const double side = tiny ? size - 1 : size - 2 * inset - (small ? 0 : size * 0.04);
    const double corner = side * 0.24;
    const SShade blue = ShadeOf(palette::kBlue);
    const auto tile = [=](cairo_t* g) { RoundedRect(g, x + inset, y + inset, side, side, corner); };
    if (!small) SoftShadow(cr, tile, 0, size * 0.025, size * 0.04, 0.45);
    ShadedSurface(cr, tile, blue, y + inset, y + inset + side, std::max(1.0, size * 0.025));
    if (!small) Gloss(cr, tile, x + inset, y + inset, side, side * 0.5, 0.25);

    const double pad = tiny ? 0.5 : side * 0.12, gap = tiny ? 1 : side * 0.05;
    const double cell = tiny ? 4 : (side - 2 * pad - 2 * gap) / 3;
    const auto cellX = [&](int i) { return x + inset + pad + (i % 3) * (cell + gap); };
    const auto cellY = [&](int i) { return y + inset + pad + (i / 3) * (cell + gap); };
    // The order of the lit cells: a sequence to remember.
    const int sequence[] = {1, 5, 6};
    const uint32_t lit[] = {palette::kYellow, palette::kOrange, palette::kPink};
    for (int i = 0; i < 9; ++i) {
        int order = -1;
        for (int k = 0; k < 3; ++k) order = sequence[k] == i ? k : order;
        const SShade shade = order >= 0 ? ShadeOf(lit[order]) : ShadeOf(0xd7ecff);
        const auto box = [&](cairo_t* g) {
            RoundedRect(g, cellX(i), cellY(i), cell, cell, tiny ? 0.8 : cell * 0.25);
        };
        ShadedSurface(cr, box, shade, cellY(i), cellY(i) + cell,
                      small ? 0 : std::max(1.0, size * 0.012));
    }
    if (small) return;
    // The way from cell to cell, dotted white, ending in an arrow.
    const auto centre = [&](int i) { return std::pair{cellX(i) + cell / 2, cellY(i) + cell / 2}; };
    const auto [ax, ay] = centre(1);
    const auto [bx, by] = centre(5);
    const auto [cx, cy] = centre(6);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, ax, ay);
    cairo_curve_to(cr, ax + cell * 0.9, ay - cell * 0.1, bx, by - cell * 0.8, bx, by);
    cairo_curve_to(cr, bx, by + cell * 0.9, cx + cell * 0.9, cy, cx + cell * 0.28, cy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double dot = size * 0.035;
    const double dashes[] = {0.01, dot * 1.9};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, dot * 1.4);
    SetColour(cr, Hex(palette::kInk, 0.5));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, dot);
    SetColour(cr, Hex(palette::kWhite));
    cairo_stroke(cr);
    cairo_restore(cr);
    for (const auto& [px, py] : {centre(1), centre(5), centre(6)}) {
        cairo_new_path(cr);
        Circle(cr, px, py, dot * 1.1);
        SetColour(cr, Hex(palette::kWhite));
        cairo_fill(cr);
    }
}

void AppIcon(cairo_t* cr, const SCanvas& c)
{
    Mark(cr, 0, 0, c.width);
}

// The logo: the mark and the name; the same picture serves every language, since the name
// is not translated.
void Logo(cairo_t* cr, const SCanvas& c)
{
    SLetterStyle style;
    style.size = 62;
    style.colours = {ShadeOf(palette::kRed),   ShadeOf(palette::kOrange), ShadeOf(0xf2b705),
                     ShadeOf(palette::kGreen), ShadeOf(palette::kTeal),   ShadeOf(palette::kPurple),
                     ShadeOf(palette::kPink)};
    const std::string name = "Tavlora";
    const double mark = c.height * 0.8, gap = 20;
    // The word's strokes, outlines and white edge reach beyond its advance widths.
    const double reach = (style.stroke / 2 + style.outline + style.halo) * style.size;
    const double total = mark + gap + reach + WordWidth(name, style) + reach;
    const double left = (c.width - total) / 2;
    Mark(cr, left, (c.height - mark) / 2 - 4, mark);
    DrawWord(cr, name, left + mark + gap + reach, c.height * 0.7, style);
}

void Kite(cairo_t* cr, double x, double y)
{
    const auto body = [&](cairo_t* g) {
        Polygon(g, {{x, y - 34}, {x + 24, y - 4}, {x, y + 40}, {x - 24, y - 4}});
    };
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + 40);
    cairo_curve_to(cr, x - 10, y + 80, x + 30, y + 100, x + 10, y + 140);
    SetColour(cr, Hex(palette::kInk, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        const double by = y + 62 + i * 24, bx = x + (i == 1 ? 12 : 0);
        cairo_new_path(cr);
        Polygon(cr, {{bx - 7, by - 5}, {bx, by}, {bx - 7, by + 5}});
        Polygon(cr, {{bx + 7, by - 5}, {bx, by}, {bx + 7, by + 5}});
        SetColour(cr, Hex(i % 2 ? palette::kYellow : palette::kRed));
        cairo_fill(cr);
    }
    SoftShadow(cr, body, 3, 5, 5, 0.2);
    ShadedSurface(cr, body, ShadeOf(palette::kRed), y - 34, y + 40, 2.5);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    Polygon(cr, {{x, y - 34}, {x + 24, y - 4}, {x, y - 4}});
    Polygon(cr, {{x, y - 4}, {x - 24, y - 4}, {x, y + 40}});
    SetColour(cr, ShadeOf(palette::kYellow).base);
    cairo_fill(cr);
    cairo_move_to(cr, x, y - 34);
    cairo_line_to(cr, x, y + 40);
    cairo_move_to(cr, x - 24, y - 4);
    cairo_line_to(cr, x + 24, y - 4);
    SetColour(cr, ShadeOf(palette::kRed).dark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The splash landscape: a sunny sky with room for the logo at the top, hills, trees and
// flowers, and a calm light meadow along the bottom where the copyright line goes.
void SplashBackground(cairo_t* cr, const SCanvas&)
{
    SunnySky(cr, 430, {712, 300, 44, 40, {0.1, 0.08, 12, 40}},
             {{110, 312, 0.9}, {560, 268, 0.7}, {300, 366, 0.55}}, 0.18);
    Kite(cr, 452, 282);

    Hill(cr, {{0, 400}, {150, 372}, {330, 408}, {520, 366}, {700, 396}, {800, 380}},
         ShadeOf(0x8fcfb0), 366, 2);
    Hill(cr, {{0, 452}, {180, 418}, {420, 462}, {640, 420}, {800, 444}}, ShadeOf(0x72c04a), 418,
         2.5);
    // The path winds from the front to the far hills.
    const SShade sand = ShadeOf(palette::kSand);
    const auto way = [](cairo_t* g) {
        cairo_move_to(g, 330, 610);
        cairo_curve_to(g, 380, 540, 540, 520, 470, 470);
        cairo_curve_to(g, 430, 444, 470, 430, 500, 426);
        cairo_line_to(g, 512, 428);
        cairo_curve_to(g, 490, 436, 470, 446, 500, 468);
        cairo_curve_to(g, 590, 530, 480, 560, 470, 610);
        cairo_close_path(g);
    };
    Tree(cr, 84, 444, 0.8, ETree::Young);
    Tree(cr, 660, 438, 0.95, ETree::Young);
    Tree(cr, 730, 446, 0.7, ETree::Young);
    Hill(cr, {{0, 520}, {240, 488}, {520, 512}, {800, 492}}, ShadeOf(0x8fd65c), 488, 2.5);
    ShadedSurface(cr, way, sand, 426, 600, 2);
    Tree(cr, 200, 520, 1.1, ETree::Young);
    Tree(cr, 610, 512, 1.15, ETree::Young);
    // The meadow lightens to the bottom edge.
    SetVertical(cr, 540, Hex(0xb8ea8c, 0), 600, Hex(0xc6f0a0, 0.9));
    cairo_rectangle(cr, 0, 540, 800, 60);
    cairo_fill(cr);
    // Flowers all over the meadow, bigger to the front.
    Meadow(cr, 7, 22, {.across = {20, 780}, .down = {528, 566}, .path = {300, 560}, .grow = 0.06});
}

const CPictureTable kBrand(__FILE__, "Splash screen and program icon",
                           {
                               Picture("gfx\\splash\\background.jpg", 800, 600, SplashBackground),
                               Picture("gfx\\splash\\english.png", 700, 200, Logo),
                               Picture("gfx\\splash\\swedish.png", 700, 200, Logo),
                               // The window icon is the first image, so 48 pixels lead.
                               Icon("gfx\\icons\\app.ico", {48, 32, 16, 256}, AppIcon),
                               // The icon of the desktop's menus, installed into the icon
                               // theme beside the program (not read by the program itself).
                               Picture("desktop\\icon48.png", 48, 48, AppIcon),
                               Picture("desktop\\icon128.png", 128, 128, AppIcon),
                               Picture("desktop\\icon256.png", 256, 256, AppIcon),
                               Picture("desktop\\icon.svg", 256, 256, AppIcon),
                           });

}  // namespace

}  // namespace pictures
