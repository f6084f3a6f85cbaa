// The Blocks game's pictures: its two backgrounds, "gfx\blocks\background0.jpg" with nine blocks
// in each pile and "background1.jpg" with six, and the scene of its button on the day menu,
// "gfx\menu\game03a.png" to "game03c.png", in the tile of menu_tile.h: a tower of colourful toy
// blocks in the same playroom.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "blocks_shapes.h"
#include "catalogue.h"
#include "menu_tile.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

using namespace blocks;

// The colour of the game's frame on its screen, and of the rim of its button.
constexpr uint32_t kFrame = 0x3a8dde;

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
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 26, kSceneWidth, 6); }, Hex(0xbfe0f5));
    for (int i = 0; i < 10; ++i) {
        const uint32_t colours[] = {palette::kRed, palette::kYellow, palette::kGreen,
                                    palette::kPink};
        Disc(cr, 7 + i * 14, 29, 1.8, Shade(colours[i % 4]).light, Shade(colours[i % 4]).base, 0.6);
    }
    const SShade& wood = Shade(0xe0a86a);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 104, kSceneWidth + 4, 30); }, wood, 104,
        kSceneHeight, 1.2);
    cairo_new_path(cr);
    for (const double y : {113.0, 123.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kSceneWidth, y);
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

// --- The game's backgrounds: two piles of toy blocks in the playroom. ---
//
// A voice says letters and numbers; the child clicks the blocks that carry them. The letters
// are on the left pile and the numbers on the right one, and the program writes each label in
// black into a box of 45 x 25 pixels, so every box lies on the light plate of a block's front
// face. The letter pile is in warm colours on a peach rug, the number pile in cool colours on a
// blue one, so the two are told apart at a glance.

// The colours of blocks 0 to 8 of each pile, whose places are those of blocks_shapes.h.
constexpr uint32_t kLetterColours[9] = {palette::kOrange, palette::kPink,   palette::kRed,
                                        palette::kYellow, palette::kRed,    palette::kOrange,
                                        palette::kPink,   palette::kOrange, palette::kYellow};
constexpr uint32_t kNumberColours[9] = {palette::kTeal,   palette::kPurple, palette::kBlue,
                                        palette::kGreen,  palette::kBlue,   palette::kTeal,
                                        palette::kPurple, palette::kTeal,   palette::kGreen};

// A small sign painted on the top of a block (star, circle, heart, diamond), lying flat on it.
void TopSign(cairo_t* cr, const SFace& f, SColour colour)
{
    // The top seen from above: across in pixels, and the depth of the block (as deep as it is
    // wide) shortened to kDepthY.
    cairo_save(cr);
    cairo_matrix_t plane;
    cairo_matrix_init(&plane, 1, 0, kDepthX / kFaceW, -kDepthY / kFaceW,
                      f.x + (kFaceW + kDepthX) / 2, f.y - kDepthY / 2);
    cairo_transform(cr, &plane);
    const double r = 14;
    cairo_new_path(cr);
    switch (f.sign % 4) {
        case 0:
            StarPath(cr, 0, 0, r, r * 0.46, 5);
            break;
        case 1:
            Circle(cr, 0, 0, r * 0.8);
            break;
        case 2:  // a heart, its point towards the viewer
            cairo_move_to(cr, 0, -r * 0.95);
            cairo_curve_to(cr, -r * 1.5, r * 0.1, -r * 0.8, r * 1.3, 0, r * 0.45);
            cairo_curve_to(cr, r * 0.8, r * 1.3, r * 1.5, r * 0.1, 0, -r * 0.95);
            cairo_close_path(cr);
            break;
        default:
            Polygon(cr, {{0, -r}, {r * 0.8, 0}, {0, r}, {-r * 0.8, 0}});
            break;
    }
    cairo_restore(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// One toy block of a pile: a lit top with its sign, a darker side, and on the front face a
// calm cream plate, set a little into the face, for the label the program writes.
void PileBlock(cairo_t* cr, const SFace& f)
{
    const SShade& shade = Shade(f.colour);
    const double x = f.x, y = f.y, w = kFaceW, h = kFaceH;
    const auto whole = [&](cairo_t* g) { BlockOutline(g, f); };
    const auto front = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, kCorner); };

    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The top, lit from above, with its sign.
    cairo_new_path(cr);
    whole(cr);
    SetVertical(cr, y - kDepthY - 2, Mix(shade.light, Hex(palette::kWhite), 0.15), y,
                Mix(shade.light, shade.base, 0.3));
    cairo_fill(cr);
    TopSign(cr, f, Hex(palette::kWhite, 0.5));
    // The side, right of the edge that runs back from the face's upper right corner.
    const double cx = x + w - kCorner * (1 - M_SQRT1_2), cy = y + kCorner * (1 - M_SQRT1_2);
    cairo_save(cr);
    cairo_new_path(cr);
    whole(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    Polygon(cr, {{cx - 2 * kDepthX, cy + 2 * kDepthY},
                 {cx + 2 * kDepthX, cy - 2 * kDepthY},
                 {cx + 40, cy - 2 * kDepthY},
                 {cx + 40, cy + 2 * kDepthY + h}});
    SetVertical(cr, y - kDepthY, Mix(shade.base, shade.dark, 0.22), y + h,
                Mix(shade.base, shade.dark, 0.42));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + kDepthX, cy - kDepthY);
    SetColour(cr, WithAlpha(shade.dark, 0.55));
    StrokeWidth(cr, 1.1);
    cairo_restore(cr);
    // The front face, its bright lip along the top, and the outline round the whole block.
    cairo_new_path(cr);
    front(cr);
    SetVertical(cr, y, Mix(shade.light, shade.base, 0.55), y + h,
                Mix(shade.base, shade.dark, 0.08));
    cairo_fill_preserve(cr);
    SetColour(cr, WithAlpha(shade.dark, 0.7));
    StrokeWidth(cr, 1.2);
    Gloss(cr, front, x + 3, y + 1.5, w - 6, h * 0.45, 0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, x + kCorner, y + 1.8);
    cairo_line_to(cr, x + w - kCorner, y + 1.8);
    SetColour(cr, Hex(palette::kWhite, 0.55));
    StrokeWidth(cr, 1.2);
    cairo_new_path(cr);
    whole(cr);
    SetColour(cr, shade.dark);
    StrokeWidth(cr, 2);

    // The plate: flat cream, with a faint shade under its upper rim and a lit lower rim.
    const auto plate = [=](cairo_t* g) {
        RoundedRect(g, x + kPlateX, y + kPlateY, kPlateW, kPlateH, kPlateR);
    };
    Fill(cr, plate, Hex(palette::kCream));
    InnerShadow(cr, plate, 2, 0.2);
    cairo_new_path(cr);
    plate(cr);
    SetColour(cr, WithAlpha(shade.dark, 0.6));
    StrokeWidth(cr, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, x + kPlateX + kPlateR, y + kPlateY + kPlateH + 1.3);
    cairo_line_to(cr, x + kPlateX + kPlateW - kPlateR, y + kPlateY + kPlateH + 1.3);
    SetColour(cr, WithAlpha(shade.light, 0.8));
    StrokeWidth(cr, 1);
    cairo_restore(cr);
}

// The round rug a pile stands on, a little larger than the ground under its bottom row: a
// border in the deeper colour with a stitched line round a pale middle.
void Rug(cairo_t* cr, const PileRows& rows, uint32_t middle, uint32_t border)
{
    const SRug rug = RugOf(rows);
    const double cx = rug.cx, cy = rug.cy, rx = rug.rx, ry = rug.ry;
    const SShade& edge = Shade(border);
    SoftShadow(
        cr, [=](cairo_t* g) { Ellipse(g, cx, cy, rx, ry); }, 0, 3, 4, 0.18);
    ShadedSurface(
        cr, [=](cairo_t* g) { Ellipse(g, cx, cy, rx, ry); }, edge, cy - ry, cy + ry, 1.6);
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx, cy, rx - 13, ry - 7); }, Hex(middle));
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, rx - 6.5, ry - 3.5);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    SetColour(cr, Hex(palette::kWhite, 0.75));
    StrokeWidth(cr, 1.4);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, rx - 13, ry - 7);
    SetColour(cr, WithAlpha(edge.dark, 0.4));
    StrokeWidth(cr, 1);
}

// The wall and the floor of the playroom, seen from the same height as the day menu's button:
// a pale blue wall with a dotted border, a white skirting board and a floor of light planks.
constexpr double kSkirting = 216, kFloor = 228;

void Room(cairo_t* cr)
{
    Stops(cr, 0, kSkirting, {{0, 0xcfe8fa}, {1, 0xf2f8ff}});
    cairo_paint(cr);
    // The border along the top of the wall, with a row of coloured dots.
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 72, 800, 12); }, Hex(0xc4e2f6));
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 72, 800, 1.2); }, Hex(0xa9d0ec));
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 82.8, 800, 1.2); }, Hex(0xa9d0ec));
    const uint32_t dots[] = {palette::kRed, palette::kYellow, palette::kGreen, palette::kPink,
                             palette::kBlue};
    for (int i = 0; i < 34; ++i) {
        const SShade& dot = Shade(dots[i % 5]);
        Disc(cr, 14 + i * 24, 78, 3, Mix(dot.light, Hex(0xc4e2f6), 0.25), WithAlpha(dot.base, 0.7),
             0.8);
    }
    // The floor: planks running across, their joints staggered from plank to plank.
    const SShade& wood = Shade(0xe8b87e);
    Stops(cr, kFloor, 600, {{0, 0xe2ad70}, {0.35, 0xebbf86}, {1, 0xefc892}});
    cairo_rectangle(cr, 0, kFloor, 800, 600 - kFloor);
    cairo_fill(cr);
    cairo_new_path(cr);
    int plank = 0;
    for (double y = kFloor + 26; y < 600; y += 28, ++plank) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 800, y);
        for (double x = (plank % 3) * 70 + 40; x < 800; x += 210) {
            cairo_move_to(cr, x, y - 28 + 1);
            cairo_line_to(cr, x, y - 1);
        }
    }
    SetColour(cr, WithAlpha(wood.dark, 0.28));
    StrokeWidth(cr, 1.2);
    // The skirting board with its lit top edge and its shadow on the floor.
    SoftShadow(
        cr, [](cairo_t* g) { cairo_rectangle(g, -10, kSkirting, 820, kFloor - kSkirting); }, 0, 3,
        3, 0.25);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -10, kSkirting, 820, kFloor - kSkirting); },
        ShadeOf(0xf7f1e6), kSkirting, kFloor, 1.2);
}

// The window on the left wall: a white frame round the sky with a small cloud and far hills,
// its cross bars, the sill, and pale curtains at its sides.
void RoomWindow(cairo_t* cr)
{
    const double x = 34, y = 108, w = 128, h = 86;
    const SShade& frame = Shade(0xf8f4ec);
    SoftShadow(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 6, y - 6, w + 12, h + 12, 6); }, 0, 4, 6, 0.22);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 6, y - 6, w + 12, h + 12, 6); }, frame, y - 6,
        y + h + 6, 1.4);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetVertical(cr, y, Hex(0x9bd8f6), y + h, Hex(palette::kSkyPale));
    cairo_paint(cr);
    Cloud(cr, {x + 44, y + 30, 0.32}, 0);
    Cloud(cr, {x + 108, y + 52, 0.22}, 0);
    Hill(cr, {{x, y + h - 16}, {x + 50, y + h - 24}, {x + 100, y + h - 16}, {x + w, y + h - 20}},
         Shade(0xa9dca0), y + h - 24, 1.2);
    Hill(cr, {{x, y + h - 6}, {x + 70, y + h - 12}, {x + w, y + h - 6}}, Shade(0x8fd07a),
         y + h - 12, 1.2);
    InnerShadow(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x, y, w, h); }, 3, 0.25);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, frame.dark);
    StrokeWidth(cr, 1.2);
    // The cross bars.
    for (const auto& [x0, y0, bw, bh] :
         {std::tuple{x + w / 2 - 2.5, y, 5.0, h}, std::tuple{x, y + h / 2 - 2.5, w, 5.0}}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { cairo_rectangle(g, x0, y0, bw, bh); }, frame, y0, y0 + bh, 0.9);
    }
    // The sill.
    SoftShadow(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 12, y + h + 4, w + 24, 8, 3); }, 0, 3, 3, 0.25);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 12, y + h + 4, w + 24, 8, 3); }, frame, y + h + 4,
        y + h + 12, 1.2);
    // The curtains, gathered at the sides, and the rod above them.
    const SShade& curtain = Shade(0xf9d7a6);
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? x - 14 : x + w + 14;
        const auto drape = [=](cairo_t* g) {
            cairo_move_to(g, edge, y - 12);
            cairo_line_to(g, edge - side * 26, y - 12);
            cairo_curve_to(g, edge - side * 24, y + 30, edge - side * 10, y + 50, edge - side * 12,
                           y + 62);
            cairo_curve_to(g, edge - side * 16, y + 80, edge - side * 22, y + 96, edge - side * 24,
                           y + h + 2);
            cairo_line_to(g, edge + side * 2, y + h + 2);
            cairo_close_path(g);
        };
        SoftShadow(cr, drape, side * 2, 3, 4, 0.18);
        ShadedSurface(cr, drape, curtain, y - 12, y + h, 1.2);
        cairo_new_path(cr);
        cairo_move_to(cr, edge - side * 8, y - 8);
        cairo_curve_to(cr, edge - side * 7, y + 30, edge - side * 4, y + 50, edge - side * 4,
                       y + 62);
        cairo_move_to(cr, edge - side * 6, y + 66);
        cairo_curve_to(cr, edge - side * 10, y + 80, edge - side * 12, y + 94, edge - side * 13,
                       y + h);
        SetColour(cr, WithAlpha(curtain.dark, 0.35));
        StrokeWidth(cr, 1);
        Fill(
            cr,
            [=](cairo_t* g) {
                RoundedRect(g, std::min(edge, edge - side * 14), y + 59, 14, 5, 2.5);
            },
            Hex(0xf3a0a0));
    }
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 24, y - 16, w + 48, 5, 2.5); },
        Shade(palette::kWood), y - 16, y - 11, 1);
    for (const double kx : {x - 26, x + w + 26}) {
        Disc(cr, kx, y - 13.5, 4, Shade(palette::kWood).light, Shade(palette::kWood).dark, 1);
    }
}

// A shelf on the right wall with a little plant and two books, pale so the piles stand out.
void Shelf(cairo_t* cr)
{
    const double x = 730, y = 150;
    const SShade& board = Shade(0xe3bd8a);
    // The brackets and the board.
    for (const double bx : {744.0, 780.0}) {
        ShadedSurface(
            cr,
            [=](cairo_t* g) {
                Polygon(g, {{bx - 3, y + 6}, {bx + 3, y + 6}, {bx + 3, y + 26}, {bx - 3, y + 14}});
            },
            board, y + 6, y + 26, 1);
    }
    SoftShadow(
        cr, [=](cairo_t* g) { RoundedRect(g, x, y, 80, 7, 2); }, 0, 4, 4, 0.25);
    // The plant in its pot.
    const SShade leaf = MixShade(Shade(palette::kGreen), Shade(0xdcefd8), 0.35);
    for (const auto& [lx, ly, rot] :
         {std::tuple{748.0, y - 30, -0.5}, std::tuple{758.0, y - 34, 0.4},
          std::tuple{742.0, y - 20, -1.0}, std::tuple{764.0, y - 22, 0.9},
          std::tuple{753.0, y - 24, 0.0}}) {
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, rot);
        ShadedSurface(
            cr, [](cairo_t* g) { Ellipse(g, 0, 0, 5, 11); }, leaf, -11, 11, 1);
        cairo_restore(cr);
    }
    const SShade pot = MixShade(Shade(0xe07a52), Shade(0xf2d9c8), 0.3);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{741, y - 16}, {765, y - 16}, {762, y}, {744, y}});
        },
        pot, y - 16, y, 1.2);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, 739, y - 19, 28, 6, 2); }, pot, y - 19, y - 13, 1.2);
    // Two books standing at the end of the shelf.
    const SShade bookA = MixShade(Shade(palette::kPurple), Shade(0xece6f6), 0.4);
    const SShade bookB = MixShade(Shade(palette::kYellow), Shade(0xfbf3d9), 0.3);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, 769, y - 30, 9, 30, 1.5); }, bookA, y - 30, y, 1.1);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, 779.5, y - 25, 8, 25, 1.5); }, bookB, y - 25, y, 1.1);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x, y, 80, 7, 2); }, board, y, y + 7, 1.2);
}

// A ball that rolled away, lying on the floor in front of the letters.
void FloorBall(cairo_t* cr, double cx, double cy, double r)
{
    const auto ball = [=](cairo_t* g) { Circle(g, cx, cy, r); };
    GroundShadow(cr, cx + 3, cy + r - 1, r * 0.95, r * 0.22, 0.35);
    ShadedSurface(cr, ball, Shade(palette::kTeal), cy - r, cy + r, 1.8);
    cairo_save(cr);
    cairo_new_path(cr);
    ball(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, cy - r * 0.45);
    cairo_curve_to(cr, cx - r * 0.4, cy - r * 0.05, cx + r * 0.4, cy - r * 0.05, cx + r,
                   cy - r * 0.45);
    cairo_move_to(cr, cx - r, cy + r * 0.45);
    cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.8, cx + r * 0.4, cy + r * 0.8, cx + r,
                   cy + r * 0.45);
    SetColour(cr, Hex(palette::kYellow));
    StrokeWidth(cr, r * 0.28);
    cairo_restore(cr);
    cairo_new_path(cr);
    ball(cr);
    SetColour(cr, Shade(palette::kTeal).dark);
    StrokeWidth(cr, 1.8);
    Gloss(cr, ball, cx - r * 0.75, cy - r * 0.9, r * 1.3, r * 0.9, 0.45);
}

// A stacking toy on the floor: coloured rings on a peg over a wooden base.
void StackingRings(cairo_t* cr, double cx, double ground)
{
    GroundShadow(cr, cx + 3, ground, 30, 5, 0.35);
    const SShade& wood = Shade(0xe3b47a);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 26, ground - 9, 52, 10, 4); }, wood, ground - 9,
        ground + 1, 1.4);
    const std::tuple<double, uint32_t> rings[] = {{22, palette::kRed},
                                                  {18, palette::kOrange},
                                                  {14.5, palette::kYellow},
                                                  {11, palette::kGreen}};
    double y = ground - 9;
    for (const auto& [rw, colour] : rings) {
        const double rh = 10;
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, cx - rw, y - rh, rw * 2, rh, rh / 2); },
            Shade(colour), y - rh, y, 1.4);
        Gloss(
            cr, [=](cairo_t* g) { RoundedRect(g, cx - rw, y - rh, rw * 2, rh, rh / 2); },
            cx - rw + 3, y - rh + 0.5, rw * 2 - 6, rh * 0.5, 0.4);
        y -= rh - 0.5;
    }
    const auto knob = [=](cairo_t* g) { Circle(g, cx, y - 5, 6); };
    ShadedSurface(cr, knob, Shade(palette::kBlue), y - 11, y + 1, 1.4);
    Gloss(cr, knob, cx - 4.5, y - 10.5, 8, 5, 0.5);
}

// The sunlight from the window, a soft pale patch on the floor below it.
void Sunlight(cairo_t* cr)
{
    cairo_save(cr);
    cairo_rectangle(cr, 0, kFloor, 800, 600 - kFloor);
    cairo_clip(cr);
    SoftGlow(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{44, kFloor - 20}, {164, kFloor - 20}, {280, 318}, {130, 318}});
        },
        0, 0, 18, Hex(0xfff6dc, 0.4));
    cairo_restore(cr);
}

// A little wooden pull-along train on the floor: the engine with its cab, boiler and chimney,
// and one wagon, in softened colours so that it stays quiet next to the piles.
void Train(cairo_t* cr, double x, double ground)
{
    const auto soft = [&](uint32_t colour) {
        return MixShade(Shade(colour), ShadeOf(0xefc892), 0.3);
    };
    const SShade cab = soft(palette::kRed), boiler = soft(palette::kBlue);
    const SShade roof = soft(palette::kYellow), wagon = soft(palette::kGreen);
    const SShade wheel = soft(palette::kSlate);
    GroundShadow(cr, x + 62, ground, 70, 5, 0.3);
    // The string between engine and wagon.
    cairo_new_path(cr);
    cairo_move_to(cr, x + 78, ground - 12);
    cairo_curve_to(cr, x + 84, ground - 8, x + 90, ground - 8, x + 96, ground - 12);
    SetColour(cr, WithAlpha(Shade(palette::kWood).dark, 0.8));
    StrokeWidth(cr, 1.4);
    // The engine: the boiler in front (on the left), the cab behind it, the chimney on top.
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x + 10, ground - 48, 10, 14, 2); }, roof, ground - 48,
        ground - 34, 1.4);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x, ground - 36, 46, 22, 8); }, boiler, ground - 36,
        ground - 14, 1.6);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x + 42, ground - 52, 34, 38, 4); }, cab, ground - 52,
        ground - 14, 1.6);
    Fill(
        cr, [=](cairo_t* g) { RoundedRect(g, x + 50, ground - 46, 18, 13, 3); }, Hex(0xfff4de));
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x + 38, ground - 58, 42, 8, 3); }, roof, ground - 58,
        ground - 50, 1.4);
    // The wagon with its load of a round ball.
    ShadedSurface(
        cr, [=](cairo_t* g) { Circle(g, x + 118, ground - 34, 10); }, soft(palette::kPink),
        ground - 44, ground - 24, 1.4);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x + 96, ground - 32, 44, 18, 4); }, wagon, ground - 32,
        ground - 14, 1.6);
    for (const double wx : {x + 12, x + 34, x + 60, x + 106, x + 130}) {
        Disc(cr, wx, ground - 9, 7, wheel.base, wheel.dark, 1.4);
        Disc(cr, wx, ground - 9, 2.4, wheel.light, wheel.dark, 0.8);
    }
    Gloss(
        cr, [=](cairo_t* g) { RoundedRect(g, x, ground - 36, 46, 22, 8); }, x + 3, ground - 35, 40,
        9, 0.4);
}

// The game's background; c.param is the level: 0 the harder one with nine blocks in each
// pile, 1 the easier one with six.
void Background(cairo_t* cr, const SCanvas& c)
{
    const bool six = c.param == 1;
    const PileRows letters = RowsOf(kLetterBoxes, kLetterColours, six, 0, six ? 30 : 0);
    const PileRows numbers = RowsOf(kNumberBoxes, kNumberColours, six, six ? -9 : 0, six ? 30 : 0);
    Room(cr);
    RoomWindow(cr);
    Shelf(cr);
    Rug(cr, letters, 0xfde3cf, 0xf7a98b);
    Rug(cr, numbers, 0xdcefff, 0x8cc2ec);
    Sunlight(cr);
    FloorBall(cr, 132, 456, 22);
    Train(cr, 352, 492);
    StackingRings(cr, 716, 478);
    // The piles, their blocks casting a clear shadow on the floor and on the tops below.
    Pile(cr, letters, PileBlock, 6, 0.4, 3.5, 0.35);
    Pile(cr, numbers, PileBlock, 6, 0.4, 3.5, 0.35);
}

const CPictureTable kBlocks(__FILE__, "",
                            {GameButton<kFrame, BlocksScene>(3),
                             Picture("gfx\\blocks\\background0.jpg", 800, 600, Background, 0),
                             Picture("gfx\\blocks\\background1.jpg", 800, 600, Background, 1)});

}  // namespace

}  // namespace pictures
