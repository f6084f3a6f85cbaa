// A position file: the first byte chooses the span (1..12) and whether the indices must name
// one of nine objects; the rest is the file.
#include <string>

#include "framework/position_sets.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    static const std::wstring folder = FuzzPath("pos");
    const int span = data[0] % CPositionSets::kMaxSpan + 1;
    const int objects = data[0] & 0x80 ? 9 : 0;
    WriteFuzzInput("pos" + std::to_string(span) + ".txt", data + 1, size - 1);
    CPositionSets sets;
    if (!sets.LoadPositions(span, folder, L".txt", objects)) __builtin_trap();
    for (const CPositionSets::Candidate& candidate : sets.Candidates(span)) {
        if (candidate.size() != static_cast<size_t>(span)) __builtin_trap();
        for (const int index : candidate) {
            if (objects > 0 && (index < 0 || index >= objects)) __builtin_trap();
        }
    }
    return 0;
}
