/*
 * Paints the outdoor backdrop of a picture onto a cairo context: sky with sun and clouds, hills,
 * trees and scattered flowers. Each call covers what is already there, so the order of calls sets
 * the depth, and SunnySky has to come first because it paints the whole surface. Shapes made of
 * several parts are held as lambdas that rebuild the path, since cairo drops the path after a
 * stroke or fill and shadow, outline and filling each need it. Nothing carries over between calls
 * but the constant tree shapes and the colour and line width left set on the context.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace pictures {

namespace {

// A circle of a tree's crown, relative to the foot of the trunk at scale 1.
struct SPuff {
    double dx, dy, r;
};

// How a kind of tree looks: its shadow on the ground, the puffs of its crown and the shadow
// the crown casts, the heights above the ground of the crown's light and base shade, and the
// tufts of light leaves on the crown.
struct STreeShape {
    double shadowX, shadowRx, shadowRy, shadowOpacity;
    std::vector<SPuff> crown;
    double crownDrop, crownBlur;
    // Both count upwards as positive numbers, unlike the puffs' dy, which is negative above the
    // ground. lightAt matches the top of the highest puff: for the young tree 74 + 32 = 106, for
    // the garden tree 96 + 38 = 134. Change them along with the crown.
    double lightAt, baseAt;
    std::vector<SPuff> tufts;
};

// The shapes are built once, on first use, and live until the program ends, so the reference stays
// valid. Every kind but Young, Apple included, gets the garden shape.
const STreeShape& ShapeOf(ETree kind)
{
    static const STreeShape young{
        .shadowX = 0,
        .shadowRx = 30,
        .shadowRy = 7,
        .shadowOpacity = 0.18,
        .crown = {{0, -74, 32}, {-24, -56, 22}, {24, -54, 24}},
        .crownDrop = 4,
        .crownBlur = 6,
        .lightAt = 106,
        .baseAt = 30,
        .tufts = {{-8, -86, 12}, {-28, -62, 8}},
    };
    static const STreeShape garden{
        .shadowX = 6,
        .shadowRx = 36,
        .shadowRy = 8,
        .shadowOpacity = 0.2,
        .crown = {{0, -96, 38}, {-32, -74, 28}, {32, -72, 30}, {-4, -64, 26}},
        .crownDrop = 5,
        .crownBlur = 7,
        .lightAt = 134,
        .baseAt = 40,
        .tufts = {{-10, -110, 14}, {-36, -84, 9}, {26, -88, 8}},
    };
    return kind == ETree::Young ? young : garden;
}

// The trunk: a straight post for the young tree, a trunk curving in to the crown otherwise.
void Trunk(cairo_t* cr, double x, double ground, double scale, ETree kind)
{
    const SShade bark = ShadeOf(0x9a6236);
    if (kind == ETree::Young) {
        ShadedSurface(
            cr,
            [&](cairo_t* g) {
                // The post runs from 46 above the ground to 2 below it (times scale); its top end
                // lies behind the middle puff, whose lowest point is at 42.
                RoundedRect(g, x - 6 * scale, ground - 46 * scale, 12 * scale, 48 * scale,
                            4 * scale);
            },
            bark, ground - 46 * scale, ground, 2);
        return;
    }
    ShadedSurface(
        cr,
        [&](cairo_t* g) {
            cairo_move_to(g, x - 8 * scale, ground + 1);
            cairo_curve_to(g, x - 5 * scale, ground - 20 * scale, x - 6 * scale,
                           ground - 40 * scale, x - 5 * scale, ground - 60 * scale);
            cairo_line_to(g, x + 5 * scale, ground - 60 * scale);
            cairo_curve_to(g, x + 6 * scale, ground - 40 * scale, x + 5 * scale,
                           ground - 20 * scale, x + 8 * scale, ground + 1);
            cairo_close_path(g);
        },
        bark, ground - 60 * scale, ground, 2);
}

void Apples(cairo_t* cr, double x, double ground, double scale)
{
    const SShade apple = ShadeOf(palette::kRed);
    // The first entry spells out a pair of doubles because the list's type is deduced from it; the
    // bare braces after it are converted to that type. The offsets all lie inside the garden
    // crown, so a change to its puffs can leave apples hanging in the air.
    for (const auto& [dx, dy] : {std::pair{-30.0, -70.0},
                                 {-6, -104},
                                 {20, -80},
                                 {40, -62},
                                 {8, -60},
                                 {-42, -56},
                                 {22, -112},
                                 {-20, -92}}) {
        const double ax = x + dx * scale, ay = ground + dy * scale, r = 5 * scale;
        ShadedSurface(
            cr, [&](cairo_t* g) { Circle(g, ax, ay, r); }, apple, ay - r, ay + r, 1.2);
        cairo_new_path(cr);
        Circle(cr, ax - r * 0.35, ay - r * 0.35, r * 0.3);
        SetColour(cr, Hex(palette::kWhite, 0.8));
        cairo_fill(cr);
    }
}

}  // namespace

void Sun(cairo_t* cr, const SSun& sun)
{
    const double x = sun.x, y = sun.y, r = sun.r;
    const SSunRays& rays = sun.rays;
    SoftGlow(
        cr, [&](cairo_t* g) { Circle(g, x, y, r + 6); }, 0, 0, sun.blur, Hex(0xfff6b0, 0.9));
    // Each ray is a triangle with its two feet on a circle gap pixels outside the disc and its tip
    // length pixels further out; width is half its angle in radians, not pixels.
    const double foot = r + rays.gap, tip = foot + rays.length;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 + rays.turn;
        cairo_new_path(cr);
        cairo_move_to(cr, x + std::cos(a - rays.width) * foot, y + std::sin(a - rays.width) * foot);
        cairo_line_to(cr, x + std::cos(a) * tip, y + std::sin(a) * tip);
        cairo_line_to(cr, x + std::cos(a + rays.width) * foot, y + std::sin(a + rays.width) * foot);
        SetColour(cr, Hex(0xffe36a, 0.55));
        cairo_fill(cr);
    }
    ShadedSurface(
        cr, [&](cairo_t* g) { Circle(g, x, y, r); }, ShadeOf(palette::kYellow), y - r, y + r, 3);
}

void Cloud(cairo_t* cr, const SCloud& cloud, double shadow)
{
    const double x = cloud.x, y = cloud.y, scale = cloud.scale;
    const std::tuple<double, double, double> puffs[] = {{-52, 6, 26}, {-22, -12, 34}, {16, -20, 38},
                                                        {50, -2, 28}, {-4, 10, 30},   {30, 12, 26}};
    const auto body = [&](cairo_t* g) {
        for (const auto& [dx, dy, r] : puffs) Circle(g, x + dx * scale, y + dy * scale, r * scale);
        // The rounded bar joins the lower puffs into one flat base.
        RoundedRect(g, x - 64 * scale, y - 4 * scale, 128 * scale, 36 * scale, 18 * scale);
    };
    SoftShadow(cr, body, 0, 6 * scale, 10 * scale, shadow);
    // The outline of the union: every puff stroked, then the inside painted over the seams.
    cairo_new_path(cr);
    body(cr);
    SetColour(cr, Hex(0xa9cde6));
    // The stroke is centred on the path, so once the filling covers its inner half about 2 pixels
    // show outside. It does not grow with scale: small clouds have an equally thick outline.
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    body(cr);
    SetVertical(cr, y - 50 * scale, Hex(palette::kWhite), y + 34 * scale, Hex(0xd3ebfa));
    cairo_fill(cr);
}

void SunnySky(cairo_t* cr, double horizon, const SSun& sun, std::initializer_list<SCloud> clouds,
              double shadow)
{
    SetVertical(cr, 0, Hex(0x5fbdf0), horizon, Hex(0xdcf3ff));
    cairo_paint(cr);
    Sun(cr, sun);
    for (const SCloud& cloud : clouds) Cloud(cr, cloud, shadow);
}

void Hill(cairo_t* cr, std::initializer_list<std::pair<double, double>> ridge, const SShade& shade,
          double top, double outline)
{
    const auto path = [&](cairo_t* g) { SmoothRidge(g, ridge, -10, 810, 610); };
    // The negative offset throws the shadow upwards, onto whatever was painted behind the ridge.
    SoftShadow(cr, path, 0, -3, 8, 0.12);
    ShadedSurface(cr, path, shade, top, 600, outline);
}

void Tree(cairo_t* cr, double x, double ground, double scale, ETree kind)
{
    const STreeShape& shape = ShapeOf(kind);
    cairo_new_path(cr);
    Ellipse(cr, x + shape.shadowX * scale, ground, shape.shadowRx * scale, shape.shadowRy * scale);
    SetColour(cr, Hex(palette::kInk, shape.shadowOpacity));
    cairo_fill(cr);
    // The trunk goes before the crown, which then hides its upper end.
    Trunk(cr, x, ground, scale, kind);
    const SShade leaf = ShadeOf(0x4fae3f);
    const auto crown = [&](cairo_t* g) {
        for (const SPuff& p : shape.crown)
            Circle(g, x + p.dx * scale, ground + p.dy * scale, p.r * scale);
    };
    SoftShadow(cr, crown, 0, shape.crownDrop * scale, shape.crownBlur * scale, 0.25);
    cairo_new_path(cr);
    crown(cr);
    SetColour(cr, leaf.dark);
    cairo_set_line_width(cr, 4);
    // As with the clouds, the stroke also marks the seams between the puffs, and the filling below
    // must follow to hide them.
    cairo_stroke(cr);
    cairo_new_path(cr);
    crown(cr);
    SetVertical(cr, ground - shape.lightAt * scale, leaf.light, ground - shape.baseAt * scale,
                leaf.base);
    cairo_fill(cr);
    // Leaf tufts in the light shade.
    cairo_new_path(cr);
    for (const SPuff& p : shape.tufts)
        Circle(cr, x + p.dx * scale, ground + p.dy * scale, p.r * scale);
    SetColour(cr, WithAlpha(Mix(leaf.light, Hex(palette::kWhite), 0.2), 0.7));
    cairo_fill(cr);
    if (kind == ETree::Apple) Apples(cr, x, ground, scale);
}

void Disc(cairo_t* cr, double x, double y, double r, SColour fill, SColour outline, double width)
{
    cairo_new_path(cr);
    Circle(cr, x, y, r);
    SetColour(cr, fill);
    // Keeps the path for the outline, which lies half outside and makes the disc width / 2 larger
    // than r.
    cairo_fill_preserve(cr);
    SetColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Flower(cairo_t* cr, double x, double y, uint32_t colour, double r)
{
    const SShade petal = ShadeOf(colour);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + r);
    cairo_line_to(cr, x, y + r * 3.2);
    SetColour(cr, Hex(palette::kLeaf));
    // The stem never gets thinner than 1.5 pixels, a limit that holds for r below about 4.3; a
    // flower of r 3.2 would otherwise get 1.12.
    cairo_set_line_width(cr, std::max(1.5, r * 0.35));
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // The first petal points straight up and the others follow every 72 degrees. Neighbouring
        // centres are about 1.18 r apart and each petal is 1.5 r across, so they overlap and cover
        // the top of the stem.
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        Disc(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75, petal.base, petal.dark, 1);
    }
    Disc(cr, x, y, r * 0.6, Hex(palette::kYellow), ShadeOf(palette::kOrange).dark, 1);
}

// The same seed and count give the same meadow on every run; seed is a copy, so the caller's value
// does not advance.
void Meadow(cairo_t* cr, uint32_t seed, int count, const SMeadow& meadow)
{
    const auto next = [&seed](double lo, double hi) {
        // The multiplication wraps at 32 bits by design. The upper 24 bits divided by 2^24 give a
        // share from 0 up to but not including 1, so hi itself is not drawn from the range.
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * (seed >> 8) / double(1 << 24);
    };
    const uint32_t colours[] = {palette::kPink, palette::kYellow, palette::kWhite, palette::kRed,
                                palette::kPurple};
    for (int i = 0; i < count; ++i) {
        const double fx = next(meadow.across.first, meadow.across.second);
        const double fy = next(meadow.down.first, meadow.down.second);
        // Skipped only after both numbers are drawn, so moving the path does not shift the other
        // flowers. Skipped ones are not replaced, which makes count an upper limit.
        if (fx > meadow.path.first && fx < meadow.path.second) continue;
        // lift only raises the drawn flower; its size follows the unlifted fy. With grow at 0.02,
        // a flower 100 pixels below the top of the band gets r 3.2 + 2 = 5.2.
        Flower(cr, fx, fy - meadow.lift, colours[i % 5],
               3.2 + (fy - meadow.down.first) * meadow.grow);
    }
}

}  // namespace pictures
