// The Orchestra game's pictures of "gfx\orchestra\": the concert stage with the chairs of its
// nine seats, and the nine musicians, each playing an instrument of its own shape (violin,
// trumpet, drum, flute, guitar, cello, xylophone, saxophone, accordion) in four frames, "1a.png"
// to "9d.png"; and the scene of its button on the day menu, "gfx\menu\game04a.png" to
// "game04c.png", in the tile of menu_tile.h: a violin, a trumpet and a drum on a stage between
// red curtains.
//
// The game seats five, seven or nine of the musicians at random and lets them play one after
// the other, each musician's frames turning every 250 ms while its instrument sounds; the child
// then clicks them in the same order. Frame a is also the musician at rest, holding the
// instrument ready; frames b to d play, with notes rising from the instrument.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "menu_tile.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

// The colour of the game's frame on its screen, and of the rim of its button.
constexpr uint32_t kFrame = 0x8e5bd6;

// One side of the curtain; side -1 is the left one.
void Curtain(cairo_t* cr, double side)
{
    const auto mx = [side](double x) { return side < 0 ? x : kSceneWidth - x; };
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

// The violin standing on its end, its body round the origin and its scroll at the top
// (y -51): varnished wood, the black fingerboard, f-holes, bridge and strings.
void ViolinBody(cairo_t* cr)
{
    const SShade& wood = Shade(0xd27a34);
    const SShade& ebony = Shade(0x4a3b48);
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

// The violin with its bow lying behind it.
void Violin(cairo_t* cr)
{
    Line(cr, -22, 26, 20, -44, Shade(0x9a6236).dark, 2.6);
    Line(cr, -22, 26, 20, -44, Shade(0x9a6236).base, 1.4);
    Line(cr, -19, 27, 22, -41, Hex(0xf4ecd8), 1);
    ViolinBody(cr);
}

// The trumpet lying level, its mouthpiece on the left (x -33) and its bell opening to the
// right (x 28); pressed is the valve held down (0 to 2 from the mouthpiece, -1 none).
void Trumpet(cairo_t* cr, int pressed = -1)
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
    for (int i = 0; i < 3; ++i) {
        const double x = -12.0 + 5 * i, down = i == pressed ? 2.5 : 0;
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 1.8, -10 + down, 3.6, 8 - down, 1); }, brass,
            -10 + down, -2, 0.9);
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 2.5, -12.5 + down, 5, 2.8, 1.2); },
            Shade(0xfff1c9), -12.5 + down, -9.7 + down, 0.8);
    }
    Gloss(cr, bell, 8, -12, 20, 10, 0.5);
}

// The drum: a red shell with cream cords zigzagging between gold hoops, its cream head at top
// (an ellipse 24 by 6.5 round (cx, top)), 22 pixels high.
void DrumShell(cairo_t* cr, double cx, double top)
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
}

// The drum with its sticks resting across the head.
void Drum(cairo_t* cr, double cx, double top)
{
    DrumShell(cr, cx, top);
    for (const auto& [x0, y0, x1, y1] :
         {std::tuple{cx - 16, top - 1, cx + 14, top - 15}, {cx - 6, top + 2, cx + 22, top - 9}}) {
        Line(cr, x0, y0, x1, y1, Shade(0xc8874a).dark, 3.2);
        Line(cr, x0, y0, x1, y1, Shade(0xe8b57c).base, 1.8);
        Disc(cr, x1, y1, 2.2, Shade(0xe8b57c).light, Shade(0xc8874a).dark, 0.9);
    }
}

void OrchestraScene(cairo_t* cr)
{
    Stops(cr, 0, 104, {{0, 0x34336f}, {1, 0x6a57b4}});
    cairo_paint(cr);
    // The spotlight on the stage.
    SetRadialFade(cr, 70, 84, 4, 70, 80, 62, SColour{1, 0.96, 0.82, 0.55});
    cairo_paint(cr);
    // The stage floor with its lit front edge.
    const SShade& wood = Shade(0xc8874a);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 104, kSceneWidth + 4, 30); }, wood, 104,
        kSceneHeight, 1.2);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 121, kSceneWidth + 4, 12); }, Shade(0x9a6236),
        121, kSceneHeight, 1.2);
    cairo_new_path(cr);
    for (double x = 12; x < kSceneWidth; x += 22) {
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
        cairo_line_to(g, kSceneWidth + 2, -2);
        cairo_line_to(g, kSceneWidth + 2, 9);
        for (int i = 7; i >= 0; --i) {
            const double w = (kSceneWidth + 4) / 8;
            cairo_arc(g, -2 + w * (i + 0.5), 9, w / 2, 0, M_PI);
        }
        cairo_close_path(g);
    };
    SoftShadow(cr, valance, 0, 2, 4, 0.4);
    ShadedSurface(cr, valance, Shade(0xd83a44), 0, 18, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, -2, 6);
    cairo_line_to(cr, kSceneWidth + 2, 6);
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

// --- The people. ---
//
// Every musician sits on the chair of its seat, drawn in the background: a picture 130 x 200
// with the chair's seat at y 130 to 147 and its feet at y 196, so each musician is drawn
// sitting there, the shoes on the floor at the foot of the picture.

using Pt = std::pair<double, double>;

constexpr double kSeatTop = 130;  // the top of the chair's cushion in a seat's picture
constexpr double kFloor = 196;    // where the chair's feet and the shoes stand

Pt Lerp(Pt a, Pt b, double t)
{
    return {a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t};
}

// The point p turned by angle round the centre c.
Pt Turned(Pt p, Pt c, double angle)
{
    const double dx = p.first - c.first, dy = p.second - c.second;
    return {c.first + dx * std::cos(angle) - dy * std::sin(angle),
            c.second + dx * std::sin(angle) + dy * std::cos(angle)};
}

void PolylinePath(cairo_t* cr, std::initializer_list<Pt> points)
{
    cairo_new_path(cr);
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) {
            cairo_move_to(cr, x, y);
            first = false;
        } else {
            cairo_line_to(cr, x, y);
        }
    }
}

// A round-ended band along the points, outlined in the dark shade: an arm, a leg, a stick.
void Limb(cairo_t* cr, std::initializer_list<Pt> points, double width, const SShade& shade,
          double rim = 1.4)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    PolylinePath(cr, points);
    SetColour(cr, shade.dark);
    cairo_set_line_width(cr, width + 2 * rim);
    cairo_stroke(cr);
    PolylinePath(cr, points);
    SetColour(cr, shade.base);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

enum class EHair {
    Ponytail,  // pulled back into a tail on the left, with a fringe
    Spiky,     // short with a spiky fringe
    Curly,     // short and curly
    Bob,       // straight to the jaw with a straight fringe
    Swept,     // short, swept to one side
    Bun,       // pulled back into a bun on top
    Puffs,     // two round puffs on top, parted in the middle
    Cap,       // short under a flat cap
    Bowl,      // a round cut with a soft fringe
};

enum class EFace {
    Smile,    // eyes open, a small smile
    Joy,      // eyes shut with delight, the mouth open
    Blow,     // cheeks puffed, blowing
    BlowJoy,  // cheeks puffed, the eyes shut
    Sing,     // eyes open, the mouth open
    Calm,     // eyes shut, a small smile
};

// How a musician looks: skin, hair and clothes.
struct SLook {
    uint32_t skin, hair, shirt, legs, shoes, accent;
    EHair style;
    bool dress = false;         // a dress over the knees, the legs in tights
    bool shortSleeves = false;  // bare forearms
    bool glasses = false, beard = false, freckles = false;
    bool stripes = false;  // a sailor's shirt, striped in the accent colour
};

// --- The head, in units of its radius round its centre. ---

void HairBehind(cairo_t* cr, const SLook& look, const SShade& hair, double outline)
{
    switch (look.style) {
        case EHair::Ponytail: {
            ShadedSurface(
                cr,
                [](cairo_t* g) {
                    cairo_move_to(g, -0.4, -0.88);
                    cairo_curve_to(g, -1.2, -1.05, -1.55, -0.3, -1.38, 0.45);
                    cairo_curve_to(g, -1.3, 0.85, -1.15, 1.1, -1.02, 1.28);
                    cairo_curve_to(g, -1.08, 0.85, -1.02, 0.3, -0.72, -0.1);
                    cairo_close_path(g);
                },
                hair, -1, 1.3, outline);
            cairo_new_path(cr);
            cairo_move_to(cr, -0.95, -0.55);
            cairo_curve_to(cr, -1.2, -0.2, -1.22, 0.3, -1.14, 0.8);
            SetColour(cr, WithAlpha(hair.dark, 0.5));
            StrokeWidth(cr, outline * 0.9);
            ShadedSurface(
                cr, [](cairo_t* g) { Ellipse(g, -0.86, -0.7, 0.16, 0.2); }, Shade(look.accent),
                -0.9, -0.5, outline);
            break;
        }
        case EHair::Bob:
            Blob(
                cr,
                [](cairo_t* g) {
                    Ellipse(g, 0, -0.12, 1.1, 1.02);
                    RoundedRect(g, -1.08, -0.3, 2.16, 1.12, 0.35);
                },
                hair, -1.1, 0.8, outline);
            break;
        case EHair::Bun:
            ShadedSurface(
                cr, [](cairo_t* g) { Circle(g, 0.05, -1.02, 0.4); }, hair, -1.42, -0.62, outline);
            cairo_new_path(cr);
            cairo_arc(cr, 0.05, -1.02, 0.22, 1.1 * M_PI, 1.8 * M_PI);
            SetColour(cr, WithAlpha(hair.dark, 0.55));
            StrokeWidth(cr, outline * 0.9);
            break;
        case EHair::Puffs:
            for (const double side : {-1.0, 1.0}) {
                Blob(
                    cr,
                    [side](cairo_t* g) {
                        for (int i = 0; i < 8; ++i) {
                            const double a = i * M_PI / 4;
                            Circle(g, side * 0.86 + 0.3 * std::cos(a), -0.86 + 0.3 * std::sin(a),
                                   0.2);
                        }
                        Circle(g, side * 0.86, -0.86, 0.32);
                    },
                    hair, -1.4, -0.36, outline);
                ShadedSurface(
                    cr,
                    [side](cairo_t* g) {
                        cairo_save(g);
                        cairo_translate(g, side * 0.6, -0.62);
                        cairo_rotate(g, side * -0.8);
                        RoundedRect(g, -0.18, -0.07, 0.36, 0.14, 0.07);
                        cairo_restore(g);
                    },
                    Shade(look.accent), -0.72, -0.52, outline);
            }
            break;
        default:
            break;
    }
}

void HairOnTop(cairo_t* cr, const SLook& look, const SShade& hair, double outline)
{
    PathFn path;
    switch (look.style) {
        case EHair::Ponytail:
            path = [](cairo_t* g) {
                cairo_move_to(g, -0.94, 0.12);
                cairo_curve_to(g, -1.08, -0.8, -0.5, -1.14, 0.02, -1.1);
                cairo_curve_to(g, 0.62, -1.08, 1.08, -0.76, 0.93, 0.1);
                cairo_curve_to(g, 0.84, -0.16, 0.72, -0.4, 0.52, -0.5);
                cairo_curve_to(g, 0.22, -0.3, -0.16, -0.3, -0.4, -0.56);
                cairo_curve_to(g, -0.62, -0.36, -0.84, -0.16, -0.94, 0.12);
                cairo_close_path(g);
            };
            break;
        case EHair::Spiky:
            path = [](cairo_t* g) {
                cairo_move_to(g, -0.95, 0.08);
                cairo_curve_to(g, -1.04, -0.86, -0.44, -1.16, 0.06, -1.12);
                cairo_curve_to(g, 0.66, -1.1, 1.06, -0.74, 0.95, 0.08);
                cairo_line_to(g, 0.8, -0.3);
                cairo_line_to(g, 0.56, -0.4);
                cairo_line_to(g, 0.4, -0.28);
                cairo_line_to(g, 0.16, -0.48);
                cairo_line_to(g, -0.06, -0.32);
                cairo_line_to(g, -0.32, -0.5);
                cairo_line_to(g, -0.52, -0.32);
                cairo_line_to(g, -0.78, -0.36);
                cairo_close_path(g);
            };
            break;
        case EHair::Curly:
            Blob(
                cr,
                [](cairo_t* g) {
                    Ellipse(g, 0, -0.62, 0.86, 0.5);
                    for (int i = 0; i <= 10; ++i) {
                        const double a = M_PI * (0.95 + 1.1 * i / 10);
                        Circle(g, 0.86 * std::cos(a), -0.28 + 0.82 * std::sin(a), 0.25);
                    }
                },
                hair, -1.35, -0.1, outline);
            // Little curls on the crown.
            cairo_new_path(cr);
            for (const auto& [x, y] : {Pt{-0.45, -0.75},
                                       {0.05, -0.92},
                                       {0.5, -0.7},
                                       {-0.1, -0.5},
                                       {0.38, -0.42},
                                       {-0.6, -0.36}}) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, 0.12, 0.3 * M_PI, 1.6 * M_PI);
            }
            SetColour(cr, WithAlpha(hair.light, 0.6));
            StrokeWidth(cr, outline * 0.9);
            return;
        case EHair::Bob:
            path = [](cairo_t* g) {
                cairo_move_to(g, -0.93, 0.34);
                cairo_curve_to(g, -1.04, -0.7, -0.56, -1.12, 0, -1.12);
                cairo_curve_to(g, 0.56, -1.12, 1.04, -0.7, 0.93, 0.34);
                cairo_line_to(g, 0.8, 0.34);
                cairo_curve_to(g, 0.78, 0.0, 0.76, -0.2, 0.72, -0.36);
                cairo_curve_to(g, 0.3, -0.3, -0.3, -0.3, -0.72, -0.36);
                cairo_curve_to(g, -0.76, -0.2, -0.78, 0.0, -0.8, 0.34);
                cairo_close_path(g);
            };
            break;
        case EHair::Swept:
            path = [](cairo_t* g) {
                cairo_move_to(g, -0.95, 0.06);
                cairo_curve_to(g, -1.06, -0.88, -0.46, -1.2, 0.1, -1.16);
                cairo_curve_to(g, 0.72, -1.12, 1.1, -0.76, 0.95, 0.06);
                cairo_curve_to(g, 0.9, -0.22, 0.82, -0.4, 0.68, -0.48);
                cairo_curve_to(g, 0.36, -0.3, -0.06, -0.36, -0.28, -0.6);
                cairo_curve_to(g, -0.5, -0.36, -0.8, -0.28, -0.95, 0.06);
                cairo_close_path(g);
            };
            break;
        case EHair::Bun:
        case EHair::Puffs:
            path = [](cairo_t* g) {
                cairo_move_to(g, -0.93, 0.1);
                cairo_curve_to(g, -1.04, -0.8, -0.5, -1.1, 0, -1.1);
                cairo_curve_to(g, 0.5, -1.1, 1.04, -0.8, 0.93, 0.1);
                cairo_curve_to(g, 0.84, -0.3, 0.5, -0.52, 0.04, -0.62);
                cairo_curve_to(g, -0.5, -0.52, -0.84, -0.3, -0.93, 0.1);
                cairo_close_path(g);
            };
            break;
        case EHair::Cap: {
            for (const double side : {-1.0, 1.0}) {
                ShadedSurface(
                    cr, [side](cairo_t* g) { Ellipse(g, side * 0.84, -0.12, 0.16, 0.3); }, hair,
                    -0.4, 0.2, outline);
            }
            const SShade& cap = Shade(look.accent);
            ShadedSurface(
                cr,
                [](cairo_t* g) {
                    cairo_move_to(g, -0.97, -0.26);
                    cairo_curve_to(g, -1.0, -1.02, -0.4, -1.2, 0.08, -1.18);
                    cairo_curve_to(g, 0.66, -1.16, 1.06, -0.92, 0.98, -0.26);
                    cairo_close_path(g);
                },
                cap, -1.18, -0.26, outline);
            Line(cr, 0.02, -1.12, 0.02, -0.4, WithAlpha(cap.dark, 0.45), outline);
            ShadedSurface(
                cr,
                [](cairo_t* g) {
                    cairo_move_to(g, -0.98, -0.3);
                    cairo_curve_to(g, -0.6, -0.08, 0.6, -0.08, 0.98, -0.3);
                    cairo_curve_to(g, 0.6, -0.44, -0.6, -0.44, -0.98, -0.3);
                    cairo_close_path(g);
                },
                cap, -0.44, -0.1, outline);
            Disc(cr, 0.02, -1.16, 0.09, cap.light, cap.dark, outline);
            return;
        }
        case EHair::Bowl:
            path = [](cairo_t* g) {
                cairo_move_to(g, -0.96, 0.12);
                cairo_curve_to(g, -1.08, -0.84, -0.5, -1.16, 0, -1.14);
                cairo_curve_to(g, 0.5, -1.16, 1.08, -0.84, 0.96, 0.12);
                cairo_curve_to(g, 0.9, -0.1, 0.84, -0.26, 0.74, -0.34);
                cairo_curve_to(g, 0.6, -0.24, 0.44, -0.26, 0.34, -0.38);
                cairo_curve_to(g, 0.18, -0.26, -0.02, -0.28, -0.12, -0.4);
                cairo_curve_to(g, -0.26, -0.26, -0.46, -0.26, -0.56, -0.38);
                cairo_curve_to(g, -0.68, -0.26, -0.82, -0.2, -0.96, 0.12);
                cairo_close_path(g);
            };
            break;
    }
    ShadedSurface(cr, path, hair, -1.16, 0.2, outline);
    // The sheen of the hair.
    cairo_new_path(cr);
    cairo_arc(cr, -0.1, -0.3, 0.68, 1.22 * M_PI, 1.48 * M_PI);
    SetColour(cr, Hex(palette::kWhite, 0.35));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 0.09);
}

// Eyes with a glint or shut with delight, cheeks and the mouth.
void Features(cairo_t* cr, const SLook& look, EFace face, double px)
{
    const SShade& skin = Shade(look.skin);
    const SColour ink = Hex(palette::kInk);
    const SColour lips = Hex(0x9a4a3a);
    const bool shut = face == EFace::Joy || face == EFace::BlowJoy || face == EFace::Calm;
    const bool blow = face == EFace::Blow || face == EFace::BlowJoy;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double side : {-1.0, 1.0}) {
        const double ex = side * 0.33;
        if (shut) {
            cairo_new_path(cr);
            cairo_arc(cr, ex, 0.16, 0.13, 1.1 * M_PI, 1.9 * M_PI);
            SetColour(cr, ink);
            StrokeWidth(cr, std::max(0.07, 1.8 * px));
        } else {
            Fill(
                cr, [=](cairo_t* g) { Ellipse(g, ex, 0.1, 0.11, 0.14); }, ink);
            Fill(
                cr, [=](cairo_t* g) { Circle(g, ex + 0.04, 0.05, 0.045); }, Hex(palette::kWhite));
        }
        // The eyebrow.
        const SShade& brow = Shade(look.hair);
        cairo_new_path(cr);
        cairo_arc(cr, ex, look.glasses ? -0.12 : -0.02, 0.17, 1.3 * M_PI, 1.7 * M_PI);
        SetColour(cr, look.style == EHair::Bun ? Mix(brow.base, brow.dark, 0.6) : brow.dark);
        StrokeWidth(cr, std::max(0.06, 1.4 * px));
        if (blow) {
            // A puffed cheek.
            const auto cheek = [side](cairo_t* g) { Circle(g, side * 0.52, 0.47, 0.27); };
            Fill(cr, cheek, skin.base);
            Fill(
                cr, [side](cairo_t* g) { Circle(g, side * 0.52, 0.45, 0.2); },
                Hex(palette::kPink, 0.35));
            cairo_new_path(cr);
            cairo_arc(cr, side * 0.52, 0.47, 0.27, side > 0 ? -0.3 * M_PI : 0.55 * M_PI,
                      side > 0 ? 0.45 * M_PI : 1.3 * M_PI);
            SetColour(cr, WithAlpha(skin.dark, 0.55));
            StrokeWidth(cr, px * 1.1);
        } else {
            Fill(
                cr, [side](cairo_t* g) { Circle(g, side * 0.56, 0.4, 0.16); },
                Hex(palette::kPink, 0.35));
        }
        if (look.freckles) {
            cairo_new_path(cr);
            for (const auto& [fx, fy] : {Pt{0.46, 0.3}, {0.6, 0.26}, {0.54, 0.4}}) {
                Circle(cr, side * fx, fy, 0.03);
            }
            SetColour(cr, WithAlpha(skin.dark, 0.6));
            cairo_fill(cr);
        }
    }
    if (blow) {
        Fill(
            cr, [](cairo_t* g) { Ellipse(g, 0, 0.56, 0.1, 0.08); }, lips);
    } else if (face == EFace::Joy || face == EFace::Sing) {
        const auto mouth = [](cairo_t* g) {
            cairo_move_to(g, -0.28, 0.4);
            cairo_curve_to(g, -0.22, 0.76, 0.22, 0.76, 0.28, 0.4);
            cairo_curve_to(g, 0.1, 0.44, -0.1, 0.44, -0.28, 0.4);
            cairo_close_path(g);
        };
        Fill(cr, mouth, lips);
        cairo_save(cr);
        cairo_new_path(cr);
        mouth(cr);
        cairo_clip(cr);
        Fill(
            cr, [](cairo_t* g) { Ellipse(g, 0, 0.7, 0.18, 0.12); }, Hex(0xf28b8b));
        cairo_restore(cr);
    } else {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0.3, 0.3, 0.24 * M_PI, 0.76 * M_PI);
        SetColour(cr, lips);
        StrokeWidth(cr, std::max(0.08, 1.7 * px));
    }
    cairo_restore(cr);
}

// A head of radius r round (x, y), turned by tilt.
void Head(cairo_t* cr, const SLook& look, double x, double y, double r, double tilt, EFace face)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, r, r);
    const double px = 1 / r;
    const double outline = 1.4 * px;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const SShade& skin = Shade(look.skin);
    const SShade& hair = Shade(look.hair);
    HairBehind(cr, look, hair, outline);
    if (look.style != EHair::Bob) {
        for (const double side : {-1.0, 1.0}) {
            ShadedSurface(
                cr, [=](cairo_t* g) { Circle(g, side * 0.9, 0.14, 0.2); }, skin, -0.06, 0.34,
                outline);
        }
    }
    ShadedSurface(
        cr, [](cairo_t* g) { Ellipse(g, 0, 0.02, 0.9, 0.96); }, skin, -0.9, 0.98, outline);
    if (look.beard) {
        ShadedSurface(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, -0.86, 0.16);
                cairo_curve_to(g, -0.8, 0.8, -0.4, 1.06, 0, 1.06);
                cairo_curve_to(g, 0.4, 1.06, 0.8, 0.8, 0.86, 0.16);
                cairo_curve_to(g, 0.7, 0.5, 0.5, 0.5, 0.36, 0.46);
                cairo_curve_to(g, 0.2, 0.7, -0.2, 0.7, -0.36, 0.46);
                cairo_curve_to(g, -0.5, 0.5, -0.7, 0.5, -0.86, 0.16);
                cairo_close_path(g);
            },
            hair, 0.2, 1.06, outline);
    }
    HairOnTop(cr, look, hair, outline);
    Features(cr, look, face, px);
    if (look.glasses) {
        const SShade& rim = Shade(look.accent);
        cairo_new_path(cr);
        for (const double side : {-1.0, 1.0}) Circle(cr, side * 0.34, 0.1, 0.22);
        SetColour(cr, Hex(palette::kWhite, 0.25));
        cairo_fill_preserve(cr);
        cairo_move_to(cr, -0.12, 0.06);
        cairo_curve_to(cr, -0.05, 0.0, 0.05, 0.0, 0.12, 0.06);
        SetColour(cr, rim.dark);
        StrokeWidth(cr, 2.2 * px);
    }
    cairo_restore(cr);
}

// --- The body. ---

constexpr double kShoulderY = 88;

// The lower legs from the knees (cx -+ spread) to the shoes on the floor.
void Legs(cairo_t* cr, const SLook& look, double cx, double spread)
{
    GroundShadow(cr, cx, kFloor - 1, spread + 16, 3.5, 0.35);
    const SShade& legs = Shade(look.legs);
    const SShade& shoes = Shade(look.shoes);
    for (const double side : {-1.0, 1.0}) {
        const double x = cx + side * spread;
        Limb(cr, {{x, 146}, {x + side * 1.5, 184}}, 12.5, legs);
        if (look.dress) {
            ShadedSurface(
                cr, [=](cairo_t* g) { RoundedRect(g, x + side * 1.5 - 7.5, 178, 15, 7, 3); },
                Shade(palette::kWhite), 178, 185, 1.2);
        }
        const auto shoe = [=](cairo_t* g) {
            cairo_move_to(g, x + side * 2.5 - 10, 194);
            cairo_curve_to(g, x + side * 2.5 - 11.5, 186, x + side * 2.5 - 6, 182.5, x + side * 2.5,
                           182.5);
            cairo_curve_to(g, x + side * 2.5 + 6, 182.5, x + side * 2.5 + 11.5, 186,
                           x + side * 2.5 + 10, 194);
            cairo_close_path(g);
        };
        ShadedSurface(cr, shoe, shoes, 182, 195, 1.4);
        Gloss(cr, shoe, x + side * 2.5 - 7, 183, 12, 6, 0.45);
    }
}

// The thighs, seen end on from the front: the lap and the knees.
void Lap(cairo_t* cr, const SLook& look, double cx, double spread)
{
    if (look.dress) return;
    Blob(
        cr,
        [=](cairo_t* g) {
            Ellipse(g, cx, 136, 24, 11);
            for (const double side : {-1.0, 1.0}) Ellipse(g, cx + side * spread, 143, 12, 9.5);
        },
        Shade(look.legs), 125, 152, 1.4);
    Line(cr, cx, 138, cx, 146, WithAlpha(Shade(look.legs).dark, 0.6), 1.2);
}

// The body from the shoulders to the seat (with the skirt of a dress down over the knees), the
// neck above it.
void Torso(cairo_t* cr, const SLook& look, double cx, double hem = 0)
{
    const SShade& skin = Shade(look.skin);
    const SShade& shirt = Shade(look.shirt);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 6.5, 64, 13, 22, 5); }, skin, 64, 86, 1.4);
    const double spread = hem > 0 ? hem : 34;
    const auto body = [=, &look](cairo_t* g) {
        cairo_move_to(g, cx - 23, 140);
        cairo_line_to(g, cx - 24.5, 94);
        cairo_curve_to(g, cx - 24.5, 84, cx - 18, 79.5, cx - 9, 79.5);
        cairo_line_to(g, cx + 9, 79.5);
        cairo_curve_to(g, cx + 18, 79.5, cx + 24.5, 84, cx + 24.5, 94);
        cairo_line_to(g, cx + 23, 140);
        cairo_close_path(g);
        if (look.dress) {
            cairo_move_to(g, cx + 21, 116);
            cairo_curve_to(g, cx + spread * 0.8, 130, cx + spread, 146, cx + spread, 157);
            cairo_curve_to(g, cx + spread * 0.4, 161, cx - spread * 0.4, 161, cx - spread, 157);
            cairo_curve_to(g, cx - spread, 146, cx - spread * 0.8, 130, cx - 21, 116);
            cairo_close_path(g);
        }
    };
    Blob(cr, body, shirt, 78, look.dress ? 160 : 140, 1.4);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    if (look.stripes) {
        cairo_new_path(cr);
        for (double y = 92; y < 142; y += 9) cairo_rectangle(cr, cx - 30, y, 60, 4);
        SetColour(cr, Shade(look.accent).base);
        cairo_fill(cr);
    }
    if (look.dress) {
        // The waist of the dress and the pleats of the skirt.
        Line(cr, cx - 24, 117, cx + 24, 117, WithAlpha(shirt.dark, 0.7), 1.3);
        for (const double t : {-0.55, 0.0, 0.55}) {
            Line(cr, cx + t * 16, 124, cx + t * spread * 0.9, 156, WithAlpha(shirt.dark, 0.35),
                 1.1);
        }
    }
    // The neck opening.
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx, 79, 8, 6); }, skin.base);
    cairo_new_path(cr);
    cairo_arc(cr, cx, 79, 8, 0, M_PI);
    SetColour(cr, shirt.dark);
    StrokeWidth(cr, 1.3);
    cairo_restore(cr);
    Gloss(cr, body, cx - 22, 80, 30, 30, 0.3);
}

// An arm from the shoulder by the elbow to the wrist; the hand is drawn by Hand.
void Arm(cairo_t* cr, const SLook& look, Pt shoulder, Pt elbow, Pt hand)
{
    const SShade& shirt = Shade(look.shirt);
    const SShade& skin = Shade(look.skin);
    if (look.shortSleeves) {
        Limb(cr, {shoulder, elbow, hand}, 9.5, skin);
        Limb(cr, {shoulder, Lerp(shoulder, elbow, 0.6)}, 13, shirt);
    } else {
        Limb(cr, {shoulder, elbow, Lerp(elbow, hand, 0.8)}, 11, shirt);
    }
    if (look.stripes) {
        // The stripes round the sleeve.
        cairo_save(cr);
        const double dashes[] = {3.5, 4.5};
        cairo_set_dash(cr, dashes, 2, 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        PolylinePath(cr, {shoulder, elbow, Lerp(elbow, hand, 0.8)});
        SetColour(cr, Shade(look.accent).base);
        StrokeWidth(cr, look.shortSleeves ? 0 : 11);
        cairo_restore(cr);
    }
}

void Hand(cairo_t* cr, const SLook& look, Pt at, double r = 6)
{
    const SShade& skin = Shade(look.skin);
    ShadedSurface(
        cr, [=](cairo_t* g) { Circle(g, at.first, at.second, r); }, skin, at.second - r,
        at.second + r, 1.3);
}

// Music notes rising from the instrument while it plays: the note k appears in frame k + 1
// at its place and rises and fades in the frame after, always inside the picture.
struct SNote {
    double x, y;
    uint32_t colour;
    bool pair;
};
void PlayingNotes(cairo_t* cr, int frame, std::initializer_list<SNote> notes)
{
    constexpr double kSize = 5.2;
    int k = 0;
    for (const SNote& note : notes) {
        const int age = frame - 1 - k++;
        if (age < 0) break;
        if (age > 1) continue;
        const double right = note.pair ? 18.5 : 13;
        const double x = std::clamp(note.x + age * 2, 7.0, 127 - right);
        const double y = std::max(note.y - age * 10, 20.0);
        cairo_push_group(cr);
        Note(cr, x, y, kSize, note.colour, note.pair);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 1 - 0.35 * age);
    }
}

// Short strokes round a point where a stick or a mallet strikes.
void Strike(cairo_t* cr, double x, double y, double r, SColour colour)
{
    cairo_new_path(cr);
    for (const double a : {-2.6, -1.9, -1.2, -0.5}) {
        cairo_move_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
        cairo_line_to(cr, x + std::cos(a) * r * 1.7, y + std::sin(a) * r * 1.7);
    }
    SetColour(cr, colour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 2);
}

// The three frames in which a musician plays, after the resting frame 0.
bool Playing(int frame)
{
    return frame > 0;
}

// --- The instruments in the musicians' hands. ---

// A bow from the frog (in the hand) to its tip: the brown stick, the pale hair under it and
// the black frog.
void Bow(cairo_t* cr, Pt frog, Pt tip)
{
    const double dx = tip.first - frog.first, dy = tip.second - frog.second;
    const double length = std::hypot(dx, dy);
    const double nx = -dy / length, ny = dx / length;
    Limb(cr, {{frog.first + nx * 3, frog.second + ny * 3}, {tip.first + nx * 1, tip.second + ny}},
         1.4, Shade(0xf4ecd8), 0.7);
    Limb(cr, {frog, tip}, 2.4, Shade(0x8a4f2a), 0.8);
    cairo_save(cr);
    cairo_translate(cr, frog.first + dx / length * 4 + nx * 1.5,
                    frog.second + dy / length * 4 + ny * 1.5);
    cairo_rotate(cr, std::atan2(dy, dx));
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -5, -3, 10, 6, 1.5); }, Shade(0x4a3b48), -3, 3, 1);
    cairo_restore(cr);
    Disc(cr, tip.first + nx * 0.5, tip.second + ny * 0.5, 1.8, Hex(0xf4ecd8), Shade(0x8a4f2a).dark,
         0.8);
}

// A silver tube from a to b, width wide, with its outline and a gleam along its top.
void Tube(cairo_t* cr, Pt a, Pt b, double width, const SShade& metal)
{
    Limb(cr, {a, b}, width, metal, 1.2);
    const double dx = b.first - a.first, dy = b.second - a.second;
    const double length = std::hypot(dx, dy);
    const double nx = dy / length * width * 0.22, ny = -dx / length * width * 0.22;
    Line(cr, a.first + nx + dx * 0.04, a.second + ny + dy * 0.04, b.first + nx - dx * 0.04,
         b.second + ny - dy * 0.04, Hex(palette::kWhite, 0.7), width * 0.28);
}

// --- The nine musicians. ---

// 1. A girl with a ginger ponytail in a green dress, playing the violin: the bow slides up
// and down across the strings.
const SLook kViolinist{.skin = 0xffdcc2,
                       .hair = 0xe07a3c,
                       .shirt = palette::kGreen,
                       .legs = 0xfff1dc,
                       .shoes = 0xd8433a,
                       .accent = palette::kYellow,
                       .style = EHair::Ponytail,
                       .dress = true};

void Violinist(cairo_t* cr, int frame)
{
    const SLook& look = kViolinist;
    const double cx = 56;
    const double shift[4] = {0, -10, 9, -3};
    const double tilt[4] = {0.14, 0.2, 0.1, 0.18};
    const EFace face[4] = {EFace::Smile, EFace::Joy, EFace::Smile, EFace::Joy};
    Legs(cr, look, cx, 11);
    Torso(cr, look, cx);
    // The left arm reaching up to the neck of the violin; the hand slides along it.
    const double slide[4] = {0, 2, -2, 1};
    const Pt neckHand{112 + slide[frame] * 0.9, 62 - slide[frame] * 0.42};
    Arm(cr, look, {cx + 19, kShoulderY}, {104, 106}, neckHand);
    Head(cr, look, cx, 50, 23, tilt[frame], face[frame]);
    // The violin rests under the chin and points up to the right.
    Scaled(cr, 83.7, 71.3, 0.86, [&] {
        cairo_rotate(cr, 1.134);
        ViolinBody(cr);
    });
    Hand(cr, look, neckHand, 5.5);
    // The bow arm and the bow, moved along the bow's own line across the strings.
    const Pt along{0.36, -0.93};
    const double d = shift[frame];
    const Pt frog{60 + along.first * d, 128 + along.second * d};
    const Pt tip{frog.first + along.first * 106, frog.second + along.second * 106};
    Arm(cr, look, {cx - 19, kShoulderY}, {26 + d * 0.3, 116 - d * 0.4}, frog);
    Bow(cr, frog, tip);
    Hand(cr, look, {frog.first - 1, frog.second + 1}, 6);
    PlayingNotes(cr, frame,
                 {{112, 42, palette::kYellow, false},
                  {8, 22, palette::kPink, true},
                  {110, 36, palette::kBlue, false}});
}

// 2. A boy with short curly hair in a blue shirt, playing the trumpet: he puffs his cheeks,
// lifts the bell and presses the valves.
const SLook kTrumpeter{.skin = 0x8d5a3b,
                       .hair = 0x2f2a33,
                       .shirt = palette::kBlue,
                       .legs = 0x4a5a7a,
                       .shoes = 0x6b4330,
                       .accent = palette::kYellow,
                       .style = EHair::Curly,
                       .shortSleeves = true};

void Trumpeter(cairo_t* cr, int frame)
{
    const SLook& look = kTrumpeter;
    const double cx = 52;
    const double lift[4] = {-0.1, -0.18, -0.28, -0.14};
    const EFace face[4] = {EFace::Smile, EFace::Blow, EFace::BlowJoy, EFace::Blow};
    const int valve[4] = {-1, 0, 2, 1};
    Legs(cr, look, cx, 12);
    Torso(cr, look, cx);
    Lap(cr, look, cx, 12);
    const Pt lips{cx, 50 + 0.56 * 23};
    const double a = lift[frame], scale = 1.1;
    // A point of the trumpet (in the coordinates of Trumpet) where the picture has it.
    const auto at = [&](double x, double y) {
        return Turned({lips.first + scale * (x + 33.5), lips.second + scale * (y + 0.8)}, lips, a);
    };
    // The trumpet is held from below, one hand under the valves, the other under the loop.
    const Pt near = at(-9, 7), far = at(6, 7);
    Arm(cr, look, {cx - 19, kShoulderY}, {22, 100}, near);
    Arm(cr, look, {cx + 19, kShoulderY}, {100, 106}, far);
    Head(cr, look, cx, 50, 23, a * 0.3, face[frame]);
    cairo_save(cr);
    cairo_translate(cr, lips.first, lips.second);
    cairo_rotate(cr, a);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, 33.5, 0.8);
    Trumpet(cr, valve[frame]);
    cairo_restore(cr);
    Hand(cr, look, near, 5.5);
    Hand(cr, look, far, 5.5);
    const Pt bell = at(26, -14);
    PlayingNotes(cr, frame,
                 {{bell.first - 6, bell.second - 6, palette::kYellow, false},
                  {8, 46, palette::kTeal, true},
                  {bell.first - 12, bell.second - 10, palette::kPink, false}});
}

// 3. A boy with blond spiky hair in a yellow shirt, playing the drum: the sticks go up and
// come down on the head in turn.
const SLook kDrummer{.skin = 0xf3c6a0,
                     .hair = 0xf0b73a,
                     .shirt = palette::kYellow,
                     .legs = 0x4f7fc0,
                     .shoes = 0xeef2f7,
                     .accent = palette::kRed,
                     .style = EHair::Spiky,
                     .shortSleeves = true};

// A drumstick from the hand to its tip, the hand's grip a little up from the end.
void Stick(cairo_t* cr, Pt hand, Pt tip)
{
    const Pt butt = Lerp(tip, hand, 1.18);
    Limb(cr, {butt, tip}, 3, Shade(0xe8b57c), 1);
    Disc(cr, tip.first, tip.second, 2.6, Shade(0xf4d6ae).base, Shade(0xc8874a).dark, 1);
}

void Drummer(cairo_t* cr, int frame)
{
    const SLook& look = kDrummer;
    const double cx = 65, top = 124;
    const EFace face[4] = {EFace::Smile, EFace::Sing, EFace::Joy, EFace::Sing};
    const double bob[4] = {0, 1.5, 0, 1.5};
    const double tilt[4] = {0, 0.07, -0.07, 0.03};
    Legs(cr, look, cx, 15);
    Torso(cr, look, cx);
    Lap(cr, look, cx, 15);
    Head(cr, look, cx, 50 + bob[frame], 23, tilt[frame], face[frame]);
    // The stand: three silver legs under the drum.
    const SShade& steel = Shade(0xb4bfcc);
    for (const double fx : {40.0, 90.0}) Limb(cr, {{cx, 168}, {fx, 195}}, 2.6, steel, 1);
    Limb(cr, {{cx, 160}, {cx, 193}}, 3.2, steel, 1);
    Scaled(cr, cx, top, 1.45, [&] { DrumShell(cr, 0, 0); });
    // Where each hand is, and where its stick points; a stick striking the head.
    struct SGrip {
        Pt hand, tip;
        bool strikes;
    };
    const SGrip grips[4][2] = {
        {{{44, 106}, {60, 121}, false}, {{86, 106}, {70, 121}, false}},
        {{{38, 90}, {22, 68}, false}, {{82, 110}, {70, 124}, true}},
        {{{48, 110}, {60, 124}, true}, {{92, 90}, {108, 68}, false}},
        {{{40, 96}, {30, 72}, false}, {{84, 108}, {74, 123}, true}},
    };
    const Pt shoulders[2] = {{cx - 19, kShoulderY}, {cx + 19, kShoulderY}};
    const Pt elbows[2] = {{28, 114}, {102, 114}};
    for (int i = 0; i < 2; ++i) {
        const SGrip& grip = grips[frame][i];
        Arm(cr, look, shoulders[i], elbows[i], grip.hand);
        Stick(cr, grip.hand, grip.tip);
        Hand(cr, look, grip.hand, 6);
        if (grip.strikes) Strike(cr, grip.tip.first, grip.tip.second - 1, 5, Hex(palette::kOrange));
    }
    PlayingNotes(cr, frame,
                 {{18, 46, palette::kRed, false},
                  {110, 44, palette::kBlue, true},
                  {24, 22, palette::kGreen, false}});
}

// 4. A girl with a black bob in a pink dress, playing the flute: her fingers lift from the
// keys and her eyes close as she plays.
const SLook kFlautist{.skin = 0xf7d7b8,
                      .hair = 0x2e2a36,
                      .shirt = palette::kPink,
                      .legs = 0xf4f6fa,
                      .shoes = palette::kPurple,
                      .accent = palette::kPink,
                      .style = EHair::Bob,
                      .dress = true,
                      .shortSleeves = true};

void Flautist(cairo_t* cr, int frame)
{
    const SLook& look = kFlautist;
    const double cx = 71;
    const double bob[4] = {0, 1, -0.5, 1};
    const EFace face[4] = {EFace::Smile, EFace::Smile, EFace::Calm, EFace::Calm};
    Legs(cr, look, cx, 11);
    Torso(cr, look, cx);
    const double tilt = -0.12, hy = 50 + bob[frame];
    Head(cr, look, cx, hy, 23, tilt, face[frame]);
    // The flute lies under the lower lip, from its crown on the right down to its foot on the
    // left.
    const Pt lips = Turned({cx, hy + 0.74 * 23}, {cx, hy}, tilt);
    const double slope = 0.13;
    const auto on = [&](double along) {
        return Pt{lips.first - along * std::cos(slope), lips.second + 1 + along * std::sin(slope)};
    };
    // The fingers lift from the keys in turn while it plays: the hands rise a little.
    const double lift[4] = {0, 1.5, 0, 1.5};
    const Pt handNear = on(24), handFar = on(52);
    const Pt belowNear{handNear.first, handNear.second + 4.5 - lift[frame]},
        belowFar{handFar.first, handFar.second + 4.5 - lift[(frame + 1) % 4]};
    Arm(cr, look, {cx + 19, kShoulderY}, {86, 114}, belowNear);
    Arm(cr, look, {cx - 19, kShoulderY}, {30, 108}, belowFar);
    const SShade& silver = Shade(0xc9d2dc);
    Tube(cr, on(-16), on(64), 6, silver);
    // The crown, the joints, the mouth hole and the keys.
    for (const double at : {-16.0, 8.0, 40.0, 60.0}) {
        const Pt p = on(at);
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, p.first - 1.5, p.second - 4.2, 3, 8.4, 1.2); },
            silver, p.second - 4, p.second + 4, 1);
    }
    const Pt hole = on(0);
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, hole.first, hole.second - 1, 2, 1.4); },
        Hex(palette::kSlate));
    for (int k = 0; k < 6; ++k) {
        const Pt p = on(18 + k * 7 + (k >= 3 ? 8 : 0));
        Disc(cr, p.first, p.second - 0.5, 2.3, Hex(0xeef2f7), silver.dark, 1);
    }
    Hand(cr, look, belowNear, 5.5);
    Hand(cr, look, belowFar, 5.5);
    const Pt end = on(64);
    PlayingNotes(cr, frame,
                 {{end.first + 8, end.second - 22, palette::kPurple, false},
                  {112, 36, palette::kYellow, true},
                  {end.first + 12, end.second - 26, palette::kTeal, false}});
}

// 5. A young man with a short beard in a teal shirt, playing the guitar on his lap: his hand
// strums up and down across the strings.
const SLook kGuitarist{.skin = 0xd9a070,
                       .hair = 0x6b4330,
                       .shirt = palette::kTeal,
                       .legs = 0x3f5f9a,
                       .shoes = 0x7a4a30,
                       .accent = palette::kOrange,
                       .style = EHair::Swept,
                       .beard = true};

void Guitarist(cairo_t* cr, int frame)
{
    const SLook& look = kGuitarist;
    const double cx = 66;
    const double strum[4] = {0, -8, 7, -3};
    const double tilt[4] = {0.04, 0.1, -0.02, 0.08};
    const EFace face[4] = {EFace::Smile, EFace::Sing, EFace::Joy, EFace::Sing};
    Legs(cr, look, cx, 13);
    Torso(cr, look, cx);
    Lap(cr, look, cx, 13);
    // The guitar rises from its body on the left to its head on the right.
    const Pt body{34, 143};
    const double angle = -0.49;
    const auto at = [&](double u, double v) {
        return Pt{body.first + u * std::cos(angle) - v * std::sin(angle),
                  body.second + u * std::sin(angle) + v * std::cos(angle)};
    };
    // The left hand holds the neck from below and moves along it.
    const double slide[4] = {68, 63, 71, 66};
    const Pt fret = at(slide[frame], 3);
    Arm(cr, look, {cx + 19, kShoulderY}, {110, 112}, fret);
    Head(cr, look, cx, 50, 22, tilt[frame], face[frame]);
    const SShade& wood = Shade(0xe9a04a);
    const SShade& dark = Shade(0x6a3f2a);
    cairo_save(cr);
    cairo_translate(cr, body.first, body.second);
    cairo_rotate(cr, angle);
    const auto shape = [](cairo_t* g) {
        Circle(g, 0, 0, 22);
        Circle(g, 28, 0, 17);
        RoundedRect(g, 0, -14, 28, 28, 4);
    };
    SoftShadow(cr, shape, 2, 3, 4, 0.35);
    Blob(cr, shape, wood, -22, 22, 1.6);
    // The dark edge of the soundboard, the rosette and the sound hole.
    cairo_new_path(cr);
    Circle(cr, 0, 0, 19.5);
    SetColour(cr, WithAlpha(wood.dark, 0.35));
    StrokeWidth(cr, 1);
    Disc(cr, 17, 0, 8.5, Hex(0xfff1c9), wood.dark, 1);
    Disc(cr, 17, 0, 6.5, Hex(0x3a2418), Hex(0x3a2418), 0);
    // The neck with its frets, and the head with its pegs.
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, 36, -4.5, 50, 9, 2); }, dark, -4.5, 4.5, 1.2);
    cairo_new_path(cr);
    for (double u = 44; u < 86; u += 7) {
        cairo_move_to(cr, u, -4);
        cairo_line_to(cr, u, 4);
    }
    SetColour(cr, Hex(0xd9dee6));
    StrokeWidth(cr, 1);
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{85, -5}, {99, -7}, {101, 0}, {99, 7}, {85, 5}});
        },
        dark, -7, 7, 1.2);
    for (const double u : {89.0, 95.0}) {
        for (const double side : {-1.0, 1.0}) {
            Disc(cr, u, side * 8.5, 2.2, Hex(0xf5d36a), Shade(0xf5b83a).dark, 0.9);
        }
    }
    // The bridge and the strings, trembling while they sound.
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -10, -7, 4, 14, 1.5); }, dark, -7, 7, 1);
    for (int s = 0; s < 4; ++s) {
        const double v = -3 + s * 2;
        cairo_new_path(cr);
        cairo_move_to(cr, -8, v);
        if (Playing(frame)) {
            cairo_curve_to(cr, 8, v + (s % 2 ? 1.2 : -1.2), 26, v - (s % 2 ? 1.2 : -1.2), 36,
                           v * 0.8);
        } else {
            cairo_line_to(cr, 36, v * 0.8);
        }
        cairo_line_to(cr, 86, v * 0.8);
        SetColour(cr, Hex(0xf4ecd8, 0.9));
        StrokeWidth(cr, 0.7);
    }
    Gloss(cr, shape, -20, -22, 44, 22, 0.3);
    cairo_restore(cr);
    Hand(cr, look, fret, 5.5);
    // The strumming hand over the sound hole.
    const Pt hand = at(8, strum[frame]);
    Arm(cr, look, {cx - 19, kShoulderY}, {26, 116}, hand);
    Hand(cr, look, hand, 6);
    if (Playing(frame)) {
        cairo_new_path(cr);
        const Pt a0 = at(-2, strum[frame] - 8), a1 = at(-2, strum[frame] + 8);
        cairo_move_to(cr, a0.first, a0.second);
        cairo_line_to(cr, a1.first, a1.second);
        SetColour(cr, Hex(palette::kWhite, 0.8));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        StrokeWidth(cr, 1.6);
    }
    PlayingNotes(cr, frame,
                 {{20, 70, palette::kOrange, false},
                  {14, 52, palette::kPink, true},
                  {112, 46, palette::kBlue, false}});
}

// 6. A grandmother with glasses and a grey bun in a purple dress, playing the cello between
// her knees: the bow moves across the strings.
const SLook kCellist{.skin = 0xf6d2b5,
                     .hair = 0xd9dce6,
                     .shirt = palette::kPurple,
                     .legs = 0x59657a,
                     .shoes = 0x5a4a6a,
                     .accent = palette::kPurple,
                     .style = EHair::Bun,
                     .dress = true,
                     .glasses = true};

void CelloShape(cairo_t* cr, int frame)
{
    const SShade& wood = Shade(0xa9552a);
    const SShade& ebony = Shade(0x4a3b48);
    const auto body = [](cairo_t* g) {
        Ellipse(g, 0, 18, 29, 27);
        Ellipse(g, 0, -30, 23, 21);
        RoundedRect(g, -17, -24, 34, 36, 6);
    };
    // The endpin to the floor.
    Limb(cr, {{0, 44}, {0, 56}}, 2.4, Shade(0xb4bfcc), 1);
    SoftShadow(cr, body, 2, 3, 4, 0.35);
    Blob(cr, body, wood, -80, 45, 1.6);
    // The C-shaped waist of the body.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, side * 24, -4, 8, side > 0 ? 0.6 * M_PI : -0.4 * M_PI,
                  side > 0 ? 1.4 * M_PI : 0.4 * M_PI);
        SetColour(cr, WithAlpha(wood.dark, 0.7));
        StrokeWidth(cr, 1.2);
    }
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 10, -14);
        cairo_curve_to(cr, side * 13, -6, side * 7, 2, side * 10, 10);
        SetColour(cr, Hex(0x3a2418));
        StrokeWidth(cr, 1.5);
    }
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -4.5, -124, 9, 80, 3); }, wood, -124, -44, 1.2);
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{-3.5, -124}, {3.5, -124}, {5, -8}, {-5, -8}});
        },
        ebony, -124, -8, 1.1);
    // The pegbox and the scroll.
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -4, -138, 8, 16, 3); }, wood, -138, -122, 1.1);
    for (const double y : {-134.0, -127.0}) {
        for (const double side : {-1.0, 1.0}) {
            ShadedSurface(
                cr, [=](cairo_t* g) { Ellipse(g, side * 6.5, y, 3, 2); }, ebony, y - 2, y + 2, 0.8);
        }
    }
    ShadedSurface(
        cr, [](cairo_t* g) { Circle(g, 0, -141, 5.5); }, wood, -146, -136, 1.1);
    cairo_new_path(cr);
    cairo_arc(cr, 0.8, -141, 2.4, 0, 1.6 * M_PI);
    SetColour(cr, wood.dark);
    StrokeWidth(cr, 1);
    // The tailpiece, the bridge and the strings.
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{-5, 10}, {5, 10}, {3, 32}, {-3, 32}});
        },
        ebony, 10, 32, 1);
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{-8, 2}, {8, 2}, {6, -3}, {-6, -3}});
        },
        Shade(0xf4e3c0), -3, 2, 0.8);
    for (int s = 0; s < 4; ++s) {
        const double x = -2.25 + s * 1.5;
        cairo_new_path(cr);
        cairo_move_to(cr, x * 0.8, -122);
        if (Playing(frame)) {
            cairo_curve_to(cr, x, -80, x + (s % 2 ? 0.9 : -0.9), -30, x * 1.6, 11);
        } else {
            cairo_line_to(cr, x * 1.6, 11);
        }
        SetColour(cr, Hex(0xf4ecd8, 0.9));
        StrokeWidth(cr, 0.7);
    }
    Gloss(cr, body, -26, -51, 30, 60, 0.2);
}

void Cellist(cairo_t* cr, int frame)
{
    const SLook& look = kCellist;
    const double cx = 63;
    const double shift[4] = {0, -12, 12, -4};
    const double tilt[4] = {0.06, 0.12, 0.02, 0.1};
    const EFace face[4] = {EFace::Smile, EFace::Calm, EFace::Smile, EFace::Calm};
    Legs(cr, look, cx, 24);
    Torso(cr, look, cx, 40);
    Head(cr, look, cx, 48, 21, tilt[frame], face[frame]);
    const Pt bridge{68, 140};
    const double lean = 0.2, scale = 0.95;
    const auto at = [&](double x, double y) {
        return Pt{bridge.first + scale * (x * std::cos(lean) - y * std::sin(lean)),
                  bridge.second + scale * (x * std::sin(lean) + y * std::cos(lean))};
    };
    // The left hand on the fingerboard, moving up and down it.
    const double slide[4] = {-80, -85, -76, -82};
    const Pt neckHand = at(5, slide[frame]);
    Arm(cr, look, {cx + 19, kShoulderY}, {110, 90}, neckHand);
    cairo_save(cr);
    cairo_translate(cr, bridge.first, bridge.second);
    cairo_rotate(cr, lean);
    cairo_scale(cr, scale, scale);
    CelloShape(cr, frame);
    cairo_restore(cr);
    Hand(cr, look, neckHand, 5.5);
    // The bow arm and the bow across the strings above the bridge.
    const Pt cross = at(0, -5);
    const Pt along{std::cos(lean), std::sin(lean)};
    const double d = -46 + shift[frame];
    const Pt frog{cross.first + along.first * d, cross.second + along.second * d};
    const Pt tip{frog.first + along.first * 90, frog.second + along.second * 90};
    Arm(cr, look, {cx - 19, kShoulderY}, {24 + shift[frame] * 0.5, 112}, frog);
    Bow(cr, frog, tip);
    Hand(cr, look, {frog.first, frog.second + 1}, 6);
    PlayingNotes(cr, frame,
                 {{18, 56, palette::kPurple, false},
                  {24, 36, palette::kYellow, true},
                  {116, 108, palette::kTeal, false}});
}

// 7. A little girl with two puffs in an orange dress, playing the xylophone: the mallets
// strike the rainbow of bars, which light up.
const SLook kXylophonist{.skin = 0xa8693f,
                         .hair = 0x2f2630,
                         .shirt = palette::kOrange,
                         .legs = palette::kTeal,
                         .shoes = palette::kRed,
                         .accent = palette::kYellow,
                         .style = EHair::Puffs,
                         .dress = true,
                         .shortSleeves = true};

constexpr int kBars = 8;
constexpr uint32_t kBarColours[kBars] = {palette::kRed,    palette::kOrange, palette::kYellow,
                                         palette::kGreen,  palette::kTeal,   palette::kBlue,
                                         palette::kPurple, palette::kPink};
// The bar k of the xylophone: its middle, top and foot (the low notes are long, on the left).
double BarX(int k)
{
    return 22 + k * 12.2;
}
double BarTop(int k)
{
    return 120 + k * 1.4;
}
double BarFoot(int k)
{
    return 160 - k * 2.6;
}

void Xylophone(cairo_t* cr, int lit)
{
    const SShade& wood = Shade(0xb8743f);
    // The stand and the two rails under the bars.
    for (const double x : {20.0, 110.0}) {
        Limb(cr, {{x, 150}, {x + (x < 65 ? -4 : 4), 195}}, 4.5, wood, 1.2);
    }
    Limb(cr, {{18, 184}, {112, 184}}, 3.5, wood, 1.2);
    const auto railY = [](int k, double share) {
        return BarTop(k) + (BarFoot(k) - BarTop(k)) * share;
    };
    for (const double share : {0.2, 0.8}) {
        Limb(cr, {{BarX(0) - 9, railY(0, share)}, {BarX(kBars - 1) + 9, railY(kBars - 1, share)}},
             5, wood, 1.2);
    }
    for (int k = 0; k < kBars; ++k) {
        const double x = BarX(k), top = BarTop(k), foot = BarFoot(k);
        const auto bar = [=](cairo_t* g) { RoundedRect(g, x - 5, top, 10, foot - top, 3); };
        if (k == lit) SoftGlow(cr, bar, 0, 0, 5, Hex(0xfff2a0, 0.95));
        SoftShadow(cr, bar, 1, 2, 2, 0.3);
        const SShade& shade = k == lit
                                  ? MixShade(Shade(kBarColours[k]), ShadeOf(palette::kWhite), 0.35)
                                  : Shade(kBarColours[k]);
        ShadedSurface(cr, bar, shade, top, foot, 1.3);
        Line(cr, x - 2.2, top + 3, x - 2.2, foot - 4, Hex(palette::kWhite, 0.45), 1.4);
        for (const double share : {0.2, 0.8}) {
            Disc(cr, x, railY(k, share), 1.3, Hex(0xeef2f7), Shade(0xb4bfcc).dark, 0.7);
        }
    }
}

// A mallet from the hand to its round head.
void Mallet(cairo_t* cr, Pt hand, Pt head)
{
    const Pt butt = Lerp(head, hand, 1.15);
    Limb(cr, {butt, head}, 2.4, Shade(0xe8b57c), 0.9);
    ShadedSurface(
        cr, [=](cairo_t* g) { Circle(g, head.first, head.second, 4.6); }, Shade(0xf25a7a),
        head.second - 4.6, head.second + 4.6, 1.1);
    Fill(
        cr, [=](cairo_t* g) { Circle(g, head.first - 1.4, head.second - 1.6, 1.4); },
        Hex(palette::kWhite, 0.7));
}

void Xylophonist(cairo_t* cr, int frame)
{
    const SLook& look = kXylophonist;
    const double cx = 65;
    const EFace face[4] = {EFace::Smile, EFace::Joy, EFace::Sing, EFace::Joy};
    const double tilt[4] = {0, -0.07, 0.07, -0.04};
    Legs(cr, look, cx, 11);
    Torso(cr, look, cx);
    Head(cr, look, cx, 52, 23, tilt[frame], face[frame]);
    // The bar struck in each frame (none at rest), and where each mallet's head is.
    const int lit[4] = {-1, 1, 5, 3};
    struct SGrip {
        Pt hand, head;
    };
    const auto on = [](int k) { return Pt{BarX(k), BarTop(k) + 5}; };
    const SGrip grips[4][2] = {
        {{{42, 106}, {BarX(1), BarTop(1) - 7}}, {{88, 106}, {BarX(6), BarTop(6) - 7}}},
        {{{40, 108}, on(1)}, {{94, 94}, {104, 80}}},
        {{{36, 94}, {24, 80}}, {{84, 108}, on(5)}},
        {{{52, 110}, on(3)}, {{96, 98}, {108, 86}}},
    };
    Xylophone(cr, lit[frame]);
    const Pt shoulders[2] = {{cx - 19, kShoulderY}, {cx + 19, kShoulderY}};
    const Pt elbows[2] = {{26, 112}, {104, 112}};
    for (int i = 0; i < 2; ++i) {
        const SGrip& grip = grips[frame][i];
        Arm(cr, look, shoulders[i], elbows[i], grip.hand);
        Mallet(cr, grip.hand, grip.head);
        Hand(cr, look, grip.hand, 5.5);
    }
    if (lit[frame] >= 0) {
        Strike(cr, BarX(lit[frame]), BarTop(lit[frame]) + 2, 7, Hex(palette::kWhite, 0.95));
    }
    PlayingNotes(cr, frame,
                 {{18, 46, palette::kGreen, false},
                  {112, 50, palette::kPink, true},
                  {24, 24, palette::kBlue, false}});
}

// 8. A man in a flat cap and a red shirt with a yellow bow tie, playing the saxophone: he
// puffs his cheeks and sways the saxophone.
const SLook kSaxophonist{.skin = 0x6f4630,
                         .hair = 0x241f26,
                         .shirt = palette::kRed,
                         .legs = 0x3d4660,
                         .shoes = 0x3a3340,
                         .accent = 0x5d6f8f,
                         .style = EHair::Cap,
                         .shortSleeves = true};

void Saxophone(cairo_t* cr, int frame)
{
    const SShade& brass = Shade(0xf5b731);
    // The mouthpiece and the crook from the lips.
    Limb(cr, {{-1, 1}, {-4, 10}}, 4.5, Shade(0x3a3340), 1);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -4, 10);
    cairo_curve_to(cr, -7, 16, -13, 18, -16, 27);
    SetColour(cr, brass.dark);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 7);
    cairo_move_to(cr, -4, 10);
    cairo_curve_to(cr, -7, 16, -13, 18, -16, 27);
    SetColour(cr, brass.base);
    StrokeWidth(cr, 4.6);
    cairo_restore(cr);
    // The body: a cone widening down to the bow at the bottom and up again to the bell.
    const auto body = [](cairo_t* g) {
        cairo_move_to(g, -20, 25);
        cairo_line_to(g, -12, 25);
        cairo_curve_to(g, -11, 50, -12, 76, -13, 94);
        cairo_curve_to(g, -13, 104, -4, 106, -2, 98);
        cairo_curve_to(g, 0, 90, 2, 82, 2, 74);
        cairo_line_to(g, 20, 78);
        cairo_curve_to(g, 18, 90, 14, 104, 10, 112);
        cairo_curve_to(g, 2, 126, -28, 124, -28, 100);
        cairo_curve_to(g, -28, 76, -22, 50, -20, 25);
        cairo_close_path(g);
    };
    SoftShadow(cr, body, 2, 3, 3, 0.35);
    ShadedSurface(cr, body, brass, 25, 120, 1.5);
    // The bell's open mouth, tipped up and out.
    const auto mouth = [](cairo_t* g) {
        cairo_save(g);
        cairo_translate(g, 11, 76);
        cairo_rotate(g, 0.22);
        Ellipse(g, 0, 0, 13, 5);
        cairo_restore(g);
    };
    ShadedSurface(cr, mouth, brass, 71, 81, 1.4);
    Fill(
        cr,
        [](cairo_t* g) {
            cairo_save(g);
            cairo_translate(g, 11, 76.5);
            cairo_rotate(g, 0.22);
            Ellipse(g, 0, 0, 10, 3.2);
            cairo_restore(g);
        },
        Mix(brass.dark, Hex(0x6b4a1a), 0.5));
    // The key rod and the pearl keys down the body, pressed in turn while it plays.
    Line(cr, -11.5, 32, -11.5, 92, brass.dark, 1.2);
    for (int k = 0; k < 6; ++k) {
        const double y = 36 + k * 10 + (k >= 3 ? 4 : 0);
        const double x = -16 - k * 0.7;
        const bool down = Playing(frame) && (k + frame) % 3 == 0;
        Disc(cr, x, y, down ? 2.4 : 2.8, Hex(0xfff4de), brass.dark, 1);
    }
    Gloss(cr, body, -26, 25, 10, 90, 0.45);
}

void Saxophonist(cairo_t* cr, int frame)
{
    const SLook& look = kSaxophonist;
    const double cx = 62;
    const double sway[4] = {0, 0.06, -0.04, 0.09};
    const EFace face[4] = {EFace::Smile, EFace::Blow, EFace::BlowJoy, EFace::Blow};
    Legs(cr, look, cx, 13);
    Torso(cr, look, cx);
    Lap(cr, look, cx, 13);
    // The bow tie.
    const SShade& tie = Shade(palette::kYellow);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{cx, 86}, {cx - 8, 81}, {cx - 8, 91}});
            Polygon(g, {{cx, 86}, {cx + 8, 81}, {cx + 8, 91}});
            Circle(g, cx, 86, 2.4);
        },
        tie, 81, 91, 1.2);
    const double hy = 50;
    const Pt lips{cx, hy + 0.56 * 21};
    const double a = sway[frame];
    const Pt upper = Turned({lips.first - 16, lips.second + 44}, lips, a);
    const Pt lower = Turned({lips.first - 20, lips.second + 74}, lips, a);
    Arm(cr, look, {cx + 19, kShoulderY}, {96, 114}, {upper.first + 4, upper.second});
    Arm(cr, look, {cx - 19, kShoulderY}, {24, 116}, lower);
    Head(cr, look, cx, hy, 21, a * 0.5, face[frame]);
    cairo_save(cr);
    cairo_translate(cr, lips.first, lips.second);
    cairo_rotate(cr, a);
    Saxophone(cr, frame);
    cairo_restore(cr);
    Hand(cr, look, upper, 5.5);
    Hand(cr, look, lower, 5.5);
    const Pt bell = Turned({lips.first + 14, lips.second + 70}, lips, a);
    PlayingNotes(cr, frame,
                 {{bell.first + 38, bell.second + 2, palette::kYellow, false},
                  {16, 40, palette::kBlue, true},
                  {110, 70, palette::kPink, false}});
}

// 9. A freckled boy in a striped sailor's shirt, playing the accordion: the bellows open and
// close between his hands.
const SLook kAccordionist{.skin = 0xffdcc2,
                          .hair = 0x8a5a3a,
                          .shirt = 0xf4f6fa,
                          .legs = 0x34467a,
                          .shoes = 0x7a4a30,
                          .accent = palette::kBlue,
                          .style = EHair::Bowl,
                          .freckles = true,
                          .stripes = true};

void Accordion(cairo_t* cr, double cx, double width, int frame)
{
    const double top = 86, bottom = 142, box = 21;
    const double left = cx - width / 2, right = cx + width / 2;
    const SShade& red = Shade(0xd8343f);
    const SShade& pleat = Shade(0x9b2a3a);
    // The bellows: pleats folding in and out, edged in cream.
    const int folds = std::max(3, static_cast<int>(width / 5));
    const double fw = width / folds;
    for (int i = 0; i < folds; ++i) {
        const double x = left + i * fw;
        const bool lit = i % 2 == 0;
        const auto fold = [=](cairo_t* g) {
            Polygon(g, {{x, top + 3}, {x + fw, top + 3}, {x + fw, bottom - 3}, {x, bottom - 3}});
        };
        cairo_new_path(cr);
        fold(cr);
        cairo_pattern_t* gradient = cairo_pattern_create_linear(x, 0, x + fw, 0);
        const SColour a = lit ? pleat.light : pleat.base, b = lit ? pleat.base : pleat.dark;
        cairo_pattern_add_color_stop_rgba(gradient, 0, a.r, a.g, a.b, 1);
        cairo_pattern_add_color_stop_rgba(gradient, 1, b.r, b.g, b.b, 1);
        cairo_set_source(cr, gradient);
        cairo_pattern_destroy(gradient);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    for (int i = 0; i <= folds; ++i) {
        cairo_move_to(cr, left + i * fw, top + 3);
        cairo_line_to(cr, left + i * fw, bottom - 3);
    }
    SetColour(cr, Hex(0xfff1dc, 0.9));
    StrokeWidth(cr, 1);
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top + 3, width, bottom - top - 6);
    SetColour(cr, pleat.dark);
    StrokeWidth(cr, 1.3);
    // The keyboard box on the left, its keys along its outer edge.
    const auto leftBox = [=](cairo_t* g) { RoundedRect(g, left - box, top, box, bottom - top, 4); };
    const auto rightBox = [=](cairo_t* g) { RoundedRect(g, right, top, box, bottom - top, 4); };
    for (const PathFn& part : {PathFn(leftBox), PathFn(rightBox)}) {
        SoftShadow(cr, part, 1.5, 2.5, 3, 0.3);
        ShadedSurface(cr, part, red, top, bottom, 1.5);
        Gloss(cr, part, left - box, top, width + 2 * box, 26, 0.35);
    }
    const double kx = left - box + 2;
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, kx, top + 5, 9, bottom - top - 10, 2); },
        Shade(0xf4f6fa), top + 5, bottom - 5, 1);
    cairo_new_path(cr);
    for (double y = top + 11; y < bottom - 6; y += 6) {
        cairo_move_to(cr, kx + 0.5, y);
        cairo_line_to(cr, kx + 8.5, y);
    }
    SetColour(cr, Hex(0x9aa3b5));
    StrokeWidth(cr, 0.8);
    int n = 0;
    for (double y = top + 9; y < bottom - 10; y += 6) {
        if (n++ % 7 == 2) continue;
        Fill(
            cr, [=](cairo_t* g) { RoundedRect(g, kx + 4, y, 5, 3.4, 1); }, Hex(0x3a3f55));
    }
    // A finger pressing a key while it plays.
    if (Playing(frame)) {
        Fill(
            cr, [=](cairo_t* g) { RoundedRect(g, kx + 0.5, top + 11 + frame * 12, 8, 6, 1); },
            Hex(0xd9dee6));
    }
    // The bass buttons on the right box.
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 2; ++col) {
            Disc(cr, right + 7 + col * 7 + (row % 2) * 2, top + 12 + row * 8, 2.1, Hex(0xfff8e7),
                 red.dark, 0.8);
        }
    }
    // The gold grilles along the tops of the boxes.
    for (const double x : {left - box + 11.5, right + 2.5}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x, top + 3, 7, 5, 1.5); }, Shade(0xf5b83a),
            top + 3, top + 8, 0.8);
    }
}

void Accordionist(cairo_t* cr, int frame)
{
    const SLook& look = kAccordionist;
    const double cx = 65;
    const double width[4] = {22, 34, 44, 30};
    const double tilt[4] = {0, 0.08, -0.06, 0.04};
    const EFace face[4] = {EFace::Smile, EFace::Sing, EFace::Joy, EFace::Sing};
    Legs(cr, look, cx, 13);
    Torso(cr, look, cx);
    Lap(cr, look, cx, 13);
    Head(cr, look, cx, 50, 23, tilt[frame], face[frame]);
    const double w = width[frame];
    const double left = cx - w / 2 - 21, right = cx + w / 2 + 21;
    // The shoulder straps.
    for (const auto& [x0, x1] : {Pt{cx - 14, left + 12}, {cx + 14, right - 12}}) {
        Limb(cr, {{x0, 80}, {x1, 90}}, 4, Shade(0x8a5a3a), 1);
    }
    const Pt handLeft{left - 1, 114}, handRight{right + 1, 112};
    Arm(cr, look, {cx - 19, kShoulderY}, {left - 6, 122}, handLeft);
    Arm(cr, look, {cx + 19, kShoulderY}, {right + 6, 122}, handRight);
    Accordion(cr, cx, w, frame);
    Hand(cr, look, handLeft, 6);
    Hand(cr, look, handRight, 6);
    PlayingNotes(cr, frame,
                 {{14, 46, palette::kRed, false},
                  {112, 44, palette::kYellow, true},
                  {20, 24, palette::kTeal, false}});
}

// One frame of musician c.param: frame 0 at rest with the instrument ready, frames 1 to 3
// playing, with notes rising from the instrument.
void Musician(cairo_t* cr, const SCanvas& c)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    using Draw = void (*)(cairo_t*, int);
    const Draw musicians[9] = {Violinist, Trumpeter,   Drummer,     Flautist,    Guitarist,
                               Cellist,   Xylophonist, Saxophonist, Accordionist};
    musicians[c.param](cr, c.frame);
}

// --- The stage. ---
//
// The game seats the musicians with the top-left corners of their pictures at x 80, 221, 362,
// 503 and 644, y 80 (the back row, standing on a riser) and at x 80, 221, 362 and 503, y 290
// (the front row, on the stage floor). Each seat has its own chair in a pool of light, so a
// seat left empty still reads as a place in the orchestra. Right of the front row stands the
// conductor's podium with its music stand, waiting for the child. The frame of the game
// covers the edge of the picture and the panel below y 564; the stop button stands in the top
// left corner, over the curtain.

constexpr double kSeatX[5] = {80, 221, 362, 503, 644};
constexpr double kBackRowY = 80, kFrontRowY = 290;
constexpr double kRiserTop = 240, kRiserEdge = 286, kRiserFoot = 306;
constexpr double kStageEdge = 528;
constexpr uint32_t kVelvet = 0xd23a46;    // the curtains
constexpr uint32_t kBoards = 0xd4934f;    // the stage floor
constexpr uint32_t kDarkWood = 0x8e5530;  // the riser's front and the stage front

// The chair of a seat whose picture has its top-left corner at (x, y): dark wood and a red
// cushion, where the musician sits.
void Chair(cairo_t* cr, double x, double y)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    const SShade& wood = Shade(0x8a4f2c);
    const SShade& cushion = Shade(0xb8324a);
    GroundShadow(cr, 65, kFloor - 1, 40, 5, 0.4);
    for (const double lx : {42.0, 83.0}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, lx, 134, 5, 54, 2); }, wood, 134, 188, 1.3);
    }
    const auto back = [](cairo_t* g) { RoundedRect(g, 35, 74, 60, 58, 12); };
    SoftShadow(cr, back, 0, 3, 4, 0.3);
    ShadedSurface(cr, back, wood, 74, 132, 1.5);
    const auto pad = [](cairo_t* g) { RoundedRect(g, 40.5, 79.5, 49, 44, 8); };
    ShadedSurface(cr, pad, cushion, 80, 124, 1.3);
    Gloss(cr, pad, 42, 80, 40, 24, 0.3);
    const auto seat = [](cairo_t* g) {
        cairo_move_to(g, 40, kSeatTop - 2);
        cairo_line_to(g, 90, kSeatTop - 2);
        cairo_curve_to(g, 96, kSeatTop - 2, 100, kSeatTop + 4, 100, kSeatTop + 8);
        cairo_line_to(g, 30, kSeatTop + 8);
        cairo_curve_to(g, 30, kSeatTop + 4, 34, kSeatTop - 2, 40, kSeatTop - 2);
        cairo_close_path(g);
    };
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, 29, kSeatTop + 5, 72, 10, 4); }, wood, kSeatTop + 5,
        kSeatTop + 15, 1.4);
    ShadedSurface(cr, seat, cushion, kSeatTop - 2, kSeatTop + 8, 1.3);
    Gloss(cr, seat, 36, kSeatTop - 2, 58, 8, 0.35);
    for (const double lx : {31.5, 92.5}) {
        ShadedSurface(
            cr,
            [=](cairo_t* g) { RoundedRect(g, lx, kSeatTop + 13, 6, kFloor - kSeatTop - 13, 2.5); },
            wood, kSeatTop + 13, kFloor, 1.4);
    }
    cairo_restore(cr);
}

// A warm pool of light on the boards round a seat's chair.
void SeatLight(cairo_t* cr, double x, double y)
{
    cairo_save(cr);
    cairo_translate(cr, x + 65, y + kFloor - 4);
    cairo_scale(cr, 1, 0.24);
    SetRadialFade(cr, 0, 0, 0, 0, 0, 72, Hex(0xfff3c8, 0.7));
    cairo_paint(cr);
    cairo_restore(cr);
}

// The back curtain behind the orchestra: deep blue-violet velvet in soft folds, lit behind
// the back row.
void BackCurtain(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, kRiserTop + 2);
    Stops(cr, 0, kRiserTop, {{0, 0x2e2b6a}, {0.55, 0x433a8c}, {1, 0x5646a2}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 800, kRiserTop + 2);
    cairo_clip(cr);
    cairo_pattern_t* folds = cairo_pattern_create_linear(0, 0, 58, 0);
    cairo_pattern_add_color_stop_rgba(folds, 0, 0.1, 0.08, 0.25, 0.22);
    cairo_pattern_add_color_stop_rgba(folds, 0.45, 1, 1, 1, 0.07);
    cairo_pattern_add_color_stop_rgba(folds, 0.6, 1, 1, 1, 0.05);
    cairo_pattern_add_color_stop_rgba(folds, 1, 0.1, 0.08, 0.25, 0.22);
    cairo_pattern_set_extend(folds, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, folds);
    cairo_pattern_destroy(folds);
    cairo_paint(cr);
    // The glow of the lights behind the back row.
    for (const double x : kSeatX) {
        cairo_save(cr);
        cairo_translate(cr, x + 65, 190);
        cairo_scale(cr, 1, 1.3);
        SetRadialFade(cr, 0, 0, 0, 0, 0, 80, Hex(0xb9a8ff, 0.26));
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// The soft beam of a spotlight from above the valance down onto the seat at x.
void Beam(cairo_t* cr, double x, double foot)
{
    const double cx = x + 65;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 16, 30);
    cairo_line_to(cr, cx + 16, 30);
    cairo_line_to(cr, cx + 62, foot);
    cairo_line_to(cr, cx - 62, foot);
    cairo_close_path(cr);
    SetVertical(cr, 30, Hex(0xfff6d8, 0.16), foot, Hex(0xfff6d8, 0.02));
    cairo_fill(cr);
}

// A line of the boards running back towards the middle of the stage.
double Converge(double x, double y, double fromY)
{
    const double vanishY = -700, vanishX = 420;
    return vanishX + (x - vanishX) * (y - vanishY) / (fromY - vanishY);
}

// Boards between top and bottom, their seams running back, with staggered joints.
void Boards(cairo_t* cr, double top, double bottom, SColour seam, double step)
{
    cairo_new_path(cr);
    for (double x = -400; x <= 1240; x += step) {
        cairo_move_to(cr, Converge(x, top, bottom), top);
        cairo_line_to(cr, x, bottom);
    }
    SetColour(cr, seam);
    StrokeWidth(cr, 1);
    cairo_new_path(cr);
    int i = 0;
    for (double x = -400; x <= 1240; x += step, ++i) {
        const double t = ((i * 37) % 10) / 10.0;
        const double y = top + (bottom - top) * (0.15 + 0.7 * t);
        const double x0 = Converge(x, y, bottom), x1 = Converge(x + step, y, bottom);
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    StrokeWidth(cr, 1);
}

// The riser of the back row: its boards and its front with a gold trim.
void Riser(cairo_t* cr)
{
    const SShade& boards = Shade(kBoards);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kRiserTop, 800, kRiserEdge - kRiserTop);
    SetVertical(cr, kRiserTop, Mix(boards.base, Hex(0x5646a2), 0.35), kRiserEdge,
                Mix(boards.base, boards.light, 0.3));
    cairo_fill(cr);
    Boards(cr, kRiserTop, kRiserEdge, WithAlpha(boards.dark, 0.3), 52);
    // The shade of the back curtain along the back of the riser.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kRiserTop, 800, 12);
    SetVertical(cr, kRiserTop, Hex(palette::kInk, 0.35), kRiserTop + 12, Hex(palette::kInk, 0));
    cairo_fill(cr);
    const SShade& front = Shade(kDarkWood);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, kRiserEdge, 804, kRiserFoot - kRiserEdge); },
        front, kRiserEdge, kRiserFoot, 1.5);
    cairo_new_path(cr);
    for (double x = 30; x < 800; x += 70) {
        RoundedRect(cr, x, kRiserEdge + 6, 58, kRiserFoot - kRiserEdge - 11, 3);
    }
    SetColour(cr, WithAlpha(front.dark, 0.45));
    StrokeWidth(cr, 1.2);
    Line(cr, -2, kRiserEdge + 1.5, 802, kRiserEdge + 1.5, Hex(0xf5c545), 2.2);
    Line(cr, -2, kRiserEdge + 0.5, 802, kRiserEdge + 0.5, Hex(0xfff1c9, 0.7), 0.8);
}

// The stage floor from the foot of the riser to its front edge, with the footlights.
void StageFloor(cairo_t* cr)
{
    const SShade& boards = Shade(kBoards);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kRiserFoot, 800, kStageEdge - kRiserFoot);
    SetVertical(cr, kRiserFoot, Mix(boards.base, boards.dark, 0.3), kStageEdge,
                Mix(boards.base, boards.light, 0.35));
    cairo_fill(cr);
    Boards(cr, kRiserFoot, kStageEdge, WithAlpha(boards.dark, 0.28), 64);
    // The riser's shadow on the floor.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kRiserFoot, 800, 16);
    SetVertical(cr, kRiserFoot, Hex(palette::kInk, 0.35), kRiserFoot + 16, Hex(palette::kInk, 0));
    cairo_fill(cr);
    // A soft sheen of the lights on the boards.
    cairo_save(cr);
    cairo_rectangle(cr, 0, kRiserFoot, 800, kStageEdge - kRiserFoot);
    cairo_clip(cr);
    cairo_translate(cr, 420, 470);
    cairo_scale(cr, 1, 0.32);
    SetRadialFade(cr, 0, 0, 0, 0, 0, 420, Hex(0xfff4d8, 0.18));
    cairo_paint(cr);
    cairo_restore(cr);
    // The rounded front edge of the stage and its dark front below.
    const SShade& front = Shade(kDarkWood);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, kStageEdge, 804, 604 - kStageEdge); }, front,
        kStageEdge, 600, 1.5);
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -10, kStageEdge - 3, 820, 9, 4); }, boards,
        kStageEdge - 3, kStageEdge + 6, 1.3);
    Line(cr, -2, kStageEdge + 9, 802, kStageEdge + 9, Hex(0xf5c545), 2);
    // The footlights along the edge, each a small brass hood with its glow.
    for (double x = 140; x < 760; x += 90) {
        SoftGlow(
            cr, [=](cairo_t* g) { Ellipse(g, x, kStageEdge - 2, 22, 6); }, 0, 0, 8,
            Hex(0xffe9a0, 0.7));
        const auto hood = [=](cairo_t* g) {
            cairo_move_to(g, x - 11, kStageEdge + 1);
            cairo_curve_to(g, x - 10, kStageEdge - 9, x + 10, kStageEdge - 9, x + 11,
                           kStageEdge + 1);
            cairo_close_path(g);
        };
        ShadedSurface(cr, hood, Shade(0xf5b83a), kStageEdge - 8, kStageEdge + 1, 1.2);
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, x, kStageEdge - 1, 6, 2); }, Hex(0xfffbe6));
    }
}

// The conductor's podium right of the front row, with the music stand and the baton.
void Podium(cairo_t* cr)
{
    const double cx = 700, top = 440, foot = 488;
    const SShade& wood = Shade(kDarkWood);
    GroundShadow(cr, cx, foot, 56, 6, 0.4);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 48, top + 6, 96, foot - top - 6, 5); }, wood,
        top + 6, foot, 1.6);
    cairo_new_path(cr);
    RoundedRect(cr, cx - 40, top + 20, 80, foot - top - 26, 3);
    SetColour(cr, WithAlpha(wood.dark, 0.45));
    StrokeWidth(cr, 1.2);
    const auto carpet = [=](cairo_t* g) {
        cairo_move_to(g, cx - 42, top - 4);
        cairo_line_to(g, cx + 42, top - 4);
        cairo_line_to(g, cx + 50, top + 10);
        cairo_line_to(g, cx - 50, top + 10);
        cairo_close_path(g);
    };
    ShadedSurface(cr, carpet, Shade(0xb8324a), top - 4, top + 10, 1.4);
    Line(cr, cx - 49, top + 8, cx + 49, top + 8, Hex(0xf5c545), 2);
    // The music stand: three feet, a pole and the desk with an open score.
    const SShade& steel = Shade(0x59657a);
    const double standFoot = top + 2;
    for (const double dx : {-22.0, 22.0})
        Limb(cr, {{cx, standFoot - 20}, {cx + dx, standFoot}}, 2.6, steel, 1);
    Limb(cr, {{cx, standFoot - 2}, {cx, 356}}, 3.4, steel, 1);
    const auto desk = [=](cairo_t* g) {
        cairo_move_to(g, cx - 40, 322);
        cairo_line_to(g, cx + 40, 322);
        cairo_line_to(g, cx + 44, 360);
        cairo_line_to(g, cx - 44, 360);
        cairo_close_path(g);
    };
    SoftShadow(cr, desk, 0, 3, 4, 0.35);
    ShadedSurface(cr, desk, steel, 322, 360, 1.5);
    for (const double side : {-1.0, 1.0}) {
        const auto page = [=](cairo_t* g) {
            cairo_move_to(g, cx, 318);
            cairo_curve_to(g, cx + side * 14, 314, cx + side * 26, 315, cx + side * 36, 318);
            cairo_line_to(g, cx + side * 38, 354);
            cairo_curve_to(g, cx + side * 26, 351, cx + side * 14, 350, cx, 354);
            cairo_close_path(g);
        };
        cairo_new_path(cr);
        page(cr);
        SetVertical(cr, 316, Hex(0xfffcf3), 354, Hex(0xf2e6cc));
        cairo_fill_preserve(cr);
        SetColour(cr, Shade(palette::kCream).dark);
        StrokeWidth(cr, 1);
        cairo_new_path(cr);
        for (int staff = 0; staff < 2; ++staff) {
            for (int line = 0; line < 4; ++line) {
                const double y = 324 + staff * 14 + line * 3;
                cairo_move_to(cr, cx + side * 5, y);
                cairo_line_to(cr, cx + side * 33, y + 0.5);
            }
        }
        SetColour(cr, Hex(0x9aa3b5, 0.9));
        StrokeWidth(cr, 0.7);
        for (int n = 0; n < 3; ++n) {
            const double nx = cx + side * (11 + n * 8),
                         ny = 329 + ((n + (side > 0)) % 3) * 2 + (n % 2) * 14;
            Fill(
                cr, [=](cairo_t* g) { Ellipse(g, nx, ny, 1.8, 1.3); }, Hex(palette::kSlate));
        }
    }
    Line(cr, cx, 318, cx, 354, Hex(0xd9ccb0), 1.2);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 46, 357, 92, 6, 2.5); }, steel, 357, 363, 1.2);
    // The baton lying on the ledge.
    Limb(cr, {{cx - 30, 355}, {cx + 22, 352}}, 1.8, Shade(0xf4f6fa), 0.8);
    ShadedSurface(
        cr, [=](cairo_t* g) { Ellipse(g, cx - 31, 355, 4, 2.6); }, Shade(0xc8874a), 352, 358, 1);
}

// One side of the front curtain, gathered by a gold tie-back; side -1 is the left. topIn,
// tieIn and footIn give how far the curtain reaches into the stage at its top, at the
// tie-back and at its foot.
void FrontCurtain(cairo_t* cr, double side, double topIn, double tieIn, double footIn)
{
    const auto mx = [side](double x) { return side < 0 ? x : 800 - x; };
    const double tieY = 250, foot = kStageEdge + 8;
    const auto drape = [=](cairo_t* g) {
        cairo_move_to(g, mx(-4), -4);
        cairo_line_to(g, mx(topIn), -4);
        cairo_curve_to(g, mx(topIn), 110, mx(tieIn + 6), 200, mx(tieIn), tieY);
        cairo_curve_to(g, mx(tieIn + 4), 330, mx(footIn - 8), 440, mx(footIn), foot);
        cairo_line_to(g, mx(-4), foot);
        cairo_close_path(g);
    };
    const SShade& red = Shade(kVelvet);
    SoftShadow(cr, drape, side * -5, 3, 8, 0.45);
    ShadedSurface(cr, drape, red, 0, foot, 1.6);
    // The folds: darker valleys and lighter ridges running down to the tie-back and out again.
    cairo_save(cr);
    cairo_new_path(cr);
    drape(cr);
    cairo_clip(cr);
    for (int i = 1; i <= 3; ++i) {
        const double k = i / 4.0;
        const double xt = topIn * k, xm = tieIn * k, xf = footIn * k;
        cairo_new_path(cr);
        cairo_move_to(cr, mx(xt), -4);
        cairo_curve_to(cr, mx(xt), 110, mx(xm + 4), 200, mx(xm), tieY);
        cairo_curve_to(cr, mx(xm + 3), 330, mx(xf - 6), 440, mx(xf), foot);
        SetColour(cr, WithAlpha(red.dark, 0.45));
        StrokeWidth(cr, 2.2);
        cairo_new_path(cr);
        cairo_move_to(cr, mx(xt + 4), -4);
        cairo_curve_to(cr, mx(xt + 4), 110, mx(xm + 7), 200, mx(xm + 3), tieY);
        cairo_curve_to(cr, mx(xm + 6), 330, mx(xf - 3), 440, mx(xf + 4), foot);
        SetColour(cr, WithAlpha(red.light, 0.35));
        StrokeWidth(cr, 3);
    }
    cairo_restore(cr);
    // The gold trim down the inner edge.
    cairo_new_path(cr);
    cairo_move_to(cr, mx(topIn - 2.5), 40);
    cairo_curve_to(cr, mx(topIn - 2.5), 110, mx(tieIn + 3.5), 200, mx(tieIn - 2.5), tieY);
    cairo_curve_to(cr, mx(tieIn + 1.5), 330, mx(footIn - 10.5), 440, mx(footIn - 2.5), foot);
    SetColour(cr, Shade(0xf5b83a).dark);
    StrokeWidth(cr, 4.6);
    cairo_new_path(cr);
    cairo_move_to(cr, mx(topIn - 2.5), 40);
    cairo_curve_to(cr, mx(topIn - 2.5), 110, mx(tieIn + 3.5), 200, mx(tieIn - 2.5), tieY);
    cairo_curve_to(cr, mx(tieIn + 1.5), 330, mx(footIn - 10.5), 440, mx(footIn - 2.5), foot);
    SetColour(cr, Hex(0xf5c545));
    StrokeWidth(cr, 2.6);
    // The tie-back: a gold cord round the gathered curtain and its tassel.
    const SShade& gold = Shade(0xf5b83a);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            RoundedRect(g, std::min(mx(-4), mx(tieIn + 3)), tieY - 4, tieIn + 7, 8, 4);
        },
        gold, tieY - 4, tieY + 4, 1.2);
    ShadedSurface(
        cr, [=](cairo_t* g) { Circle(g, mx(tieIn + 1), tieY, 5); }, gold, tieY - 5, tieY + 5, 1.2);
    const double bx = mx(tieIn + 1);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, bx - 3, tieY + 4);
            cairo_line_to(g, bx + 3, tieY + 4);
            cairo_line_to(g, bx + 6, tieY + 26);
            cairo_curve_to(g, bx + 2, tieY + 28, bx - 2, tieY + 28, bx - 6, tieY + 26);
            cairo_close_path(g);
        },
        gold, tieY + 4, tieY + 28, 1.2);
}

// The valance along the top: red swags edged in gold, with a gold fringe.
void Valance(cairo_t* cr)
{
    const int swags = 7;
    const double w = 800.0 / swags, top = 34, sag = 28;
    const auto shape = [=](cairo_t* g) {
        cairo_move_to(g, -4, -4);
        cairo_line_to(g, 804, -4);
        cairo_line_to(g, 804, top);
        for (int i = swags - 1; i >= 0; --i) {
            const double x0 = (i + 1) * w, x1 = i * w;
            cairo_curve_to(g, x0 - w * 0.2, top + sag, x1 + w * 0.2, top + sag, x1, top);
        }
        cairo_close_path(g);
    };
    SoftShadow(cr, shape, 0, 4, 7, 0.45);
    const SShade& red = Shade(kVelvet);
    ShadedSurface(cr, shape, red, 0, top + sag, 1.6);
    // The folds of each swag, hanging in curves.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    for (int i = 0; i < swags; ++i) {
        const double x0 = i * w, x1 = (i + 1) * w;
        for (const double k : {0.35, 0.65}) {
            cairo_new_path(cr);
            cairo_move_to(cr, x0, top * k);
            cairo_curve_to(cr, x0 + w * 0.2, top * k + sag * 0.8, x1 - w * 0.2, top * k + sag * 0.8,
                           x1, top * k);
            SetColour(cr, WithAlpha(red.dark, 0.4));
            StrokeWidth(cr, 2);
        }
    }
    cairo_restore(cr);
    // The gold edge and fringe along the swags.
    const auto edge = [=](cairo_t* g) {
        cairo_move_to(g, 0, top);
        for (int i = 0; i < swags; ++i) {
            const double x0 = i * w, x1 = (i + 1) * w;
            cairo_curve_to(g, x0 + w * 0.2, top + sag, x1 - w * 0.2, top + sag, x1, top);
        }
    };
    cairo_new_path(cr);
    edge(cr);
    SetColour(cr, Shade(0xf5b83a).dark);
    StrokeWidth(cr, 5);
    cairo_new_path(cr);
    edge(cr);
    SetColour(cr, Hex(0xf5c545));
    StrokeWidth(cr, 3);
    // The gathered knots between the swags, each with a tassel.
    const SShade& gold = Shade(0xf5b83a);
    for (int i = 1; i < swags; ++i) {
        const double x = i * w;
        ShadedSurface(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, x - 3, top + 2);
                cairo_line_to(g, x + 3, top + 2);
                cairo_line_to(g, x + 6, top + 20);
                cairo_curve_to(g, x + 2, top + 22, x - 2, top + 22, x - 6, top + 20);
                cairo_close_path(g);
            },
            gold, top, top + 22, 1.2);
        ShadedSurface(
            cr, [=](cairo_t* g) { Circle(g, x, top, 5.5); }, gold, top - 5, top + 5, 1.2);
    }
    // The straight gold band along the top.
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -4, 10, 808, 7); }, gold, 10, 17, 1.2);
}

// The background: the stage of the concert with the chairs of the nine seats.
void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    BackCurtain(cr);
    for (const double x : kSeatX) Beam(cr, x, kRiserTop + 30);
    Riser(cr);
    StageFloor(cr);
    for (const double x : kSeatX) SeatLight(cr, x, kBackRowY);
    for (int i = 0; i < 4; ++i) SeatLight(cr, kSeatX[i], kFrontRowY);
    for (const double x : kSeatX) Chair(cr, x, kBackRowY);
    Podium(cr);
    for (int i = 0; i < 4; ++i) Chair(cr, kSeatX[i], kFrontRowY);
    FrontCurtain(cr, -1, 74, 44, 74);
    FrontCurtain(cr, 1, 30, 20, 50);
    Valance(cr);
}

// The rows: the background, the nine musicians "1a.png" to "9d.png" (four frames each, a to
// d, the first at rest), and the game's button on the day menu.
std::vector<std::vector<SPicture>> Rows()
{
    std::vector<std::vector<SPicture>> rows = {
        Picture("gfx\\orchestra\\background.jpg", 800, 600, Background),
        GameButton<kFrame, OrchestraScene>(4),
    };
    constexpr int kFrames = 4;
    for (int k = 0; k < 9; ++k) {
        for (int f = 0; f < kFrames; ++f) {
            const std::string name =
                "gfx\\orchestra\\" + std::to_string(k + 1) + static_cast<char>('a' + f) + ".png";
            SPicture picture = Picture(name, 130, 200, Musician, k)[0];
            picture.frame = f;
            picture.frames = kFrames;
            rows.push_back({picture});
        }
    }
    return rows;
}

const CPictureTable kOrchestra(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures
