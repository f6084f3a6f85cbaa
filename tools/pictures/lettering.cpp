#include "lettering.h"

#include <cmath>

namespace pictures {

namespace {

// Glyphs in x-heights, baseline at 0, y up negative; each is a few strokes.
struct SGlyph {
    double advance;
    void (*path)(cairo_t*);
};

void GlyphT(cairo_t* cr)
{
    cairo_move_to(cr, 0.08, -1.36);
    cairo_line_to(cr, 1.02, -1.36);
    cairo_move_to(cr, 0.55, -1.36);
    cairo_line_to(cr, 0.55, 0);
}

void GlyphA(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.44, -0.48, 0.42, 0, 2 * M_PI);
    cairo_move_to(cr, 0.87, -0.92);
    cairo_line_to(cr, 0.87, 0);
}

void GlyphV(cairo_t* cr)
{
    cairo_move_to(cr, 0.02, -0.92);
    cairo_line_to(cr, 0.44, 0);
    cairo_line_to(cr, 0.86, -0.92);
}

void GlyphL(cairo_t* cr)
{
    cairo_move_to(cr, 0.17, -1.44);
    cairo_line_to(cr, 0.17, -0.3);
    cairo_curve_to(cr, 0.17, -0.05, 0.3, 0.0, 0.46, -0.02);
}

void GlyphO(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.46, -0.48, 0.44, 0, 2 * M_PI);
}

void GlyphR(cairo_t* cr)
{
    cairo_move_to(cr, 0.17, -0.92);
    cairo_line_to(cr, 0.17, 0);
    cairo_move_to(cr, 0.17, -0.48);
    cairo_curve_to(cr, 0.2, -0.82, 0.48, -0.96, 0.74, -0.86);
}

SGlyph GlyphOf(char c)
{
    switch (c) {
        case 'T':
            return {1.06, GlyphT};
        case 'a':
            return {1.12, GlyphA};
        case 'v':
            return {0.98, GlyphV};
        case 'l':
            return {0.62, GlyphL};
        case 'o':
            return {1.0, GlyphO};
        case 'r':
            return {0.8, GlyphR};
        default:
            return {0.6, nullptr};
    }
}

// Letters bounce: every other one a little higher and turned, as if hopping.
void PlaceLetter(cairo_t* cr, const SLetterStyle& style, double x, double baseline, size_t i)
{
    cairo_translate(cr, x, baseline - (i % 2 ? 0.06 : 0.0) * style.size);
    cairo_scale(cr, style.size, style.size);
    cairo_translate(cr, 0.45, -0.5);
    cairo_rotate(cr, (i % 2 ? 1 : -1) * 0.05);
    cairo_translate(cr, -0.45, 0.5);
}

template <typename F>
void ForEachLetter(const std::string& word, double x, const SLetterStyle& style, F f)
{
    for (size_t i = 0; i < word.size(); ++i) {
        const SGlyph glyph = GlyphOf(word[i]);
        if (glyph.path) f(i, glyph, x);
        x += (glyph.advance + style.stroke * 0.35) * style.size;
    }
}

}  // namespace

double WordWidth(const std::string& word, const SLetterStyle& style)
{
    double width = 0;
    for (char c : word) width += (GlyphOf(c).advance + style.stroke * 0.35) * style.size;
    return width - style.stroke * 0.35 * style.size;
}

void DrawWord(cairo_t* cr, const std::string& word, double x, double baseline,
              const SLetterStyle& style)
{
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Strokes every letter at once with the current source (the path functions of the
    // shadow helpers may stroke: they are filled afterwards with nothing left to fill).
    const auto stroked = [&](double width) {
        return [&, width](cairo_t* g) {
            ForEachLetter(word, x, style, [&](size_t i, const SGlyph& glyph, double at) {
                cairo_save(g);
                PlaceLetter(g, style, at, baseline, i);
                glyph.path(g);
                cairo_restore(g);
            });
            cairo_save(g);
            cairo_identity_matrix(g);
            cairo_set_line_width(g, width * style.size);
            cairo_set_line_cap(g, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(g, CAIRO_LINE_JOIN_ROUND);
            // The sticker also fills the letters' holes, so no speck of the sky shows in them.
            cairo_fill_preserve(g);
            cairo_stroke(g);
            cairo_restore(g);
        };
    };
    // The sticker: the word's white edge with a soft shadow under it.
    const double sticker = style.stroke + 2 * (style.outline + style.halo);
    if (style.halo > 0) {
        SoftShadow(cr, stroked(sticker), 0, style.size * 0.06, style.size * 0.1, 0.4);
        cairo_new_path(cr);
        SetColour(cr, Hex(palette::kWhite));
        stroked(sticker)(cr);
    }
    ForEachLetter(word, x, style, [&](size_t i, const SGlyph& glyph, double at) {
        const SShade& shade = style.colours[i % style.colours.size()];
        cairo_save(cr);
        PlaceLetter(cr, style, at, baseline, i);
        const auto line = [&](double width, SColour colour) {
            cairo_new_path(cr);
            glyph.path(cr);
            cairo_set_line_width(cr, width);
            SetColour(cr, colour);
            cairo_stroke(cr);
        };
        line(style.stroke + 2 * style.outline, shade.dark);
        // The body, lit from above.
        cairo_new_path(cr);
        glyph.path(cr);
        cairo_set_line_width(cr, style.stroke);
        SetVertical(cr, -1.5, shade.light, 0.1, shade.base);
        cairo_stroke(cr);
        // A shine along each stroke, up and to the left, inside the body.
        cairo_translate(cr, -0.045, -0.055);
        line(style.stroke * 0.28, WithAlpha(Hex(palette::kWhite), 0.45));
        cairo_restore(cr);
    });
    cairo_restore(cr);
}

}  // namespace pictures
