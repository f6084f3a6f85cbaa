#pragma once

#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "paint.h"

// The temple of the Egypt game as the game lays it out, the same in both picture sets: the
// nine glyph tiles in their niches on the wall, the eight slots of the answer shrine above
// them, and the wall's parts round them; and the outlines both sets draw in their own colours and
// lights: the jar and the pot of papyrus on the floor and the pieces of the eleven glyph signs.
namespace pictures::egypt {

inline constexpr int kTileWidth = 70, kTileHeight = 64;
// The top left corners of the nine tiles on the wall: three columns of three.
inline constexpr std::pair<double, double> kWallTiles[9] = {{243, 230}, {242, 303}, {243, 377},
                                                            {362, 230}, {362, 303}, {362, 375},
                                                            {483, 228}, {488, 303}, {488, 376}};
// The top left corners of the eight tiles in the shrine: two shelves of four.
inline constexpr std::pair<double, double> kShrineTiles[8] = {
    {240, 80}, {320, 80}, {400, 80}, {480, 80}, {240, 150}, {320, 150}, {400, 150}, {480, 150}};

inline constexpr double kFloor = 496;     // the floor from here down
inline constexpr double kFriezeEnd = 48;  // the bottom of the band across the top
// The panel round the niches, and the shelf that caps it and carries the shrine.
inline constexpr double kPanelLeft = 220, kPanelRight = 580, kPanelBottom = 464;
inline constexpr double kLedgeTop = 214, kLedgeBottom = 222;
// The shrine: its cornice, its posts and its back.
inline constexpr double kShrineLeft = 224, kShrineRight = 566, kShrineTop = 52, kBackTop = 76;
// The axes of the two columns at the sides of the wall.
inline constexpr double kColumns[2] = {110, 690};

// The shelf between the shrine's two rows of slots.
inline void ShrineShelf(cairo_t* g)
{
    cairo_rectangle(g, kShrineLeft + 10, 144, kShrineRight - kShrineLeft - 20, 6);
}

// The hollow of the niche round the wall's tile at (x, y), r round at its corners.
inline void NicheOutline(cairo_t* g, double x, double y, double r)
{
    RoundedRect(g, x - 4, y - 3, kTileWidth + 8, kTileHeight + 6, r);
}

// The hollow of the slot round the shrine's tile at (x, y), reaching below under the shelf in
// front of it, r round at its corners.
inline void SlotOutline(cairo_t* g, double x, double y, double below, double r)
{
    RoundedRect(g, x - 2.5, y - 2.5, kTileWidth + 5, kTileHeight + 2.5 + below, r);
}

// What shows of the slot round the shrine's tile at (x, y): all down to the shelf.
inline void SlotOpening(cairo_t* g, double x, double y)
{
    cairo_rectangle(g, x - 4, y - 4, kTileWidth + 8, kTileHeight + 4);
}

// --- The things on the floor. ---

// Where the jar and the pot of papyrus stand: their middles and their feet.
inline constexpr double kJarX = 182, kPapyrusX = 620, kPropFoot = kFloor + 30;

// The tall jar standing on foot with its middle at cx: its neck, the round body and the foot.
inline void JarOutline(cairo_t* g, double cx, double foot)
{
    cairo_move_to(g, cx - 10, foot - 86);
    cairo_line_to(g, cx + 10, foot - 86);
    cairo_curve_to(g, cx + 9, foot - 78, cx + 8, foot - 74, cx + 12, foot - 68);
    cairo_curve_to(g, cx + 28, foot - 58, cx + 28, foot - 22, cx + 12, foot - 6);
    cairo_line_to(g, cx + 9, foot);
    cairo_line_to(g, cx - 9, foot);
    cairo_line_to(g, cx - 12, foot - 6);
    cairo_curve_to(g, cx - 28, foot - 22, cx - 28, foot - 58, cx - 12, foot - 68);
    cairo_curve_to(g, cx - 8, foot - 74, cx - 9, foot - 78, cx - 10, foot - 86);
    cairo_close_path(g);
}

// The line of one of the jar's handles, on the side s (-1 left, 1 right).
inline void JarHandle(cairo_t* g, double cx, double foot, double s)
{
    cairo_move_to(g, cx + s * 9, foot - 80);
    cairo_curve_to(g, cx + s * 22, foot - 82, cx + s * 24, foot - 70, cx + s * 17, foot - 64);
}

// The papyrus stems: how far each leans out at its head, and how tall it stands over the pot.
inline constexpr std::pair<double, double> kPapyrusStems[5] = {
    {-22.0, 96.0}, {14.0, 112.0}, {-4.0, 124.0}, {26.0, 90.0}, {-12.0, 108.0}};

// The line of a papyrus stem from the pot to its head at (cx + lean, foot - 30 - height).
inline void PapyrusStalk(cairo_t* g, double cx, double foot, double lean, double height)
{
    const double tx = cx + lean, ty = foot - 30 - height;
    cairo_move_to(g, cx + lean * 0.15, foot - 30);
    cairo_curve_to(g, cx + lean * 0.3, ty + height * 0.5, tx, ty + height * 0.3, tx, ty);
}

// The pot of the papyrus, wide at its mouth and narrowing to its foot.
inline void PotOutline(cairo_t* g, double cx, double foot)
{
    cairo_move_to(g, cx - 24, foot - 36);
    cairo_line_to(g, cx + 24, foot - 36);
    cairo_curve_to(g, cx + 24, foot - 18, cx + 18, foot - 4, cx + 13, foot);
    cairo_line_to(g, cx - 13, foot);
    cairo_curve_to(g, cx - 18, foot - 4, cx - 24, foot - 18, cx - 24, foot - 36);
    cairo_close_path(g);
}

// --- The glyph signs. ---

// The eleven signs, in the order of the tiles' pictures.
enum ESign {
    kEye,
    kAnkh,
    kScarab,
    kFalcon,
    kFeather,
    kCobra,
    kSun,
    kWater,
    kLotus,
    kPyramid,
    kCat
};
inline constexpr int kSigns = 11;

// One piece of a sign: a filled shape (width 0) or a stroke of that width.
struct SPiece {
    PathFn path;
    double width;
};

// Draws every piece in the current source, each grown by grow on all sides: drawn once grown in
// the outline's colour and once as it is, the pieces make one shape with one outline round it.
inline void DrawPieces(cairo_t* cr, const std::vector<SPiece>& pieces, double grow)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const SPiece& piece : pieces) {
        cairo_new_path(cr);
        piece.path(cr);
        if (piece.width > 0) {
            cairo_set_line_width(cr, piece.width + 2 * grow);
            cairo_stroke(cr);
        } else {
            if (grow > 0) {
                cairo_set_line_width(cr, 2 * grow);
                cairo_stroke_preserve(cr);
            }
            cairo_fill(cr);
        }
    }
    cairo_new_path(cr);
}

// The signs are drawn round their middle, about 44 units wide and 40 high.

// The eye of Horus: the almond of the eye.
inline void EyeAlmond(cairo_t* g)
{
    cairo_move_to(g, -17, -1);
    cairo_curve_to(g, -9, -11, 6, -11, 15, -2);
    cairo_curve_to(g, 6, 5, -9, 5, -17, -1);
    cairo_close_path(g);
}

// The eye's rim, the brow, the line from its corner, the straight drop, the curl and the iris.
inline std::vector<SPiece> EyePieces()
{
    return {{EyeAlmond, 2.8},
            {[](cairo_t* g) {
                 cairo_move_to(g, -17, -12);
                 cairo_curve_to(g, -7, -18, 9, -18, 20, -12);
             },
             3.6},
            {[](cairo_t* g) {
                 cairo_move_to(g, 15, -2);
                 cairo_line_to(g, 22, -3);
             },
             2.8},
            {[](cairo_t* g) {
                 cairo_move_to(g, -6, 4);
                 cairo_line_to(g, -7, 16);
             },
             3.2},
            {[](cairo_t* g) {
                 cairo_move_to(g, 1, 4);
                 cairo_curve_to(g, 4, 11, 12, 10, 13, 15);
                 cairo_curve_to(g, 14, 20, 7, 21, 7.5, 16.5);
             },
             3},
            {[](cairo_t* g) { Circle(g, -1.5, -3, 4.6); }, 0}};
}

// The ankh: the loop, the cross with its flared arms and the flared stem. The loop and the arms
// stand raise higher; the stem is footHalf wide on each side at its foot.
inline std::vector<SPiece> AnkhPieces(double raise, double footHalf)
{
    return {{[=](cairo_t* g) { Ellipse(g, 0, -10 - raise, 6, 8); }, 4.6},
            {[=](cairo_t* g) {
                 Polygon(g, {{-4, -0.5 - raise},
                             {-17, -3 - raise},
                             {-17, 6.5 - raise},
                             {-4, 4.5 - raise},
                             {4, 4.5 - raise},
                             {17, 6.5 - raise},
                             {17, -3 - raise},
                             {4, -0.5 - raise}});
             },
             0},
            {[=](cairo_t* g) {
                 Polygon(g, {{-3, 3}, {3, 3}, {footHalf, 19}, {-footHalf, 19}});
             },
             0}};
}

// The scarab seen from above: six legs of legWidth, the head, the shield and the wing cases.
inline std::vector<SPiece> ScarabPieces(double legWidth)
{
    std::vector<SPiece> pieces;
    for (const double s : {-1.0, 1.0}) {
        pieces.push_back({[s](cairo_t* g) {
                              cairo_move_to(g, s * 8, -7);
                              cairo_line_to(g, s * 15, -11);
                              cairo_line_to(g, s * 17, -17);
                          },
                          legWidth});
        pieces.push_back({[s](cairo_t* g) {
                              cairo_move_to(g, s * 9, 1);
                              cairo_line_to(g, s * 18, 1);
                              cairo_line_to(g, s * 21, -4);
                          },
                          legWidth});
        pieces.push_back({[s](cairo_t* g) {
                              cairo_move_to(g, s * 8, 10);
                              cairo_line_to(g, s * 16, 14);
                              cairo_line_to(g, s * 18, 20);
                          },
                          legWidth});
    }
    pieces.push_back({[](cairo_t* g) {
                          cairo_move_to(g, -6, -12);
                          cairo_curve_to(g, -6, -20, 6, -20, 6, -12);
                          cairo_close_path(g);
                      },
                      0});
    pieces.push_back({[](cairo_t* g) { Ellipse(g, 0, -8, 10.5, 5.5); }, 0});
    pieces.push_back({[](cairo_t* g) { Ellipse(g, 0, 6, 11, 12); }, 0});
    return pieces;
}

// The scarab's seams between the shield and the wing cases and between the two cases.
inline void ScarabSeams(cairo_t* g)
{
    cairo_move_to(g, -9, -3.2);
    cairo_curve_to(g, -4, -1.6, 4, -1.6, 9, -3.2);
    cairo_move_to(g, 0, -2);
    cairo_line_to(g, 0, 17);
}

// The falcon standing, facing right: the hooked beak, the round head, the body with its tail
// down behind, and its two legs.
inline std::vector<SPiece> FalconPieces()
{
    return {{[](cairo_t* g) {
                 cairo_move_to(g, 11, -15);
                 cairo_curve_to(g, 15, -15, 18, -13, 18, -9);
                 cairo_line_to(g, 15.5, -10);
                 cairo_line_to(g, 12, -8);
                 cairo_close_path(g);
             },
             0},
            {[](cairo_t* g) { Circle(g, 7, -11, 6.5); }, 0},
            {[](cairo_t* g) {
                 cairo_move_to(g, 1, -8);
                 cairo_curve_to(g, 12, -6, 13, 6, 5, 10);
                 cairo_line_to(g, -8, 12);
                 cairo_line_to(g, -18, 18);
                 cairo_line_to(g, -17, 11);
                 cairo_curve_to(g, -11, 4, -8, -6, 1, -8);
                 cairo_close_path(g);
             },
             0},
            {[](cairo_t* g) {
                 cairo_move_to(g, 0, 10);
                 cairo_line_to(g, -1, 18);
                 cairo_line_to(g, 3, 18.5);
                 cairo_move_to(g, 5, 9);
                 cairo_line_to(g, 6, 18);
                 cairo_line_to(g, 10, 18.5);
             },
             2.2}};
}

// The line of the falcon's folded wing.
inline void FalconWing(cairo_t* g)
{
    cairo_move_to(g, -4, -4);
    cairo_curve_to(g, 4, -3, 8, 3, 4, 8);
    cairo_curve_to(g, -3, 10, -10, 12, -15, 14);
}

// The dark mark under the falcon's eye.
inline void FalconMark(cairo_t* g)
{
    cairo_move_to(g, 8.5, -9);
    cairo_line_to(g, 7, -4);
}

// The feather of truth: the plume, its tip curling over to the right.
inline void FeatherVane(cairo_t* g)
{
    cairo_move_to(g, -1.5, 17);
    cairo_curve_to(g, -11, 8, -12, -8, -5, -16);
    cairo_curve_to(g, -1, -21, 7, -21.5, 11, -17.5);
    cairo_curve_to(g, 13.5, -15, 13, -10, 10, -8.5);
    cairo_curve_to(g, 9.5, -12, 7.5, -13.5, 5, -12.5);
    cairo_curve_to(g, 8, -5, 8, 8, 1.5, 17);
    cairo_close_path(g);
}

// The plume on its quill.
inline std::vector<SPiece> FeatherPieces()
{
    return {{FeatherVane, 0},
            {[](cairo_t* g) {
                 cairo_move_to(g, 0, 14);
                 cairo_line_to(g, 0, 20);
             },
             2.6}};
}

// The feather's shaft and its barbs, a pair every step from first down the shaft.
inline void FeatherBarbs(cairo_t* g, double first, double step)
{
    cairo_move_to(g, 0, 16);
    cairo_curve_to(g, 0, 4, -1, -8, 2, -14);
    for (double y = first; y < 14; y += step) {
        cairo_move_to(g, -0.3, y);
        cairo_line_to(g, -10, y - 5);
        cairo_move_to(g, 0.3, y + 1);
        cairo_line_to(g, 9, y - 3.5);
    }
}

// The cobra's spread hood.
inline void CobraHood(cairo_t* g)
{
    cairo_move_to(g, 0, -15);
    cairo_curve_to(g, 11, -14, 12, 0, 6, 9);
    cairo_line_to(g, -3, 9);
    cairo_curve_to(g, -10, 0, -10, -13, 0, -15);
    cairo_close_path(g);
}

// The cobra rearing up, facing right: its tail along the ground, the hood and its head.
inline std::vector<SPiece> CobraPieces()
{
    return {{[](cairo_t* g) {
                 cairo_move_to(g, -20, 15);
                 cairo_curve_to(g, -13, 19.5, -2, 19.5, 6, 17.5);
                 cairo_curve_to(g, 13, 15.5, 11, 8, 3, 7);
             },
             5.4},
            {CobraHood, 0},
            {[](cairo_t* g) {
                 cairo_move_to(g, -2, -17);
                 cairo_curve_to(g, 4, -22, 12, -20, 12.5, -16.5);
                 cairo_curve_to(g, 12.5, -13.5, 6, -12, 0, -12.5);
                 cairo_close_path(g);
             },
             0}};
}

// The sun: a disc of radius disc with twelve rays from radius foot, long and short (17.5) in
// turn, each spread on both sides of its middle.
inline std::vector<SPiece> SunPieces(double foot, double longRay, double spread, double disc)
{
    std::vector<SPiece> pieces;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 - M_PI / 2;
        const double r0 = foot, r1 = i % 2 == 0 ? longRay : 17.5;
        pieces.push_back(
            {[=](cairo_t* g) {
                 cairo_move_to(g, std::cos(a - spread) * r0, std::sin(a - spread) * r0);
                 cairo_line_to(g, std::cos(a) * r1, std::sin(a) * r1);
                 cairo_line_to(g, std::cos(a + spread) * r0, std::sin(a + spread) * r0);
                 cairo_close_path(g);
             },
             0});
    }
    pieces.push_back({[disc](cairo_t* g) { Circle(g, 0, 0, disc); }, 0});
    return pieces;
}

// The heights of the three zigzag lines of the water.
inline constexpr double kWaterLines[3] = {-11.0, 0.0, 11.0};

// Water: three zigzag lines, one above the other.
inline std::vector<SPiece> WaterPieces()
{
    std::vector<SPiece> pieces;
    for (const double y : kWaterLines) {
        pieces.push_back({[y](cairo_t* g) {
                              cairo_move_to(g, -20, y + 2.5);
                              for (int i = 1; i <= 8; ++i) {
                                  cairo_line_to(g, -20 + i * 5, y + (i % 2 == 0 ? 2.5 : -2.5));
                              }
                          },
                          3.8});
    }
    return pieces;
}

// The lotus's curving stem and its two sepals, painted green.
inline std::vector<SPiece> LotusStemPieces()
{
    return {{[](cairo_t* g) {
                 cairo_move_to(g, 0, 6);
                 cairo_curve_to(g, 1, 12, -3, 16, -1, 20);
             },
             3},
            {[](cairo_t* g) {
                 cairo_move_to(g, 0, 8);
                 cairo_curve_to(g, -8, 8, -14, 4, -16, -2);
                 cairo_curve_to(g, -10, -2, -4, 0, 0, 4);
                 cairo_curve_to(g, 4, 0, 10, -2, 16, -2);
                 cairo_curve_to(g, 14, 4, 8, 8, 0, 8);
                 cairo_close_path(g);
             },
             0}};
}

// A petal of the lotus: a pointed leaf from the heart of the flower to its tip, width wide on
// each side.
inline PathFn LotusPetal(double tipX, double tipY, double width)
{
    return [=](cairo_t* g) {
        const double bx = 0, by = 4;
        const double dx = tipX - bx, dy = tipY - by, len = std::hypot(dx, dy);
        const double nx = -dy / len * width, ny = dx / len * width;
        cairo_move_to(g, bx, by);
        cairo_curve_to(g, bx + dx * 0.35 + nx, by + dy * 0.35 + ny, bx + dx * 0.8 + nx * 0.7,
                       by + dy * 0.8 + ny * 0.7, tipX, tipY);
        cairo_curve_to(g, bx + dx * 0.8 - nx * 0.7, by + dy * 0.8 - ny * 0.7, bx + dx * 0.35 - nx,
                       by + dy * 0.35 - ny, bx, by);
        cairo_close_path(g);
    };
}

// The five petals, from the back to the front.
inline std::vector<SPiece> LotusPetalPieces()
{
    return {{LotusPetal(-18, -10, 5), 0},
            {LotusPetal(18, -10, 5), 0},
            {LotusPetal(-9, -17, 5.5), 0},
            {LotusPetal(9, -17, 5.5), 0},
            {LotusPetal(0, -20, 6), 0}};
}

// The lines between the petals: the outlines of the three in front.
inline void LotusPetalLines(cairo_t* g)
{
    LotusPetal(-9, -17, 5.5)(g);
    LotusPetal(9, -17, 5.5)(g);
    LotusPetal(0, -20, 6)(g);
}

// The pyramid: its whole outline, its shaded face on the right and the edge between the faces.
inline void PyramidOutline(cairo_t* g)
{
    Polygon(g, {{0, -18}, {21, 15}, {-21, 15}});
}
inline void PyramidShadedFace(cairo_t* g)
{
    Polygon(g, {{0, -18}, {21, 15}, {6, 15}});
}
inline void PyramidEdge(cairo_t* g)
{
    cairo_move_to(g, 0, -18);
    cairo_line_to(g, 6, 15);
}

// The cat sitting, facing right: its tail curled round its feet, the body, the head and the
// two ears.
inline std::vector<SPiece> CatPieces()
{
    return {{[](cairo_t* g) {
                 cairo_move_to(g, -9, 17);
                 cairo_curve_to(g, -19, 17, -21, 9, -15, 7);
             },
             2.8},
            {[](cairo_t* g) {
                 cairo_move_to(g, 2, -7);
                 cairo_curve_to(g, 8, -5, 9, 6, 8, 18);
                 cairo_line_to(g, -8, 18);
                 cairo_curve_to(g, -14, 14, -13, 2, -6, -2);
                 cairo_curve_to(g, -3, -4, -1, -6, 2, -7);
                 cairo_close_path(g);
             },
             0},
            {[](cairo_t* g) { Ellipse(g, 6, -11, 6.5, 5.8); }, 0},
            {[](cairo_t* g) {
                 Polygon(g, {{1, -13}, {2, -20.5}, {6.5, -16}});
             },
             0},
            {[](cairo_t* g) {
                 Polygon(g, {{7.5, -16}, {11.5, -20.5}, {12, -12}});
             },
             0}};
}

// The line of the cat's front leg.
inline void CatLeg(cairo_t* g)
{
    cairo_move_to(g, 3, 4);
    cairo_curve_to(g, 2, 10, 2, 14, 3, 17.5);
}

// Draws sign k on a tile, 1.1 times its size round the tile's middle at height cy, with the
// set's drawing of each sign (in the order of ESign) in its paint.
template <typename Paint>
void TileSign(cairo_t* cr, double cy, void (*const (&signs)[kSigns])(cairo_t*, Paint), int k,
              std::type_identity_t<Paint> paint)
{
    cairo_save(cr);
    cairo_translate(cr, kTileWidth / 2.0, cy);
    cairo_scale(cr, 1.1, 1.1);
    signs[k](cr, paint);
    cairo_restore(cr);
}

// The rows of the temple's pictures in the folder (with its closing backslash): the background
// (800 x 600) and the eleven tiles, glyph00a.png to glyph10b.png, at rest ("a", param k) and lit
// ("b", param k + kSigns).
inline void AddTempleRows(std::vector<std::vector<SPicture>>& rows, const std::string& folder,
                          DrawFn background, DrawFn tile)
{
    rows.push_back(Picture(folder + "background.jpg", 800, 600, background));
    for (int k = 0; k < kSigns; ++k) {
        const std::string name = folder + "glyph" + (k < 10 ? "0" : "") + std::to_string(k);
        rows.push_back(Picture(name + "a.png", kTileWidth, kTileHeight, tile, k));
        rows.push_back(Picture(name + "b.png", kTileWidth, kTileHeight, tile, k + kSigns));
    }
}

// --- A helper of both sets. ---

// Runs draw with everything outside path cut away.
inline void InsideOf(cairo_t* cr, const PathFn& path, const std::function<void()>& draw)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
}

}  // namespace pictures::egypt
