// The Blocks game's calm pictures of "gfx2\blocks\": a quiet, light room with two piles of plain
// wooden blocks, the letters on the left in warm colours on a pale rose rug and the numbers on
// the right in cool colours on a pale blue one; nine blocks a pile in "background0.jpg" and six
// at level 1 in "background1.jpg".
//
// A voice says letters and numbers and the player clicks the blocks that carry them. The
// program writes each label in black into a box of 45 x 25 pixels, so every box lies on the
// light plate of a block's front face: the blocks stand exactly where the first set's do, of
// the same size, with their plates in the same places.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "blocks_shapes.h"
#include "calm.h"

namespace pictures::calm {

namespace {

using namespace blocks;

// The warm colour between rust and ochre, for the letters.
constexpr uint32_t kAmber = 0xc87f45;

// The colours of blocks 0 to 8 of each pile, whose places are those of blocks_shapes.h.
constexpr uint32_t kLetterColours[9] = {kAmber,          palette::kRose, palette::kRust,
                                        palette::kOchre, palette::kRust, kAmber,
                                        palette::kRose,  kAmber,         palette::kOchre};
constexpr uint32_t kNumberColours[9] = {palette::kTeal,  palette::kPlum, palette::kBlue,
                                        palette::kOlive, palette::kBlue, palette::kTeal,
                                        palette::kPlum,  palette::kTeal, palette::kOlive};

// One block: a lighter top, a darker side and the flat front face in its colour, one ink
// outline round the whole block, and the plain paper plate on the face for the label.
void PileBlock(cairo_t* cr, const SFace& f)
{
    const double x = f.x, y = f.y, w = kFaceW, h = kFaceH;
    const auto whole = [&](cairo_t* g) { BlockOutline(g, f); };
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The top.
    Fill(cr, whole, MixRgb(f.colour, palette::kPaper, 0.32));
    // The side, right of the edge that runs back from the face's upper right corner.
    const double cx = x + w - kCorner * (1 - M_SQRT1_2), cy = y + kCorner * (1 - M_SQRT1_2);
    cairo_save(cr);
    cairo_new_path(cr);
    whole(cr);
    cairo_clip(cr);
    Fill(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{cx - 2 * kDepthX, cy + 2 * kDepthY},
                        {cx + 2 * kDepthX, cy - 2 * kDepthY},
                        {cx + 40, cy - 2 * kDepthY},
                        {cx + 40, cy + 2 * kDepthY + h}});
        },
        MixRgb(f.colour, palette::kInk, 0.22));
    Line(cr, cx, cy, cx + kDepthX, cy - kDepthY, Hex(palette::kInk, 0.45), 1);
    cairo_restore(cr);
    // The front face with a fine edge, then the outline round the whole block.
    const auto front = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, kCorner); };
    Fill(cr, front, Hex(f.colour));
    cairo_new_path(cr);
    front(cr);
    SetColour(cr, Hex(palette::kInk, 0.5));
    StrokeWidth(cr, 1);
    cairo_new_path(cr);
    whole(cr);
    SetColour(cr, Hex(palette::kInk));
    StrokeWidth(cr, 1.5);
    // The plate.
    Flat(
        cr,
        [=](cairo_t* g) { RoundedRect(g, x + kPlateX, y + kPlateY, kPlateW, kPlateH, kPlateR); },
        Hex(palette::kPaper), 0);
    cairo_new_path(cr);
    RoundedRect(cr, x + kPlateX, y + kPlateY, kPlateW, kPlateH, kPlateR);
    SetColour(cr, MixRgb(f.colour, palette::kInk, 0.35));
    StrokeWidth(cr, 1.2);
    cairo_restore(cr);
}

// The flat, round rug a pile stands on, a little larger than the ground under its bottom row:
// a pale middle in a deeper border.
void Rug(cairo_t* cr, const PileRows& rows, uint32_t middle, uint32_t border)
{
    const SRug rug = RugOf(rows);
    const double cx = rug.cx, cy = rug.cy, rx = rug.rx, ry = rug.ry;
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx, cy, rx, ry); }, Hex(border));
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx, cy, rx - 11, ry - 6); }, Hex(middle));
}

// The wall and the floor: a calm, light wall with a picture rail, a pale skirting board and a
// floor of light planks.
constexpr double kSkirting = 216, kFloor = 228;

void Room(cairo_t* cr)
{
    Stops(cr, 0, kSkirting, {{0, 0xe1e3df}, {1, 0xeeece6}});
    cairo_paint(cr);
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 20, 800, 3); },
        MixRgb(0xe1e3df, palette::kStone, 0.7));
    // The floor: planks running across, their joints staggered from plank to plank.
    Stops(cr, kFloor, 600, {{0, 0xd4c09f}, {1, 0xe6d9c0}});
    cairo_rectangle(cr, 0, kFloor, 800, 600 - kFloor);
    cairo_fill(cr);
    cairo_new_path(cr);
    int plank = 0;
    for (double y = kFloor + 26; y < 600; y += 30, ++plank) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 800, y);
        for (double x = (plank % 3) * 80 + 50; x < 800; x += 240) {
            cairo_move_to(cr, x, y - 30 + 1);
            cairo_line_to(cr, x, y - 1);
        }
    }
    SetColour(cr, Hex(palette::kWood, 0.22));
    StrokeWidth(cr, 1);
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, -10, kSkirting, 820, kFloor - kSkirting); },
        Hex(palette::kPaper));
    Line(cr, -10, kSkirting, 810, kSkirting, MixRgb(palette::kStone, palette::kInk, 0.1), 1);
    Line(cr, -10, kFloor, 810, kFloor, MixRgb(palette::kWood, palette::kSand, 0.3), 1.2);
}

// The window on the left wall: a plain white frame round a pale sky over soft far hills, one
// bar across the middle, the sill, and a plain linen curtain at each side.
void RoomWindow(cairo_t* cr)
{
    const double x = 34, y = 100, w = 128, h = 94;
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 6, y - 6, w + 12, h + 12, 3); },
        Hex(palette::kPaper), 1.2);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetVertical(cr, y, Hex(palette::kSky), y + h, Hex(0xeef0ea));
    cairo_paint(cr);
    cairo_new_path(cr);
    SmoothRidge(cr, {{x, y + h - 22}, {x + 60, y + h - 32}, {x + w, y + h - 20}}, x, x + w, y + h);
    SetColour(cr, MixRgb(palette::kSky, palette::kSlate, 0.2));
    cairo_fill(cr);
    cairo_new_path(cr);
    SmoothRidge(cr, {{x, y + h - 8}, {x + 80, y + h - 16}, {x + w, y + h - 10}}, x, x + w, y + h);
    SetColour(cr, MixRgb(palette::kSage, palette::kMist, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, Hex(palette::kInk, 0.6));
    StrokeWidth(cr, 1.2);
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x + w / 2 - 2.5, y, 5, h); }, Hex(palette::kPaper),
        1);
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 12, y + h + 5, w + 24, 7, 2); },
        MixRgb(palette::kPaper, palette::kStone, 0.3), 1.2);
    // The curtains and the rod.
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? x - 14 : x + w + 14;
        Flat(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, edge, y - 12);
                cairo_line_to(g, edge - side * 20, y - 12);
                cairo_curve_to(g, edge - side * 18, y + 40, edge - side * 14, y + 70,
                               edge - side * 18, y + h + 3);
                cairo_line_to(g, edge + side * 2, y + h + 3);
                cairo_close_path(g);
            },
            MixRgb(palette::kLinen, palette::kSand, 0.5), 1);
    }
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 26, y - 16, w + 52, 4, 2); },
        Hex(palette::kCharcoal), 0);
}

// A framed picture on the wall between the piles' tops and the rail: a calm print of a sun
// over a line of hills.
void Print(cairo_t* cr)
{
    const double x = 408, y = 34, w = 74, h = 54;
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x, y, w, h); }, Hex(palette::kWood), 1.2);
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x + 5, y + 5, w - 10, h - 10); },
        Hex(palette::kPaper), 0.8);
    Fill(
        cr, [=](cairo_t* g) { Circle(g, x + 46, y + 22, 6); },
        MixRgb(palette::kOchre, palette::kPaper, 0.3));
    cairo_save(cr);
    cairo_rectangle(cr, x + 5, y + 5, w - 10, h - 10);
    cairo_clip(cr);
    cairo_new_path(cr);
    SmoothRidge(cr, {{x + 5, y + 36}, {x + 30, y + 28}, {x + 69, y + 38}}, x + 5, x + w - 5, y + h);
    SetColour(cr, MixRgb(palette::kSage, palette::kMoss, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A shelf on the right wall with a small plant and two books, pale so the piles stand out.
void Shelf(cairo_t* cr)
{
    const double x = 728, y = 150;
    // The plant in its pot.
    const SColour leaf = MixRgb(palette::kSage, palette::kMoss, 0.3);
    for (const auto& [lx, ly, turn] :
         {std::tuple{746.0, y - 30, -0.5}, std::tuple{756.0, y - 34, 0.4},
          std::tuple{740.0, y - 20, -1.0}, std::tuple{762.0, y - 22, 0.9},
          std::tuple{751.0, y - 24, 0.0}}) {
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, turn);
        Fill(
            cr, [](cairo_t* g) { Ellipse(g, 0, 0, 4.5, 10); }, leaf);
        cairo_restore(cr);
    }
    Flat(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{740, y - 16}, {762, y - 16}, {759, y}, {743, y}});
        },
        MixRgb(palette::kRust, palette::kLinen, 0.4), 1.2);
    // Two books standing at the end of the shelf.
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, 768, y - 28, 8, 28); },
        MixRgb(palette::kBlue, palette::kLinen, 0.4), 1.1);
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, 777, y - 23, 8, 23); },
        MixRgb(palette::kOchre, palette::kLinen, 0.4), 1.1);
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x, y, 80, 6); }, Hex(palette::kWood), 1.2);
}

// A tall plant in a plain pot, standing on the floor at the right.
void FloorPlant(cairo_t* cr, double cx, double ground)
{
    GroundShadow(cr, cx + 3, ground, 26, 4, 0.18);
    const SColour dark = MixRgb(palette::kMoss, palette::kSage, 0.1);
    const SColour light = MixRgb(palette::kSage, palette::kMoss, 0.2);
    for (const auto& [dx, top, lean, colour] : {std::tuple{-6.0, 96.0, -22.0, dark},
                                                {4.0, 112.0, 6.0, light},
                                                {10.0, 90.0, 24.0, dark},
                                                {-2.0, 78.0, -6.0, light}}) {
        const double fx = cx + dx, fy = ground - 44;
        Fill(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, fx, fy);
                cairo_curve_to(g, fx + lean * 0.2 - 10, fy - top * 0.5, fx + lean - 8,
                               fy - top * 0.8, fx + lean, fy - top);
                cairo_curve_to(g, fx + lean + 8, fy - top * 0.8, fx + lean * 0.2 + 10,
                               fy - top * 0.5, fx, fy);
                cairo_close_path(g);
            },
            colour);
    }
    Flat(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{cx - 24, ground - 46},
                        {cx + 24, ground - 46},
                        {cx + 18, ground},
                        {cx - 18, ground}});
        },
        MixRgb(palette::kStone, palette::kLinen, 0.3), 1.5);
    Line(cr, cx - 22, ground - 38, cx + 22, ground - 38,
         MixRgb(palette::kStone, palette::kInk, 0.15), 1);
}

// A low woven basket on the floor at the left.
void Basket(cairo_t* cr, double cx, double ground)
{
    GroundShadow(cr, cx + 3, ground, 40, 5, 0.18);
    const auto body = [=](cairo_t* g) {
        cairo_move_to(g, cx - 38, ground - 34);
        cairo_line_to(g, cx + 38, ground - 34);
        cairo_curve_to(g, cx + 36, ground - 10, cx + 30, ground, cx + 22, ground);
        cairo_line_to(g, cx - 22, ground);
        cairo_curve_to(g, cx - 30, ground, cx - 36, ground - 10, cx - 38, ground - 34);
        cairo_close_path(g);
    };
    Flat(cr, body, MixRgb(palette::kSand, palette::kWood, 0.35), 1.5);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    for (const double y : {ground - 24, ground - 13}) {
        Line(cr, cx - 40, y, cx + 40, y, MixRgb(palette::kWood, palette::kSand, 0.2), 1.2);
    }
    cairo_restore(cr);
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 41, ground - 38, 82, 7, 3); },
        MixRgb(palette::kSand, palette::kWood, 0.5), 1.5);
}

// The game's background; c.param is the level: 0 the harder one with nine blocks in each
// pile, 1 the easier one with six.
void Background(cairo_t* cr, const SCanvas& c)
{
    const bool six = c.param == 1;
    const PileRows letters = RowsOf(kLetterBoxes, kLetterColours, six, 0, six ? 30 : 0);
    const PileRows numbers = RowsOf(kNumberBoxes, kNumberColours, six, six ? -9 : 0, six ? 30 : 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Room(cr);
    RoomWindow(cr);
    Print(cr);
    Shelf(cr);
    Rug(cr, letters, 0xeadcd3, 0xcfaea0);
    Rug(cr, numbers, 0xdde4e6, 0xaabdc6);
    Basket(cr, 112, 470);
    FloorPlant(cr, 750, 500);
    // The piles, their blocks casting a faint shadow on the floor and on the tops below.
    Pile(cr, letters, PileBlock, 5, 0.25, 3, 0.22);
    Pile(cr, numbers, PileBlock, 5, 0.25, 3, 0.22);
}

const CPictureTable kCalmBlocks(__FILE__, "",
                                {Picture("gfx2\\blocks\\background0.jpg", 800, 600, Background, 0),
                                 Picture("gfx2\\blocks\\background1.jpg", 800, 600, Background,
                                         1)});

}  // namespace

}  // namespace pictures::calm
