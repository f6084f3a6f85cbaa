#pragma once

#include <cstdint>

namespace platform {

// A random generator with the classic C runtime's range: every value is 0..32767. glibc's
// rand() has a wider range, so the program keeps a generator of its own; it is seeded once at
// start-up and can be seeded by tests for repeatable runs.
class CRandom {
public:
    static constexpr int kMax = 32767;

    void Seed(uint32_t seed) { state = seed; }
    int Next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7fff);
    }

private:
    uint32_t state = 1;
};

}  // namespace platform
