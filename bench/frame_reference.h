#pragma once

#include <cstddef>

// The reference every frame figure is reported against: a plain copy of one 800x600 frame of
// 32-bit pixels, measured in the same run because absolute times drift on shared machines.
constexpr size_t kFrameBytes = 800 * 600 * 4;

// Microseconds of thread CPU time for one plain frame copy.
double MeasureFrameCopyMicros();

// Thread CPU time in microseconds.
double ThreadMicros();

namespace benchmark {
class State;
}

// Reports a frame's cost as the counters every frame benchmark shows: the time, the plain
// copy measured now, their ratio and the share of the 10 ms frame budget. name is the
// counter of the time itself.
void ReportFrameMicros(benchmark::State& state, const char* name, double micros);
