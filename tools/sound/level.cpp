#include "level.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

namespace synth {

namespace {

double ToDb(double amplitude)
{
    return 20 * std::log10(std::max(amplitude, 1e-12));
}
double FromDb(double db)
{
    return std::pow(10.0, db / 20);
}

// The sound scaled by gain, with every frame whose peak would pass ceiling turned down by a
// smooth gain curve: the curve is the minimum of the needed gain over a window around each
// frame, averaged over half that window (so it never lets a peak through), and it recovers
// slowly after a peak so the limiting is not heard as a flutter.
std::vector<float> Limited(const SSound& sound, double gain, double ceiling)
{
    const size_t channels = size_t(sound.channels);
    const size_t frames = sound.samples.size() / channels;
    const size_t half = size_t(sound.sampleRate) * 15 / 10000;  // 1.5 ms
    std::vector<double> needed(frames, 1.0);
    for (size_t f = 0; f < frames; ++f) {
        double peak = 0;
        for (size_t c = 0; c < channels; ++c) {
            peak = std::max(peak, std::abs(double(sound.samples[f * channels + c]) * gain));
        }
        if (peak > ceiling) needed[f] = ceiling / peak;
    }
    // Minimum over [f - half, f + half], with a monotonic queue.
    std::vector<double> low(frames, 1.0);
    std::deque<size_t> queue;
    size_t next = 0;
    for (size_t f = 0; f < frames; ++f) {
        while (next < frames && next <= f + half) {
            while (!queue.empty() && needed[queue.back()] >= needed[next]) queue.pop_back();
            queue.push_back(next++);
        }
        while (queue.front() + half < f) queue.pop_front();
        low[f] = needed[queue.front()];
    }
    // Average over [f - half/2, f + half/2]: every frame of that span has f in its window.
    const size_t quarter = half / 2;
    std::vector<double> prefix(frames + 1, 0.0);
    for (size_t f = 0; f < frames; ++f) prefix[f + 1] = prefix[f] + low[f];
    const double release = 1 - std::exp(-1.0 / (0.05 * sound.sampleRate));
    std::vector<float> out(sound.samples.size());
    double curve = 1;
    for (size_t f = 0; f < frames; ++f) {
        const size_t from = f >= quarter ? f - quarter : 0;
        const size_t to = std::min(frames, f + quarter + 1);
        const double smooth = (prefix[to] - prefix[from]) / double(to - from);
        curve = std::min(smooth, curve + (1 - curve) * release);
        for (size_t c = 0; c < channels; ++c) {
            const size_t i = f * channels + c;
            out[i] = static_cast<float>(sound.samples[i] * gain * curve);
        }
    }
    return out;
}

}  // namespace

double RmsDb(const SSound& sound)
{
    double sum = 0;
    for (float sample : sound.samples) sum += double(sample) * sample;
    return ToDb(std::sqrt(sum / double(std::max<size_t>(1, sound.samples.size()))));
}

double PeakDb(const SSound& sound)
{
    double peak = 0;
    for (float sample : sound.samples) peak = std::max(peak, std::abs(double(sample)));
    return ToDb(peak);
}

SLevelResult Level(SSound& sound, double targetRmsDb, double peakCeilingDb)
{
    const double rms = RmsDb(sound);
    if (sound.samples.empty() || rms < -100) throw std::runtime_error("the clip is silent");
    double gainDb = targetRmsDb - rms;
    SLevelResult result;
    if (PeakDb(sound) + gainDb <= peakCeilingDb) {
        for (float& sample : sound.samples) sample = static_cast<float>(sample * FromDb(gainDb));
    } else {
        // Limiting takes some level away; raise the gain by what was lost and limit again.
        SSound limited = sound;
        for (int round = 0; round < 30; ++round) {
            limited.samples = Limited(sound, FromDb(gainDb), FromDb(peakCeilingDb));
            const double missing = targetRmsDb - RmsDb(limited);
            if (std::abs(missing) < 0.02) break;
            gainDb += missing;
            if (gainDb > 40) throw std::runtime_error("the limiter cannot reach the level");
        }
        sound.samples = limited.samples;
        result.limited = true;
    }
    result.rmsDb = RmsDb(sound);
    result.peakDb = PeakDb(sound);
    if (std::abs(result.rmsDb - targetRmsDb) > 0.1 || result.peakDb > peakCeilingDb + 0.01) {
        throw std::runtime_error("levelling missed its target");
    }
    return result;
}

}  // namespace synth
