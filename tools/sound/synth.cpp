/*
 * Reads a text patch into voices and renders them into one buffer of mono samples. The parser
 * applies each setting to the voice opened last. Render then goes through the voices and their
 * repeats, draws the random variation and has RenderVoice add each sounding to the buffer, by way
 * of an oscillator, a noise mix, a pulse gate, filters and a gain. Random values derive from the
 * patch's seed, and voices share one sequence, so their order in the patch matters. The finished
 * mix is scaled to a fixed peak.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace synth {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFilterBlock = 32;  // samples between updates of a moving filter's coefficients
constexpr size_t kEndFade = kSampleRate * 6 / 1000;  // 6 ms

// A small deterministic generator (xorshift), so renders never depend on the C library.
class CNoise {
public:
    // Shifts and xors turn 0 into 0 for ever, so a seed of 0 is replaced by a constant.
    explicit CNoise(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    // Uniform in [0, 1).
    double Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The upper 24 bits divided by 2^24 stay below 1.
        return double(state >> 8) / double(1u << 24);
    }
    double Signed() { return Next() * 2 - 1; }

private:
    uint32_t state;
};

// Random values at a given rate with smooth (cosine) steps between them: the slow wander of a
// living voice's pitch and loudness.
class CWander {
public:
    CWander(uint32_t seed, double rateHz) : noise(seed), rate(rateHz)
    {
        // Two values are drawn up front, so that the first call already has a pair to move
        // between.
        from = noise.Signed();
        to = noise.Signed();
    }
    double Next()
    {
        position += rate / kSampleRate;
        // A loop rather than a single test, because a rate above the sample rate passes more than
        // one target per sample.
        while (position >= 1) {
            position -= 1;
            from = to;
            to = noise.Signed();
        }
        // The blend is 0 at the start, 0.5 halfway and 1 at the end, and is flat at both ends, so
        // the curve has no corners where targets change.
        const double blend = (1 - std::cos(position * kPi)) / 2;
        return from + (to - from) * blend;
    }

private:
    CNoise noise;
    double rate;
    double position = 0;
    double from = 0, to = 0;
};

// A second-order filter (RBJ cookbook forms) whose frequency may move during the sound.
class CBiquad {
public:
    enum class Kind { Lowpass, Highpass, Bandpass };

    // Replaces the coefficients but leaves the past samples alone, so a filter can be retuned in
    // mid-sound without restarting. The q must be above 0, as it divides.
    void Set(Kind kind, double frequency, double q)
    {
        // The limits keep the frequency above 0 and below half the sample rate, where the sine
        // stays positive and the filter stable.
        frequency = std::clamp(frequency, 10.0, kSampleRate * 0.45);
        const double w = 2 * kPi * frequency / kSampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
            case Kind::Lowpass:
                b0 = (1 - c) / 2;
                b1 = 1 - c;
                b2 = (1 - c) / 2;
                break;
            case Kind::Highpass:
                b0 = (1 + c) / 2;
                b1 = -(1 + c);
                b2 = (1 + c) / 2;
                break;
            case Kind::Bandpass:  // peak gain 1
                b0 = alpha;
                b1 = 0;
                b2 = -alpha;
                break;
        }
        const double a0 = 1 + alpha;
        // Dividing by a0 here saves Process the division on each sample.
        nb0 = b0 / a0;
        nb1 = b1 / a0;
        nb2 = b2 / a0;
        na1 = -2 * c / a0;
        na2 = (1 - alpha) / a0;
    }

    double Process(double x)
    {
        const double y = nb0 * x + nb1 * x1 + nb2 * x2 - na1 * y1 - na2 * y2;
        // The older value has to be moved first, or both would end up holding the newest.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    // These defaults pass the input through unchanged until Set is called.
    double nb0 = 1, nb1 = 0, nb2 = 0, na1 = 0, na2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// The correction that takes the step out of a saw or square wave (polyBLEP), so high tones do
// not fold back as whistles.
double Blep(double phase, double step)
{
    // Just after the jump the value climbs from -1 to 0 within one step. A saw there reads -1 + 1
    // = 0, and just before the jump 1 - 1 = 0, so the two sides meet. A step of 0 enters neither
    // branch, so nothing is divided by it.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

// Collects one patch, line by line. A "voice" line appends a voice and the settings after it fill
// that voice, so only "sox" and "seed" may stand before the first one.
class CParser {
public:
    explicit CParser(const std::string& name) : fileName(name) {}

    SPatch Parse(const std::string& text)
    {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            ++lineNumber;
            const size_t hash = line.find('#');
            if (hash != std::string::npos) line.erase(hash);
            std::istringstream words(line);
            std::vector<std::string> list;
            for (std::string word; words >> word;) list.push_back(word);
            if (!list.empty()) ParseLine(list);
        }
        if (patch.voices.empty()) Fail("no voice in the patch");
        return patch;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const
    {
        throw CPatchError(fileName + ":" + std::to_string(lineNumber) + ": " + message);
    }

    double Number(const std::string& word) const
    {
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        // The finite test refuses "nan" and "inf", which strtod accepts, and numbers too large for
        // a double.
        if (word.empty() || *end != '\0' || !std::isfinite(value)) {
            Fail("expected a number, found \"" + word + "\"");
        }
        return value;
    }

    // Reads points written as time:value; a bare value stands at time 0. "440 0.5:880" starts at
    // 440 and reaches 880 after half a second. SCurve::At searches the points by time, so their
    // order is enforced here; equal times are allowed and make a jump.
    SCurve Curve(const std::vector<std::string>& list, size_t first, bool geometric) const
    {
        SCurve curve;
        curve.geometric = geometric;
        for (size_t i = first; i < list.size(); ++i) {
            const std::string& word = list[i];
            const size_t colon = word.find(':');
            double t = 0, v = 0;
            if (colon == std::string::npos) {
                v = Number(word);
            } else {
                t = Number(word.substr(0, colon));
                v = Number(word.substr(colon + 1));
            }
            if (!curve.points.empty() && t < curve.points.back().first) {
                Fail("curve times must not go back");
            }
            // A geometric curve works with the ratio of neighbouring values, which needs both
            // above 0.
            if (geometric && v <= 0) Fail("a frequency must be above 0");
            curve.points.emplace_back(t, v);
        }
        if (curve.points.empty()) Fail("\"" + list[0] + "\" needs values");
        return curve;
    }

    void Count(const std::vector<std::string>& list, size_t count) const
    {
        if (list.size() != count + 1) {
            Fail("\"" + list[0] + "\" takes " + std::to_string(count) + " value(s)");
        }
    }

    // The reference points into the vector and would dangle after another voice is appended, so it
    // is fetched afresh for each line.
    SVoice& Voice()
    {
        if (patch.voices.empty()) Fail("\"voice\" must come before the voice's settings");
        return patch.voices.back();
    }

    void ParseLine(const std::vector<std::string>& list)
    {
        const std::string& key = list[0];
        if (key == "sox") return;  // effects the build script applies afterwards
        if (key == "seed") {
            Count(list, 1);
            patch.seed = static_cast<uint32_t>(Number(list[1]));
            return;
        }
        if (key == "voice") {
            patch.voices.emplace_back();
            return;
        }
        SVoice& voice = Voice();
        if (key == "at") {
            Count(list, 1);
            voice.at = std::max(0.0, Number(list[1]));
        } else if (key == "dur") {
            Count(list, 1);
            voice.duration = Number(list[1]);
            if (voice.duration <= 0 || voice.duration > 30) Fail("a voice lasts 0 to 30 s");
        } else if (key == "wave") {
            if (list.size() < 2) Fail("\"wave\" needs a kind");
            static const std::pair<const char*, EWave> kWaves[] = {
                {"sine", EWave::Sine},        {"triangle", EWave::Triangle},
                {"saw", EWave::Saw},          {"square", EWave::Square},
                {"pulse", EWave::Pulse},      {"noise", EWave::Noise},
                {"partials", EWave::Partials}};
            bool found = false;
            for (const auto& [name, wave] : kWaves) {
                if (list[1] == name) {
                    voice.wave = wave;
                    found = true;
                }
            }
            if (!found) Fail("unknown wave \"" + list[1] + "\"");
            if (voice.wave == EWave::Pulse) {
                Count(list, 2);
                // The limits leave both halves of the pulse some width; at 0 or 1 the wave would
                // stand still at one level.
                voice.duty = std::clamp(Number(list[2]), 0.02, 0.98);
            }
        } else if (key == "pitch") {
            voice.pitch = Curve(list, 1, true);
        } else if (key == "amp") {
            voice.amp = Curve(list, 1, false);
        } else if (key == "noise") {
            voice.noise = Curve(list, 1, false);
        } else if (key == "lowpass") {
            voice.lowpass = Curve(list, 1, true);
        } else if (key == "highpass") {
            voice.highpass = Curve(list, 1, true);
        } else if (key == "decay") {
            Count(list, 1);
            voice.decay = std::max(0.0, Number(list[1]));
        } else if (key == "level") {
            Count(list, 1);
            voice.level = Number(list[1]);
        } else if (key == "dry") {
            Count(list, 1);
            voice.dry = Number(list[1]);
        } else if (key == "partials") {
            // A second "partials" line replaces the first, while further "formant" lines add to
            // those already there.
            voice.partials.clear();
            for (size_t i = 1; i < list.size(); ++i) {
                std::istringstream parts(list[i]);
                std::vector<double> values;
                for (std::string part; std::getline(parts, part, ':');) {
                    values.push_back(Number(part));
                }
                if (values.size() < 2 || values.size() > 3) {
                    Fail("a partial is ratio:amp or ratio:amp:decay");
                }
                // A partial without a third number gets a decay of 0, which the renderer takes as
                // no decay of its own.
                voice.partials.push_back({values[0], values[1], values.size() > 2 ? values[2] : 0});
            }
            if (voice.partials.empty()) Fail("\"partials\" needs values");
        } else if (key == "vibrato" || key == "tremolo" || key == "jitter" || key == "shimmer" ||
                   key == "pulses" || key == "repeat") {
            Count(list, 2);
            const double a = Number(list[1]), b = Number(list[2]);
            if (key == "vibrato") {
                voice.vibratoRate = a;
                voice.vibratoDepth = b;
            } else if (key == "tremolo") {
                voice.tremoloRate = a;
                voice.tremoloDepth = std::clamp(b, 0.0, 1.0);
            } else if (key == "jitter") {
                voice.jitterAmount = a;
                // The lower limit keeps the wander moving; a rate of 0 would hold it at its first
                // value.
                voice.jitterRate = std::max(0.1, b);
            } else if (key == "shimmer") {
                voice.shimmerAmount = std::clamp(a, 0.0, 1.0);
                voice.shimmerRate = std::max(0.1, b);
            } else if (key == "pulses") {
                voice.pulseRate = std::max(0.0, a);
                voice.pulseDuty = std::clamp(b, 0.02, 1.0);
            } else {
                // The voice sounds at least once, even when the patch asks for 0 repeats.
                voice.repeatCount = std::clamp(static_cast<int>(a), 1, 200);
                voice.repeatEvery = std::max(0.0, b);
            }
        } else if (key == "scatter" || key == "pitchstep" || key == "ampstep" ||
                   key == "pitchscatter" || key == "ampscatter") {
            Count(list, 1);
            const double value = Number(list[1]);
            if (key == "scatter") voice.scatter = std::max(0.0, value);
            if (key == "pitchstep") voice.pitchStep = value;
            if (key == "ampstep") voice.ampStep = value;
            // At most 0.9 keeps the random pitch factor, 1 plus or minus this value, above 0. The
            // limit of 1 below likewise keeps the loudness factor from turning negative.
            if (key == "pitchscatter") voice.pitchScatter = std::clamp(value, 0.0, 0.9);
            if (key == "ampscatter") voice.ampScatter = std::clamp(value, 0.0, 1.0);
        } else if (key == "formant") {
            // Four words are the key, the bandwidth, the gain and at least one point of the
            // frequency curve.
            if (list.size() < 4) Fail("\"formant\" takes a bandwidth, a gain and a curve");
            SFormant formant;
            formant.bandwidth = std::max(1.0, Number(list[1]));
            formant.gain = Number(list[2]);
            formant.frequency = Curve(list, 3, true);
            voice.formants.push_back(formant);
        } else {
            Fail("unknown setting \"" + key + "\"");
        }
    }

    std::string fileName;
    int lineNumber = 0;
    SPatch patch;
};

// One sounding of a voice (one of its repeats) added into out.
void RenderVoice(const SVoice& voice, double start, double pitchScale, double ampScale,
                 uint32_t seed, std::vector<float>& out)
{
    // The start must not be negative, as the index is unsigned. Render keeps to this by holding
    // scattered starts at 0 or later.
    const auto first = static_cast<size_t>(std::llround(start * kSampleRate));
    const auto count = static_cast<size_t>(std::llround(voice.duration * kSampleRate));
    // The buffer grows to the latest end so far. New samples are silent and those of earlier
    // voices are kept.
    if (out.size() < first + count) out.resize(first + count, 0.0f);

    // Noise, jitter and shimmer each get a generator of their own, seeded differently from the
    // same number, so using one does not disturb the sequence of another.
    CNoise noise(seed * 2654435761u + 1);
    CWander jitter(seed * 40503u + 7, voice.jitterRate);
    CWander shimmer(seed * 9176u + 3, voice.shimmerRate);
    std::vector<CBiquad> formants(voice.formants.size());
    CBiquad lowpass, highpass;
    std::vector<double> partialPhase(voice.partials.size(), 0.0);
    double phase = 0, pulsePhase = 0;

    for (size_t n = 0; n < count; ++n) {
        const double t = double(n) / kSampleRate;
        // This also holds at sample 0, so the filters in use have their coefficients before the
        // first sample goes through. Between updates they stay fixed, which spares the
        // trigonometry on most samples.
        if (n % kFilterBlock == 0) {
            for (size_t k = 0; k < formants.size(); ++k) {
                const double f = voice.formants[k].frequency.At(t);
                // The q of a band is its centre divided by its width: 1000 Hz with a bandwidth of
                // 100 gives 10.
                formants[k].Set(CBiquad::Kind::Bandpass, f,
                                f / std::max(1.0, voice.formants[k].bandwidth));
            }
            if (!voice.lowpass.Empty()) {
                lowpass.Set(CBiquad::Kind::Lowpass, voice.lowpass.At(t), 0.7071);
            }
            if (!voice.highpass.Empty()) {
                highpass.Set(CBiquad::Kind::Highpass, voice.highpass.At(t), 0.7071);
            }
        }

        double frequency = (voice.pitch.Empty() ? 440.0 : voice.pitch.At(t)) * pitchScale;
        if (voice.vibratoDepth != 0) {
            // The depth is in semitones to either side: 12 would swing a full octave up and down.
            frequency *= std::pow(
                2.0, voice.vibratoDepth / 12.0 * std::sin(2 * kPi * voice.vibratoRate * t));
        }
        if (voice.jitterAmount != 0) frequency *= 1 + voice.jitterAmount * jitter.Next();
        // The step is the part of a cycle covered per sample. Staying under 0.5 keeps the tone
        // below half the sample rate, and the two corrected zones in Blep from overlapping.
        const double step = std::clamp(frequency / kSampleRate, 0.0, 0.49);

        double tone = 0;
        switch (voice.wave) {
            case EWave::Sine:
                tone = std::sin(2 * kPi * phase);
                break;
            case EWave::Triangle:
                // Runs from -1 at phase 0 up to 1 at 0.5 and back.
                tone = 1 - 4 * std::abs(phase - 0.5);
                break;
            case EWave::Saw:
                tone = 2 * phase - 1 - Blep(phase, step);
                break;
            case EWave::Square:
            case EWave::Pulse: {
                const double duty = voice.wave == EWave::Square ? 0.5 : voice.duty;
                // The phase counted from the falling edge: it is 0 where the phase equals the
                // duty. The wave jumps twice per cycle, so each edge gets its own correction, with
                // opposite signs.
                const double shifted = std::fmod(phase + 1 - duty, 1.0);
                tone = (phase < duty ? 1.0 : -1.0) + Blep(phase, step) - Blep(shifted, step);
                break;
            }
            case EWave::Noise:
                tone = noise.Signed();
                break;
            case EWave::Partials:
                for (size_t k = 0; k < voice.partials.size(); ++k) {
                    const SPartial& partial = voice.partials[k];
                    double a = partial.amp;
                    // After decay seconds the partial is down to about 37 percent.
                    if (partial.decay > 0) a *= std::exp(-t / partial.decay);
                    tone += a * std::sin(2 * kPi * partialPhase[k]);
                    // Each partial keeps its own phase. Multiplying the wrapped main phase by a
                    // ratio that is not whole would make the partial jump at each wrap.
                    partialPhase[k] += step * partial.ratio;
                    partialPhase[k] -= std::floor(partialPhase[k]);
                }
                break;
        }
        // Advanced after use, so a voice starts at phase 0, where the sine is 0.
        phase += step;
        phase -= std::floor(phase);

        if (!voice.noise.Empty()) {
            // At 0 the tone is untouched and at 1 there is nothing but noise.
            const double mix = std::clamp(voice.noise.At(t), 0.0, 1.0);
            tone = tone * (1 - mix) + noise.Signed() * mix;
        }
        if (voice.pulseRate > 0) {
            // Each burst rises and falls smoothly, so the bursts sound like a croak, not clicks.
            pulsePhase += voice.pulseRate / kSampleRate;
            pulsePhase -= std::floor(pulsePhase);
            // Half a sine wave fills the duty part of the cycle and silence the rest: at 20 pulses
            // a second and a duty of 0.5, 25 ms of sound and 25 ms of rest.
            const double gate =
                pulsePhase < voice.pulseDuty ? std::sin(kPi * pulsePhase / voice.pulseDuty) : 0.0;
            tone *= gate;
        }

        double sample = tone;
        // The formants work side by side, each on the plain tone, and are summed with their gains
        // over the dry share. Without formants the dry setting has no effect. The lowpass and
        // highpass then act on the sum, one after the other.
        if (!formants.empty()) {
            sample = voice.dry * tone;
            for (size_t k = 0; k < formants.size(); ++k) {
                sample += voice.formants[k].gain * formants[k].Process(tone);
            }
        }
        if (!voice.lowpass.Empty()) sample = lowpass.Process(sample);
        if (!voice.highpass.Empty()) sample = highpass.Process(sample);

        double gain = (voice.amp.Empty() ? 1.0 : voice.amp.At(t)) * ampScale * voice.level;
        if (voice.decay > 0) gain *= std::exp(-t / voice.decay);
        if (voice.tremoloDepth > 0) {
            // Moves between 1 - depth and 1, so tremolo takes loudness away and adds none: a depth
            // of 0.4 swings between 0.6 and 1.
            gain *=
                1 - voice.tremoloDepth * (0.5 + 0.5 * std::sin(2 * kPi * voice.tremoloRate * t));
        }
        if (voice.shimmerAmount > 0) gain *= 1 + voice.shimmerAmount * shimmer.Next();
        // Every voice ends with a short fade, so one cut off while it rings does not click.
        const size_t left = count - n;
        // The count of samples left reaches 1 on the last one, so the gain ends just above 0. A
        // voice shorter than the fade is already below full gain at its start.
        if (left < kEndFade) gain *= double(left) / kEndFade;
        // Added rather than assigned, because voices and repeats may overlap.
        out[first + n] += static_cast<float>(sample * gain);
    }
}

}  // namespace

// Holds the first value before the curve and the last value after it; an empty curve gives 0, so
// callers with another default test for that first.
double SCurve::At(double t) const
{
    if (points.empty()) return 0;
    if (t <= points.front().first) return points.front().second;
    if (t >= points.back().first) return points.back().second;
    // Finds the first point later than t. The two returns above guarantee that there is one and
    // that another point lies before it.
    const auto next = std::upper_bound(points.begin(), points.end(), t,
                                       [](double value, const auto& p) { return value < p.first; });
    const auto previous = next - 1;
    const double span = next->first - previous->first;
    const double blend = span > 0 ? (t - previous->first) / span : 1.0;
    if (geometric) {
        // Equal times give equal ratios, which the ear hears as an even glide: halfway from 200 to
        // 800 is 400, not 500.
        return previous->second * std::pow(next->second / previous->second, blend);
    }
    return previous->second + (next->second - previous->second) * blend;
}

SPatch ParsePatch(const std::string& text, const std::string& fileName)
{
    return CParser(fileName).Parse(text);
}

// Renders the voices in patch order into a shared buffer, then sets the peak. Repeats are counted
// from the voice's own start, so a long voice may still ring when its next repeat begins.
std::vector<float> Render(const SPatch& patch)
{
    std::vector<float> out;
    CNoise chance(patch.seed);
    uint32_t voiceSeed = patch.seed;
    for (const SVoice& voice : patch.voices) {
        double pitchScale = 1, ampScale = 1;
        for (int i = 0; i < voice.repeatCount; ++i) {
            double start = voice.at + i * voice.repeatEvery;
            // Scatter takes a random draw only when it is in use, so switching it on shifts the
            // draws that follow. The two draws below are made even when their amounts are 0, so
            // changing those amounts leaves the rest of the sequence as it was.
            if (voice.scatter > 0) start = std::max(0.0, start + voice.scatter * chance.Signed());
            const double pitchFactor = 1 + voice.pitchScatter * chance.Signed();
            const double ampFactor = 1 - voice.ampScatter * chance.Next();
            // The seed goes up with each sounding, so repeats of a noisy voice do not sound
            // identical.
            RenderVoice(voice, start, pitchScale * pitchFactor, ampScale * ampFactor, ++voiceSeed,
                        out);
            // The steps compound from repeat to repeat: a pitch step of 1.1 gives 1, 1.1, 1.21.
            // The random factors are left out of this, so they do not pile up.
            pitchScale *= voice.pitchStep;
            ampScale *= voice.ampStep;
        }
    }
    float peak = 0;
    for (float sample : out) peak = std::max(peak, std::abs(sample));
    // Scales the mix so that its peak is 0.5, which makes voice levels a matter of balance between
    // voices, not of final loudness. A silent mix is left alone, as there is no peak to divide by.
    if (peak > 0) {
        for (float& sample : out) sample *= 0.5f / peak;
    }
    return out;
}

}  // namespace synth
