// The Piano game's pictures. So far the scene of its button on the day menu,
// "gfx\menu\game06a.png" to "game06c.png", in the tile of menu_tile.h: the keyboard with one key
// lit, and notes rising above it.
#include <cstdint>

#include "catalogue.h"
#include "menu_tile.h"
#include "paint.h"

namespace pictures {

namespace {

// The colour of the game's frame on its screen, and of the rim of its button.
constexpr uint32_t kFrame = 0x454b60;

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

const CPictureTable kPiano(__FILE__, "", {GameButton<kFrame, PianoScene>(6)});

}  // namespace

}  // namespace pictures
