// The Sea game's calm pictures of "gfx2\sea\": the still water of the aquarium with its layered
// sand and a few flat plants and stones at the sides, ten fish drawn as clean flat shapes (each
// in its own colour and form, from the side and turning, at rest and lit), and the calm cloud
// of bubbles a lit fish blows.
//
// The fish swim over x 85 to 790 and y 5 to 575, so the water there stays plain. A fish is a
// 120 x 80 picture in four frames: 0 facing right, 1 turning from right to left, 2 facing
// left, 3 turning from left to right. The whole picture is its click area, so the fish fills
// it, its body over the middle in every frame. The lit look is drawn over the fish at rest: the
// same fish in the same place, brighter, in a warm light that fades out before the picture's
// edge.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calm.h"
#include "sea_shapes.h"

namespace pictures::calm {

namespace {

// The room left round a fish in its picture, where its warm light fades out.
constexpr double kFishMargin = 6;
// How narrow a turning fish looks: its snout swung towards the viewer.
constexpr double kTurnSqueeze = 0.6;
// The water under the surface and in the deep above the sand.
constexpr uint32_t kSurfaceWater = 0xbfd5de;
constexpr uint32_t kDeepWater = 0x86a5b4;

// A colour between two others.
// A polygon with its corners rounded by about r pixels.
void RoundedPolygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, double r)
{
    const std::vector<std::pair<double, double>> p(points);
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const auto [px, py] = p[(i + n - 1) % n];
        const auto [x, y] = p[i];
        const auto [nx, ny] = p[(i + 1) % n];
        const double before = std::hypot(px - x, py - y), after = std::hypot(nx - x, ny - y);
        const double a = std::min(r, before / 2) / before, b = std::min(r, after / 2) / after;
        const double x0 = x + (px - x) * a, y0 = y + (py - y) * a;
        const double x1 = x + (nx - x) * b, y1 = y + (ny - y) * b;
        if (i == 0) {
            cairo_move_to(cr, x0, y0);
        } else {
            cairo_line_to(cr, x0, y0);
        }
        cairo_curve_to(cr, x0 + (x - x0) * 0.6, y0 + (y - y0) * 0.6, x1 + (x - x1) * 0.6,
                       y1 + (y - y1) * 0.6, x1, y1);
    }
    cairo_close_path(cr);
}

// --- The fish. ---

// A fish is drawn in its own units: the origin in its body, x towards its snout, y down.
// A view places those units in the picture: facing right or left, narrowed while turning.
struct SView {
    double dir = 1;       // +1 facing right, -1 facing left
    double squeeze = 1;   // 1 from the side, less turning
    double scale = 1;     // picture pixels per unit
    double x = 0, y = 0;  // where the origin lands in the picture
};

// Builds a path given in the fish's units in the picture through the view; the path keeps the
// picture's own units, so lines stroked along it keep their width.
PathFn Through(const SView& view, const PathFn& shape)
{
    return [view, shape](cairo_t* g) {
        cairo_save(g);
        cairo_translate(g, view.x, view.y);
        cairo_scale(g, view.dir * view.squeeze * view.scale, view.scale);
        shape(g);
        cairo_restore(g);
    };
}

// What the marks of a fish are drawn with: fills and lines in the fish's units.
class CMarker {
public:
    CMarker(cairo_t* cr, const SView& view) : m_cr(cr), m_view(view) {}

    void Fill(const PathFn& shape, SColour colour) const
    {
        pictures::Fill(m_cr, Through(m_view, shape), colour);
    }
    // A line of width picture pixels (times the fish's scale).
    void Stroke(const PathFn& shape, SColour colour, double width) const
    {
        cairo_save(m_cr);
        cairo_new_path(m_cr);
        Through(m_view, shape)(m_cr);
        SetColour(m_cr, colour);
        cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
        StrokeWidth(m_cr, width * m_view.scale);
        cairo_restore(m_cr);
    }

private:
    cairo_t* m_cr;
    SView m_view;
};

// What makes each fish itself.
struct SFish {
    uint32_t colour = 0;  // the body
    uint32_t fin = 0;     // the tail and the fins
    uint32_t mark = 0;    // the marks on its body
    PathFn body = {};
    PathFn fins = {};  // the tail and fins, behind the body
    // The belly: the lower half of the body a step lighter (none if empty).
    PathFn belly = {};
    // The marks, clipped to the body, in the mark colour.
    std::function<void(const CMarker&, SColour mark)> marks = {};
    // The eye: one plain dot round (x, y).
    struct SEye {
        double x = 0, y = 0, r = 3;
        uint32_t colour = palette::kInk;
    } eye = {};
};

// One curve of a fish: from (x0, y0) through the handles (x1, y1) and (x2, y2) to (x3, y3).
struct SCurve {
    double x0, y0, x1, y1, x2, y2, x3, y3;
};

// Starts a new piece of the path along the curve.
void Curve(cairo_t* g, const SCurve& c)
{
    cairo_move_to(g, c.x0, c.y0);
    cairo_curve_to(g, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
}

// A point of a fish.
struct SPoint {
    double x, y;
};
// A curve on from where the path stands: through the handles (x1, y1) and (x2, y2) to (x, y).
struct SStep {
    double x1, y1, x2, y2, x, y;
};

// A body drawn from its snout at (x, y): along the curves of its back to the tail, down the
// straight cut of its tail to cut where it has one, and along the curves of its belly back to
// the snout.
PathFn Body(double x, double y, std::vector<SStep> back, std::optional<SPoint> cut,
            std::vector<SStep> belly)
{
    return [=](cairo_t* g) {
        cairo_move_to(g, x, y);
        for (const SStep& s : back) cairo_curve_to(g, s.x1, s.y1, s.x2, s.y2, s.x, s.y);
        if (cut) cairo_line_to(g, cut->x, cut->y);
        for (const SStep& s : belly) cairo_curve_to(g, s.x1, s.y1, s.x2, s.y2, s.x, s.y);
        cairo_close_path(g);
    };
}

// A fin under one curve, closed by the straight line back to its start.
void CurvedFin(cairo_t* g, const SCurve& c)
{
    Curve(g, c);
    cairo_close_path(g);
}

// A belly: the band of the body from y down, h high, from x and w wide.
PathFn Band(double x, double y, double w, double h)
{
    return [=](cairo_t* g) { cairo_rectangle(g, x, y, w, h); };
}

// Marks filled in the mark colour.
std::function<void(const CMarker&, SColour)> FilledMarks(PathFn shape)
{
    return [shape](const CMarker& m, SColour mark) { m.Fill(shape, mark); };
}

// Marks drawn as lines of width in the mark colour.
std::function<void(const CMarker&, SColour)> LinedMarks(PathFn shape, double width)
{
    return [shape, width](const CMarker& m, SColour mark) { m.Stroke(shape, mark, width); };
}

// One line along a curve: a gill, or a line along the fish's side.
std::function<void(const CMarker&, SColour)> CurveMark(const SCurve& c, double width)
{
    return LinedMarks([c](cairo_t* g) { Curve(g, c); }, width);
}

// A dot round (x, y) of radius r, a shape of its own.
void Dot(cairo_t* g, double x, double y, double r)
{
    cairo_new_sub_path(g);
    Circle(g, x, y, r);
}

// 0: a round fish, rust red, with a pointed fin above and below and a straight-cut tail; the
// curve of its gill.
SFish RoundFish()
{
    return {.colour = palette::kRust,
            .fin = 0x9c4634,
            .mark = 0x8e3f2e,
            .body = [](cairo_t* g) { Ellipse(g, 8, 0, 33, 28); },
            .fins =
                [](cairo_t* g) {
                    RoundedPolygon(g, {{-16, 0}, {-50, -23}, {-50, 23}}, 4);
                    RoundedPolygon(g, {{18, -24}, {-6, -35}, {-18, -20}}, 3);
                    RoundedPolygon(g, {{8, 25}, {-8, 34}, {-14, 22}}, 3);
                },
            .belly = Band(-40, 9, 90, 30),
            .marks = CurveMark({18, -20, 25, -8, 25, 8, 18, 20}, 2),
            .eye = {28, -8, 3.4}};
}

// 1: a long slim fish, ochre, with a dark line along its side and a forked tail.
SFish LongFish()
{
    return {.colour = palette::kOchre,
            .fin = 0xb98a35,
            .mark = 0x8f6a2a,
            .body = Body(56, 2, {{52, -11, 28, -16, 6, -16}, {-14, -16, -28, -8, -36, -4}},
                         SPoint{-36, 4}, {{-28, 8, -14, 15, 6, 15}, {28, 15, 52, 12, 56, 2}}),
            .fins =
                [](cairo_t* g) {
                    RoundedPolygon(g, {{-30, -4}, {-56, -22}, {-46, 0}, {-56, 22}, {-30, 4}}, 3);
                    RoundedPolygon(g, {{22, -14}, {2, -26}, {-14, -13}}, 3);
                    RoundedPolygon(g, {{4, 13}, {-10, 22}, {-16, 11}}, 3);
                },
            .belly = Band(-40, 5, 100, 20),
            .marks = CurveMark({34, -1, 10, -2, -14, -1, -38, 0}, 3),
            .eye = {44, -3, 3}};
}

// 2: a tall fish, olive, a rounded diamond with long fins swept back above and below and two
// dark bands across it.
SFish TallFish()
{
    return {.colour = palette::kOlive,
            .fin = 0x6a8240,
            .mark = 0x556a34,
            .body = Body(40, 0, {{34, -14, 16, -28, 2, -28}, {-10, -28, -20, -12, -24, 0}},
                         std::nullopt, {{-20, 12, -10, 28, 2, 28}, {16, 28, 34, 14, 40, 0}}),
            .fins =
                [](cairo_t* g) {
                    RoundedPolygon(g, {{-18, 0}, {-44, -17}, {-40, 0}, {-44, 17}}, 3);
                    RoundedPolygon(g, {{12, -25}, {-30, -40}, {-16, -12}}, 3);
                    RoundedPolygon(g, {{12, 25}, {-30, 40}, {-16, 12}}, 3);
                },
            .marks = FilledMarks([](cairo_t* g) {
                Polygon(g, {{12, -40}, {22, -40}, {16, 40}, {6, 40}});
                Polygon(g, {{-6, -40}, {2, -40}, {-3, 40}, {-11, 40}});
            }),
            .eye = {28, -6, 3}};
}

// 3: an oval fish, teal, with three pale bands across it and a forked tail.
SFish BandedFish()
{
    return {.colour = palette::kTeal,
            .fin = 0x357a76,
            .mark = palette::kPaper,
            .body = [](cairo_t* g) { Ellipse(g, 4, 0, 38, 21); },
            .fins =
                [](cairo_t* g) {
                    RoundedPolygon(g, {{-28, -3}, {-54, -20}, {-46, 0}, {-54, 20}, {-28, 3}}, 3);
                    CurvedFin(g, {18, -19, 10, -31, -10, -31, -20, -16});
                    RoundedPolygon(g, {{0, 19}, {-14, 28}, {-18, 16}}, 3);
                },
            .marks = FilledMarks([](cairo_t* g) {
                for (const double x : {26.0, 8.0, -10.0}) {
                    cairo_move_to(g, x + 3, -30);
                    cairo_curve_to(g, x - 1, -10, x - 1, 10, x + 3, 30);
                    cairo_line_to(g, x - 3, 30);
                    cairo_curve_to(g, x - 7, 10, x - 7, -10, x - 3, -30);
                    cairo_close_path(g);
                }
            }),
            .eye = {33, -5, 3}};
}

// 4: a ball of a fish, blue, with short spines all round and a small tail.
SFish BallFish()
{
    return {.colour = palette::kBlue,
            .fin = 0x3f5f8e,
            .mark = 0x3d5b88,
            .body = [](cairo_t* g) { Circle(g, 2, 0, 27); },
            .fins =
                [](cairo_t* g) {
                    RoundedPolygon(g, {{-20, 0}, {-42, -15}, {-38, 0}, {-42, 15}}, 3);
                    // The spines, standing out round the body.
                    for (int i = 0; i < 13; ++i) {
                        const double a = -2.5 + i * (5.0 / 12);
                        if (std::abs(a) < 0.5) continue;
                        const double c = std::cos(a), s = std::sin(a);
                        const double base = 25, tip = 33, half = 0.13;
                        RoundedPolygon(g,
                                       {{2 + std::cos(a - half) * base, std::sin(a - half) * base},
                                        {2 + c * tip, s * tip},
                                        {2 + std::cos(a + half) * base, std::sin(a + half) * base}},
                                       1.2);
                    }
                },
            .belly = Band(-30, 7, 70, 30),
            .marks = CurveMark({9, -15, 14, -6, 14, 6, 9, 15}, 2),
            .eye = {16, -8, 3.4}};
}

// 5: a kite of a fish, plum, in straight lines with a net of paler lines over it.
SFish KiteFish()
{
    return {.colour = palette::kPlum,
            .fin = 0x684a76,
            .mark = 0x9a7ca8,
            .body =
                [](cairo_t* g) {
                    RoundedPolygon(g, {{46, 2}, {2, -31}, {-26, 0}, {2, 31}}, 7);
                },
            .fins =
                [](cairo_t* g) {
                    RoundedPolygon(g, {{-20, 0}, {-46, -18}, {-46, 18}}, 4);
                    RoundedPolygon(g, {{-2, -27}, {-14, -34}, {-14, -18}}, 2);
                    RoundedPolygon(g, {{-2, 27}, {-14, 34}, {-14, 18}}, 2);
                },
            .marks = LinedMarks(
                [](cairo_t* g) {
                    for (double x = -40; x <= 40; x += 12) {
                        cairo_move_to(g, x - 20, -34);
                        cairo_line_to(g, x + 20, 34);
                        cairo_move_to(g, x - 20, 34);
                        cairo_line_to(g, x + 20, -34);
                    }
                },
                1.2),
            .eye = {28, -5, 3}};
}

// 6: a teardrop of a fish, rose, with a long flowing fin on its back and a wide veil of a tail.
SFish VeilFish()
{
    return {.colour = palette::kRose,
            .fin = 0xae6a79,
            .mark = 0xa8677a,
            .body = Body(40, 0, {{40, -16, 26, -22, 14, -22}, {-2, -22, -18, -10, -26, -3}},
                         SPoint{-26, 3}, {{-18, 10, -2, 22, 14, 22}, {26, 22, 40, 16, 40, 0}}),
            .fins =
                [](cairo_t* g) {
                    cairo_move_to(g, -22, -2);
                    cairo_curve_to(g, -34, -18, -48, -32, -60, -28);
                    cairo_curve_to(g, -53, -10, -53, 10, -60, 28);
                    cairo_curve_to(g, -48, 32, -34, 18, -22, 2);
                    cairo_close_path(g);
                    cairo_move_to(g, 22, -20);
                    cairo_curve_to(g, 8, -34, -14, -36, -26, -30);
                    cairo_curve_to(g, -20, -24, -16, -18, -14, -10);
                    cairo_close_path(g);
                    RoundedPolygon(g, {{10, 20}, {-6, 30}, {-10, 16}}, 3);
                },
            .belly = Band(-30, 8, 80, 20),
            .marks = CurveMark({22, -17, 28, -6, 28, 6, 22, 17}, 2),
            .eye = {30, -6, 3}};
}

// 7: a long dark fish, charcoal, with one long fin along its back and one along its belly
// meeting in a pointed tail, and a pale line along its side.
SFish DarkFish()
{
    return {
        .colour = palette::kCharcoal,
        .fin = 0x565c64,
        .mark = 0x8a9099,
        .body = Body(
            56, 0,
            {{56, -10, 46, -14, 34, -14}, {10, -14, -20, -10, -32, -8}, {-40, -7, -46, -4, -50, 0}},
            std::nullopt,
            {{-46, 4, -40, 7, -32, 8}, {-20, 10, 10, 14, 34, 14}, {46, 14, 56, 10, 56, 0}}),
        .fins =
            [](cairo_t* g) {
                Curve(g, {30, -12, 6, -26, -34, -22, -60, 0});
                cairo_line_to(g, -40, -4);
                cairo_close_path(g);
                Curve(g, {12, 12, -8, 22, -36, 18, -60, 0});
                cairo_line_to(g, -40, 4);
                cairo_close_path(g);
            },
        .marks = CurveMark({34, 1, 10, 1, -20, 1, -42, 0}, 1.8),
        .eye = {44, -4, 3, palette::kPaper}};
}

// 8: a box of a fish, brown, square with rounded corners, its body dotted pale.
SFish BoxFish()
{
    return {.colour = palette::kBrown,
            .fin = 0x674b34,
            .mark = 0xc2ad92,
            .body =
                [](cairo_t* g) {
                    RoundedPolygon(g,
                                   {{38, -8},
                                    {32, -22},
                                    {-20, -22},
                                    {-26, -8},
                                    {-26, 8},
                                    {-20, 22},
                                    {32, 22},
                                    {38, 8}},
                                   7);
                },
            .fins =
                [](cairo_t* g) {
                    cairo_move_to(g, -22, -4);
                    cairo_line_to(g, -46, -17);
                    cairo_curve_to(g, -41, -6, -41, 6, -46, 17);
                    cairo_line_to(g, -22, 4);
                    cairo_close_path(g);
                    RoundedPolygon(g, {{-2, -20}, {-16, -30}, {-18, -18}}, 3);
                    RoundedPolygon(g, {{-2, 20}, {-16, 30}, {-18, 18}}, 3);
                },
            .marks = FilledMarks([](cairo_t* g) {
                for (int row = 0; row < 4; ++row) {
                    for (int i = 0; i < 5; ++i) {
                        const double x = 14 - i * 10 - (row % 2) * 5, y = -15 + row * 10;
                        Dot(g, x, y, 2.2);
                    }
                }
            }),
            .eye = {26, -8, 3.2}};
}

// 9: an oval fish, linen pale, with dark round spots, a low fin along its back and a
// square-cut tail.
SFish SpottedFish()
{
    return {.colour = palette::kLinen,
            .fin = 0xcfc7b6,
            .mark = palette::kSlate,
            .body = [](cairo_t* g) { Ellipse(g, 6, 0, 37, 23); },
            .fins =
                [](cairo_t* g) {
                    RoundedPolygon(g, {{-24, -3}, {-50, -20}, {-50, 20}, {-24, 3}}, 3);
                    CurvedFin(g, {24, -20, 12, -32, -16, -31, -24, -15});
                    RoundedPolygon(g, {{6, 21}, {-10, 30}, {-16, 18}}, 3);
                },
            .marks = FilledMarks([](cairo_t* g) {
                for (const auto& [x, y, r] : {std::tuple{14.0, -12.0, 3.4},
                                              {2.0, -4.0, 4.2},
                                              {-12.0, -12.0, 3.0},
                                              {-16.0, 4.0, 3.6},
                                              {-2.0, 12.0, 3.0},
                                              {14.0, 6.0, 2.6},
                                              {-26.0, -3.0, 2.4}}) {
                    Dot(g, x, y, r);
                }
            }),
            .eye = {32, -6, 3.2}};
}

SFish FishOf(int fish)
{
    return sea::FishNumber<SFish>(fish, {RoundFish, LongFish, TallFish, BandedFish, BallFish,
                                         KiteFish, VeilFish, DarkFish, BoxFish, SpottedFish});
}

// The whole outline of a fish: body, tail and fins.
PathFn Silhouette(const SFish& fish)
{
    return [fish](cairo_t* g) {
        fish.fins(g);
        cairo_new_sub_path(g);
        fish.body(g);
    };
}

// The view of frame f: 0 facing right, 1 turning from right to left, 2 facing left, 3
// turning from left to right. A turning fish already faces the way it is turning to. Every
// frame has the scale of the side view, which fills the picture but for its margin, and is
// centred on the middle of the picture.
SView ViewOf(cairo_t* cr, const SFish& fish, int frame)
{
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    Silhouette(fish)(cr);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_restore(cr);
    SView v;
    v.dir = sea::Facing(frame);
    v.squeeze = sea::Turning(frame) ? kTurnSqueeze : 1;
    // The outline reaches a pixel beyond the path.
    const double w = sea::kFishWidth, h = sea::kFishHeight;
    v.scale =
        std::min((w - 2 * kFishMargin - 2) / (x1 - x0), (h - 2 * kFishMargin - 2) / (y1 - y0));
    v.x = w / 2 - v.dir * v.squeeze * v.scale * (x0 + x1) / 2;
    v.y = h / 2 - v.scale * (y0 + y1) / 2;
    return v;
}

// A colour of a lit fish: brighter at the same hue, and warmer.
SColour LitColour(uint32_t rgb, bool lit)
{
    if (!lit) return Hex(rgb);
    SColour c = Hex(rgb);
    for (double* channel : {&c.r, &c.g, &c.b}) *channel = std::min(1.0, *channel * 1.3);
    return Mix(c, Hex(0xfff1cf), 0.18);
}

// The fish in its view: the tail and fins, the body with its lighter belly and its marks, one
// thin ink outline round each of them, and the eye.
void DrawFishIn(cairo_t* cr, const SFish& fish, const SView& view, bool lit)
{
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const PathFn body = Through(view, fish.body);
    Flat(cr, Through(view, fish.fins), LitColour(fish.fin, lit));
    Flat(cr, body, LitColour(fish.colour, lit), 0);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    const CMarker marker(cr, view);
    if (fish.belly) {
        const SColour colour = LitColour(fish.colour, lit);
        marker.Fill(fish.belly, Mix(colour, Hex(palette::kPaper), 0.22));
    }
    if (fish.marks) fish.marks(marker, LitColour(fish.mark, lit));
    cairo_restore(cr);
    cairo_new_path(cr);
    body(cr);
    SetColour(cr, Hex(palette::kInk));
    StrokeWidth(cr, 1.5);
    marker.Fill([&](cairo_t* g) { Circle(g, fish.eye.x, fish.eye.y, fish.eye.r); },
                Hex(fish.eye.colour));
    cairo_restore(cr);
}

void DrawFish(cairo_t* cr, const SCanvas& c)
{
    const SFish fish = FishOf(c.param);
    DrawFishIn(cr, fish, ViewOf(cr, fish, c.frame), false);
}

// Paints the pattern over the picture, fading it out over the last edge pixels at its sides.
void PaintFadingAtEdges(cairo_t* cr, cairo_pattern_t* pattern, double w, double h, double edge)
{
    const auto fade = [&](double x1, double y1, double length) {
        cairo_pattern_t* mask = cairo_pattern_create_linear(0, 0, x1, y1);
        cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(mask, edge / length, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(mask, 1 - edge / length, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
        return mask;
    };
    cairo_push_group(cr);
    cairo_set_source(cr, pattern);
    cairo_pattern_t* across = fade(w, 0, w);
    cairo_mask(cr, across);
    cairo_pattern_destroy(across);
    cairo_pattern_t* faded = cairo_pop_group(cr);
    cairo_set_source(cr, faded);
    cairo_pattern_t* down = fade(0, h, h);
    cairo_mask(cr, down);
    cairo_pattern_destroy(down);
    cairo_pattern_destroy(faded);
}

// The same frame lit: a warm light filling the picture round the fish and glowing close along
// its outline, and the fish itself brighter.
void DrawLitFish(cairo_t* cr, const SCanvas& c)
{
    const SFish fish = FishOf(c.param);
    const SView view = ViewOf(cr, fish, c.frame);
    const double w = c.width, h = c.height;
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    SetRadialFade(cr, 0, 0, 0.25, 0, 0, 1, WithAlpha(Hex(palette::kLight), 0.7));
    cairo_paint(cr);
    cairo_restore(cr);
    LitGlow(cr, Through(view, Silhouette(fish)), 8);
    LitGlow(cr, Through(view, Silhouette(fish)), 3);
    cairo_pattern_t* light = cairo_pop_group(cr);
    PaintFadingAtEdges(cr, light, w, h, 5);
    cairo_pattern_destroy(light);
    DrawFishIn(cr, fish, view, true);
}

// --- The cloud of bubbles. ---

// A bubble: a clear, pale ring round a faint pale body, with a soft dark edge outside, so it
// reads on the water and on a pale fish alike.
void Bubble(cairo_t* cr, double x, double y, double r, double alpha)
{
    cairo_save(cr);
    Fill(
        cr, [&](cairo_t* g) { Circle(g, x, y, r); }, Hex(palette::kPaper, 0.28 * alpha));
    cairo_new_path(cr);
    Circle(cr, x, y, r + 0.6);
    SetColour(cr, Hex(palette::kDeep, 0.35 * alpha));
    StrokeWidth(cr, 1.0);
    cairo_new_path(cr);
    Circle(cr, x, y, r - 0.5);
    SetColour(cr, Hex(palette::kPaper, 0.9 * alpha));
    StrokeWidth(cr, 1.4);
    cairo_restore(cr);
}

// Three frames of a loop: each bubble rises a third of its way a frame, swelling a little and
// drifting gently from side to side, and comes back small at the bottom.
void DrawBubbles(cairo_t* cr, const SCanvas& c)
{
    // Each bubble: its column across, its radius, where it is in its rise in frame 0.
    constexpr sea::SCloudBubble kBubbles[] = {
        {0.50, 9.0, 0.15}, {0.24, 6.0, 0.42}, {0.76, 6.5, 0.70},
        {0.42, 4.5, 0.90}, {0.68, 4.0, 0.30}, {0.18, 3.5, 0.80},
        {0.84, 3.5, 0.52}, {0.58, 5.5, 0.60}, {0.32, 3.2, 0.05},
    };
    sea::BubbleCloud(
        c, kBubbles, {9, 20, 0.75, 0.35, 2, 0.45},
        [&](double x, double y, double r, double alpha) { Bubble(cr, x, y, r, alpha); });
}

// --- The aquarium. ---

// The water: flat layers of muted blue, lightest under the surface, deepening a little
// towards the sand, with two faint slanting shafts of light.
void Water(cairo_t* cr)
{
    Stops(cr, 0, 600, {{0, kSurfaceWater}, {0.45, 0xa2bfcc}, {0.8, kDeepWater}, {1, kDeepWater}});
    cairo_paint(cr);
    // Soft steps between the layers, each a little deeper.
    for (const auto& [y, amp, alpha] :
         {std::tuple{150.0, 6.0, 0.05}, {290.0, 8.0, 0.05}, {410.0, 7.0, 0.05}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, 200, y - amp, 330, y + amp, 520, y);
        cairo_curve_to(cr, 650, y - amp, 720, y - amp * 0.5, 800, y + amp * 0.3);
        cairo_line_to(cr, 800, 600);
        cairo_line_to(cr, 0, 600);
        cairo_close_path(cr);
        SetColour(cr, Hex(palette::kDeep, alpha));
        cairo_fill(cr);
    }
    // The surface: a pale band with a calm line under it.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 800, 0);
    cairo_line_to(cr, 800, 26);
    cairo_curve_to(cr, 600, 32, 420, 20, 220, 28);
    cairo_curve_to(cr, 120, 32, 60, 26, 0, 28);
    cairo_close_path(cr);
    SetColour(cr, Hex(palette::kPaper, 0.22));
    cairo_fill(cr);
    // The shafts of light, slanting down and fading out in the deep.
    sea::FadingBeams(cr,
                     [&] {
                         for (const auto& [x, w] : {std::pair{230.0, 70.0}, {540.0, 50.0}}) {
                             cairo_new_path(cr);
                             Polygon(cr, {{x, 0}, {x + w, 0}, {x + w + 150, 500}, {x + 90, 500}});
                             SetColour(cr, Hex(palette::kPaper, 1));
                             cairo_fill(cr);
                         }
                     },
                     {{0, 0.12}, {1, 0}});
}

// A flat blade of a water plant rising from (x, foot), height high and width wide at its foot,
// narrowing to a rounded tip lean pixels aside; bend sways it into a gentle S.
void Blade(cairo_t* cr, double x, double foot, double height, double width, double lean,
           double bend, SColour colour)
{
    const double tx = x + lean, ty = foot - height;
    const double c1x = x + bend, c1y = foot - height * 0.35;
    const double c2x = tx - bend, c2y = foot - height * 0.72;
    const double w0 = width / 2, w1 = w0 * 0.7, w2 = w0 * 0.42, tip = w0 * 0.22;
    Fill(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, x - w0, foot);
            cairo_curve_to(g, c1x - w1, c1y, c2x - w2, c2y, tx - tip, ty + tip);
            cairo_curve_to(g, tx - tip * 0.6, ty - tip * 0.4, tx + tip * 0.6, ty - tip * 0.4,
                           tx + tip, ty + tip);
            cairo_curve_to(g, c2x + w2, c2y, c1x + w1, c1y, x + w0, foot);
            cairo_close_path(g);
        },
        colour);
}

// A stem rising from (x, foot) with round leaves on both sides, one after the other.
void LeafyStem(cairo_t* cr, double x, double foot, double height, double lean, SColour colour)
{
    const auto at = [&](double t) {
        return std::pair{x + lean * t * t + std::sin(t * 3) * 4, foot - height * t};
    };
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, foot);
    for (int i = 1; i <= 20; ++i) {
        const auto [px, py] = at(i / 20.0);
        cairo_line_to(cr, px, py);
    }
    SetColour(cr, colour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 3);
    for (int i = 0; i < 7; ++i) {
        const double t = 0.22 + i * 0.12;
        const auto [px, py] = at(t);
        const double side = i % 2 == 0 ? -1 : 1, size = 1 - t * 0.35;
        cairo_save(cr);
        cairo_translate(cr, px + side * 8 * size, py - 3);
        cairo_rotate(cr, side * -0.55);
        cairo_new_path(cr);
        Ellipse(cr, 0, 0, 10 * size, 5 * size);
        cairo_restore(cr);
        SetColour(cr, colour);
        cairo_fill(cr);
    }
    Fill(
        cr, [&](cairo_t* g) { Ellipse(g, at(1).first, at(1).second - 3, 5, 7); }, colour);
    cairo_restore(cr);
}

// A flat stone on the sand, a step lighter on its top.
void Stone(cairo_t* cr, double x, double y, double rx, double ry, SColour colour)
{
    const auto stone = [&](cairo_t* g) {
        cairo_move_to(g, x - rx, y);
        cairo_curve_to(g, x - rx, y - ry * 1.2, x + rx, y - ry * 1.3, x + rx, y);
        cairo_curve_to(g, x + rx * 0.6, y + ry * 0.35, x - rx * 0.6, y + ry * 0.35, x - rx, y);
        cairo_close_path(g);
    };
    Fill(cr, stone, colour);
    cairo_save(cr);
    cairo_new_path(cr);
    stone(cr);
    cairo_clip(cr);
    Fill(
        cr, [&](cairo_t* g) { Ellipse(g, x - rx * 0.15, y - ry * 0.95, rx * 0.75, ry * 0.45); },
        Mix(colour, Hex(palette::kPaper), 0.18));
    cairo_restore(cr);
    cairo_new_path(cr);
    stone(cr);
    SetColour(cr, Mix(colour, Hex(palette::kInk), 0.25));
    StrokeWidth(cr, 1);
}

// The plants' greens, softened by the water between them and the viewer.
SColour PlantColour(uint32_t green, double paleness)
{
    return MixRgb(green, palette::kWater, paleness);
}

// A tuft of blades from (x, foot): each its offset, height, lean and bend; dark and light
// greens in turn.
void Tuft(cairo_t* cr, double x, double foot, double width,
          std::initializer_list<std::tuple<double, double, double, double>> blades, double paleness)
{
    int i = 0;
    for (const auto& [dx, height, lean, bend] : blades) {
        const uint32_t green = i++ % 2 == 0 ? palette::kMoss : palette::kSage;
        Blade(cr, x + dx, foot, height, width, lean, bend, PlantColour(green, paleness));
    }
}

// The sand: three soft layers, the furthest darkest and bluest (layer 0 the back, 2 the front).
void Sand(cairo_t* cr, int layer)
{
    cairo_new_path(cr);
    if (layer == 0) {
        SmoothRidge(
            cr, {{0, 468}, {120, 476}, {260, 466}, {420, 478}, {580, 468}, {700, 474}, {800, 464}},
            0, 800, 600);
        SetColour(cr, MixRgb(palette::kSand, palette::kWater, 0.36));
        cairo_fill(cr);
        return;
    }
    if (layer == 1) {
        SmoothRidge(cr, {{0, 492}, {170, 484}, {330, 496}, {500, 486}, {660, 498}, {800, 488}}, 0,
                    800, 600);
        SetColour(cr, MixRgb(palette::kSand, palette::kWater, 0.2));
        cairo_fill(cr);
        return;
    }
    SmoothRidge(cr, {{0, 520}, {140, 512}, {300, 522}, {480, 510}, {640, 520}, {800, 512}}, 0, 800,
                600);
    SetColour(cr, Hex(palette::kSand));
    cairo_fill(cr);
    // A few faint ripples in the front layer.
    cairo_new_path(cr);
    for (const auto& [x, y, len] : {std::tuple{200.0, 540.0, 60.0},
                                    {380.0, 550.0, 80.0},
                                    {560.0, 538.0, 70.0},
                                    {660.0, 552.0, 50.0}}) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 3, x + len * 0.7, y - 3, x + len, y);
    }
    SetColour(cr, MixRgb(palette::kSand, palette::kWood, 0.25));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 1.4);
}

void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Water(cr);
    // Far rocks at the back, barely darker than the water.
    cairo_new_path(cr);
    SmoothRidge(cr,
                {{0, 420}, {110, 438}, {230, 428}, {360, 446}, {500, 432}, {640, 446}, {800, 426}},
                0, 800, 600);
    SetColour(cr, MixRgb(kDeepWater, palette::kSlate, 0.2));
    cairo_fill(cr);
    Sand(cr, 0);
    // The left side, where no fish swims: tall plants; the right side lower and paler, behind
    // the fish.
    Tuft(cr, 30, 512, 34,
         {{-16, 270, 14, 12}, {4, 350, -4, -14}, {26, 230, 18, 10}, {42, 170, -2, -8}}, 0.25);
    LeafyStem(cr, 70, 512, 200, 6, PlantColour(palette::kMoss, 0.3));
    LeafyStem(cr, 700, 500, 150, 10, PlantColour(palette::kMoss, 0.45));
    Tuft(cr, 770, 504, 24, {{-28, 180, -14, -10}, {-8, 230, 4, 12}, {12, 150, -6, -8}}, 0.4);
    // Low tufts on the sand in the middle.
    Tuft(cr, 330, 504, 20, {{-10, 62, -8, -4}, {4, 80, 4, 6}, {18, 56, 10, 4}}, 0.4);
    Tuft(cr, 556, 508, 20, {{-8, 58, -8, -4}, {8, 72, 8, 4}}, 0.4);
    Sand(cr, 1);
    Sand(cr, 2);
    const SColour stone = MixRgb(palette::kStone, palette::kSlate, 0.3);
    const SColour pale = MixRgb(palette::kStone, palette::kSlate, 0.12);
    Stone(cr, 52, 516, 46, 22, stone);
    Stone(cr, 104, 524, 24, 12, pale);
    Stone(cr, 734, 512, 38, 18, stone);
    Stone(cr, 778, 518, 22, 12, pale);
    Stone(cr, 450, 520, 22, 11, pale);
    Stone(cr, 476, 526, 12, 7, stone);
    for (const auto& [x, y, r] : {std::tuple{250.0, 536.0, 6.0},
                                  {264.0, 540.0, 4.0},
                                  {612.0, 544.0, 6.0},
                                  {626.0, 540.0, 3.5}}) {
        Stone(cr, x, y, r, r * 0.6, pale);
    }
}

// The rows: the aquarium, the four frames of each fish at rest and lit, and the bubbles.
std::vector<std::vector<SPicture>> Rows()
{
    std::vector<std::vector<SPicture>> rows = {
        Picture("gfx2\\sea\\background.jpg", 800, 600, Background),
        Frames("gfx2\\sea\\bubbles\\bubble#.png", 3, 60, 70, DrawBubbles),
    };
    sea::AddFishRows(rows, "gfx2\\sea\\", DrawFish, DrawLitFish);
    return rows;
}

const CPictureTable kCalmSea(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures::calm
