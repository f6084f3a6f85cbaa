#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

// The two piles of the Blocks game as the game lays them out, the same in both picture sets:
// the letters on the left, the numbers on the right, nine blocks a pile on the harder level
// and six on the easier one. The program writes each label in black into a box of 45 x 25
// pixels, so every box lies on the light plate of a block's front face.
namespace pictures::blocks {

// A block of the piles: its front face, and its top and right side as seen from above and a
// little from the right: the back edges lie kDepthX to the right and kDepthY up.
inline constexpr double kFaceW = 64, kFaceH = 56, kDepthX = 10, kDepthY = 22;
// The blocks' edges are rounded with the radius kCorner. The plate on the face, where the
// label is written: the label box lies in it with a margin of three pixels or more on every
// side.
inline constexpr double kCorner = 8;
inline constexpr double kPlateX = 5, kPlateY = 8, kPlateW = 54, kPlateH = 42, kPlateR = 7;

// Where one block of a pile lies: the top-left corner of its label box on the harder level's
// screen, and where that box lies on the front face (off the middle by a few pixels, so that
// the hand-stacked blocks rest on each other: a block that stands further back shows higher).
struct SLabelBox {
    double boxX, boxY;
    double inX, inY;
};

// Blocks 0 to 8 of each pile: the top row 0 to 2, the middle row 3 to 5, the bottom row 6 to 8,
// each from the left.
inline constexpr SLabelBox kLetterBoxes[] = {
    {230, 175, 11, 19.5},  {295, 157, 8, 15},     {364, 152, 9.5, 16.5},
    {211, 223, 9.5, 15},   {284, 217, 9.5, 16},   {354, 207, 10.5, 15.5},
    {201, 283, 9.5, 16.5}, {270, 283, 9.5, 17.5}, {337, 273, 9, 18.5},
};
inline constexpr SLabelBox kNumberBoxes[] = {
    {509, 151, 9.5, 16.5}, {573, 158, 9.5, 16.5}, {638, 172, 9.5, 17},
    {521, 207, 8.5, 18},   {591, 217, 8, 19.5},   {656, 225, 9.5, 16.5},
    {539, 255, 9.5, 14.5}, {596, 283, 8.5, 21},   {656, 288, 9.5, 16.5},
};

// A block as drawn: the top-left corner of its front face, its colour and its number in the
// pile (0 to 8).
struct SFace {
    double x, y;
    uint32_t colour;
    int sign;
};
// The rows of a pile from the bottom up, each from the left.
using PileRows = std::vector<std::vector<SFace>>;

// The rows of a pile in the colours of its blocks: of nine blocks on the harder level, of the
// six blocks 0 to 5 on the easier one, where the label boxes lie lower by (shiftX, shiftY).
PileRows RowsOf(const SLabelBox (&boxes)[9], const uint32_t (&colours)[9], bool six, double shiftX,
                double shiftY);

// The outline of a block: its front face with the top and the side behind it, all edges
// rounded. It is the front face (a rounded rectangle) swept back to the back face: the arcs of
// both faces' outer corners joined by lines along the depth.
void BlockOutline(cairo_t* cr, const SFace& f);

// A pile: the soft shadow of the blocks on the floor (blurred by floorBlur, at floorOpacity),
// then the rows from the bottom up, each from the left, so that the nearer faces cover the
// sides behind them; a block laid on the row below casts a little shadow (topBlur,
// topOpacity) on the tops it rests on. block draws one block.
void Pile(cairo_t* cr, const PileRows& rows,
          const std::function<void(cairo_t*, const SFace&)>& block, double floorBlur,
          double floorOpacity, double topBlur, double topOpacity);

// The ellipse of the rug under a pile, a little larger than the ground under its bottom row.
struct SRug {
    double cx, cy, rx, ry;
};
SRug RugOf(const PileRows& rows);

}  // namespace pictures::blocks
