#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "random_source.h"
#include "table_file.h"

using Sequence = std::vector<int>;

// How often each object was used so far, overall and at each place of a sequence. Choosing the
// cheapest of several valid sequences keeps every object, and every object at every place,
// about equally frequent, so no window or key is favoured.
class CBalance {
public:
    int Cost(const Sequence& sequence) const;
    void Add(const Sequence& sequence);

private:
    using Counts = std::array<int, CSequenceRules::kMaxObjects>;
    Counts objectUse = {};
    std::vector<Counts> placeUse;
};

// A sequence of span entries following the rules, drawn entry by entry among the allowed
// objects; nothing when many attempts run into dead ends.
std::optional<Sequence> RandomSequence(const CSequenceRules& rules, int span,
                                       CRandomSource& random);

// Every sequence of span entries following the rules, in lexical order, or nothing when there
// are more than limit of them.
std::optional<std::vector<Sequence>> AllSequences(const CSequenceRules& rules, int span,
                                                  size_t limit);

// The next sequence of a table: the cheapest for the balance among a sample of valid sequences
// not yet taken. Nothing when no new sequence was found.
std::optional<Sequence> NextBalancedSequence(const CSequenceRules& rules, int span,
                                             const std::set<Sequence>& taken,
                                             const CBalance& balance, CRandomSource& random);
