// The Orchestra game's calm pictures of "gfx2\orchestra\": a quiet concert hall with a plain
// low podium at each of the nine seats and a conductor's stand in the free corner, and the
// nine instruments that play there by themselves, standing upright, in four frames each,
// "1a.png" to "9d.png": violin, trumpet, snare drum, flute, guitar, cello, xylophone,
// saxophone and accordion, in the order of their sounds.
//
// Frame a is the instrument at rest; frames b to d play: a warm light falls on the
// instrument, it sways a little and its moving pieces move (the bow slides, the sticks and
// mallets strike, a valve or a key goes down, the bellows open), while quiet arcs of sound
// and a plain note leave it.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "calm.h"
#include "catalogue.h"
#include "paint.h"

namespace pictures::calm {

namespace {

using Pt = std::pair<double, double>;

// --- Shared shapes. ---

constexpr double kCx = 65;      // the middle of a seat's picture (130 x 200)
constexpr double kStand = 184;  // the middle of the top of the seat's podium in the picture

// A surface colour, a little warmer and brighter while its instrument plays.
SColour Tone(uint32_t rgb, bool lit)
{
    return lit ? Mix(Hex(rgb), Hex(0xfff3d6), 0.16) : Hex(rgb);
}

Pt Along(Pt from, Pt to, double t)
{
    return {from.first + (to.first - from.first) * t, from.second + (to.second - from.second) * t};
}

// A closed smooth outline through the points (a Catmull-Rom curve).
void SmoothLoop(cairo_t* cr, const std::vector<Pt>& p)
{
    const size_t n = p.size();
    cairo_move_to(cr, p[0].first, p[0].second);
    for (size_t i = 0; i < n; ++i) {
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6,
                       p1.second + (p2.second - p0.second) / 6,
                       p2.first - (p3.first - p1.first) / 6,
                       p2.second - (p3.second - p1.second) / 6, p2.first, p2.second);
    }
    cairo_close_path(cr);
}

// A body symmetric about x = cx; right lists its right edge as (dx, y) from the top middle
// down to the bottom middle.
void SymmetricBody(cairo_t* cr, double cx, std::initializer_list<Pt> right)
{
    const std::vector<Pt> edge(right);
    std::vector<Pt> points;
    for (const auto& [dx, y] : edge) points.push_back({cx + dx, y});
    for (size_t i = edge.size() - 2; i >= 1; --i) {
        points.push_back({cx - edge[i].first, edge[i].second});
    }
    SmoothLoop(cr, points);
}

// A straight rod with round ends and an ink outline: a stick, a pin, a leg of a stand.
void Rod(cairo_t* cr, Pt a, Pt b, double width, SColour fill, double outline = 1.5)
{
    Line(cr, a.first, a.second, b.first, b.second, Hex(palette::kInk), width + 2 * outline);
    Line(cr, a.first, a.second, b.first, b.second, fill, width);
}

// Several overlapping pieces filled in one colour with one outline round all of them.
void FlatUnion(cairo_t* cr, std::initializer_list<PathFn> pieces, SColour fill,
               double outline = 1.5)
{
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const PathFn& piece : pieces) {
        cairo_new_path(cr);
        piece(cr);
        SetColour(cr, Hex(palette::kInk));
        StrokeWidth(cr, 2 * outline);
    }
    for (const PathFn& piece : pieces) {
        cairo_new_path(cr);
        piece(cr);
        SetColour(cr, fill);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Runs draw turned by angle round the pivot.
template <typename F>
void Tilted(cairo_t* cr, Pt pivot, double angle, F draw)
{
    cairo_save(cr);
    cairo_translate(cr, pivot.first, pivot.second);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -pivot.first, -pivot.second);
    draw();
    cairo_restore(cr);
}

// How far an instrument leans in each frame: upright at rest, swaying while it plays.
constexpr double kSway[4] = {0, -0.045, 0.035, -0.015};

// Quiet arcs of sound spreading from (x, y) towards direction (0 right, -pi/2 up), moving
// out from frame to frame; none at rest.
void SoundArcs(cairo_t* cr, double x, double y, double direction, int frame)
{
    static const std::vector<double> kRadii[4] = {{}, {7, 14}, {10, 17, 24}, {14, 21}};
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (size_t i = 0; i < kRadii[frame].size(); ++i) {
        const double r = kRadii[frame][i];
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, direction - 0.6, direction + 0.6);
        SetColour(cr, Hex(palette::kInk, 0.62 - 0.12 * static_cast<double>(i)));
        StrokeWidth(cr, 2.2);
    }
    cairo_restore(cr);
}

// A plain eighth note in ink, its head at (x, y).
void PlainNote(cairo_t* cr, double x, double y, double size = 5.5)
{
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.4);
    cairo_scale(cr, size, size * 0.72);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    const double sx = x + size * 0.72, top = y - size * 3.4;
    cairo_rectangle(cr, sx, top, size * 0.3, y - top);
    cairo_move_to(cr, sx, top);
    cairo_curve_to(cr, sx + size * 0.5, top + size * 1.1, sx + size * 1.9, top + size * 1.2,
                   sx + size * 1.3, top + size * 2.6);
    cairo_curve_to(cr, sx + size * 1.5, top + size * 1.7, sx + size * 0.8, top + size * 1.4,
                   sx + size * 0.3, top + size * 1.3);
    cairo_close_path(cr);
    SetColour(cr, Hex(palette::kInk, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);
}

// The note of a playing frame: it appears in frame 2 at from and rises to to in frame 3.
void RisingNote(cairo_t* cr, int frame, Pt from, Pt to)
{
    if (frame == 2) PlainNote(cr, from.first, from.second);
    if (frame == 3) PlainNote(cr, to.first, to.second);
}

// The warm light on a playing instrument: a soft glow behind it and a pool on its podium.
void PlayingLight(cairo_t* cr)
{
    cairo_save(cr);
    cairo_translate(cr, kCx, 112);
    cairo_scale(cr, 0.64, 1);
    SetRadialFade(cr, 0, 0, 0, 0, 0, 100, Hex(palette::kLight, 0.5));
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, kCx, kStand);
    cairo_scale(cr, 1, 0.18);
    SetRadialFade(cr, 0, 0, 0, 0, 0, 52, Hex(palette::kLight, 0.6));
    cairo_paint(cr);
    cairo_restore(cr);
}

// A little stand on the podium: a flat round foot and a post up to height top at x.
void LittleStand(cairo_t* cr, double x, double top)
{
    Flat(
        cr, [=](cairo_t* g) { Ellipse(g, x, kStand + 1, 15, 3.5); }, palette::kCharcoal, 1.2);
    Rod(cr, {x, kStand}, {x, top}, 3, Hex(palette::kSlate), 1.2);
}

// A bow from the frog to its tip: the dark stick, the pale hair under it, the black frog.
void Bow(cairo_t* cr, Pt frog, Pt tip, bool lit)
{
    const double dx = tip.first - frog.first, dy = tip.second - frog.second;
    const double length = std::hypot(dx, dy);
    const Pt d{dx / length, dy / length};
    const Pt n{-d.second, d.first};
    const auto at = [&](double along, double across) {
        return Pt{frog.first + d.first * along + n.first * across,
                  frog.second + d.second * along + n.second * across};
    };
    Rod(cr, at(4, 4), at(length - 2, 2), 1.4, Tone(palette::kPaper, lit), 1);
    Rod(cr, frog, tip, 2.4, Hex(0x6e4a32), 1.2);
    const Pt f0 = at(2, 0), f1 = at(13, 0), f2 = at(12, 5.5), f3 = at(3, 5.5);
    Flat(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {f0, f1, f2, f3});
        },
        palette::kCharcoal, 1.2);
    const Pt h0 = at(length - 6, 0), h1 = at(length, 0), h2 = at(length - 1, 3.5);
    Flat(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {h0, h1, h2});
        },
        palette::kLinen, 1);
}

// The f-holes of a violin or cello at dx from the middle, from y top, h high.
void FHoles(cairo_t* cr, double cx, double dx, double top, double h)
{
    for (const double side : {-1.0, 1.0}) {
        const double x = cx + side * dx;
        cairo_new_path(cr);
        cairo_move_to(cr, x - side * 1, top);
        cairo_curve_to(cr, x + side * 3, top + h * 0.3, x - side * 3, top + h * 0.7, x + side * 1,
                       top + h);
        SetColour(cr, Hex(palette::kInk));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        StrokeWidth(cr, 1.6);
        Fill(
            cr, [=](cairo_t* g) { Circle(g, x - side * 1, top, 1.4); }, Hex(palette::kInk));
        Fill(
            cr, [=](cairo_t* g) { Circle(g, x + side * 1, top + h, 1.4); }, Hex(palette::kInk));
    }
}

// The head of a violin or cello: the pegbox with its pegs and the scroll at y top.
void Scroll(cairo_t* cr, double cx, double top, double size, SColour wood)
{
    for (const double side : {-1.0, 1.0}) {
        for (const double y : {top + size * 1.5, top + size * 2.6}) {
            Rod(cr, {cx, y}, {cx + side * size * 1.7, y}, size * 0.45, Hex(palette::kCharcoal),
                1.1);
        }
    }
    Flat(
        cr,
        [=](cairo_t* g) {
            RoundedRect(g, cx - size * 0.8, top + size * 0.6, size * 1.6, size * 3.2, 2);
        },
        wood, 1.3);
    Flat(
        cr, [=](cairo_t* g) { Circle(g, cx, top, size); }, wood, 1.3);
    cairo_new_path(cr);
    cairo_arc(cr, cx + size * 0.1, top, size * 0.5, 0.3, 1.8 * M_PI);
    SetColour(cr, Hex(palette::kInk, 0.8));
    StrokeWidth(cr, 1.1);
}

// --- The nine instruments. ---

// 1. The violin, standing on its end with the bow leaning beside it; playing, the bow slides
// across the strings.
constexpr uint32_t kViolinWood = 0xb8703a;

void Violin(cairo_t* cr, int frame)
{
    const bool lit = frame > 0;
    const SColour wood = Tone(kViolinWood, lit);
    constexpr double kBowLength = 120;
    if (!lit) Bow(cr, {101, kStand + 4}, {90, kStand + 4 - kBowLength}, false);
    Tilted(cr, {kCx, kStand}, kSway[frame], [&] {
        Flat(
            cr, [](cairo_t* g) { cairo_rectangle(g, kCx - 3.5, 68, 7, 46); }, wood, 1.3);
        Scroll(cr, kCx, 52, 5.5, wood);
        const auto body = [](cairo_t* g) {
            SymmetricBody(g, kCx,
                          {{0, 112},
                           {12, 113.2},
                           {19.5, 118},
                           {21, 125.5},
                           {18, 134},
                           {13.5, 140},
                           {14.5, 146.5},
                           {22, 154},
                           {25.5, 164},
                           {23, 175},
                           {13.5, 182},
                           {0, 184}});
        };
        Flat(cr, body, wood);
        // The purfling just inside the edge.
        cairo_save(cr);
        cairo_translate(cr, kCx, 148);
        cairo_scale(cr, 0.88, 0.92);
        cairo_translate(cr, -kCx, -148);
        cairo_new_path(cr);
        body(cr);
        cairo_restore(cr);
        SetColour(cr, Hex(palette::kInk, 0.35));
        StrokeWidth(cr, 1);
        FHoles(cr, kCx, 10, 142, 17);
        Flat(
            cr,
            [](cairo_t* g) {
                Polygon(g, {{kCx - 3.2, 69}, {kCx + 3.2, 69}, {kCx + 5.2, 146}, {kCx - 5.2, 146}});
            },
            palette::kCharcoal, 1.2);
        Flat(
            cr,
            [](cairo_t* g) {
                Polygon(g, {{kCx - 5, 165}, {kCx + 5, 165}, {kCx + 3, 181}, {kCx - 3, 181}});
            },
            palette::kCharcoal, 1.2);
        Flat(
            cr, [](cairo_t* g) { Ellipse(g, kCx - 13, 178, 8, 4); }, palette::kCharcoal, 1.2);
        for (int i = 0; i < 4; ++i) {
            const double k = i - 1.5;
            Line(cr, kCx + k * 1.3, 70, kCx + k * 2.4, 166, Hex(palette::kPaper, 0.9), 0.8);
        }
        Flat(
            cr,
            [](cairo_t* g) {
                Polygon(g, {{kCx - 9, 161}, {kCx + 9, 161}, {kCx + 7, 156.5}, {kCx - 7, 156.5}});
            },
            Tone(palette::kLinen, lit), 1.1);
        if (lit) {
            const double kAlong[4] = {0, 0.4, 0.6, 0.5};
            const Pt dir{std::cos(-0.64), std::sin(-0.64)};
            const Pt contact{kCx, 152};
            const Pt frog{contact.first - dir.first * kBowLength * kAlong[frame],
                          contact.second - dir.second * kBowLength * kAlong[frame]};
            Bow(cr, frog,
                {frog.first + dir.first * kBowLength, frog.second + dir.second * kBowLength}, true);
        }
    });
    SoundArcs(cr, 34, 104, -2.3, frame);
    RisingNote(cr, frame, {18, 72}, {22, 50});
}

// 2. The trumpet, its bell up, held at its slide by a little stand; playing, a valve goes
// down and the bell sways.
void Trumpet(cairo_t* cr, int frame)
{
    const bool lit = frame > 0;
    const SColour brass = Tone(0xd9b05a, lit);
    const SColour inside = Tone(0xa9823a, lit);
    const double ax = 58;  // the middle of the bell and its pipe
    LittleStand(cr, 70, 156);
    Tilted(cr, {70, 154}, kSway[frame] * 1.2, [&] {
        // The slide: a loop of tube right of the pipe.
        cairo_new_path(cr);
        RoundedRect(cr, ax, 104, 20, 48, 9);
        SetColour(cr, Hex(palette::kInk));
        StrokeWidth(cr, 8);
        cairo_new_path(cr);
        RoundedRect(cr, ax, 104, 20, 48, 9);
        SetColour(cr, brass);
        StrokeWidth(cr, 5);
        // The lead pipe down to the silver mouthpiece.
        Flat(
            cr,
            [=](cairo_t* g) {
                Polygon(g, {{ax - 4, 162},
                            {ax - 2.5, 178},
                            {ax - 5, 182},
                            {ax + 5, 182},
                            {ax + 2.5, 178},
                            {ax + 4, 162}});
            },
            Tone(0xcfd4d8, lit), 1.3);
        Flat(
            cr, [=](cairo_t* g) { cairo_rectangle(g, ax - 3.5, 100, 7, 63); }, brass, 1.4);
        // The bell.
        Flat(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, ax - 3.5, 102);
                cairo_curve_to(g, ax - 3.5, 74, ax - 8, 54, ax - 22, 42);
                cairo_line_to(g, ax + 22, 42);
                cairo_curve_to(g, ax + 8, 54, ax + 3.5, 74, ax + 3.5, 102);
                cairo_close_path(g);
            },
            brass);
        Flat(
            cr, [=](cairo_t* g) { Ellipse(g, ax, 42, 22, 5); }, inside);
        Flat(
            cr, [=](cairo_t* g) { Ellipse(g, ax, 43.5, 15, 2.8); }, Tone(0x8a6a2e, lit), 0);
        // The three valves standing out to the left, their buttons at the end.
        for (int i = 0; i < 3; ++i) {
            const double y = 116 + 13 * i;
            const double down = i == frame - 1 ? 4 : 0;
            Rod(cr, {ax - 26 + down, y}, {ax - 20, y}, 2.4, Tone(0xcfd4d8, lit), 1.1);
            Flat(
                cr, [=](cairo_t* g) { RoundedRect(g, ax - 21, y - 4.5, 27, 9, 2.5); }, brass, 1.4);
            Flat(
                cr, [=](cairo_t* g) { RoundedRect(g, ax - 31 + down, y - 6, 5, 12, 2); },
                Tone(palette::kPaper, lit), 1.2);
        }
    });
    SoundArcs(cr, 58, 34, -M_PI / 2, frame);
    RisingNote(cr, frame, {98, 62}, {104, 40});
}

// 3. The snare drum on its stand with two sticks; at rest they lie crossed on the head,
// playing, they strike it in turn.
void Snare(cairo_t* cr, int frame)
{
    const bool lit = frame > 0;
    const double rx = 44, ry = 11, top = 110, bottom = 146;
    const SColour steel = Tone(0xb9c0c6, lit);
    // The stand: three legs, a post and the arms that hold the drum.
    Rod(cr, {kCx, 164}, {kCx - 34, kStand + 2}, 2.6, Hex(palette::kSlate), 1.2);
    Rod(cr, {kCx, 164}, {kCx + 34, kStand + 2}, 2.6, Hex(palette::kSlate), 1.2);
    Rod(cr, {kCx, 164}, {kCx + 5, kStand + 6}, 2.6, Hex(palette::kSlate), 1.2);
    Rod(cr, {kCx, 164}, {kCx, bottom + 8}, 3.4, Hex(palette::kSlate), 1.2);
    Rod(cr, {kCx, bottom + 8}, {kCx - 26, bottom + 2}, 2.4, Hex(palette::kSlate), 1.2);
    Rod(cr, {kCx, bottom + 8}, {kCx + 26, bottom + 2}, 2.4, Hex(palette::kSlate), 1.2);
    const auto shell = [=](cairo_t* g) {
        cairo_move_to(g, kCx - rx, top);
        cairo_line_to(g, kCx - rx, bottom);
        cairo_save(g);
        cairo_translate(g, kCx, bottom);
        cairo_scale(g, rx, ry);
        cairo_arc_negative(g, 0, 0, 1, M_PI, 0);
        cairo_restore(g);
        cairo_line_to(g, kCx + rx, top);
        cairo_close_path(g);
    };
    Flat(cr, shell, Tone(palette::kBlue, lit));
    // The tension rods between the hoops, and the lower hoop.
    for (const double k : {-0.75, -0.28, 0.28, 0.75}) {
        const double x = kCx + rx * k;
        const double dip = ry * std::sqrt(1 - k * k);
        Line(cr, x, top + dip + 3, x, bottom + dip - 3, steel, 1.6);
        Flat(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 2.5, top + dip + 10, 5, 9, 1.5); }, steel, 1);
    }
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, kCx, bottom);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    SetColour(cr, Hex(palette::kInk));
    StrokeWidth(cr, 6);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, kCx, bottom);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0.05, M_PI - 0.05);
    cairo_restore(cr);
    SetColour(cr, steel);
    StrokeWidth(cr, 3.4);
    // The upper hoop and the head.
    Flat(
        cr, [=](cairo_t* g) { Ellipse(g, kCx, top, rx + 1.5, ry + 1.5); }, steel);
    Flat(
        cr, [=](cairo_t* g) { Ellipse(g, kCx, top, rx - 3, ry - 2.5); }, Tone(palette::kPaper, lit),
        1.1);
    // The sticks: butt and tip of each, crossed on the head at rest, striking in turn.
    struct SSticks {
        Pt leftButt, leftTip, rightButt, rightTip;
    };
    const SSticks kSticks[4] = {
        {{16, 98}, {98, 116}, {112, 98}, {30, 117}},
        {{12, 78}, {52, 106}, {124, 86}, {86, 56}},
        {{6, 86}, {44, 56}, {120, 76}, {80, 106}},
        {{10, 74}, {46, 104}, {124, 82}, {90, 50}},
    };
    const SSticks& s = kSticks[frame];
    const SColour wood = Tone(0xdcc49a, lit);
    for (const auto& [butt, tip] : {std::pair{s.leftButt, s.leftTip}, {s.rightButt, s.rightTip}}) {
        Rod(cr, butt, tip, 3.4, wood, 1.3);
        const Pt bead = Along(butt, tip, 1.02);
        Flat(
            cr, [=](cairo_t* g) { Circle(g, bead.first, bead.second, 2.8); }, wood, 1.2);
    }
    if (lit) {
        const Pt strike = frame == 2 ? s.rightTip : s.leftTip;
        SoundArcs(cr, strike.first, strike.second - 8, -M_PI / 2, frame);
    }
}

// 4. The flute on its peg, leaning a little; playing, the keys go down and it sways.
void Flute(cairo_t* cr, int frame)
{
    const bool lit = frame > 0;
    const SColour silver = Tone(0xcfd4d8, lit);
    const SColour shade = Tone(0xa9b1b8, lit);
    LittleStand(cr, kCx, 168);
    Tilted(cr, {kCx, 176}, -0.12 + kSway[frame] * 1.3, [&] {
        const double top = 18, foot = 178, r = 5;
        Flat(
            cr, [=](cairo_t* g) { RoundedRect(g, kCx - r, top, 2 * r, foot - top, 2); }, silver);
        // One shade step down the right side.
        Fill(
            cr,
            [=](cairo_t* g) { cairo_rectangle(g, kCx + 1.5, top + 1, r - 2.2, foot - top - 2); },
            shade);
        // The crown, the joints, the lip plate with its hole.
        Flat(
            cr, [=](cairo_t* g) { RoundedRect(g, kCx - r - 1, top - 4, 2 * r + 2, 8, 2.5); },
            silver, 1.3);
        for (const double y : {62.0, 150.0}) {
            Flat(
                cr, [=](cairo_t* g) { RoundedRect(g, kCx - r - 1, y - 2.5, 2 * r + 2, 5, 1.5); },
                silver, 1.2);
        }
        Flat(
            cr, [=](cairo_t* g) { Ellipse(g, kCx - 1, 40, 6.5, 8.5); }, silver, 1.3);
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, kCx - 1, 40, 2.6, 3.8); }, Hex(palette::kInk));
        // The keys: open rings at rest, some held down while it plays.
        const int kPressed[4] = {0, 0b1110111, 0b1100011, 0b1111001};
        for (int i = 0; i < 7; ++i) {
            const double y = 76 + i * 11 + (i >= 3 ? 6 : 0);
            const bool down = (kPressed[frame] >> i) & 1;
            Flat(
                cr, [=](cairo_t* g) { Circle(g, kCx, y, 4.2); }, Tone(0xe6e9eb, lit), 1.2);
            Fill(
                cr, [=](cairo_t* g) { Circle(g, kCx, y, down ? 2.6 : 1.5); },
                Hex(down ? palette::kCharcoal : palette::kSlate));
        }
        for (const double y : {160.0, 168.0}) {
            Flat(
                cr, [=](cairo_t* g) { RoundedRect(g, kCx - 3.5, y - 2.5, 7, 5, 2); },
                Tone(0xe6e9eb, lit), 1.1);
        }
    });
    SoundArcs(cr, 48, 38, -2.6, frame);
    RisingNote(cr, frame, {20, 92}, {24, 66});
}

// 5. The guitar standing on its end; playing, its strings quiver and it sways.
void Guitar(cairo_t* cr, int frame)
{
    const bool lit = frame > 0;
    const SColour top = Tone(0xdcc08a, lit);
    const SColour dark = Tone(0x7a5a3e, lit);
    Tilted(cr, {kCx, kStand}, kSway[frame], [&] {
        // The head with its pegs, and the neck.
        for (const double side : {-1.0, 1.0}) {
            for (int i = 0; i < 3; ++i) {
                const double y = 20 + i * 8;
                Rod(cr, {kCx, y}, {kCx + side * 13, y}, 2, Hex(palette::kLinen), 1.1);
                Flat(
                    cr, [=](cairo_t* g) { Ellipse(g, kCx + side * 14, y, 2.6, 3.2); },
                    Tone(palette::kLinen, lit), 1.1);
            }
        }
        Flat(
            cr,
            [](cairo_t* g) {
                Polygon(g, {{kCx - 9, 12}, {kCx + 9, 12}, {kCx + 7.5, 42}, {kCx - 7.5, 42}});
            },
            dark);
        Flat(
            cr, [](cairo_t* g) { cairo_rectangle(g, kCx - 6.5, 40, 13, 52); }, dark);
        const auto body = [](cairo_t* g) {
            SymmetricBody(g, kCx,
                          {{0, 84},
                           {16, 85},
                           {28, 92},
                           {32, 104},
                           {28, 118},
                           {26, 126},
                           {33, 140},
                           {40, 156},
                           {38, 172},
                           {24, 182},
                           {0, 184}});
        };
        Flat(cr, body, top);
        // The binding just inside the edge.
        cairo_save(cr);
        cairo_translate(cr, kCx, 134);
        cairo_scale(cr, 0.93, 0.955);
        cairo_translate(cr, -kCx, -134);
        cairo_new_path(cr);
        body(cr);
        cairo_restore(cr);
        SetColour(cr, WithAlpha(dark, 0.7));
        StrokeWidth(cr, 1.6);
        // The sound hole with its ring, the fingerboard with frets, the bridge.
        Flat(
            cr, [](cairo_t* g) { Circle(g, kCx, 116, 15); }, Tone(0x9a7a54, lit), 1.1);
        Flat(
            cr, [](cairo_t* g) { Circle(g, kCx, 116, 11.5); }, palette::kCharcoal, 1.1);
        Flat(
            cr,
            [](cairo_t* g) {
                Polygon(g, {{kCx - 6, 40}, {kCx + 6, 40}, {kCx + 7.5, 104}, {kCx - 7.5, 104}});
            },
            palette::kCharcoal, 1.2);
        for (int i = 0; i < 9; ++i) {
            const double y = 40 + 64 * (1 - std::pow(0.86, i + 1)) / (1 - std::pow(0.86, 10));
            const double w = 6 + 1.5 * (y - 40) / 64;
            Line(cr, kCx - w, y, kCx + w, y, Hex(0xb9c0c6), 1);
        }
        Line(cr, kCx - 6.5, 40, kCx + 6.5, 40, Hex(palette::kLinen), 2.2);
        Flat(
            cr, [](cairo_t* g) { RoundedRect(g, kCx - 18, 156, 36, 7, 2.5); }, dark, 1.3);
        Line(cr, kCx - 9, 157.5, kCx + 9, 157.5, Hex(palette::kLinen), 1.6);
        // The six strings, quivering while it plays.
        for (int i = 0; i < 6; ++i) {
            const double k = i - 2.5;
            const double x0 = kCx + k * 1.9, x1 = kCx + k * 2.9;
            const double swing = lit ? ((i + frame) % 2 ? 1.6 : -1.6) : 0;
            cairo_new_path(cr);
            cairo_move_to(cr, x0, 40);
            cairo_curve_to(cr, x0 + swing, 80, x1 + swing, 120, x1, 157.5);
            SetColour(cr, Hex(palette::kPaper, 0.95));
            StrokeWidth(cr, 0.9 + 0.12 * i);
        }
    });
    SoundArcs(cr, 102, 104, -0.7, frame);
    RisingNote(cr, frame, {104, 62}, {110, 40});
}

// 6. The cello on its end pin, its bow leaning beside it; playing, the bow slides across the
// strings.
void Cello(cairo_t* cr, int frame)
{
    const bool lit = frame > 0;
    const SColour wood = Tone(0x8c4f34, lit);
    constexpr double kBowLength = 110;
    if (!lit) Bow(cr, {113, kStand + 6}, {104, kStand + 6 - kBowLength}, false);
    Tilted(cr, {kCx, kStand}, kSway[frame] * 0.8, [&] {
        Rod(cr, {kCx, kStand}, {kCx, 166}, 2.2, Hex(0xb9c0c6), 1.2);
        Flat(
            cr, [](cairo_t* g) { cairo_rectangle(g, kCx - 4.5, 26, 9, 42); }, wood, 1.3);
        Scroll(cr, kCx, 12, 7, wood);
        const auto body = [](cairo_t* g) {
            SymmetricBody(g, kCx,
                          {{0, 62},
                           {16, 63.5},
                           {27, 70},
                           {29, 82},
                           {25, 96},
                           {19, 104},
                           {20, 114},
                           {30, 126},
                           {34, 142},
                           {31, 158},
                           {18, 168},
                           {0, 170}});
        };
        Flat(cr, body, wood);
        cairo_save(cr);
        cairo_translate(cr, kCx, 116);
        cairo_scale(cr, 0.9, 0.94);
        cairo_translate(cr, -kCx, -116);
        cairo_new_path(cr);
        body(cr);
        cairo_restore(cr);
        SetColour(cr, Hex(palette::kInk, 0.35));
        StrokeWidth(cr, 1);
        FHoles(cr, kCx, 13, 110, 26);
        Flat(
            cr,
            [](cairo_t* g) {
                Polygon(g, {{kCx - 4, 26}, {kCx + 4, 26}, {kCx + 7, 120}, {kCx - 7, 120}});
            },
            palette::kCharcoal, 1.2);
        Flat(
            cr,
            [](cairo_t* g) {
                Polygon(g, {{kCx - 7, 142}, {kCx + 7, 142}, {kCx + 4, 165}, {kCx - 4, 165}});
            },
            palette::kCharcoal, 1.2);
        for (int i = 0; i < 4; ++i) {
            const double k = i - 1.5;
            Line(cr, kCx + k * 1.8, 27, kCx + k * 3.2, 143, Hex(palette::kPaper, 0.9), 0.9);
        }
        Flat(
            cr,
            [](cairo_t* g) {
                Polygon(g, {{kCx - 12, 139}, {kCx + 12, 139}, {kCx + 9.5, 133}, {kCx - 9.5, 133}});
            },
            Tone(palette::kLinen, lit), 1.1);
        if (lit) {
            const double kAlong[4] = {0, 0.42, 0.58, 0.5};
            const Pt dir{std::cos(-0.4), std::sin(-0.4)};
            const Pt contact{kCx, 127};
            const Pt frog{contact.first - dir.first * kBowLength * kAlong[frame],
                          contact.second - dir.second * kBowLength * kAlong[frame]};
            Bow(cr, frog,
                {frog.first + dir.first * kBowLength, frog.second + dir.second * kBowLength}, true);
        }
    });
    SoundArcs(cr, 24, 70, -2.3, frame);
    RisingNote(cr, frame, {104, 44}, {108, 24});
}

// 7. The xylophone on its trestle, two mallets crossed on its bars at rest; playing, a
// mallet strikes a bar, which lights up.
constexpr int kBars = 8;

Pt BarTop(int k)
{
    return {16 + k * 12.6, 90 + k * 2.0};
}

double BarBottom(int k)
{
    return 154 - k * 3.4;
}

void Xylophone(cairo_t* cr, int frame)
{
    const bool lit = frame > 0;
    const uint32_t kColours[kBars] = {palette::kRust, palette::kOchre, palette::kOlive,
                                      palette::kTeal, palette::kBlue,  palette::kPlum,
                                      palette::kRose, palette::kBrown};
    const int kStruck[4] = {-1, 1, 5, 3};
    const SColour frame_wood = Tone(0x5e5247, lit);
    // The trestle: two legs each side and a bar between them.
    for (const auto& [x0, x1] : {std::pair{24.0, 18.0}, {108.0, 114.0}}) {
        Rod(cr, {x0, 140}, {x1, kStand + 2}, 3.4, frame_wood, 1.3);
    }
    Rod(cr, {21, 172}, {111, 172}, 3, frame_wood, 1.3);
    // The two rails the bars rest on.
    const auto railY = [](int k, double along) {
        return BarTop(k).second + (BarBottom(k) - BarTop(k).second) * along;
    };
    for (const double along : {0.2, 0.8}) {
        Rod(cr, {10, railY(0, along)}, {120, railY(kBars - 1, along)}, 3.2, frame_wood, 1.3);
    }
    for (int k = 0; k < kBars; ++k) {
        const auto [x, y] = BarTop(k);
        const bool struck = kStruck[frame] == k;
        const SColour colour =
            struck ? Mix(Hex(kColours[k]), Hex(0xfff3d6), 0.45) : Tone(kColours[k], lit);
        Flat(
            cr, [=](cairo_t* g) { RoundedRect(g, x, y, 10, BarBottom(k) - y, 2.5); }, colour);
        for (const double along : {0.2, 0.8}) {
            Fill(
                cr, [=](cairo_t* g) { Circle(g, x + 5, railY(k, along), 1.3); },
                Hex(palette::kInk, 0.7));
        }
    }
    // The mallets: handle end and head.
    struct SMallets {
        Pt leftEnd, leftHead, rightEnd, rightHead;
    };
    const SMallets kMallets[4] = {
        {{12, 170}, {94, 104}, {118, 170}, {36, 104}},
        {{6, 62}, {34, 110}, {126, 100}, {98, 62}},
        {{4, 100}, {30, 62}, {126, 84}, {84, 114}},
        {{6, 72}, {59, 114}, {126, 96}, {100, 58}},
    };
    const SMallets& m = kMallets[frame];
    for (const auto& [end, head] : {std::pair{m.leftEnd, m.leftHead}, {m.rightEnd, m.rightHead}}) {
        Rod(cr, end, head, 2.6, Tone(0xdcc49a, lit), 1.2);
        Flat(
            cr, [=](cairo_t* g) { Circle(g, head.first, head.second, 6); },
            Tone(palette::kLinen, lit), 1.4);
    }
    if (lit) {
        const auto [x, y] = BarTop(kStruck[frame]);
        SoundArcs(cr, x + 5, y - 6, -M_PI / 2, frame);
    }
}

// 8. The saxophone, resting its bow in a little cradle; playing, keys go down and it sways.
void Saxophone(cairo_t* cr, int frame)
{
    const bool lit = frame > 0;
    const SColour gold = Tone(0xc08a3a, lit);
    const double ux = 79, uy = 150;  // the middle of the bow at the foot
    // The cradle under the bow.
    LittleStand(cr, ux, 178);
    cairo_new_path(cr);
    cairo_arc(cr, ux, 166, 15, 0.35 * M_PI, 0.65 * M_PI);
    SetColour(cr, Hex(palette::kInk));
    StrokeWidth(cr, 5.5);
    cairo_new_path(cr);
    cairo_arc(cr, ux, 166, 15, 0.35 * M_PI, 0.65 * M_PI);
    SetColour(cr, Hex(palette::kSlate));
    StrokeWidth(cr, 3);
    Tilted(cr, {ux, 180}, kSway[frame] * 1.3, [&] {
        // The neck up to the dark mouthpiece.
        cairo_new_path(cr);
        cairo_move_to(cr, 62, 50);
        cairo_curve_to(cr, 62, 32, 52, 24, 38, 26);
        SetColour(cr, Hex(palette::kInk));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        StrokeWidth(cr, 9);
        cairo_new_path(cr);
        cairo_move_to(cr, 62, 50);
        cairo_curve_to(cr, 62, 32, 52, 24, 38, 26);
        SetColour(cr, gold);
        StrokeWidth(cr, 6);
        Flat(
            cr,
            [](cairo_t* g) {
                Polygon(g, {{39, 22.5}, {39, 29.5}, {26, 29}, {24, 26}, {26, 23}});
            },
            palette::kCharcoal, 1.2);
        Line(cr, 35, 22, 35, 30, Hex(0xb9c0c6), 2);
        // The body, the bow and the bell as one piece of brass.
        const auto body = [=](cairo_t* g) {
            Polygon(g, {{57, 44}, {67, 44}, {ux - 6, uy + 1}, {ux - 28, uy + 1}});
        };
        const auto bow = [=](cairo_t* g) {
            cairo_new_sub_path(g);
            cairo_arc(g, ux, uy, 28, 0, M_PI);
            cairo_arc_negative(g, ux, uy, 6, M_PI, 0);
            cairo_close_path(g);
        };
        const auto bell = [=](cairo_t* g) {
            cairo_move_to(g, ux + 6, uy + 1);
            cairo_line_to(g, ux + 4, 116);
            cairo_curve_to(g, ux + 2, 108, ux - 1, 104, ux - 3, 98);
            cairo_line_to(g, ux + 41, 98);
            cairo_curve_to(g, ux + 37, 104, ux + 33, 110, ux + 32, 118);
            cairo_line_to(g, ux + 28, uy + 1);
            cairo_close_path(g);
        };
        FlatUnion(cr, {body, bow, bell}, gold);
        // One lighter step down the front of the body.
        Fill(
            cr,
            [=](cairo_t* g) {
                Polygon(g, {{58.5, 48}, {61, 48}, {ux - 21, uy}, {ux - 25, uy}});
            },
            Mix(gold, Hex(palette::kPaper), 0.3));
        Flat(
            cr, [=](cairo_t* g) { Ellipse(g, ux + 19, 98, 22, 5.5); }, Tone(0x8a6428, lit));
        // The pearl keys down the front, some held down while it plays.
        const int kPressed[4] = {0, 0b011011, 0b110001, 0b001110};
        for (int i = 0; i < 6; ++i) {
            const double t = (i + (i >= 3 ? 0.6 : 0)) / 6.6;
            const double x = 62 + (ux - 17 - 62) * t, y = 60 + (uy - 12 - 60) * t;
            const bool down = (kPressed[frame] >> i) & 1;
            Flat(
                cr, [=](cairo_t* g) { Circle(g, x, y, 4); },
                down ? Hex(palette::kCharcoal) : Tone(palette::kPaper, lit), 1.2);
        }
        // The big pads down the side of the bow and bell.
        for (const auto& [x, y] : {Pt{ux + 30, 136}, Pt{ux + 30, 124}, Pt{ux + 18, 176}}) {
            Flat(
                cr, [=](cairo_t* g) { Ellipse(g, x, y, 3.5, 4.5); }, Tone(0xa7772f, lit), 1.2);
        }
    });
    SoundArcs(cr, ux + 19, 88, -M_PI / 2, frame);
    RisingNote(cr, frame, {22, 100}, {18, 76});
}

// 9. The accordion standing on its end; playing, its bellows open and close.
void Accordion(cairo_t* cr, int frame)
{
    const bool lit = frame > 0;
    const SColour body = Tone(palette::kTeal, lit);
    const double kBellows[4] = {30, 46, 56, 40};  // the bellows' width at their top
    const double kFan[4] = {0, 0.04, 0.07, 0.025};
    const double top = 84, foot = kStand, endWidth = 27;
    const double open = kBellows[frame];
    const double bottomOpen = open - 2 * (foot - top) * kFan[frame];
    // The inner edges of the two ends at top and foot.
    const double leftFoot = kCx - bottomOpen / 2, rightFoot = kCx + bottomOpen / 2;
    const double leftTop = kCx - open / 2, rightTop = kCx + open / 2;
    // The bellows between the ends, folded in pleats.
    const int kPleats = 8;
    Flat(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{leftTop, top + 4},
                        {rightTop, top + 4},
                        {rightFoot, foot - 4},
                        {leftFoot, foot - 4}});
        },
        Tone(palette::kCharcoal, lit));
    for (int i = 1; i < kPleats; ++i) {
        const double k = static_cast<double>(i) / kPleats;
        const double xt = leftTop + (rightTop - leftTop) * k;
        const double xf = leftFoot + (rightFoot - leftFoot) * k;
        Line(cr, xt, top + 5, xf, foot - 5, Hex(i % 2 ? 0x6b7683 : 0x23282e), 1.4);
        for (const auto& [x, y] : {Pt{xt, top + 5}, Pt{xf, foot - 5}}) {
            Flat(
                cr, [=](cairo_t* g) { cairo_rectangle(g, x - 2.2, y - 2.2, 4.4, 4.4); },
                Tone(palette::kLinen, lit), 0.8);
        }
    }
    // The treble end on the left with its keyboard, the bass end on the right with buttons.
    Tilted(cr, {leftFoot, foot}, -kFan[frame], [&] {
        const double x = leftFoot - endWidth;
        Flat(
            cr, [=](cairo_t* g) { RoundedRect(g, x, top, endWidth, foot - top, 4); }, body);
        Flat(
            cr, [=](cairo_t* g) { cairo_rectangle(g, x + 4, top + 7, 14, foot - top - 14); },
            Tone(palette::kPaper, lit), 1.2);
        const int kKeys = 11;
        const double step = (foot - top - 14) / kKeys;
        for (int i = 1; i < kKeys; ++i) {
            Line(cr, x + 4, top + 7 + i * step, x + 18, top + 7 + i * step, Hex(palette::kInk, 0.5),
                 0.9);
        }
        for (int i = 1; i < kKeys; ++i) {
            if (i % 7 == 3 || i % 7 == 0) continue;
            Fill(
                cr,
                [=](cairo_t* g) { cairo_rectangle(g, x + 10, top + 7 + i * step - 2.4, 8, 4.8); },
                Hex(palette::kCharcoal));
        }
        for (int i = 0; i < 3; ++i) {
            Line(cr, x + 22, top + 20 + i * 10, x + 22, top + 26 + i * 10, Hex(palette::kInk, 0.45),
                 1.6);
        }
    });
    Tilted(cr, {rightFoot, foot}, kFan[frame], [&] {
        const double x = rightFoot;
        Flat(
            cr, [=](cairo_t* g) { RoundedRect(g, x, top, endWidth, foot - top, 4); }, body);
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 2; ++col) {
                const double bx = x + 9 + col * 9, by = top + 18 + row * 11 + col * 5;
                Flat(
                    cr, [=](cairo_t* g) { Circle(g, bx, by, 3); }, Tone(palette::kPaper, lit), 1);
            }
        }
        Flat(
            cr, [=](cairo_t* g) { RoundedRect(g, x + 6, top - 5, endWidth - 12, 7, 3); },
            palette::kCharcoal, 1.2);
    });
    SoundArcs(cr, kCx, top - 6, -M_PI / 2, frame);
    RisingNote(cr, frame, {16, 70}, {20, 48});
}

// One frame of instrument c.param: frame 0 at rest, frames 1 to 3 playing.
void Player(cairo_t* cr, const SCanvas& c)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (c.frame > 0) PlayingLight(cr);
    using Draw = void (*)(cairo_t*, int);
    const Draw players[9] = {Violin, Trumpet,   Snare,     Flute,    Guitar,
                             Cello,  Xylophone, Saxophone, Accordion};
    players[c.param](cr, c.frame);
}

// --- The hall. ---
//
// The game seats the instruments with the top-left corners of their pictures at x 80, 221,
// 362, 503 and 644, y 80 (the back row, on a riser) and at x 80, 221, 362 and 503, y 290 (the
// front row, on the floor). Each seat is a plain low podium, whose top lies at y 184 of the
// seat's picture, where the instrument stands, so an empty seat still reads as a place.
// Right of the front row stands the conductor's stand. The frame of the game covers the edge
// of the picture and the panel below y 564.

constexpr double kSeatX[5] = {80, 221, 362, 503, 644};
constexpr double kBackRowY = 80, kFrontRowY = 290;
constexpr double kRiserTop = 240, kRiserEdge = 286, kRiserFoot = 306;
constexpr double kStageEdge = 528;
constexpr uint32_t kWall = 0x8f9ba5;
constexpr uint32_t kDrape = 0x6f5d78;
constexpr uint32_t kBoards = 0xcdb99b;

// The back wall: calm blue-grey panels, softly lit behind the back row.
void Wall(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, 800, kRiserTop + 2);
    SetVertical(cr, 0, Mix(Hex(kWall), Hex(palette::kInk), 0.18), kRiserTop, Hex(kWall));
    cairo_fill(cr);
    for (int i = 0; i < 10; ++i) {
        const double x = i * 80;
        if (i % 2) {
            Fill(
                cr, [=](cairo_t* g) { cairo_rectangle(g, x, 44, 80, kRiserTop - 56); },
                Hex(palette::kPaper, 0.04));
        }
        Line(cr, x, 44, x, kRiserTop - 12, Hex(palette::kInk, 0.07), 1.5);
    }
    // A plain skirting along the foot of the wall.
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, kRiserTop - 12, 800, 12); },
        Mix(Hex(kWall), Hex(palette::kInk), 0.25));
    for (const double x : kSeatX) {
        cairo_save(cr);
        cairo_translate(cr, x + 65, kBackRowY + 120);
        cairo_scale(cr, 0.75, 1);
        SetRadialFade(cr, 0, 0, 0, 0, 0, 110, Hex(0xfff2d6, 0.22));
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

// Boards running across between top and bottom, in soft seams.
void Boards(cairo_t* cr, double top, double bottom, double step)
{
    for (double y = top + step; y < bottom; y += step) {
        Line(cr, -2, y, 802, y, Hex(palette::kInk, 0.07), 1.2);
    }
}

// The riser of the back row and the stage floor below it.
void Floors(cairo_t* cr)
{
    cairo_rectangle(cr, 0, kRiserTop, 800, kRiserEdge - kRiserTop);
    SetVertical(cr, kRiserTop, Mix(Hex(kBoards), Hex(kWall), 0.35), kRiserEdge, Hex(kBoards));
    cairo_fill(cr);
    Boards(cr, kRiserTop, kRiserEdge, 11);
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, kRiserEdge, 800, kRiserFoot - kRiserEdge); },
        Hex(0x8d7862));
    Line(cr, -2, kRiserEdge + 1, 802, kRiserEdge + 1, Hex(0xe3d7bd), 2);
    cairo_rectangle(cr, 0, kRiserFoot, 800, kStageEdge - kRiserFoot);
    SetVertical(cr, kRiserFoot, Mix(Hex(kBoards), Hex(0x8d7862), 0.35), kStageEdge, Hex(kBoards));
    cairo_fill(cr);
    Boards(cr, kRiserFoot, kStageEdge, 18);
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, kStageEdge, 800, 600 - kStageEdge); },
        Hex(0x6f5f52));
    Line(cr, -2, kStageEdge + 1, 802, kStageEdge + 1, Hex(0xe3d7bd), 2);
}

// The plain low podium of a seat whose picture has its top-left corner at (x, y).
void SeatPodium(cairo_t* cr, double x, double y)
{
    const double cx = x + kCx, top = y + kStand, rx = 47, ry = 7, height = 7;
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx, top + height + 2, rx + 6, ry + 2); },
        Hex(palette::kInk, 0.12));
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, 1, 0.2);
    SetRadialFade(cr, 0, 0, 0, 0, 0, 70, Hex(0xfff2d6, 0.35));
    cairo_paint(cr);
    cairo_restore(cr);
    const auto side = [=](cairo_t* g) {
        cairo_move_to(g, cx - rx, top);
        cairo_line_to(g, cx - rx, top + height);
        cairo_save(g);
        cairo_translate(g, cx, top + height);
        cairo_scale(g, rx, ry);
        cairo_arc_negative(g, 0, 0, 1, M_PI, 0);
        cairo_restore(g);
        cairo_line_to(g, cx + rx, top);
        cairo_close_path(g);
    };
    Flat(cr, side, 0x6f6a66, 1);
    Flat(
        cr, [=](cairo_t* g) { Ellipse(g, cx, top, rx, ry); }, 0x9a948c, 1);
}

// The conductor's stand in the free corner: a low step and a music stand with a score.
void ConductorStand(cairo_t* cr)
{
    const double cx = 700, top = 446, foot = 488;
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx, foot + 1, 58, 7); }, Hex(palette::kInk, 0.12));
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 48, top + 8, 96, foot - top - 8); }, 0x6f6a66,
        1);
    Flat(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{cx - 42, top}, {cx + 42, top}, {cx + 48, top + 8}, {cx - 48, top + 8}});
        },
        0x9a948c, 1);
    const SColour steel = Hex(palette::kSlate);
    for (const double dx : {-20.0, 20.0}) {
        Rod(cr, {cx, top - 16}, {cx + dx, top + 2}, 2.4, steel, 1);
    }
    Rod(cr, {cx, top}, {cx, 356}, 3, steel, 1);
    Flat(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{cx - 40, 322}, {cx + 40, 322}, {cx + 44, 360}, {cx - 44, 360}});
        },
        palette::kSlate, 1.2);
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 36, 316, 72, 38); }, palette::kPaper, 1.1);
    Line(cr, cx, 316, cx, 354, Hex(palette::kInk, 0.35), 1);
    for (const double side : {-1.0, 1.0}) {
        for (int staff = 0; staff < 3; ++staff) {
            for (int line = 0; line < 3; ++line) {
                const double y = 323 + staff * 10 + line * 2.4;
                Line(cr, cx + side * 5, y, cx + side * 31, y, Hex(palette::kSlate, 0.55), 0.6);
            }
        }
    }
    Rod(cr, {cx - 44, 358}, {cx + 44, 358}, 3, steel, 1);
}

// One side curtain, hanging straight in soft folds; side -1 is the left one.
void SideCurtain(cairo_t* cr, double side, double width)
{
    const double x0 = side < 0 ? 0 : 800 - width;
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x0, 0, width, kStageEdge); }, Hex(kDrape));
    for (double x = x0 + 9; x < x0 + width - 4; x += 14) {
        Line(cr, x, 40, x, kStageEdge, Hex(palette::kInk, 0.12), 3);
    }
    const double edge = side < 0 ? width : 800 - width;
    Line(cr, edge, 0, edge, kStageEdge, Hex(palette::kInk, 0.3), 1.4);
}

void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Wall(cr);
    Floors(cr);
    for (const double x : kSeatX) SeatPodium(cr, x, kBackRowY);
    for (int i = 0; i < 4; ++i) SeatPodium(cr, kSeatX[i], kFrontRowY);
    ConductorStand(cr);
    SideCurtain(cr, -1, 62);
    SideCurtain(cr, 1, 40);
    // The plain valance along the top.
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 0, 800, 44); }, Hex(kDrape));
    Line(cr, -2, 40, 802, 40, Mix(Hex(kDrape), Hex(palette::kPaper), 0.25), 2);
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 44, 800, 5); }, Hex(palette::kInk, 0.12));
}

// The rows: the hall and the nine instruments "1a.png" to "9d.png" (a at rest, b to d
// playing).
std::vector<std::vector<SPicture>> Rows()
{
    std::vector<std::vector<SPicture>> rows = {
        Picture("gfx2\\orchestra\\background.jpg", 800, 600, Background),
    };
    constexpr int kFrames = 4;
    for (int k = 0; k < 9; ++k) {
        for (int f = 0; f < kFrames; ++f) {
            const std::string name =
                "gfx2\\orchestra\\" + std::to_string(k + 1) + static_cast<char>('a' + f) + ".png";
            SPicture picture = Picture(name, 130, 200, Player, k)[0];
            picture.frame = f;
            picture.frames = kFrames;
            rows.push_back({picture});
        }
    }
    return rows;
}

const CPictureTable kCalmOrchestra(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures::calm
