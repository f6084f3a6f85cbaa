#pragma once

#include "wav_file.h"

// Every clip of the program sits at one loudness, so that no sound is much louder than the
// one before it: the clip's RMS level over its whole length is brought to a target, and where
// that gain would push a peak above the ceiling, a look-ahead limiter lowers just those
// moments (a few milliseconds around each peak) and the gain is measured again.
namespace synth {

struct SLevelResult {
    double rmsDb = 0;   // after levelling
    double peakDb = 0;  // after levelling
    bool limited = false;
};

double RmsDb(const SSound& sound);
double PeakDb(const SSound& sound);

// Levels sound in place. Throws std::runtime_error when the target cannot be met (a silent
// clip, or one whose peaks a limiter cannot hold).
SLevelResult Level(SSound& sound, double targetRmsDb, double peakCeilingDb);

}  // namespace synth
