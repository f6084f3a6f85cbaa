// The Shop game's pictures of "gfx\shop\": the front of a clothes shop with its display window,
// the ten garments of the window, each plain and picked, and the curtain of the window in six
// frames from closed to open; and the scene of its button on the day menu, "gfx\menu\game08a.png"
// to "game08c.png", in the tile of menu_tile.h: T-shirts in many colours on a clothes rail.
//
// A curtain hides the shop window while a voice names the colours of garments one after
// another; then it opens and the child clicks the garments of those colours in the order heard.
// The game shows five garments in one row or ten in two: the first row from (175, 105), the
// second from (180, 240), each garment the width of its picture and 10 pixels right of the one
// before it, and 3 pixels lower. Every garment hangs by the hook of its hanger from a rail at
// the top of its picture, so the background draws two rails running down by the same 3 pixels
// a garment. A garment's whole picture is where it is clicked, so each fills its picture, and
// garment k is plainly the colour the voice calls k: red, blue, yellow, green, orange, purple,
// pink, brown, black and white. The curtain stands over the window at (160, 50). The frame of
// the game covers the edge of the picture and the panel below y 564; the stop button stands in
// the top left corner.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "menu_tile.h"
#include "paint.h"
#include "scenery.h"
#include "shop_shapes.h"

namespace pictures {

namespace {

using namespace shop;

// The colour of the game's frame on its screen, and of the rim of its button.
constexpr uint32_t kFrame = 0xee8a2c;

void TShirt(cairo_t* cr, double x, double y, uint32_t colour, int emblem)
{
    const SShade& cloth = Shade(colour);
    const auto shirt = [=](cairo_t* g) {
        cairo_move_to(g, x - 5, y);
        cairo_curve_to(g, x - 3, y + 4, x + 3, y + 4, x + 5, y);
        cairo_line_to(g, x + 10.5, y + 1.5);
        cairo_line_to(g, x + 16.5, y + 9);
        cairo_line_to(g, x + 12, y + 14);
        cairo_line_to(g, x + 10, y + 12);
        cairo_line_to(g, x + 10.5, y + 36);
        cairo_curve_to(g, x + 4, y + 37, x - 4, y + 37, x - 10.5, y + 36);
        cairo_line_to(g, x - 10, y + 12);
        cairo_line_to(g, x - 12, y + 14);
        cairo_line_to(g, x - 16.5, y + 9);
        cairo_line_to(g, x - 10.5, y + 1.5);
        cairo_close_path(g);
    };
    SoftShadow(cr, shirt, 1, 2, 3, 0.3);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ShadedSurface(cr, shirt, cloth, y, y + 37, 1.2);
    cairo_restore(cr);
    // The collar band, the sleeve hems and a sign on the chest.
    cairo_new_path(cr);
    cairo_move_to(cr, x - 5, y);
    cairo_curve_to(cr, x - 3, y + 4, x + 3, y + 4, x + 5, y);
    SetColour(cr, cloth.light);
    StrokeWidth(cr, 1.8);
    for (const double side : {-1.0, 1.0}) {
        Line(cr, x + side * 14.8, y + 10.4, x + side * 12.6, y + 12.6, WithAlpha(cloth.dark, 0.6),
             0.8);
    }
    cairo_new_path(cr);
    if (emblem == 1) {
        StarPath(cr, x, y + 18, 5, 2.2, 5);
    } else if (emblem == 2) {
        Circle(cr, x, y + 18, 3.5);
    } else if (emblem == 3) {
        cairo_move_to(cr, x - 7, y + 17);
        cairo_line_to(cr, x + 7, y + 17);
        cairo_move_to(cr, x - 7, y + 21);
        cairo_line_to(cr, x + 7, y + 21);
    }
    if (emblem == 3) {
        SetColour(cr, WithAlpha(cloth.light, 0.95));
        StrokeWidth(cr, 2);
    } else if (emblem != 0) {
        SetColour(cr, Hex(palette::kWhite, 0.9));
        cairo_fill(cr);
    }
    // The hanger: the hook over the rail and the wire into the shoulders.
    cairo_new_path(cr);
    cairo_arc(cr, x, y - 8.5, 2.6, M_PI, 2.3 * M_PI);
    cairo_move_to(cr, x, y - 6);
    cairo_line_to(cr, x, y - 4);
    cairo_move_to(cr, x - 10, y + 1.5);
    cairo_line_to(cr, x, y - 4);
    cairo_line_to(cr, x + 10, y + 1.5);
    SetColour(cr, Hex(0x7d8799));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeWidth(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void ShopScene(cairo_t* cr)
{
    Stops(cr, 0, 116, {{0, 0xfff3df}, {1, 0xffe6c4}});
    cairo_paint(cr);
    const SShade& floor = Shade(0xd9a56a);
    ShadedSurface(
        cr, [](cairo_t* g) { cairo_rectangle(g, -2, 116, kSceneWidth + 4, 20); }, floor, 116,
        kSceneHeight, 1.2);
    // The rail on its two stands.
    const SShade& chrome = Shade(0xb3bdcc);
    for (const double x : {12.0, 128.0}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 1.8, 34, 3.6, 86, 1.5); }, chrome, 34, 120,
            0.9);
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 8, 118, 16, 4, 2); }, chrome, 118, 122, 0.9);
    }
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, 6, 32.5, 128, 4, 2); }, chrome, 32.5, 36.5, 0.9);
    Line(cr, 8, 33.6, 132, 33.6, Hex(palette::kWhite, 0.8), 0.8);
    const std::pair<uint32_t, int> shirts[] = {
        {palette::kRed, 1}, {palette::kBlue, 3}, {palette::kYellow, 2}, {palette::kGreen, 1}};
    for (int i = 0; i < 4; ++i) TShirt(cr, 27 + i * 29, 44, shirts[i].first, shirts[i].second);
    // A pile of folded jumpers on the floor.
    GroundShadow(cr, 70, 118, 20, 2.5, 0.35);
    const uint32_t pile[] = {palette::kPurple, palette::kTeal, palette::kPink};
    for (int i = 0; i < 3; ++i) {
        const double y = 110 - i * 7, w = 34 - i * 3, x = 70 - w / 2;
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x, y, w, 7.5, 2.5); }, Shade(pile[i]), y, y + 7.5,
            1);
        Line(cr, x + 3, y + 2.4, x + w - 3, y + 2.4, WithAlpha(Shade(pile[i]).light, 0.9), 1);
    }
    // The awning over the shop window: orange and cream stripes with a scalloped edge.
    const auto awning = [](cairo_t* g) {
        cairo_move_to(g, -2, -2);
        cairo_line_to(g, kSceneWidth + 2, -2);
        cairo_line_to(g, kSceneWidth + 2, 16);
        const double w = 14;
        for (int i = 9; i >= 0; --i) cairo_arc(g, i * w + w / 2, 16, w / 2, 0, M_PI);
        cairo_close_path(g);
    };
    SoftShadow(cr, awning, 0, 3, 4, 0.35);
    ShadedSurface(cr, awning, Shade(palette::kCream), -2, 23, 1.2);
    cairo_save(cr);
    cairo_new_path(cr);
    awning(cr);
    cairo_clip(cr);
    for (int i = 0; i < 10; i += 2) {
        const double x = i * 14;
        ShadedSurface(
            cr, [=](cairo_t* g) { cairo_rectangle(g, x, -2, 14, 26); }, Shade(palette::kOrange), -2,
            23, 0);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    awning(cr);
    SetColour(cr, Shade(palette::kOrange).dark);
    StrokeWidth(cr, 1.2);
    Gloss(cr, awning, 0, -2, kSceneWidth, 12, 0.35);
}

// --- Shared pieces. ---

// Adds the corners to the current path as one line, each corner rounded by its radius (at
// most half of either edge beside it); the first and the last corner are not rounded. The
// line starts with a move when the path is empty and is left open.
void AddRounded(cairo_t* cr, const std::vector<SCorner>& corners)
{
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        const SCorner& v = corners[i];
        if (i == 0 || i + 1 == n || v.r <= 0) {
            if (i == 0 && !cairo_has_current_point(cr)) {
                cairo_move_to(cr, v.x, v.y);
            } else {
                cairo_line_to(cr, v.x, v.y);
            }
            continue;
        }
        const SCorner& a = corners[i - 1];
        const SCorner& b = corners[i + 1];
        const double la = std::hypot(a.x - v.x, a.y - v.y), lb = std::hypot(b.x - v.x, b.y - v.y);
        const double r = std::min({v.r, la / 2, lb / 2});
        const double ax = v.x + (a.x - v.x) / la * r, ay = v.y + (a.y - v.y) / la * r;
        const double bx = v.x + (b.x - v.x) / lb * r, by = v.y + (b.y - v.y) / lb * r;
        cairo_line_to(cr, ax, ay);
        cairo_curve_to(cr, ax + (v.x - ax) * 0.66, ay + (v.y - ay) * 0.66, bx + (v.x - bx) * 0.66,
                       by + (v.y - by) * 0.66, bx, by);
    }
}

// A closed shape through the corners, every corner rounded by its radius.
void RoundedShape(cairo_t* cr, const std::vector<SCorner>& corners)
{
    const size_t n = corners.size();
    // Start half way along the last edge so that every corner gets its rounding.
    const SCorner& last = corners[n - 1];
    const SCorner& first = corners[0];
    std::vector<SCorner> ring;
    ring.push_back({(last.x + first.x) / 2, (last.y + first.y) / 2, 0});
    ring.insert(ring.end(), corners.begin(), corners.end());
    ring.push_back(ring.front());
    cairo_new_sub_path(cr);
    cairo_move_to(cr, ring[0].x, ring[0].y);
    AddRounded(cr, ring);
    cairo_close_path(cr);
}

// The colours of one cloth: the lit top, the base, the shade low down, the outline, the
// seams and folds, and the lighter tone of prints, ribs and trims.
struct SCloth {
    SColour top, base, low, line, seam, trim, inside;
};

SCloth ClothOf(uint32_t rgb)
{
    const SShade& s = Shade(rgb);
    return {Mix(s.base, s.light, 0.3),
            s.base,
            Mix(s.base, s.dark, 0.2),
            s.dark,
            WithAlpha(Mix(s.base, s.dark, 0.7), 0.75),
            Mix(s.base, s.light, 0.55),
            Mix(s.base, s.dark, 0.5)};
}

// The ten garments' colours, in the order the voice names them.
SCloth GarmentCloth(int k)
{
    switch (k) {
        case 0:
            return ClothOf(palette::kRed);
        case 1:
            return ClothOf(palette::kBlue);
        case 2:
            return ClothOf(palette::kYellow);
        case 3:
            return ClothOf(palette::kGreen);
        case 4:
            return ClothOf(palette::kOrange);
        case 5:
            return ClothOf(palette::kPurple);
        case 6:
            return ClothOf(palette::kPink);
        case 7:
            return ClothOf(0x8e5a30);
        case 8:
            // Black cloth: a dark charcoal, its seams and trims lighter so the cut shows.
            return {Hex(0x4a505d),      Hex(0x343944), Hex(0x2a2e37), Hex(0x15181e),
                    Hex(0x6a7282, 0.9), Hex(0x58606e), Hex(0x1d2027)};
        default:
            // White cloth: white, shaded and outlined in light grey.
            return {Hex(0xffffff),      Hex(0xf7f9fb), Hex(0xe2e7ed), Hex(0x8c96a6),
                    Hex(0xb9c1cc, 0.9), Hex(0xe6ebf1), Hex(0xc9d0da)};
    }
}

// Fills the path with the cloth, lit at y0 and shaded towards y1, and outlines it.
void ClothSurface(cairo_t* cr, const PathFn& path, const SCloth& cloth, double y0, double y1,
                  double outline = 1.8)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& [at, c] : {std::pair{0.0, cloth.top}, {0.4, cloth.base}, {1.0, cloth.low}}) {
        cairo_pattern_add_color_stop_rgba(gradient, at, c.r, c.g, c.b, c.a);
    }
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
    if (outline > 0) {
        cairo_fill_preserve(cr);
        SetColour(cr, cloth.line);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A garment cut in several parts, outlined only round its edge.
void ClothBlob(cairo_t* cr, const PathFn& parts, const SCloth& cloth, double y0, double y1)
{
    cairo_save(cr);
    cairo_new_path(cr);
    parts(cr);
    SetColour(cr, cloth.line);
    cairo_set_line_width(cr, 3.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    ClothSurface(cr, parts, cloth, y0, y1, 0);
}

// A seam, a fold or a stitched line along the current path.
void Seam(cairo_t* cr, const SCloth& cloth, double width = 1.1)
{
    cairo_save(cr);
    SetColour(cr, cloth.seam);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeWidth(cr, width);
    cairo_restore(cr);
}

// The glow behind a garment that has been picked, and the soft shadow every garment casts on
// the back of the window.
void GarmentUnder(cairo_t* cr, const PathFn& silhouette, bool picked)
{
    if (picked) {
        // A warm light over the whole picture, fading out before its edges.
        cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.97, 0.8, 1);
        cairo_pattern_add_color_stop_rgba(light, 0.75, 1, 0.96, 0.75, 0.85);
        cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.95, 0.7, 0);
        FillGarmentLight(cr, light);
        SoftGlow(cr, silhouette, 0, 0, 8, Hex(0xffffff, 1));
        SoftGlow(cr, silhouette, 0, 0, 4, Hex(0xffffff, 1));
        SoftGlow(cr, silhouette, 0, 0, 2.5, Hex(0xffe27a, 0.9));
    }
    SoftShadow(cr, silhouette, 1.5, 3, 4, picked ? 0.22 : 0.32);
}

// The hanger's hook of bright wire: over the rail at the top of the picture (its middle at
// y 5.5) and down into the garment.
void Hook(cairo_t* cr, double bottom)
{
    cairo_save(cr);
    cairo_new_path(cr);
    HookPath(cr, bottom);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Hex(0x66718a));
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xc9d1dc));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, kAxis, 6.2, 4, M_PI * 1.15, M_PI * 1.6);
    SetColour(cr, Hex(0xffffff, 0.85));
    StrokeWidth(cr, 0.8);
    cairo_restore(cr);
}

// The wooden hanger of a top: a curved bar from shoulder to shoulder.
void WoodenHanger(cairo_t* cr)
{
    const SShade& wood = Shade(palette::kWood);
    cairo_save(cr);
    cairo_new_path(cr);
    HangerBarPath(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, wood.dark);
    cairo_set_line_width(cr, 6.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, wood.base);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 25.6);
    cairo_curve_to(cr, 20, 20.8, 32, 15.4, kAxis, 14.9);
    cairo_curve_to(cr, 52, 15.4, 64, 20.8, 75, 25.6);
    SetColour(cr, WithAlpha(wood.light, 0.9));
    StrokeWidth(cr, 1.1);
    cairo_restore(cr);
    Hook(cr, 15);
}

// The straight hanger of trousers and skirts, with its two clips biting the waistband at
// left and right (drawn by Clips after the garment).
void ClipHanger(cairo_t* cr)
{
    Hook(cr, 13);
    const SShade& wood = Shade(palette::kWood);
    const auto bar = [](cairo_t* g) { RoundedRect(g, 7, 12.5, 70, 6, 3); };
    ShadedSurface(cr, bar, wood, 12.5, 18.5, 1.4);
    Line(cr, 10, 14, 74, 14, WithAlpha(wood.light, 0.9), 1);
}

void Clips(cairo_t* cr, double left, double right, double bottom)
{
    const SShade& chrome = Shade(0xb6bfcc);
    for (const double x : {left, right}) {
        const auto clip = [=](cairo_t* g) { RoundedRect(g, x - 4.5, 14, 9, bottom - 14, 2); };
        ShadedSurface(cr, clip, chrome, 14, bottom, 1.3);
        Line(cr, x - 3, 19, x + 3, 19, chrome.dark, 1);
        Line(cr, x - 2.6, 16, x - 2.6, bottom - 2, Hex(0xffffff, 0.7), 1);
    }
}

// The neck of a top seen from the front: the inside of its back, a little darker, above the
// round of the front neckline from x0 to x1, dipping to dip.
void NeckHole(cairo_t* cr, const SCloth& cloth, double x0, double x1, double top, double dip)
{
    Fill(
        cr, [=](cairo_t* g) { NeckInsidePath(g, x0, x1, top, dip); }, cloth.inside);
}

// The ribbed band round the front neckline.
void NeckBand(cairo_t* cr, const SCloth& cloth, double x0, double x1, double top, double dip,
              double width)
{
    cairo_save(cr);
    cairo_new_path(cr);
    NecklinePath(cr, x0, x1, top, dip);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, cloth.line);
    cairo_set_line_width(cr, width + 1.8);
    cairo_stroke_preserve(cr);
    SetColour(cr, cloth.trim);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The outline of both long sleeves with their cuffs, for the shadow of a garment.
void SleevesPath(cairo_t* g, double shoulder, double cuffBottom)
{
    for (const double side : {1.0, -1.0}) {
        cairo_save(g);
        cairo_translate(g, kAxis, 0);
        cairo_scale(g, side, 1);
        cairo_translate(g, -kAxis, 0);
        RoundedShape(g, LongSleeve(shoulder, cuffBottom));
        cairo_restore(g);
    }
}

// A long sleeve hanging down beside the body, from the shoulder to its cuff (right side; the
// left is its mirror image), with a ribbed or turned cuff from cuffTop to cuffBottom.
void LongSleeve(cairo_t* cr, const SCloth& cloth, double shoulder, double cuffTop,
                double cuffBottom, bool ribbed)
{
    const auto sleeve = [=](cairo_t* g) {
        RoundedShape(g, {{shoulder - 7, 22, 3},
                         {shoulder + 3, 24.5, 8},
                         {80, cuffTop, 1.5},
                         {68.5, cuffTop, 1.5},
                         {shoulder - 4, 46, 4}});
    };
    ClothSurface(cr, sleeve, cloth, 22, cuffTop);
    // A fold down the sleeve.
    cairo_new_path(cr);
    cairo_move_to(cr, shoulder + 1, 40);
    cairo_curve_to(cr, shoulder + 4, 60, 74, 76, 74.5, cuffTop - 8);
    Seam(cr, cloth, 1);
    const auto cuff = [=](cairo_t* g) {
        RoundedShape(
            g, {{68.5, cuffTop, 1}, {80, cuffTop, 1}, {80.5, cuffBottom, 2}, {68, cuffBottom, 2}});
    };
    ClothSurface(cr, cuff, cloth, cuffTop, cuffBottom + 6);
    if (ribbed) {
        cairo_new_path(cr);
        for (double x = 70.5; x < 79; x += 2.4) {
            cairo_move_to(cr, x, cuffTop + 2);
            cairo_line_to(cr, x, cuffBottom - 2);
        }
        Seam(cr, cloth, 0.9);
    }
}

// A ribbed band along the hem of a top from x0 to x1.
void RibbedHem(cairo_t* cr, const SCloth& cloth, double x0, double x1, double top, double bottom)
{
    ClothSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x0, top, x1 - x0, bottom - top, 2.5); }, cloth, top,
        bottom + 8);
    cairo_new_path(cr);
    for (double x = x0 + 3; x < x1 - 1.5; x += 2.6) {
        cairo_move_to(cr, x, top + 2);
        cairo_line_to(cr, x, bottom - 2);
    }
    Seam(cr, cloth, 0.9);
}

// A button: a disc in the colour with a lighter rim and two holes.
void Button(cairo_t* cr, double x, double y, double r, SColour fill, SColour rim)
{
    Disc(cr, x, y, r, fill, rim, 1.1);
    Fill(
        cr,
        [=](cairo_t* g) {
            Circle(g, x - r * 0.35, y, r * 0.22);
            Circle(g, x + r * 0.35, y, r * 0.22);
        },
        rim);
}

// --- The ten garments. ---

// A red T-shirt with a star on its chest.
void TShirtGarment(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto body = [](cairo_t* g) { RoundedShape(g, TShirtBody(81.5, 39)); };
    GarmentUnder(cr, body, picked);
    ClothSurface(cr, body, cloth, 16, 111);
    NeckHole(cr, cloth, 33.5, 50.5, 16.8, 25);
    Hook(cr, 18.5);
    NeckBand(cr, cloth, 33.5, 50.5, 16.8, 25, 2.4);
    BothSides(cr, [&] {
        // The hem of the sleeve and a fold under the arm.
        cairo_new_path(cr);
        cairo_move_to(cr, 77.4, 36.8);
        cairo_line_to(cr, 70.6, 46.8);
        Seam(cr, cloth);
        cairo_new_path(cr);
        cairo_move_to(cr, 63.5, 50);
        cairo_curve_to(cr, 60, 54, 57, 56, 54, 60);
        Seam(cr, cloth);
        cairo_new_path(cr);
        cairo_move_to(cr, 62, 86);
        cairo_curve_to(cr, 58, 92, 58, 98, 59, 104);
        Seam(cr, cloth, 0.9);
    });
    cairo_new_path(cr);
    cairo_move_to(cr, 18.5, 104.5);
    cairo_line_to(cr, 65.5, 104.5);
    Seam(cr, cloth);
    // The star printed on the chest, in a lighter red.
    const auto star = [](cairo_t* g) { StarPath(g, kAxis, 58, 14, 6.2, 5); };
    cairo_save(cr);
    cairo_new_path(cr);
    star(cr);
    SetColour(cr, cloth.trim);
    cairo_fill_preserve(cr);
    SetColour(cr, cloth.seam);
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    Gloss(cr, body, 20, 18, 44, 40, 0.18);
}

// Blue jeans on a clip hanger, with turned-up cuffs.
void JeansGarment(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto legs = [](cairo_t* g) {
        RoundedShape(
            g, Mirrored(
                   {{kAxis, 21, 0}, {68, 21, 2}, {72, 121, 2.5}, {45.5, 121, 2}, {kAxis, 62, 3}}));
    };
    GarmentUnder(cr, legs, picked);
    ClipHanger(cr);
    ClothSurface(cr, legs, cloth, 21, 121);
    // The waistband with its loops, the button and the fly.
    cairo_new_path(cr);
    cairo_move_to(cr, 16.4, 29);
    cairo_line_to(cr, 67.6, 29);
    Seam(cr, cloth, 1.3);
    for (const double x : {25.0, 59.0}) {
        cairo_new_path(cr);
        RoundedRect(cr, x - 2, 20.5, 4, 10.5, 1.2);
        SetColour(cr, cloth.top);
        cairo_fill_preserve(cr);
        Seam(cr, cloth, 1);
    }
    Disc(cr, kAxis, 25, 2.5, Hex(0xf0c75a), Hex(0x9a7a34), 1);
    cairo_new_path(cr);
    cairo_move_to(cr, 46.5, 29.5);
    cairo_line_to(cr, 46.5, 48);
    cairo_curve_to(cr, 46.5, 53, 44, 55.5, kAxis, 56.5);
    cairo_move_to(cr, kAxis, 29.5);
    cairo_line_to(cr, kAxis, 60);
    Seam(cr, cloth);
    BothSides(cr, [&] {
        // The front pocket and the crease down the leg.
        cairo_new_path(cr);
        cairo_move_to(cr, 57, 29.5);
        cairo_curve_to(cr, 58, 36, 62, 39.5, 67.8, 40.5);
        Seam(cr, cloth, 1.3);
        cairo_new_path(cr);
        cairo_move_to(cr, 57, 66);
        cairo_curve_to(cr, 58.5, 80, 59, 94, 59, 108);
        Seam(cr, cloth, 0.9);
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 80);
        cairo_curve_to(cr, 53, 82, 56, 82, 58, 80);
        Seam(cr, cloth, 0.9);
    });
    // The turned-up cuffs show the lighter inside of the denim.
    const SCloth turned{cloth.trim,  Mix(cloth.base, cloth.trim, 0.6),
                        cloth.base,  cloth.line,
                        cloth.seam,  cloth.trim,
                        cloth.inside};
    BothSides(cr, [&] {
        ClothSurface(
            cr,
            [](cairo_t* g) {
                RoundedShape(g, {{45.1, 110, 1}, {71.4, 110, 1}, {72, 121, 2}, {45.5, 121, 2}});
            },
            turned, 110, 121);
    });
    Clips(cr, 22, 62, 30);
}

// A yellow summer dress with puffed sleeves, a round collar, a sash with a bow and dots.
void DressGarment(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto hemY = [](double x) { return 112 + 5 * (1 - std::pow((x - kAxis) / 36, 2)); };
    const auto dress = [=](cairo_t* g) {
        cairo_new_sub_path(g);
        cairo_move_to(g, kAxis, 16.5);
        AddRounded(g, {{kAxis, 16.5, 0},
                       {49.5, 16.5, 1.5},
                       {56, 19.5, 3},
                       {55, 37, 4},
                       {52.5, 55, 3},
                       {78, 112, 0}});
        // The hem in little scallops, like a frill.
        const int scallops = 7;
        const double w = 71.0 / scallops;
        for (int i = 0; i < scallops; ++i) {
            const double xa = 78 - i * w, xb = xa - w;
            const double yb = hemY(xb), ym = hemY((xa + xb) / 2);
            cairo_curve_to(g, xa - w * 0.1, ym + 5, xb + w * 0.1, ym + 5, xb, yb);
        }
        AddRounded(g, {{7, 112, 0},
                       {31.5, 55, 3},
                       {29, 37, 4},
                       {28, 19.5, 3},
                       {34.5, 16.5, 1.5},
                       {kAxis, 16.5, 0}});
        cairo_close_path(g);
    };
    const auto puff = [](cairo_t* g) {
        RoundedShape(g, {{53, 19, 3}, {63, 20, 7}, {71, 29, 5}, {66.5, 37, 3}, {55, 36, 2}});
    };
    GarmentUnder(
        cr,
        [&](cairo_t* g) {
            dress(g);
            puff(g);
            cairo_save(g);
            cairo_translate(g, kGarmentWidth, 0);
            cairo_scale(g, -1, 1);
            puff(g);
            cairo_restore(g);
        },
        picked);
    WoodenHanger(cr);
    BothSides(cr, [&] {
        ClothSurface(cr, puff, cloth, 19, 37);
        cairo_new_path(cr);
        cairo_move_to(cr, 58, 33.5);
        cairo_curve_to(cr, 62, 34.5, 65, 34.5, 67.5, 33.5);
        Seam(cr, cloth);
        cairo_new_path(cr);
        cairo_move_to(cr, 60, 22);
        cairo_curve_to(cr, 61, 26, 61, 30, 60.5, 33);
        Seam(cr, cloth, 0.9);
    });
    ClothSurface(cr, dress, cloth, 16, 118);
    // The pleats of the skirt.
    cairo_new_path(cr);
    for (const auto& [x0, x1] : {std::pair{36.0, 24.0}, {kAxis, kAxis}, {48.0, 60.0}}) {
        cairo_move_to(cr, x0, 62);
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, 80, x1, 96, x1, 112);
    }
    Seam(cr, cloth, 1);
    // Dots in a pale yellow.
    cairo_new_path(cr);
    for (const auto& [x, y] : {std::pair{30.0, 72.0},
                               {46.0, 68.0},
                               {56.0, 84.0},
                               {38.0, 86.0},
                               {24.0, 98.0},
                               {50.0, 102.0},
                               {66.0, 102.0},
                               {36.0, 44.0},
                               {48.0, 40.0}}) {
        Circle(cr, x, y, 2.6);
    }
    SetColour(cr, Mix(cloth.base, Hex(palette::kWhite), 0.72));
    cairo_fill(cr);
    // The sash and its bow.
    ClothSurface(
        cr, [](cairo_t* g) { RoundedRect(g, 31.2, 51, 21.6, 7, 2); },
        SCloth{cloth.base, cloth.low, cloth.low, cloth.line, cloth.seam, cloth.trim, cloth.inside},
        51, 58, 1.4);
    BothSides(cr, [&] {
        ClothSurface(
            cr,
            [](cairo_t* g) {
                RoundedShape(g, {{kAxis + 1, 54.5, 1}, {51, 49.5, 2.5}, {51, 59.5, 2.5}});
            },
            cloth, 49, 60, 1.3);
        cairo_new_path(cr);
        cairo_move_to(cr, kAxis + 2, 56);
        cairo_curve_to(cr, kAxis + 3, 60, kAxis + 5, 64, kAxis + 7, 67);
        SetColour(cr, cloth.line);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        StrokeWidth(cr, 3.4);
        cairo_new_path(cr);
        cairo_move_to(cr, kAxis + 2, 56);
        cairo_curve_to(cr, kAxis + 3, 60, kAxis + 5, 64, kAxis + 7, 67);
        SetColour(cr, cloth.base);
        StrokeWidth(cr, 1.8);
    });
    ClothSurface(
        cr, [](cairo_t* g) { RoundedRect(g, kAxis - 2.8, 51.5, 5.6, 6, 2); }, cloth, 51, 58, 1.3);
    // The round collar.
    NeckHole(cr, cloth, 34.5, 49.5, 16.8, 24);
    Hook(cr, 18.5);
    BothSides(cr, [&] {
        const auto lobe = [](cairo_t* g) {
            cairo_move_to(g, kAxis, 23.2);
            cairo_curve_to(g, kAxis + 3, 30, 52, 29, 53.5, 22.5);
            cairo_curve_to(g, 53.5, 19.5, 52, 17.8, 49.5, 16.8);
            cairo_curve_to(g, 48.5, 21, 46, 23.2, kAxis, 23.2);
            cairo_close_path(g);
        };
        ClothSurface(cr, lobe,
                     SCloth{Hex(0xffffff), cloth.trim, cloth.trim, cloth.line, cloth.seam,
                            cloth.trim, cloth.inside},
                     16, 30, 1.3);
    });
}

// A green hoodie: the hood lying on its back, strings, a pocket and ribbed cuffs.
void HoodieGarment(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto body = [](cairo_t* g) { RoundedShape(g, HoodieBody()); };
    const auto hood = [](cairo_t* g) { HoodPath(g); };
    GarmentUnder(
        cr,
        [&](cairo_t* g) {
            body(g);
            hood(g);
            SleevesPath(g, 63, 110);
        },
        picked);
    ClothSurface(cr, body, cloth, 19, 113);
    RibbedHem(cr, cloth, 18.5, 65.5, 103, 112.5);
    // The pocket across the tummy.
    const auto pocket = [](cairo_t* g) { RoundedShape(g, HoodiePocket()); };
    ClothSurface(cr, pocket, cloth, 74, 97, 1.4);
    BothSides(cr, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 55.5, 77);
        cairo_line_to(cr, 60, 94.5);
        SetColour(cr, WithAlpha(cloth.inside, 0.8));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        StrokeWidth(cr, 2.2);
    });
    cairo_new_path(cr);
    cairo_move_to(cr, 30.5, 77);
    cairo_line_to(cr, 53.5, 77);
    Seam(cr, cloth, 1);
    BothSides(cr, [&] { LongSleeve(cr, cloth, 63, 98, 110, true); });
    // The hood, and the inside of it round the neck.
    ClothSurface(cr, hood, cloth, 10, 38);
    Fill(cr, HoodInsidePath, cloth.inside);
    cairo_new_path(cr);
    cairo_move_to(cr, 33, 21);
    cairo_curve_to(cr, 33, 27, 37, 31, kAxis, 31);
    cairo_curve_to(cr, 47, 31, 51, 27, 51, 21);
    SetColour(cr, cloth.trim);
    StrokeWidth(cr, 1.6);
    Hook(cr, 20);
    // The drawstrings with their tips.
    BothSides(cr, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 46.5, 31.5);
        cairo_curve_to(cr, 47.5, 38, 47, 46, 48, 53);
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColour(cr, cloth.line);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        SetColour(cr, cloth.trim);
        StrokeWidth(cr, 1.6);
        cairo_restore(cr);
        Disc(cr, 46.5, 31, 1.6, cloth.inside, cloth.line, 0.8);
        ClothSurface(
            cr, [](cairo_t* g) { RoundedRect(g, 46.3, 52, 3.4, 5.5, 1.5); },
            SCloth{Hex(0xe3e8ef), Hex(0xc5ccd7), Hex(0xb2bac6), Hex(0x7c8597), cloth.seam,
                   cloth.trim, cloth.inside},
            52, 58, 0.9);
    });
    Gloss(cr, body, 22, 34, 40, 36, 0.15);
}

// Orange dungarees on their wooden hanger, the straps over its shoulders.
void DungareesGarment(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto parts = [](cairo_t* g) {
        RoundedShape(
            g,
            Mirrored(
                {{kAxis, 62, 0}, {67.5, 62, 2}, {70.5, 121, 2.5}, {46, 121, 2}, {kAxis, 84, 3}}));
        RoundedShape(g, Mirrored({{kAxis, 39, 0}, {54, 39, 3}, {55, 66, 0}, {kAxis, 66, 0}}));
    };
    const auto strap = [](cairo_t* g) {
        RoundedShape(g, {{57, 17.5, 2}, {65.5, 21.5, 2}, {56.5, 47, 1}, {49, 45, 1}});
    };
    GarmentUnder(
        cr,
        [&](cairo_t* g) {
            parts(g);
            strap(g);
            cairo_save(g);
            cairo_translate(g, kGarmentWidth, 0);
            cairo_scale(g, -1, 1);
            strap(g);
            cairo_restore(g);
        },
        picked);
    WoodenHanger(cr);
    ClothBlob(cr, parts, cloth, 39, 121);
    // The waist seam, the bib pocket, the side pockets, the legs.
    cairo_new_path(cr);
    cairo_move_to(cr, 17, 66);
    cairo_line_to(cr, 67, 66);
    Seam(cr, cloth, 1.2);
    ClothSurface(
        cr, [](cairo_t* g) { RoundedRect(g, 34.5, 46, 15, 12, 2.5); }, cloth, 46, 58, 1.3);
    cairo_new_path(cr);
    cairo_move_to(cr, 35.5, 49.5);
    cairo_line_to(cr, 48.5, 49.5);
    Seam(cr, cloth, 0.9);
    BothSides(cr, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 58, 66.5);
        cairo_curve_to(cr, 59, 72, 62.5, 75, 68, 75.5);
        Seam(cr, cloth, 1.3);
        cairo_new_path(cr);
        cairo_move_to(cr, 58, 84);
        cairo_curve_to(cr, 59, 94, 59, 104, 59, 110);
        Seam(cr, cloth, 0.9);
    });
    cairo_new_path(cr);
    cairo_move_to(cr, kAxis, 66.5);
    cairo_line_to(cr, kAxis, 82);
    Seam(cr, cloth, 1);
    const SCloth turned{cloth.trim,  Mix(cloth.base, cloth.trim, 0.6),
                        cloth.base,  cloth.line,
                        cloth.seam,  cloth.trim,
                        cloth.inside};
    BothSides(cr, [&] {
        ClothSurface(
            cr,
            [](cairo_t* g) {
                RoundedShape(g, {{45.6, 112, 1}, {70, 112, 1}, {70.5, 121, 2}, {46, 121, 2}});
            },
            turned, 112, 121);
        // The strap from the hanger's shoulder to its button on the bib.
        ClothSurface(cr, strap, cloth, 17, 47, 1.5);
        cairo_new_path(cr);
        cairo_move_to(cr, 58.5, 21.5);
        cairo_line_to(cr, 52.5, 44);
        Seam(cr, cloth, 0.9);
        Disc(cr, 52.6, 44, 2.8, Hex(0xf3cf6a), Hex(0x9a7a34), 1.1);
        Disc(cr, 52.6, 44, 0.9, Hex(0x9a7a34), Hex(0x9a7a34), 0.3);
    });
}

// A purple jumper knitted with a zigzag band across the chest.
void SweaterGarment(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto body = [](cairo_t* g) { RoundedShape(g, TopBody(66.5, 66, 112)); };
    GarmentUnder(
        cr,
        [&](cairo_t* g) {
            body(g);
            SleevesPath(g, 62.5, 109);
        },
        picked);
    ClothSurface(cr, body, cloth, 17, 112);
    RibbedHem(cr, cloth, 18, 66, 100, 111.5);
    // The knitted zigzag band between two lines.
    for (const double y : {45.0, 63.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 19, y);
        cairo_line_to(cr, 65, y);
        SetColour(cr, cloth.trim);
        StrokeWidth(cr, 2.2);
    }
    cairo_new_path(cr);
    for (int i = 0; i <= 8; ++i) {
        const double x = 19 + i * 5.75, y = i % 2 == 0 ? 50 : 58;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_save(cr);
    SetColour(cr, cloth.trim);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 2.6);
    cairo_restore(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) Circle(cr, 21.9 + i * 5.75, i % 2 == 0 ? 57 : 51, 1.1);
    SetColour(cr, cloth.trim);
    cairo_fill(cr);
    // Rows of stitches above and below the band.
    cairo_new_path(cr);
    for (const double y : {32.0, 76.0, 88.0}) {
        for (double x = 24; x < 61; x += 6) {
            cairo_move_to(cr, x - 1.5, y - 1.2);
            cairo_line_to(cr, x, y + 1);
            cairo_line_to(cr, x + 1.5, y - 1.2);
        }
    }
    Seam(cr, cloth, 0.9);
    BothSides(cr, [&] { LongSleeve(cr, cloth, 62.5, 97, 109, true); });
    NeckHole(cr, cloth, 32.5, 51.5, 17.2, 25.5);
    Hook(cr, 19.5);
    NeckBand(cr, cloth, 32.5, 51.5, 17.2, 25.5, 3.4);
    Gloss(cr, body, 22, 19, 40, 30, 0.15);
}

// A pink skirt in three frilled tiers on a clip hanger.
void SkirtGarment(cairo_t* cr, const SCloth& cloth, bool picked)
{
    struct STier {
        double top, topHalf, bottom, bottomHalf;
        int scallops;
    };
    const STier tiers[3] = {{27, 20, 57, 27, 4}, {55, 25, 89, 32.5, 5}, {87, 30, 120, 37, 6}};
    const auto tierPath = [](cairo_t* g, const STier& t) {
        cairo_new_sub_path(g);
        cairo_move_to(g, kAxis - t.topHalf, t.top);
        cairo_line_to(g, kAxis + t.topHalf, t.top);
        cairo_line_to(g, kAxis + t.bottomHalf, t.bottom - 3);
        const double w = 2 * t.bottomHalf / t.scallops;
        for (int i = 0; i < t.scallops; ++i) {
            const double xa = kAxis + t.bottomHalf - i * w, xb = xa - w;
            cairo_curve_to(g, xa - w * 0.05, t.bottom + 2.5, xb + w * 0.05, t.bottom + 2.5, xb,
                           t.bottom - 3);
        }
        cairo_close_path(g);
    };
    const auto waistband = [](cairo_t* g) {
        RoundedShape(g, {{21.5, 20, 2}, {62.5, 20, 2}, {63, 28.5, 1.5}, {21, 28.5, 1.5}});
    };
    GarmentUnder(
        cr,
        [&](cairo_t* g) {
            for (const STier& t : tiers) tierPath(g, t);
            waistband(g);
        },
        picked);
    ClipHanger(cr);
    for (int k = 2; k >= 0; --k) {
        const STier& t = tiers[k];
        ClothSurface(
            cr, [&](cairo_t* g) { tierPath(g, t); }, cloth, t.top, t.bottom);
        // The gathers at the top of the tier and the folds down to each scallop.
        cairo_new_path(cr);
        const double w = 2 * t.bottomHalf / t.scallops;
        for (int i = 1; i < t.scallops; ++i) {
            const double xb = kAxis - t.bottomHalf + i * w;
            const double xt = kAxis - t.topHalf + i * 2 * t.topHalf / t.scallops;
            cairo_move_to(cr, xt + (xb - xt) * 0.3, t.top + (t.bottom - t.top) * 0.3);
            cairo_line_to(cr, xb, t.bottom - 3.5);
        }
        Seam(cr, cloth, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, kAxis - t.bottomHalf + 2, t.bottom - 6);
        for (int i = 0; i < t.scallops; ++i) {
            const double xa = kAxis - t.bottomHalf + i * w, xb = xa + w;
            cairo_curve_to(cr, xa + w * 0.2, t.bottom - 1.5, xb - w * 0.2, t.bottom - 1.5,
                           std::min(xb, kAxis + t.bottomHalf - 2), t.bottom - 6);
        }
        SetColour(cr, WithAlpha(cloth.trim, 0.95));
        StrokeWidth(cr, 1.4);
    }
    ClothSurface(cr, waistband, cloth, 20, 28.5, 1.5);
    // A little bow at the front of the waistband.
    BothSides(cr, [&] {
        ClothSurface(
            cr,
            [](cairo_t* g) {
                RoundedShape(g, {{kAxis + 1, 24.5, 1}, {49.5, 20.5, 2}, {49.5, 29, 2}});
            },
            SCloth{Hex(0xffffff), cloth.trim, cloth.trim, cloth.line, cloth.seam, cloth.trim,
                   cloth.inside},
            20, 29, 1.2);
    });
    Disc(cr, kAxis, 24.6, 2.4, cloth.trim, cloth.line, 1.1);
    Clips(cr, 25, 59, 29.5);
}

// A brown winter coat, long, double-breasted, with a belt.
void CoatGarment(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto body = [](cairo_t* g) { RoundedShape(g, TopBody(67.5, 68.5, 122)); };
    GarmentUnder(
        cr,
        [&](cairo_t* g) {
            body(g);
            SleevesPath(g, 63, 106);
        },
        picked);
    ClothSurface(cr, body, cloth, 17, 122);
    // The front edge of the coat, buttoned over to the right.
    cairo_new_path(cr);
    cairo_move_to(cr, 46, 48);
    cairo_line_to(cr, 46, 121.5);
    SetColour(cr, cloth.line);
    StrokeWidth(cr, 1.4);
    // The belt with its buckle.
    ClothSurface(
        cr, [](cairo_t* g) { RoundedRect(g, 16.5, 66, 51.5, 7.5, 1.5); },
        SCloth{cloth.base, cloth.low, cloth.low, cloth.line, cloth.seam, cloth.trim, cloth.inside},
        66, 73.5, 1.3);
    cairo_new_path(cr);
    RoundedRect(cr, 41, 64.5, 9, 10.5, 2);
    SetColour(cr, Hex(0x9a7a34));
    StrokeWidth(cr, 3.4);
    cairo_new_path(cr);
    RoundedRect(cr, 41, 64.5, 9, 10.5, 2);
    SetColour(cr, Hex(0xf0c75a));
    StrokeWidth(cr, 1.8);
    // The buttons in two rows and the pocket flaps.
    const SColour button = Mix(cloth.base, cloth.line, 0.55);
    for (const double y : {55.0, 84.0, 100.0}) {
        for (const double x : {36.5, 53.5}) Button(cr, x, y, 3, button, cloth.trim);
    }
    for (const double x : {20.5, 50.0}) {
        ClothSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x, 90, 13.5, 6.5, 2.5); }, cloth, 90, 97, 1.3);
    }
    BothSides(cr, [&] { LongSleeve(cr, cloth, 63, 96, 106, false); });
    // The collar: the inside of the neck between two wide lapels.
    Fill(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{34, 17}, {50, 17}, {kAxis, 40}});
        },
        cloth.inside);
    Hook(cr, 19);
    BothSides(cr, [&] {
        ClothSurface(
            cr,
            [](cairo_t* g) {
                RoundedShape(g, {{43, 42, 1},
                                 {49.5, 16.8, 1.5},
                                 {58, 20.5, 2},
                                 {56.5, 28.5, 1},
                                 {52, 29.5, 1},
                                 {47, 50, 1.5}});
            },
            SCloth{cloth.trim, cloth.top, cloth.base, cloth.line, cloth.seam, cloth.trim,
                   cloth.inside},
            16, 50, 1.5);
    });
    Gloss(cr, body, 20, 20, 44, 40, 0.14);
}

// A black jacket with lapels, two buttons and pocket flaps.
void JacketGarment(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto body = [](cairo_t* g) { RoundedShape(g, TopBody(67, 67, 104)); };
    GarmentUnder(
        cr,
        [&](cairo_t* g) {
            body(g);
            SleevesPath(g, 62.5, 99);
        },
        picked);
    ClothSurface(cr, body, cloth, 17, 104);
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 50);
    cairo_line_to(cr, 44, 97);
    cairo_curve_to(cr, 44, 100, 45, 102, 47, 103.5);
    SetColour(cr, cloth.seam);
    StrokeWidth(cr, 1.4);
    for (const double y : {64.0, 80.0}) Button(cr, 40, y, 3, Hex(0x1d2027), Hex(0x7a8292));
    for (const double x : {19.5, 50.5}) {
        ClothSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x, 80, 14, 6, 2); }, cloth, 80, 86, 1.3);
        cairo_new_path(cr);
        cairo_move_to(cr, x + 1.5, 81.6);
        cairo_line_to(cr, x + 12.5, 81.6);
        Seam(cr, cloth, 0.9);
    }
    // The breast pocket.
    cairo_new_path(cr);
    cairo_move_to(cr, 23, 50);
    cairo_line_to(cr, 34, 49);
    Seam(cr, cloth, 1.6);
    // Seams from the shoulders over the chest.
    BothSides(cr, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 58, 60);
        cairo_curve_to(cr, 57, 72, 57, 86, 58, 102);
        Seam(cr, cloth, 0.9);
    });
    BothSides(cr, [&] {
        LongSleeve(cr, cloth, 62.5, 94, 99, false);
        for (const double y : {91.0}) {
            Disc(cr, 75, y, 1.3, Hex(0x1d2027), Hex(0x7a8292), 0.8);
            Disc(cr, 71.5, y, 1.3, Hex(0x1d2027), Hex(0x7a8292), 0.8);
        }
    });
    Fill(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{34, 17}, {50, 17}, {kAxis, 46}});
        },
        cloth.inside);
    Hook(cr, 19);
    BothSides(cr, [&] {
        ClothSurface(
            cr,
            [](cairo_t* g) {
                RoundedShape(g, {{43, 46, 1},
                                 {49.5, 16.8, 1.5},
                                 {56, 20, 2},
                                 {54.5, 27, 1},
                                 {51.5, 28, 1},
                                 {45, 52, 1.5}});
            },
            SCloth{cloth.trim, cloth.top, cloth.base, cloth.line, cloth.seam, cloth.trim,
                   cloth.inside},
            16, 52, 1.3);
        cairo_new_path(cr);
        cairo_move_to(cr, 50.5, 20);
        cairo_line_to(cr, 45.5, 46);
        Seam(cr, cloth, 0.9);
    });
    Gloss(cr, body, 20, 20, 44, 36, 0.16);
}

// A white shirt with a pointed collar, buttons down its front, a pocket and cuffs.
void ShirtGarment(cairo_t* cr, const SCloth& cloth, bool picked)
{
    const auto body = [](cairo_t* g) { RoundedShape(g, ShirtBody()); };
    GarmentUnder(
        cr,
        [&](cairo_t* g) {
            body(g);
            SleevesPath(g, 61.5, 103);
        },
        picked);
    ClothSurface(cr, body, cloth, 17, 115);
    // The button strip.
    cairo_new_path(cr);
    cairo_move_to(cr, 39, 27);
    cairo_line_to(cr, 39, 114);
    cairo_move_to(cr, 45, 27);
    cairo_line_to(cr, 45, 114.5);
    Seam(cr, cloth, 1.1);
    for (double y = 36; y < 110; y += 15) Button(cr, kAxis, y, 2.2, Hex(0xeef1f6), cloth.line);
    // The pocket.
    ClothSurface(
        cr, [](cairo_t* g) { RoundedRect(g, 23, 40, 12, 13, 2); }, cloth, 40, 53, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 43);
    cairo_line_to(cr, 34, 43);
    Seam(cr, cloth, 0.9);
    BothSides(cr, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 56, 64);
        cairo_curve_to(cr, 54, 74, 54, 86, 55, 98);
        Seam(cr, cloth, 0.9);
        LongSleeve(cr, cloth, 61.5, 92, 103, false);
        Button(cr, 74, 97.5, 1.6, Hex(0xeef1f6), cloth.line);
    });
    // The collar: the band behind the neck and the two points.
    Fill(
        cr,
        [](cairo_t* g) {
            Polygon(g, {{35, 17}, {49, 17}, {kAxis, 25}});
        },
        cloth.inside);
    Hook(cr, 19);
    BothSides(cr, [&] {
        ClothSurface(
            cr,
            [](cairo_t* g) {
                RoundedShape(g,
                             {{kAxis + 0.5, 24, 1}, {48.5, 15.5, 2}, {55, 18, 2}, {51.5, 31, 1}});
            },
            cloth, 15, 31, 1.3);
    });
}

using GarmentFn = void (*)(cairo_t*, const SCloth&, bool);
constexpr GarmentFn kGarments[10] = {TShirtGarment,    JeansGarment,   DressGarment, HoodieGarment,
                                     DungareesGarment, SweaterGarment, SkirtGarment, CoatGarment,
                                     JacketGarment,    ShirtGarment};

// The green badge with a white tick that marks a picked garment, in its top right corner.
void PickedBadge(cairo_t* cr)
{
    const double x = 70, y = 17, r = 11;
    SoftShadow(
        cr, [=](cairo_t* g) { Circle(g, x, y, r + 1.5); }, 0, 1.5, 2.5, 0.45);
    Disc(cr, x, y, r + 1.5, Hex(palette::kWhite), Hex(0x3b764a), 1);
    const auto disc = [=](cairo_t* g) { Circle(g, x, y, r - 0.6); };
    ShadedSurface(cr, disc, Shade(palette::kGreen), y - r, y + r, 1.2);
    Gloss(cr, disc, x - r * 0.8, y - r, r * 1.6, r, 0.4);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 5, y + 0.5);
    cairo_line_to(cr, x - 1.5, y + 4.5);
    cairo_line_to(cr, x + 5.5, y - 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Hex(0x2f6a3a, 0.6));
    cairo_set_line_width(cr, 4.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(palette::kWhite));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// --- The shop front. ---

constexpr uint32_t kWall = 0xf5e7c9;        // the plaster of the front
constexpr uint32_t kPaint = 0x2f9a92;       // the painted woodwork: frames, door, panels
constexpr uint32_t kWindowBack = 0xd4dbe3;  // the calm back of the display window

// The back of the display window: a calm blue-grey, a little lighter where the lamps of the
// window shine, a pale plinth along its foot, and the two chrome rails.
void WindowInside(cairo_t* cr)
{
    cairo_new_path(cr);
    WindowBackPath(cr);
    Stops(cr, kWindowTop, kWindowBottom, {{0, 0xd9e0e7}, {0.6, kWindowBack}, {1, 0xc9d1db}});
    cairo_fill(cr);
    // Wide soft panels on the back wall.
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        const double x = kWindowLeft + 10 + i * 120;
        RoundedRect(cr, x, kWindowTop + 56, 110, 296, 10);
    }
    SetColour(cr, Hex(0xffffff, 0.16));
    cairo_fill(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        const double x = kWindowLeft + 10 + i * 120;
        RoundedRect(cr, x, kWindowTop + 56, 110, 296, 10);
    }
    SetColour(cr, Hex(0xa9b4c2, 0.35));
    StrokeWidth(cr, 1.2);
    // The light of the lamps under the pelmet.
    for (const double x : {250.0, 405.0, 560.0}) {
        SetRadialFade(cr, x, kWindowTop + 40, 0, x, kWindowTop + 60, 130, Hex(0xffffff, 0.35));
        cairo_rectangle(cr, kWindowLeft, kWindowTop, kWindowRight - kWindowLeft,
                        kWindowBottom - kWindowTop);
        cairo_fill(cr);
    }
    // The plinth of the display.
    ShadedSurface(
        cr, [=](cairo_t* g) { PlinthPath(g); }, Shade(0xece4d6), kPlinth, kWindowBottom, 0);
    Line(cr, kWindowLeft, kPlinth, kWindowRight, kPlinth, Hex(0xb8ab96), 1.4);
    Line(cr, kWindowLeft, kPlinth + 2, kWindowRight, kPlinth + 2, Hex(0xffffff, 0.7), 1);
    // The rods that carry the rails from the top of the window, between the garments.
    const SShade& chrome = Shade(0xaab4c3);
    for (const double x : {266.0, 548.0}) {
        const double bottom = RailY(1, x);
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 1.8, kWindowTop - 4, 3.6, bottom - 46, 1.5); },
            chrome, kWindowTop, bottom, 1);
        Line(cr, x - 0.6, kWindowTop, x - 0.6, bottom - 2, Hex(0xffffff, 0.7), 0.8);
    }
    // The rails, with their soft shadows on the back wall.
    for (int row = 0; row < 2; ++row) {
        const double x0 = kRailLeft, x1 = kRailRight;
        const double y0 = RailY(row, x0), y1 = RailY(row, x1);
        const auto rail = [=](cairo_t* g) { RailPath(g, row); };
        SoftShadow(cr, rail, 0, 5, 4, 0.28);
        ShadedSurface(cr, rail, chrome, std::min(y0, y1) - 2.5, std::max(y0, y1) + 2.5, 1.1);
        Line(cr, x0 + 2, y0 - 1, x1 - 2, y1 - 1, Hex(0xffffff, 0.85), 1);
        // The brackets at both ends.
        for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y1}}) {
            const double side = x < 400 ? -1 : 1;
            const auto bracket = [=](cairo_t* g) {
                RoundedRect(g, side < 0 ? x - 6 : x - 2, y - 5, 8, 10, 2.5);
            };
            ShadedSurface(cr, bracket, chrome, y - 5, y + 5, 1.1);
        }
    }
}

// The frame of the display window round the opening, with a cream inner lip and the sill.
void WindowFrame(cairo_t* cr)
{
    const SShade& paint = Shade(kPaint);
    const auto frame = [](cairo_t* g) {
        RoundedRect(g, kFrameLeft, kFrameTop, kFrameRight - kFrameLeft, kFrameBottom - kFrameTop,
                    8);
        cairo_new_sub_path(g);
        cairo_rectangle(g, kWindowLeft, kWindowTop, kWindowRight - kWindowLeft,
                        kWindowBottom - kWindowTop);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SoftShadow(cr, frame, 0, 5, 7, 0.35);
    cairo_new_path(cr);
    frame(cr);
    SetVertical(cr, kFrameTop, paint.light, kFrameBottom, Mix(paint.base, paint.dark, 0.2));
    cairo_fill_preserve(cr);
    SetColour(cr, paint.dark);
    StrokeWidth(cr, 1.8);
    cairo_restore(cr);
    // The cream lip just round the glass.
    const SShade& cream = Shade(0xfff3dc);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_path(cr);
    RoundedRect(cr, kWindowLeft - 7, kWindowTop - 7, kWindowRight - kWindowLeft + 14,
                kWindowBottom - kWindowTop + 14, 3);
    cairo_rectangle(cr, kWindowLeft, kWindowTop, kWindowRight - kWindowLeft,
                    kWindowBottom - kWindowTop);
    SetColour(cr, cream.base);
    cairo_fill_preserve(cr);
    SetColour(cr, cream.dark);
    StrokeWidth(cr, 1.2);
    cairo_restore(cr);
    Line(cr, kFrameLeft + 6, kFrameTop + 3, kFrameRight - 6, kFrameTop + 3,
         WithAlpha(paint.light, 0.9), 1.2);
    // The shade of the frame on the back of the window.
    InnerShadow(
        cr,
        [](cairo_t* g) {
            cairo_rectangle(g, kWindowLeft, kWindowTop, kWindowRight - kWindowLeft,
                            kWindowBottom - kWindowTop);
        },
        8, 0.35);
    // The sill.
    const SShade& stone = Shade(0xeadfca);
    const auto sill = [](cairo_t* g) {
        RoundedRect(g, kFrameLeft - 10, kFrameBottom - 4, 546, 14, 4);
    };
    SoftShadow(cr, sill, 0, 5, 5, 0.4);
    ShadedSurface(cr, sill, stone, kFrameBottom - 4, kFrameBottom + 10, 1.6);
    Line(cr, kFrameLeft - 6, kFrameBottom - 2, kFrameRight + 6, kFrameBottom - 2,
         Hex(0xffffff, 0.8), 1.2);
}

// The awning over the front: orange and cream stripes ending in a scalloped edge.
void Awning(cairo_t* cr)
{
    constexpr double kStripe = 40, kEdge = 32;
    const auto awning = [](cairo_t* g) {
        cairo_move_to(g, -4, -4);
        cairo_line_to(g, 804, -4);
        cairo_line_to(g, 804, kEdge);
        for (int i = 19; i >= 0; --i) {
            const double x = i * kStripe;
            cairo_curve_to(g, x + kStripe * 0.9, kEdge + 15, x + kStripe * 0.1, kEdge + 15, x,
                           kEdge);
        }
        cairo_close_path(g);
    };
    SoftShadow(cr, awning, 0, 6, 7, 0.4);
    const SShade& cream = Shade(palette::kCream);
    const SShade& orange = Shade(palette::kOrange);
    cairo_save(cr);
    cairo_new_path(cr);
    awning(cr);
    SetVertical(cr, 0, cream.light, kEdge + 12, Mix(cream.base, cream.dark, 0.15));
    cairo_fill(cr);
    cairo_new_path(cr);
    awning(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 20; i += 2) cairo_rectangle(cr, i * kStripe, -4, kStripe, kEdge + 20);
    SetVertical(cr, 0, orange.light, kEdge + 12, Mix(orange.base, orange.dark, 0.15));
    cairo_fill(cr);
    // The fold along the top of the valance, and its shade.
    cairo_new_path(cr);
    cairo_rectangle(cr, -4, kEdge - 9, 808, 3);
    SetColour(cr, Hex(palette::kInk, 0.12));
    cairo_fill(cr);
    Line(cr, -4, kEdge - 10, 804, kEdge - 10, WithAlpha(orange.dark, 0.6), 1.2);
    Line(cr, -4, kEdge - 5.5, 804, kEdge - 5.5, Hex(0xffffff, 0.5), 1);
    cairo_restore(cr);
    Gloss(cr, awning, -20, -10, 840, 36, 0.35);
    cairo_new_path(cr);
    awning(cr);
    SetColour(cr, orange.dark);
    StrokeWidth(cr, 1.8);
}

// The sign of the shop hanging from the awning over the door by two chains: a cream oval board
// with a painted rim and a T-shirt on a hanger on it, the shop's sign without words.
void Sign(cairo_t* cr)
{
    const double cx = 731, cy = 92, rx = 46, ry = 27;
    const SShade& iron = Shade(0x59657a);
    for (const double x : {cx - 30, cx + 30}) {
        cairo_new_path(cr);
        for (double y = 44; y < cy - ry + 8; y += 6) Ellipse(cr, x, y + 2.5, 1.8, 3);
        SetColour(cr, iron.dark);
        StrokeWidth(cr, 1.4);
    }
    const auto board = [=](cairo_t* g) { Ellipse(g, cx, cy, rx, ry); };
    SoftShadow(cr, board, 2, 5, 5, 0.4);
    ShadedSurface(cr, board, Shade(kPaint), cy - ry, cy + ry, 1.8);
    const auto inner = [=](cairo_t* g) { Ellipse(g, cx, cy, rx - 6, ry - 6); };
    ShadedSurface(cr, inner, Shade(0xfff3dc), cy - ry, cy + ry, 1.4);
    // The T-shirt and its hanger.
    Scaled(cr, cx - 21, cy - 21, 0.5, [&] {
        const SCloth cloth = ClothOf(palette::kOrange);
        const auto body = [](cairo_t* g) {
            RoundedShape(g, Mirrored({{kAxis, 16.5, 0},
                                      {50.5, 16.5, 1.5},
                                      {66, 21, 4},
                                      {81.5, 39, 2.5},
                                      {73.5, 51, 2},
                                      {66.5, 45, 2},
                                      {66.5, 88, 3},
                                      {kAxis, 89, 0}}));
        };
        ClothSurface(cr, body, cloth, 16, 90, 3);
        NeckHole(cr, cloth, 33.5, 50.5, 16.8, 25);
        Hook(cr, 18.5);
        const auto star = [](cairo_t* g) { StarPath(g, kAxis, 52, 14, 6.2, 5); };
        Fill(cr, star, Hex(palette::kWhite, 0.9));
    });
    Gloss(cr, board, cx - rx, cy - ry, rx * 2, ry, 0.3);
}

// The door of the shop at the right: a painted frame, a glass pane showing the pale shop
// inside, a brass handle, and a mat before it.
void Door(cairo_t* cr)
{
    const double x0 = 686, x1 = 780, top = 136;
    const SShade& paint = Shade(kPaint);
    const auto frame = [=](cairo_t* g) {
        RoundedRect(g, x0 - 8, top - 8, x1 - x0 + 16, kPavement - top + 10, 5);
    };
    SoftShadow(cr, frame, 0, 4, 6, 0.35);
    ShadedSurface(cr, frame, paint, top - 8, kPavement, 1.6);
    const auto leaf = [=](cairo_t* g) { RoundedRect(g, x0, top, x1 - x0, kPavement - top, 3); };
    cairo_new_path(cr);
    leaf(cr);
    SetVertical(cr, top, Mix(paint.base, paint.light, 0.5), kPavement, paint.base);
    cairo_fill_preserve(cr);
    SetColour(cr, paint.dark);
    StrokeWidth(cr, 1.6);
    // The glass, with a rail of clothes inside and the light on it.
    const auto glass = [=](cairo_t* g) { RoundedRect(g, x0 + 12, top + 14, x1 - x0 - 24, 196, 4); };
    cairo_new_path(cr);
    glass(cr);
    Stops(cr, top + 14, top + 210, {{0, 0xe6eef2}, {1, 0xc8d6df}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    glass(cr);
    cairo_clip(cr);
    Line(cr, x0 + 10, top + 70, x1 - 10, top + 70, Hex(0x9aa6b6), 2);
    const uint32_t shirts[] = {0xf6a3c4, 0x85b8eb, 0xffe388, 0x90d48b};
    for (int i = 0; i < 4; ++i) {
        const double x = x0 + 24 + i * 15;
        Fill(
            cr, [=](cairo_t* g) { RoundedRect(g, x - 6, top + 72, 12, 34, 3); },
            WithAlpha(Hex(shirts[i]), 0.75));
    }
    Fill(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{x0 + 30, top + 14},
                        {x0 + 52, top + 14},
                        {x0 + 12, top + 120},
                        {x0 + 12, top + 62}});
            Polygon(g, {{x0 + 62, top + 14},
                        {x0 + 70, top + 14},
                        {x0 + 12, top + 168},
                        {x0 + 12, top + 146}});
        },
        Hex(0xffffff, 0.45));
    cairo_restore(cr);
    InnerShadow(cr, glass, 4, 0.3);
    cairo_new_path(cr);
    glass(cr);
    SetColour(cr, paint.dark);
    StrokeWidth(cr, 1.6);
    // The panel below the glass.
    const auto panel = [=](cairo_t* g) { RoundedRect(g, x0 + 12, top + 226, x1 - x0 - 24, 96, 4); };
    cairo_new_path(cr);
    panel(cr);
    SetColour(cr, Mix(paint.base, paint.dark, 0.15));
    cairo_fill_preserve(cr);
    SetColour(cr, paint.dark);
    StrokeWidth(cr, 1.4);
    Line(cr, x0 + 14, top + 228.5, x1 - 14, top + 228.5, WithAlpha(paint.dark, 0.5), 1.2);
    Line(cr, x0 + 14, top + 320, x1 - 14, top + 320, WithAlpha(paint.light, 0.8), 1.2);
    // The brass handle and the kick plate.
    const SShade& brass = Shade(0xe8b84a);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x0 + 5, top + 186, 6, 42, 3); }, brass, top + 186,
        top + 228, 1.2);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, x0 + 4, kPavement - 16, x1 - x0 - 8, 12, 2); }, brass,
        kPavement - 16, kPavement - 4, 1.2);
}

// Shelves set into the wall at the left, behind glass: folded jumpers, hats and shoes.
void Shelves(cairo_t* cr)
{
    const double x0 = kShelvesLeft, x1 = kShelvesRight, top = kShelvesTop, bottom = kShelvesBottom;
    const SShade& paint = Shade(kPaint);
    const auto frame = [=](cairo_t* g) {
        RoundedRect(g, x0 - 9, top - 9, x1 - x0 + 18, bottom - top + 18, 6);
    };
    SoftShadow(cr, frame, 0, 4, 6, 0.35);
    ShadedSurface(cr, frame, paint, top - 9, bottom + 9, 1.6);
    const auto inside = [=](cairo_t* g) { RoundedRect(g, x0, top, x1 - x0, bottom - top, 3); };
    cairo_new_path(cr);
    inside(cr);
    Stops(cr, top, bottom, {{0, 0xe9e2d4}, {1, 0xdcd3c2}});
    cairo_fill(cr);
    // The boards.
    const SShade& wood = Shade(0xd8a66e);
    for (const double y : kBoards) {
        const auto board = [=](cairo_t* g) { cairo_rectangle(g, x0, y, x1 - x0, 7); };
        SoftShadow(cr, board, 0, 3, 3, 0.3);
        ShadedSurface(cr, board, wood, y, y + 7, 1.2);
    }
    // Three folded jumpers on the top board.
    const uint32_t jumpers[] = {0x9fd0e8, 0xf3c6d6, 0xcde6b8};
    for (int i = 0; i < 3; ++i) {
        const double y = 172 - 13 * (i + 1), w = 56 - i * 2, x = 50 - w / 2 + i;
        const SShade& s = Shade(jumpers[i]);
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x, y, w, 13, 4); }, s, y, y + 13, 1.2);
        Line(cr, x + 4, y + 4, x + w - 4, y + 4, WithAlpha(s.light, 0.9), 1.2);
        Line(cr, x + w / 2, y + 2, x + w / 2, y + 11, WithAlpha(s.dark, 0.4), 1);
    }
    // A rolled scarf beside them.
    const SShade& scarf = Shade(0xe9b27a);
    ShadedSurface(
        cr, [=](cairo_t* g) { Circle(g, 104, 159, 13); }, scarf, 146, 172, 1.3);
    cairo_new_path(cr);
    Circle(cr, 104, 159, 8.5);
    Circle(cr, 104, 159, 4);
    SetColour(cr, WithAlpha(scarf.dark, 0.6));
    StrokeWidth(cr, 1.1);
    // A straw sun hat and a cap on the middle board.
    const SShade& straw = Shade(0xf1d48c);
    ShadedSurface(
        cr, [=](cairo_t* g) { Ellipse(g, 52, 257, 28, 6); }, straw, 251, 263, 1.3);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, 38, 256);
            cairo_curve_to(g, 38, 236, 66, 236, 66, 256);
            cairo_close_path(g);
        },
        straw, 238, 256, 1.3);
    Fill(
        cr, [=](cairo_t* g) { cairo_rectangle(g, 38.6, 248, 26.8, 5); }, Hex(0xe7a1b5));
    const SShade& cap = Shade(0x9fb7e0);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, 92, 259);
            cairo_curve_to(g, 92, 238, 118, 238, 118, 259);
            cairo_close_path(g);
        },
        cap, 240, 259, 1.3);
    ShadedSurface(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, 95, 255.5);
            cairo_curve_to(g, 88, 254, 80, 255.5, 76, 259.5);
            cairo_line_to(g, 96, 259.5);
            cairo_close_path(g);
        },
        cap, 254, 260, 1.2);
    Line(cr, 96, 251, 117, 251, WithAlpha(cap.dark, 0.5), 1);
    Disc(cr, 105, 241, 2, cap.light, cap.dark, 1);
    // A pair of boots on the bottom board.
    const SShade& boot = Shade(0xc08a5c);
    for (const double x : {40.0, 76.0}) {
        const auto shape = [=](cairo_t* g) {
            RoundedShape(g, {{x, 304, 3},
                             {x + 17, 304, 3},
                             {x + 16, 334, 7},
                             {x + 29, 340, 7},
                             {x + 30, 352, 2},
                             {x - 1, 352, 2}});
        };
        ShadedSurface(cr, shape, boot, 306, 352, 1.4);
        Line(cr, x + 1.5, 309, x + 15.5, 309, WithAlpha(boot.light, 0.9), 1.6);
        Line(cr, x - 0.5, 347, x + 29.5, 347, WithAlpha(boot.dark, 0.7), 1.2);
    }
    // Two paper shopping bags at the foot of the shelves.
    for (const auto& [x, w, h, colour] :
         {std::tuple{34.0, 32.0, 26.0, 0xf3c6d6u}, {72.0, 26.0, 20.0, 0xbfe3dcu}}) {
        const SShade& paper = Shade(colour);
        const double y = bottom - h;
        cairo_new_path(cr);
        cairo_arc(cr, x + w / 2, y, w * 0.26, M_PI, 2 * M_PI);
        SetColour(cr, paper.dark);
        StrokeWidth(cr, 1.8);
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x, y, w, h, 2); }, paper, y, bottom, 1.3);
        Line(cr, x + 2, y + 3, x + w - 2, y + 3, WithAlpha(paper.light, 0.9), 1.2);
    }
    // The glass.
    cairo_save(cr);
    cairo_new_path(cr);
    inside(cr);
    cairo_clip(cr);
    Fill(
        cr,
        [=](cairo_t* g) {
            Polygon(g, {{x0 + 20, top}, {x0 + 46, top}, {x0, top + 78}, {x0, top + 30}});
            Polygon(g, {{x1, top + 150}, {x1, top + 176}, {x0 + 40, bottom}, {x0 + 18, bottom}});
        },
        Hex(0xffffff, 0.3));
    cairo_restore(cr);
    InnerShadow(cr, inside, 6, 0.3);
    cairo_new_path(cr);
    inside(cr);
    SetColour(cr, paint.dark);
    StrokeWidth(cr, 1.4);
}

// The wall under the window: painted panels between the sill and the pavement.
void Stallriser(cairo_t* cr)
{
    const SShade& paint = Shade(kPaint);
    const double top = kStallriserTop, x0 = kFrameLeft, x1 = kFrameRight;
    const auto base = [=](cairo_t* g) { cairo_rectangle(g, x0, top, x1 - x0, kPavement - top); };
    ShadedSurface(cr, base, paint, top, kPavement, 1.6);
    for (int i = 0; i < 3; ++i) {
        const double w = kPanelWidth, x = PanelLeft(i);
        const auto panel = [=](cairo_t* g) {
            RoundedRect(g, x, top + 12, w, kPavement - top - 24, 5);
        };
        cairo_new_path(cr);
        panel(cr);
        SetColour(cr, Mix(paint.base, paint.dark, 0.18));
        cairo_fill(cr);
        InnerShadow(cr, panel, 4, 0.3);
        cairo_new_path(cr);
        panel(cr);
        SetColour(cr, paint.dark);
        StrokeWidth(cr, 1.3);
        Line(cr, x + 4, kPavement - 12.5, x + w - 4, kPavement - 12.5, WithAlpha(paint.light, 0.7),
             1.2);
        // A diamond in each panel, tone on tone.
        Fill(
            cr,
            [=](cairo_t* g) {
                const double cx = x + w / 2, cy = (top + kPavement) / 2;
                Polygon(g, {{cx, cy - 11}, {cx + 16, cy}, {cx, cy + 11}, {cx - 16, cy}});
            },
            WithAlpha(paint.light, 0.35));
    }
}

// The pavement of flags in front of the shop.
void Pavement(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kPavement, 800, 600 - kPavement);
    Stops(cr, kPavement, 600, {{0, 0xd7d0c4}, {1, 0xcbc3b5}});
    cairo_fill(cr);
    SetVertical(cr, kPavement, Hex(palette::kInk, 0.3), kPavement + 14, Hex(palette::kInk, 0));
    cairo_rectangle(cr, 0, kPavement, 800, 14);
    cairo_fill(cr);
    cairo_new_path(cr);
    FlagJointsPath(cr);
    SetColour(cr, Hex(0xa79e8f, 0.8));
    StrokeWidth(cr, 1.3);
    cairo_new_path(cr);
    for (int r = 1; r < 4; ++r) {
        cairo_move_to(cr, 0, kFlagRows[r] + 1.5);
        cairo_line_to(cr, 800, kFlagRows[r] + 1.5);
    }
    SetColour(cr, Hex(0xffffff, 0.35));
    StrokeWidth(cr, 1);
    // The mat before the door.
    const SShade& mat = Shade(0xc9794e);
    const auto shape = [](cairo_t* g) {
        Polygon(g, {{690, 482}, {776, 482}, {786, 500}, {680, 500}});
    };
    ShadedSurface(cr, shape, mat, 482, 500, 1.4);
    Line(cr, 689, 491, 777, 491, WithAlpha(mat.light, 0.7), 1.4);
}

// A pot of flowers on the pavement beside the door.
void FlowerPot(cairo_t* cr, double cx, double ground)
{
    GroundShadow(cr, cx + 2, ground, 26, 4, 0.45);
    const SShade& leaf = Shade(0x5fae3e);
    const auto bush = [=](cairo_t* g) {
        Circle(g, cx - 14, ground - 40, 13);
        Circle(g, cx + 12, ground - 42, 14);
        Circle(g, cx, ground - 54, 15);
    };
    Blob(cr, bush, leaf, ground - 70, ground - 28, 1.6);
    for (const auto& [dx, dy, colour] : {std::tuple{-14.0, -46.0, palette::kPink},
                                         {4.0, -60.0, palette::kYellow},
                                         {14.0, -44.0, palette::kPink},
                                         {-4.0, -40.0, 0xffffffu},
                                         {-10.0, -60.0, 0xffffffu},
                                         {18.0, -56.0, palette::kYellow}}) {
        const SShade& s = Shade(colour);
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5 - M_PI / 2;
            Disc(cr, cx + dx + std::cos(a) * 3, ground + dy + std::sin(a) * 3, 2.6, s.base, s.dark,
                 0.8);
        }
        Disc(cr, cx + dx, ground + dy, 1.8, Hex(0xffd23f), Hex(0x948348), 0.8);
    }
    const SShade& clay = Shade(0xd0774a);
    const auto pot = [=](cairo_t* g) {
        Polygon(
            g,
            {{cx - 22, ground - 30}, {cx + 22, ground - 30}, {cx + 16, ground}, {cx - 16, ground}});
    };
    ShadedSurface(cr, pot, clay, ground - 30, ground, 1.6);
    ShadedSurface(
        cr, [=](cairo_t* g) { RoundedRect(g, cx - 25, ground - 34, 50, 9, 3); }, clay, ground - 34,
        ground - 25, 1.6);
}

// The background: the wall under the awning, the display window with its frame, the shelves
// at the left, the sign and the door at the right, and the pavement.
void Background(cairo_t* cr, const SCanvas&)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 800, kPavement);
    const SShade& wall = Shade(kWall);
    SetVertical(cr, 0, wall.light, kPavement, Mix(wall.base, wall.dark, 0.12));
    cairo_fill(cr);
    // A few bricks showing through the plaster.
    const SShade& brick = Shade(0xe8b48e);
    for (const auto& [x, y] :
         {std::pair{36.0, 424.0}, {50.0, 433.0}, {22.0, 433.0}, {110.0, 446.0}, {96.0, 455.0}}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { RoundedRect(g, x, y, 13, 7, 2); }, brick, y, y + 7, 1);
    }
    Pavement(cr);
    WindowInside(cr);
    WindowFrame(cr);
    Stallriser(cr);
    Shelves(cr);
    Door(cr);
    FlowerPot(cr, 628, 512);
    Awning(cr);
    Sign(cr);
}

// --- The curtain. ---

constexpr double kPelmet = 34;  // the straight top band of the pelmet; its swags hang lower
constexpr double kTie = 206;    // the height of the tie-backs

// The inner edge of the left half of the curtain fully drawn back, from the top down: a slim,
// gathered drape that leaves the garments free, tied in at kTie and spreading a little at
// its foot below the lower row.
constexpr SDrape kDrawnBack[] = {{0, 34},    {44, 24},  {64, 15}, {180, 14},
                                 {kTie, 11}, {318, 13}, {340, 24}};

// The inner edge of the left half at height y and opening t (0 closed, 1 open).
double Edge(double y, double t)
{
    return DrapeEdge(kDrawnBack, y, t);
}

// The number of folds in a half: the cloth gathers into fewer, narrower folds as it is drawn
// back.
double Folds(double t)
{
    return 7 - 4 * t;
}

// The brightness of the velvet across a fold at u of the half's width (0 at the outer edge,
// 1 at the inner one): 1 on a crest, 0 in a trough.
double FoldLight(double u, double folds)
{
    // The folds are not all alike: some a little wider than others.
    const double phase = u * folds + 0.14 * std::sin(2 * M_PI * u * 1.7 + 0.6);
    const double s = 0.5 + 0.5 * std::cos(2 * M_PI * phase);
    return std::pow(s, 0.8);
}

// The foot of the curtain at x (in the half's own coordinates, 0 at its outer edge): each
// fold hangs a little lower than the troughs beside it.
double HemY(double x, double edge, double folds)
{
    return kCurtainHeight - 5.5 + 3.5 * FoldLight(std::clamp(x / edge, 0.0, 1.0), folds);
}

const SColour kVelvetLight = Hex(0xe0525a), kVelvet = Hex(0xb92d3a), kVelvetDeep = Hex(0x6e1a2a);
const SShade& Gold()
{
    return Shade(0xf2b73e);
}

// The outline of the left half (mirrored for the right).
void HalfPath(cairo_t* cr, double t)
{
    const double folds = Folds(t);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -4, -4);
    for (double y = -4; y <= kCurtainHeight - 4; y += 4) cairo_line_to(cr, Edge(y, t), y);
    const double foot = Edge(kCurtainHeight - 4, t);
    for (double x = foot; x >= -4; x -= 1) cairo_line_to(cr, x, HemY(x, foot, folds));
    cairo_close_path(cr);
}

// The velvet of the left half, painted pixel by pixel into an image of the device's
// resolution: its folds follow the inner edge, darker under the pelmet and at the foot.
cairo_pattern_t* VelvetPattern(cairo_t* cr, double t)
{
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    const double scale = std::hypot(dx, dy);
    const int w = static_cast<int>(std::ceil((Edge(0, 0) + 8) * scale));
    const int h = static_cast<int>(std::ceil(kCurtainHeight * scale));
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const double folds = Folds(t);
    const SColour trough = Mix(kVelvet, kVelvetDeep, 0.75);
    for (int py = 0; py < h; ++py) {
        const double y = (py + 0.5) / scale;
        const double edge = Edge(y, t);
        // The shade under the pelmet and the shade at the foot.
        const double top = std::clamp(1 - (y - kPelmet) / 40, 0.0, 1.0);
        const double foot = std::clamp((y - (kCurtainHeight - 60)) / 60, 0.0, 1.0);
        const double dim = 0.3 * top * top + 0.18 * foot;
        uint32_t* row = reinterpret_cast<uint32_t*>(data + py * stride);
        for (int px = 0; px < w; ++px) {
            const double x = (px + 0.5) / scale;
            const double u = std::clamp(x / edge, 0.0, 1.0);
            const double light = FoldLight(u, folds);
            SColour c = light < 0.5 ? Mix(trough, kVelvet, light * 2)
                                    : Mix(kVelvet, kVelvetLight, (light - 0.5) * 1.6);
            c = Mix(c, kVelvetDeep, dim);
            const auto byte = [](double v) {
                return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
            };
            row[px] = 0xff000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
        }
    }
    cairo_surface_mark_dirty(image);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
    cairo_surface_destroy(image);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, scale, scale);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    return pattern;
}

// The left half of the curtain at opening t: the velvet, the gold braid down its inner edge
// and along its foot, and when it is drawn back, the golden rope that ties it.
void CurtainHalf(cairo_t* cr, double t)
{
    const auto half = [t](cairo_t* g) { HalfPath(g, t); };
    SoftShadow(cr, half, 4, 3, 6, 0.35);
    cairo_pattern_t* velvet = VelvetPattern(cr, t);
    cairo_new_path(cr);
    half(cr);
    cairo_set_source(cr, velvet);
    cairo_fill(cr);
    cairo_pattern_destroy(velvet);
    const SShade& gold = Gold();
    const double folds = Folds(t);
    cairo_save(cr);
    cairo_new_path(cr);
    half(cr);
    cairo_clip(cr);
    // The braid down the inner edge.
    cairo_new_path(cr);
    // It is narrower on the slim drape of the open curtain, where the velvet must still show.
    const double braid = 4 - 1.6 * t, inset = braid / 2 + 1.2;
    for (double y = -4; y <= kCurtainHeight; y += 4) cairo_line_to(cr, Edge(y, t) - inset, y);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, gold.dark);
    cairo_set_line_width(cr, braid + 2.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, gold.base);
    cairo_set_line_width(cr, braid);
    cairo_stroke(cr);
    cairo_new_path(cr);
    for (double y = -4; y <= kCurtainHeight; y += 4) cairo_line_to(cr, Edge(y, t) - inset - 0.8, y);
    SetColour(cr, WithAlpha(gold.light, 0.9));
    StrokeWidth(cr, 1.2);
    // The braid along the foot.
    const double foot = Edge(kCurtainHeight - 4, t);
    cairo_new_path(cr);
    for (double x = foot; x >= -4; x -= 1) cairo_line_to(cr, x, HemY(x, foot, folds) - 3.2);
    SetColour(cr, gold.dark);
    cairo_set_line_width(cr, 6.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, gold.base);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    half(cr);
    SetColour(cr, Mix(kVelvetDeep, Hex(palette::kInk), 0.2));
    StrokeWidth(cr, 1.4);
    if (t < 0.7) return;
    // The tie-back: a twisted gold rope round the gathered drape, and its tassel.
    const double w = Edge(kTie, t) + 3;
    const auto rope = [=](cairo_t* g) {
        cairo_move_to(g, -4, kTie - 5);
        cairo_curve_to(g, w * 0.4, kTie - 1, w * 0.8, kTie - 2, w, kTie - 4);
        cairo_line_to(g, w, kTie + 4);
        cairo_curve_to(g, w * 0.8, kTie + 6, w * 0.4, kTie + 7, -4, kTie + 3);
        cairo_close_path(g);
    };
    SoftShadow(cr, rope, 1, 3, 3, 0.4);
    ShadedSurface(cr, rope, gold, kTie - 5, kTie + 7, 1.2);
    cairo_save(cr);
    cairo_new_path(cr);
    rope(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (double x = -6; x < w + 6; x += 4) {
        cairo_move_to(cr, x, kTie + 8);
        cairo_line_to(cr, x + 5, kTie - 8);
    }
    SetColour(cr, WithAlpha(gold.dark, 0.55));
    StrokeWidth(cr, 1);
    cairo_restore(cr);
    const double tx = std::max(6.0, w * 0.45);
    const auto tassel = [=](cairo_t* g) {
        cairo_move_to(g, tx - 2.5, kTie + 8);
        cairo_line_to(g, tx + 2.5, kTie + 8);
        cairo_curve_to(g, tx + 4, kTie + 16, tx + 5.5, kTie + 24, tx + 5.5, kTie + 30);
        cairo_line_to(g, tx - 5.5, kTie + 30);
        cairo_curve_to(g, tx - 5.5, kTie + 24, tx - 4, kTie + 16, tx - 2.5, kTie + 8);
        cairo_close_path(g);
    };
    SoftShadow(cr, tassel, 1, 2, 2, 0.35);
    ShadedSurface(cr, tassel, gold, kTie + 8, kTie + 30, 1.1);
    cairo_new_path(cr);
    for (const double d : {-3.0, 0.0, 3.0}) {
        cairo_move_to(cr, tx + d * 0.5, kTie + 16);
        cairo_line_to(cr, tx + d, kTie + 28);
    }
    SetColour(cr, WithAlpha(gold.dark, 0.6));
    StrokeWidth(cr, 0.8);
    Disc(cr, tx, kTie + 8, 3.4, gold.base, gold.dark, 1.1);
}

// The pelmet along the top: a straight band of velvet with a gold braid, five swags below it
// edged in gold, and a tassel where two swags meet.
void Pelmet(cairo_t* cr)
{
    constexpr int kSwags = 5;
    constexpr double w = kCurtainWidth / kSwags, drop = 13;
    const auto pelmet = [=](cairo_t* g) {
        cairo_move_to(g, -4, -4);
        cairo_line_to(g, kCurtainWidth + 4, -4);
        cairo_line_to(g, kCurtainWidth + 4, kPelmet);
        for (int i = kSwags - 1; i >= 0; --i) {
            const double x = i * w;
            cairo_curve_to(g, x + w * 0.8, kPelmet + drop * 1.33, x + w * 0.2,
                           kPelmet + drop * 1.33, x, kPelmet);
        }
        cairo_line_to(g, -4, kPelmet);
        cairo_close_path(g);
    };
    SoftShadow(cr, pelmet, 0, 5, 6, 0.45);
    cairo_new_path(cr);
    pelmet(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, kPelmet + drop);
    const SColour top = Mix(kVelvet, kVelvetDeep, 0.35);
    cairo_pattern_add_color_stop_rgb(shade, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(shade, 0.55, kVelvet.r, kVelvet.g, kVelvet.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, kVelvetLight.r, kVelvetLight.g, kVelvetLight.b);
    cairo_set_source(cr, shade);
    cairo_pattern_destroy(shade);
    cairo_fill(cr);
    const SShade& gold = Gold();
    cairo_save(cr);
    cairo_new_path(cr);
    pelmet(cr);
    cairo_clip(cr);
    // The folds of each swag, curving like its edge.
    for (int i = 0; i < kSwags; ++i) {
        const double x = i * w;
        for (const auto& [lift, alpha] : {std::pair{7.0, 0.35}, {13.0, 0.25}}) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + 6, kPelmet - lift * 0.3);
            cairo_curve_to(cr, x + w * 0.25, kPelmet + drop * 1.33 - lift, x + w * 0.75,
                           kPelmet + drop * 1.33 - lift, x + w - 6, kPelmet - lift * 0.3);
            SetColour(cr, WithAlpha(kVelvetDeep, alpha + 0.15));
            StrokeWidth(cr, 2.2);
            cairo_new_path(cr);
            cairo_move_to(cr, x + 6, kPelmet - lift * 0.3 + 2);
            cairo_curve_to(cr, x + w * 0.25, kPelmet + drop * 1.33 - lift + 2, x + w * 0.75,
                           kPelmet + drop * 1.33 - lift + 2, x + w - 6, kPelmet - lift * 0.3 + 2);
            SetColour(cr, WithAlpha(kVelvetLight, alpha + 0.2));
            StrokeWidth(cr, 1.6);
        }
    }
    cairo_restore(cr);
    // The band along the top with its braid.
    cairo_new_path(cr);
    cairo_rectangle(cr, -4, -4, kCurtainWidth + 8, 20);
    SetVertical(cr, 0, Mix(kVelvet, kVelvetDeep, 0.4), 16, kVelvet);
    cairo_fill(cr);
    for (const double y : {16.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, -4, y);
        cairo_line_to(cr, kCurtainWidth + 4, y);
        SetColour(cr, gold.dark);
        StrokeWidth(cr, 5.4);
        cairo_new_path(cr);
        cairo_move_to(cr, -4, y);
        cairo_line_to(cr, kCurtainWidth + 4, y);
        SetColour(cr, gold.base);
        StrokeWidth(cr, 3.2);
        cairo_new_path(cr);
        for (double x = -2; x < kCurtainWidth + 4; x += 5) {
            cairo_move_to(cr, x, y + 1.5);
            cairo_line_to(cr, x + 3, y - 1.5);
        }
        SetColour(cr, WithAlpha(gold.dark, 0.6));
        StrokeWidth(cr, 0.9);
    }
    Line(cr, -4, 2, kCurtainWidth + 4, 2, WithAlpha(kVelvetLight, 0.5), 1.2);
    // The gold edge of the swags.
    cairo_new_path(cr);
    cairo_move_to(cr, kCurtainWidth + 4, kPelmet - 3);
    for (int i = kSwags - 1; i >= 0; --i) {
        const double x = i * w;
        cairo_curve_to(cr, x + w * 0.8, kPelmet + drop * 1.33 - 3, x + w * 0.2,
                       kPelmet + drop * 1.33 - 3, x, kPelmet - 3);
    }
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, gold.dark);
    cairo_set_line_width(cr, 6.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, gold.base);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The tassels where the swags meet.
    for (int i = 1; i < kSwags; ++i) {
        const double x = i * w, y = kPelmet - 2;
        const auto tassel = [=](cairo_t* g) {
            cairo_move_to(g, x - 2, y + 4);
            cairo_line_to(g, x + 2, y + 4);
            cairo_curve_to(g, x + 3.5, y + 9, x + 5, y + 13, x + 5, y + 17);
            cairo_line_to(g, x - 5, y + 17);
            cairo_curve_to(g, x - 5, y + 13, x - 3.5, y + 9, x - 2, y + 4);
            cairo_close_path(g);
        };
        SoftShadow(cr, tassel, 1, 2, 2, 0.35);
        ShadedSurface(cr, tassel, gold, y + 4, y + 17, 1.1);
        cairo_new_path(cr);
        for (const double d : {-2.5, 0.0, 2.5}) {
            cairo_move_to(cr, x + d * 0.5, y + 9);
            cairo_line_to(cr, x + d, y + 16);
        }
        SetColour(cr, WithAlpha(gold.dark, 0.6));
        StrokeWidth(cr, 0.8);
        Disc(cr, x, y + 3, 3.6, gold.base, gold.dark, 1.1);
    }
}

// Frame f of the curtain: closed in the first frame, its two halves drawn back to the sides
// step by step, and in the last only the slim tied drapes at the edges under the pelmet, with
// the window clear between them.
void Curtain(cairo_t* cr, const SCanvas& c)
{
    BothHalves(cr, Opening(c.frame, c.frames), CurtainHalf);
    Pelmet(cr);
}

// The rows: the game's button on the day menu, the background, the ten garments plain ("a")
// and picked ("b"), and the curtain.
std::vector<std::vector<SPicture>> Rows()
{
    std::vector<std::vector<SPicture>> rows = ShopRows(
        "gfx\\shop", Background, Curtain, GarmentPicture<kGarments, GarmentCloth, PickedBadge>);
    rows.insert(rows.begin(), GameButton<kFrame, ShopScene>(8));
    return rows;
}

const CPictureTable kShop(__FILE__, "", Rows());

}  // namespace

}  // namespace pictures
