#pragma once

// The House game's grid of nine windows as the game lays it out, the same in both picture
// sets: the top left corner of the first window box (74 x 80) and the steps to the next ones.
namespace pictures::house {

inline constexpr double kGridX = 337;
inline constexpr double kGridY = 170;
inline constexpr double kStepX = 86;
inline constexpr double kStepY = 90;

}  // namespace pictures::house
