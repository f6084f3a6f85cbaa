/*
 * Plays one round of hearing colours and then clicking garments, on top of the round logic of
 * CGameBase. Init loads the pictures and voices and works out where each garment hangs; NextTrial
 * puts the window back and draws a series; Update then runs NameColours frame by frame until it
 * calls OpenAnswerPhase. Clicks go through HandleGameClick to JudgeAnswer with the garment's tag.
 * Garment index, tag and voice index are the same number, so pictures and voice files must keep
 * the same colour order. visibleCount links the trials: the result handlers change it and
 * NextTrial applies it.
 */
#include "games/shop.h"

#include <algorithm>

#include "platform/services.h"
#include "profiles/profile.h"

namespace {

constexpr int kGameId = SCREEN_SHOP;
constexpr wchar_t kGameName[] = L"shop";
// A picked garment turns to its second picture at once and stays on it.
constexpr unsigned int kPlainFrameMs = 0;
constexpr unsigned int kPickedFrameMs = 750;
constexpr unsigned int kCurtainFrameMs = 300;
constexpr float kCurtainX = 160;
constexpr float kCurtainY = 50;
// Five garments a row; each row steps down a little from left to right.
constexpr int kPerRow = 5;
constexpr float kFirstRowX = 175, kFirstRowY = 105;
constexpr float kSecondRowX = 180, kSecondRowY = 240;
constexpr float kGarmentGap = 10;
// Pixels added to y for each garment, so the fifth of the first row hangs at 105 + 4 * 3 = 117.
constexpr float kRowSlope = 3;
// Counted from the start of one colour to the start of the next, not from the end of the clip.
constexpr uint32_t kNextColourMs = 1500;
// The curtain stays closed until the last colour has been said and half a second more.
constexpr uint32_t kCurtainHoldMs = 500;
constexpr uint32_t kCurtainCheckMs = 300;
constexpr int kFeedbackMs = 2000;
constexpr wchar_t kFiveFolder[] = L"data\\pos\\shop\\5pos\\";
constexpr wchar_t kTenFolder[] = L"data\\pos\\shop\\10pos\\";
constexpr wchar_t kPositionFile[] = L"clothes.txt";

}  // namespace

CShop::CShop()
{
    screenId = kGameId;
}

CShop::~CShop() = default;

int CShop::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                platform::CPicture* bitmap, CProfile* currentProfile)
{
    // The lines below use window, backGraphics and profile, so the context has to be stored first.
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    answerNavigator.SetWindow(window);

    background.AddFrame(gfxFolder + L"shop\\background.jpg", backGraphics, true, 0);
    float x = kFirstRowX, y = kFirstRowY;
    for (int i = 0; i < kGarments; ++i) {
        // The sixth garment starts the second row; y is set anew too, so the slope begins again.
        if (i == kPerRow) {
            x = kSecondRowX;
            y = kSecondRowY;
        }
        CSprite& garment = garments[static_cast<size_t>(i)];
        // Gives color00a.png to color09b.png. The fixed 0 fits one-digit indices only.
        const std::wstring name = gfxFolder + L"shop\\color0" + std::to_wstring(i);
        garment.tag = i;
        garment.AddFrame(name + L"a.png", backGraphics, true, kPlainFrameMs);
        garment.AddFrame(name + L"b.png", backGraphics, true, kPickedFrameMs);
        garmentPlaces[static_cast<size_t>(i)] = {x, y};
        // Uses the width of the picture just loaded, cut to whole pixels, so the frames must be
        // added first. A first garment 90 wide puts the second at 175 + 90 + 10 = 275.
        x += static_cast<float>(static_cast<int>(garment.width)) + kGarmentGap;
        y += kRowSlope;
    }
    curtain.AddFrames(gfxFolder + L"shop\\curtain*.png", backGraphics, true, kCurtainFrameMs);
    curtain.SetPosition(kCurtainX, kCurtainY);

    LoadGameSounds(kGameName, true, false);
    const std::wstring language = profile ? profile->options.GetLanguage() : L"english";
    colourVoices.OpenAll(L"speech\\" + language + L"\\shop\\colors\\color*.wav");
    StartGameRun(kMinSpan, kMaxSpan);
    // The whole "or" is the condition of the choice: a span above 5 or level 3 hangs ten garments,
    // anything else five. Without a profile the span alone decides.
    visibleCount = span > 5 || (profile && profile->level == L"3") ? kGarments : kPerRow;

    FinishGameInit();
    return 1;
}

int CShop::Update()
{
    CGameBase::Update();
    startButton.Animate();
    for (CSprite& garment : garments) {
        garment.Animate();
    }
    curtain.Animate();
    correctMarker.Animate();
    RunTrialStates([this] { NameColours(); }, [] {});
    return nextScreen;
}

// Does at most one step a call and sets the deadline for the next: say a colour, wait for the
// curtain, or open the answers.
void CShop::NameColours()
{
    const uint32_t now = Now();
    if (now <= deadline) {
        return;
    }
    const int count = static_cast<int>(sequence.size());
    if (itemIndex < count) {
        const int c = sequence[static_cast<size_t>(itemIndex)];
        colourVoices.Play(c);
        itemIndex += 1;
        if (itemIndex < count) {
            deadline = now + kNextColourMs;
        } else {
            // A negative length counts as 0, since the cast would turn it into a huge wait. With a
            // clip of 900 ms the curtain's first frame lasts 1400 ms, while the deadline ends
            // after 900 and the check below takes over.
            const uint32_t clip = static_cast<uint32_t>(std::max(colourVoices.Length(c), 0));
            deadline = now + clip;
            // The curtain opens frame by frame once the colour has been said, and is gone.
            curtain.SetFrameDuration(0, clip + kCurtainHoldMs);
            curtain.StartAnimation(false, true, false, false, 1, 0);
        }
        return;
    }
    // Clicks must wait until the curtain is gone, so this looks again every 300 ms while it is
    // still visible.
    if (curtain.visible) {
        deadline = now + kCurtainCheckMs;
        return;
    }
    OpenAnswerPhase();
}

int CShop::Draw()
{
    // Drawn from back to front: the curtain must come after the garments to cover them, and the
    // interface lies over both.
    background.Draw();
    for (CSprite& garment : garments) {
        garment.Draw();
    }
    curtain.Draw();
    DrawInterface();
    CGameBase::Present();
    return 1;
}

int CShop::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    HandleGameClick(platform::PositionX(lParam), platform::PositionY(lParam),
                    [this](CSprite& clicked) {
                        // A garment picked right shows itself picked until the next trial.
                        if (JudgeAnswer(clicked.tag, kFeedbackMs)) {
                            clicked.StartAnimation(false, false, false, false, 1, 0);
                        }
                    });
    return 1;
}

void CShop::UpdateHover()
{
    CGameBase::UpdateHover();
    HandOverShown(garments);
}

void CShop::NextTrial()
{
    // When no round begins, the window and the series stay as they are.
    if (!BeginNextRound()) {
        return;
    }
    // Emptied before the loop adds the garments on show, or those of the last trial would stay in
    // it, hidden or twice.
    answerNavigator.Clear();
    for (int i = 0; i < kGarments; ++i) {
        CSprite& garment = garments[static_cast<size_t>(i)];
        garment.StopAnimation();
        garment.SetFrame(0);
        garment.visible = i < visibleCount ? 1 : 0;
        if (garment.visible) {
            answerNavigator.Add(&garment);
        }
        garment.SetPosition(garmentPlaces[static_cast<size_t>(i)].first,
                            garmentPlaces[static_cast<size_t>(i)].second);
    }
    // Folder and count follow visibleCount, so the series is drawn to suit the garments that hang.
    const bool five = visibleCount == kPerRow;
    DrawSequence(five ? kFiveFolder : kTenFolder, kPositionFile, five ? kPerRow : kGarments, 0,
                 static_cast<size_t>(kGarments));
    // NameColours reads this as its place in the series and must start at the first colour.
    itemIndex = 0;
    // The curtain closes again over the window.
    if (curtain.IsLastFrame()) {
        curtain.StartAnimation(false, false, false, false, -1, 0);
    }
}

void CShop::OnTrialCorrect()
{
    CountCorrectTrial([this] {
        // Turning backward brings the window back to five garments. Otherwise the span grows by
        // one up to 10, and reaching 5 hangs all ten. The new count shows when NextTrial next
        // runs.
        if (TurnBackwardAt(kLastForwardSpan, BackwardStartSpan())) {
            visibleCount = kPerRow;
        } else {
            span = std::min(span + 1, kMaxSpan);
            if (span > 4) {
                visibleCount = kGarments;
            }
        }
    });
}

void CShop::OnTrialWrong()
{
    CountWrongTrial(kMinSpan);
}
