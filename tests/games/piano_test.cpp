/*
 * Plays the piano game through a scripted player and checks its melodies, key hits, the change
 * from forward to backward, the Space key and the note names. Clicks go to pixel positions worked
 * out from the same key geometry that draws the test hit area, so a key answers only where that
 * picture holds its number. Profile and language are set before each start. ToAnswering then
 * carries a trial from Idle through the melody to the point where clicks count.
 */
#include "games/piano.h"

#include <gtest/gtest.h>

#include "games/piano_files.h"
#include "platform/key_map.h"

namespace {

using State = CGameBase::TrialState;

constexpr wchar_t kCorrect[] = L"sfx\\correct.wav";
constexpr wchar_t kWrong[] = L"sfx\\wrong.wav";
constexpr wchar_t kForward[] = L"speech\\english\\piano\\instructionf.wav";
constexpr wchar_t kBackward[] = L"speech\\english\\piano\\instructionr.wav";
constexpr wchar_t kYourTurn[] = L"speech\\english\\state\\yourturn.wav";

// Pads to two digits as the sound files are named: key 4 gives key04.wav and key 11 gives
// key11.wav.
std::wstring KeySound(int k)
{
    return L"sfx\\piano\\key" + std::wstring(k < 10 ? L"0" : L"") + std::to_wstring(k) + L".wav";
}

class Piano : public PianoFolder {
protected:
    CPiano& StartPiano()
    {
        CPiano& piano = Start<CPiano>();
        EXPECT_EQ(piano.CurrentTrialState(), State::Idle);
        return piano;
    }
    // A failed ASSERT in here leaves only this helper; the calling test carries on.
    void ToAnswering(CPiano& piano)
    {
        player->ClickCentre(piano.StartButton());
        ASSERT_TRUE(player->RunUntilState(State::Answering));
    }
};

TEST_F(Piano, TheMelodyLightsAndSoundsEachKeyAndARightKeyAnswersWithItsNote)
{
    CPiano& piano = StartPiano();
    ASSERT_EQ(piano.Span(), 3);
    const std::vector<int> melody = piano.Sequence();
    ASSERT_EQ(melody.size(), 3u);
    const size_t mark = Mark();
    ToAnswering(piano);
    const std::vector<std::wstring> played = PlayedSince(mark);
    // Keeps end() - 4 within the list. Only the last four clips are compared, since the mark was
    // set before the start click and the instruction comes first.
    ASSERT_GE(played.size(), 4u);
    EXPECT_EQ(std::vector<std::wstring>(played.end() - 4, played.end()),
              (std::vector<std::wstring>{KeySound(melody[0]), KeySound(melody[1]),
                                         KeySound(melody[2]), kYourTurn}));

    for (int k : melody) {
        const size_t before = Mark();
        // Height 380 lies within the keys' 260 to 410. For key 4 the centre is 104.5 + 186 +
        // 23.25, cut to 313, inside its hit area of 292 to 335.
        player->Click(PianoKeyCentre(k), 380);
        EXPECT_EQ(PlayedSince(before), std::vector<std::wstring>{KeySound(k)})
            << "the key's note, not the correct sound";
        EXPECT_TRUE(piano.Key(k).visible) << "lit";
    }
    EXPECT_EQ(piano.CurrentTrialState(), State::Correct);
    EXPECT_FALSE(Contains(PlayedSince(mark), kCorrect));
    // The lit key goes out again after its one frame.
    player->RunUntil([&] { return !piano.Key(melody[2]).visible; }, 1);
    // RunUntil also returns when its limit is up, so this check decides whether the key went out.
    EXPECT_FALSE(piano.Key(melody[2]).visible);
}

TEST_F(Piano, AGapOrABlackKeyIsNoAnswerAndAWrongKeyMarksTheExpectedOne)
{
    CPiano& piano = StartPiano();
    ToAnswering(piano);
    size_t mark = Mark();
    // The left edge of key 7 is 104.5 + 7 * 46.5 = 430. Key 6 ends at pixel 428 and key 7 begins
    // at 431, so 430 falls in the gap.
    const int between = static_cast<int>(PianoKeyLeft(7));
    EXPECT_EQ(piano.KeyAt(between, 380), -1);
    player->Click(between, 380);
    player->Click(PianoKeyCentre(5), 200);  // above the keys
    EXPECT_EQ(piano.CurrentTrialState(), State::Answering);
    EXPECT_EQ(piano.ItemIndex(), 0);
    EXPECT_TRUE(PlayedSince(mark).empty());
    // The help button lies within the hit area's bounds, on no key: it still speaks.
    player->ClickCentre(piano.HelpButton());
    // The mark still dates from before the two misses, so this also shows that they made no sound.
    EXPECT_EQ(PlayedSince(mark), std::vector<std::wstring>{kForward});
    EXPECT_EQ(piano.CurrentTrialState(), State::Answering);

    mark = Mark();
    const int expected = piano.Sequence()[0];
    // Picks a key that differs from the expected one: 5 when 4 is expected, otherwise 4.
    const int other = expected == 4 ? 5 : 4;
    player->Click(PianoKeyCentre(other), 380);
    EXPECT_EQ(piano.CurrentTrialState(), State::Wrong);
    EXPECT_EQ(PlayedSince(mark), std::vector<std::wstring>{kWrong});
    EXPECT_FLOAT_EQ(piano.CorrectMarker().CentreX(), piano.Key(expected).CentreX());
}

// Forward melodies grow to six keys; the next rise starts backward at three (two at level
// 1), with the backward instruction spoken before the next trial.
TEST_F(Piano, RisingFromSixForwardSwitchesToBackward)
{
    for (const auto& [level, backwardStart] : {std::pair{L"1", 2}, std::pair{L"2", 3}}) {
        SCOPED_TRACE(testing::Message() << "level " << static_cast<char>(level[0]));
        profile->level = level;
        profile->gameSpan[SCREEN_PIANO] = 7;
        // Must be reset for each level, because the round before left the profile at backward.
        profile->gameBackward[SCREEN_PIANO] = 0;
        CPiano& piano = StartPiano();
        ASSERT_EQ(piano.Span(), 6);
        // Three right trials raise the span; from six forward that turns the direction instead of
        // giving seven.
        for (int trial = 0; trial < 3; ++trial) ASSERT_TRUE(player->PlayTrial(true));
        EXPECT_EQ(piano.Backward(), 1);
        EXPECT_EQ(piano.Span(), backwardStart);
        EXPECT_EQ(piano.WrongStreak(), 0);

        const size_t mark = Mark();
        ToAnswering(piano);
        EXPECT_TRUE(Contains(PlayedSince(mark), kBackward));
        const std::vector<int> expected = piano.Sequence();
        ASSERT_TRUE(player->Answer(true));
        EXPECT_EQ(piano.CurrentTrialState(), State::Correct);
        EXPECT_EQ(expected.size(), static_cast<size_t>(backwardStart));
        // The profile is read after the run has ended, as the next run would find it.
        Leave();
        EXPECT_EQ(profile->gameBackward[SCREEN_PIANO], 1) << "kept for the next run";
    }
}

TEST_F(Piano, ARunAfterABackwardRunAtSevenStartsBackwardAtSix)
{
    profile->gameSpan[SCREEN_PIANO] = 7;
    profile->gameBackward[SCREEN_PIANO] = 1;
    CPiano& piano = StartPiano();
    EXPECT_EQ(piano.Span(), 6);
    EXPECT_EQ(piano.Backward(), 1);
    // Backward the melody is answered in reverse, and six is no switch any more.
    const std::vector<int> melody = piano.Sequence();
    // The copy above was taken in Idle, in playing order. By Answering, Sequence() holds the order
    // of the answers: 4 5 6 7 8 9 has become 9 8 7 6 5 4.
    ToAnswering(piano);
    EXPECT_EQ(piano.Sequence(), std::vector<int>(melody.rbegin(), melody.rend()));
    for (int trial = 0; trial < 3; ++trial) {
        ASSERT_TRUE(player->Answer(true));
        ASSERT_TRUE(player->RunUntilState(State::Idle));
        // No fourth trial is started, so the span is read in Idle right after the third right
        // answer.
        if (trial < 2) ToAnswering(piano);
    }
    EXPECT_EQ(piano.Span(), 7);
}

TEST_F(Piano, SpaceMovesOnlyOverTheMiddleEightKeys)
{
    CPiano& piano = StartPiano();
    ToAnswering(piano);
    // Drops earlier pointer moves, so that entry n belongs to press n.
    window.warps.clear();
    for (int press = 0; press < 9; ++press) player->Key(platform::vk::Space);
    ASSERT_EQ(window.warps.size(), 9u);
    for (int press = 0; press < 9; ++press) {
        // Nine presses over eight keys show the wrap: press 0 goes to key 4, press 7 to key 11 and
        // press 8 back to key 4.
        const int k = 4 + press % 8;
        EXPECT_EQ(window.warps[static_cast<size_t>(press)].first,
                  static_cast<int>(piano.Key(k).CentreX()))
            << "press " << press;
        // The pointer must also land on the key in the hit area, or a click after Space would be
        // no answer.
        EXPECT_EQ(piano.KeyAt(window.warps[static_cast<size_t>(press)].first,
                              window.warps[static_cast<size_t>(press)].second),
                  k);
    }
}

TEST_F(Piano, TheNoteNamesSayBInEnglishAndHOtherwise)
{
    for (const char* language : {"english", "swedish"}) {
        folder.Write("data/lang.txt", language);
        if (std::string(language) != "english") {
            folder.Write(std::string("data/lang/") + language + ".txt", "Tavlora\r\n");
        }
        // Reads the files just written, so it has to come after them and before the game starts.
        profile->options.LoadLanguage();
        // Both language names have seven letters, which is why the range ends at language + 7.
        ASSERT_EQ(profile->options.GetLanguage(), std::wstring(language, language + 7));
        CPiano& piano = StartPiano();
        const std::wstring b = std::string(language) == "english" ? L"B" : L"H";
        EXPECT_EQ(piano.NoteName(3), b) << language;
        // Keys 3 and 10 are seven white keys, one octave, apart and so share a name; key 4, the
        // next one up, is C.
        EXPECT_EQ(piano.NoteName(10), b) << language;
        EXPECT_EQ(piano.NoteName(4), L"C");
        EXPECT_EQ(piano.NoteName(13), L"E");
        Leave();
    }
}

}  // namespace
