#pragma once

#include <array>
#include <string>
#include <vector>

#include "profiles/span_tests.h"
#include "profiles/training.h"

class CProfile;

// A profile's training results in the shape the report and the exports give them: for every
// game the days it was played, each with its two directions, and the number tests taken. The
// numbers are the statistics screen's: its summary tables, computed from the same store.
namespace results {

struct SDirection {
    int span = -1;  // the longest span answered right that day; -1 when none was
    int correct = 0;
    int wrong = 0;
    bool Played() const { return correct + wrong > 0; }
};

// One day of one game. A day is the game's own play number, counted from 1, which is the
// training day when the game is played once a day.
struct SGameDay {
    int day = 0;
    std::wstring date;  // the date the training day began, when the profile knows it
    SDirection forward, backward;
    int points = 0;      // both directions together: the store keeps points by span only
    float average = -1;  // points per trial, the statistics screen's average
};

struct SGame {
    int gid = 0;
    std::vector<SGameDay> days;  // the days with at least one trial, in order
    // The longest span answered right on the game's first day, and on any day; -1 for none.
    int startForward = -1, startBackward = -1;
    int bestForward = -1, bestBackward = -1;
};

// An option of the profile as the exports name it.
struct SOption {
    std::wstring name;
    int value = 0;
};

struct SProfileResults {
    std::wstring name;
    std::wstring level;
    std::wstring gender;
    int roundsPerDay = 0;
    int currentDay = 0;
    int trainingDays = 0;
    int daysPlayed = 0;                // the most days any game was played
    std::wstring firstDate, lastDate;  // of the first and the last training day played, when known
    std::array<SGame, training::kGames> games;  // gid 1..9 in order
    std::vector<SSpanTest> numberTests;
    std::vector<SOption> options;  // the .opt file's flags; a game's flag is "<key>Enabled"
};

// The results of the profile as loaded (its record, options and results), with the number
// tests from its .span file. Computes the profile's summary tables.
SProfileResults Collect(CProfile& profile);

// Loads the profile of that name from a profile folder (a program path ending in a
// backslash) into profile, all its parts; false for a name that cannot be a profile's.
bool LoadProfile(CProfile& profile, const std::wstring& folder, const std::wstring& name);

// Every profile of a profile folder (a program path ending in a backslash), by name.
std::vector<SProfileResults> CollectFolder(const std::wstring& folder);

// The stable name of a game in the exported files ("china" .. "safari").
const wchar_t* GameKey(int gid);

}  // namespace results
