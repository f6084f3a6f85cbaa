// The Sea game's pictures of "gfx\sea\": the aquarium, its ten fish (each from the side and
// turning, at rest and lit) and the cloud of bubbles a lit fish blows; and the scene of its
// button on the day menu, "gfx\menu\game05a.png" to "game05c.png", in the tile of menu_tile.h:
// fish among seaweed and bubbles under the water.
//
// Up to ten fish swim slowly back and forth across the aquarium, over x 85 to 790 and y 5 to
// 495, turning at its sides. The game shows some of them one after another: each lights up and
// blows a cloud of bubbles at its mouth; then the child clicks those fish in the same order
// while they keep swimming. A fish is a 120 x 80 picture in four frames, "fish<i><frame>.png":
// 0 facing right, 1 turning from right to left, 2 facing left, 3 turning from left to right.
// The whole picture is the fish's click area, so every frame's fish fills it. The lit look of a
// frame is drawn over it, so it holds the same fish in the same place, brighter, in a warm
// glow. The frame of the game covers the edge of the picture and the panel below y 564; the
// stop button stands in the top left corner.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "menu_tile.h"
#include "paint.h"
#include "scenery.h"
#include "sea_shapes.h"

namespace pictures {

namespace {

// The colour of the game's frame on its screen, and of the rim of its button.
constexpr uint32_t kFrame = 0x1e9ec8;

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
    Stops(cr, 0, kSceneHeight, {{0, 0x86def5}, {0.55, 0x2fa6d8}, {1, 0x1b7cb9}});
    cairo_paint(cr);
    // Rays of light from the surface.
    for (const auto& [x, w] : {std::pair{30.0, 14.0}, {70.0, 10.0}, {108.0, 16.0}}) {
        cairo_new_path(cr);
        Polygon(cr, {{x - w / 2, -2},
                     {x + w / 2, -2},
                     {x + w * 1.4, kSceneHeight},
                     {x + w * 0.2, kSceneHeight}});
        SetVertical(cr, 0, Hex(palette::kWhite, 0.28), 110, Hex(palette::kWhite, 0));
        cairo_fill(cr);
    }
    // The ripples of the surface at the top.
    cairo_new_path(cr);
    for (double x = -6; x < kSceneWidth; x += 20) {
        cairo_move_to(cr, x, 5);
        cairo_curve_to(cr, x + 5, 1, x + 10, 1, x + 15, 5);
    }
    SetColour(cr, Hex(palette::kWhite, 0.6));
    StrokeWidth(cr, 1.4);
    Seaweed(cr, 14, 120, 62, 6);
    Seaweed(cr, 26, 122, 42, -5);
    Seaweed(cr, 126, 118, 56, -6);
    SceneGround(cr, {{0, 114}, {40, 110}, {90, 118}, {140, 110}}, Shade(palette::kSand), 1.2);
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

// --- How a fish is seen. ---

// A fish is drawn in its own frame: x along its body towards the snout, y down, in pixels of
// a fish about 116 long. A view places that frame on the picture: from the side, its snout to
// the right or the left, or turning, its snout swung towards the viewer so that lengths along
// the body shrink and the head, nearer, grows a little while the tail shrinks.
struct SView {
    double cx = 0, cy = 0, scale = 1;
    double dir = 1;             // the side the snout points to: +1 right, -1 left
    double cosA = 1, sinA = 0;  // the turn: 1, 0 from the side
    double along = 1;           // how much lengths along the fish shrink
    double depth = 0;           // how much the nearer parts grow
};

// Draws paths of the fish's frame onto a picture through a view.
class CPen {
public:
    CPen(cairo_t* cr, const SView& view) : m_cr(cr), m_view(view) {}

    cairo_t* Cr() const { return m_cr; }
    const SView& View() const { return m_view; }
    // The same view with lengths along the fish shrinking by along instead (the outline of
    // the round body shrinks less than its flat middle, since the body has a thickness).
    CPen Along(double along) const
    {
        SView v = m_view;
        v.along = along;
        return CPen(m_cr, v);
    }
    // How much the fish grows at x, nearer to the viewer or further away.
    double Grow(double x) const { return 1 + m_view.depth * x * m_view.sinA / 60; }
    std::pair<double, double> At(double x, double y) const
    {
        const double s = Grow(x);
        return {m_view.cx + m_view.dir * m_view.scale * x * m_view.along * s,
                m_view.cy + m_view.scale * y * s};
    }
    // The size on the picture of one pixel of the fish at x.
    double Size(double x) const { return m_view.scale * Grow(x); }
    void MoveTo(double x, double y) const
    {
        const auto [px, py] = At(x, y);
        cairo_move_to(m_cr, px, py);
    }
    void LineTo(double x, double y) const
    {
        const auto [px, py] = At(x, y);
        cairo_line_to(m_cr, px, py);
    }
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) const
    {
        const auto [ax, ay] = At(x1, y1);
        const auto [bx, by] = At(x2, y2);
        const auto [px, py] = At(x3, y3);
        cairo_curve_to(m_cr, ax, ay, bx, by, px, py);
    }
    void Close() const { cairo_close_path(m_cr); }
    // An oval round (x, y) in the fish's frame, in four curves.
    void Oval(double x, double y, double rx, double ry) const
    {
        constexpr double kK = 0.5523;
        cairo_new_sub_path(m_cr);
        MoveTo(x + rx, y);
        CurveTo(x + rx, y + ry * kK, x + rx * kK, y + ry, x, y + ry);
        CurveTo(x - rx * kK, y + ry, x - rx, y + ry * kK, x - rx, y);
        CurveTo(x - rx, y - ry * kK, x - rx * kK, y - ry, x, y - ry);
        CurveTo(x + rx * kK, y - ry, x + rx, y - ry * kK, x + rx, y);
        Close();
    }

private:
    cairo_t* m_cr;
    SView m_view;
};

using FishPath = std::function<void(const CPen&)>;

// A colour between two others.
uint32_t MixRgb(uint32_t from, uint32_t to, double t)
{
    const auto channel = [&](int shift) {
        const double a = (from >> shift) & 0xff, b = (to >> shift) & 0xff;
        return static_cast<uint32_t>(std::lround(a + (b - a) * t)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// The colour of a part of a lit fish (or the colour itself when it is not lit).
uint32_t Lit(uint32_t rgb, bool lit)
{
    if (!lit) return rgb;
    // Brighter at the same hue and nearly the same strength of colour, then warmed a touch
    // towards a yellow white.
    const double r = ((rgb >> 16) & 0xff) / 255.0, g = ((rgb >> 8) & 0xff) / 255.0,
                 b = (rgb & 0xff) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double value = std::min(1.0, high * 1.08 + 0.07);
    const double strength = high > 0 ? std::min(1.0, (high - low) / high * 1.06) : 0;
    const auto channel = [&](double c, int shift) {
        const double t = high > low ? (c - low) / (high - low) : 1;  // 0 at the lowest channel
        const double out = value * (1 - strength * (1 - t));
        return static_cast<uint32_t>(std::lround(std::clamp(out, 0.0, 1.0) * 255)) << shift;
    };
    return MixRgb(channel(r, 16) | channel(g, 8) | channel(b, 0), 0xfff0b0, 0.08);
}

// The extents of a path on the picture: x0, y0, x1, y1.
std::tuple<double, double, double, double> Extents(cairo_t* cr, const PathFn& path)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_restore(cr);
    return {x0, y0, x1, y1};
}

// --- The parts of a fish. ---

// A body from the snout at (nose, noseY) over the back, highest at (topX, top), to the root of
// the tail at (root, +-rootH), and back under the belly, lowest at (bellyX, belly). blunt
// rounds the snout: 0 a point, 1 a round forehead.
struct SBody {
    double nose, noseY, topX, top, bellyX, belly, root, rootH, blunt;
};

void BodyPath(const CPen& p, const SBody& b)
{
    p.MoveTo(b.nose, b.noseY);
    p.CurveTo(b.nose, b.noseY + (b.top - b.noseY) * b.blunt, b.topX + (b.nose - b.topX) * 0.58,
              b.top, b.topX, b.top);
    p.CurveTo(b.topX - (b.topX - b.root) * 0.5, b.top, b.root + (b.topX - b.root) * 0.22,
              -b.rootH + (b.top + b.rootH) * 0.1, b.root, -b.rootH);
    p.CurveTo(b.root - 2, -b.rootH * 0.4, b.root - 2, b.rootH * 0.4, b.root, b.rootH);
    p.CurveTo(b.root + (b.bellyX - b.root) * 0.22, b.rootH + (b.belly - b.rootH) * 0.1,
              b.bellyX - (b.bellyX - b.root) * 0.5, b.belly, b.bellyX, b.belly);
    p.CurveTo(b.bellyX + (b.nose - b.bellyX) * 0.58, b.belly, b.nose,
              b.noseY + (b.belly - b.noseY) * b.blunt, b.nose, b.noseY);
    p.Close();
}

// A rounded fan of a tail from the root of the tail at x root (+-h high), len long, spread
// high at its end.
void RoundTail(const CPen& p, double root, double h, double len, double spread)
{
    p.MoveTo(root + 5, -h * 0.8);
    p.CurveTo(root - len * 0.4, -h * 1.1, root - len * 0.75, -spread, root - len, -spread * 0.7);
    p.CurveTo(root - len * 1.14, -spread * 0.25, root - len * 1.14, spread * 0.25, root - len,
              spread * 0.7);
    p.CurveTo(root - len * 0.75, spread, root - len * 0.4, h * 1.1, root + 5, h * 0.8);
    p.Close();
}

// A forked tail: two pointed lobes spread high at its end and a notch between them, notch of
// the length deep.
void ForkTail(const CPen& p, double root, double h, double len, double spread, double notch)
{
    p.MoveTo(root + 5, -h);
    p.CurveTo(root - len * 0.35, -h * 1.2, root - len * 0.8, -spread * 0.8, root - len, -spread);
    p.CurveTo(root - len * 0.85, -spread * 0.45, root - len * (1 - notch) * 0.9, -spread * 0.12,
              root - len * (1 - notch), 0);
    p.CurveTo(root - len * (1 - notch) * 0.9, spread * 0.12, root - len * 0.85, spread * 0.45,
              root - len, spread);
    p.CurveTo(root - len * 0.8, spread * 0.8, root - len * 0.35, h * 1.2, root + 5, h);
    p.Close();
}

// A fin with its rays: the rays fan out from (ox, oy) between the angles a0 and a1 (radians in
// the fish's frame, 0 towards the snout, pi/2 down) and end at the fin's edge.
struct SFin {
    FishPath path;
    uint32_t colour = 0;
    double ox = 0, oy = 0, a0 = 0, a1 = 0;
    int rays = 0;
};

// A small paddle of a fin from (x, y), len long, pointing at angle (radians in the fish's
// frame), width wide.
void PaddlePath(const CPen& p, double x, double y, double len, double width, double angle)
{
    const double dx = std::cos(angle), dy = std::sin(angle);
    const double nx = -dy, ny = dx;
    const auto at = [&](double a, double b) {
        return std::pair{x + dx * a + nx * b, y + dy * a + ny * b};
    };
    const auto move = [&](double a, double b) {
        const auto [px, py] = at(a, b);
        p.MoveTo(px, py);
    };
    const auto curve = [&](double a1, double b1, double a2, double b2, double a3, double b3) {
        const auto [px1, py1] = at(a1, b1);
        const auto [px2, py2] = at(a2, b2);
        const auto [px3, py3] = at(a3, b3);
        p.CurveTo(px1, py1, px2, py2, px3, py3);
    };
    move(0, -width * 0.22);
    curve(len * 0.4, -width * 0.3, len * 0.8, -width * 0.62, len, -width * 0.42);
    curve(len * 1.14, -width * 0.12, len * 1.1, width * 0.34, len * 0.92, width * 0.5);
    curve(len * 0.6, width * 0.46, len * 0.3, width * 0.26, 0, width * 0.22);
    p.Close();
}

// What makes each fish itself.
struct SFishLook {
    uint32_t colour = 0;  // the body
    SBody body{};
    double thick = 0;        // half the body's thickness
    std::vector<SFin> fins;  // behind the body, in their order
    // The marks on its body (bands, stripes, dots), clipped to the body.
    std::function<void(const CPen&, bool lit)> pattern;
    double ex = 0, ey = 0, er = 0;  // the eye
    double mx = 0, my = 0, mw = 1;  // the smile: its middle, and its width as a multiple
    double gill = 0;                // x of the gill's curve behind the eye, 0 for none
    uint32_t pectoralColour = 0;    // the small fin on its side
    double px = 0, py = 0, plen = 0, pwidth = 0;
};

// Strokes the path that path() builds in a colour and width, with round ends and joins.
void StrokePath(cairo_t* cr, const std::function<void()>& path, SColour colour, double width)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path();
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Fills the path that path() builds in a colour.
void FillPath(cairo_t* cr, const std::function<void()>& path, SColour colour)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path();
    SetColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A fin drawn as a shaded surface a little paler than its colour, with its rays.
void DrawFin(const CPen& p, const SFin& fin, bool lit, double outline)
{
    cairo_t* cr = p.Cr();
    const SShade shade = MixShade(Shade(Lit(fin.colour, lit)), Shade(palette::kWhite), 0.12);
    const PathFn path = [&](cairo_t* g) { fin.path(CPen(g, p.View())); };
    const auto extents = Extents(cr, path);
    ShadedSurface(cr, path, shade, std::get<1>(extents), std::get<3>(extents), 0);
    if (fin.rays > 0) {
        cairo_save(cr);
        cairo_new_path(cr);
        path(cr);
        cairo_clip(cr);
        const auto rays = [&] {
            for (int i = 0; i < fin.rays; ++i) {
                const double a = fin.a0 + (fin.a1 - fin.a0) * (i + 0.5) / fin.rays;
                p.MoveTo(fin.ox, fin.oy);
                p.LineTo(fin.ox + std::cos(a) * 90, fin.oy + std::sin(a) * 90);
            }
        };
        StrokePath(cr, rays, WithAlpha(shade.dark, 0.35), 1.1 * p.Size(0));
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, shade.dark);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A big friendly eye: a white ball outlined in the body's dark shade, a large pupil looking
// ahead and two highlights. squeeze narrows it when it is seen at a slant.
void Eye(cairo_t* cr, double x, double y, double r, double squeeze, double look, SColour outline)
{
    const auto ball = [&] { Ellipse(cr, x, y, r * squeeze, r); };
    FillPath(cr, ball, Hex(palette::kWhite));
    cairo_save(cr);
    cairo_new_path(cr);
    ball();
    cairo_clip(cr);
    // The shade of the lid on the upper part of the ball.
    FillPath(
        cr, [&] { Ellipse(cr, x, y - r * 1.35, r * 1.3, r * 0.85); }, Hex(0xb9c8dc, 0.45));
    const double px = x + look * r * 0.24 * squeeze, py = y + r * 0.06;
    const double pr = r * 0.62;
    FillPath(
        cr, [&] { Ellipse(cr, px, py, pr * squeeze, pr); }, Hex(0x2a3450));
    FillPath(
        cr, [&] { Ellipse(cr, px, py + pr * 0.25, pr * 0.6 * squeeze, pr * 0.5); }, Hex(0x46568a));
    cairo_restore(cr);
    StrokePath(cr, ball, outline, std::max(1.1, r * 0.15));
    FillPath(
        cr,
        [&] { Circle(cr, px + look * pr * 0.3 * squeeze - pr * 0.05, py - pr * 0.38, pr * 0.34); },
        Hex(palette::kWhite));
    FillPath(
        cr, [&] { Circle(cr, px - look * pr * 0.35 * squeeze, py + pr * 0.4, pr * 0.14); },
        Hex(palette::kWhite, 0.9));
}

enum class EPose { Side, Turning };

// The pose of frame f: 0 facing right, 1 turning from right to left, 2 facing left, 3 turning
// from left to right. Turning, the fish swings its snout towards the viewer and the way it is
// going to swim: seen from the front at a slant, its body short, both eyes showing.
struct SPose {
    EPose pose;
    double dir;
};
SPose PoseOf(int frame)
{
    return {sea::Turning(frame) ? EPose::Turning : EPose::Side, sea::Facing(frame)};
}

// The turn: the snout swung about 52 degrees towards the viewer.
constexpr double kTurnCos = 0.62, kTurnSin = 0.785;

// The view of a fish in a pose with the fish at scale 1 round the origin.
SView RawView(const SPose& pose)
{
    SView v;
    v.dir = pose.dir;
    if (pose.pose == EPose::Turning) {
        v.cosA = kTurnCos;
        v.sinA = kTurnSin;
        v.along = kTurnCos;
        v.depth = 0.12;
    }
    return v;
}

// How much the body's outline shrinks along the fish in a view: its thickness keeps a turned
// body fuller than its flat middle.
double BodyAlong(const SFishLook& look, const SView& v)
{
    const double t = look.thick / look.body.nose;
    return std::sqrt(v.cosA * v.cosA + t * t * v.sinA * v.sinA);
}

// The outline of the whole fish: body, tail and fins.
void Silhouette(const CPen& p, const SFishLook& look)
{
    for (const SFin& fin : look.fins) {
        cairo_new_sub_path(p.Cr());
        fin.path(p);
    }
    cairo_new_sub_path(p.Cr());
    BodyPath(p.Along(BodyAlong(look, p.View())), look.body);
}

// The view that fits the fish in a pose into a w x h picture with a margin, centred; a turning
// fish is drawn no larger than from the side.
SView FitView(cairo_t* cr, const SFishLook& look, const SPose& pose, double w, double h)
{
    const double margin = 5;
    const auto fit = [&](const SView& raw) {
        const auto [x0, y0, x1, y1] =
            Extents(cr, [&](cairo_t* g) { Silhouette(CPen(g, raw), look); });
        const double scale = std::min((w - 2 * margin) / (x1 - x0), (h - 2 * margin) / (y1 - y0));
        return std::tuple{scale, (x0 + x1) / 2, (y0 + y1) / 2};
    };
    const auto [sideScale, sx, sy] = fit(RawView({EPose::Side, pose.dir}));
    SView raw = RawView(pose);
    auto [scale, mx, my] = fit(raw);
    if (pose.pose == EPose::Side) {
        scale = sideScale;
        mx = sx;
        my = sy;
    } else {
        scale = std::min(scale, sideScale);
    }
    raw.scale = scale;
    raw.cx = w / 2 - mx * scale;
    raw.cy = h / 2 - my * scale;
    return raw;
}

// The fish in its view. lit draws it brighter; its glow is drawn by the caller.
void DrawFishLook(cairo_t* cr, const SFishLook& look, const SView& view, bool lit)
{
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const CPen pen(cr, view);
    const CPen bodyPen = pen.Along(BodyAlong(look, view));
    const bool turning = view.sinA > 0;
    const SShade& skin = Shade(Lit(look.colour, lit));
    const double outline = 2.0 * view.scale;
    const PathFn body = [&](cairo_t* g) { BodyPath(CPen(g, bodyPen.View()), look.body); };
    const PathFn whole = [&](cairo_t* g) { Silhouette(CPen(g, view), look); };

    // A soft shadow of the fish on the water below it.
    if (!lit) SoftShadow(cr, whole, 0, 3 * view.scale, 3.5 * view.scale, 0.2);
    for (const SFin& fin : look.fins) DrawFin(pen, fin, lit, outline);
    const auto [bx0, by0, bx1, by1] = Extents(cr, body);
    // Turning, the small fins on both sides stand out from under the body, like arms: the one
    // on the side of the snout sideways, the other down under the belly.
    if (turning && look.plen > 0) {
        const CPen plain(cr, SView{});
        const double bw = bx1 - bx0, bh = by1 - by0;
        for (const bool snoutSide : {true, false}) {
            // How far in from the edge of the body on its side.
            const double across = snoutSide ? 0.14 : 0.34;
            const double armSide = snoutSide ? view.dir : -view.dir;  // -1 left, +1 right
            const double x = armSide < 0 ? bx0 + bw * across : bx1 - bw * across;
            const double y = by0 + bh * (snoutSide ? 0.62 : 0.78);
            const double out = snoutSide ? 0.45 : 1.05;  // the angle down from across
            const double angle = armSide < 0 ? M_PI - out : out;
            const double len = look.plen * view.scale * (snoutSide ? 1.1 : 0.95);
            const SFin arm{
                [&](const CPen& q) { PaddlePath(q, x, y, len, look.pwidth * view.scale, angle); },
                look.pectoralColour,
                x,
                y,
                angle - 0.3,
                angle + 0.3,
                3};
            DrawFin(plain, arm, lit, outline * 0.8);
        }
    }

    // The body, lit from above, with its marks, the curve of its gill and its sheen.
    ShadedSurface(cr, body, skin, by0, by1, 0);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    if (look.pattern) look.pattern(bodyPen, lit);
    if (look.gill != 0 && !turning) {
        const double gx = look.gill, top = look.body.top * 0.55, low = look.body.belly * 0.6;
        StrokePath(
            cr,
            [&] {
                bodyPen.MoveTo(gx, top);
                bodyPen.CurveTo(gx + 6, top * 0.4, gx + 6, low * 0.4, gx, low);
            },
            WithAlpha(skin.dark, 0.45), 1.5 * view.scale);
    }
    // The sheen: a soft white light along the back.
    const double sx = (look.body.nose + look.body.root) / 2, sh = -look.body.top;
    cairo_new_path(cr);
    bodyPen.Oval(sx + 4, look.body.top + sh * 0.42, (look.body.nose - look.body.root) * 0.42,
                 sh * 0.42);
    const double gy0 = bodyPen.At(sx, look.body.top).second;
    const double gy1 = bodyPen.At(sx, look.body.top * 0.1).second;
    SetVertical(cr, gy0, Hex(palette::kWhite, lit ? 0.5 : 0.42), gy1, Hex(palette::kWhite, 0));
    cairo_fill(cr);
    // The light from within a lit fish, and its glowing rim.
    if (lit) {
        const auto [cxl, cyl] = bodyPen.At(sx + 6, 0);
        SetRadialFade(cr, cxl, cyl, 0, cxl, cyl, (bx1 - bx0) * 0.5, Hex(0xfffbe0, 0.12));
        cairo_paint(cr);
        SoftGlow(
            cr,
            [&](cairo_t* g) {
                body(g);
                cairo_set_line_width(g, 4 * view.scale);
                cairo_stroke(g);
            },
            0, 0, 2.5 * view.scale, Hex(0xfff2b0, 0.55));
    }
    cairo_restore(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    SetColour(cr, skin.dark);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
    cairo_restore(cr);

    // The small fin on its side, behind the gill.
    if (look.plen > 0 && !turning) {
        const double angle = 2.75;
        const SFin near{
            [&](const CPen& q) { PaddlePath(q, look.px, look.py, look.plen, look.pwidth, angle); },
            look.pectoralColour,
            look.px,
            look.py,
            angle - 0.3,
            angle + 0.3,
            3};
        DrawFin(bodyPen, near, lit, outline * 0.8);
    }

    // The face: the eye (both eyes, turning) and a small smile.
    const double mouthSize = 3.6 * look.mw;
    if (!turning) {
        const auto [ex, ey] = pen.At(look.ex, look.ey);
        Eye(cr, ex, ey, look.er * view.scale, 1, view.dir, skin.dark);
        // A warm blush under the eye.
        const auto [kx, ky] = pen.At(look.ex - look.er * 0.3, look.ey + look.er * 1.35);
        FillPath(
            cr,
            [&] { Ellipse(cr, kx, ky, look.er * 0.55 * view.scale, look.er * 0.3 * view.scale); },
            Hex(0xff6f8a, 0.3));
        StrokePath(
            cr,
            [&] {
                pen.MoveTo(look.mx - mouthSize, look.my - mouthSize * 0.45);
                pen.CurveTo(look.mx - mouthSize * 0.6, look.my + mouthSize * 0.5,
                            look.mx + mouthSize * 0.4, look.my + mouthSize * 0.55,
                            look.mx + mouthSize * 0.9, look.my - mouthSize * 0.1);
            },
            skin.dark, 1.7 * view.scale);
    } else {
        // Seen from the front at a slant: the near eye towards the middle of the body, the far
        // one nearer the snout, a little smaller, and the smile between them below.
        const double n = look.body.nose;
        const auto [nx, ny] = bodyPen.At(n * 0.2, look.ey);
        const auto [fx, fy] = bodyPen.At(n * 0.8, look.ey - 0.5);
        const double s = view.scale;
        Eye(cr, fx, fy, look.er * 0.88 * s * bodyPen.Grow(n * 0.8), 0.74, view.dir * 0.6,
            skin.dark);
        Eye(cr, nx, ny, look.er * s * bodyPen.Grow(n * 0.2), 0.88, view.dir * 0.6, skin.dark);
        const auto [mx, my] = bodyPen.At(n * 0.58, look.my + 2);
        const double w = mouthSize * s * 0.95;
        for (const double bx : {nx, fx}) {
            FillPath(
                cr, [&] { Ellipse(cr, bx, my - w * 0.1, look.er * 0.45 * s, look.er * 0.26 * s); },
                Hex(0xff6f8a, 0.28));
        }
        StrokePath(
            cr,
            [&] {
                cairo_move_to(cr, mx - w, my - w * 0.35);
                cairo_curve_to(cr, mx - w * 0.5, my + w * 0.55, mx + w * 0.5, my + w * 0.55, mx + w,
                               my - w * 0.35);
            },
            skin.dark, 1.7 * s);
    }
    cairo_restore(cr);
}

// --- The ten fish. ---

// A band across a body: filled in colour and edged in edge (a clownfish's white bands).
void Band(const CPen& p, const FishPath& path, SColour colour, SColour edge, double edgeWidth)
{
    cairo_t* cr = p.Cr();
    if (edgeWidth > 0)
        StrokePath(
            cr, [&] { path(p); }, edge, edgeWidth * p.Size(0));
    FillPath(
        cr, [&] { path(p); }, colour);
}

// 0: a clownfish, orange with three white bands edged in dark orange, its fins rounded.
SFishLook Clownfish()
{
    SFishLook f;
    f.colour = 0xf77b22;
    f.body = {50, 3, 6, -26, 8, 25, -32, 10, 0.85};
    f.thick = 19;
    const uint32_t fin = 0xf88a2e;
    f.fins = {
        {[](const CPen& p) { RoundTail(p, -32, 10, 23, 22); }, fin, -30, 0, 2.5, 3.8, 9},
        {[](const CPen& p) {
             p.MoveTo(24, -20);
             p.CurveTo(22, -35, 6, -37, 0, -27);
             p.CurveTo(-6, -38, -24, -34, -30, -13);
             p.LineTo(-24, -6);
             p.LineTo(20, -12);
             p.Close();
         },
         fin, -4, -8, 3.6, 4.9, 10},
        {[](const CPen& p) {
             p.MoveTo(-2, 18);
             p.CurveTo(-6, 33, -22, 32, -30, 12);
             p.LineTo(-20, 6);
             p.Close();
         },
         fin, -12, 8, 1.6, 2.8, 5},
        {[](const CPen& p) {
             p.MoveTo(16, 20);
             p.CurveTo(16, 32, 8, 36, 3, 33);
             p.CurveTo(4, 28, 6, 24, 6, 18);
             p.Close();
         },
         fin, 10, 18, 1.7, 2.2, 3},
    };
    f.pattern = [](const CPen& p, bool lit) {
        const SColour white = Hex(Lit(0xffffff, lit));
        const SColour edge = Hex(Lit(0x7a3414, lit));
        Band(
            p,
            [](const CPen& q) {
                q.MoveTo(30, -32);
                q.CurveTo(22, -12, 22, 12, 30, 32);
                q.LineTo(19, 32);
                q.CurveTo(11, 12, 11, -12, 19, -32);
                q.Close();
            },
            white, edge, 3.2);
        Band(
            p,
            [](const CPen& q) {
                q.MoveTo(2, -32);
                q.CurveTo(12, -12, 12, 12, 2, 32);
                q.LineTo(-9, 32);
                q.CurveTo(-3, 12, -3, -12, -9, -32);
                q.Close();
            },
            white, edge, 3.2);
        Band(
            p,
            [](const CPen& q) {
                q.MoveTo(-24, -20);
                q.CurveTo(-21, -8, -21, 8, -24, 20);
                q.LineTo(-40, 20);
                q.LineTo(-40, -20);
                q.Close();
            },
            white, edge, 3.2);
    };
    f.ex = 35, f.ey = -5, f.er = 8.5;
    f.mx = 46, f.my = 8.5, f.mw = 1;
    f.pectoralColour = 0xfb9a45;
    f.px = 18, f.py = 7, f.plen = 17, f.pwidth = 12;
    return f;
}

// 1: a blue tang, royal blue with a dark blue sweep along its back, a long low fin above and
// below, a yellow crescent of a tail and yellow side fins; its snout small and pointed.
SFishLook BlueTang()
{
    SFishLook f;
    f.colour = 0x3479e0;
    f.body = {52, 5, 2, -27, 4, 26, -34, 7, 0.4};
    f.thick = 16;
    const uint32_t fin = 0x2f6bd0;
    f.fins = {
        {[](const CPen& p) {
             p.MoveTo(-30, -6);
             p.CurveTo(-40, -10, -50, -22, -58, -30);
             p.CurveTo(-51, -12, -51, 12, -58, 30);
             p.CurveTo(-50, 22, -40, 10, -30, 6);
             p.Close();
         },
         palette::kYellow, -32, 0, 2.5, 3.8, 8},
        {[](const CPen& p) {
             p.MoveTo(34, -17);
             p.CurveTo(22, -34, -10, -37, -36, -14);
             p.LineTo(-30, -5);
             p.LineTo(28, -12);
             p.Close();
         },
         fin, 0, -6, 3.7, 4.8, 12},
        {[](const CPen& p) {
             p.MoveTo(22, 21);
             p.CurveTo(8, 35, -16, 35, -36, 12);
             p.LineTo(-28, 5);
             p.LineTo(16, 16);
             p.Close();
         },
         fin, 0, 10, 1.5, 2.6, 10},
    };
    f.pattern = [](const CPen& p, bool lit) {
        const SColour navy = Hex(Lit(0x1c2f78, lit));
        StrokePath(
            p.Cr(),
            [&] {
                p.MoveTo(30, -13);
                p.CurveTo(16, -24, -14, -24, -27, -10);
                p.CurveTo(-34, -2, -24, 8, -12, 8);
                p.CurveTo(-2, 8, 6, 6, 12, 2);
            },
            navy, 8.5 * p.Size(0));
        // The edges of the fins above and below follow the body in dark blue.
        StrokePath(
            p.Cr(),
            [&] {
                p.MoveTo(-31, -7);
                p.LineTo(-36, -3);
            },
            navy, 3 * p.Size(0));
    };
    f.ex = 36, f.ey = -6, f.er = 8;
    f.mx = 48.5, f.my = 9, f.mw = 0.8;
    f.pectoralColour = palette::kYellow;
    f.px = 18, f.py = 6, f.plen = 18, f.pwidth = 12;
    return f;
}

// 2: a round yellow fish with tall rounded fins above and below, an orange band through its
// eye, orange fin edges and a pale belly.
SFishLook YellowRound()
{
    SFishLook f;
    f.colour = 0xffd23f;
    f.body = {44, 5, 0, -31, 2, 30, -30, 9, 0.35};
    f.thick = 17;
    const uint32_t fin = 0xffc93a;
    f.fins = {
        {[](const CPen& p) {
             p.MoveTo(-27, -8);
             p.CurveTo(-36, -12, -45, -22, -54, -24);
             p.CurveTo(-57, -8, -57, 8, -54, 24);
             p.CurveTo(-45, 22, -36, 12, -27, 8);
             p.Close();
         },
         fin, -28, 0, 2.6, 3.7, 8},
        {[](const CPen& p) {
             p.MoveTo(22, -25);
             p.CurveTo(20, -42, -14, -44, -29, -14);
             p.LineTo(-22, -8);
             p.LineTo(16, -18);
             p.Close();
         },
         fin, -4, -10, 3.7, 5.0, 10},
        {[](const CPen& p) {
             p.MoveTo(16, 25);
             p.CurveTo(12, 41, -14, 42, -29, 14);
             p.LineTo(-22, 8);
             p.Close();
         },
         fin, -4, 12, 1.4, 2.7, 8},
    };
    f.pattern = [](const CPen& p, bool lit) {
        cairo_t* cr = p.Cr();
        FillPath(
            cr, [&] { p.Oval(4, 24, 34, 12); }, Hex(Lit(0xfff3b0, lit), 0.8));
        Band(
            p,
            [](const CPen& q) {
                q.MoveTo(33, -36);
                q.CurveTo(27, -12, 27, 12, 33, 36);
                q.LineTo(25, 36);
                q.CurveTo(19, 12, 19, -12, 25, -36);
                q.Close();
            },
            Hex(Lit(0xf59b23, lit)), Hex(0), 0);
        // Two orange spots along the side towards the tail.
        FillPath(
            cr,
            [&] {
                p.Oval(-8, -4, 3, 3);
                p.Oval(-18, 3, 2.4, 2.4);
                p.Oval(-2, 8, 2, 2);
            },
            Hex(Lit(0xf7a93a, lit), 0.8));
    };
    f.ex = 30, f.ey = -7, f.er = 8.5;
    f.mx = 41, f.my = 9, f.mw = 0.9;
    f.pectoralColour = 0xf5a623;
    f.px = 14, f.py = 6, f.plen = 17, f.pwidth = 12;
    return f;
}

// 3: a long green fish with a forked tail and two bright lime stripes along its side.
SFishLook GreenStriped()
{
    SFishLook f;
    f.colour = 0x43b043;
    f.body = {55, 1, 6, -24, 6, 22, -36, 7, 0.55};
    f.thick = 14;
    const uint32_t fin = 0x5cbf4a;
    f.fins = {
        {[](const CPen& p) { ForkTail(p, -36, 7, 22, 27, 0.55); }, fin, -34, 0, 2.5, 3.8, 9},
        {[](const CPen& p) {
             p.MoveTo(30, -19);
             p.CurveTo(24, -31, 4, -31, -4, -27);
             p.CurveTo(-14, -31, -26, -27, -33, -9);
             p.LineTo(-26, -5);
             p.LineTo(26, -14);
             p.Close();
         },
         fin, 0, -6, 3.6, 4.9, 12},
        {[](const CPen& p) {
             p.MoveTo(0, 19);
             p.CurveTo(-6, 31, -22, 30, -33, 9);
             p.LineTo(-24, 5);
             p.Close();
         },
         fin, -14, 8, 1.5, 2.7, 6},
        {[](const CPen& p) {
             p.MoveTo(20, 18);
             p.CurveTo(18, 28, 12, 32, 8, 30);
             p.CurveTo(9, 26, 10, 22, 10, 16);
             p.Close();
         },
         fin, 14, 16, 1.7, 2.2, 3},
    };
    f.pattern = [](const CPen& p, bool lit) {
        cairo_t* cr = p.Cr();
        // A darker back, then the two lime stripes and the pale belly.
        FillPath(
            cr, [&] { p.Oval(6, -26, 58, 14); }, Hex(Lit(0x2f8f3c, lit), 0.6));
        FillPath(
            cr, [&] { p.Oval(10, 24, 50, 11); }, Hex(Lit(0xd9f5a8, lit), 0.8));
        const SColour lime = Hex(Lit(0xd4f26a, lit));
        StrokePath(
            cr,
            [&] {
                p.MoveTo(30, -11);
                p.CurveTo(16, -14, -8, -12, -42, -3);
                p.MoveTo(28, 3);
                p.CurveTo(14, 3, -8, 6, -42, 4);
            },
            lime, 4.6 * p.Size(0));
    };
    f.ex = 38, f.ey = -5, f.er = 7.8;
    f.mx = 51, f.my = 6, f.mw = 0.85;
    f.gill = 26;
    f.pectoralColour = 0x8ad35c;
    f.px = 20, f.py = 7, f.plen = 17, f.pwidth = 11;
    return f;
}

// 4: a big purple fish with a spiny fin on its back, a round tail, full lips and pale lilac
// spots all over.
SFishLook PurpleSpotted()
{
    SFishLook f;
    f.colour = 0x8e5bd6;
    f.body = {52, 7, 0, -28, 2, 27, -34, 10, 0.7};
    f.thick = 20;
    const uint32_t fin = 0x9a68dc;
    f.fins = {
        {[](const CPen& p) { RoundTail(p, -34, 10, 22, 24); }, fin, -32, 0, 2.5, 3.8, 9},
        {[](const CPen& p) {
             p.MoveTo(26, -22);
             p.CurveTo(25, -28, 23, -33, 21, -36);
             p.CurveTo(19, -32, 18, -30, 15, -28);
             p.CurveTo(14, -33, 12, -36, 9, -38);
             p.CurveTo(7, -34, 6, -31, 3, -29);
             p.CurveTo(2, -34, 0, -37, -3, -38);
             p.CurveTo(-5, -34, -6, -31, -9, -29);
             p.CurveTo(-11, -33, -13, -35, -16, -36);
             p.CurveTo(-24, -34, -30, -26, -33, -12);
             p.LineTo(-26, -8);
             p.LineTo(22, -16);
             p.Close();
         },
         fin, -4, -6, 3.8, 4.9, 9},
        {[](const CPen& p) {
             p.MoveTo(-4, 22);
             p.CurveTo(-8, 35, -24, 33, -32, 13);
             p.LineTo(-22, 8);
             p.Close();
         },
         fin, -14, 10, 1.5, 2.7, 5},
        {[](const CPen& p) {
             p.MoveTo(18, 22);
             p.CurveTo(18, 33, 10, 37, 5, 34);
             p.CurveTo(6, 29, 8, 25, 8, 20);
             p.Close();
         },
         fin, 12, 20, 1.7, 2.2, 3},
    };
    f.pattern = [](const CPen& p, bool lit) {
        cairo_t* cr = p.Cr();
        FillPath(
            cr, [&] { p.Oval(8, 25, 44, 12); }, Hex(Lit(0xc7a9ef, lit), 0.6));
        const SColour spot = Hex(Lit(0xeee2ff, lit), 0.92);
        FillPath(
            cr,
            [&] {
                for (const auto& [x, y, r] : {std::tuple{22.0, -18.0, 3.0},
                                              {10.0, -20.0, 3.4},
                                              {-4.0, -18.0, 3.2},
                                              {-18.0, -14.0, 2.8},
                                              {-28.0, -6.0, 2.3},
                                              {16.0, -6.0, 3.6},
                                              {2.0, -6.0, 4.0},
                                              {-12.0, -2.0, 3.6},
                                              {-24.0, 4.0, 2.8},
                                              {10.0, 8.0, 3.2},
                                              {-4.0, 10.0, 3.4},
                                              {-16.0, 13.0, 2.6},
                                              {22.0, 6.0, 2.2},
                                              {4.0, 19.0, 2.4}}) {
                    p.Oval(x, y, r, r);
                }
            },
            spot);
    };
    f.ex = 32, f.ey = -9, f.er = 8.2;
    f.mx = 45, f.my = 10, f.mw = 1.35;
    f.gill = 22;
    f.pectoralColour = 0xb489ea;
    f.px = 18, f.py = 9, f.plen = 17, f.pwidth = 12;
    return f;
}

// 5: a red fish with long flowing fins and a great veil of a tail, the fins paler to their
// edges.
SFishLook RedVeiltail()
{
    SFishLook f;
    f.colour = 0xe94b3c;
    f.body = {46, 1, 8, -19, 8, 18, -16, 9, 0.75};
    f.thick = 13;
    const uint32_t fin = 0xee5a5a;
    f.fins = {
        {[](const CPen& p) {
             p.MoveTo(-12, -8);
             p.CurveTo(-22, -24, -38, -38, -52, -36);
             p.CurveTo(-60, -30, -54, -22, -59, -14);
             p.CurveTo(-54, -6, -60, 2, -58, 10);
             p.CurveTo(-54, 18, -60, 26, -54, 34);
             p.CurveTo(-40, 38, -24, 24, -12, 8);
             p.Close();
         },
         fin, -12, 0, 2.45, 3.85, 12},
        {[](const CPen& p) {
             p.MoveTo(16, -16);
             p.CurveTo(8, -32, -14, -40, -32, -36);
             p.CurveTo(-28, -30, -26, -22, -22, -8);
             p.LineTo(10, -12);
             p.Close();
         },
         fin, 0, -10, 3.4, 4.3, 8},
        {[](const CPen& p) {
             p.MoveTo(22, 14);
             p.CurveTo(10, 34, -14, 40, -34, 36);
             p.CurveTo(-28, 30, -24, 22, -18, 8);
             p.Close();
         },
         fin, 2, 8, 1.7, 2.7, 8},
        {[](const CPen& p) {
             p.MoveTo(26, 14);
             p.CurveTo(26, 26, 20, 34, 12, 38);
             p.CurveTo(14, 30, 16, 24, 16, 14);
             p.Close();
         },
         fin, 20, 14, 1.8, 2.1, 2},
    };
    f.pattern = [](const CPen& p, bool lit) {
        cairo_t* cr = p.Cr();
        // A row of soft scales and a rosy belly.
        FillPath(
            cr, [&] { p.Oval(12, 17, 34, 8); }, Hex(Lit(0xf9a09a, lit), 0.7));
        StrokePath(
            cr,
            [&] {
                for (int row = 0; row < 3; ++row) {
                    for (int i = 0; i < 4; ++i) {
                        const double x = 14 - i * 8 - (row % 2) * 4, y = -8 + row * 7;
                        p.MoveTo(x, y - 3.5);
                        p.CurveTo(x - 3, y - 2, x - 3, y + 2, x, y + 3.5);
                    }
                }
            },
            Hex(Lit(0xffc2b8, lit), 0.7), 1.3 * p.Size(0));
    };
    f.ex = 32, f.ey = -4, f.er = 7.5;
    f.mx = 43, f.my = 6, f.mw = 0.85;
    f.pectoralColour = 0xf47a6a;
    f.px = 16, f.py = 5, f.plen = 15, f.pwidth = 11;
    return f;
}

// 6: a pink puffer, round as a ball, with little spines all round, darker spots on its back, a
// cream belly and tiny fins.
SFishLook PinkPuffer()
{
    SFishLook f;
    f.colour = 0xf06aa0;
    f.body = {42, 5, 2, -30, 2, 30, -30, 9, 0.9};
    f.thick = 24;
    const uint32_t fin = 0xf27cad;
    // The spines stand out round the body, behind it.
    const auto spines = [](const CPen& p) {
        for (int i = 0; i < 15; ++i) {
            const double a = -2.6 + i * (5.2 / 14);
            if (std::abs(a) < 0.35) continue;
            const double c = std::cos(a), s = std::sin(a);
            const double rx = 34, ry = 29, cx = 4;
            const double bx = cx + c * rx, by = s * ry;
            const double tx = cx + c * (rx + 8), ty = s * (ry + 8);
            cairo_new_sub_path(p.Cr());
            p.MoveTo(bx - s * 4, by + c * 4);
            p.LineTo(tx, ty);
            p.LineTo(bx + s * 4, by - c * 4);
            p.Close();
        }
    };
    f.fins = {
        {spines, 0xf59ac0, 0, 0, 0, 0, 0},
        {[](const CPen& p) { RoundTail(p, -30, 9, 16, 14); }, fin, -30, 0, 2.6, 3.7, 6},
        {[](const CPen& p) {
             p.MoveTo(-4, -28);
             p.CurveTo(-8, -38, -18, -40, -22, -24);
             p.Close();
         },
         fin, -10, -24, 3.9, 4.6, 4},
        {[](const CPen& p) {
             p.MoveTo(-4, 28);
             p.CurveTo(-8, 37, -18, 38, -22, 24);
             p.Close();
         },
         fin, -10, 24, 1.7, 2.4, 4},
    };
    f.pattern = [](const CPen& p, bool lit) {
        cairo_t* cr = p.Cr();
        FillPath(
            cr, [&] { p.Oval(6, 24, 38, 15); }, Hex(Lit(0xfff0f4, lit), 0.9));
        const SColour spot = Hex(Lit(0xc8457f, lit), 0.55);
        FillPath(
            cr,
            [&] {
                for (const auto& [x, y, r] : {std::tuple{4.0, -22.0, 2.6},
                                              {-8.0, -20.0, 2.2},
                                              {-18.0, -14.0, 2.4},
                                              {-10.0, -8.0, 2.0},
                                              {-24.0, -4.0, 1.8},
                                              {14.0, -24.0, 2.0},
                                              {-2.0, -12.0, 1.8},
                                              {-20.0, 6.0, 1.6}}) {
                    p.Oval(x, y, r, r);
                }
            },
            spot);
    };
    f.ex = 24, f.ey = -8, f.er = 9.5;
    f.mx = 38, f.my = 9, f.mw = 0.8;
    f.pectoralColour = 0xf7a0c4;
    f.px = 8, f.py = 6, f.plen = 15, f.pwidth = 12;
    return f;
}

// 7: a teal angelfish, tall and pointed, its fins above and below swept back to long points,
// long threads of fins under its chin and three dark teal bands.
SFishLook TealAngelfish()
{
    SFishLook f;
    f.colour = 0x1fb6a6;
    f.body = {46, 1, 0, -27, 0, 27, -24, 6, 0.25};
    f.thick = 12;
    const uint32_t fin = 0x3cc3b3;
    f.fins = {
        {[](const CPen& p) {
             p.MoveTo(-20, -5);
             p.CurveTo(-28, -12, -40, -18, -56, -24);
             p.CurveTo(-48, -10, -48, 10, -56, 24);
             p.CurveTo(-40, 18, -28, 12, -20, 5);
             p.Close();
         },
         fin, -22, 0, 2.6, 3.7, 8},
        {[](const CPen& p) {
             p.MoveTo(22, -16);
             p.CurveTo(14, -30, -6, -38, -30, -40);
             p.CurveTo(-25, -30, -24, -16, -24, -5);
             p.LineTo(14, -12);
             p.Close();
         },
         fin, 0, -6, 3.55, 4.5, 9},
        {[](const CPen& p) {
             p.MoveTo(22, 16);
             p.CurveTo(14, 30, -6, 38, -30, 40);
             p.CurveTo(-25, 30, -24, 16, -24, 5);
             p.LineTo(14, 12);
             p.Close();
         },
         fin, 0, 6, 1.8, 2.7, 9},
        {[](const CPen& p) {
             p.MoveTo(24, 16);
             p.CurveTo(22, 26, 18, 34, 10, 40);
             p.CurveTo(14, 32, 16, 24, 16, 16);
             p.Close();
         },
         0x9fe6dc, 20, 16, 1.9, 2.1, 2},
    };
    f.pattern = [](const CPen& p, bool lit) {
        const SColour band = Hex(Lit(0x137d74, lit), 0.85);
        for (const auto& [x, w] : {std::pair{30.0, 5.0}, {8.0, 7.0}, {-14.0, 6.0}}) {
            FillPath(
                p.Cr(),
                [&] {
                    p.MoveTo(x + w / 2 + 2, -40);
                    p.CurveTo(x + w / 2 - 4, -14, x + w / 2 - 4, 14, x + w / 2 + 2, 40);
                    p.LineTo(x - w / 2 + 2, 40);
                    p.CurveTo(x - w / 2 - 4, 14, x - w / 2 - 4, -14, x - w / 2 + 2, -40);
                    p.Close();
                },
                band);
        }
    };
    f.ex = 30, f.ey = -5, f.er = 7.8;
    f.mx = 43, f.my = 5.5, f.mw = 0.8;
    f.pectoralColour = 0x6fd8c8;
    f.px = 14, f.py = 6, f.plen = 16, f.pwidth = 11;
    return f;
}

// 8: a goldfish, golden orange with a yellow belly and a row of scales, a rounded fin on its
// back and a flowing double tail.
SFishLook Goldfish()
{
    SFishLook f;
    f.colour = 0xffa928;
    f.body = {45, 4, 6, -26, 8, 25, -24, 8, 0.85};
    f.thick = 20;
    const uint32_t fin = 0xffbd4a;
    f.fins = {
        {[](const CPen& p) {
             p.MoveTo(-20, -6);
             p.CurveTo(-30, -22, -46, -37, -59, -33);
             p.CurveTo(-55, -24, -57, -14, -47, -4);
             p.CurveTo(-51, -1, -51, 1, -47, 4);
             p.CurveTo(-57, 14, -55, 24, -59, 33);
             p.CurveTo(-46, 37, -30, 22, -20, 6);
             p.Close();
         },
         fin, -20, 0, 2.4, 3.9, 12},
        {[](const CPen& p) {
             p.MoveTo(20, -22);
             p.CurveTo(14, -38, -8, -40, -18, -22);
             p.LineTo(-12, -16);
             p.Close();
         },
         fin, 0, -16, 3.6, 4.7, 7},
        {[](const CPen& p) {
             p.MoveTo(-6, 22);
             p.CurveTo(-10, 33, -20, 32, -24, 14);
             p.Close();
         },
         fin, -14, 14, 1.6, 2.6, 4},
        {[](const CPen& p) {
             p.MoveTo(18, 22);
             p.CurveTo(18, 32, 10, 36, 4, 34);
             p.CurveTo(6, 29, 8, 25, 8, 20);
             p.Close();
         },
         fin, 12, 20, 1.7, 2.2, 3},
    };
    f.pattern = [](const CPen& p, bool lit) {
        cairo_t* cr = p.Cr();
        FillPath(
            cr, [&] { p.Oval(10, 24, 38, 13); }, Hex(Lit(0xffe07a, lit), 0.9));
        StrokePath(
            cr,
            [&] {
                for (int row = 0; row < 3; ++row) {
                    for (int i = 0; i < 4; ++i) {
                        const double x = 12 - i * 9 - (row % 2) * 4.5, y = -12 + row * 8;
                        p.MoveTo(x, y - 4);
                        p.CurveTo(x - 3.5, y - 2, x - 3.5, y + 2, x, y + 4);
                    }
                }
            },
            Hex(Lit(0xffd68a, lit), 0.9), 1.4 * p.Size(0));
    };
    f.ex = 29, f.ey = -7, f.er = 8.6;
    f.mx = 41, f.my = 9, f.mw = 0.9;
    f.gill = 18;
    f.pectoralColour = 0xffc457;
    f.px = 14, f.py = 8, f.plen = 16, f.pwidth = 12;
    return f;
}

// 9: a sleek silver-blue fish, a darker back with wavy dark stripes, a silver belly, a deep
// forked tail and small fins.
SFishLook SilverStriped()
{
    SFishLook f;
    f.colour = 0x8fb6de;
    f.body = {57, 2, 2, -23, 4, 22, -38, 5, 0.45};
    f.thick = 13;
    const uint32_t fin = 0x7ea6d4;
    f.fins = {
        {[](const CPen& p) { ForkTail(p, -38, 5, 20, 29, 0.45); }, fin, -36, 0, 2.4, 3.9, 9},
        {[](const CPen& p) {
             p.MoveTo(16, -20);
             p.CurveTo(12, -34, 0, -36, -8, -34);
             p.CurveTo(-8, -28, -10, -24, -14, -18);
             p.Close();
         },
         fin, 2, -18, 3.8, 4.6, 6},
        {[](const CPen& p) {
             p.MoveTo(-18, -15);
             p.CurveTo(-20, -24, -26, -25, -32, -24);
             p.CurveTo(-30, -18, -30, -14, -32, -8);
             p.Close();
         },
         fin, -22, -12, 3.8, 4.5, 3},
        {[](const CPen& p) {
             p.MoveTo(-16, 15);
             p.CurveTo(-18, 23, -24, 25, -32, 23);
             p.CurveTo(-30, 17, -30, 13, -32, 7);
             p.Close();
         },
         fin, -22, 12, 1.8, 2.5, 3},
    };
    f.pattern = [](const CPen& p, bool lit) {
        cairo_t* cr = p.Cr();
        FillPath(
            cr,
            [&] {
                p.MoveTo(60, -4);
                p.CurveTo(30, -4, -10, -2, -44, -2);
                p.LineTo(-44, -40);
                p.LineTo(60, -40);
                p.Close();
            },
            Hex(Lit(0x4c7ec0, lit)));
        FillPath(
            cr, [&] { p.Oval(8, 20, 52, 12); }, Hex(Lit(0xeaf2fb, lit), 0.95));
        StrokePath(
            cr,
            [&] {
                for (int i = 0; i < 6; ++i) {
                    const double x = 26 - i * 10;
                    p.MoveTo(x, -26);
                    p.CurveTo(x - 5, -18, x + 3, -12, x - 3, -5);
                }
            },
            Hex(Lit(0x2a4f8a, lit), 0.9), 2.6 * p.Size(0));
        StrokePath(
            cr,
            [&] {
                p.MoveTo(44, -2);
                p.CurveTo(20, 0, -10, 1, -40, 0);
            },
            Hex(Lit(0xdfeaf7, lit), 0.8), 1.4 * p.Size(0));
    };
    f.ex = 40, f.ey = -5, f.er = 7.6;
    f.mx = 53, f.my = 6, f.mw = 0.85;
    f.gill = 28;
    f.pectoralColour = 0xb8d2ee;
    f.px = 22, f.py = 5, f.plen = 16, f.pwidth = 10;
    return f;
}

SFishLook LookOf(int fish)
{
    return sea::FishNumber<SFishLook>(
        fish, {Clownfish, BlueTang, YellowRound, GreenStriped, PurpleSpotted, RedVeiltail,
               PinkPuffer, TealAngelfish, Goldfish, SilverStriped});
}

// One frame of fish c.param at rest.
void DrawFish(cairo_t* cr, const SCanvas& c)
{
    const SFishLook look = LookOf(c.param);
    const SView view = FitView(cr, look, PoseOf(c.frame), c.width, c.height);
    DrawFishLook(cr, look, view, false);
}

// The same frame lit: a warm halo round the fish, fading out before the picture's edge, a
// bright glow hugging its outline, the fish brighter, and a few twinkles.
void DrawLitFish(cairo_t* cr, const SCanvas& c)
{
    const SFishLook look = LookOf(c.param);
    const SView view = FitView(cr, look, PoseOf(c.frame), c.width, c.height);
    const double w = c.width, h = c.height;
    cairo_push_group(cr);
    const PathFn whole = [&](cairo_t* g) { Silhouette(CPen(g, view), look); };
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.97, 0.7, 0.95);
    cairo_pattern_add_color_stop_rgba(halo, 0.55, 1, 0.93, 0.5, 0.75);
    cairo_pattern_add_color_stop_rgba(halo, 0.85, 1, 0.9, 0.45, 0.35);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.88, 0.4, 0);
    cairo_set_source(cr, halo);
    cairo_pattern_destroy(halo);
    cairo_paint(cr);
    cairo_restore(cr);
    SoftGlow(cr, whole, 0, 0, 9, Hex(0xffd84a, 1));
    SoftGlow(cr, whole, 0, 0, 5, Hex(0xffe680, 1));
    SoftGlow(cr, whole, 0, 0, 2, Hex(0xfffbe8, 1));
    cairo_pattern_t* glow = cairo_pop_group(cr);
    // The glow fades out over the last pixels at the picture's edges.
    cairo_surface_t* fade = cairo_image_surface_create(CAIRO_FORMAT_A8, c.width, c.height);
    {
        cairo_t* g = cairo_create(fade);
        const double edge = 5;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const double d = std::min({x + 0.5, w - x - 0.5, y + 0.5, h - y - 0.5});
                const double a = std::clamp(d / edge, 0.0, 1.0);
                cairo_rectangle(g, x, y, 1, 1);
                cairo_set_source_rgba(g, 0, 0, 0, a * a * (3 - 2 * a));
                cairo_fill(g);
            }
        }
        cairo_destroy(g);
    }
    cairo_set_source(cr, glow);
    cairo_mask_surface(cr, fade, 0, 0);
    cairo_pattern_destroy(glow);
    cairo_surface_destroy(fade);
    DrawFishLook(cr, look, view, true);
    // Twinkles of light beside the fish.
    const double s = view.dir;
    Twinkle(cr, w / 2 + s * 44, 12, 5.5, Hex(palette::kWhite, 0.95));
    Twinkle(cr, w / 2 - s * 50, h - 13, 4.5, Hex(palette::kWhite, 0.9));
    Twinkle(cr, w / 2 - s * 24, 9, 3.5, Hex(0xfff6c8, 0.9));
}

// --- The cloud of bubbles. ---

// A round translucent bubble: a clear pale blue body a little lighter at its rim, outlined in
// the darker shade of its blue, a bright arc of light at its top left and a small gleam below.
void GlassBubble(cairo_t* cr, double x, double y, double r, double alpha)
{
    const SShade& blue = Shade(0x9fdcf5);
    cairo_save(cr);
    cairo_pattern_t* body = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(body, 0, 1, 1, 1, 0.3 * alpha);
    cairo_pattern_add_color_stop_rgba(body, 0.7, 0.75, 0.92, 1, 0.22 * alpha);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.9, 0.97, 1, 0.55 * alpha);
    cairo_new_path(cr);
    Circle(cr, x, y, r);
    cairo_set_source(cr, body);
    cairo_pattern_destroy(body);
    cairo_fill(cr);
    cairo_new_path(cr);
    Circle(cr, x, y, r);
    SetColour(cr, WithAlpha(blue.dark, 0.7 * alpha));
    cairo_set_line_width(cr, std::max(1.0, r * 0.13));
    cairo_stroke(cr);
    cairo_new_path(cr);
    Circle(cr, x, y, r - std::max(1.0, r * 0.13));
    SetColour(cr, Hex(palette::kWhite, 0.6 * alpha));
    cairo_set_line_width(cr, std::max(0.8, r * 0.09));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.66, 1.05 * M_PI, 1.5 * M_PI);
    SetColour(cr, Hex(palette::kWhite, 0.95 * alpha));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(1.2, r * 0.2));
    cairo_stroke(cr);
    cairo_new_path(cr);
    Circle(cr, x + r * 0.38, y + r * 0.42, std::max(0.8, r * 0.12));
    SetColour(cr, Hex(palette::kWhite, 0.8 * alpha));
    cairo_fill(cr);
    cairo_restore(cr);
}

// The cloud of bubbles at a fish's mouth, three frames of a loop: each bubble rises a third of
// its way a frame, swelling a little and wobbling from side to side, and comes back small at
// the bottom, so the cloud keeps bubbling up round the middle of the picture.
void DrawBubbles(cairo_t* cr, const SCanvas& c)
{
    // Each bubble: its column across, its radius, where it is in its rise in frame 0.
    constexpr sea::SCloudBubble kBubbles[] = {
        {0.50, 11.0, 0.12}, {0.22, 7.5, 0.40}, {0.78, 8.0, 0.66}, {0.40, 5.5, 0.90},
        {0.68, 5.0, 0.26},  {0.14, 4.2, 0.78}, {0.86, 4.0, 0.50}, {0.56, 6.5, 0.58},
        {0.30, 3.8, 0.16},  {0.62, 3.2, 0.02}, {0.36, 8.5, 0.70}, {0.74, 3.6, 0.86},
        {0.18, 5.0, 0.06},  {0.88, 6.0, 0.22},
    };
    sea::BubbleCloud(
        c, kBubbles, {10, 22, 0.72, 0.4, 3, 0.5},
        [&](double x, double y, double r, double alpha) { GlassBubble(cr, x, y, r, alpha); });
}

// --- The aquarium. ---

// The water: pale and bright under the surface, deepening to blue towards the sand; the
// underside of the surface at the top with its ripples of light.
void Water(cairo_t* cr)
{
    Stops(cr, 0, 600,
          {{0, 0xc4f1fb}, {0.12, 0x97def3}, {0.45, 0x5cc2e8}, {0.8, 0x3aa2da}, {1, 0x2f8ccd}});
    cairo_paint(cr);
    // The surface: a bright band with wavy lines of light.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, 40);
    SetVertical(cr, 0, Hex(palette::kWhite, 0.55), 40, Hex(palette::kWhite, 0));
    cairo_fill(cr);
    for (const auto& [y, amp, len, alpha, width] : {std::tuple{12.0, 3.0, 46.0, 0.75, 2.2},
                                                    {22.0, 2.4, 34.0, 0.45, 1.6},
                                                    {31.0, 1.8, 26.0, 0.28, 1.3}}) {
        cairo_new_path(cr);
        for (double x = -len * 0.3; x < 800; x += len) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + len * 0.2, y - amp, x + len * 0.45, y - amp, x + len * 0.6, y);
        }
        SetColour(cr, Hex(palette::kWhite, alpha));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        StrokeWidth(cr, width);
    }
}

// Soft beams of sunlight slanting down from the surface, fading out in the deep.
void LightRays(cairo_t* cr)
{
    sea::FadingBeams(cr,
                     [&] {
                         for (const auto& [x, w, lean] : {std::tuple{120.0, 46.0, 60.0},
                                                          {250.0, 24.0, 70.0},
                                                          {345.0, 62.0, 80.0},
                                                          {520.0, 34.0, 90.0},
                                                          {610.0, 70.0, 100.0},
                                                          {735.0, 30.0, 110.0}}) {
                             SoftGlow(
                                 cr,
                                 [&](cairo_t* g) {
                                     Polygon(g, {{x - w / 2, -20},
                                                 {x + w / 2, -20},
                                                 {x + lean + w * 0.9, 520},
                                                 {x + lean - w * 0.9, 520}});
                                 },
                                 0, 0, 14, Hex(palette::kWhite, 0.5));
                         }
                     },
                     {{0, 0.55}, {0.5, 0.25}, {1, 0}});
}

// Far away at the back of the aquarium: hazy blue-green hills of rock and reef.
void FarReef(cairo_t* cr)
{
    SmoothRidge(cr,
                {{0, 430},
                 {90, 404},
                 {200, 440},
                 {330, 424},
                 {470, 448},
                 {600, 420},
                 {720, 436},
                 {800, 414}},
                0, 800, 600);
    SetColour(cr, Hex(0x6cc6df, 0.55));
    cairo_fill(cr);
    SmoothRidge(cr,
                {{0, 470}, {140, 452}, {260, 474}, {400, 458}, {540, 478}, {680, 456}, {800, 470}},
                0, 800, 600);
    SetColour(cr, Hex(0x56b4d4, 0.6));
    cairo_fill(cr);
}

// A ribbon of seaweed rising from (x, foot): its middle sways by sway, it is width wide at
// the foot and narrows to a rounded tip, height pixels up; a light vein along it.
void Kelp(cairo_t* cr, double x, double foot, double height, double sway, double width,
          uint32_t colour)
{
    const SShade& leaf = Shade(colour);
    const int n = 40;
    std::vector<std::pair<double, double>> left, right;
    const auto centre = [&](double t) {
        const double y = foot - height * t;
        const double cx = x + sway * std::sin(t * 2.6 * M_PI + 0.4) * t;
        return std::pair{cx, y};
    };
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const auto [cx, cy] = centre(t);
        const auto [nx2, ny2] = centre(std::min(1.0, t + 0.01));
        const auto [px2, py2] = centre(std::max(0.0, t - 0.01));
        const double dx = nx2 - px2, dy = ny2 - py2, len = std::hypot(dx, dy);
        const double half = width / 2 * (1 - 0.6 * t) * (0.85 + 0.15 * std::sin(t * 9));
        left.push_back({cx - dy / len * half, cy + dx / len * half});
        right.push_back({cx + dy / len * half, cy - dx / len * half});
    }
    const auto path = [&](cairo_t* g) {
        cairo_move_to(g, left[0].first, left[0].second);
        for (const auto& [px, py] : left) cairo_line_to(g, px, py);
        const auto [tx, ty] = centre(1.0);
        cairo_curve_to(g, left.back().first, left.back().second - 4, tx, ty - 6, right.back().first,
                       right.back().second);
        for (auto it = right.rbegin(); it != right.rend(); ++it) {
            cairo_line_to(g, it->first, it->second);
        }
        cairo_close_path(g);
    };
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ShadedSurface(cr, path, leaf, foot - height, foot, 2);
    cairo_new_path(cr);
    for (int i = 2; i < n - 2; ++i) {
        const auto [cx, cy] = centre(static_cast<double>(i) / n);
        if (i == 2) {
            cairo_move_to(cr, cx, cy);
        } else {
            cairo_line_to(cr, cx, cy);
        }
    }
    SetColour(cr, WithAlpha(leaf.light, 0.8));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 1.6);
    cairo_restore(cr);
}

// A branching coral: round-ended branches from (x, foot), each a stroke in the coral's dark
// shade, its base colour and a lighter stripe on the lit side.
void Coral(cairo_t* cr, double x, double foot, double scale, uint32_t colour,
           std::initializer_list<std::tuple<double, double, double, double>> branches)
{
    const SShade& coral = Shade(colour);
    const auto path = [&](cairo_t* g) {
        for (const auto& [x0, y0, x1, y1] : branches) {
            cairo_move_to(g, x + x0 * scale, foot + y0 * scale);
            cairo_curve_to(g, x + x0 * scale, foot + (y0 * 0.4 + y1 * 0.6) * scale,
                           x + (x0 * 0.3 + x1 * 0.7) * scale, foot + y1 * scale, x + x1 * scale,
                           foot + y1 * scale);
        }
    };
    const double w = 9 * scale;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SoftShadow(
        cr,
        [&](cairo_t* g) {
            path(g);
            cairo_set_line_width(g, w + 4);
            cairo_set_line_cap(g, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(g);
        },
        2, 3, 4, 0.25);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, coral.dark);
    cairo_set_line_width(cr, w + 4);
    cairo_stroke_preserve(cr);
    SetColour(cr, coral.base);
    cairo_set_line_width(cr, w);
    cairo_stroke_preserve(cr);
    cairo_translate(cr, -w * 0.18, -w * 0.12);
    SetColour(cr, WithAlpha(coral.light, 0.9));
    cairo_set_line_width(cr, w * 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Little polyps dotted on the branches.
    for (const auto& branch : branches) {
        Disc(cr, x + std::get<2>(branch) * scale, foot + std::get<3>(branch) * scale, w * 0.18,
             WithAlpha(coral.light, 0.9), coral.light, 0);
    }
}

// A rock of rounded lumps, bluish grey, lit from above, with its shadow on the sand.
void Rock(cairo_t* cr, std::initializer_list<std::tuple<double, double, double, double>> lumps,
          uint32_t colour)
{
    const auto path = [&](cairo_t* g) {
        for (const auto& [x, y, rx, ry] : lumps) {
            cairo_new_sub_path(g);
            Ellipse(g, x, y, rx, ry);
        }
    };
    const auto [x0, y0, x1, y1] = Extents(cr, path);
    SoftShadow(cr, path, 3, 5, 6, 0.3);
    Blob(cr, path, Shade(colour), y0, y1, 2);
    Gloss(cr, path, x0 + 6, y0, (x1 - x0) * 0.6, (y1 - y0) * 0.45, 0.3);
}

// The sand along the bottom: a gentle ridge of dunes lit at the top, ripples and pebbles.
void Sand(cairo_t* cr)
{
    const SShade& sand = Shade(palette::kSand);
    cairo_new_path(cr);
    SmoothRidge(cr,
                {{0, 498}, {130, 486}, {270, 502}, {420, 490}, {570, 500}, {700, 484}, {800, 494}},
                0, 800, 600);
    SetVertical(cr, 484, sand.light, 600, Mix(sand.base, sand.dark, 0.15));
    cairo_fill_preserve(cr);
    SetColour(cr, sand.dark);
    StrokeWidth(cr, 2);
    // The ripples in the sand.
    cairo_new_path(cr);
    for (const auto& [x, y, w] : {std::tuple{150.0, 520.0, 40.0},
                                  {240.0, 540.0, 52.0},
                                  {330.0, 516.0, 36.0},
                                  {420.0, 548.0, 48.0},
                                  {600.0, 524.0, 44.0},
                                  {690.0, 548.0, 40.0},
                                  {180.0, 556.0, 30.0},
                                  {520.0, 556.0, 36.0},
                                  {740.0, 518.0, 30.0}}) {
        cairo_move_to(cr, x - w / 2, y);
        cairo_curve_to(cr, x - w / 4, y - 3, x + w / 4, y - 3, x + w / 2, y);
    }
    SetColour(cr, WithAlpha(sand.dark, 0.35));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 1.6);
    // Pebbles in little groups.
    for (const auto& [x, y, r, colour] : {std::tuple{210.0, 528.0, 6.0, 0xc9d2dcu},
                                          {222.0, 532.0, 4.0, 0xe8b9a0u},
                                          {200.0, 534.0, 3.5, 0x9fb0c4u},
                                          {372.0, 546.0, 5.0, 0xd6c7e8u},
                                          {384.0, 549.0, 3.5, 0xc9d2dcu},
                                          {640.0, 512.0, 4.5, 0x9fb0c4u},
                                          {652.0, 515.0, 6.0, 0xe8b9a0u},
                                          {300.0, 554.0, 4.0, 0xc9d2dcu},
                                          {560.0, 546.0, 5.0, 0xd6c7e8u},
                                          {128.0, 516.0, 4.0, 0xe8b9a0u},
                                          {140.0, 519.0, 3.0, 0xc9d2dcu}}) {
        const auto pebble = [&](cairo_t* g) { Ellipse(g, x, y, r * 1.35, r); };
        GroundShadow(cr, x + 1, y + r * 0.8, r * 1.4, r * 0.45, 0.3);
        ShadedSurface(cr, pebble, Shade(colour), y - r, y + r, 1.2);
        Gloss(cr, pebble, x - r, y - r, r * 1.6, r, 0.4);
    }
}

// A starfish lying on the sand.
void Starfish(cairo_t* cr, double x, double y, double r, uint32_t colour, double turn)
{
    const auto star = [&](cairo_t* g) { StarPath(g, x, y, r, r * 0.45, 5, turn); };
    GroundShadow(cr, x + 1, y + r * 0.5, r, r * 0.35, 0.3);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SoftShadow(cr, star, 1, 2, 2, 0.25);
    Blob(cr, star, Shade(colour), y - r, y + r, 1.6);
    cairo_restore(cr);
    Gloss(cr, star, x - r, y - r, r * 1.6, r, 0.35);
    for (int i = 0; i < 5; ++i) {
        const double a = (turn + i * 72) * M_PI / 180;
        for (const double d : {0.35, 0.6}) {
            Disc(cr, x + std::cos(a) * r * d, y + std::sin(a) * r * d, r * 0.07, Hex(0xffe8d8),
                 Hex(0xffe8d8), 0);
        }
    }
}

// A scallop shell: a fan with ribs.
void Shell(cairo_t* cr, double x, double y, double r, uint32_t colour)
{
    const SShade& shell = Shade(colour);
    const auto fan = [&](cairo_t* g) {
        cairo_move_to(g, x - r * 0.25, y);
        cairo_curve_to(g, x - r * 1.2, y - r * 0.2, x - r * 0.9, y - r * 1.2, x, y - r * 1.15);
        cairo_curve_to(g, x + r * 0.9, y - r * 1.2, x + r * 1.2, y - r * 0.2, x + r * 0.25, y);
        cairo_close_path(g);
    };
    GroundShadow(cr, x, y, r * 1.1, r * 0.3, 0.3);
    ShadedSurface(cr, fan, shell, y - r, y, 1.4);
    cairo_new_path(cr);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x, y - r * 0.05);
        cairo_line_to(cr, x + i * r * 0.34, y - r * 0.95 + std::abs(i) * r * 0.14);
    }
    SetColour(cr, WithAlpha(shell.dark, 0.5));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 1.1);
    ShadedSurface(
        cr, [&](cairo_t* g) { RoundedRect(g, x - r * 0.35, y - r * 0.15, r * 0.7, r * 0.3, 2); },
        shell, y - r * 0.15, y + r * 0.15, 1.2);
}

// A sea anemone: a tuft of soft round-tipped arms waving up from a foot.
void Anemone(cairo_t* cr, double x, double foot, double scale, uint32_t colour)
{
    const SShade& arm = Shade(colour);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const auto arms = [&](cairo_t* g) {
        for (int i = 0; i < 7; ++i) {
            const double a = -M_PI / 2 + (i - 3) * 0.42;
            const double len = (34 - std::abs(i - 3) * 4) * scale;
            const double tx = x + std::cos(a) * len, ty = foot - 14 * scale + std::sin(a) * len;
            const double bend = (i % 2 ? 5 : -5) * scale;
            cairo_move_to(g, x + (i - 3) * 2.6 * scale, foot - 12 * scale);
            cairo_curve_to(g, x + (i - 3) * 4 * scale, foot - 22 * scale, tx + bend,
                           ty + 10 * scale, tx, ty);
        }
    };
    SoftShadow(
        cr,
        [&](cairo_t* g) {
            arms(g);
            cairo_set_line_width(g, 7 * scale);
            cairo_set_line_cap(g, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(g);
        },
        2, 3, 3, 0.2);
    cairo_new_path(cr);
    arms(cr);
    SetColour(cr, arm.dark);
    cairo_set_line_width(cr, 7 * scale);
    cairo_stroke_preserve(cr);
    SetColour(cr, arm.base);
    cairo_set_line_width(cr, 4.4 * scale);
    cairo_stroke_preserve(cr);
    SetColour(cr, WithAlpha(arm.light, 0.9));
    cairo_set_line_width(cr, 1.8 * scale);
    cairo_stroke(cr);
    cairo_restore(cr);
    const SShade& base = Shade(MixRgb(colour, 0x8e5bd6, 0.5));
    ShadedSurface(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, x - 12 * scale, foot);
            cairo_curve_to(g, x - 12 * scale, foot - 10 * scale, x - 8 * scale, foot - 15 * scale,
                           x, foot - 15 * scale);
            cairo_curve_to(g, x + 8 * scale, foot - 15 * scale, x + 12 * scale, foot - 10 * scale,
                           x + 12 * scale, foot);
            cairo_close_path(g);
        },
        base, foot - 15 * scale, foot, 1.8);
}

// A little treasure chest half sunk in the sand, its lid open a crack with gold shining out.
void Chest(cairo_t* cr, double x, double y)
{
    const SShade& wood = Shade(palette::kWood);
    const SShade& brass = Shade(0xe8b84a);
    const double w = 74, h = 40;
    // The glow of the gold.
    SetRadialFade(cr, x + w / 2, y - 6, 0, x + w / 2, y - 6, 60, Hex(0xfff2a0, 0.55));
    cairo_paint(cr);
    GroundShadow(cr, x + w / 2 + 4, y + h, w * 0.6, 7, 0.4);
    const auto box = [&](cairo_t* g) { RoundedRect(g, x, y, w, h, 5); };
    SoftShadow(cr, box, 2, 3, 4, 0.3);
    ShadedSurface(cr, box, wood, y, y + h, 2);
    cairo_new_path(cr);
    for (const double bx : {x + w * 0.33, x + w * 0.66}) {
        cairo_move_to(cr, bx, y + 3);
        cairo_line_to(cr, bx, y + h - 3);
    }
    SetColour(cr, WithAlpha(wood.dark, 0.5));
    StrokeWidth(cr, 1.3);
    // The gold heaped in the open chest, under the lid.
    const auto gold = [&](cairo_t* g) {
        cairo_move_to(g, x + 4, y + 2);
        cairo_curve_to(g, x + 12, y - 10, x + 30, y - 14, x + 40, y - 10);
        cairo_curve_to(g, x + 52, y - 14, x + 66, y - 8, x + w - 4, y + 2);
        cairo_close_path(g);
    };
    ShadedSurface(cr, gold, Shade(palette::kYellow), y - 14, y + 2, 1.4);
    for (const auto& [cx, cy] : {std::pair{x + 18, y - 4},
                                 {x + 32, y - 8},
                                 {x + 48, y - 7},
                                 {x + 60, y - 3},
                                 {x + 40, y - 1}}) {
        ShadedSurface(
            cr, [&](cairo_t* g) { Ellipse(g, cx, cy, 5, 3.2); }, Shade(0xffc93a), cy - 3, cy + 3,
            1);
    }
    // A red gem among the coins.
    const auto gem = [&](cairo_t* g) {
        Polygon(g, {{x + 25, y - 11}, {x + 31, y - 15}, {x + 37, y - 11}, {x + 31, y - 5}});
    };
    ShadedSurface(cr, gem, Shade(palette::kRed), y - 15, y - 5, 1.2);
    // The lid, tipped back.
    const auto lid = [&](cairo_t* g) {
        cairo_move_to(g, x - 2, y - 12);
        cairo_curve_to(g, x + 4, y - 34, x + w - 4, y - 34, x + w + 2, y - 12);
        cairo_line_to(g, x + w - 2, y - 8);
        cairo_curve_to(g, x + w - 10, y - 24, x + 10, y - 24, x + 2, y - 8);
        cairo_close_path(g);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 2, y - 12);
    cairo_curve_to(cr, x + 4, y - 34, x + w - 4, y - 34, x + w + 2, y - 12);
    cairo_line_to(cr, x + w + 2, y - 10);
    cairo_line_to(cr, x - 2, y - 10);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x7a4c2c));
    cairo_fill(cr);
    cairo_restore(cr);
    ShadedSurface(cr, lid, wood, y - 30, y - 8, 2);
    // The brass bands and the lock.
    for (const double bx : {x + 10, x + w - 10}) {
        ShadedSurface(
            cr, [&](cairo_t* g) { RoundedRect(g, bx - 4, y, 8, h, 2); }, brass, y, y + h, 1.3);
    }
    ShadedSurface(
        cr, [&](cairo_t* g) { RoundedRect(g, x - 1, y - 1, w + 2, 7, 3); }, brass, y - 1, y + 6,
        1.3);
    const auto lock = [&](cairo_t* g) { RoundedRect(g, x + w / 2 - 7, y + 3, 14, 16, 4); };
    ShadedSurface(cr, lock, brass, y + 3, y + 19, 1.3);
    Disc(cr, x + w / 2, y + 10, 2.2, brass.dark, brass.dark, 0);
    Line(cr, x + w / 2, y + 11, x + w / 2, y + 15, brass.dark, 1.6);
    Twinkle(cr, x + 30, y - 20, 6, Hex(palette::kWhite, 0.95));
    Twinkle(cr, x + 56, y - 14, 4, Hex(palette::kWhite, 0.9));
    // The sand drifted against its foot.
    cairo_new_path(cr);
    SmoothRidge(cr,
                {{x - 14, y + h + 2},
                 {x + 10, y + h - 9},
                 {x + w / 2, y + h - 6},
                 {x + w - 8, y + h - 10},
                 {x + w + 16, y + h + 2}},
                x - 14, x + w + 16, y + h + 8);
    SetVertical(cr, y + h - 10, Shade(palette::kSand).light, y + h + 8,
                WithAlpha(Shade(palette::kSand).light, 0));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 10, y + h);
    cairo_curve_to(cr, x + 4, y + h - 8, x + 12, y + h - 9, x + w / 2, y + h - 6);
    cairo_curve_to(cr, x + w - 10, y + h - 10, x + w + 4, y + h - 8, x + w + 12, y + h);
    SetColour(cr, WithAlpha(Shade(palette::kSand).dark, 0.6));
    StrokeWidth(cr, 1.4);
}

// A little aquarium castle standing in the sand: two round towers with pointed roofs and a
// keep between them with its arched door, in pale stone with a few patches of green moss.
void Castle(cairo_t* cr, double x, double ground)
{
    const SShade& stone = Shade(0xd3dbe8);
    const SShade& roof = Shade(0xf47a6a);
    const SColour dark = Hex(0x3a5f8a);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    GroundShadow(cr, x + 54, ground, 70, 8, 0.35);
    // The keep with its battlements.
    const auto keep = [&](cairo_t* g) {
        cairo_move_to(g, x + 22, ground);
        cairo_line_to(g, x + 22, ground - 58);
        for (int i = 0; i < 4; ++i) {
            const double mx = x + 22 + i * 16;
            cairo_line_to(g, mx, ground - 66);
            cairo_line_to(g, mx + 9, ground - 66);
            cairo_line_to(g, mx + 9, ground - 58);
            cairo_line_to(g, mx + 16, ground - 58);
        }
        cairo_line_to(g, x + 86, ground - 66);
        cairo_line_to(g, x + 86, ground);
        cairo_close_path(g);
    };
    SoftShadow(cr, keep, 2, 3, 4, 0.3);
    ShadedSurface(cr, keep, stone, ground - 66, ground, 2);
    // The stones of its wall.
    cairo_save(cr);
    cairo_new_path(cr);
    keep(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int row = 0; row < 5; ++row) {
        const double y = ground - 52 + row * 11;
        cairo_move_to(cr, x + 22, y);
        cairo_line_to(cr, x + 86, y);
        for (double bx = x + 30 + (row % 2) * 8; bx < x + 86; bx += 16) {
            cairo_move_to(cr, bx, y);
            cairo_line_to(cr, bx, y + 11);
        }
    }
    SetColour(cr, WithAlpha(stone.dark, 0.35));
    StrokeWidth(cr, 1.2);
    cairo_restore(cr);
    // The arched door.
    const auto door = [&](cairo_t* g) {
        cairo_move_to(g, x + 43, ground);
        cairo_line_to(g, x + 43, ground - 22);
        cairo_arc(g, x + 54, ground - 22, 11, M_PI, 2 * M_PI);
        cairo_line_to(g, x + 65, ground);
        cairo_close_path(g);
    };
    cairo_new_path(cr);
    door(cr);
    SetVertical(cr, ground - 33, dark, ground, Mix(dark, Hex(palette::kInk), 0.3));
    cairo_fill(cr);
    InnerShadow(cr, door, 3, 0.4);
    cairo_new_path(cr);
    door(cr);
    SetColour(cr, stone.dark);
    StrokeWidth(cr, 1.6);
    // The two towers, the left one taller.
    for (const auto& [tx, top, w] :
         {std::tuple{x, ground - 86, 30.0}, {x + 80, ground - 74, 28.0}}) {
        const auto tower = [&](cairo_t* g) { RoundedRect(g, tx, top, w, ground - top, 4); };
        SoftShadow(cr, tower, 2, 3, 4, 0.3);
        ShadedSurface(cr, tower, stone, top, ground, 2);
        cairo_save(cr);
        cairo_new_path(cr);
        tower(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        for (double y = top + 14; y < ground; y += 11) {
            cairo_move_to(cr, tx, y);
            cairo_curve_to(cr, tx + w * 0.3, y + 2, tx + w * 0.7, y + 2, tx + w, y);
        }
        SetColour(cr, WithAlpha(stone.dark, 0.35));
        StrokeWidth(cr, 1.2);
        // The round shade of the tower towards its right.
        cairo_new_path(cr);
        cairo_rectangle(cr, tx + w * 0.7, top, w * 0.3, ground - top);
        SetColour(cr, WithAlpha(stone.dark, 0.14));
        cairo_fill(cr);
        cairo_restore(cr);
        // A window.
        const auto window = [&](cairo_t* g) {
            cairo_move_to(g, tx + w / 2 - 4.5, top + 30);
            cairo_line_to(g, tx + w / 2 - 4.5, top + 22);
            cairo_arc(g, tx + w / 2, top + 22, 4.5, M_PI, 2 * M_PI);
            cairo_line_to(g, tx + w / 2 + 4.5, top + 30);
            cairo_close_path(g);
        };
        Fill(cr, window, dark);
        cairo_new_path(cr);
        window(cr);
        SetColour(cr, stone.dark);
        StrokeWidth(cr, 1.3);
        // The pointed roof with its rim.
        const auto cone = [&](cairo_t* g) {
            cairo_move_to(g, tx - 5, top + 2);
            cairo_curve_to(g, tx + w * 0.25, top - 10, tx + w * 0.42, top - 26, tx + w / 2,
                           top - 36);
            cairo_curve_to(g, tx + w * 0.58, top - 26, tx + w * 0.75, top - 10, tx + w + 5,
                           top + 2);
            cairo_close_path(g);
        };
        SoftShadow(cr, cone, 1, 3, 3, 0.3);
        ShadedSurface(cr, cone, roof, top - 36, top + 2, 2);
        Gloss(cr, cone, tx, top - 34, w * 0.6, 30, 0.35);
        ShadedSurface(
            cr, [&](cairo_t* g) { RoundedRect(g, tx - 6, top, w + 12, 6, 3); }, roof, top, top + 6,
            1.6);
        Disc(cr, tx + w / 2, top - 37, 3, Hex(palette::kYellow), Shade(palette::kYellow).dark, 1.2);
    }
    // The sand drifted against its foot.
    const SShade& sand = Shade(palette::kSand);
    cairo_new_path(cr);
    SmoothRidge(cr,
                {{x - 16, ground + 6},
                 {x + 8, ground - 4},
                 {x + 54, ground - 1},
                 {x + 100, ground - 5},
                 {x + 126, ground + 6}},
                x - 16, x + 126, ground + 14);
    SetVertical(cr, ground - 5, sand.light, ground + 12, WithAlpha(sand.light, 0));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 12, ground + 4);
    cairo_curve_to(cr, x, ground - 3, x + 10, ground - 4, x + 54, ground - 1);
    cairo_curve_to(cr, x + 96, ground - 5, x + 108, ground - 3, x + 122, ground + 4);
    SetColour(cr, WithAlpha(sand.dark, 0.6));
    StrokeWidth(cr, 1.4);
    // Moss on the stones.
    const SShade& moss = Shade(0x6cc04a);
    for (const auto& [mx, my, rx] : {std::tuple{x + 4, ground - 8, 9.0},
                                     {x + 28, ground - 4, 8.0},
                                     {x + 76, ground - 6, 10.0},
                                     {x + 98, ground - 10, 8.0},
                                     {x + 66, ground - 62, 6.0}}) {
        ShadedSurface(
            cr,
            [&](cairo_t* g) {
                cairo_move_to(g, mx - rx, my + 3);
                cairo_curve_to(g, mx - rx, my - 4, mx - rx * 0.3, my - 6, mx, my - 3);
                cairo_curve_to(g, mx + rx * 0.3, my - 7, mx + rx, my - 4, mx + rx, my + 3);
                cairo_close_path(g);
            },
            moss, my - 7, my + 3, 1.3);
    }
    cairo_restore(cr);
}

// A string of small bubbles rising, smaller towards the bottom.
void BubbleString(cairo_t* cr, std::initializer_list<std::tuple<double, double, double>> bubbles)
{
    for (const auto& [x, y, r] : bubbles) GlassBubble(cr, x, y, r, 0.9);
}

void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Water(cr);
    LightRays(cr);
    FarReef(cr);
    // Seaweed at the back, pale with the distance.
    Kelp(cr, 300, 500, 120, 8, 18, 0x6cc3a6);
    Kelp(cr, 314, 500, 80, -6, 15, 0x6cc3a6);
    Kelp(cr, 655, 494, 110, 7, 17, 0x6cc3a6);
    // The left side, where no fish swims: tall kelp and a rock with corals.
    Kelp(cr, 34, 520, 340, 14, 34, 0x3f9f4a);
    Kelp(cr, 66, 520, 250, -12, 30, 0x4cb944);
    Kelp(cr, 16, 520, 190, 10, 26, 0x5ec24a);
    Rock(cr, {{60, 486, 44, 28}, {104, 498, 30, 20}, {22, 500, 26, 20}}, 0x8fa4bd);
    Coral(cr, 70, 470, 1.0, 0xf47a6a,
          {{0, 0, -16, -34},
           {0, 0, 4, -46},
           {0, 0, 20, -28},
           {-10, -20, -26, -30},
           {3, -26, 16, -48},
           {14, -16, 30, -34}});
    // The right side: kelp, a rock with a coral and an anemone.
    Kelp(cr, 776, 504, 270, -12, 32, 0x3f9f4a);
    Kelp(cr, 748, 504, 170, 10, 26, 0x4cb944);
    Rock(cr, {{730, 490, 46, 26}, {780, 480, 34, 28}, {690, 500, 26, 16}}, 0x8fa4bd);
    Coral(cr, 742, 470, 0.9, 0xf06aa0,
          {{0, 0, -14, -30},
           {0, 0, 2, -42},
           {0, 0, 18, -26},
           {-7, -16, -22, -24},
           {2, -24, 14, -40}});
    Anemone(cr, 690, 492, 0.85, 0xffb347);
    Sand(cr);
    // On the sand: the castle, the chest with bubbles rising from it, starfish, shells, an
    // anemone.
    Castle(cr, 150, 502);
    Chest(cr, 430, 492);
    Anemone(cr, 372, 516, 0.75, 0xb999e6);
    Starfish(cr, 340, 548, 14, 0xf59b23, -80);
    Starfish(cr, 610, 540, 12, 0xe94b3c, -60);
    Shell(cr, 138, 544, 11, 0xf6a3c4);
    Shell(cr, 560, 522, 9, 0xffe388);
    Coral(cr, 298, 540, 0.55, 0xb999e6,
          {{0, 0, -12, -30}, {0, 0, 3, -38}, {0, 0, 16, -26}, {2, -20, 12, -36}});
    BubbleString(cr, {{468, 452, 3.5}, {462, 428, 4.5}, {470, 400, 5.5}, {464, 366, 6.5}});
    BubbleString(cr, {{48, 190, 4}, {56, 160, 5}, {46, 126, 6}, {54, 96, 4.5}});
    BubbleString(cr, {{172, 352, 3}, {166, 330, 4}, {173, 304, 5}});
    BubbleString(cr, {{770, 230, 3.5}, {764, 200, 4.5}, {772, 168, 5.5}});
}

// The rows: the background, the four frames of each fish at rest and lit, the cloud of
// bubbles, and the game's button on the day menu.
std::vector<std::vector<SPicture>> Rows()
{
    std::vector<std::vector<SPicture>> rows = {
        Picture("gfx\\sea\\background.jpg", 800, 600, Background),
        Frames("gfx\\sea\\bubbles\\bubble#.png", 3, 60, 70, DrawBubbles),
        GameButton<kFrame, SeaScene>(5),
    };
    sea::AddFishRows(rows, "gfx\\sea\\", DrawFish, DrawLitFish);
    return rows;
}

const CPictureTable kSea(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures
