// The day menu's pictures of "gfx\menu\": the meadow behind the menu, the nine game buttons in
// three frames each and the reward box. The menu lays the buttons out as a 3 x 3 grid from
// (90, 30), 40 pixels apart across and 10 down, so a button of 170 x 165 fills columns at x 90,
// 300 and 510 and rows at y 30, 205 and 380, ending at (680, 545); the stop and options buttons
// stand in the top corners, the day title is written in black across the top and the reward
// box stands in the bottom right corner at (690, 500). The background therefore keeps its
// interest in the strips the buttons leave free and stays light along the top.
//
// A game button is a rounded tile in the colour of the game's frame holding a little scene of
// the game, so that a child knows the game at a glance; the other screens show the same
// pictures smaller (the statistics at 60 x 54, the results at 75 x 75), so every scene is built
// from a few large shapes. Frame a is the game to play, frame b the same tile greyed and faded
// (played today or switched off), frame c the tile lifted and lit with a yellow glow under the
// pointer.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

// The button canvas and the tile inside it: room round the tile for its shadow and for the
// glow of the lit frame.
constexpr int kTileWidth = 170;
constexpr int kTileHeight = 165;
constexpr double kBodyX = 10, kBodyY = 10, kBodyW = 150, kBodyH = 140, kBodyR = 30;
constexpr double kRim = 5;
constexpr double kLift = 2;  // how far the lit tile rises towards the pointer

// The scene inside the rim, in its own coordinates.
constexpr double kW = kBodyW - 2 * kRim;  // 140
constexpr double kH = kBodyH - 2 * kRim;  // 130

enum EVariant { kAvailable = 0, kUnavailable = 1, kHovered = 2 };

void Fill(cairo_t* cr, const PathFn& path, SColour colour)
{
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, SColour colour, double width)
{
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A shape made of overlapping parts (a body, a neck, legs), outlined only round its edge: the
// parts are stroked twice as wide as the outline, then filled over the inner half of it.
void Blob(cairo_t* cr, const PathFn& parts, const SShade& shade, double y0, double y1,
          double outline)
{
    cairo_save(cr);
    cairo_new_path(cr);
    parts(cr);
    SetColour(cr, shade.dark);
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    ShadedSurface(cr, parts, shade, y0, y1, 0);
}

// A soft round shadow on the ground under an object.
void GroundShadow(cairo_t* cr, double x, double y, double rx, double ry, double opacity)
{
    SoftShadow(
        cr, [=](cairo_t* g) { Ellipse(g, x, y, rx, ry); }, 0, 0, ry * 1.2, opacity);
}

// Draws with the given transform, so the landscape parts of scenery.h can be used small.
template <typename F>
void Scaled(cairo_t* cr, double x, double y, double scale, F draw)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    draw();
    cairo_restore(cr);
}

// A ridge of ground across the scene through the points, filled down to the bottom.
void Ground(cairo_t* cr, std::initializer_list<std::pair<double, double>> ridge,
            const SShade& shade, double outline)
{
    std::vector<std::pair<double, double>> points(ridge);
    const auto path = [&](cairo_t* g) {
        cairo_move_to(g, -4, kH + 4);
        cairo_line_to(g, points.front().first, points.front().second);
        for (size_t i = 1; i < points.size(); ++i) {
            const auto [px, py] = points[i - 1];
            const auto [x, y] = points[i];
            const double mx = (px + x) / 2;
            cairo_curve_to(g, mx, py, mx, y, x, y);
        }
        cairo_line_to(g, kW + 4, kH + 4);
        cairo_close_path(g);
    };
    double top = kH;
    for (const auto& point : points) top = std::min(top, point.second);
    ShadedSurface(cr, path, shade, top, kH, outline);
}

// --- 1 China: red paper lanterns on a string in the evening sky over a pavilion. ---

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
    Ground(cr, {{0, 116}, {50, 112}, {100, 114}, {140, 110}}, Shade(0x2b3d5a), 1.2);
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
    Stops(cr, 0, kH, {{0, 0x1f2b66}, {0.55, 0x4c3d8f}, {0.85, 0xb5607c}, {1, 0xe98b6d}});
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

// --- 2 House: the yellow house of the house game with its nine blue-shuttered windows. ---

constexpr uint32_t kHouseWall = 0xfbe3a4;
constexpr uint32_t kHouseRoof = 0xe2553f;
constexpr uint32_t kShutterBlue = 0x3a8dde;
constexpr uint32_t kCasing = 0xfbf7ef;
constexpr double kHouseLeft = 33, kHouseRight = 107, kHouseTop = 52, kHouseGround = 118;

// One window of the front: the white casing with blue shutters, shut, or open on a lit room.
void SmallWindow(cairo_t* cr, double cx, double y, bool open)
{
    const SShade& casing = Shade(kCasing);
    const SShade& blue = Shade(kShutterBlue);
    const SShade& stone = Shade(0xdcd3c4);
    if (open) {
        // The shutters swung back against the wall beside the casing.
        for (const double side : {-1.0, 1.0}) {
            const double x = side < 0 ? cx - 10.5 : cx + 7.5;
            ShadedSurface(
                cr, [=](cairo_t* g) { cairo_rectangle(g, x, y + 0.5, 3, 11); }, blue, y, y + 12,
                0.8);
        }
    }
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 7, y, 14, 12, 1.5); }, casing, y, y + 12, 1);
    if (open) {
        ShadedSurface(
            cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 5, y + 1.8, 10, 8.6); }, Shade(0xffe9a8),
            y + 2, y + 10.5, 0.6);
        Fill(
            cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 5, y + 1.8, 10, 2); },
            Hex(palette::kPink, 0.8));
    } else {
        for (const double x : {cx - 5, cx + 0.3}) {
            ShadedSurface(
                cr, [=](cairo_t* g) { cairo_rectangle(g, x, y + 1.8, 4.7, 8.6); }, blue, y + 2,
                y + 10.5, 0.7);
            for (const double ly : {y + 4, y + 6.2, y + 8.4}) {
                Line(cr, x + 1, ly, x + 3.7, ly, WithAlpha(blue.light, 0.9), 0.7);
            }
        }
    }
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 8.5, y + 11.5, 17, 3, 1); }, stone, y + 11.5,
        y + 14.5, 0.8);
}

void RoofTiles(cairo_t* cr, const PathFn& roof)
{
    const SShade& tile = Shade(kHouseRoof);
    ShadedSurface(cr, roof, tile, 16, kHouseTop + 2, 0);
    cairo_save(cr);
    cairo_new_path(cr);
    roof(cr);
    cairo_clip(cr);
    const double rowHeight = 5.5, width = 7;
    int row = 0;
    for (double bottom = kHouseTop + 3; bottom > 14; bottom -= rowHeight, ++row) {
        const double offset = row % 2 ? width / 2 : 0;
        cairo_new_path(cr);
        for (double x = 24 + offset; x < 118; x += width) {
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, x, bottom - width / 2, width / 2, M_PI, 0);
        }
        SetColour(cr, Mix(tile.base, tile.dark, 0.75));
        StrokeWidth(cr, 0.8);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    roof(cr);
    SetColour(cr, tile.dark);
    StrokeWidth(cr, 1.2);
}

void HouseScene(cairo_t* cr)
{
    Stops(cr, 0, 112, {{0, 0x6cc2f0}, {1, 0xddf3ff}});
    cairo_paint(cr);
    Scaled(cr, 122, 20, 0.3, [&] { Sun(cr, {0, 0, 30, 30, {0.12, 0.09, 9, 24}}); });
    Scaled(cr, 20, 30, 0.26, [&] { Cloud(cr, {0, 0, 1}, 0.12); });
    Ground(cr, {{0, 110}, {40, 106}, {100, 112}, {140, 104}}, Shade(0x8fd65c), 1.2);
    // The house's shadow on the lawn.
    SoftShadow(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{kHouseLeft + 4, kHouseGround},
                        {kHouseRight, kHouseGround - 8},
                        {kHouseRight + 14, kHouseGround - 5},
                        {kHouseRight + 10, kHouseGround + 3},
                        {kHouseLeft, kHouseGround + 3}});
        },
        0, 0, 4, 0.3);
    // The chimney behind the roof.
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, 86, 22, 9, 22); }, Shade(0xb9573d), 22, 44, 1);
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, 84, 19, 13, 4, 1.2); }, Shade(0xc9c2b6), 19, 23, 1);
    for (const auto& [x, y, r] : {std::tuple{93.0, 13.0, 2.2}, {97.0, 8.0, 2.8}}) {
        Disc(cr, x, y, r, Hex(0xeef3f7, 0.9), Hex(0xa9bccd, 0.8), 0.8);
    }
    const auto wall = [](cairo_t* g) {
        cairo_rectangle(g, kHouseLeft, kHouseTop, kHouseRight - kHouseLeft,
                        kHouseGround - kHouseTop);
    };
    ShadedSurface(cr, wall, Shade(kHouseWall), kHouseTop, kHouseGround, 1.3);
    // The corner stones.
    for (const double x : {kHouseLeft + 0.6, kHouseRight - 4.6}) {
        for (double y = kHouseTop + 4; y + 5 < kHouseGround - 4; y += 7) {
            ShadedSurface(
                cr, [=](cairo_t* g) { RoundedRect(g, x, y, 4, 5.5, 1); }, Shade(0xe4dccd), y,
                y + 5.5, 0.6);
        }
    }
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, kHouseLeft - 2, kHouseGround - 5, 78, 5); },
        Shade(0xb9b2a8), kHouseGround - 5, kHouseGround, 1);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            SmallWindow(cr, 50 + 20 * column, 58 + 16 * row, row == 1 && column == 1);
        }
    }
    // The door under the middle column.
    const auto door = [](cairo_t* g) {
        cairo_new_sub_path(g);
        cairo_move_to(g, 64.5, kHouseGround - 4);
        cairo_arc(g, 70, 108.5, 5.5, M_PI, 2 * M_PI);
        cairo_line_to(g, 75.5, kHouseGround - 4);
        cairo_close_path(g);
    };
    ShadedSurface(cr, door, Shade(0xc0663a), 103, kHouseGround, 1);
    Disc(cr, 73, 110.5, 0.9, Hex(palette::kYellow), Shade(palette::kYellow).dark, 0.4);
    // The roof with its white bargeboards.
    const auto roof = [](cairo_t* g) { Polygon(g, {{27, 55}, {70, 17}, {113, 55}}); };
    SoftShadow(cr, roof, 0, 3, 3, 0.35);
    RoofTiles(cr, roof);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 25, 56);
    cairo_line_to(cr, 70, 15.5);
    cairo_line_to(cr, 115, 56);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Shade(kCasing).dark);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke_preserve(cr);
    SetColour(cr, Shade(kCasing).light);
    StrokeWidth(cr, 2.8);
    cairo_restore(cr);
    Disc(cr, 70, 13, 2.4, Hex(palette::kYellow), Shade(palette::kYellow).dark, 0.8);
    // Bushes at the foot of the wall.
    for (const auto& [x, r] : {std::pair{30.0, 8.0}, {111.0, 9.0}}) {
        const auto bush = [=](cairo_t* g) {
            Circle(g, x - r * 0.6, kHouseGround - r * 0.5, r * 0.7);
            Circle(g, x, kHouseGround - r * 0.8, r * 0.85);
            Circle(g, x + r * 0.6, kHouseGround - r * 0.5, r * 0.7);
        };
        Blob(cr, bush, Shade(0x45a33c), kHouseGround - r * 1.7, kHouseGround, 1);
        for (const auto& [dx, dy] : {std::pair{-0.5, -0.6}, {0.2, -1.0}, {0.6, -0.4}}) {
            Disc(cr, x + dx * r, kHouseGround + dy * r, 1.3, Hex(palette::kPink),
                 Shade(palette::kPink).dark, 0.5);
        }
    }
}

// --- 3 Blocks: a tower of colourful toy blocks in a playroom. ---

// A toy block whose front face is the square (x, y, s), with its top and right side seen
// slightly from above, and a raised sign on its front.
void ToyBlock(cairo_t* cr, double x, double y, double s, uint32_t colour, int sign)
{
    const SShade& shade = Shade(colour);
    const double d = s * 0.24;
    const SColour side = Mix(shade.base, shade.dark, 0.35);
    const auto top = [=](cairo_t* g) {
        Polygon(g, {{x, y}, {x + s, y}, {x + s + d, y - d}, {x + d, y - d}});
    };
    const auto right = [=](cairo_t* g) {
        Polygon(g, {{x + s, y}, {x + s + d, y - d}, {x + s + d, y + s - d}, {x + s, y + s}});
    };
    const auto front = [=](cairo_t* g) { cairo_rectangle(g, x, y, s, s); };
    for (const auto& [path, fill] : {std::pair<PathFn, SColour>{top, shade.light}, {right, side}}) {
        cairo_save(cr);
        cairo_new_path(cr);
        path(cr);
        SetColour(cr, fill);
        cairo_fill_preserve(cr);
        SetColour(cr, shade.dark);
        cairo_set_line_width(cr, 1.2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    ShadedSurface(cr, front, shade, y, y + s, 1.2);
    // The raised border of the face and its sign, in the light shade.
    cairo_new_path(cr);
    RoundedRect(cr, x + s * 0.12, y + s * 0.12, s * 0.76, s * 0.76, s * 0.12);
    SetColour(cr, WithAlpha(shade.light, 0.9));
    StrokeWidth(cr, 1.4);
    const double cx = x + s / 2, cy = y + s / 2, r = s * 0.25;
    cairo_new_path(cr);
    switch (sign % 4) {
        case 0:
            StarPath(cr, cx, cy + r * 0.1, r * 1.1, r * 0.48, 5);
            break;
        case 1:
            Circle(cr, cx, cy, r * 0.85);
            break;
        case 2:  // a heart
            cairo_move_to(cr, cx, cy + r * 0.95);
            cairo_curve_to(cr, cx - r * 1.5, cy - r * 0.1, cx - r * 0.8, cy - r * 1.3, cx,
                           cy - r * 0.45);
            cairo_curve_to(cr, cx + r * 0.8, cy - r * 1.3, cx + r * 1.5, cy - r * 0.1, cx,
                           cy + r * 0.95);
            cairo_close_path(cr);
            break;
        default:
            Polygon(cr,
                    {{cx, cy - r}, {cx + r * 1.05, cy + r * 0.8}, {cx - r * 1.05, cy + r * 0.8}});
            break;
    }
    SetColour(cr, Hex(palette::kWhite, 0.92));
    cairo_fill_preserve(cr);
    SetColour(cr, WithAlpha(shade.dark, 0.6));
    StrokeWidth(cr, 0.8);
    Gloss(cr, front, x + 1, y + 1, s - 2, s * 0.5, 0.25);
}

void BlocksScene(cairo_t* cr)
{
    // The playroom: a pale wall with a dotted border and a wooden floor.
    Stops(cr, 0, 104, {{0, 0xd6ecfb}, {1, 0xf4f9ff}});
    cairo_paint(cr);
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 26, kW, 6); }, Hex(0xbfe0f5));
    for (int i = 0; i < 10; ++i) {
        const uint32_t colours[] = {palette::kRed, palette::kYellow, palette::kGreen,
                                    palette::kPink};
        Disc(cr, 7 + i * 14, 29, 1.8, Shade(colours[i % 4]).light, Shade(colours[i % 4]).base, 0.6);
    }
    const SShade& wood = Shade(0xe0a86a);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 104, kW + 4, 30); }, wood, 104, kH, 1.2);
    cairo_new_path(cr);
    for (const double y : {113.0, 123.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    for (const auto& [x, y] : {std::pair{30.0, 104.0},
                               {86.0, 104.0},
                               {58.0, 113.0},
                               {112.0, 113.0},
                               {20.0, 123.0},
                               {76.0, 123.0}}) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 10);
    }
    SetColour(cr, WithAlpha(wood.dark, 0.45));
    StrokeWidth(cr, 0.9);
    const double s = 30;
    GroundShadow(cr, 72, 114, 56, 5, 0.35);
    // Bottom row first, each row from the left, so nearer faces cover the sides behind them.
    const std::tuple<double, double, uint32_t, int> blocks[] = {
        {19, 84, palette::kRed, 0},    {51, 84, palette::kBlue, 1}, {83, 84, palette::kGreen, 2},
        {35, 54, palette::kYellow, 3}, {67, 54, palette::kPink, 0}, {51, 24, palette::kOrange, 2},
    };
    for (const auto& [x, y, colour, sign] : blocks) ToyBlock(cr, x, y, s, colour, sign);
    // A ball that rolled away from the tower.
    const auto ball = [](cairo_t* g) { Circle(g, 124, 108, 8); };
    GroundShadow(cr, 124, 116, 8, 2, 0.3);
    ShadedSurface(cr, ball, Shade(palette::kTeal), 100, 116, 1.2);
    cairo_save(cr);
    cairo_new_path(cr);
    ball(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 116, 104);
    cairo_curve_to(cr, 121, 108, 127, 108, 132, 104);
    cairo_move_to(cr, 116, 112);
    cairo_curve_to(cr, 121, 115, 127, 115, 132, 112);
    SetColour(cr, Hex(palette::kYellow));
    StrokeWidth(cr, 2.2);
    cairo_restore(cr);
    Gloss(cr, ball, 118, 100.5, 11, 7, 0.45);
}

// --- 4 Orchestra: a violin, a trumpet and a drum on a stage between red curtains. ---

// One side of the curtain; side -1 is the left one.
void Curtain(cairo_t* cr, double side)
{
    const auto mx = [side](double x) { return side < 0 ? x : kW - x; };
    const auto drape = [=](cairo_t* g) {
        cairo_move_to(g, mx(-2), -2);
        cairo_line_to(g, mx(28), -2);
        cairo_curve_to(g, mx(24), 30, mx(14), 48, mx(10), 58);
        cairo_curve_to(g, mx(16), 72, mx(20), 90, mx(22), 106);
        cairo_line_to(g, mx(-2), 106);
        cairo_close_path(g);
    };
    const SShade& red = Shade(0xd83a44);
    SoftShadow(cr, drape, side * -2, 2, 4, 0.4);
    ShadedSurface(cr, drape, red, 0, 106, 1.2);
    cairo_new_path(cr);
    for (const double x : {6.0, 13.0}) {
        cairo_move_to(cr, mx(x), 2);
        cairo_curve_to(cr, mx(x * 0.7), 30, mx(x * 0.4), 46, mx(x * 0.5), 56);
        cairo_move_to(cr, mx(x * 0.6), 62);
        cairo_curve_to(cr, mx(x * 0.9), 80, mx(x), 96, mx(x + 2), 104);
    }
    SetColour(cr, WithAlpha(red.dark, 0.5));
    StrokeWidth(cr, 1);
    // The gold tie-back.
    ShadedSurface(
        cr, [=](cairo_t* g) { Ellipse(g, mx(8), 58, 7, 3); }, Shade(0xf5b83a), 55, 61, 0.9);
}

void Violin(cairo_t* cr)
{
    const SShade& wood = Shade(0xd27a34);
    const SShade& ebony = Shade(0x4a3b48);
    // The bow, behind the violin.
    Line(cr, -22, 26, 20, -44, Shade(0x9a6236).dark, 2.6);
    Line(cr, -22, 26, 20, -44, Shade(0x9a6236).base, 1.4);
    Line(cr, -19, 27, 22, -41, Hex(0xf4ecd8), 1);
    const auto body = [](cairo_t* g) {
        Ellipse(g, 0, -12, 11, 10);
        Ellipse(g, 0, 11, 13.5, 12.5);
        RoundedRect(g, -8, -10, 16, 20, 3);
    };
    Blob(cr, body, wood, -22, 24, 1.2);
    // The f-holes, the fingerboard and scroll, the bridge, tailpiece and strings.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 5, -2);
        cairo_curve_to(cr, side * 7, 2, side * 3, 6, side * 5, 10);
        SetColour(cr, Hex(0x3a2418));
        StrokeWidth(cr, 1.1);
    }
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -2.5, -44, 5, 40, 2); }, ebony, -44, -4, 0.8);
    ShadedSurface(
        cr, [](cairo_t* g) { Circle(g, 0, -47, 4); }, wood, -51, -43, 1);
    cairo_new_path(cr);
    cairo_arc(cr, 0.6, -47, 1.8, 0, 1.6 * M_PI);
    SetColour(cr, wood.dark);
    StrokeWidth(cr, 0.9);
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{-3.5, 13}, {3.5, 13}, {2, 22}, {-2, 22}});
        },
        ebony, 13, 22, 0.8);
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -5, 4, 10, 2.5, 1); }, Shade(0xf4e3c0), 4, 6.5, 0.6);
    for (const double x : {-1.5, -0.5, 0.5, 1.5}) {
        Line(cr, x, -42, x * 1.4, 14, Hex(0xf4ecd8, 0.85), 0.4);
    }
    Gloss(cr, body, -10, -22, 16, 20, 0.35);
}

void Trumpet(cairo_t* cr)
{
    const SShade& brass = Shade(0xf5b731);
    // The loop under the pipe, then the pipe, the bell and the valves.
    cairo_new_path(cr);
    RoundedRect(cr, -16, -1, 22, 9, 4.5);
    SetColour(cr, brass.dark);
    StrokeWidth(cr, 3.8);
    cairo_new_path(cr);
    RoundedRect(cr, -16, -1, 22, 9, 4.5);
    SetColour(cr, brass.base);
    StrokeWidth(cr, 2);
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -28, -3, 38, 4.5, 2); }, brass, -3, 1.5, 1);
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -33, -3.5, 6, 5.5, 1.5); }, Shade(0xc9d2dc), -3.5, 2,
        0.8);
    const auto bell = [](cairo_t* g) {
        cairo_move_to(g, 8, -2.8);
        cairo_curve_to(g, 18, -3, 24, -8, 28, -12);
        cairo_line_to(g, 28, 10);
        cairo_curve_to(g, 24, 6, 18, 1.5, 8, 1.3);
        cairo_close_path(g);
    };
    ShadedSurface(cr, bell, brass, -12, 10, 1.1);
    ShadedSurface(
        cr, [](cairo_t* g) { Ellipse(g, 28, -1, 2.6, 11); }, Shade(0xc9862a), -12, 10, 1);
    for (const double x : {-12.0, -7.0, -2.0}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 1.8, -10, 3.6, 8, 1); }, brass, -10, -2, 0.9);
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 2.5, -12.5, 5, 2.8, 1.2); }, Shade(0xfff1c9),
            -12.5, -9.7, 0.8);
    }
    Gloss(cr, bell, 8, -12, 20, 10, 0.5);
}

void Drum(cairo_t* cr, double cx, double top)
{
    const double rx = 24, ry = 6.5, height = 22;
    const SShade& shell = Shade(palette::kRed);
    const SShade& gold = Shade(0xf5b83a);
    GroundShadow(cr, cx, top + height + 1, rx + 2, 4, 0.4);
    const auto shellPath = [=](cairo_t* g) {
        cairo_new_sub_path(g);
        cairo_save(g);
        cairo_translate(g, cx, top + height);
        cairo_scale(g, rx, ry);
        cairo_arc_negative(g, 0, 0, 1, M_PI, 0);
        cairo_restore(g);
        cairo_line_to(g, cx + rx, top);
        cairo_save(g);
        cairo_translate(g, cx, top);
        cairo_scale(g, rx, ry);
        cairo_arc(g, 0, 0, 1, 0, M_PI);
        cairo_restore(g);
        cairo_close_path(g);
    };
    ShadedSurface(cr, shellPath, shell, top, top + height + ry, 1.3);
    // The cords zigzagging round the shell, between the gold hoops.
    cairo_save(cr);
    cairo_new_path(cr);
    shellPath(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i <= 8; ++i) {
        const double x = cx - rx + i * rx / 4;
        const double y = i % 2 ? top + height + 2 : top + 4;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    SetColour(cr, Hex(palette::kCream));
    StrokeWidth(cr, 1.4);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, top + height);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    SetColour(cr, gold.base);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ShadedSurface(
        cr, [=](cairo_t* g) { Ellipse(g, cx, top, rx, ry); }, gold, top - ry, top + ry, 1.1);
    ShadedSurface(
        cr, [=](cairo_t* g) { Ellipse(g, cx, top, rx - 2.5, ry - 1.5); }, Shade(0xfff4de), top - ry,
        top + ry, 0.8);
    Gloss(cr, shellPath, cx - rx + 3, top, rx * 0.9, height, 0.3);
    // The sticks resting across the head.
    for (const auto& [x0, y0, x1, y1] :
         {std::tuple{cx - 16, top - 1, cx + 14, top - 15}, {cx - 6, top + 2, cx + 22, top - 9}}) {
        Line(cr, x0, y0, x1, y1, Shade(0xc8874a).dark, 3.2);
        Line(cr, x0, y0, x1, y1, Shade(0xe8b57c).base, 1.8);
        Disc(cr, x1, y1, 2.2, Shade(0xe8b57c).light, Shade(0xc8874a).dark, 0.9);
    }
}

// A single note or a beamed pair, in a colour with its outline.
void Note(cairo_t* cr, double x, double y, double size, uint32_t colour, bool pair)
{
    const SShade& shade = Shade(colour);
    const double stem = size * 2.6, gap = pair ? size * 2.4 : 0;
    cairo_save(cr);
    cairo_new_path(cr);
    for (int head = 0; head < (pair ? 2 : 1); ++head) {
        const double dx = head * gap;
        cairo_save(cr);
        cairo_translate(cr, x + dx, y + (dx > 0 ? -size * 0.4 : 0));
        cairo_rotate(cr, -0.4);
        cairo_scale(cr, size, size * 0.72);
        Circle(cr, 0, 0, 1);
        cairo_restore(cr);
        const double sx = x + dx + size * 0.88, sy = y + (dx > 0 ? -size * 0.4 : 0);
        RoundedRect(cr, sx - size * 0.2, sy - stem, size * 0.4, stem, size * 0.15);
    }
    if (pair) {
        Polygon(cr, {{x + size * 0.7, y - stem - size * 0.1},
                     {x + gap + size * 1.1, y - stem - size * 0.5},
                     {x + gap + size * 1.1, y - stem + size * 0.35},
                     {x + size * 0.7, y - stem + size * 0.75}});
    } else {
        cairo_move_to(cr, x + size * 0.7, y - stem);
        cairo_curve_to(cr, x + size * 1.4, y - stem + size * 0.6, x + size * 2.4,
                       y - stem + size * 1.2, x + size * 1.6, y - stem + size * 2.2);
        cairo_curve_to(cr, x + size * 1.9, y - stem + size * 1.4, x + size * 1.3,
                       y - stem + size * 1.1, x + size * 0.7, y - stem + size * 1.0);
        cairo_close_path(cr);
    }
    SetColour(cr, shade.dark);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, shade.base);
    cairo_fill(cr);
    cairo_restore(cr);
}

void OrchestraScene(cairo_t* cr)
{
    Stops(cr, 0, 104, {{0, 0x34336f}, {1, 0x6a57b4}});
    cairo_paint(cr);
    // The spotlight on the stage.
    cairo_pattern_t* spot = cairo_pattern_create_radial(70, 84, 4, 70, 80, 62);
    cairo_pattern_add_color_stop_rgba(spot, 0, 1, 0.96, 0.82, 0.55);
    cairo_pattern_add_color_stop_rgba(spot, 1, 1, 0.96, 0.82, 0);
    cairo_set_source(cr, spot);
    cairo_pattern_destroy(spot);
    cairo_paint(cr);
    // The stage floor with its lit front edge.
    const SShade& wood = Shade(0xc8874a);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 104, kW + 4, 30); }, wood, 104, kH, 1.2);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 121, kW + 4, 12); }, Shade(0x9a6236), 121, kH,
        1.2);
    cairo_new_path(cr);
    for (double x = 12; x < kW; x += 22) {
        cairo_move_to(cr, x, 105);
        cairo_line_to(cr, x - 4, 120);
    }
    SetColour(cr, WithAlpha(wood.dark, 0.4));
    StrokeWidth(cr, 0.8);
    Curtain(cr, -1);
    Curtain(cr, 1);
    // The valance along the top, scalloped, with a gold fringe.
    const auto valance = [](cairo_t* g) {
        cairo_move_to(g, -2, -2);
        cairo_line_to(g, kW + 2, -2);
        cairo_line_to(g, kW + 2, 9);
        for (int i = 7; i >= 0; --i) {
            const double w = (kW + 4) / 8;
            cairo_arc(g, -2 + w * (i + 0.5), 9, w / 2, 0, M_PI);
        }
        cairo_close_path(g);
    };
    SoftShadow(cr, valance, 0, 2, 4, 0.4);
    ShadedSurface(cr, valance, Shade(0xd83a44), 0, 18, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, -2, 6);
    cairo_line_to(cr, kW + 2, 6);
    SetColour(cr, Hex(0xf5c545));
    StrokeWidth(cr, 1.6);

    Note(cr, 66, 36, 3.2, palette::kYellow, true);
    Note(cr, 120, 66, 2.8, 0x74d2c8, false);
    Scaled(cr, 40, 78, 1, [&] {
        cairo_rotate(cr, 0.22);
        GroundShadow(cr, -2, 28, 14, 2.5, 0.35);
        Violin(cr);
    });
    Drum(cr, 92, 90);
    Scaled(cr, 94, 50, 1, [&] {
        cairo_rotate(cr, -0.32);
        Trumpet(cr);
    });
}

// --- 5 Sea: fish among seaweed and bubbles under the water. ---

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
    Stops(cr, 0, kH, {{0, 0x86def5}, {0.55, 0x2fa6d8}, {1, 0x1b7cb9}});
    cairo_paint(cr);
    // Rays of light from the surface.
    for (const auto& [x, w] : {std::pair{30.0, 14.0}, {70.0, 10.0}, {108.0, 16.0}}) {
        cairo_new_path(cr);
        Polygon(cr, {{x - w / 2, -2}, {x + w / 2, -2}, {x + w * 1.4, kH}, {x + w * 0.2, kH}});
        SetVertical(cr, 0, Hex(palette::kWhite, 0.28), 110, Hex(palette::kWhite, 0));
        cairo_fill(cr);
    }
    // The ripples of the surface at the top.
    cairo_new_path(cr);
    for (double x = -6; x < kW; x += 20) {
        cairo_move_to(cr, x, 5);
        cairo_curve_to(cr, x + 5, 1, x + 10, 1, x + 15, 5);
    }
    SetColour(cr, Hex(palette::kWhite, 0.6));
    StrokeWidth(cr, 1.4);
    Seaweed(cr, 14, 120, 62, 6);
    Seaweed(cr, 26, 122, 42, -5);
    Seaweed(cr, 126, 118, 56, -6);
    Ground(cr, {{0, 114}, {40, 110}, {90, 118}, {140, 110}}, Shade(palette::kSand), 1.2);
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

// --- 6 Piano: the keyboard with one key lit, and notes rising above it. ---

void PianoScene(cairo_t* cr)
{
    Stops(cr, 0, 56, {{0, 0xe7e9ff}, {1, 0xfff8e7}});
    cairo_paint(cr);
    Note(cr, 18, 42, 4.2, palette::kBlue, false);
    Note(cr, 56, 34, 4.2, palette::kPink, true);
    Note(cr, 106, 44, 4.2, palette::kGreen, false);
    Twinkle(cr, 44, 14, 3.5, Shade(palette::kYellow).base);
    Twinkle(cr, 96, 12, 3, Shade(palette::kYellow).base);
    // The piano's body above the keys: black lacquer with a gloss, and the red felt.
    const SShade& lacquer = Shade(0x3a3f55);
    const auto case_ = [](cairo_t* g) { cairo_rectangle(g, -2, 52, kW + 4, 20); };
    SoftShadow(cr, case_, 0, -2, 4, 0.3);
    ShadedSurface(cr, case_, lacquer, 52, 72, 1.2);
    Line(cr, 0, 55, kW, 55, WithAlpha(lacquer.light, 0.8), 1.2);
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 58, kW, 6); }, Hex(palette::kWhite, 0.12));
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 69.5, kW, 3); }, Hex(0xb8323d));
    // The white keys; the fifth is pressed and lit.
    const double keyTop = 72, keyBottom = 124, keyWidth = 20;
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, -2, keyTop, kW + 4, kH - keyTop + 2); },
        lacquer.dark);
    for (int i = 0; i < 7; ++i) {
        const double x = i * keyWidth;
        const bool lit = i == 4;
        const SShade& key = lit ? Shade(palette::kYellow) : Shade(0xf4f6fa);
        const auto path = [=](cairo_t* g) {
            RoundedRect(g, x + 0.6, keyTop - 4, keyWidth - 1.2,
                        keyBottom - keyTop + 4 + (lit ? 1 : 0), 3);
        };
        if (lit) SoftGlow(cr, path, 0, 0, 6, Hex(0xfff2a0, 0.9));
        cairo_new_path(cr);
        path(cr);
        SetVertical(cr, keyTop, lit ? key.light : Hex(palette::kWhite), keyBottom,
                    lit ? key.base : Hex(0xe6eaf1));
        cairo_fill_preserve(cr);
        SetColour(cr, lit ? key.dark : Hex(0x9aa3b5));
        StrokeWidth(cr, 1);
    }
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 68, kW + 4, 4); }, Hex(0xb8323d));
    // The black keys between C-D, D-E, F-G, G-A and A-B.
    for (const int after : {1, 2, 4, 5, 6}) {
        const double x = after * keyWidth - 6;
        const auto path = [=](cairo_t* g) { RoundedRect(g, x, keyTop - 3, 12, 36, 2); };
        SoftShadow(cr, path, 1.5, 2, 3, 0.35);
        ShadedSurface(cr, path, Shade(0x2c3142), keyTop, keyTop + 33, 1);
        Fill(
            cr, [=](cairo_t* g) { RoundedRect(g, x + 2, keyTop + 24, 8, 7, 1.5); }, Hex(0x596070));
        Line(cr, x + 3.5, keyTop + 2, x + 3.5, keyTop + 20, Hex(palette::kWhite, 0.35), 1.2);
    }
}

// --- 7 Egypt: pyramids in the desert under a hot sun, with a palm tree. ---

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
    Ground(cr, {{0, 98}, {50, 94}, {100, 98}, {140, 94}}, Shade(0xf3dca6), 1);
    Pyramid(cr, 112, 58, 86, 118, 142, 101);
    Pyramid(cr, 58, 22, 6, 76, 116, 104);
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{58, 22}, {53, 29}, {61.5, 29}});
        },
        Shade(palette::kYellow), 22, 29, 0.9);
    Ground(cr, {{0, 104}, {40, 110}, {90, 102}, {140, 108}}, Shade(palette::kSand), 1.2);
    Ground(cr, {{0, 120}, {60, 114}, {110, 121}, {140, 116}}, Shade(0xf0c987), 1.2);
    GroundShadow(cr, 20, 118, 14, 2.5, 0.35);
    PalmTree(cr, 14, 119);
}

// --- 8 Shop: T-shirts in many colours on a clothes rail. ---

void TShirt(cairo_t* cr, double x, double y, uint32_t colour, int emblem)
{
    const SShade& cloth = Shade(colour);
    const auto shirt = [=](cairo_t* g) {
        cairo_move_to(g, x - 5, y);
        cairo_curve_to(g, x - 3, y + 4, x + 3, y + 4, x + 5, y);
        cairo_line_to(g, x + 10.5, y + 1.5);
        cairo_line_to(g, x + 16.5, y + 9);
        cairo_line_to(g, x + 12, y + 14);
        cairo_line_to(g, x + 10, y + 12);
        cairo_line_to(g, x + 10.5, y + 36);
        cairo_curve_to(g, x + 4, y + 37, x - 4, y + 37, x - 10.5, y + 36);
        cairo_line_to(g, x - 10, y + 12);
        cairo_line_to(g, x - 12, y + 14);
        cairo_line_to(g, x - 16.5, y + 9);
        cairo_line_to(g, x - 10.5, y + 1.5);
        cairo_close_path(g);
    };
    SoftShadow(cr, shirt, 1, 2, 3, 0.3);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ShadedSurface(cr, shirt, cloth, y, y + 37, 1.2);
    cairo_restore(cr);
    // The collar band, the sleeve hems and a sign on the chest.
    cairo_new_path(cr);
    cairo_move_to(cr, x - 5, y);
    cairo_curve_to(cr, x - 3, y + 4, x + 3, y + 4, x + 5, y);
    SetColour(cr, cloth.light);
    StrokeWidth(cr, 1.8);
    for (const double side : {-1.0, 1.0}) {
        Line(cr, x + side * 14.8, y + 10.4, x + side * 12.6, y + 12.6, WithAlpha(cloth.dark, 0.6),
             0.8);
    }
    cairo_new_path(cr);
    if (emblem == 1) {
        StarPath(cr, x, y + 18, 5, 2.2, 5);
    } else if (emblem == 2) {
        Circle(cr, x, y + 18, 3.5);
    } else if (emblem == 3) {
        cairo_move_to(cr, x - 7, y + 17);
        cairo_line_to(cr, x + 7, y + 17);
        cairo_move_to(cr, x - 7, y + 21);
        cairo_line_to(cr, x + 7, y + 21);
    }
    if (emblem == 3) {
        SetColour(cr, WithAlpha(cloth.light, 0.95));
        StrokeWidth(cr, 2);
    } else if (emblem != 0) {
        SetColour(cr, Hex(palette::kWhite, 0.9));
        cairo_fill(cr);
    }
    // The hanger: the hook over the rail and the wire into the shoulders.
    cairo_new_path(cr);
    cairo_arc(cr, x, y - 8.5, 2.6, M_PI, 2.3 * M_PI);
    cairo_move_to(cr, x, y - 6);
    cairo_line_to(cr, x, y - 4);
    cairo_move_to(cr, x - 10, y + 1.5);
    cairo_line_to(cr, x, y - 4);
    cairo_line_to(cr, x + 10, y + 1.5);
    SetColour(cr, Hex(0x7d8799));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeWidth(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void ShopScene(cairo_t* cr)
{
    Stops(cr, 0, 116, {{0, 0xfff3df}, {1, 0xffe6c4}});
    cairo_paint(cr);
    const SShade& floor = Shade(0xd9a56a);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 116, kW + 4, 20); }, floor, 116, kH, 1.2);
    // The rail on its two stands.
    const SShade& chrome = Shade(0xb3bdcc);
    for (const double x : {12.0, 128.0}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 1.8, 34, 3.6, 86, 1.5); }, chrome, 34, 120,
            0.9);
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 8, 118, 16, 4, 2); }, chrome, 118, 122, 0.9);
    }
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, 6, 32.5, 128, 4, 2); }, chrome, 32.5, 36.5, 0.9);
    Line(cr, 8, 33.6, 132, 33.6, Hex(palette::kWhite, 0.8), 0.8);
    const std::pair<uint32_t, int> shirts[] = {
        {palette::kRed, 1}, {palette::kBlue, 3}, {palette::kYellow, 2}, {palette::kGreen, 1}};
    for (int i = 0; i < 4; ++i) TShirt(cr, 27 + i * 29, 44, shirts[i].first, shirts[i].second);
    // A pile of folded jumpers on the floor.
    GroundShadow(cr, 70, 118, 20, 2.5, 0.35);
    const uint32_t pile[] = {palette::kPurple, palette::kTeal, palette::kPink};
    for (int i = 0; i < 3; ++i) {
        const double y = 110 - i * 7, w = 34 - i * 3, x = 70 - w / 2;
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x, y, w, 7.5, 2.5); }, Shade(pile[i]), y, y + 7.5,
            1);
        Line(cr, x + 3, y + 2.4, x + w - 3, y + 2.4, WithAlpha(Shade(pile[i]).light, 0.9), 1);
    }
    // The awning over the shop window: orange and cream stripes with a scalloped edge.
    const auto awning = [](cairo_t* g) {
        cairo_move_to(g, -2, -2);
        cairo_line_to(g, kW + 2, -2);
        cairo_line_to(g, kW + 2, 16);
        const double w = 14;
        for (int i = 9; i >= 0; --i) cairo_arc(g, i * w + w / 2, 16, w / 2, 0, M_PI);
        cairo_close_path(g);
    };
    SoftShadow(cr, awning, 0, 3, 4, 0.35);
    ShadedSurface(cr, awning, Shade(palette::kCream), -2, 23, 1.2);
    cairo_save(cr);
    cairo_new_path(cr);
    awning(cr);
    cairo_clip(cr);
    for (int i = 0; i < 10; i += 2) {
        const double x = i * 14;
        ShadedSurface(
            cr, [=](cairo_t* g) { cairo_rectangle(g, x, -2, 14, 26); }, Shade(palette::kOrange), -2,
            23, 0);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    awning(cr);
    SetColour(cr, Shade(palette::kOrange).dark);
    StrokeWidth(cr, 1.2);
    Gloss(cr, awning, 0, -2, kW, 12, 0.35);
}

// --- 9 Safari: a giraffe and an elephant by an acacia tree on the savanna. ---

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
    Ground(cr, {{0, 86}, {50, 80}, {100, 86}, {140, 80}}, Shade(0xc9d38a), 1);
    Acacia(cr);
    Ground(cr, {{0, 98}, {60, 94}, {100, 100}, {140, 95}}, Shade(0xe0c45c), 1.2);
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

// The colour of each game's frame on the game screen, and its scene, by game id.
struct SGame {
    uint32_t rim;
    void (*scene)(cairo_t*);
};

const SGame& GameOf(int gid)
{
    static const SGame games[] = {
        {0xd8433a, ChinaScene},     {0xd77a48, HouseScene}, {0x3a8dde, BlocksScene},
        {0x8e5bd6, OrchestraScene}, {0x1e9ec8, SeaScene},   {0x454b60, PianoScene},
        {0xd9a54a, EgyptScene},     {0xee8a2c, ShopScene},  {0x5aa33a, SafariScene},
    };
    return games[std::clamp(gid, 1, 9) - 1];
}

void BodyPath(cairo_t* cr)
{
    RoundedRect(cr, kBodyX, kBodyY, kBodyW, kBodyH, kBodyR);
}

void InnerPath(cairo_t* cr)
{
    RoundedRect(cr, kBodyX + kRim, kBodyY + kRim, kW, kH, kBodyR - kRim);
}

// The tile itself, at its resting place: the rim in the game's colour, the scene in it with
// the shadow the rim casts on it, the lit lip and the sheen. lit brightens the scene.
void TileFace(cairo_t* cr, const SGame& game, bool lit)
{
    const SShade& rim = Shade(game.rim);
    ShadedSurface(cr, BodyPath, lit ? MixShade(rim, Shade(palette::kYellow), 0.25) : rim, kBodyY,
                  kBodyY + kBodyH, 2);
    cairo_save(cr);
    cairo_new_path(cr);
    InnerPath(cr);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, kBodyX + kRim, kBodyY + kRim);
    game.scene(cr);
    cairo_restore(cr);
    if (lit) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
        cairo_set_source_rgba(cr, 1, 0.96, 0.78, 0.17);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // The rim's shadow along the top and the sides of the scene.
    SoftShadow(
        cr,
        [](cairo_t* g) {
            cairo_set_fill_rule(g, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(g, 0, 0, kTileWidth, kTileHeight);
            InnerPath(g);
        },
        0, 2, 4, 0.45);
    cairo_restore(cr);
    cairo_new_path(cr);
    InnerPath(cr);
    SetColour(cr, rim.dark);
    StrokeWidth(cr, 1.2);
    // The bright lip along the top of the rim.
    cairo_new_path(cr);
    cairo_arc(cr, kBodyX + kBodyR, kBodyY + kBodyR, kBodyR - 2.2, M_PI * 1.1, M_PI * 1.5);
    cairo_line_to(cr, kBodyX + kBodyW - kBodyR, kBodyY + 2.2);
    cairo_arc(cr, kBodyX + kBodyW - kBodyR, kBodyY + kBodyR, kBodyR - 2.2, M_PI * 1.5, M_PI * 1.9);
    SetColour(cr, Hex(palette::kWhite, 0.55));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 1.3);
    Gloss(cr, BodyPath, kBodyX + 4, kBodyY, kBodyW - 8, kBodyH * 0.42, lit ? 0.4 : 0.3);
}

// The not-available frame: the tile greyed towards a cool pale grey and faded, so it stays
// recognisable but reads as resting.
void Fade(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const double tint[] = {1.0, 0.97, 0.93};  // the pale grey it leans to (blue, green, red)
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const double a = p >> 24;
            if (a == 0) continue;
            double c[3] = {double(p & 0xff), double((p >> 8) & 0xff), double((p >> 16) & 0xff)};
            const double grey = 0.11 * c[0] + 0.59 * c[1] + 0.3 * c[2];
            uint32_t out = 0;
            for (int i = 0; i < 3; ++i) {
                double v = c[i] + (grey - c[i]) * 0.9;
                v = v + (a * tint[i] - v) * 0.32;
                out |= uint32_t(std::lround(std::clamp(v * 0.8, 0.0, 255.0))) << (8 * i);
            }
            row[x] = out | (uint32_t(std::lround(a * 0.8)) << 24);
        }
    }
    cairo_surface_mark_dirty(surface);
}

// A game button: c.param is 10 * game id + the frame (EVariant).
void Tile(cairo_t* cr, const SCanvas& c)
{
    const SGame& game = GameOf(c.param / 10);
    const int variant = c.param % 10;
    const bool lit = variant == kHovered, resting = variant == kUnavailable;
    const double lift = lit ? kLift : 0;
    const auto body = [=](cairo_t* g) {
        RoundedRect(g, kBodyX, kBodyY - lift, kBodyW, kBodyH, kBodyR);
    };
    SoftShadow(cr, body, 0, lit ? 7 : 5, lit ? 12 : 9, resting ? 0.22 : 0.38);
    if (lit) {
        // Two layers of the glow: a brighter halo than one blur of this reach can give.
        SoftGlow(cr, body, 0, 0, 8, Hex(0xffd23f, 1));
        SoftGlow(cr, body, 0, 0, 6, Hex(0xffe36a, 0.9));
    }

    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height);
    cairo_t* face = cairo_create(layer);
    cairo_translate(face, 0, -lift);
    TileFace(face, game, lit);
    cairo_destroy(face);
    if (resting) Fade(layer);
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(layer);

    if (lit) {
        // The glowing yellow ring round the lit tile.
        cairo_new_path(cr);
        RoundedRect(cr, kBodyX - 1.2, kBodyY - lift - 1.2, kBodyW + 2.4, kBodyH + 2.4,
                    kBodyR + 1.2);
        SetColour(cr, Shade(palette::kYellow).base);
        StrokeWidth(cr, 3.2);
        cairo_new_path(cr);
        RoundedRect(cr, kBodyX - 1.2, kBodyY - lift - 1.2, kBodyW + 2.4, kBodyH + 2.4,
                    kBodyR + 1.2);
        SetColour(cr, Hex(0xfff6c8, 0.9));
        StrokeWidth(cr, 1);
    }
}

// The three frames of game gid: game0<gid>a.png, b.png and c.png.
std::vector<SPicture> GameButton(int gid)
{
    std::vector<SPicture> rows;
    const std::string stem = "gfx\\menu\\game0" + std::to_string(gid);
    for (const auto& [variant, letter] :
         {std::pair{kAvailable, 'a'}, {kUnavailable, 'b'}, {kHovered, 'c'}}) {
        const auto row =
            Picture(stem + letter + ".png", kTileWidth, kTileHeight, Tile, gid * 10 + variant);
        rows.insert(rows.end(), row.begin(), row.end());
    }
    return rows;
}

// --- The reward box: a gift with a bow, shining. ---

void RewardBox(cairo_t* cr, const SCanvas&)
{
    const double cx = 50;
    // The light of the reward: soft rays and a glow behind the box.
    cairo_save(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 + 0.13, w = 0.11;
        cairo_move_to(cr, cx, 56);
        cairo_line_to(cr, cx + std::cos(a - w) * 50, 56 + std::sin(a - w) * 50);
        cairo_line_to(cr, cx + std::cos(a + w) * 50, 56 + std::sin(a + w) * 50);
        cairo_close_path(cr);
    }
    cairo_pattern_t* rays = cairo_pattern_create_radial(cx, 56, 10, cx, 56, 50);
    cairo_pattern_add_color_stop_rgba(rays, 0, 1, 0.9, 0.4, 0.75);
    cairo_pattern_add_color_stop_rgba(rays, 1, 1, 0.9, 0.4, 0);
    cairo_set_source(cr, rays);
    cairo_pattern_destroy(rays);
    cairo_fill(cr);
    cairo_restore(cr);
    SoftGlow(
        cr, [=](cairo_t* g) { Circle(g, cx, 58, 30); }, 0, 0, 18, Hex(0xfff0a0, 0.85));
    GroundShadow(cr, cx, 95, 36, 3.5, 0.45);

    const SShade& paper = Shade(palette::kPurple);
    const SShade& ribbon = Shade(palette::kYellow);
    const auto box = [](cairo_t* g) { RoundedRect(g, 20, 52, 60, 42, 5); };
    const auto lid = [](cairo_t* g) { RoundedRect(g, 14, 40, 72, 15, 5); };
    ShadedSurface(cr, box, paper, 52, 94, 2);
    // Light dots on the paper, and the lid's shadow on the box.
    cairo_save(cr);
    cairo_new_path(cr);
    box(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            Circle(cr, 24 + col * 13 + (row % 2) * 6.5, 64 + row * 11, 2.2);
        }
    }
    SetColour(cr, WithAlpha(paper.light, 0.8));
    cairo_fill(cr);
    SetVertical(cr, 55, Hex(palette::kInk, 0.35), 62, Hex(palette::kInk, 0));
    cairo_paint(cr);
    cairo_restore(cr);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, 43, 53, 14, 40); }, ribbon, 53, 93, 1.4);
    Gloss(cr, box, 22, 52, 56, 24, 0.3);
    SoftShadow(cr, lid, 0, 2, 3, 0.3);
    ShadedSurface(cr, lid, MixShade(paper, Shade(0xb999e6), 0.35), 40, 55, 2);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, 42, 41, 16, 13); }, ribbon, 41, 54, 1.4);
    Gloss(cr, lid, 16, 40, 68, 9, 0.45);
    // The bow: two loops and two tails from a knot.
    for (const double side : {-1.0, 1.0}) {
        const auto loop = [=](cairo_t* g) {
            cairo_move_to(g, cx, 38);
            cairo_curve_to(g, cx + side * 8, 20, cx + side * 26, 20, cx + side * 24, 32);
            cairo_curve_to(g, cx + side * 22, 40, cx + side * 10, 40, cx, 38);
            cairo_close_path(g);
        };
        ShadedSurface(cr, loop, ribbon, 22, 40, 1.6);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 4, 36);
        cairo_curve_to(cr, cx + side * 10, 28, cx + side * 17, 27, cx + side * 19, 31);
        SetColour(cr, WithAlpha(ribbon.dark, 0.6));
        StrokeWidth(cr, 1.2);
        const auto tail = [=](cairo_t* g) {
            Polygon(g, {{cx + side * 2, 38},
                        {cx + side * 14, 48},
                        {cx + side * 11, 51},
                        {cx + side * 15, 53},
                        {cx + side * 6, 52},
                        {cx - side * 1, 40}});
        };
        cairo_save(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        ShadedSurface(cr, tail, ribbon, 38, 53, 1.4);
        cairo_restore(cr);
    }
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 6, 32, 12, 10, 4); }, ribbon, 32, 42, 1.5);
    Gloss(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 6, 32, 12, 10, 4); }, cx - 5, 32, 10, 5, 0.6);
    // Sparkles round it.
    for (const auto& [x, y, r] : {std::tuple{14.0, 24.0, 6.5},
                                  {86.0, 18.0, 7.5},
                                  {91.0, 60.0, 4.5},
                                  {9.0, 64.0, 4.0},
                                  {68.0, 9.0, 4.0}}) {
        SoftGlow(
            cr, [=](cairo_t* g) { Circle(g, x, y, r * 0.5); }, 0, 0, r, Hex(0xffe36a, 0.9));
        Twinkle(cr, x, y, r, Hex(palette::kWhite));
    }
}

// --- The background: a calm meadow under a pale sky. ---

void Background(cairo_t* cr, const SCanvas&)
{
    // The sky stays pale at the top, where the day title is written in black.
    Stops(cr, 0, 380, {{0, 0xbfe6fa}, {1, 0xeef9ff}});
    cairo_paint(cr);
    Sun(cr, {46, 150, 24, 26, {0.1, 0.1, 8, 14}});
    for (const SCloud& cloud : {SCloud{756, 132, 0.42}, SCloud{282, 248, 0.34},
                                SCloud{492, 96, 0.3}, SCloud{40, 300, 0.3}}) {
        Cloud(cr, cloud, 0.08);
    }
    Hill(cr, {{0, 360}, {180, 330}, {420, 352}, {640, 326}, {800, 344}}, ShadeOf(0xa9dcc2), 326,
         2.5);
    Hill(cr, {{0, 430}, {220, 410}, {480, 432}, {700, 404}, {800, 414}}, ShadeOf(0x9adb6a), 404,
         2.5);
    Tree(cr, 748, 470, 0.8, ETree::Young);
    Tree(cr, 46, 520, 0.9, ETree::Apple);
    Hill(cr, {{0, 512}, {260, 500}, {520, 514}, {800, 496}}, ShadeOf(0x8fd35c), 496, 2.5);
    // A patch of sunlit grass in the corner where the reward box stands.
    cairo_pattern_t* patch = cairo_pattern_create_radial(740, 590, 10, 740, 590, 120);
    cairo_pattern_add_color_stop_rgba(patch, 0, 1, 0.97, 0.7, 0.6);
    cairo_pattern_add_color_stop_rgba(patch, 1, 1, 0.97, 0.7, 0);
    cairo_set_source(cr, patch);
    cairo_pattern_destroy(patch);
    cairo_paint(cr);
    Meadow(cr, 7, 40,
           {.across = {6, 796}, .down = {552, 594}, .path = {660, 800}, .lift = 6, .grow = 0.03});
    Meadow(cr, 23, 14,
           {.across = {4, 86}, .down = {528, 560}, .path = {0, 0}, .lift = 6, .grow = 0.03});
}

const CPictureTable kMenu(__FILE__, "",
                          {
                              Picture("gfx\\menu\\background.jpg", 800, 600, Background),
                              Picture("gfx\\menu\\box.png", 100, 100, RewardBox),
                              GameButton(1),
                              GameButton(2),
                              GameButton(3),
                              GameButton(4),
                              GameButton(5),
                              GameButton(6),
                              GameButton(7),
                              GameButton(8),
                              GameButton(9),
                          });

}  // namespace

}  // namespace pictures
