/*
 * Drives the text commands of CMixerMediaCommands and checks the codes, replies and play states
 * that come back. A fixture writes small generated WAV files into a temporary folder, and lame
 * turns some into MP3 where it is installed. Clips are opened under their own relative path as
 * alias, and the later commands name them by it, so an open has to come first. Playback is checked
 * twice: in real time with sleeps, and with silent output against a fake clock that the test moves
 * by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "fakes/fake_services.h"
#include "fakes/temp_folder.h"
#include "platform/media_commands.h"

namespace {

using platform::CMixerMediaCommands;

// A 16-bit PCM WAV file holding ms milliseconds of a 440 Hz tone.
std::string ToneWav(int ms, int frequency, int channels)
{
    // The division truncates: 250 ms at 22050 Hz gives 5512 frames, not 5512.5. The product is
    // taken in 32 bits, so at 44100 Hz it wraps beyond about 97 seconds.
    const uint32_t frames = static_cast<uint32_t>(frequency) * static_cast<uint32_t>(ms) / 1000;
    const uint32_t dataBytes = frames * static_cast<uint32_t>(channels) * 2;
    std::string bytes;
    // Appends the low size bytes of value, lowest byte first as WAV requires; put(16, 4) appends
    // 10 00 00 00 in hex.
    auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    bytes += "RIFF";
    // The RIFF size leaves out its own 8 byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36. The 300 ms mono tone has 13230 frames, so 26460 data bytes and
    // 26496 here.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(frequency), 4);
    put(static_cast<uint32_t>(frequency * channels * 2), 4);
    put(static_cast<uint32_t>(channels * 2), 2);
    put(16, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / frequency;
        // The peak of 8000 stays well within 16 bits, so the cast can't overflow.
        const auto sample = static_cast<int16_t>(8000.0 * std::sin(2.0 * M_PI * 440.0 * t));
        for (int c = 0; c < channels; ++c) put(static_cast<uint16_t>(sample), 2);
    }
    return bytes;
}

bool HaveLame()
{
    // The shell's exit status tells whether the tool is on the path; its output is discarded to
    // keep the test log quiet.
    return std::system("command -v lame >/dev/null 2>&1") == 0;
}

// Encodes a WAV file of the folder to MP3 with the lame tool; extra are further options.
bool EncodeMp3(const CTempWorkingFolder& folder, const std::string& wav, const std::string& mp3,
               const std::string& extra = "")
{
    // The paths are quoted so that spaces survive the shell, while extra stays unquoted so that
    // several options split into separate arguments.
    const std::string command = "lame --quiet " + extra + " '" + (folder.Root() / wav).string() +
                                "' '" + (folder.Root() / mp3).string() + "'";
    return std::system(command.c_str()) == 0;
}

std::wstring OpenCommand(const std::wstring& alias, const std::wstring& type)
{
    // The file path doubles as the alias, as in "Open sfx\tone.wav ALIAS sfx\tone.wav TYPE
    // Waveaudio wait".
    return L"Open " + alias + L" ALIAS " + alias + L" TYPE " + type + L" wait";
}

class MediaCommandsTest : public ::testing::Test {
protected:
    // Runs before each test, so every test starts with fresh files. The junk file has a .wav name
    // but no RIFF header, which makes it exist and yet fail to decode.
    void SetUp() override
    {
        folder.Write("sfx/tone.wav", ToneWav(300, 44100, 1));
        folder.Write("sfx/tone22.wav", ToneWav(250, 22050, 2));
        folder.Write("sfx/junk.wav", "this is no sound at all");
    }
    unsigned int Send(CMixerMediaCommands& media, const std::wstring& command)
    {
        return media.Send(command, nullptr);
    }
    std::wstring Ask(CMixerMediaCommands& media, const std::wstring& command)
    {
        // The preset text exposes a Send that succeeds without writing a reply: a comparison then
        // fails, and std::stoi in Length throws.
        std::wstring reply = L"stale";
        // An EXPECT is needed here, since the ASSERT macros return without a value and don't
        // compile in a function that returns one.
        EXPECT_EQ(media.Send(command, &reply), 0u) << command;
        return reply;
    }
    int Length(CMixerMediaCommands& media, const std::wstring& alias)
    {
        // The format is set first so that the length which follows is in milliseconds.
        EXPECT_EQ(Send(media, L"Set " + alias + L" time format milliseconds"), 0u);
        return std::stoi(Ask(media, L"Status " + alias + L" length"));
    }
    std::wstring Mode(CMixerMediaCommands& media, const std::wstring& alias)
    {
        return Ask(media, L"Status " + alias + L" Mode");
    }
    static void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // As a fixture member it outlives the media objects local to the test bodies, so the files are
    // there as long as clips are open.
    CTempWorkingFolder folder;
};

// Lengths come from the decoded sound, with an audio device or without one.
TEST_F(MediaCommandsTest, LengthsOfDecodedClips)
{
    struct SCase {
        std::wstring alias, type;
        int ms, tolerance;
        const char* reason;
        bool mp3 = false;
    };
    const bool lame = HaveLame();
    if (lame) {
        ASSERT_TRUE(EncodeMp3(folder, "sfx/tone.wav", "sfx/tone.mp3"));
        ASSERT_TRUE(EncodeMp3(folder, "sfx/tone.wav", "sfx/untagged.mp3", "-t"));
        ASSERT_TRUE(EncodeMp3(folder, "sfx/tone22.wav", "sfx/tone22.mp3", "--tt Tone --add-id3v2"));
    }
    // MP3 decoders may add the encoder's padding: up to a frame or two.
    const SCase cases[] = {
        {L"sfx\\tone.wav", L"Waveaudio", 300, 3, "mono 44100 Hz"},
        {L"sfx\\tone22.wav", L"Waveaudio", 250, 3, "stereo 22050 Hz, converted by the mixer"},
        {L"sfx\\tone.mp3", L"mpegvideo", 300, 60, "MPEG 1 with an Info tag", true},
        {L"sfx\\untagged.mp3", L"mpegvideo", 300, 60, "without an Info tag", true},
        {L"sfx\\tone22.mp3", L"mpegvideo", 250, 60, "MPEG 2 behind an ID3v2 tag", true},
    };
    CFakeServices services;
    for (const CMixerMediaCommands::Output output :
         {CMixerMediaCommands::Output::Device, CMixerMediaCommands::Output::Silent}) {
        // A new object for each output starts with no aliases; reusing one would make the second
        // round's opens fail as already existing.
        CMixerMediaCommands media(output);
        for (const SCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.reason
                         << (output == CMixerMediaCommands::Output::Silent ? " (silent)" : ""));
            if (c.mp3 && !lame) continue;
            ASSERT_EQ(Send(media, OpenCommand(c.alias, c.type)), 0u);
            EXPECT_NEAR(Length(media, c.alias), c.ms, c.tolerance);
        }
    }
    // The skip comes last so that the WAV rows have been checked by then.
    if (!lame) GTEST_SKIP() << "lame is not installed: MP3 lengths not checked";
}

TEST_F(MediaCommandsTest, RefusesWhatItCannotDo)
{
    struct SCase {
        std::wstring command;
        unsigned int code;
        const char* reason;
    };
    const std::wstring tone = L"sfx\\tone.wav";
    // The rows run in order on one object and depend on each other: tone is open from the start
    // until the close row, and the last row relies on that close. Rows for bad words use the open
    // alias, so that the word alone is at fault.
    const SCase cases[] = {
        {OpenCommand(tone, L"Waveaudio"), platform::kMediaAliasExists, "opened already"},
        {OpenCommand(L"sfx\\tone22.wav", L".ogg"), platform::kMediaUnknownDeviceType, ""},
        {OpenCommand(L"sfx\\gone.wav", L"Waveaudio"), platform::kMediaFileNotFound, ""},
        {OpenCommand(L"sfx", L"Waveaudio"), platform::kMediaFileNotFound, "a folder"},
        {OpenCommand(L"sfx\\junk.wav", L"Waveaudio"), platform::kMediaCannotDecode, ""},
        {L"Play sfx\\gone.wav", platform::kMediaUnknownAlias, ""},
        {L"Status sfx\\gone.wav length", platform::kMediaUnknownAlias, ""},
        {L"Dance " + tone, platform::kMediaBadCommand, ""},
        {L"", platform::kMediaBadCommand, "an empty command"},
        {L"Play", platform::kMediaBadCommand, "no alias"},
        {L"Play " + tone + L" backwards", platform::kMediaBadCommand, ""},
        {L"Status " + tone + L" colour", platform::kMediaBadCommand, ""},
        {L"Seek " + tone + L" to -5", platform::kMediaBadCommand, ""},
        {L"Set " + tone + L" time format frames", platform::kMediaBadCommand, ""},
        {L"PLAY SFX\\TONE.WAV REPEAT", 0, "words and aliases ignore letter case"},
        {L"stop sfx\\tone.wav", 0, ""},
        {L"close sfx\\tone.wav", 0, ""},
        {L"Play " + tone, platform::kMediaUnknownAlias, "closed"},
    };
    CMixerMediaCommands media;
    ASSERT_EQ(Send(media, OpenCommand(tone, L"Waveaudio")), 0u);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.reason);
        std::wstring reply = L"stale";
        EXPECT_EQ(media.Send(c.command, &reply), c.code) << c.command;
        // The reply must be emptied by refused commands and by successful ones that have nothing
        // to tell.
        EXPECT_EQ(reply, L"");
    }
}

// Real playback: the clips sound for their length, several at once.
TEST_F(MediaCommandsTest, ClipsPlayTogetherForTheirLength)
{
    const std::wstring tone = L"sfx\\tone.wav";
    const std::wstring other = L"sfx\\tone22.wav";
    CMixerMediaCommands media;
    ASSERT_EQ(Send(media, OpenCommand(tone, L"Waveaudio")), 0u);
    ASSERT_EQ(Send(media, OpenCommand(other, L"Waveaudio")), 0u);
    EXPECT_EQ(Mode(media, tone), L"stopped");

    ASSERT_EQ(Send(media, L"Seek " + tone + L" to 0"), 0u);
    ASSERT_EQ(Send(media, L"Play " + tone), 0u);
    ASSERT_EQ(Send(media, L"Play " + other), 0u);
    EXPECT_EQ(Mode(media, tone), L"playing");
    EXPECT_EQ(Mode(media, other), L"playing");
    ASSERT_EQ(Send(media, L"Stop " + other), 0u);
    EXPECT_EQ(Mode(media, other), L"stopped");
    // Stopping one clip must leave the other running. These checks have to finish within the
    // tone's 300 ms of real time.
    EXPECT_EQ(Mode(media, tone), L"playing");

    // The clip's length plus 200 ms of slack for the device and the scheduler.
    SleepMs(300 + 200);
    EXPECT_EQ(Mode(media, tone), L"stopped");

    // A seek to the end leaves nothing to play.
    ASSERT_EQ(Send(media, L"Seek " + tone + L" to 5000"), 0u);
    // Position 5000 lies far past the 300 ms clip, yet both commands return 0; the clip simply
    // doesn't go on playing.
    ASSERT_EQ(Send(media, L"Play " + tone), 0u);
    EXPECT_EQ(Mode(media, tone), L"stopped");
}

TEST_F(MediaCommandsTest, MP3AndLoopedClipsPlayUntilStopped)
{
    if (!HaveLame()) GTEST_SKIP() << "lame is not installed";
    ASSERT_TRUE(EncodeMp3(folder, "sfx/tone.wav", "sfx/tone.mp3"));
    const std::wstring music = L"sfx\\tone.mp3";
    const std::wstring click = L"sfx\\tone.wav";
    CMixerMediaCommands media;
    ASSERT_EQ(Send(media, OpenCommand(music, L"mpegvideo")), 0u);
    ASSERT_EQ(Send(media, OpenCommand(click, L"Waveaudio")), 0u);
    ASSERT_EQ(Send(media, L"play " + music + L" repeat"), 0u);
    ASSERT_EQ(Send(media, L"Play " + click), 0u);
    EXPECT_EQ(Mode(media, music), L"playing");
    EXPECT_EQ(Mode(media, click), L"playing");

    // The wait outlasts one pass of the music and the whole 300 ms click, so music still playing
    // proves the repeat, and the stopped click shows that it applies to one clip alone.
    SleepMs(Length(media, music) + 200);
    EXPECT_EQ(Mode(media, music), L"playing");
    EXPECT_EQ(Mode(media, click), L"stopped");
    media.StopEverything();
    // The status query still succeeds, so stopping everything leaves the clips open.
    EXPECT_EQ(Mode(media, music), L"stopped");
}

// Without a device, clips are timed on the program's clock, so a trial keeps its pace.
TEST_F(MediaCommandsTest, SilentClipsPlayForTheirLengthOnTheClock)
{
    CFakeServices services;
    const std::wstring tone = L"sfx\\tone.wav";
    const std::wstring other = L"sfx\\tone22.wav";
    CMixerMediaCommands media(CMixerMediaCommands::Output::Silent);
    ASSERT_EQ(Send(media, OpenCommand(tone, L"Waveaudio")), 0u);
    ASSERT_EQ(Send(media, OpenCommand(other, L"Waveaudio")), 0u);
    EXPECT_FALSE(media.Audible());

    struct SStep {
        const wchar_t* command;  // sent to tone, or nothing
        double advanceMs;
        const wchar_t* mode;
        const char* reason;
    };
    // State carries over from row to row. The looped row advances 10000 ms, 33 full passes of 300
    // ms and 100 ms more, and must still play. The seek to 200 then leaves 100 ms, used up by
    // steps of 99 and 1.
    const SStep steps[] = {
        {nullptr, 0, L"stopped", "not started"},
        {L"Play ", 0, L"playing", ""},
        {nullptr, 299, L"playing", "1 ms before its end"},
        {nullptr, 1, L"stopped", "its 300 ms have passed"},
        {L"Play ", 100, L"playing", "played again"},
        {L"Stop ", 0, L"stopped", ""},
        {L"play %s repeat", 10'000, L"playing", "looped"},
        {L"Seek %s to 200", 0, L"stopped", "a seek stops"},
        {L"Play ", 99, L"playing", "from 200 ms"},
        {nullptr, 1, L"stopped", "the last 100 ms played"},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.reason);
        if (step.command) {
            std::wstring command = step.command;
            // The marker is replaced by hand: "Seek %s to 200" becomes "Seek sfx\tone.wav to 200",
            // while "Play " has no marker and gets the alias appended.
            const size_t slot = command.find(L"%s");
            if (slot == std::wstring::npos) {
                command += tone;
            } else {
                command.replace(slot, 2, tone);
            }
            ASSERT_EQ(Send(media, command), 0u) << command;
        }
        // Time moves after the command, so the mode is read advanceMs into its effect, without any
        // real waiting.
        services.clock.AdvanceMs(step.advanceMs);
        EXPECT_EQ(Mode(media, tone), step.mode);
    }
    // The clock stands still from here on, so both clips must be playing at once however slowly
    // the test runs.
    ASSERT_EQ(Send(media, L"Play " + tone), 0u);
    ASSERT_EQ(Send(media, L"Seek " + other + L" to 0"), 0u);
    ASSERT_EQ(Send(media, L"Play " + other), 0u);
    EXPECT_EQ(Mode(media, tone), L"playing");
    EXPECT_EQ(Mode(media, other), L"playing");
}

}  // namespace
