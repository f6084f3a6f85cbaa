// The number test's pictures of "gfx\numbertest\": the background and the nine keys of its
// keypad, each at rest and lit.
//
// A voice says a row of digits and the child then clicks them on the keypad. The screen lays
// the keys over the background in three rows of three, key 1 at (271, 185) and 3 pixels
// between neighbouring keys, so the keypad of 84 x 84 keys fills 258 x 258 pixels in the
// middle of the screen. It writes its result in white, 18 pixels high, centred about y 520,
// shows the start button at (10, 511) while it waits and the stop button in the top left
// corner. The background is a calm room: a desk under a window and a shelf, and on the desk a
// friendly number box with a speaker, for the voice, above a dark recess that the keys sit in.
// The desk's dark front holds a chalk slate under the result, and a round seat for the start
// button.
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

// The keypad as the screen lays it out.
constexpr double kKeySize = 84;
constexpr double kKeyGap = 3;
constexpr double kPadX = 271, kPadY = 185;
constexpr double kPadSize = 3 * kKeySize + 2 * kKeyGap;

// The recess round the keypad, and the number box holding it with its speaker above.
constexpr double kTrayMargin = 12;
constexpr double kTrayX = kPadX - kTrayMargin, kTrayY = kPadY - kTrayMargin;
constexpr double kTraySize = kPadSize + 2 * kTrayMargin;
constexpr double kBoxX = kTrayX - 22, kBoxW = kTraySize + 44;
constexpr double kBoxY = 58, kBoxBottom = 482;
constexpr double kSpeakerX = 400, kSpeakerY = 114;

// The desk: the back edge of its top, its front edge, and the slate for the result on its
// front.
constexpr double kDeskBack = 466, kDeskEdge = 494;
constexpr double kRailY = 362;  // the rail along the wall, above the lower wall
constexpr double kSlateX = 196, kSlateY = 502, kSlateW = 408, kSlateH = 62;
constexpr double kStartX = 46, kStartY = 547;  // the middle of the start button

// The colours of the room.
constexpr uint32_t kKey = palette::kBlue;
constexpr uint32_t kBoxBody = 0xfbf3e2;  // cream plastic
constexpr uint32_t kDeskTop = 0xdb9c5e;
constexpr uint32_t kDeskFront = 0x8a5a34;
constexpr uint32_t kSlate = 0x2f4d47;  // a chalk slate, dark enough for white writing

// --- The digits. ---

// The digits are round strokes, like the letters of the logo, so they look the same on every
// machine. Each is drawn in a box one unit high (the middle of the stroke from y -0.4 to 0.4,
// y down), centred on x 0; the round ends and the stroke width make up the rest of the unit.
constexpr double kDigitStroke = 0.19;

void DigitPath(cairo_t* cr, int digit)
{
    switch (digit) {
        case 1:
            cairo_move_to(cr, -0.15, -0.25);
            cairo_line_to(cr, 0.04, -0.4);
            cairo_line_to(cr, 0.04, 0.4);
            break;
        case 2:
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, -0.17, 0.23, M_PI * 1.02, M_PI * 2 + 0.35);
            cairo_curve_to(cr, 0.15, 0.08, -0.12, 0.24, -0.25, 0.4);
            cairo_line_to(cr, 0.26, 0.4);
            break;
        case 3:
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, -0.21, 0.19, M_PI * 1.12, M_PI * 2.5);
            cairo_line_to(cr, -0.06, -0.02);
            cairo_move_to(cr, -0.06, -0.02);
            cairo_line_to(cr, 0, -0.02);
            cairo_arc(cr, 0, 0.19, 0.21, M_PI * 1.5, M_PI * 2.86);
            break;
        case 4:
            cairo_move_to(cr, 0.12, 0.4);
            cairo_line_to(cr, 0.12, -0.4);
            cairo_line_to(cr, -0.26, 0.16);
            cairo_line_to(cr, 0.27, 0.16);
            break;
        case 5:
            cairo_move_to(cr, 0.22, -0.4);
            cairo_line_to(cr, -0.16, -0.4);
            cairo_line_to(cr, -0.2, -0.04);
            cairo_curve_to(cr, -0.13, -0.08, -0.06, -0.09, 0, -0.09);
            cairo_arc(cr, 0, 0.155, 0.245, M_PI * 1.5, M_PI * 2.82);
            break;
        case 6:
        case 9:
            cairo_save(cr);
            if (digit == 9) cairo_rotate(cr, M_PI);
            cairo_move_to(cr, 0.16, -0.4);
            cairo_curve_to(cr, -0.1, -0.34, -0.23, -0.1, -0.23, 0.17);
            cairo_arc(cr, 0, 0.17, 0.23, M_PI, M_PI * 3);
            cairo_restore(cr);
            break;
        case 7:
            cairo_move_to(cr, -0.24, -0.4);
            cairo_line_to(cr, 0.25, -0.4);
            cairo_curve_to(cr, 0.12, -0.16, -0.02, 0.12, -0.05, 0.4);
            break;
        case 8:
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, -0.21, 0.19, 0, M_PI * 2);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0.19, 0.21, 0, M_PI * 2);
            break;
        default:
            break;
    }
}

// The digit centred on (cx, cy), size pixels high: a soft shadow, an outline and a body shaded
// from top to bottom.
void DrawDigit(cairo_t* cr, int digit, double cx, double cy, double size, SColour outline,
               SColour top, SColour bottom, double outlineWidth, double shadowOpacity)
{
    const auto path = [&](cairo_t* g) {
        cairo_save(g);
        cairo_translate(g, cx, cy);
        cairo_scale(g, size, size);
        DigitPath(g, digit);
        cairo_restore(g);
    };
    const auto stroke = [&](cairo_t* g, double width) {
        cairo_new_path(g);
        path(g);
        cairo_set_line_cap(g, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(g, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(g, width);
        cairo_stroke(g);
    };
    const double body = kDigitStroke * size;
    // The shadow helpers fill what the path leaves; the stroke leaves nothing, so the shadow
    // is the stroke itself.
    SoftShadow(
        cr, [&](cairo_t* g) { stroke(g, body + 2 * outlineWidth); }, 0, size * 0.06, size * 0.08,
        shadowOpacity);
    cairo_save(cr);
    SetColour(cr, outline);
    stroke(cr, body + 2 * outlineWidth);
    SetVertical(cr, cy - size / 2, top, cy + size / 2, bottom);
    stroke(cr, body);
    cairo_restore(cr);
}

// --- The keys. ---

// A key is a rounded keycap: a top face lit from above on a darker side that shows how far it
// stands up. At rest it is blue with a white digit; lit, it is pressed down, glows yellow from
// within, throws a golden halo round itself and its digit turns dark blue on the light.
void Key(cairo_t* cr, const SCanvas& c, bool lit)
{
    const int digit = c.param;
    const double x = 5, w = c.width - 10.0, top = 3, footY = c.height - 6.0;
    const double travel = lit ? 3 : 0;  // how far the key is pressed down
    const double faceY = top + travel, faceH = footY - 5 - top;
    const double radius = w * 0.25;
    const SShade shade =
        lit ? SShade{Hex(0xfff4a8), Hex(palette::kYellow), Hex(0xd98f1c)} : Shade(kKey);
    const auto foot = [=](cairo_t* g) { RoundedRect(g, x, faceY, w, footY - faceY, radius); };
    if (lit) {
        // The halo, in rings that fade out before the edge of the picture, so no seam shows
        // between the key and its neighbours.
        for (int ring = 5; ring >= 0; --ring) {
            const double d = ring + 0.5, fade = 1 - d / 5.6;
            cairo_new_path(cr);
            RoundedRect(cr, x - d, faceY - d, w + 2 * d, footY - faceY + 2 * d, radius + d);
            SetColour(cr,
                      WithAlpha(Mix(Hex(0xfff6b0), Hex(0xffd83a), d / 5.6), std::pow(fade, 1.3)));
            cairo_set_line_width(cr, 1.05);
            cairo_stroke(cr);
        }
    } else {
        SoftShadow(cr, foot, 0, 2.5, 4, 0.45);
    }
    // The side: the rim of the key, darkest at its foot.
    cairo_new_path(cr);
    foot(cr);
    SetVertical(cr, faceY, shade.dark, footY, Mix(shade.dark, Hex(palette::kInk), 0.25));
    cairo_fill(cr);
    // The face inside its rim, lit from above.
    const double rim = 2;
    const auto inner = [=](cairo_t* g) {
        RoundedRect(g, x + rim, faceY + rim, w - 2 * rim, faceH - 2 * rim, radius - rim);
    };
    ShadedSurface(cr, inner, shade, faceY + rim, faceY + faceH - rim, 0);
    if (lit) {
        // The light under the key, brightest in its middle.
        cairo_save(cr);
        cairo_new_path(cr);
        inner(cr);
        cairo_clip(cr);
        const double cx = c.width / 2.0, cy = faceY + faceH / 2;
        SetRadialFade(cr, cx, cy, 0, cx, cy, faceH * 0.6, Hex(0xfffbe2, 0.75));
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // A thin bright lip along the upper edge and the sheen over the upper half.
    cairo_new_path(cr);
    cairo_move_to(cr, x + radius, faceY + rim + 1.2);
    cairo_line_to(cr, x + w - radius, faceY + rim + 1.2);
    SetColour(cr, Hex(palette::kWhite, 0.6));
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Gloss(cr, inner, x + rim + 3, faceY + rim, w - 2 * rim - 6, faceH * 0.5, lit ? 0.5 : 0.38);
    const double cx = c.width / 2.0, cy = faceY + faceH / 2 + 0.5, size = faceH * 0.66;
    if (lit) {
        DrawDigit(cr, digit, cx, cy, size, Hex(0xfffbe8), Hex(0x1f4f8a), Hex(0x2c64a8), 1.4, 0.2);
    } else {
        DrawDigit(cr, digit, cx, cy, size, Shade(kKey).dark, Hex(palette::kWhite), Hex(0xeef4fb),
                  1.6, 0.45);
    }
}

void KeyAtRest(cairo_t* cr, const SCanvas& c)
{
    Key(cr, c, false);
}
void KeyLit(cairo_t* cr, const SCanvas& c)
{
    Key(cr, c, true);
}

// --- The background. ---

// A pale blue wall with soft, wide stripes of wallpaper, a little darker towards the desk.
void Wall(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, kDeskBack + 2);
    Stops(cr, 0, kDeskBack, {{0, 0xe4f3fc}, {1, 0xc6e2f3}});
    cairo_fill(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 20; i += 2) cairo_rectangle(cr, i * 40 + 12, 0, 16, kDeskBack);
    SetColour(cr, Hex(palette::kWhite, 0.22));
    cairo_fill(cr);
    // The lower wall, a shade deeper, under a painted rail.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kRailY, 800, kDeskBack - kRailY);
    SetVertical(cr, kRailY, Hex(0xa9d0e8), kDeskBack, Hex(0x98c3df));
    cairo_fill(cr);
    // A soft light on the wall behind the number box.
    SetRadialFade(cr, 400, 250, 0, 400, 250, 330, Hex(palette::kWhite, 0.55));
    cairo_rectangle(cr, 0, 0, 800, kDeskBack);
    cairo_fill(cr);
    const auto rail = [](cairo_t* g) { cairo_rectangle(g, -10, kRailY - 5, 820, 10); };
    SoftShadow(cr, rail, 0, 3, 4, 0.25);
    ShadedSurface(cr, rail, Shade(palette::kWhite), kRailY - 5, kRailY + 5, 1.4);
}

// A window on the left wall: a white frame with its bars round a fine day, and a sill.
void Window(cairo_t* cr)
{
    const double x = 44, y = 100, w = 150, h = 186;
    const auto opening = [=](cairo_t* g) { RoundedRect(g, x + 9, y + 9, w - 18, h - 18, 6); };
    SoftShadow(
        cr, [=](cairo_t* g) { RoundedRect(g, x, y, w, h, 10); }, 0, 4, 7, 0.3);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x, y, w, h, 10); }, Shade(palette::kWhite), y, y + h,
        2);
    cairo_save(cr);
    cairo_new_path(cr);
    opening(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    opening(cr);
    Stops(cr, y, y + h, {{0, 0x7cc8f0}, {0.7, 0xcdeefc}});
    cairo_fill(cr);
    Sun(cr, {x + 38, y + 44, 15, 10, {0.2, 0.09, 4, 7}});
    Cloud(cr, {x + 104, y + 46, 0.34}, 0.15);
    Hill(cr, {{x, y + h - 62}, {x + 60, y + h - 76}, {x + w, y + h - 58}}, Shade(0x9fd98a),
         y + h - 76, 1.5);
    Hill(cr, {{x, y + h - 36}, {x + 90, y + h - 48}, {x + w, y + h - 40}}, Shade(palette::kGrass),
         y + h - 48, 1.5);
    Tree(cr, x + 108, y + h - 40, 0.36, ETree::Young);
    cairo_restore(cr);
    InnerShadow(cr, opening, 3, 0.3);
    // The bars of the window, and its sill.
    const SShade& white = Shade(palette::kWhite);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x + w / 2 - 3.5, y + 8, 7, h - 16, 2); }, white, y,
        y + h, 1.4);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x + 8, y + h * 0.45 - 3.5, w - 16, 7, 2); }, white,
        y + h * 0.45 - 4, y + h * 0.45 + 4, 1.4);
    SoftShadow(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 10, y + h - 4, w + 20, 12, 4); }, 0, 4, 5, 0.3);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 10, y + h - 4, w + 20, 12, 4); }, white, y + h - 4,
        y + h + 8, 1.6);
}

// A small potted plant standing with its pot's foot at (x, y).
void Plant(cairo_t* cr, double x, double y, double scale)
{
    const SShade& leaf = Shade(palette::kLeaf);
    const SShade& light = Shade(palette::kGrass);
    for (const auto& [angle, length, shadeOf] : {std::tuple{-0.95, 34.0, 0},
                                                 {0.9, 32.0, 0},
                                                 {-0.4, 40.0, 1},
                                                 {0.35, 38.0, 1},
                                                 {0.0, 44.0, 0}}) {
        const double a = angle, l = length * scale;
        const auto leafPath = [=](cairo_t* g) {
            cairo_save(g);
            cairo_translate(g, x, y - 26 * scale);
            cairo_rotate(g, a);
            cairo_move_to(g, 0, 0);
            cairo_curve_to(g, -l * 0.34, -l * 0.3, -l * 0.22, -l * 0.8, 0, -l);
            cairo_curve_to(g, l * 0.22, -l * 0.8, l * 0.34, -l * 0.3, 0, 0);
            cairo_close_path(g);
            cairo_restore(g);
        };
        ShadedSurface(cr, leafPath, shadeOf ? light : leaf, y - 26 * scale - l, y - 26 * scale,
                      1.4);
    }
    const SShade pot = ShadeOf(0xe07a4f);
    const double top = y - 28 * scale, half = 15 * scale;
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{x - half, top + 5 * scale},
                        {x + half, top + 5 * scale},
                        {x + half * 0.72, y},
                        {x - half * 0.72, y}});
        },
        pot, top, y, 1.6);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            RoundedRect(g, x - half - 2 * scale, top, 2 * half + 4 * scale, 8 * scale, 2 * scale);
        },
        pot, top, top + 8 * scale, 1.6);
}

// A book standing on a shelf: its spine from (x, bottom - h), with two bands across it.
void Book(cairo_t* cr, double x, double bottom, double w, double h, uint32_t colour, double lean)
{
    cairo_save(cr);
    cairo_translate(cr, x + w, bottom);
    cairo_rotate(cr, lean);
    const SShade& shade = Shade(colour);
    const auto spine = [=](cairo_t* g) { RoundedRect(g, -w, -h, w, h, 3); };
    ShadedSurface(cr, spine, shade, -h, 0, 1.6);
    for (const double at : {0.18, 0.8}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, -w + 2, -h * (1 - at) - 2, w - 4, 4);
        SetColour(cr, WithAlpha(shade.light, 0.9));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The shelf on the right wall with a row of books and a plant.
void Shelf(cairo_t* cr)
{
    const double x = 604, y = 262, w = 170;
    const SShade& wood = Shade(palette::kWood);
    Book(cr, x + 10, y, 18, 62, palette::kRed, 0);
    Book(cr, x + 29, y, 15, 70, palette::kYellow, 0);
    Book(cr, x + 45, y, 20, 56, palette::kTeal, 0);
    Book(cr, x + 66, y, 16, 66, palette::kPurple, 0);
    Book(cr, x + 84, y, 18, 58, palette::kOrange, 0.32);
    Plant(cr, x + 140, y, 1.0);
    SoftShadow(
        cr, [=](cairo_t* g) { RoundedRect(g, x, y, w, 12, 3); }, 0, 5, 6, 0.35);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x, y, w, 12, 3); }, wood, y, y + 12, 1.8);
    for (const double bx : {x + 22, x + w - 22}) {
        ShadedSurface(
            cr,
            [=](cairo_t* g) {
                Polygon(g,
                        {{bx - 4, y + 12}, {bx + 4, y + 12}, {bx + 4, y + 34}, {bx - 4, y + 20}});
            },
            wood, y + 12, y + 34, 1.4);
    }
}

// A framed picture of a rainbow over a hill, on the wall above the shelf.
void Rainbow(cairo_t* cr)
{
    const double x = 628, y = 74, w = 122, h = 96;
    const auto frame = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, 8); };
    const auto inside = [=](cairo_t* g) { RoundedRect(g, x + 9, y + 9, w - 18, h - 18, 3); };
    SoftShadow(cr, frame, 0, 4, 6, 0.3);
    ShadedSurface(cr, frame, Shade(palette::kOrange), y, y + h, 1.8);
    cairo_save(cr);
    cairo_new_path(cr);
    inside(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    inside(cr);
    SetColour(cr, Hex(palette::kCream));
    cairo_fill(cr);
    const double cx = x + w / 2, cy = y + h - 14;
    const uint32_t bands[] = {palette::kRed,   palette::kOrange, palette::kYellow,
                              palette::kGreen, palette::kBlue,   palette::kPurple};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 44 - i * 5.2, M_PI, 2 * M_PI);
        SetColour(cr, Hex(bands[i]));
        cairo_set_line_width(cr, 5.4);
        cairo_stroke(cr);
    }
    Hill(cr, {{x, y + h - 22}, {cx, y + h - 30}, {x + w, y + h - 22}}, Shade(palette::kGrass),
         y + h - 30, 1.2);
    Cloud(cr, {x + 34, y + h - 26, 0.22}, 0);
    Cloud(cr, {x + w - 30, y + h - 28, 0.2}, 0);
    cairo_restore(cr);
    InnerShadow(cr, inside, 2, 0.3);
}

// A round recess in the desk front where the start button sits.
void StartSeat(cairo_t* cr)
{
    const auto seat = [](cairo_t* g) { Circle(g, kStartX, kStartY, 36); };
    cairo_new_path(cr);
    seat(cr);
    SetVertical(cr, kStartY - 36, Hex(0x5a3820), kStartY + 36, Hex(0x6e4527));
    cairo_fill(cr);
    InnerShadow(cr, seat, 3, 0.45);
    cairo_new_path(cr);
    cairo_arc(cr, kStartX, kStartY, 36.5, M_PI * 0.15, M_PI * 0.85);
    SetColour(cr, Hex(0xc99262, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The slate on the desk front where the result is written in white chalk.
void Slate(cairo_t* cr)
{
    const double x = kSlateX, y = kSlateY, w = kSlateW, h = kSlateH;
    const auto frame = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, 12); };
    const auto board = [=](cairo_t* g) { RoundedRect(g, x + 6, y + 6, w - 12, h - 12, 7); };
    SoftShadow(cr, frame, 0, 3, 5, 0.4);
    ShadedSurface(cr, frame, Shade(palette::kWood), y, y + h, 1.8);
    cairo_new_path(cr);
    board(cr);
    SetVertical(cr, y, Hex(kSlate), y + h, Mix(Hex(kSlate), Hex(palette::kInk), 0.35));
    cairo_fill(cr);
    InnerShadow(cr, board, 2.5, 0.45);
    // A faint smear of old chalk in a corner.
    cairo_save(cr);
    cairo_new_path(cr);
    board(cr);
    cairo_clip(cr);
    SetRadialFade(cr, x + w - 60, y + 18, 0, x + w - 60, y + 18, 50, Hex(palette::kWhite, 0.06));
    cairo_paint(cr);
    cairo_restore(cr);
}

// A drawer in the desk front, in the wood's own tone, with a round knob.
void Drawer(cairo_t* cr, double x, double y, double w, double h)
{
    const auto front = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, 8); };
    cairo_new_path(cr);
    front(cr);
    SetVertical(cr, y, Hex(0x94633b), y + h, Hex(0x7f532f));
    cairo_fill(cr);
    InnerShadow(cr, front, 2, 0.35);
    cairo_new_path(cr);
    front(cr);
    SetColour(cr, Hex(0x5a3820));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Line(cr, x + 8, y + h + 1.2, x + w - 8, y + h + 1.2, Hex(0xb9875a, 0.7), 1.2);
    const double kx = x + w / 2, ky = y + h / 2;
    SoftShadow(
        cr, [=](cairo_t* g) { Circle(g, kx, ky, 7); }, 0, 2.5, 3, 0.45);
    ShadedSurface(
        cr, [=](cairo_t* g) { Circle(g, kx, ky, 7); }, Shade(palette::kYellow), ky - 7, ky + 7,
        1.5);
    cairo_new_path(cr);
    Circle(cr, kx - 2.2, ky - 2.4, 2);
    SetColour(cr, Hex(palette::kWhite, 0.8));
    cairo_fill(cr);
}

// The desk: a lit wooden top under the number box and a darker front.
void Desk(cairo_t* cr)
{
    SoftShadow(
        cr, [](cairo_t* g) { cairo_rectangle(g, -20, kDeskBack, 840, 20); }, 0, -3, 6, 0.25);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kDeskBack, 800, kDeskEdge - kDeskBack);
    SetVertical(cr, kDeskBack, Hex(0xe8b27a), kDeskEdge, Hex(kDeskTop));
    cairo_fill(cr);
    Line(cr, -5, kDeskBack + 0.5, 805, kDeskBack + 0.5, Shade(kDeskTop).dark, 1.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kDeskEdge, 800, 600 - kDeskEdge);
    SetVertical(cr, kDeskEdge, Hex(kDeskFront), 600, Mix(Hex(kDeskFront), Hex(palette::kInk), 0.3));
    cairo_fill(cr);
    // The rounded front edge of the top: a bright lip, then its shadow on the front.
    Line(cr, -5, kDeskEdge - 1.5, 805, kDeskEdge - 1.5, Hex(0xf4cc9c), 2.5);
    Line(cr, -5, kDeskEdge + 0.8, 805, kDeskEdge + 0.8, Shade(kDeskTop).dark, 2);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kDeskEdge + 2, 800, 12);
    SetVertical(cr, kDeskEdge + 2, Hex(palette::kInk, 0.3), kDeskEdge + 14, Hex(palette::kInk, 0));
    cairo_fill(cr);
    cairo_restore(cr);
    StartSeat(cr);
    Slate(cr);
    Drawer(cr, 628, 512, 146, 54);
}

// A pencil standing in the cup, tilted by angle, from its foot at (x, y).
void Pencil(cairo_t* cr, double x, double y, double angle, double length, uint32_t colour)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const SShade& shade = Shade(colour);
    const double w = 9;
    ShadedSurface(
        cr, [=](cairo_t* g) { cairo_rectangle(g, -w / 2, -length, w, length); }, shade, 0, 1, 1.4);
    const SShade& wood = Shade(palette::kSand);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            Polygon(
                g,
                {{-w / 2, -length}, {w / 2, -length}, {0.8, -length - 14}, {-0.8, -length - 14}});
        },
        wood, -length - 14, -length, 1.2);
    cairo_new_path(cr);
    Polygon(cr,
            {{-2.2, -length - 9}, {2.2, -length - 9}, {0.6, -length - 14}, {-0.6, -length - 14}});
    SetColour(cr, Hex(palette::kSlate));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A cup of pencils on the left of the desk.
void PencilCup(cairo_t* cr)
{
    const double x = 150, y = 484;
    GroundShadow(cr, x, y, 30, 5, 0.3);
    Pencil(cr, x - 10, y - 10, -0.22, 72, palette::kRed);
    Pencil(cr, x + 2, y - 10, 0.05, 80, palette::kYellow);
    Pencil(cr, x + 12, y - 10, 0.28, 70, palette::kGreen);
    const SShade& cup = Shade(palette::kTeal);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, x - 24, y - 54);
            cairo_line_to(g, x + 24, y - 54);
            cairo_line_to(g, x + 21, y - 4);
            cairo_curve_to(g, x + 21, y, x + 19, y, x + 15, y);
            cairo_line_to(g, x - 15, y);
            cairo_curve_to(g, x - 19, y, x - 21, y, x - 21, y - 4);
            cairo_close_path(g);
        },
        cup, y - 54, y, 2);
    Ellipse(cr, x, y - 54, 24, 4);
    SetColour(cr, cup.dark);
    cairo_fill(cr);
    Gloss(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x - 20, y - 52, 12, 48); }, x - 24, y - 70, 20, 90,
        0.35);
}

// A toy block with pips, one face showing, its foot at (x, y).
void Block(cairo_t* cr, double x, double y, double size, uint32_t colour, int pips)
{
    const SShade& shade = Shade(colour);
    const auto body = [=](cairo_t* g) { RoundedRect(g, x - size / 2, y - size, size, size, 6); };
    ShadedSurface(cr, body, shade, y - size, y, 2);
    Gloss(cr, body, x - size / 2 + 3, y - size, size - 6, size * 0.5, 0.35);
    const double s = size * 0.26;
    std::pair<double, double> at[3] = {{0, 0}, {-s, -s}, {s, s}};
    for (int i = pips == 2 ? 1 : 0; i < (pips == 1 ? 1 : 3); ++i) {
        cairo_new_path(cr);
        Circle(cr, x + at[i].first, y - size / 2 + at[i].second, size * 0.09);
        SetColour(cr, Hex(palette::kWhite));
        cairo_fill(cr);
    }
}

// The things on the desk: the cup of pencils on the left, toy blocks and an apple on the right.
void DeskThings(cairo_t* cr)
{
    PencilCup(cr);
    GroundShadow(cr, 664, 484, 50, 5, 0.3);
    Block(cr, 636, 484, 38, palette::kRed, 3);
    Block(cr, 677, 484, 38, palette::kGreen, 1);
    Block(cr, 656, 446, 38, palette::kYellow, 2);
    // The apple.
    const double ax = 738, ay = 464;
    GroundShadow(cr, ax, 484, 22, 4, 0.3);
    const SShade& apple = Shade(palette::kRed);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, ax, ay - 14);
            cairo_curve_to(g, ax + 12, ay - 24, ax + 26, ay - 12, ax + 22, ay + 4);
            cairo_curve_to(g, ax + 19, ay + 18, ax + 8, ay + 22, ax, ay + 17);
            cairo_curve_to(g, ax - 8, ay + 22, ax - 19, ay + 18, ax - 22, ay + 4);
            cairo_curve_to(g, ax - 26, ay - 12, ax - 12, ay - 24, ax, ay - 14);
            cairo_close_path(g);
        },
        apple, ay - 20, ay + 20, 2);
    Line(cr, ax, ay - 14, ax + 3, ay - 26, Hex(0x7a5230), 3);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, ax + 3, ay - 22);
            cairo_curve_to(g, ax + 8, ay - 32, ax + 18, ay - 30, ax + 20, ay - 28);
            cairo_curve_to(g, ax + 16, ay - 20, ax + 8, ay - 20, ax + 3, ay - 22);
            cairo_close_path(g);
        },
        Shade(palette::kGrass), ay - 32, ay - 20, 1.3);
    cairo_new_path(cr);
    Ellipse(cr, ax - 10, ay - 6, 4, 6);
    SetColour(cr, Hex(palette::kWhite, 0.55));
    cairo_fill(cr);
}

// The speaker of the number box: a round grille in a blue ring, with the waves of the voice.
void Speaker(cairo_t* cr)
{
    const double cx = kSpeakerX, cy = kSpeakerY;
    const auto ring = [=](cairo_t* g) { Circle(g, cx, cy, 38); };
    ShadedSurface(cr, ring, Shade(palette::kBlue), cy - 38, cy + 38, 2);
    const auto grille = [=](cairo_t* g) { Circle(g, cx, cy, 29); };
    cairo_new_path(cr);
    grille(cr);
    SetVertical(cr, cy - 29, Hex(0x3d465c), cy + 29, Hex(palette::kSlate));
    cairo_fill(cr);
    InnerShadow(cr, grille, 3, 0.5);
    for (int row = -3; row <= 3; ++row) {
        for (int col = -3; col <= 3; ++col) {
            const double hx = cx + col * 7.6, hy = cy + row * 7.6;
            if (std::hypot(hx - cx, hy - cy) > 24) continue;
            cairo_new_path(cr);
            Circle(cr, hx, hy, 2.3);
            SetColour(cr, Hex(0x252c3d));
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_arc(cr, hx, hy, 2.3, M_PI * 0.1, M_PI * 0.9);
            SetColour(cr, Hex(0x8190a8, 0.7));
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        }
    }
    Gloss(cr, ring, cx - 34, cy - 37, 68, 38, 0.35);
    // The waves of the voice on both sides.
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            const double r = 52 + i * 15;
            cairo_new_path(cr);
            if (side < 0)
                cairo_arc(cr, cx, cy, r, M_PI - 0.42, M_PI + 0.42);
            else
                cairo_arc(cr, cx, cy, r, -0.42, 0.42);
            SetColour(cr, WithAlpha(Shade(palette::kBlue).base, 0.8 - i * 0.22));
            cairo_set_line_width(cr, 5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
}

// The number box standing on the desk: a cream body with rounded corners, its speaker at the
// top and the dark recess of the keypad below.
void NumberBox(cairo_t* cr)
{
    const double x = kBoxX, y = kBoxY, w = kBoxW, h = kBoxBottom - kBoxY;
    const SShade body = ShadeOf(kBoxBody);
    const SShade edge{body.light, body.base, Mix(Hex(kBoxBody), Hex(palette::kInk), 0.45)};
    // Its feet and its shadow on the desk and on the wall.
    GroundShadow(cr, 400, kBoxBottom + 4, w * 0.55, 8, 0.4);
    for (const double fx : {x + 40, x + w - 40}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, fx - 22, kBoxBottom - 8, 44, 16, 6); },
            Shade(palette::kSlate), kBoxBottom - 8, kBoxBottom + 8, 1.6);
    }
    const auto shell = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, 40); };
    SoftShadow(cr, shell, 8, 8, 14, 0.28);
    ShadedSurface(cr, shell, edge, y, y + h * 0.5, 2.5);
    // A face plate a step in from the edge, which gives the body its thickness.
    const auto plate = [=](cairo_t* g) { RoundedRect(g, x + 8, y + 8, w - 16, h - 18, 33); };
    cairo_new_path(cr);
    plate(cr);
    SetVertical(cr, y, Hex(0xfffcf5), y + h, Hex(0xf6ead2));
    cairo_fill(cr);
    cairo_new_path(cr);
    plate(cr);
    SetColour(cr, WithAlpha(edge.dark, 0.45));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The bright lip along the top.
    Line(cr, x + 40, y + 3.5, x + w - 40, y + 3.5, Hex(palette::kWhite, 0.9), 2);
    Speaker(cr);
    // The recess of the keypad, dark so the keys stand out, with a light lip at its foot.
    const auto tray = [](cairo_t* g) { RoundedRect(g, kTrayX, kTrayY, kTraySize, kTraySize, 26); };
    cairo_new_path(cr);
    RoundedRect(cr, kTrayX - 5, kTrayY - 5, kTraySize + 10, kTraySize + 10, 31);
    SetVertical(cr, kTrayY - 5, Hex(0xe2d3b4), kTrayY + kTraySize + 5, Hex(0xfffaf0));
    cairo_fill(cr);
    cairo_new_path(cr);
    tray(cr);
    SetVertical(cr, kTrayY, Hex(0x3e4a62), kTrayY + kTraySize, Hex(0x55627b));
    cairo_fill(cr);
    InnerShadow(cr, tray, 4, 0.55);
    // The seat of each key, a shallow dip that the key covers, so the keypad still reads as
    // one while its keys are hidden.
    for (int i = 0; i < 9; ++i) {
        const double kx = kPadX + (i % 3) * (kKeySize + kKeyGap) + 8;
        const double ky = kPadY + (i / 3) * (kKeySize + kKeyGap) + 8;
        const auto seat = [=](cairo_t* g) { RoundedRect(g, kx, ky, 68, 66, 16); };
        cairo_new_path(cr);
        seat(cr);
        SetColour(cr, Hex(0x333d52));
        cairo_fill(cr);
        InnerShadow(cr, seat, 2, 0.4);
        cairo_new_path(cr);
        cairo_move_to(cr, kx + 14, ky + 66.5);
        cairo_line_to(cr, kx + 54, ky + 66.5);
        SetColour(cr, Hex(0x7d8aa3, 0.6));
        cairo_set_line_width(cr, 1.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    tray(cr);
    SetColour(cr, Hex(0x2a3246));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Wall(cr);
    Window(cr);
    Rainbow(cr);
    Shelf(cr);
    Desk(cr);
    DeskThings(cr);
    NumberBox(cr);
}

// The rows of the nine keys, two pictures each: "<d>a.png" at rest and "<d>b.png" lit.
std::vector<std::vector<SPicture>> Rows()
{
    std::vector<std::vector<SPicture>> rows = {
        Picture("gfx\\numbertest\\background.png", 800, 600, Background),
    };
    for (int digit = 1; digit <= 9; ++digit) {
        const std::string name = "gfx\\numbertest\\" + std::to_string(digit);
        rows.push_back(Picture(name + "a.png", kKeySize, kKeySize, KeyAtRest, digit));
        rows.push_back(Picture(name + "b.png", kKeySize, kKeySize, KeyLit, digit));
    }
    return rows;
}

const CPictureTable kNumberTest(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures
