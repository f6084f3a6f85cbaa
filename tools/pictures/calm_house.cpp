// The House game's calm pictures of "gfx2\house\": a plain, modern house front on a quiet lawn,
// and the window the game draws over each of the nine openings of the front, its blind rolling
// up over five frames from shut to open.
//
// The game puts window id 3 * row + column + 1 into the box of 74 x 80 pixels at
// (337 + 86 * column, 170 + 90 * row), and from the fourth frame on writes the window's number
// in black in the middle of the box. So the front draws the casing and sill of every window
// exactly there, and the window picture draws them again round its opening: shut, a dark blind
// fills the opening; open, the blind is rolled up into its head and the warm, lamp-lit room
// behind it shows, bright and plain in the middle where the number goes.
#include <algorithm>
#include <tuple>
#include <utility>

#include "calm.h"
#include "house_shapes.h"

namespace pictures::calm {

namespace {

// The window grid of the game screen is that of house_shapes.h.
using namespace house;

// Inside one window box (74 x 80): the casing, the opening in it and the sill below.
constexpr double kCasingLeft = 6, kCasingRight = 68, kCasingTop = 3, kCasingBottom = 69;
constexpr double kOpenLeft = 11, kOpenRight = 63, kOpenTop = 10, kOpenBottom = 64;
constexpr double kSillLeft = 2, kSillRight = 72, kSillTop = 66, kSillBottom = 75;
// The head of the blind, at the top of the opening, where the blind rolls up.
constexpr double kHeadBottom = 15;

// The front of the house and the ground it stands on.
constexpr double kWallLeft = 282, kWallRight = 638, kWallTop = 148;
constexpr double kGround = 546;
constexpr double kRoofLeft = 262, kRoofRight = 658, kRoofEaves = 152, kRoofApex = 50;
constexpr double kDoorLeft = 432, kDoorRight = 488, kDoorTop = 450;

// The colours of the house.
constexpr uint32_t kWall = 0xb7c3bf;     // soft grey-green paint
constexpr uint32_t kRoof = 0x5c6570;     // dark slate
constexpr uint32_t kBlind = 0x4d5b6c;    // the shut blind: dark slate blue
constexpr uint32_t kRoom = 0xf9dc9a;     // the lamp-lit wall of the room
constexpr uint32_t kRoomHot = 0xfff3d2;  // the brightest light in the middle
constexpr uint32_t kCurtain = 0xd9a99a;  // muted rose curtains
constexpr uint32_t kSill = 0xe4ded2;     // pale stone
constexpr uint32_t kDoor = 0x9a7658;     // warm oiled wood

// The casing round the opening (a frame of painted wood) and the stone sill below it, of a
// window whose box starts at (x, y).
void Casing(cairo_t* cr, double x, double y)
{
    Flat(
        cr,
        [=](cairo_t* g) {
            cairo_set_fill_rule(g, CAIRO_FILL_RULE_EVEN_ODD);
            RoundedRect(g, x + kCasingLeft, y + kCasingTop, kCasingRight - kCasingLeft,
                        kCasingBottom - kCasingTop, 2.5);
            cairo_rectangle(g, x + kOpenLeft, y + kOpenTop, kOpenRight - kOpenLeft,
                            kOpenBottom - kOpenTop);
        },
        palette::kPaper);
    Flat(
        cr,
        [=](cairo_t* g) {
            RoundedRect(g, x + kSillLeft, y + kSillTop, kSillRight - kSillLeft,
                        kSillBottom - kSillTop, 2);
        },
        kSill);
    // The sill's front edge: its one shade step.
    Fill(
        cr,
        [=](cairo_t* g) {
            cairo_rectangle(g, x + kSillLeft + 1, y + kSillTop + 5, kSillRight - kSillLeft - 2,
                            3.2);
        },
        MixRgb(kSill, palette::kStone, 0.6));
}

// The room behind the window, lit by its lamp: a warm wall brightest in the middle, plain
// curtains at the sides and the lamp hanging from the top; light is the share of the light
// that has come on (0 dark, 1 fully lit).
void Room(cairo_t* cr, double light)
{
    const double w = kOpenRight - kOpenLeft, h = kOpenBottom - kOpenTop;
    const double cx = (kOpenLeft + kOpenRight) / 2, cy = 40;
    cairo_save(cr);
    cairo_rectangle(cr, kOpenLeft, kOpenTop, w, h);
    cairo_clip(cr);
    SetColour(cr, MixRgb(0xc9a868, kRoom, light));
    cairo_paint(cr);
    SetRadialFade(cr, cx, cy, 4, cx, cy, 30, WithAlpha(Hex(kRoomHot), 0.95 * light));
    cairo_paint(cr);
    // The floor line at the back of the room.
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, kOpenLeft, 58, w, h); },
        MixRgb(0xb58f5a, 0xe8c27c, light));
    // The lamp: its cord and a plain shade, lit from inside.
    Line(cr, cx, kOpenTop, cx, 19, Hex(palette::kInk, 0.8), 1);
    Flat(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{cx - 4, 19}, {cx + 4, 19}, {cx + 7, 25}, {cx - 7, 25}});
        },
        MixRgb(palette::kOchre, palette::kLight, light), 1);
    // The curtains, drawn to the sides.
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? kOpenLeft : kOpenRight;
        Flat(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, edge, kOpenTop);
                cairo_line_to(g, edge - side * 9, kOpenTop);
                cairo_curve_to(g, edge - side * 8, 34, edge - side * 5, 48, edge - side * 8,
                               kOpenBottom);
                cairo_line_to(g, edge, kOpenBottom);
                cairo_close_path(g);
            },
            MixRgb(0x9c7468, kCurtain, light), 1);
    }
    // The shade of the deep wall at the top of the opening.
    SetVertical(cr, kOpenTop, Hex(palette::kInk, 0.25), kOpenTop + 6, Hex(palette::kInk, 0));
    cairo_rectangle(cr, kOpenLeft, kOpenTop, w, 6);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The blind, its lower edge at bottom, with its weighted rail and pull tab; above it the head
// it rolls up into.
void Blind(cairo_t* cr, double bottom)
{
    const double w = kOpenRight - kOpenLeft, cx = (kOpenLeft + kOpenRight) / 2;
    if (bottom > kHeadBottom + 1) {
        Fill(
            cr, [=](cairo_t* g) { cairo_rectangle(g, kOpenLeft, kOpenTop, w, bottom - kOpenTop); },
            Hex(kBlind));
        // Two faint seams across the cloth.
        cairo_save(cr);
        cairo_rectangle(cr, kOpenLeft, kHeadBottom, w, bottom - kHeadBottom - 3);
        cairo_clip(cr);
        for (const double seam : {bottom - 20, bottom - 38}) {
            Line(cr, kOpenLeft + 1, seam, kOpenRight - 1, seam,
                 MixRgb(kBlind, palette::kSlate, 0.8), 1);
        }
        cairo_restore(cr);
        // The rail and the pull tab in the middle under it.
        Flat(
            cr, [=](cairo_t* g) { cairo_rectangle(g, kOpenLeft - 0.5, bottom - 3, w + 1, 3.5); },
            MixRgb(kBlind, palette::kInk, 0.5), 1);
        Flat(
            cr, [=](cairo_t* g) { RoundedRect(g, cx - 3, bottom, 6, 3, 1.2); }, palette::kStone, 1);
    }
    // The head: a plain box across the top of the opening.
    Flat(
        cr,
        [=](cairo_t* g) {
            cairo_rectangle(g, kOpenLeft - 0.5, kOpenTop - 0.5, w + 1,
                            kHeadBottom - kOpenTop + 0.5);
        },
        MixRgb(palette::kPaper, palette::kStone, 0.45), 1.2);
}

// The window: the blind down in frame 0, rolling up over the frames, rolled up in the last.
// From the fourth frame on the middle of the opening is free for the number.
void Window(cairo_t* cr, const SCanvas& c)
{
    const int last = std::max(1, c.frames - 1);
    const double t = std::clamp(static_cast<double>(c.frame) / last, 0.0, 1.0);
    // Where the blind's lower edge stands: 64, 49, 34, 21 and rolled up.
    const double bottoms[] = {kOpenBottom, 49, 34, 21, kHeadBottom};
    const double bottom = c.frames == 5 ? bottoms[std::clamp(c.frame, 0, 4)]
                                        : kOpenBottom - t * (kOpenBottom - kHeadBottom);
    Casing(cr, 0, 0);
    if (c.frame > 0) Room(cr, 0.55 + 0.45 * t);
    Blind(cr, bottom);
    if (c.frame > 0) {
        // The light of the room falls out onto the sill.
        SetRadialFade(cr, 37, kSillTop, 2, 37, kSillTop, 34,
                      WithAlpha(Hex(palette::kLight), 0.55 * t));
        cairo_rectangle(cr, kSillLeft + 1, kSillTop + 1, kSillRight - kSillLeft - 2, 4.5);
        cairo_fill(cr);
    }
    // The opening's edge, over the blind and the room.
    cairo_new_path(cr);
    cairo_rectangle(cr, kOpenLeft, kOpenTop, kOpenRight - kOpenLeft, kOpenBottom - kOpenTop);
    SetColour(cr, Hex(palette::kInk));
    StrokeWidth(cr, 1.5);
}

// --- The front. ---

// The sky, the far hills and the lawn: soft and pale round the house.
void Garden(cairo_t* cr, const SCanvas& c)
{
    Backdrop(cr, c, 0xc6d7df, 0xeceee8);
    // A few thin streaks of cloud.
    for (const auto& [x, y, w] : {std::tuple{70.0, 96.0, 150.0},
                                  {120.0, 110.0, 90.0},
                                  {660.0, 80.0, 120.0},
                                  {690.0, 230.0, 90.0},
                                  {60.0, 300.0, 110.0}}) {
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, x + w / 2, y, w / 2, 3.5); }, Hex(0xffffff, 0.55));
    }
    cairo_new_path(cr);
    SmoothRidge(cr, {{0, 440}, {140, 418}, {300, 436}, {520, 420}, {680, 440}, {800, 424}}, -2, 802,
                602);
    SetColour(cr, MixRgb(palette::kSky, palette::kSlate, 0.2));
    cairo_fill(cr);
    cairo_new_path(cr);
    SmoothRidge(cr, {{0, 476}, {180, 462}, {420, 474}, {640, 460}, {800, 470}}, -2, 802, 602);
    SetColour(cr, MixRgb(palette::kMist, palette::kSage, 0.6));
    cairo_fill(cr);
    // The lawn in front, lighter towards the bottom edge.
    SetVertical(cr, 500, MixRgb(palette::kSage, palette::kMist, 0.2), 600,
                MixRgb(palette::kSage, palette::kPaper, 0.45));
    cairo_new_path(cr);
    SmoothRidge(cr, {{0, 510}, {240, 502}, {560, 508}, {800, 500}}, -2, 802, 602);
    cairo_fill(cr);
}

// A plain, round tree: a crown on a thin trunk.
void Tree(cairo_t* cr, double x, double ground, double h, SColour crown)
{
    Line(cr, x, ground, x, ground - h * 0.45, MixRgb(palette::kBrown, palette::kMist, 0.25),
         h * 0.055);
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, x, ground - h * 0.62, h * 0.3, h * 0.36); }, crown);
}

// A low, clipped hedge from x0 to x1 standing on ground.
void Hedge(cairo_t* cr, double x0, double x1, double ground, double height)
{
    Fill(
        cr, [=](cairo_t* g) { RoundedRect(g, x0, ground - height, x1 - x0, height + 4, 10); },
        MixRgb(palette::kMoss, palette::kSage, 0.35));
    Fill(
        cr, [=](cairo_t* g) { RoundedRect(g, x0 + 3, ground - height, x1 - x0 - 6, 6, 3); },
        MixRgb(palette::kSage, palette::kMist, 0.1));
}

void RoofPath(cairo_t* cr)
{
    const double mid = (kRoofLeft + kRoofRight) / 2;
    Polygon(cr, {{kRoofLeft, kRoofEaves}, {mid, kRoofApex}, {kRoofRight, kRoofEaves}});
}

// The roof: a plain slate gable with a pale fascia along its slopes, and the chimney.
void Roof(cairo_t* cr)
{
    Flat(
        cr, [](cairo_t* g) { cairo_rectangle(g, 560, 68, 26, 50); }, 0xa28c7c);
    Flat(
        cr, [](cairo_t* g) { cairo_rectangle(g, 556, 62, 34, 8); }, palette::kStone);
    SoftShadow(cr, RoofPath, 0, 5, 6, 0.25);
    Flat(cr, RoofPath, kRoof);
    // Faint lines of the standing seams.
    cairo_save(cr);
    cairo_new_path(cr);
    RoofPath(cr);
    cairo_clip(cr);
    const double mid = (kRoofLeft + kRoofRight) / 2;
    for (double x = kRoofLeft + 22; x < kRoofRight; x += 22) {
        Line(cr, x, kRoofEaves, mid + (x - mid) * 0.55, kRoofApex, Hex(0x6b7480), 1.2);
    }
    cairo_restore(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, kRoofLeft - 4, kRoofEaves + 2);
    cairo_line_to(cr, mid, kRoofApex - 3);
    cairo_line_to(cr, kRoofRight + 4, kRoofEaves + 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Hex(palette::kInk));
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(palette::kPaper));
    StrokeWidth(cr, 5);
    cairo_restore(cr);
}

// The front door under the middle column: a plain panelled door with a canopy and a step,
// and a small wall lamp beside it.
void Door(cairo_t* cr)
{
    const double l = kDoorLeft, r = kDoorRight, t = kDoorTop, b = kGround - 8;
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, l - 6, t - 6, r - l + 12, b - t + 6); },
        palette::kPaper);
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, l, t, r - l, b - t); }, kDoor);
    // A narrow window in the door and a plain panel below it.
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, l + 10, t + 10, r - l - 20, 26); },
        MixRgb(palette::kSky, palette::kPaper, 0.3), 1.2);
    cairo_new_path(cr);
    cairo_rectangle(cr, l + 10, t + 46, r - l - 20, b - t - 56);
    SetColour(cr, MixRgb(kDoor, palette::kInk, 0.35));
    StrokeWidth(cr, 1.2);
    Flat(
        cr, [=](cairo_t* g) { Circle(g, r - 8, t + 48, 2.6); }, palette::kOchre, 1);
    // The canopy over the door.
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, l - 16, t - 16, r - l + 32, 8); }, kRoof);
    // The step.
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, l - 14, b, r - l + 28, 8); }, kSill);
    // The wall lamp, softly lit.
    Flat(
        cr, [](cairo_t* g) { RoundedRect(g, 503, 468, 10, 16, 2); }, 0xf6e2b0, 1.2);
    Flat(
        cr, [](cairo_t* g) { cairo_rectangle(g, 501, 465, 14, 4); }, palette::kCharcoal, 1);
}

// The front: the plastered wall with its plinth, the nine windows' casings, the door and the
// roof.
void House(cairo_t* cr)
{
    const auto wall = [](cairo_t* g) {
        cairo_rectangle(g, kWallLeft, kWallTop, kWallRight - kWallLeft, kGround - kWallTop);
    };
    SoftShadow(cr, wall, 6, 4, 8, 0.2);
    Flat(cr, wall, kWall);
    // The wall's one shade step: a little darker under the eaves.
    SetVertical(cr, kWallTop, Hex(palette::kInk, 0.12), kWallTop + 18, Hex(palette::kInk, 0));
    cairo_rectangle(cr, kWallLeft + 0.75, kWallTop, kWallRight - kWallLeft - 1.5, 18);
    cairo_fill(cr);
    // The plinth.
    Flat(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kWallLeft - 3, kGround - 16, kWallRight - kWallLeft + 6, 16);
        },
        MixRgb(palette::kStone, palette::kSlate, 0.2));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double x = kGridX + kStepX * column, y = kGridY + kStepY * row;
            // A faint shadow of the casing and sill on the wall, the opening dark behind the
            // window the game draws into it, then the casing itself.
            SoftShadow(
                cr,
                [=](cairo_t* g) {
                    RoundedRect(g, x + kCasingLeft, y + kCasingTop, kCasingRight - kCasingLeft,
                                kCasingBottom - kCasingTop, 2.5);
                    RoundedRect(g, x + kSillLeft, y + kSillTop, kSillRight - kSillLeft,
                                kSillBottom - kSillTop, 2);
                },
                1, 3, 3, 0.25);
            Fill(
                cr,
                [=](cairo_t* g) {
                    cairo_rectangle(g, x + kOpenLeft, y + kOpenTop, kOpenRight - kOpenLeft,
                                    kOpenBottom - kOpenTop);
                },
                Hex(kBlind));
            Casing(cr, x, y);
        }
    }
    Door(cr);
    Roof(cr);
}

void Background(cairo_t* cr, const SCanvas& c)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Garden(cr, c);
    const SColour far = MixRgb(palette::kSage, palette::kMist, 0.3);
    const SColour near = MixRgb(palette::kMoss, palette::kSage, 0.4);
    Tree(cr, 722, 500, 120, far);
    Tree(cr, 196, 512, 176, near);
    Tree(cr, 100, 506, 120, far);
    Hedge(cr, 0, 262, 548, 26);
    Hedge(cr, 658, 800, 548, 26);
    House(cr);
    // The path from the step to the front edge.
    Fill(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, kDoorLeft - 14, kGround);
            cairo_line_to(g, kDoorRight + 14, kGround);
            cairo_line_to(g, kDoorRight + 44, 602);
            cairo_line_to(g, kDoorLeft - 44, 602);
            cairo_close_path(g);
        },
        MixRgb(palette::kSand, palette::kStone, 0.3));
    // Low shrubs along the foot of the wall, clear of the windows.
    for (const auto& [x0, x1] : {std::pair{300.0, 400.0}, {520.0, 620.0}}) {
        Fill(
            cr, [=](cairo_t* g) { RoundedRect(g, x0, kGround - 24, x1 - x0, 28, 12); },
            MixRgb(palette::kMoss, palette::kSage, 0.2));
        // A few quiet blossoms in them.
        for (int i = 0; i < 5; ++i) {
            const double bx = x0 + 12 + i * (x1 - x0 - 24) / 4, by = kGround - 14 + (i % 2) * 7;
            Fill(
                cr, [=](cairo_t* g) { Circle(g, bx, by, 2.6); },
                MixRgb(i % 2 ? palette::kPaper : palette::kRose, palette::kSage, 0.15));
        }
    }
}

const CPictureTable kCalmHouse(__FILE__, "",
                               {
                                   Picture("gfx2\\house\\background.jpg", 800, 600, Background),
                                   Frames("gfx2\\house\\window#.png", 5, 74, 80, Window),
                               });

}  // namespace

}  // namespace pictures::calm
