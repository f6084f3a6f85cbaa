// The China lamps game's pictures of "gfx\china\": the evening garden seen from a pavilion,
// the eight paper lanterns (each unlit and lit), the cord a lantern hangs from and the four
// ornaments standing on the terrace; and the scene of its button on the day menu,
// "gfx\menu\game01a.png" to "game01c.png", in the tile of menu_tile.h: red paper lanterns on a
// string in the evening sky over a pavilion.
//
// The game hangs two to eight lanterns in the sky under the pavilion's beam, in two rows: the
// upper from x 125 to about 705 at y 70 to 210, the lower from x 195 to about 775 at y 190 to
// 330. They light up one after another and the child clicks them back in order; a lantern
// clicked in its turn lights once more and goes. Every lantern hangs from the cord
// "line.png", drawn with its left edge 2 pixels right of the lantern's centre and its foot on
// the lantern's top. The game finds a lantern under the pointer in x 5 to 100, y 25 to 135 of
// its picture, so the paper body fills that box. The four ornaments stand in a row on the
// terrace from (20, 370), 30 pixels apart. The frame of the game covers the edge of the
// picture and the panel below y 564; the stop button stands in the top left corner.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "china_shapes.h"
#include "menu_tile.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

using namespace china;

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

// --- Shared pieces. ---

constexpr uint32_t kGold = 0xf5b83a;

// A colour of the palette as it looks at dusk without light of its own: a little darker and
// greyer.
SColour Muted(SColour colour, double dark)
{
    const double grey = colour.r * 0.3 + colour.g * 0.55 + colour.b * 0.15;
    return Mix(Mix(colour, SColour{grey, grey, grey, colour.a}, 0.15), Hex(palette::kInk), dark);
}

// Strokes the current path twice, wide in the dark shade and narrower in the colour, so a
// stem or a trunk gets its outline; the path is kept for a highlight.
void OutlinedStroke(cairo_t* cr, SColour fill, SColour outline, double width, double rim)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, outline);
    cairo_set_line_width(cr, width + 2 * rim);
    cairo_stroke_preserve(cr);
    SetColour(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A five-petalled blossom of radius r at (x, y): round petals with a darker edge round a
// yellow heart.
void Blossom(cairo_t* cr, double x, double y, double r, SColour petal, SColour edge, double turn,
             SColour heart = Hex(0xffe27a))
{
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = turn + i * 2 * M_PI / 5;
        Circle(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.48);
    }
    SetColour(cr, edge);
    cairo_set_line_width(cr, std::max(1.0, r * 0.18));
    cairo_stroke_preserve(cr);
    SetColour(cr, petal);
    cairo_fill(cr);
    Disc(cr, x, y, r * 0.26, heart, Mix(heart, edge, 0.5), std::max(0.8, r * 0.08));
}

// --- The lanterns. ---

// The eight lanterns: the colour of the paper and the colour of its decoration.
struct SLantern {
    uint32_t paper, decoration;
};
constexpr SLantern kLanterns[8] = {
    {palette::kRed, 0xffd23f},     // a golden medallion with a flower
    {palette::kOrange, 0xc8352c},  // a red goldfish
    {palette::kYellow, 0xe94b3c},  // red plum blossoms
    {palette::kGreen, 0xf2f9d8},   // a pale zigzag round its middle
    {palette::kTeal, 0xfff8e7},    // cream dots
    {palette::kBlue, 0xddf3ff},    // pale waves
    {palette::kPurple, 0xffd23f},  // a golden crescent moon and stars
    {palette::kPink, 0xffe4ef},    // pale segments, like a melon
};

// The lantern's paper body (china_shapes.h), its outline drawn in 48 steps and its ribs and
// segments in 32.
constexpr SLampBody kBody = {27, 113, 44, 20};
constexpr int kOutlineSteps = 48, kRibSteps = 32;

// The ribs stand at even angles round the lantern, so they crowd towards its sides.
constexpr double kRibAngles[] = {-67.5, -45, -22.5, 0, 22.5, 45, 67.5};

// The decoration painted on lantern k's paper, in colour ink with edges in edge, the light
// parts (a fish's eye) in the paper's own light colour and the hearts of flowers in heart;
// the body is the clip.
void Decoration(cairo_t* cr, int k, SColour ink, SColour edge, SColour paper, SColour heart)
{
    const double cx = kAxis, cy = kBody.Mid();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (k) {
        case 0: {
            // A golden ring with a five-petalled flower in it.
            cairo_new_path(cr);
            Circle(cr, cx, cy, 19);
            SetColour(cr, ink);
            StrokeWidth(cr, 3.4);
            Blossom(cr, cx, cy, 11, ink, edge, -M_PI / 2, heart);
            break;
        }
        case 1: {
            // A goldfish swimming to the left, with three bubbles before it.
            const double fx = cx + 2, fy = cy + 4;
            cairo_new_path(cr);
            Ellipse(cr, fx - 4, fy, 19, 12);
            cairo_move_to(cr, fx + 10, fy);
            cairo_curve_to(cr, fx + 18, fy - 4, fx + 24, fy - 16, fx + 32, fy - 16);
            cairo_curve_to(cr, fx + 28, fy - 6, fx + 28, fy + 6, fx + 32, fy + 16);
            cairo_curve_to(cr, fx + 24, fy + 16, fx + 18, fy + 4, fx + 10, fy);
            cairo_close_path(cr);
            cairo_move_to(cr, fx - 10, fy - 10);
            cairo_curve_to(cr, fx - 6, fy - 20, fx + 4, fy - 20, fx + 8, fy - 10);
            cairo_close_path(cr);
            cairo_move_to(cr, fx - 4, fy + 10);
            cairo_curve_to(cr, fx - 2, fy + 17, fx + 4, fy + 18, fx + 6, fy + 9);
            cairo_close_path(cr);
            SetColour(cr, ink);
            cairo_fill(cr);
            // Its scales and gill, and its eye.
            cairo_new_path(cr);
            cairo_arc(cr, fx - 12, fy, 7, -M_PI / 2.6, M_PI / 2.6);
            for (const auto& [sx, sy] : {std::pair{-1.0, -4.0}, {-1.0, 4.0}, {6.0, 0.0}}) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, fx + sx, fy + sy, 3.2, -M_PI / 2, M_PI / 2);
            }
            SetColour(cr, edge);
            StrokeWidth(cr, 1.3);
            Disc(cr, fx - 16, fy - 3, 2.6, Mix(paper, Hex(palette::kWhite), 0.8), edge, 1);
            cairo_new_path(cr);
            for (const auto& [bx, by, br] : {std::tuple{fx - 29, fy - 12, 2.6},
                                             {fx - 25, fy - 21, 3.4},
                                             {fx - 32, fy - 29, 2.2}}) {
                Circle(cr, bx, by, br);
            }
            SetColour(cr, ink);
            StrokeWidth(cr, 1.5);
            break;
        }
        case 2: {
            // Plum blossoms.
            for (const auto& [x, y, r, turn] : {std::tuple{cx - 15, cy - 12, 11.0, -0.3},
                                                {cx + 16, cy + 4, 12.0, 0.4},
                                                {cx - 6, cy + 25, 8.0, 0.1},
                                                {cx + 12, cy - 28, 6.5, 0.8}}) {
                Blossom(cr, x, y, r, ink, edge, turn, heart);
            }
            break;
        }
        case 3: {
            // A zigzag band round the middle between two thin lines.
            cairo_new_path(cr);
            for (int i = -6; i <= 6; ++i) {
                cairo_line_to(cr, cx + i * 8, cy + (i % 2 == 0 ? -8 : 8));
            }
            SetColour(cr, ink);
            StrokeWidth(cr, 4.5);
            for (const double dy : {-17.0, 17.0}) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx - 48, cy + dy - 2);
                cairo_curve_to(cr, cx - 20, cy + dy + 3, cx + 20, cy + dy + 3, cx + 48,
                               cy + dy - 2);
                StrokeWidth(cr, 2.4);
            }
            break;
        }
        case 4: {
            // Dots in rows, narrower towards the sides where the paper turns away.
            cairo_new_path(cr);
            for (int row = 0; row < 5; ++row) {
                const double y = kBody.top + 12 + row * 15.5;
                for (int i = -3; i <= 3; ++i) {
                    const double s = (i + (row % 2 == 0 ? 0.0 : 0.5)) * 0.3;
                    if (std::abs(s) > 0.92) continue;
                    const double x = cx + s * kBody.HalfAt(y);
                    const double squeeze = std::sqrt(1 - s * s);
                    Ellipse(cr, x, y, 4 * squeeze, 4);
                }
            }
            SetColour(cr, ink);
            cairo_fill(cr);
            break;
        }
        case 5: {
            // Waves: rows of arcs over the lower half, like the sea.
            cairo_new_path(cr);
            for (int row = 0; row < 4; ++row) {
                const double y = cy - 4 + row * 11;
                for (int i = -4; i <= 4; ++i) {
                    const double x = cx + (i + (row % 2 == 0 ? 0.0 : 0.5)) * 14;
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y + 7, 7, M_PI, 2 * M_PI);
                }
            }
            SetColour(cr, ink);
            StrokeWidth(cr, 2.4);
            break;
        }
        case 6: {
            // A crescent moon with three stars.
            cairo_new_path(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_save(cr);
            cairo_new_path(cr);
            Circle(cr, cx - 3, cy + 2, 17);
            cairo_clip(cr);
            cairo_new_path(cr);
            Circle(cr, cx - 3, cy + 2, 17);
            Circle(cr, cx + 5, cy - 4, 15);
            SetColour(cr, ink);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_new_path(cr);
            StarPath(cr, cx + 18, cy + 12, 6.5, 2.8, 5);
            StarPath(cr, cx + 14, cy - 24, 5, 2.1, 5);
            StarPath(cr, cx - 24, cy - 22, 4, 1.7, 5);
            SetColour(cr, ink);
            cairo_fill(cr);
            break;
        }
        default: {
            // Every other segment between the ribs paler, like the stripes of a melon.
            cairo_new_path(cr);
            for (int i = 0; i + 1 < 7; i += 2) {
                StripPath(cr, kBody, std::sin(kRibAngles[i] * M_PI / 180),
                          std::sin(kRibAngles[i + 1] * M_PI / 180), kRibSteps);
            }
            // And the outer segment on the right, to balance the left.
            StripPath(cr, kBody, std::sin(kRibAngles[6] * M_PI / 180), 1.05, kRibSteps);
            SetColour(cr, WithAlpha(ink, ink.a * 0.55));
            cairo_fill(cr);
            break;
        }
    }
    cairo_restore(cr);
}

// The top cap with the ring the cord is tied to, and the bottom cap with its bead and tassel:
// gold, and lit a little from below by the lantern when it glows.
void Caps(cairo_t* cr, SColour tassel, SColour tasselDark, bool lit)
{
    const double cx = kAxis;
    const SShade gold = lit ? Shade(kGold)
                            : SShade{Muted(Shade(kGold).light, 0.25), Muted(Hex(kGold), 0.28),
                                     Muted(Shade(kGold).dark, 0.2)};
    // The ring and the short stem under it.
    Line(cr, kRingX, 8, cx, 13, gold.dark, 2.2);
    cairo_new_path(cr);
    Circle(cr, kRingX, 4.6, 3.1);
    SetColour(cr, gold.dark);
    StrokeWidth(cr, 2.6);
    cairo_new_path(cr);
    Circle(cr, kRingX, 4.6, 3.1);
    SetColour(cr, gold.base);
    StrokeWidth(cr, 1.2);
    // The top cap.
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 5, 10.5, 10, 7, 2.5); }, gold, 10.5, 17.5, 1.2);
    const auto top = [=](cairo_t* g) {
        cairo_move_to(g, cx - 12, 16);
        cairo_line_to(g, cx + 12, 16);
        cairo_curve_to(g, cx + 17, 18, cx + 21, 22, cx + 23, 27);
        cairo_line_to(g, cx - 23, 27);
        cairo_curve_to(g, cx - 21, 22, cx - 17, 18, cx - 12, 16);
        cairo_close_path(g);
    };
    ShadedSurface(cr, top, gold, 16, 27, 1.4);
    const auto topBand = [=](cairo_t* g) { RoundedRect(g, cx - 24, 25, 48, 5.5, 2.5); };
    ShadedSurface(cr, topBand, gold, 25, 30.5, 1.3);
    // The bottom cap.
    const auto bottomBand = [=](cairo_t* g) { RoundedRect(g, cx - 24, 109.5, 48, 5.5, 2.5); };
    const auto bottom = [=](cairo_t* g) {
        cairo_move_to(g, cx - 22, 114);
        cairo_line_to(g, cx + 22, 114);
        cairo_curve_to(g, cx + 19, 119, cx + 15, 121, cx + 10, 122);
        cairo_line_to(g, cx - 10, 122);
        cairo_curve_to(g, cx - 15, 121, cx - 19, 119, cx - 22, 114);
        cairo_close_path(g);
    };
    ShadedSurface(cr, bottom, gold, 114, 122, 1.4);
    ShadedSurface(cr, bottomBand, gold, 109.5, 115, 1.3);
    if (lit) {
        // The light of the lantern on the rims of its caps.
        Line(cr, cx - 20, 29.3, cx + 20, 29.3, Hex(0xfff4c8, 0.9), 1.4);
        Line(cr, cx - 20, 110.8, cx + 20, 110.8, Hex(0xfff4c8, 0.7), 1.2);
    }
    // The tassel: a bead, a gold binding and the threads fanning out a little.
    const auto threads = [=](cairo_t* g) {
        cairo_move_to(g, cx - 4, 127);
        cairo_line_to(g, cx + 4, 127);
        cairo_curve_to(g, cx + 6, 131, cx + 8, 134, cx + 8.5, 136);
        cairo_curve_to(g, cx + 8.5, 138.6, cx - 8.5, 138.6, cx - 8.5, 136);
        cairo_curve_to(g, cx - 8, 134, cx - 6, 131, cx - 4, 127);
        cairo_close_path(g);
    };
    const SShade threadShade{Mix(tassel, Hex(palette::kWhite), 0.3), tassel,
                             Mix(tassel, tasselDark, 0.4)};
    ShadedSurface(cr, threads, threadShade, 127, 138, 1.2);
    cairo_new_path(cr);
    for (const double dx : {-4.5, -1.5, 1.5, 4.5}) {
        cairo_move_to(cr, cx + dx * 0.55, 129.5);
        cairo_line_to(cr, cx + dx, 136.5);
    }
    SetColour(cr, WithAlpha(tasselDark, 0.6));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 0.8);
    ShadedSurface(
        cr, [=](cairo_t* g) { Circle(g, cx, 123.5, 3.4); }, gold, 120, 127, 1.1);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 4.8, 126.5, 9.6, 3.6, 1.5); }, gold, 126.5, 130,
        1);
}

// Lantern k (c.param: k, plus 8 when it is lit). Unlit, the paper is a muted, darker shade
// of its colour; lit, a candle glows inside: the paper is bright and warm, deepest at its
// rims, its ribs show against the light, and a halo spreads round it, clear at the edges of
// the picture.
void Lantern(cairo_t* cr, const SCanvas& c)
{
    const int k = c.param % 8;
    const bool lit = c.param >= 8;
    const SColour paper = Hex(kLanterns[k].paper);
    const SColour deco = Hex(kLanterns[k].decoration);
    const SColour warm = Hex(0xfff1c4), core = Hex(0xfffcee);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const auto body = [](cairo_t* g) { StripPath(g, kBody, 1, -1, kOutlineSteps); };
    if (lit) {
        // The halo: warm light tinted by the paper, from the body out to the picture's edge.
        const SColour halo = Mix(paper, Hex(0xffe9a8), 0.55);
        LampHalo(cr, c, kBody, 50.5, 69, halo, {0.95, {{0.62, 0.75}, {0.8, 0.42}, {0.9, 0.16}}});
    } else {
        // A faint shadow of the lantern on the dusk behind it.
        SoftShadow(cr, body, 0, 3, 5, 0.3);
    }
    // The paper.
    const SColour rim = lit ? Mix(paper, Hex(palette::kInk), 0.08) : Muted(paper, 0.4);
    const SColour outline = lit ? Mix(paper, Hex(palette::kInk), 0.42) : Muted(paper, 0.6);
    cairo_new_path(cr);
    body(cr);
    if (lit) {
        SetEllipseGradient(cr, kAxis, kBody.Mid() + 5, kBody.half + 2, 47,
                           {{0, Mix(paper, core, 0.72)},
                            {0.4, Mix(paper, warm, 0.42)},
                            {0.78, Mix(paper, warm, 0.12)},
                            {1, rim}});
    } else {
        const SColour base = Muted(paper, 0.24);
        SetEllipseGradient(cr, kAxis - 10, kBody.Mid() - 14, kBody.half + 14, 54,
                           {{0, Mix(base, Hex(palette::kWhite), 0.16)}, {0.55, base}, {1, rim}});
    }
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    // The shade at the top and the foot of the paper, next to the caps.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kBody.top, c.width, kBody.bottom - kBody.top);
    cairo_pattern_t* ends = cairo_pattern_create_linear(0, kBody.top, 0, kBody.bottom);
    const SColour shade = lit ? Mix(paper, Hex(palette::kInk), 0.25) : Muted(paper, 0.6);
    cairo_pattern_add_color_stop_rgba(ends, 0, shade.r, shade.g, shade.b, 0.55);
    cairo_pattern_add_color_stop_rgba(ends, 0.16, shade.r, shade.g, shade.b, 0);
    cairo_pattern_add_color_stop_rgba(ends, 0.82, shade.r, shade.g, shade.b, 0);
    cairo_pattern_add_color_stop_rgba(ends, 1, shade.r, shade.g, shade.b, 0.6);
    cairo_set_source(cr, ends);
    cairo_pattern_destroy(ends);
    cairo_fill(cr);
    // The decoration: muted on the unlit paper, glowing with the light through it.
    const SColour ink = lit ? Mix(deco, warm, 0.1) : Muted(deco, 0.34);
    const SColour inkEdge = lit ? Mix(deco, Hex(palette::kInk), 0.35) : Muted(deco, 0.62);
    const SColour heart = lit ? Hex(0xfff0a0) : Muted(Hex(0xffe27a), 0.34);
    Decoration(cr, k, ink, inkEdge, lit ? Mix(paper, warm, 0.6) : Muted(paper, 0.1), heart);
    // The ribs.
    cairo_new_path(cr);
    for (const double angle : kRibAngles)
        RibPath(cr, kBody, std::sin(angle * M_PI / 180), kRibSteps);
    SetColour(cr, WithAlpha(outline, lit ? 0.5 : 0.55));
    StrokeWidth(cr, lit ? 1.3 : 1.2);
    if (lit) {
        // The candle's light, brightest low in the middle.
        SetRadialFade(cr, kAxis, kBody.Mid() + 10, 0, kAxis, kBody.Mid() + 10, 30,
                      WithAlpha(core, 0.55));
        cairo_paint(cr);
    }
    cairo_restore(cr);
    Gloss(cr, body, kAxis - kBody.half * 0.8, kBody.top + 3, kBody.half * 0.95,
          (kBody.bottom - kBody.top) * 0.48, lit ? 0.3 : 0.22);
    cairo_new_path(cr);
    body(cr);
    SetColour(cr, outline);
    StrokeWidth(cr, 2);
    Caps(cr, lit ? Mix(paper, warm, 0.2) : Muted(paper, 0.32), outline, lit);
}

// The cord a lantern hangs from: a twisted dark red cord with a light thread winding round
// it, and a golden bead a little above the lantern.
void Cord(cairo_t* cr, const SCanvas& c)
{
    const double x = 1.5, h = c.height;
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 1.3, -1, 2.6, h + 2);
    SetColour(cr, Hex(0x8c2f36));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 1.3, -1, 0.6, h + 2);
    SetColour(cr, Hex(0x5e2030, 0.8));
    cairo_fill(cr);
    cairo_new_path(cr);
    for (double y = 1; y < h; y += 4) {
        cairo_move_to(cr, x - 1, y + 2);
        cairo_line_to(cr, x + 1, y);
    }
    SetColour(cr, Hex(0xe37a6a, 0.85));
    StrokeWidth(cr, 0.9);
    const double bead = h - 15;
    const auto beadPath = [=](cairo_t* g) { Ellipse(g, 2, bead, 1.9, 3.6); };
    ShadedSurface(cr, beadPath, Shade(kGold), bead - 3.6, bead + 3.6, 0.8);
}

// --- The evening garden seen from the pavilion. ---

constexpr uint32_t kLacquer = 0xb8403a;  // the red of the pavilion's woodwork

// The sky, from deep blue at the top through violet to a rosy glow over the hills; calm where
// the lanterns hang.
void Sky(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, kHorizon + 20);
    Stops(cr, 0, kHorizon,
          {{0, 0x141a42},
           {0.4, 0x1f2558},
           {0.7, 0x2f2d6a},
           {0.84, 0x4a3b7e},
           {0.93, 0x7a548e},
           {1, 0xb9728a}});
    cairo_fill(cr);
    // Stars: a few brighter ones beside the lanterns, faint ones between them.
    for (const auto& [x, y, r, a] : {std::tuple{90.0, 82.0, 4.5, 0.9},
                                     {24.0, 250.0, 3.5, 0.75},
                                     {98.0, 300.0, 3.0, 0.6},
                                     {44.0, 96.0, 2.5, 0.7},
                                     {258.0, 66.0, 3.0, 0.5},
                                     {414.0, 60.0, 3.2, 0.55},
                                     {566.0, 68.0, 2.8, 0.5},
                                     {716.0, 70.0, 3.0, 0.45},
                                     {156.0, 246.0, 2.6, 0.4},
                                     {300.0, 352.0, 2.2, 0.35},
                                     {482.0, 236.0, 2.4, 0.38},
                                     {640.0, 244.0, 2.6, 0.4},
                                     {770.0, 150.0, 2.6, 0.45},
                                     {120.0, 356.0, 2.0, 0.35}}) {
        Twinkle(cr, x, y, r, Hex(0xfff4c2, a));
    }
    cairo_new_path(cr);
    for (const auto& [x, y] : {std::pair{70.0, 40.0},
                               {140.0, 60.0},
                               {330.0, 226.0},
                               {404.0, 344.0},
                               {560.0, 346.0},
                               {250.0, 178.0},
                               {410.0, 180.0},
                               {570.0, 184.0},
                               {722.0, 226.0},
                               {80.0, 214.0},
                               {30.0, 330.0},
                               {656.0, 350.0}}) {
        Circle(cr, x, y, 1.1);
    }
    SetColour(cr, Hex(0xfff4c2, 0.45));
    cairo_fill(cr);
}

// The full moon on the left, in its soft glow, with a wisp of cloud across its foot.
void Moon(cairo_t* cr)
{
    const double x = 66, y = 160, r = 25;
    SetRadialFade(cr, x, y, r, x, y, r * 3.6, Hex(0xfff1c8, 0.3));
    cairo_paint(cr);
    const auto disc = [=](cairo_t* g) { Circle(g, x, y, r); };
    cairo_new_path(cr);
    disc(cr);
    SetEllipseGradient(cr, x - 8, y - 9, r * 1.4, r * 1.4,
                       {{0, Hex(0xfffbe6)}, {0.6, Hex(0xfff0c4)}, {1, Hex(0xf3d992)}});
    cairo_fill(cr);
    for (const auto& [cx, cy, rx, ry] : {std::tuple{x + 8, y - 6, 6.0, 5.0},
                                         {x - 9, y + 8, 4.5, 3.8},
                                         {x + 4, y + 12, 3.0, 2.5},
                                         {x - 6, y - 12, 3.2, 2.6}}) {
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, cx, cy, rx, ry); }, Hex(0xe9d39a, 0.55));
    }
    cairo_new_path(cr);
    disc(cr);
    SetColour(cr, Hex(0xe3c27a));
    StrokeWidth(cr, 1.4);
    // The wisps of cloud, lit from the moon.
    for (const auto& [cx, cy, w, a] : {std::tuple{70.0, 184.0, 70.0, 0.55},
                                       {40.0, 196.0, 44.0, 0.4},
                                       {96.0, 132.0, 34.0, 0.3}}) {
        const auto wisp = [=](cairo_t* g) { RoundedRect(g, cx - w, cy - 4, 2 * w, 8, 4); };
        Fill(cr, wisp, Hex(0x6c5a9c, a));
        Line(cr, cx - w + 6, cy - 3, cx + w - 10, cy - 3, Hex(0xd9c2e0, a * 0.6), 1.2);
    }
}

// A ridge of hills filled flat in a dusk colour, a little darker at its foot, and outlined.
void DuskHill(cairo_t* cr, std::initializer_list<std::pair<double, double>> ridge, uint32_t top,
              uint32_t foot, double bottom)
{
    cairo_new_path(cr);
    SmoothRidge(cr, ridge, -10, 810, bottom);
    SetVertical(cr, RidgeTop(ridge, bottom), Hex(top), bottom, Hex(foot));
    cairo_fill_preserve(cr);
    SetColour(cr, Mix(Hex(foot), Hex(palette::kInk), 0.35));
    StrokeWidth(cr, 1.2);
}

// A small pagoda on the far hill, a dark shape with two lit windows.
void Pagoda(cairo_t* cr, double x, double foot)
{
    const SColour wall = Hex(0x3e3670), roof = Hex(0x2f2a5c);
    double y = foot;
    for (int tier = 0; tier < 4; ++tier) {
        const double w = 13 - tier * 2.5, h = 9 - tier * 0.8;
        Fill(
            cr, [=](cairo_t* g) { cairo_rectangle(g, x - w / 2, y - h, w, h); }, wall);
        Fill(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, x - w / 2 - 6, y - h - 0.5);
                cairo_curve_to(g, x - w / 2 - 2, y - h - 1, x - w / 2, y - h - 4, x - 2, y - h - 5);
                cairo_line_to(g, x + 2, y - h - 5);
                cairo_curve_to(g, x + w / 2, y - h - 4, x + w / 2 + 2, y - h - 1, x + w / 2 + 6,
                               y - h - 0.5);
                cairo_close_path(g);
            },
            roof);
        if (tier == 0 || tier == 2) {
            Fill(
                cr, [=](cairo_t* g) { RoundedRect(g, x - 1.4, y - h + 2.5, 2.8, 4, 1); },
                Hex(0xffc46a, 0.9));
        }
        y -= h + 5;
    }
    Line(cr, x, y + 1, x, y - 6, roof, 1.6);
}

// The far hills, the lake under them with the moon's light on it, and a moon bridge across
// its far right.
void Distance(cairo_t* cr)
{
    // The lake, lit rosy from the sky at its far side.
    cairo_new_path(cr);
    LakePath(cr);
    Stops(cr, kHorizon, kRailTop + 30, {{0, 0x9a6a98}, {0.45, 0x5e4f8c}, {1, 0x36366f}});
    cairo_fill(cr);
    DuskHill(cr,
             {{0, 368},
              {80, 350},
              {170, 366},
              {290, 348},
              {420, 364},
              {540, 352},
              {650, 368},
              {740, 354},
              {800, 362}},
             0x58488c, 0x4a4184, kHorizon);
    Pagoda(cr, 80, 352);
    DuskHill(cr, {{0, 392}, {130, 380}, {270, 394}, {390, 384}, {520, 395}, {640, 383}, {800, 390}},
             0x3f3b78, 0x36356e, kHorizon + 1);
    // The moon's light on the water and a few ripples.
    MoonGlints(cr, 66, kHorizon + 5, 6, 16, 1.6, 0xfff1c8, 0.5, 0.06, 1.6);
    for (const auto& [x, y, w] : {std::tuple{210.0, 414.0, 22.0},
                                  {380.0, 420.0, 30.0},
                                  {520.0, 412.0, 18.0},
                                  {610.0, 426.0, 26.0},
                                  {300.0, 430.0, 16.0}}) {
        Line(cr, x - w, y, x + w, y, Hex(0xd7b5d6, 0.28), 1.2);
    }
    // The moon bridge: a high red arch whose reflection makes a full circle with it.
    const double bx = 742, by = 426, r = 17;
    const SColour red = Muted(Hex(kLacquer), 0.28), redDark = Muted(Hex(kLacquer), 0.55);
    const auto arch = [=](cairo_t* g) {
        cairo_move_to(g, bx - 48, by);
        cairo_curve_to(g, bx - 34, by - 4, bx - 26, by - r - 8, bx, by - r - 8);
        cairo_curve_to(g, bx + 26, by - r - 8, bx + 34, by - 4, bx + 48, by);
        cairo_line_to(g, bx + r, by);
        cairo_arc_negative(g, bx, by, r, 0, M_PI);
        cairo_close_path(g);
    };
    // Its reflection, faint and broken in the water.
    cairo_save(cr);
    cairo_translate(cr, 0, 2 * by);
    cairo_scale(cr, 1, -1);
    Fill(cr, arch, WithAlpha(red, 0.35));
    cairo_restore(cr);
    for (int i = 0; i < 4; ++i) {
        Line(cr, bx - 40 + i * 6, by + 4 + i * 5, bx + 40 - i * 6, by + 4 + i * 5,
             Hex(0x5e4f8c, 0.6), 1.2);
    }
    cairo_new_path(cr);
    arch(cr);
    SetColour(cr, red);
    cairo_fill_preserve(cr);
    SetColour(cr, redDark);
    StrokeWidth(cr, 1.2);
    // Its little railing.
    cairo_new_path(cr);
    cairo_move_to(cr, bx - 40, by - 7);
    cairo_curve_to(cr, bx - 28, by - 12, bx - 22, by - r - 14, bx, by - r - 14);
    cairo_curve_to(cr, bx + 22, by - r - 14, bx + 28, by - 12, bx + 40, by - 7);
    for (const double t : {-30.0, -18.0, -6.0, 6.0, 18.0, 30.0}) {
        const double top = by - r - 14 + std::pow(std::abs(t) / 40, 2) * 12;
        cairo_move_to(cr, bx + t, top);
        cairo_line_to(cr, bx + t, top + 6);
    }
    SetColour(cr, red);
    StrokeWidth(cr, 1.3);
}

// The roof's edge and the red beam of the pavilion across the top, with painted gold lines
// and a row of round tile ends along the eave.
void Beam(cairo_t* cr)
{
    // The underside of the roof.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, 18);
    SetVertical(cr, 0, Hex(0x20223e), 18, Hex(0x2e3152));
    cairo_fill(cr);
    cairo_new_path(cr);
    for (double x = 6; x < 800; x += 16) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 14);
    }
    SetColour(cr, Hex(0x444a72, 0.7));
    StrokeWidth(cr, 2);
    // The round ends of the roof tiles along the eave.
    const SShade tile{Hex(0x5a6190), Hex(0x444a74), Hex(0x262a46)};
    for (double x = 14; x < 800; x += 16) {
        ShadedSurface(
            cr, [=](cairo_t* g) { Circle(g, x, 17, 6); }, tile, 11, 23, 1.2);
        Fill(
            cr, [=](cairo_t* g) { Circle(g, x, 17, 2.2); }, Hex(0x2e3152));
    }
    // The beam.
    const SShade& red = Shade(kLacquer);
    const auto beam = [](cairo_t* g) { cairo_rectangle(g, -4, 22, 808, kBeamBottom - 22); };
    SoftShadow(cr, beam, 0, 4, 6, 0.45);
    cairo_new_path(cr);
    beam(cr);
    SetVertical(cr, 22, Mix(red.base, red.light, 0.25), kBeamBottom, Mix(red.base, red.dark, 0.3));
    cairo_fill(cr);
    Line(cr, -4, 22.5, 804, 22.5, red.dark, 1.2);
    Line(cr, -4, kBeamBottom - 0.6, 804, kBeamBottom - 0.6, red.dark, 1.4);
    const SShade& gold = Shade(kGold);
    Line(cr, -4, 26, 804, 26, WithAlpha(gold.base, 0.85), 1.4);
    Line(cr, -4, kBeamBottom - 4, 804, kBeamBottom - 4, WithAlpha(gold.base, 0.85), 1.4);
    // Painted panels along the beam: a gold-edged oval with a teal middle every 130 pixels.
    for (double x = 125; x < 800; x += 130) {
        const auto panel = [=](cairo_t* g) { RoundedRect(g, x - 26, 29.5, 52, 12, 6); };
        Fill(cr, panel, Mix(red.base, red.dark, 0.35));
        cairo_new_path(cr);
        panel(cr);
        SetColour(cr, WithAlpha(gold.base, 0.9));
        StrokeWidth(cr, 1.2);
        Fill(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 16, 32.5, 32, 6, 3); }, Hex(0x2a8a80));
        Fill(
            cr, [=](cairo_t* g) { Circle(g, x, 35.5, 2); }, WithAlpha(gold.light, 0.9));
        for (const double side : {-1.0, 1.0}) {
            Fill(
                cr, [=](cairo_t* g) { Circle(g, x + side * 45, 35.5, 2.2); },
                WithAlpha(gold.base, 0.8));
        }
    }
}

// The carved bracket between a pillar and the beam: a curved red fretwork corner with gold
// edges and openings through which the sky shows. side -1 on the left, 1 on the right.
void Bracket(cairo_t* cr, double pillar, double side)
{
    const auto at = [=](double d) { return pillar - side * d; };
    const auto shape = [=](cairo_t* g) {
        cairo_move_to(g, at(0), kBeamBottom - 1);
        cairo_line_to(g, at(64), kBeamBottom - 1);
        cairo_curve_to(g, at(50), kBeamBottom + 6, at(26), kBeamBottom + 10, at(16),
                       kBeamBottom + 26);
        cairo_curve_to(g, at(10), kBeamBottom + 36, at(6), kBeamBottom + 44, at(0),
                       kBeamBottom + 52);
        cairo_close_path(g);
    };
    const SShade& red = Shade(kLacquer);
    const SShade dark{Mix(red.base, red.dark, 0.2), Mix(red.base, red.dark, 0.4), red.dark};
    SoftShadow(cr, shape, 0, 3, 4, 0.35);
    ShadedSurface(cr, shape, dark, kBeamBottom, kBeamBottom + 52, 1.4);
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    // The openings of the fretwork: a lattice of small squares, with a solid edge of wood
    // left round it.
    cairo_new_path(cr);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6; ++col) {
            const double d = 5 + col * 9.5, y = kBeamBottom + 4 + row * 9.5;
            RoundedRect(cr, side < 0 ? pillar + d : pillar - d - 6, y, 6, 6, 1.5);
        }
    }
    Stops(cr, kBeamBottom, kBeamBottom + 52, {{0, 0x1a2050}, {1, 0x1f2558}});
    cairo_fill(cr);
    cairo_new_path(cr);
    shape(cr);
    SetColour(cr, dark.base);
    StrokeWidth(cr, 7);
    cairo_restore(cr);
    cairo_new_path(cr);
    shape(cr);
    SetColour(cr, dark.dark);
    StrokeWidth(cr, 1.4);
    cairo_new_path(cr);
    cairo_move_to(cr, at(58), kBeamBottom + 1.5);
    cairo_curve_to(cr, at(46), kBeamBottom + 7, at(24), kBeamBottom + 11, at(14), kBeamBottom + 26);
    cairo_curve_to(cr, at(9), kBeamBottom + 34, at(5), kBeamBottom + 42, at(2), kBeamBottom + 46);
    SetColour(cr, WithAlpha(Shade(kGold).base, 0.8));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 1.3);
}

// A round red pillar of the pavilion from the beam down to its stone base on the terrace,
// in the shade of the roof: lit a little on its left, darker to the right.
void Pillar(cairo_t* cr, double x0, double x1)
{
    const SShade& red = Shade(0x9c3a3e);
    const auto pillar = [=](cairo_t* g) { PillarPath(g, x0, x1); };
    SoftShadow(cr, pillar, 0, 0, 6, 0.4);
    cairo_new_path(cr);
    pillar(cr);
    cairo_pattern_t* round = cairo_pattern_create_linear(x0, 0, x1, 0);
    const SColour a = Mix(red.base, red.dark, 0.3), b = Mix(red.base, red.light, 0.3),
                  d = Mix(red.base, red.dark, 0.6);
    cairo_pattern_add_color_stop_rgb(round, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(round, 0.3, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(round, 1, d.r, d.g, d.b);
    cairo_set_source(cr, round);
    cairo_pattern_destroy(round);
    cairo_fill(cr);
    Line(cr, x0 + 0.6, 30, x0 + 0.6, kTerrace, red.dark, 1.2);
    Line(cr, x1 - 0.6, 30, x1 - 0.6, kTerrace, red.dark, 1.2);
    // A gold band under the beam.
    const SShade& gold = Shade(kGold);
    ShadedSurface(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x0 - 1, kBeamBottom + 2, x1 - x0 + 2, 6); },
        SShade{Mix(gold.light, red.dark, 0.2), Mix(gold.base, red.dark, 0.3), gold.dark},
        kBeamBottom + 2, kBeamBottom + 8, 1);
    // The stone base.
    const auto base = [=](cairo_t* g) { PillarBasePath(g, x0, x1, 5); };
    ShadedSurface(cr, base, Shade(0x8a86a6), kTerrace - 10, kTerrace + 8, 1.4);
}

// The balustrade along the terrace: a red top rail on posts, slim balusters under it through
// which the lake shows, and a lower rail and a bottom rail on the floor.
void Balustrade(cairo_t* cr)
{
    const SShade& red = Shade(kLacquer);
    const SShade dusk{Mix(red.light, red.base, 0.4), Mix(red.base, red.dark, 0.2), red.dark};
    const double mid = kRailTop + 30;
    // The balusters.
    for (double x = 20; x < 800; x += 18) {
        ShadedSurface(
            cr,
            [=](cairo_t* g) { RoundedRect(g, x - 2.5, kRailTop + 6, 5, mid - kRailTop - 4, 2); },
            dusk, kRailTop, mid, 1.1);
    }
    // The panel between the lower rails: red boards with rounded openings in a row.
    const auto panel = [=](cairo_t* g) {
        cairo_rectangle(g, -4, mid + 4, 808, kTerrace - mid - 8);
    };
    cairo_new_path(cr);
    panel(cr);
    SetColour(cr, Mix(red.base, red.dark, 0.45));
    cairo_fill(cr);
    cairo_new_path(cr);
    for (double x = 12; x < 800; x += 36) RoundedRect(cr, x, mid + 8, 26, 8, 4);
    SetColour(cr, Hex(0x36366f));
    cairo_fill(cr);
    cairo_new_path(cr);
    for (double x = 12; x < 800; x += 36) RoundedRect(cr, x, mid + 8, 26, 8, 4);
    SetColour(cr, WithAlpha(red.dark, 0.9));
    StrokeWidth(cr, 1.1);
    // The rails.
    for (const auto& [y, h] : {std::pair{kRailTop, 8.0}, {mid, 6.0}, {kTerrace - 6, 8.0}}) {
        const auto rail = [=](cairo_t* g) { RoundedRect(g, -6, y - 1, 812, h, 3); };
        SoftShadow(cr, rail, 0, 2, 3, 0.3);
        ShadedSurface(cr, rail, dusk, y, y + h, 1.2);
    }
    Line(cr, 0, kRailTop + 1, 800, kRailTop + 1, WithAlpha(Shade(kGold).light, 0.45), 1.1);
    // The posts with their round gold knobs.
    for (double x = 120; x < 760; x += 140) {
        const auto post = [=](cairo_t* g) { RoundedRect(g, x - 6, kRailTop - 6, 12, 60, 3); };
        SoftShadow(cr, post, 1, 2, 3, 0.35);
        ShadedSurface(cr, post, dusk, kRailTop - 6, kTerrace, 1.2);
        ShadedSurface(
            cr, [=](cairo_t* g) { Circle(g, x, kRailTop - 10, 5.5); }, Shade(kGold), kRailTop - 16,
            kRailTop - 4, 1.1);
    }
}

// The terrace of stone flags in the warm light of the lanterns, their joints running away
// towards the lake.
void Terrace(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kTerrace, 800, 600 - kTerrace);
    Stops(cr, kTerrace, 600, {{0, 0x7d6f98}, {0.6, 0x8e7b98}, {1, 0x7c6c8e}});
    cairo_fill(cr);
    SetEllipseGradient(
        cr, 400, 540, 420, 80,
        {{0, Hex(0xffc27a, 0.28)}, {0.6, Hex(0xffc27a, 0.12)}, {1, Hex(0xffc27a, 0)}});
    cairo_rectangle(cr, 0, kTerrace, 800, 600 - kTerrace);
    cairo_fill(cr);
    // The shade of the balustrade on the floor.
    RailShade(cr, palette::kInk, 0.35, 12);
    cairo_new_path(cr);
    FlagRowPaths(cr, {504.0, 522.0, 546.0, 576.0});
    FlagRunPaths(cr, 84);
    SetColour(cr, Hex(0x4e4470, 0.5));
    StrokeWidth(cr, 1.2);
    cairo_new_path(cr);
    FlagRowPaths(cr, {505.5, 523.5, 547.5, 577.5});
    SetColour(cr, Hex(0xffe2c0, 0.14));
    StrokeWidth(cr, 1);
}

// The background: the beam of the pavilion across the top, the evening sky with the full
// moon, the hills and the lake, the terrace with its balustrade, and the pillars at the sides.
void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Sky(cr);
    Moon(cr);
    Distance(cr);
    Balustrade(cr);
    Terrace(cr);
    PavilionFrame(cr, Pillar, Beam, Bracket);
}

// --- The ornaments on the terrace (as high as each other, china_shapes.h). ---

// A few blades of grass at the foot of an ornament.
void Tuft(cairo_t* cr, double x, double y, double scale)
{
    const SShade& leaf = Shade(0x4a9a40);
    for (const auto& [dx, h, lean] :
         {std::tuple{-4.0, 10.0, -3.0}, {0.0, 14.0, 0.5}, {4.0, 9.0, 3.5}, {-1.5, 8.0, -5.0}}) {
        const auto blade = [=](cairo_t* g) {
            cairo_move_to(g, x + (dx - 1.6) * scale, y);
            cairo_curve_to(g, x + dx * scale, y - h * 0.6 * scale, x + (dx + lean) * scale,
                           y - h * 0.9 * scale, x + (dx + lean) * scale, y - h * scale);
            cairo_curve_to(g, x + (dx + lean * 0.6) * scale, y - h * 0.6 * scale,
                           x + (dx + 1.6) * scale, y - h * 0.3 * scale, x + (dx + 1.6) * scale, y);
            cairo_close_path(g);
        };
        ShadedSurface(cr, blade, leaf, y - h * scale, y, 0.9);
    }
}

// A stone lantern: a wide plinth, a round column with a ring, a platform carrying the light
// box with its warm window, and a roof with upturned corners under a bud-shaped finial. It
// stands at the right of its picture, so the raised corner of the game's frame, over the
// left of it, leaves it whole.
void StoneLantern(cairo_t* cr, const SCanvas& c)
{
    const double cx = c.width - 58.0, gy = kPropGround;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const SShade& stone = Shade(0xa8aec6);
    const SShade& dark = Shade(0x8d93b0);
    GroundShadow(cr, cx + 2, gy, 56, 6, 0.5);
    const auto plinth = [=](cairo_t* g) { RoundedRect(g, cx - 48, gy - 16, 96, 17, 5); };
    ShadedSurface(cr, plinth, dark, gy - 16, gy, 2);
    const auto step = [=](cairo_t* g) { RoundedRect(g, cx - 36, gy - 27, 72, 13, 4); };
    ShadedSurface(cr, step, stone, gy - 27, gy - 14, 2);
    const auto column = [=](cairo_t* g) { Trapezoid(g, cx, 96, 12, gy - 26, 15); };
    ShadedSurface(cr, column, stone, 96, gy - 26, 2);
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 8, 100, 4, gy - 130); },
        Hex(palette::kWhite, 0.2));
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 19, 118, 38, 9, 4); }, stone, 118, 127, 2);
    const auto platform = [=](cairo_t* g) {
        cairo_move_to(g, cx - 42, 86);
        cairo_line_to(g, cx + 42, 86);
        cairo_curve_to(g, cx + 42, 94, cx + 30, 98, cx + 16, 99);
        cairo_line_to(g, cx - 16, 99);
        cairo_curve_to(g, cx - 30, 98, cx - 42, 94, cx - 42, 86);
        cairo_close_path(g);
    };
    ShadedSurface(cr, platform, stone, 86, 99, 2);
    // The light box with its window: the flame's glow and the stone bars across it.
    const auto box = [=](cairo_t* g) { RoundedRect(g, cx - 28, 56, 56, 32, 4); };
    ShadedSurface(cr, box, stone, 56, 88, 2);
    const auto window = [=](cairo_t* g) { RoundedRect(g, cx - 16, 61, 32, 22, 5); };
    SoftGlow(cr, window, 0, 0, 10, Hex(0xffc65a, 0.85));
    cairo_new_path(cr);
    window(cr);
    SetEllipseGradient(cr, cx, 74, 20, 14,
                       {{0, Hex(0xfffbe0)}, {0.5, Hex(0xffd66b)}, {1, Hex(0xf59b23)}});
    cairo_fill(cr);
    Line(cr, cx, 62, cx, 82, stone.base, 3);
    Line(cr, cx - 15, 72, cx + 15, 72, stone.base, 2.4);
    cairo_new_path(cr);
    window(cr);
    SetColour(cr, stone.dark);
    StrokeWidth(cr, 1.6);
    // The roof.
    const auto roof = [=](cairo_t* g) {
        cairo_move_to(g, cx - 60, 44);
        cairo_curve_to(g, cx - 56, 54, cx - 48, 58, cx - 38, 58);
        cairo_line_to(g, cx + 38, 58);
        cairo_curve_to(g, cx + 48, 58, cx + 56, 54, cx + 60, 44);
        cairo_curve_to(g, cx + 44, 47, cx + 26, 40, cx + 12, 28);
        cairo_line_to(g, cx - 12, 28);
        cairo_curve_to(g, cx - 26, 40, cx - 44, 47, cx - 60, 44);
        cairo_close_path(g);
    };
    SoftShadow(cr, roof, 0, 3, 4, 0.4);
    ShadedSurface(cr, roof, dark, 28, 58, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 50, 52);
    cairo_curve_to(cr, cx - 30, 53, cx + 30, 53, cx + 50, 52);
    SetColour(cr, WithAlpha(dark.dark, 0.6));
    StrokeWidth(cr, 1.2);
    Gloss(cr, roof, cx - 40, 28, 60, 16, 0.3);
    // The finial: a ring and a bud.
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 9, 24, 18, 6, 3); }, stone, 24, 30, 1.6);
    const auto bud = [=](cairo_t* g) {
        cairo_move_to(g, cx, 8);
        cairo_curve_to(g, cx + 5, 13, cx + 9, 17, cx + 8, 21);
        cairo_curve_to(g, cx + 7, 25, cx - 7, 25, cx - 8, 21);
        cairo_curve_to(g, cx - 9, 17, cx - 5, 13, cx, 8);
        cairo_close_path(g);
    };
    ShadedSurface(cr, bud, stone, 8, 25, 1.6);
    // The warm light of the window on the stone below it.
    SetRadialFade(cr, cx, 90, 0, cx, 90, 34, Hex(0xffc65a, 0.28));
    cairo_rectangle(cr, cx - 44, 84, 88, 20);
    cairo_fill(cr);
    Tuft(cr, cx - 46, gy + 1, 1.1);
    Tuft(cr, cx + 48, gy + 1, 0.9);
}

// A bonsai pine in a turquoise glazed tray: a twisting trunk carrying three cloud-shaped pads
// of needles.
void Bonsai(cairo_t* cr, const SCanvas& c)
{
    const double cx = c.width / 2.0, gy = kPropGround;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    GroundShadow(cr, cx + 2, gy, 66, 6, 0.5);
    // The trunk and its branches.
    const SShade& bark = Shade(0x8a5a3c);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 4, 146);
    cairo_curve_to(cr, cx - 8, 126, cx - 30, 118, cx - 22, 100);
    cairo_curve_to(cr, cx - 14, 84, cx + 14, 88, cx + 10, 66);
    cairo_curve_to(cr, cx + 8, 56, cx - 2, 50, cx - 4, 40);
    OutlinedStroke(cr, bark.base, bark.dark, 12, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 22, 104);
    cairo_curve_to(cr, cx - 34, 100, cx - 44, 98, cx - 52, 92);
    OutlinedStroke(cr, bark.base, bark.dark, 6, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 10, 74);
    cairo_curve_to(cr, cx + 24, 72, cx + 36, 70, cx + 46, 62);
    OutlinedStroke(cr, bark.base, bark.dark, 6, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 8, 128);
    cairo_curve_to(cr, cx - 18, 118, cx - 24, 112, cx - 20, 102);
    SetColour(cr, WithAlpha(bark.light, 0.7));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 2.4);
    // The pads of needles: overlapping puffs, dark underneath and lit on top.
    const SShade& pine = Shade(0x3f8f36);
    for (const auto& [x, y, w] :
         {std::tuple{cx - 50, 86.0, 38.0}, {cx + 46, 56.0, 38.0}, {cx - 4, 32.0, 34.0}}) {
        const auto pad = [=](cairo_t* g) {
            Ellipse(g, x, y + 4, w, 12);
            Circle(g, x - w * 0.45, y, 11);
            Circle(g, x + w * 0.05, y - 4, 14);
            Circle(g, x + w * 0.5, y + 1, 10);
        };
        SoftShadow(cr, pad, 0, 4, 5, 0.35);
        Blob(cr, pad, pine, y - 18, y + 16, 1.8);
        cairo_save(cr);
        cairo_new_path(cr);
        pad(cr);
        cairo_clip(cr);
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, x, y + 16, w + 6, 8); },
            Mix(pine.base, pine.dark, 0.5));
        cairo_new_path(cr);
        for (int i = -3; i <= 3; ++i) {
            const double nx = x + i * w * 0.26, ny = y - 2 + std::abs(i) * 1.6;
            cairo_move_to(cr, nx - 4, ny + 3);
            cairo_line_to(cr, nx, ny - 2);
            cairo_line_to(cr, nx + 4, ny + 3);
        }
        SetColour(cr, WithAlpha(pine.light, 0.75));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        StrokeWidth(cr, 1.4);
        cairo_restore(cr);
    }
    // The tray: a glazed rim, the earth with moss, a body narrowing a little, two feet.
    const SShade& glaze = Shade(0x2aa198);
    for (const double fx : {cx - 44, cx + 30}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, fx, 166, 14, 12, 3); }, glaze, 166, 178, 1.8);
    }
    const auto tray = [=](cairo_t* g) { TrayPath(g, cx); };
    ShadedSurface(cr, tray, glaze, 146, 170, 2);
    Gloss(cr, tray, cx - 58, 146, 80, 14, 0.3);
    Line(cr, cx - 50, 162, cx + 50, 162, WithAlpha(glaze.dark, 0.5), 1.2);
    const auto rim = [=](cairo_t* g) { RoundedRect(g, cx - 66, 139, 132, 10, 4); };
    ShadedSurface(cr, rim, glaze, 139, 149, 2);
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx - 2, 140, 56, 3.5); }, Hex(0x5a4034));
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx - 16, 139, 24, 3); }, Hex(0x5f9f46));
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx + 26, 139.5, 14, 2.6); }, Hex(0x5f9f46));
}

// A blue-and-white porcelain vase on a small wooden stand, with a branch of plum blossom.
void Vase(cairo_t* cr, const SCanvas& c)
{
    const double cx = c.width / 2.0, gy = kPropGround;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    GroundShadow(cr, cx + 2, gy, 46, 6, 0.5);
    // The branches, behind the vase's mouth.
    const SShade& twig = Shade(0x6e4a3a);
    const auto branch = [&](std::initializer_list<std::pair<double, double>> points, double width) {
        cairo_new_path(cr);
        bool first = true;
        for (const auto& [x, y] : points) {
            if (first) {
                cairo_move_to(cr, cx + x, y);
                first = false;
            } else {
                cairo_line_to(cr, cx + x, y);
            }
        }
        OutlinedStroke(cr, twig.base, twig.dark, width, 1.4);
    };
    branch({{-2, 72}, {-10, 50}, {-6, 36}, {-18, 16}}, 4);
    branch({{-8, 46}, {-28, 36}, {-40, 38}}, 2.6);
    branch({{2, 72}, {12, 52}, {30, 40}, {36, 24}}, 3.6);
    branch({{16, 48}, {40, 50}, {52, 44}}, 2.4);
    branch({{-6, 34}, {4, 22}, {2, 10}}, 2.4);
    const SShade& pink = Shade(palette::kPink);
    for (const auto& [x, y, r, turn] : {std::tuple{-18.0, 16.0, 8.0, 0.2},
                                        {-40.0, 37.0, 7.0, 0.9},
                                        {-25.0, 36.0, 5.5, 0.4},
                                        {36.0, 24.0, 8.5, -0.3},
                                        {52.0, 44.0, 7.0, 0.6},
                                        {2.0, 10.0, 6.5, 0.1},
                                        {24.0, 44.0, 5.5, 1.1},
                                        {-8.0, 50.0, 5.0, -0.6}}) {
        Blossom(cr, cx + x, y, r, Mix(pink.light, pink.base, 0.35), pink.dark, turn);
    }
    for (const auto& [x, y] : {std::pair{-12.0, 26.0}, {10.0, 30.0}, {44.0, 34.0}, {-32.0, 44.0}}) {
        Disc(cr, cx + x, y, 2.6, pink.base, pink.dark, 1);
    }
    // The stand.
    const SShade& wood = Shade(0x7a3a34);
    for (const double fx : {cx - 30, cx + 22}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, fx, gy - 8, 8, 9, 2); }, wood, gy - 8, gy, 1.6);
    }
    const auto stand = [=](cairo_t* g) { RoundedRect(g, cx - 34, gy - 16, 68, 10, 4); };
    ShadedSurface(cr, stand, wood, gy - 16, gy - 6, 1.8);
    // The vase: a flared lip, a slim neck, a round shoulder and belly, a narrow foot.
    const double foot = gy - 15;
    const auto vase = [=](cairo_t* g) {
        cairo_move_to(g, cx - 18, 64);
        cairo_line_to(g, cx + 18, 64);
        cairo_curve_to(g, cx + 14, 70, cx + 12, 74, cx + 12, 82);
        cairo_curve_to(g, cx + 12, 88, cx + 40, 98, cx + 42, 124);
        cairo_curve_to(g, cx + 43, 142, cx + 30, 152, cx + 22, foot - 6);
        cairo_line_to(g, cx + 22, foot);
        cairo_line_to(g, cx - 22, foot);
        cairo_line_to(g, cx - 22, foot - 6);
        cairo_curve_to(g, cx - 30, 152, cx - 43, 142, cx - 42, 124);
        cairo_curve_to(g, cx - 40, 98, cx - 12, 88, cx - 12, 82);
        cairo_curve_to(g, cx - 12, 74, cx - 14, 70, cx - 18, 64);
        cairo_close_path(g);
    };
    const SShade& porcelain = Shade(0xe6ebf6);
    SoftShadow(cr, vase, 2, 3, 4, 0.3);
    ShadedSurface(cr, vase, porcelain, 64, foot, 0);
    cairo_save(cr);
    cairo_new_path(cr);
    vase(cr);
    cairo_clip(cr);
    // The round of the belly.
    SetEllipseGradient(
        cr, cx - 10, 112, 56, 60,
        {{0, Hex(palette::kWhite, 0)}, {0.7, Hex(0x8a94b8, 0)}, {1, Hex(0x8a94b8, 0.5)}});
    cairo_paint(cr);
    const SColour cobalt = Hex(0x2f5fb3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Bands at the neck, the shoulder and the foot.
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 20, 76, 40, 4); }, cobalt);
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 50, foot - 14, 100, 4); }, cobalt);
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 50, foot - 7, 100, 7); }, cobalt);
    // A row of petals round the shoulder.
    cairo_new_path(cr);
    for (int i = -3; i <= 3; ++i) {
        const double x = cx + i * 9.5, y = 94 + std::abs(i) * 1.2;
        cairo_move_to(cr, x - 4.5, y - 3);
        cairo_curve_to(cr, x - 4.5, y + 4, x - 1, y + 6, x, y + 7);
        cairo_curve_to(cr, x + 1, y + 6, x + 4.5, y + 4, x + 4.5, y - 3);
    }
    SetColour(cr, cobalt);
    StrokeWidth(cr, 1.8);
    // A big flower with scrolling leaves on the belly.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 40, 134);
    cairo_curve_to(cr, cx - 26, 146, cx - 14, 110, cx, 124);
    cairo_move_to(cr, cx, 124);
    cairo_curve_to(cr, cx + 14, 138, cx + 26, 108, cx + 40, 118);
    StrokeWidth(cr, 2);
    for (const auto& [x, y, a] : {std::tuple{cx - 28, 130.0, -0.6}, {cx + 26, 118.0, 0.5}}) {
        Fill(
            cr,
            [=](cairo_t* g) {
                cairo_save(g);
                cairo_translate(g, x, y);
                cairo_rotate(g, a);
                Ellipse(g, 0, 0, 7, 3.5);
                cairo_restore(g);
            },
            cobalt);
    }
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 3;
        Circle(cr, cx + std::cos(a) * 7.5, 124 + std::sin(a) * 7.5, 5.5);
    }
    SetColour(cr, cobalt);
    cairo_fill(cr);
    Disc(cr, cx, 124, 5.5, Hex(0xe6ebf6), cobalt, 1.6);
    Disc(cr, cx, 124, 2, cobalt, cobalt, 0.5);
    cairo_restore(cr);
    Gloss(cr, vase, cx - 34, 92, 30, 56, 0.5);
    cairo_new_path(cr);
    vase(cr);
    SetColour(cr, Hex(0x7d86a8));
    StrokeWidth(cr, 2);
    // The mouth, seen a little from above.
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx, 64.5, 16, 3); }, Hex(0x3e4466));
    cairo_new_path(cr);
    Ellipse(cr, cx, 64.5, 18, 3.6);
    SetColour(cr, Hex(0x7d86a8));
    StrokeWidth(cr, 1.6);
}

// A clump of bamboo in a round terracotta pot: five green stalks with their joints, and
// sprays of slim leaves.
void Bamboo(cairo_t* cr, const SCanvas& c)
{
    const double cx = c.width / 2.0, gy = kPropGround;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    GroundShadow(cr, cx + 2, gy, 50, 6, 0.5);
    const SShade& leaf = Shade(0x3f8f36);
    const SShade& leafLight = Shade(0x5fae3e);
    // A leaf pointing at angle a (radians, 0 to the right) from (x, y).
    const auto leafAt = [&](double x, double y, double a, double length, bool light) {
        const auto path = [=](cairo_t* g) { LeafPath(g, x, y, a, length, 0.16, 0.12); };
        ShadedSurface(cr, path, light ? leafLight : leaf, y - 8, y + 8, 1.3);
    };
    // The stalks fan out from the pot without crossing; each carries sprays of leaves that
    // droop away from the clump.
    struct SStalk {
        double foot, top, lean, width;
        bool light;
    };
    const SStalk stalks[] = {{-28, 50, -28, 8, true},
                             {-14, 18, -12, 9, false},
                             {0, 6, 2, 9.5, true},
                             {14, 26, 16, 8.5, false},
                             {27, 56, 30, 7.5, true}};
    for (const SStalk& s : stalks) {
        const double x0 = cx + s.foot, y0 = 138, x1 = cx + s.foot + s.lean, y1 = s.top;
        const double sign = s.lean < 1 && s.foot < 0 ? -1 : 1;
        const SShade green = s.light ? Shade(0x74b84e) : Shade(0x5fa63f);
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        OutlinedStroke(cr, green.base, green.dark, s.width, 1.6);
        Line(cr, x0 - s.width * 0.22, y0, x1 - s.width * 0.22, y1 + 4, WithAlpha(green.light, 0.9),
             s.width * 0.25);
        // The joints.
        for (double t = 0.18; t < 0.98; t += 0.2) {
            const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
            Line(cr, x - s.width * 0.55, y, x + s.width * 0.55, y, green.dark, 1.8);
            Line(cr, x - s.width * 0.4, y - 1.8, x + s.width * 0.4, y - 1.8,
                 WithAlpha(green.light, 0.8), 1);
        }
        // The sprays of leaves at the upper joints: three leaves hanging outwards.
        const double dx = x1 - x0, dy = y1 - y0;
        for (const auto& [t, out, length] :
             {std::tuple{0.98, 1.0, 22.0}, {0.78, -1.0, 20.0}, {0.58, 1.0, 24.0}}) {
            const double side = out * sign;
            const double x = x0 + dx * t, y = y0 + dy * t;
            Line(cr, x, y, x + side * 6, y - 3, green.dark, 1.6);
            for (const auto& [a, l] : {std::pair{-0.35, 1.0}, {0.25, 0.9}, {0.8, 0.75}}) {
                const double angle = side > 0 ? a : M_PI - a;
                leafAt(x + side * 6, y - 3, angle, length * l, (t > 0.7) != s.light);
            }
        }
    }
    // The pot.
    const SShade& clay = Shade(0xc0653a);
    const auto pot = [=](cairo_t* g) {
        cairo_move_to(g, cx - 44, 142);
        cairo_line_to(g, cx + 44, 142);
        cairo_curve_to(g, cx + 48, 158, cx + 38, 172, cx + 28, gy);
        cairo_line_to(g, cx - 28, gy);
        cairo_curve_to(g, cx - 38, 172, cx - 48, 158, cx - 44, 142);
        cairo_close_path(g);
    };
    ShadedSurface(cr, pot, clay, 142, gy, 2);
    Gloss(cr, pot, cx - 42, 142, 46, 24, 0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 42, 156);
    cairo_curve_to(cr, cx - 20, 160, cx + 20, 160, cx + 42, 156);
    SetColour(cr, WithAlpha(clay.light, 0.8));
    StrokeWidth(cr, 2.2);
    const auto rim = [=](cairo_t* g) { RoundedRect(g, cx - 48, 134, 96, 11, 5); };
    ShadedSurface(cr, rim, clay, 134, 145, 2);
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx, 135.5, 40, 3); }, Hex(0x5a4034));
}

// The rows: the background, the eight lanterns unlit ("a") and lit ("b"), the cord, the four
// ornaments, and the game's button on the day menu.
std::vector<std::vector<SPicture>> Rows()
{
    std::vector<std::vector<SPicture>> rows = {
        GameButton<kFrame, ChinaScene>(1),
    };
    AddRows(rows, "gfx\\china\\", Background, Cord, Lantern, {StoneLantern, Bonsai, Vase, Bamboo});
    return rows;
}

const CPictureTable kChina(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures
