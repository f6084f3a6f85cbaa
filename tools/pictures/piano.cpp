// The Piano game's pictures of "gfx\piano\": the background with its keyboard, the lit look of
// each of the fourteen white keys, and the hit area that tells the game which key the pointer
// is on; and the scene of its button on the day menu, "gfx\menu\game06a.png" to "game06c.png",
// in the tile of menu_tile.h: the keyboard with one key lit, and notes rising above it.
//
// The game plays a tune on a two-octave keyboard and the child plays it back. The keyboard's
// fourteen white keys, F G A B C D E twice, lie side by side from x 104.5 to 755.5, 46.5
// pixels each, from y 260 to 410, with a black key across the boundary after F, G, A, C and D.
// The game lights a key by drawing "key<k>.png" at (keyX[k], 260) for half a second and
// centres its show-correct ring on that picture, so each lit key is as wide as it takes to
// have its key in the middle. With its help option on, it writes the note's name in bold,
// 24 pixels high, in colour across y 358 to 388 of each white key: the keys stay plain and
// light there. It finds the key under the pointer by the blue byte of the hit area at the
// pointer (the key's number, 255 off the keys). The frame of the game covers the edge of the
// picture and the panel below y 564; the stop button stands in the top left corner.
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "menu_tile.h"
#include "paint.h"
#include "piano_shapes.h"
#include "scenery.h"

namespace pictures {

namespace {

using namespace piano;

// The colour of the game's frame on its screen, and of the rim of its button.
constexpr uint32_t kFrame = 0x454b60;

// The colours of the piano.
constexpr uint32_t kLacquer = 0x3a3f55;  // the black lacquer of the case, a little blue
constexpr uint32_t kEbony = 0x2c3142;    // the black keys
constexpr uint32_t kFelt = 0xb8323d;     // the red felt along the back of the keys
constexpr uint32_t kIvory = 0xe6eaf1;    // the shade of the white keys
constexpr uint32_t kBrass = 0xe8b84a;    // pedals, castors, the inlay

// The shadows the black keys beside white key k (or all of them, k < 0) cast down and to the
// right.
void BlackKeyShadows(cairo_t* cr, int k)
{
    SoftShadow(
        cr, [k](cairo_t* g) { BlackKeysPath(g, k, 250, 3.5); }, 2, 3.5, 4, 0.38);
}

// The shade the felt and the fallboard throw onto the back of the keys.
void FeltShade(cairo_t* cr, double left, double right, double depth, double opacity)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, left, kKeysTop, right - left, depth);
    SetVertical(cr, kKeysTop, Hex(palette::kInk, opacity), kKeysTop + depth, Hex(palette::kInk, 0));
    cairo_fill(cr);
}

// A white key at rest: a white top, a touch greyer towards its foot, and the lit band of its
// front edge, outlined in the grey of its own shade.
void RestKey(cairo_t* cr, int k)
{
    const SShade& ivory = Shade(kIvory);
    const auto top = [k](cairo_t* g) {
        WhiteKeyPath(g, k, kGap, 0, kKeysTop - 2, kKeysBottom - 0.5, 4);
    };
    cairo_new_path(cr);
    top(cr);
    Stops(cr, kKeysTop, kKeysBottom, {{0, 0xf4f6fa}, {0.25, 0xffffff}, {0.93, 0xf7f8fb}});
    cairo_fill(cr);
    // The front edge.
    cairo_save(cr);
    cairo_new_path(cr);
    top(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, KeyLeft(k), kFrontTop, kKeyWidth, kKeysBottom - kFrontTop);
    SetVertical(cr, kFrontTop, Hex(0xe9edf3), kKeysBottom, Hex(0xd3d9e3));
    cairo_fill(cr);
    Line(cr, KeyLeft(k) + 3, kFrontTop + 0.5, KeyLeft(k + 1) - 3, kFrontTop + 0.5,
         WithAlpha(ivory.dark, 0.35), 1);
    cairo_restore(cr);
    cairo_new_path(cr);
    top(cr);
    SetColour(cr, Mix(ivory.base, ivory.dark, 0.55));
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A black key: ebony lit from above, its front face lighter at the foot and a gleam along its
// left side.
void BlackKey(cairo_t* cr, int k)
{
    const double x = KeyLeft(k + 1) - kBlackHalf, w = 2 * kBlackHalf;
    const auto body = [k](cairo_t* g) { BlackKeyPath(g, k, 250, 3.5); };
    ShadedSurface(cr, body, Shade(kEbony), kKeysTop, kBlackBottom, 1.2);
    // The top face, a step in from the sides, ending above the front face.
    const auto face = [=](cairo_t* g) { RoundedRect(g, x + 3, 250, w - 6, kBlackBottom - 262, 3); };
    cairo_new_path(cr);
    face(cr);
    SetVertical(cr, kKeysTop, Hex(0x3b4157), kBlackBottom - 12, Hex(0x2f3447));
    cairo_fill(cr);
    Fill(
        cr, [=](cairo_t* g) { RoundedRect(g, x + 2.5, kBlackBottom - 12, w - 5, 9.5, 2.5); },
        Hex(0x565d72));
    Line(cr, x + 6, kBlackBottom - 11, x + w - 6, kBlackBottom - 11, Hex(0x8b92a6, 0.8), 1);
    Line(cr, x + 6.5, kKeysTop + 6, x + 6.5, kBlackBottom - 20, Hex(palette::kWhite, 0.3), 1.6);
    Line(cr, x + 10, kKeysTop + 6, x + 10, kKeysTop + 34, Hex(palette::kWhite, 0.12), 1.2);
}

// The keys in their bed, the felt along their back and the shade of the fallboard.
void Keyboard(cairo_t* cr)
{
    // The key bed shows in the gaps between the keys.
    Fill(
        cr, [](cairo_t* g) { KeyBedPath(g); }, Hex(0x858c9e));
    for (int k = 0; k < kWhiteKeys; ++k) RestKey(cr, k);
    FeltShade(cr, kKeysLeft, kKeysRight, 12, 0.22);
    BlackKeyShadows(cr, -1);
    for (int k = 0; k < kWhiteKeys; ++k) {
        if (BlackAfter(k)) BlackKey(cr, k);
    }
    // The felt: a strip of red cloth across the back of the keys, lit along its top.
    const SShade& felt = Shade(kFelt);
    const auto strip = [](cairo_t* g) {
        cairo_rectangle(g, kKeysLeft - 2, 250, kKeysRight - kKeysLeft + 4, kKeysTop - 250);
    };
    SoftShadow(cr, strip, 0, 2, 3, 0.35);
    cairo_new_path(cr);
    strip(cr);
    SetVertical(cr, 250, felt.light, kKeysTop, Mix(felt.base, felt.dark, 0.3));
    cairo_fill(cr);
    Line(cr, kKeysLeft, 252.5, kKeysRight, 252.5, WithAlpha(felt.base, 0.9), 1);
    Line(cr, kKeysLeft, kKeysTop - 0.5, kKeysRight, kKeysTop - 0.5, felt.dark, 1);
}

// --- The piano's case. ---

// The top of the case with its lid, the front board below it and the fallboard over the keys,
// folded up; the cheeks at both ends of the keyboard; the key slip in front of the keys, the
// lower board with its panels, the legs, the pedals. The case's outline round the keys is the
// same in both sets (piano_shapes.h); the fallboard comes down to y 250.
constexpr double kFallBottom = 250;

// A surface of the case in its black lacquer.
void Lacquered(cairo_t* cr, const PathFn& path, double y0, double y1, double outline)
{
    ShadedSurface(cr, path, Shade(kLacquer), y0, y1, outline);
}

// The reflection of the room in the lacquer: a few slanting soft bands of light.
void Reflections(cairo_t* cr, const PathFn& path, double y0, double y1,
                 std::initializer_list<std::pair<double, double>> bands, double opacity)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    for (const auto& [x, w] : bands) {
        cairo_new_path(cr);
        const double slant = (y1 - y0) * 0.45;
        Polygon(cr, {{x + slant, y0}, {x + slant + w, y0}, {x + w, y1}, {x, y1}});
        SetColour(cr, Hex(palette::kWhite, opacity));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void UpperCase(cairo_t* cr)
{
    // The case's shadow on the wall behind it.
    SoftShadow(
        cr, [](cairo_t* g) { cairo_rectangle(g, kCaseLeft + 8, kLidTop, 720, kFloor - kLidTop); },
        0, -4, 10, 0.3);
    const auto board = [](cairo_t* g) {
        cairo_rectangle(g, kSideLeft + 6, kLidBottom - 2, kSideRight - kSideLeft - 12,
                        kFallTop - kLidBottom + 10);
    };
    Lacquered(cr, board, kLidBottom, kFallTop + 8, 1.5);
    // Two sunken panels in the front board, with a thin brass inlay round them.
    for (const auto& [x0, x1] : {std::pair{96.0, 330.0}, {530.0, 764.0}}) {
        const auto panel = [=](cairo_t* g) { RoundedRect(g, x0, kLidBottom + 8, x1 - x0, 16, 5); };
        cairo_new_path(cr);
        panel(cr);
        SetColour(cr, Hex(0x32374b));
        cairo_fill(cr);
        InnerShadow(cr, panel, 2, 0.5);
        cairo_new_path(cr);
        RoundedRect(cr, x0 + 3, kLidBottom + 11, x1 - x0 - 6, 10, 3);
        SetColour(cr, Hex(kBrass, 0.55));
        StrokeWidth(cr, 1);
    }
    // The lid, overhanging the case a little, with a gleam.
    const auto lid = [](cairo_t* g) {
        RoundedRect(g, kCaseLeft, kLidTop, kCaseRight - kCaseLeft, kLidBottom - kLidTop, 5);
    };
    SoftShadow(cr, lid, 0, 3, 4, 0.4);
    Lacquered(cr, lid, kLidTop, kLidBottom, 1.6);
    Line(cr, kCaseLeft + 8, kLidTop + 3, kCaseRight - 8, kLidTop + 3, Hex(0x9aa0b4, 0.8), 1.4);
    Reflections(cr, lid, kLidTop, kLidBottom, {{150, 40}, {205, 12}, {600, 30}}, 0.08);
}

// The fallboard, folded up above the keys: a rounded lacquer board with a gleam along its top
// and a brass line, and a little plaque in the middle.
void Fallboard(cairo_t* cr)
{
    const auto board = [](cairo_t* g) {
        RoundedRect(g, kKeysLeft - 6, kFallTop, kKeysRight - kKeysLeft + 12,
                    kFallBottom - kFallTop + 4, 7);
    };
    SoftShadow(cr, board, 0, 3, 5, 0.45);
    Lacquered(cr, board, kFallTop, kFallBottom, 1.5);
    Line(cr, kKeysLeft + 4, kFallTop + 3, kKeysRight - 4, kFallTop + 3, Hex(0xa3a9bc, 0.85), 1.6);
    Reflections(cr, board, kFallTop, kFallBottom + 4, {{140, 46}, {198, 14}, {610, 38}, {660, 10}},
                0.07);
    Line(cr, kKeysLeft + 30, kFallTop + 21, kKeysRight - 30, kFallTop + 21, Hex(kBrass, 0.6), 1);
    // A small brass plaque in the middle with a pair of notes: the mark of a friendly piano.
    const double cx = 430, cy = kFallTop + 21;
    const auto plaque = [=](cairo_t* g) { RoundedRect(g, cx - 20, cy - 9, 40, 18, 9); };
    ShadedSurface(cr, plaque, Shade(kBrass), cy - 9, cy + 9, 1.2);
    Gloss(cr, plaque, cx - 18, cy - 9, 36, 9, 0.4);
    cairo_save(cr);
    cairo_new_path(cr);
    for (const double hx : {cx - 5, cx + 4}) {
        cairo_save(cr);
        cairo_translate(cr, hx, hx < cx ? cy + 4 : cy + 3);
        cairo_rotate(cr, -0.4);
        cairo_scale(cr, 2.6, 1.9);
        Circle(cr, 0, 0, 1);
        cairo_restore(cr);
    }
    cairo_rectangle(cr, cx - 3.2, cy - 5, 1.3, 9);
    cairo_rectangle(cr, cx + 5.8, cy - 6, 1.3, 9);
    Polygon(cr,
            {{cx - 3.2, cy - 5}, {cx + 7.1, cy - 6}, {cx + 7.1, cy - 3.8}, {cx - 3.2, cy - 2.8}});
    SetColour(cr, Shade(kBrass).dark);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The cheeks: the blocks of the case at both ends of the keyboard, with rounded tops.
void Cheeks(cairo_t* cr)
{
    for (const auto& [x0, x1] :
         {std::pair{kSideLeft, kKeysLeft - 1}, std::pair{kKeysRight + 1, kSideRight}}) {
        const auto cheek = [=](cairo_t* g) {
            RoundedRect(g, x0, kSideTop, x1 - x0, kKeysBottom + 4 - kSideTop, 9);
        };
        SoftShadow(cr, cheek, x0 < 400 ? 2 : -2, 2, 4, 0.4);
        Lacquered(cr, cheek, kSideTop, kSideTop + 70, 1.5);
        Line(cr, x0 + 7, kSideTop + 2.5, x1 - 7, kSideTop + 2.5, Hex(0xa3a9bc, 0.8), 1.4);
        Reflections(cr, cheek, kSideTop, kSlipBottom, {{x0 + 4, 6}}, 0.08);
    }
}

// The lower part of the case: the lower board with two panels, the legs with brass castors,
// and the three pedals.
void LowerCase(cairo_t* cr)
{
    GroundShadow(cr, 430, kFloor + 2, 380, 7, 0.45);
    const auto lower = [](cairo_t* g) {
        cairo_rectangle(g, kSideLeft + 12, kSlipBottom - 4, kSideRight - kSideLeft - 24,
                        kFloor - 8 - kSlipBottom + 4);
    };
    Lacquered(cr, lower, kSlipBottom, kFloor, 1.5);
    // Two tall panels in the lower board, sunken, with their brass inlay.
    for (const auto& [x0, x1] : {std::pair{124.0, 414.0}, {446.0, 736.0}}) {
        const auto panel = [=](cairo_t* g) { RoundedRect(g, x0, 442, x1 - x0, 58, 9); };
        cairo_new_path(cr);
        panel(cr);
        SetVertical(cr, 442, Hex(0x30354a), 500, Hex(0x383d52));
        cairo_fill(cr);
        InnerShadow(cr, panel, 3, 0.5);
        cairo_new_path(cr);
        RoundedRect(cr, x0 + 5, 447, x1 - x0 - 10, 48, 6);
        SetColour(cr, Hex(kBrass, 0.45));
        StrokeWidth(cr, 1);
        Reflections(cr, panel, 442, 500, {{x0 + 30, 26}, {x0 + 64, 8}}, 0.05);
    }
    // The toe board along the floor.
    const auto toe = [](cairo_t* g) {
        RoundedRect(g, kSideLeft + 8, kFloor - 14, kSideRight - kSideLeft - 16, 12, 3);
    };
    Lacquered(cr, toe, kFloor - 14, kFloor - 2, 1.4);
    // The legs under the cheeks: turned columns with a brass castor at the foot.
    const SShade& brass = Shade(kBrass);
    for (const double cx : {(kSideLeft + kKeysLeft) / 2, (kKeysRight + kSideRight) / 2}) {
        const auto leg = [=](cairo_t* g) {
            RoundedRect(g, cx - 11, kSlipBottom - 2, 22, kFloor - 10 - kSlipBottom, 5);
            RoundedRect(g, cx - 14, kSlipBottom - 2, 28, 8, 3);
            RoundedRect(g, cx - 14, kFloor - 20, 28, 10, 3);
        };
        SoftShadow(cr, leg, 0, 2, 4, 0.4);
        Blob(cr, leg, Shade(kLacquer), kSlipBottom, kFloor - 10, 1.5);
        Line(cr, cx - 6, kSlipBottom + 10, cx - 6, kFloor - 26, Hex(palette::kWhite, 0.16), 3);
        ShadedSurface(
            cr, [=](cairo_t* g) { Ellipse(g, cx, kFloor - 5, 9, 5); }, brass, kFloor - 10, kFloor,
            1.2);
    }
    // The three pedals in their box.
    const auto box = [](cairo_t* g) { RoundedRect(g, 382, 500, 96, 14, 5); };
    Lacquered(cr, box, 500, 514, 1.4);
    for (const double px : {400.0, 430.0, 460.0}) {
        const auto pedal = [=](cairo_t* g) {
            cairo_move_to(g, px - 5, 505);
            cairo_line_to(g, px + 5, 505);
            cairo_line_to(g, px + 7.5, 518);
            cairo_curve_to(g, px + 7.5, 521, px - 7.5, 521, px - 7.5, 518);
            cairo_close_path(g);
        };
        SoftShadow(cr, pedal, 0, 2, 2, 0.4);
        ShadedSurface(cr, pedal, brass, 505, 520, 1.2);
    }
}

// The key slip: a lacquer rail across the front of the keys and the cheeks.
void KeySlip(cairo_t* cr)
{
    const auto slip = [](cairo_t* g) {
        RoundedRect(g, kSideLeft - 2, kKeysBottom, kSideRight - kSideLeft + 4,
                    kSlipBottom - kKeysBottom, 5);
    };
    SoftShadow(cr, slip, 0, 3, 5, 0.45);
    Lacquered(cr, slip, kKeysBottom, kSlipBottom, 1.5);
    Line(cr, kSideLeft + 4, kKeysBottom + 2.5, kSideRight - 4, kKeysBottom + 2.5,
         Hex(0xa3a9bc, 0.85), 1.4);
    Reflections(cr, slip, kKeysBottom, kSlipBottom, {{150, 40}, {205, 12}, {600, 30}}, 0.07);
}

// --- The room. ---

// A lilac wall with soft, wide stripes of wallpaper and a white skirting board on the floor.
void Wall(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, kFloor);
    Stops(cr, 0, kFloor, {{0, 0xe8e4fa}, {0.6, 0xf3eefa}, {1, 0xfbf3e9}});
    cairo_fill(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 20; i += 2) cairo_rectangle(cr, i * 40 + 12, 0, 16, kFloor);
    SetColour(cr, Hex(palette::kWhite, 0.28));
    cairo_fill(cr);
    // The light of the window on the wall.
    SetRadialFade(cr, 200, 110, 0, 200, 110, 260, Hex(palette::kWhite, 0.45));
    cairo_rectangle(cr, 0, 0, 800, kFloor);
    cairo_fill(cr);
    const auto skirting = [](cairo_t* g) { cairo_rectangle(g, -10, kFloor - 14, 820, 14); };
    ShadedSurface(cr, skirting, Shade(palette::kWhite), kFloor - 14, kFloor, 1.4);
}

// The wooden floor in long boards.
void Floor(cairo_t* cr)
{
    const SShade& wood = Shade(0xd39a62);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kFloor, 800, 600 - kFloor);
    SetVertical(cr, kFloor, wood.base, 600, Mix(wood.base, wood.dark, 0.2));
    cairo_fill(cr);
    SetVertical(cr, kFloor, Hex(palette::kInk, 0.2), kFloor + 8, Hex(palette::kInk, 0));
    cairo_rectangle(cr, 0, kFloor, 800, 8);
    cairo_fill(cr);
    cairo_new_path(cr);
    const double rows[] = {kFloor + 12, kFloor + 27, kFloor + 45, kFloor + 66};
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 0, rows[i]);
        cairo_line_to(cr, 800, rows[i]);
        const double top = i == 0 ? kFloor : rows[i - 1];
        for (double x = 60 + (i % 2) * 130; x < 800; x += 260) {
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x, rows[i]);
        }
    }
    SetColour(cr, WithAlpha(wood.dark, 0.45));
    StrokeWidth(cr, 1.2);
}

// The window on the left: a white frame round a fine day, with its bars and a sill.
void Window(cairo_t* cr)
{
    const double x = 118, y = 34, w = 164, h = 122;
    const auto frame = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, 10); };
    const auto opening = [=](cairo_t* g) { RoundedRect(g, x + 9, y + 9, w - 18, h - 18, 5); };
    SoftShadow(cr, frame, 0, 4, 7, 0.3);
    ShadedSurface(cr, frame, Shade(palette::kWhite), y, y + h, 2);
    cairo_save(cr);
    cairo_new_path(cr);
    opening(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    opening(cr);
    Stops(cr, y, y + h, {{0, 0x7cc8f0}, {0.75, 0xcdeefc}});
    cairo_fill(cr);
    Sun(cr, {x + 40, y + 36, 12, 9, {0.2, 0.09, 4, 6}});
    Cloud(cr, {x + 116, y + 40, 0.3}, 0.12);
    Hill(cr, {{x, y + h - 40}, {x + 70, y + h - 54}, {x + w, y + h - 38}}, Shade(0x9fd98a),
         y + h - 54, 1.5);
    Hill(cr, {{x, y + h - 22}, {x + 100, y + h - 34}, {x + w, y + h - 26}}, Shade(palette::kGrass),
         y + h - 34, 1.5);
    Tree(cr, x + 124, y + h - 26, 0.3, ETree::Young);
    cairo_restore(cr);
    InnerShadow(cr, opening, 3, 0.3);
    const SShade& white = Shade(palette::kWhite);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x + w / 2 - 3.5, y + 8, 7, h - 16, 2); }, white, y,
        y + h, 1.4);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x + 8, y + h * 0.45 - 3.5, w - 16, 7, 2); }, white,
        y + h * 0.45 - 4, y + h * 0.45 + 4, 1.4);
    const auto sill = [=](cairo_t* g) { RoundedRect(g, x - 10, y + h - 4, w + 20, 10, 4); };
    SoftShadow(cr, sill, 0, 4, 5, 0.3);
    ShadedSurface(cr, sill, white, y + h - 4, y + h + 6, 1.6);
}

// The curtains of the window, drawn back to both sides from a rod with round knobs.
void Curtains(cairo_t* cr)
{
    const SShade& cloth = Shade(0xf4a9c3);
    const double rodY = 24, left = 90, right = 310, bottom = 166;
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? left : right;
        // x across the curtain, from its outer edge (0) towards the window.
        const auto at = [=](double d) { return edge - side * d; };
        const auto drape = [=](cairo_t* g) {
            cairo_move_to(g, at(-4), rodY);
            cairo_line_to(g, at(40), rodY);
            cairo_curve_to(g, at(38), rodY + 40, at(26), rodY + 70, at(16), rodY + 92);
            cairo_curve_to(g, at(24), rodY + 108, at(30), bottom - 20, at(32), bottom);
            cairo_line_to(g, at(-4), bottom);
            cairo_close_path(g);
        };
        SoftShadow(cr, drape, side * -2, 3, 5, 0.3);
        ShadedSurface(cr, drape, cloth, rodY, bottom, 1.8);
        cairo_new_path(cr);
        for (const double d : {9.0, 21.0}) {
            cairo_move_to(cr, at(d), rodY + 4);
            cairo_curve_to(cr, at(d), rodY + 50, at(d * 0.6), rodY + 76, at(d * 0.45), rodY + 90);
            cairo_move_to(cr, at(d * 0.5), rodY + 98);
            cairo_curve_to(cr, at(d * 0.8), rodY + 114, at(d), bottom - 16, at(d * 1.1),
                           bottom - 2);
        }
        SetColour(cr, WithAlpha(cloth.dark, 0.4));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        StrokeWidth(cr, 1.2);
        // The tie-back.
        const double ty = rodY + 92;
        ShadedSurface(
            cr,
            [=](cairo_t* g) {
                RoundedRect(g, std::min(at(-3), at(19)), ty - 3, std::abs(at(19) - at(-3)), 6, 3);
            },
            Shade(palette::kPurple), ty - 3, ty + 3, 1.2);
    }
    const SShade& rod = Shade(palette::kWood);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, left - 10, rodY - 5, right - left + 20, 6, 3); }, rod,
        rodY - 5, rodY + 1, 1.3);
    for (const double kx : {left - 12, right + 12}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { Circle(g, kx, rodY - 2, 5); }, rod, rodY - 7, rodY + 3, 1.3);
    }
}

// A framed picture of a little bluebird singing on a branch, on the wall on the right.
void BirdPicture(cairo_t* cr)
{
    const double x = 566, y = 46, w = 112, h = 86;
    const auto frame = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, 8); };
    const auto inside = [=](cairo_t* g) { RoundedRect(g, x + 8, y + 8, w - 16, h - 16, 3); };
    SoftShadow(cr, frame, 0, 4, 6, 0.3);
    ShadedSurface(cr, frame, Shade(palette::kWood), y, y + h, 1.8);
    cairo_save(cr);
    cairo_new_path(cr);
    inside(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    inside(cr);
    SetVertical(cr, y, Hex(0xfffaf0), y + h, Hex(0xf5ecd8));
    cairo_fill(cr);
    // The branch with two leaves.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + 62);
    cairo_curve_to(cr, x + 40, y + 56, x + 70, y + 62, x + w, y + 54);
    SetColour(cr, Hex(0x8a5a34));
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (const auto& [lx, ly, a] : {std::tuple{x + 22, y + 60, -0.5}, {x + 82, y + 58, 0.4}}) {
        const auto leaf = [=](cairo_t* g) {
            cairo_save(g);
            cairo_translate(g, lx, ly);
            cairo_rotate(g, a);
            cairo_move_to(g, 0, 0);
            cairo_curve_to(g, -4, -5, -3, -11, 0, -13);
            cairo_curve_to(g, 3, -11, 4, -5, 0, 0);
            cairo_close_path(g);
            cairo_restore(g);
        };
        ShadedSurface(cr, leaf, Shade(palette::kGreen), ly - 13, ly, 1);
    }
    // The bird: a round blue body with a lighter breast, a wing, a tail, an eye and a beak.
    const double bx = x + 50, by = y + 46;
    const SShade& blue = Shade(palette::kBlue);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{bx - 10, by + 2}, {bx - 22, by - 4}, {bx - 20, by + 6}});
        },
        blue, by - 4, by + 6, 1.2);
    const auto body = [=](cairo_t* g) { Ellipse(g, bx, by, 13, 11); };
    ShadedSurface(cr, body, blue, by - 11, by + 11, 1.4);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, bx + 6, by + 5, 9, 7); }, Hex(0xfbd3a0));
    cairo_restore(cr);
    ShadedSurface(
        cr, [=](cairo_t* g) { Ellipse(g, bx - 3, by + 1, 7, 5); }, Shade(0x2f74bd), by - 4, by + 6,
        1);
    Disc(cr, bx + 6, by - 4, 1.8, Hex(palette::kInk), Hex(palette::kInk), 0);
    Fill(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{bx + 12, by - 4}, {bx + 19, by - 2}, {bx + 12, by}});
        },
        Hex(palette::kOrange));
    Line(cr, bx - 2, by + 10, bx - 3, by + 14, Hex(palette::kOrange), 1.4);
    Line(cr, bx + 3, by + 10, bx + 3, by + 14, Hex(palette::kOrange), 1.4);
    Note(cr, bx + 30, by - 12, 4.2, palette::kPink, false);
    cairo_restore(cr);
    InnerShadow(cr, inside, 2, 0.3);
}

// Music notes drifting up from the piano, a few twinkles between them.
void Notes(cairo_t* cr)
{
    Note(cr, 372, 78, 7.5, palette::kBlue, false);
    Note(cr, 424, 50, 7.5, palette::kPink, true);
    Note(cr, 500, 86, 7.5, palette::kGreen, false);
    Note(cr, 326, 116, 6.5, palette::kPurple, false);
    Twinkle(cr, 470, 30, 6, Shade(palette::kYellow).base);
    Twinkle(cr, 350, 38, 5, Shade(palette::kYellow).base);
    Twinkle(cr, 536, 118, 4.5, Shade(palette::kYellow).base);
}

// The open music book standing on the fallboard: two cream pages with staves and notes on a
// purple cover.
void MusicBook(cairo_t* cr)
{
    const double mid = 430, foot = kFallTop + 2, top = 124;
    const auto cover = [=](cairo_t* g) {
        Polygon(g, {{mid - 88, top + 6},
                    {mid, top + 2},
                    {mid + 88, top + 6},
                    {mid + 90, foot},
                    {mid - 90, foot}});
    };
    SoftShadow(cr, cover, 0, 3, 5, 0.35);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ShadedSurface(cr, cover, Shade(palette::kPurple), top, foot, 1.6);
    cairo_restore(cr);
    for (const double side : {-1.0, 1.0}) {
        const auto page = [=](cairo_t* g) {
            cairo_move_to(g, mid, top + 8);
            cairo_curve_to(g, mid + side * 28, top + 2, mid + side * 56, top + 4, mid + side * 82,
                           top + 10);
            cairo_line_to(g, mid + side * 84, foot - 4);
            cairo_curve_to(g, mid + side * 56, foot - 8, mid + side * 28, foot - 10, mid, foot - 3);
            cairo_close_path(g);
        };
        cairo_new_path(cr);
        page(cr);
        SetVertical(cr, top, Hex(0xfffcf3), foot, Hex(0xf4ead5));
        cairo_fill_preserve(cr);
        SetColour(cr, Shade(palette::kCream).dark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Two staves on each page with a few notes on them.
        cairo_save(cr);
        cairo_new_path(cr);
        page(cr);
        cairo_clip(cr);
        for (int staff = 0; staff < 2; ++staff) {
            const double sy = top + 24 + staff * 34;
            cairo_new_path(cr);
            for (int line = 0; line < 5; ++line) {
                const double ly = sy + line * 4.5;
                cairo_move_to(cr, mid + side * 8, ly);
                cairo_line_to(cr, mid + side * 76, ly + 2);
            }
            SetColour(cr, Hex(0x9aa3b5, 0.9));
            StrokeWidth(cr, 0.9);
            for (int n = 0; n < 5; ++n) {
                const double nx = mid + side * (18 + n * 12);
                const double ny = sy + 2 + ((n * 3 + staff * 2 + (side > 0 ? 1 : 0)) % 5) * 3.5;
                cairo_new_path(cr);
                cairo_save(cr);
                cairo_translate(cr, nx, ny);
                cairo_rotate(cr, -0.4);
                cairo_scale(cr, 2.6, 1.9);
                Circle(cr, 0, 0, 1);
                cairo_restore(cr);
                SetColour(cr, Hex(palette::kSlate));
                cairo_fill(cr);
                Line(cr, nx + 2.3, ny, nx + 2.3, ny - 12, Hex(palette::kSlate), 1);
            }
        }
        cairo_restore(cr);
    }
    Line(cr, mid, top + 8, mid, foot - 3, Hex(0xd9ccb0), 1.4);
    // The rail the book stands on.
    const auto rail = [=](cairo_t* g) { RoundedRect(g, mid - 100, foot - 4, 200, 7, 3); };
    Lacquered(cr, rail, foot - 4, foot + 3, 1.2);
}

// A wooden metronome standing on the lid, its pendulum swung to one side.
void Metronome(cairo_t* cr, double x, double y)
{
    const SShade& wood = Shade(0xc0663a);
    const auto body = [=](cairo_t* g) {
        Polygon(g, {{x - 24, y}, {x - 9, y - 62}, {x + 9, y - 62}, {x + 24, y}});
    };
    GroundShadow(cr, x, y, 28, 3, 0.35);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ShadedSurface(cr, body, wood, y - 62, y, 1.8);
    cairo_restore(cr);
    const auto face = [=](cairo_t* g) {
        Polygon(g, {{x - 15, y - 10}, {x - 6, y - 54}, {x + 6, y - 54}, {x + 15, y - 10}});
    };
    cairo_new_path(cr);
    face(cr);
    SetVertical(cr, y - 54, Hex(0xfff8e7), y - 10, Hex(0xf2e3c2));
    cairo_fill(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        const double ty = y - 48 + i * 6;
        cairo_move_to(cr, x - 2.5, ty);
        cairo_line_to(cr, x + 2.5, ty);
    }
    SetColour(cr, Hex(0xb9a57c));
    StrokeWidth(cr, 1);
    // The pendulum, leaning to the right, with its brass weight.
    const double px = x + 10, py = y - 52;
    Line(cr, x, y - 12, px, py, Hex(palette::kSlate), 1.8);
    const SShade& brass = Shade(kBrass);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            cairo_save(g);
            cairo_translate(g, x + 6.5, y - 37);
            cairo_rotate(g, 0.21);
            RoundedRect(g, -4, -3.5, 8, 7, 2);
            cairo_restore(g);
        },
        brass, y - 41, y - 33, 1);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 26, y - 8, 52, 8, 3); }, wood, y - 8, y, 1.6);
    Gloss(cr, body, x - 20, y - 62, 20, 50, 0.25);
}

// A potted plant on the lid, its leaves fanning out.
void Plant(cairo_t* cr, double x, double y)
{
    const SShade& leaf = Shade(palette::kLeaf);
    const SShade& light = Shade(palette::kGrass);
    GroundShadow(cr, x, y, 22, 3, 0.35);
    for (const auto& [angle, length, lighter] : {std::tuple{-1.0, 36.0, false},
                                                 {0.95, 34.0, false},
                                                 {-0.45, 44.0, true},
                                                 {0.4, 42.0, true},
                                                 {0.0, 50.0, false}}) {
        const double a = angle, l = length;
        const auto leafPath = [=](cairo_t* g) { PlantLeafPath(g, x, y - 26, a, l, 0.34, 0.22); };
        ShadedSurface(cr, leafPath, lighter ? light : leaf, y - 26 - l, y - 26, 1.4);
    }
    const SShade& pot = Shade(palette::kTeal);
    const double top = y - 28;
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{x - 15, top + 5}, {x + 15, top + 5}, {x + 11, y}, {x - 11, y}});
        },
        pot, top, y, 1.6);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x - 17, top, 34, 8, 2); }, pot, top, top + 8, 1.6);
}

// The background: the music room with the piano, its keyboard where the game plays it.
void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Wall(cr);
    Floor(cr);
    Window(cr);
    Curtains(cr);
    BirdPicture(cr);
    Notes(cr);
    UpperCase(cr);
    Metronome(cr, kMetronomeX, kLidTop);
    Plant(cr, kPlantX, kLidTop);
    Fallboard(cr);
    MusicBook(cr);
    LowerCase(cr);
    Keyboard(cr);
    Cheeks(cr);
    KeySlip(cr);
}

// --- The lit keys. ---

// White key k pressed and lit, where it lies on the background: golden and glowing, a little
// deeper in the shade of the felt, its front edge lower, with the black keys' shadows on it
// and cut out where they cover it, so they stay as they are.
void LitKey(cairo_t* cr, const SCanvas& c)
{
    const int k = c.param;
    cairo_translate(cr, -kKeyX[k], -kKeysTop);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const SShade& gold = Shade(palette::kYellow);
    const double l = KeyLeft(k), r = KeyLeft(k + 1);
    // The left edge of the key's narrow top, between the black keys.
    const double narrowLeft = BlackAfter(k - 1) ? l + kBlackHalf : l;
    const double narrowRight = BlackAfter(k) ? r - kBlackHalf : r;
    const auto key = [k](cairo_t* g) {
        WhiteKeyPath(g, k, kGap, 0.5, kKeysTop - 2, kKeysBottom - 0.5, 4);
    };
    const auto blacks = [k](cairo_t* g) { BlackKeysPath(g, k, kKeysTop - 10, 3.5); };
    // A warm glow round the key, kept off the black keys.
    SoftGlow(cr, key, 0, 0, 2, Hex(0xffdf5c, 0.95));
    Cut(cr, [&] {
        cairo_new_path(cr);
        blacks(cr);
        cairo_fill(cr);
    });
    // The golden top, deepest under the felt and brightest towards the front.
    cairo_new_path(cr);
    key(cr);
    Stops(cr, kKeysTop, kKeysBottom,
          {{0, 0xf59b23}, {0.2, 0xffbf2a}, {0.6, 0xffd23f}, {1, 0xffdc62}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    key(cr);
    cairo_clip(cr);
    // The light from within, round the middle of the key.
    SetRadialFade(cr, KeyCentre(k), 340, 0, KeyCentre(k), 340, 70, Hex(0xfff4c0, 0.45));
    cairo_paint(cr);
    FeltShade(cr, l, r, 16, 0.3);
    BlackKeyShadows(cr, k);
    // The front edge, lower than at rest since the key is down.
    cairo_new_path(cr);
    cairo_rectangle(cr, l, kFrontTop + 4, kKeyWidth, kKeysBottom - kFrontTop - 4);
    SetVertical(cr, kFrontTop + 4, gold.base, kKeysBottom, Mix(gold.base, gold.dark, 0.3));
    cairo_fill(cr);
    Line(cr, l + 3, kFrontTop + 4.5, r - 3, kFrontTop + 4.5, WithAlpha(gold.dark, 0.45), 1);
    // A gleam down the left side of the key.
    Line(cr, narrowLeft + 5, kKeysTop + 16, narrowLeft + 5, kBlackBottom - 6,
         Hex(palette::kWhite, 0.55), 2.2);
    Line(cr, l + 5, kBlackBottom + 8, l + 5, kFrontTop - 6, Hex(palette::kWhite, 0.55), 2.2);
    cairo_restore(cr);
    cairo_new_path(cr);
    key(cr);
    SetColour(cr, gold.dark);
    StrokeWidth(cr, 1.3);
    // Two twinkles of light on the narrow top.
    const double mid = (narrowLeft + narrowRight) / 2;
    Twinkle(cr, mid + 3, kKeysTop + 40, 6.5, Hex(palette::kWhite, 0.95));
    Twinkle(cr, mid - 5, kKeysTop + 60, 3.5, Hex(palette::kWhite, 0.85));
}

// --- The scene of the game's button on the day menu. ---

void PianoScene(cairo_t* cr)
{
    Stops(cr, 0, 56, {{0, 0xe7e9ff}, {1, 0xfff8e7}});
    cairo_paint(cr);
    Note(cr, 18, 42, 4.2, palette::kBlue, false);
    Note(cr, 56, 34, 4.2, palette::kPink, true);
    Note(cr, 106, 44, 4.2, palette::kGreen, false);
    Twinkle(cr, 44, 14, 3.5, Shade(palette::kYellow).base);
    Twinkle(cr, 96, 12, 3, Shade(palette::kYellow).base);
    // The piano's body above the keys: black lacquer with a gloss, and the red felt.
    const SShade& lacquer = Shade(0x3a3f55);
    const auto case_ = [](cairo_t* g) { cairo_rectangle(g, -2, 52, kSceneWidth + 4, 20); };
    SoftShadow(cr, case_, 0, -2, 4, 0.3);
    ShadedSurface(cr, case_, lacquer, 52, 72, 1.2);
    Line(cr, 0, 55, kSceneWidth, 55, WithAlpha(lacquer.light, 0.8), 1.2);
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 58, kSceneWidth, 6); },
        Hex(palette::kWhite, 0.12));
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, 0, 69.5, kSceneWidth, 3); }, Hex(0xb8323d));
    // The white keys; the fifth is pressed and lit.
    const double keyTop = 72, keyBottom = 124, keyWidth = 20;
    Fill(
        cr,
        [=](cairo_t* g) {
            cairo_rectangle(g, -2, keyTop, kSceneWidth + 4, kSceneHeight - keyTop + 2);
        },
        lacquer.dark);
    for (int i = 0; i < 7; ++i) {
        const double x = i * keyWidth;
        const bool lit = i == 4;
        const SShade& key = lit ? Shade(palette::kYellow) : Shade(0xf4f6fa);
        const auto path = [=](cairo_t* g) {
            RoundedRect(g, x + 0.6, keyTop - 4, keyWidth - 1.2,
                        keyBottom - keyTop + 4 + (lit ? 1 : 0), 3);
        };
        if (lit) SoftGlow(cr, path, 0, 0, 6, Hex(0xfff2a0, 0.9));
        cairo_new_path(cr);
        path(cr);
        SetVertical(cr, keyTop, lit ? key.light : Hex(palette::kWhite), keyBottom,
                    lit ? key.base : Hex(0xe6eaf1));
        cairo_fill_preserve(cr);
        SetColour(cr, lit ? key.dark : Hex(0x9aa3b5));
        StrokeWidth(cr, 1);
    }
    Fill(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 68, kSceneWidth + 4, 4); }, Hex(0xb8323d));
    // The black keys between C-D, D-E, F-G, G-A and A-B.
    for (const int after : {1, 2, 4, 5, 6}) {
        const double x = after * keyWidth - 6;
        const auto path = [=](cairo_t* g) { RoundedRect(g, x, keyTop - 3, 12, 36, 2); };
        SoftShadow(cr, path, 1.5, 2, 3, 0.35);
        ShadedSurface(cr, path, Shade(0x2c3142), keyTop, keyTop + 33, 1);
        Fill(
            cr, [=](cairo_t* g) { RoundedRect(g, x + 2, keyTop + 24, 8, 7, 1.5); }, Hex(0x596070));
        Line(cr, x + 3.5, keyTop + 2, x + 3.5, keyTop + 20, Hex(palette::kWhite, 0.35), 1.2);
    }
}

// The rows: the background, the hit area, the fourteen lit keys "key00.png" to "key13.png",
// each as wide as LitWidth, and the game's button on the day menu.
std::vector<std::vector<SPicture>> Rows()
{
    std::vector<std::vector<SPicture>> rows = {
        Picture("gfx\\piano\\background.png", 800, 600, Background),
        Picture("gfx\\piano\\hitarea.png", 800, 600, HitArea),
        GameButton<kFrame, PianoScene>(6),
    };
    AddKeyRows(rows, "gfx\\piano\\", LitKey);
    return rows;
}

const CPictureTable kPiano(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures
