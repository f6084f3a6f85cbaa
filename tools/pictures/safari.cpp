// The Safari game's pictures of "gfx\safari\": the savanna and the ten animals of the game,
// each in the frames of its movement; and the scene of its button on the day menu,
// "gfx\menu\game09a.png" to "game09c.png", in the tile of menu_tile.h: a giraffe and an
// elephant by an acacia tree on the savanna.
//
// The game shows six, eight or ten of the animals at their fixed places on the savanna; the
// animals of a series move one after another (each runs once through its frames and calls),
// and the child clicks them in the same order. The whole picture of an animal is the place to
// click, so each animal fills its picture, and the pictures never overlap. Frame 0 of an animal
// is its calm look while it waits, and its last frame leads back to it. An animal that is not
// shown leaves its place to the landscape, so the savanna looks whole without it. The frame of
// the game covers the edge of the picture and the panel below y 564; the stop button stands in
// the top left corner.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "menu_tile.h"
#include "paint.h"
#include "safari_shapes.h"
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

// ---------------------------------------------------------------------------------------------
// The game's screen: the savanna and its ten animals.

using safari::BezierAt;
using safari::SPt;

// The two sides of a tube along a chain of cubic curves: points holds the start and then three
// points per curve (two handles and the end), widths one width per node of the chain.
struct STube {
    std::vector<SPt> centre, left, right;
    std::vector<double> half;
};

STube TubeOf(const std::vector<SPt>& points, const std::vector<double>& widths)
{
    STube tube;
    const size_t curves = (points.size() - 1) / 3;
    constexpr int kSteps = 24;
    for (size_t k = 0; k < curves; ++k) {
        for (int i = (k == 0 ? 0 : 1); i <= kSteps; ++i) {
            const double t = double(i) / kSteps;
            tube.centre.push_back(BezierAt(points[3 * k], points[3 * k + 1], points[3 * k + 2],
                                           points[3 * k + 3], t));
            // Smooth between the widths, so a tail or a trunk tapers evenly.
            const double s = t * t * (3 - 2 * t);
            tube.half.push_back((widths[k] + (widths[k + 1] - widths[k]) * s) / 2);
        }
    }
    const size_t n = tube.centre.size();
    for (size_t i = 0; i < n; ++i) {
        const SPt& a = tube.centre[i == 0 ? 0 : i - 1];
        const SPt& b = tube.centre[i + 1 < n ? i + 1 : n - 1];
        double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::max(1e-6, std::hypot(dx, dy));
        dx /= length;
        dy /= length;
        // The left side is the one on the left going along (above for a tube going right).
        const SPt& p = tube.centre[i];
        tube.left.push_back({p.x + dy * tube.half[i], p.y - dx * tube.half[i]});
        tube.right.push_back({p.x - dy * tube.half[i], p.y + dx * tube.half[i]});
    }
    return tube;
}

// The outline of a tube with round ends, wound the same way as cairo's circles so that tubes
// and ellipses join into one shape.
void TubePath(cairo_t* cr, const STube& tube)
{
    const size_t n = tube.centre.size();
    const auto angleOf = [](const SPt& from, const SPt& to) {
        return std::atan2(to.y - from.y, to.x - from.x);
    };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, tube.left[0].x, tube.left[0].y);
    for (size_t i = 1; i < n; ++i) cairo_line_to(cr, tube.left[i].x, tube.left[i].y);
    const double endAngle = angleOf(tube.centre[n - 1], tube.left[n - 1]);
    cairo_arc(cr, tube.centre[n - 1].x, tube.centre[n - 1].y, tube.half[n - 1], endAngle,
              endAngle + M_PI);
    for (size_t i = n; i-- > 0;) cairo_line_to(cr, tube.right[i].x, tube.right[i].y);
    const double startAngle = angleOf(tube.centre[0], tube.right[0]);
    cairo_arc(cr, tube.centre[0].x, tube.centre[0].y, tube.half[0], startAngle, startAngle + M_PI);
    cairo_close_path(cr);
}

void Tube(cairo_t* cr, const std::vector<SPt>& points, const std::vector<double>& widths)
{
    TubePath(cr, TubeOf(points, widths));
}

// Runs draw clipped to the path: markings that stay inside a coat.
template <typename F>
void Inside(cairo_t* cr, const PathFn& path, F draw)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    draw();
    cairo_restore(cr);
}

// Runs draw clipped to everything outside the path (a single shape).
template <typename F>
void Outside(cairo_t* cr, const PathFn& path, F draw)
{
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -1000, -1000, 3000, 3000);
    path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    draw();
    cairo_restore(cr);
}

// A friendly eye: a white ball outlined in the coat's dark shade, a big pupil looking the way
// of (lookX, lookY) and two highlights.
void Eye(cairo_t* cr, double x, double y, double r, double lookX, double lookY, SColour rim)
{
    const auto ball = [=](cairo_t* g) { Ellipse(g, x, y, r * 0.92, r); };
    Fill(cr, ball, Hex(palette::kWhite));
    const double pr = r * 0.62;
    const double px = x + lookX * r * 0.26, py = y + lookY * r * 0.22 + r * 0.05;
    Inside(cr, ball, [&] {
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, x, y - r * 1.3, r * 1.3, r * 0.8); },
            Hex(0xb9c8dc, 0.45));
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, px, py, pr * 0.92, pr); }, Hex(palette::kInk));
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, px, py + pr * 0.28, pr * 0.55, pr * 0.45); },
            Hex(0x4a5a8e));
    });
    Stroke(cr, ball, rim, std::max(1.0, r * 0.16));
    Fill(
        cr,
        [=](cairo_t* g) { Circle(g, px - pr * 0.25 + lookX * pr * 0.2, py - pr * 0.4, pr * 0.36); },
        Hex(palette::kWhite));
    Fill(
        cr, [=](cairo_t* g) { Circle(g, px + pr * 0.32, py + pr * 0.38, pr * 0.15); },
        Hex(palette::kWhite, 0.9));
}

// A shut, smiling eye (an animal roaring or croaking with delight).
void ShutEye(cairo_t* cr, double x, double y, double r, SColour colour)
{
    Stroke(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, x - r, y + r * 0.2);
            cairo_curve_to(g, x - r * 0.5, y - r * 0.7, x + r * 0.5, y - r * 0.7, x + r,
                           y + r * 0.2);
        },
        colour, std::max(1.4, r * 0.35));
}

// A rosy cheek; on a green skin it needs more of its pink, or it turns brown.
void Cheek(cairo_t* cr, double x, double y, double rx, double ry, double strength = 0.45)
{
    SoftGlow(
        cr, [=](cairo_t* g) { Ellipse(g, x, y, rx, ry); }, 0, 0, ry * 0.8, Hex(0xf58a9a, strength));
}

// A smile: an arc from (x0, y) to (x1, y) sagging by depth.
void Smile(cairo_t* cr, double x0, double x1, double y, double depth, SColour colour, double width)
{
    Stroke(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, x0, y);
            cairo_curve_to(g, x0 + (x1 - x0) * 0.3, y + depth, x0 + (x1 - x0) * 0.7, y + depth, x1,
                           y);
        },
        colour, width);
}

// A blade-shaped tuft of grass standing at (x, y), height h, its blades fanned out.
void GrassTuft(cairo_t* cr, double x, double y, double h, uint32_t colour)
{
    const SShade& grass = Shade(colour);
    const auto blades = [=](cairo_t* g) {
        for (const auto& [lean, tall, foot] : {std::tuple{-0.55, 0.75, -0.16},
                                               {-0.22, 1.0, -0.06},
                                               {0.12, 0.9, 0.04},
                                               {0.45, 0.7, 0.14},
                                               {0.8, 0.5, 0.2}}) {
            const double bx = x + foot * h, tipX = x + lean * h * 0.8, tipY = y - tall * h;
            cairo_move_to(g, bx - h * 0.07, y);
            cairo_curve_to(g, bx - h * 0.05, y - tall * h * 0.5, tipX - lean * h * 0.2,
                           tipY + h * 0.25, tipX, tipY);
            cairo_curve_to(g, tipX - lean * h * 0.1, tipY + h * 0.3, bx + h * 0.06,
                           y - tall * h * 0.4, bx + h * 0.08, y);
            cairo_close_path(g);
        }
    };
    ShadedSurface(cr, blades, grass, y - h, y, std::max(0.8, h * 0.04));
}

// A clump of tall savanna grass at (x, y), h high: long thin blades bending out, and seed
// heads on the tallest.
void TallGrass(cairo_t* cr, double x, double y, double h, uint32_t colour)
{
    const SShade& grass = Shade(colour);
    const std::tuple<double, double, double> kBlades[] = {
        {-0.9, 0.45, -0.24}, {-0.7, 0.65, -0.2}, {-0.5, 0.8, -0.15}, {-0.3, 0.95, -0.1},
        {-0.12, 1.0, -0.05}, {0.05, 0.9, 0.0},   {0.2, 0.98, 0.04},  {0.38, 0.85, 0.09},
        {0.55, 0.72, 0.14},  {0.75, 0.58, 0.18}, {0.95, 0.42, 0.22}};
    const double w = std::max(1.6, h * 0.035);
    const auto blades = [=](cairo_t* g) {
        for (const auto& [lean, tall, foot] : kBlades) {
            const double bx = x + foot * h * 0.4, tipX = x + lean * h * 0.5, tipY = y - tall * h;
            cairo_move_to(g, bx - w, y);
            cairo_curve_to(g, bx - w, y - tall * h * 0.5, tipX - lean * h * 0.15, tipY + h * 0.3,
                           tipX, tipY);
            cairo_curve_to(g, tipX - lean * h * 0.1, tipY + h * 0.32, bx + w, y - tall * h * 0.45,
                           bx + w, y);
            cairo_close_path(g);
        }
    };
    ShadedSurface(cr, blades, grass, y - h, y, 1);
    for (const auto& [lean, tall, foot] : kBlades) {
        if (tall < 0.9) continue;
        const double tipX = x + lean * h * 0.5, tipY = y - tall * h;
        ShadedSurface(
            cr, [=](cairo_t* g) { TurnedEllipse(g, tipX, tipY - 3, 2.4, 6, lean * 0.6); },
            Shade(0xe8c86a), tipY - 9, tipY + 3, 1);
    }
}

// A small flat-topped acacia far away: pale, without outline detail.
void FarAcacia(cairo_t* cr, double x, double ground, double s, uint32_t leaf)
{
    const SShade& bark = Shade(0xa08a70);
    const SShade& crown = Shade(leaf);
    ShadedSurface(
        cr, [=](cairo_t* g) { safari::FarAcaciaTrunk(g, x, ground, s); }, bark, ground - 30 * s,
        ground, 0.8);
    const auto top = [=](cairo_t* g) {
        Ellipse(g, x - 6 * s, ground - 33 * s, 16 * s, 5 * s);
        Ellipse(g, x + 8 * s, ground - 34 * s, 15 * s, 5 * s);
        Ellipse(g, x + 1 * s, ground - 37 * s, 13 * s, 4.5 * s);
    };
    Blob(cr, top, crown, ground - 42 * s, ground - 29 * s, 0.8);
}

// The sky, the sun and the clouds.
void SavannaSky(cairo_t* cr)
{
    SunnySky(cr, 170, {518, 42, 22, 20, {0.12, 0.09, 7, 15}},
             {{368, 38, 0.42}, {700, 26, 0.34}, {240, 112, 0.3}}, 0.1);
}

// The great mountain with its snowy flat top, pale and blue in the distance.
void Mountain(cairo_t* cr)
{
    const auto mountain = [](cairo_t* g) {
        cairo_move_to(g, 196, 172);
        cairo_curve_to(g, 280, 156, 350, 112, 390, 86);
        cairo_curve_to(g, 404, 76, 420, 72, 438, 71);
        cairo_curve_to(g, 452, 70, 466, 72, 478, 80);
        cairo_curve_to(g, 530, 112, 600, 160, 690, 172);
        cairo_close_path(g);
    };
    const SShade& rock = Shade(0xa9bcd9);
    ShadedSurface(cr, mountain, rock, 70, 172, 1.5);
    Inside(cr, mountain, [&] {
        // The side away from the sun, and the lit snow cap with its tongues running down.
        Fill(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 438, 70);
                cairo_curve_to(g, 420, 100, 380, 140, 330, 180);
                cairo_line_to(g, 150, 180);
                cairo_line_to(g, 150, 40);
                cairo_close_path(g);
            },
            Hex(0x8fa4c8, 0.45));
        const auto snow = [](cairo_t* g) {
            cairo_move_to(g, 360, 60);
            cairo_line_to(g, 520, 60);
            cairo_line_to(g, 520, 98);
            cairo_line_to(g, 500, 98);
            cairo_curve_to(g, 494, 104, 488, 104, 484, 96);
            cairo_curve_to(g, 478, 106, 470, 114, 464, 104);
            cairo_curve_to(g, 458, 96, 454, 96, 448, 100);
            cairo_curve_to(g, 442, 110, 432, 112, 428, 100);
            cairo_curve_to(g, 424, 92, 418, 94, 412, 98);
            cairo_curve_to(g, 406, 104, 398, 106, 394, 96);
            cairo_curve_to(g, 390, 92, 384, 94, 378, 98);
            cairo_line_to(g, 360, 98);
            cairo_close_path(g);
        };
        cairo_new_path(cr);
        snow(cr);
        SetVertical(cr, 70, Hex(palette::kWhite), 110, Hex(0xe4eefa));
        cairo_fill(cr);
        Fill(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 438, 70);
                cairo_curve_to(g, 430, 86, 420, 96, 412, 100);
                cairo_line_to(g, 360, 100);
                cairo_line_to(g, 360, 60);
                cairo_close_path(g);
            },
            Hex(0xb7c8e4, 0.55));
    });
    Stroke(cr, mountain, rock.dark, 1.5);
}

// The big acacia on the left: the lion rests in its shade and the parrot sits on its long
// branch, whose upper side runs at y 186 under the parrot's feet.
void LeftAcacia(cairo_t* cr)
{
    const SShade& bark = Shade(0x9a6a42);
    const SShade& leaf = Shade(0x5aa83c);
    // The canopy's shadow on the ground and the shade the lion lies in.
    SoftShadow(
        cr, [](cairo_t* g) { Ellipse(g, 150, 316, 150, 16); }, 0, 0, 14, 0.22);
    // The trunk, spreading into its roots at the ground.
    static constexpr SPt kTrunk[16] = {
        {22, 338}, {36, 332}, {42, 318}, {42, 298}, {42, 264}, {54, 236}, {62, 212}, {80, 214},
        {74, 240}, {66, 270}, {68, 300}, {70, 318}, {76, 332}, {92, 338}, {70, 342}, {44, 342}};
    const auto boughs = [](cairo_t* g) {
        safari::AcaciaTrunk(g, kTrunk);
        Tube(g, {{72, 216}, {64, 160}, {40, 110}, {30, 62}}, {16, 7});
        Tube(g, {{70, 222}, {90, 160}, {120, 110}, {150, 60}}, {14, 6});
        Tube(g, {{66, 238}, {110, 200}, {170, 190}, {262, 186}}, {16, 6});
        Tube(g, {{120, 200}, {160, 150}, {200, 110}, {236, 66}}, {8, 4});
    };
    SoftShadow(cr, boughs, 3, 4, 4, 0.2);
    Blob(cr, boughs, bark, 60, 330, 1.4);
    Fill(
        cr,
        [](cairo_t* g) {
            Tube(g, {{50, 326}, {48, 290}, {56, 258}, {66, 226}}, {4, 2});
        },
        WithAlpha(bark.light, 0.7));
    // The flat, layered crown, darker underneath.
    const auto crown = [](cairo_t* g) {
        Ellipse(g, 20, 46, 58, 20);
        Ellipse(g, 96, 34, 70, 24);
        Ellipse(g, 190, 40, 72, 22);
        Ellipse(g, 262, 54, 44, 15);
        Ellipse(g, 60, 62, 50, 14);
        Ellipse(g, 150, 60, 56, 14);
        Ellipse(g, 236, 70, 30, 10);
    };
    SoftShadow(cr, crown, 0, 6, 8, 0.25);
    Blob(cr, crown, leaf, 14, 76, 2);
    Fill(
        cr,
        [](cairo_t* g) {
            Ellipse(g, 80, 24, 40, 8);
            Ellipse(g, 180, 28, 42, 8);
            Ellipse(g, 16, 36, 26, 7);
            Ellipse(g, 262, 46, 20, 5);
        },
        WithAlpha(Mix(leaf.light, Hex(palette::kWhite), 0.2), 0.75));
    // Leaves at the tip of the parrot's branch.
    const auto tip = [](cairo_t* g) {
        Ellipse(g, 268, 178, 16, 7);
        Ellipse(g, 252, 174, 12, 6);
        Ellipse(g, 280, 186, 10, 5);
    };
    Blob(cr, tip, leaf, 168, 190, 1.2);
}

// The low acacia on the right: the monkey sits on its bare bough, whose upper side runs at
// y 326; its crown stays under the elephant's feet.
void RightAcacia(cairo_t* cr)
{
    const SShade& bark = Shade(0x9a6a42);
    const SShade& leaf = Shade(0x5aa83c);
    SoftShadow(
        cr, [](cairo_t* g) { Ellipse(g, 730, 384, 70, 9); }, 0, 0, 8, 0.22);
    const auto boughs = [](cairo_t* g) {
        safari::AcaciaTrunk(g, safari::kRightAcaciaTrunk);
        Tube(g, {{742, 336}, {700, 330}, {650, 334}, {592, 330}}, {15, 7});
        Tube(g, {{738, 334}, {724, 300}, {708, 286}, {690, 274}}, {12, 6});
        Tube(g, {{740, 334}, {756, 300}, {770, 284}, {786, 270}}, {12, 6});
    };
    SoftShadow(cr, boughs, 3, 4, 4, 0.2);
    Blob(cr, boughs, bark, 270, 386, 1.4);
    const auto crown = [](cairo_t* g) {
        Ellipse(g, 700, 262, 44, 14);
        Ellipse(g, 760, 256, 50, 16);
        Ellipse(g, 792, 266, 30, 12);
        Ellipse(g, 730, 272, 40, 10);
    };
    SoftShadow(cr, crown, 0, 5, 6, 0.22);
    Blob(cr, crown, leaf, 240, 282, 1.8);
    Fill(
        cr,
        [](cairo_t* g) {
            Ellipse(g, 748, 248, 26, 6);
            Ellipse(g, 694, 254, 20, 5);
        },
        WithAlpha(Mix(leaf.light, Hex(palette::kWhite), 0.2), 0.75));
    const auto tip = [](cairo_t* g) {
        Ellipse(g, 586, 324, 12, 6);
        Ellipse(g, 598, 318, 9, 5);
    };
    Blob(cr, tip, leaf, 312, 330, 1.2);
}

// The waterhole in the lower left: the flamingo wades in it (its foot at (164, 476)) and the
// frog sits on the sandy bank in front of it.
void Waterhole(cairo_t* cr)
{
    const auto bank = [](cairo_t* g) { safari::WaterholeBank(g, 572); };
    const SShade& sand = Shade(0xecd29a);
    ShadedSurface(cr, bank, sand, 380, 570, 2);
    const auto water = [](cairo_t* g) { safari::WaterholeWater(g, 512); };
    cairo_new_path(cr);
    water(cr);
    Stops(cr, 398, 512, {{0, 0xa8e2f4}, {0.5, 0x6cc3e6}, {1, 0x4aa8d8}});
    cairo_fill(cr);
    InnerShadow(cr, water, 3, 0.3);
    Stroke(cr, water, Shade(0x4aa8d8).dark, 2);
    // The sky's light on the water.
    Inside(cr, water, [&] {
        for (const auto& [x, y, w] : {std::tuple{60.0, 420.0, 70.0},
                                      {200.0, 430.0, 90.0},
                                      {110.0, 452.0, 60.0},
                                      {270.0, 462.0, 40.0},
                                      {40.0, 478.0, 40.0},
                                      {230.0, 488.0, 50.0}}) {
            Line(cr, x - w / 2, y, x + w / 2, y, Hex(palette::kWhite, 0.45), 3);
        }
    });
    // Lily pads.
    const SShade& pad = Shade(0x5fb548);
    for (const auto& [x, y, r] :
         {std::tuple{42.0, 440.0, 14.0}, {70.0, 460.0, 10.0}, {296.0, 438.0, 11.0}}) {
        const auto lily = [=](cairo_t* g) {
            cairo_save(g);
            cairo_translate(g, x, y);
            cairo_scale(g, 1, 0.45);
            cairo_move_to(g, 0, 0);
            cairo_arc(g, 0, 0, r, 0.3, 2 * M_PI - 0.3);
            cairo_close_path(g);
            cairo_restore(g);
        };
        ShadedSurface(cr, lily, pad, y - r * 0.45, y + r * 0.45, 1.4);
    }
    Disc(cr, 46, 436, 4, Hex(0xf7a3c4), Shade(0xf06aa0).dark, 1);
    Disc(cr, 46, 436, 1.6, Hex(palette::kYellow), Hex(palette::kYellow), 0.1);
    // Reeds at the left end of the pond.
    const SShade& reed = Shade(0x6aa844);
    for (const auto& [x, h, lean] :
         {std::tuple{14.0, 70.0, -4.0}, {24.0, 88.0, 2.0}, {34.0, 62.0, 8.0}, {8.0, 52.0, -8.0}}) {
        Line(cr, x, 404, x + lean, 404 - h, reed.dark, 4);
        Line(cr, x, 404, x + lean, 404 - h, reed.base, 2);
        if (h > 60) {
            const double cx = x + lean * 0.9, cy = 404 - h * 0.9;
            ShadedSurface(
                cr, [=](cairo_t* g) { RoundedRect(g, cx - 3.5, cy, 7, 18, 3.5); }, Shade(0x9a6236),
                cy, cy + 18, 1.2);
        }
    }
}

// A round bush with small blossoms.
void Bush(cairo_t* cr, double x, double y, double s, uint32_t blossom)
{
    const SShade& leaf = Shade(0x4f9f3a);
    const auto bush = [=](cairo_t* g) {
        Circle(g, x - 30 * s, y - 18 * s, 22 * s);
        Circle(g, x, y - 30 * s, 28 * s);
        Circle(g, x + 30 * s, y - 18 * s, 22 * s);
        RoundedRect(g, x - 50 * s, y - 22 * s, 100 * s, 24 * s, 12 * s);
    };
    SoftShadow(cr, bush, 0, 4 * s, 6 * s, 0.25);
    Blob(cr, bush, leaf, y - 58 * s, y, 2);
    Fill(
        cr,
        [=](cairo_t* g) {
            Ellipse(g, x - 6 * s, y - 46 * s, 14 * s, 7 * s);
            Ellipse(g, x - 34 * s, y - 30 * s, 9 * s, 5 * s);
            Ellipse(g, x + 28 * s, y - 30 * s, 9 * s, 5 * s);
        },
        WithAlpha(Mix(leaf.light, Hex(palette::kWhite), 0.25), 0.7));
    const SShade& petal = Shade(blossom);
    for (const auto& [dx, dy] : {std::pair{-28.0, -14.0},
                                 {-8.0, -34.0},
                                 {14.0, -20.0},
                                 {34.0, -10.0},
                                 {20.0, -44.0},
                                 {-36.0, -30.0},
                                 {0.0, -8.0}}) {
        const double fx = x + dx * s, fy = y + dy * s;
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5 - M_PI / 2;
            Disc(cr, fx + std::cos(a) * 3.2 * s, fy + std::sin(a) * 3.2 * s, 2.6 * s, petal.base,
                 petal.dark, 0.8);
        }
        Disc(cr, fx, fy, 2 * s, Hex(palette::kYellow), Shade(palette::kOrange).dark, 0.7);
    }
}

// A rock: lumps of stone joined into one pebble, lit from above.
void Rock(cairo_t* cr, std::initializer_list<std::tuple<double, double, double, double>> lumps,
          uint32_t colour)
{
    const std::vector<std::tuple<double, double, double, double>> parts(lumps);
    const auto path = [parts](cairo_t* g) {
        for (const auto& [x, y, rx, ry] : parts) Ellipse(g, x, y, rx, ry);
    };
    double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
    for (const auto& [x, y, rx, ry] : parts) {
        top = std::min(top, y - ry);
        bottom = std::max(bottom, y + ry);
        left = std::min(left, x - rx);
        right = std::max(right, x + rx);
    }
    SoftShadow(cr, path, 0, 4, 5, 0.3);
    Blob(cr, path, Shade(colour), top, bottom, 1.6);
    Gloss(cr, path, left + 6, top, (right - left) * 0.6, (bottom - top) * 0.5, 0.3);
}

// Soft drifts of lighter and darker grass over the middle plain, so that it reads as a wide
// grassland where no animal stands.
void PlainDrifts(cairo_t* cr)
{
    for (const auto& [x, y, rx, ry, light] : {std::tuple{300.0, 262.0, 170.0, 12.0, true},
                                              {620.0, 296.0, 150.0, 12.0, true},
                                              {470.0, 330.0, 190.0, 12.0, false},
                                              {200.0, 350.0, 140.0, 10.0, false},
                                              {700.0, 246.0, 110.0, 8.0, false}}) {
        SoftGlow(
            cr, [=](cairo_t* g) { Ellipse(g, x, y, rx, ry); }, 0, 0, ry * 1.4,
            light ? Hex(0xf2eba4, 0.45) : Hex(0xb7b45a, 0.3));
    }
}

void Background(cairo_t* cr, const SCanvas&)
{
    SavannaSky(cr);
    Mountain(cr);
    Hill(cr, {{0, 150}, {110, 140}, {240, 156}, {380, 150}, {560, 158}, {700, 142}, {800, 150}},
         Shade(0xb4d6b6), 140, 1.5);
    // The far plain, where the buffalo and the elephant stand.
    Hill(cr, {{0, 166}, {180, 160}, {400, 168}, {620, 158}, {800, 164}}, Shade(0xeadc98), 158, 1.5);
    SoftGlow(
        cr, [](cairo_t* g) { Ellipse(g, 420, 200, 360, 10); }, 0, 0, 10, Hex(0xd8c77e, 0.35));
    for (const auto& [x, y, r] : {std::tuple{130.0, 176.0, 7.0},
                                  {470.0, 180.0, 6.0},
                                  {700.0, 178.0, 8.0},
                                  {740.0, 180.0, 5.0},
                                  {30.0, 174.0, 5.0}}) {
        const auto shrub = [=](cairo_t* g) {
            Circle(g, x - r * 0.7, y - r * 0.2, r * 0.8);
            Circle(g, x + r * 0.5, y - r * 0.5, r);
            Circle(g, x + r * 1.4, y, r * 0.6);
        };
        Blob(cr, shrub, Shade(0x9cc27a), y - r * 1.5, y + r, 0.9);
    }
    FarAcacia(cr, 300, 176, 0.9, 0x9cc27a);
    FarAcacia(cr, 222, 168, 0.6, 0xa7c98a);
    FarAcacia(cr, 548, 172, 0.7, 0xa7c98a);
    for (const auto& [x, y] :
         {std::pair{260.0, 200.0}, {470.0, 196.0}, {600.0, 206.0}, {20.0, 190.0}, {760.0, 214.0}}) {
        GrassTuft(cr, x, y, 10, 0xcbbf6a);
    }
    // The middle plain, where the lion rests and the zebra stands.
    Hill(cr, {{0, 232}, {170, 224}, {420, 236}, {640, 226}, {800, 232}}, Shade(0xd9d275), 224, 2);
    PlainDrifts(cr);
    for (const auto& [x, y] : {std::pair{330.0, 262.0},
                               {590.0, 348.0},
                               {540.0, 262.0},
                               {300.0, 336.0},
                               {440.0, 250.0},
                               {110.0, 248.0}}) {
        GrassTuft(cr, x, y, 18, 0xb9b44e);
    }
    LeftAcacia(cr);
    // The near ground, green by the water.
    Hill(cr, {{0, 364}, {200, 372}, {430, 382}, {640, 372}, {800, 378}}, Shade(0xa8cf5a), 364, 2.5);
    RightAcacia(cr);
    Waterhole(cr);
    // The bare, sandy ground round the rock the snake lies on, the rock and stones beside it.
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 566, 512);
            cairo_curve_to(g, 570, 484, 640, 470, 700, 472);
            cairo_curve_to(g, 760, 474, 800, 484, 800, 500);
            cairo_line_to(g, 800, 548);
            cairo_curve_to(g, 740, 556, 620, 556, 580, 544);
            cairo_curve_to(g, 566, 538, 564, 526, 566, 512);
            cairo_close_path(g);
        },
        Shade(0xe6d29a), 470, 556, 1.6);
    Rock(cr, {{680, 520, 92, 22}, {620, 512, 44, 18}, {742, 510, 40, 16}, {700, 506, 46, 14}},
         0xcfc2a8);
    Rock(cr, {{548, 540, 18, 10}, {562, 544, 12, 8}}, 0xc6bba4);
    // Bushes in flower where the wasp flies, and grass along the front.
    Bush(cr, 420, 478, 0.9, palette::kPink);
    Bush(cr, 520, 548, 0.8, palette::kYellow);
    for (const auto& [x, y, h] : {std::tuple{360.0, 540.0, 26.0},
                                  {460.0, 552.0, 22.0},
                                  {590.0, 470.0, 20.0},
                                  {780.0, 460.0, 24.0},
                                  {350.0, 420.0, 22.0},
                                  {560.0, 410.0, 18.0},
                                  {480.0, 400.0, 16.0},
                                  {140.0, 570.0, 24.0},
                                  {780.0, 560.0, 26.0}}) {
        GrassTuft(cr, x, y, h, 0x7fb344);
    }
    Meadow(cr, 9, 12, {{440, 560}, {392, 470}, {0, 0}, 0, 0.03});
    for (const auto& [x, y, h] : {std::tuple{16.0, 382.0, 62.0},
                                  {90.0, 314.0, 40.0},
                                  {322.0, 314.0, 36.0},
                                  {568.0, 348.0, 42.0},
                                  {346.0, 550.0, 54.0},
                                  {784.0, 502.0, 64.0},
                                  {552.0, 492.0, 44.0}}) {
        TallGrass(cr, x, y, h, 0xb7c04e);
    }
}

// ---------------------------------------------------------------------------------------------
// The parrot, 150 x 145 at (100, 55): a scarlet macaw perched on the acacia's branch (its feet
// at y 131), facing the savanna. Frame 0 sits with folded wings; then the wings beat up (beak
// open, calling), down, and half up before folding again.

// A spread macaw wing from its shoulder at the origin along +x, length long: red coverts, a
// yellow band and blue flight feathers with rounded tips; its root is round, as it is mostly
// hidden in the body.
void MacawWing(cairo_t* cr, double length, bool far)
{
    const double l = length;
    const auto wing = [=](cairo_t* g) { safari::SpreadWing(g, l, safari::kParrotWing); };
    const SShade& blue = Shade(far ? 0x2f73c0 : palette::kBlue);
    ShadedSurface(cr, wing, blue, -16, 20, 1.6);
    Inside(cr, wing, [&] {
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, l * 0.1, -1, l * 0.48, 17); },
            Hex(far ? 0xe8b92e : palette::kYellow));
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, -2, -1, l * 0.36, 17); },
            Hex(far ? 0xc93b30 : palette::kRed));
        // The edges between the flight feathers.
        for (int i = 1; i < 5; ++i) {
            const auto [x1, y1] = safari::FeatherEdge(l, i, safari::kParrotWing);
            Line(cr, x1, y1, x1 - l * 0.2, y1 - 7, WithAlpha(blue.dark, 0.55), 1.1);
        }
    });
    Stroke(cr, wing, blue.dark, 1.6);
}

void DrawParrot(cairo_t* cr, const SCanvas& c)
{
    const SShade& red = Shade(palette::kRed);
    const SShade& blue = Shade(palette::kBlue);
    const int f = c.frame;
    const bool calling = f == 1 || f == 2;
    // The wing's angle from the shoulder: folded in frame 0, then up, down and half up.
    const double wingAngle[] = {0, -2.15, 2.45, -2.85};
    const SPt shoulder{84, 70};
    // The far wing, behind the body.
    if (f > 0) {
        Scaled(cr, shoulder.x + 4, shoulder.y - 4, 1, [&] {
            cairo_rotate(cr, wingAngle[f] + (f == 2 ? -0.35 : 0.35));
            MacawWing(cr, 60, true);
        });
    }
    // The long tail, red with blue tips, hanging behind the branch.
    const auto tail = [](cairo_t* g) {
        Tube(g, {{70, 104}, {58, 118}, {40, 130}, {18, 138}}, {20, 7});
        Tube(g, {{74, 108}, {66, 122}, {50, 134}, {34, 140}}, {14, 6});
    };
    Blob(cr, tail, red, 100, 145, 1.4);
    Inside(cr, tail, [&] {
        Fill(
            cr, [](cairo_t* g) { Ellipse(g, 16, 146, 30, 16); }, blue.base);
        Line(cr, 64, 114, 24, 140, WithAlpha(red.dark, 0.6), 1.2);
    });
    // Feet round the branch.
    const SShade& foot = Shade(0x8c8e9c);
    for (const double x : {72.0, 90.0}) {
        const auto toes = [=](cairo_t* g) {
            RoundedRect(g, x - 2.5, 120, 5, 10, 2.5);
            Ellipse(g, x - 3.8, 131, 4.2, 3);
            Ellipse(g, x + 3.8, 131, 4.2, 3);
        };
        Blob(cr, toes, foot, 120, 134, 1.1);
        for (const double dx : {-7.0, 7.0}) Disc(cr, x + dx, 132.5, 1.2, foot.dark, foot.dark, 0.1);
    }
    // Body and head.
    const auto body = [](cairo_t* g) {
        TurnedEllipse(g, 80, 88, 25, 38, 0.32);
        Circle(g, 94, 46, 21);
    };
    Blob(cr, body, red, 24, 126, 1.8);
    Gloss(cr, body, 78, 26, 34, 26, 0.35);
    // The white bare face round the eye, with fine lines of small feathers.
    const SShade& face = Shade(0xfaf3ec);
    const auto patch = [](cairo_t* g) { TurnedEllipse(g, 102, 46, 11, 9, -0.2); };
    ShadedSurface(cr, patch, face, 37, 55, 1);
    for (const double dy : {-3.0, 1.0, 5.0})
        Line(cr, 96, 48 + dy, 101, 47 + dy, Hex(0xe4b2b0, 0.9), 0.9);
    Eye(cr, 103, 43, 5.5, 1, 0, Mix(red.dark, Hex(palette::kInk), 0.2));
    // The hooked beak: pale horn above, dark below; it opens as the parrot calls.
    const SShade& horn = Shade(0xf2e8d4);
    const SShade& jaw = Shade(0x4b5063);
    const double open = calling ? 0.5 : 0;
    Turned(cr, 112, 52, open, [&] {
        ShadedSurface(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 110, 51);
                cairo_curve_to(g, 116, 52, 122, 54, 122, 58);
                cairo_curve_to(g, 118, 63, 112, 62, 108, 58);
                cairo_close_path(g);
            },
            jaw, 51, 62, 1.1);
    });
    if (calling) {
        Fill(
            cr, [](cairo_t* g) { Ellipse(g, 115, 55, 5, 3); }, Hex(0xe27a8a));
    }
    Turned(cr, 112, 42, calling ? -0.12 : 0, [&] {
        const auto upper = [](cairo_t* g) { safari::ParrotUpperBeak(g); };
        ShadedSurface(cr, upper, horn, 32, 60, 1.3);
        Gloss(cr, upper, 110, 32, 14, 10, 0.5);
    });
    // The near wing: folded along the side, or spread.
    if (f == 0) {
        const auto wing = [](cairo_t* g) { safari::ParrotFoldedWing(g); };
        ShadedSurface(cr, wing, blue, 62, 128, 1.6);
        Inside(cr, wing, [&] {
            Fill(
                cr, [](cairo_t* g) { TurnedEllipse(g, 86, 78, 16, 22, 0.5); },
                Hex(palette::kYellow));
            Fill(
                cr, [](cairo_t* g) { TurnedEllipse(g, 90, 70, 12, 14, 0.5); }, red.base);
            for (const double t : {0.45, 0.62, 0.8})
                Line(cr, 90 - 40 * t + 10, 62 + 66 * t - 12, 58 + 0 * t, 120 - (1 - t) * 10,
                     WithAlpha(blue.dark, 0.45), 1);
        });
        Stroke(cr, wing, blue.dark, 1.6);
    } else {
        Scaled(cr, shoulder.x, shoulder.y, 1, [&] {
            cairo_rotate(cr, wingAngle[f]);
            MacawWing(cr, f == 3 ? 76 : 70, false);
        });
    }
}

// ---------------------------------------------------------------------------------------------
// The buffalo, 200 x 105 at (335, 80): a dark Cape buffalo on the far plain, facing the viewer
// with its heavy curved horns. Frame 1 lifts its head and swishes its tail; frame 2 lowers the
// head halfway with the tail swinging back.

void DrawBuffalo(cairo_t* cr, const SCanvas& c)
{
    const SShade& hide = Shade(0x5e5868);
    const SShade& hideFar = Shade(0x4e4858);
    const SShade& horn = Shade(0xdccfb4);
    const int f = c.frame;
    const double lift[] = {0, -9, -4};
    const double swish[] = {0, 1, -0.5};
    GroundShadow(cr, 112, 99, 84, 4.5, 0.35);
    // The tail with its tuft.
    const double tx = 188 + swish[f] * 6, ty = 84 - std::abs(swish[f]) * 10;
    Fill(
        cr,
        [=](cairo_t* g) {
            Tube(g, {{172, 40}, {182, 48}, {tx - 4, ty - 20}, {tx, ty}}, {4.5, 3.5});
        },
        hide.dark);
    ShadedSurface(
        cr, [=](cairo_t* g) { TurnedEllipse(g, tx, ty + 3, 4, 7, swish[f] * -0.4); }, hideFar, ty,
        ty + 10, 1.2);
    // The far legs.
    const auto farLegs = [](cairo_t* g) {
        RoundedRect(g, 86, 66, 15, 32, 6);
        RoundedRect(g, 160, 64, 15, 34, 6);
    };
    Blob(cr, farLegs, hideFar, 60, 98, 1.5);
    // Body, near legs and neck.
    const auto body = [](cairo_t* g) {
        Ellipse(g, 120, 56, 58, 28);
        Ellipse(g, 88, 46, 32, 24);
        RoundedRect(g, 66, 66, 17, 34, 7);
        RoundedRect(g, 142, 66, 17, 34, 7);
        Ellipse(g, 60, 58, 20, 20);
    };
    Blob(cr, body, hide, 22, 100, 1.8);
    Gloss(cr, body, 70, 24, 90, 26, 0.25);
    // Hooves.
    for (const auto& [x, w] : {std::pair{66.0, 17.0}, {86.0, 15.0}, {142.0, 17.0}, {160.0, 15.0}}) {
        Fill(
            cr, [=](cairo_t* g) { RoundedRect(g, x + 1, 93, w - 2, 5, 2); }, Hex(0x3a3440));
    }
    // The head, lifted in frame 1.
    cairo_save(cr);
    cairo_translate(cr, 0, lift[f]);
    const auto ears = [](cairo_t* g) {
        TurnedEllipse(g, 14, 50, 11, 5.5, 0.2);
        TurnedEllipse(g, 66, 50, 11, 5.5, -0.2);
    };
    Blob(cr, ears, hide, 44, 56, 1.4);
    Fill(
        cr,
        [](cairo_t* g) {
            TurnedEllipse(g, 12, 50, 6, 2.5, 0.2);
            TurnedEllipse(g, 68, 50, 6, 2.5, -0.2);
        },
        Hex(0xc99aa6));
    const auto head = [](cairo_t* g) {
        Ellipse(g, 40, 58, 20, 23);
        Ellipse(g, 40, 74, 16, 11);
    };
    Blob(cr, head, hide, 36, 86, 1.8);
    ShadedSurface(
        cr, [](cairo_t* g) { Ellipse(g, 40, 75, 14, 9.5); }, Shade(0x958a98), 66, 85, 1.2);
    Fill(
        cr,
        [](cairo_t* g) {
            Ellipse(g, 34.5, 75, 2.6, 3.2);
            Ellipse(g, 45.5, 75, 2.6, 3.2);
        },
        Hex(0x3a3440));
    Smile(cr, 35, 45, 81, 2.5, Hex(0x3a3440), 1.3);
    Eye(cr, 32, 56, 4.6, 0, 0.4, hide.dark);
    Eye(cr, 48, 56, 4.6, 0, 0.4, hide.dark);
    // The horns: a heavy boss on the brow, sweeping out and down, then up to the tips.
    const auto horns = [](cairo_t* g) {
        Tube(g, {{34, 40}, {16, 34}, {2, 48}, {9, 24}}, {13, 4});
        Tube(g, {{46, 40}, {64, 34}, {78, 48}, {71, 24}}, {13, 4});
        Ellipse(g, 40, 39, 15, 7);
    };
    Blob(cr, horns, horn, 24, 50, 1.4);
    Gloss(cr, horns, 20, 30, 40, 8, 0.4);
    Line(cr, 30, 38, 50, 38, WithAlpha(horn.dark, 0.6), 1);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The elephant, 230 x 190 at (550, 35): a grey elephant on the far plain facing left, with a big
// ear and a long trunk. Frame 0 lets the trunk hang; frame 1 swings it forward, frame 2 raises
// it high, trumpeting, and frame 3 brings it down again.

void DrawElephant(cairo_t* cr, const SCanvas& c)
{
    const SShade& skin = Shade(0xa3aec0);
    const SShade& skinFar = Shade(0x8d98ab);
    const SShade& ivory = Shade(0xfbf3e0);
    const int f = c.frame;
    cairo_save(cr);
    cairo_translate(cr, 6, 0);
    GroundShadow(cr, 132, 182, 92, 5.5, 0.35);
    // The tail.
    Fill(
        cr, [](cairo_t* g) { safari::ElephantTail(g, Tube); }, skin.dark);
    ShadedSurface(
        cr, [](cairo_t* g) { Ellipse(g, 212, 143, 3.5, 6); }, Shade(0x6a6f80), 137, 149, 1);
    // The far legs.
    const auto farLegs = [](cairo_t* g) {
        RoundedRect(g, 102, 124, 24, 56, 9);
        RoundedRect(g, 176, 120, 24, 58, 9);
    };
    Blob(cr, farLegs, skinFar, 120, 180, 1.6);
    // The trunk of each frame: down, forward, raised high, coming down.
    const auto trunk = [f](cairo_t* g) { safari::ElephantTrunk(g, f, Tube, 17); };
    const auto body = [&](cairo_t* g) {
        safari::ElephantBody(g);
        trunk(g);
    };
    Blob(cr, body, skin, 38, 182, 2);
    Gloss(cr, body, 64, 40, 140, 40, 0.3);
    // The open mouth under the raised trunk.
    if (f == 2) {
        ShadedSurface(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 46, 96);
                cairo_curve_to(g, 48, 112, 62, 116, 68, 104);
                cairo_curve_to(g, 62, 100, 52, 98, 46, 96);
                cairo_close_path(g);
            },
            Shade(0xd35a6a), 96, 114, 1.4);
    }
    // The rings of the trunk.
    Inside(cr, trunk, [&] {
        const double ys[][2] = {{120, 150}, {80, 110}, {40, 80}, {100, 130}};
        for (double y = ys[f][0]; y <= ys[f][1]; y += 9)
            Line(cr, -10, y, 60, y + 4, WithAlpha(skin.dark, 0.35), 1.2);
    });
    // The tusk.
    Fill(
        cr,
        [](cairo_t* g) {
            Tube(g, {{52, 104}, {44, 112}, {36, 116}, {26, 116}}, {8, 4});
        },
        ivory.dark);
    Fill(
        cr,
        [](cairo_t* g) {
            Tube(g, {{52, 104}, {44, 112}, {36, 116}, {26, 116}}, {5.5, 1.8});
        },
        ivory.base);
    // Toenails.
    for (const double x : {72.0, 150.0}) {
        for (const double dx : {6.0, 14.0, 22.0})
            Fill(
                cr, [=](cairo_t* g) { Ellipse(g, x + dx, 180, 3.4, 2.4); }, ivory.base);
    }
    // The eye, the cheek and the big ear flapping out as it trumpets.
    Cheek(cr, 64, 94, 9, 5);
    Eye(cr, 58, 70, 6, -1, 0, skin.dark);
    Stroke(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 50, 60);
            cairo_curve_to(g, 54, 57, 60, 57, 64, 59);
        },
        skin.dark, 1.4);
    const double flap = f == 2 ? 1.12 : (f == 0 ? 1.0 : 1.05);
    cairo_save(cr);
    cairo_translate(cr, 90, 80);
    cairo_scale(cr, flap, 1);
    cairo_translate(cr, -90, -80);
    const auto ear = [](cairo_t* g) { safari::ElephantEar(g); };
    SoftShadow(cr, ear, 3, 3, 4, 0.25);
    ShadedSurface(cr, ear, skin, 40, 136, 1.8);
    Fill(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 98, 56);
            cairo_curve_to(g, 114, 48, 132, 58, 130, 84);
            cairo_curve_to(g, 128, 106, 116, 118, 106, 122);
            cairo_curve_to(g, 96, 104, 92, 76, 98, 56);
            cairo_close_path(g);
        },
        Hex(0xe8b4bf, 0.8));
    Gloss(cr, ear, 92, 40, 40, 30, 0.3);
    cairo_restore(cr);
    // Trumpeting: a few lines of sound from the raised trunk.
    if (f == 2) {
        for (const double r : {9.0, 15.0, 21.0}) {
            Stroke(
                cr, [=](cairo_t* g) { cairo_arc(g, 38, 20, r, -0.5, 0.5); },
                Hex(palette::kWhite, 0.9), 2.2);
        }
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The lion, 210 x 105 at (100, 205): a golden lion lying in the acacia's shade with its paws
// forward, its maned head turned to the viewer. Frame 1 lifts the head and roars; frame 2 closes
// the mouth halfway and flicks the tail.

// The mane: a ring of round locks round (x, y).
void ManePath(cairo_t* cr, double x, double y, double r)
{
    Circle(cr, x, y, r * 0.86);
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        Circle(cr, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8, r * 0.3);
    }
}

void DrawLion(cairo_t* cr, const SCanvas& c)
{
    const SShade& coat = Shade(0xf2b84b);
    const SShade& coatFar = Shade(0xdca13c);
    const SShade& mane = Shade(0xc8692c);
    const SShade& muzzle = Shade(0xfff1d6);
    const int f = c.frame;
    const bool roaring = f == 1;
    GroundShadow(cr, 106, 98, 94, 5, 0.35);
    // The tail, curling up behind, with its dark tuft.
    const SPt tip = f == 2 ? SPt{16, 46} : SPt{9, 60};
    const std::vector<SPt> tail = {{40, 86}, {20, 98}, {2, 88}, tip};
    Fill(
        cr,
        [&](cairo_t* g) {
            Tube(g, tail, {7, 5});
        },
        coat.dark);
    Fill(
        cr,
        [&](cairo_t* g) {
            Tube(g, tail, {4.5, 2.6});
        },
        coat.base);
    ShadedSurface(
        cr, [=](cairo_t* g) { TurnedEllipse(g, tip.x + 1, tip.y - 4, 5, 8, f == 2 ? 0.5 : 0.2); },
        mane, tip.y - 12, tip.y + 4, 1.2);
    // The far front leg, stretched forward on the ground.
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            Tube(g, {{130, 82}, {152, 86}, {176, 86}, {194, 84}}, {15, 13});
        },
        coatFar, 80, 96, 1.6);
    // Body, haunch and hind foot.
    const auto body = [](cairo_t* g) {
        Ellipse(g, 90, 72, 58, 24);
        Ellipse(g, 56, 70, 31, 26);
        Ellipse(g, 70, 92, 24, 7);
    };
    Blob(cr, body, coat, 44, 100, 1.8);
    Gloss(cr, body, 40, 46, 100, 20, 0.3);
    // The line of the thigh and the toes of the hind foot.
    Stroke(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 38, 58);
            cairo_curve_to(g, 50, 48, 76, 54, 80, 76);
            cairo_curve_to(g, 82, 84, 78, 88, 74, 90);
        },
        WithAlpha(coat.dark, 0.6), 1.4);
    for (const double y : {91.0, 95.0}) Line(cr, 88, y, 93, y, WithAlpha(coat.dark, 0.8), 1.1);
    // The head: mane, ears and face, lifted and tilted back as it roars.
    const double lift = roaring ? -4 : (f == 2 ? -2 : 0);
    cairo_save(cr);
    cairo_translate(cr, -16, 0);
    Turned(cr, 160, 60, roaring ? -0.1 : 0, [&] {
        cairo_translate(cr, 0, lift);
        const auto locks = [](cairo_t* g) { ManePath(g, 162, 50, 38); };
        SoftShadow(cr, locks, 0, 3, 5, 0.25);
        Blob(cr, locks, mane, 8, 88, 1.8);
        // A second, lighter ring of locks inside.
        Fill(
            cr, [](cairo_t* g) { ManePath(g, 162, 50, 30); }, WithAlpha(mane.light, 0.55));
        const auto ears = [](cairo_t* g) {
            Circle(g, 146, 26, 7.5);
            Circle(g, 178, 26, 7.5);
        };
        Blob(cr, ears, coat, 18, 34, 1.4);
        Fill(
            cr,
            [](cairo_t* g) {
                Circle(g, 146, 27, 4);
                Circle(g, 178, 27, 4);
            },
            Hex(0xc97a52));
        const auto face = [](cairo_t* g) {
            Ellipse(g, 162, 48, 23, 22);
            Ellipse(g, 162, 62, 15, 12);
        };
        Blob(cr, face, coat, 26, 74, 1.6);
        Gloss(cr, face, 146, 26, 32, 14, 0.35);
        Cheek(cr, 146, 56, 6, 4);
        Cheek(cr, 178, 56, 6, 4);
        if (roaring) {
            ShutEye(cr, 153, 43, 5, coat.dark);
            ShutEye(cr, 171, 43, 5, coat.dark);
        } else {
            Eye(cr, 153, 42, 5.5, 0, 0.3, Mix(coat.dark, Hex(palette::kInk), 0.2));
            Eye(cr, 171, 42, 5.5, 0, 0.3, Mix(coat.dark, Hex(palette::kInk), 0.2));
        }
        // The mouth: open wide with its fangs and tongue when roaring, half open after.
        const double open = roaring ? 11 : (f == 2 ? 5 : 0);
        if (open > 0) {
            const auto mouth = [=](cairo_t* g) { Ellipse(g, 162, 66 + open * 0.4, 9, open); };
            ShadedSurface(cr, mouth, Shade(0x9c3b44), 66 - open * 0.6, 66 + open, 1.4);
            Inside(cr, mouth, [&] {
                Fill(
                    cr, [=](cairo_t* g) { Ellipse(g, 162, 66 + open * 1.3, 7, open * 0.6); },
                    Hex(0xf07a8a));
            });
            for (const double x : {156.5, 167.5}) {
                Fill(
                    cr,
                    [=](cairo_t* g) {
                        Polygon(g, {{x - 2.2, 61}, {x + 2.2, 61}, {x, 61 + open * 0.45}});
                    },
                    Hex(palette::kWhite));
            }
        }
        const auto snout = [](cairo_t* g) {
            Ellipse(g, 156, 58, 7.5, 6);
            Ellipse(g, 168, 58, 7.5, 6);
        };
        Blob(cr, snout, muzzle, 52, 64, 1);
        for (const auto& [x, y] :
             {std::pair{153.0, 57.0}, {151.0, 60.0}, {171.0, 57.0}, {173.0, 60.0}}) {
            Disc(cr, x, y, 0.8, WithAlpha(coat.dark, 0.7), WithAlpha(coat.dark, 0.7), 0.1);
        }
        const auto nose = [](cairo_t* g) {
            cairo_move_to(g, 156, 51);
            cairo_curve_to(g, 160, 49.5, 164, 49.5, 168, 51);
            cairo_curve_to(g, 167, 55, 164, 57, 162, 57.5);
            cairo_curve_to(g, 160, 57, 157, 55, 156, 51);
            cairo_close_path(g);
        };
        ShadedSurface(cr, nose, Shade(0x9a5444), 50, 58, 1);
        if (open == 0) {
            Smile(cr, 155, 162, 64, 2.5, coat.dark, 1.3);
            Smile(cr, 162, 169, 64, 2.5, coat.dark, 1.3);
        }
    });
    cairo_restore(cr);
    // The near front leg in front of the chest, its paw stretched out under the chin.
    const auto leg = [](cairo_t* g) {
        Tube(g, {{118, 82}, {144, 93}, {176, 93}, {196, 90}}, {19, 13});
        Ellipse(g, 194, 90, 10, 6.5);
    };
    Blob(cr, leg, coat, 84, 102, 1.8);
    Gloss(cr, leg, 130, 83, 70, 6, 0.3);
    for (const double dy : {-2.5, 2.5})
        Line(cr, 198, 90 + dy, 204, 90 + dy, WithAlpha(coat.dark, 0.8), 1.1);
    for (const double dy : {-2.0, 2.0})
        Line(cr, 190, 85 + dy, 196, 85 + dy, WithAlpha(coatFar.dark, 0.8), 1.1);
    // Roaring: lines of sound beside the mane.
    if (roaring) {
        for (const double r : {7.0, 13.0}) {
            Stroke(
                cr, [=](cairo_t* g) { cairo_arc(g, 186, 40, r, -0.7, 0.5); },
                Hex(palette::kWhite, 0.9), 2.2);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The zebra, 220 x 155 at (330, 190): a striped zebra standing on the plain, facing left. Over
// its frames it nods (frames 1 to 3, lowest in frame 2), then kicks a hind leg back (frame 4)
// and sets it down again (frame 5).

void DrawZebra(cairo_t* cr, const SCanvas& c)
{
    const SShade& coat = Shade(0xfbfaf6);
    const SShade& coatFar = Shade(0xe6e7ee);
    const SColour stripe = Hex(0x30344a);
    const SShade& snout = Shade(0x4d5064);
    const int f = c.frame;
    const auto& nod = safari::kZebraNod;
    const auto& kick = safari::kZebraKick;
    const SPt neckRoot = safari::kZebraNeckRoot, hip = safari::kZebraHip;
    // The zebra is drawn a little smaller than its own coordinates, standing on the bottom.
    cairo_save(cr);
    cairo_translate(cr, 0, c.height * 0.045);
    cairo_scale(cr, 0.955, 0.955);
    GroundShadow(cr, 128, 149, 80, 4.5, 0.35);
    // One leg from its top (x, top) down to the hoof at y 148.
    const auto leg = [](double x, double top, double w) {
        return [=](cairo_t* g) { safari::ZebraLeg(g, Tube, x, top, w); };
    };
    const auto legStripes = [&](double x, double from) {
        for (double y = from; y < 138; y += 8.5) Line(cr, x - 12, y, x + 12, y + 2, stripe, 3.8);
        Fill(
            cr, [=](cairo_t* g) { cairo_rectangle(g, x - 12, 140, 24, 10); }, stripe);
    };
    // The tail, swinging when it kicks.
    const double swing = kick[f] * 14;
    const std::vector<SPt> tail = safari::ZebraTail(swing);
    Fill(
        cr,
        [&](cairo_t* g) {
            Tube(g, tail, {5, 3.5});
        },
        coat.dark);
    Fill(
        cr,
        [&](cairo_t* g) {
            Tube(g, tail, {2.6, 1.6});
        },
        coat.base);
    ShadedSurface(
        cr, [=](cairo_t* g) { TurnedEllipse(g, 198 - swing, 112, 4, 8, swing * 0.03); },
        Shade(0x30344a), 104, 120, 1);
    // The far legs, a little greyer, with their stripes.
    for (const double x : {112.0, 152.0}) {
        const auto path = leg(x, 82, 15);
        Blob(cr, path, coatFar, 82, 148, 1.5);
        Inside(cr, path, [&] { legStripes(x, 100); });
    }
    // The parts that move are drawn in their own turned frames.
    const auto neck = [](cairo_t* g) { safari::ZebraNeck(g, Tube); };
    const auto head = [](cairo_t* g) { safari::ZebraHead(g, Tube); };
    const auto kicking = [](cairo_t* g) { safari::ZebraKickingLeg(g, Tube); };
    const auto body = [](cairo_t* g) { safari::ZebraBody(g); };
    // The upright mane along the back of the neck, behind it.
    const std::vector<SPt> maneLine(std::begin(safari::kZebraManeLine),
                                    std::end(safari::kZebraManeLine));
    Turned(cr, neckRoot.x, neckRoot.y, nod[f], [&] {
        const auto mane = [&](cairo_t* g) { Tube(g, maneLine, {10, 8}); };
        ShadedSurface(cr, mane, coat, 8, 56, 1.4);
        Inside(cr, mane, [&] {
            for (int i = 0; i < 8; ++i) {
                const SPt p =
                    BezierAt(maneLine[0], maneLine[1], maneLine[2], maneLine[3], 0.06 + i * 0.125);
                Line(cr, p.x - 7, p.y + 5, p.x + 7, p.y - 5, stripe, 3);
            }
        });
    });
    const auto figure = [&](cairo_t* g) { safari::Zebra(g, f, Tube); };
    const SPt* neckLine = safari::kZebraNeckLine;
    const SPt* faceLine = safari::kZebraFaceLine;
    Blob(cr, figure, coat, 30, 148, 1.8);
    // The stripes, each set kept inside its part: bending down the body, round the rump,
    // across the legs, the neck and the face.
    Inside(cr, body, [&] {
        for (int i = 0; i < 7; ++i) {
            const double x = 86 + i * 11;
            Stroke(
                cr, [=](cairo_t* g) { safari::ZebraBodyStripe(g, x); }, stripe, 5.2);
        }
        for (int i = 0; i < 3; ++i) {
            Stroke(
                cr, [=](cairo_t* g) { safari::ZebraRumpStripe(g, i); }, stripe, 5);
        }
    });
    Inside(cr, leg(96, 82, 16), [&] { legStripes(96, 102); });
    Turned(cr, hip.x, hip.y, kick[f], [&] { Inside(cr, kicking, [&] { legStripes(170, 104); }); });
    // The neck's stripes, which stop where the body's begin.
    Outside(
        cr, [](cairo_t* g) { Ellipse(g, 132, 70, 58, 28); },
        [&] {
            Turned(cr, neckRoot.x, neckRoot.y, nod[f], [&] {
                Inside(cr, neck, [&] {
                    for (int i = 0; i < 6; ++i) {
                        const SPt p = BezierAt(neckLine[0], neckLine[1], neckLine[2], neckLine[3],
                                               0.08 + i * 0.15);
                        Line(cr, p.x - 16, p.y + 16, p.x + 16, p.y - 15, stripe, 4.6);
                    }
                });
            });
        });
    Turned(cr, neckRoot.x, neckRoot.y, nod[f], [&] {
        Inside(cr, head, [&] {
            for (int i = 0; i < 3; ++i) {
                const SPt p =
                    BezierAt(faceLine[0], faceLine[1], faceLine[2], faceLine[3], 0.42 + i * 0.17);
                Line(cr, p.x + 1.5, p.y + 1.5, p.x - 12, p.y - 12, stripe, 3);
            }
            for (const double a : {-2.6, -2.1})
                Line(cr, 60 + std::cos(a) * 8, 26 + std::sin(a) * 8, 60 + std::cos(a) * 18,
                     26 + std::sin(a) * 18, stripe, 3);
        });
        // The dark muzzle with its nostril and a smile.
        const auto muzzle = [](cairo_t* g) { TurnedEllipse(g, 27, 58, 12, 10.5, 0.6); };
        Inside(cr, head, [&] { ShadedSurface(cr, muzzle, snout, 48, 70, 0); });
        Fill(
            cr, [](cairo_t* g) { TurnedEllipse(g, 21, 54, 2.4, 3.4, 0.5); }, Hex(0x25283a));
        Smile(cr, 22, 32, 64, 2, Hex(0x8f93a8), 1.3);
        // The ears.
        const auto ears = [](cairo_t* g) {
            TurnedEllipse(g, 62, 10, 5.5, 11, -0.3);
            TurnedEllipse(g, 72, 12, 5, 10, 0.15);
        };
        Blob(cr, ears, coat, 0, 24, 1.4);
        Fill(
            cr,
            [](cairo_t* g) {
                TurnedEllipse(g, 62, 11, 2.4, 6, -0.3);
                TurnedEllipse(g, 72, 13, 2.2, 5.5, 0.15);
            },
            Hex(0xd9a6b2));
        Eye(cr, 52, 31, 5.2, -0.8, 0.2, coat.dark);
        Cheek(cr, 44, 44, 5, 3.5);
    });
    Gloss(cr, body, 80, 42, 100, 22, 0.35);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The monkey, 175 x 110 at (585, 230): a brown monkey sitting on the low acacia's bough (its
// feet at y 97), its long tail curling out to the right. Frame 1 waves an arm; frame 2 jumps up
// with both arms raised.

void DrawMonkey(cairo_t* cr, const SCanvas& c)
{
    const SShade& fur = Shade(0x9b6437);
    const SShade& furFar = Shade(0x86542d);
    const SShade& skin = Shade(0xf1cfa2);
    const int f = c.frame;
    const double up = f == 2 ? -6 : 0;
    // The raised hands: the far one waving, both up in the jump.
    const SPt farHand = f == 2 ? SPt{110, 24} : SPt{100, 18};
    const SPt nearHand{16, 24};
    const auto openHand = [](SPt at, double tilt) {
        return [=](cairo_t* g) {
            Circle(g, at.x, at.y, 6.5);
            for (const double a : {-0.8, -0.27, 0.27, 0.8}) {
                const double b = a + tilt - M_PI / 2;
                TurnedEllipse(g, at.x + std::cos(b) * 7, at.y + std::sin(b) * 7, 2.2, 4,
                              b + M_PI / 2);
            }
        };
    };
    // The tail, from behind the body out to a curl.
    const double curl = f == 0 ? 0 : (f == 1 ? 6 : -8);
    const auto tail = [=](cairo_t* g) {
        Tube(g,
             {{70, 86 + up},
              {104, 104},
              {140, 104},
              {150, 78 + curl},
              {156, 60 + curl},
              {140, 50 + curl},
              {134, 62 + curl}},
             {9, 7, 6});
    };
    ShadedSurface(cr, tail, fur, 50, 108, 1.6);
    cairo_save(cr);
    cairo_translate(cr, 0, up);
    // Far arm and leg, behind the body.
    const auto farLimbs = [=](cairo_t* g) {
        Tube(g, {{78, 84}, {92, 84}, {94, 96}, {84, 99}}, {15, 11});
        if (f == 0)
            Tube(g, {{76, 58}, {90, 70}, {90, 82}, {82, 88}}, {11, 9});
        else
            Tube(g, {{76, 56}, {92, 46}, {farHand.x, farHand.y + 16}, farHand}, {11, 9});
    };
    ShadedSurface(cr, farLimbs, furFar, 10, 100, 1.6);
    // Hands and feet of the far side.
    ShadedSurface(
        cr, [](cairo_t* g) { Ellipse(g, 84, 99, 7, 4); }, skin, 95, 103, 1.2);
    if (f == 0) {
        ShadedSurface(
            cr, [](cairo_t* g) { Circle(g, 82, 88, 5.5); }, skin, 83, 93, 1.2);
    } else {
        Blob(cr, openHand(farHand, f == 2 ? 0.3 : 0), skin, farHand.y - 12, farHand.y + 6, 1.1);
    }
    // Body and head.
    const auto body = [](cairo_t* g) {
        Ellipse(g, 62, 70, 23, 25);
        Circle(g, 62, 36, 23);
        Circle(g, 37, 38, 10);
        Circle(g, 87, 38, 10);
    };
    Blob(cr, body, fur, 12, 96, 1.8);
    Gloss(cr, body, 44, 14, 36, 18, 0.3);
    // The pale belly, ears and face.
    ShadedSurface(
        cr, [](cairo_t* g) { Ellipse(g, 62, 76, 14, 16); }, skin, 60, 92, 0);
    Fill(
        cr,
        [](cairo_t* g) {
            Circle(g, 37, 38, 5.5);
            Circle(g, 87, 38, 5.5);
        },
        skin.base);
    const auto face = [](cairo_t* g) {
        Circle(g, 54, 34, 10);
        Circle(g, 70, 34, 10);
        Ellipse(g, 62, 47, 15, 11);
    };
    Blob(cr, face, skin, 24, 58, 1.2);
    // The tuft on the crown of the head.
    Fill(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{56, 16}, {60, 8}, {62, 15}, {66, 7}, {68, 16}});
        },
        fur.base);
    Stroke(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 56, 16);
            cairo_line_to(g, 60, 8);
            cairo_line_to(g, 62, 15);
            cairo_line_to(g, 66, 7);
            cairo_line_to(g, 68, 16);
        },
        fur.dark, 1.4);
    Eye(cr, 55, 33, 5.2, 0, 0.2, Mix(fur.dark, Hex(palette::kInk), 0.2));
    Eye(cr, 69, 33, 5.2, 0, 0.2, Mix(fur.dark, Hex(palette::kInk), 0.2));
    Fill(
        cr,
        [](cairo_t* g) {
            Ellipse(g, 59.5, 44, 1.5, 1.2);
            Ellipse(g, 64.5, 44, 1.5, 1.2);
        },
        skin.dark);
    if (f == 0) {
        Smile(cr, 54, 70, 49, 5, skin.dark, 1.6);
    } else {
        // A happy open mouth.
        ShadedSurface(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 54, 48);
                cairo_curve_to(g, 58, 48.5, 66, 48.5, 70, 48);
                cairo_curve_to(g, 68, 57, 56, 57, 54, 48);
                cairo_close_path(g);
            },
            Shade(0xb0404c), 48, 56, 1.2);
    }
    Cheek(cr, 46, 45, 5, 3.5);
    Cheek(cr, 78, 45, 5, 3.5);
    // The near leg, bent with the foot on the bough, and the near arm.
    const auto nearLimbs = [=](cairo_t* g) {
        Tube(g, {{50, 82}, {34, 82}, {30, 94}, {40, 99}}, {16, 11});
        if (f == 2)
            Tube(g, {{46, 56}, {32, 46}, {nearHand.x, nearHand.y + 16}, nearHand}, {11, 9});
        else
            Tube(g, {{46, 58}, {34, 70}, {36, 82}, {46, 86}}, {11, 9});
    };
    Blob(cr, nearLimbs, fur, 40, 100, 1.6);
    ShadedSurface(
        cr, [](cairo_t* g) { Ellipse(g, 40, 99, 7.5, 4); }, skin, 95, 103, 1.2);
    if (f == 2) {
        Blob(cr, openHand(nearHand, -0.3), skin, nearHand.y - 12, nearHand.y + 6, 1.1);
    } else {
        ShadedSurface(
            cr, [](cairo_t* g) { Circle(g, 47, 86, 5.5); }, skin, 81, 91, 1.2);
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The flamingo, 170 x 170 at (90, 315): a pink flamingo wading in the waterhole on one leg (its
// foot at y 162, in rings of ripples), the other leg folded. Frame 1 spreads its wings, showing
// the black flight feathers; frame 2 folds them and bends its neck down towards the water.

// A flamingo wing spread from the shoulder at the origin along +x: pink coverts and black
// flight feathers at its end, with a round root.
void FlamingoWing(cairo_t* cr, double length, bool far)
{
    const double l = length;
    const auto wing = [=](cairo_t* g) { safari::SpreadWing(g, l, safari::kFlamingoWing); };
    const SShade& black = Shade(0x3a3c4e);
    const SShade& pink = Shade(far ? 0xe0628e : 0xef6d98);
    ShadedSurface(cr, wing, black, -18, 20, 1.5);
    Inside(cr, wing, [&] {
        const auto coverts = [=](cairo_t* g) { Ellipse(g, l * 0.08, -1, l * 0.55, 20); };
        ShadedSurface(cr, coverts, pink, -20, 18, 0);
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, -2, -3, l * 0.34, 16); },
            Hex(far ? 0xec86a8 : 0xf7a0bd));
        for (int i = 1; i < 5; ++i) {
            const auto [x1, y1] = safari::FeatherEdge(l, i, safari::kFlamingoWing);
            Line(cr, x1, y1, x1 - l * 0.16, y1 - 8, WithAlpha(Hex(0x8a8da6), 0.8), 1.1);
        }
    });
    Stroke(cr, wing, Mix(pink.dark, black.dark, 0.4), 1.5);
}

void DrawFlamingo(cairo_t* cr, const SCanvas& c)
{
    const SShade& pink = Shade(0xf58fb0);
    const SShade& deep = Shade(0xef6d98);
    const SShade& legs = Shade(0xee7aa2);
    const int f = c.frame;
    // The leg's pink reflection in the water, and ripples round the foot.
    Fill(
        cr, [](cairo_t* g) { RoundedRect(g, 77.5, 161, 5, 9, 2.5); }, Hex(0xee7aa2, 0.35));
    for (const auto& [rx, ry, a] :
         {std::tuple{14.0, 3.5, 0.8}, {26.0, 6.0, 0.5}, {38.0, 8.5, 0.3}}) {
        Stroke(
            cr, [=](cairo_t* g) { Ellipse(g, 80, 160, rx, ry); }, Hex(palette::kWhite, a), 1.6);
    }
    // The far wing, spread behind the body and neck.
    if (f == 1) {
        Scaled(cr, 82, 72, 1, [&] {
            cairo_rotate(cr, -0.75);
            FlamingoWing(cr, 74, true);
        });
    }
    // The standing leg, its knee bending backwards, and the folded leg.
    const auto standing = [](cairo_t* g) {
        Tube(g, {{78, 92}, {78, 108}, {80, 118}, {80, 126}, {80, 138}, {80, 150}, {80, 160}},
             {6, 5, 5});
        Circle(g, 80, 126, 4.2);
    };
    Blob(cr, standing, legs, 90, 160, 1.3);
    const auto folded = [](cairo_t* g) {
        Tube(g, {{70, 92}, {80, 102}, {88, 110}, {94, 116}, {88, 120}, {78, 120}, {70, 118}},
             {6, 5, 4.5});
        Circle(g, 94, 116, 4.2);
    };
    Blob(cr, folded, Shade(0xe06890), 90, 122, 1.3);
    // The neck, an S up to the head, or bent down to the water.
    const bool bent = f == 2;
    const auto neck = [=](cairo_t* g) {
        if (bent) {
            Tube(g, {{96, 72}, {118, 60}, {136, 64}, {138, 84}, {140, 98}, {132, 106}, {126, 104}},
                 {13, 9, 8});
            Circle(g, 124, 104, 9.5);
        } else {
            Tube(g, {{96, 70}, {118, 60}, {120, 42}, {106, 36}, {88, 30}, {88, 12}, {104, 12}},
                 {13, 9, 8});
            Circle(g, 106, 14, 9.5);
        }
    };
    // Body, tail and neck as one pink shape.
    const auto body = [=](cairo_t* g) {
        TurnedEllipse(g, 70, 78, 37, 21, -0.12);
        TurnedEllipse(g, 34, 84, 12, 7, 0.3);
        neck(g);
    };
    Blob(cr, body, pink, 4, 100, 1.8);
    Gloss(cr, body, 40, 56, 60, 18, 0.35);
    // The head: eye and the bent beak, pale with a black tip.
    const SPt head = safari::FlamingoHead(bent);
    Cheek(cr, head.x + 2, head.y + 4, 4, 3);
    Eye(cr, head.x - 1, head.y - 2, 4.2, 1, 0, pink.dark);
    Turned(cr, head.x, head.y, bent ? 0.9 : 0, [&] {
        const double x = head.x, y = head.y;
        const auto beak = [=](cairo_t* g) { safari::FlamingoBeak(g, x, y); };
        ShadedSurface(cr, beak, Shade(0xfbe0e6), y - 8, y + 14, 1.2);
        Inside(cr, beak, [&] {
            Fill(
                cr, [=](cairo_t* g) { safari::FlamingoBeakTip(g, x, y); }, Hex(0x3a3c4e));
        });
        Stroke(cr, beak, Shade(0xd88aa0).dark, 1.2);
    });
    // The near wing: folded on the body, or spread.
    if (f == 1) {
        Scaled(cr, 76, 70, 1, [&] {
            cairo_rotate(cr, -2.45);
            FlamingoWing(cr, 84, false);
        });
    } else {
        const auto wing = [](cairo_t* g) { safari::FlamingoFoldedWing(g); };
        ShadedSurface(cr, wing, deep, 64, 94, 1.5);
        Inside(cr, wing, [&] {
            Fill(
                cr, [](cairo_t* g) { Ellipse(g, 26, 86, 16, 9); }, Hex(0x3a3c4e));
            for (const double x : {52.0, 62.0, 72.0})
                Line(cr, x + 6, 70, x - 4, 88, WithAlpha(deep.dark, 0.45), 1);
        });
        Stroke(cr, wing, deep.dark, 1.5);
    }
}

// ---------------------------------------------------------------------------------------------
// The wasp, 110 x 100 at (305, 350): a yellow and black striped wasp hovering over the
// flowering bush, facing left. Its wings beat up and down over four frames, blurred, and it
// bobs a little as it flies.

void DrawWasp(cairo_t* cr, const SCanvas& c)
{
    const SShade& yellow = Shade(palette::kYellow);
    const SShade& black = Shade(0x3b3e52);
    const SColour band = Hex(0x34374a);
    const int f = c.frame;
    const double bob[] = {0, -4, -6, -2};
    const double beat[] = {-1.25, -0.75, -0.25, -0.75};
    cairo_save(cr);
    cairo_translate(cr, 0, 6 + bob[f]);
    // A wing from its root along the angle, translucent with a vein.
    const auto wing = [&](double angle, double length, double alpha) {
        Scaled(cr, 48, 40, 1, [&] {
            cairo_rotate(cr, angle);
            const auto shape = [=](cairo_t* g) { Ellipse(g, length * 0.5, 0, length * 0.5, 9); };
            Fill(cr, shape, Hex(0xe6f6ff, 0.6 * alpha));
            Stroke(cr, shape, Hex(0x7fa6c8, 0.9 * alpha), 1.2);
            Line(cr, 4, 0, length * 0.8, -1, Hex(0x9ebfdc, 0.8 * alpha), 0.9);
            Fill(
                cr, [=](cairo_t* g) { Ellipse(g, length * 0.42, -3, length * 0.25, 3); },
                Hex(palette::kWhite, 0.7 * alpha));
        });
    };
    // The far wing, a ghost of the beat behind, then the body.
    wing(beat[f] - 0.3, 40, 0.6);
    // Legs hanging under the thorax.
    for (const auto& [x0, x1] : {std::pair{38.0, 32.0}, {45.0, 44.0}, {52.0, 58.0}}) {
        Stroke(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, x0, 58);
                cairo_curve_to(g, x0 - 2, 66, x1, 68, x1, 76);
            },
            black.dark, 2.4);
    }
    // The abdomen with its bands and sting.
    const auto abdomen = [](cairo_t* g) { TurnedEllipse(g, 78, 62, 26, 16, 0.38); };
    Fill(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{96, 70}, {106, 80}, {98, 78}});
        },
        black.base);
    Stroke(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{96, 70}, {106, 80}, {98, 78}});
        },
        black.dark, 1);
    ShadedSurface(cr, abdomen, yellow, 44, 80, 1.6);
    Inside(cr, abdomen, [&] {
        for (const double x : {70.0, 84.0, 98.0}) {
            Turned(cr, 78, 62, 0.38, [&] {
                Fill(
                    cr, [=](cairo_t* g) { RoundedRect(g, x - 4.5, 40, 9, 44, 3); }, band);
            });
        }
    });
    Stroke(cr, abdomen, yellow.dark, 1.6);
    Gloss(cr, abdomen, 58, 44, 36, 14, 0.45);
    // The narrow waist, the dark thorax and the yellow head.
    const auto thorax = [](cairo_t* g) {
        Ellipse(g, 58, 56, 6, 5);
        Ellipse(g, 46, 52, 13, 12);
    };
    Blob(cr, thorax, black, 40, 64, 1.4);
    Fill(
        cr, [](cairo_t* g) { Ellipse(g, 46, 46, 6, 3); }, Hex(palette::kYellow, 0.9));
    const auto head = [](cairo_t* g) { Circle(g, 26, 50, 14); };
    ShadedSurface(cr, head, yellow, 36, 64, 1.6);
    Gloss(cr, head, 14, 37, 20, 10, 0.5);
    // Antennae.
    for (const auto& [x0, x1, y1] : {std::tuple{24.0, 10.0, 26.0}, {30.0, 22.0, 22.0}}) {
        Stroke(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, x0, 38);
                cairo_curve_to(g, x0 - 2, 32, x1 + 4, y1 + 2, x1, y1);
            },
            black.dark, 1.8);
        Disc(cr, x1, y1, 2.4, black.base, black.dark, 1);
    }
    Eye(cr, 21, 47, 6.5, -0.8, 0.2, yellow.dark);
    Cheek(cr, 30, 56, 4, 3);
    Smile(cr, 14, 22, 57, 2.5, yellow.dark, 1.4);
    // The near wing over the body, blurred: a faint copy on either side of its place.
    wing(beat[f] - 0.22, 44, 0.35);
    wing(beat[f] + 0.22, 44, 0.35);
    wing(beat[f], 44, 1);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The snake, 200 x 190 at (565, 345): a green snake coiled on the rock, its head raised. It
// sways from side to side over four frames and flicks its forked tongue out in frames 1 and 3.

// Strokes a run of points (one side of a tube, or a line along it).
void StrokeRun(cairo_t* cr, const std::vector<SPt>& run, size_t from, size_t to, SColour colour,
               double width)
{
    cairo_save(cr);
    cairo_new_path(cr);
    for (size_t i = from; i < to && i < run.size(); ++i) cairo_line_to(cr, run[i].x, run[i].y);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawSnake(cairo_t* cr, const SCanvas& c)
{
    const SShade& green = Shade(0x3aa863);
    const int f = c.frame;
    const bool tongue = f == 1 || f == 3;
    const double s = safari::kSnakeSway[f];
    GroundShadow(cr, 104, 180, 86, 5, 0.35);
    // The body from the tail tip: the bottom coil, round the left end up to the middle coil,
    // round the right end up to the top coil, and the neck rising from it, swaying.
    const std::vector<std::vector<SPt>> lines = safari::SnakeCoils(s);
    const STube coils[] = {
        TubeOf(lines[0], {3, 22, 28}),
        TubeOf(lines[1], {28, 27, 26}),
        TubeOf(lines[2], {26, 25, 23}),
        TubeOf(lines[3], {23, 20, 18}),
    };
    const auto body = [&](cairo_t* g) {
        for (const STube& tube : coils) TubePath(g, tube);
    };
    Blob(cr, body, green, 40, 186, 1.8);
    // Each coil lies on the one below: its lower edge, a sheen along its top, light spots.
    const size_t steps = 24;
    for (int k = 0; k < 4; ++k) {
        const STube& tube = coils[k];
        const size_t n = tube.centre.size();
        // The straight run of each coil is its second curve.
        if (k == 1 || k == 2) {
            const bool leftIsLower = tube.left[n - 4].y > tube.right[n - 4].y;
            StrokeRun(cr, leftIsLower ? tube.left : tube.right, steps + 2, n, green.dark, 1.8);
        }
        std::vector<SPt> sheen;
        for (size_t i = 0; i < n; ++i) {
            const SPt& top = tube.left[i].y < tube.right[i].y ? tube.left[i] : tube.right[i];
            sheen.push_back({tube.centre[i].x + (top.x - tube.centre[i].x) * 0.5,
                             tube.centre[i].y + (top.y - tube.centre[i].y) * 0.5});
        }
        if (k < 3) StrokeRun(cr, sheen, steps + 3, n - 3, Hex(palette::kWhite, 0.3), 3);
        double along = 0;
        for (size_t i = 1; i < n; ++i) {
            along += std::hypot(tube.centre[i].x - tube.centre[i - 1].x,
                                tube.centre[i].y - tube.centre[i - 1].y);
            if (along < 12 || tube.half[i] < 4) continue;
            along = 0;
            const SPt& p = tube.centre[i];
            Fill(
                cr,
                [&](cairo_t* g) { Circle(g, p.x, p.y + tube.half[i] * 0.1, tube.half[i] * 0.28); },
                Hex(0xe2f08a, 0.9));
        }
    }
    // The head, turning a little with the sway.
    const double hx = 74 + s, hy = 38;
    Turned(cr, hx, hy, s * 0.015, [&] {
        if (tongue) {
            const auto fork = [=](cairo_t* g) {
                cairo_move_to(g, hx - 20, hy + 10);
                cairo_line_to(g, hx - 36, hy + 12);
                cairo_line_to(g, hx - 42, hy + 8);
                cairo_move_to(g, hx - 36, hy + 12);
                cairo_line_to(g, hx - 42, hy + 17);
            };
            Stroke(cr, fork, Hex(0xb8323d), 3.4);
            Stroke(cr, fork, Hex(0xf0566a), 1.6);
        }
        const auto head = [=](cairo_t* g) {
            TurnedEllipse(g, hx, hy, 27, 19, -0.08);
            TurnedEllipse(g, hx - 13, hy + 5, 15, 12, 0.1);
        };
        Blob(cr, head, green, hy - 20, hy + 18, 1.8);
        Gloss(cr, head, hx - 24, hy - 19, 40, 16, 0.4);
        Fill(
            cr,
            [=](cairo_t* g) {
                Ellipse(g, hx - 23, hy + 2, 1.6, 1.1);
                Ellipse(g, hx - 17, hy, 1.6, 1.1);
            },
            green.dark);
        Smile(cr, hx - 24, hx + 2, hy + 10, 4, green.dark, 1.6);
        Cheek(cr, hx + 6, hy + 7, 4.5, 3.2, 0.8);
        Eye(cr, hx - 7, hy - 9, 7.5, -0.6, 0.2, green.dark);
        Eye(cr, hx + 10, hy - 9, 7.5, -0.6, 0.2, green.dark);
    });
}

// ---------------------------------------------------------------------------------------------
// The frog, 105 x 70 at (185, 490): a green frog sitting on the sandy bank of the waterhole,
// seen from the front, with big eyes on top of its head. Frame 1 puffs out its throat, croaking;
// frame 2 hops up with its legs stretched.

void DrawFrog(cairo_t* cr, const SCanvas& c)
{
    const SShade& green = Shade(palette::kGreen);
    const SShade& belly = Shade(0xe4f2a8);
    const int f = c.frame;
    const bool hop = f == 2;
    const double up = hop ? -6 : 0;
    GroundShadow(cr, 52, 64, hop ? 32 : 40, 3.5, hop ? 0.25 : 0.35);
    cairo_save(cr);
    cairo_translate(cr, 0, up);
    // Back legs folded at the sides, or stretched down in the hop; webbed feet.
    const auto legs = [=](cairo_t* g) {
        if (hop) {
            Tube(g, {{24, 50}, {15, 55}, {14, 61}, {16, 66}}, {16, 9});
            Tube(g, {{80, 50}, {89, 55}, {90, 61}, {88, 66}}, {16, 9});
        } else {
            Ellipse(g, 19, 52, 13, 11);
            Ellipse(g, 85, 52, 13, 11);
        }
    };
    Blob(cr, legs, green, 40, 66, 1.6);
    const SShade& toes = Shade(0x3fa13a);
    for (const auto& [x, side] : {std::pair{hop ? 16.0 : 15.0, -1.0}, {hop ? 88.0 : 89.0, 1.0}}) {
        const double y = hop ? 67 : 63;
        const auto foot = [=](cairo_t* g) {
            for (const double a : {-0.5, 0.0, 0.5})
                TurnedEllipse(g, x + side * (3 + a * 6), y, 5, 2.6, side * a);
        };
        Blob(cr, foot, toes, y - 3, y + 3, 1.1);
    }
    // Body and eye bulbs as one shape.
    const auto body = [](cairo_t* g) {
        Ellipse(g, 52, 44, 36, 21);
        Circle(g, 34, 22, 13);
        Circle(g, 70, 22, 13);
    };
    Blob(cr, body, green, 8, 66, 1.8);
    Gloss(cr, body, 22, 24, 60, 16, 0.35);
    // Darker spots on the back.
    for (const auto& [x, y, r] : {std::tuple{44.0, 30.0, 2.6},
                                  {61.0, 29.0, 2.2},
                                  {53.0, 35.0, 1.8},
                                  {84.0, 50.0, 2.4},
                                  {20.0, 50.0, 2.4}})
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, x, y, r, r * 0.8); }, WithAlpha(green.dark, 0.35));
    // The pale belly.
    ShadedSurface(
        cr, [](cairo_t* g) { Ellipse(g, 52, 55, 22, 10); }, belly, 46, 65, 0);
    // Front feet.
    for (const double x : {34.0, 70.0}) {
        const auto hand = [=](cairo_t* g) {
            RoundedRect(g, x - 4, 52, 8, 12, 4);
            for (const double dx : {-4.0, 0.0, 4.0}) Ellipse(g, x + dx, 64, 2.8, 2);
        };
        Blob(cr, hand, green, 52, 66, 1.2);
    }
    if (f == 1) {
        const auto throat = [](cairo_t* g) { Ellipse(g, 52, 55, 22, 13.5); };
        SoftShadow(cr, throat, 0, 2, 3, 0.25);
        ShadedSurface(cr, throat, Shade(0xf1f6c6), 42, 69, 1.3);
        Gloss(cr, throat, 36, 43, 30, 13, 0.7);
    }
    // Eyes, cheeks and the wide smile; croaking, the throat is puffed out under it.
    if (f == 1) {
        ShutEye(cr, 34, 22, 6, green.dark);
        ShutEye(cr, 70, 22, 6, green.dark);
    } else {
        Eye(cr, 34, 21, 9, 0, hop ? -0.6 : 0.2, green.dark);
        Eye(cr, 70, 21, 9, 0, hop ? -0.6 : 0.2, green.dark);
    }
    Cheek(cr, 22, 42, 5, 3.5, 0.8);
    Cheek(cr, 82, 42, 5, 3.5, 0.8);
    Smile(cr, 32, 72, 38, 9, green.dark, 2);
    Fill(
        cr,
        [](cairo_t* g) {
            Ellipse(g, 47, 32, 1.5, 1);
            Ellipse(g, 57, 32, 1.5, 1);
        },
        green.dark);
    cairo_restore(cr);
}

const CPictureTable kSafari(__FILE__, "",
                            {GameButton<kFrame, SafariScene>(9),
                             Picture("gfx\\safari\\background.jpg", 800, 600, Background),
                             Frames("gfx\\safari\\parrot#.png", 4, 150, 145, DrawParrot),
                             Frames("gfx\\safari\\buffalo#.png", 3, 200, 105, DrawBuffalo),
                             Frames("gfx\\safari\\elephant#.png", 4, 230, 190, DrawElephant),
                             Frames("gfx\\safari\\lion#.png", 3, 210, 105, DrawLion),
                             Frames("gfx\\safari\\zebra#.png", 6, 220, 155, DrawZebra),
                             Frames("gfx\\safari\\monkey#.png", 3, 175, 110, DrawMonkey),
                             Frames("gfx\\safari\\flamingo#.png", 3, 170, 170, DrawFlamingo),
                             Frames("gfx\\safari\\wasp#.png", 4, 110, 100, DrawWasp),
                             Frames("gfx\\safari\\snake#.png", 4, 200, 190, DrawSnake),
                             Frames("gfx\\safari\\frog#.png", 3, 105, 70, DrawFrog)});

}  // namespace

}  // namespace pictures
