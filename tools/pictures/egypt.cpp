// The Egypt game's pictures. So far the scene of its button on the day menu,
// "gfx\menu\game07a.png" to "game07c.png", in the tile of menu_tile.h: pyramids in the desert under
// a hot sun, with a palm tree.
#include <cmath>
#include <cstdint>
#include <utility>

#include "catalogue.h"
#include "menu_tile.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

// The colour of the game's frame on its screen, and of the rim of its button.
constexpr uint32_t kFrame = 0xd9a54a;

void Pyramid(cairo_t* cr, double apexX, double apexY, double left, double front, double right,
             double base)
{
    const SShade& lit = Shade(0xf5d78f);
    const SShade& shaded = Shade(0xd29a45);
    const auto litFace = [=](cairo_t* g) {
        Polygon(g, {{apexX, apexY}, {left, base}, {front, base}});
    };
    const auto darkFace = [=](cairo_t* g) {
        Polygon(g, {{apexX, apexY}, {front, base}, {right, base}});
    };
    ShadedSurface(cr, litFace, lit, apexY, base, 0);
    ShadedSurface(cr, darkFace, shaded, apexY, base, 0);
    // The courses of stone.
    cairo_save(cr);
    cairo_new_path(cr);
    litFace(cr);
    darkFace(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double y = base - 7; y > apexY + 4; y -= 7) {
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, right, y);
    }
    SetColour(cr, WithAlpha(shaded.dark, 0.3));
    StrokeWidth(cr, 0.8);
    cairo_restore(cr);
    cairo_new_path(cr);
    Polygon(cr, {{apexX, apexY}, {left, base}, {right, base}});
    cairo_move_to(cr, apexX, apexY);
    cairo_line_to(cr, front, base);
    SetColour(cr, shaded.dark);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeWidth(cr, 1.2);
}

void PalmTree(cairo_t* cr, double x, double foot)
{
    const SShade& bark = Shade(0xa86d3a);
    const auto trunk = [=](cairo_t* g) {
        cairo_move_to(g, x - 4, foot);
        cairo_curve_to(g, x - 2, foot - 20, x + 2, foot - 36, x + 8, foot - 50);
        cairo_line_to(g, x + 12, foot - 49);
        cairo_curve_to(g, x + 7, foot - 35, x + 4, foot - 20, x + 3, foot);
        cairo_close_path(g);
    };
    ShadedSurface(cr, trunk, bark, foot - 50, foot, 1.1);
    cairo_save(cr);
    cairo_new_path(cr);
    trunk(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double t = 0.12; t < 1; t += 0.13) {
        const double cx = x + 10 * t * t - 0.5 + 4 * t, cy = foot - 50 * t;
        cairo_move_to(cr, cx - 5, cy + 1.5);
        cairo_line_to(cr, cx + 5, cy - 1.5);
    }
    SetColour(cr, WithAlpha(bark.dark, 0.7));
    StrokeWidth(cr, 0.9);
    cairo_restore(cr);
    // The fronds from the crown, drawn as curved leaves.
    const double cx = x + 10, cy = foot - 50;
    const SShade& leaf = Shade(0x4fae3f);
    for (const auto& [angle, length] : {std::pair{-2.7, 24.0},
                                        {-0.4, 24.0},
                                        {-1.9, 20.0},
                                        {-1.1, 21.0},
                                        {2.7, 18.0},
                                        {0.4, 18.0}}) {
        const double ex = cx + std::cos(angle) * length,
                     ey = cy + std::sin(angle) * length * 0.7 + 6;
        const double mx = cx + std::cos(angle) * length * 0.5,
                     my = cy + std::sin(angle) * length * 0.5 - 5;
        const double nx = -std::sin(angle) * 4.5, ny = std::cos(angle) * 4.5;
        const auto frond = [=](cairo_t* g) {
            cairo_move_to(g, cx, cy);
            cairo_curve_to(g, mx + nx, my + ny, ex, ey, ex, ey);
            cairo_curve_to(g, ex, ey, mx - nx, my - ny, cx, cy);
            cairo_close_path(g);
        };
        ShadedSurface(cr, frond, leaf, cy - 14, cy + 12, 1.1);
    }
    for (const auto& [dx, dy] : {std::pair{-2.0, 2.0}, {2.0, 3.0}}) {
        Disc(cr, cx + dx, cy + dy, 2.4, Shade(0x8a5a32).base, Shade(0x8a5a32).dark, 0.8);
    }
}

void EgyptScene(cairo_t* cr)
{
    Stops(cr, 0, 100, {{0, 0x62bdee}, {1, 0xfde6b4}});
    cairo_paint(cr);
    Scaled(cr, 112, 26, 0.46, [&] { Sun(cr, {0, 0, 30, 30, {0.06, 0.1, 8, 22}}); });
    SceneGround(cr, {{0, 98}, {50, 94}, {100, 98}, {140, 94}}, Shade(0xf3dca6), 1);
    Pyramid(cr, 112, 58, 86, 118, 142, 101);
    Pyramid(cr, 58, 22, 6, 76, 116, 104);
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{58, 22}, {53, 29}, {61.5, 29}});
        },
        Shade(palette::kYellow), 22, 29, 0.9);
    SceneGround(cr, {{0, 104}, {40, 110}, {90, 102}, {140, 108}}, Shade(palette::kSand), 1.2);
    SceneGround(cr, {{0, 120}, {60, 114}, {110, 121}, {140, 116}}, Shade(0xf0c987), 1.2);
    GroundShadow(cr, 20, 118, 14, 2.5, 0.35);
    PalmTree(cr, 14, 119);
}

const CPictureTable kEgypt(__FILE__, "", {GameButton<kFrame, EgyptScene>(7)});

}  // namespace

}  // namespace pictures
