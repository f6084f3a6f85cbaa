/*
 * Reads the calling thread's CPU clock and reports a frame's time beside a plain copy measured at
 * that moment, so each report carries its own reference.
 */
#include "frame_reference.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

double ThreadMicros()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double MeasureFrameCopyMicros()
{
    std::vector<uint32_t> from(kFrameBytes / 4, 0xff336699), to(kFrameBytes / 4);
    constexpr int kRuns = 500;
    // One copy runs before the clock starts, keeping cold caches out of the average.
    std::memcpy(to.data(), from.data(), kFrameBytes);
    const double start = ThreadMicros();
    for (int run = 0; run < kRuns; ++run) {
        std::memcpy(to.data(), from.data(), kFrameBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return (ThreadMicros() - start) / kRuns;
}

void ReportFrameMicros(benchmark::State& state, const char* name, double micros)
{
    const double copyMicros = MeasureFrameCopyMicros();
    state.counters[name] = micros;
    state.counters["copy_us"] = copyMicros;
    // Cuts the last three characters, so name must end in a suffix such as _us: "present_us" gives
    // "present_per_copy".
    state.counters[std::string(name, std::strlen(name) - 3) + "_per_copy"] = micros / copyMicros;
    state.counters["budget_share"] = micros / 10000.0;
}
