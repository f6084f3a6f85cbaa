#pragma once

#include <optional>

// The program's two command-line outputs for schools and researchers, run without a window:
//
//     tavlora --export-csv FOLDER OUT.csv      every profile of a profile folder as CSV, and
//                                              the same as JSON in OUT.json
//     tavlora --report FOLDER/NAME.pro OUT.pdf the one-page report of one profile
//
// In these modes nothing else runs and the other options are not looked for. The exit code
// of the command, or nothing when the command line is not one of them.
std::optional<int> RunExportCommand(int argc, char** argv);
