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

#include "calm.h"

namespace pictures::calm {

namespace {

// A block of the piles: its front face, and its top and right side as seen from above and a
// little from the right: the back edges lie kDepthX to the right and kDepthY up. Its edges are
// rounded with the radius kCorner. The plate on the face, where the label is written, holds
// the label box with a margin of three pixels or more on every side.
constexpr double kFaceW = 64, kFaceH = 56, kDepthX = 10, kDepthY = 22;
constexpr double kCorner = 8;
constexpr double kPlateX = 5, kPlateY = 8, kPlateW = 54, kPlateH = 42, kPlateR = 7;

// The warm colour between rust and ochre, for the letters.
constexpr uint32_t kAmber = 0xc87f45;

// One block of a pile: the top-left corner of its label box on the harder level's screen,
// where that box lies on the front face (off the middle by a few pixels, so that the blocks
// rest on each other as stacked by hand), and its colour.
struct SPileBlock {
    double boxX, boxY;
    double inX, inY;
    uint32_t colour;
};

// Blocks 0 to 8 of each pile: the top row 0 to 2, the middle row 3 to 5, the bottom row 6 to 8,
// each from the left.
constexpr SPileBlock kLetters[] = {
    {230, 175, 11, 19.5, kAmber},          {295, 157, 8, 15, palette::kRose},
    {364, 152, 9.5, 16.5, palette::kRust}, {211, 223, 9.5, 15, palette::kOchre},
    {284, 217, 9.5, 16, palette::kRust},   {354, 207, 10.5, 15.5, kAmber},
    {201, 283, 9.5, 16.5, palette::kRose}, {270, 283, 9.5, 17.5, kAmber},
    {337, 273, 9, 18.5, palette::kOchre},
};
constexpr SPileBlock kNumbers[] = {
    {509, 151, 9.5, 16.5, palette::kTeal},  {573, 158, 9.5, 16.5, palette::kPlum},
    {638, 172, 9.5, 17, palette::kBlue},    {521, 207, 8.5, 18, palette::kOlive},
    {591, 217, 8, 19.5, palette::kBlue},    {656, 225, 9.5, 16.5, palette::kTeal},
    {539, 255, 9.5, 14.5, palette::kPlum},  {596, 283, 8.5, 21, palette::kTeal},
    {656, 288, 9.5, 16.5, palette::kOlive},
};

// A block as drawn: the top-left corner of its front face and its colour.
struct SFace {
    double x, y;
    uint32_t colour;
};
// The rows of a pile from the bottom up, each from the left.
using PileRows = std::vector<std::vector<SFace>>;

// The rows of a pile: of nine blocks on the harder level, of the six blocks 0 to 5 on the
// easier one, where the label boxes lie lower by (shiftX, shiftY).
PileRows RowsOf(const SPileBlock (&pile)[9], bool six, double shiftX, double shiftY)
{
    PileRows rows;
    for (int row = six ? 1 : 2; row >= 0; --row) {
        rows.emplace_back();
        for (int i = row * 3; i < row * 3 + 3; ++i) {
            const SPileBlock& b = pile[i];
            rows.back().push_back({b.boxX + shiftX - b.inX, b.boxY + shiftY - b.inY, b.colour});
        }
    }
    return rows;
}

SColour Between(uint32_t from, uint32_t to, double t)
{
    return Mix(Hex(from), Hex(to), t);
}

// The outline of a block: its front face with the top and the side behind it, all edges
// rounded: the front face (a rounded rectangle) swept back to the back face, the arcs of both
// faces' outer corners joined by lines along the depth.
void BlockOutline(cairo_t* cr, const SFace& f)
{
    const double r = kCorner;
    const double left = f.x + r, right = f.x + kFaceW - r, top = f.y + r, bottom = f.y + kFaceH - r;
    // Where the edges along the depth leave the corner arcs.
    const double upper = std::atan2(-kDepthX, -kDepthY) + 2 * M_PI, lower = upper - M_PI;
    cairo_new_sub_path(cr);
    cairo_arc(cr, left, bottom, r, M_PI / 2, M_PI);
    cairo_arc(cr, left, top, r, M_PI, upper);
    cairo_arc(cr, left + kDepthX, top - kDepthY, r, upper, 1.5 * M_PI);
    cairo_arc(cr, right + kDepthX, top - kDepthY, r, 1.5 * M_PI, 2 * M_PI);
    cairo_arc(cr, right + kDepthX, bottom - kDepthY, r, 0, lower);
    cairo_arc(cr, right, bottom, r, lower, M_PI / 2);
    cairo_close_path(cr);
}

// The ground under a block, grown by grow pixels on every side.
void Footprint(cairo_t* cr, const SFace& f, double grow)
{
    const double x = f.x, y = f.y + kFaceH;
    Polygon(cr, {{x - grow, y + grow},
                 {x + kFaceW + grow, y + grow},
                 {x + kFaceW + kDepthX + grow, y - kDepthY - grow},
                 {x + kDepthX - grow, y - kDepthY - grow}});
}

// The top of a block, without its rounded edges: where a block laid on it casts its shadow.
void TopFace(cairo_t* cr, const SFace& f)
{
    const double x = f.x, y = f.y;
    Polygon(
        cr,
        {{x, y}, {x + kFaceW, y}, {x + kFaceW + kDepthX, y - kDepthY}, {x + kDepthX, y - kDepthY}});
}

// One block: a lighter top, a darker side and the flat front face in its colour, one ink
// outline round the whole block, and the plain paper plate on the face for the label.
void PileBlock(cairo_t* cr, const SFace& f)
{
    const double x = f.x, y = f.y, w = kFaceW, h = kFaceH;
    const auto whole = [&](cairo_t* g) { BlockOutline(g, f); };
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The top.
    Fill(cr, whole, Between(f.colour, palette::kPaper, 0.32));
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
        Between(f.colour, palette::kInk, 0.22));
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
    SetColour(cr, Between(f.colour, palette::kInk, 0.35));
    StrokeWidth(cr, 1.2);
    cairo_restore(cr);
}

// A pile: the soft shadow of the blocks on the floor, then the rows from the bottom up, each
// from the left, so that the nearer faces cover the sides behind them; a block laid on the row
// below casts a faint shadow on the tops it rests on.
void Pile(cairo_t* cr, const PileRows& rows)
{
    for (const SFace& f : rows.front()) {
        SoftShadow(
            cr, [&](cairo_t* g) { Footprint(g, f, 2); }, 4, 3, 5, 0.25);
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) {
            cairo_save(cr);
            cairo_new_path(cr);
            for (const SFace& below : rows[r - 1]) TopFace(cr, below);
            cairo_clip(cr);
            for (const SFace& f : rows[r]) {
                SoftShadow(
                    cr, [&](cairo_t* g) { Footprint(g, f, 1); }, 3, 2, 3, 0.22);
            }
            cairo_restore(cr);
        }
        for (const SFace& f : rows[r]) PileBlock(cr, f);
    }
}

// The flat, round rug a pile stands on, a little larger than the ground under its bottom row:
// a pale middle in a deeper border.
void Rug(cairo_t* cr, const PileRows& rows, uint32_t middle, uint32_t border)
{
    double left = 1e9, right = -1e9, back = 1e9, front = -1e9;
    for (const SFace& f : rows.front()) {
        left = std::min(left, f.x);
        right = std::max(right, f.x + kFaceW + kDepthX);
        back = std::min(back, f.y + kFaceH - kDepthY);
        front = std::max(front, f.y + kFaceH);
    }
    const double cx = (left + right) / 2 + 4, cy = (back + front) / 2 + 16;
    const double rx = (right - left) / 2 + 34, ry = (front - back) / 2 + 24;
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
        Between(0xe1e3df, palette::kStone, 0.7));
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
    Line(cr, -10, kSkirting, 810, kSkirting, Between(palette::kStone, palette::kInk, 0.1), 1);
    Line(cr, -10, kFloor, 810, kFloor, Between(palette::kWood, palette::kSand, 0.3), 1.2);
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
    SetColour(cr, Between(palette::kSky, palette::kSlate, 0.2));
    cairo_fill(cr);
    cairo_new_path(cr);
    SmoothRidge(cr, {{x, y + h - 8}, {x + 80, y + h - 16}, {x + w, y + h - 10}}, x, x + w, y + h);
    SetColour(cr, Between(palette::kSage, palette::kMist, 0.3));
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
        Between(palette::kPaper, palette::kStone, 0.3), 1.2);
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
            Between(palette::kLinen, palette::kSand, 0.5), 1);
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
        Between(palette::kOchre, palette::kPaper, 0.3));
    cairo_save(cr);
    cairo_rectangle(cr, x + 5, y + 5, w - 10, h - 10);
    cairo_clip(cr);
    cairo_new_path(cr);
    SmoothRidge(cr, {{x + 5, y + 36}, {x + 30, y + 28}, {x + 69, y + 38}}, x + 5, x + w - 5, y + h);
    SetColour(cr, Between(palette::kSage, palette::kMoss, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A shelf on the right wall with a small plant and two books, pale so the piles stand out.
void Shelf(cairo_t* cr)
{
    const double x = 728, y = 150;
    // The plant in its pot.
    const SColour leaf = Between(palette::kSage, palette::kMoss, 0.3);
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
        Between(palette::kRust, palette::kLinen, 0.4), 1.2);
    // Two books standing at the end of the shelf.
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, 768, y - 28, 8, 28); },
        Between(palette::kBlue, palette::kLinen, 0.4), 1.1);
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, 777, y - 23, 8, 23); },
        Between(palette::kOchre, palette::kLinen, 0.4), 1.1);
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x, y, 80, 6); }, Hex(palette::kWood), 1.2);
}

// A tall plant in a plain pot, standing on the floor at the right.
void FloorPlant(cairo_t* cr, double cx, double ground)
{
    GroundShadow(cr, cx + 3, ground, 26, 4, 0.18);
    const SColour dark = Between(palette::kMoss, palette::kSage, 0.1);
    const SColour light = Between(palette::kSage, palette::kMoss, 0.2);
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
        Between(palette::kStone, palette::kLinen, 0.3), 1.5);
    Line(cr, cx - 22, ground - 38, cx + 22, ground - 38,
         Between(palette::kStone, palette::kInk, 0.15), 1);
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
    Flat(cr, body, Between(palette::kSand, palette::kWood, 0.35), 1.5);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    for (const double y : {ground - 24, ground - 13}) {
        Line(cr, cx - 40, y, cx + 40, y, Between(palette::kWood, palette::kSand, 0.2), 1.2);
    }
    cairo_restore(cr);
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 41, ground - 38, 82, 7, 3); },
        Between(palette::kSand, palette::kWood, 0.5), 1.5);
}

// The game's background; c.param is the level: 0 the harder one with nine blocks in each
// pile, 1 the easier one with six.
void Background(cairo_t* cr, const SCanvas& c)
{
    const bool six = c.param == 1;
    const PileRows letters = RowsOf(kLetters, six, 0, six ? 30 : 0);
    const PileRows numbers = RowsOf(kNumbers, six, six ? -9 : 0, six ? 30 : 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Room(cr);
    RoomWindow(cr);
    Print(cr);
    Shelf(cr);
    Rug(cr, letters, 0xeadcd3, 0xcfaea0);
    Rug(cr, numbers, 0xdde4e6, 0xaabdc6);
    Basket(cr, 112, 470);
    FloorPlant(cr, 750, 500);
    Pile(cr, letters);
    Pile(cr, numbers);
}

const CPictureTable kCalmBlocks(__FILE__, "",
                                {Picture("gfx2\\blocks\\background0.jpg", 800, 600, Background, 0),
                                 Picture("gfx2\\blocks\\background1.jpg", 800, 600, Background,
                                         1)});

}  // namespace

}  // namespace pictures::calm
