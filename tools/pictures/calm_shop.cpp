// The Shop game's calm pictures of "gfx2\shop\": a quiet shop front in muted colours with its
// display window and the two rails the garments hang from, the ten garments on their hangers
// drawn as clean flat shapes (each plain and picked, with a tick), and the plain curtain of the
// window in six frames from closed to open.
//
// A curtain hides the window while a voice names the colours of garments one after another;
// then it opens and the player clicks the garments of those colours in the order heard. The
// game shows five garments in one row or ten in two: the first row from (175, 105), the second
// from (180, 240), each garment the width of its picture and 10 pixels right of the one before
// it, and 3 pixels lower. Every garment hangs by the hook of its hanger (x 42, y 5.5 of its
// picture) from a rail, so the background draws two rails running down by the same 3 pixels a
// garment. A garment's whole picture is where it is clicked, so each fills its picture, and
// garment k is plainly the colour the voice calls k: red, blue, yellow, green, orange, purple,
// pink, brown, black and white. The curtain stands over the window at (160, 50). The frame of
// the game covers the edge of the picture and the panel below y 564.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calm.h"
#include "shop_shapes.h"

namespace pictures::calm {

namespace {

using namespace shop;

// --- Shapes. ---

// A closed shape through the corners, each corner rounded by its radius (at most half of
// either edge beside it).
void RoundedShape(cairo_t* cr, const std::vector<SCorner>& corners)
{
    const size_t n = corners.size();
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < n; ++i) {
        const SCorner& a = corners[(i + n - 1) % n];
        const SCorner& v = corners[i];
        const SCorner& b = corners[(i + 1) % n];
        const double la = std::hypot(a.x - v.x, a.y - v.y), lb = std::hypot(b.x - v.x, b.y - v.y);
        const double r = std::min({v.r, la / 2, lb / 2});
        if (r <= 0) {
            if (i == 0) {
                cairo_move_to(cr, v.x, v.y);
            } else {
                cairo_line_to(cr, v.x, v.y);
            }
            continue;
        }
        const double ax = v.x + (a.x - v.x) / la * r, ay = v.y + (a.y - v.y) / la * r;
        const double bx = v.x + (b.x - v.x) / lb * r, by = v.y + (b.y - v.y) / lb * r;
        if (i == 0) {
            cairo_move_to(cr, ax, ay);
        } else {
            cairo_line_to(cr, ax, ay);
        }
        cairo_curve_to(cr, ax + (v.x - ax) * 0.6, ay + (v.y - ay) * 0.6, bx + (v.x - bx) * 0.6,
                       by + (v.y - by) * 0.6, bx, by);
    }
    cairo_close_path(cr);
}

// --- The garments. ---

// Adds a path and its mirror image across the middle.
void WithMirror(cairo_t* cr, const PathFn& path)
{
    BothSides(cr, [&] { path(cr); });
}

// The tones of one cloth: the flat fill, its one shade step (bands, cuffs, pockets), the
// lines of seams and edges inside the garment, the inside seen at the neck, and a lighter
// trim.
struct SCloth {
    SColour base, shade, line, inside, trim;
};

SCloth ClothOf(uint32_t rgb)
{
    const SColour base = Hex(rgb), ink = Hex(palette::kInk);
    return {base, Mix(base, ink, 0.14), Mix(base, ink, 0.45), Mix(base, ink, 0.35),
            Mix(base, Hex(palette::kPaper), 0.4)};
}

// The ten garments' colours, in the order the voice names them: muted, but each plainly
// itself.
SCloth GarmentCloth(int k)
{
    switch (k) {
        case 0:
            return ClothOf(0xc2443e);  // red
        case 1:
            return ClothOf(0x4a70aa);  // blue
        case 2:
            return ClothOf(0xe6c64c);  // yellow
        case 3:
            return ClothOf(0x57995a);  // green
        case 4:
            return ClothOf(0xe08a3a);  // orange
        case 5:
            return ClothOf(0x7c58a0);  // purple
        case 6:
            return ClothOf(0xe291b0);  // pink
        case 7:
            return ClothOf(0x7e573a);  // brown
        case 8:
            // Black: its seams lighter than the cloth, so the cut still shows.
            return {Hex(0x34383e), Hex(0x2a2d33), Hex(0x626973), Hex(0x202328), Hex(0x4c525b)};
        default:
            // White: the seams in a light grey.
            return {Hex(0xf5f3ee), Hex(0xe3e0d9), Hex(0xaab1b8), Hex(0xd2d4d2), Hex(0xffffff)};
    }
}

// Fills the path flat and edges it in the cloth's line (a piece lying on the garment).
void Piece(cairo_t* cr, const PathFn& path, SColour fill, const SCloth& cloth, double width = 1.1)
{
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, cloth.line);
    StrokeWidth(cr, width);
}

// Strokes the current path as a seam or an edge of the cloth.
void Seam(cairo_t* cr, const SCloth& cloth, double width = 1.1)
{
    SetColour(cr, cloth.line);
    StrokeWidth(cr, width);
}

// The light behind a picked garment and the soft shadow every garment casts on the back of
// the window.
void Under(cairo_t* cr, const PathFn& silhouette, bool picked)
{
    if (picked) {
        // A warm light over the picture, fading out before its edges.
        cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        const SColour warm = Hex(palette::kLight);
        cairo_pattern_add_color_stop_rgba(light, 0, warm.r, warm.g, warm.b, 0.95);
        cairo_pattern_add_color_stop_rgba(light, 0.75, warm.r, warm.g, warm.b, 0.8);
        cairo_pattern_add_color_stop_rgba(light, 1, warm.r, warm.g, warm.b, 0);
        FillGarmentLight(cr, light);
        LitGlow(cr, silhouette, 7);
        LitGlow(cr, silhouette, 3);
    }
    SoftShadow(cr, silhouette, 1.5, 2.5, 3, picked ? 0.12 : 0.2);
}

// Draws the garment's pieces (draw) and then its one ink outline round the silhouette, under
// the pieces, so that only its outer half shows.
void Outlined(cairo_t* cr, const PathFn& silhouette, const std::function<void()>& draw)
{
    cairo_push_group(cr);
    draw();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    cairo_new_path(cr);
    silhouette(cr);
    SetColour(cr, Hex(palette::kInk));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeWidth(cr, 3);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

const SColour kWire = Hex(0x5e6873);
const SColour kHangerWood = Hex(palette::kWood);

// The hanger's hook of wire: over the rail at the top of the picture (its middle at y 5.5)
// and down into the garment to bottom.
void Hook(cairo_t* cr, double bottom)
{
    cairo_save(cr);
    cairo_new_path(cr);
    HookPath(cr, bottom);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, kWire);
    StrokeWidth(cr, 2);
    cairo_restore(cr);
}

// The curved wooden hanger of a dress, behind its shoulders.
void WoodenHanger(cairo_t* cr)
{
    cairo_save(cr);
    cairo_new_path(cr);
    HangerBarPath(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Hex(palette::kInk));
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    SetColour(cr, kHangerWood);
    StrokeWidth(cr, 3.4);
    cairo_restore(cr);
    Hook(cr, 15);
}

// The straight hanger of a skirt, its clips biting the waistband (drawn by Clips after it).
void ClipHanger(cairo_t* cr)
{
    Hook(cr, 13);
    Flat(
        cr, [](cairo_t* g) { RoundedRect(g, 8, 12.5, 68, 5.5, 2.5); }, kHangerWood, 1.3);
}

void Clips(cairo_t* cr, double left, double right, double bottom)
{
    for (const double x : {left, right}) {
        Flat(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 4, 14, 8, bottom - 14, 1.5); }, Hex(0xaeb5bc),
            1.2);
    }
}

// The round neckline of a top: the inside of its back, from x0 to x1 dipping to dip, and the
// band round it.
void RoundNeck(cairo_t* cr, const SCloth& cloth, double x0, double x1, double top, double dip,
               double band)
{
    Fill(
        cr, [=](cairo_t* g) { NeckInsidePath(g, x0, x1, top, dip); }, cloth.inside);
    cairo_new_path(cr);
    NecklinePath(cr, x0, x1, top, dip);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, cloth.line);
    cairo_set_line_width(cr, band + 1.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, cloth.shade);
    StrokeWidth(cr, band);
    cairo_restore(cr);
}

// A long sleeve hanging beside the body, from the shoulder to its cuff (right side; the left
// is its mirror image).
void SleevePath(cairo_t* cr, double shoulder, double cuffBottom)
{
    RoundedShape(cr, LongSleeve(shoulder, cuffBottom));
}

void Sleeve(cairo_t* cr, const SCloth& cloth, double shoulder, double cuffTop, double cuffBottom)
{
    Piece(
        cr, [=](cairo_t* g) { SleevePath(g, shoulder, cuffBottom); }, cloth.base, cloth);
    // The cuff, one shade darker.
    Piece(
        cr,
        [=](cairo_t* g) {
            RoundedShape(g, {{68.4, cuffTop, 0.5},
                             {80.1, cuffTop, 0.5},
                             {80.5, cuffBottom, 2},
                             {68, cuffBottom, 2}});
        },
        cloth.shade, cloth);
}

void BothSleevesPath(cairo_t* cr, double shoulder, double cuffBottom)
{
    WithMirror(cr, [=](cairo_t* g) { SleevePath(g, shoulder, cuffBottom); });
}

// A band along the hem of a top from x0 to x1, one shade darker.
void HemBand(cairo_t* cr, const SCloth& cloth, double x0, double x1, double top, double bottom)
{
    Piece(
        cr, [=](cairo_t* g) { RoundedRect(g, x0, top, x1 - x0, bottom - top, 2.5); }, cloth.shade,
        cloth);
}

// A round button in the cloth's trim.
void Button(cairo_t* cr, double x, double y, double r, SColour fill, const SCloth& cloth)
{
    Piece(
        cr, [=](cairo_t* g) { Circle(g, x, y, r); }, fill, cloth, 1);
}

// A top with long sleeves, most with a band along the hem: the outline of its body, with more
// (a hood) and the sleeves, the band from hemX0 to hemX1, the
// sleeves from the shoulder at x shoulder with their cuffs from cuffTop to cuffBottom, and the
// foot of its hook.
struct SLongSleeved {
    PathFn body;
    PathFn more = nullptr;
    double hemX0 = 0, hemX1 = 0, hemTop = 0, hemBottom = 0;  // no band where hemX1 is 0
    double shoulder, cuffTop, cuffBottom, hook;
};

// Draws the top: its light and shadow, then inside its outline the body and the hem band,
// front (pockets, under the sleeves), the sleeves and rest; then the hook.
void LongSleevedTop(cairo_t* cr, const SCloth& cloth, bool picked, const SLongSleeved& top,
                    const std::function<void()>& rest, const std::function<void()>& front = {})
{
    const auto all = [&](cairo_t* g) {
        top.body(g);
        if (top.more) top.more(g);
        BothSleevesPath(g, top.shoulder, top.cuffBottom);
    };
    Under(cr, all, picked);
    Outlined(cr, all, [&] {
        Fill(cr, top.body, cloth.base);
        if (top.hemX1 > 0) HemBand(cr, cloth, top.hemX0, top.hemX1, top.hemTop, top.hemBottom);
        if (front) front();
        BothSides(cr, [&] { Sleeve(cr, cloth, top.shoulder, top.cuffTop, top.cuffBottom); });
        rest();
    });
    Hook(cr, top.hook);
}

// 0: a red T-shirt.
void TShirt(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto body = [](cairo_t* g) { RoundedShape(g, TShirtBody(81, 38)); };
    Under(cr, body, picked);
    Outlined(cr, body, [&] {
        Fill(cr, body, cloth.base);
        RoundNeck(cr, cloth, 33.5, 50.5, 16.8, 25, 2.4);
        BothSides(cr, [&] {
            // The hem of the sleeve and the seam under the arm.
            cairo_new_path(cr);
            cairo_move_to(cr, 77.6, 36.6);
            cairo_line_to(cr, 70.4, 47.2);
            Seam(cr, cloth);
            cairo_new_path(cr);
            cairo_move_to(cr, 66.2, 45.5);
            cairo_line_to(cr, 62.5, 40.5);
            Seam(cr, cloth, 1);
        });
        cairo_new_path(cr);
        cairo_move_to(cr, 18, 104.5);
        cairo_line_to(cr, 66, 104.5);
        Seam(cr, cloth);
    });
    Hook(cr, 18.5);
}

// 1: a blue jumper with ribbed cuffs and hem.
void Jumper(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const SLongSleeved top = {.body = [](cairo_t* g) { RoundedShape(g, TopBody(66.5, 66, 112)); },
                              .hemX0 = 18,
                              .hemX1 = 66,
                              .hemTop = 100,
                              .hemBottom = 111.5,
                              .shoulder = 62.5,
                              .cuffTop = 98,
                              .cuffBottom = 109,
                              .hook = 19.5};
    LongSleevedTop(cr, cloth, picked, top, [&] {
        // The ribs of the hem and the cuffs.
        cairo_new_path(cr);
        for (double x = 23; x < 63; x += 5) {
            cairo_move_to(cr, x, 103);
            cairo_line_to(cr, x, 108.5);
        }
        WithMirror(cr, [](cairo_t* g) {
            for (const double x : {71.5, 74.5, 77.5}) {
                cairo_move_to(g, x, 100.5);
                cairo_line_to(g, x, 106.5);
            }
        });
        Seam(cr, cloth, 0.9);
        RoundNeck(cr, cloth, 32.5, 51.5, 17.2, 25.5, 3.2);
    });
}

// 2: a yellow sleeveless summer dress on a wooden hanger, with a band at the waist.
void SummerDress(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto dress = [](cairo_t* g) {
        RoundedShape(g, Mirrored({{kAxis, 27, 0},
                                  {46.5, 23, 4},
                                  {48, 16.5, 1},
                                  {55, 16.5, 1.5},
                                  {59, 34, 5},
                                  {54.5, 53, 4},
                                  {78, 114, 3},
                                  {kAxis, 118, 0}}));
    };
    const auto hanger = [](cairo_t* g) {
        cairo_move_to(g, 6, 27);
        cairo_curve_to(g, 20, 20, 32, 13.5, kAxis, 13.5);
        cairo_curve_to(g, 52, 13.5, 64, 20, 78, 27);
        cairo_line_to(g, 78, 31);
        cairo_line_to(g, 6, 31);
        cairo_close_path(g);
    };
    Under(
        cr,
        [&](cairo_t* g) {
            dress(g);
            hanger(g);
        },
        picked);
    WoodenHanger(cr);
    Outlined(cr, dress, [&] {
        Fill(cr, dress, cloth.base);
        // The inside of the back above the scooped neck.
        Fill(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, 37.5, 23);
                cairo_curve_to(g, 39, 26, 45, 26, 46.5, 23);
                cairo_curve_to(g, 47, 20, 47.5, 18, 48, 16.5);
                cairo_line_to(g, 36, 16.5);
                cairo_curve_to(g, 36.5, 18, 37, 20, 37.5, 23);
                cairo_close_path(g);
            },
            cloth.inside);
        // The waist band.
        Piece(
            cr,
            [](cairo_t* g) {
                RoundedShape(g,
                             {{29.4, 51, 0.5}, {54.6, 51, 0.5}, {55.8, 58, 0.5}, {28.2, 58, 0.5}});
            },
            cloth.shade, cloth);
        // The folds of the skirt.
        cairo_new_path(cr);
        for (const auto& [x0, x1] : {std::pair{35.0, 24.0}, {49.0, 60.0}}) {
            cairo_move_to(cr, x0, 64);
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, 80, x1, 94, x1, 110);
        }
        cairo_move_to(cr, kAxis, 66);
        cairo_line_to(cr, kAxis, 112);
        Seam(cr, cloth, 1);
    });
}

// 3: a green hoodie: the hood lying on its back, a pocket and ribbed cuffs.
void Hoodie(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto hood = [](cairo_t* g) {
        cairo_new_sub_path(g);
        HoodPath(g);
    };
    const SLongSleeved top = {.body = [](cairo_t* g) { RoundedShape(g, HoodieBody()); },
                              .more = hood,
                              .hemX0 = 18.5,
                              .hemX1 = 65.5,
                              .hemTop = 103,
                              .hemBottom = 112.5,
                              .shoulder = 63,
                              .cuffTop = 99,
                              .cuffBottom = 110,
                              .hook = 20};
    LongSleevedTop(
        cr, cloth, picked, top,
        [&] {
            // The hood and the inside of it round the neck.
            Piece(cr, hood, cloth.base, cloth);
            Fill(cr, HoodInsidePath, cloth.inside);
            // The drawstrings.
            cairo_new_path(cr);
            WithMirror(cr, [](cairo_t* g) {
                cairo_move_to(g, 47, 31.5);
                cairo_curve_to(g, 48, 38, 47.5, 46, 48.5, 53);
            });
            cairo_save(cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            SetColour(cr, cloth.trim);
            StrokeWidth(cr, 2);
            cairo_restore(cr);
        },
        [&] {
            // The pocket across the front.
            Piece(
                cr, [](cairo_t* g) { RoundedShape(g, HoodiePocket()); }, cloth.shade, cloth);
        });
}

// 4: an orange cardigan: a V-neck, buttons down its front, pockets and ribbed cuffs.
void Cardigan(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const SLongSleeved top = {.body = [](cairo_t* g) { RoundedShape(g, TopBody(66.5, 66, 112)); },
                              .hemX0 = 18,
                              .hemX1 = 66,
                              .hemTop = 101,
                              .hemBottom = 111.5,
                              .shoulder = 62.5,
                              .cuffTop = 98,
                              .cuffBottom = 108,
                              .hook = 19};
    LongSleevedTop(
        cr, cloth, picked, top,
        [&] {
            // The V-neck, the band round it and down the front.
            Fill(
                cr,
                [](cairo_t* g) {
                    Polygon(g, {{34, 17}, {50, 17}, {kAxis, 46}});
                },
                cloth.inside);
            cairo_new_path(cr);
            cairo_move_to(cr, 33.5, 17);
            cairo_line_to(cr, kAxis, 47);
            cairo_line_to(cr, 50.5, 17);
            cairo_move_to(cr, kAxis, 47);
            cairo_line_to(cr, kAxis, 111.5);
            cairo_save(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            SetColour(cr, cloth.line);
            cairo_set_line_width(cr, 4.4);
            cairo_stroke_preserve(cr);
            SetColour(cr, cloth.shade);
            StrokeWidth(cr, 2.8);
            cairo_restore(cr);
            for (const double y : {55.0, 67.0, 79.0, 91.0})
                Button(cr, kAxis, y, 2.4, cloth.trim, cloth);
        },
        [&] {
            // The pockets.
            BothSides(cr, [&] {
                Piece(
                    cr, [](cairo_t* g) { RoundedRect(g, 22, 78, 14, 14, 2); }, cloth.shade, cloth);
            });
        });
}

// 5: a purple dress with short sleeves and a belt.
void BeltedDress(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto dress = [](cairo_t* g) {
        RoundedShape(g, Mirrored({{kAxis, 17, 0},
                                  {50, 17, 1.5},
                                  {58, 20, 3},
                                  {59.5, 40, 4},
                                  {55.5, 55, 3},
                                  {75, 116, 3},
                                  {kAxis, 119, 0}}));
    };
    const auto sleeve = [](cairo_t* g) {
        RoundedShape(g,
                     {{55, 18.5, 3}, {64.5, 21, 6}, {73, 38, 3}, {66.5, 43.5, 2}, {58.5, 39, 2}});
    };
    const auto all = [&](cairo_t* g) {
        dress(g);
        WithMirror(g, sleeve);
    };
    Under(cr, all, picked);
    Outlined(cr, all, [&] {
        Fill(cr, dress, cloth.base);
        BothSides(cr, [&] {
            Piece(cr, sleeve, cloth.base, cloth);
            cairo_new_path(cr);
            cairo_move_to(cr, 70.4, 36.8);
            cairo_line_to(cr, 65, 40.6);
            Seam(cr, cloth);
        });
        RoundNeck(cr, cloth, 34, 50, 17, 25, 2.2);
        // The belt with its buckle.
        Piece(
            cr,
            [](cairo_t* g) {
                RoundedShape(g,
                             {{27.6, 52, 0.5}, {56.4, 52, 0.5}, {56.9, 59, 0.5}, {27.1, 59, 0.5}});
            },
            cloth.shade, cloth);
        cairo_new_path(cr);
        RoundedRect(cr, 38, 50.5, 8, 10, 1.5);
        SetColour(cr, cloth.trim);
        StrokeWidth(cr, 1.8);
        // The folds of the skirt.
        cairo_new_path(cr);
        for (const auto& [x0, x1] : {std::pair{34.0, 24.0}, {50.0, 60.0}}) {
            cairo_move_to(cr, x0, 66);
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, 82, x1, 96, x1, 110);
        }
        Seam(cr, cloth, 1);
    });
    Hook(cr, 19);
}

// 6: a pink pleated skirt on a clip hanger.
void Skirt(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto skirt = [](cairo_t* g) {
        cairo_new_sub_path(g);
        cairo_move_to(g, 21.5, 27);
        cairo_line_to(g, 62.5, 27);
        cairo_line_to(g, 76.5, 112);
        cairo_curve_to(g, 66, 117, 18, 117, 7.5, 112);
        cairo_close_path(g);
    };
    const auto band = [](cairo_t* g) {
        RoundedShape(g, {{21, 19.5, 2}, {63, 19.5, 2}, {63.5, 28.5, 1}, {20.5, 28.5, 1}});
    };
    const auto all = [&](cairo_t* g) {
        skirt(g);
        band(g);
    };
    Under(cr, all, picked);
    ClipHanger(cr);
    Outlined(cr, all, [&] {
        Fill(cr, skirt, cloth.base);
        // The pleats, fanning out from the waist.
        cairo_new_path(cr);
        for (int i = 1; i < 6; ++i) {
            const double top = 21.5 + i * 41.0 / 6, bottom = 7.5 + i * 69.0 / 6;
            cairo_move_to(cr, top, 30);
            cairo_line_to(cr, bottom, 113.5 + 2 * std::sin(M_PI * i / 6));
        }
        Seam(cr, cloth, 1);
        Piece(cr, band, cloth.shade, cloth);
    });
    Clips(cr, 25, 59, 29.5);
}

// The lapels of a coat or a jacket round the inside of its neck, down to the front at low.
void Lapels(cairo_t* cr, const SCloth& cloth, double low)
{
    Fill(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{34, 17}, {50, 17}, {kAxis, low - 4}});
        },
        cloth.inside);
    BothSides(cr, [&] {
        Piece(
            cr,
            [=](cairo_t* g) {
                RoundedShape(g, {{kAxis + 1, low - 6, 1},
                                 {49.5, 16.8, 1.5},
                                 {57, 20.5, 2},
                                 {55.5, 28.5, 1},
                                 {51.5, 29.5, 1},
                                 {kAxis + 4, low + 2, 1.5}});
            },
            cloth.base, cloth, 1.2);
    });
}

// 7: a long brown coat, double-breasted, with pocket flaps.
void Coat(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const SLongSleeved top = {.body = [](cairo_t* g) { RoundedShape(g, TopBody(67.5, 68.5, 122)); },
                              .shoulder = 63,
                              .cuffTop = 96,
                              .cuffBottom = 106,
                              .hook = 19};
    LongSleevedTop(
        cr, cloth, picked, top, [&] { Lapels(cr, cloth, 44); },
        [&] {
            // The front edge, buttoned over to the right.
            cairo_new_path(cr);
            cairo_move_to(cr, 46, 48);
            cairo_line_to(cr, 46, 121.5);
            Seam(cr, cloth, 1.3);
            for (const double y : {58.0, 74.0, 90.0}) {
                for (const double x : {35.5, 54.5}) Button(cr, x, y, 2.8, cloth.shade, cloth);
            }
            for (const double x : {18.5, 51.5}) {
                Piece(
                    cr, [=](cairo_t* g) { RoundedRect(g, x, 96, 14, 6, 1.5); }, cloth.shade, cloth);
            }
        });
}

// 8: a black jacket with lapels, two buttons and pocket flaps.
void Jacket(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const SLongSleeved top = {.body = [](cairo_t* g) { RoundedShape(g, TopBody(67, 67, 104)); },
                              .shoulder = 62.5,
                              .cuffTop = 94,
                              .cuffBottom = 99,
                              .hook = 19};
    LongSleevedTop(
        cr, cloth, picked, top, [&] { Lapels(cr, cloth, 48); },
        [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, 44.5, 50);
            cairo_line_to(cr, 44.5, 97);
            cairo_curve_to(cr, 44.5, 100, 45.5, 102, 47.5, 103.5);
            Seam(cr, cloth, 1.2);
            for (const double y : {64.0, 80.0}) Button(cr, 40, y, 2.6, cloth.trim, cloth);
            for (const double x : {19.5, 50.5}) {
                Piece(
                    cr, [=](cairo_t* g) { RoundedRect(g, x, 82, 14, 5.5, 1.5); }, cloth.shade,
                    cloth);
            }
            // The breast pocket.
            cairo_new_path(cr);
            cairo_move_to(cr, 51, 49);
            cairo_line_to(cr, 62, 50);
            Seam(cr, cloth, 1.4);
        });
}

// 9: a white shirt with a pointed collar, buttons down its front, a pocket and cuffs.
void Shirt(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const SLongSleeved top = {.body = [](cairo_t* g) { RoundedShape(g, ShirtBody()); },
                              .shoulder = 61.5,
                              .cuffTop = 93,
                              .cuffBottom = 103,
                              .hook = 19};
    LongSleevedTop(
        cr, cloth, picked, top,
        [&] {
            // The collar: the band behind the neck and the two points.
            Fill(
                cr,
                [](cairo_t* g) {
                    Polygon(g, {{35, 17}, {49, 17}, {kAxis, 25}});
                },
                cloth.inside);
            BothSides(cr, [&] {
                Piece(
                    cr,
                    [](cairo_t* g) {
                        RoundedShape(
                            g, {{kAxis + 0.5, 24, 1}, {48.5, 15.5, 2}, {55, 18, 2}, {51.5, 31, 1}});
                    },
                    cloth.base, cloth, 1.2);
            });
        },
        [&] {
            // The button strip and its buttons.
            cairo_new_path(cr);
            cairo_move_to(cr, 39, 26);
            cairo_line_to(cr, 39, 114);
            cairo_move_to(cr, 45, 26);
            cairo_line_to(cr, 45, 114.5);
            Seam(cr, cloth, 1);
            for (double y = 36; y < 110; y += 15) Button(cr, kAxis, y, 1.9, cloth.base, cloth);
            Piece(
                cr, [](cairo_t* g) { RoundedRect(g, 50, 40, 12, 13, 2); }, cloth.base, cloth);
        });
}

using GarmentFn = void (*)(cairo_t*, const SCloth&, bool);
constexpr GarmentFn kGarments[10] = {TShirt,      Jumper, SummerDress, Hoodie, Cardigan,
                                     BeltedDress, Skirt,  Coat,        Jacket, Shirt};

// The mark of a picked garment in its top right corner: a green disc with a white tick, in a
// pale ring that sets it off from any garment.
void Tick(cairo_t* cr)
{
    const double x = 70, y = 17, r = 11;
    Flat(
        cr, [=](cairo_t* g) { Circle(g, x, y, r + 1.8); }, palette::kPaper, 1.5);
    Flat(
        cr, [=](cairo_t* g) { Circle(g, x, y, r - 0.8); }, 0x3f8a57, 0);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 5.2, y + 0.4);
    cairo_line_to(cr, x - 1.6, y + 4.4);
    cairo_line_to(cr, x + 5.4, y - 4.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Hex(palette::kPaper));
    StrokeWidth(cr, 3.2);
    cairo_restore(cr);
}

// --- The shop front. ---

constexpr uint32_t kWall = 0xe6e0d4;        // the plaster of the front
constexpr uint32_t kPaint = 0x70857d;       // the painted woodwork: frames, door, panels
constexpr uint32_t kWindowBack = 0xd3d8d7;  // the calm back of the display window
constexpr uint32_t kRail = 0x8f98a0;        // the rails and their rods

SColour PaintEdge()
{
    return Mix(Hex(kPaint), Hex(palette::kInk), 0.45);
}

// A surface of the painted woodwork, edged a little darker.
void Painted(cairo_t* cr, const PathFn& path, SColour fill)
{
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, PaintEdge());
    StrokeWidth(cr, 1.3);
}

// The back of the display window: a calm grey, faint panels, a pale plinth along its foot,
// the two rails and the rods that carry them.
void WindowInside(cairo_t* cr)
{
    cairo_new_path(cr);
    WindowBackPath(cr);
    SetVertical(cr, kWindowTop, Hex(0xdde1df), kWindowBottom, Hex(kWindowBack));
    cairo_fill(cr);
    // Faint tall panels on the back wall.
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        RoundedRect(cr, kWindowLeft + 10 + i * 120, kWindowTop + 14, 110, 300, 4);
    }
    SetColour(cr, Hex(0xbfc6c6, 0.5));
    StrokeWidth(cr, 1.2);
    // The plinth of the display.
    cairo_new_path(cr);
    PlinthPath(cr);
    SetColour(cr, Hex(palette::kSand));
    cairo_fill(cr);
    Line(cr, kWindowLeft, kPlinth, kWindowRight, kPlinth, Hex(0xb9ab92), 1.2);
    const SColour rail = Hex(kRail), railEdge = Mix(Hex(kRail), Hex(palette::kInk), 0.45);
    // The rods from the top of the window, between the garments.
    for (const double x : {266.0, 548.0}) {
        const double bottom = RailY(1, x);
        Flat(
            cr, [=](cairo_t* g) { cairo_rectangle(g, x - 1.5, kWindowTop - 4, 3, bottom - 46); },
            rail, 0);
        Line(cr, x + 1.5, kWindowTop, x + 1.5, bottom, WithAlpha(railEdge, 0.6), 0.8);
    }
    // The rails with their soft shadows and their brackets at both ends.
    for (int row = 0; row < 2; ++row) {
        const double x0 = kRailLeft, x1 = kRailRight;
        const double y0 = RailY(row, x0), y1 = RailY(row, x1);
        const auto bar = [=](cairo_t* g) { RailPath(g, row); };
        SoftShadow(cr, bar, 0, 4, 3, 0.14);
        cairo_new_path(cr);
        bar(cr);
        SetColour(cr, rail);
        cairo_fill_preserve(cr);
        SetColour(cr, railEdge);
        StrokeWidth(cr, 1);
        for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y1}}) {
            const double left = x < 400 ? x - 6 : x - 2;
            cairo_new_path(cr);
            RoundedRect(cr, left, y - 5, 8, 10, 2);
            SetColour(cr, rail);
            cairo_fill_preserve(cr);
            SetColour(cr, railEdge);
            StrokeWidth(cr, 1);
        }
    }
}

// The frame of the window round the opening, with a pale lip just round the glass, and the
// sill.
void WindowFrame(cairo_t* cr)
{
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    const auto frame = [](cairo_t* g) {
        RoundedRect(g, kFrameLeft, kFrameTop, kFrameRight - kFrameLeft, kFrameBottom - kFrameTop,
                    4);
        cairo_rectangle(g, kWindowLeft - 6, kWindowTop - 6, kWindowRight - kWindowLeft + 12,
                        kWindowBottom - kWindowTop + 12);
    };
    SoftShadow(cr, frame, 0, 3, 5, 0.16);
    Painted(cr, frame, Hex(kPaint));
    // The pale lip round the glass.
    cairo_new_path(cr);
    cairo_rectangle(cr, kWindowLeft - 6, kWindowTop - 6, kWindowRight - kWindowLeft + 12,
                    kWindowBottom - kWindowTop + 12);
    cairo_rectangle(cr, kWindowLeft, kWindowTop, kWindowRight - kWindowLeft,
                    kWindowBottom - kWindowTop);
    SetColour(cr, Hex(palette::kLinen));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, kWindowLeft, kWindowTop, kWindowRight - kWindowLeft,
                    kWindowBottom - kWindowTop);
    SetColour(cr, Hex(0xb5b0a4));
    StrokeWidth(cr, 1);
    // The sill.
    const auto sill = [](cairo_t* g) {
        RoundedRect(g, kFrameLeft - 10, kFrameBottom - 4, kFrameRight - kFrameLeft + 20, 14, 3);
    };
    SoftShadow(cr, sill, 0, 4, 4, 0.18);
    cairo_new_path(cr);
    sill(cr);
    SetColour(cr, Hex(0xd9d2c4));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xa49c8d));
    StrokeWidth(cr, 1.2);
    Line(cr, kFrameLeft - 7, kFrameBottom - 1, kFrameRight + 7, kFrameBottom - 1, Hex(0xebe6dc),
         1.4);
}

// The awning over the front: broad, quiet stripes and a straight edge.
void Awning(cairo_t* cr)
{
    constexpr double kEdge = 28, kStripe = 40;
    const auto awning = [](cairo_t* g) { cairo_rectangle(g, -4, -4, 808, kEdge + 4); };
    SoftShadow(cr, awning, 0, 4, 5, 0.16);
    Fill(cr, awning, Hex(0xe4ddcf));
    cairo_new_path(cr);
    for (int i = 0; i < 20; i += 2) cairo_rectangle(cr, i * kStripe, -4, kStripe, kEdge + 4);
    SetColour(cr, Hex(0xa3b3aa));
    cairo_fill(cr);
    // The hem band along its foot, one step darker.
    cairo_new_path(cr);
    cairo_rectangle(cr, -4, kEdge - 7, 808, 7);
    SetColour(cr, Hex(palette::kInk, 0.08));
    cairo_fill(cr);
    Line(cr, -4, kEdge, 804, kEdge, PaintEdge(), 1.2);
}

// The sign of the shop over the door, hanging from the awning: a round board with a hanger on
// it, the shop's sign without words.
void Sign(cairo_t* cr)
{
    const double cx = 733, cy = 88, r = 30;
    for (const double x : {cx - 18, cx + 18}) {
        Line(cr, x, 28, x, cy - std::sqrt(r * r - (x - cx) * (x - cx)) + 2, PaintEdge(), 1.4);
    }
    Painted(
        cr, [=](cairo_t* g) { Circle(g, cx, cy, r); }, Hex(kPaint));
    Flat(
        cr, [=](cairo_t* g) { Circle(g, cx, cy, r - 5); }, Hex(palette::kLinen), 0);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 12, 3.5, M_PI * 5 / 6, 2 * M_PI);
    cairo_curve_to(cr, cx + 3.5, cy - 9, cx, cy - 9, cx, cy - 6);
    cairo_line_to(cr, cx + 15, cy + 7);
    cairo_line_to(cr, cx - 15, cy + 7);
    cairo_close_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, PaintEdge());
    StrokeWidth(cr, 2.4);
    cairo_restore(cr);
}

// The door of the shop at the right: a painted frame, a glass pane with the pale shop inside,
// a handle, and a mat before it.
void Door(cairo_t* cr)
{
    const double x0 = 686, x1 = 780, top = 136;
    SoftShadow(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x0 - 8, top - 8, x1 - x0 + 16, kPavement - top); },
        0, 3, 5, 0.16);
    Painted(
        cr,
        [=](cairo_t* g) { cairo_rectangle(g, x0 - 8, top - 8, x1 - x0 + 16, kPavement - top + 8); },
        Hex(kPaint));
    const SColour leaf = Mix(Hex(kPaint), Hex(palette::kPaper), 0.12);
    Painted(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x0, top, x1 - x0, kPavement - top); }, leaf);
    // The glass, with a rail of clothes inside.
    const auto glass = [=](cairo_t* g) {
        cairo_rectangle(g, x0 + 12, top + 14, x1 - x0 - 24, 196);
    };
    Fill(cr, glass, Hex(0xdbe0de));
    cairo_save(cr);
    cairo_new_path(cr);
    glass(cr);
    cairo_clip(cr);
    Line(cr, x0 + 10, top + 70, x1 - 10, top + 70, Hex(0xb3babd), 2);
    const uint32_t shirts[] = {0xc9b6b2, 0xb4bfcc, 0xd6cfb2, 0xb7c6b4};
    for (int i = 0; i < 4; ++i) {
        const double x = x0 + 24 + i * 15;
        Fill(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 6, top + 72, 12, 34, 2); }, Hex(shirts[i]));
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    glass(cr);
    SetColour(cr, PaintEdge());
    StrokeWidth(cr, 1.3);
    // The panel below the glass, one step darker.
    Painted(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x0 + 12, top + 226, x1 - x0 - 24, 96); },
        Mix(Hex(kPaint), Hex(palette::kInk), 0.1));
    // The handle and the kick plate.
    const SColour brass = Hex(0xc7ab74), brassEdge = Hex(0x8c7750);
    for (const auto& [x, y, w, h] :
         {std::array{x0 + 5, top + 186, 5.0, 40.0}, {x0 + 4, kPavement - 15, x1 - x0 - 8, 10.0}}) {
        cairo_new_path(cr);
        RoundedRect(cr, x, y, w, h, 2);
        SetColour(cr, brass);
        cairo_fill_preserve(cr);
        SetColour(cr, brassEdge);
        StrokeWidth(cr, 1.1);
    }
}

// Shelves set into the wall at the left, behind glass: folded jumpers, hats and boxes, all in
// quiet colours that stay behind the garments of the window.
void Shelves(cairo_t* cr)
{
    const double x0 = kShelvesLeft, x1 = kShelvesRight, top = kShelvesTop, bottom = kShelvesBottom;
    SoftShadow(
        cr,
        [=](cairo_t* g) { cairo_rectangle(g, x0 - 9, top - 9, x1 - x0 + 18, bottom - top + 18); },
        0, 3, 5, 0.16);
    Painted(
        cr,
        [=](cairo_t* g) { cairo_rectangle(g, x0 - 9, top - 9, x1 - x0 + 18, bottom - top + 18); },
        Hex(kPaint));
    const auto inside = [=](cairo_t* g) { cairo_rectangle(g, x0, top, x1 - x0, bottom - top); };
    Fill(cr, inside, Hex(0xdcdcd5));
    const SColour edge = Hex(0xa7a396);
    const auto soft = [&](const PathFn& path, uint32_t fill) {
        cairo_new_path(cr);
        path(cr);
        SetColour(cr, Hex(fill));
        cairo_fill_preserve(cr);
        SetColour(cr, edge);
        StrokeWidth(cr, 1);
    };
    // The boards.
    for (const double y : kBoards) {
        soft([=](cairo_t* g) { cairo_rectangle(g, x0, y, x1 - x0, 6); }, 0xc3ab8c);
    }
    // Folded jumpers on the top board, a rolled scarf beside them.
    const uint32_t jumpers[] = {0xb9c3cb, 0xd5c2bd, 0xc3ccb8};
    for (int i = 0; i < 3; ++i) {
        const double y = 172 - 12 * (i + 1), w = 54 - i * 2, x = 50 - w / 2 + i;
        soft([=](cairo_t* g) { RoundedRect(g, x, y, w, 12, 3); }, jumpers[i]);
    }
    soft([](cairo_t* g) { Circle(g, 104, 160, 12); }, 0xd6c2a6);
    cairo_new_path(cr);
    Circle(cr, 104, 160, 6.5);
    SetColour(cr, edge);
    StrokeWidth(cr, 1);
    // A sun hat and a cap on the middle board.
    soft([](cairo_t* g) { Ellipse(g, 52, 258, 27, 5); }, 0xdccfae);
    soft(
        [](cairo_t* g) {
            cairo_move_to(g, 39, 256);
            cairo_curve_to(g, 39, 238, 65, 238, 65, 256);
            cairo_close_path(g);
        },
        0xdccfae);
    soft(
        [](cairo_t* g) {
            cairo_move_to(g, 92, 261);
            cairo_curve_to(g, 92, 241, 118, 241, 118, 261);
            cairo_line_to(g, 80, 261);
            cairo_close_path(g);
        },
        0xb8c1cd);
    // Boxes and a bag on the lower boards.
    soft([](cairo_t* g) { cairo_rectangle(g, 34, 322, 40, 30); }, 0xd4c6b0);
    soft([](cairo_t* g) { cairo_rectangle(g, 80, 332, 36, 20); }, 0xc4cbc3);
    Line(cr, 34, 330, 74, 330, edge, 1);
    cairo_new_path(cr);
    cairo_arc(cr, 52, 374, 8, M_PI, 2 * M_PI);
    SetColour(cr, edge);
    StrokeWidth(cr, 1.4);
    soft([](cairo_t* g) { cairo_rectangle(g, 38, 372, 28, 24); }, 0xd8c9c6);
    cairo_new_path(cr);
    inside(cr);
    SetColour(cr, PaintEdge());
    StrokeWidth(cr, 1.3);
}

// The wall under the window: painted panels between the sill and the pavement.
void Stallriser(cairo_t* cr)
{
    const double top = kStallriserTop, x0 = kFrameLeft, x1 = kFrameRight;
    Painted(
        cr, [=](cairo_t* g) { cairo_rectangle(g, x0, top, x1 - x0, kPavement - top); },
        Hex(kPaint));
    for (int i = 0; i < 3; ++i) {
        const double w = kPanelWidth, x = PanelLeft(i);
        Painted(
            cr, [=](cairo_t* g) { RoundedRect(g, x, top + 12, w, kPavement - top - 24, 3); },
            Mix(Hex(kPaint), Hex(palette::kInk), 0.1));
    }
}

// The pavement of flags in front of the shop.
void Pavement(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kPavement, 800, 600 - kPavement);
    SetVertical(cr, kPavement, Hex(0xd2ccc1), 600, Hex(0xc8c1b5));
    cairo_fill(cr);
    cairo_new_path(cr);
    FlagJointsPath(cr);
    SetColour(cr, Hex(0xb3ab9e));
    StrokeWidth(cr, 1.1);
    Line(cr, 0, kPavement, 800, kPavement, Hex(0xa9a193), 1.4);
    // The mat before the door.
    Flat(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{690, 482}, {776, 482}, {786, 498}, {680, 498}});
        },
        Hex(0xa58a74), 0);
}

// A plant in a plain pot on the pavement beside the door.
void Plant(cairo_t* cr, double cx, double ground)
{
    GroundShadow(cr, cx + 2, ground, 24, 3.5, 0.2);
    const SColour leafEdge = Mix(Hex(palette::kMoss), Hex(palette::kInk), 0.35);
    for (const auto& [angle, length, colour] : {std::tuple{-2.2, 30.0, palette::kMoss},
                                                {-0.9, 30.0, palette::kMoss},
                                                {-1.85, 36.0, palette::kSage},
                                                {-1.25, 36.0, palette::kSage},
                                                {-1.57, 40.0, palette::kMoss}}) {
        cairo_save(cr);
        cairo_translate(cr, cx, ground - 28);
        cairo_rotate(cr, angle);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, length * 0.3, -8, length * 0.8, -7, length, 0);
        cairo_curve_to(cr, length * 0.8, 7, length * 0.3, 8, 0, 0);
        SetColour(cr, Hex(colour));
        cairo_fill_preserve(cr);
        SetColour(cr, leafEdge);
        StrokeWidth(cr, 1.1);
        cairo_restore(cr);
    }
    const SColour clay = Hex(0xb98a70), clayEdge = Mix(clay, Hex(palette::kInk), 0.4);
    for (const auto& path :
         {PathFn([=](cairo_t* g) {
              Polygon(g, {{cx - 19, ground - 28},
                          {cx + 19, ground - 28},
                          {cx + 14, ground},
                          {cx - 14, ground}});
          }),
          PathFn([=](cairo_t* g) { cairo_rectangle(g, cx - 22, ground - 32, 44, 8); })}) {
        cairo_new_path(cr);
        path(cr);
        SetColour(cr, clay);
        cairo_fill_preserve(cr);
        SetColour(cr, clayEdge);
        StrokeWidth(cr, 1.2);
    }
}

// The background: the wall under the awning, the display window with its frame, the shelves
// at the left, the sign and the door at the right, and the pavement.
void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, kPavement);
    SetVertical(cr, 0, Hex(kWall), kPavement, Mix(Hex(kWall), Hex(palette::kStone), 0.5));
    cairo_fill(cr);
    Pavement(cr);
    WindowInside(cr);
    WindowFrame(cr);
    Stallriser(cr);
    Shelves(cr);
    Door(cr);
    Awning(cr);
    Sign(cr);
    Plant(cr, 628, 514);
}

// --- The curtain. ---

constexpr double kPelmet = 30;  // the depth of the straight pelmet along the top
constexpr double kTie = 226;    // the height of the tie-backs, below the lower rail

const SColour kCloth = Hex(0x7a8a9c), kClothFold = Hex(0x718195), kPelmetCloth = Hex(0x65768a);
SColour CurtainEdge()
{
    return Mix(kCloth, Hex(palette::kInk), 0.5);
}

// The inner edge of the left half of the curtain fully drawn back, from the top down: a slim,
// gathered drape that leaves the garments free, tied in at kTie and spreading a little at its
// foot.
constexpr SDrape kDrawnBack[] = {{0, 30},    {44, 20},  {64, 14}, {200, 13},
                                 {kTie, 10}, {318, 12}, {340, 20}};

// The inner edge of the left half at height y and opening t (0 closed, 1 open).
double Edge(double y, double t)
{
    return DrapeEdge(kDrawnBack, y, t);
}

// The number of folds in a half: the cloth gathers into fewer, narrower folds as it is drawn
// back.
int Folds(double t)
{
    return static_cast<int>(std::lround(7 - 4 * t));
}

// The foot of the left half at the fraction u of its width: each fold hangs a little lower
// than the cloth between the folds.
double FootY(double u, int folds)
{
    return kCurtainHeight - 5 + 2.5 * (0.5 + 0.5 * std::cos(2 * M_PI * (u * folds - 0.5)));
}

// The x of the fraction u of the left half's width at height y.
double HalfX(double y, double t, double u)
{
    return -4 + (Edge(y, t) + 4) * u;
}

// The outline of the left half (mirrored for the right).
void HalfPath(cairo_t* cr, double t)
{
    const int folds = Folds(t);
    const double foot = kCurtainHeight - 5;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -4, -4);
    for (double y = -4; y < foot; y += 4) cairo_line_to(cr, HalfX(y, t, 1), y);
    for (double u = 1; u >= 0; u -= 0.01) cairo_line_to(cr, HalfX(foot, t, u), FootY(u, folds));
    cairo_line_to(cr, -4, FootY(0, folds));
    cairo_close_path(cr);
}

// The left half of the curtain at opening t: flat cloth with its folds a shade darker, a hem
// band, and when it is drawn back, the band that ties it.
void CurtainHalf(cairo_t* cr, double t)
{
    const auto half = [t](cairo_t* g) { HalfPath(g, t); };
    SoftShadow(cr, half, 3, 2, 4, 0.18);
    Fill(cr, half, kCloth);
    const int folds = Folds(t);
    cairo_save(cr);
    cairo_new_path(cr);
    half(cr);
    cairo_clip(cr);
    // The folds: darker bands between the crests, closing up as the cloth is drawn back.
    cairo_new_path(cr);
    for (int k = 0; k < folds; ++k) {
        // Not all alike: some a little wider than others.
        const double u0 = (k + 0.66 + 0.08 * std::sin(k * 2.3 + 0.7)) / folds;
        const double u1 = (k + 1.0) / folds;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, HalfX(-4, t, u0), -4);
        for (double y = -4; y <= kCurtainHeight; y += 4) cairo_line_to(cr, HalfX(y, t, u0), y);
        for (double y = kCurtainHeight; y >= -4; y -= 4) cairo_line_to(cr, HalfX(y, t, u1), y);
        cairo_close_path(cr);
    }
    SetColour(cr, kClothFold);
    cairo_fill(cr);
    // The hem band, following the foot.
    cairo_new_path(cr);
    for (double u = 0; u <= 1.001; u += 0.01) {
        cairo_line_to(cr, HalfX(kCurtainHeight, t, u), FootY(u, folds) - 9);
    }
    SetColour(cr, CurtainEdge());
    StrokeWidth(cr, 1);
    cairo_restore(cr);
    cairo_new_path(cr);
    half(cr);
    SetColour(cr, CurtainEdge());
    StrokeWidth(cr, 1.4);
    if (t < 0.7) return;
    // The tie-back: a plain band round the gathered drape.
    const double w = Edge(kTie, t) + 3;
    Flat(
        cr, [=](cairo_t* g) { RoundedRect(g, -6, kTie - 4, w + 6, 8, 3); }, Hex(palette::kLinen),
        1.2);
}

// The pelmet along the top: a straight band of the cloth, a shade darker.
void CurtainPelmet(cairo_t* cr)
{
    const auto pelmet = [](cairo_t* g) {
        cairo_rectangle(g, -4, -4, kCurtainWidth + 8, kPelmet + 4);
    };
    SoftShadow(cr, pelmet, 0, 3, 4, 0.22);
    Fill(cr, pelmet, kPelmetCloth);
    Line(cr, -4, kPelmet - 6, kCurtainWidth + 4, kPelmet - 6, WithAlpha(kCloth, 0.9), 1.4);
    Line(cr, -4, kPelmet, kCurtainWidth + 4, kPelmet, CurtainEdge(), 1.4);
}

// Frame f of the curtain: closed in the first frame, its two halves drawn back to the sides
// step by step, and in the last only the slim tied drapes at the edges under the pelmet, with
// the window clear between them.
void Curtain(cairo_t* cr, const SCanvas& c)
{
    BothHalves(cr, Opening(c.frame, c.frames), CurtainHalf);
    CurtainPelmet(cr);
}

// The rows: the background, the ten garments plain ("a") and picked ("b"), and the curtain.
std::vector<std::vector<SPicture>> Rows()
{
    return ShopRows("gfx2\\shop", Background, Curtain,
                    GarmentPicture<kGarments, GarmentCloth, Tick>);
}

const CPictureTable kCalmShop(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures::calm
