/*
 * Converts sound samples to and from the bytes of a RIFF/WAVE file held in memory. Writing lays
 * down a fixed header through the Put helpers and then each sample's raw float bits. Reading walks
 * the chunks in file order, takes the sample layout from the format chunk and decodes the first
 * data chunk it meets, so the format has to come before the data. The byte helpers work by shifts,
 * so the files are little-endian on a host of either byte order.
 */
#include "wav_file.h"

#include <cstring>
#include <stdexcept>

namespace synth {

namespace {

void Put16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(uint8_t(value & 0xff));
    out.push_back(uint8_t(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(value >> shift));
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

uint32_t Get32(const uint8_t* p)
{
    // The top byte is widened to unsigned first, since as an int a value of 0x80 or more would be
    // shifted into the sign bit.
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t Get16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

std::vector<uint8_t> FloatWav(const SSound& sound)
{
    const auto dataBytes = static_cast<uint32_t>(sound.samples.size() * 4);
    // A frame is one sample for each channel, so channels must not be zero here.
    const auto frames = static_cast<uint32_t>(sound.samples.size() / size_t(sound.channels));
    const auto channels = static_cast<uint16_t>(sound.channels);
    const auto rate = static_cast<uint32_t>(sound.sampleRate);
    std::vector<uint8_t> out;
    // 58 is the whole header: 12 bytes of RIFF and WAVE, 26 of format chunk, 12 of fact chunk and
    // 8 of data chunk header.
    out.reserve(58 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so it is 8 less than the file's length:
    // 50 + dataBytes.
    Put32(out, 4 + (8 + 18) + (8 + 4) + (8 + dataBytes));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 18);
    Put16(out, 3);  // IEEE float
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * 4 * channels);
    Put16(out, static_cast<uint16_t>(4 * channels));
    Put16(out, 32);
    Put16(out, 0);
    PutTag(out, "fact");
    Put32(out, 4);
    Put32(out, frames);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float sample : sound.samples) {
        uint32_t bits = 0;
        std::memcpy(&bits, &sample, 4);
        Put32(out, bits);
    }
    return out;
}

SSound ReadWav(const std::vector<uint8_t>& bytes, const std::string& name)
{
    auto fail = [&](const std::string& why) -> SSound {
        throw std::runtime_error(name + ": " + why);
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return fail("not a WAV file");
    }
    SSound sound;
    int format = 0, bits = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const size_t size = Get32(chunk + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap.
        if (size > bytes.size() - body) return fail("a chunk runs past the end");
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = Get16(chunk + 8);
            sound.channels = Get16(chunk + 10);
            sound.sampleRate = static_cast<int>(Get32(chunk + 12));
            bits = Get16(chunk + 22);
            // The extensible format keeps the real format code in the first two bytes of its
            // sub-format field, 24 bytes into the chunk's body.
            if (format == 0xfffe && size >= 40) format = Get16(chunk + 32);  // extensible
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat || sound.channels < 1 || sound.sampleRate < 1) {
                return fail("data before a usable format");
            }
            const uint8_t* p = bytes.data() + body;
            if (format == 3 && bits == 32) {
                sound.samples.resize(size / 4);
                for (size_t i = 0; i < sound.samples.size(); ++i) {
                    const uint32_t word = Get32(p + 4 * i);
                    std::memcpy(&sound.samples[i], &word, 4);
                }
            } else if (format == 1 && (bits == 16 || bits == 24 || bits == 32)) {
                const size_t step = size_t(bits) / 8;
                sound.samples.resize(size / step);
                for (size_t i = 0; i < sound.samples.size(); ++i) {
                    uint32_t word = 0;
                    for (size_t b = 0; b < step; ++b) word |= uint32_t(p[step * i + b]) << (8 * b);
                    // For example, the 16-bit sample 0xc000 becomes 0xc0000000, which the division
                    // below turns into -0.5.
                    word <<= 32 - bits;  // to the top, so the sign bit is bit 31
                    int32_t value = 0;
                    std::memcpy(&value, &word, 4);
                    sound.samples[i] = static_cast<float>(value / 2147483648.0);
                }
            } else {
                return fail("unsupported sample format");
            }
            // Drops an incomplete last frame: 7 stereo samples become 6.
            sound.samples.resize(sound.samples.size() / size_t(sound.channels) *
                                 size_t(sound.channels));
            return sound;
        }
        // Chunks start at even offsets, so one of 5 bytes is followed by a padding byte that its
        // size doesn't count.
        at = body + size + (size & 1);
    }
    return fail("no sound data");
}

}  // namespace synth
