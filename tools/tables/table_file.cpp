/*
 * Writes finished tables to disk and decides which object may come next in a sequence. The
 * constructor merges the given lines and the neighbour runs into one lookup set, which MayFollow
 * asks about the last two entries and the next. IsValid replays a sequence through MayFollow, so
 * building and checking obey the same rules.
 */
#include "table_file.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

bool WriteTableFile(const std::filesystem::path& dataFolder, const STableFile& file)
{
    const std::filesystem::path target = dataFolder / file.path;
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    // Binary mode keeps the CR LF written below from being translated on Windows.
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out << "\xEF\xBB\xBF";
    for (size_t i = 0; i < file.lines.size(); ++i) {
        out << file.lines[i];
        if (i + 1 < file.lines.size() || file.endsWithLineEnd) {
            out << "\r\n";
        }
    }
    // Closing flushes the buffer, so a late write error still reaches the result.
    out.close();
    return static_cast<bool>(out);
}

CSequenceRules::CSequenceRules(std::vector<int> sequenceObjects, std::vector<Line> extraLines)
    : objects(std::move(sequenceObjects))
{
    for (const int object : objects) {
        if (object < 0 || object >= kMaxObjects) throw std::invalid_argument("object out of range");
        isObject.set(static_cast<size_t>(object));
    }
    // Neighbouring objects (keys, windows, places, digits) in a row are the easiest run of
    // all: a child repeats a scale or counts instead of remembering.
    std::vector<Line> lines = std::move(extraLines);
    for (const int object : this->objects) {
        // The range test comes first, since the bitset's index operator does not check bounds.
        if (object + 2 < kMaxObjects && isObject[static_cast<size_t>(object + 1)] &&
            isObject[static_cast<size_t>(object + 2)]) {
            lines.push_back({object, object + 1, object + 2});
        }
    }
    for (const Line& line : lines) {
        isEasyLine.set(LineIndex(line[0], line[1], line[2]));
        isEasyLine.set(LineIndex(line[2], line[1], line[0]));
    }
}

bool CSequenceRules::MayFollow(const std::vector<int>& prefix, int next) const
{
    if (next < 0 || next >= kMaxObjects || !isObject[static_cast<size_t>(next)]) return false;
    if (std::ranges::find(prefix, next) != prefix.end()) return false;
    const size_t size = prefix.size();
    return size < 2 || !isEasyLine[LineIndex(prefix[size - 2], prefix[size - 1], next)];
}

// An empty sequence passes, and the length is left for the caller to compare.
bool CSequenceRules::IsValid(const std::vector<int>& sequence) const
{
    std::vector<int> prefix;
    for (const int entry : sequence) {
        if (!MayFollow(prefix, entry)) return false;
        prefix.push_back(entry);
    }
    return true;
}
