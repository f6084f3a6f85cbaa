#pragma once

#include <cairo.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"

// The shop of the Shop game as the game lays it out, the same in both picture sets: the
// garments' pictures and the outlines of the garments, the window the curtain covers, the two
// rails the garments hang from, the shelves, the pavement, the curtain's drapes and the rows of
// the pictures.
namespace pictures::shop {

// The picture of a garment is 84 x 126 pixels; its middle, where the hook is, is at x 42.
inline constexpr int kGarmentWidth = 84, kGarmentHeight = 126;
inline constexpr double kAxis = 42;

// A corner of a shape: its point and how round it is.
struct SCorner {
    double x, y, r;
};

// The corners of a shape that is the same on both sides of the middle: those of its right half
// from the top of the middle line down to the bottom of it, then their mirror images back up.
inline std::vector<SCorner> Mirrored(std::initializer_list<SCorner> right)
{
    std::vector<SCorner> all(right);
    for (auto it = std::rbegin(right); it != std::rend(right); ++it) {
        if (std::abs(it->x - kAxis) < 0.01) continue;
        all.push_back({2 * kAxis - it->x, it->y, it->r});
    }
    return all;
}

// Runs draw once as it is and once mirrored across the middle of the garment's picture.
inline void BothSides(cairo_t* cr, const std::function<void()>& draw)
{
    draw();
    cairo_save(cr);
    cairo_translate(cr, kGarmentWidth, 0);
    cairo_scale(cr, -1, 1);
    draw();
    cairo_restore(cr);
}

// --- The garments' outlines, as corners for the sets' own rounding. ---

// The round front neckline of a top from x0 to x1 at top, dipping to dip in the middle.
inline void NecklinePath(cairo_t* cr, double x0, double x1, double top, double dip)
{
    const double w = x1 - x0;
    cairo_move_to(cr, x0, top);
    cairo_curve_to(cr, x0 + w * 0.1, dip, x1 - w * 0.1, dip, x1, top);
}

// The inside of the back of the top seen above the neckline.
inline void NeckInsidePath(cairo_t* cr, double x0, double x1, double top, double dip)
{
    const double w = x1 - x0;
    NecklinePath(cr, x0, x1, top, dip);
    cairo_curve_to(cr, x1 - w * 0.3, top + 1.5, x0 + w * 0.3, top + 1.5, x0, top);
    cairo_close_path(cr);
}

// The T-shirt with its short sleeves, the outer corner of the sleeve's hem at (cuffX, cuffY)
// and its inner one 12 pixels lower.
inline std::vector<SCorner> TShirtBody(double cuffX, double cuffY)
{
    return Mirrored({{kAxis, 16.5, 0},
                     {50.5, 16.5, 1.5},
                     {66, 21, 4},
                     {cuffX, cuffY, 2.5},
                     {73.5, cuffY + 12, 2},
                     {66.5, 45, 2},
                     {66.5, 110, 3},
                     {kAxis, 111, 0}});
}

// The body of a top without its sleeves: the neck at y 17, the shoulder at x shoulder (right
// side), the hem at x hem and the foot at bottom.
inline std::vector<SCorner> TopBody(double shoulder, double hem, double bottom)
{
    return Mirrored(
        {{kAxis, 17, 0}, {52, 17, 2}, {shoulder, 23, 6}, {hem, bottom - 1, 3}, {kAxis, bottom, 0}});
}

// The body of the shirt, its tails rounded at the foot.
inline std::vector<SCorner> ShirtBody()
{
    return Mirrored({{kAxis, 17, 0},
                     {52, 17, 2},
                     {65.5, 22, 5},
                     {65.5, 104, 5},
                     {57, 111, 5},
                     {kAxis, 115, 0}});
}

// The body of the hoodie, a little lower at the neck and wider at the shoulders.
inline std::vector<SCorner> HoodieBody()
{
    return Mirrored({{kAxis, 19, 0}, {56, 19, 2}, {67, 24, 5}, {65.5, 112, 3}, {kAxis, 113, 0}});
}

// The pocket across the front of the hoodie.
inline std::vector<SCorner> HoodiePocket()
{
    return {{29, 74, 3}, {55, 74, 3}, {61, 97, 2}, {23, 97, 2}};
}

// A long sleeve hanging beside the body, from the shoulder at x shoulder down to the foot of
// its cuff (right side; the left is its mirror image).
inline std::vector<SCorner> LongSleeve(double shoulder, double cuffBottom)
{
    return {{shoulder - 7, 22, 3},
            {shoulder + 3, 24.5, 8},
            {80.5, cuffBottom, 2},
            {68, cuffBottom, 2},
            {shoulder - 4, 46, 4}};
}

// The hood lying on the hoodie's back, and the inside of it seen round the neck.
inline void HoodPath(cairo_t* cr)
{
    cairo_move_to(cr, 25.5, 23);
    cairo_curve_to(cr, 24, 13, 31, 10, kAxis, 10);
    cairo_curve_to(cr, 53, 10, 60, 13, 58.5, 23);
    cairo_curve_to(cr, 57, 32, 49, 38, kAxis, 38);
    cairo_curve_to(cr, 35, 38, 27, 32, 25.5, 23);
    cairo_close_path(cr);
}
inline void HoodInsidePath(cairo_t* cr)
{
    cairo_move_to(cr, 33, 21);
    cairo_curve_to(cr, 33, 15, 37, 13, kAxis, 13);
    cairo_curve_to(cr, 47, 13, 51, 15, 51, 21);
    cairo_curve_to(cr, 51, 27, 47, 31, kAxis, 31);
    cairo_curve_to(cr, 37, 31, 33, 27, 33, 21);
    cairo_close_path(cr);
}

// The window: the opening the curtain covers, and the frame round it.
inline constexpr double kWindowLeft = 160, kWindowRight = 650, kWindowTop = 50, kWindowBottom = 390;
inline constexpr double kFrameLeft = 142, kFrameRight = 668, kFrameTop = 34, kFrameBottom = 404;
inline constexpr double kPavement = 478;  // the foot of the wall

// The shelves set into the wall at the left of the window: the opening behind their glass, and
// the tops of their three boards.
inline constexpr double kShelvesLeft = 24, kShelvesRight = 128, kShelvesTop = 92,
                        kShelvesBottom = 396;
inline constexpr double kBoards[] = {172, 262, 352};

// The wall under the window, from just below the sill down to the pavement, with three panels
// of one width side by side, 12 pixels apart and from its edges.
inline constexpr double kStallriserTop = kFrameBottom + 10;
inline constexpr double kPanelWidth = (kFrameRight - kFrameLeft - 48) / 3;
inline double PanelLeft(int i)
{
    return kFrameLeft + 12 + i * (kPanelWidth + 12);
}

// The pavement's flags: the tops of their three rows and the foot of the picture.
inline constexpr double kFlagRows[] = {kPavement, 506, 538, 574};

// The joints between the flags: a line along the top of each row but the first, and the joints
// across each row, the rows a little wider from the wall out and every other one half a flag
// along.
inline void FlagJointsPath(cairo_t* cr)
{
    for (int r = 1; r < 4; ++r) {
        cairo_move_to(cr, 0, kFlagRows[r]);
        cairo_line_to(cr, 800, kFlagRows[r]);
    }
    for (int r = 0; r < 3; ++r) {
        const double w = 64 + r * 12, shift = r % 2 == 0 ? 0 : w / 2;
        for (double x = shift - w; x < 800; x += w) {
            cairo_move_to(cr, x, kFlagRows[r] + 1);
            cairo_line_to(cr, x, kFlagRows[r + 1]);
        }
    }
}

// The height of a rail at x: the rails run down 3 pixels from one garment to the next, so
// that each hook (x 42, y 5.5 of its garment's picture) sits on it.
inline double RailY(int row, double x)
{
    const double x0 = (row == 0 ? 175 : 180) + kAxis, y0 = (row == 0 ? 105 : 240) + 5.5;
    return y0 + (x - x0) * 3 / (kGarmentWidth + 10);
}

// The hanger's hook of wire: over the rail at the top of the garment's picture (its middle at
// y 5.5) and down into the garment to bottom.
inline void HookPath(cairo_t* cr, double bottom)
{
    cairo_arc(cr, kAxis, 6.2, 4, M_PI * 5 / 6, 2 * M_PI);
    cairo_curve_to(cr, kAxis + 4, 9.4, kAxis, 9.6, kAxis, 12.5);
    cairo_line_to(cr, kAxis, bottom);
}

// The curved bar of a wooden hanger from shoulder to shoulder, its ends end pixels in from the
// edges of the picture.
inline void HangerBarPath(cairo_t* cr, double end)
{
    cairo_move_to(cr, end, 27);
    cairo_curve_to(cr, 20, 22, 32, 16.5, kAxis, 16);
    cairo_curve_to(cr, 52, 16.5, 64, 22, kGarmentWidth - end, 27);
}

// Fills the garment's picture with the light behind a picked garment: light, a radial pattern
// round (0, 0) of radius 1, stretched over the picture. Destroys light.
inline void FillGarmentLight(cairo_t* cr, cairo_pattern_t* light)
{
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, 1.0 / 42, 1.0 / 63);
    cairo_matrix_translate(&matrix, -kAxis, -63);
    cairo_pattern_set_matrix(light, &matrix);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kGarmentWidth, kGarmentHeight);
    cairo_set_source(cr, light);
    cairo_pattern_destroy(light);
    cairo_fill(cr);
}

// The picture of garment k (c.param: k, plus 10 when it has been picked): drawn by
// garments[k] in the colours clothOf(k), with badge over a picked one.
template <const auto& garments, auto clothOf, auto badge>
void GarmentPicture(cairo_t* cr, const SCanvas& c)
{
    const int k = c.param % 10;
    const bool picked = c.param >= 10;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    garments[k](cr, clothOf(k), picked);
    if (picked) badge(cr);
}

// The curtain's picture, 490 x 340 pixels: the window and a little over.
inline constexpr int kCurtainWidth = 490, kCurtainHeight = 340;

// A height of the curtain and the width of the drawn-back drape there.
using SDrape = std::pair<double, double>;

// The inner edge of the left half of the curtain at height y and opening t (0 closed, 1 open).
// Fully drawn back it is a slim, gathered drape: at the heights of drawnBack (from the top down)
// it is as wide as they say, joined by smooth steps in between.
inline double DrapeEdge(std::span<const SDrape> drawnBack, double y, double t)
{
    double open = drawnBack.back().second;
    if (y <= drawnBack[0].first) {
        open = drawnBack[0].second;
    } else {
        for (size_t i = 1; i < drawnBack.size(); ++i) {
            const auto [y0, w0] = drawnBack[i - 1];
            const auto [y1, w1] = drawnBack[i];
            if (y <= y1) {
                const double u = (y - y0) / (y1 - y0), s = u * u * (3 - 2 * u);
                open = w0 + (w1 - w0) * s;
                break;
            }
        }
    }
    const double closed = kCurtainWidth / 2 + 2;
    return closed + (open - closed) * t;
}

// How far the curtain is open in frame f of n.
inline double Opening(int f, int n)
{
    return n > 1 ? double(f) / (n - 1) : 0;
}

// Both halves of the curtain at opening t: half draws the left one, and mirrored the right.
inline void BothHalves(cairo_t* cr, double t, void (*half)(cairo_t*, double))
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    half(cr, t);
    cairo_save(cr);
    cairo_translate(cr, kCurtainWidth, 0);
    cairo_scale(cr, -1, 1);
    half(cr, t);
    cairo_restore(cr);
}

// The back of the window, 2 pixels over the opening all round so that the frame covers its
// edges.
inline void WindowBackPath(cairo_t* cr)
{
    cairo_rectangle(cr, kWindowLeft - 2, kWindowTop - 2, kWindowRight - kWindowLeft + 4,
                    kWindowBottom - kWindowTop + 4);
}

// The plinth of the display along the foot of the window, from its top at kPlinth down.
inline constexpr double kPlinth = 377;
inline void PlinthPath(cairo_t* cr)
{
    cairo_rectangle(cr, kWindowLeft - 2, kPlinth, kWindowRight - kWindowLeft + 4,
                    kWindowBottom - kPlinth + 2);
}

// The rail of row 0 (the upper one) or 1, 5 pixels thick with round ends, from just inside the
// left of the window to just inside its right.
inline constexpr double kRailLeft = kWindowLeft + 4, kRailRight = kWindowRight - 4;
inline void RailPath(cairo_t* cr, int row)
{
    const double y0 = RailY(row, kRailLeft), y1 = RailY(row, kRailRight);
    cairo_move_to(cr, kRailLeft, y0 - 2.5);
    cairo_line_to(cr, kRailRight, y1 - 2.5);
    cairo_arc(cr, kRailRight, y1, 2.5, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, kRailLeft, y0 + 2.5);
    cairo_arc(cr, kRailLeft, y0, 2.5, M_PI / 2, M_PI * 1.5);
    cairo_close_path(cr);
}

// The rows of the shop's pictures in folder: the background, the curtain's frames and the ten
// garments, each plain ("a") and picked ("b").
inline std::vector<std::vector<SPicture>> ShopRows(const std::string& folder, DrawFn background,
                                                   DrawFn curtain, DrawFn garment)
{
    std::vector<std::vector<SPicture>> rows = {
        Picture(folder + "\\background.jpg", 800, 600, background),
        Frames(folder + "\\curtain#.png", 6, kCurtainWidth, kCurtainHeight, curtain),
    };
    for (int k = 0; k < 10; ++k) {
        const std::string name = folder + "\\color0" + std::to_string(k);
        rows.push_back(Picture(name + "a.png", kGarmentWidth, kGarmentHeight, garment, k));
        rows.push_back(Picture(name + "b.png", kGarmentWidth, kGarmentHeight, garment, k + 10));
    }
    return rows;
}

}  // namespace pictures::shop
