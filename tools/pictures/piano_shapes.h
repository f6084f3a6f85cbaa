#pragma once

#include <cairo.h>

#include <string>
#include <vector>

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

// The piano's case round the keyboard: the lid's top and bottom, the case's ends, the outer
// edges and the top of the side panels (cheeks) at both ends of the keys, the top of the
// fallboard, the foot of the key slip in front of the keys, and the floor line.
inline constexpr double kLidTop = 170, kLidBottom = 184;
inline constexpr double kCaseLeft = 66, kCaseRight = 794;
inline constexpr double kSideLeft = 72, kSideRight = 788;
inline constexpr double kSideTop = 226;
inline constexpr double kFallTop = 214;
inline constexpr double kSlipBottom = 428;
inline constexpr double kFloor = 526;
// Where the metronome and the plant stand on the lid.
inline constexpr double kMetronomeX = 206, kPlantX = 722;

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

// The black keys beside white key k (every black key when k < 0), from top down, their
// corners rounded by radius.
void BlackKeysPath(cairo_t* cr, int k, double top, double radius);

// The bed the keys lie in, showing in the gaps between them.
void KeyBedPath(cairo_t* cr);

// A long leaf of the plant on the lid, growing from (x, y) up and turned by a (radians): its
// sides bulge out by wide times its length low down and narrow times it near the tip.
void PlantLeafPath(cairo_t* cr, double x, double y, double a, double length, double wide,
                   double narrow);

// Adds the fourteen lit keys "key00.png" to "key13.png" in the folder dir to rows, each as
// wide as LitWidth and as high as the keys, drawn by litKey with the key's number as param.
void AddKeyRows(std::vector<std::vector<SPicture>>& rows, const std::string& dir, DrawFn litKey);

// The hit area: every pixel of a white key's visible part holds the key's number in its blue
// byte; the black keys, the gaps between the white keys and everything off the keyboard hold
// 255. Drawn without smoothing, so no pixel mixes two keys.
void HitArea(cairo_t* cr, const SCanvas&);

}  // namespace pictures::piano
