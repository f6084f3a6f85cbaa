#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "data_folder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "media/file_list.h"
#include "media/text_file.h"
#include "platform/files.h"
#include "platform/media_commands.h"
#include "platform/text_encoding.h"

// The music, notes, effects and animal calls of the data folder as a child hears them: every
// clip at one loudness and free of silence at its start, the piano keys sounding their notes,
// every clip short enough for the pace of its game, the looping music without a gap, and a hit
// sound for every brick type of the reward game's levels.
namespace {

namespace fs = std::filesystem;

constexpr double kTargetRmsDb = -20;  // every clip's level over its whole length
constexpr double kRmsToleranceDb = 1;
constexpr double kPeakCeilingDb = -1;

// A decoded clip: samples of all channels interleaved, -1..1.
struct SClip {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    // The channels averaged, frame by frame.
    std::vector<float> Mono() const
    {
        std::vector<float> mono(Frames());
        for (size_t f = 0; f < mono.size(); ++f) {
            float sum = 0;
            for (int c = 0; c < channels; ++c) sum += samples[f * size_t(channels) + size_t(c)];
            mono[f] = sum / float(channels);
        }
        return mono;
    }
};

double Db(double amplitude)
{
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

double RmsDb(const float* begin, const float* end)
{
    double sum = 0;
    for (const float* p = begin; p < end; ++p) sum += double(*p) * *p;
    return Db(std::sqrt(sum / double(std::max<ptrdiff_t>(1, end - begin))));
}

std::vector<uint8_t> ReadBytes(const std::wstring& path)
{
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The estimated fundamental frequency of the mono signal in a window from start (the YIN
// method: the first clear dip of the normalised difference function), 0 when there is none.
double Fundamental(const std::vector<float>& x, int rate, size_t start)
{
    const size_t window = 2048;
    const size_t tauMin = size_t(rate) / 1500, tauMax = size_t(rate) / 80;
    if (x.size() < start + window + tauMax) return 0;
    std::vector<double> difference(tauMax + 2, 0.0);
    for (size_t tau = 1; tau <= tauMax + 1; ++tau) {
        double sum = 0;
        for (size_t j = 0; j < window; ++j) {
            const double d = double(x[start + j]) - x[start + j + tau];
            sum += d * d;
        }
        difference[tau] = sum;
    }
    std::vector<double> normalised(tauMax + 2, 1.0);
    double running = 0;
    for (size_t tau = 1; tau <= tauMax + 1; ++tau) {
        running += difference[tau];
        normalised[tau] = running > 0 ? difference[tau] * double(tau) / running : 1.0;
    }
    size_t best = 0;
    for (size_t tau = tauMin; tau <= tauMax; ++tau) {
        if (normalised[tau] < 0.2) {
            while (tau + 1 <= tauMax && normalised[tau + 1] < normalised[tau]) ++tau;
            best = tau;
            break;
        }
    }
    if (best == 0) return 0;
    // A parabola through the dip and its neighbours places it between samples.
    const double a = normalised[best - 1], b = normalised[best], c = normalised[best + 1];
    const double shift = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0.0;
    return rate / (double(best) + shift);
}

class SoundData : public InDataFolder {
protected:
    void SetUp() override
    {
        InDataFolder::SetUp();
        // Clips are decoded the way the program decodes them: by SDL_mixer, at the format of
        // the program's device.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        mp3 = (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0;
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048), 0) << Mix_GetError();
        mixerOpen = true;
        Uint16 format = 0;
        ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
        ASSERT_EQ(format, AUDIO_S16SYS);
    }

    void TearDown() override
    {
        if (mixerOpen) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        InDataFolder::TearDown();
    }

    SClip Decode(const std::wstring& path) const
    {
        SClip clip;
        const std::string file = platform::NativePath(path).string();
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            ADD_FAILURE() << platform::ToUtf8(path) << " does not decode: " << Mix_GetError();
            return clip;
        }
        clip.rate = rate;
        clip.channels = channels;
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        clip.samples.resize(chunk->alen / 2);
        for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = samples[i] / 32768.0f;
        Mix_FreeChunk(chunk);
        return clip;
    }

    // Every sound file under sfx/, as program paths.
    static std::vector<std::wstring> AllClips()
    {
        std::vector<std::wstring> paths;
        for (const auto& entry : fs::recursive_directory_iterator("sfx")) {
            if (!entry.is_regular_file()) continue;
            std::wstring path = platform::FromUtf8(entry.path().generic_string());
            std::replace(path.begin(), path.end(), L'/', L'\\');
            paths.push_back(path);
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    static std::vector<std::wstring> Listed(const std::wstring& pattern)
    {
        CFileList files;
        files.List(pattern);
        std::vector<std::wstring> paths;
        for (int i = 0; i < files.Count(); ++i) paths.push_back(files.Get(i));
        return paths;
    }

    bool mp3 = false;
    bool mixerOpen = false;
    int rate = 0;
    int channels = 0;
};

TEST_F(SoundData, EveryClipSitsAtOneLoudnessAndStartsAtOnce)
{
    ASSERT_TRUE(mp3) << "SDL_mixer cannot decode MP3: no music or animal would be heard";
    const std::vector<std::wstring> clips = AllClips();
    ASSERT_FALSE(clips.empty()) << "no sounds under sfx in " << TAVLORA_TEST_DATA_DIR;
    for (const std::wstring& path : clips) {
        const std::string name = platform::ToUtf8(path);
        const SClip clip = Decode(path);
        if (clip.samples.empty()) continue;
        const float* begin = clip.samples.data();
        const float* end = begin + clip.samples.size();
        EXPECT_NEAR(RmsDb(begin, end), kTargetRmsDb, kRmsToleranceDb) << name;
        float peak = 0;
        for (const float* p = begin; p < end; ++p) peak = std::max(peak, std::abs(*p));
        EXPECT_LT(Db(peak), kPeakCeilingDb) << name;
        // Leading silence would delay the sound against its picture (a key lighting up).
        const auto loud = std::find_if(begin, end, [](float s) { return std::abs(s) > 0.01f; });
        EXPECT_LT(size_t(loud - begin) / size_t(clip.channels), size_t(clip.rate) * 30 / 1000)
            << name << " starts with silence";
    }
}

TEST_F(SoundData, PianoKeysSoundTheirNotesInKeyOrder)
{
    // The keys are the white keys from F3 to E5; the names are the keys' labels.
    struct SKey {
        const wchar_t* path;
        const char* note;
        int midi;
    };
    const SKey keys[] = {
        {L"sfx\\piano\\key00.wav", "F3", 53}, {L"sfx\\piano\\key01.wav", "G3", 55},
        {L"sfx\\piano\\key02.wav", "A3", 57}, {L"sfx\\piano\\key03.wav", "B3", 59},
        {L"sfx\\piano\\key04.wav", "C4", 60}, {L"sfx\\piano\\key05.wav", "D4", 62},
        {L"sfx\\piano\\key06.wav", "E4", 64}, {L"sfx\\piano\\key07.wav", "F4", 65},
        {L"sfx\\piano\\key08.wav", "G4", 67}, {L"sfx\\piano\\key09.wav", "A4", 69},
        {L"sfx\\piano\\key10.wav", "B4", 71}, {L"sfx\\piano\\key11.wav", "C5", 72},
        {L"sfx\\piano\\key12.wav", "D5", 74}, {L"sfx\\piano\\key13.wav", "E5", 76},
    };
    for (const SKey& key : keys) {
        const SClip clip = Decode(key.path);
        if (clip.samples.empty()) continue;
        // Past the hammer's knock, where the string's tone is steady.
        const double found = Fundamental(clip.Mono(), clip.rate, size_t(clip.rate) / 10);
        const double expected = 440.0 * std::pow(2.0, (key.midi - 69) / 12.0);
        // A quarter tone either way: a wrong note is at least a semitone off.
        EXPECT_NEAR(found / expected, 1.0, 0.029)
            << platform::ToUtf8(key.path) << " should sound " << key.note << " (" << expected
            << " Hz), sounds " << found << " Hz";
    }
}

TEST_F(SoundData, ClipsFitThePaceOfTheirGames)
{
    struct SRule {
        const wchar_t* pattern;
        int64_t shortestMs;
        int64_t longestMs;
        const char* why;
    };
    const SRule rules[] = {
        {L"sfx\\safari\\*.mp3", 300, 2999, "an animal call is short"},
        {L"sfx\\orchestra\\?.wav", 1500, 3000,
         "a musician plays for the whole seconds of its phrase"},
        {L"sfx\\piano\\key*.wav", 300, 1400, "keys light up 1400 ms apart"},
        {L"sfx\\china\\lamp.wav", 100, 1200, "lamps light up 1200 ms apart"},
        {L"sfx\\sea\\bubbles.wav", 100, 1500, "fish blow bubbles 1500 ms apart"},
        {L"sfx\\click.wav", 20, 300, "the object sound of most games, under a flashing object"},
        {L"sfx\\correct.wav", 100, 800, "answer clicks follow each other quickly"},
        {L"sfx\\wrong.wav", 100, 1000, "the wrong answer's pause is 2000 ms"},
        {L"sfx\\yourturn.wav", 100, 1500, "the answer phase is already open while it plays"},
        {L"sfx\\end\\*.mp3", 1500, 6000, "the game screen is left right after the jingle"},
        {L"sfx\\intro\\splash.mp3", 3000, 7000, "the splash screen stays about 6 s"},
        {L"sfx\\breakout\\hit*.wav", 20, 500, "bricks can break a few frames apart"},
        {L"sfx\\breakout\\wall.wav", 20, 300, "the ball can touch a wall every few frames"},
        {L"sfx\\breakout\\pad.wav", 20, 400, "the ball comes back to the pad quickly"},
    };
    for (const SRule& rule : rules) {
        const std::vector<std::wstring> paths = Listed(rule.pattern);
        EXPECT_FALSE(paths.empty()) << platform::ToUtf8(rule.pattern) << " matches nothing";
        for (const std::wstring& path : paths) {
            const int64_t length = platform::DecodedLengthMs(ReadBytes(path));
            EXPECT_GE(length, rule.shortestMs) << platform::ToUtf8(path) << ": " << rule.why;
            EXPECT_LE(length, rule.longestMs) << platform::ToUtf8(path) << ": " << rule.why;
        }
    }
}

TEST_F(SoundData, LoopedMusicJoinsWithoutAGap)
{
    // The reward game loops its music; the menu's tune is written to loop as well. A fade or
    // silence at either end would be heard as a gap at every turn (a bar's last beat may be
    // quieter than its first, so only a clear drop counts).
    for (const wchar_t* path : {L"sfx\\breakout\\music.mp3", L"sfx\\intro\\menu.mp3"}) {
        const SClip clip = Decode(path);
        if (clip.samples.empty()) continue;
        const size_t span = size_t(clip.rate / 20 * clip.channels);  // 50 ms
        ASSERT_GT(clip.samples.size(), 2 * span);
        const float* begin = clip.samples.data();
        const float* end = begin + clip.samples.size();
        const double head = RmsDb(begin, begin + span), tail = RmsDb(end - span, end);
        EXPECT_GT(head, kTargetRmsDb - 15) << platform::ToUtf8(path) << " starts too softly";
        EXPECT_GT(tail, kTargetRmsDb - 15) << platform::ToUtf8(path) << " ends too softly";
    }
}

// The reward game plays track number brickType of the hit sound list, so track t must be the
// hit sound of type t for every type its levels use.
TEST_F(SoundData, EveryBrickTypeHasItsHitSound)
{
    std::set<int> types = {0, 1, 2, 3, 4, 5, 6};
    for (int week = 1; week <= 5; ++week) {
        const std::wstring folder = L"data\\breakout\\week" + std::to_wstring(week) + L"\\";
        for (const std::wstring& level : Listed(folder + L"*.bro")) {
            CTextFileRead file(level);
            std::vector<std::wstring> lines;
            for (std::wstring line; file.ReadLine(line) && !line.empty();) lines.push_back(line);
            // Line 1 is the background; each brick then has four lines, its type first.
            for (size_t i = 1; i < lines.size(); i += 4) {
                types.insert(static_cast<int>(std::wcstol(lines[i].c_str(), nullptr, 10)));
            }
        }
    }
    const std::vector<std::wstring> hits = Listed(L"sfx\\breakout\\hit*.wav");
    for (const int type : types) {
        ASSERT_GE(type, 0);
        ASSERT_LT(size_t(type), hits.size()) << "brick type " << type << " breaks silently";
        EXPECT_EQ(hits[size_t(type)], L"sfx\\breakout\\hit" + std::to_wstring(type) + L".wav");
    }
}

}  // namespace
