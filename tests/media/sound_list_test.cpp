/*
 * Checks the sound list and the intro voice by the command strings they send to a recorder in
 * place of the media device. A test writes empty-looking files so that they exist, opens them,
 * empties the recorder with Take, and then compares exactly what the next call sends. Each clip is
 * addressed by its path as the alias. The list's nextIndex carries the state between calls:
 * PlayNext moves it on, and PlayLooped, NextLength and AllPlayed depend on it. The intro voice is
 * moved along by advancing the fake clock and calling Pump.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fakes/fake_services.h"
#include "fakes/sound_recorder.h"
#include "fakes/temp_folder.h"
#include "media/intro_voice.h"
#include "media/screen_id.h"
#include "media/sound_list.h"

namespace {

using Commands = std::vector<std::wstring>;

// Sets the recorder up as the media service and supplies the working folder. The recorder's log
// runs on through a whole test, including what destroyed lists send, so tests empty it before the
// part they check.
class SoundListTest : public ::testing::Test {
protected:
    // The recorder never reads the files; they only have to exist.
    void Files(std::initializer_list<const char*> names)
    {
        for (const char* name : names) folder.Write(name, "x");
    }
    Commands Take()
    {
        Commands taken;
        // Swapping with an empty list hands over the log and clears it in one step, so the next
        // Take returns only newer commands.
        taken.swap(recorder.commands);
        return taken;
    }
    // The aliases that "Play" commands started, in order.
    Commands TakePlays()
    {
        Commands plays;
        for (const std::wstring& command : Take()) {
            // The match is exact in its case: a looped start is sent as a lower-case "play" and is
            // not counted. Dropping the first five characters leaves the alias.
            if (command.starts_with(L"Play ")) plays.push_back(command.substr(5));
        }
        return plays;
    }
    Commands Aliases(const CSoundList& list)
    {
        Commands aliases;
        for (int i = 0; i < list.Count(); ++i) aliases.push_back(list.Get(i));
        return aliases;
    }

    CFakeServices services;
    CTempWorkingFolder folder;
    CSoundRecorder recorder;
    // Declared after the recorder it points to, so it is built later and destroyed first.
    platform::CScopedServices scope{platform::SServices{.media = &recorder}};
};

TEST_F(SoundListTest, OpenNamesTheDeviceByTheExactEnding)
{
    struct SCase {
        const char* file;
        std::wstring path, type, reason;
    };
    // The last four characters, dot included, choose the device. Only the exact ".wav" and ".mp3"
    // are translated; anything else is passed on as the type unchanged.
    const SCase cases[] = {
        {"sfx/click.wav", L"sfx\\click.wav", L"Waveaudio", L""},
        {"music/theme.mp3", L"music\\theme.mp3", L"mpegvideo", L""},
        {"sfx/odd.ogg", L"sfx\\odd.ogg", L".ogg", L"another ending stands as the type"},
        {"sfx/LOUD.WAV", L"sfx\\LOUD.WAV", L".WAV", L"the ending is compared with its case"},
        {"ab", L"ab", L"ab", L"a path shorter than an ending is the type itself"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.path + L" " + c.reason);
        Files({c.file});
        Take();  // the previous list's stop and close
        CSoundList list;
        list.Open(c.path);
        // The path serves as file name and alias alike, which is why later commands name the clip
        // by its path.
        const std::wstring expected =
            L"Open " + c.path + L" ALIAS " + c.path + L" TYPE " + c.type + L" wait";
        EXPECT_EQ(Take(), Commands{expected});
        EXPECT_EQ(list.deviceType, c.type);
        EXPECT_EQ(list.lastCommand, expected);
        // An existing file is added even when the device refuses it.
        EXPECT_EQ(Aliases(list), Commands{c.path});
    }
}

TEST_F(SoundListTest, MissingFileIsOpenedInVainAndNeverNamedAgain)
{
    Files({"sfx/here.wav"});
    CSoundList list;
    // The file does not exist, so it gets no place in the list and the next clip takes index 0.
    list.Open(L"sfx\\gone.wav");
    list.Open(L"sfx\\here.wav");
    // Discards what opening sent; the rest of the test is about which clips are named afterwards.
    Take();
    list.Play(0);
    // Index 1 is past the end, as only one of the two files was added. It sends nothing.
    list.Play(1);
    // Returns the number of clips it stopped, so the missing file is not counted.
    EXPECT_EQ(list.StopAll(), 1);
    EXPECT_EQ(Take(),
              (Commands{L"Seek sfx\\here.wav to 0", L"Play sfx\\here.wav", L"Stop sfx\\here.wav"}));
}

TEST_F(SoundListTest, EachOperationSendsItsCommands)
{
    using List = std::optional<CSoundList>;
    struct SCase {
        const char* what;
        // Takes the optional and not the list itself, so that one case can destroy the list and
        // have its last commands checked.
        std::function<void(List&)> action;
        Commands expected;
    };
    const std::wstring a = L"sfx\\a.wav";
    const std::wstring b = L"sfx\\b.mp3";
    // Each case starts with the wav at index 0, the mp3 at index 1 and nextIndex at 0. Index 2 is
    // therefore the first one past the end.
    const SCase cases[] = {
        {"Play seeks to the start first",
         [](List& l) { l->Play(1); },
         {L"Seek " + b + L" to 0", L"Play " + b}},
        {"Play past the end", [](List& l) { l->Play(2); }, {}},
        {"Play of a negative index", [](List& l) { l->Play(-1); }, {}},
        {"PlayLooped plays clip nextIndex",
         [](List& l) { l->PlayLooped(); },
         {L"Seek " + a + L" to 0", L"play " + a + L" repeat"}},
        {"PlayLooped after PlayNext",
         [](List& l) {
             // Plays clip 0 and moves nextIndex to 1, so the loop that follows takes the mp3.
             l->PlayNext();
             l->PlayLooped();
         },
         {L"Seek " + a + L" to 0", L"Play " + a, L"Seek " + b + L" to 0",
          L"play " + b + L" repeat"}},
        {"PlayLooped with nextIndex at the end",
         [](List& l) {
             // Equal to the number of clips, as it is after a full round. There is no clip there,
             // and PlayLooped does not wrap to the first.
             l->nextIndex = 2;
             l->PlayLooped();
         },
         {}},
        {"Seek", [](List& l) { l->Seek(250, 0); }, {L"Seek " + a + L" to 250"}},
        {"Seek past the end", [](List& l) { l->Seek(250, 2); }, {}},
        {"StopAll", [](List& l) { EXPECT_EQ(l->StopAll(), 2); }, {L"Stop " + a, L"Stop " + b}},
        {"CloseAll empties the list",
         [](List& l) {
             l->CloseAll();
             // The list is empty by now, so this adds nothing to the two Close commands.
             l->Play(0);
         },
         {L"Close " + a, L"Close " + b}},
        {"Length",
         [](List& l) { l->Length(1); },
         {L"Set " + b + L" time format milliseconds", L"Status " + b + L" length"}},
        {"Length past the end", [](List& l) { EXPECT_EQ(l->Length(2), 0); }, {}},
        {"Length of a negative index", [](List& l) { EXPECT_EQ(l->Length(-1), 0); }, {}},
        {"destruction stops, then closes",
         [](List& l) { l.reset(); },
         {L"Stop " + a, L"Stop " + b, L"Close " + a, L"Close " + b}},
    };
    Files({"sfx/a.wav", "sfx/b.mp3"});
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<CSoundList> list;
        list.emplace();
        list->Open(a);
        list->Open(b);
        // Drops the two Open commands, so that the comparison sees the action alone.
        Take();
        c.action(list);
        EXPECT_EQ(Take(), c.expected);
        // The list sends its stop and close commands on destruction, and the Take below removes
        // them before the next case. After the case that already destroyed it, this does nothing.
        list.reset();
        Take();
    }
}

TEST_F(SoundListTest, PlayNextWithoutShuffleRepeatsTheListingOrder)
{
    Files({"v/a.wav", "v/b.wav", "v/c.wav"});
    CSoundList list;
    list.OpenAll(L"v\\*.wav");
    Take();
    // Six calls on three clips go round exactly twice, with the step from c back to a in the
    // middle.
    for (int i = 0; i < 6; ++i) list.PlayNext();
    EXPECT_EQ(TakePlays(), (Commands{L"v\\a.wav", L"v\\b.wav", L"v\\c.wav", L"v\\a.wav",
                                     L"v\\b.wav", L"v\\c.wav"}));
}

TEST_F(SoundListTest, ShuffledPlayNextPlaysEachOnceBeforeReshuffling)
{
    Files({"v/a.wav", "v/b.wav", "v/c.wav"});
    CSoundList list;
    list.OpenAll(L"v\\*.wav");
    list.Shuffle();
    Take();
    const std::set<std::wstring> all{L"v\\a.wav", L"v\\b.wav", L"v\\c.wav"};
    std::set<Commands> orders;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 3; ++i) {
            list.PlayNext();
            // True only after the third clip of a round. The next PlayNext starts a new round, so
            // the answer turns false again.
            EXPECT_EQ(list.AllPlayed(), i == 2);
        }
        const Commands plays = TakePlays();
        // Three plays that form a set of three different clips mean that each was played once.
        EXPECT_EQ(std::set<std::wstring>(plays.begin(), plays.end()), all);
        orders.insert(plays);
    }
    // With one shuffle only, every round would repeat the first order.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(SoundListTest, PlayNextOnAnEmptyListPlaysNothingAndStaysAllPlayed)
{
    CSoundList list;
    list.Shuffle();
    list.PlayNext();
    EXPECT_EQ(Take(), Commands{});
    // The index moves on although nothing was played. AllPlayed still holds, since 1 is past the
    // end of a list of 0 clips.
    EXPECT_EQ(list.nextIndex, 1);
    EXPECT_TRUE(list.AllPlayed());
}

TEST_F(SoundListTest, AllPlayedAfterTheLastClipUntilTheListIsRefilled)
{
    Files({"v/a.wav", "v/b.wav"});
    CSoundList list;
    list.Open(L"v\\a.wav");
    list.Open(L"v\\b.wav");
    EXPECT_FALSE(list.AllPlayed());
    list.PlayNext();
    EXPECT_FALSE(list.AllPlayed());
    list.PlayNext();
    EXPECT_TRUE(list.AllPlayed());
    list.CloseAll();
    // Left at 2, the index would make the refilled list of one clip count as played before it had
    // started.
    EXPECT_EQ(list.nextIndex, 0);
    list.Open(L"v\\b.wav");
    EXPECT_FALSE(list.AllPlayed());
    list.PlayNext();
    // The log was not emptied in between, so it holds the plays from both fillings of the list.
    EXPECT_EQ(TakePlays(), (Commands{L"v\\a.wav", L"v\\b.wav", L"v\\b.wav"}));
}

TEST_F(SoundListTest, IsPlayingWalksOnceAroundFromStart)
{
    struct SCase {
        std::set<std::wstring> playing;
        int start;
        bool expected;
        // The clips whose mode is requested, in order. This shows where the walk starts, where it
        // wraps and that it stops at the first clip found playing.
        Commands asked;
        const char* reason;
    };
    const SCase cases[] = {
        {{L"b"}, 0, true, {L"a", L"b"}, "stops at the first playing clip"},
        {{L"a"}, 1, true, {L"b", L"c", L"a"}, "wraps to the first clip past the end"},
        {{}, 2, false, {L"c", L"a", L"b"}, "asks every clip once"},
        {{L"a", L"c"}, 2, true, {L"c"}, ""},
    };
    Files({"a", "b", "c"});
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.reason);
        Take();  // the previous list's stop and close
        CSoundList list;
        list.Open(L"a");
        list.Open(L"b");
        list.Open(L"c");
        Take();
        // The recorder reports these aliases as playing, whatever was started; no clip is played
        // in this test.
        recorder.playing = c.playing;
        EXPECT_EQ(list.IsPlaying(c.start), c.expected);
        Commands expected;
        for (const std::wstring& alias : c.asked) expected.push_back(L"Status " + alias + L" Mode");
        EXPECT_EQ(Take(), expected);
    }
    // Removes the commands of the last list in the loop, so the empty list is judged by its own.
    Take();
    CSoundList empty;
    EXPECT_FALSE(empty.IsPlaying(0));
    EXPECT_EQ(Take(), Commands{});
}

TEST_F(SoundListTest, LengthReadsTheReplyAndIsZeroWhenTheRequestFails)
{
    Files({"v/a.wav", "v/b.wav"});
    recorder.lengths = {{L"v\\a.wav", 1234}, {L"v\\b.wav", 56}};
    CSoundList list;
    list.Open(L"v\\a.wav");
    list.Open(L"v\\b.wav");
    EXPECT_EQ(list.Length(0), 1234);
    // The length of the clip that PlayNext would take: index 0 at first, index 1 after one call.
    EXPECT_EQ(list.NextLength(), 1234);
    list.PlayNext();
    EXPECT_EQ(list.NextLength(), 56);

    // The error hangs on the full text of one command, so only the status request for the first
    // clip fails. Its known length of 1234 must then not be returned.
    recorder.errors[L"Status v\\a.wav length"] = platform::kMediaUnknownAlias;
    EXPECT_EQ(list.Length(0), 0);
    EXPECT_EQ(list.lastError, platform::kMediaUnknownAlias);
    // Every command's code lands in lastError, a success as well.
    list.Play(0);
    EXPECT_EQ(list.lastError, 0u);
}

TEST_F(SoundListTest, OpenAllAddsTheMatchesInListingOrderAfterWhatIsOpen)
{
    Files({"sfx/x.wav", "sfx/end/b.mp3", "sfx/end/A.mp3", "sfx/end/c.wav"});
    CSoundList list;
    list.Open(L"sfx\\x.wav");
    list.OpenAll(L"sfx\\end\\*.mp3");
    EXPECT_EQ(Aliases(list), (Commands{L"sfx\\x.wav", L"sfx\\end\\A.mp3", L"sfx\\end\\b.mp3"}));
    // The third command, after the clip opened on its own and the capital A. The wav in the same
    // folder does not match and is not opened.
    EXPECT_EQ(Take()[2], L"Open sfx\\end\\b.mp3 ALIAS sfx\\end\\b.mp3 TYPE mpegvideo wait");
}

TEST_F(SoundListTest, OpenOneRandomOpensOneOfTheMatchesAtRandom)
{
    Files({"m/a.mp3", "m/b.mp3", "m/c.mp3", "m/d.mp3"});
    std::set<std::wstring> chosen;
    // With four equally likely files, twenty equal picks in a row are practically impossible, so
    // more than one file must turn up.
    for (int i = 0; i < 20; ++i) {
        Take();  // the previous list's stop and close
        CSoundList list;
        list.OpenOneRandom(L"m\\*.mp3");
        const Commands opened = Aliases(list);
        // Stops the test on a wrong count, because the next line reads the first element.
        ASSERT_EQ(opened.size(), 1u);
        const std::wstring alias = opened[0];
        EXPECT_EQ(Take(),
                  Commands{L"Open " + alias + L" ALIAS " + alias + L" TYPE mpegvideo wait"});
        chosen.insert(alias);
    }
    EXPECT_GT(chosen.size(), 1u);

    Take();
    CSoundList none;
    // No file matches, so there is nothing to pick from and no command is sent.
    none.OpenOneRandom(L"m\\*.wav");
    EXPECT_EQ(Take(), Commands{});
}

TEST_F(SoundListTest, IntroClipsOfAScreenAndLetter)
{
    struct SCase {
        int screenId;
        const wchar_t* language;
        int letterIndex;
        // Tells whether the screen and the letter are valid, not whether clips were found: a
        // language without clips still answers true with nothing opened.
        bool answer;
        Commands opened;
        const char* reason;
    };
    const std::wstring house = L"speech\\english\\intro\\house\\";
    // Letters count from 0 for a, so 12 is m and 13 is the first one refused.
    const SCase cases[] = {
        {SCREEN_HOUSE,
         L"english",
         0,
         true,
         {house + L"a1.wav", house + L"a2.wav"},
         "first visit: the a clips in listing order, not the mp3"},
        {SCREEN_HOUSE, L"english", 1, true, {house + L"b1.wav"}, ""},
        {SCREEN_HOUSE, L"english", 12, true, {house + L"m1.wav"}, "the last letter, m"},
        {SCREEN_HOUSE, L"english", 13, false, {}, "past m"},
        {SCREEN_HOUSE, L"english", -1, false, {}, "a negative letter"},
        {SCREEN_MENU, L"english", 0, true, {L"speech\\english\\intro\\menu\\a1.wav"}, ""},
        {SCREEN_SELECTGAME, L"english", 0, true, {}, "the last screen, without clips"},
        {SCREEN_STAY, L"english", 0, false, {}, "19 is no screen"},
        {SCREEN_HOUSE, L"swedish", 0, true, {}, "a language without clips"},
    };
    Files({"speech/english/intro/house/a1.wav", "speech/english/intro/house/a2.wav",
           "speech/english/intro/house/a3.mp3", "speech/english/intro/house/b1.wav",
           "speech/english/intro/house/m1.wav", "speech/english/intro/menu/a1.wav"});
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenId << " " << c.letterIndex << " " << c.reason);
        CIntroVoice voice;
        // Opens the wav clips whose names start with the letter, from the folder of the given
        // language and screen.
        EXPECT_EQ(voice.OpenIntroClips(c.screenId, c.language, c.letterIndex), c.answer);
        EXPECT_EQ(Aliases(voice), c.opened);
        Take();
        // Without clips the voice never plays, however long the screen waits.
        services.clock.AdvanceMs(60'000);
        // After a minute the opening pause is long over, so one Pump is enough to start a clip if
        // there is one.
        voice.Pump();
        EXPECT_EQ(TakePlays().empty(), c.opened.empty());
    }
}

TEST_F(SoundListTest, PumpStartsEachClipASecondAfterThePreviousOneEnded)
{
    Files({"speech/english/intro/house/a1.wav", "speech/english/intro/house/a2.wav"});
    const std::wstring first = L"speech\\english\\intro\\house\\a1.wav";
    const std::wstring second = L"speech\\english\\intro\\house\\a2.wav";
    // The voice needs these lengths to know when a clip has ended, so the pauses below follow from
    // them.
    recorder.lengths = {{first, 500}, {second, 800}};
    CIntroVoice voice;
    ASSERT_TRUE(voice.OpenIntroClips(SCREEN_HOUSE, L"english", 0));
    Take();
    struct SStep {
        double advanceMs;
        Commands plays;
        const char* reason;
    };
    // The advances add up. The first clip starts at 1000 ms and lasts 500, so the second is due
    // after another 1000, at 2500. That one ends at 3300, and at 4300, a second later, nothing is
    // left to play.
    const SStep steps[] = {
        {0, {}, "right after construction"},
        {999, {}, "1 ms before the pause ends"},
        {1, {first}, "a second after construction"},
        {1499, {}, "the clip's 500 ms and 999 ms of the pause"},
        {1, {second}, "a second after the first clip ended"},
        {1799, {}, ""},
        {1, {}, "all clips played"},
        {60'000, {}, ""},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.reason);
        services.clock.AdvanceMs(step.advanceMs);
        // Called after the clock has moved, since a clip is started by a Pump that finds its time
        // reached and not by the clock itself.
        voice.Pump();
        EXPECT_EQ(TakePlays(), step.plays);
    }
    voice.StopAndClose();
    // Both clips are stopped before the first is closed, in the order they were opened.
    EXPECT_EQ(Take(), (Commands{L"Stop " + first, L"Stop " + second, L"Close " + first,
                                L"Close " + second}));
    EXPECT_EQ(voice.Count(), 0);
}

}  // namespace
