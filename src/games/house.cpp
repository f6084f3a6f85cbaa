/*
 * Plays a span game with spoken numbers: NextTrial draws a sequence, SayNumbers speaks it and
 * starts the windows opening, clicks or number keys give the answer, and CloseWindows shuts the
 * front again. The sprites in windows carry the positions, labels and click areas, while the
 * picture seen at all of them is the single windowAnim. Its current frame therefore also decides
 * when the numbers are drawn, when the hand cursor appears and when the closing may begin. Timing
 * goes through the shared deadline, which each step sets for the one after it.
 */
#include "games/house.h"

#include <algorithm>

#include "platform/key_map.h"
#include "platform/services.h"
#include "profiles/profile.h"

namespace {

constexpr int kGameId = SCREEN_HOUSE;
constexpr wchar_t kGameName[] = L"house";
constexpr int kWindowWidth = 74;
constexpr int kWindowHeight = 80;
constexpr platform::Argb kNumberColour = 0xff000000;
constexpr unsigned int kWindowFrameMs = 250;
// The window's number can be seen from this frame of the opening on.
constexpr unsigned int kLastShutFrame = 2;
constexpr uint32_t kNextNumberMs = 1500;
constexpr uint32_t kLastNumberMs = 1800;
constexpr int kFeedbackMs = 1500;
constexpr uint32_t kShutMs = 1500;
// With six windows at level 1 the files come from the six-window folder.
constexpr wchar_t kSixWindowFolder[] = L"data\\pos\\house\\6pos\\";
constexpr wchar_t kNineWindowFolder[] = L"data\\pos\\house\\9pos\\";
constexpr wchar_t kPositionFile[] = L"windows.txt";
constexpr size_t kMaxEntries = 10;

}  // namespace

CHouse::CHouse()
{
    screenId = kGameId;
}

CHouse::~CHouse() = default;

int CHouse::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                 platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    answerNavigator.SetWindow(window);

    background.AddFrame(gfxFolder + L"house\\background.jpg", backGraphics, true, 0);
    windowAnim.AddFrames(gfxFolder + L"house\\window*.png", backGraphics, true, kWindowFrameMs);
    // The array index equals the window's number; entry 0 gets a tag and a target but no place,
    // size or label.
    for (int id = 0; id <= kWindows; ++id) {
        CSprite& w = windows[static_cast<size_t>(id)];
        w.tag = id;
        w.SetTarget(backGraphics);
        if (id == 0) {
            continue;
        }
        // Numbers run row by row, three to a row: window 6 has row 1 and column 2, so it stands at
        // x 337 + 172 = 509 and y 170 + 90 = 260.
        const int row = (id - 1) / 3;
        const int column = (id - 1) % 3;
        w.SetPosition(static_cast<float>(337 + 86 * column), static_cast<float>(170 + 90 * row));
        // No picture is loaded into these sprites, so their size has to be given by hand.
        w.SetSize(kWindowWidth, kWindowHeight);
        w.SetFont(26, platform::FontStyleBold);
        w.SetTextColour(kNumberColour);
        w.SetTextNumber(id);
        // Centring needs the place, size, font and text set above; the shift of 2 pixels comes
        // after it, or centring would undo it.
        w.CentreTextOnSprite();
        w.textRect.x -= 2;
    }

    LoadGameSounds(kGameName, true, true);

    StartGameRun(kMinSpan, kMaxSpan);
    visibleCount = kWindows;
    // A game without a profile is played as level 1. The rules below read span, so they have to
    // follow StartGameRun.
    const std::wstring level = profile ? profile->level : L"1";
    if (level == L"1") {
        streakToRise = 3;
        backward = 0;
        // A starting span of 6 still fits six windows; from 7 on all nine are needed.
        visibleCount = span < 7 ? 6 : kWindows;
    } else if (level == L"2") {
        streakToRise = 3;
        backward = 1;
    } else if (level == L"3") {
        streakToRise = 2;
        backward = 1;
    }

    FinishGameInit();
    return 1;
}

int CHouse::Update()
{
    CGameBase::Update();
    startButton.Animate();
    windowAnim.Animate();
    for (CSprite& w : windows) {
        w.Animate();
    }
    correctMarker.Animate();
    RunTrialStates([this] { SayNumbers(); }, [this] { CloseWindows(); });
    return nextScreen;
}

// Speaks one number per call once the deadline has passed. After the last number has had its wait,
// the next call opens the windows and the answer phase.
void CHouse::SayNumbers()
{
    const uint32_t now = Now();
    if (now <= deadline) {
        return;
    }
    if (itemIndex < static_cast<int>(sequence.size())) {
        // The clip at index k says the number k, which is the window's id.
        numberVoices.Play(sequence[static_cast<size_t>(itemIndex)]);
        // Counting up first lets the next line see whether a number is still to come: with three
        // numbers the first two are followed by 1500 ms and the third by 1800 ms.
        itemIndex += 1;
        deadline =
            now + (itemIndex < static_cast<int>(sequence.size()) ? kNextNumberMs : kLastNumberMs);
        return;
    }
    windowAnim.SetFrame(0);
    windowAnim.StartAnimation(false, false, false, false, 1, 0);
    // Lets CloseWindows act again; without this the windows would shut in the first trial alone.
    closing = false;
    OpenAnswerPhase();
}

void CHouse::CloseWindows()
{
    const uint32_t now = Now();
    // Windows that are still opening after a quick answer first reach their last frame, and then
    // run backwards.
    if (!closing && now > deadline && windowAnim.IsLastFrame()) {
        windowAnim.StartAnimation(false, false, false, false, -1, 0);
        closing = true;
        // Moves the deadline on, so the closing has 1500 ms to be seen.
        deadline = now + kShutMs;
    }
}

int CHouse::Draw()
{
    background.Draw();
    // Holds in both directions: the numbers appear at frame 3 of the opening and vanish when the
    // closing gets back to frame 2.
    const bool numbersShown = windowAnim.GetFrame() > kLastShutFrame;
    for (int id = 1; id <= kWindows; ++id) {
        const CSprite& w = windows[static_cast<size_t>(id)];
        windowAnim.DrawAt(w.x, w.y);
        if (numbersShown) {
            windows[static_cast<size_t>(id)].DrawText();
        }
    }
    DrawInterface();
    CGameBase::Present();
    return 1;
}

int CHouse::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    HandleLabelledAnswerClick(lParam, kFeedbackMs);
    return 1;
}

int CHouse::OnKeyDown(int virtualKey, int unused, platform::LParam lParam)
{
    // The number keys click the window with that number.
    if (trialState == Answering && virtualKey >= '1' && virtualKey <= '9') {
        // The key '7' gives index 7. The point 20 pixels inside that window goes through
        // OnMouseDown, so a key is judged just as a click is.
        const CSprite& w = windows[static_cast<size_t>(virtualKey - '0')];
        OnMouseDown(
            platform::kLeftButtonBit,
            platform::MakePositionParam(static_cast<int>(w.x) + 20, static_cast<int>(w.y) + 20));
        return 1;
    }
    return CGameBase::OnKeyDown(virtualKey, unused, lParam);
}

void CHouse::UpdateHover()
{
    CGameBase::UpdateHover();
    // The windows can be clicked while they open, but they look clickable once fully open.
    if (!windowAnim.IsLastFrame()) {
        return;
    }
    for (const CSprite* w : answerNavigator.items) {
        if (w->Contains(lastMouseX, lastMouseY)) {
            platform::Cursor().SetShape(platform::CursorShape::Hand);
        }
    }
}

void CHouse::NextTrial()
{
    if (!BeginNextRound()) {
        return;
    }
    for (CSprite& w : windows) {
        w.SetTextColour(kNumberColour);
    }
    // Windows 1 to visibleCount can be answered, though Draw shows all nine in any case.
    ActivateAnswerObjects(windows, 1, visibleCount);
    const bool sixWindows = visibleCount == 6;
    // The folder and the highest number must both fit visibleCount, or a number could be spoken
    // whose window is not active.
    DrawSequence(sixWindows ? kSixWindowFolder : kNineWindowFolder, kPositionFile,
                 sixWindows ? 6 : kWindows, 1, kMaxEntries);
    itemIndex = 0;
}

void CHouse::OnTrialCorrect()
{
    CountCorrectTrial([this] {
        span = std::min(span + 1, kMaxSpan);
        // Rising from 6 to 7 with six windows active brings in all nine; NextTrial applies the new
        // count.
        if (span > visibleCount) {
            visibleCount = kWindows;
        }
    });
}

void CHouse::OnTrialWrong()
{
    CountWrongTrial(kMinSpan);
}
