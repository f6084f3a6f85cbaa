#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "paint.h"

// The China lamps game's garden and lamps as the game lays them out, the same in both picture
// sets: the heights of the background, the lamp's axis and the outline of its paper body, and
// the size of the objects standing on the terrace.
namespace pictures::china {

// A straight-sided band even about x cx: half0 either side of it at y0, half1 at y1.
inline void Trapezoid(cairo_t* cr, double cx, double y0, double half0, double y1, double half1)
{
    cairo_move_to(cr, cx - half0, y0);
    cairo_line_to(cr, cx + half0, y0);
    cairo_line_to(cr, cx + half1, y1);
    cairo_line_to(cr, cx - half1, y1);
    cairo_close_path(cr);
}

// --- The background, 800 x 600. ---

inline constexpr double kHorizon = 404;    // the far shore of the lake, under the hills
inline constexpr double kRailTop = 436;    // the top of the terrace's railing
inline constexpr double kTerrace = 490;    // the terrace floor from here down
inline constexpr double kBeamBottom = 48;  // the pavilion's beam across the top

// The lake from a little above the far shore down to the terrace.
inline void LakePath(cairo_t* cr)
{
    cairo_rectangle(cr, 0, kHorizon - 6, 800, kTerrace - kHorizon + 6);
}

// The moon's light on the lake below it at x: count lines from top down, 5.5 apart, the first
// half wide either side and each narrower by narrowing, in colour from alpha fading by fading.
inline void MoonGlints(cairo_t* cr, double x, double top, int count, double half, double narrowing,
                       uint32_t colour, double alpha, double fading, double width)
{
    for (int i = 0; i < count; ++i) {
        const double y = top + i * 5.5, w = half - i * narrowing;
        Line(cr, x - w, y, x + w, y, Hex(colour, alpha - i * fading), width);
    }
}

// The shade the railing casts on the terrace floor: the set's ink at alpha at its foot, clear
// depth below it.
inline void RailShade(cairo_t* cr, uint32_t ink, double alpha, double depth)
{
    SetVertical(cr, kTerrace, Hex(ink, alpha), kTerrace + depth, Hex(ink, 0));
    cairo_rectangle(cr, 0, kTerrace, 800, depth);
    cairo_fill(cr);
}

// A pillar of the pavilion between x0 and x1, from under the roof down into the terrace.
inline void PillarPath(cairo_t* cr, double x0, double x1)
{
    cairo_rectangle(cr, x0, 30, x1 - x0, kTerrace - 20);
}

// The stone base a pillar between x0 and x1 stands on, its corners rounded by corner.
inline void PillarBasePath(cairo_t* cr, double x0, double x1, double corner)
{
    RoundedRect(cr, x0 - 5, kTerrace - 10, x1 - x0 + 10, 18, corner);
}

// The joints of the terrace's flags across the floor, at the heights rows.
inline void FlagRowPaths(cairo_t* cr, std::initializer_list<double> rows)
{
    for (const double y : rows) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 800, y);
    }
}

// The joints of the flags running away towards the lake, spacing apart at the picture's foot.
inline void FlagRunPaths(cairo_t* cr, double spacing)
{
    for (double d = -840; d <= 840; d += spacing) {
        const double vanish = 250;
        const double x0 = 400 + d, x1 = 400 + d * (600 - vanish) / (kTerrace - vanish);
        cairo_move_to(cr, x0, kTerrace);
        cairo_line_to(cr, x1, 600);
    }
}

// The pavilion framing the garden, drawn with a set's own pieces: a pillar at each side (x 8
// to 38 and 768 to 800), then the beam across the top, then the bracket between each pillar and
// the beam (side -1 on the left, 1 on the right).
inline void PavilionFrame(cairo_t* cr, void (*pillar)(cairo_t*, double x0, double x1),
                          void (*beam)(cairo_t*), void (*bracket)(cairo_t*, double x, double side))
{
    pillar(cr, 8, 38);
    pillar(cr, 768, 800);
    beam(cr);
    bracket(cr, 38, -1);
    bracket(cr, 768, 1);
}

// --- The lamps, 105 x 140. ---

// The lamp hangs on its axis; the cord meets the ring on its top a little right of it.
inline constexpr double kAxis = 54.5, kRingX = 56;

// The paper body of a lamp: from its top to its bottom, widest (half) in the middle, and as
// wide as the caps (neck) where it meets them.
struct SLampBody {
    double top, bottom, half, neck;

    constexpr double Mid() const { return (top + bottom) / 2; }

    // The half width of the body at height y: a ball a little squeezed, meeting the caps at an
    // angle.
    double HalfAt(double y) const
    {
        const double t = std::clamp((y - Mid()) / ((bottom - top) / 2), -1.0, 1.0);
        const double n = neck / half;
        return half * std::sqrt(1 - t * t * (1 - n * n));
    }
};

// A meridian of the body from cap to cap in steps, at share of the half width (negative on
// the left), as a line continuing the current path.
inline void MeridianTo(cairo_t* cr, const SLampBody& body, double share, int steps)
{
    for (int i = 0; i <= steps; ++i) {
        const double y = body.top + (body.bottom - body.top) * i / steps;
        cairo_line_to(cr, kAxis + share * body.HalfAt(y), y);
    }
}

// The strip of the body between the meridians at shares from and to, down the first and back
// up the second; from 1 to -1 it is the whole body.
inline void StripPath(cairo_t* cr, const SLampBody& body, double from, double to, int steps)
{
    cairo_new_sub_path(cr);
    MeridianTo(cr, body, from, steps);
    for (int i = steps; i >= 0; --i) {
        const double y = body.top + (body.bottom - body.top) * i / steps;
        cairo_line_to(cr, kAxis + to * body.HalfAt(y), y);
    }
    cairo_close_path(cr);
}

// How the halo round a lit lamp fades: its alpha in the middle and at three steps (offset,
// alpha) out to the edge of its ellipse, where it is clear.
struct SHaloFade {
    double centre;
    std::pair<double, double> steps[3];
};

// The halo round a lit lamp: light of colour filling the picture c, fading as fade says over
// the ellipse rx by ry round the body's middle.
inline void LampHalo(cairo_t* cr, const SCanvas& c, const SLampBody& body, double rx, double ry,
                     SColour colour, const SHaloFade& fade)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, c.width, c.height);
    SetEllipseGradient(cr, kAxis, body.Mid() + 1, rx, ry,
                       {{0, WithAlpha(colour, fade.centre)},
                        {fade.steps[0].first, WithAlpha(colour, fade.steps[0].second)},
                        {fade.steps[1].first, WithAlpha(colour, fade.steps[1].second)},
                        {fade.steps[2].first, WithAlpha(colour, fade.steps[2].second)},
                        {1, WithAlpha(colour, 0)}});
    cairo_fill(cr);
}

// One rib of the body from cap to cap, at share of the half width.
inline void RibPath(cairo_t* cr, const SLampBody& body, double share, int steps)
{
    cairo_new_sub_path(cr);
    MeridianTo(cr, body, share, steps);
}

// --- The objects on the terrace. ---

// Every object is as high as the others and stands on the same line near its foot, so that the
// row stands on the terrace's floor.
inline constexpr int kPropHeight = 190;
inline constexpr double kPropGround = 178;
inline constexpr int kPropWidths[4] = {180, 170, 130, 150};

// A slim leaf of bamboo pointing at angle a (radians, 0 to the right) from (x, y), its edges
// bulging out by near and far times its length at a third and two thirds of the way.
inline void LeafPath(cairo_t* cr, double x, double y, double a, double length, double near,
                     double far)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * near, length * 0.7, -length * far, length, 0);
    cairo_curve_to(cr, length * 0.7, length * far, length * 0.3, length * near, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// The body of the pine's tray under its rim, narrowing a little towards its feet.
inline void TrayPath(cairo_t* cr, double cx)
{
    Trapezoid(cr, cx, 146, 62, 170, 54);
}

// --- The pictures. ---

// Adds the game's pictures in the folder dir to rows: the background, the cord "line.png",
// the eight lamps unlit ("lamp0Ka.png") and lit ("lamp0Kb.png", drawn with param K + 8), and
// the four objects "prop00.png" to "prop03.png".
inline void AddRows(std::vector<std::vector<SPicture>>& rows, const std::string& dir,
                    DrawFn background, DrawFn cord, DrawFn lamp, const DrawFn (&props)[4])
{
    rows.push_back(Picture(dir + "background.png", 800, 600, background));
    rows.push_back(Picture(dir + "line.png", 4, 200, cord));
    for (int k = 0; k < 8; ++k) {
        const std::string name = dir + "lamp0" + std::to_string(k);
        rows.push_back(Picture(name + "a.png", 105, 140, lamp, k));
        rows.push_back(Picture(name + "b.png", 105, 140, lamp, k + 8));
    }
    for (int k = 0; k < 4; ++k) {
        rows.push_back(Picture(dir + "prop0" + std::to_string(k) + ".png", kPropWidths[k],
                               kPropHeight, props[k]));
    }
}

}  // namespace pictures::china
