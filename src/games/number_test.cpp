/*
 * Gives a digit-span test that keeps its own score and order of items instead of the training's
 * rules. NextTrial loads an item and waits for the start button, PresentDigits speaks it, JudgeKey
 * checks each key against the sequence, and ScoreAnswer picks the item that follows. The place in
 * the test is held in span, attempts and backward, from which DigitFile builds the file name.
 * ScoreAnswer changes these as soon as an answer is decided, while the feedback is still running,
 * and NextTrial later just reads them. Once finished is set, the next NextTrial goes to the
 * closing music instead of a new item.
 */
#include "games/number_test.h"

#include <algorithm>

#include "media/text_file.h"
#include "platform/key_map.h"
#include "platform/services.h"
#include "profiles/number_line.h"
#include "profiles/profile.h"
#include "profiles/span_tests.h"

namespace {

namespace vk = platform::vk;

constexpr float kFirstKeyX = 271, kFirstKeyY = 185, kKeyGap = 3;
constexpr unsigned int kLitMs = 800;
constexpr uint32_t kNextDigitMs = 1500;
constexpr uint32_t kFeedbackMs = 2000;
constexpr uint32_t kResultMs = 6000;
constexpr unsigned int kTextResult = 87;
constexpr platform::Argb kLeavingColour = 0xff004184;
constexpr platform::Argb kResultColour = 0xffffffff;

}  // namespace

CNumberTest::CNumberTest()
{
    screenId = SCREEN_NUMBERTEST;
}

// The test can be left while the cursor is hidden, so it is shown again here.
CNumberTest::~CNumberTest()
{
    platform::Cursor().Show(true);
    platform::Cursor().SetShape(platform::CursorShape::Wait);
}

std::vector<int> CNumberTest::ReadDigitList(std::wstring_view path)
{
    // Declared outside the try block, so the digits read before an exception are still returned.
    std::vector<int> digits;
    try {
        // A list is a few digits: a larger file is not one.
        CTextFileRead file(path, {4 << 10, 64});
        std::wstring line;
        while (file.ReadLine(line)) digits.push_back(ReadNumberLine(line));
    } catch (const CTextFileException&) {
        // What was read stands.
    }
    return digits;
}

// Played item by item, the test gives at most 16 points: two for each forward span from 2 to 5 and
// two for each backward span from 3 to 6.
int CNumberTest::ClassOf(int score)
{
    return score >= 11 ? 3 : score >= 7 ? 2 : 1;
}

// File numbers start at 1 while spans start at 2: the first forward item is "fw1a.txt", and the
// second try at backward span 6 is "bw5b.txt".
std::wstring CNumberTest::DigitFile() const
{
    return std::wstring(L"data\\testnumbers\\") + (backward ? L"bw" : L"fw") +
           std::to_wstring(span - 1) + (attempts == 0 ? L"a" : L"b") + L".txt";
}

int CNumberTest::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                      platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    // The test's pictures are the same in both picture sets.
    background.AddFrame(L"gfx\\numbertest\\background.png", backGraphics, true, 0);
    background.SetPosition(0, 0);
    // The keypad is laid out from the size of its pictures: each key starts 3 pixels after the one
    // before, and after digits 3 and 6 a new row begins. The frames must be loaded before width
    // and height are read.
    float x = kFirstKeyX, y = kFirstKeyY;
    for (int digit = 1; digit <= 9; ++digit) {
        CSprite& key = keys[static_cast<size_t>(digit)];
        const std::wstring base = L"gfx\\numbertest\\" + std::to_wstring(digit);
        key.AddFrame(base + L"a.png", backGraphics, true, 0);
        key.AddFrame(base + L"b.png", backGraphics, true, kLitMs);
        key.tag = digit;
        key.SetPosition(x, y);
        x += key.width + kKeyGap;
        if (digit % 3 == 0) {
            x = kFirstKeyX;
            y += key.height + kKeyGap;
        }
    }

    const std::wstring speech = L"speech\\" + language.GetLanguage() + L"\\";
    clickSound.Open(L"sfx\\start.wav");
    correctSound.Open(L"sfx\\correct.wav");
    wrongSound.Open(L"sfx\\wrong.wav");
    rewardVoices.OpenAll(speech + L"rewards\\*.wav");
    rewardVoices.Shuffle();
    instruction[0].Open(speech + L"numbertest\\instructionf.wav");
    instruction[1].Open(speech + L"numbertest\\instructionr.wav");
    yourTurn.Open(speech + L"state\\yourturn.wav");
    wrongVoices.OpenAll(speech + L"wrong\\*.wav");
    wrongVoices.Shuffle();
    // Unlike the reward voices this list is not shuffled, because PresentDigits uses the digit
    // itself as the index of the clip.
    numberVoices.OpenAll(speech + L"numbers\\*.wav");

    span = kFirstSpan;
    streakToRise = 2;
    backward = 0;
    announcedDirection = 1;
    LoadInterface();
    SetupStartNavigator();
    InitDebugText(backGraphics);
    resultText.SetTarget(backGraphics);
    resultText.SetFont(18, platform::FontStyleRegular);
    resultText.SetTextColour(kResultColour);
    if (DebugMode()) LabelScore();
    answerNavigator.SetWindow(window);
    answerNavigator.Clear();
    // The keys go in from 1 to 9, so entry 0 of the navigator, which NextTrial selects, is the key
    // for digit 1.
    for (int digit = 1; digit <= 9; ++digit) answerNavigator.Add(&keys[static_cast<size_t>(digit)]);
    // Comes last because it reads the span and direction and uses the start button and navigator
    // prepared above.
    NextTrial();
    return 1;
}

// The score is written as the stop button's text, which Draw shows with the debug overlay. The
// text is set first, as its height is needed to end it 10 pixels above the bottom of the 600 pixel
// screen.
void CNumberTest::LabelScore()
{
    stopButton.SetText(L"Score: " + std::to_wstring(forwardScore + backwardScore));
    stopButton.CentreTextX(800);
    stopButton.textRect.y = 600 - stopButton.textRect.height - 10;
}

void CNumberTest::NextTrial()
{
    if (finished) {
        // The result stays for the length of the music and 6 seconds more. A negative length
        // counts as 0, since the cast to unsigned would turn it into a huge wait.
        deadline = Now() + static_cast<uint32_t>(std::max(endTrack.Length(0), 0)) + kResultMs;
        endTrack.Play(0);
        trialState = GameOver;
        return;
    }
    startButton.visible = 1;
    startButton.StartAnimation(true, false, false, false, 1, 0);
    trialState = Idle;
    // Hidden keys take no clicks; PresentDigits shows them when the last digit has been spoken.
    for (CSprite& key : keys) key.visible = 0;
    // If the file gives no digits the sequence is empty: nothing is spoken, and the first key
    // pressed counts as wrong.
    sequence = ReadDigitList(DigitFile());
    itemIndex = 0;
    answerNavigator.Select(0, true);
}

int CNumberTest::Update()
{
    CGameBase::Update();
    startButton.Animate();
    for (CSprite& key : keys) key.Animate();
    switch (trialState) {
        case Starting:
            UpdateStarting();
            break;
        case Presenting:
            PresentDigits();
            break;
        case Answering:
            UpdateAnswerTimeout();
            break;
        case Wrong:
            UpdateWrongFeedback();
            break;
        case Correct:
            UpdateCorrectFeedback();
            break;
        case Pause:
            UpdatePause();
            break;
        case GameOver:
            UpdateGameOver();
            // The end of the game would lead to the training's menu; the test goes back to the
            // login screen instead.
            if (nextScreen == SCREEN_MENU) nextScreen = SCREEN_LOGIN;
            break;
        default:
            break;
    }
    return nextScreen;
}

// Speaks at most one digit per call and waits for the deadline in between. Digits start 1500 ms
// apart, but after the last one the wait is just the length of its clip, so the keypad appears as
// the voice ends.
void CNumberTest::PresentDigits()
{
    const uint32_t now = Now();
    if (now <= deadline) {
        return;
    }
    if (itemIndex < static_cast<int>(sequence.size())) {
        const int digit = sequence[static_cast<size_t>(itemIndex)];
        numberVoices.Play(digit);
        itemIndex += 1;
        deadline = now + (itemIndex < static_cast<int>(sequence.size())
                              ? kNextDigitMs
                              : static_cast<uint32_t>(std::max(numberVoices.Length(digit), 0)));
        return;
    }
    for (CSprite& key : keys) key.visible = 1;
    OpenAnswerPhase();
    platform::Cursor().Show(true);
}

void CNumberTest::JudgeKey(int digit)
{
    const uint32_t now = Now();
    // Past the end of the sequence, -1 is expected, which no key from 1 to 9 can match.
    const int expected = itemIndex < static_cast<int>(sequence.size())
                             ? sequence[static_cast<size_t>(itemIndex)]
                             : -1;
    if (digit == expected) {
        correctSound.Play(0);
        itemIndex += 1;
        CSprite& key = keys[static_cast<size_t>(digit)];
        // Starts straight at the lit picture, which is frame 1.
        key.SetFrame(1);
        key.StartAnimation(false, false, false, true, 1, 0);
        if (itemIndex >= static_cast<int>(sequence.size())) {
            ScoreAnswer(true);
            trialState = Correct;
            deadline = now + kFeedbackMs;
        }
        return;
    }
    // One wrong key ends the whole try; the digits left in the sequence are not asked for.
    ScoreAnswer(false);
    wrongSound.Play(0);
    trialState = Wrong;
    deadline = now + kFeedbackMs;
}

// Called once for each try. Two tries make up an item, and after the second the test either goes
// one digit longer, turns backward or ends.
void CNumberTest::ScoreAnswer(bool correct)
{
    attempts += 1;
    // The first backward item is practice: it never counts.
    if (!(backward && span == kFirstSpan)) {
        if (!correct) {
            failures += 1;
        } else if (backward) {
            backwardScore += 1;
        } else {
            forwardScore += 1;
        }
    }
    if (attempts < 2) {
        return;
    }
    span += 1;
    attempts = 0;
    const bool wasBackward = backward != 0;
    // With at most one failure the span has already grown: after forward span 5 it is 6, so the
    // backward items begin at 2, and after backward span 6 it is 7, so the test is finished. The
    // practice item adds no failures, so it leads on to span 3 whatever the answers were.
    if (failures < 2) {
        if (span > kLastForwardSpan && !wasBackward) {
            backward = 1;
            span = kFirstSpan;
        }
        if (span > kLastBackwardSpan && backward) {
            finished = true;
        }
    } else if (!wasBackward) {
        backward = 1;
        span = kFirstSpan;
    } else {
        finished = true;
    }
    // Failures are counted for each item alone: one at span 3 and one at span 4 do not add up to
    // two.
    failures = 0;
    if (finished) {
        // Both directions count together: 6 forward and 4 backward give 10, which is class 2.
        const int testClass = ClassOf(forwardScore + backwardScore);
        resultText.SetText(language.GetText(kTextResult) + std::to_wstring(testClass) + L".");
        RecordResult(testClass);
        resultText.CentreTextX(800);
        resultText.textRect.y = 520;
    }
    if (DebugMode()) LabelScore();
}

void CNumberTest::RecordResult(int testClass)
{
    // Kept for the profile chosen on the login screen; the built-in ones are written afresh at
    // every start and keep no results.
    if (profile->IsBuiltInName(profile->name) || !profile->Exists(profile->name)) {
        return;
    }
    span_tests::Append(profile->BasePath() + L".span",
                       {CProfile::TodayText(), forwardScore, backwardScore, testClass});
}

void CNumberTest::UpdateHover()
{
    CGameBase::UpdateHover();
    for (int digit = 1; digit <= 9; ++digit) {
        const CSprite& key = keys[static_cast<size_t>(digit)];
        if (key.visible && key.Contains(lastMouseX, lastMouseY)) {
            platform::Cursor().SetShape(platform::CursorShape::Hand);
        }
    }
}

int CNumberTest::Draw()
{
    background.Draw();
    // Depends on the order of the state values: a state placed at or after Answering draws the
    // keypad.
    if (trialState >= Answering) {
        for (CSprite& key : keys) key.Draw();
    }
    if (trialState == Idle) {
        stopButton.Draw();
        startButton.Draw();
    }
    // ScoreAnswer sets finished and the text together, so the result already shows during the
    // feedback to the last answer.
    if (finished) {
        resultText.DrawText();
    }
    if (debugOverlay && DebugMode()) {
        debugText.DrawText();
        stopButton.DrawText();
    }
    Present();
    return 1;
}

void CNumberTest::LeaveTest()
{
    // If the player does not confirm, nothing changes and the test goes on.
    if (ConfirmQuit()) {
        backGraphics->Clear(kLeavingColour);
        nextScreen = SCREEN_LOGIN;
    }
}

int CNumberTest::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    if (!ClickAllowed()) {
        return 1;
    }
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    if (stopButton.Contains(x, y)) {
        LeaveTest();
    } else if (trialState == Idle && startButton.Contains(x, y)) {
        StartPressed();
    } else if (trialState == Answering) {
        // Stops at the first key hit, so one click gives one digit.
        for (int digit = 1; digit <= 9; ++digit) {
            const CSprite& key = keys[static_cast<size_t>(digit)];
            if (key.visible && key.Contains(x, y)) {
                JudgeKey(digit);
                break;
            }
        }
    }
    return 1;
}

int CNumberTest::OnKeyDown(int virtualKey, int unused, platform::LParam lParam)
{
    // While a key is held, further key messages are dropped, so its repeats do not count as more
    // digits.
    if (keyHeld) {
        return 1;
    }
    if (virtualKey >= vk::Digit0 + 1 && virtualKey <= vk::Digit0 + 9) {
        keyHeld = 1;
        if (trialState == Answering) {
            // The digit becomes a click on the top left corner of its key, so it passes the same
            // checks as the mouse. That corner has to count as inside the key.
            const CSprite& key = keys[static_cast<size_t>(virtualKey - vk::Digit0)];
            OnMouseDown(
                platform::kLeftButtonBit,
                platform::MakePositionParam(static_cast<int>(key.x), static_cast<int>(key.y)));
        }
        return 1;
    }
    if (virtualKey == vk::Escape) {
        keyHeld = 1;
        LeaveTest();
        return 1;
    }
    // In debug mode plus counts the current try as right and minus as wrong, then the next item is
    // set up without an answer being played through.
    if (DebugMode() && (virtualKey == vk::Add || virtualKey == vk::Subtract)) {
        keyHeld = 1;
        ScoreAnswer(virtualKey == vk::Add);
        NextTrial();
        return 1;
    }
    return CGameBase::OnKeyDown(virtualKey, unused, lParam);
}
