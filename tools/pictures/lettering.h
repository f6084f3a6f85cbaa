#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "paint.h"

// The program's name in round, bouncy letters built from strokes, so it looks the same on
// every machine whatever fonts it has. Only the letters of "Tavlora" are drawn; pictures
// carry no other words.
namespace pictures {

struct SLetterStyle {
    double size = 100;     // height of a small letter (the x-height) in pixels
    double stroke = 0.34;  // stroke width, in x-heights
    double outline = 0.07;
    double halo = 0.16;           // the white sticker edge round the whole word, 0 for none
    std::vector<SShade> colours;  // per letter, repeated
};

// The width of the word at that size, in pixels.
double WordWidth(const std::string& word, const SLetterStyle& style);

// Draws the word with its baseline's left end at (x, baseline).
void DrawWord(cairo_t* cr, const std::string& word, double x, double baseline,
              const SLetterStyle& style);

}  // namespace pictures
