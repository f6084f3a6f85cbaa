#pragma once

#include <array>
#include <string>
#include <vector>

// The prepared sequences a game draws its trials from: one list of candidate sequences per
// span, read from the game's position file for that span. A candidate is a list of object
// indices in presentation order.
class CPositionSets {
public:
    static constexpr int kMaxSpan = 12;
    using Candidate = std::vector<int>;

    // Reads folder + span + fileName (for example "data\pos\house\9pos\" "4" "windows.txt"):
    // blocks of exactly span lines, one index per line. When the file cannot be opened the
    // span's list stays as it was and the answer is false. A broken block (one with an empty
    // line, or with an index outside 0..objectCount-1 when objectCount is given) is left out
    // and the whole blocks around it are kept, so one damaged line costs one candidate.
    bool LoadPositions(int span, std::wstring_view folder, std::wstring_view fileName,
                       int objectCount = 0);

    // The span's candidates in their current order (empty for a span outside 1..12).
    const std::vector<Candidate>& Candidates(int span) const;

    // Shuffles the span's list in place (the order carries over to the next trial, so the
    // same candidate can come twice in a row) and answers its first candidate, or an empty
    // one when the list is empty.
    Candidate ShuffleAndTakeFirst(int span);

private:
    std::array<std::vector<Candidate>, kMaxSpan + 1> sets;  // index = span
};
