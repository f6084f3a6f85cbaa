/*
 * Shows the settings as picture buttons that open other screens, switch options on and off or
 * restore the defaults. A button's index ties everything together: its picture, position, tooltip
 * text and, through OptionOf, the option it switches. Clicks write straight into the profile's
 * options, so the next Draw shows the new state, and the destructor saves them. While creditsShown
 * is set, the credits page replaces the buttons, and the input handlers let the user do little
 * more than close it.
 */
#include "screens/settings.h"

#include "platform/key_map.h"
#include "platform/services.h"
#include "profiles/profile.h"
#include "profiles/text_ids.h"

namespace {

namespace vk = platform::vk;

// The order is the button index, so it must match the constants below and the cases of OptionOf. A
// table shorter than kButtons would end in null pointers, which Init would pass on as pictures.
constexpr const wchar_t* kButtonPictures[CMainSettingsMenu::kButtons] = {
    L"stop.png",         L"stat.png",        L"results.png", L"menumusic.png",   L"intromusic.png",
    L"rewardspeech.png", L"readyspeech.png", L"usestop.png", L"showcorrect.png", L"pianohelp.png",
    L"showscore.png",    L"selgame.png",     L"about.png",   L"reset.png",
};
constexpr int kStop = 0, kStatistics = 1, kResults = 2, kSelectGame = 11, kAbout = 12, kReset = 13;
constexpr float kTooltipY = 170;
constexpr int kHoverMargin = 5;
constexpr float kVersionMargin = 5;

}  // namespace

CMainSettingsMenu::CMainSettingsMenu()
{
    screenId = SCREEN_SETTINGS;
}

CMainSettingsMenu::~CMainSettingsMenu()
{
    // However the screen is left, the options are written (a failure is silent here: the
    // screen is being deleted, and the next save writes them again).
    if (profile) {
        profile->Save(false, true, false);
    }
}

int& CMainSettingsMenu::OptionOf(int k)
{
    // Returns a reference into the profile, so a caller can read the option or switch it in place.
    // Every index without a case lands on showScore, so callers pass option indices only.
    COptions& options = profile->options;
    switch (k) {
        case 3:
            return options.menuMusic;
        case 4:
            return options.introMusic;
        case 5:
            return options.rewardSpeech;
        case 6:
            return options.readySpeech;
        case 7:
            return options.useStop;
        case 8:
            return options.showCorrect;
        case 9:
            return options.pianoHelp;
        default:
            return options.showScore;
    }
}

int CMainSettingsMenu::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                            platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    background.AddFrame(L"gfx\\settings\\general.jpg", backGraphics, true, 0);
    background.SetPosition(0, 0);
    offMark.AddFrame(L"gfx\\settings\\offbtn.png", backGraphics, true, 0);
    clickSound.Open(L"sfx\\click.wav");

    answerNavigator.SetWindow(window);
    answerNavigator.Clear();
    for (int k = 0; k < kButtons; ++k) {
        CSprite& button = buttons[static_cast<size_t>(k)];
        button.AddFrame(std::wstring(L"gfx\\buttons\\") + kButtonPictures[k], backGraphics, true,
                        0);
        button.SetTarget(backGraphics);
        // Buttons 0 to 9 fill the upper row in steps of 80 pixels and the rest start a second one:
        // button 12 stands at 10 + 80 * 2 = 170, y 90.
        button.SetPosition(
            k <= 9 ? 10 + 80.0f * static_cast<float>(k) : 10 + 80.0f * static_cast<float>(k - 10),
            k <= 9 ? 10 : 90);
        // A missing picture leaves the button empty but clickable.
        if (button.width == 0) button.SetSize(60, 60);
        // Text ids run one ahead of the index, so button 3 takes text 4.
        button.SetTooltip(profile->options.GetText(static_cast<unsigned int>(k + 1)), 12);
        // All tooltips share one place, centred on the 800-pixel screen below both rows. The text
        // has to be set first, as its width is used.
        button.SetTextPosition(400 - button.textRect.width / 2, kTooltipY);
        button.SetOutlineMargin(kHoverMargin);
        answerNavigator.Add(&button);
    }
    PlayIntroClip(SCREEN_SETTINGS);
    nextScreen = SCREEN_STAY;
    return 1;
}

int CMainSettingsMenu::Update()
{
    CGameBase::Update();
    return nextScreen;
}

int CMainSettingsMenu::Draw()
{
    CSprite& stop = buttons[kStop];
    if (creditsShown) {
        credits.Draw();
        credits.DrawText();
        stop.Draw();
        stop.DrawHoverOutline();
    } else {
        background.Draw();
        for (CSprite& button : buttons) {
            button.Draw();
            button.DrawHoverOutline();
            if (button.hovered) {
                button.DrawTextBox();
                button.DrawText();
            }
        }
        // The mark over every option that is off.
        for (int k = kFirstOption; k <= kLastOption; ++k) {
            // Drawn after all the buttons, so that the mark lies on top of the picture.
            if (OptionOf(k) == 0) {
                const CSprite& button = buttons[static_cast<size_t>(k)];
                offMark.DrawAt(button.x, button.y);
            }
        }
    }
    Present();
    return 1;
}

int CMainSettingsMenu::OnMouseMove(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    bool hand = buttons[kStop].HitTest(x, y);
    for (int k = 1; k < kButtons; ++k) {
        CSprite& button = buttons[static_cast<size_t>(k)];
        if (creditsShown) {
            // Buttons hidden behind the credits lose their highlight and do not turn the pointer
            // into a hand.
            button.hovered = 0;
        } else {
            hand = button.HitTest(x, y) || hand;
        }
    }
    platform::Cursor().SetShape(hand ? platform::CursorShape::Hand : platform::CursorShape::Arrow);
    return 1;
}

int CMainSettingsMenu::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    if (!ClickAllowed()) {
        return 1;
    }
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    auto hit = [&](int k) { return buttons[static_cast<size_t>(k)].Contains(x, y); };
    // Returns in any case, so that a click on the credits page cannot reach a button it covers.
    if (creditsShown) {
        if (hit(kStop)) CloseCredits();
        return 1;
    }
    if (hit(kStatistics)) {
        nextScreen = SCREEN_STATS;
    } else if (hit(kStop)) {
        // Only this way out saves at once. The others just set nextScreen and leave the saving to
        // the destructor.
        SaveProfile(false, true, false);
        nextScreen = SCREEN_MENU;
    } else if (hit(kResults)) {
        nextScreen = SCREEN_RESULTS;
    } else if (hit(kAbout)) {
        ShowCredits();
    } else if (hit(kSelectGame)) {
        nextScreen = SCREEN_SELECTGAME;
    }
    for (int k = kFirstOption; k <= kLastOption; ++k) {
        if (hit(k)) {
            clickSound.Play(0);
            int& option = OptionOf(k);
            // Any value other than 0 counts as on and becomes 0.
            option = option == 0 ? 1 : 0;
        }
    }
    if (hit(kReset)) {
        clickSound.Play(0);
        profile->options.SetDefaults();
        // Set after the defaults, so that it ends as 1 whatever they write.
        profile->options.menuMusicPending = 1;
    }
    return 1;
}

int CMainSettingsMenu::OnKeyDown(int virtualKey, int, platform::LParam)
{
    // A key held down sends repeated key messages; those are ignored as long as keyHeld is set.
    if (keyHeld) {
        return 1;
    }
    keyHeld = 1;
    // Any key closes the credits and is used up by that, so Escape leads back to the buttons first
    // and not to the menu.
    if (creditsShown) {
        CloseCredits();
        return 1;
    }
    if (virtualKey == vk::Return) {
        answerNavigator.Press();
    } else if (virtualKey == vk::Space) {
        answerNavigator.Next();
    } else if (virtualKey == vk::Escape) {
        nextScreen = SCREEN_MENU;
    }
    return 1;
}

void CMainSettingsMenu::ShowCredits()
{
    credits.AddFrame(L"gfx\\settings\\credits.jpg", backGraphics, true, 0);
    credits.SetPosition(0, 0);
    credits.SetTarget(backGraphics);
    // The font and the text come before the position, which uses the measured size to keep the
    // text 5 pixels from the right and bottom edges.
    credits.SetFont(12, platform::FontStyleRegular);
    credits.SetTextColour(platform::kOpaqueBlack);
    credits.SetText(L"Version 1.22");
    credits.SetTextPosition(800 - kVersionMargin - credits.textRect.width,
                            600 - kVersionMargin - credits.textRect.height);
    creditsShown = 1;
}

void CMainSettingsMenu::CloseCredits()
{
    creditsShown = 0;
    // ShowCredits adds the picture anew at each opening, so it is released at each closing.
    credits.Release();
}
