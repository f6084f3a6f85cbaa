/*
 * Supplies the drawing steps that the calm pictures share: object colours, outlined flat fills,
 * backdrops and glows.
 */
#include "calm.h"

namespace pictures::calm {

uint32_t ObjectColour(int index)
{
    static constexpr uint32_t kColours[10] = {
        palette::kRust, palette::kOchre, palette::kOlive,    palette::kTeal,  palette::kBlue,
        palette::kPlum, palette::kRose,  palette::kCharcoal, palette::kBrown, palette::kLinen};
    // The unsigned cast keeps a negative index in range: -1 becomes 4294967295 and picks entry 5,
    // plum.
    return kColours[static_cast<unsigned>(index) % 10];
}

void Flat(cairo_t* cr, const PathFn& path, SColour fill, double outline)
{
    cairo_save(cr);
    // cairo_save leaves the current path in place, so leftovers would be filled too.
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, fill);
    if (outline > 0) {
        // Keeps the path for the outline, which is centred on it.
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(palette::kInk));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        StrokeWidth(cr, outline);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void Backdrop(cairo_t* cr, const SCanvas& canvas, uint32_t top, uint32_t bottom)
{
    SetVertical(cr, 0, Hex(top), canvas.height, Hex(bottom));
    cairo_paint(cr);
}

void LitGlow(cairo_t* cr, const PathFn& path, double radius)
{
    SoftGlow(cr, path, 0, 0, radius, WithAlpha(Hex(palette::kLight), 0.9));
}

}  // namespace pictures::calm
