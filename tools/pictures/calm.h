#pragma once

#include <cairo.h>

#include <cstdint>

#include "catalogue.h"
#include "paint.h"

// The calm picture set (the program's folder "gfx2\"), for older children, teenagers and
// adults who find the cartoon look childish. The same objects in the same places and sizes as
// the first set, drawn flat: plain muted surfaces with one thin dark outline, no gloss, no
// faces, no characters; soft, low-contrast scenery behind clear, high-contrast objects; a lit
// object is marked by a warm light of its own, not by a sparkle.
namespace pictures::calm {

namespace palette {
constexpr uint32_t kInk = 0x2e3640;    // outlines and the darkest marks
constexpr uint32_t kPaper = 0xf4f1ea;  // the lightest surface: plates, sheets, white keys
constexpr uint32_t kMist = 0xdfe3e2;   // pale scenery far away, calm areas behind objects
constexpr uint32_t kStone = 0xc9c4b8;  // walls, floors, stone
constexpr uint32_t kSand = 0xe3d7bd;   // sand, wood light
constexpr uint32_t kWood = 0xa98462;   // wood, earth
constexpr uint32_t kSage = 0xa9bba3;   // plants, light
constexpr uint32_t kMoss = 0x6e8a68;   // plants, dark
constexpr uint32_t kSky = 0xc7d8e0;    // sky by day
constexpr uint32_t kWater = 0x7fa6b5;  // water
constexpr uint32_t kDeep = 0x3f5f73;   // deep water, evening sky
constexpr uint32_t kNight = 0x2f3e52;  // night, dark backdrops
constexpr uint32_t kSlate = 0x6b7683;  // grey-blue
// The ten object colours: muted, but far apart in hue and lightness, so that objects side by
// side never look alike.
constexpr uint32_t kRust = 0xb5563f;
constexpr uint32_t kOchre = 0xd6a13f;
constexpr uint32_t kOlive = 0x7f9a4a;
constexpr uint32_t kTeal = 0x3f8f8a;
constexpr uint32_t kBlue = 0x4a6fa5;
constexpr uint32_t kPlum = 0x7d5a8c;
constexpr uint32_t kRose = 0xc77f8e;
constexpr uint32_t kBrown = 0x7a5a3e;
constexpr uint32_t kCharcoal = 0x3d4248;
constexpr uint32_t kLinen = 0xe9e4d8;
// The light of a lit object.
constexpr uint32_t kLight = 0xffd45e;
}  // namespace palette

// The ten object colours in a fixed order (index 0..9), for sets of ten like objects.
uint32_t ObjectColour(int index);

// Fills the path flat in fill and outlines it in ink (width 0: no outline).
void Flat(cairo_t* cr, const PathFn& path, SColour fill, double outline = 1.5);
inline void Flat(cairo_t* cr, const PathFn& path, uint32_t fill, double outline = 1.5)
{
    Flat(cr, path, Hex(fill), outline);
}

// The whole canvas in a gentle vertical fade from top to bottom colour.
void Backdrop(cairo_t* cr, const SCanvas& canvas, uint32_t top, uint32_t bottom);

// The light of a lit object: a warm, soft glow round the path (drawn before the object).
void LitGlow(cairo_t* cr, const PathFn& path, double radius = 8);

}  // namespace pictures::calm
