#include <stdexcept>
#include <string>

#include "sequence_chooser.h"
#include "tables.h"

namespace {

// The number test's items: forward spans 2 to 5 (files fw1 to fw4), backward spans 2 to 6
// (bw1 to bw5, bw1 being the practice item). Each item has the variants a and b.
struct SDigitItems {
    const char* prefix;
    int firstSpan;
    int lastSpan;
};
constexpr SDigitItems kItems[] = {{"fw", 2, 5}, {"bw", 2, 6}};

}  // namespace

std::vector<STableFile> MakeDigitLists()
{
    // Digits 1 to 9, none twice in an item and no counting runs such as 1-2-3 or 7-6-5, which
    // a child would repeat without remembering them.
    const CSequenceRules rules({1, 2, 3, 4, 5, 6, 7, 8, 9}, {});
    CRandomSource random(kTablesSeed, "data/testnumbers");
    // One balance over the whole test, so that every digit is said about equally often; and
    // no item repeats another, so the second variant is a fresh chance.
    CBalance balance;
    std::set<Sequence> taken;
    std::vector<STableFile> files;
    for (const SDigitItems& items : kItems) {
        for (int span = items.firstSpan; span <= items.lastSpan; ++span) {
            for (const char* variant : {"a", "b"}) {
                std::optional<Sequence> digits =
                    NextBalancedSequence(rules, span, taken, balance, random);
                if (!digits)
                    throw std::runtime_error("no digit list for span " + std::to_string(span));
                taken.insert(*digits);
                balance.Add(*digits);
                STableFile file;
                file.path = std::string("data/testnumbers/") + items.prefix +
                            std::to_string(span - 1) + variant + ".txt";
                for (const int digit : *digits) file.lines.push_back(std::to_string(digit));
                file.endsWithLineEnd = false;
                files.push_back(std::move(file));
            }
        }
    }
    return files;
}
