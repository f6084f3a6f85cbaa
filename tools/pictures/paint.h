#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

// The shared drawing vocabulary of every picture: the palette, surfaces with a lit top and a
// darker outline, soft shadows, gloss, and the round buttons with their white pictograms. A
// picture that uses these looks like the rest of the program without further thought.
namespace pictures {

struct SColour {
    double r = 0, g = 0, b = 0, a = 1;
};

SColour Hex(uint32_t rgb, double alpha = 1.0);
SColour Mix(SColour from, SColour to, double t);
SColour WithAlpha(SColour colour, double alpha);
// The colour t of the way from one palette colour to another.
SColour MixRgb(uint32_t from, uint32_t to, double t);
void SetColour(cairo_t* cr, SColour colour);

// One surface in two shades and its outline: light at the top where the light falls, base
// below, dark for the outline and the side away from the light.
struct SShade {
    SColour light, base, dark;
};
SShade ShadeOf(uint32_t rgb);
// The shades of a colour, computed once per colour and kept for the whole run.
const SShade& Shade(uint32_t rgb);
// A vertical gradient through several colours (position 0..1, colour), as the current source.
void Stops(cairo_t* cr, double y0, double y1,
           std::initializer_list<std::pair<double, uint32_t>> stops);
// A shade between two others (for the "lit" frame of a blinking button, for instance).
SShade MixShade(const SShade& from, const SShade& to, double t);

namespace palette {
constexpr uint32_t kInk = 0x2a3450;  // the darkest colour: shadows, text-like marks
constexpr uint32_t kWhite = 0xffffff;
constexpr uint32_t kCream = 0xfff8e7;
constexpr uint32_t kRed = 0xe94b3c;
constexpr uint32_t kOrange = 0xf59b23;
constexpr uint32_t kYellow = 0xffd23f;
constexpr uint32_t kGreen = 0x4cb944;
constexpr uint32_t kTeal = 0x1fb6a6;
constexpr uint32_t kBlue = 0x3a8dde;
constexpr uint32_t kPurple = 0x8e5bd6;
constexpr uint32_t kPink = 0xf06aa0;
constexpr uint32_t kSky = 0x8ed4f5;
constexpr uint32_t kSkyPale = 0xddf3ff;
constexpr uint32_t kGrass = 0x7ccb4e;
constexpr uint32_t kLeaf = 0x3f8f36;
constexpr uint32_t kSand = 0xf2d7a0;
constexpr uint32_t kWood = 0xc8874a;
constexpr uint32_t kStone = 0xc9d2dc;
constexpr uint32_t kSlate = 0x59657a;
}  // namespace palette

using PathFn = std::function<void(cairo_t*)>;

// Paths (they only build the path; the caller fills or strokes).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);
// An ellipse turned by angle (radians) round its centre.
void TurnedEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle);
// A small four-pointed twinkle of light, centred on (x, y).
void Twinkle(cairo_t* cr, double x, double y, double r, SColour colour);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotationDeg = -90);
// A smooth ridge through the points (left to right), closed down to the bottom: from
// (left, bottom) up to the first point, from point to point in curves that leave and reach
// every point level, and from the last point down to (right, bottom). The outline of hills,
// dunes and the ground of a little scene.
void SmoothRidge(cairo_t* cr, std::initializer_list<std::pair<double, double>> ridge, double left,
                 double right, double bottom);
// The highest point of a ridge (its smallest y), or floor where that is higher.
double RidgeTop(std::initializer_list<std::pair<double, double>> ridge, double floor);

// A vertical gradient between two colours from y0 to y1, as the current source.
void SetVertical(cairo_t* cr, double y0, SColour top, double y1, SColour bottom);

// A radial gradient from colour on the circle (x0, y0, r0) fading to nothing at the circle
// (x1, y1, r1), as the current source: the light of a lamp, a spotlight, a sunlit patch.
void SetRadialFade(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                   SColour colour);

// Fills the path in one colour.
void Fill(cairo_t* cr, const PathFn& path, SColour colour);
// Strokes the path in one colour, width pixels wide, with round ends and joins.
void Stroke(cairo_t* cr, const PathFn& path, SColour colour, double width);
// A straight line with round ends.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, SColour colour, double width);

// Sets a radial gradient stretched to the ellipse round (cx, cy) as the current source: the
// stops run from the centre (0) to the ellipse (1).
void SetEllipseGradient(cairo_t* cr, double cx, double cy, double rx, double ry,
                        std::initializer_list<std::pair<double, SColour>> stops);

// Fills the path with the shade (light at y0, base from the middle down to y1) and outlines it
// in the dark shade. outline 0 leaves the outline out.
void ShadedSurface(cairo_t* cr, const PathFn& path, const SShade& shade, double y0, double y1,
                   double outline);
// A shape made of overlapping parts (a body, a neck, legs), outlined only round its edge: the
// parts are stroked twice as wide as the outline, then filled as a shaded surface over the
// inner half of it.
void Blob(cairo_t* cr, const PathFn& parts, const SShade& shade, double y0, double y1,
          double outline);

// A shadow of the path, blurred by radius pixels, moved by (dx, dy), in ink at the given
// opacity. It is drawn under whatever is painted next. Works on image-surface targets.
void SoftShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double radius,
                double opacity);
// The same with a free colour; also used for glows (dx = dy = 0, a bright colour).
void SoftGlow(cairo_t* cr, const PathFn& path, double dx, double dy, double radius, SColour colour);
// A soft round shadow on the ground under an object: an ellipse round (x, y).
void GroundShadow(cairo_t* cr, double x, double y, double rx, double ry, double opacity);

// A white sheen over the upper part of the path: the bulge of a rounded surface.
void Gloss(cairo_t* cr, const PathFn& path, double x, double y, double w, double h, double opacity);

// A pictogram is drawn in white into a unit box (-1..1 on both axes, y down); its details are
// cut out with CAIRO_OPERATOR_CLEAR so the button shows through them.
using Pictogram = std::function<void(cairo_t*)>;

// Draws a pictogram white with a soft dark shadow under it, centred on (cx, cy), the unit box
// scaled to half-size pixels.
void WhitePictogram(cairo_t* cr, const Pictogram& pictogram, double cx, double cy, double halfSize);

// The program's round button: soft shadow, dark rim, a body lit from above, a gloss and the
// white pictogram. r is the outer radius; the button needs about r * 0.12 of room below for
// its shadow.
void RoundButton(cairo_t* cr, double cx, double cy, double r, const SShade& shade,
                 const Pictogram& pictogram);

// A rounded, label-less button of the size of its canvas (the program writes the label on
// it): the same body as the round button, as a pill.
void PillButton(cairo_t* cr, double x, double y, double w, double h, const SShade& shade);

// The shade inside the rim of a recessed area: a soft ink shadow from its upper edge.
void InnerShadow(cairo_t* cr, const PathFn& path, double depth, double opacity);
// A window panel: a blue rim lit from above with a bright lip, round a pale sky-blue body,
// casting its shadow on what lies under the window (the profile windows, the questions).
void Panel(cairo_t* cr, double x, double y, double w, double h);
// A light, plain cream sheet set into a panel, where the program writes in black.
void Sheet(cairo_t* cr, double x, double y, double w, double h, double radius);

// A music note, or a beamed pair of them, in the colour with its outline: the oval head, size
// pixels in half-length, at (x, y) and the stem rising from its right.
void Note(cairo_t* cr, double x, double y, double size, uint32_t colour, bool pair);

// Runs draw with the origin moved to (x, y) and the scale changed, so that a part drawn for
// a large picture (the landscape of scenery.h) can be used small.
template <typename F>
void Scaled(cairo_t* cr, double x, double y, double scale, F draw)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    draw();
    cairo_restore(cr);
}

// Runs draw with the drawing turned by angle (radians) round (x, y): a head that nods, a leg
// that kicks.
template <typename F>
void Turned(cairo_t* cr, double x, double y, double angle, F draw)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -x, -y);
    draw();
    cairo_restore(cr);
}

// Runs draw with the clear operator: what it fills or strokes is cut out of a sign.
template <typename F>
void Cut(cairo_t* cr, F draw)
{
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    draw();
    cairo_restore(cr);
}

// Strokes the current path with that line width.
inline void StrokeWidth(cairo_t* cr, double width)
{
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace pictures
