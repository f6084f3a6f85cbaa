#pragma once

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue.h"

// The Sea game's pictures as the game lays them out, the same in both picture sets: the ten
// fish of 120 x 80 in four frames each, at rest and lit, the beams of light in the water fading
// out in the deep, and the rising cloud of bubbles.
namespace pictures::sea {

// A fish's picture, and its frames: 0 facing right, 1 turning from right to left, 2 facing
// left, 3 turning from left to right.
inline constexpr int kFishWidth = 120, kFishHeight = 80, kFishFrames = 4;
inline constexpr int kFishCount = 10;

// Whether a frame shows the fish turning, and the side it faces or turns to (+1 right, -1 left).
inline bool Turning(int frame)
{
    return frame % 2 == 1;
}
inline double Facing(int frame)
{
    return frame == 1 || frame == 2 ? -1 : 1;
}

// The look of fish number fish, each made by its function in makers in the order of their
// numbers; an unknown number is fish 0.
template <class Look>
Look FishNumber(int fish, const std::array<Look (*)(), kFishCount>& makers)
{
    return makers[fish >= 1 && fish < kFishCount ? fish : 0]();
}

// The rows of the ten fish under folder ("gfx\sea\" or "gfx2\sea\"): the four frames of each
// fish at rest and lit, fish i's number as the rows' param.
inline void AddFishRows(std::vector<std::vector<SPicture>>& rows, const std::string& folder,
                        DrawFn atRest, DrawFn lit)
{
    for (int fish = 0; fish < kFishCount; ++fish) {
        const std::string name = "fish" + std::to_string(fish) + "#.png";
        rows.push_back(Frames(folder + "fish\\normal\\" + name, kFishFrames, kFishWidth,
                              kFishHeight, atRest, fish));
        rows.push_back(
            Frames(folder + "fish\\lit\\" + name, kFishFrames, kFishWidth, kFishHeight, lit, fish));
    }
}

// The beams of light slanting down from the surface of the aquarium, drawn by beams, fade out
// in the deep by y 480: stops give the beams' alpha down to there (offset 0 to 1, alpha).
inline constexpr double kBeamsFadeOut = 480;
inline void FadingBeams(cairo_t* cr, const std::function<void()>& beams,
                        std::initializer_list<std::pair<double, double>> stops)
{
    cairo_push_group(cr);
    beams();
    cairo_pattern_t* drawn = cairo_pop_group(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, kBeamsFadeOut);
    for (const auto& [offset, alpha] : stops) {
        cairo_pattern_add_color_stop_rgba(fade, offset, 0, 0, 0, alpha);
    }
    cairo_set_source(cr, drawn);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_pattern_destroy(drawn);
}

// A bubble of the cloud: its column across (0 to 1), its radius, where it is in its rise in
// frame 0 (0 at the bottom, 1 at the top).
using SCloudBubble = std::tuple<double, double, double>;

// How the bubbles of a cloud rise: from bottom pixels above the picture's foot over rise
// pixels, swelling from swellFrom times their radius by swellBy more on the way, wobbling
// wobble pixels to the sides and fading in from fadeIn at the bottom.
struct SCloudRise {
    double bottom, rise;
    double swellFrom, swellBy;
    double wobble;
    double fadeIn;
};

// Three frames of a loop: each bubble rises a third of its way a frame and comes back small at
// the bottom; bubble(x, y, r, alpha) draws one, kept inside the picture.
inline void BubbleCloud(const SCanvas& c, std::span<const SCloudBubble> bubbles,
                        const SCloudRise& how,
                        const std::function<void(double, double, double, double)>& bubble)
{
    const double w = c.width, h = c.height;
    const double bottom = h - how.bottom, rise = h - how.rise;
    for (const auto& [col, r0, phase] : bubbles) {
        const double t = std::fmod(phase + c.frame / 3.0, 1.0);
        const double r = r0 * (how.swellFrom + how.swellBy * t);
        const double x = 6 + col * (w - 12) + std::sin((t + col) * 2 * M_PI) * how.wobble;
        const double y = bottom - t * rise;
        // Bubbles fade in at the bottom and out near the top.
        const double alpha = std::min({1.0, how.fadeIn + t * 3, (1 - t) * 4 + 0.2});
        bubble(std::clamp(x, r + 1.5, w - r - 1.5), std::clamp(y, r + 1.5, h - r - 1.5), r, alpha);
    }
}

}  // namespace pictures::sea
