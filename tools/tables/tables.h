#pragma once

#include <vector>

#include "table_file.h"

// The three kinds of tables of the data set. Each is made afresh, deterministically, from the
// fixed seed; the generators throw std::runtime_error when a rule cannot be met.

// data/pos: the candidate sequences of the games that draw them from position files.
std::vector<STableFile> MakePositionFiles();
// data/testnumbers: the digits the number test says, both variants of every item.
std::vector<STableFile> MakeDigitLists();
// data/breakout: the reward game's levels, ten per training week.
std::vector<STableFile> MakeBreakoutLevels();
// The comment lines of the manifest about what the level files need from other kinds.
std::vector<std::string> BreakoutManifestNotes();
