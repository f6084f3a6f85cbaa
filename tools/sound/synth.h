#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A small synthesiser for the program's effects and animal calls. A patch (".syn" file) is a
// list of voices; each voice is a tone or noise source with a pitch curve, an amplitude
// curve, optional modulation and a bank of resonant filters (formants) that give it its
// colour, and can be repeated with small random changes (bubbles, barks, chatter). All
// randomness comes from the patch's seed, so a patch always gives the same sound. The format
// is described in tools/sound/README.md.
namespace synth {

constexpr int kSampleRate = 44100;

class CPatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A piecewise-linear function of time (seconds from the voice's start): (time, value) points.
// Before the first point and after the last, the end values hold.
struct SCurve {
    std::vector<std::pair<double, double>> points;
    bool geometric = false;  // interpolate the logarithm (for frequencies)

    double At(double t) const;
    bool Empty() const { return points.empty(); }
};

struct SPartial {
    double ratio = 1;  // of the voice's frequency
    double amp = 1;
    double decay = 0;  // seconds; 0 = as long as the voice
};

struct SFormant {
    SCurve frequency;  // Hz
    double bandwidth = 100;
    double gain = 1;
};

enum class EWave { Sine, Triangle, Saw, Square, Pulse, Noise, Partials };

struct SVoice {
    double at = 0;
    double duration = 0.2;
    EWave wave = EWave::Sine;
    double duty = 0.5;  // of the pulse wave
    SCurve pitch;       // Hz
    SCurve amp;         // linear
    double decay = 0;   // an exponential fall with this time constant; 0 = none
    double level = 1;
    std::vector<SPartial> partials;
    SCurve noise;                              // 0 = the tone alone, 1 = noise alone
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
    double tremoloRate = 0, tremoloDepth = 0;  // Hz, 0..1
    double jitterAmount = 0, jitterRate = 30;  // relative pitch wander
    double shimmerAmount = 0, shimmerRate = 30;
    double pulseRate = 0, pulseDuty = 0.5;  // gates the source into bursts (croaks, rattles)
    std::vector<SFormant> formants;
    double dry = 0;  // the unfiltered source mixed with the formants
    SCurve lowpass, highpass;
    int repeatCount = 1;
    double repeatEvery = 0;
    double scatter = 0;  // seconds of random shift of each repeat
    double pitchStep = 1, ampStep = 1;
    double pitchScatter = 0, ampScatter = 0;
};

struct SPatch {
    uint32_t seed = 1;
    std::vector<SVoice> voices;
};

SPatch ParsePatch(const std::string& text, const std::string& fileName);

// The patch rendered at kSampleRate, mono, its peak scaled to 0.5.
std::vector<float> Render(const SPatch& patch);

}  // namespace synth
