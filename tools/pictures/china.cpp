// The China lamps game's pictures. So far the scene of its button on the day menu,
// "gfx\menu\game01a.png" to "game01c.png", in the tile of menu_tile.h: red paper lanterns on a
// string in the evening sky over a pavilion.
#include <cstdint>
#include <tuple>
#include <utility>

#include "catalogue.h"
#include "menu_tile.h"
#include "paint.h"

namespace pictures {

namespace {

// The colour of the game's frame on its screen, and of the rim of its button.
constexpr uint32_t kFrame = 0xd8433a;

// The string the lanterns hang from, a cubic curve sagging across the sky.
std::pair<double, double> StringAt(double t)
{
    const double xs[] = {-4, 45, 95, 144}, ys[] = {20, 47, 47, 18};
    const double u = 1 - t;
    const double b[] = {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
    double x = 0, y = 0;
    for (int i = 0; i < 4; ++i) {
        x += b[i] * xs[i];
        y += b[i] * ys[i];
    }
    return {x, y};
}

// A round paper lantern hanging from (x, top): gold caps, a red body lit from inside, its
// ribs and a tassel.
void PaperLantern(cairo_t* cr, double x, double top, double rx, double ry)
{
    const double cy = top + 6 + ry;
    const SShade& red = Shade(palette::kRed);
    const SShade& gold = Shade(0xf5b83a);
    Line(cr, x, top - 6, x, top + 3, Hex(0x1b1f3a), 1.2);
    SoftGlow(
        cr, [=](cairo_t* g) { Ellipse(g, x, cy, rx + 2, ry + 2); }, 0, 0, rx * 0.9,
        Hex(0xffa640, 0.75));
    const auto body = [=](cairo_t* g) { Ellipse(g, x, cy, rx, ry); };
    ShadedSurface(cr, body, red, cy - ry, cy + ry, 1.4);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    // The candle's light through the paper.
    cairo_pattern_t* light = cairo_pattern_create_radial(x, cy + ry * 0.15, 0, x, cy, rx * 1.05);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.86, 0.42, 0.85);
    cairo_pattern_add_color_stop_rgba(light, 0.6, 1, 0.55, 0.3, 0.25);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.5, 0.3, 0);
    cairo_set_source(cr, light);
    cairo_pattern_destroy(light);
    cairo_paint(cr);
    // The ribs, meeting at the caps.
    cairo_new_path(cr);
    for (const double k : {0.3, 0.68}) Ellipse(cr, x, cy, rx * k, ry * 1.02);
    SetColour(cr, WithAlpha(red.dark, 0.55));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    Gloss(cr, body, x - rx * 0.75, cy - ry * 0.95, rx * 1.1, ry * 0.9, 0.35);
    // The caps and the tassel.
    for (const double y : {cy - ry - 2.5, cy + ry - 2}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - rx * 0.42, y, rx * 0.84, 4.5, 1.5); }, gold, y,
            y + 4.5, 1);
    }
    const double knot = cy + ry + 2.5;
    for (const double dx : {-2.0, -0.7, 0.7, 2.0}) {
        Line(cr, x + dx * 0.5, knot + 2, x + dx, knot + ry * 0.55, Hex(0xf6c545), 1.1);
    }
    ShadedSurface(
        cr, [=](cairo_t* g) { Circle(g, x, knot + 1, 2); }, gold, knot - 1, knot + 3, 0.8);
}

// The pavilion at the foot of the scene: red pillars under a dark roof with upturned eaves,
// its windows lit.
void Pavilion(cairo_t* cr)
{
    SceneGround(cr, {{0, 116}, {50, 112}, {100, 114}, {140, 110}}, Shade(0x2b3d5a), 1.2);
    const SShade& wall = Shade(0x9b3340);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, 38, 106, 64, 26); }, wall, 106, 130, 1.2);
    for (const double x : {48.0, 84.0}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x, 110, 8, 8, 2); }, Shade(0xffd66b), 110, 118, 1);
    }
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, 63, 112, 14, 20, 6); }, Shade(0x5a2230), 112, 130, 1);
    const auto roof = [](cairo_t* g) {
        cairo_move_to(g, 22, 100);
        cairo_curve_to(g, 32, 104, 40, 102, 48, 94);
        cairo_line_to(g, 92, 94);
        cairo_curve_to(g, 100, 102, 108, 104, 118, 100);
        cairo_curve_to(g, 110, 108, 104, 108, 96, 108);
        cairo_line_to(g, 44, 108);
        cairo_curve_to(g, 36, 108, 30, 108, 22, 100);
        cairo_close_path(g);
    };
    SoftShadow(cr, roof, 0, 2, 3, 0.4);
    ShadedSurface(cr, roof, Shade(0x2f7a6c), 94, 108, 1.3);
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, 46, 90, 48, 5, 2); }, Shade(0x2f7a6c), 90, 95, 1.2);
}

void ChinaScene(cairo_t* cr)
{
    Stops(cr, 0, kSceneHeight, {{0, 0x1f2b66}, {0.55, 0x4c3d8f}, {0.85, 0xb5607c}, {1, 0xe98b6d}});
    cairo_paint(cr);
    for (const auto& [x, y, r] : {std::tuple{14.0, 12.0, 3.0},
                                  {44.0, 10.0, 2.2},
                                  {92.0, 8.0, 2.6},
                                  {132.0, 46.0, 2.0},
                                  {8.0, 50.0, 2.2},
                                  {64.0, 22.0, 1.8},
                                  {104.0, 28.0, 1.6}}) {
        Twinkle(cr, x, y, r, Hex(0xfff4c2, 0.9));
    }
    // A crescent moon.
    cairo_save(cr);
    cairo_new_path(cr);
    Circle(cr, 118, 16, 8);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Circle(cr, 118, 16, 8);
    Circle(cr, 122, 13, 7);
    SetColour(cr, Hex(0xfff1bf));
    cairo_fill(cr);
    cairo_restore(cr);
    Pavilion(cr);
    // The string and its three lanterns.
    cairo_new_path(cr);
    cairo_move_to(cr, -4, 20);
    cairo_curve_to(cr, 45, 47, 95, 47, 144, 18);
    SetColour(cr, Hex(0x1b1f3a));
    StrokeWidth(cr, 1.3);
    for (const auto& [t, rx, ry] :
         {std::tuple{0.2, 14.0, 12.0}, {0.8, 14.0, 12.0}, {0.5, 19.0, 16.0}}) {
        const auto [x, y] = StringAt(t);
        PaperLantern(cr, x, y + 4, rx, ry);
    }
}

const CPictureTable kChina(__FILE__, "", {GameButton<kFrame, ChinaScene>(1)});

}  // namespace

}  // namespace pictures
