// The China lamps game's calm pictures of "gfx2\china\": a quiet evening garden seen from a
// pavilion, eight round paper lamps (each unlit and lit), the cord a lamp hangs from and the
// four objects standing on the terrace: a stone lantern, a pine in a tray, a vase and bamboo.
//
// The game hangs two to eight lamps in the sky under the pavilion's beam, in two rows: the
// upper from x 125 to about 705 at y 70 to 210, the lower from x 195 to about 775 at y 190 to
// 330, so the sky is plain and calm there. Every lamp hangs from the cord "line.png", drawn
// with its left edge 2 pixels right of the lamp's centre and its foot on the lamp's top; the
// game finds a lamp under the pointer in x 5 to 100, y 25 to 135 of its picture, so the paper
// body fills that box. Each lamp has its own muted colour and a simple geometric sign painted
// on it in a pale tint; lit, the paper turns bright and warm, the sign shows in the lamp's
// colour against the light and a warm glow spreads round it. The four objects stand in a row
// on the terrace from (20, 370) with gaps of 30 pixels, on a common ground line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calm.h"
#include "china_shapes.h"

namespace pictures::calm {

namespace {

using namespace china;

// The dark wood of the pavilion, the lamps' caps and the railing.
constexpr uint32_t kTimber = 0x5b4538;
constexpr uint32_t kTimberLight = 0x735a4a;
// The muted red of the beam and the pillars.
constexpr uint32_t kBeamRed = 0x86493f;

// --- The lamps. ---

// The eight lamps: each its own colour of the set and its own sign.
constexpr uint32_t kLampColours[8] = {palette::kRust, palette::kOchre, palette::kOlive,
                                      palette::kTeal, palette::kBlue,  palette::kPlum,
                                      palette::kRose, palette::kBrown};

// The lamp's paper body (china_shapes.h), a little rounder than the first set's lantern.
constexpr SLampBody kBody = {27, 114, 45, 23};

// The outline of the body.
void BodyPath(cairo_t* cr)
{
    StripPath(cr, kBody, 1, -1, 40);
}

// The ribs of the paper: a few meridians from cap to cap, at share of the half width.
void RibPaths(cairo_t* cr)
{
    for (const double share : {-0.75, -0.4, 0.0, 0.4, 0.75}) RibPath(cr, kBody, share, 24);
}

// The sign painted on lamp k, in the middle of the body: a ring, a diamond, a triangle, a
// zigzag band, three dots, a square, two bands, a cross of four petals.
void SignPath(cairo_t* cr, int k)
{
    const double cx = kAxis, cy = kBody.Mid();
    switch (k) {
        case 0:
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            Circle(cr, cx, cy, 20);
            Circle(cr, cx, cy, 13);
            break;
        case 1:
            Polygon(cr, {{cx, cy - 22}, {cx + 18, cy}, {cx, cy + 22}, {cx - 18, cy}});
            break;
        case 2:
            Polygon(cr, {{cx, cy - 20}, {cx + 21, cy + 16}, {cx - 21, cy + 16}});
            break;
        case 3: {
            // A zigzag band across the body, as wide as the paper.
            const double h = 5;
            cairo_move_to(cr, cx - 48, cy - 2);
            for (int i = -6; i <= 6; ++i) {
                cairo_line_to(cr, cx + i * 8, cy + (i % 2 == 0 ? -8 : 6) - h);
            }
            for (int i = 6; i >= -6; --i) {
                cairo_line_to(cr, cx + i * 8, cy + (i % 2 == 0 ? -8 : 6) + h);
            }
            cairo_close_path(cr);
            break;
        }
        case 4:
            for (const double dy : {-19.0, 0.0, 19.0}) {
                cairo_new_sub_path(cr);
                Circle(cr, cx, cy + dy, 7);
            }
            break;
        case 5:
            cairo_rectangle(cr, cx - 16, cy - 16, 32, 32);
            break;
        case 6:
            for (const double dy : {-12.0, 12.0}) {
                cairo_rectangle(cr, cx - 50, cy + dy - 4.5, 100, 9);
            }
            break;
        default:
            for (int i = 0; i < 4; ++i) {
                const double a = i * M_PI / 2;
                cairo_new_sub_path(cr);
                Ellipse(cr, cx + std::cos(a) * 11, cy + std::sin(a) * 11, 7.5, 7.5);
            }
            cairo_new_sub_path(cr);
            Circle(cr, cx, cy, 6);
            break;
    }
}

// The ring the cord is tied to, the top cap and the bottom cap with a short tassel, in dark
// wood; lit, the lamp's light catches the rims of the caps.
void Caps(cairo_t* cr, SColour tassel, bool lit)
{
    const double cx = kAxis;
    const SColour wood = Hex(kTimber);
    cairo_new_path(cr);
    Circle(cr, kRingX, 4.6, 3);
    SetColour(cr, Hex(palette::kInk));
    StrokeWidth(cr, 1.8);
    Line(cr, kRingX, 7.5, cx, 14, Hex(palette::kInk), 1.8);
    Flat(
        cr, [=](cairo_t* g) { Trapezoid(g, cx, 14, 10, 24, 24); }, wood);
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 26, 23, 52, 6, 2); }, wood);
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 26, 112, 52, 6, 2); }, wood);
    Flat(
        cr, [=](cairo_t* g) { Trapezoid(g, cx, 117, 22, 124, 10); }, wood);
    if (lit) {
        const SColour glint = Hex(palette::kLight, 0.9);
        Line(cr, cx - 22, 28, cx + 22, 28, glint, 1.4);
        Line(cr, cx - 22, 113, cx + 22, 113, glint, 1.4);
    }
    // The tassel: a knot and a short fall of threads.
    Flat(
        cr, [=](cairo_t* g) { Trapezoid(g, cx, 127, 3, 137, 6); }, tassel, 1.2);
    Flat(
        cr, [=](cairo_t* g) { Circle(g, cx, 125.5, 3); }, wood, 1.2);
}

// Lamp k (c.param: k, plus 8 when it is lit). Unlit, the paper is flat in the lamp's colour
// with its sign in a pale tint; lit, a warm glow spreads round it, the paper is a bright, warm
// tint of its colour, lightest in the middle, and the sign shows in the full colour.
void Lamp(cairo_t* cr, const SCanvas& c)
{
    const int k = c.param % 8;
    const bool lit = c.param >= 8;
    const SColour colour = Hex(kLampColours[k]);
    const SColour warm = Hex(0xfff2cc);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const auto body = [](cairo_t* g) { BodyPath(g); };
    if (lit) {
        // The glow: warm light from the body out to the picture's edge.
        const SColour glow = MixRgb(palette::kLight, 0xfff0c0, 0.25);
        LampHalo(cr, c, kBody, 52, 70, glow, {1, {{0.8, 0.95}, {0.88, 0.6}, {0.95, 0.22}}});
    }
    // The paper: unlit flat in its colour; lit, a clear light tint of it.
    cairo_new_path(cr);
    body(cr);
    SetColour(cr, lit ? Mix(colour, Hex(0xfff2d0), 0.55) : colour);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    if (lit) {
        // The candle's warm light through the paper, brightest low in the middle.
        SetEllipseGradient(cr, kAxis, kBody.Mid() + 6, kBody.half, 46,
                           {{0, Hex(0xfff4d0, 0.9)},
                            {0.45, Hex(0xffdf8e, 0.55)},
                            {1, Hex(palette::kLight, 0.15)}});
        cairo_paint(cr);
    }
    // The sign, and the ribs over it.
    cairo_new_path(cr);
    SignPath(cr, k);
    SetColour(cr, lit ? colour : Mix(colour, Hex(palette::kPaper), 0.62));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    RibPaths(cr);
    SetColour(cr, lit ? WithAlpha(colour, 0.45) : Mix(colour, Hex(palette::kInk), 0.3));
    StrokeWidth(cr, 1);
    cairo_restore(cr);
    cairo_new_path(cr);
    body(cr);
    SetColour(cr, lit ? Mix(colour, Hex(palette::kInk), 0.45) : Hex(palette::kInk));
    StrokeWidth(cr, 1.5);
    Caps(cr, lit ? Mix(colour, warm, 0.3) : colour, lit);
}

// The cord a lamp hangs from: a plain dark cord with a small knot a little above the lamp.
void Cord(cairo_t* cr, const SCanvas& c)
{
    const double h = c.height;
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, 1, -1, 1.8, h + 2); }, Hex(0x3a3330));
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, 1.9, h - 12, 1.9, 3); }, Hex(0x3a3330));
}

// --- The evening garden seen from the pavilion. ---

// The evening sky: a calm grey-blue fading to a soft warm light over the hills; a pale moon on
// the left, outside the lamps' rows.
void Sky(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, kHorizon + 10);
    Stops(cr, 0, kHorizon, {{0, 0x56657a}, {0.45, 0x74849a}, {0.8, 0x9ba4b0}, {1, 0xc4b6aa}});
    cairo_fill(cr);
    const double x = 68, y = 158, r = 21;
    SetRadialFade(cr, x, y, r, x, y, r * 3, Hex(0xf1ead6, 0.22));
    cairo_paint(cr);
    Fill(
        cr, [=](cairo_t* g) { Circle(g, x, y, r); }, Hex(0xeee7d3));
    // A few faint stars high up.
    cairo_new_path(cr);
    for (const auto& [sx, sy] :
         {std::pair{96.0, 84.0}, {40.0, 230.0}, {88.0, 300.0}, {740.0, 96.0}, {48.0, 110.0}}) {
        Circle(cr, sx, sy, 1.3);
    }
    SetColour(cr, Hex(0xf1ead6, 0.6));
    cairo_fill(cr);
}

// A ridge of hills, flat in one colour.
void Hill(cairo_t* cr, std::initializer_list<std::pair<double, double>> ridge, uint32_t colour,
          double bottom)
{
    cairo_new_path(cr);
    SmoothRidge(cr, ridge, -10, 810, bottom);
    SetColour(cr, Hex(colour));
    cairo_fill(cr);
}

// A small pagoda on the far hill, a plain shape a step darker than the hill.
void Pagoda(cairo_t* cr, double x, double foot, uint32_t colour)
{
    cairo_new_path(cr);
    double y = foot;
    for (int tier = 0; tier < 4; ++tier) {
        const double w = 12 - tier * 2.2, h = 8 - tier * 0.7;
        cairo_rectangle(cr, x - w / 2, y - h, w, h);
        Polygon(cr, {{x - w / 2 - 5, y - h},
                     {x + w / 2 + 5, y - h},
                     {x + 2, y - h - 4},
                     {x - 2, y - h - 4}});
        y -= h + 4;
    }
    cairo_rectangle(cr, x - 0.8, y - 5, 1.6, 6);
    SetColour(cr, Hex(colour));
    cairo_fill(cr);
}

// The far hills and the lake under them, with the moon's light on the water.
void Distance(cairo_t* cr)
{
    cairo_new_path(cr);
    LakePath(cr);
    Stops(cr, kHorizon, kRailTop + 30, {{0, 0x98a0ab}, {1, 0x76839a}});
    cairo_fill(cr);
    Hill(cr,
         {{0, 366},
          {90, 352},
          {190, 364},
          {300, 350},
          {430, 362},
          {550, 352},
          {660, 366},
          {750, 356},
          {800, 362}},
         0x8691a2, kHorizon);
    Pagoda(cr, 86, 353, 0x76839a);
    Hill(cr, {{0, 390}, {140, 380}, {280, 392}, {400, 383}, {530, 393}, {650, 382}, {800, 390}},
         0x76829a, kHorizon + 1);
    MoonGlints(cr, 68, kHorizon + 6, 5, 15, 2, 0xeee7d3, 0.45, 0.07, 1.5);
    for (const auto& [x, y, w] : {std::tuple{220.0, 414.0, 22.0},
                                  {390.0, 420.0, 30.0},
                                  {540.0, 412.0, 18.0},
                                  {640.0, 424.0, 24.0}}) {
        Line(cr, x - w, y, x + w, y, Hex(0xd9dde0, 0.3), 1.2);
    }
}

// The underside of the roof and the beam of the pavilion across the top: plain timber with one
// line along it.
void Beam(cairo_t* cr)
{
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 0, 800, 22); }, Hex(0x3c3a40));
    cairo_new_path(cr);
    for (double x = 10; x < 800; x += 22) cairo_rectangle(cr, x, 0, 10, 14);
    SetColour(cr, Hex(0x4a474d));
    cairo_fill(cr);
    const auto beam = [](cairo_t* g) { cairo_rectangle(g, -4, 20, 808, kBeamBottom - 20); };
    SoftShadow(cr, beam, 0, 3, 5, 0.3);
    Fill(cr, beam, Hex(kBeamRed));
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, -4, 20, 808, 5); },
        MixRgb(kBeamRed, palette::kStone, 0.25));
    Line(cr, -4, kBeamBottom - 0.6, 804, kBeamBottom - 0.6, Hex(kTimber), 1.2);
    Line(cr, -4, 20.5, 804, 20.5, Hex(kTimber), 1);
}

// A plain curved bracket between a pillar and the beam. side -1 on the left, 1 on the right.
void Bracket(cairo_t* cr, double pillar, double side)
{
    const auto at = [=](double d) { return pillar - side * d; };
    Flat(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, at(0), kBeamBottom - 1);
            cairo_line_to(g, at(44), kBeamBottom - 1);
            cairo_curve_to(g, at(24), kBeamBottom + 2, at(4), kBeamBottom + 16, at(0),
                           kBeamBottom + 40);
            cairo_close_path(g);
        },
        MixRgb(kBeamRed, palette::kInk, 0.15), 1.2);
}

// A round pillar from the beam down to its stone base on the terrace: flat, a little lighter
// on its left.
void Pillar(cairo_t* cr, double x0, double x1)
{
    const auto pillar = [=](cairo_t* g) { PillarPath(g, x0, x1); };
    Flat(cr, pillar, MixRgb(kBeamRed, palette::kInk, 0.1), 1.2);
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x0 + 4, 30, (x1 - x0) * 0.28, kTerrace - 30); },
        MixRgb(kBeamRed, palette::kStone, 0.18));
    Flat(
        cr, [=](cairo_t* g) { PillarBasePath(g, x0, x1, 3); }, 0xa29c93, 1.2);
}

// The railing along the terrace: a top rail on posts, plain balusters through which the lake
// shows, and a bottom rail on the floor.
void Railing(cairo_t* cr)
{
    const SColour wood = Hex(kTimber), light = Hex(kTimberLight);
    cairo_new_path(cr);
    for (double x = 20; x < 800; x += 20) cairo_rectangle(cr, x - 2, kRailTop + 6, 4, 44);
    SetColour(cr, wood);
    cairo_fill(cr);
    for (const auto& [y, h] : {std::pair{kRailTop, 8.0}, {kTerrace - 8, 8.0}}) {
        Fill(
            cr, [=](cairo_t* g) { cairo_rectangle(g, -4, y, 808, h); }, wood);
        Fill(
            cr, [=](cairo_t* g) { cairo_rectangle(g, -4, y, 808, 2.5); }, light);
    }
    for (double x = 120; x < 760; x += 140) {
        Fill(
            cr,
            [=](cairo_t* g) {
                cairo_rectangle(g, x - 6, kRailTop - 8, 12, kTerrace - kRailTop + 8);
            },
            wood);
        Fill(
            cr, [=](cairo_t* g) { cairo_rectangle(g, x - 6, kRailTop - 8, 12, 3); }, light);
    }
}

// The terrace of pale stone flags, their joints running away towards the lake.
void Terrace(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kTerrace, 800, 600 - kTerrace);
    SetVertical(cr, kTerrace, Hex(0xa9a49c), 600, Hex(0xb8b2a8));
    cairo_fill(cr);
    RailShade(cr, palette::kInk, 0.22, 10);
    cairo_new_path(cr);
    FlagRowPaths(cr, {506.0, 526.0, 552.0, 584.0});
    FlagRunPaths(cr, 96);
    SetColour(cr, Hex(0x8f8a83, 0.6));
    StrokeWidth(cr, 1);
}

// The background: the beam across the top, the calm evening sky with the moon, the hills and
// the lake, the terrace with its railing, and the pillars at the sides.
void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Sky(cr);
    Distance(cr);
    Railing(cr);
    Terrace(cr);
    PavilionFrame(cr, Pillar, Beam, Bracket);
}

// --- The objects on the terrace (as high as each other, china_shapes.h). ---

// A stone lantern: a plinth, a column, a platform carrying the light box with its paper
// window, and a roof with a plain finial. It stands at the right of its picture, so the raised
// corner of the game's frame, over the left of it, leaves it whole.
void StoneLantern(cairo_t* cr, const SCanvas& c)
{
    const double cx = c.width - 58.0, gy = kPropGround;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const uint32_t stone = 0xbab5ac, dark = 0xa29d94;
    GroundShadow(cr, cx, gy, 54, 5, 0.3);
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 46, gy - 14, 92, 14, 2); }, dark);
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 34, gy - 25, 68, 11, 2); }, stone);
    Flat(
        cr, [=](cairo_t* g) { Trapezoid(g, cx, 98, 11, gy - 25, 14); }, stone);
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 18, 120, 36, 8, 2); }, dark);
    Flat(
        cr, [=](cairo_t* g) { Trapezoid(g, cx, 88, 40, 100, 20); }, stone);
    // The light box and its paper window with plain bars.
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 27, 58, 54, 30); }, stone);
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 16, 63, 32, 20); }, palette::kLinen, 1.2);
    Line(cr, cx, 63, cx, 83, Hex(dark), 2);
    Line(cr, cx - 16, 73, cx + 16, 73, Hex(dark), 2);
    // The roof, its corners lifted a little, and the finial.
    Flat(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, cx - 58, 50);
            cairo_line_to(g, cx - 14, 30);
            cairo_line_to(g, cx + 14, 30);
            cairo_line_to(g, cx + 58, 50);
            cairo_line_to(g, cx + 52, 58);
            cairo_line_to(g, cx - 52, 58);
            cairo_close_path(g);
        },
        dark);
    Fill(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{cx - 14, 31}, {cx + 14, 31}, {cx + 22, 36}, {cx - 22, 36}});
        },
        Hex(stone));
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 7, 22, 14, 9, 2); }, stone);
    Flat(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, cx, 6);
            cairo_curve_to(g, cx + 8, 12, cx + 7, 20, cx, 22);
            cairo_curve_to(g, cx - 7, 20, cx - 8, 12, cx, 6);
            cairo_close_path(g);
        },
        stone);
}

// A small pine in a low tray: a bending trunk with two branches and three flat pads of
// needles, light on top.
void Pine(cairo_t* cr, const SCanvas& c)
{
    const double cx = c.width / 2.0, gy = kPropGround;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    GroundShadow(cr, cx, gy, 62, 5, 0.3);
    const SColour bark = Hex(palette::kBrown);
    const auto limb = [&](std::initializer_list<double> p, double width) {
        const auto* v = p.begin();
        cairo_new_path(cr);
        cairo_move_to(cr, v[0], v[1]);
        cairo_curve_to(cr, v[2], v[3], v[4], v[5], v[6], v[7]);
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, Hex(palette::kInk));
        cairo_set_line_width(cr, width + 3);
        cairo_stroke_preserve(cr);
        SetColour(cr, bark);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        cairo_restore(cr);
    };
    limb({cx - 22, 104, cx - 34, 100, cx - 44, 98, cx - 52, 92}, 5);
    limb({cx + 8, 72, cx + 22, 70, cx + 34, 68, cx + 44, 60}, 5);
    limb({cx - 4, 146, cx - 10, 124, cx - 30, 118, cx - 20, 98}, 11);
    limb({cx - 20, 100, cx - 10, 84, cx + 14, 88, cx + 8, 64}, 9);
    limb({cx + 8, 66, cx + 6, 56, cx - 2, 50, cx - 4, 40}, 7);
    for (const auto& [x, y, w] :
         {std::tuple{cx - 48, 86.0, 36.0}, {cx + 44, 56.0, 36.0}, {cx - 4, 32.0, 34.0}}) {
        const auto pad = [=](cairo_t* g) {
            RoundedRect(g, x - w, y - 8, 2 * w, 20, 10);
            Ellipse(g, x - w * 0.15, y - 7, w * 0.6, 9);
        };
        cairo_new_path(cr);
        pad(cr);
        SetColour(cr, Hex(palette::kInk));
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(palette::kMoss));
        cairo_fill(cr);
        // The lit top of the pad: its one lighter step.
        cairo_save(cr);
        cairo_new_path(cr);
        pad(cr);
        cairo_clip(cr);
        Fill(
            cr, [=](cairo_t* g) { cairo_rectangle(g, x - w - 2, y - 20, 2 * w + 4, 17); },
            Hex(palette::kSage));
        cairo_restore(cr);
    }
    // The tray on two feet.
    const uint32_t glaze = palette::kSlate;
    for (const double fx : {cx - 46, cx + 32}) {
        Flat(
            cr, [=](cairo_t* g) { RoundedRect(g, fx, 166, 14, 12, 2); }, glaze);
    }
    Flat(
        cr, [=](cairo_t* g) { TrayPath(g, cx); }, glaze);
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 66, 139, 132, 9, 2); },
        MixRgb(glaze, palette::kStone, 0.35));
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx - 2, 140, 54, 2.5); }, Hex(palette::kMoss));
}

// A plain vase of blue glaze with two pale bands, holding a branch with a few pale blossoms.
void Vase(cairo_t* cr, const SCanvas& c)
{
    const double cx = c.width / 2.0, gy = kPropGround;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    GroundShadow(cr, cx, gy, 44, 5, 0.3);
    // The branch behind the vase's mouth.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 2, 66);
    cairo_curve_to(cr, cx - 10, 46, cx - 24, 30, cx - 40, 20);
    cairo_move_to(cr, cx - 14, 42);
    cairo_curve_to(cr, cx - 6, 30, cx + 4, 22, cx + 10, 10);
    cairo_move_to(cr, cx + 2, 66);
    cairo_curve_to(cr, cx + 12, 50, cx + 26, 40, cx + 42, 34);
    SetColour(cr, Hex(palette::kInk));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 3);
    for (const auto& [x, y, r] : {std::tuple{cx - 40, 20.0, 5.5},
                                  {cx - 28, 30.0, 4.5},
                                  {cx + 10, 10.0, 5.5},
                                  {cx - 2, 26.0, 4.5},
                                  {cx + 42, 34.0, 5.5},
                                  {cx + 26, 42.0, 4.5}}) {
        Flat(
            cr, [=](cairo_t* g) { Circle(g, x, y, r); }, 0xe8c9c8, 1.2);
    }
    const auto vase = [=](cairo_t* g) {
        cairo_move_to(g, cx - 16, 64);
        cairo_line_to(g, cx + 16, 64);
        cairo_curve_to(g, cx + 16, 74, cx + 18, 80, cx + 30, 90);
        cairo_curve_to(g, cx + 52, 106, cx + 52, 148, cx + 30, 166);
        cairo_line_to(g, cx - 30, 166);
        cairo_curve_to(g, cx - 52, 148, cx - 52, 106, cx - 30, 90);
        cairo_curve_to(g, cx - 18, 80, cx - 16, 74, cx - 16, 64);
        cairo_close_path(g);
    };
    Flat(cr, vase, palette::kBlue);
    cairo_save(cr);
    cairo_new_path(cr);
    vase(cr);
    cairo_clip(cr);
    const SColour band = Mix(Hex(palette::kBlue), Hex(palette::kPaper), 0.6);
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 60, 104, 120, 7); }, band);
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 60, 146, 120, 5); }, band);
    cairo_restore(cr);
    cairo_new_path(cr);
    vase(cr);
    SetColour(cr, Hex(palette::kInk));
    StrokeWidth(cr, 1.5);
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx, 64.5, 14, 2.5); }, Hex(palette::kNight));
    // The low wooden stand.
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 38, 165, 76, 7, 2); }, kTimber);
    for (const double fx : {cx - 34, cx + 26}) {
        Flat(
            cr, [=](cairo_t* g) { cairo_rectangle(g, fx, 171, 8, 7); }, kTimber);
    }
}

// A clump of bamboo in a plain pot: four stalks with their joints and a few slim leaves.
void Bamboo(cairo_t* cr, const SCanvas& c)
{
    const double cx = c.width / 2.0, gy = kPropGround;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    GroundShadow(cr, cx, gy, 46, 5, 0.3);
    // A slim leaf pointing at angle a (radians, 0 to the right) from (x, y).
    const auto leaf = [&](double x, double y, double a, double length) {
        Flat(
            cr, [=](cairo_t* g) { LeafPath(g, x, y, a, length, 0.15, 0.1); }, palette::kMoss, 1.2);
    };
    struct SStalk {
        double foot, top, lean, width;
    };
    const SStalk stalks[] = {
        {-24, 40, -22, 8}, {-8, 10, -6, 9}, {8, 24, 10, 8.5}, {24, 54, 26, 7.5}};
    for (const SStalk& s : stalks) {
        const double x0 = cx + s.foot, y0 = 140, x1 = cx + s.foot + s.lean, y1 = s.top;
        const double hw = s.width / 2;
        Flat(
            cr,
            [=](cairo_t* g) {
                Polygon(g, {{x0 - hw, y0}, {x1 - hw, y1}, {x1 + hw, y1}, {x0 + hw, y0}});
            },
            palette::kOlive, 1.3);
        // The joints.
        for (double t = 0.2; t < 0.98; t += 0.22) {
            const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
            Line(cr, x - hw, y, x + hw, y, Mix(Hex(palette::kOlive), Hex(palette::kInk), 0.45),
                 1.4);
        }
        // Two leaves at the top joints, hanging outwards.
        const double side = s.lean < 0 ? -1 : 1;
        for (const auto& [t, a, l] :
             {std::tuple{0.96, 0.15, 26.0}, {0.96, 0.6, 22.0}, {0.72, 0.35, 22.0}}) {
            const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
            leaf(x, y, side > 0 ? a : M_PI - a, l);
        }
    }
    // The pot.
    const uint32_t clay = 0xa8694f;
    Flat(
        cr, [=](cairo_t* g) { Trapezoid(g, cx, 142, 42, gy, 30); }, clay);
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 46, 134, 92, 10, 2); },
        MixRgb(clay, palette::kStone, 0.2));
}

// The rows: the background, the eight lamps unlit ("a") and lit ("b"), the cord and the four
// objects on the terrace.
std::vector<std::vector<SPicture>> Rows()
{
    std::vector<std::vector<SPicture>> rows;
    AddRows(rows, "gfx2\\china\\", Background, Cord, Lamp, {StoneLantern, Pine, Vase, Bamboo});
    return rows;
}

const CPictureTable kCalmChina(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures::calm
