/*
 * Keeps one list of candidate sequences per span and hands out a random one per trial.
 * LoadPositions fills a span's list from its file, ShuffleAndTakeFirst reorders that list and
 * copies out its front, and Candidates shows it as it stands. All three share the array indexed by
 * span and turn away a span that IsSpan rejects, so a load must have succeeded for a span before a
 * draw from it can give anything.
 */
#include "framework/position_sets.h"

#include <utility>

#include "media/file_list.h"
#include "media/text_file.h"
#include "profiles/number_line.h"

namespace {

// The array has kMaxSpan + 1 slots so that the span itself is the index; slot 0 is never reached
// through this check.
bool IsSpan(int span)
{
    return span >= 1 && span <= CPositionSets::kMaxSpan;
}

}  // namespace

bool CPositionSets::LoadPositions(int span, std::wstring_view folder, std::wstring_view fileName,
                                  int objectCount)
{
    if (!IsSpan(span)) {
        return false;
    }
    const std::wstring path = std::wstring(folder) + std::to_wstring(span) + std::wstring(fileName);
    std::vector<Candidate> loaded;
    try {
        CTextFileRead file(path);
        if (!file.IsOpen()) {
            return false;
        }
        std::wstring line;
        bool more = true;
        while (more) {
            Candidate candidate;
            bool whole = true;
            bool lastNonEmpty = false;
            for (int i = 0; i < span; ++i) {
                // After a bad line the rest of the block is still read, so the next block starts
                // at the right place: with span 4 and an empty second line, lines three and four
                // are used up too.
                more = file.ReadLine(line);
                lastNonEmpty = more && !line.empty();
                if (!lastNonEmpty) {
                    whole = false;
                    continue;
                }
                const int index = ReadNumberLine(line);
                if (objectCount > 0 && (index < 0 || index >= objectCount)) whole = false;
                candidate.push_back(index);
            }
            // The empty line after the last block ends the file and adds nothing.
            if (whole && lastNonEmpty) {
                loaded.push_back(std::move(candidate));
            }
        }
    } catch (const CTextFileException&) {
        // Whole blocks read before the failure are kept.
    }
    // The old list is replaced as a whole, even by an empty one when the file held no whole block.
    sets[static_cast<size_t>(span)] = std::move(loaded);
    return true;
}

const std::vector<CPositionSets::Candidate>& CPositionSets::Candidates(int span) const
{
    static const std::vector<Candidate> kNone;
    return IsSpan(span) ? sets[static_cast<size_t>(span)] : kNone;
}

CPositionSets::Candidate CPositionSets::ShuffleAndTakeFirst(int span)
{
    if (!IsSpan(span) || sets[static_cast<size_t>(span)].empty()) {
        return {};
    }
    std::vector<Candidate>& list = sets[static_cast<size_t>(span)];
    for (int i = 1; i < static_cast<int>(list.size()); ++i) {
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(RandomRange(0, i))]);
    }
    return list.front();
}
