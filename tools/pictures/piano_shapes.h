#pragma once

#include <cairo.h>

#include "catalogue.h"

// The keyboard of the Piano game as the game lays it out, the same in both picture sets:
// fourteen white keys, F G A B C D E twice, side by side from x 104.5 to 755.5, 46.5 pixels
// each, from y 260 to 410, with a black key across the boundary after F, G, A, C and D.
namespace pictures::piano {

inline constexpr int kWhiteKeys = 14;
inline constexpr double kKeysLeft = 104.5, kKeyWidth = 46.5;
inline constexpr double kKeysRight = kKeysLeft + kWhiteKeys * kKeyWidth;  // 755.5
inline constexpr double kKeysTop = 260, kKeysBottom = 410;
// A black key is 28 pixels wide across the boundary of its two white keys; it comes out from
// under the felt and reaches y 338.
inline constexpr double kBlackHalf = 14, kBlackBottom = 338;
// The left edge of each lit key's picture on the screen.
inline constexpr int kKeyX[kWhiteKeys] = {100, 145, 190, 240, 285, 330, 380,
                                          425, 470, 510, 550, 580, 625, 665};
// The half gap between neighbouring white keys.
inline constexpr double kGap = 1;
// The white key's front edge, seen from a little above: the band at its foot.
inline constexpr double kFrontTop = 401;

double KeyLeft(int k);
double KeyCentre(int k);

// Whether a black key follows white key k: after F, G, A (k mod 7 = 0, 1, 2), C and D (4, 5),
// none after B and E.
bool BlackAfter(int k);

// The width of the lit key's picture: twice the distance from its left edge to the key's
// centre, so the key lies in the middle of it.
int LitWidth(int k);

// The visible top of white key k: narrow between the black keys beside it down to y 338,
// full width below. inset is taken off each side (the half gap), notch grows the cut of the
// black keys, radius rounds the corners at its foot.
void WhiteKeyPath(cairo_t* cr, int k, double inset, double notch, double top, double bottom,
                  double radius);

// The black key after white key k, from under the felt (top) down to its foot, its corners
// rounded by radius.
void BlackKeyPath(cairo_t* cr, int k, double top, double radius);

// The hit area: every pixel of a white key's visible part holds the key's number in its blue
// byte; the black keys, the gaps between the white keys and everything off the keyboard hold
// 255. Drawn without smoothing, so no pixel mixes two keys.
void HitArea(cairo_t* cr, const SCanvas&);

}  // namespace pictures::piano
