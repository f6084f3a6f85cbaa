#pragma once

#include <utility>

#include "platform/services.h"

// The classic random shuffle: element k (from 1 up) is swapped with a random element at or
// before it. The random value is built from as many 15-bit draws as the range k + 1 needs.
template <typename T>
void ShuffleList(std::vector<T>& list)
{
    platform::CRandom& random = platform::Random();
    const size_t count = list.size();
    for (size_t k = 1; k < count; ++k) {
        uint64_t r = static_cast<uint64_t>(random.Next());
        uint64_t covered = platform::CRandom::kMax;
        while (covered < k) {  // the range covered so far is smaller than k + 1
            r = (r << 15) | static_cast<uint64_t>(random.Next());
            covered = (covered << 15) | platform::CRandom::kMax;
        }
        std::swap(list[k], list[r % (k + 1)]);
    }
}
