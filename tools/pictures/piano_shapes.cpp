/*
 * Works out the keyboard's geometry from a white key's number, with KeyLeft and BlackAfter as the
 * base for the centres, widths and outlines. Functions ending in Path add to the current path and
 * leave clearing and filling to the caller, while HitArea paints for itself.
 */
#include "piano_shapes.h"

#include <cmath>
#include <string>
#include <vector>

#include "paint.h"

namespace pictures::piano {

double KeyLeft(int k)
{
    return kKeysLeft + kKeyWidth * k;
}
double KeyCentre(int k)
{
    return KeyLeft(k) + kKeyWidth / 2;
}

bool BlackAfter(int k)
{
    if (k < 0 || k >= kWhiteKeys - 1) return false;
    const int note = k % 7;
    return note == 0 || note == 1 || note == 2 || note == 4 || note == 5;
}

// k indexes kKeyX, so it must be 0 to 13. Key 0 gives 2 * (127.75 - 100) = 55.5, which lround
// takes up to 56.
int LitWidth(int k)
{
    return static_cast<int>(std::lround(2 * (KeyCentre(k) - kKeyX[k])));
}

void WhiteKeyPath(cairo_t* cr, int k, double inset, double notch, double top, double bottom,
                  double radius)
{
    const double l = KeyLeft(k) + inset, r = KeyLeft(k + 1) - inset;
    // Key 1 with inset 1 and notch 0 runs from 165 to 183.5 at the top and from 152 to 196.5 at
    // the foot. A side without a black key keeps the foot's edge, and its step is skipped below.
    const double nl = BlackAfter(k - 1) ? KeyLeft(k) + kBlackHalf + notch : l;
    const double nr = BlackAfter(k) ? KeyLeft(k + 1) - kBlackHalf - notch : r;
    const double ny = kBlackBottom + notch;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, nl, top);
    cairo_line_to(cr, nr, top);
    if (nr < r) {
        cairo_line_to(cr, nr, ny);
        cairo_line_to(cr, r, ny);
    }
    cairo_arc(cr, r - radius, bottom - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, l + radius, bottom - radius, radius, M_PI / 2, M_PI);
    if (nl > l) {
        cairo_line_to(cr, l, ny);
        cairo_line_to(cr, nl, ny);
    }
    cairo_close_path(cr);
}

void BlackKeyPath(cairo_t* cr, int k, double top, double radius)
{
    RoundedRect(cr, KeyLeft(k + 1) - kBlackHalf, top, 2 * kBlackHalf, kBlackBottom - top, radius);
}

void HitArea(cairo_t* cr, const SCanvas&)
{
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    // The black keys need no drawing: the cuts in the white outlines leave the background's 255
    // there.
    for (int k = 0; k < kWhiteKeys; ++k) {
        cairo_new_path(cr);
        WhiteKeyPath(cr, k, kGap, 0, kKeysTop, kKeysBottom, 4);
        cairo_set_source_rgb(cr, 0, 0, k / 255.0);
        cairo_fill(cr);
    }
}

// The neighbours of key k are j = k - 1 on its left and j = k on its right; key 3 has just the
// left one, j = 2.
void BlackKeysPath(cairo_t* cr, int k, double top, double radius)
{
    for (int j = 0; j < kWhiteKeys; ++j) {
        if (BlackAfter(j) && (k < 0 || j == k || j == k - 1)) BlackKeyPath(cr, j, top, radius);
    }
}

void KeyBedPath(cairo_t* cr)
{
    cairo_rectangle(cr, kKeysLeft, kKeysTop - 4, kKeysRight - kKeysLeft,
                    kKeysBottom - kKeysTop + 4);
}

void PlantLeafPath(cairo_t* cr, double x, double y, double a, double length, double wide,
                   double narrow)
{
    const double l = length;
    // Points are transformed as they are added, so the restore gives the caller its own axes back
    // and the leaf stays turned.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -l * wide, -l * 0.3, -l * narrow, -l * 0.8, 0, -l);
    cairo_curve_to(cr, l * narrow, -l * 0.8, l * wide, -l * 0.3, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void AddKeyRows(std::vector<std::vector<SPicture>>& rows, const std::string& dir, DrawFn litKey)
{
    for (int k = 0; k < kWhiteKeys; ++k) {
        const std::string number = (k < 10 ? "0" : "") + std::to_string(k);
        rows.push_back(Picture(dir + "key" + number + ".png", LitWidth(k),
                               static_cast<int>(kKeysBottom - kKeysTop), litKey, k));
    }
}

}  // namespace pictures::piano
