// The house game's pictures of "gfx\house\": the house front with its garden, and the window
// that the game draws over each of the nine openings of the front, shut or opening in five
// frames. The game puts window id 3 * row + column + 1 into the box of 74 x 80 pixels at
// (337 + 86 * column, 170 + 90 * row), and from the fourth frame on writes the window's number
// in black in the middle of the box; so the front draws the surround of every window exactly
// there, and the open window shows a calm, lit room in its middle. The same house, small, is
// the scene of the game's button on the day menu, "gfx\menu\game02a.png" to "game02c.png", in
// the tile of menu_tile.h.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "catalogue.h"
#include "house_shapes.h"
#include "menu_tile.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

// The window grid of the game screen is that of house_shapes.h.
using namespace house;

// Inside one window box (74 x 80): the opening, the white casing round it, the stone lintel
// above and the sill below. The background and the window picture share them, so the window
// sits in its surround to the pixel.
constexpr double kOpenLeft = 11, kOpenRight = 63, kOpenTop = 10, kOpenBottom = 65;
constexpr double kCentreX = 37, kCentreY = 37.5;  // the middle of the opening

// The front of the house and the ground it stands on.
constexpr double kWallLeft = 282, kWallRight = 638, kWallTop = 148;
constexpr double kGround = 546;
constexpr double kRoofLeft = 254, kRoofRight = 666, kRoofEaves = 160, kRoofApex = 36;
constexpr double kDoorLeft = 432, kDoorRight = 488, kDoorTop = 448;

// The colours of the house.
constexpr uint32_t kWall = 0xfbe3a4;     // warm yellow plaster
constexpr uint32_t kRoof = 0xe2553f;     // red tiles
constexpr uint32_t kShutter = 0x3a8dde;  // blue shutters
constexpr uint32_t kCasing = 0xfbf7ef;   // white painted wood
constexpr uint32_t kCurtain = 0xf7c3d4;  // pale pink curtains
constexpr uint32_t kBrick = 0xd77a48;    // the terracotta of the game's frame

// The stone lintel with its keystone, the white casing and the stone sill of a window whose
// box starts at (x, y).
void Surround(cairo_t* cr, double x, double y)
{
    const SShade stone = ShadeOf(0xdcd3c4);
    const SShade casing = ShadeOf(kCasing);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x + 2.5, y + 0.8, 69, 7, 2); }, stone, y, y + 8, 1.4);
    // The casing: a frame of painted wood round the opening.
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            cairo_set_fill_rule(g, CAIRO_FILL_RULE_EVEN_ODD);
            RoundedRect(g, x + 6, y + 5, 62, 65, 3);
            cairo_rectangle(g, x + kOpenLeft, y + kOpenTop, kOpenRight - kOpenLeft,
                            kOpenBottom - kOpenTop);
        },
        casing, y + 5, y + 70, 1.4);
    // The keystone over the middle of the casing.
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{x + 31, y + 0.8}, {x + 43, y + 0.8}, {x + 41, y + 9}, {x + 33, y + 9}});
        },
        stone, y, y + 9, 1.4);
    // The sill: a lit top face and a front edge, wider than the casing.
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x + 1, y + 68, 72, 9, 2.5); }, stone, y + 68, y + 77,
        1.4);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 2.5, y + 71.5);
    cairo_line_to(cr, x + 71.5, y + 71.5);
    SetColour(cr, WithAlpha(stone.dark, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The room behind an open window: a warm, lit wall in the middle (where the number is
// written), pale curtains drawn to the sides under a frilled pelmet, and the inner sill.
void Interior(cairo_t* cr)
{
    cairo_save(cr);
    cairo_rectangle(cr, kOpenLeft, kOpenTop, kOpenRight - kOpenLeft, kOpenBottom - kOpenTop);
    cairo_clip(cr);
    SetVertical(cr, kOpenTop, Hex(0xfff6dc), kOpenBottom, Hex(0xffe7b4));
    cairo_paint(cr);
    // The lamp light in the room, brightest in the middle.
    SetRadialFade(cr, kCentreX, 36, 2, kCentreX, 36, 30, SColour{1, 1, 0.97, 0.8});
    cairo_paint(cr);

    const SShade curtain = ShadeOf(kCurtain);
    for (const double side : {-1.0, 1.0}) {
        // Mirrored about the middle: side -1 is the left curtain.
        const auto mx = [side](double dx) { return kCentreX + side * (kCentreX - kOpenLeft - dx); };
        const auto drape = [&](cairo_t* g) {
            cairo_move_to(g, mx(-1), kOpenTop);
            cairo_line_to(g, mx(10), kOpenTop);
            cairo_curve_to(g, mx(9), 28, mx(6), 38, mx(4.5), 44);
            cairo_curve_to(g, mx(7), 52, mx(9.5), 60, mx(10), kOpenBottom);
            cairo_line_to(g, mx(-1), kOpenBottom);
            cairo_close_path(g);
        };
        ShadedSurface(cr, drape, curtain, kOpenTop, kOpenBottom, 1);
        // The folds.
        cairo_new_path(cr);
        cairo_move_to(cr, mx(3.5), kOpenTop + 2);
        cairo_curve_to(cr, mx(3.5), 30, mx(2.5), 40, mx(2), 44);
        cairo_move_to(cr, mx(2.2), 46);
        cairo_curve_to(cr, mx(3.5), 54, mx(5), 60, mx(5.5), kOpenBottom);
        SetColour(cr, WithAlpha(curtain.dark, 0.45));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        // The tie-back.
        cairo_new_path(cr);
        RoundedRect(cr, std::min(mx(-1), mx(5.5)), 42.5, std::abs(mx(5.5) - mx(-1)), 3, 1.5);
        SetColour(cr, Hex(palette::kPink));
        cairo_fill(cr);
    }
    // The frilled pelmet across the top.
    const auto pelmet = [](cairo_t* g) {
        cairo_move_to(g, kOpenLeft, kOpenTop);
        cairo_line_to(g, kOpenRight, kOpenTop);
        cairo_line_to(g, kOpenRight, kOpenTop + 4);
        const int scallops = 6;
        const double width = (kOpenRight - kOpenLeft) / scallops;
        for (int i = scallops - 1; i >= 0; --i) {
            const double cx = kOpenLeft + width * (i + 0.5);
            cairo_arc(g, cx, kOpenTop + 4, width / 2, 0, M_PI);
        }
        cairo_close_path(g);
    };
    ShadedSurface(cr, pelmet, curtain, kOpenTop, kOpenTop + 9, 1);
    // The inner sill, and the shade of the deep wall at the top and the sides of the opening.
    ShadedSurface(
        cr,
        [](cairo_t* g) { cairo_rectangle(g, kOpenLeft - 1, 61, kOpenRight - kOpenLeft + 2, 5); },
        ShadeOf(kCasing), 61, 66, 1);
    SetVertical(cr, kOpenTop, Hex(palette::kInk, 0.28), kOpenTop + 6, Hex(palette::kInk, 0));
    cairo_rectangle(cr, kOpenLeft, kOpenTop, kOpenRight - kOpenLeft, 6);
    cairo_fill(cr);
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? kOpenLeft : kOpenRight;
        cairo_pattern_t* shade = cairo_pattern_create_linear(edge, 0, edge - side * 4, 0);
        cairo_pattern_add_color_stop_rgba(shade, 0, 0.16, 0.2, 0.31, 0.22);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0.16, 0.2, 0.31, 0);
        cairo_set_source(cr, shade);
        cairo_pattern_destroy(shade);
        cairo_rectangle(cr, std::min(edge, edge - side * 4), kOpenTop, 4, kOpenBottom - kOpenTop);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// One shutter, hinged on the casing at x = hinge and swung out towards the viewer by angle
// (0 shut, pi / 2 standing straight out from the wall). It is drawn in perspective from the
// middle of the window, so its free edge grows as it comes nearer and moves outwards.
void Shutter(cairo_t* cr, double hinge, double direction, double angle)
{
    const double width = 28, top = 8, bottom = 67;
    const double eye = 140;  // distance of the eye from the wall, in pixels
    const auto at = [=](double s, double y) {
        const double x = hinge + direction * s * width * std::cos(angle);
        const double z = s * width * std::sin(angle);
        const double k = eye / (eye - z);
        return std::pair{kCentreX + (x - kCentreX) * k, kCentreY + (y - kCentreY) * k};
    };
    const auto quad = [=](double s0, double s1, double y0, double y1) {
        return [=](cairo_t* g) {
            const auto [ax, ay] = at(s0, y0);
            const auto [bx, by] = at(s1, y0);
            const auto [cx, cy] = at(s1, y1);
            const auto [dx, dy] = at(s0, y1);
            Polygon(g, {{ax, ay}, {bx, by}, {cx, cy}, {dx, dy}});
        };
    };
    const auto line = [&](double s0, double s1, double y) {
        const auto [ax, ay] = at(s0, y);
        const auto [bx, by] = at(s1, y);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
    };
    // The face turns away from the light as it opens.
    const SShade base = ShadeOf(kShutter);
    const SShade shade = MixShade(base, ShadeOf(0x2f74bd), 0.5 * std::sin(angle));
    const double topY = at(1, top).second, lowY = at(1, bottom).second;
    if (angle > 0) {
        // Its shadow falls on the wall and casing beside the hinge.
        SoftShadow(cr, quad(0, 1, top, bottom), direction * -1.2 * std::sin(angle), 2, 3, 0.3);
    }
    ShadedSurface(cr, quad(0, 1, top, bottom), shade, std::min(topY, top), std::max(lowY, bottom),
                  1.4);
    // Two louvred panels in the frame of rails and stiles.
    const double s0 = 0.15, s1 = 0.85;
    for (const auto& [y0, y1] : {std::pair{12.0, 36.0}, {40.0, 63.0}}) {
        cairo_save(cr);
        cairo_new_path(cr);
        quad(s0, s1, y0, y1)(cr);
        SetColour(cr, Mix(shade.base, shade.dark, 0.35));
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        for (double y = y0 + 3.2; y < y1; y += 3.8) line(0, 1, y);
        SetColour(cr, WithAlpha(shade.light, 0.9));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        for (double y = y0 + 1.6; y < y1; y += 3.8) line(0, 1, y);
        SetColour(cr, WithAlpha(shade.dark, 0.7));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        quad(s0, s1, y0, y1)(cr);
        SetColour(cr, shade.dark);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    // The iron hinge straps and the little knob at the meeting edge.
    cairo_new_path(cr);
    line(0, 0.36, 14);
    line(0, 0.36, 61);
    SetColour(cr, Hex(palette::kSlate));
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const auto [kx, ky] = at(0.93, 38);
    Disc(cr, kx, ky, 1.3, Hex(palette::kYellow), ShadeOf(palette::kYellow).dark, 0.7);
}

// The window: shut in frame 0, its two shutters swinging open over the frames, fully open in
// the last. The first frames show only a slit of the room; from the fourth on its lit middle
// is free for the number the game writes there.
void Window(cairo_t* cr, const SCanvas& c)
{
    const double angles[] = {0, 22, 45, 66, 90};
    const int last = std::max(1, c.frames - 1);
    const double degrees =
        c.frames == 5 ? angles[std::clamp(c.frame, 0, 4)] : 90.0 * c.frame / last;
    const double angle = degrees * M_PI / 180;
    Surround(cr, 0, 0);
    Interior(cr);
    Shutter(cr, 9, 1, angle);
    Shutter(cr, 65, -1, angle);
}

// A round bush of overlapping puffs, with a few blossoms.
void Bush(cairo_t* cr, double x, double ground, double width, double height, uint32_t blossom)
{
    const double rx = width / 2;
    const auto body = [=](cairo_t* g) {
        Circle(g, x - rx * 0.55, ground - height * 0.42, height * 0.42);
        Circle(g, x, ground - height * 0.58, height * 0.5);
        Circle(g, x + rx * 0.55, ground - height * 0.42, height * 0.42);
        RoundedRect(g, x - rx, ground - height * 0.5, width, height * 0.5, height * 0.2);
    };
    SoftShadow(cr, body, 2, 4, 6, 0.3);
    const SShade leaf = ShadeOf(0x45a33c);
    cairo_new_path(cr);
    body(cr);
    SetColour(cr, leaf.dark);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    body(cr);
    SetVertical(cr, ground - height * 1.08, leaf.light, ground, leaf.base);
    cairo_fill(cr);
    cairo_new_path(cr);
    Circle(cr, x - height * 0.12, ground - height * 0.78, height * 0.16);
    Circle(cr, x - rx * 0.62, ground - height * 0.6, height * 0.1);
    SetColour(cr, WithAlpha(Mix(leaf.light, Hex(palette::kWhite), 0.25), 0.7));
    cairo_fill(cr);
    const SShade petal = ShadeOf(blossom);
    const std::pair<double, double> spots[] = {{-0.6, 0.35}, {-0.2, 0.62}, {0.25, 0.4},
                                               {0.62, 0.55}, {0.05, 0.22}, {-0.42, 0.12}};
    for (const auto& [fx, fy] : spots) {
        const double bx = x + fx * rx, by = ground - fy * height;
        Disc(cr, bx, by, 2.6, petal.base, petal.dark, 0.9);
        cairo_new_path(cr);
        Circle(cr, bx, by, 0.9);
        SetColour(cr, Hex(palette::kYellow));
        cairo_fill(cr);
    }
}

// A white picket fence between x0 and x1 with its feet at ground.
void Fence(cairo_t* cr, double x0, double x1, double ground)
{
    const SShade paint = ShadeOf(0xf6f3ec);
    const double height = 40;
    for (const double rail : {ground - 30, ground - 13}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x0, rail, x1 - x0, 6, 2); }, paint, rail, rail + 6,
            1.4);
    }
    for (double x = x0 + 4; x + 10 <= x1; x += 17) {
        const auto picket = [=](cairo_t* g) {
            Polygon(g, {{x, ground},
                        {x, ground - height + 6},
                        {x + 5, ground - height},
                        {x + 10, ground - height + 6},
                        {x + 10, ground}});
        };
        SoftShadow(cr, picket, 2, 2, 3, 0.25);
        ShadedSurface(cr, picket, paint, ground - height, ground, 1.4);
    }
}

// A few bricks showing where the plaster has come off: the cosy old house of a picture book.
void Bricks(cairo_t* cr, double x, double y, int layout)
{
    const SShade brick = MixShade(ShadeOf(kBrick), ShadeOf(kWall), 0.3);
    const std::tuple<double, double, double> rows[][3] = {
        {{0, 0, 14}, {15, 0, 10}, {6, 7, 14}},
        {{4, 0, 12}, {0, 7, 10}, {11, 7, 13}},
    };
    for (const auto& [dx, dy, w] : rows[layout % 2]) {
        const auto path = [=](cairo_t* g) { RoundedRect(g, x + dx, y + dy, w, 6, 1.5); };
        ShadedSurface(cr, path, brick, y + dy, y + dy + 6, 1);
    }
}

// The corner stones down both edges of the front.
void Quoins(cairo_t* cr, double x, double side)
{
    const SShade stone = ShadeOf(0xe4dccd);
    int i = 0;
    for (double y = kWallTop + 14; y + 16 < kGround - 20; y += 19, ++i) {
        const double w = i % 2 ? 12 : 19;
        const double left = side < 0 ? x : x - w;
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, left, y, w, 16, 2.5); }, stone, y, y + 16, 1.2);
    }
}

// The front door under the middle column, with its arch, planks, knob and a step.
void Door(cairo_t* cr)
{
    const double l = kDoorLeft, r = kDoorRight, t = kDoorTop, b = kGround - 8;
    const double mid = (l + r) / 2, radius = (r - l) / 2;
    const SShade stone = ShadeOf(0xdcd3c4);
    const auto arch = [=](double grow) {
        return [=](cairo_t* g) {
            cairo_new_sub_path(g);
            cairo_move_to(g, l - grow, b);
            cairo_arc(g, mid, t + radius, radius + grow, M_PI, 2 * M_PI);
            cairo_line_to(g, r + grow, b);
            cairo_close_path(g);
        };
    };
    SoftShadow(cr, arch(5), 0, 3, 5, 0.3);
    ShadedSurface(cr, arch(5), stone, t - 5, b, 1.5);
    const SShade wood = ShadeOf(0xc0663a);
    ShadedSurface(cr, arch(0), wood, t, b, 1.6);
    // The planks and the deep shade of the doorway's top.
    cairo_save(cr);
    cairo_new_path(cr);
    arch(0)(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, l + i * (r - l) / 4, t);
        cairo_line_to(cr, l + i * (r - l) / 4, b);
    }
    SetColour(cr, WithAlpha(wood.dark, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    SetVertical(cr, t, Hex(palette::kInk, 0.3), t + 12, Hex(palette::kInk, 0));
    cairo_paint(cr);
    cairo_restore(cr);
    Gloss(cr, arch(0), l + 4, t, r - l - 8, 26, 0.3);
    // Iron straps across the planks.
    cairo_new_path(cr);
    for (const double y : {t + 30, b - 16}) {
        cairo_move_to(cr, l + 3, y);
        cairo_line_to(cr, r - 3, y);
    }
    SetColour(cr, Hex(palette::kSlate));
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const SShade brass = ShadeOf(palette::kYellow);
    ShadedSurface(
        cr, [=](cairo_t* g) { Circle(g, r - 9, b - 38, 3.6); }, brass, b - 42, b - 34, 1.2);
    // The step.
    const auto step = [=](cairo_t* g) { RoundedRect(g, l - 14, b - 1, r - l + 28, 9, 3); };
    SoftShadow(cr, step, 0, 3, 4, 0.35);
    ShadedSurface(cr, step, stone, b - 1, b + 8, 1.5);
}

// A little lantern on the wall beside the door.
void Lantern(cairo_t* cr, double x, double y)
{
    SoftGlow(
        cr, [=](cairo_t* g) { Circle(g, x, y + 10, 8); }, 0, 0, 14, Hex(0xfff2a8, 0.8));
    const SShade metal = ShadeOf(palette::kSlate);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 2, y - 6, 4, 5, 1); }, metal, y - 6, y, 1);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{x - 8, y + 2}, {x, y - 3}, {x + 8, y + 2}});
        },
        metal, y - 3, y + 2, 1.2);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 6, y + 2, 12, 15, 2); }, ShadeOf(0xffe17a), y + 2,
        y + 17, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + 2);
    cairo_line_to(cr, x, y + 17);
    SetColour(cr, metal.dark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 7, y + 16, 14, 4, 1.5); }, metal, y + 16, y + 20,
        1);
}

void RoofPath(cairo_t* cr)
{
    const double mid = (kRoofLeft + kRoofRight) / 2;
    Polygon(cr, {{kRoofLeft, kRoofEaves}, {mid, kRoofApex}, {kRoofRight, kRoofEaves}});
}

// The red tiled roof with white bargeboards, and the chimney standing out of it.
void Roof(cairo_t* cr)
{
    const SShade brick = ShadeOf(0xb9573d);
    // The chimney behind the roof.
    const double cx0 = 552, cx1 = 582, ctop = 66;
    const auto stack = [=](cairo_t* g) { cairo_rectangle(g, cx0, ctop, cx1 - cx0, 70); };
    ShadedSurface(cr, stack, brick, ctop, ctop + 70, 1.8);
    cairo_save(cr);
    cairo_new_path(cr);
    stack(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int row = 0; row < 6; ++row) {
        const double y = ctop + 8 + row * 8;
        cairo_move_to(cr, cx0, y);
        cairo_line_to(cr, cx1, y);
        const double off = row % 2 ? 7 : 15;
        cairo_move_to(cr, cx0 + off, y);
        cairo_line_to(cr, cx0 + off, y - 8);
        cairo_move_to(cr, cx0 + off + 15, y);
        cairo_line_to(cr, cx0 + off + 15, y - 8);
    }
    SetColour(cr, WithAlpha(brick.dark, 0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx0 - 5, ctop - 8, cx1 - cx0 + 10, 9, 2.5); },
        ShadeOf(0xc9c2b6), ctop - 8, ctop + 1, 1.6);
    // Puffs of smoke drifting off.
    for (const auto& [x, y, r] :
         {std::tuple{572.0, 44.0, 6.0}, {584.0, 32.0, 8.0}, {600.0, 22.0, 9.5}}) {
        Disc(cr, x, y, r, Hex(0xdde6ee, 0.85), Hex(0xa9bccd, 0.8), 1.5);
    }

    SoftShadow(cr, RoofPath, 0, 8, 9, 0.4);
    const SShade tile = ShadeOf(kRoof);
    ShadedSurface(cr, RoofPath, tile, kRoofApex, kRoofEaves, 0);
    // Rows of round-ended tiles, the lower rows first so each row lies over the one below.
    cairo_save(cr);
    cairo_new_path(cr);
    RoofPath(cr);
    cairo_clip(cr);
    const double rowHeight = 13, tileWidth = 18;
    int row = 0;
    for (double bottom = kRoofEaves + 4; bottom > kRoofApex; bottom -= rowHeight, ++row) {
        const double offset = row % 2 ? tileWidth / 2 : 0;
        for (double x = kRoofLeft - tileWidth + offset; x < kRoofRight + tileWidth;
             x += tileWidth) {
            const double r = tileWidth / 2;
            const auto piece = [=](cairo_t* g) {
                cairo_new_sub_path(g);
                cairo_move_to(g, x - r, bottom - rowHeight - 6);
                cairo_line_to(g, x - r, bottom - r);
                cairo_arc_negative(g, x, bottom - r, r, M_PI, 0);
                cairo_line_to(g, x + r, bottom - rowHeight - 6);
                cairo_close_path(g);
            };
            cairo_new_path(cr);
            piece(cr);
            SetVertical(cr, bottom - rowHeight - 6, tile.light, bottom, tile.base);
            cairo_fill_preserve(cr);
            SetColour(cr, Mix(tile.base, tile.dark, 0.8));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // The bargeboards along both slopes and a knob at the top.
    const double mid = (kRoofLeft + kRoofRight) / 2;
    const SShade board = ShadeOf(kCasing);
    const auto boards = [=](cairo_t* g) {
        cairo_move_to(g, kRoofLeft - 6, kRoofEaves + 2);
        cairo_line_to(g, mid, kRoofApex - 4);
        cairo_line_to(g, kRoofRight + 6, kRoofEaves + 2);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    boards(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, board.dark);
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    SetColour(cr, board.light);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_restore(cr);
    ShadedSurface(
        cr, [=](cairo_t* g) { Circle(g, mid, kRoofApex - 9, 6); }, ShadeOf(palette::kYellow),
        kRoofApex - 15, kRoofApex - 3, 1.5);
}

// The front of the house: the plastered wall with its corner stones and plinth, the nine
// window surrounds (the game draws the windows into them), the door and the roof.
void House(cairo_t* cr)
{
    const auto wall = [](cairo_t* g) {
        cairo_rectangle(g, kWallLeft, kWallTop, kWallRight - kWallLeft, kGround - kWallTop);
    };
    // The shadow of the house on the lawn, falling right and back.
    SoftShadow(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{kWallLeft + 10, kGround},
                        {kWallRight, kGround - 30},
                        {kWallRight + 40, kGround - 24},
                        {kWallRight + 30, kGround + 6},
                        {kWallLeft, kGround + 8}});
        },
        0, 0, 8, 0.3);
    ShadedSurface(cr, wall, ShadeOf(kWall), kWallTop, kGround, 2.5);
    // Light falls from the top left: the right part of the wall is a touch darker.
    cairo_pattern_t* side = cairo_pattern_create_linear(kWallLeft, 0, kWallRight, 0);
    cairo_pattern_add_color_stop_rgba(side, 0, 1, 1, 1, 0.14);
    cairo_pattern_add_color_stop_rgba(side, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(side, 1, 0.6, 0.4, 0.2, 0.08);
    cairo_set_source(cr, side);
    cairo_pattern_destroy(side);
    cairo_rectangle(cr, kWallLeft + 1, kWallTop, kWallRight - kWallLeft - 2, kGround - kWallTop);
    cairo_fill(cr);
    Quoins(cr, kWallLeft + 1.5, -1);
    Quoins(cr, kWallRight - 1.5, 1);
    Bricks(cr, 300, 256, 0);
    Bricks(cr, 594, 334, 1);
    Bricks(cr, 302, 432, 1);
    Bricks(cr, 596, 196, 0);
    // The plinth.
    const SShade plinth = ShadeOf(0xb9b2a8);
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kWallLeft - 4, kGround - 18, kWallRight - kWallLeft + 8, 18);
        },
        plinth, kGround - 18, kGround, 2);
    cairo_new_path(cr);
    for (double x = kWallLeft + 24; x < kWallRight; x += 38) {
        cairo_move_to(cr, x, kGround - 17);
        cairo_line_to(cr, x, kGround - 1);
    }
    SetColour(cr, WithAlpha(plinth.dark, 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double x = kGridX + kStepX * column, y = kGridY + kStepY * row;
            // The surround's shadow on the wall, then the surround, with the opening dark
            // behind the window the game draws into it.
            SoftShadow(
                cr,
                [=](cairo_t* g) {
                    RoundedRect(g, x + 2.5, y + 1, 69, 7, 2);
                    RoundedRect(g, x + 6, y + 5, 62, 65, 3);
                    RoundedRect(g, x + 1, y + 68, 72, 9, 2.5);
                },
                1, 3, 4, 0.35);
            cairo_new_path(cr);
            cairo_rectangle(cr, x + kOpenLeft, y + kOpenTop, kOpenRight - kOpenLeft,
                            kOpenBottom - kOpenTop);
            SetColour(cr, Hex(0x3b3f58));
            cairo_fill(cr);
            Surround(cr, x, y);
        }
    }
    Door(cr);
    Lantern(cr, 506, 462);
    Roof(cr);
}

// The house front: a sunny garden with the house in the middle, its nine windows where the
// game shows them; the tree and the fence on the left, bushes along the house.
void Background(cairo_t* cr, const SCanvas&)
{
    SunnySky(cr, 470, {716, 92, 34, 34, {0.12, 0.09, 10, 32}},
             {{180, 112, 0.72}, {720, 236, 0.5}, {110, 300, 0.45}}, 0.16);

    Hill(cr, {{0, 452}, {160, 420}, {360, 446}, {560, 418}, {800, 440}}, ShadeOf(0x8fcfb0), 418,
         2.5);
    Hill(cr, {{0, 488}, {200, 470}, {470, 490}, {700, 466}, {800, 476}}, ShadeOf(0x8fd65c), 466,
         2.5);
    Tree(cr, 700, 500, 0.75, ETree::Garden);
    Tree(cr, 150, 528, 1.3, ETree::Apple);
    House(cr);
    Bush(cr, 350, kGround + 2, 92, 46, palette::kPink);
    Bush(cr, 572, kGround + 2, 100, 48, palette::kYellow);
    Fence(cr, 8, 262, 552);
    Fence(cr, 654, 800, 552);
    // The garden path from the step to the front.
    const SShade sand = ShadeOf(palette::kSand);
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, kDoorLeft - 6, kGround);
            cairo_line_to(g, kDoorRight + 6, kGround);
            cairo_curve_to(g, 500, 570, 530, 590, 540, 606);
            cairo_line_to(g, 388, 606);
            cairo_curve_to(g, 400, 590, 420, 570, kDoorLeft - 6, kGround);
            cairo_close_path(g);
        },
        sand, kGround, 600, 2);
    Meadow(cr, 11, 26, {.across = {90, 790}, .down = {550, 562}, .path = {370, 560}, .lift = 8});
}

// --- The scene of the game's button on the day menu: the house, small, one window open. ---

// The front in the scene's coordinates.
constexpr double kHouseLeft = 33, kHouseRight = 107, kHouseTop = 52, kHouseGround = 118;

// One window of the front: the white casing with blue shutters, shut, or open on a lit room.
void SmallWindow(cairo_t* cr, double cx, double y, bool open)
{
    const SShade& casing = Shade(kCasing);
    const SShade& blue = Shade(kShutter);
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
    const SShade& tile = Shade(kRoof);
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
    SceneGround(cr, {{0, 110}, {40, 106}, {100, 112}, {140, 104}}, Shade(0x8fd65c), 1.2);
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
    ShadedSurface(cr, wall, Shade(kWall), kHouseTop, kHouseGround, 1.3);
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

const CPictureTable kHouse(__FILE__, "",
                           {
                               Picture("gfx\\house\\background.jpg", 800, 600, Background),
                               Frames("gfx\\house\\window#.png", 5, 74, 80, Window),
                               GameButton<kBrick, HouseScene>(2),
                           });

}  // namespace

}  // namespace pictures
