// The Safari game's pictures. So far the scene of its button on the day menu,
// "gfx\menu\game09a.png" to "game09c.png", in the tile of menu_tile.h: a giraffe and an elephant by
// an acacia tree on the savanna.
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
constexpr uint32_t kFrame = 0x5aa33a;

void Acacia(cairo_t* cr)
{
    const SShade& bark = Shade(0x8a5a32);
    const auto trunk = [](cairo_t* g) {
        cairo_move_to(g, 43, 96);
        cairo_curve_to(g, 44, 80, 42, 66, 34, 50);
        cairo_line_to(g, 38, 49);
        cairo_curve_to(g, 44, 58, 47, 64, 49, 70);
        cairo_curve_to(g, 52, 62, 58, 56, 66, 48);
        cairo_line_to(g, 69, 50);
        cairo_curve_to(g, 60, 60, 52, 72, 50, 96);
        cairo_close_path(g);
    };
    ShadedSurface(cr, trunk, bark, 48, 96, 1.1);
    const auto crown = [](cairo_t* g) {
        Ellipse(g, 36, 42, 22, 8);
        Ellipse(g, 62, 40, 24, 9);
        Ellipse(g, 50, 34, 22, 8);
        Ellipse(g, 20, 46, 12, 5);
        Ellipse(g, 82, 45, 12, 5);
    };
    SoftShadow(cr, crown, 0, 3, 4, 0.25);
    Blob(cr, crown, Shade(0x4f9a3a), 26, 50, 1.2);
    Fill(
        cr,
        [](cairo_t* g) {
            Ellipse(g, 44, 32, 12, 3.5);
            Ellipse(g, 66, 36, 10, 3);
        },
        WithAlpha(Shade(0x4f9a3a).light, 0.8));
}

void Giraffe(cairo_t* cr)
{
    const SShade& coat = Shade(0xf4c04a);
    const SShade& patch = Shade(0xb8692e);
    GroundShadow(cr, 112, 114, 20, 3, 0.35);
    const auto parts = [](cairo_t* g) {
        Ellipse(g, 113, 76, 18, 11);
        Polygon(g, {{95, 78}, {92, 31}, {99, 29}, {108, 70}});
        Ellipse(g, 91, 28, 8, 5.5);
        Ellipse(g, 83, 31, 4.5, 3.5);
        for (const double x : {99.0, 105.0, 118.0, 124.0}) RoundedRect(g, x, 80, 4.2, 34, 2);
    };
    Line(cr, 130, 72, 134, 92, coat.dark, 1.2);
    Disc(cr, 134, 93, 1.8, patch.base, patch.dark, 0.6);
    Blob(cr, parts, coat, 22, 114, 1.2);
    // The patches, kept inside the coat, and the mane.
    cairo_save(cr);
    cairo_new_path(cr);
    parts(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (const auto& [x, y, r] : {std::tuple{104.0, 72.0, 3.6},
                                  {112.0, 70.0, 3.2},
                                  {120.0, 72.0, 3.6},
                                  {127.0, 76.0, 2.8},
                                  {108.0, 80.0, 3.0},
                                  {117.0, 80.0, 3.2},
                                  {97.0, 64.0, 2.4},
                                  {100.0, 56.0, 2.2},
                                  {97.0, 47.0, 2.2},
                                  {96.0, 38.0, 1.8}}) {
        RoundedRect(cr, x - r, y - r * 0.85, r * 2, r * 1.7, r * 0.7);
    }
    SetColour(cr, patch.base);
    cairo_fill(cr);
    cairo_new_path(cr);
    for (const double x : {99.0, 105.0, 118.0, 124.0}) cairo_rectangle(cr, x, 110.5, 4.2, 4);
    SetColour(cr, Hex(0x6a4a30));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 34);
    cairo_line_to(cr, 108.5, 70);
    SetColour(cr, patch.dark);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 2.2);
    // Horns, ear and eye.
    for (const double x : {92.0, 95.5}) {
        Line(cr, x, 24, x + 0.5, 18.5, coat.dark, 1.4);
        Disc(cr, x + 0.5, 18, 1.5, patch.base, patch.dark, 0.6);
    }
    cairo_new_path(cr);
    Ellipse(cr, 99, 25.5, 3.5, 1.8);
    SetColour(cr, coat.base);
    cairo_fill_preserve(cr);
    SetColour(cr, coat.dark);
    StrokeWidth(cr, 0.9);
    Disc(cr, 89, 26.5, 1.3, Hex(palette::kInk), Hex(palette::kInk), 0.1);
    Disc(cr, 80.5, 30.5, 0.6, coat.dark, coat.dark, 0.1);
    Gloss(cr, parts, 96, 65, 34, 11, 0.3);
}

void Elephant(cairo_t* cr)
{
    const SShade& skin = Shade(0xa4afc0);
    GroundShadow(cr, 38, 116, 26, 3, 0.35);
    // The trunk first, so the head covers its root.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 88);
    cairo_curve_to(cr, 10, 94, 8, 104, 10, 110);
    cairo_curve_to(cr, 11, 113, 14, 112, 14.5, 110);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, skin.dark);
    cairo_set_line_width(cr, 7.5);
    cairo_stroke_preserve(cr);
    SetVertical(cr, 88, skin.light, 112, skin.base);
    cairo_set_line_width(cr, 5.1);
    cairo_stroke(cr);
    cairo_restore(cr);
    const auto parts = [](cairo_t* g) {
        Ellipse(g, 44, 92, 21, 15);
        Circle(g, 24, 86, 11.5);
        for (const double x : {26.0, 36.0, 50.0, 58.0}) RoundedRect(g, x, 96, 8, 20, 3);
    };
    Line(cr, 64, 88, 68, 100, skin.dark, 1.3);
    Blob(cr, parts, skin, 72, 116, 1.3);
    // The ear, the tusk, the eye and the toenails.
    const auto ear = [](cairo_t* g) { Ellipse(g, 33, 86, 8.5, 11); };
    ShadedSurface(cr, ear, skin, 75, 97, 1.2);
    Fill(
        cr, [](cairo_t* g) { Ellipse(g, 33.5, 86.5, 5.2, 7.5); }, Hex(0xe8b4bf, 0.75));
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 94);
    cairo_curve_to(cr, 15, 98, 12, 98, 9, 96.5);
    SetColour(cr, Hex(0xb9b2a8));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(palette::kCream));
    StrokeWidth(cr, 2);
    Disc(cr, 19, 82, 1.4, Hex(palette::kInk), Hex(palette::kInk), 0.1);
    cairo_new_path(cr);
    for (const double x : {26.0, 36.0, 50.0, 58.0}) {
        for (const double dx : {2.0, 5.0}) Circle(cr, x + dx + 0.5, 114, 1);
    }
    SetColour(cr, Hex(palette::kCream));
    cairo_fill(cr);
    Gloss(cr, parts, 26, 76, 36, 12, 0.35);
}

void SafariScene(cairo_t* cr)
{
    Stops(cr, 0, 90, {{0, 0x7fcdf0}, {1, 0xffeec0}});
    cairo_paint(cr);
    Scaled(cr, 116, 16, 0.3, [&] { Sun(cr, {0, 0, 30, 30, {0.1, 0.09, 9, 24}}); });
    SceneGround(cr, {{0, 86}, {50, 80}, {100, 86}, {140, 80}}, Shade(0xc9d38a), 1);
    Acacia(cr);
    SceneGround(cr, {{0, 98}, {60, 94}, {100, 100}, {140, 95}}, Shade(0xe0c45c), 1.2);
    // Tufts of grass.
    cairo_new_path(cr);
    for (const auto& [x, y] :
         {std::pair{70.0, 106.0}, {82.0, 118.0}, {128.0, 110.0}, {8.0, 122.0}, {60.0, 124.0}}) {
        for (const double dx : {-3.0, 0.0, 3.0}) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + dx * 1.2, y - 5 - (dx == 0 ? 2 : 0));
        }
    }
    SetColour(cr, Shade(0x9aa83a).dark);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 1.2);
    Giraffe(cr);
    Elephant(cr);
}

const CPictureTable kSafari(__FILE__, "", {GameButton<kFrame, SafariScene>(9)});

}  // namespace

}  // namespace pictures
