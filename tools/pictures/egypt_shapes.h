#pragma once

#include <utility>

// The temple of the Egypt game as the game lays it out, the same in both picture sets: the
// nine glyph tiles in their niches on the wall, the eight slots of the answer shrine above
// them, and the wall's parts round them.
namespace pictures::egypt {

inline constexpr int kTileWidth = 70, kTileHeight = 64;
// The top left corners of the nine tiles on the wall: three columns of three.
inline constexpr std::pair<double, double> kWallTiles[9] = {{243, 230}, {242, 303}, {243, 377},
                                                            {362, 230}, {362, 303}, {362, 375},
                                                            {483, 228}, {488, 303}, {488, 376}};
// The top left corners of the eight tiles in the shrine: two shelves of four.
inline constexpr std::pair<double, double> kShrineTiles[8] = {
    {240, 80}, {320, 80}, {400, 80}, {480, 80}, {240, 150}, {320, 150}, {400, 150}, {480, 150}};

inline constexpr double kFloor = 496;     // the floor from here down
inline constexpr double kFriezeEnd = 48;  // the bottom of the band across the top
// The panel round the niches, and the shelf that caps it and carries the shrine.
inline constexpr double kPanelLeft = 220, kPanelRight = 580, kPanelBottom = 464;
inline constexpr double kLedgeTop = 214, kLedgeBottom = 222;
// The shrine: its cornice, its posts and its back.
inline constexpr double kShrineLeft = 224, kShrineRight = 566, kShrineTop = 52, kBackTop = 76;
// The axes of the two columns at the sides of the wall.
inline constexpr double kColumns[2] = {110, 690};

}  // namespace pictures::egypt
