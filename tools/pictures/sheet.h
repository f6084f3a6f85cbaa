#pragma once

#include <string>

namespace pictures {

// Draws every picture of the tables that name a section onto one contact sheet, grouped by
// section, with the game interface also shown put together as the game screen shows it.
bool WriteContactSheet(const std::string& output);

}  // namespace pictures
