#pragma once

#include <cairo.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <vector>

// The shop of the Shop game as the game lays it out, the same in both picture sets: the
// garments' pictures, the window the curtain covers, and the two rails the garments hang from.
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

// The window: the opening the curtain covers, and the frame round it.
inline constexpr double kWindowLeft = 160, kWindowRight = 650, kWindowTop = 50, kWindowBottom = 390;
inline constexpr double kFrameLeft = 142, kFrameRight = 668, kFrameTop = 34, kFrameBottom = 404;
inline constexpr double kPavement = 478;  // the foot of the wall

// The height of a rail at x: the rails run down 3 pixels from one garment to the next, so
// that each hook (x 42, y 5.5 of its garment's picture) sits on it.
inline double RailY(int row, double x)
{
    const double x0 = (row == 0 ? 175 : 180) + kAxis, y0 = (row == 0 ? 105 : 240) + 5.5;
    return y0 + (x - x0) * 3 / (kGarmentWidth + 10);
}

}  // namespace pictures::shop
