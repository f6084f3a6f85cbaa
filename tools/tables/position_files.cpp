#include <algorithm>
#include <stdexcept>
#include <string>

#include "sequence_chooser.h"
#include "tables.h"

namespace {

// A folder of position files: the game reads "<span><file name>" from it for every span it
// can reach there. Entries are object indices of the game's own numbering.
struct SPositionFolder {
    const char* game;
    int folderNumber;  // the N of the folder name "Npos"
    const char* fileName;
    int firstObject;
    int lastObject;
    int firstSpan;
    int lastSpan;
    bool windowGrid;  // the objects stand in a 3 x 3 grid, whose columns and diagonals are lines
};

// The spans follow the difficulty rules of each game: the lowest span is its minimum (or the
// span a switch to backward starts at), the highest its maximum in that folder. Position files
// hold no direction: the backward phase reads the same files and reverses the answer.
constexpr SPositionFolder kFolders[] = {
    // China: one row of four lamp places below span 5, two rows of four from 5 to 8. Level 1
    // starts (and restarts backward) at span 2.
    {"china", 4, "lamps.txt", 0, 3, 2, 4, false},
    {"china", 8, "lamps.txt", 0, 7, 5, 8, false},
    // House: windows 1 to 6 (entries 0 to 5) at level 1 until the span passes 6, all nine
    // windows otherwise; spans 3 to 9.
    {"house", 6, "windows.txt", 0, 5, 3, 6, false},
    {"house", 9, "windows.txt", 0, 8, 3, 9, true},
    // Orchestra: nine musicians, spans 3 to 9, forward only.
    {"orchestra", 9, "players.txt", 0, 8, 3, 9, false},
    // Piano: only keys 4 to 11, the eight keys the keyboard navigator visits, so that every
    // melody can be answered without a mouse. Forward spans 3 to 6; backward starts at 3 (2 at
    // level 1) and rises to 8.
    {"piano", 12, "keys.txt", 4, 11, 2, 8, false},
    // Safari: ten animals, spans 3 to 10, forward only.
    {"safari", 10, "animals.txt", 0, 9, 3, 10, false},
    // Shop: five garments up to span 5 (backward from 3, or 2 at level 1), ten garments from
    // span 3 (level 3, or after a fall) to 10.
    {"shop", 5, "clothes.txt", 0, 4, 2, 5, false},
    {"shop", 10, "clothes.txt", 0, 9, 3, 10, false},
};

// A game draws one candidate per trial from a file, shuffled; 40 give a child many days of
// training without meeting the same sequence often. No file has fewer than 20.
constexpr size_t kCandidates = 40;
constexpr size_t kMinimumCandidates = 20;
// Up to this many valid sequences, all of them are listed and the table is chosen among them;
// above it, sequences are drawn at random.
constexpr size_t kEnumerateLimit = 5000;

CSequenceRules RulesFor(const SPositionFolder& folder)
{
    std::vector<int> objects;
    for (int object = folder.firstObject; object <= folder.lastObject; ++object) {
        objects.push_back(object);
    }
    std::vector<CSequenceRules::Line> lines;
    if (folder.windowGrid) {
        // Windows 1-4-7, 2-5-8, 3-6-9 and the diagonals: a straight line on the house front.
        // The rows are neighbours already.
        lines = {{0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    }
    return CSequenceRules(std::move(objects), std::move(lines));
}

std::vector<Sequence> ChooseCandidates(const CSequenceRules& rules, int span, CRandomSource& random)
{
    std::vector<Sequence> chosen;
    CBalance balance;
    if (std::optional<std::vector<Sequence>> all = AllSequences(rules, span, kEnumerateLimit)) {
        if (all->empty()) throw std::runtime_error("no valid sequence");
        random.Shuffle(*all);
        if (all->size() < kMinimumCandidates) {
            // So few different sequences exist (two lamps of four places) that the file lists
            // every one of them the same number of times: each stays equally likely.
            const size_t copies = (kMinimumCandidates + all->size() - 1) / all->size();
            for (size_t copy = 0; copy < copies; ++copy) {
                chosen.insert(chosen.end(), all->begin(), all->end());
            }
            return chosen;
        }
        std::vector<bool> taken(all->size(), false);
        const size_t wanted = std::min(kCandidates, all->size());
        while (chosen.size() < wanted) {
            size_t best = all->size();
            int bestCost = 0;
            for (size_t i = 0; i < all->size(); ++i) {
                if (taken[i]) continue;
                const int cost = balance.Cost((*all)[i]);
                if (best == all->size() || cost < bestCost) {
                    best = i;
                    bestCost = cost;
                }
            }
            taken[best] = true;
            balance.Add((*all)[best]);
            chosen.push_back((*all)[best]);
        }
        return chosen;
    }
    std::set<Sequence> taken;
    while (chosen.size() < kCandidates) {
        std::optional<Sequence> next = NextBalancedSequence(rules, span, taken, balance, random);
        if (!next) throw std::runtime_error("too few different sequences");
        taken.insert(*next);
        balance.Add(*next);
        chosen.push_back(std::move(*next));
    }
    return chosen;
}

}  // namespace

std::vector<STableFile> MakePositionFiles()
{
    std::vector<STableFile> files;
    for (const SPositionFolder& folder : kFolders) {
        const CSequenceRules rules = RulesFor(folder);
        for (int span = folder.firstSpan; span <= folder.lastSpan; ++span) {
            STableFile file;
            file.path = std::string("data/pos/") + folder.game + "/" +
                        std::to_string(folder.folderNumber) + "pos/" + std::to_string(span) +
                        folder.fileName;
            CRandomSource random(kTablesSeed, file.path);
            const std::vector<Sequence> candidates = ChooseCandidates(rules, span, random);
            if (candidates.size() < kMinimumCandidates) {
                throw std::runtime_error(file.path + ": fewer than 20 candidates");
            }
            for (const Sequence& candidate : candidates) {
                if (static_cast<int>(candidate.size()) != span || !rules.IsValid(candidate)) {
                    throw std::runtime_error(file.path + ": a candidate breaks the rules");
                }
                for (const int entry : candidate) file.lines.push_back(std::to_string(entry));
            }
            files.push_back(std::move(file));
        }
    }
    return files;
}
