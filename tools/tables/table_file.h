#pragma once

#include <array>
#include <bitset>
#include <filesystem>
#include <string>
#include <vector>

// One generated file: its place in the data folder (with slashes, relative to the data
// folder) and its lines. Files are written as the program writes its own text files: UTF-8
// with a byte-order mark and CR LF line ends.
struct STableFile {
    std::string path;
    std::vector<std::string> lines;
    // The number test reads every line of a digit list as a digit, so a line end after the
    // last digit would add an empty line, read as the digit 0. Its lists end without one.
    bool endsWithLineEnd = true;
};

// Writes the file below dataFolder, creating its folders. Answers false when it cannot.
bool WriteTableFile(const std::filesystem::path& dataFolder, const STableFile& file);

// The rules every sequence of objects follows: no object twice, and no "easy line" of three
// consecutive entries, such as three neighbouring keys or windows in a row in either
// direction. The lines are given as object triples; each counts in both directions. Objects
// are small numbers (below kMaxObjects): keys, windows, places, digits.
class CSequenceRules {
public:
    using Line = std::array<int, 3>;
    static constexpr int kMaxObjects = 16;

    CSequenceRules(std::vector<int> sequenceObjects, std::vector<Line> extraLines);

    const std::vector<int>& Objects() const { return objects; }
    // True when object next may follow the entries of prefix.
    bool MayFollow(const std::vector<int>& prefix, int next) const;
    bool IsValid(const std::vector<int>& sequence) const;

private:
    static size_t LineIndex(int first, int second, int third)
    {
        return static_cast<size_t>((first * kMaxObjects + second) * kMaxObjects + third);
    }

    std::vector<int> objects;
    std::bitset<kMaxObjects> isObject;
    // Every easy line in both directions, indexed by its three objects: the generator asks
    // this millions of times.
    std::bitset<kMaxObjects * kMaxObjects * kMaxObjects> isEasyLine;
};
