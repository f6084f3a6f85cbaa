// The Piano game's calm pictures of "gfx2\piano\": a quiet room with a plain modern upright
// piano in walnut, its keyboard flat and clear; the lit look of each of the fourteen white keys
// (a warm, clear light); and the hit area that tells the game which key the pointer is on.
//
// The keyboard lies exactly where the first set's does: fourteen white keys, F G A B C D E
// twice, side by side from x 104.5 to 755.5, 46.5 pixels each, from y 260 to 410, with a black
// key across the boundary after F, G, A, C and D, 28 pixels wide, down to y 338. The game lights
// a key by drawing "key<k>.png" at (keyX[k], 260) and centres its show-correct ring on that
// picture, so each lit key is as wide as it takes to have its key in the middle. With its help
// option on, it writes the note's name in colour across y 358 to 388 of each white key: the
// keys stay plain and light there. It finds the key under the pointer by the blue byte of the
// hit area (the key's number, 255 off the keys), drawn here with the same key outline as the
// first set's, without antialiasing.
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calm.h"
#include "piano_shapes.h"

namespace pictures::calm {

namespace {

using namespace piano;

// --- The colours of the piano and the room. ---

constexpr uint32_t kWalnut = 0x8a6a4f;      // the case
constexpr uint32_t kWalnutTop = 0xa3836a;   // its surfaces facing up, in the light
constexpr uint32_t kWalnutDeep = 0x6f533e;  // its surfaces set back, in the shade
constexpr uint32_t kWalnutEdge = 0x45342a;  // the outline of the case
constexpr uint32_t kKeyBed = 0x3b3029;      // the bed showing between the keys
constexpr uint32_t kFelt = 0x7e4a3f;        // the muted red felt along the back of the keys
constexpr uint32_t kEbony = 0x33383f;       // the black keys
constexpr uint32_t kBrass = 0xb9a06e;       // pedals and the toe's caps, brushed and muted
constexpr uint32_t kWall = 0xe4e0d7;
constexpr uint32_t kFloorWood = 0xc7b08e;

// The case of the piano: flat walnut with a thin dark outline.
void Case(cairo_t* cr, const PathFn& path, uint32_t fill, double outline = 1.3)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, Hex(fill));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(kWalnutEdge));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeWidth(cr, outline);
    cairo_restore(cr);
}

// --- The keyboard. ---

// A white key at rest: plain paper white with a grey outline and the slightly darker band of
// its front edge.
void RestKey(cairo_t* cr, int k)
{
    const auto top = [k](cairo_t* g) {
        WhiteKeyPath(g, k, kGap, 0, kKeysTop - 2, kKeysBottom - 0.5, 4);
    };
    Fill(cr, top, Hex(palette::kPaper));
    cairo_save(cr);
    cairo_new_path(cr);
    top(cr);
    cairo_clip(cr);
    Fill(
        cr,
        [k](cairo_t* g) {
            cairo_rectangle(g, KeyLeft(k), kFrontTop, kKeyWidth, kKeysBottom - kFrontTop);
        },
        Mix(Hex(palette::kPaper), Hex(palette::kStone), 0.55));
    cairo_restore(cr);
    cairo_new_path(cr);
    top(cr);
    SetColour(cr, Mix(Hex(palette::kStone), Hex(palette::kInk), 0.35));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeWidth(cr, 1);
}

// A black key: flat ebony with an ink outline, the lighter step of its front end at the foot.
void BlackKey(cairo_t* cr, int k)
{
    const double x = KeyLeft(k + 1) - kBlackHalf, w = 2 * kBlackHalf;
    Flat(
        cr, [k](cairo_t* g) { BlackKeyPath(g, k, 250, 3); }, kEbony, 1.2);
    Fill(
        cr, [=](cairo_t* g) { RoundedRect(g, x + 2.5, kBlackBottom - 10, w - 5, 7.5, 2); },
        Mix(Hex(kEbony), Hex(palette::kSlate), 0.55));
}

// The shadows the black keys beside white key k (or all of them, k < 0) cast on the white
// keys: short and soft.
void BlackKeyShadows(cairo_t* cr, int k)
{
    SoftShadow(
        cr, [k](cairo_t* g) { BlackKeysPath(g, k, 250, 3); }, 1.5, 2.5, 3, 0.22);
}

// The keys in their bed and the felt strip along their back.
void Keyboard(cairo_t* cr)
{
    Fill(
        cr, [](cairo_t* g) { KeyBedPath(g); }, Hex(kKeyBed));
    for (int k = 0; k < kWhiteKeys; ++k) RestKey(cr, k);
    BlackKeyShadows(cr, -1);
    for (int k = 0; k < kWhiteKeys; ++k) {
        if (BlackAfter(k)) BlackKey(cr, k);
    }
    Fill(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kKeysLeft - 2, 250, kKeysRight - kKeysLeft + 4, kKeysTop - 250);
        },
        Hex(kFelt));
    Line(cr, kKeysLeft, kKeysTop - 0.5, kKeysRight, kKeysTop - 0.5, Hex(kWalnutEdge), 1);
}

// --- The case. ---

// The outline of the case from the side: the lid on top, the side panels from the keys to the
// floor, the lower board between them set back under the keys. The outline is the same in both
// sets (piano_shapes.h); the fallboard comes down to y 252.
constexpr double kFallBottom = 252;

// The front board under the lid and the lid itself, a plain board a little wider than the case.
void UpperCase(cairo_t* cr)
{
    SoftShadow(
        cr, [](cairo_t* g) { cairo_rectangle(g, kSideLeft, kLidTop, 716, kFloor - kLidTop); }, 0, 0,
        8, 0.16);
    Case(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kSideLeft + 4, kLidBottom - 2, kSideRight - kSideLeft - 8,
                            kFallTop - kLidBottom + 12);
        },
        kWalnut);
    Case(
        cr,
        [](cairo_t* g) {
            RoundedRect(g, kCaseLeft, kLidTop, kCaseRight - kCaseLeft, kLidBottom - kLidTop, 3);
        },
        kWalnutTop);
    // The lid's front edge: its one shade step.
    Fill(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kCaseLeft + 1.5, kLidBottom - 5, kCaseRight - kCaseLeft - 3, 3.5);
        },
        Hex(kWalnut));
}

// The fallboard, folded up above the keys: a plain board with one fine groove along it.
void Fallboard(cairo_t* cr)
{
    const auto board = [](cairo_t* g) {
        RoundedRect(g, kKeysLeft - 6, kFallTop, kKeysRight - kKeysLeft + 12, kFallBottom - kFallTop,
                    4);
    };
    SoftShadow(cr, board, 0, 2, 4, 0.25);
    Case(cr, board, kWalnut);
    Fill(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kKeysLeft - 4.5, kFallTop + 1.5, kKeysRight - kKeysLeft + 9, 5);
        },
        Hex(kWalnutTop));
    Line(cr, kKeysLeft + 20, kFallTop + 24, kKeysRight - 20, kFallTop + 24, Hex(kWalnutDeep), 1.2);
}

// The side panels at both ends of the keyboard, from the keys' height to the floor, each on a
// small toe with a brass cap.
void Sides(cairo_t* cr)
{
    for (const auto& [x0, x1] :
         {std::pair{kSideLeft, kKeysLeft - 0.5}, std::pair{kKeysRight + 0.5, kSideRight}}) {
        Case(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, x0, kFloor - 12);
                cairo_line_to(g, x0, kSideTop + 6);
                cairo_arc(g, x0 + 6, kSideTop + 6, 6, M_PI, 1.5 * M_PI);
                cairo_arc(g, x1 - 6, kSideTop + 6, 6, 1.5 * M_PI, 2 * M_PI);
                cairo_line_to(g, x1, kFloor - 12);
                cairo_close_path(g);
            },
            kWalnut);
        // The lit top of the panel.
        Fill(
            cr, [=](cairo_t* g) { RoundedRect(g, x0 + 1.5, kSideTop + 1.5, x1 - x0 - 3, 6, 3); },
            Hex(kWalnutTop));
        // The toe, and the brass cap at its foot.
        Case(
            cr, [=](cairo_t* g) { RoundedRect(g, x0 - 4, kFloor - 14, x1 - x0 + 8, 12, 2); },
            kWalnutDeep);
        Flat(
            cr, [=](cairo_t* g) { RoundedRect(g, x0 - 2, kFloor - 4, x1 - x0 + 4, 5, 1.5); },
            kBrass, 1);
    }
}

// The lower board between the side panels, set back under the keys, with one plain panel and
// the three pedals in front of it.
void LowerCase(cairo_t* cr)
{
    Case(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kKeysLeft - 2, kSlipBottom - 4, kKeysRight - kKeysLeft + 4,
                            kFloor - 10 - kSlipBottom + 4);
        },
        kWalnutDeep);
    // The shade of the keys on the board below them.
    SetVertical(cr, kSlipBottom, Hex(palette::kInk, 0.25), kSlipBottom + 16, Hex(palette::kInk, 0));
    cairo_rectangle(cr, kKeysLeft, kSlipBottom, kKeysRight - kKeysLeft, 16);
    cairo_fill(cr);
    // A plain panel in the board.
    cairo_new_path(cr);
    RoundedRect(cr, 150, 446, 560, 46, 3);
    SetColour(cr, Mix(Hex(kWalnutDeep), Hex(kWalnut), 0.45));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(kWalnutEdge, 0.7));
    StrokeWidth(cr, 1);
    // The toe board on the floor and the pedals.
    Case(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kKeysLeft - 2, kFloor - 14, kKeysRight - kKeysLeft + 4, 12);
        },
        kWalnut);
    for (const double px : {400.0, 430.0, 460.0}) {
        Flat(
            cr,
            [=](cairo_t* g) {
                cairo_move_to(g, px - 4.5, 502);
                cairo_line_to(g, px + 4.5, 502);
                cairo_line_to(g, px + 7, 517);
                cairo_curve_to(g, px + 7, 520, px - 7, 520, px - 7, 517);
                cairo_close_path(g);
            },
            kBrass, 1.2);
    }
}

// The key slip: a plain rail across the front of the keys, from side panel to side panel.
void KeySlip(cairo_t* cr)
{
    const auto slip = [](cairo_t* g) {
        RoundedRect(g, kSideLeft - 2, kKeysBottom, kSideRight - kSideLeft + 4,
                    kSlipBottom - kKeysBottom, 3);
    };
    SoftShadow(cr, slip, 0, 2, 4, 0.25);
    Case(cr, slip, kWalnut);
    Fill(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kSideLeft, kKeysBottom + 1.5, kSideRight - kSideLeft, 4);
        },
        Hex(kWalnutTop));
}

// The music on the desk: an open book of two plain pages with grey staves, standing on a
// narrow rail on the fallboard.
void MusicBook(cairo_t* cr)
{
    const double mid = 430, foot = kFallTop + 2, top = 126;
    Flat(
        cr,
        [=](cairo_t* g) {
            Polygon(g,
                    {{mid - 86, top + 4}, {mid + 86, top + 4}, {mid + 88, foot}, {mid - 88, foot}});
        },
        palette::kSlate, 1.3);
    for (const double side : {-1.0, 1.0}) {
        const auto page = [=](cairo_t* g) {
            Polygon(g, {{mid, top + 6},
                        {mid + side * 82, top + 8},
                        {mid + side * 84, foot - 3},
                        {mid, foot - 3}});
        };
        Flat(cr, page, palette::kPaper, 1.1);
        cairo_new_path(cr);
        for (int staff = 0; staff < 3; ++staff) {
            const double sy = top + 20 + staff * 24;
            for (int line = 0; line < 5; ++line) {
                const double ly = sy + line * 3.2;
                cairo_move_to(cr, mid + side * 9, ly);
                cairo_line_to(cr, mid + side * 75, ly);
            }
        }
        SetColour(cr, Hex(0xa9aca8));
        StrokeWidth(cr, 0.8);
        // A few plain note heads on the staves.
        cairo_new_path(cr);
        for (int staff = 0; staff < 3; ++staff) {
            for (int n = 0; n < 5; ++n) {
                const double nx = mid + side * (17 + n * 12.5);
                const double ny =
                    top + 20 + staff * 24 + ((n * 2 + staff + (side > 0 ? 1 : 0)) % 5) * 3.2;
                cairo_new_sub_path(cr);
                Ellipse(cr, nx, ny, 2.2, 1.6);
            }
        }
        SetColour(cr, Hex(palette::kSlate));
        cairo_fill(cr);
    }
    Line(cr, mid, top + 6, mid, foot - 3, Hex(palette::kStone), 1.2);
    Case(
        cr, [=](cairo_t* g) { RoundedRect(g, mid - 100, foot - 4, 200, 6, 2); }, kWalnutTop, 1.1);
}

// A plain wooden metronome on the lid, its pendulum at rest in the middle.
void Metronome(cairo_t* cr, double x, double y)
{
    Flat(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{x - 21, y}, {x - 8, y - 58}, {x + 8, y - 58}, {x + 21, y}});
        },
        palette::kWood);
    Flat(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{x - 12, y - 10}, {x - 5, y - 50}, {x + 5, y - 50}, {x + 12, y - 10}});
        },
        palette::kSand, 1);
    Line(cr, x, y - 12, x, y - 48, Hex(palette::kInk), 1.5);
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 4, y - 38, 8, 6, 1.5); }, palette::kOchre, 1);
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x - 23, y - 7, 46, 7); }, kWalnutDeep, 1.2);
}

// A plant in a plain pot on the lid: a few long leaves in two greens.
void Plant(cairo_t* cr, double x, double y)
{
    for (const auto& [angle, length, light] : {std::tuple{-0.95, 34.0, false},
                                               {0.9, 32.0, false},
                                               {-0.42, 44.0, true},
                                               {0.38, 42.0, true},
                                               {0.0, 50.0, false}}) {
        const double a = angle, l = length;
        Flat(
            cr, [=](cairo_t* g) { PlantLeafPath(g, x, y - 24, a, l, 0.3, 0.2); },
            light ? palette::kSage : palette::kMoss, 1.2);
    }
    Flat(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{x - 15, y - 28}, {x + 15, y - 28}, {x + 12, y}, {x - 12, y}});
        },
        palette::kLinen);
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x - 14.2, y - 27.2, 28.4, 4); },
        Hex(palette::kStone));
}

// --- The room. ---

// A warm, pale grey wall with a plain skirting board, and a floor of light oak boards.
void Room(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, kFloor);
    SetVertical(cr, 0, Hex(0xe9e6de), kFloor, Hex(kWall));
    cairo_fill(cr);
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, kFloor - 12, 800, 12); }, Hex(palette::kPaper));
    Line(cr, 0, kFloor - 12, 800, kFloor - 12, Hex(palette::kStone), 1);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kFloor, 800, 600 - kFloor);
    SetColour(cr, Hex(kFloorWood));
    cairo_fill(cr);
    // The piano's shadow on the floor, and the joints of the boards.
    SetVertical(cr, kFloor, Hex(palette::kInk, 0.18), kFloor + 10, Hex(palette::kInk, 0));
    cairo_rectangle(cr, 0, kFloor, 800, 10);
    cairo_fill(cr);
    cairo_new_path(cr);
    for (const double y : {544.0, 566.0, 592.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 800, y);
    }
    for (const auto& [x, y0, y1] : {std::tuple{150.0, kFloor, 544.0},
                                    {470.0, kFloor, 544.0},
                                    {300.0, 544.0, 566.0},
                                    {650.0, 544.0, 566.0},
                                    {80.0, 566.0, 592.0},
                                    {520.0, 566.0, 592.0}}) {
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x, y1);
    }
    SetColour(cr, Mix(Hex(kFloorWood), Hex(palette::kWood), 0.6));
    StrokeWidth(cr, 1);
}

// The window on the left: a white frame with a pale sky, a far line of hills and a linen blind
// half drawn.
void Window(cairo_t* cr)
{
    const double x0 = 96, x1 = 302, y0 = 18, y1 = 160;
    const SColour frame = Hex(palette::kPaper),
                  edge = Mix(Hex(palette::kStone), Hex(palette::kInk), 0.2);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    SetColour(cr, frame);
    cairo_fill_preserve(cr);
    SetColour(cr, edge);
    StrokeWidth(cr, 1);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16);
    cairo_clip(cr);
    SetVertical(cr, y0, Hex(palette::kSky), y1, Hex(0xe3ebea));
    cairo_paint(cr);
    cairo_new_path(cr);
    SmoothRidge(cr, {{x0, 124}, {160, 112}, {230, 122}, {x1, 110}}, x0, x1, y1);
    SetColour(cr, Mix(Hex(palette::kSage), Hex(palette::kMist), 0.35));
    cairo_fill(cr);
    cairo_new_path(cr);
    SmoothRidge(cr, {{x0, 138}, {190, 130}, {x1, 136}}, x0, x1, y1);
    SetColour(cr, Hex(palette::kSage));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16);
    SetColour(cr, edge);
    StrokeWidth(cr, 1);
    // The bars of the frame.
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, (x0 + x1) / 2 - 3, y0 + 8, 6, y1 - y0 - 16); },
        frame);
    // The blind, drawn down to a third of the window.
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x0 + 4, y0 + 4, x1 - x0 - 8, 44); },
        palette::kLinen, 1);
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, x0 + 2, y0 + 46, x1 - x0 - 4, 5, 2); },
        palette::kStone, 1);
    // The sill.
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x0 - 8, y1, x1 - x0 + 16, 6); }, palette::kPaper,
        1);
}

// A framed print on the right: a calm abstract of a low sun over two bands of hills.
void Print(cairo_t* cr)
{
    const double x0 = 560, y0 = 44, w = 124, h = 96;
    SoftShadow(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x0, y0, w, h); }, 0, 2, 4, 0.18);
    Flat(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x0, y0, w, h); }, kWalnutDeep, 1);
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x0 + 5, y0 + 5, w - 10, h - 10); },
        Hex(palette::kPaper));
    const double ix = x0 + 18, iy = y0 + 16, iw = w - 36, ih = h - 32;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    SetColour(cr, Hex(0xe9dcc8));
    cairo_paint(cr);
    Fill(
        cr, [=](cairo_t* g) { Circle(g, ix + iw * 0.62, iy + ih * 0.45, 11); },
        Hex(palette::kOchre));
    // A hill of the print: its ridge at left of the height at its left edge, at top a share mid
    // of the way across, and at right at its right edge.
    const auto hill = [&](double left, double mid, double top, double right, uint32_t colour) {
        Fill(
            cr,
            [=](cairo_t* g) {
                SmoothRidge(g,
                            {{ix, iy + ih * left},
                             {ix + iw * mid, iy + ih * top},
                             {ix + iw, iy + ih * right}},
                            ix, ix + iw, iy + ih);
            },
            Hex(colour));
    };
    hill(0.62, 0.45, 0.52, 0.66, palette::kTeal);
    hill(0.82, 0.6, 0.74, 0.8, palette::kDeep);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    SetColour(cr, Hex(palette::kStone));
    StrokeWidth(cr, 1);
}

// The background: the quiet room with the piano, its keyboard where the game plays it.
void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Room(cr);
    Window(cr);
    Print(cr);
    UpperCase(cr);
    Metronome(cr, kMetronomeX, kLidTop);
    Plant(cr, kPlantX, kLidTop);
    Fallboard(cr);
    MusicBook(cr);
    LowerCase(cr);
    Keyboard(cr);
    Sides(cr);
    KeySlip(cr);
}

// --- The lit keys. ---

// White key k pressed and lit, where it lies on the background: a warm, clear light over the
// whole key with a thin glow round it, its front edge a little deeper and lower since the key
// is down; the black keys beside it are cut out, so they stay as they are.
void LitKey(cairo_t* cr, const SCanvas& c)
{
    const int k = c.param;
    cairo_translate(cr, -kKeyX[k], -kKeysTop);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const SColour light = Mix(Hex(palette::kLight), Hex(palette::kPaper), 0.22);
    const SColour front = Mix(Hex(palette::kLight), Hex(palette::kOchre), 0.45);
    const SColour edge = Mix(Hex(palette::kOchre), Hex(palette::kInk), 0.45);
    const double l = KeyLeft(k);
    const auto key = [k](cairo_t* g) {
        WhiteKeyPath(g, k, kGap, 0.5, kKeysTop, kKeysBottom - 0.5, 4);
    };
    // The glow round the key, kept off the black keys and the felt.
    SoftGlow(cr, key, 0, 0, 2.5, WithAlpha(Hex(palette::kLight), 0.9));
    Cut(cr, [&] {
        cairo_new_path(cr);
        BlackKeysPath(cr, k, kKeysTop - 10, 3);
        cairo_rectangle(cr, l - 10, kKeysTop - 10, kKeyWidth + 20, 10);
        cairo_fill(cr);
    });
    Fill(cr, key, light);
    cairo_save(cr);
    cairo_new_path(cr);
    key(cr);
    cairo_clip(cr);
    // The light from within, brightest in the middle of the key.
    SetRadialFade(cr, KeyCentre(k), 330, 0, KeyCentre(k), 330, 60, Hex(0xfff4d0, 0.55));
    cairo_paint(cr);
    BlackKeyShadows(cr, k);
    Fill(
        cr,
        [=](cairo_t* g) {
            cairo_rectangle(g, l, kFrontTop + 3, kKeyWidth, kKeysBottom - kFrontTop - 3);
        },
        front);
    cairo_restore(cr);
    cairo_new_path(cr);
    key(cr);
    SetColour(cr, edge);
    StrokeWidth(cr, 1.4);
}

// The rows: the background, the hit area (the same as the first set's, of piano_shapes.h) and
// the fourteen lit keys "key00.png" to "key13.png", each as wide as LitWidth.
std::vector<std::vector<SPicture>> Rows()
{
    std::vector<std::vector<SPicture>> rows = {
        Picture("gfx2\\piano\\background.png", 800, 600, Background),
        Picture("gfx2\\piano\\hitarea.png", 800, 600, HitArea),
    };
    AddKeyRows(rows, "gfx2\\piano\\", LitKey);
    return rows;
}

const CPictureTable kCalmPiano(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures::calm
