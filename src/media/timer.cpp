/*
 * Turns clock readings into per-tick intervals and rates. Start picks the high-resolution counter
 * when there is one and the millisecond clock otherwise. Tick measures from the reading stored by
 * the last Tick, Start or Resync, then adds the interval to the timer's own total and to a window
 * shared by all timers. It updates the rates only when that window reaches a second.
 */
#include "media/timer.h"

#include "platform/services.h"

int CTimer::windowTicks = 0;
double CTimer::windowSeconds = 0;

void CTimer::Reset()
{
    highResolution = 0;
    delta = 0;
    tickCount = 0;
    total = 0;
    wholeSeconds = 0;
    averageRate = 0;
    counterLast = counterStart = frequency = 0;
    msNow = msLast = msStart = 0;
    ticksPerSecond = 0;
}

void CTimer::Start()
{
    platform::IClock& clock = platform::Clock();
    const uint64_t counterFrequency = clock.CounterFrequency();
    if (counterFrequency != 0) {
        highResolution = 1;
        frequency = static_cast<int64_t>(counterFrequency);
        counterStart = counterLast = static_cast<int64_t>(clock.Counter());
    } else {
        highResolution = 0;
        msStart = msLast = msNow = clock.Milliseconds();
    }
    delta = 0;
    tickCount = 0;
    total = 0;
    averageRate = 0;
    ticksPerSecond = 0;
}

void CTimer::Tick()
{
    platform::IClock& clock = platform::Clock();
    tickCount += 1;
    if (highResolution) {
        const int64_t now = static_cast<int64_t>(clock.Counter());
        // Subtracting as integers first keeps small intervals exact however large the counter is:
        // 16,000,000 counts at 1,000,000,000 per second give 0.016.
        delta = static_cast<double>(static_cast<long double>(now - counterLast) /
                                    static_cast<long double>(frequency));
        counterLast = now;
        // Whole seconds from the full 64-bit difference: the low 32 bits of a nanosecond
        // counter wrap every 4.3 seconds, which would make a 32-bit quotient meaningless.
        wholeSeconds = static_cast<int>((now - counterStart) / frequency);
    } else {
        msNow = clock.Milliseconds();
        // Unsigned subtraction survives the clock's wrap: from 4294967290 to 10 is 16 ms.
        delta = static_cast<double>(msNow - msLast) / 1000.0;
        msLast = msNow;
        wholeSeconds = static_cast<int>((msNow - msStart) / 1000);
    }
    windowTicks += 1;
    total += delta;
    windowSeconds += delta;
    // The window holds the ticks of all timers together: 50 ticks in 1.25 seconds give 40.
    if (windowSeconds >= 1) {
        ticksPerSecond = windowTicks / windowSeconds;
        windowTicks = 0;
        windowSeconds = 0;
        averageRate = total > 0 ? tickCount / total : 0;
    }
}

// Only the last reading moves; total and tick count carry on.
void CTimer::Resync()
{
    platform::IClock& clock = platform::Clock();
    if (highResolution) {
        counterLast = static_cast<int64_t>(clock.Counter());
    } else {
        msLast = msNow = clock.Milliseconds();
    }
}
