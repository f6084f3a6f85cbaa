#pragma once

#include "platform/clock.h"

// A clock that moves only when the test advances it. The high-resolution counter runs at one
// tick per microsecond, the millisecond clock follows it, and Sleep advances time.
class CFakeClock : public platform::IClock {
public:
    uint32_t Milliseconds() override { return startMs + static_cast<uint32_t>(micros / 1000); }
    uint64_t Counter() override { return micros; }
    uint64_t CounterFrequency() override { return highResolution ? 1'000'000 : 0; }
    void Sleep(uint32_t milliseconds) override
    {
        sleeps += 1;
        sleptMs += milliseconds;
        AdvanceMs(milliseconds);
    }
    int64_t UnixSeconds() override { return unixSeconds; }

    void AdvanceMs(double milliseconds) { micros += static_cast<uint64_t>(milliseconds * 1000.0); }
    void AdvanceSeconds(double seconds) { AdvanceMs(seconds * 1000.0); }

    uint64_t micros = 0;
    uint32_t startMs = 1000;  // never 0, so "deadline 0" is in the past
    bool highResolution = true;
    int64_t unixSeconds = 1'800'000'000;
    int sleeps = 0;
    uint64_t sleptMs = 0;
};
