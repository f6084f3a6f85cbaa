#pragma once

#include <cstdint>

namespace platform {

// The program's two clocks and its sleep. The millisecond clock is an unsigned 32-bit count
// that wraps after about 49.7 days; deadlines are compared as the callers say.
class IClock {
public:
    virtual ~IClock() = default;
    virtual uint32_t Milliseconds() = 0;
    // High-resolution counter; a frequency of 0 means there is no such counter.
    virtual uint64_t Counter() = 0;
    virtual uint64_t CounterFrequency() = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;
    // Seconds since 1970, for seeding the random generator at start-up.
    virtual int64_t UnixSeconds() = 0;
};

// The real clock, backed by SDL's timers.
class CSystemClock final : public IClock {
public:
    uint32_t Milliseconds() override;
    uint64_t Counter() override;
    uint64_t CounterFrequency() override;
    void Sleep(uint32_t milliseconds) override;
    int64_t UnixSeconds() override;
};

}  // namespace platform
