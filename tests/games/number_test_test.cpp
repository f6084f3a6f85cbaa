/*
 * Plays the number test with prepared digit lists and checks which item follows which answers, how
 * the score and class come out, and where the result is kept. Each item has two variants, a and b;
 * the forward items come first, then a backward practice that scores nothing, then the backward
 * items. Two failures on one item end that direction. The tests step through this with Trial,
 * which needs the test to reach Idle and returns when it is in Idle again or finished.
 */
#include "games/number_test.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/program_folder.h"
#include "games/game_sounds.h"
#include "platform/key_map.h"
#include "profiles/span_tests.h"

namespace {

namespace vk = platform::vk;
using Answer = platform::MessageBoxAnswer;

// The number test's files: the keys 84 x 84, its sounds and speech, and digit lists whose
// item n lists the digits 1 to n + 1 (9 8 7 ... for the "b" variants).
class NumberTest : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteGameSounds(folder);
        WriteGameSpeech(folder);
        for (const char* clip : {"sfx/start.wav", "speech/english/numbertest/instructionf.wav",
                                 "speech/english/numbertest/instructionr.wav"}) {
            folder.Write(clip, "");
        }
        for (int digit = 1; digit <= 9; ++digit) {
            for (const char* frame : {"a", "b"}) {
                // The frame letter is narrow text and the path is wide, so the one character is
                // widened by building a wide string from its range.
                WritePicture(L"gfx\\numbertest\\" + std::to_wstring(digit) +
                                 std::wstring(frame, frame + 1) + L".png",
                             84, 84, 0xff3070c0u + static_cast<uint32_t>(digit));
            }
        }
        for (const char* direction : {"fw", "bw"}) {
            for (int item = 1; item <= 5; ++item) {
                for (const char* variant : {"a", "b"}) {
                    std::string lines;
                    // Runs to item inclusive, which gives one digit more than the item number:
                    // item 3 has 1 2 3 4 as variant a and 9 8 7 6 as variant b.
                    for (int k = 0; k <= item; ++k) {
                        const int digit = variant[0] == 'a' ? 1 + k : 9 - k;
                        // The last digit gets no line break, so item 1 of variant a is "1\r\n2".
                        lines += std::to_string(digit) + (k < item ? "\r\n" : "");
                    }
                    folder.Write(std::string("data/testnumbers/") + direction +
                                     std::to_string(item) + variant + ".txt",
                                 lines);
                }
            }
        }
    }

    // One trial: start, wait for the keys, then the expected digits, or a wrong one first.
    void Trial(CNumberTest& test, bool right)
    {
        ASSERT_TRUE(player->RunUntilState(CGameBase::Idle)) << test.DigitFile();
        player->ClickCentre(test.StartButton());
        ASSERT_TRUE(player->RunUntilState(CGameBase::Answering));
        // Read only in the answer phase, when the sequence holds the digits in the order they must
        // be clicked.
        const std::vector<int> expected = test.Sequence();
        if (!right) {
            // One wrong key is enough to fail the trial. It must differ from the expected first
            // digit: for 1 2 it presses 2, for 9 8 it presses 1.
            player->ClickCentre(test.Key(expected[0] == 1 ? 2 : 1));
        } else {
            for (int digit : expected) player->ClickCentre(test.Key(digit));
        }
        // Waits for either outcome, so that the trial which finishes the test ends the wait as
        // well.
        player->RunUntil(
            [&] { return test.CurrentTrialState() == CGameBase::Idle || test.Finished(); });
    }
};

TEST_F(NumberTest, TheItemsFollowTheAnswers)
{
    struct SCase {
        const char* why;
        std::string answers;  // r right, w wrong, in order
        // The digit list loaded for the next trial; left empty and not compared when the test has
        // finished.
        std::wstring nextFile;
        int forward, backward;
        bool finished;
    };
    // In "rrwwrrww" the first pair scores 2 forward, the second ends the forward part, the third
    // passes the practice without scoring, and the fourth fails a backward item and ends the test
    // with 2 and 0.
    const SCase cases[] = {
        {"both variants of forward item 2 wrong: the backward practice", "rrww",
         L"data\\testnumbers\\bw1a.txt", 2, 0, false},
        {"the practice failed twice counts nothing and goes on", "rrwwww",
         L"data\\testnumbers\\bw2a.txt", 2, 0, false},
        {"one failure of two is no stop", "rwrw", L"data\\testnumbers\\fw3a.txt", 2, 0, false},
        {"every forward item right: backward after the last", "rrrrrrrr",
         L"data\\testnumbers\\bw1a.txt", 8, 0, false},
        {"two backward failures end the test", "rrwwrrww", L"", 2, 0, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Every case starts a new test, so no score or item carries over from the case before.
        CNumberTest& test = Start<CNumberTest>();
        for (char answer : c.answers) {
            Trial(test, answer == 'r');
            if (test.Finished()) break;
        }
        EXPECT_EQ(test.ForwardScore(), c.forward);
        EXPECT_EQ(test.BackwardScore(), c.backward);
        EXPECT_EQ(test.Finished(), c.finished);
        if (!c.finished) {
            EXPECT_EQ(test.DigitFile(), c.nextFile);
        }
        Leave();
    }
}

TEST_F(NumberTest, AllRightScoresSixteenAndClassThreeThenTheLogin)
{
    CNumberTest& test = Start<CNumberTest>();
    const size_t mark = Mark();
    // Eight forward trials, two of practice and eight backward make 18. The practice does not
    // count, which leaves 16 points.
    for (int trial = 0; trial < 18 && !test.Finished(); ++trial) Trial(test, true);
    ASSERT_TRUE(test.Finished());
    EXPECT_EQ(test.ForwardScore() + test.BackwardScore(), 16);
    EXPECT_EQ(test.ResultText().GetText(), L"text 873.");
    EXPECT_TRUE(Contains(PlayedSince(mark), L"speech\\english\\numbertest\\instructionr.wav"))
        << "the backward instruction";
    EXPECT_EQ(player->RunUntilLeft(20), SCREEN_LOGIN) << "after the result";
    // Item 1 has two digits and was answered right, so a result recorded as training would show up
    // under span 2.
    EXPECT_EQ(profile->stats.FwdCorrect()[0][SCREEN_NUMBERTEST % 10][2], 0)
        << "nothing in the training's results";
}

// A finished test is kept beside the selected profile, each test a line of its own; the
// built-in profiles keep none.
TEST_F(NumberTest, AFinishedTestIsAddedToTheProfilesNumberTests)
{
    for (const std::wstring name : {L"Kim", L"Guest"}) {
        profile->name = name;
        ASSERT_TRUE(profile->Save(true, false, false));
        for (int run = 0; run < 2; ++run) {
            CNumberTest& test = Start<CNumberTest>();
            // The first run answers everything right and the second everything wrong. The wrong
            // run finishes sooner, so 18 is only an upper limit.
            for (int trial = 0; trial < 18 && !test.Finished(); ++trial) Trial(test, run == 0);
            ASSERT_TRUE(test.Finished());
        }
    }
    // The tests are read back in the order they were played, the all-right run first.
    const std::vector<SSpanTest> kept = span_tests::Read(L"data\\profiles\\Kim.span");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].date, CProfile::TodayText());
    EXPECT_EQ(std::tuple(kept[0].forward, kept[0].backward, kept[0].testClass),
              std::tuple(8, 8, 3));
    EXPECT_EQ(kept[1].testClass, 1) << "every answer wrong";
    EXPECT_FALSE(std::filesystem::exists("data/profiles/Guest.span"));
}

TEST_F(NumberTest, TheClassBoundaries)
{
    // Checks both sides of each border: 0 to 6 is class 1, 7 to 10 class 2, and 11 to 16 class 3.
    for (const auto& [score, expected] : {std::pair{0, 1}, std::pair{6, 1}, std::pair{7, 2},
                                          std::pair{10, 2}, std::pair{11, 3}, std::pair{16, 3}}) {
        EXPECT_EQ(CNumberTest::ClassOf(score), expected) << score;
    }
}

TEST_F(NumberTest, ATimeOutIsNoAttempt)
{
    CNumberTest& test = Start<CNumberTest>();
    ASSERT_EQ(test.DigitFile(), L"data\\testnumbers\\fw1a.txt");
    player->ClickCentre(test.StartButton());
    ASSERT_TRUE(player->RunUntilState(CGameBase::Answering));
    // The limit of 60 seconds leaves room for the 40 second time-out and what follows it before
    // Idle.
    ASSERT_TRUE(player->RunUntilState(CGameBase::Idle, 60)) << "40 s without an answer";
    EXPECT_EQ(test.Attempts(), 0);
    // A wrong answer would have moved on to variant b; a time-out repeats variant a with the same
    // digits.
    EXPECT_EQ(test.DigitFile(), L"data\\testnumbers\\fw1a.txt") << "the same variant again";
    EXPECT_EQ(test.Sequence(), (std::vector<int>{1, 2}));
}

TEST_F(NumberTest, TheDigitKeysAnswerAndEscapeAsksBeforeLeaving)
{
    CNumberTest& test = Start<CNumberTest>();
    player->ClickCentre(test.StartButton());
    ASSERT_TRUE(player->RunUntilState(CGameBase::Answering));
    player->Key(vk::Digit0 + 1);
    // Waits longer than the 400 ms guard measured in the House tests, so that the second key is
    // not ignored.
    services.clock.AdvanceMs(450);
    player->Key(vk::Digit0 + 2);
    EXPECT_EQ(test.CurrentTrialState(), CGameBase::Correct);
    ASSERT_TRUE(player->RunUntilState(CGameBase::Idle));
    // Assigning the list replaces any answers left over, so the next box gets exactly this one.
    services.messageBox.answers = {Answer::No};
    player->Key(vk::Escape);
    EXPECT_EQ(player->Frame(), SCREEN_STAY);
    services.messageBox.answers = {Answer::Yes};
    player->Key(vk::Escape);
    // Leaving leads to the login, as it does after a finished test, and not to the menu as in
    // House.
    EXPECT_EQ(player->Frame(), SCREEN_LOGIN);
}

}  // namespace
