// The Egypt game's calm pictures of "gfx2\egypt\": a quiet wall of pale sandstone blocks with two
// plain square pillars, a raised panel with nine niches where the tiles rest, the shrine above
// it (a wooden cabinet with a slate-blue back and two shelves of four slots), and the eleven
// glyph tiles: plain stone tiles, each with one clear flat sign (eye, ankh, scarab, falcon,
// feather, cobra, sun, water, lotus, pyramid, cat), at rest and lit in a warm gold light.
//
// The tiles are 70 x 64 pixels. The game puts them at the nine places of the wall (three
// columns of three) and at the eight slots of the shrine (two rows of four, 80 x 70 apart), so
// the niches and slots stand exactly there. The frame of the game covers the edge of the
// picture and the panel below y 564; the stop button stands in the top left corner.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calm.h"
#include "egypt_shapes.h"

namespace pictures::calm {

namespace {

using namespace egypt;

// --- Shared little helpers. ---

// A colour between two others.
// Fills the path flat, with a soft outline for scenery (a thin line of ink at low opacity).
void Soft(cairo_t* cr, const PathFn& path, SColour fill, double outlineAlpha = 0.3)
{
    Fill(cr, path, fill);
    Stroke(cr, path, Hex(palette::kInk, outlineAlpha), 1);
}

// A plain round dot: the eye of an animal.
void Dot(cairo_t* cr, double x, double y, double r, SColour colour)
{
    Fill(
        cr, [=](cairo_t* g) { Circle(g, x, y, r); }, colour);
}

// --- The glyph tiles. ---

// (The pieces of the signs are those of egypt_shapes.h.)

// The outline of a sign, in its own units (the signs are drawn 1.1 times their size).
constexpr double kSignOutline = 1.4;

// Draws the pieces as one flat shape in fill: first every piece wider in ink, then every piece in
// its colour, so that one thin outline runs round the whole sign and none between its pieces.
void Sign(cairo_t* cr, const std::vector<SPiece>& pieces, SColour fill)
{
    cairo_save(cr);
    SetColour(cr, Hex(palette::kInk));
    DrawPieces(cr, pieces, kSignOutline);
    SetColour(cr, fill);
    DrawPieces(cr, pieces, 0);
    cairo_restore(cr);
}

// The ink of the lines inside a sign.
SColour InkLine(double alpha = 1)
{
    return Hex(palette::kInk, alpha);
}

// Each sign its own colour, dark and strong enough to stand out on the pale stone.
constexpr uint32_t kSignColours[kSigns] = {
    0x40659f,  // the eye: lapis blue
    0xb04f3a,  // the ankh: rust red
    0x66843a,  // the scarab: olive green
    0x2f8580,  // the falcon: teal
    0x77528a,  // the feather: plum
    0xc7732f,  // the cobra: orange
    0xcc9330,  // the sun: ochre
    0x4f95c2,  // the water: clear blue
    0xc0707f,  // the lotus: rose, on a green stem
    0x8d5f3e,  // the pyramid: brown
    0x3a3f46,  // the cat: charcoal
};

// The eye of Horus: the brow, the eye with its round iris, the line from its corner and the
// two marks under it, the straight drop and the curl.
void EyeSign(cairo_t* cr, SColour paint)
{
    Fill(cr, EyeAlmond, Hex(palette::kPaper));
    Sign(cr, EyePieces(), paint);
}

// The ankh: an oval loop over a cross with flared arms and a flared stem.
void AnkhSign(cairo_t* cr, SColour paint)
{
    Sign(cr, AnkhPieces(0.5, 6.5), paint);
}

// The scarab seen from above: its head, the broad shield, the two wing cases and six legs.
void ScarabSign(cairo_t* cr, SColour paint)
{
    Sign(cr, ScarabPieces(2.4), paint);
    // The seams between the shield and the wing cases and between the two cases.
    Stroke(cr, ScarabSeams, InkLine(), 1.3);
}

// A falcon standing, facing right: round head and hooked beak, the body with its folded wing,
// the tail down behind and two legs; one dot for the eye and the dark mark under it.
void FalconSign(cairo_t* cr, SColour paint)
{
    Sign(cr, FalconPieces(), paint);
    // The folded wing.
    Stroke(cr, FalconWing, InkLine(), 1.3);
    Stroke(cr, FalconMark, InkLine(), 1.8);
    Dot(cr, 9, -12, 1.5, Hex(palette::kInk));
}

// The feather of truth: a tall plume on its quill, its tip curling over to the right.
void FeatherSign(cairo_t* cr, SColour paint)
{
    Sign(cr, FeatherPieces(), paint);
    // The shaft and a few barbs.
    InsideOf(cr, FeatherVane, [&] {
        Stroke(
            cr, [](cairo_t* g) { FeatherBarbs(g, -6, 7); }, InkLine(0.7), 1.1);
    });
}

// A cobra rearing up, facing right: its tail lying along the ground, the spread hood with the
// pale throat and its head with one dot for the eye.
void CobraSign(cairo_t* cr, SColour paint)
{
    Sign(cr, CobraPieces(), paint);
    // The throat down the middle of the hood, with the bands of its scales.
    InsideOf(cr, CobraHood, [&] {
        const auto throat = [](cairo_t* g) { Ellipse(g, 2, -1.5, 3.8, 10.5); };
        Fill(cr, throat, Mix(paint, Hex(palette::kPaper), 0.5));
        cairo_new_path(cr);
        throat(cr);
        cairo_clip(cr);
        Stroke(
            cr,
            [](cairo_t* g) {
                for (double y = -8; y < 9; y += 3.4) {
                    cairo_move_to(g, -2, y);
                    cairo_line_to(g, 6, y);
                }
            },
            InkLine(0.55), 1);
    });
    Dot(cr, 7.5, -17, 1.4, Hex(palette::kInk));
}

// The sun: a round disc with twelve rays, long and short in turn.
void SunSign(cairo_t* cr, SColour paint)
{
    Sign(cr, SunPieces(12, 20.5, 0.17, 10), paint);
    Stroke(
        cr, [](cairo_t* g) { Circle(g, 0, 0, 10); }, InkLine(), 1.2);
}

// Water: three zigzag lines, one above the other.
void WaterSign(cairo_t* cr, SColour paint)
{
    Sign(cr, WaterPieces(), paint);
}

// A lotus in bloom: five petals fanning out of two green sepals on a curving stem.
void LotusSign(cairo_t* cr, SColour paint)
{
    Sign(cr, LotusStemPieces(), Hex(palette::kMoss));
    Sign(cr, LotusPetalPieces(), paint);
    Stroke(cr, LotusPetalLines, InkLine(), 1.1);
}

// A pyramid: its lit face and, one step darker, its shaded face.
void PyramidSign(cairo_t* cr, SColour paint)
{
    Sign(cr, {{PyramidOutline, 0}}, paint);
    Fill(cr, PyramidShadedFace, Mix(paint, Hex(palette::kInk), 0.3));
    Stroke(cr, PyramidEdge, InkLine(), 1.2);
    Stroke(cr, PyramidOutline, InkLine(), kSignOutline);
}

// A cat sitting, facing right, its tail curled round its feet; one light dot for the eye.
void CatSign(cairo_t* cr, SColour paint)
{
    Sign(cr, CatPieces(), paint);
    // The front leg and the collar.
    Stroke(cr, CatLeg, Mix(paint, Hex(palette::kPaper), 0.35), 1.2);
    Stroke(
        cr,
        [](cairo_t* g) {
            cairo_move_to(g, 1, -5.6);
            cairo_curve_to(g, 4, -4.4, 8, -4, 10.5, -5.2);
        },
        Hex(palette::kOchre), 2);
    Dot(cr, 8.3, -12, 1.3, Hex(palette::kPaper));
}

// The drawing of each sign, in the order of ESign.
constexpr void (*kSignDrawings[kSigns])(cairo_t*, SColour) = {
    EyeSign, AnkhSign,  ScarabSign, FalconSign,  FeatherSign, CobraSign,
    SunSign, WaterSign, LotusSign,  PyramidSign, CatSign};

// The tile's stone at rest and in the light.
constexpr uint32_t kTileStone = 0xd5cbb6;  // the rim at rest
constexpr uint32_t kTileFace = 0xede7da;   // the face at rest
constexpr uint32_t kLitRim = 0xf0bf4e;     // the rim lit
constexpr uint32_t kLitFace = 0xfff1c4;    // the face lit

// Tile k (c.param: k, plus kSigns when it is lit): a rounded stone tile with a flat face and its
// sign. Lit, the rim turns warm gold and the face bright cream, in a glow of warm light.
void Tile(cairo_t* cr, const SCanvas& c)
{
    const int k = c.param % kSigns;
    const bool lit = c.param >= kSigns;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const auto body = [](cairo_t* g) { RoundedRect(g, 2.5, 2, 65, 57.5, 10); };
    const auto face = [](cairo_t* g) { RoundedRect(g, 7.5, 7, 55, 47.5, 7); };
    if (lit) {
        LitGlow(cr, body, 3);
        Flat(cr, body, kLitRim);
        Fill(cr, face, Hex(kLitFace));
        Stroke(cr, face, MixRgb(kLitRim, palette::kBrown, 0.35), 1);
    } else {
        SoftShadow(cr, body, 0, 1.5, 1.5, 0.3);
        Flat(cr, body, kTileStone);
        Fill(cr, face, Hex(kTileFace));
        Stroke(cr, face, MixRgb(kTileStone, palette::kInk, 0.25), 1);
    }
    const SColour paint = Hex(kSignColours[k]);
    TileSign(cr, 30.75, kSignDrawings, k, paint);
}

// --- The wall and the shrine. ---

// The tiles lie where the first set's do, in the temple of egypt_shapes.h.

constexpr double kSkirting = 472;  // the plain band at the foot of the wall
constexpr double kPanelTop = 218;  // the top of the raised panel round the niches

// The colours of the room.
constexpr uint32_t kWallTop = 0xe1d4ba, kWallBottom = 0xd6c8ac;  // the sandstone wall
constexpr uint32_t kPanel = 0xede6d6;                            // the raised panel
constexpr uint32_t kNiche = 0xc4b79e;                            // the inside of a niche
constexpr uint32_t kPillar = 0xe8ddc7;                           // the pillars
constexpr uint32_t kShrineWood = 0x9d7b5c;                       // the shrine's wood
constexpr uint32_t kShrineBack = 0x56697a;                       // its slate-blue back
constexpr uint32_t kFloorStone = 0xcdbfa4;                       // the floor

// The wall of great sandstone blocks, with faint joints.
void Wall(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, kFloor);
    SetVertical(cr, 0, Hex(kWallTop), kSkirting, Hex(kWallBottom));
    cairo_fill(cr);
    const double courses[] = {kFriezeEnd, 106, 164, 222, 280, 338, 396, 454, kSkirting};
    const auto joints = [&](cairo_t* g) {
        for (int i = 0; i + 1 < 9; ++i) {
            const double y0 = courses[i], y1 = courses[i + 1];
            if (i > 0) {
                cairo_move_to(g, 0, y0);
                cairo_line_to(g, 800, y0);
            }
            for (double x = i % 2 == 0 ? 40 : 100; x < 800; x += 120) {
                cairo_move_to(g, x, y0);
                cairo_line_to(g, x, y1);
            }
        }
    };
    Stroke(cr, joints, MixRgb(kWallBottom, palette::kBrown, 0.35), 1);
}

// The band under the ceiling: a plain cornice over a row of small upright panels in faded
// paint, with a plain winged disc in its middle.
void Frieze(cairo_t* cr)
{
    const uint32_t band = 0xd8ccb2;
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 0, 800, 16); },
        MixRgb(band, palette::kStone, 0.5));
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 16, 800, kFriezeEnd - 16); }, Hex(band));
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 16, 800, 4); },
        MixRgb(band, palette::kBrown, 0.2));
    const uint32_t paints[3] = {palette::kSlate, palette::kSage, palette::kRust};
    for (int i = 0; i * 20 < 800; ++i) {
        const double x = 6 + i * 20;
        if (x > 262 && x < 530) continue;
        Fill(
            cr, [=](cairo_t* g) { RoundedRect(g, x, 26, 8, 15, 2); },
            MixRgb(paints[i % 3], band, 0.6));
    }
    Line(cr, -2, kFriezeEnd - 1, 802, kFriezeEnd - 1, MixRgb(band, palette::kBrown, 0.3), 2);
    // The winged disc: two plain wings and a muted red disc.
    for (const double s : {-1.0, 1.0}) {
        Soft(
            cr,
            [s](cairo_t* g) {
                cairo_move_to(g, 400 + s * 10, 30);
                cairo_curve_to(g, 400 + s * 60, 24, 400 + s * 100, 26, 400 + s * 118, 30);
                cairo_curve_to(g, 400 + s * 96, 38, 400 + s * 50, 44, 400 + s * 10, 43);
                cairo_close_path(g);
            },
            MixRgb(palette::kSlate, band, 0.45), 0.25);
        Stroke(
            cr,
            [s](cairo_t* g) {
                cairo_move_to(g, 400 + s * 14, 36);
                cairo_curve_to(g, 400 + s * 50, 33, 400 + s * 80, 33, 400 + s * 104, 33);
            },
            MixRgb(palette::kSlate, band, 0.75), 1.4);
    }
    Soft(
        cr, [](cairo_t* g) { Circle(g, 400, 35, 9.5); }, MixRgb(palette::kRust, band, 0.25), 0.3);
}

// A plain square pillar before the wall: a shaft with its shaded side, a flared capital, an
// abacus under the band and a low base.
void Pillar(cairo_t* cr, double cx)
{
    const SColour stone = Hex(kPillar);
    const SColour shade = MixRgb(kPillar, palette::kStone, 0.7);
    // Its faint shade on the wall to its right.
    Fill(
        cr,
        [=](cairo_t* g) { cairo_rectangle(g, cx + 24, kFriezeEnd + 16, 14, kFloor - kFriezeEnd); },
        Hex(palette::kInk, 0.05));
    const auto shaft = [=](cairo_t* g) { cairo_rectangle(g, cx - 24, 80, 48, kFloor + 6 - 80); };
    Soft(cr, shaft, stone);
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx + 10, 80.5, 13.5, kFloor + 5 - 80); }, shade);
    const auto capital = [=](cairo_t* g) {
        Polygon(
            g,
            {{cx - 40, kFriezeEnd + 14}, {cx + 40, kFriezeEnd + 14}, {cx + 26, 80}, {cx - 26, 80}});
    };
    Soft(cr, capital, stone);
    Fill(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{cx + 16, kFriezeEnd + 14.5},
                        {cx + 39, kFriezeEnd + 14.5},
                        {cx + 25.5, 79.5},
                        {cx + 11, 79.5}});
        },
        shade);
    // Two faded bands painted round its neck.
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 23.5, 86, 47, 4); },
        MixRgb(palette::kSlate, kPillar, 0.5));
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 23.5, 92, 47, 3); },
        MixRgb(palette::kRust, kPillar, 0.5));
    Soft(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 34, kFriezeEnd - 2, 68, 16); }, stone);
    Soft(
        cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 34, kFloor, 68, 16); }, shade);
}

// The raised panel that holds the nine niches, each a little larger than its tile, darker
// stone with a shaded upper edge; thin grooves between the three columns; a step below.
void WallPanel(cairo_t* cr)
{
    const auto panel = [](cairo_t* g) {
        cairo_rectangle(g, kPanelLeft, kPanelTop, kPanelRight - kPanelLeft,
                        kPanelBottom - kPanelTop);
    };
    SoftShadow(cr, panel, 3, 4, 5, 0.18);
    Soft(cr, panel, Hex(kPanel), 0.35);
    Stroke(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kPanelLeft + 6, kPanelTop + 6, kPanelRight - kPanelLeft - 12,
                            kPanelBottom - kPanelTop - 12);
        },
        MixRgb(kPanel, palette::kBrown, 0.2), 1);
    for (const double x : {337.5, 457.5}) {
        Line(cr, x, kLedgeBottom + 10, x, kPanelBottom - 14, MixRgb(kPanel, palette::kBrown, 0.25),
             1.2);
    }
    for (const auto& [x, y] : kWallTiles) {
        const auto hollow = [x = x, y = y](cairo_t* g) { NicheOutline(g, x, y, 12); };
        Fill(cr, hollow, Hex(kNiche));
        // The shade under its upper edge: one darker step.
        InsideOf(cr, hollow, [&, x = x, y = y] {
            Fill(
                cr,
                [x = x, y = y](cairo_t* g) { cairo_rectangle(g, x - 4, y - 3, kTileWidth + 8, 7); },
                MixRgb(kNiche, palette::kBrown, 0.25));
        });
        Stroke(cr, hollow, MixRgb(kNiche, palette::kInk, 0.35), 1);
    }
    const auto step = [](cairo_t* g) {
        cairo_rectangle(g, kPanelLeft - 8, kPanelBottom, kPanelRight - kPanelLeft + 16, 9);
    };
    Soft(cr, step, MixRgb(kPanel, palette::kStone, 0.6), 0.35);
}

// A part of the shrine's wood with its soft outline, and the lit strip (x, y, w, h) along its
// top.
void LitWood(cairo_t* cr, const PathFn& part, double outlineAlpha, double x, double y, double w,
             double h)
{
    Soft(cr, part, Hex(kShrineWood), outlineAlpha);
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x, y, w, h); },
        MixRgb(kShrineWood, palette::kSand, 0.35));
}

// The shrine above the panel: a wooden cabinet with a plain cornice, its slate-blue back with
// the eight slots, the shelf between its two rows and the wide shelf at its foot.
void Shrine(cairo_t* cr)
{
    const SColour wood = Hex(kShrineWood);
    const SColour woodDark = MixRgb(kShrineWood, palette::kBrown, 0.6);
    const auto whole = [](cairo_t* g) {
        cairo_rectangle(g, kShrineLeft, kShrineTop + 6, kShrineRight - kShrineLeft,
                        kLedgeTop - kShrineTop - 6);
    };
    SoftShadow(cr, whole, 3, 5, 6, 0.22);
    const SColour back = Hex(kShrineBack);
    Fill(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kShrineLeft + 12, kBackTop - 2, kShrineRight - kShrineLeft - 24,
                            kLedgeTop - kBackTop + 2);
        },
        back);
    // The slots: each a darker hollow a little wider than its tile, down to the shelf.
    for (const auto& [x, y] : kShrineTiles) {
        const auto slot = [x = x, y = y](cairo_t* g) { SlotOutline(g, x, y, 8, 10); };
        InsideOf(
            cr, [x = x, y = y](cairo_t* g) { SlotOpening(g, x, y); },
            [&, x = x, y = y] {
                Fill(cr, slot, MixRgb(kShrineBack, palette::kNight, 0.45));
                Fill(
                    cr,
                    [x = x, y = y](cairo_t* g) {
                        cairo_rectangle(g, x - 3, y - 3, kTileWidth + 6, 6);
                    },
                    MixRgb(kShrineBack, palette::kNight, 0.75));
                Stroke(cr, slot, MixRgb(kShrineBack, palette::kMist, 0.3), 1);
            });
    }
    // The shelf between the two rows.
    const auto shelf = ShrineShelf;
    Fill(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kShrineLeft + 12, 150, kShrineRight - kShrineLeft - 24, 2);
        },
        Hex(palette::kNight, 0.5));
    Soft(cr, shelf, wood, 0.45);
    // The posts at the sides.
    for (const double x : {kShrineLeft, kShrineRight - 13}) {
        const auto post = [=](cairo_t* g) {
            cairo_rectangle(g, x, kBackTop - 4, 13, kLedgeTop - kBackTop + 6);
        };
        Soft(cr, post, wood, 0.45);
        Fill(
            cr,
            [=](cairo_t* g) {
                cairo_rectangle(g, x + 8.5, kBackTop - 3.5, 4, kLedgeTop - kBackTop + 5);
            },
            woodDark);
        Stroke(cr, post, Hex(palette::kInk, 0.45), 1);
    }
    // The cornice: a plain flared moulding over a rod.
    const auto cornice = [](cairo_t* g) {
        Polygon(g, {{kShrineLeft + 2, kBackTop - 8},
                    {kShrineLeft - 10, kShrineTop},
                    {kShrineRight + 10, kShrineTop},
                    {kShrineRight - 2, kBackTop - 8}});
    };
    LitWood(cr, cornice, 0.45, kShrineLeft - 9, kShrineTop + 0.5, kShrineRight - kShrineLeft + 18,
            4);
    const auto rod = [](cairo_t* g) {
        cairo_rectangle(g, kShrineLeft - 2, kBackTop - 9, kShrineRight - kShrineLeft + 4, 7);
    };
    Soft(cr, rod, MixRgb(palette::kOchre, kShrineWood, 0.5), 0.45);
    // The wide shelf at its foot.
    const auto ledge = [](cairo_t* g) {
        cairo_rectangle(g, kPanelLeft - 10, kLedgeTop, kPanelRight - kPanelLeft + 20,
                        kLedgeBottom - kLedgeTop);
    };
    LitWood(cr, ledge, 0.5, kPanelLeft - 9.5, kLedgeTop + 0.5, kPanelRight - kPanelLeft + 19, 2.5);
}

// The foot of the wall and the floor of large flags.
void Floor(cairo_t* cr)
{
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, kSkirting, 800, kFloor - kSkirting); },
        MixRgb(kWallBottom, palette::kStone, 0.6));
    Line(cr, -2, kSkirting, 802, kSkirting, MixRgb(kWallBottom, palette::kBrown, 0.4), 1.2);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kFloor, 800, 600 - kFloor);
    SetVertical(cr, kFloor, MixRgb(kFloorStone, palette::kBrown, 0.12), 600, Hex(kFloorStone));
    cairo_fill(cr);
    Stroke(
        cr,
        [](cairo_t* g) {
            for (const double y : {520.0, 552.0}) {
                cairo_move_to(g, 0, y);
                cairo_line_to(g, 800, y);
            }
            for (double d = -900; d <= 900; d += 110) {
                cairo_move_to(g, 400 + d, kFloor);
                cairo_line_to(g, 400 + d * 1.35, 600);
            }
        },
        MixRgb(kFloorStone, palette::kBrown, 0.3), 1);
    Line(cr, -2, kFloor, 802, kFloor, MixRgb(kFloorStone, palette::kBrown, 0.45), 1.2);
}

// A plain clay jar with two handles and one faded band, standing on the floor.
void Jar(cairo_t* cr, double cx, double foot)
{
    const SColour clay = MixRgb(0xb98a6c, kWallBottom, 0.15);
    for (const double s : {-1.0, 1.0}) {
        Stroke(
            cr, [=](cairo_t* g) { JarHandle(g, cx, foot, s); }, Mix(clay, Hex(palette::kInk), 0.3),
            5);
        Stroke(
            cr, [=](cairo_t* g) { JarHandle(g, cx, foot, s); }, clay, 3);
    }
    const auto jar = [=](cairo_t* g) { JarOutline(g, cx, foot); };
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx + 4, foot, 26, 4); }, Hex(palette::kInk, 0.1));
    Fill(cr, jar, clay);
    InsideOf(cr, jar, [&] {
        Fill(
            cr, [=](cairo_t* g) { cairo_rectangle(g, cx + 8, foot - 90, 24, 90); },
            Mix(clay, Hex(palette::kBrown), 0.3));
        Fill(
            cr, [=](cairo_t* g) { cairo_rectangle(g, cx - 30, foot - 56, 60, 5); },
            MixRgb(palette::kSlate, 0xb98a6c, 0.35));
    });
    Stroke(cr, jar, Hex(palette::kInk, 0.35), 1);
    Soft(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 12, foot - 90, 24, 5, 2); }, clay, 0.35);
}

// Papyrus in a plain pot: slim stems ending in flat fans.
void Papyrus(cairo_t* cr, double cx, double foot)
{
    const SColour stem = MixRgb(palette::kMoss, kWallBottom, 0.2);
    const SColour fan = MixRgb(palette::kSage, palette::kMoss, 0.35);
    for (const auto& [lean, height] : kPapyrusStems) {
        const double tx = cx + lean, ty = foot - 30 - height;
        Stroke(
            cr,
            [=, lean = lean, height = height](cairo_t* g) {
                PapyrusStalk(g, cx, foot, lean, height);
            },
            stem, 2.2);
        // The head: a flat fan with a few rays.
        const double tilt = lean / 120;
        Soft(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, tx, ty + 1);
                cairo_arc(g, tx, ty + 1, 14, -M_PI * 0.85 + tilt, -M_PI * 0.15 + tilt);
                cairo_close_path(g);
            },
            fan, 0.3);
        Stroke(
            cr,
            [=](cairo_t* g) {
                for (const double a : {-0.65, -0.5, -0.35}) {
                    cairo_move_to(g, tx, ty + 1);
                    cairo_line_to(g, tx + std::cos(M_PI * a + tilt) * 12,
                                  ty + 1 + std::sin(M_PI * a + tilt) * 12);
                }
            },
            stem, 0.9);
    }
    const SColour pot = MixRgb(palette::kTeal, kWallBottom, 0.35);
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, cx + 4, foot, 26, 4); }, Hex(palette::kInk, 0.1));
    Soft(
        cr, [=](cairo_t* g) { PotOutline(g, cx, foot); }, pot, 0.35);
    Soft(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 27, foot - 41, 54, 6, 2); },
        Mix(pot, Hex(palette::kInk), 0.15), 0.35);
}

// The background: the wall, the floor, the band at the top, the two pillars, the panel with the
// nine niches and the shrine above it, a jar and a pot of papyrus.
void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Wall(cr);
    Floor(cr);
    Frieze(cr);
    for (const double cx : kColumns) Pillar(cr, cx);
    WallPanel(cr);
    Shrine(cr);
    Jar(cr, kJarX, kPropFoot);
    Papyrus(cr, kPapyrusX, kPropFoot);
}

// The rows: the background and the eleven tiles at rest ("a") and lit ("b").
std::vector<std::vector<SPicture>> Rows()
{
    std::vector<std::vector<SPicture>> rows;
    AddTempleRows(rows, "gfx2\\egypt\\", Background, Tile);
    return rows;
}

const CPictureTable kCalmEgypt(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures::calm
