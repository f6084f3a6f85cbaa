#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The tables are drawn from a generator of our own so that every machine and every compiler
// makes the same files from the same seed: the standard library's distributions may differ
// between implementations, which would change the committed tables on a compiler update.
class CRandomSource {
public:
    // Each table gets a stream of its own, derived from the fixed seed and the table's name, so
    // changing the rules of one file leaves all other files as they were.
    CRandomSource(uint64_t seed, std::string_view stream) : state(seed)
    {
        for (const char ch : stream) {
            state = (state ^ static_cast<unsigned char>(ch)) * 0x100000001b3ULL;
        }
        Next();
    }

    // SplitMix64: small, fast and well distributed, which is all a table generator needs.
    uint64_t Next()
    {
        state += 0x9e3779b97f4a7c15ULL;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // A value from 0 to count - 1 (count > 0), exactly uniform: draws from the biased top end
    // of the 64-bit range are thrown away.
    int Below(int count)
    {
        const uint64_t range = static_cast<uint64_t>(count);
        const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
        uint64_t value = Next();
        while (value >= limit) value = Next();
        return static_cast<int>(value % range);
    }

    template <typename T>
    void Shuffle(std::vector<T>& list)
    {
        for (size_t i = list.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(Below(static_cast<int>(i)));
            std::swap(list[i - 1], list[j]);
        }
    }

private:
    uint64_t state;
};

// The one seed of the whole generated data set. Changing it redraws every table.
constexpr uint64_t kTablesSeed = 0x5441564c4f524131ULL;
