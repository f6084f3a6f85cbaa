// The Safari game's calm pictures of "gfx2\safari\": a quiet savanna in flat, muted colours
// (soft layered hills under a pale sky, a far mountain, two flat-topped acacias whose branches
// carry the parrot and the monkey, a waterhole for the flamingo with a sandy bank for the frog,
// a flat rock for the snake and a low flowering bush under the wasp), and the ten animals at
// their places, each a plain side view built from simple shapes with one thin outline and at
// most one eye dot.
//
// The game shows six, eight or ten of the animals at their fixed places; the animals of a
// series move one after another (each runs once through its frames and calls) and the player
// clicks them in the same order. The whole picture of an animal is its click area, so each
// animal fills its picture, and no two pictures overlap. Frame 0 is the calm pose while it
// waits; the frames after it are one small clear movement of its call, and the last one leads
// back to the calm pose. An animal that is not shown leaves its place to the landscape, so the
// savanna looks whole without it. The game's frame covers the edge of the picture and its panel
// everything below y 564.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "calm.h"
#include "catalogue.h"
#include "paint.h"
#include "safari_shapes.h"

namespace pictures::calm {

namespace {

// --- Shapes shared by the scenery and the animals. ---

using safari::BezierAt;
using safari::SPt;

constexpr double kOutline = 1.5;  // the ink outline of an animal

// The far side of an animal (its far legs, its far wing): one step darker.
SColour FarSide(uint32_t rgb)
{
    return MixRgb(rgb, palette::kInk, 0.16);
}

// A lighter part of a coat (a muzzle, a belly): one step lighter.
SColour Paler(uint32_t rgb, double t = 0.35)
{
    return MixRgb(rgb, palette::kPaper, t);
}

// A band along a chain of cubic curves with round ends: a leg, a neck, a tail, a trunk, a
// branch. points holds the start and then three points per curve (two handles and its end),
// widths one width per node; the width changes smoothly between them.
void Band(cairo_t* cr, const std::vector<SPt>& points, const std::vector<double>& widths)
{
    constexpr int kSteps = 18;
    std::vector<SPt> centre;
    std::vector<double> half;
    const size_t curves = (points.size() - 1) / 3;
    for (size_t k = 0; k < curves; ++k) {
        for (int i = (k == 0 ? 0 : 1); i <= kSteps; ++i) {
            const double t = static_cast<double>(i) / kSteps;
            centre.push_back(BezierAt(points[3 * k], points[3 * k + 1], points[3 * k + 2],
                                      points[3 * k + 3], t));
            const double s = t * t * (3 - 2 * t);
            half.push_back((widths[k] + (widths[k + 1] - widths[k]) * s) / 2);
        }
    }
    const size_t n = centre.size();
    std::vector<SPt> left(n), right(n);
    std::vector<double> heading(n);
    for (size_t i = 0; i < n; ++i) {
        const SPt& a = centre[i == 0 ? 0 : i - 1];
        const SPt& b = centre[i + 1 < n ? i + 1 : n - 1];
        heading[i] = std::atan2(b.y - a.y, b.x - a.x);
        const double nx = std::sin(heading[i]), ny = -std::cos(heading[i]);
        left[i] = {centre[i].x + nx * half[i], centre[i].y + ny * half[i]};
        right[i] = {centre[i].x - nx * half[i], centre[i].y - ny * half[i]};
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    for (size_t i = 1; i < n; ++i) cairo_line_to(cr, left[i].x, left[i].y);
    cairo_arc(cr, centre[n - 1].x, centre[n - 1].y, half[n - 1], heading[n - 1] - M_PI / 2,
              heading[n - 1] + M_PI / 2);
    for (size_t i = n; i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_arc(cr, centre[0].x, centre[0].y, half[0], heading[0] + M_PI / 2,
              heading[0] + 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A closed smooth outline through the points (a Catmull-Rom curve): a head in profile.
void SmoothLoop(cairo_t* cr, const std::vector<SPt>& p)
{
    const size_t n = p.size();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        const SPt& p0 = p[(i + n - 1) % n];
        const SPt& p1 = p[i];
        const SPt& p2 = p[(i + 1) % n];
        const SPt& p3 = p[(i + 2) % n];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

// Runs draw moved by (dx, dy): an animal that hops.
template <typename F>
void Moved(cairo_t* cr, double dx, double dy, F draw)
{
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    draw();
    cairo_restore(cr);
}

// An ellipse turned by angle (radians) round its centre, left open: unlike TurnedEllipse of
// paint.h its path is not closed, which the outlines of the coats here are drawn with.
void OpenTurnedEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Fills every part of the path (each sub-path) on its own, so overlapping parts join into one
// shape whichever way round they were drawn.
void FillParts(cairo_t* cr, const PathFn& path, SColour colour)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_path_t* parts = cairo_copy_path(cr);
    cairo_new_path(cr);
    SetColour(cr, colour);
    for (int i = 0; i < parts->num_data; i += parts->data[i].header.length) {
        const cairo_path_data_t* d = &parts->data[i];
        switch (d->header.type) {
            case CAIRO_PATH_MOVE_TO:
                cairo_fill(cr);
                cairo_move_to(cr, d[1].point.x, d[1].point.y);
                break;
            case CAIRO_PATH_LINE_TO:
                cairo_line_to(cr, d[1].point.x, d[1].point.y);
                break;
            case CAIRO_PATH_CURVE_TO:
                cairo_curve_to(cr, d[1].point.x, d[1].point.y, d[2].point.x, d[2].point.y,
                               d[3].point.x, d[3].point.y);
                break;
            case CAIRO_PATH_CLOSE_PATH:
                cairo_close_path(cr);
                break;
        }
    }
    cairo_fill(cr);
    cairo_path_destroy(parts);
    cairo_restore(cr);
}

// One flat shape made of overlapping parts (a body, a neck, legs): filled in one colour with
// one ink outline round its whole edge.
void Figure(cairo_t* cr, const PathFn& parts, SColour fill, double outline = kOutline)
{
    Stroke(cr, parts, Hex(palette::kInk), 2 * outline);
    FillParts(cr, parts, fill);
}

// Clips what is drawn next to the box round the path, margin pixels wider, so that the groups
// drawn for one shape stay as small as the shape.
void ClipToBox(cairo_t* cr, const PathFn& path, double margin)
{
    cairo_new_path(cr);
    path(cr);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin);
    cairo_clip(cr);
}

// Runs draw with only what falls inside the parts of the path kept: markings on a coat.
template <typename F>
void Within(cairo_t* cr, const PathFn& parts, F draw)
{
    cairo_save(cr);
    ClipToBox(cr, parts, 1);
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* marks = cairo_pop_group(cr);
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    FillParts(cr, parts, Hex(0));
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_set_source(cr, marks);
    cairo_mask(cr, mask);
    cairo_restore(cr);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(marks);
    cairo_restore(cr);
}

// The one eye of an animal: a plain ink dot.
void EyeDot(cairo_t* cr, double x, double y, double r = 2.3, uint32_t colour = palette::kInk)
{
    Fill(
        cr, [=](cairo_t* g) { Circle(g, x, y, r); }, Hex(colour));
}

// A plain flat shadow on the ground under an animal.
void GroundPatch(cairo_t* cr, double x, double y, double rx, double ry, double opacity = 0.13)
{
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, x, y, rx, ry); }, Hex(palette::kInk, opacity));
}

// Quiet arcs of a call leaving (x, y) towards direction (0 right, -pi/2 up).
void CallArcs(cairo_t* cr, double x, double y, double direction,
              std::initializer_list<double> radii)
{
    double alpha = 0.6;
    for (const double r : radii) {
        Stroke(
            cr, [=](cairo_t* g) { cairo_arc(g, x, y, r, direction - 0.55, direction + 0.55); },
            Hex(palette::kInk, alpha), 2);
        alpha -= 0.15;
    }
}

// --- The savanna. ---

constexpr uint32_t kSkyTop = 0xc3d4dc;
constexpr uint32_t kSkyLow = 0xe7e5d9;
constexpr uint32_t kMountain = 0xb3c1c8;
constexpr uint32_t kFarHills = 0xbdc8b8;
constexpr uint32_t kFarPlain = 0xe2d9ba;
constexpr uint32_t kMidPlain = 0xdbcfa4;
constexpr uint32_t kNearGround = 0xc4c597;
constexpr uint32_t kBark = 0x8d7862;
constexpr uint32_t kCrown = 0x8a9e7a;
constexpr uint32_t kCrownTop = 0x9fb08d;
constexpr uint32_t kBank = 0xe5dabf;
constexpr uint32_t kWaterTone = 0x9fbcc4;
constexpr uint32_t kRockTone = 0xbdb4a2;
constexpr uint32_t kBushTone = 0x93a57f;
constexpr uint32_t kGrassTone = 0xa9ad78;

// A scenery surface: flat, with a very soft outline round its whole edge (width 0: none).
void Soft(cairo_t* cr, const PathFn& path, SColour fill, double outline = 1)
{
    if (outline > 0) {
        cairo_save(cr);
        ClipToBox(cr, path, 2 * outline);
        cairo_push_group(cr);
        Stroke(cr, path, Hex(palette::kInk), 2 * outline);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.2);
        cairo_restore(cr);
    }
    FillParts(cr, path, fill);
}

// A scenery surface in two tones: the lit top, and a rim of the darker base colour along its
// lower edges, rim pixels high.
void TwoTone(cairo_t* cr, const PathFn& path, SColour base, SColour top, double rim,
             double outline = 1)
{
    Soft(cr, path, base, outline);
    Within(cr, path, [&] { Moved(cr, 0, -rim, [&] { FillParts(cr, path, top); }); });
}

// A ridge of ground from the left edge to the right, filled down to the bottom.
void Ground(cairo_t* cr, std::initializer_list<std::pair<double, double>> ridge, uint32_t colour)
{
    cairo_new_path(cr);
    SmoothRidge(cr, ridge, -10, 810, 610);
    SetColour(cr, Hex(colour));
    cairo_fill(cr);
}

void Sky(cairo_t* cr)
{
    SetVertical(cr, 0, Hex(kSkyTop), 175, Hex(kSkyLow));
    cairo_paint(cr);
    // A pale sun without rays and two thin bands of cloud.
    Fill(
        cr, [](cairo_t* g) { Circle(g, 446, 50, 30); }, Hex(0xf4eedc, 0.35));
    Fill(
        cr, [](cairo_t* g) { Circle(g, 446, 50, 19); }, Hex(0xf3ead0));
    for (const auto& [x, y, w, h] : {std::tuple{620.0, 26.0, 150.0, 9.0},
                                     {700.0, 44.0, 90.0, 6.0},
                                     {300.0, 22.0, 80.0, 6.0}}) {
        Fill(
            cr, [=](cairo_t* g) { RoundedRect(g, x - w / 2, y - h / 2, w, h, h / 2); },
            Hex(0xeef0ec, 0.7));
    }
}

// The far mountain with its flat top, pale and blue in the haze; a lighter cap on its top.
void Mountain(cairo_t* cr)
{
    const auto mountain = [](cairo_t* g) {
        cairo_move_to(g, 180, 170);
        cairo_curve_to(g, 270, 154, 350, 110, 392, 86);
        cairo_curve_to(g, 408, 77, 424, 74, 440, 73);
        cairo_curve_to(g, 456, 72, 468, 75, 480, 82);
        cairo_curve_to(g, 532, 112, 604, 156, 700, 170);
        cairo_close_path(g);
    };
    Fill(cr, mountain, Hex(kMountain));
    Within(cr, mountain, [&] {
        // The side away from the sun, one step darker.
        Fill(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 440, 72);
                cairo_curve_to(g, 420, 104, 380, 140, 320, 180);
                cairo_line_to(g, 150, 180);
                cairo_line_to(g, 150, 40);
                cairo_close_path(g);
            },
            MixRgb(kMountain, palette::kSlate, 0.18));
        Fill(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 360, 60);
                cairo_line_to(g, 520, 60);
                cairo_line_to(g, 520, 96);
                cairo_curve_to(g, 500, 92, 490, 104, 476, 96);
                cairo_curve_to(g, 462, 90, 452, 104, 438, 98);
                cairo_curve_to(g, 424, 92, 414, 104, 400, 98);
                cairo_curve_to(g, 390, 94, 380, 96, 360, 100);
                cairo_close_path(g);
            },
            Hex(0xe3e8e8));
    });
}

// A small flat-topped acacia far away: a pale silhouette.
void FarAcacia(cairo_t* cr, double x, double ground, double s)
{
    const SColour tone = MixRgb(kFarHills, kCrown, 0.45);
    Fill(
        cr, [=](cairo_t* g) { safari::FarAcaciaTrunk(g, x, ground, s); }, tone);
    FillParts(
        cr,
        [=](cairo_t* g) {
            Ellipse(g, x - 6 * s, ground - 33 * s, 17 * s, 4.5 * s);
            Ellipse(g, x + 8 * s, ground - 34 * s, 16 * s, 4.5 * s);
            Ellipse(g, x + 1 * s, ground - 37 * s, 12 * s, 4 * s);
        },
        tone);
}

// An ellipse of a crown or a rock: its centre and its two radii.
using Puff = std::tuple<double, double, double, double>;

// A flat umbrella crown of an acacia: darker underneath, the lighter top a step above it.
void Crown(cairo_t* cr, std::initializer_list<Puff> puffs)
{
    const std::vector<Puff> parts(puffs);
    const auto crown = [parts](cairo_t* g) {
        for (const auto& [x, y, rx, ry] : parts) Ellipse(g, x, y, rx, ry);
    };
    TwoTone(cr, crown, Hex(kCrown), Hex(kCrownTop), 5, 1.2);
}

// An acacia: its faint shade on the plain (the ellipse shade), the trunk with its boughs in
// bark, the crown, and a few leaves at the tip of a bough (both puffs as for Crown).
void Acacia(cairo_t* cr, Puff shade, const PathFn& boughs, std::initializer_list<Puff> crown,
            std::initializer_list<Puff> tip)
{
    const double x = std::get<0>(shade), y = std::get<1>(shade);
    const double rx = std::get<2>(shade), ry = std::get<3>(shade);
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, x, y, rx, ry); }, Hex(palette::kInk, 0.07));
    Soft(cr, boughs, Hex(kBark), 1.2);
    Crown(cr, crown);
    Crown(cr, tip);
}

// The big acacia on the left: the lion rests in its shade and the parrot sits on its long
// branch, whose upper side runs at y 186 under the parrot's feet (x 165 to 200); a few leaves
// at the branch's tip.
void LeftAcacia(cairo_t* cr)
{
    // The trunk, spreading into its roots at the ground.
    static constexpr SPt kTrunk[16] = {
        {24, 338}, {38, 332}, {44, 318}, {44, 298}, {44, 264}, {56, 236}, {62, 212}, {80, 214},
        {74, 240}, {68, 270}, {70, 300}, {72, 318}, {78, 332}, {92, 338}, {70, 342}, {46, 342}};
    Acacia(cr, {170, 316, 160, 14},
           [](cairo_t* g) {
               safari::AcaciaTrunk(g, kTrunk);
               Band(g, {{72, 216}, {64, 160}, {42, 110}, {30, 62}}, {15, 7});
               Band(g, {{70, 222}, {90, 160}, {120, 110}, {150, 60}}, {13, 6});
               Band(g, {{66, 240}, {112, 196}, {170, 191}, {270, 189}}, {15, 6});
               Band(g, {{128, 196}, {164, 150}, {200, 110}, {236, 66}}, {8, 4});
           },
           {{20, 48, 58, 18},
            {96, 36, 70, 22},
            {190, 42, 72, 20},
            {262, 56, 42, 13},
            {60, 62, 48, 12},
            {150, 60, 54, 12},
            {236, 70, 28, 9}},
           {{274, 182, 14, 6}, {260, 178, 10, 5}});
}

// The low acacia on the right: the monkey sits on its bare bough, whose upper side runs at
// y 327 (x 600 to 700); its crown stays under the elephant's feet.
void RightAcacia(cairo_t* cr)
{
    Acacia(cr, {740, 392, 64, 7},
           [](cairo_t* g) {
               safari::AcaciaTrunk(g, safari::kRightAcaciaTrunk);
               Band(g, {{744, 336}, {700, 332}, {650, 335}, {590, 332}}, {15, 7});
               Band(g, {{738, 334}, {724, 300}, {708, 286}, {692, 272}}, {11, 6});
               Band(g, {{742, 334}, {756, 300}, {770, 284}, {786, 268}}, {11, 6});
           },
           {{702, 262, 44, 12}, {760, 256, 50, 14}, {794, 266, 30, 10}, {732, 272, 40, 9}},
           {{584, 327, 11, 5}, {596, 322, 8, 4}});
}

// The waterhole in the lower left: the flamingo wades in it (its foot at (170, 475)) and the
// frog sits on the sandy bank in front of it.
void Waterhole(cairo_t* cr)
{
    const auto bank = [](cairo_t* g) { safari::WaterholeBank(g, 576); };
    Soft(cr, bank, Hex(kBank), 1);
    const auto water = [](cairo_t* g) { safari::WaterholeWater(g, 510); };
    Fill(cr, water, Hex(kWaterTone));
    Within(cr, water, [&] {
        // The far part a step lighter, where the sky lies on the water, and a few still lines.
        Fill(
            cr, [](cairo_t* g) { Ellipse(g, 160, 398, 260, 24); }, Paler(kWaterTone, 0.3));
        for (const auto& [x, y, w] : {std::tuple{70.0, 442.0, 60.0},
                                      {250.0, 452.0, 50.0},
                                      {120.0, 470.0, 40.0},
                                      {270.0, 486.0, 34.0},
                                      {40.0, 490.0, 36.0}}) {
            Line(cr, x - w / 2, y, x + w / 2, y, Paler(kWaterTone, 0.45), 2);
        }
    });
    Stroke(cr, water, MixRgb(kWaterTone, palette::kDeep, 0.35), 1.4);
    // Reeds at the left end of the water.
    const SColour reed = MixRgb(kGrassTone, palette::kMoss, 0.45);
    for (const auto& [x, h, lean] :
         {std::tuple{14.0, 72.0, -4.0}, {24.0, 90.0, 2.0}, {34.0, 62.0, 7.0}, {6.0, 52.0, -7.0}}) {
        Line(cr, x, 406, x + lean, 406 - h, reed, 2.4);
        if (h > 60) {
            const double cx = x + lean * 0.9, cy = 406 - h * 0.9;
            Fill(
                cr, [=](cairo_t* g) { RoundedRect(g, cx - 3, cy, 6, 16, 3); },
                MixRgb(palette::kWood, palette::kBrown, 0.4));
        }
    }
}

// A rock: lumps of stone joined into one flat shape, its lit top a step lighter.
void Rock(cairo_t* cr, std::initializer_list<Puff> lumps, uint32_t colour)
{
    const std::vector<Puff> parts(lumps);
    const auto rock = [parts](cairo_t* g) {
        for (const auto& [x, y, rx, ry] : parts) Ellipse(g, x, y, rx, ry);
    };
    TwoTone(cr, rock, Hex(colour), Paler(colour, 0.3), 9, 1.2);
}

// A low round bush with a few small flowers.
void Bush(cairo_t* cr, double x, double y, double s, uint32_t blossom)
{
    const auto bush = [=](cairo_t* g) {
        Circle(g, x - 30 * s, y - 16 * s, 20 * s);
        Circle(g, x, y - 28 * s, 27 * s);
        Circle(g, x + 30 * s, y - 16 * s, 20 * s);
        RoundedRect(g, x - 48 * s, y - 20 * s, 96 * s, 22 * s, 11 * s);
    };
    TwoTone(cr, bush, Hex(kBushTone), Paler(kBushTone, 0.2), 5, 1.2);
    for (const auto& [dx, dy] : {std::pair{-28.0, -14.0},
                                 {-8.0, -36.0},
                                 {14.0, -20.0},
                                 {34.0, -10.0},
                                 {18.0, -42.0},
                                 {-36.0, -28.0},
                                 {0.0, -8.0}}) {
        const double fx = x + dx * s, fy = y + dy * s;
        Fill(
            cr, [=](cairo_t* g) { Circle(g, fx, fy, 3.6 * s); }, Hex(blossom));
        Fill(
            cr, [=](cairo_t* g) { Circle(g, fx, fy, 1.3 * s); }, Hex(0xe9d9a8));
    }
}

// A tuft of grass: a few thin flat blades fanning out from (x, y), h high.
void Tuft(cairo_t* cr, double x, double y, double h, SColour colour)
{
    const auto blades = [=](cairo_t* g) {
        for (const auto& [lean, tall] :
             {std::pair{-0.6, 0.7}, {-0.25, 1.0}, {0.1, 0.85}, {0.45, 0.95}, {0.8, 0.6}}) {
            const double tipX = x + lean * h * 0.6, tipY = y - tall * h;
            const double w = std::max(1.2, h * 0.06);
            cairo_move_to(g, x - w, y);
            cairo_curve_to(g, x - w, y - tall * h * 0.5, tipX - lean * h * 0.2, tipY + h * 0.2,
                           tipX, tipY);
            cairo_curve_to(g, tipX - lean * h * 0.1, tipY + h * 0.25, x + w, y - tall * h * 0.4,
                           x + w, y);
            cairo_close_path(g);
        }
    };
    FillParts(cr, blades, colour);
}

void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Sky(cr);
    Mountain(cr);
    Ground(cr, {{0, 150}, {120, 142}, {260, 154}, {400, 148}, {560, 156}, {700, 142}, {800, 150}},
           kFarHills);
    // The far plain, where the buffalo and the elephant stand.
    Ground(cr, {{0, 166}, {180, 160}, {400, 168}, {620, 158}, {800, 164}}, kFarPlain);
    FarAcacia(cr, 300, 176, 0.9);
    FarAcacia(cr, 222, 168, 0.6);
    FarAcacia(cr, 548, 172, 0.7);
    for (const auto& [x, y, r] : {std::tuple{130.0, 176.0, 7.0},
                                  {470.0, 180.0, 6.0},
                                  {700.0, 178.0, 8.0},
                                  {30.0, 174.0, 5.0}}) {
        FillParts(
            cr,
            [=](cairo_t* g) {
                Ellipse(g, x - r * 0.7, y - r * 0.3, r * 0.9, r * 0.6);
                Ellipse(g, x + r * 0.5, y - r * 0.5, r * 1.1, r * 0.7);
            },
            MixRgb(kFarHills, kCrown, 0.3));
    }
    // The middle plain, where the lion rests and the zebra stands, with long drifts of paler
    // and darker grass across it.
    Ground(cr, {{0, 232}, {170, 224}, {420, 236}, {640, 226}, {800, 232}}, kMidPlain);
    for (const auto& [x, y, rx, ry, light] : {std::tuple{300.0, 262.0, 170.0, 6.0, true},
                                              {620.0, 296.0, 150.0, 6.0, true},
                                              {470.0, 334.0, 190.0, 7.0, false},
                                              {230.0, 350.0, 140.0, 6.0, false},
                                              {700.0, 248.0, 110.0, 5.0, false}}) {
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, x, y, rx, ry); },
            light ? Paler(kMidPlain, 0.3) : MixRgb(kMidPlain, kGrassTone, 0.35));
    }
    for (const auto& [x, y, h] : {std::tuple{260.0, 204.0, 9.0},
                                  {470.0, 198.0, 8.0},
                                  {610.0, 208.0, 9.0},
                                  {20.0, 192.0, 8.0},
                                  {330.0, 262.0, 14.0},
                                  {560.0, 266.0, 14.0},
                                  {300.0, 340.0, 16.0},
                                  {450.0, 252.0, 12.0}}) {
        Tuft(cr, x, y, h, MixRgb(kMidPlain, kGrassTone, 0.7));
    }
    LeftAcacia(cr);
    // The near ground, greener by the water.
    Ground(cr, {{0, 364}, {200, 372}, {430, 382}, {640, 372}, {800, 378}}, kNearGround);
    RightAcacia(cr);
    Waterhole(cr);
    // The bare, sandy ground round the snake's rock, the rock and two stones beside it.
    Soft(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 566, 512);
            cairo_curve_to(g, 570, 484, 640, 470, 700, 472);
            cairo_curve_to(g, 760, 474, 810, 484, 810, 500);
            cairo_line_to(g, 810, 556);
            cairo_curve_to(g, 740, 560, 620, 560, 580, 548);
            cairo_curve_to(g, 566, 540, 564, 526, 566, 512);
            cairo_close_path(g);
        },
        Paler(kBank, 0.0), 1);
    Rock(cr, {{680, 518, 94, 25}, {618, 513, 44, 21}, {744, 511, 40, 19}, {700, 502, 46, 17}},
         kRockTone);
    Rock(cr, {{548, 542, 18, 9}, {562, 546, 12, 7}}, kRockTone);
    // Bushes in flower where the wasp flies, and grass along the front.
    Bush(cr, 420, 480, 0.9, 0xc99aa4);
    Bush(cr, 510, 556, 0.75, 0xe0c27a);
    const SColour grass = MixRgb(kNearGround, palette::kMoss, 0.35);
    for (const auto& [x, y, h] : {std::tuple{360.0, 540.0, 24.0},
                                  {460.0, 556.0, 20.0},
                                  {590.0, 470.0, 18.0},
                                  {782.0, 462.0, 22.0},
                                  {350.0, 424.0, 20.0},
                                  {560.0, 414.0, 16.0},
                                  {486.0, 404.0, 14.0},
                                  {140.0, 572.0, 22.0},
                                  {784.0, 562.0, 24.0},
                                  {16.0, 384.0, 30.0},
                                  {322.0, 380.0, 18.0}}) {
        Tuft(cr, x, y, h, grass);
    }
}

// ---------------------------------------------------------------------------------------------
// The parrot, 150 x 145 at (100, 55): a macaw perched on the acacia's branch (its feet at
// y 131), facing the savanna, rust red with blue and ochre wings and a long tail. Frame 0 sits
// with folded wings; then the wings beat up (the beak open, calling), down, and half up before
// folding again.

constexpr uint32_t kParrotRed = palette::kRust;
constexpr uint32_t kParrotBlue = palette::kBlue;
constexpr uint32_t kParrotBand = palette::kOchre;

// A spread wing from its shoulder at the origin along +x, length long: a rust shoulder, an
// ochre band and blue flight feathers with rounded tips.
void ParrotWing(cairo_t* cr, double length, bool far)
{
    const double l = length;
    const auto wing = [=](cairo_t* g) { safari::SpreadWing(g, l, safari::kParrotWing); };
    const auto tone = [far](uint32_t rgb) { return far ? FarSide(rgb) : Hex(rgb); };
    Figure(cr, wing, tone(kParrotBlue));
    Within(cr, wing, [&] {
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, l * 0.1, -1, l * 0.48, 17); }, tone(kParrotBand));
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, -2, -1, l * 0.34, 17); }, tone(kParrotRed));
        for (int i = 1; i < 5; ++i) {
            const auto [x1, y1] = safari::FeatherEdge(l, i, safari::kParrotWing);
            Line(cr, x1, y1, x1 - l * 0.2, y1 - 7, Hex(palette::kInk, 0.35), 1.1);
        }
    });
}

void DrawParrot(cairo_t* cr, const SCanvas& c)
{
    const int f = c.frame;
    const bool calling = f == 1 || f == 2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The wing's angle from the shoulder: folded in frame 0, then up, down and half up.
    const double wingAngle[] = {0, -2.15, 2.45, -2.85};
    const SPt shoulder{84, 70};
    if (f > 0) {
        Moved(cr, shoulder.x + 4, shoulder.y - 4, [&] {
            cairo_rotate(cr, wingAngle[f] + (f == 2 ? -0.35 : 0.35));
            ParrotWing(cr, 60, true);
        });
    }
    // The long tail hanging behind the branch, its tips blue.
    const auto tail = [](cairo_t* g) {
        Band(g, {{70, 104}, {58, 117}, {40, 128}, {18, 135}}, {19, 6});
        Band(g, {{76, 108}, {68, 121}, {52, 132}, {36, 138}}, {13, 5});
    };
    Figure(cr, tail, Hex(kParrotRed));
    Within(cr, tail, [&] {
        Fill(
            cr, [](cairo_t* g) { Ellipse(g, 16, 145, 30, 17); }, Hex(kParrotBlue));
        Line(cr, 66, 114, 26, 136, Hex(palette::kInk, 0.3), 1.1);
    });
    // The feet round the branch.
    const SColour foot = Hex(0x8f8a84);
    for (const double x : {72.0, 90.0}) {
        Figure(
            cr,
            [=](cairo_t* g) {
                RoundedRect(g, x - 2.5, 118, 5, 12, 2.5);
                Ellipse(g, x - 4, 131, 4.5, 2.8);
                Ellipse(g, x + 4, 131, 4.5, 2.8);
            },
            foot, 1.2);
    }
    // Body and head.
    const auto body = [](cairo_t* g) {
        OpenTurnedEllipse(g, 80, 88, 24, 37, 0.32);
        Circle(g, 94, 46, 20);
    };
    Figure(cr, body, Hex(kParrotRed));
    // The pale bare face round the eye.
    Fill(
        cr, [](cairo_t* g) { OpenTurnedEllipse(g, 103, 46, 10, 8.5, -0.2); }, Hex(palette::kPaper));
    EyeDot(cr, 103, 43.5, 2.4);
    // The hooked beak: pale horn above, dark below; it opens as the parrot calls.
    Turned(cr, 111, 52, calling ? 0.5 : 0, [&] {
        Figure(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 109, 50);
                cairo_curve_to(g, 116, 51, 122, 54, 121, 58);
                cairo_curve_to(g, 117, 62, 111, 61, 107, 57);
                cairo_close_path(g);
            },
            Hex(0x55504a), 1.2);
    });
    Turned(cr, 111, 42, calling ? -0.12 : 0, [&] {
        Figure(
            cr, [](cairo_t* g) { safari::ParrotUpperBeak(g); }, Hex(0xe2d8c2), 1.3);
    });
    if (calling) CallArcs(cr, 132, 50, -0.1, {8, 14});
    // The near wing: folded along the side, or spread.
    if (f == 0) {
        const auto wing = [](cairo_t* g) { safari::ParrotFoldedWing(g); };
        Figure(cr, wing, Hex(kParrotBlue));
        Within(cr, wing, [&] {
            Fill(
                cr, [](cairo_t* g) { OpenTurnedEllipse(g, 88, 76, 16, 20, 0.5); },
                Hex(kParrotBand));
            Fill(
                cr, [](cairo_t* g) { OpenTurnedEllipse(g, 92, 68, 12, 12, 0.5); }, Hex(kParrotRed));
            for (const double t : {0.45, 0.62, 0.8})
                Line(cr, 100 - 40 * t, 50 + 66 * t, 58, 120 - (1 - t) * 10, Hex(palette::kInk, 0.3),
                     1);
        });
    } else {
        Moved(cr, shoulder.x, shoulder.y, [&] {
            cairo_rotate(cr, wingAngle[f]);
            ParrotWing(cr, f == 3 ? 74 : 70, false);
        });
    }
}

// ---------------------------------------------------------------------------------------------
// The buffalo, 200 x 105 at (335, 80): a heavy dark buffalo on the far plain, facing left, its
// horns sweeping down from the boss on its brow and up again. Frame 1 lifts its head, lowing,
// and swishes its tail; frame 2 lowers the head halfway with the tail swinging back.

constexpr uint32_t kBuffaloHide = 0x5a524c;

void DrawBuffalo(cairo_t* cr, const SCanvas& c)
{
    const int f = c.frame;
    const double lift[] = {0, 0.26, 0.12};
    const double swish[] = {0, 1, -0.5};
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    GroundPatch(cr, 112, 99, 86, 4.5);
    // The tail with its tuft.
    const double tx = 186 + swish[f] * 5, ty = 84 - std::abs(swish[f]) * 10;
    Figure(
        cr,
        [=](cairo_t* g) {
            Band(g, {{176, 42}, {184, 50}, {tx - 3, ty - 20}, {tx, ty}}, {4, 3});
            OpenTurnedEllipse(g, tx, ty + 3, 3.6, 7, swish[f] * -0.4);
        },
        FarSide(kBuffaloHide), 1.2);
    // The far legs.
    Figure(
        cr,
        [](cairo_t* g) {
            RoundedRect(g, 86, 64, 15, 35, 6);
            RoundedRect(g, 160, 62, 15, 37, 6);
        },
        FarSide(kBuffaloHide));
    // Body, hump, chest and near legs.
    const auto body = [](cairo_t* g) {
        Ellipse(g, 122, 56, 58, 27);
        Ellipse(g, 92, 44, 32, 23);
        Ellipse(g, 66, 58, 20, 20);
        RoundedRect(g, 66, 64, 17, 36, 6);
        RoundedRect(g, 142, 64, 17, 36, 6);
    };
    Figure(cr, body, Hex(kBuffaloHide));
    // The hooves, a step darker.
    Within(cr, body, [&] {
        Fill(
            cr, [](cairo_t* g) { cairo_rectangle(g, 60, 93, 110, 10); }, FarSide(kBuffaloHide));
    });
    // The head, lifted in frame 1.
    Turned(cr, 68, 48, lift[f], [&] {
        const auto head = [](cairo_t* g) {
            OpenTurnedEllipse(g, 38, 62, 22, 15, 0.95);
            Ellipse(g, 25, 78, 12, 10);
        };
        Figure(cr, head, Hex(kBuffaloHide));
        Within(cr, head, [&] {
            Fill(
                cr, [](cairo_t* g) { Ellipse(g, 21, 82, 11, 8); }, Paler(kBuffaloHide, 0.14));
        });
        // The ear, drooping under the horn.
        Figure(
            cr, [](cairo_t* g) { OpenTurnedEllipse(g, 58, 60, 10, 4.2, 0.5); },
            FarSide(kBuffaloHide), 1.2);
        EyeDot(cr, 38, 57, 2.2, 0x1f1b19);
        // The horns: a heavy boss on the brow, each horn sweeping down and out, then up to its
        // tip; the far one in front of the brow.
        const auto horns = [](cairo_t* g) {
            Band(g, {{44, 42}, {62, 38}, {68, 64}, {80, 42}}, {11, 4});
            Band(g, {{36, 43}, {20, 40}, {15, 62}, {6, 42}}, {9, 3.5});
            Ellipse(g, 40, 42, 13, 6);
        };
        Figure(cr, horns, Hex(0xcfc4ab), 1.3);
        Line(cr, 30, 42, 50, 42, Hex(palette::kInk, 0.3), 1);
    });
}

// ---------------------------------------------------------------------------------------------
// The elephant, 230 x 190 at (550, 35): a grey elephant on the far plain facing left, with a
// big ear and a long trunk. Frame 0 lets the trunk hang; frame 1 swings it forward, frame 2
// raises it high, trumpeting, and frame 3 brings it down again.

constexpr uint32_t kElephantSkin = 0x8e9397;

void DrawElephant(cairo_t* cr, const SCanvas& c)
{
    const int f = c.frame;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_save(cr);
    cairo_translate(cr, 6, 0);
    GroundPatch(cr, 132, 182, 88, 5);
    // The tail.
    Figure(
        cr,
        [](cairo_t* g) {
            safari::ElephantTail(g, Band);
            Ellipse(g, 212, 143, 3.5, 6);
        },
        FarSide(kElephantSkin), 1.2);
    // The far legs.
    Figure(
        cr,
        [](cairo_t* g) {
            RoundedRect(g, 102, 124, 24, 57, 9);
            RoundedRect(g, 176, 120, 24, 60, 9);
        },
        FarSide(kElephantSkin));
    // The trunk of each frame: hanging, forward, raised high, coming down.
    const auto trunk = [f](cairo_t* g) { safari::ElephantTrunk(g, f, Band, 16); };
    const auto body = [&](cairo_t* g) {
        safari::ElephantBody(g);
        trunk(g);
    };
    Figure(cr, body, Hex(kElephantSkin), 1.6);
    // The open mouth under the raised trunk.
    if (f == 2) {
        Figure(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 44, 94);
                cairo_curve_to(g, 46, 112, 62, 116, 68, 104);
                cairo_curve_to(g, 62, 100, 52, 98, 44, 94);
                cairo_close_path(g);
            },
            Hex(0x6f4f4c), 1.3);
    }
    // A few faint creases across the trunk.
    Within(cr, trunk, [&] {
        const double ys[][2] = {{126, 156}, {84, 110}, {44, 74}, {104, 128}};
        for (double y = ys[f][0]; y <= ys[f][1]; y += 10)
            Line(cr, -10, y, 60, y + 4, Hex(palette::kInk, 0.18), 1.1);
    });
    // The tusk.
    Figure(
        cr,
        [](cairo_t* g) {
            Band(g, {{52, 104}, {44, 112}, {36, 116}, {26, 116}}, {7, 3});
        },
        Hex(0xece5d4), 1.2);
    // The toenails.
    for (const double x : {72.0, 150.0}) {
        for (const double dx : {7.0, 14.0, 21.0})
            Fill(
                cr, [=](cairo_t* g) { Ellipse(g, x + dx, 179, 3, 2); }, Paler(kElephantSkin, 0.5));
    }
    EyeDot(cr, 58, 70, 2.5);
    // The big ear, spreading wider as it trumpets.
    const double flap = f == 2 ? 1.14 : (f == 0 ? 1.0 : 1.06);
    const auto ear = [](cairo_t* g) { safari::ElephantEar(g); };
    const auto flapping = [&](cairo_t* g) {
        cairo_save(g);
        cairo_translate(g, 90, 80);
        cairo_scale(g, flap, 1);
        cairo_translate(g, -90, -80);
        ear(g);
        cairo_restore(g);
    };
    Figure(cr, flapping, Paler(kElephantSkin, 0.12), 1.6);
    Stroke(
        cr,
        [&](cairo_t* g) {
            cairo_save(g);
            cairo_translate(g, 90, 80);
            cairo_scale(g, flap, 1);
            cairo_translate(g, -90, -80);
            cairo_move_to(g, 96, 58);
            cairo_curve_to(g, 94, 80, 96, 104, 104, 124);
            cairo_restore(g);
        },
        Hex(palette::kInk, 0.22), 1.2);
    if (f == 2) CallArcs(cr, 44, 16, -0.2, {9, 14});
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The lion, 210 x 105 at (100, 205): a tawny lion lying in the acacia's shade, facing right,
// its paws stretched forward and its mane round the head. Frame 1 lifts the head and roars;
// frame 2 closes the mouth halfway and flicks the tail up.

constexpr uint32_t kLionCoat = 0xc89c5e;
constexpr uint32_t kLionMane = 0x8e633e;

void DrawLion(cairo_t* cr, const SCanvas& c)
{
    const int f = c.frame;
    const bool roaring = f == 1;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    GroundPatch(cr, 108, 99, 96, 4.5);
    // The tail curling up behind, with its dark tuft.
    const SPt tip = f == 2 ? SPt{18, 44} : SPt{10, 62};
    Figure(
        cr,
        [&](cairo_t* g) {
            Band(g, {{40, 86}, {18, 98}, {2, 88}, tip}, {6, 4});
        },
        Hex(kLionCoat), 1.3);
    Figure(
        cr,
        [=](cairo_t* g) {
            OpenTurnedEllipse(g, tip.x + 1, tip.y - 4, 4.5, 7.5, f == 2 ? 0.5 : 0.2);
        },
        Hex(kLionMane), 1.2);
    // The far front leg, stretched forward on the ground.
    Figure(
        cr,
        [](cairo_t* g) {
            Band(g, {{126, 82}, {148, 88}, {172, 88}, {190, 86}}, {14, 12});
            Ellipse(g, 190, 86, 9, 6);
        },
        FarSide(kLionCoat));
    // Body, haunch and hind foot.
    const auto body = [](cairo_t* g) {
        Ellipse(g, 92, 72, 58, 23);
        Ellipse(g, 56, 70, 31, 26);
        Ellipse(g, 72, 92, 24, 7);
    };
    Figure(cr, body, Hex(kLionCoat));
    Within(cr, body, [&] {
        Fill(
            cr, [](cairo_t* g) { Ellipse(g, 100, 96, 60, 9); }, Paler(kLionCoat, 0.25));
    });
    Stroke(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 38, 56);
            cairo_curve_to(g, 52, 46, 78, 54, 80, 76);
            cairo_curve_to(g, 82, 84, 78, 88, 74, 90);
        },
        Hex(palette::kInk, 0.3), 1.2);
    // The head with its mane, lifted and turned up as it roars.
    const double lift = roaring ? -0.2 : (f == 2 ? -0.08 : 0);
    const double jaw = roaring ? 0.55 : (f == 2 ? 0.22 : 0);
    Turned(cr, 136, 66, lift, [&] {
        const auto mane = [](cairo_t* g) {
            Ellipse(g, 150, 48, 30, 34);
            Ellipse(g, 138, 62, 22, 26);
            Ellipse(g, 162, 68, 16, 13);
        };
        Figure(cr, mane, Hex(kLionMane));
        Figure(
            cr, [](cairo_t* g) { Circle(g, 158, 24, 6); }, Hex(kLionCoat), 1.3);
        // The mouth and the lower jaw, opening round the corner of the mouth.
        if (jaw > 0) {
            Figure(
                cr,
                [=](cairo_t* g) {
                    cairo_move_to(g, 168, 54);
                    cairo_line_to(g, 196, 54);
                    cairo_line_to(g, 192, 56 + jaw * 42);
                    cairo_close_path(g);
                },
                Hex(0x6e4038), 1.2);
            Turned(cr, 170, 56, jaw, [&] {
                Figure(
                    cr, [](cairo_t* g) { RoundedRect(g, 164, 52, 28, 9, 4.5); },
                    Paler(kLionCoat, 0.3), 1.3);
            });
        }
        // The head in profile: the brow, the long nose and the deep muzzle, a step lighter.
        const auto head = [](cairo_t* g) {
            SmoothLoop(g, {{150, 34},
                           {162, 25},
                           {176, 27},
                           {187, 33},
                           {197, 39},
                           {199, 47},
                           {196, 54},
                           {184, 58},
                           {168, 60},
                           {154, 54}});
        };
        Figure(cr, head, Hex(kLionCoat));
        Within(cr, head, [&] {
            Fill(
                cr, [](cairo_t* g) { Ellipse(g, 190, 55, 14, 8); }, Paler(kLionCoat, 0.3));
        });
        EyeDot(cr, 178, 35, 2.3);
        if (roaring) CallArcs(cr, 201, 40, -0.3, {6, 11});
    });
    // The near front leg in front of the chest, its paw stretched out under the chin.
    Figure(
        cr,
        [](cairo_t* g) {
            Band(g, {{118, 82}, {144, 94}, {172, 94}, {192, 92}}, {18, 12});
            Ellipse(g, 194, 92, 10, 6.5);
        },
        Hex(kLionCoat));
    for (const double dy : {-2.0, 2.0})
        Line(cr, 199, 92 + dy, 203, 92 + dy, Hex(palette::kInk, 0.35), 1);
}

// ---------------------------------------------------------------------------------------------
// The zebra, 220 x 155 at (330, 190): a striped zebra standing on the plain, facing left. Over
// its frames it nods (frames 1 to 3, lowest in frame 2), then kicks a hind leg back (frame 4)
// and sets it down again (frame 5).

constexpr uint32_t kZebraCoat = 0xefebe1;
constexpr uint32_t kZebraStripe = 0x3a3d42;

void DrawZebra(cairo_t* cr, const SCanvas& c)
{
    const int f = c.frame;
    const auto& nod = safari::kZebraNod;
    const auto& kick = safari::kZebraKick;
    const SPt neckRoot = safari::kZebraNeckRoot, hip = safari::kZebraHip;
    const SColour stripe = Hex(kZebraStripe);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The zebra is drawn a little smaller than its own units, standing on the bottom.
    cairo_save(cr);
    cairo_translate(cr, 0, c.height * 0.05);
    cairo_scale(cr, 0.95, 0.95);
    GroundPatch(cr, 128, 149, 80, 4.5);
    // One leg from its top (x, top) down to the hoof at y 148.
    const auto leg = [](double x, double top, double w) {
        return [=](cairo_t* g) { safari::ZebraLeg(g, Band, x, top, w); };
    };
    const auto legStripes = [&](double x, double from) {
        for (double y = from; y < 136; y += 9) Line(cr, x - 12, y, x + 12, y + 2, stripe, 3.6);
        Fill(
            cr, [=](cairo_t* g) { cairo_rectangle(g, x - 12, 140, 24, 12); }, stripe);
    };
    // The tail, swinging as it kicks.
    const double swing = kick[f] * 14;
    Figure(
        cr,
        [=](cairo_t* g) {
            Band(g, safari::ZebraTail(swing), {4, 3});
        },
        Hex(kZebraCoat), 1.2);
    Figure(
        cr, [=](cairo_t* g) { OpenTurnedEllipse(g, 198 - swing, 112, 3.6, 7.5, swing * 0.03); },
        stripe, 1);
    // The far legs, a step darker, with their stripes.
    for (const double x : {112.0, 152.0}) {
        const PathFn path = leg(x, 82, 14);
        Figure(cr, path, FarSide(kZebraCoat));
        Within(cr, path, [&] { legStripes(x, 100); });
    }
    const auto neck = [](cairo_t* g) { safari::ZebraNeck(g, Band); };
    const auto head = [](cairo_t* g) { safari::ZebraHead(g, Band); };
    const auto kicking = [](cairo_t* g) { safari::ZebraKickingLeg(g, Band); };
    const auto body = [](cairo_t* g) { safari::ZebraBody(g); };
    // The short upright mane along the back of the neck, behind it.
    const SPt* maneLine = safari::kZebraManeLine;
    Turned(cr, neckRoot.x, neckRoot.y, nod[f], [&] {
        const auto mane = [&](cairo_t* g) {
            Band(g, {maneLine[0], maneLine[1], maneLine[2], maneLine[3]}, {9, 8});
        };
        Figure(cr, mane, Hex(kZebraCoat), 1.3);
        Within(cr, mane, [&] {
            for (int i = 0; i < 8; ++i) {
                const SPt p =
                    BezierAt(maneLine[0], maneLine[1], maneLine[2], maneLine[3], 0.06 + i * 0.125);
                Line(cr, p.x - 7, p.y + 5, p.x + 7, p.y - 5, stripe, 2.8);
            }
        });
    });
    const auto figure = [&](cairo_t* g) { safari::Zebra(g, f, Band); };
    const SPt* neckLine = safari::kZebraNeckLine;
    const SPt* faceLine = safari::kZebraFaceLine;
    Figure(cr, figure, Hex(kZebraCoat));
    // The stripes, each set kept inside its part: bending down the body, round the rump,
    // across the legs, the neck and the face.
    Within(cr, body, [&] {
        for (int i = 0; i < 7; ++i) {
            const double x = 86 + i * 11;
            Stroke(
                cr, [=](cairo_t* g) { safari::ZebraBodyStripe(g, x); }, stripe, 5);
        }
        for (int i = 0; i < 3; ++i) {
            Stroke(
                cr, [=](cairo_t* g) { safari::ZebraRumpStripe(g, i); }, stripe, 4.8);
        }
    });
    Within(cr, leg(96, 82, 16), [&] { legStripes(96, 102); });
    Turned(cr, hip.x, hip.y, kick[f], [&] { Within(cr, kicking, [&] { legStripes(170, 104); }); });
    Turned(cr, neckRoot.x, neckRoot.y, nod[f], [&] {
        // The neck's stripes, which stop where the body's begin.
        Within(cr, neck, [&] {
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, -100, -100, 500, 400);
            Turned(cr, neckRoot.x, neckRoot.y, -nod[f], [&] { Ellipse(cr, 132, 70, 58, 28); });
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
            for (int i = 0; i < 6; ++i) {
                const SPt p =
                    BezierAt(neckLine[0], neckLine[1], neckLine[2], neckLine[3], 0.08 + i * 0.15);
                Line(cr, p.x - 16, p.y + 16, p.x + 16, p.y - 15, stripe, 4.4);
            }
            cairo_restore(cr);
        });
        Within(cr, head, [&] {
            for (int i = 0; i < 3; ++i) {
                const SPt p =
                    BezierAt(faceLine[0], faceLine[1], faceLine[2], faceLine[3], 0.42 + i * 0.17);
                Line(cr, p.x + 1.5, p.y + 1.5, p.x - 12, p.y - 12, stripe, 2.8);
            }
            // The dark muzzle.
            Fill(
                cr, [](cairo_t* g) { OpenTurnedEllipse(g, 27, 58, 12, 10.5, 0.6); },
                MixRgb(kZebraStripe, kZebraCoat, 0.15));
        });
        // The ears and the eye.
        Figure(
            cr,
            [](cairo_t* g) {
                OpenTurnedEllipse(g, 61, 9, 4.2, 11, -0.3);
                OpenTurnedEllipse(g, 71, 11, 4, 10, 0.2);
            },
            Hex(kZebraCoat), 1.3);
        EyeDot(cr, 50, 32, 2.4);
    });
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The monkey, 175 x 110 at (585, 230): a brown monkey sitting on the low acacia's bough (its
// feet at y 97), facing left, its long tail hanging behind the bough and curling up. Frame 1
// raises an arm and waves; frame 2 jumps up with both arms raised.

constexpr uint32_t kMonkeyFur = 0x7d5c40;
constexpr uint32_t kMonkeyFace = 0xd9c4a2;

void DrawMonkey(cairo_t* cr, const SCanvas& c)
{
    const int f = c.frame;
    const double up = f == 2 ? -6 : 0;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The tail, from behind the body down past the bough and up into a curl.
    const double curl = f == 0 ? 0 : (f == 1 ? 6 : -6);
    Figure(
        cr,
        [=](cairo_t* g) {
            Band(g,
                 {{88, 86 + up},
                  {112, 104},
                  {140, 104},
                  {150, 80 + curl},
                  {156, 62 + curl},
                  {140, 52 + curl},
                  {136, 64 + curl}},
                 {8, 7, 5});
        },
        Hex(kMonkeyFur), 1.4);
    Moved(cr, 0, up, [&] {
        // The far arm: hanging behind the body, or raised and waving.
        const auto farArm = [f](cairo_t* g) {
            if (f == 0) {
                Band(g, {{82, 52}, {90, 64}, {90, 76}, {84, 86}}, {11, 9});
                Circle(g, 84, 88, 5);
            } else {
                const SPt hand = f == 1 ? SPt{100, 12} : SPt{106, 20};
                Band(g, {{82, 52}, {94, 42}, {hand.x, hand.y + 16}, hand}, {11, 9});
                Circle(g, hand.x, hand.y - 2, 5.5);
            }
        };
        Figure(cr, farArm, FarSide(kMonkeyFur));
        // The far foot on the bough.
        Figure(
            cr, [](cairo_t* g) { Ellipse(g, 64, 97, 8, 3.5); }, FarSide(kMonkeyFur), 1.2);
        // Body and head.
        const auto body = [](cairo_t* g) {
            OpenTurnedEllipse(g, 78, 66, 19, 27, -0.25);
            Circle(g, 62, 32, 16);
        };
        Figure(cr, body, Hex(kMonkeyFur));
        Within(cr, body, [&] {
            Fill(
                cr, [](cairo_t* g) { OpenTurnedEllipse(g, 68, 72, 9, 18, -0.25); },
                Paler(kMonkeyFur, 0.2));
        });
        // The pale face and muzzle, and the ear.
        const auto face = [](cairo_t* g) {
            Ellipse(g, 52, 33, 9, 11);
            Ellipse(g, 46, 41, 9, 7);
        };
        Figure(cr, face, Hex(kMonkeyFace), 1.3);
        Figure(
            cr, [](cairo_t* g) { Circle(g, 70, 30, 5.5); }, Hex(kMonkeyFace), 1.3);
        Within(cr, face, [&] {
            Fill(
                cr, [](cairo_t* g) { Ellipse(g, 46, 22, 14, 4); }, Hex(kMonkeyFur));
        });
        EyeDot(cr, 49, 31, 2.2);
        // The near leg, bent with its foot on the bough.
        const auto legs = [](cairo_t* g) {
            Band(g, {{82, 86}, {68, 86}, {56, 80}, {50, 78}}, {18, 12});
            Band(g, {{50, 78}, {47, 84}, {47, 90}, {48, 95}}, {12, 9});
        };
        Figure(cr, legs, Hex(kMonkeyFur));
        Figure(
            cr, [](cairo_t* g) { Ellipse(g, 44, 97, 9, 3.5); }, Hex(kMonkeyFace), 1.2);
        // The near arm: resting on the knee, or raised with the other in the jump.
        const auto nearArm = [f](cairo_t* g) {
            if (f == 2) {
                Band(g, {{68, 54}, {40, 64}, {20, 46}, {20, 24}}, {10, 8});
                Circle(g, 20, 19, 5.5);
            } else {
                Band(g, {{70, 52}, {62, 62}, {54, 70}, {46, 74}}, {10, 8});
                Circle(g, 44, 75, 5);
            }
        };
        Figure(cr, nearArm, Hex(kMonkeyFur));
    });
}

// ---------------------------------------------------------------------------------------------
// The flamingo, 170 x 170 at (90, 315): a rose flamingo wading in the waterhole on one leg (its
// foot at y 162, in rings of ripples), the other leg folded, facing right. Frame 1 spreads its
// wings, showing the dark flight feathers; frame 2 folds them and bends its neck down to the
// water.

constexpr uint32_t kFlamingo = 0xd99aa2;
constexpr uint32_t kFlamingoWing = 0xc57d89;
constexpr uint32_t kFlamingoLeg = 0xc98590;
constexpr uint32_t kFlightFeather = palette::kCharcoal;

// A spread wing from the shoulder at the origin along +x: rose coverts and dark flight
// feathers at its end.
void FlamingoWing(cairo_t* cr, double length, bool far)
{
    const double l = length;
    const auto wing = [=](cairo_t* g) { safari::SpreadWing(g, l, safari::kFlamingoWing); };
    Figure(cr, wing, Hex(kFlightFeather));
    Within(cr, wing, [&] {
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, l * 0.08, -1, l * 0.55, 20); },
            far ? FarSide(kFlamingoWing) : Hex(kFlamingoWing));
        for (int i = 1; i < 5; ++i) {
            const auto [x1, y1] = safari::FeatherEdge(l, i, safari::kFlamingoWing);
            Line(cr, x1, y1, x1 - l * 0.16, y1 - 8, Hex(palette::kPaper, 0.3), 1.1);
        }
    });
}

void DrawFlamingo(cairo_t* cr, const SCanvas& c)
{
    const int f = c.frame;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Ripples round the foot.
    for (const auto& [rx, ry, a] :
         {std::tuple{14.0, 3.5, 0.7}, {26.0, 5.5, 0.45}, {38.0, 7.5, 0.3}}) {
        Stroke(
            cr, [=](cairo_t* g) { Ellipse(g, 80, 161, rx, ry); }, Hex(palette::kPaper, a), 1.4);
    }
    if (f == 1) {
        Moved(cr, 80, 72, [&] {
            cairo_rotate(cr, -1.6);
            FlamingoWing(cr, 66, true);
        });
    }
    // The standing leg with its knee bending backwards, and the folded leg.
    Figure(
        cr,
        [](cairo_t* g) {
            Band(g, {{78, 92}, {78, 108}, {80, 118}, {80, 126}, {80, 138}, {80, 150}, {80, 160}},
                 {5, 4, 4});
            Circle(g, 80, 126, 3.4);
        },
        Hex(kFlamingoLeg), 1.2);
    Figure(
        cr,
        [](cairo_t* g) {
            Band(g, {{70, 92}, {80, 102}, {88, 110}, {94, 116}, {88, 120}, {78, 120}, {70, 118}},
                 {5, 4, 4});
            Circle(g, 94, 116, 3.4);
        },
        FarSide(kFlamingoLeg), 1.2);
    // The neck: an S up to the head, or bent down to the water.
    const bool bent = f == 2;
    const auto body = [=](cairo_t* g) {
        OpenTurnedEllipse(g, 70, 78, 37, 20, -0.12);
        OpenTurnedEllipse(g, 34, 84, 12, 7, 0.3);
        if (bent) {
            Band(g, {{96, 72}, {118, 60}, {136, 64}, {138, 84}, {140, 98}, {132, 106}, {126, 104}},
                 {12, 9, 8});
            Circle(g, 124, 104, 9);
        } else {
            Band(g, {{96, 70}, {118, 60}, {120, 42}, {106, 36}, {88, 30}, {88, 12}, {104, 12}},
                 {12, 9, 8});
            Circle(g, 106, 14, 9);
        }
    };
    Figure(cr, body, Hex(kFlamingo));
    // The head: the eye and the bent beak, pale with a dark tip.
    const SPt head = safari::FlamingoHead(bent);
    EyeDot(cr, head.x - 1, head.y - 2, 2);
    Turned(cr, head.x, head.y, bent ? 0.9 : 0, [&] {
        const double x = head.x, y = head.y;
        const auto beak = [=](cairo_t* g) { safari::FlamingoBeak(g, x, y); };
        Figure(cr, beak, Hex(0xece3dc), 1.2);
        Within(cr, beak, [&] {
            Fill(
                cr, [=](cairo_t* g) { safari::FlamingoBeakTip(g, x, y); }, Hex(kFlightFeather));
        });
    });
    if (f == 1) CallArcs(cr, 136, 12, -0.4, {7, 12});
    // The near wing: folded on the body, or spread.
    if (f == 1) {
        Moved(cr, 76, 70, [&] {
            cairo_rotate(cr, -2.5);
            FlamingoWing(cr, 80, false);
        });
    } else {
        const auto wing = [](cairo_t* g) { safari::FlamingoFoldedWing(g); };
        Figure(cr, wing, Hex(kFlamingoWing));
        Within(cr, wing, [&] {
            Fill(
                cr, [](cairo_t* g) { Ellipse(g, 26, 86, 16, 9); }, Hex(kFlightFeather));
            for (const double x : {54.0, 66.0})
                Line(cr, x + 6, 70, x - 4, 88, Hex(palette::kInk, 0.25), 1);
        });
    }
}

// ---------------------------------------------------------------------------------------------
// The wasp, 110 x 100 at (305, 350): an ochre wasp with dark bands hovering over the flowering
// bush, facing left. Its wings beat up and down over four frames and it bobs a little as it
// flies.

void DrawWasp(cairo_t* cr, const SCanvas& c)
{
    const int f = c.frame;
    const double bob[] = {0, -4, -6, -2};
    const double beat[] = {-1.25, -0.75, -0.25, -0.75};
    const SColour body = Hex(palette::kOchre);
    const SColour band = Hex(palette::kCharcoal);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_save(cr);
    cairo_translate(cr, 0, 6 + bob[f]);
    // A wing from its root along the angle: pale and clear, with one vein.
    const auto wing = [&](double angle, double length, double alpha) {
        Moved(cr, 48, 40, [&] {
            cairo_rotate(cr, angle);
            const auto shape = [=](cairo_t* g) { Ellipse(g, length * 0.5, 0, length * 0.5, 9); };
            Fill(cr, shape, Hex(0xeef2f2, 0.75 * alpha));
            Stroke(cr, shape, Hex(palette::kInk, 0.7 * alpha), 1.2);
            Line(cr, 4, 0, length * 0.8, -1, Hex(palette::kInk, 0.25 * alpha), 0.9);
        });
    };
    wing(beat[f] - 0.3, 40, 0.7);
    // The legs hanging under the thorax.
    for (const auto& [x0, x1] : {std::pair{38.0, 32.0}, {45.0, 44.0}, {52.0, 58.0}}) {
        Stroke(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, x0, 58);
                cairo_curve_to(g, x0 - 2, 66, x1, 68, x1, 76);
            },
            band, 2.2);
    }
    // The abdomen with its bands and sting.
    Figure(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{96, 70}, {106, 80}, {98, 78}});
        },
        band, 1);
    const auto abdomen = [](cairo_t* g) { OpenTurnedEllipse(g, 78, 62, 26, 16, 0.38); };
    Figure(cr, abdomen, body);
    Within(cr, abdomen, [&] {
        for (const double x : {70.0, 84.0, 98.0}) {
            Turned(cr, 78, 62, 0.38, [&] {
                Fill(
                    cr, [=](cairo_t* g) { cairo_rectangle(g, x - 4.5, 40, 9, 44); }, band);
            });
        }
    });
    // The narrow waist, the dark thorax and the head.
    Figure(
        cr,
        [](cairo_t* g) {
            Ellipse(g, 58, 56, 6, 5);
            Ellipse(g, 46, 52, 13, 12);
        },
        band, 1.4);
    Figure(
        cr, [](cairo_t* g) { Circle(g, 26, 50, 13); }, body);
    // The antennae.
    for (const auto& [x0, x1, y1] : {std::tuple{22.0, 8.0, 28.0}, {28.0, 20.0, 24.0}}) {
        Stroke(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, x0, 39);
                cairo_curve_to(g, x0 - 2, 33, x1 + 4, y1 + 2, x1, y1);
            },
            band, 1.8);
    }
    EyeDot(cr, 20, 47, 2.8, palette::kCharcoal);
    // The near wing over the body, and a faint copy on either side of it as it beats.
    wing(beat[f] - 0.22, 44, 0.3);
    wing(beat[f] + 0.22, 44, 0.3);
    wing(beat[f], 44, 1);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------
// The snake, 200 x 190 at (565, 345): a jade-green snake coiled on the rock, its head raised and
// a row of darker marks along its back. It sways from side to side over four frames and flicks
// its forked tongue out in frames 1 and 3.

constexpr uint32_t kSnake = 0x5a8f72;

void DrawSnake(cairo_t* cr, const SCanvas& c)
{
    const int f = c.frame;
    const bool tongue = f == 1 || f == 3;
    const double s = safari::kSnakeSway[f];
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    GroundPatch(cr, 104, 181, 86, 5);
    // The body from the tail tip, coil on coil up to the swaying neck.
    const std::vector<std::vector<SPt>> coils = safari::SnakeCoils(s);
    const std::vector<std::vector<double>> widths = {
        {3, 22, 27}, {27, 26, 25}, {25, 24, 22}, {22, 19, 17}};
    // Each coil is drawn over the one below it, with its own outline, so the coils read as
    // lying on each other; a row of darker marks runs along the top of each.
    for (size_t k = 0; k < coils.size(); ++k) {
        const auto coil = [&, k](cairo_t* g) { Band(g, coils[k], widths[k]); };
        Figure(cr, coil, Hex(kSnake), 1.6);
        Within(cr, coil, [&] {
            for (size_t i = 0; i + 3 < coils[k].size(); i += 3) {
                for (const double t : {0.2, 0.5, 0.8}) {
                    const SPt p =
                        BezierAt(coils[k][i], coils[k][i + 1], coils[k][i + 2], coils[k][i + 3], t);
                    Fill(
                        cr, [=](cairo_t* g) { Ellipse(g, p.x, p.y - 2, 5, 3.5); }, FarSide(kSnake));
                }
            }
        });
    }
    // The head, turning a little with the sway, and the tongue.
    const double hx = 74 + s, hy = 40;
    Turned(cr, hx, hy, s * 0.015, [&] {
        if (tongue) {
            Stroke(
                cr,
                [=](cairo_t* g) {
                    cairo_move_to(g, hx - 22, hy + 6);
                    cairo_line_to(g, hx - 36, hy + 8);
                    cairo_line_to(g, hx - 42, hy + 4);
                    cairo_move_to(g, hx - 36, hy + 8);
                    cairo_line_to(g, hx - 42, hy + 12);
                },
                Hex(palette::kRust), 2);
        }
        const auto head = [=](cairo_t* g) {
            OpenTurnedEllipse(g, hx, hy, 22, 14, -0.06);
            OpenTurnedEllipse(g, hx - 12, hy + 3, 13, 10, 0.08);
        };
        Figure(cr, head, Hex(kSnake), 1.6);
        Within(cr, head, [&] {
            Fill(
                cr, [=](cairo_t* g) { Ellipse(g, hx - 4, hy + 14, 24, 6); }, Paler(kSnake, 0.35));
        });
        EyeDot(cr, hx - 10, hy - 4, 2.4);
    });
}

// ---------------------------------------------------------------------------------------------
// The frog, 105 x 70 at (185, 490): a green frog sitting on the sandy bank of the waterhole,
// facing left, its hind leg folded under it. Frame 1 puffs out its pale throat, croaking;
// frame 2 hops up with its hind legs stretched.

constexpr uint32_t kFrog = 0x89a35a;
constexpr uint32_t kFrogBelly = 0xe0dcb0;

void DrawFrog(cairo_t* cr, const SCanvas& c)
{
    const int f = c.frame;
    const bool hop = f == 2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    GroundPatch(cr, 54, 64, hop ? 30 : 42, 3.5, hop ? 0.09 : 0.13);
    Moved(cr, 0, hop ? -10 : 0, [&] {
        Turned(cr, 56, 48, hop ? -0.12 : 0, [&] {
            // The hind legs: the far foot behind, the near thigh folded at the side, or both
            // stretched out behind in the hop.
            const auto farFoot = [hop](cairo_t* g) {
                if (hop)
                    Band(g, {{78, 50}, {86, 54}, {92, 57}, {96, 60}}, {9, 5});
                else
                    Band(g, {{78, 60}, {70, 63}, {62, 63}, {54, 63}}, {7, 5});
            };
            Figure(cr, farFoot, FarSide(kFrog), 1.3);
            const auto body = [](cairo_t* g) {
                OpenTurnedEllipse(g, 54, 42, 32, 17, -0.18);
                OpenTurnedEllipse(g, 28, 42, 16, 12, 0.1);
                Circle(g, 34, 27, 8);
            };
            Figure(cr, body, Hex(kFrog));
            Within(cr, body, [&] {
                Fill(
                    cr, [](cairo_t* g) { Ellipse(g, 42, 58, 28, 10); }, Hex(kFrogBelly));
                for (const auto& [x, y, r] :
                     {std::tuple{56.0, 32.0, 3.0}, {70.0, 34.0, 2.6}, {46.0, 34.0, 2.2}})
                    Fill(
                        cr, [=](cairo_t* g) { Ellipse(g, x, y, r, r * 0.8); }, FarSide(kFrog));
            });
            const auto hind = [hop](cairo_t* g) {
                if (hop) {
                    Band(g, {{66, 46}, {76, 50}, {86, 55}, {94, 60}}, {14, 7});
                    Ellipse(g, 95, 62, 5, 3);
                } else {
                    OpenTurnedEllipse(g, 72, 48, 18, 11, -0.25);
                    Band(g, {{86, 56}, {74, 62}, {58, 62}, {42, 63}}, {9, 6});
                }
            };
            Figure(cr, hind, Hex(kFrog));
            // The puffed-out throat.
            if (f == 1) {
                Figure(
                    cr, [](cairo_t* g) { Ellipse(g, 20, 50, 12, 9); }, Hex(kFrogBelly), 1.3);
            }
            // The front leg and its foot.
            Figure(
                cr,
                [](cairo_t* g) {
                    Band(g, {{36, 48}, {34, 54}, {31, 58}, {29, 62}}, {8, 5});
                    Ellipse(g, 26, 63.5, 6, 2.5);
                },
                Hex(kFrog), 1.3);
            EyeDot(cr, 32, 26, 2.6);
        });
    });
}

const CPictureTable kCalmSafari(__FILE__, "",
                                {Picture("gfx2\\safari\\background.jpg", 800, 600, Background),
                                 Frames("gfx2\\safari\\parrot#.png", 4, 150, 145, DrawParrot),
                                 Frames("gfx2\\safari\\buffalo#.png", 3, 200, 105, DrawBuffalo),
                                 Frames("gfx2\\safari\\elephant#.png", 4, 230, 190, DrawElephant),
                                 Frames("gfx2\\safari\\lion#.png", 3, 210, 105, DrawLion),
                                 Frames("gfx2\\safari\\zebra#.png", 6, 220, 155, DrawZebra),
                                 Frames("gfx2\\safari\\monkey#.png", 3, 175, 110, DrawMonkey),
                                 Frames("gfx2\\safari\\flamingo#.png", 3, 170, 170, DrawFlamingo),
                                 Frames("gfx2\\safari\\wasp#.png", 4, 110, 100, DrawWasp),
                                 Frames("gfx2\\safari\\snake#.png", 4, 200, 190, DrawSnake),
                                 Frames("gfx2\\safari\\frog#.png", 3, 105, 70, DrawFrog)});

}  // namespace

}  // namespace pictures::calm
