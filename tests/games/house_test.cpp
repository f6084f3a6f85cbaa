/*
 * Plays the House game through a fake player, clock, sound recorder, cursor and message box, and
 * checks what each trial does to state, sounds, score and profile. A test first sets the profile,
 * clip lengths and extra files, then starts the game, since span, level and round count are taken
 * up at the start. A trial runs from Idle through Starting, Presenting and Answering to Correct or
 * Wrong, then Pause, and back to Idle or on to GameOver. Mark and PlayedSince cut the recorded
 * sounds into stretches, so a mark must be taken before the action it measures.
 */
#include "games/house.h"

#include <gtest/gtest.h>

#include "games/house_files.h"
#include "platform/key_map.h"

namespace {

using State = CGameBase::TrialState;

constexpr wchar_t kClick[] = L"sfx\\click.wav";
constexpr wchar_t kCorrect[] = L"sfx\\correct.wav";
constexpr wchar_t kWrong[] = L"sfx\\wrong.wav";
constexpr wchar_t kForward[] = L"speech\\english\\house\\instructionf.wav";
constexpr wchar_t kBackward[] = L"speech\\english\\house\\instructionr.wav";
constexpr wchar_t kYourTurn[] = L"speech\\english\\state\\yourturn.wav";
constexpr wchar_t kEndTrack[] = L"sfx\\end\\end1.mp3";

std::wstring NumberClip(int n)
{
    return L"speech\\english\\numbers\\" + std::to_wstring(n) + L".wav";
}

// A full clip name counts that clip alone, while a folder name ending in a backslash counts every
// clip below it.
int CountOf(const std::vector<std::wstring>& played, std::wstring_view prefix)
{
    int n = 0;
    for (const std::wstring& clip : played) n += clip.starts_with(prefix) ? 1 : 0;
    return n;
}

class House : public HouseFolder {
protected:
    CHouse& StartHouse()
    {
        CHouse& house = Start<CHouse>();
        // An EXPECT, because gtest's ASSERT macros need a function that returns void.
        EXPECT_EQ(house.CurrentTrialState(), State::Idle);
        return house;
    }
    // From Idle: the start button, then frames up to the answer phase.
    void ToAnswering(CHouse& house)
    {
        player->ClickCentre(house.StartButton());
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_TRUE(player->RunUntilState(State::Answering));
    }
    // Sequence holds window ids in answer order and ItemIndex the place of the next one: with {4,
    // 1, 6} and index 1 the result is window 1. Ask again after each right click, because the
    // index has moved on, and not after the last one, when no item is left.
    const CSprite& ExpectedWindow(const CHouse& house)
    {
        const CSprite* w = player->ObjectFor(house.Sequence()[house.ItemIndex()]);
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

TEST_F(House, ACorrectTrialSpeaksTheNumbersOpensTheWindowsAndScores)
{
    media.lengths[kForward] = 3000;
    CHouse& house = StartHouse();
    EXPECT_TRUE(Contains(PlayedSince(0), L"sfx\\intro\\house.mp3"));
    EXPECT_EQ(house.Span(), 3);
    EXPECT_EQ(house.VisibleCount(), 6) << "level 1 below span 7 has six windows";
    // A copy, so that it can be compared with the sequence the game holds once the answer phase
    // begins.
    const std::vector<int> sequence = house.Sequence();
    ASSERT_EQ(sequence.size(), 3u);

    const size_t mark = Mark();
    player->ClickCentre(house.StartButton());
    EXPECT_EQ(house.CurrentTrialState(), State::Starting);
    EXPECT_EQ(PlayedSince(mark), std::vector<std::wstring>{kClick});
    // The instruction, its length plus two seconds, then a number every 1.5 seconds.
    ASSERT_TRUE(player->RunUntilState(State::Presenting));
    EXPECT_EQ(PlayedSince(mark).back(), kForward);
    const uint32_t presenting = Now();
    ASSERT_TRUE(player->RunUntilState(State::Answering));
    // Three numbers have two gaps of 1500 ms, and 1800 ms follow the last: 3000 + 2000 + 3000 +
    // 1800 = 9800 ms. The margin of 60 ms allows for time moving in frames.
    EXPECT_NEAR(static_cast<double>(Now() - presenting), 3000 + 2000 + 2 * 1500 + 1800, 60);
    const std::vector<std::wstring> presented = PlayedSince(mark);
    // Click, instruction, three numbers and the cue make six; the check also keeps end() - 4
    // inside the vector.
    ASSERT_GE(presented.size(), 6u);
    EXPECT_EQ(std::vector<std::wstring>(presented.end() - 4, presented.end()),
              (std::vector<std::wstring>{NumberClip(sequence[0]), NumberClip(sequence[1]),
                                         NumberClip(sequence[2]), kYourTurn}));
    EXPECT_EQ(house.Sequence(), sequence) << "forward: the answer order is the heard order";

    const size_t answerMark = Mark();
    ASSERT_TRUE(player->Answer(true));
    EXPECT_EQ(house.CurrentTrialState(), State::Correct);
    EXPECT_EQ(CountOf(PlayedSince(answerMark), kCorrect), 3);
    // One reward point for each right click.
    EXPECT_EQ(profile->rewardPoints, 3);
    // The last index is the span. Each click earns as many points as the span, so 3 clicks * 3 =
    // 9.
    EXPECT_EQ(profile->stats.Points()[0][2][3], 9) << "three clicks at span 3 forward";
    EXPECT_EQ(profile->stats.FwdCorrect()[0][2][3], 1);

    // The windows shut, a reward clip, the pause, then round 2 waits in Idle.
    ASSERT_TRUE(player->RunUntilState(State::Pause));
    EXPECT_EQ(CountOf(PlayedSince(answerMark), L"speech\\english\\rewards\\"), 1);
    ASSERT_TRUE(player->RunUntilState(State::Idle));
    EXPECT_EQ(house.Round(), 2);
}

TEST_F(House, AWrongClickMarksTheExpectedWindowAndSpeaksAComment)
{
    profile->options.showCorrect = 1;
    CHouse& house = StartHouse();
    ToAnswering(house);
    // Fetched before the wrong click, while the item index still points at the window that should
    // have been clicked.
    const CSprite& expected = ExpectedWindow(house);
    const size_t mark = Mark();
    ASSERT_TRUE(player->Answer(false, 0));
    EXPECT_EQ(house.CurrentTrialState(), State::Wrong);
    // Only the wrong sound comes at once; the spoken comment follows before Pause.
    EXPECT_EQ(PlayedSince(mark), std::vector<std::wstring>{kWrong});
    const CSprite& marker = house.CorrectMarker();
    EXPECT_TRUE(marker.visible);
    EXPECT_FLOAT_EQ(marker.CentreX(), expected.CentreX());
    EXPECT_FLOAT_EQ(marker.CentreY(), expected.CentreY());
    EXPECT_EQ(profile->stats.FwdWrong()[0][2][3], 1);
    EXPECT_EQ(profile->rewardPoints, 0);

    ASSERT_TRUE(player->RunUntilState(State::Pause));
    EXPECT_EQ(CountOf(PlayedSince(mark), L"speech\\english\\wrong\\"), 1);
}

TEST_F(House, TheAnswerTimesOutAfterFortySecondsWithoutAMarker)
{
    profile->options.showCorrect = 1;
    CHouse& house = StartHouse();
    ToAnswering(house);
    // One right click, then nothing: 40 seconds count for the whole answer.
    player->ClickCentre(ExpectedWindow(house));
    // The two waits enclose the limit: still no Wrong after 39 seconds, but Wrong within the next
    // 2.
    ASSERT_FALSE(player->RunUntilState(State::Wrong, 39.0));
    // Taken after the right click, so its sound stays out of the comparison below.
    const size_t mark = Mark();
    ASSERT_TRUE(player->RunUntilState(State::Wrong, 2.0));
    EXPECT_EQ(PlayedSince(mark), std::vector<std::wstring>{kWrong});
    // The marker option is on here, so the time-out itself is what keeps the marker hidden.
    EXPECT_FALSE(house.CorrectMarker().visible) << "nothing was clicked to place it";
    EXPECT_EQ(profile->stats.FwdWrong()[0][2][3], 1);
}

TEST_F(House, TheLastRoundEndsWithoutCommentAndTheEndMusicLeadsToTheMenu)
{
    // With one round a day the first trial is also the last.
    profile->roundsPerDay = 1;
    media.lengths[kEndTrack] = 4000;
    CHouse& house = StartHouse();
    ToAnswering(house);
    const size_t mark = Mark();
    ASSERT_TRUE(player->Answer(false, 1));
    ASSERT_TRUE(player->RunUntilState(State::GameOver));
    const std::vector<std::wstring> played = PlayedSince(mark);
    EXPECT_EQ(CountOf(played, L"speech\\english\\wrong\\"), 0);
    EXPECT_EQ(played.back(), kEndTrack);
    const uint32_t over = Now();
    EXPECT_EQ(player->RunUntilLeft(), SCREEN_MENU);
    // The game leaves one second after the end track has run out: 4000 + 1000 = 5000 ms.
    EXPECT_NEAR(static_cast<double>(Now() - over), 4000 + 1000, 20);
}

TEST_F(House, TheInstructionComesInTheFirstTrialOnly)
{
    profile->level = L"2";
    CHouse& house = StartHouse();
    EXPECT_EQ(house.Backward(), 1);
    const size_t first = Mark();
    ASSERT_TRUE(player->PlayTrial(true));
    EXPECT_EQ(CountOf(PlayedSince(first), kBackward), 1) << "level 2 starts backward";
    EXPECT_EQ(CountOf(PlayedSince(first), kForward), 0);
    const size_t second = Mark();
    ASSERT_TRUE(player->PlayTrial(true));
    // The folder prefix covers both instructions, so neither direction is spoken again.
    EXPECT_EQ(CountOf(PlayedSince(second), L"speech\\english\\house\\"), 0);
}

TEST_F(House, TheSpokenNumbersArePlayedInHeardOrderAndAnsweredReversedBackward)
{
    profile->level = L"3";
    CHouse& house = StartHouse();
    // Must be copied before the answer phase, where the game turns the sequence round: heard {4,
    // 1, 6} becomes {6, 1, 4}.
    const std::vector<int> heard = house.Sequence();
    ToAnswering(house);
    EXPECT_EQ(house.Sequence(), std::vector<int>(heard.rbegin(), heard.rend()));
}

TEST_F(House, HelpReplaysTheInstructionInAnyState)
{
    CHouse& house = StartHouse();
    // The states stand in the order a trial reaches them, because the loop plays one single trial
    // and cannot go back.
    for (int state : {State::Idle, State::Presenting, State::Answering}) {
        ASSERT_TRUE(player->RunUntilState(state)) << state;
        if (state == State::Idle) {
            const size_t mark = Mark();
            player->Key(platform::vk::F1);
            EXPECT_EQ(PlayedSince(mark), std::vector<std::wstring>{kForward}) << "F1";
            // Starts the trial so that the next pass can reach Presenting. It comes after the
            // check, which would otherwise also find the click sound.
            player->ClickCentre(house.StartButton());
            continue;
        }
        const size_t mark = Mark();
        player->ClickCentre(house.HelpButton());
        EXPECT_EQ(PlayedSince(mark), std::vector<std::wstring>{kForward}) << state;
        EXPECT_EQ(house.CurrentTrialState(), state);
    }
}

TEST_F(House, ASecondClickWithin400MsIsIgnored)
{
    CHouse& house = StartHouse();
    ToAnswering(house);
    // Hands the press straight to the game at the current clock time, with the window's centre cut
    // to whole pixels.
    auto clickNow = [&](const CSprite& w) {
        house.OnMouseDown(platform::kLeftButtonBit,
                          platform::MakePositionParam(static_cast<int>(w.CentreX()),
                                                      static_cast<int>(w.CentreY())));
    };
    player->ClickCentre(ExpectedWindow(house));
    ASSERT_EQ(house.ItemIndex(), 1);
    // 300 ms after the first click is still inside the guard; the 150 ms added later make 450 ms.
    // Had the ignored click restarted the guard, only 150 ms would have passed and the key would
    // be ignored too.
    services.clock.AdvanceMs(300);
    clickNow(ExpectedWindow(house));
    EXPECT_EQ(house.ItemIndex(), 1);
    // The number keys go through the same guard: an ignored click does not restart it.
    services.clock.AdvanceMs(150);
    const int id = house.Sequence()[1];
    // Ids run from 1 to 9, so adding one to '0' gives the digit's key: id 4 presses '4'.
    player->Key('0' + id);
    EXPECT_EQ(house.ItemIndex(), 2);
}

TEST_F(House, InactiveWindowsAndEmptyPlacesDoNotCount)
{
    CHouse& house = StartHouse();
    ASSERT_EQ(house.VisibleCount(), 6);
    ToAnswering(house);
    player->Key('9');  // window 9 is drawn but not active at six windows
    // x 100 lies left of the windows, whose first column begins at 337.
    player->Click(100, 300);
    EXPECT_EQ(house.CurrentTrialState(), State::Answering);
    EXPECT_EQ(house.ItemIndex(), 0);
}

TEST_F(House, EscapeAsksOnlyInIdle)
{
    StartHouse();
    player->ClickCentre(game->StartButton());
    ASSERT_TRUE(player->RunUntilState(State::Presenting));
    // Queued before the key is pressed: if a box did open now, it would be answered Yes and the
    // game would leave. Unused here, the answer serves the Escape in Idle further down.
    services.messageBox.answers.push_back(platform::MessageBoxAnswer::Yes);
    player->Key(platform::vk::Escape);
    EXPECT_TRUE(services.messageBox.asked.empty());
    EXPECT_EQ(player->Frame(), SCREEN_STAY);

    ASSERT_TRUE(player->RunUntilState(State::Answering));
    player->Answer(true);
    ASSERT_TRUE(player->RunUntilState(State::Idle));
    player->Key(platform::vk::Escape);
    ASSERT_EQ(services.messageBox.asked.size(), 1u);
    EXPECT_EQ(services.messageBox.asked[0].text, L"text 89");
    EXPECT_EQ(services.messageBox.asked[0].caption, L"Tavlora");
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
}

TEST_F(House, TheHandShowsOverActiveWindowsOnlyWhenFullyOpen)
{
    CHouse& house = StartHouse();
    const CSprite* window1 = player->ObjectFor(1);
    ASSERT_NE(window1, nullptr);
    const int x = static_cast<int>(window1->CentreX()), y = static_cast<int>(window1->CentreY());
    ToAnswering(house);
    player->MoveTo(x, y);
    EXPECT_EQ(services.cursor.Shape(), platform::CursorShape::Arrow) << "still opening";
    // The condition never holds, so this simply runs two seconds of frames while the windows open.
    player->RunUntil([] { return false; }, 2.0);
    player->MoveTo(x, y);
    EXPECT_EQ(services.cursor.Shape(), platform::CursorShape::Hand);
    // Columns are 86 apart and rows 90. Two steps each way plus 30 gives (539, 380), inside the
    // third window of the third row.
    player->MoveTo(337 + 86 * 2 + 30, 170 + 90 * 2 + 30);  // window 9, inactive
    EXPECT_EQ(services.cursor.Shape(), platform::CursorShape::Arrow);
}

TEST_F(House, AWholeGameRunIsWrittenToTheProfileFiles)
{
    profile->roundsPerDay = 4;
    // A run starts one below the stored span, here at 4.
    profile->gameSpan[2] = 5;
    ASSERT_TRUE(profile->Save(true, true, true));
    CHouse& house = StartHouse();
    EXPECT_EQ(house.Span(), 4);
    for (int trial = 0; trial < 4; ++trial) {
        ASSERT_TRUE(player->PlayTrial(true)) << trial;
    }
    // Three trials at span 4 and one at span 5 use up the four rounds.
    EXPECT_EQ(house.CurrentTrialState(), State::GameOver);
    EXPECT_EQ(player->RunUntilLeft(), SCREEN_MENU);
    EXPECT_EQ(house.Span(), 5) << "three correct trials raise the span once";
    Leave();

    // A fresh profile loaded by name shows what was stored, not what the running game still holds
    // in memory.
    CProfile stored;
    stored.name = L"Kim";
    stored.Load(true, false, true);
    EXPECT_EQ(stored.gameDays[2], 1);
    EXPECT_EQ(stored.gameSpan[2], 5);
    EXPECT_EQ(stored.gameBackward[2], 0);
    // One point per click: three trials of 4 and one of 5 make 17.
    EXPECT_EQ(stored.rewardPoints, 3 * 4 + 5);
    // Each trial at span 4 gives 4 clicks * 4 = 16 points, and the one at span 5 gives 5 * 5 = 25.
    EXPECT_EQ(stored.stats.Points()[0][2][4], 3 * 16);
    EXPECT_EQ(stored.stats.Points()[0][2][5], 25);
    EXPECT_EQ(services.cursor.Shape(), platform::CursorShape::Wait);
}

TEST_F(House, QuittingInIdleStillCountsTheGameRun)
{
    profile->gameSpan[2] = 7;
    profile->level = L"2";
    StartHouse();
    ASSERT_TRUE(player->PlayTrial(false));
    services.messageBox.answers.push_back(platform::MessageBoxAnswer::Yes);
    player->ClickCentre(game->StopButton());
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
    Leave();
    EXPECT_EQ(profile->gameDays[2], 1);
    // Stored 7 starts the run at 6, and a single wrong trial does not lower it further.
    EXPECT_EQ(profile->gameSpan[2], 6);
    EXPECT_EQ(profile->gameBackward[2], 1);
    CProfile stored;
    stored.name = L"Kim";
    stored.Load(true, false, false);
    EXPECT_EQ(stored.gameDays[2], 1);
}

TEST_F(House, LevelOneRisesToNineWindowsFromTheOtherFolder)
{
    profile->gameSpan[2] = 7;  // the run starts at span 6 with six windows
    folder.Write("data/pos/house/9pos/7windows.txt", "8\r\n7\r\n6\r\n5\r\n4\r\n3\r\n2\r\n");
    CHouse& house = StartHouse();
    ASSERT_EQ(house.Span(), 6);
    ASSERT_EQ(house.VisibleCount(), 6);
    for (int trial = 0; trial < 3; ++trial) {
        // The six-window files hold the indices 0 to 5, so an id above 6 would mean the
        // nine-window folder was read too early.
        for (int id : house.Sequence()) EXPECT_LE(id, 6) << "six-window files";
        ASSERT_TRUE(player->PlayTrial(true));
    }
    // The third correct trial raises the span to 7, and with it the number of windows from six to
    // nine.
    EXPECT_EQ(house.Span(), 7);
    EXPECT_EQ(house.VisibleCount(), 9);
    EXPECT_EQ(house.ActiveAnswerObjects().size(), 9u);
    EXPECT_EQ(house.Sequence(), (std::vector<int>{9, 8, 7, 6, 5, 4, 3}));
}

}  // namespace
