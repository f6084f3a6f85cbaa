#pragma once

#include <cstddef>

// The reference every frame figure is reported against: a plain copy of one 800x600 frame of
// 32-bit pixels, measured in the same run because absolute times drift on shared machines.
constexpr size_t kFrameBytes = 800 * 600 * 4;

// Microseconds of thread CPU time for one plain frame copy.
double MeasureFrameCopyMicros();

// Thread CPU time in microseconds.
double ThreadMicros();
