/*
 * Builds sequences entry by entry through the rules' MayFollow, either at random or exhaustively,
 * and picks the random draw whose objects and places have been used least. NextBalancedSequence
 * only reads the balance and the taken set, so its caller has to add the result to both before
 * asking for another.
 */
#include "sequence_chooser.h"

#include <functional>

namespace {

// Draws per choice: enough that a well balanced sequence is almost always among them, few
// enough that the whole data set is made in well under a second.
constexpr int kSamplesPerChoice = 64;
// Applies to each sample, so a span that cannot be met costs 64 x 1000 attempts before
// NextBalancedSequence gives up.
constexpr int kAttemptsPerSequence = 1000;

}  // namespace

int CBalance::Cost(const Sequence& sequence) const
{
    int cost = 0;
    for (size_t place = 0; place < sequence.size(); ++place) {
        const size_t object = static_cast<size_t>(sequence[place]);
        // An object used 3 times so far, 2 of them at this place, adds 3 + 2 = 5.
        cost += objectUse[object];
        // A place beyond placeUse has never been filled, so it adds nothing.
        if (place < placeUse.size()) cost += placeUse[place][object];
    }
    return cost;
}

void CBalance::Add(const Sequence& sequence)
{
    // Only ever grows, so a shorter sequence keeps the counts of later places.
    if (placeUse.size() < sequence.size()) placeUse.resize(sequence.size(), Counts{});
    for (size_t place = 0; place < sequence.size(); ++place) {
        const size_t object = static_cast<size_t>(sequence[place]);
        ++objectUse[object];
        ++placeUse[place][object];
    }
}

std::optional<Sequence> RandomSequence(const CSequenceRules& rules, int span, CRandomSource& random)
{
    for (int attempt = 0; attempt < kAttemptsPerSequence; ++attempt) {
        Sequence sequence;
        while (static_cast<int>(sequence.size()) < span) {
            std::vector<int> allowed;
            for (const int object : rules.Objects()) {
                if (rules.MayFollow(sequence, object)) allowed.push_back(object);
            }
            if (allowed.empty()) break;
            sequence.push_back(
                allowed[static_cast<size_t>(random.Below(static_cast<int>(allowed.size())))]);
        }
        if (static_cast<int>(sequence.size()) == span) return sequence;
    }
    return std::nullopt;
}

std::optional<std::vector<Sequence>> AllSequences(const CSequenceRules& rules, int span,
                                                  size_t limit)
{
    std::vector<Sequence> all;
    Sequence prefix;
    bool tooMany = false;
    const std::function<void()> extend = [&]() {
        if (tooMany) return;
        if (static_cast<int>(prefix.size()) == span) {
            all.push_back(prefix);
            // Exactly limit sequences are still returned; one more stops the search, and the check
            // at the top of extend ends the remaining calls.
            tooMany = all.size() > limit;
            return;
        }
        for (const int object : rules.Objects()) {
            if (!rules.MayFollow(prefix, object)) continue;
            prefix.push_back(object);
            extend();
            prefix.pop_back();
        }
    };
    extend();
    if (tooMany) return std::nullopt;
    return all;
}

std::optional<Sequence> NextBalancedSequence(const CSequenceRules& rules, int span,
                                             const std::set<Sequence>& taken,
                                             const CBalance& balance, CRandomSource& random)
{
    std::optional<Sequence> best;
    int bestCost = 0;
    for (int sample = 0; sample < kSamplesPerChoice; ++sample) {
        std::optional<Sequence> drawn = RandomSequence(rules, span, random);
        // A failed or already taken draw still uses up a sample.
        if (!drawn || taken.contains(*drawn)) continue;
        const int cost = balance.Cost(*drawn);
        // On equal cost the earlier draw stays.
        if (!best || cost < bestCost) {
            best = std::move(drawn);
            bestCost = cost;
        }
    }
    return best;
}
