// The Egypt game's pictures of "gfx\egypt\": the temple wall with its nine tile places and the
// painted shrine above it with eight more, and the eleven hieroglyph tiles (each at rest and
// lit); and the scene of its button on the day menu, "gfx\menu\game07a.png" to "game07c.png",
// in the tile of menu_tile.h: pyramids in the desert under a hot sun, with a palm tree.
//
// The game shows two to seven hieroglyph tiles at places of the temple wall, lights them one
// after another, and then asks the child to find the same signs among eight tiles in the
// shrine above the wall (the shown ones shuffled, with one more) and to click them in the
// shown order; a tile clicked in its turn goes back to its place on the wall. A tile is 70 x 64
// pixels; the wall holds nine carved niches for them in three columns and three rows, the
// shrine two shelves of four slots. The frame of the game covers the edge of the picture and
// the panel below y 564; the stop button stands in the top left corner.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "egypt_shapes.h"
#include "menu_tile.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

using namespace egypt;

// The colour of the game's frame on its screen, and of the rim of its button.
constexpr uint32_t kFrame = 0xd9a54a;

void Pyramid(cairo_t* cr, double apexX, double apexY, double left, double front, double right,
             double base)
{
    const SShade& lit = Shade(0xf5d78f);
    const SShade& shaded = Shade(0xd29a45);
    const auto litFace = [=](cairo_t* g) {
        Polygon(g, {{apexX, apexY}, {left, base}, {front, base}});
    };
    const auto darkFace = [=](cairo_t* g) {
        Polygon(g, {{apexX, apexY}, {front, base}, {right, base}});
    };
    ShadedSurface(cr, litFace, lit, apexY, base, 0);
    ShadedSurface(cr, darkFace, shaded, apexY, base, 0);
    // The courses of stone.
    cairo_save(cr);
    cairo_new_path(cr);
    litFace(cr);
    darkFace(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double y = base - 7; y > apexY + 4; y -= 7) {
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, right, y);
    }
    SetColour(cr, WithAlpha(shaded.dark, 0.3));
    StrokeWidth(cr, 0.8);
    cairo_restore(cr);
    cairo_new_path(cr);
    Polygon(cr, {{apexX, apexY}, {left, base}, {right, base}});
    cairo_move_to(cr, apexX, apexY);
    cairo_line_to(cr, front, base);
    SetColour(cr, shaded.dark);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeWidth(cr, 1.2);
}

void PalmTree(cairo_t* cr, double x, double foot)
{
    const SShade& bark = Shade(0xa86d3a);
    const auto trunk = [=](cairo_t* g) {
        cairo_move_to(g, x - 4, foot);
        cairo_curve_to(g, x - 2, foot - 20, x + 2, foot - 36, x + 8, foot - 50);
        cairo_line_to(g, x + 12, foot - 49);
        cairo_curve_to(g, x + 7, foot - 35, x + 4, foot - 20, x + 3, foot);
        cairo_close_path(g);
    };
    ShadedSurface(cr, trunk, bark, foot - 50, foot, 1.1);
    InsideOf(cr, trunk, [&] {
        cairo_new_path(cr);
        for (double t = 0.12; t < 1; t += 0.13) {
            const double cx = x + 10 * t * t - 0.5 + 4 * t, cy = foot - 50 * t;
            cairo_move_to(cr, cx - 5, cy + 1.5);
            cairo_line_to(cr, cx + 5, cy - 1.5);
        }
        SetColour(cr, WithAlpha(bark.dark, 0.7));
        StrokeWidth(cr, 0.9);
    });
    // The fronds from the crown, drawn as curved leaves.
    const double cx = x + 10, cy = foot - 50;
    const SShade& leaf = Shade(0x4fae3f);
    for (const auto& [angle, length] : {std::pair{-2.7, 24.0},
                                        {-0.4, 24.0},
                                        {-1.9, 20.0},
                                        {-1.1, 21.0},
                                        {2.7, 18.0},
                                        {0.4, 18.0}}) {
        const double ex = cx + std::cos(angle) * length,
                     ey = cy + std::sin(angle) * length * 0.7 + 6;
        const double mx = cx + std::cos(angle) * length * 0.5,
                     my = cy + std::sin(angle) * length * 0.5 - 5;
        const double nx = -std::sin(angle) * 4.5, ny = std::cos(angle) * 4.5;
        const auto frond = [=](cairo_t* g) {
            cairo_move_to(g, cx, cy);
            cairo_curve_to(g, mx + nx, my + ny, ex, ey, ex, ey);
            cairo_curve_to(g, ex, ey, mx - nx, my - ny, cx, cy);
            cairo_close_path(g);
        };
        ShadedSurface(cr, frond, leaf, cy - 14, cy + 12, 1.1);
    }
    for (const auto& [dx, dy] : {std::pair{-2.0, 2.0}, {2.0, 3.0}}) {
        Disc(cr, cx + dx, cy + dy, 2.4, Shade(0x8a5a32).base, Shade(0x8a5a32).dark, 0.8);
    }
}

void EgyptScene(cairo_t* cr)
{
    Stops(cr, 0, 100, {{0, 0x62bdee}, {1, 0xfde6b4}});
    cairo_paint(cr);
    Scaled(cr, 112, 26, 0.46, [&] { Sun(cr, {0, 0, 30, 30, {0.06, 0.1, 8, 22}}); });
    SceneGround(cr, {{0, 98}, {50, 94}, {100, 98}, {140, 94}}, Shade(0xf3dca6), 1);
    Pyramid(cr, 112, 58, 86, 118, 142, 101);
    Pyramid(cr, 58, 22, 6, 76, 116, 104);
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{58, 22}, {53, 29}, {61.5, 29}});
        },
        Shade(palette::kYellow), 22, 29, 0.9);
    SceneGround(cr, {{0, 104}, {40, 110}, {90, 102}, {140, 108}}, Shade(palette::kSand), 1.2);
    SceneGround(cr, {{0, 120}, {60, 114}, {110, 121}, {140, 116}}, Shade(0xf0c987), 1.2);
    GroundShadow(cr, 20, 118, 14, 2.5, 0.35);
    PalmTree(cr, 14, 119);
}

// The colours of the temple.
constexpr uint32_t kSandstone = 0xedd3a0;  // the wall
constexpr uint32_t kCarving = 0xf2dcaf;    // the carved panel round the niches
constexpr uint32_t kNiche = 0xc99f62;      // the inside of a niche
constexpr uint32_t kCedar = 0xa4633a;      // the wood of the shrine
constexpr uint32_t kLapis = 0x2f5597;      // the painted back of the shrine
constexpr uint32_t kGold = 0xf2b63a;       // gilding
// The painted colours of the ornaments, softened by age and the sunlit dust.
constexpr uint32_t kPaintBlue = 0x5b84bf, kPaintRed = 0xc8654a, kPaintGreen = 0x5f9e6c;

// Sets a vertical gradient in the shade's colours over y0 to y1 as the current source: light
// at the top, base from the middle, a touch darker at the bottom (as ShadedSurface fills).
void SetShadeGradient(cairo_t* cr, const SShade& shade, double y0, double y1)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    const SColour low = Mix(shade.base, shade.dark, 0.18);
    for (const auto& [at, c] : {std::pair{0.0, shade.light}, {0.45, shade.base}, {1.0, low}}) {
        cairo_pattern_add_color_stop_rgba(gradient, at, c.r, c.g, c.b, c.a);
    }
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

// A horizontal gradient through several colours (position 0..1, colour) from x0 to x1, as the
// current source: the round of a column.
void SetAcross(cairo_t* cr, double x0, double x1,
               std::initializer_list<std::pair<double, SColour>> stops)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, 0, x1, 0);
    for (const auto& [at, c] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient, at, c.r, c.g, c.b, c.a);
    }
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

// --- The hieroglyph tiles. ---

// (The pieces of the signs are those of egypt_shapes.h.)

// Draws a sign made of pieces as one painted shape: a soft shadow under it, one outline round
// the whole (the pieces are first drawn wider in the dark shade, then in their colour), and the
// colour lit from above between y0 and y1.
void Sign(cairo_t* cr, const std::vector<SPiece>& pieces, const SShade& shade, double y0, double y1,
          double outline = 1.4)
{
    SoftShadow(
        cr, [&](cairo_t* g) { DrawPieces(g, pieces, outline); }, 0, 1.3, 1.8, 0.3);
    cairo_save(cr);
    SetColour(cr, shade.dark);
    DrawPieces(cr, pieces, outline);
    SetShadeGradient(cr, shade, y0, y1);
    DrawPieces(cr, pieces, 0);
    cairo_restore(cr);
}

// The eleven signs' colours: strong paint on the pale stone, each its own.
constexpr uint32_t kSignColours[kSigns] = {
    0x2f62c8,  // the eye of Horus: lapis blue
    0xd63c2e,  // the ankh: red
    0x3a9a3c,  // the scarab: malachite green
    0x14978a,  // the falcon: turquoise
    0x8450c8,  // the feather: purple
    0xe67a1a,  // the cobra: orange
    0xf0a81e,  // the sun disc with its rays: gold
    0x2a9fe0,  // the water: light blue
    0xe85a98,  // the lotus: pink, on a green stem
    0xb8642e,  // the pyramid: terracotta
    0x3a4262,  // the sitting cat: black ink
};

// The eye of Horus: a brow, the eye with its blue iris, the line drawn out from its corner and
// the two marks under it, the straight one and the curl.
void EyeSign(cairo_t* cr, const SShade& ink)
{
    Fill(cr, EyeAlmond, Hex(palette::kCream));
    Sign(cr, EyePieces(), ink, -18, 21);
    Disc(cr, -3, -4.5, 1.4, Hex(palette::kWhite, 0.9), Hex(palette::kWhite, 0), 0);
}

// The ankh: a loop over a flared cross.
void AnkhSign(cairo_t* cr, const SShade& ink)
{
    Sign(cr, AnkhPieces(0, 6), ink, -20, 19);
    Stroke(
        cr, [](cairo_t* g) { cairo_arc(g, 0, -10, 6, M_PI * 1.1, M_PI * 1.55); },
        WithAlpha(ink.light, 0.9), 1.4);
}

// The scarab beetle seen from above: its head, the broad shield behind it, the two wing cases
// and six legs.
void ScarabSign(cairo_t* cr, const SShade& ink)
{
    Sign(cr, ScarabPieces(2.2), ink, -19, 18);
    // The seams between the shield and the wings and between the wings, and the sheen.
    Stroke(
        cr,
        [](cairo_t* g) {
            ScarabSeams(g);
            cairo_move_to(g, -5, -14);
            cairo_curve_to(g, -2, -13, 2, -13, 5, -14);
        },
        ink.dark, 1.3);
    for (const double s : {-1.0, 1.0}) {
        Stroke(
            cr,
            [s](cairo_t* g) {
                cairo_move_to(g, s * 3, 2);
                cairo_curve_to(g, s * 7, 2, s * 9, 5, s * 9, 9);
            },
            WithAlpha(ink.light, 0.9), 1.6);
    }
}

// A falcon standing, facing right: round head with a hooked beak and the dark mark under its
// eye, the body with its folded wing, the tail down behind and two legs.
void FalconSign(cairo_t* cr, const SShade& ink)
{
    Sign(cr, FalconPieces(), ink, -18, 18);
    // The folded wing and its long feathers.
    Stroke(
        cr,
        [](cairo_t* g) {
            FalconWing(g);
            cairo_move_to(g, -2, 8.5);
            cairo_line_to(g, -9, 5);
            cairo_move_to(g, 3, 5);
            cairo_line_to(g, -4, 1);
        },
        ink.dark, 1.3);
    Stroke(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, -5, -6);
            cairo_curve_to(g, -1, -7, 2, -7, 5, -6);
        },
        WithAlpha(ink.light, 0.9), 1.5);
    // The eye and the falcon's mark.
    Stroke(cr, FalconMark, ink.dark, 2);
    Disc(cr, 9, -12, 2.4, Hex(palette::kCream), ink.dark, 1);
    Disc(cr, 9.6, -12, 1, ink.dark, ink.dark, 0);
}

// The feather of truth: a tall plume on its quill, its tip curling over to the right.
void FeatherSign(cairo_t* cr, const SShade& ink)
{
    Sign(cr, FeatherPieces(), ink, -20, 18);
    // The shaft and the barbs.
    InsideOf(cr, FeatherVane, [&] {
        Stroke(
            cr, [](cairo_t* g) { FeatherBarbs(g, -8, 5); }, WithAlpha(ink.dark, 0.75), 1.1);
    });
    Stroke(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, -7.5, -2);
            cairo_curve_to(g, -8, -8, -6, -13, -2.5, -16);
        },
        WithAlpha(ink.light, 0.9), 1.5);
}

// A cobra rearing up, facing right: its tail coiled on the ground, the spread hood with the
// scales of its throat, its head and its forked tongue.
void CobraSign(cairo_t* cr, const SShade& ink)
{
    Stroke(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 11, -15.5);
            cairo_line_to(g, 15, -15.5);
            cairo_line_to(g, 17.5, -17.5);
            cairo_move_to(g, 15, -15.5);
            cairo_line_to(g, 17.5, -13.5);
        },
        Shade(palette::kRed).base, 1.2);
    Sign(cr, CobraPieces(), ink, -21, 19);
    // The throat scales down the middle of the hood, the sheen and the eye.
    InsideOf(cr, CobraHood, [&] {
        Fill(
            cr, [](cairo_t* g) { Ellipse(g, 2, -2, 4, 11); }, Mix(ink.base, ink.light, 0.6));
        Stroke(
            cr,
            [](cairo_t* g) {
                for (double y = -10; y < 9; y += 3.2) {
                    cairo_move_to(g, -1.5, y);
                    cairo_line_to(g, 5.5, y);
                }
            },
            WithAlpha(ink.dark, 0.6), 1.1);
    });
    Stroke(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, -15, 15.8);
            cairo_curve_to(g, -9, 17.4, -3, 17.4, 3, 16.2);
        },
        WithAlpha(ink.light, 0.85), 1.4);
    Disc(cr, 7.5, -17, 1.5, ink.dark, ink.dark, 0);
}

// The sun: a round disc with twelve rays, long and short in turn.
void SunSign(cairo_t* cr, const SShade& ink)
{
    Sign(cr, SunPieces(12.5, 20, 0.16, 9.5), ink, -20, 20);
    Stroke(
        cr, [](cairo_t* g) { cairo_arc(g, 0, 0, 6.5, M_PI * 1.05, M_PI * 1.6); },
        Hex(palette::kWhite, 0.8), 2);
    cairo_new_path(cr);
    Circle(cr, 0, 0, 9.5);
    SetColour(cr, ink.dark);
    StrokeWidth(cr, 1);
}

// Water: three zigzag lines, one above the other.
void WaterSign(cairo_t* cr, const SShade& ink)
{
    Sign(cr, WaterPieces(), ink, -14, 14);
    for (const double y : kWaterLines) {
        Stroke(
            cr,
            [y](cairo_t* g) {
                for (int i = 0; i < 8; i += 2) {
                    cairo_move_to(g, -19.2 + i * 5, y + 1.6);
                    cairo_line_to(g, -15.8 + i * 5, y - 1.6);
                }
            },
            WithAlpha(ink.light, 0.8), 1.1);
    }
}

// A lotus flower in bloom: five pink petals fanning out of two green sepals on a curving
// stem.
void LotusSign(cairo_t* cr, const SShade& ink)
{
    const SShade& green = Shade(0x3f9a44);
    Sign(cr, LotusStemPieces(), green, -4, 20);
    Sign(cr, LotusPetalPieces(), ink, -20, 4);
    // The lines between the petals.
    Stroke(cr, LotusPetalLines, ink.dark, 1.2);
    Stroke(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, -1.5, -4);
            cairo_curve_to(g, -2, -9, -1.5, -13, -0.5, -16);
        },
        WithAlpha(ink.light, 0.9), 1.4);
}

// A pyramid on the sand: its sunlit face, its shaded face and a gold cap stone.
void PyramidSign(cairo_t* cr, const SShade& ink)
{
    const SShade shadedFace{Mix(ink.base, ink.dark, 0.2), Mix(ink.base, ink.dark, 0.35), ink.dark};
    Sign(cr, {{PyramidOutline, 0}}, ink, -18, 15, 1.5);
    Fill(cr, PyramidShadedFace, shadedFace.base);
    InsideOf(cr, PyramidOutline, [&] {
        Stroke(
            cr,
            [](cairo_t* g) {
                for (double y = 8; y > -12; y -= 6.5) {
                    cairo_move_to(g, -22, y);
                    cairo_line_to(g, 22, y);
                }
            },
            WithAlpha(ink.dark, 0.45), 1);
    });
    Stroke(cr, PyramidEdge, ink.dark, 1.3);
    const SShade& gold = Shade(0xffd23f);
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{0, -18}, {3.4, -12.4}, {-3.4, -12.4}});
        },
        gold, -18, -12, 1.1);
    Stroke(cr, PyramidOutline, ink.dark, 1.5);
}

// A cat sitting, facing right, its tail curled round its feet and a gold collar.
void CatSign(cairo_t* cr, const SShade& ink)
{
    Sign(cr, CatPieces(), ink, -26, 18);
    // The front leg, the collar, the eye and the nose.
    Stroke(cr, CatLeg, Mix(ink.base, Hex(palette::kInk), 0.6), 1.3);
    Stroke(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, -9.5, 6);
            cairo_curve_to(g, -9, 1, -7, -2, -4, -4);
        },
        WithAlpha(ink.light, 0.8), 1.5);
    ShadedSurface(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 0.5, -6.8);
            cairo_curve_to(g, 4, -5.5, 8, -5, 10.5, -6.2);
            cairo_line_to(g, 10.5, -3.8);
            cairo_curve_to(g, 8, -2.6, 4, -3, 0, -4.2);
            cairo_close_path(g);
        },
        Shade(0xffc83a), -7, -3, 0.8);
    Disc(cr, 6, -3, 1.6, Shade(palette::kTeal).base, Shade(palette::kTeal).dark, 0.7);
    Fill(
        cr, [](cairo_t* g) { Ellipse(g, 8.5, -12, 1.9, 1.3); }, Hex(0xd6e85a));
    Fill(
        cr, [](cairo_t* g) { Ellipse(g, 8.8, -12, 0.6, 1.2); }, Hex(palette::kInk));
}

// The drawing of each sign, in the order of ESign.
constexpr void (*kSignDrawings[kSigns])(cairo_t*, const SShade&) = {
    EyeSign, AnkhSign,  ScarabSign, FalconSign,  FeatherSign, CobraSign,
    SunSign, WaterSign, LotusSign,  PyramidSign, CatSign};

// Tile k (c.param: k, plus kSigns when it is lit): a rounded sandstone tile with a carved face
// and its sign painted on it. Lit, the tile glows gold: a bright rim, a warm light in the
// middle of its face, a halo round its edge and two sparkles.
void Tile(cairo_t* cr, const SCanvas& c)
{
    const int k = c.param % kSigns;
    const bool lit = c.param >= kSigns;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const auto body = [](cairo_t* g) { RoundedRect(g, 2, 1.5, 66, 58.5, 11); };
    const auto face = [](cairo_t* g) { RoundedRect(g, 7, 6.5, 56, 48, 8); };
    if (lit) {
        SoftGlow(cr, body, 0, 1, 4, Hex(0xffd94a, 0.95));
        ShadedSurface(cr, body, SShade{Hex(0xfff3b8), Hex(0xffd23f), Hex(0xb9862a)}, 1.5, 60, 1.6);
        // The face, bright in the middle where the light comes from.
        cairo_new_path(cr);
        face(cr);
        cairo_pattern_t* light = cairo_pattern_create_radial(35, 30, 2, 35, 30, 34);
        cairo_pattern_add_color_stop_rgb(light, 0, 1, 0.995, 0.93);
        cairo_pattern_add_color_stop_rgb(light, 0.55, 1, 0.95, 0.68);
        cairo_pattern_add_color_stop_rgb(light, 1, 1, 0.86, 0.4);
        cairo_set_source(cr, light);
        cairo_pattern_destroy(light);
        cairo_fill(cr);
        Stroke(cr, face, Hex(0xd9a235, 0.8), 1.2);
        Stroke(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 9, 55.2);
                cairo_line_to(g, 61, 55.2);
            },
            Hex(0xfffbe6, 0.9), 1.2);
    } else {
        SoftShadow(cr, body, 0, 2, 2.5, 0.42);
        ShadedSurface(cr, body, Shade(0xecd29c), 1.5, 60, 1.5);
        Fill(cr, face, Hex(0xe8cc94));
        InnerShadow(cr, face, 2, 0.32);
        Stroke(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 12, 55.2);
                cairo_line_to(g, 58, 55.2);
            },
            Hex(0xfff6dc, 0.85), 1.2);
    }
    const SShade& ink = Shade(kSignColours[k]);
    TileSign(cr, 30.5, kSignDrawings, k, ink);
    Gloss(cr, body, 4, 2, 62, 24, lit ? 0.5 : 0.32);
    if (lit) {
        Stroke(
            cr, [](cairo_t* g) { RoundedRect(g, 3.6, 3.1, 62.8, 55.3, 9.5); }, Hex(0xfffbe6, 0.95),
            1.6);
        Twinkle(cr, 11, 10, 5, Hex(palette::kWhite, 0.95));
        Twinkle(cr, 59.5, 50.5, 4, Hex(palette::kWhite, 0.9));
    }
}

// --- The temple. ---

// (The places of the tiles and the temple's layout are those of egypt_shapes.h.)

// The wall of great sandstone blocks, lit warmly from the middle, with its joints.
void Wall(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, kFloor);
    Stops(cr, 0, kFloor, {{0, 0xf1dbab}, {0.6, kSandstone}, {1, 0xddba80}});
    cairo_fill(cr);
    SetRadialFade(cr, 400, 260, 0, 400, 260, 430, Hex(0xfff6dc, 0.5));
    cairo_rectangle(cr, 0, 0, 800, kFloor);
    cairo_fill(cr);
    // The joints between the courses and the blocks: a shaded groove with a lit edge below.
    const double courses[] = {kFriezeEnd, 104, 162, 220, 278, 336, 394, 452, kFloor - 24};
    for (int i = 0; i + 1 < 9; ++i) {
        const double y0 = courses[i], y1 = courses[i + 1];
        const auto groove = [&](cairo_t* g) {
            if (i > 0) {
                cairo_move_to(g, 0, y0);
                cairo_line_to(g, 800, y0);
            }
            for (double x = i % 2 == 0 ? 40 : 100; x < 800; x += 120) {
                cairo_move_to(g, x, y0 + 1);
                cairo_line_to(g, x, y1 - 1);
            }
        };
        Stroke(cr, groove, Hex(0xb89058, 0.35), 1.4);
        cairo_save(cr);
        cairo_translate(cr, 1, 1.2);
        Stroke(cr, groove, Hex(0xfff4d8, 0.55), 1);
        cairo_restore(cr);
    }
}

// The frieze under the ceiling: a cornice painted with upright leaves, a bound rod, and a band
// of painted ornament with the winged sun in its middle.
void Frieze(cairo_t* cr)
{
    const SShade& stone = Shade(0xe5c38a);
    // The cornice.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, 20);
    Stops(cr, 8, 20, {{0, 0xd6b077}, {0.5, 0xecce98}, {1, 0xf3dcaa}});
    cairo_fill(cr);
    const uint32_t leaves[3] = {kPaintBlue, kPaintGreen, kPaintRed};
    for (int i = 0; i * 18 < 800; ++i) {
        const double x = i * 18 + 3;
        const SShade& paint = Shade(leaves[i % 3]);
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x, 3, 12, 16, 5); },
            SShade{Mix(paint.light, Hex(0xf2dcaa), 0.3), Mix(paint.base, Hex(0xf2dcaa), 0.25),
                   Mix(paint.dark, Hex(0xf2dcaa), 0.2)},
            8, 19, 1);
    }
    // The rod, bound round with a ribbon.
    const auto rod = [](cairo_t* g) { cairo_rectangle(g, -2, 19, 804, 7); };
    ShadedSurface(cr, rod, stone, 19, 26, 1.2);
    InsideOf(cr, rod, [&] {
        Stroke(
            cr,
            [](cairo_t* g) {
                for (double x = 0; x < 810; x += 9) {
                    cairo_move_to(g, x, 19);
                    cairo_line_to(g, x - 5, 26);
                }
            },
            WithAlpha(Shade(kPaintRed).base, 0.55), 2);
    });
    // The band: cream plaster between two blue lines, painted with rows of knotted reeds in
    // turn blue, green and red, leaving the middle to the winged sun.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 26, 800, kFriezeEnd - 26);
    Stops(cr, 26, kFriezeEnd, {{0, 0xf7e6c0}, {1, 0xefd6a4}});
    cairo_fill(cr);
    for (int i = 0; i * 22 < 800; ++i) {
        const double x = 11 + i * 22;
        if (x > 270 && x < 530) continue;
        const SShade& paint = Shade(leaves[i % 3]);
        const SShade soft{Mix(paint.light, Hex(0xf7e6c0), 0.2), Mix(paint.base, Hex(0xf7e6c0), 0.2),
                          Mix(paint.dark, Hex(0xf7e6c0), 0.15)};
        ShadedSurface(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, x - 4, 44.5);
                cairo_line_to(g, x - 4, 37.5);
                cairo_curve_to(g, x - 4, 34.5, x - 2, 33.5, x, 30.5);
                cairo_curve_to(g, x + 2, 33.5, x + 4, 34.5, x + 4, 37.5);
                cairo_line_to(g, x + 4, 44.5);
                cairo_close_path(g);
            },
            soft, 30.5, 44.5, 1);
        Line(cr, x - 4, 39, x + 4, 39, soft.dark, 1.2);
        Disc(cr, x + 11, 39.5, 1.8, Hex(kGold), Shade(kGold).dark, 0.8);
    }
    for (const double y : {27.0, kFriezeEnd - 1.5}) {
        Line(cr, -2, y, 802, y, Shade(kPaintBlue).base, 2);
    }
    // The winged sun: a red disc with its wings in three rows of feathers.
    for (const double s : {-1.0, 1.0}) {
        const double x0 = 400 + s * 9;
        const auto wing = [=](double reach, double top, double bottom) {
            return [=](cairo_t* g) {
                cairo_move_to(g, x0, top);
                cairo_curve_to(g, 400 + s * reach * 0.5, top - 4, 400 + s * reach * 0.85, top - 3,
                               400 + s * reach, top - 1);
                cairo_curve_to(g, 400 + s * (reach + 4), top + 1, 400 + s * (reach + 2), top + 4,
                               400 + s * (reach - 4), top + 5);
                cairo_curve_to(g, 400 + s * reach * 0.6, bottom - 1, 400 + s * reach * 0.3, bottom,
                               x0, bottom);
                cairo_close_path(g);
            };
        };
        const auto feathers = wing(116, 34, 48);
        SoftShadow(cr, feathers, 0, 1.5, 2, 0.3);
        ShadedSurface(cr, feathers, Shade(kPaintBlue), 30, 48, 1.2);
        InsideOf(cr, feathers, [&] {
            Stroke(
                cr,
                [=](cairo_t* g) {
                    for (double d = 14; d < 116; d += 7) {
                        cairo_move_to(g, 400 + s * d, 38);
                        cairo_line_to(g, 400 + s * (d + 3), 48);
                    }
                },
                WithAlpha(Shade(kPaintBlue).dark, 0.6), 1);
        });
        ShadedSurface(cr, wing(96, 32, 40), Shade(kPaintGreen), 28, 40, 1.1);
        ShadedSurface(cr, wing(76, 30, 35), Shade(kPaintRed), 27, 35, 1);
    }
    const auto disc = [](cairo_t* g) { Circle(g, 400, 36, 10); };
    SoftShadow(cr, disc, 0, 1.5, 2, 0.3);
    ShadedSurface(cr, disc, Shade(0xd8402f), 26, 46, 1.3);
    Gloss(cr, disc, 393, 27, 14, 9, 0.45);
    // The shade of the frieze on the wall below it.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kFriezeEnd, 800, 10);
    SetVertical(cr, kFriezeEnd, Hex(palette::kInk, 0.22), kFriezeEnd + 10, Hex(palette::kInk, 0));
    cairo_fill(cr);
}

// The foot of the wall, painted with a band of coloured blocks, and the floor of sandstone
// flags in the sunlight.
void Floor(cairo_t* cr)
{
    const double top = kFloor - 24;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, top, 800, 24);
    Stops(cr, top, kFloor, {{0, 0xe9cb94}, {1, 0xdcb67c}});
    cairo_fill(cr);
    const uint32_t blocks[3] = {kPaintBlue, kPaintRed, kPaintGreen};
    for (int i = 0; i * 30 < 800; ++i) {
        const SShade& paint = Shade(blocks[i % 3]);
        const double x = i * 30 + 4;
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x, top + 5, 22, 13, 3); },
            SShade{Mix(paint.light, Hex(kSandstone), 0.3), Mix(paint.base, Hex(kSandstone), 0.3),
                   Mix(paint.dark, Hex(kSandstone), 0.25)},
            top + 5, top + 18, 1);
    }
    Line(cr, -2, top + 1, 802, top + 1, Shade(kPaintRed).dark, 1.4);
    Line(cr, -2, kFloor - 2, 802, kFloor - 2, Shade(kPaintRed).dark, 1.4);
    // The floor.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kFloor, 800, 600 - kFloor);
    Stops(cr, kFloor, 600, {{0, 0xcfa56c}, {0.3, 0xdcb67e}, {1, 0xd3a96e}});
    cairo_fill(cr);
    InsideOf(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, kFloor, 800, 600 - kFloor); },
        [&] {
            cairo_new_path(cr);
            Ellipse(cr, 400, 536, 330, 46);
            cairo_pattern_t* sun = cairo_pattern_create_radial(400, 536, 0, 400, 536, 330);
            cairo_pattern_add_color_stop_rgba(sun, 0, 1, 0.97, 0.86, 0.45);
            cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.97, 0.86, 0);
            cairo_matrix_t squash;
            cairo_matrix_init_translate(&squash, 400, 536);
            cairo_matrix_scale(&squash, 1, 330.0 / 46);
            cairo_matrix_translate(&squash, -400, -536);
            cairo_pattern_set_matrix(sun, &squash);
            cairo_set_source(cr, sun);
            cairo_pattern_destroy(sun);
            cairo_fill(cr);
            const auto joints = [](cairo_t* g) {
                for (const double y : {516.0, 546.0, 584.0}) {
                    cairo_move_to(g, 0, y);
                    cairo_line_to(g, 800, y);
                }
                for (double d = -900; d <= 900; d += 100) {
                    const double vanish = 200;
                    cairo_move_to(g, 400 + d, kFloor);
                    cairo_line_to(g, 400 + d * (600 - vanish) / (kFloor - vanish), 600);
                }
            };
            Stroke(cr, joints, Hex(0xa57a46, 0.4), 1.3);
            cairo_save(cr);
            cairo_translate(cr, 0, 1.3);
            Stroke(cr, joints, Hex(0xfff0d0, 0.3), 1);
            cairo_restore(cr);
            // The shade along the foot of the wall.
            cairo_new_path(cr);
            cairo_rectangle(cr, 0, kFloor, 800, 10);
            SetVertical(cr, kFloor, Hex(palette::kInk, 0.25), kFloor + 10, Hex(palette::kInk, 0));
            cairo_fill(cr);
        });
}

// A lotus column standing before the wall: a round plinth, the shaft painted with sepals at its
// foot, bands under the capital, the capital opening like a lotus flower with painted petals,
// and the square block on top carrying the frieze. The light comes from the upper left; the
// column's shadow falls on the wall to its right.
void Column(cairo_t* cr, double cx)
{
    const SShade& stone = Shade(0xf0d6a2);
    const double shaftTop = 132, foot = kFloor + 12;
    const auto shaft = [=](cairo_t* g) {
        cairo_rectangle(g, cx - 27, shaftTop, 54, foot - shaftTop);
    };
    const auto capital = [=](cairo_t* g) {
        cairo_move_to(g, cx - 26, shaftTop + 4);
        cairo_curve_to(g, cx - 28, 110, cx - 58, 92, cx - 60, 62);
        cairo_line_to(g, cx + 60, 62);
        cairo_curve_to(g, cx + 58, 92, cx + 28, 110, cx + 26, shaftTop + 4);
        cairo_close_path(g);
    };
    SoftShadow(
        cr,
        [&](cairo_t* g) {
            shaft(g);
            cairo_fill(g);
            capital(g);
        },
        16, 6, 12, 0.28);
    // The shaft, round: lit on its left.
    const auto across = [&](double x0, double x1) {
        SetAcross(cr, x0, x1,
                  {{0, Mix(stone.base, stone.dark, 0.22)},
                   {0.28, stone.light},
                   {0.6, stone.base},
                   {1, Mix(stone.base, stone.dark, 0.42)}});
    };
    cairo_new_path(cr);
    shaft(cr);
    across(cx - 27, cx + 27);
    cairo_fill(cr);
    Stroke(
        cr,
        [=](cairo_t* g) {
            for (const double dx : {-13.5, 0.0, 13.5}) {
                cairo_move_to(g, cx + dx, shaftTop + 20);
                cairo_line_to(g, cx + dx, foot - 44);
            }
        },
        WithAlpha(stone.dark, 0.2), 1.2);
    // The sepals painted round the foot of the shaft.
    InsideOf(cr, shaft, [&] {
        for (int i = 0; i < 5; ++i) {
            const double x = cx - 27 + i * 13.5;
            const SShade& paint = Shade(i % 2 == 0 ? kPaintGreen : kPaintBlue);
            const auto sepal = [=](cairo_t* g) {
                cairo_move_to(g, x - 8, foot - 12);
                cairo_curve_to(g, x - 7, foot - 26, x - 3, foot - 36, x, foot - 42);
                cairo_curve_to(g, x + 3, foot - 36, x + 7, foot - 26, x + 8, foot - 12);
                cairo_close_path(g);
            };
            ShadedSurface(
                cr, sepal,
                SShade{Mix(paint.light, stone.base, 0.3), Mix(paint.base, stone.base, 0.3),
                       Mix(paint.dark, stone.base, 0.2)},
                foot - 42, foot - 12, 1.1);
        }
        cairo_new_path(cr);
        shaft(cr);
        SetAcross(cr, cx - 27, cx + 27,
                  {{0, Hex(palette::kInk, 0.18)},
                   {0.3, Hex(palette::kInk, 0)},
                   {0.65, Hex(palette::kInk, 0)},
                   {1, Hex(palette::kInk, 0.22)}});
        cairo_fill(cr);
    });
    Line(cr, cx - 26.4, shaftTop, cx - 26.4, foot, stone.dark, 1.2);
    Line(cr, cx + 26.4, shaftTop, cx + 26.4, foot, stone.dark, 1.2);
    // The capital, with its petals.
    ShadedSurface(cr, capital, stone, 62, shaftTop, 1.4);
    InsideOf(cr, capital, [&] {
        for (const bool front : {false, true}) {
            for (int i = -3; i <= 3; ++i) {
                if ((i % 2 == 0) != front) continue;
                const double x = cx + i * 17, w = 11 - std::abs(i) * 0.8;
                const double tip = 66 + std::abs(i) * 1.5;
                const SShade& paint = Shade(front ? kPaintGreen : kPaintBlue);
                const auto petal = [=](cairo_t* g) {
                    cairo_move_to(g, cx + i * 5 - w * 0.4, shaftTop + 2);
                    cairo_curve_to(g, x - w, 110, x - w, 84, x, tip);
                    cairo_curve_to(g, x + w, 84, x + w, 110, cx + i * 5 + w * 0.4, shaftTop + 2);
                    cairo_close_path(g);
                };
                ShadedSurface(
                    cr, petal,
                    SShade{Mix(paint.light, stone.base, 0.25), Mix(paint.base, stone.base, 0.25),
                           Mix(paint.dark, stone.base, 0.15)},
                    tip, shaftTop, 1.1);
            }
        }
        cairo_new_path(cr);
        capital(cr);
        SetAcross(cr, cx - 60, cx + 60,
                  {{0, Hex(palette::kInk, 0.12)},
                   {0.3, Hex(palette::kInk, 0)},
                   {0.65, Hex(palette::kInk, 0)},
                   {1, Hex(palette::kInk, 0.2)}});
        cairo_fill(cr);
    });
    cairo_new_path(cr);
    capital(cr);
    SetColour(cr, stone.dark);
    StrokeWidth(cr, 1.4);
    // The bands binding the neck of the capital.
    const uint32_t bands[4] = {kPaintRed, kGold, kPaintBlue, kGold};
    for (int i = 0; i < 4; ++i) {
        const double y = shaftTop + i * 5;
        const SShade& paint = Shade(bands[i]);
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, cx - 28.5, y, 57, 5, 2); },
            SShade{Mix(paint.light, stone.base, 0.2), Mix(paint.base, stone.base, 0.2), paint.dark},
            y, y + 5, 1);
    }
    // The block on top, and the plinth.
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 34, kFriezeEnd - 2, 68, 18, 3); }, stone,
        kFriezeEnd - 2, kFriezeEnd + 16, 1.4);
    const auto plinth = [=](cairo_t* g) { RoundedRect(g, cx - 40, foot - 8, 80, 18, 7); };
    SoftShadow(cr, plinth, 6, 4, 6, 0.3);
    ShadedSurface(cr, plinth, stone, foot - 8, foot + 10, 1.4);
    Gloss(cr, plinth, cx - 38, foot - 8, 50, 8, 0.4);
}

// The carved panel of the wall that holds the nine niches: a raised frame with a groove, the
// field a little sunk, carved lines between the three columns of niches, and under it a step.
void WallPanel(cairo_t* cr)
{
    const SShade& carving = Shade(kCarving);
    const double top = kLedgeBottom - 4;
    const auto frame = [=](cairo_t* g) {
        RoundedRect(g, kPanelLeft, top, kPanelRight - kPanelLeft, kPanelBottom - top, 6);
    };
    SoftShadow(cr, frame, 4, 5, 8, 0.35);
    ShadedSurface(cr, frame, carving, top, kPanelBottom, 1.6);
    const double inLeft = kPanelLeft + 10, inRight = kPanelRight - 10, inBottom = kPanelBottom - 12;
    Stroke(
        cr,
        [=](cairo_t* g) {
            RoundedRect(g, kPanelLeft + 4.5, top - 10, kPanelRight - kPanelLeft - 9,
                        kPanelBottom - 4.5 - top + 10, 4);
        },
        WithAlpha(carving.dark, 0.45), 1.2);
    const auto field = [=](cairo_t* g) {
        RoundedRect(g, inLeft, top - 10, inRight - inLeft, inBottom - top + 10, 4);
    };
    Fill(cr, field, Mix(Hex(kCarving), Hex(kSandstone), 0.6));
    InnerShadow(cr, field, 3, 0.3);
    Stroke(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, inLeft + 3, inBottom + 0.8);
            cairo_line_to(g, inRight - 3, inBottom + 0.8);
        },
        Hex(0xfff6dc, 0.9), 1.2);
    // The carved lines between the columns of niches.
    for (const double x : {337.5, 457.5}) {
        for (const double dx : {-2.5, 2.5}) {
            Stroke(
                cr,
                [=](cairo_t* g) {
                    cairo_move_to(g, x + dx, kLedgeBottom + 8);
                    cairo_line_to(g, x + dx, inBottom - 6);
                },
                WithAlpha(carving.dark, 0.45), 1.4);
            Stroke(
                cr,
                [=](cairo_t* g) {
                    cairo_move_to(g, x + dx + 1.2, kLedgeBottom + 8);
                    cairo_line_to(g, x + dx + 1.2, inBottom - 6);
                },
                Hex(0xfff6dc, 0.7), 0.9);
        }
    }
    // The niches, each a few pixels larger than its tile: darker stone, shaded from its upper
    // edge, its lower lip catching the light.
    const SShade& niche = Shade(kNiche);
    for (const auto& [x, y] : kWallTiles) {
        const auto hollow = [x = x, y = y](cairo_t* g) { NicheOutline(g, x, y, 13); };
        cairo_new_path(cr);
        hollow(cr);
        SetVertical(cr, y - 3, Mix(niche.base, niche.dark, 0.25), y + kTileHeight + 3,
                    Mix(niche.base, niche.light, 0.3));
        cairo_fill(cr);
        InnerShadow(cr, hollow, 4, 0.45);
        Stroke(cr, hollow, Mix(niche.base, niche.dark, 0.45), 1.2);
        Stroke(
            cr,
            [x = x, y = y](cairo_t* g) {
                cairo_move_to(g, x + 6, y + kTileHeight + 4.2);
                cairo_line_to(g, x + kTileWidth - 6, y + kTileHeight + 4.2);
            },
            Hex(0xfff6dc, 0.85), 1.2);
    }
    // The step the panel stands on.
    const auto step = [](cairo_t* g) {
        RoundedRect(g, kPanelLeft - 8, kPanelBottom - 2, kPanelRight - kPanelLeft + 16, 10, 3);
    };
    SoftShadow(cr, step, 2, 3, 4, 0.3);
    ShadedSurface(cr, step, Shade(0xe2c08a), kPanelBottom - 2, kPanelBottom + 8, 1.3);
}

// The shrine above the panel, where the child finds the signs: a cedar cabinet with a gilded
// cornice, its back painted lapis blue with a few gold stars, two shelves with four slots
// each for the tiles, and the wide shelf at its foot that caps the wall panel.
void Shrine(cairo_t* cr)
{
    const SShade& cedar = Shade(kCedar);
    const SShade& gold = Shade(kGold);
    const SShade& lapis = Shade(kLapis);
    const auto whole = [](cairo_t* g) {
        RoundedRect(g, kShrineLeft, kShrineTop + 6, kShrineRight - kShrineLeft,
                    kLedgeTop - kShrineTop - 6, 4);
    };
    SoftShadow(cr, whole, 4, 6, 9, 0.4);
    // The painted back with its stars.
    const auto back = [](cairo_t* g) {
        cairo_rectangle(g, kShrineLeft + 12, kBackTop - 2, kShrineRight - kShrineLeft - 24,
                        kLedgeTop - kBackTop + 2);
    };
    cairo_new_path(cr);
    back(cr);
    SetVertical(cr, kBackTop, Mix(lapis.base, lapis.light, 0.15), kLedgeTop,
                Mix(lapis.base, lapis.dark, 0.2));
    cairo_fill(cr);
    for (const auto& [x, y] : {std::pair{315.0, 100.0},
                               {395.0, 126.0},
                               {475.0, 96.0},
                               {315.0, 192.0},
                               {395.0, 168.0},
                               {475.0, 186.0}}) {
        cairo_new_path(cr);
        StarPath(cr, x, y, 3.6, 1.5, 5);
        SetColour(cr, Mix(gold.base, gold.light, 0.3));
        cairo_fill(cr);
    }
    // The slots: hollows in the blue, as wide as a tile and a little more, down to the shelf.
    for (const auto& [x, y] : kShrineTiles) {
        const auto slot = [x = x, y = y](cairo_t* g) { SlotOutline(g, x, y, 6, 11); };
        InsideOf(
            cr, [x = x, y = y](cairo_t* g) { SlotOpening(g, x, y); },
            [&, y = y] {
                cairo_new_path(cr);
                slot(cr);
                SetVertical(cr, y, Mix(lapis.base, lapis.dark, 0.55), y + kTileHeight,
                            Mix(lapis.base, lapis.dark, 0.3));
                cairo_fill(cr);
                InnerShadow(cr, slot, 4, 0.5);
                // The edge of the hollow catches the light below and at the sides.
                cairo_save(cr);
                cairo_translate(cr, 0, 1.4);
                Stroke(cr, slot, WithAlpha(Mix(lapis.light, gold.light, 0.4), 0.75), 1.3);
                cairo_restore(cr);
                Stroke(cr, slot, Mix(lapis.dark, Hex(palette::kInk), 0.3), 1.2);
            });
    }
    // The shelf between the two rows of slots.
    const auto shelf = ShrineShelf;
    SoftShadow(cr, shelf, 0, 3, 3, 0.45);
    ShadedSurface(cr, shelf, cedar, 144, 150, 1.1);
    Line(cr, kShrineLeft + 12, 144.8, kShrineRight - 12, 144.8, WithAlpha(cedar.light, 0.9), 1);
    // The posts at the sides, with gilded bands.
    for (const double x : {kShrineLeft, kShrineRight - 13}) {
        const auto post = [=](cairo_t* g) {
            RoundedRect(g, x, kBackTop - 4, 13, kLedgeTop - kBackTop + 6, 2);
        };
        cairo_new_path(cr);
        post(cr);
        SetAcross(cr, x, x + 13,
                  {{0, cedar.light}, {0.4, cedar.base}, {1, Mix(cedar.base, cedar.dark, 0.4)}});
        cairo_fill(cr);
        Stroke(cr, post, cedar.dark, 1.2);
        for (const double y : {kBackTop + 6, kLedgeTop - 12}) {
            ShadedSurface(
                cr, [=](cairo_t* g) { RoundedRect(g, x + 1, y, 11, 5, 1.5); }, gold, y, y + 5, 0.9);
        }
        Disc(cr, x + 6.5, 147, 2.6, gold.base, gold.dark, 0.9);
    }
    // The cornice: a flared cedar moulding painted with gold leaves over a gilded rod.
    const auto cornice = [](cairo_t* g) {
        cairo_move_to(g, kShrineLeft + 4, kBackTop - 8);
        cairo_curve_to(g, kShrineLeft - 2, kBackTop - 12, kShrineLeft - 8, kShrineTop + 6,
                       kShrineLeft - 10, kShrineTop);
        cairo_line_to(g, kShrineRight + 10, kShrineTop);
        cairo_curve_to(g, kShrineRight + 8, kShrineTop + 6, kShrineRight + 2, kBackTop - 12,
                       kShrineRight - 4, kBackTop - 8);
        cairo_close_path(g);
    };
    SoftShadow(cr, cornice, 0, 3, 4, 0.4);
    ShadedSurface(cr, cornice, cedar, kShrineTop, kBackTop - 8, 1.3);
    InsideOf(cr, cornice, [&] {
        for (double x = kShrineLeft - 4; x < kShrineRight + 10; x += 14) {
            const double lean = (x - 395) / 60;
            ShadedSurface(
                cr,
                [=](cairo_t* g) {
                    cairo_move_to(g, x + 4 - lean * 0.4, kBackTop - 8);
                    cairo_line_to(g, x + 1, kShrineTop + 5);
                    cairo_curve_to(g, x + 1, kShrineTop + 2, x + 9, kShrineTop + 2, x + 9,
                                   kShrineTop + 5);
                    cairo_line_to(g, x + 6 - lean * 0.4, kBackTop - 8);
                    cairo_close_path(g);
                },
                SShade{gold.light, Mix(gold.base, cedar.base, 0.25), gold.dark}, kShrineTop,
                kBackTop - 8, 0.8);
        }
    });
    const auto rod = [](cairo_t* g) {
        RoundedRect(g, kShrineLeft - 2, kBackTop - 9, kShrineRight - kShrineLeft + 4, 7, 3.5);
    };
    ShadedSurface(cr, rod, gold, kBackTop - 9, kBackTop - 2, 1.1);
    Gloss(cr, rod, kShrineLeft, kBackTop - 9, kShrineRight - kShrineLeft, 4, 0.5);
    // The shelf at the foot, wider than the shrine and the panel.
    const auto ledge = [](cairo_t* g) {
        RoundedRect(g, kPanelLeft - 10, kLedgeTop, kPanelRight - kPanelLeft + 20,
                    kLedgeBottom - kLedgeTop, 2.5);
    };
    SoftShadow(cr, ledge, 0, 3, 4, 0.45);
    ShadedSurface(cr, ledge, cedar, kLedgeTop, kLedgeBottom, 1.2);
    Line(cr, kPanelLeft - 8, kLedgeTop + 1.5, kPanelRight + 8, kLedgeTop + 1.5,
         WithAlpha(cedar.light, 0.9), 1.2);
}

// A tall clay jar with two handles and painted bands, standing on the floor.
void Jar(cairo_t* cr, double cx, double foot)
{
    const SShade& clay = Shade(0xc7744a);
    GroundShadow(cr, cx + 6, foot, 30, 6, 0.35);
    for (const double s : {-1.0, 1.0}) {
        Stroke(
            cr, [=](cairo_t* g) { JarHandle(g, cx, foot, s); }, clay.dark, 6);
        Stroke(
            cr, [=](cairo_t* g) { JarHandle(g, cx, foot, s); }, clay.base, 3.4);
    }
    const auto jar = [=](cairo_t* g) { JarOutline(g, cx, foot); };
    ShadedSurface(cr, jar, clay, foot - 86, foot, 0);
    InsideOf(cr, jar, [&] {
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - 30, foot - 90, 60, 90);
        SetAcross(cr, cx - 26, cx + 26,
                  {{0, Hex(palette::kInk, 0.1)},
                   {0.35, Hex(palette::kInk, 0)},
                   {0.7, Hex(palette::kInk, 0.05)},
                   {1, Hex(palette::kInk, 0.3)}});
        cairo_fill(cr);
        for (const auto& [y, colour, width] : {std::tuple{foot - 56, kPaintBlue, 4.0},
                                               {foot - 50, kGold, 2.0},
                                               {foot - 30, kPaintBlue, 3.0}}) {
            Line(cr, cx - 30, y, cx + 30, y, Shade(colour).base, width);
        }
    });
    Gloss(cr, jar, cx - 20, foot - 66, 22, 40, 0.35);
    Stroke(cr, jar, clay.dark, 1.6);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 12, foot - 90, 24, 6, 3); }, clay, foot - 90,
        foot - 84, 1.4);
}

// Papyrus in a blue glazed pot: slim stems ending in fans of green.
void Papyrus(cairo_t* cr, double cx, double foot)
{
    const SShade& stem = Shade(0x5fa63f);
    const SShade& head = Shade(0x6fb84a);
    GroundShadow(cr, cx + 6, foot, 30, 6, 0.35);
    for (const auto& [lean, height] : kPapyrusStems) {
        const double tx = cx + lean, ty = foot - 30 - height;
        const auto stalk = [=, lean = lean, height = height](cairo_t* g) {
            PapyrusStalk(g, cx, foot, lean, height);
        };
        Stroke(cr, stalk, stem.dark, 4.4);
        Stroke(cr, stalk, stem.base, 2.2);
        // The head: a spray of fine rays fanning out from the top of the stem.
        const auto spray = [=](cairo_t* g) {
            for (int i = 0; i <= 8; ++i) {
                const double a = -M_PI * (0.1 + 0.8 * i / 8);
                const double bend = (i - 4) * 0.6;
                cairo_move_to(g, tx, ty);
                cairo_curve_to(g, tx + std::cos(a) * 6, ty + std::sin(a) * 6,
                               tx + std::cos(a) * 12 + bend, ty + std::sin(a) * 11,
                               tx + std::cos(a) * 16 + bend, ty + std::sin(a) * 13 + 2);
            }
        };
        Stroke(cr, spray, head.dark, 3.4);
        Stroke(cr, spray, head.base, 1.6);
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, tx, ty + 1, 3.2, 2.6); }, stem.base);
    }
    const SShade& glaze = Shade(0x2f8fb8);
    const auto pot = [=](cairo_t* g) { PotOutline(g, cx, foot); };
    ShadedSurface(cr, pot, glaze, foot - 36, foot, 1.6);
    Line(cr, cx - 21, foot - 24, cx + 21, foot - 24, Hex(kGold), 2.2);
    Gloss(cr, pot, cx - 22, foot - 36, 24, 20, 0.4);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 27, foot - 41, 54, 7, 3.5); }, glaze, foot - 41,
        foot - 34, 1.4);
}

// Soft beams of sunlight from a high window at the upper left, on the wall and the floor.
void SunBeams(cairo_t* cr)
{
    for (const auto& [x0, w, alpha] : {std::tuple{110.0, 70.0, 0.2}, {220.0, 40.0, 0.15}}) {
        cairo_new_path(cr);
        Polygon(cr, {{x0, 0}, {x0 + w, 0}, {x0 + w + 330, kFloor + 40}, {x0 + 300, kFloor + 40}});
        SetVertical(cr, 0, Hex(0xfffbe8, alpha), kFloor + 40, Hex(0xfffbe8, 0));
        cairo_fill(cr);
    }
}

// The background: the temple wall with its frieze, the floor, the two columns, the carved
// panel with the nine niches and the shrine above it, a jar and a pot of papyrus, and the sun.
void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Wall(cr);
    Floor(cr);
    SunBeams(cr);
    Frieze(cr);
    for (const double cx : kColumns) Column(cr, cx);
    WallPanel(cr);
    Shrine(cr);
    Jar(cr, kJarX, kPropFoot);
    Papyrus(cr, kPapyrusX, kPropFoot);
}

// The rows: the game's button on the day menu, the background and the eleven tiles at rest
// ("a") and lit ("b").
std::vector<std::vector<SPicture>> Rows()
{
    std::vector<std::vector<SPicture>> rows = {
        GameButton<kFrame, EgyptScene>(7),
    };
    AddTempleRows(rows, "gfx\\egypt\\", Background, Tile);
    return rows;
}

const CPictureTable kEgypt(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures
