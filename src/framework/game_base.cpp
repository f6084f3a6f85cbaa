/*
 * Supplies the behaviour the game screens share: loading and drawing the interface, tooltips and
 * cursor, default keys, save notices and the quit question. StoreContext has to run before
 * LoadInterface, which builds its sprites on backGraphics and reads the profile. OnMouseMove
 * records the pointer position that UpdateHover and HandOverShown later use to choose the cursor.
 * Enter on the start button and F1 become clicks through the virtual OnMouseDown, so a game
 * handles them like the mouse. trialState decides what is offered: start, stop and the Escape
 * question belong to Idle.
 */
#include "framework/game_base.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/key_map.h"
#include "platform/services.h"
#include "platform/text_encoding.h"
#include "profiles/profile.h"
#include "profiles/text_ids.h"

namespace {

constexpr platform::Argb kStopOutline = 0xffff0000;
constexpr int kClickGuardMs = 400;

// The language texts of the interface.
constexpr unsigned int kTextScoreTip = 46;
constexpr unsigned int kTextRoundsTip = 47;
constexpr unsigned int kTextDirectionTip = 48;
constexpr unsigned int kTextHelpTip = 49;
constexpr unsigned int kTextExtraTip = 50;
constexpr unsigned int kTextQuitQuestion = 89;
constexpr unsigned int kTextSaveFailed = 105;

// A sprite the pointer can be over: one with a picture or a hit box.
bool Covers(const CSprite& sprite, int x, int y)
{
    // LoadInterface gives extraIndicator no frame, so it can be without any area; it then gets no
    // tooltip.
    const bool hasArea = sprite.useHitBox || sprite.width > 0 || sprite.height > 0;
    return hasArea && sprite.Contains(x, y);
}

}  // namespace

CGameBase::CGameBase()
{
    // DrawInterface draws the tooltip whenever this flag is set, so it starts cleared.
    tooltip.visible = 0;
}

// A run still open when the screen goes away is closed here, so the profile has to outlive the
// screen. The derived part is already destroyed at this point, so virtual calls made from here
// reach the base versions.
CGameBase::~CGameBase()
{
    if (gameRunStarted) {
        EndGameRun();
    }
}

// Keeps none of its arguments; a screen that needs them calls StoreContext from its own Init.
int CGameBase::Init(platform::CSurface*, platform::CSurface*, platform::CPicture*, CProfile*)
{
    return 1;
}

int CGameBase::Update()
{
    if (introClip) {
        introClip->Pump();
    }
    if (debugOverlay) {
        RefreshDebugText();
    }
    return 1;
}

// Works from the stored pointer position, so it can also run when the state changes without a
// mouse move.
void CGameBase::UpdateHover()
{
    const int x = lastMouseX, y = lastMouseY;
    bool hand = false;
    if (trialState == Idle && profile && profile->options.useStop) {
        hand = stopButton.HitTest(x, y) || hand;
    } else {
        // OnKeyDown reads this flag for Enter, and it must not stay set while the stop button is
        // not offered.
        stopButton.hovered = 0;
    }
    if (trialState == Idle && startButton.Contains(x, y)) {
        hand = true;
    }
    if (helpButton.Contains(x, y)) {
        hand = true;
    }
    platform::Cursor().SetShape(hand ? platform::CursorShape::Hand : platform::CursorShape::Arrow);
}

// Only ever switches to the hand, never back to the arrow, so it has to run after UpdateHover,
// which sets one or the other.
void CGameBase::HandOverShown(std::span<const CSprite> objects)
{
    for (const CSprite& object : objects) {
        if (object.visible && object.Contains(lastMouseX, lastMouseY)) {
            platform::Cursor().SetShape(platform::CursorShape::Hand);
            return;
        }
    }
}

int CGameBase::OnMouseDown(platform::WParam, platform::LParam)
{
    return 1;
}

int CGameBase::OnMouseUp(platform::WParam, platform::LParam)
{
    return 1;
}

int CGameBase::OnMouseMove(platform::WParam, platform::LParam lParam)
{
    // The tooltip texts come from the profile's options. Without a profile the pointer position is
    // not recorded either.
    if (!profile) {
        return 1;
    }
    const int x = platform::PositionX(lParam);
    const int y = platform::PositionY(lParam);
    lastMouseX = x;
    lastMouseY = y;
    // Later matches overwrite earlier ones, so the help button wins over the direction sign.
    tooltip.visible = 0;
    const COptions& options = profile->options;
    if (options.showScore && Covers(scoreStone, x, y)) {
        ShowTooltip(options.GetText(kTextScoreTip), scoreStone.x, 540);
    }
    if (Covers(extraIndicator, x, y)) {
        ShowTooltip(options.GetText(kTextExtraTip), extraIndicator.x, 540);
    }
    if (Covers(roundLeds, x, y)) {
        ShowTooltip(options.GetText(kTextRoundsTip), 0, 540);
        // Centring needs the text in place, so it follows ShowTooltip and replaces the x of 0
        // given there.
        tooltip.CentreTextX(800);
    }
    if (Covers(directionSign, x, y)) {
        ShowTooltip(options.GetText(kTextDirectionTip), 0, 540);
        // Right-aligned at 770: a text 150 wide starts at 620. The help tip does the same at 790.
        tooltip.textRect.x = 770 - tooltip.textRect.width;
    }
    if (Covers(helpButton, x, y)) {
        ShowTooltip(options.GetText(kTextHelpTip), 0, 540);
        tooltip.textRect.x = 790 - tooltip.textRect.width;
    }
    UpdateHover();
    return 1;
}

int CGameBase::OnKeyDown(int virtualKey, int, platform::LParam)
{
    namespace vk = platform::vk;
    // Auto-repeated key-downs are ignored until the key is released.
    if (keyHeld) {
        return 1;
    }
    // One flag serves all keys: a second key pressed while the first is down is ignored, and the
    // release of either one clears it.
    keyHeld = 1;
    switch (virtualKey) {
        case vk::Return:
            if (trialState == Idle) {
                // With the pointer on the stop button Enter goes to the navigator's current
                // choice; otherwise it is a click on start.
                if (stopButton.hovered) {
                    startNavigator.Press();
                } else {
                    SimulateClick(startButton);
                }
            } else {
                answerNavigator.Press();
            }
            break;
        case vk::Escape:
            // Outside Idle ConfirmQuit answers false without asking, so Escape then does nothing.
            if (ConfirmQuit()) {
                nextScreen = SCREEN_MENU;
            }
            break;
        case vk::Space:
            if (trialState == Answering) {
                answerNavigator.Next();
            } else if (trialState == Idle) {
                startNavigator.Next();
            }
            break;
        case vk::F1:
            SimulateClick(helpButton);
            break;
        default:
            break;
    }
    // The keys below change the running trial and work in debug mode only.
    if (!DebugMode()) {
        return 1;
    }
    switch (virtualKey) {
        case vk::Left:
            round = std::max(round - 1, 0);
            break;
        case vk::Right:
            round = std::min(round + 1, roundCount);
            break;
        case vk::LetterA + ('I' - 'A'):
            debugOverlay = !debugOverlay;
            break;
        case vk::Add:
            // Plays a whole correct trial: a span of 4 adds item points and a reward point four
            // times. The points come before OnTrialCorrect, which may change span.
            for (int i = 0; i < span; ++i) {
                AddItemPoints();
                AddRewardPoint();
            }
            OnTrialCorrect();
            NextTrial();
            break;
        case vk::Subtract:
            OnTrialWrong();
            NextTrial();
            break;
        default:
            break;
    }
    return 1;
}

int CGameBase::OnKeyUp(int, int, platform::LParam)
{
    keyHeld = 0;
    return 1;
}

void CGameBase::StoreContext(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                             platform::CPicture* bitmap, CProfile* currentProfile)
{
    backGraphics = backSurface;
    windowGraphics = windowSurface;
    backBitmap = bitmap;
    profile = currentProfile;
}

void CGameBase::Present()
{
    // Does nothing until StoreContext has supplied both the window surface and the bitmap.
    if (windowGraphics && backBitmap) {
        windowGraphics->DrawPicture(*backBitmap, 0, 0, 800, 600);
    }
}

void CGameBase::LoadInterface()
{
    platform::CSurface* surface = backGraphics;
    stopButton.AddFrame(L"gfx\\buttons\\stop.png", surface, true, 0);
    stopButton.SetPosition(10, 10);
    stopButton.SetOutlineColour(kStopOutline);
    stopButton.SetOutlineMargin(10);

    startButton.AddFrame(L"gfx\\buttons\\startbutton0.png", surface, true, 500);
    startButton.AddFrame(L"gfx\\buttons\\startbutton1.png", surface, true, 500);
    startButton.SetPosition(10, 511);

    // The frame picture is chosen by screenId, which therefore has to be set before this call.
    border.AddFrame(L"gfx\\interface\\border" + std::to_wstring(screenId) + L".png", surface, true,
                    0);
    border.SetPosition(0, 0);

    scoreStone.AddFrame(L"gfx\\interface\\scorestone.png", surface, true, 0);
    // Centres the stone on y 586, so its picture must be loaded first: a height of 40 gives y 566.
    scoreStone.SetPosition(90, 586 - scoreStone.height / 2);
    scoreStone.SetTarget(surface);
    scoreStone.SetFont(20, platform::FontStyleRegular);
    scoreStone.SetTextColour(platform::kOpaqueBlack);
    scoreStone.SetTextNumber(profile ? profile->rewardPoints : 0);
    // Comes after the number is set, because the centring depends on the text.
    scoreStone.CentreTextOnSprite();

    extraIndicator.SetTarget(surface);

    roundLeds.AddFrames(L"gfx\\interface\\roundled*.png", surface, true, 0);
    PlaceRoundLeds();

    // The order of these two calls fixes the frame numbers: 0 is forward and 1 backward, as used
    // here and in DrawInterface.
    directionSign.AddFrame(L"gfx\\interface\\fwdir.png", surface, true, 0);
    directionSign.AddFrame(L"gfx\\interface\\bwdir.png", surface, true, 0);
    directionSign.SetPosition(720, 580);
    directionSign.SetFrame(backward ? 1 : 0);

    helpButton.AddFrame(L"gfx\\buttons\\helpsmall.png", surface, true, 0);
    helpButton.SetPosition(760, 570);

    correctMarker.AddFrames(L"gfx\\interface\\showcorrect*.png", surface, true, 500);
    correctMarker.StartAnimation(true, false, false, false, 1, 0);
    // Stays hidden until a wrong answer places it on the expected object.
    correctMarker.visible = 0;

    InitTooltip(surface);
}

void CGameBase::InitTooltip(platform::CSurface* surface)
{
    tooltip.SetTarget(surface);
    tooltip.SetTooltip(L"", 12);
    tooltip.visible = 0;
}

// Centres the row of lights on x 400, counting a gap of 10 after each one. Ten lights 10 wide make
// 200, so the row starts at 300. roundCount must be set before; the hit box for the tooltip keeps
// its size whatever the count.
void CGameBase::PlaceRoundLeds()
{
    const float w = roundLeds.width;
    const float n = static_cast<float>(roundCount);
    roundLeds.SetPosition(400 - (w * n + 10 * n) / 2, 581);
    roundLeds.SetHitBox(0, 0, 170, 10);
}

void CGameBase::SetupStartNavigator()
{
    startNavigator.SetWindow(window);
    // Emptied first, so that a repeated call does not list the buttons twice.
    startNavigator.Clear();
    startNavigator.Add(&startButton);
    if (profile && profile->options.useStop) {
        startNavigator.Add(&stopButton);
    }
}

void CGameBase::DrawInterface()
{
    border.Draw();
    // The frame is taken from backward on each draw, so a change of direction shows without
    // further calls.
    directionSign.DrawFrameAt(backward ? 1 : 0, directionSign.x, directionSign.y);
    helpButton.Draw();
    const bool withStop = profile && profile->options.useStop;
    if (profile && profile->options.showScore) {
        scoreStone.Draw();
        scoreStone.DrawText();
    }
    if (tooltip.visible) {
        tooltip.DrawTextBox();
        tooltip.DrawText();
    }
    // The lights of the rounds played, the current round and the rounds to come.
    const float lightX = roundLeds.x;
    for (int i = 0; i < roundCount; ++i) {
        // Frame 2 is a round played, 1 the current one, 0 one to come. Round 3 of 5 draws 2, 2, 1,
        // 0, 0; round 0 leaves all at 0.
        roundLeds.DrawFrameAt(i < round - 1 ? 2u : (i == round - 1 ? 1u : 0u),
                              lightX + (roundLeds.width + 10) * static_cast<float>(i), roundLeds.y);
    }
    if (trialState == Idle) {
        if (withStop) {
            stopButton.Draw();
            stopButton.DrawHoverOutline();
        }
        startButton.Draw();
    }
    // Three things must hold: the option is on, the trial is in its Wrong state and the marker has
    // been made visible.
    if (profile && profile->options.showCorrect && trialState == Wrong && correctMarker.visible) {
        correctMarker.Draw();
    }
    if (debugOverlay) {
        debugText.DrawText();
    }
}

// Answers false both without a profile, where no notice appears, and after a failed save, where
// one does.
bool CGameBase::SaveProfile(bool record, bool withOptions, bool withStats)
{
    if (!profile) {
        return false;
    }
    const bool saved = profile->Save(record, withOptions, withStats);
    if (!saved) {
        ShowSaveFailure();
    }
    return saved;
}

bool CGameBase::SaveProfilePicture(const platform::CPicture& picture, const std::wstring& path)
{
    platform::SEncoder png;
    const bool saved =
        platform::FindEncoder(L"image/png", &png) >= 0 && platform::SavePicture(picture, path, png);
    if (!saved) {
        ShowSaveFailure();
    }
    return saved;
}

// Needs a profile, which supplies both the folder and the texts.
void CGameBase::ShowSaveFailure()
{
    // With an error code std::filesystem::absolute returns an empty path on failure instead of
    // throwing.
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::absolute(platform::NativePath(profile->folder), error);
    platform::MessageBox().Show(
        profile->options.GetText(kTextSaveFailed) + L"\n" + platform::FromUtf8(folder.string()),
        profile->options.GetText(kTextCaption), platform::MessageBoxButtons::Ok,
        platform::MessageBoxIcon::Warning);
}

bool CGameBase::ConfirmQuit()
{
    // The state is tested first, so no box opens during a trial.
    return trialState == Idle && AskToQuit();
}

bool CGameBase::AskToQuit()
{
    const std::wstring question = profile ? profile->options.GetText(kTextQuitQuestion) : L"";
    const std::wstring caption = profile ? profile->options.GetText(kTextCaption) : L"";
    return platform::MessageBox().Show(question, caption, platform::MessageBoxButtons::YesNo,
                                       platform::MessageBoxIcon::Question) ==
           platform::MessageBoxAnswer::Yes;
}

// An accepted click at 1000 ms blocks further ones until 1400: 1399 is refused, 1400 accepted. A
// refused click does not extend the wait. Each call that answers true starts a new wait, so ask
// once per click.
bool CGameBase::ClickAllowed()
{
    const uint32_t now = Now();
    if (now < clickGuardUntil) {
        return false;
    }
    clickGuardUntil = now + kClickGuardMs;
    return true;
}

void CGameBase::PlayInstruction()
{
    CSoundList& clip = instruction[backward ? 1 : 0];
    clip.Play(0);
}

void CGameBase::ShowTooltip(std::wstring_view text, float textX, float textY)
{
    tooltip.SetText(text);
    tooltip.SetTextPosition(textX, textY);
    tooltip.visible = 1;
}

// Aims one pixel inside the top left corner: the start button at (10, 511) is clicked at (11,
// 512). The call is virtual, so the game's own click handling runs, with whatever checks it makes.
void CGameBase::SimulateClick(const CSprite& sprite)
{
    OnMouseDown(platform::kLeftButtonBit,
                platform::MakePositionParam(static_cast<int>(sprite.x) + 1,
                                            static_cast<int>(sprite.y) + 1));
}

bool CGameBase::DebugMode() const
{
    return debugMode != 0;
}

// clickGuardUntil is measured on this clock, in milliseconds.
uint32_t CGameBase::Now() const
{
    return platform::Clock().Milliseconds();
}
