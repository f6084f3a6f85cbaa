#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "profiles/results.h"

// The training results as files for spreadsheets and other tools: a CSV table (RFC 4180,
// UTF-8, a header row, CR LF line ends) with one row per day, game and direction played, and
// a JSON file with the same data and each profile's options.
//
// CSV columns: profile, day, date, game, direction, span, correct, wrong, points. span is the
// longest span answered right that day in that direction (empty when none was); points are
// the game's points of the day, both directions together, given on the day's first row only
// (the second row's is empty), so that the column adds up to the points earned.
namespace results {

std::string ToCsv(const std::vector<SProfileResults>& profiles);
std::string ToJson(const std::vector<SProfileResults>& profiles);

// The JSON file that goes beside a CSV file: its name with ".json" for ".csv" (added when the
// name has no ".csv").
std::wstring JsonPathBeside(std::wstring_view csvPath);

// Writes the CSV file and the JSON file beside it, each replaced whole or not at all. False when
// either could not be written.
bool WriteExport(std::wstring_view csvPath, const std::vector<SProfileResults>& profiles);

}  // namespace results
