#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

// Interleaved samples of a sound file, -1..1.
struct SSound {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;
};

// A WAV file of 32-bit float samples: the tools' working format between the steps of the
// build, which SoX reads and writes without loss.
std::vector<uint8_t> FloatWav(const SSound& sound);

// Reads a WAV file of 16-, 24- or 32-bit integer or 32-bit float samples (plain or extensible
// format). Throws std::runtime_error on anything else.
SSound ReadWav(const std::vector<uint8_t>& bytes, const std::string& name);

}  // namespace synth
