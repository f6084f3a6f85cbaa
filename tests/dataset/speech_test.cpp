#include <gtest/gtest.h>

#include "data_folder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fakes/sound_recorder.h"
#include "media/file_list.h"
#include "media/intro_voice.h"
#include "media/screen_id.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text_encoding.h"
#include "shell/screen_registry.h"

// The spoken clips as the data folder holds them: every line of a language's table (the copy
// beside its clips) has its clip, each clip is short enough for the game's pace, not silent and
// levelled to the same loudness as the others, both languages say the same clips, and each
// visit of a screen opens the introduction clips in the order the table writes them.
namespace {

namespace fs = std::filesystem;

const char* const kLanguages[] = {"english", "swedish"};

// Every clip is levelled to this whole-clip RMS; a clip outside the band would stand out as
// much louder or quieter than the clip before it.
constexpr double kLevelDb = -20.0;
constexpr double kLevelBandDb = 1.0;
constexpr double kPeakLimitDb = -1.0;

struct SLine {
    std::string path;      // program path, backslashes
    std::string sentence;  // what the clip says
};

struct SPcm {
    bool valid = false;
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<int16_t> samples;
    double Seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

uint32_t Le(const std::vector<char>& bytes, size_t at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

SPcm ReadPcm(const std::string& programPath)
{
    std::ifstream in(platform::NativePath(platform::FromUtf8(programPath)), std::ios::binary);
    std::vector<char> bytes;
    if (in.seekg(0, std::ios::end)) {
        bytes.resize(size_t(std::max<std::streamoff>(in.tellg(), 0)));
        in.seekg(0).read(bytes.data(), std::streamsize(bytes.size()));
    }
    SPcm pcm;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return pcm;
    }
    bool pcmFormat = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        const size_t size = Le(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (body + size > bytes.size()) break;
        if (id == "fmt " && size >= 16) {
            pcmFormat = Le(bytes, body, 2) == 1;
            pcm.channels = int(Le(bytes, body + 2, 2));
            pcm.rate = int(Le(bytes, body + 4, 4));
            pcm.bits = int(Le(bytes, body + 14, 2));
        } else if (id == "data" && pcmFormat && pcm.bits == 16) {
            pcm.samples.resize(size / 2);
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(pcm.samples.data(), bytes.data() + body, pcm.samples.size() * 2);
            } else {
                for (size_t i = 0; i < pcm.samples.size(); ++i) {
                    pcm.samples[i] = int16_t(Le(bytes, body + 2 * i, 2));
                }
            }
            pcm.valid = true;
        }
        at = body + size + (size & 1);
    }
    return pcm;
}

double Db(double amplitude)
{
    return 20.0 * std::log10(std::max(amplitude, 1e-9));
}

double RmsDb(const int16_t* samples, size_t count)
{
    double sum = 0;
    for (size_t i = 0; i < count; ++i) sum += double(samples[i]) * samples[i];
    return count ? Db(std::sqrt(sum / count) / 32768.0) : Db(0);
}

double PeakDb(const std::vector<int16_t>& samples)
{
    int peak = 0;
    for (int16_t sample : samples) peak = std::max(peak, std::abs(int(sample)));
    return Db(peak / 32768.0);
}

// Seconds of 20 ms frames that are clearly sound (above -40 dBFS), not pause or noise floor.
double SoundingSeconds(const SPcm& pcm)
{
    const size_t frame = size_t(pcm.rate / 50);
    size_t sounding = 0;
    for (size_t at = 0; frame > 0 && at + frame <= pcm.samples.size(); at += frame) {
        if (RmsDb(&pcm.samples[at], frame) > -40.0) ++sounding;
    }
    return sounding * 0.02;
}

class SpeechClips : public InDataFolder {
protected:
    void SetUp() override
    {
        InDataFolder::SetUp();
        for (const char* language : kLanguages) {
            std::ifstream table(std::string("speech/") + language + ".tsv");
            ASSERT_TRUE(table) << "no speech table for " << language << " in "
                               << TAVLORA_TEST_DATA_DIR;
            for (std::string line; std::getline(table, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.empty() || line[0] == '#') continue;
                const size_t tab = line.find('\t');
                ASSERT_NE(tab, std::string::npos) << line;
                const size_t end = line.find('\t', tab + 1);
                tables[language].push_back(
                    {line.substr(0, tab), line.substr(tab + 1, end - tab - 1)});
            }
            ASSERT_FALSE(tables[language].empty()) << language;
        }
    }
    // A clip's path below its language folder, the same for every language.
    static std::string BelowLanguage(const std::string& path)
    {
        const size_t second = path.find('\\', path.find('\\') + 1);
        return path.substr(second + 1);
    }

    // The table's sentences of the clips the program lists for pattern, in listing order.
    std::vector<std::string> ListedSentences(const char* language, const std::string& pattern)
    {
        std::map<std::string, std::string> sentenceOf;
        for (const SLine& line : tables[language]) sentenceOf[line.path] = line.sentence;
        CFileList files;
        files.List(platform::FromUtf8(pattern));
        std::vector<std::string> sentences;
        for (int i = 0; i < files.Count(); ++i) {
            sentences.push_back(sentenceOf[platform::ToUtf8(files.Get(i))]);
        }
        return sentences;
    }

    std::map<std::string, std::vector<SLine>> tables;
};

TEST_F(SpeechClips, EveryLineHasAShortLevelledClip)
{
    // Longest clip per folder. Single words follow each other every 1500 ms while a sequence is
    // presented, so each must end well before the next begins.
    struct SLimit {
        const char* folder;
        double seconds;
        const char* reason;
    };
    const SLimit limits[] = {
        {"numbers\\", 1.2, "house and number test say a digit every 1500 ms"},
        {"letters\\", 1.2, "blocks says an item every 1500 ms"},
        {"shop\\colors\\", 1.2, "the shop says a colour every 1500 ms"},
        {"", 10.0, "one short sentence, heard before a trial or between trials"},
    };
    for (const char* language : kLanguages) {
        for (const SLine& line : tables[language]) {
            const SPcm pcm = ReadPcm(line.path);
            EXPECT_TRUE(pcm.valid) << line.path << " is not a 16-bit PCM WAV file";
            if (!pcm.valid) continue;
            EXPECT_EQ(pcm.channels, 1) << line.path;
            EXPECT_TRUE(pcm.rate == 22050 || pcm.rate == 44100) << line.path << " " << pcm.rate;

            const std::string below = BelowLanguage(line.path);
            const SLimit& limit =
                *std::find_if(std::begin(limits), std::end(limits),
                              [&](const SLimit& l) { return below.starts_with(l.folder); });
            EXPECT_LE(pcm.Seconds(), limit.seconds) << line.path << ": " << limit.reason;
            EXPECT_GE(SoundingSeconds(pcm), 0.1) << line.path << " is (nearly) silent";

            const double rms = RmsDb(pcm.samples.data(), pcm.samples.size());
            EXPECT_NEAR(rms, kLevelDb, kLevelBandDb) << line.path << " is not levelled";
            EXPECT_LT(PeakDb(pcm.samples), kPeakLimitDb) << line.path << " peaks too high";
        }
    }
}

TEST_F(SpeechClips, BothLanguagesHoldTheSameClipsAndNoStrayOnes)
{
    std::map<std::string, std::set<std::string>> listed, onDisk;
    for (const char* language : kLanguages) {
        for (const SLine& line : tables[language]) {
            EXPECT_TRUE(line.path.starts_with(std::string("speech\\") + language + "\\"))
                << line.path;
            EXPECT_TRUE(listed[language].insert(BelowLanguage(line.path)).second)
                << line.path << " is listed twice";
        }
        // The games open whole folders by wildcard: a clip left over from an older table would
        // be played as if it belonged there.
        const fs::path root = fs::path("speech") / language;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::string below = fs::relative(entry.path(), root).generic_string();
            std::replace(below.begin(), below.end(), '/', '\\');
            onDisk[language].insert(below);
        }
        EXPECT_EQ(onDisk[language], listed[language]) << language;
    }
    EXPECT_EQ(listed["english"], listed["swedish"]);
}

TEST_F(SpeechClips, IndexedSetsListInTheOrderTheGamesIndexThem)
{
    // Numbers: clip k speaks k. Letters: the blocks game's clip i is its i-th letter. Colours:
    // clip i names garment i, as the table lists them.
    const std::vector<std::string> numbers = {"zero", "one", "two",   "three", "four",
                                              "five", "six", "seven", "eight", "nine"};
    EXPECT_EQ(ListedSentences("english", "speech\\english\\numbers\\*.wav"), numbers);
    const std::vector<std::string> letters = {"B", "G", "J", "K", "L", "M", "R", "T", "V"};
    for (const char* language : kLanguages) {
        const std::string folder = std::string("speech\\") + language + "\\";
        EXPECT_EQ(ListedSentences(language, folder + "letters\\*.wav"), letters) << language;

        std::vector<std::string> colours;
        for (const SLine& line : tables[language]) {
            if (line.path.starts_with(folder + "shop\\colors\\")) colours.push_back(line.sentence);
        }
        EXPECT_EQ(ListedSentences(language, folder + "shop\\colors\\color*.wav"), colours)
            << language;
    }
}

TEST_F(SpeechClips, EachVisitOpensItsIntroductionInWrittenOrder)
{
    // The screens that give the guided profile a spoken introduction; each has clips for at
    // least its first two visits.
    const int screens[] = {SCREEN_MENU,      SCREEN_CHINA,  SCREEN_HOUSE,    SCREEN_BLOCKS,
                           SCREEN_ORCHESTRA, SCREEN_SEA,    SCREEN_PIANO,    SCREEN_EGYPT,
                           SCREEN_SHOP,      SCREEN_SAFARI, SCREEN_SETTINGS, SCREEN_STATS,
                           SCREEN_SELECTGAME};
    CSoundRecorder recorder;
    platform::CScopedServices scope{platform::SServices{.media = &recorder}};
    std::set<std::string> opened;
    for (const char* language : kLanguages) {
        for (int screen : screens) {
            const std::string folder = std::string("speech\\") + language + "\\intro\\" +
                                       platform::ToUtf8(CIntroVoice::FolderName(screen)) + "\\";
            for (int visit = 0; visit < 13; ++visit) {
                CIntroVoice voice;
                ASSERT_TRUE(voice.OpenIntroClips(screen, platform::FromUtf8(language), visit));
                std::vector<std::string> played;
                for (int i = 0; i < voice.Count(); ++i) {
                    played.push_back(platform::ToUtf8(voice.Get(i)));
                    opened.insert(played.back());
                }
                // What plays on this visit is the table's lines of its letter, in table order
                // (so "a10" after "a9" would fail: it lists before "a2").
                std::vector<std::string> written;
                for (const SLine& line : tables[language]) {
                    if (line.path.starts_with(folder + char('a' + visit))) {
                        written.push_back(line.path);
                    }
                }
                const std::string where = folder + char('a' + visit) + "*.wav";
                EXPECT_EQ(played, written) << where;
                if (visit < 2) {
                    EXPECT_FALSE(played.empty()) << where << " has no clip";
                }
            }
        }
    }
    // Every introduction clip of a table belongs to some visit of some screen.
    for (const char* language : kLanguages) {
        for (const SLine& line : tables[language]) {
            if (BelowLanguage(line.path).starts_with("intro\\")) {
                EXPECT_TRUE(opened.count(line.path)) << line.path << " is never played";
            }
        }
    }
}

}  // namespace
