#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "paint.h"

// The landscape shared by the outdoor pictures (the splash screen, the house's garden): the
// sky, the sun, clouds, hills, trees and flowers, drawn in the program's style. Coordinates
// are those of an 800 x 600 background.
namespace pictures {

// The rays of the sun: twelve points that start gap pixels beyond the disc and reach length
// further, each width (radians) to either side at its foot, the whole ring turned by turn.
struct SSunRays {
    double turn, width, gap, length;
};
// The sun: the yellow disc of radius r at (x, y) in a soft glow of blur pixels, with its rays.
struct SSun {
    double x, y, r, blur;
    SSunRays rays;
};
void Sun(cairo_t* cr, const SSun& sun);

// A puffy cloud from overlapping circles round (x, y), about 130 pixels wide at scale 1: white,
// shaded blue underneath, with a soft shadow of the given opacity.
struct SCloud {
    double x, y, scale;
};
void Cloud(cairo_t* cr, const SCloud& cloud, double shadow);

// The sky of a fine day over the whole canvas, from deep blue at the top to pale at the
// horizon, with the sun and then the clouds in their order.
void SunnySky(cairo_t* cr, double horizon, const SSun& sun, std::initializer_list<SCloud> clouds,
              double shadow);

// A hill: a smooth ridge through the points from the left edge to the right edge, filled
// down to the bottom (lit from top), outlined outline pixels wide.
void Hill(cairo_t* cr, std::initializer_list<std::pair<double, double>> ridge, const SShade& shade,
          double top, double outline);

enum class ETree {
    Young,   // slim, with a straight trunk and a crown of three puffs
    Garden,  // broad, with a curving trunk and a crown of four puffs
    Apple,   // the garden tree carrying apples
};
// A tree standing at x on the ground line, at scale 1 about 105 (young) or 135 (garden)
// pixels high.
void Tree(cairo_t* cr, double x, double ground, double scale, ETree kind);

// A disc filled in one colour and outlined in another: a petal, a blossom, a knob.
void Disc(cairo_t* cr, double x, double y, double r, SColour fill, SColour outline, double width);

// A five-petalled flower of radius r with its head at (x, y) and a stem below it.
void Flower(cairo_t* cr, double x, double y, uint32_t colour, double r);

// Flowers scattered over a strip of meadow at places drawn from a fixed little generator
// started at seed, so the meadow is the same on every machine. Of the count places (x in
// across, y in down), those with x inside path are skipped to keep the path clear. A
// flower's head is drawn lift pixels above its place; it has a radius of 3.2 pixels at the
// top of the strip, grow pixels more per pixel further down (nearer the viewer). The colours
// take turns: pink, yellow, white, red, purple.
struct SMeadow {
    std::pair<double, double> across, down, path;
    double lift = 0, grow = 0;
};
void Meadow(cairo_t* cr, uint32_t seed, int count, const SMeadow& meadow);

}  // namespace pictures
