#pragma once

#include <cstdint>

// A frame timer: the shell keeps one for pacing the loop and every sprite keeps one for its
// motion and animation. Times are in seconds.
class CTimer {
public:
    CTimer() { Start(); }

    void Reset();
    void Start();
    void Tick();
    // Starts the next interval from now, so a pause does not count as elapsed time.
    void Resync();

    double Delta() const { return delta; }
    double Total() const { return total; }
    int TickCount() const { return tickCount; }
    int WholeSeconds() const { return wholeSeconds; }
    double AverageRate() const { return averageRate; }
    double TicksPerSecond() const { return ticksPerSecond; }

    // The measuring window shared by every timer: ticks and seconds since it last closed.
    static int WindowTicks() { return windowTicks; }
    static double WindowSeconds() { return windowSeconds; }

private:
    int highResolution = 0;
    double delta = 0;
    int tickCount = 0;
    double total = 0;
    int wholeSeconds = 0;
    double averageRate = 0;
    int64_t counterLast = 0, counterStart = 0, frequency = 0;
    uint32_t msNow = 0, msLast = 0, msStart = 0;
    double ticksPerSecond = 0;

    static int windowTicks;
    static double windowSeconds;
};
