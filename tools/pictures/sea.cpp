// The Sea game's pictures. So far the scene of its button on the day menu,
// "gfx\menu\game05a.png" to "game05c.png", in the tile of menu_tile.h: fish among seaweed and
// bubbles under the water.
#include <cmath>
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
constexpr uint32_t kFrame = 0x1e9ec8;

// A fish with its head at the side it faces (+1 right, -1 left), rx half its body length.
void Fish(cairo_t* cr, double x, double y, double rx, double facing, uint32_t colour, bool stripes)
{
    const SShade& body = Shade(colour);
    const double ry = rx * 0.62;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, facing, 1);
    const auto tail = [=](cairo_t* g) {
        cairo_move_to(g, -rx * 0.8, 0);
        cairo_curve_to(g, -rx * 1.2, -ry * 0.4, -rx * 1.45, -ry * 0.9, -rx * 1.5, -ry * 0.85);
        cairo_curve_to(g, -rx * 1.35, -ry * 0.3, -rx * 1.35, ry * 0.3, -rx * 1.5, ry * 0.85);
        cairo_curve_to(g, -rx * 1.45, ry * 0.9, -rx * 1.2, ry * 0.4, -rx * 0.8, 0);
        cairo_close_path(g);
    };
    const auto fins = [=](cairo_t* g) {
        cairo_move_to(g, -rx * 0.4, -ry * 0.8);
        cairo_curve_to(g, -rx * 0.2, -ry * 1.5, rx * 0.3, -ry * 1.4, rx * 0.3, -ry * 0.85);
        cairo_close_path(g);
        cairo_move_to(g, -rx * 0.3, ry * 0.8);
        cairo_curve_to(g, -rx * 0.2, ry * 1.35, rx * 0.15, ry * 1.3, rx * 0.2, ry * 0.85);
        cairo_close_path(g);
    };
    const SShade fin = MixShade(body, Shade(palette::kWhite), 0.2);
    ShadedSurface(cr, tail, fin, -ry, ry, 1.2);
    ShadedSurface(cr, fins, fin, -ry * 1.5, ry * 1.3, 1.2);
    const auto shape = [=](cairo_t* g) {
        cairo_move_to(g, rx, 0);
        cairo_curve_to(g, rx, -ry * 1.1, -rx * 0.6, -ry * 1.2, -rx * 0.95, 0);
        cairo_curve_to(g, -rx * 0.6, ry * 1.2, rx, ry * 1.1, rx, 0);
        cairo_close_path(g);
    };
    SoftShadow(cr, shape, 0, 2, 3, 0.2);
    ShadedSurface(cr, shape, body, -ry, ry, 1.3);
    if (stripes) {
        cairo_save(cr);
        cairo_new_path(cr);
        shape(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        for (const double sx : {rx * 0.45, -rx * 0.25}) {
            cairo_move_to(cr, sx - rx * 0.06, -ry * 1.2);
            cairo_curve_to(cr, sx + rx * 0.14, -ry * 0.4, sx + rx * 0.14, ry * 0.4, sx - rx * 0.06,
                           ry * 1.2);
        }
        SetColour(cr, Hex(palette::kInk, 0.55));
        cairo_set_line_width(cr, rx * 0.26);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(palette::kWhite));
        StrokeWidth(cr, rx * 0.18);
        cairo_restore(cr);
    }
    Gloss(cr, shape, -rx * 0.6, -ry, rx * 1.5, ry * 0.9, 0.4);
    // The eye and a smile.
    const double ex = rx * 0.62, ey = -ry * 0.2, er = rx * 0.15;
    Disc(cr, ex, ey, er, Hex(palette::kWhite), body.dark, 0.8);
    Disc(cr, ex + er * 0.25, ey, er * 0.55, Hex(palette::kInk), Hex(palette::kInk), 0.1);
    cairo_new_path(cr);
    cairo_arc(cr, rx * 0.82, ry * 0.22, rx * 0.1, 0.2 * M_PI, 0.8 * M_PI);
    SetColour(cr, body.dark);
    StrokeWidth(cr, 0.9);
    cairo_restore(cr);
}

void Bubble(cairo_t* cr, double x, double y, double r)
{
    Disc(cr, x, y, r, Hex(palette::kWhite, 0.22), Hex(palette::kWhite, 0.85), 0.9);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.6, 1.1 * M_PI, 1.45 * M_PI);
    SetColour(cr, Hex(palette::kWhite, 0.9));
    StrokeWidth(cr, 0.9);
}

// A stalk of seaweed rising from (x, foot), waving, height pixels high.
void Seaweed(cairo_t* cr, double x, double foot, double height, double sway)
{
    const SShade& leaf = Shade(0x3fae4a);
    cairo_new_path(cr);
    cairo_move_to(cr, x, foot);
    cairo_curve_to(cr, x + sway, foot - height * 0.33, x - sway, foot - height * 0.66,
                   x + sway * 0.5, foot - height);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, leaf.dark);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    SetColour(cr, leaf.base);
    cairo_set_line_width(cr, 4.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, leaf.light);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void SeaScene(cairo_t* cr)
{
    Stops(cr, 0, kSceneHeight, {{0, 0x86def5}, {0.55, 0x2fa6d8}, {1, 0x1b7cb9}});
    cairo_paint(cr);
    // Rays of light from the surface.
    for (const auto& [x, w] : {std::pair{30.0, 14.0}, {70.0, 10.0}, {108.0, 16.0}}) {
        cairo_new_path(cr);
        Polygon(cr, {{x - w / 2, -2},
                     {x + w / 2, -2},
                     {x + w * 1.4, kSceneHeight},
                     {x + w * 0.2, kSceneHeight}});
        SetVertical(cr, 0, Hex(palette::kWhite, 0.28), 110, Hex(palette::kWhite, 0));
        cairo_fill(cr);
    }
    // The ripples of the surface at the top.
    cairo_new_path(cr);
    for (double x = -6; x < kSceneWidth; x += 20) {
        cairo_move_to(cr, x, 5);
        cairo_curve_to(cr, x + 5, 1, x + 10, 1, x + 15, 5);
    }
    SetColour(cr, Hex(palette::kWhite, 0.6));
    StrokeWidth(cr, 1.4);
    Seaweed(cr, 14, 120, 62, 6);
    Seaweed(cr, 26, 122, 42, -5);
    Seaweed(cr, 126, 118, 56, -6);
    SceneGround(cr, {{0, 114}, {40, 110}, {90, 118}, {140, 110}}, Shade(palette::kSand), 1.2);
    // A starfish and a shell on the sand.
    const auto star = [](cairo_t* g) { StarPath(g, 100, 120, 8, 3.6, 5, -80); };
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ShadedSurface(cr, star, Shade(0xf58a6a), 112, 128, 1.2);
    cairo_restore(cr);
    for (const auto& [dx, dy] :
         {std::pair{0.0, -3.0}, {2.8, 0.2}, {-2.8, 0.2}, {1.8, 3.0}, {-1.8, 3.0}}) {
        Disc(cr, 100 + dx, 120 + dy, 0.7, Hex(0xffe3d6), Hex(0xffe3d6), 0.1);
    }
    const auto shell = [](cairo_t* g) {
        cairo_move_to(g, 50, 122);
        cairo_arc(g, 56, 122, 6, M_PI, 2 * M_PI);
        cairo_close_path(g);
    };
    ShadedSurface(cr, shell, Shade(palette::kPink), 116, 122, 1);
    for (const double dx : {-3.0, 0.0, 3.0}) {
        Line(cr, 56, 121.5, 56 + dx * 1.3, 117, Shade(palette::kPink).dark, 0.7);
    }
    Fish(cr, 30, 32, 10, 1, palette::kYellow, false);
    Fish(cr, 108, 90, 13, -1, palette::kPurple, false);
    Fish(cr, 64, 62, 25, 1, palette::kOrange, true);
    for (const auto& [x, y, r] : {std::tuple{96.0, 50.0, 2.6},
                                  {100.0, 38.0, 3.4},
                                  {95.0, 24.0, 4.2},
                                  {20.0, 70.0, 2.2},
                                  {16.0, 58.0, 3.0},
                                  {84.0, 84.0, 2.0}}) {
        Bubble(cr, x, y, r);
    }
}

const CPictureTable kSea(__FILE__, "", {GameButton<kFrame, SeaScene>(5)});

}  // namespace

}  // namespace pictures
