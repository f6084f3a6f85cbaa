/*
 * Carries out text commands such as open, play, seek, status and close on sound clips kept under
 * lower-cased aliases. Send splits a command into words, finds the clip and hands it to the
 * matching method. Open reads the file, opens the audio device on the first need and decodes the
 * sound into a mixer chunk. Where that gives no chunk, the WAV or MP3 data is parsed for its
 * length alone, and playing is then simulated with the clock. Play, IsPlaying and Halt share each
 * clip's channel and view, so a clip is halted before it is restarted, moved or closed.
 */
#include "platform/media_commands.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/files.h"
#include "platform/services.h"

namespace platform {

namespace {

// Enough channels for music, speech and a burst of effects at once.
constexpr int kMixChannels = 32;

// Folds only the letters A to Z, so keywords compare the same in every locale; other characters
// must match exactly.
bool SameWord(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        wchar_t x = a[i];
        wchar_t y = b[i];
        if (x >= L'A' && x <= L'Z') x = static_cast<wchar_t>(x - L'A' + L'a');
        if (y >= L'A' && y <= L'Z') y = static_cast<wchar_t>(y - L'A' + L'a');
        if (x != y) {
            return false;
        }
    }
    return true;
}

// The words are views into the command's own characters and stay valid only as long as that text
// does. Runs of blanks and tabs give no empty words, and quotation marks do not group anything.
std::vector<std::wstring_view> SplitWords(std::wstring_view command)
{
    std::vector<std::wstring_view> words;
    size_t i = 0;
    while (i < command.size()) {
        while (i < command.size() && (command[i] == L' ' || command[i] == L'\t')) ++i;
        const size_t start = i;
        while (i < command.size() && command[i] != L' ' && command[i] != L'\t') ++i;
        if (i > start) {
            words.push_back(command.substr(start, i - start));
        }
    }
    return words;
}

// A decimal count of milliseconds; nothing for anything else (signs, letters, overflow).
std::optional<uint32_t> ParseMilliseconds(std::wstring_view text)
{
    // Nine digits reach at most 999999999, which fits 32 bits, so the loop needs no overflow
    // check.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<uint32_t>(c - L'0');
    }
    return value;
}

bool ReadWholeFile(std::wstring_view path, std::vector<uint8_t>& bytes)
{
    const std::filesystem::path native = NativePath(path);
    // With an error code to fill, the file check returns false for a missing path instead of
    // throwing.
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(native, error)) {
        return false;
    }
    std::ifstream in(native, std::ios::binary);
    if (!in) {
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) {
        return false;
    }
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // A short read counts as a failure, so a caller never works on a partly filled buffer.
    return static_cast<std::streamoff>(in.gcount()) == size;
}

int64_t WavLengthMs(const std::vector<uint8_t>& bytes)
{
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        return -1;
    }
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the source whether or not loading succeeds, so neither path frees it
    // here.
    if (!SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length)) {
        return -1;
    }
    SDL_FreeWAV(buffer);
    const int64_t frameBytes = static_cast<int64_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) *
                               static_cast<int64_t>(spec.channels);
    if (frameBytes <= 0 || spec.freq <= 0) {
        return -1;
    }
    // Bytes divided by bytes per second: 176400 bytes of 16-bit stereo at 44100 Hz are 176400 *
    // 1000 / (4 * 44100) = 1000 ms.
    return static_cast<int64_t>(length) * 1000 / (frameBytes * spec.freq);
}

// What ReadMp3Frame takes from a header. The byte count includes the header itself, so adding it
// to a frame's offset gives the offset of the next frame. The version bits stay raw: 3 is MPEG 1,
// 2 is MPEG 2 and 0 is MPEG 2.5.
struct SMp3Frame {
    bool mpeg1 = false;
    int versionBits = 0;
    int layer = 0;
    int sampleRate = 0;
    int samplesPerFrame = 0;
    size_t bytes = 0;
    bool mono = false;
};

// Reads an MPEG audio frame header (layer I, II or III, MPEG 1, 2 or 2.5). Free-format
// frames, whose length the header does not give, are not taken.
bool ReadMp3Frame(const uint8_t* p, SMp3Frame& frame)
{
    static constexpr int kBitrates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG 1, I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG 1, II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG 1, III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG 2, I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG 2, II/III
    };
    static constexpr int kSampleRates[3] = {44100, 48000, 32000};
    // Four bytes must be readable at p, which the callers check. A header starts with eleven set
    // bits.
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) {
        return false;
    }
    const int versionBits = (p[1] >> 3) & 3;
    const int layerBits = (p[1] >> 1) & 3;
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    // Rejects the reserved version, layer and sample rate codes, bitrate index 0 (free format) and
    // the invalid index 15. This also keeps the table lookups below within their bounds.
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 ||
        rateIndex == 3) {
        return false;
    }
    frame.versionBits = versionBits;
    frame.mpeg1 = versionBits == 3;
    // The layer code counts downwards: 3 is layer I, 2 is layer II and 1 is layer III.
    frame.layer = 4 - layerBits;
    const int row = frame.mpeg1 ? frame.layer - 1 : (frame.layer == 1 ? 3 : 4);
    const int bitrate = kBitrates[row][bitrateIndex] * 1000;
    // MPEG 2 halves the MPEG 1 rate and MPEG 2.5 quarters it, so index 0 gives 44100, 22050 or
    // 11025 Hz.
    frame.sampleRate = kSampleRates[rateIndex] >> (versionBits == 3 ? 0 : versionBits == 2 ? 1 : 2);
    const int padding = (p[2] >> 1) & 1;
    if (frame.layer == 1) {
        frame.samplesPerFrame = 384;
        frame.bytes = static_cast<size_t>((12 * bitrate / frame.sampleRate + padding) * 4);
    } else if (frame.layer == 2) {
        frame.samplesPerFrame = 1152;
        frame.bytes = static_cast<size_t>(144 * bitrate / frame.sampleRate + padding);
    } else {
        frame.samplesPerFrame = frame.mpeg1 ? 1152 : 576;
        // MPEG 1 layer III at 128 kbit/s and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes, or
        // 418 with padding.
        frame.bytes =
            static_cast<size_t>((frame.mpeg1 ? 144 : 72) * bitrate / frame.sampleRate + padding);
    }
    frame.mono = (p[3] >> 6) == 3;
    // A frame can't be shorter than its own header. The check also guarantees that a scan stepping
    // by this size moves forward.
    return frame.bytes >= 4;
}

uint32_t BigEndian32(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

// The number of samples a Xing/Info or VBRI header in the first frame announces, less the
// encoder delay and padding a LAME tag records; -1 when the frame is an ordinary one.
int64_t AnnouncedSamples(const std::vector<uint8_t>& bytes, size_t at, const SMp3Frame& frame)
{
    const uint8_t* p = bytes.data() + at;
    // Reads stop at the end of the frame or of the file, whichever comes first.
    const size_t end = std::min(bytes.size(), at + frame.bytes);
    // A Xing or Info header follows the side information, whose size depends on version and
    // channel mode. In an MPEG 1 stereo frame it starts 4 + 32 = 36 bytes in.
    const size_t sideInfo = frame.mpeg1 ? (frame.mono ? 17 : 32) : (frame.mono ? 9 : 17);
    size_t x = at + 4 + sideInfo;
    if (x + 8 <= end && (std::memcmp(bytes.data() + x, "Xing", 4) == 0 ||
                         std::memcmp(bytes.data() + x, "Info", 4) == 0)) {
        const uint32_t flags = BigEndian32(bytes.data() + x + 4);
        x += 8;
        // Flag 1 says that a frame count is present. Without it the caller has to count the frames
        // itself.
        if (!(flags & 1) || x + 4 > end) {
            return -1;
        }
        int64_t samples =
            static_cast<int64_t>(BigEndian32(bytes.data() + x)) * frame.samplesPerFrame;
        x += 4;
        // The byte count, the 100-byte seek table and the quality value are each optional, and the
        // encoder tag comes after those that are present.
        if (flags & 2) x += 4;
        if (flags & 4) x += 100;
        if (flags & 8) x += 4;
        if (x + 24 <= end && (std::memcmp(bytes.data() + x, "LAME", 4) == 0 ||
                              std::memcmp(bytes.data() + x, "Lav", 3) == 0)) {
            // Delay and padding are 12 bits each, packed into three bytes: 0x24 0x04 0x50 gives a
            // delay of 0x240 = 576 and a padding of 0x450 = 1104 samples.
            const uint8_t* gap = bytes.data() + x + 21;
            const int delay = (gap[0] << 4) | (gap[1] >> 4);
            const int padding = ((gap[1] & 0x0F) << 8) | gap[2];
            samples = std::max<int64_t>(0, samples - delay - padding);
        }
        return samples;
    }
    // Unlike Xing, a VBRI header sits 32 bytes after the frame header whatever the channel mode;
    // its frame count starts 14 bytes into it.
    if (at + 4 + 32 + 18 <= end && std::memcmp(p + 4 + 32, "VBRI", 4) == 0) {
        return static_cast<int64_t>(BigEndian32(p + 4 + 32 + 14)) * frame.samplesPerFrame;
    }
    return -1;
}

int64_t Mp3LengthMs(const std::vector<uint8_t>& bytes)
{
    const size_t size = bytes.size();
    size_t at = 0;
    // Skips any ID3v2 tags at the front. Their size holds seven bits per byte, so 0, 0, 2, 1 means
    // 2 * 128 + 1 = 257 bytes, to which the 10-byte header and an optional 10-byte footer are
    // added.
    while (at + 10 <= size && std::memcmp(bytes.data() + at, "ID3", 3) == 0) {
        const uint8_t* tag = bytes.data() + at;
        const size_t tagSize = (static_cast<size_t>(tag[6] & 0x7F) << 21) |
                               (static_cast<size_t>(tag[7] & 0x7F) << 14) |
                               (static_cast<size_t>(tag[8] & 0x7F) << 7) | (tag[9] & 0x7F);
        at += 10 + tagSize + ((tag[5] & 0x10) ? 10 : 0);
    }
    // The first frame is a header whose frame is followed by another one (or by the end of the
    // file), so that stray sync bytes before the audio are not taken for it.
    SMp3Frame first;
    bool found = false;
    for (; at + 4 <= size; ++at) {
        if (!ReadMp3Frame(bytes.data() + at, first) || at + first.bytes > size) {
            continue;
        }
        SMp3Frame next;
        const size_t following = at + first.bytes;
        if (following + 4 > size || ReadMp3Frame(bytes.data() + following, next)) {
            found = true;
            break;
        }
    }
    if (!found) {
        return -1;
    }
    // An announced count saves walking through the whole file. With 1000 frames of 1152 samples at
    // 44100 Hz the result is 26122 ms.
    const int64_t announced = AnnouncedSamples(bytes, at, first);
    if (announced >= 0) {
        return announced * 1000 / first.sampleRate;
    }
    int64_t samples = 0;
    while (at + 4 <= size) {
        SMp3Frame frame;
        // Version, layer and sample rate must match the first frame, which filters out chance sync
        // patterns. The bitrate may differ, so files with a variable bitrate are summed correctly.
        if (ReadMp3Frame(bytes.data() + at, frame) && frame.versionBits == first.versionBits &&
            frame.layer == first.layer && frame.sampleRate == first.sampleRate &&
            at + frame.bytes <= size) {
            samples += frame.samplesPerFrame;
            at += frame.bytes;
        } else {
            ++at;  // a damaged stretch or a trailing tag: look for the next frame
        }
    }
    return samples * 1000 / first.sampleRate;
}

}  // namespace

// Returns -1 when no length can be found. Data without a RIFF mark is treated as MP3, whatever the
// file was called.
int64_t DecodedLengthMs(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0) {
        return WavLengthMs(bytes);
    }
    return Mp3LengthMs(bytes);
}

// The audio device is not touched here; the first open command that gets as far as a readable file
// tries it.
CMixerMediaCommands::CMixerMediaCommands(Output outputKind) : output(outputKind) {}

CMixerMediaCommands::~CMixerMediaCommands()
{
    // Sounds stop and chunks are freed while the mixer is still open; only then is the device
    // closed.
    StopEverything();
    for (auto& [alias, clip] : clips) {
        FreeChunks(clip);
    }
    clips.clear();
    if (deviceOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Halts every mixer channel at once, then resets each clip, which also ends silent playing and
// frees the views.
void CMixerMediaCommands::StopEverything()
{
    if (deviceOpen) {
        Mix_HaltChannel(-1);
    }
    for (auto& [alias, clip] : clips) {
        Halt(clip);
    }
}

void CMixerMediaCommands::OpenDevice()
{
    // Set before anything can fail, so the device is tried only once and later clips stay silent
    // after a failure. Each failing path below takes back the audio start-up made before it.
    deviceTried = true;
    if (output == Output::Silent || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    // Without the MP3 decoder MP3 clips are timed but silent; WAV needs no decoder library.
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    // Decoded chunks are in the device's format, not the file's, so lengths and seek offsets are
    // computed from the values queried here.
    if (Mix_QuerySpec(&deviceFrequency, &format, &deviceChannels) == 0 || deviceFrequency <= 0 ||
        deviceChannels <= 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    deviceBytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    // An argument of -1 only asks for the current number of channels.
    if (Mix_AllocateChannels(-1) < kMixChannels) {
        Mix_AllocateChannels(kMixChannels);
    }
    deviceOpen = true;
}

// The pointer leads into the map entry and must not be used once the clip is closed.
CMixerMediaCommands::SClip* CMixerMediaCommands::Find(std::wstring_view alias)
{
    const auto found = clips.find(ToLower(alias));
    return found == clips.end() ? nullptr : &found->second;
}

unsigned int CMixerMediaCommands::Send(std::wstring_view command, std::wstring* reply)
{
    // Cleared first, so a failed command doesn't leave an earlier answer in the caller's string.
    if (reply) {
        reply->clear();
    }
    const Words words = SplitWords(command);
    if (words.empty()) {
        return kMediaBadCommand;
    }
    const std::wstring_view verb = words[0];
    // Handled before the alias lookup, because the clip does not exist yet.
    if (SameWord(verb, L"open")) {
        return Open(words);
    }
    const bool known = SameWord(verb, L"play") || SameWord(verb, L"stop") ||
                       SameWord(verb, L"close") || SameWord(verb, L"seek") ||
                       SameWord(verb, L"status") || SameWord(verb, L"set");
    // The verb is checked before the alias, so a misspelt verb is a bad command even when the
    // alias is unknown too.
    if (!known || words.size() < 2) {
        return kMediaBadCommand;
    }
    SClip* clip = Find(words[1]);
    if (!clip) {
        return kMediaUnknownAlias;
    }
    if (SameWord(verb, L"play")) {
        if (words.size() == 2) return Play(*clip, false);
        if (words.size() == 3 && SameWord(words[2], L"repeat")) return Play(*clip, true);
        return kMediaBadCommand;
    }
    if (SameWord(verb, L"stop") && words.size() == 2) {
        // Halting leaves the clip's position alone: the next play starts from the last seek
        // position, not from where the sound stopped.
        Halt(*clip);
        return kMediaOk;
    }
    if (SameWord(verb, L"close") && words.size() == 2) {
        Halt(*clip);
        FreeChunks(*clip);
        // Erased last, since the clip reference used above points into this map entry.
        clips.erase(ToLower(words[1]));
        return kMediaOk;
    }
    if (SameWord(verb, L"seek") && words.size() == 4 && SameWord(words[2], L"to")) {
        // As on the desktop the program comes from, a seek also stops the clip.
        std::optional<uint32_t> position = ParseMilliseconds(words[3]);
        if (SameWord(words[3], L"start")) position = 0;
        if (SameWord(words[3], L"end")) position = clip->lengthMs;
        if (!position) {
            return kMediaBadCommand;
        }
        Halt(*clip);
        // A position past the end becomes the end, so a later play has nothing left to sound.
        clip->positionMs = std::min(*position, clip->lengthMs);
        return kMediaOk;
    }
    if (SameWord(verb, L"status") && words.size() == 3) {
        return Status(*clip, words[2], reply);
    }
    if (SameWord(verb, L"set") && words.size() == 5 && SameWord(words[2], L"time") &&
        SameWord(words[3], L"format") &&
        (SameWord(words[4], L"milliseconds") || SameWord(words[4], L"ms"))) {
        return kMediaOk;  // milliseconds are the only unit
    }
    return kMediaBadCommand;
}

// The alias defaults to the path, while a type is required: "open a.mp3 type mpegvideo alias
// Theme" stores the clip under "theme". The word "wait" is accepted and has no effect. The type is
// only checked against the two known names; decoding goes by the file's content.
unsigned int CMixerMediaCommands::Open(const Words& words)
{
    if (words.size() < 2) {
        return kMediaBadCommand;
    }
    const std::wstring_view path = words[1];
    std::wstring_view alias = path;
    std::wstring_view type;
    for (size_t i = 2; i < words.size(); ++i) {
        if (SameWord(words[i], L"alias") && i + 1 < words.size()) {
            alias = words[++i];
        } else if (SameWord(words[i], L"type") && i + 1 < words.size()) {
            type = words[++i];
        } else if (!SameWord(words[i], L"wait")) {
            return kMediaBadCommand;
        }
    }
    const std::wstring key = ToLower(alias);
    if (clips.count(key)) {
        return kMediaAliasExists;
    }
    if (!SameWord(type, L"waveaudio") && !SameWord(type, L"mpegvideo")) {
        return kMediaUnknownDeviceType;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        return kMediaFileNotFound;
    }
    if (!deviceTried) {
        OpenDevice();
    }
    SClip clip;
    if (deviceOpen) {
        // The mixer decodes into memory of its own, so the file's bytes are needed only during
        // this call. The 1 makes it close the source.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        clip.chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    }
    if (clip.chunk) {
        const uint64_t bytesPerSecond = static_cast<uint64_t>(deviceFrequency) *
                                        static_cast<uint64_t>(deviceChannels) *
                                        static_cast<uint64_t>(deviceBytesPerSample);
        // At 44100 Hz with two 16-bit channels a second takes 176400 bytes, so a chunk of 705600
        // bytes lasts 4000 ms. The product is 64 bits wide to hold long clips.
        clip.lengthMs = static_cast<uint32_t>(clip.chunk->alen * uint64_t{1000} / bytesPerSecond);
    } else {
        // No device, or a format the mixer cannot decode: the clip is timed without sound.
        const int64_t length = DecodedLengthMs(bytes);
        // Nothing has been stored yet, so the alias stays free after this failure.
        if (length < 0) {
            return kMediaCannotDecode;
        }
        clip.lengthMs = static_cast<uint32_t>(std::min<int64_t>(length, UINT32_MAX));
    }
    // From here the map entry holds the chunk, and FreeChunks releases it on close or in the
    // destructor.
    clips.emplace(key, clip);
    return kMediaOk;
}

unsigned int CMixerMediaCommands::Play(SClip& clip, bool looped)
{
    // Ends an earlier run of the same clip, so that it doesn't sound twice, and frees its old view
    // before a new one is made.
    Halt(clip);
    if (!clip.chunk) {
        clip.silentPlaying = true;
        clip.silentLooped = looped;
        clip.silentStartMs = Clock().Milliseconds();
        // Only the rest after the seek position counts: 5000 ms sought to 2000 leaves 3000. The
        // minimum keeps the unsigned subtraction from wrapping.
        clip.silentDurationMs = clip.lengthMs - std::min(clip.positionMs, clip.lengthMs);
        return kMediaOk;
    }
    Mix_Chunk* source = clip.chunk;
    if (clip.positionMs > 0) {
        // The rest of the clip from the seek position, as a view into the decoded sound.
        const uint64_t frameBytes =
            static_cast<uint64_t>(deviceChannels) * static_cast<uint64_t>(deviceBytesPerSample);
        // Dividing before multiplying by the frame size rounds down to a whole frame, so channels
        // and sample bytes stay aligned: 5 ms at 44100 Hz is 220 frames, or 880 bytes at four
        // bytes each.
        const uint64_t offset =
            uint64_t{clip.positionMs} * static_cast<uint64_t>(deviceFrequency) / 1000 * frameBytes;
        if (offset >= clip.chunk->alen) {
            return kMediaOk;  // at the end there is nothing left to play
        }
        // The view copies no samples and points into the decoded chunk, which therefore has to
        // outlive it. A looped view repeats only this rest, not the whole clip.
        clip.view = Mix_QuickLoad_RAW(clip.chunk->abuf + offset,
                                      static_cast<Uint32>(clip.chunk->alen - offset));
        if (!clip.view) {
            return kMediaCannotDecode;
        }
        source = clip.view;
    }
    // The first -1 takes any free channel; a loop count of -1 repeats until the channel is halted.
    const int channel = Mix_PlayChannel(-1, source, looped ? -1 : 0);
    if (channel < 0) {
        if (clip.view) {
            Mix_FreeChunk(clip.view);
            clip.view = nullptr;
        }
        return kMediaNoChannel;
    }
    clip.channel = channel;
    return kMediaOk;
}

bool CMixerMediaCommands::IsPlaying(const SClip& clip)
{
    if (!clip.chunk) {
        if (!clip.silentPlaying) {
            return false;
        }
        // The flag stays set after a silent clip runs out, so the elapsed time decides: with a
        // duration of 3000 ms it counts as playing through the first 2999.
        return clip.silentLooped ||
               Clock().Milliseconds() - clip.silentStartMs < clip.silentDurationMs;
    }
    const Mix_Chunk* source = clip.view ? clip.view : clip.chunk;
    // The mixer gives a finished clip's channel to other sounds, so a busy channel is not enough;
    // it must still hold this clip's own chunk or view.
    return clip.channel >= 0 && Mix_Playing(clip.channel) && Mix_GetChunk(clip.channel) == source;
}

// The length is that of the whole clip, whatever its seek position. The reply may be null, and an
// unknown item leaves it untouched.
unsigned int CMixerMediaCommands::Status(SClip& clip, std::wstring_view item, std::wstring* reply)
{
    std::wstring answer;
    if (SameWord(item, L"mode")) {
        answer = IsPlaying(clip) ? L"playing" : L"stopped";
    } else if (SameWord(item, L"length")) {
        answer = std::to_wstring(clip.lengthMs);
    } else {
        return kMediaBadCommand;
    }
    if (reply) {
        *reply = answer;
    }
    return kMediaOk;
}

void CMixerMediaCommands::Halt(SClip& clip)
{
    clip.silentPlaying = false;
    // Asked before the channel and view are reset, because IsPlaying needs both. The check keeps a
    // stale channel number from cutting off another clip's sound.
    if (clip.chunk && IsPlaying(clip)) {
        Mix_HaltChannel(clip.channel);
    }
    clip.channel = -1;
    if (clip.view) {
        Mix_FreeChunk(clip.view);
        clip.view = nullptr;
    }
}

void CMixerMediaCommands::FreeChunks(SClip& clip)
{
    // The view goes first because it points into the chunk's samples. Clearing both pointers makes
    // a repeated call do nothing.
    if (clip.view) {
        Mix_FreeChunk(clip.view);
        clip.view = nullptr;
    }
    if (clip.chunk) {
        Mix_FreeChunk(clip.chunk);
        clip.chunk = nullptr;
    }
}

}  // namespace platform
