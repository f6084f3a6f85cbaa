/*
 * Asks for the password of the profile at hand and, when it matches, leaves for the screen that
 * g_afterPasswordScreen names. The OK button and Enter in the field both end in CheckPassword,
 * which writes nextScreen; Update then returns it. The profile has to be loaded and
 * g_afterPasswordScreen set before this screen opens, as the login screen's StartSelected and
 * DeleteSelected do. A target of SCREEN_LOGIN doubles as the order to delete the profile.
 */
#include "screens/enter_password.h"

#include "framework/shell_values.h"
#include "platform/key_map.h"
#include "platform/services.h"
#include "profiles/profile.h"
#include "profiles/text_ids.h"
#include "screens/panel_screen.h"

namespace {

constexpr size_t kMaxPassword = 259;
constexpr unsigned int kTextWrongPassword = 111;
constexpr float kRefusalWidth = 240;

}  // namespace

CEnterPassword::CEnterPassword()
{
    screenId = SCREEN_ENTERPASSWORD;
}

int CEnterPassword::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                         platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    LoadBackdrop(backdrop, backGraphics, gfxFolder);
    panel.AddFrame(L"gfx\\login\\password.png", backGraphics, true, 0);
    panel.SetPosition(400 - panel.width / 2, 300 - panel.height / 2);
    // The buttons, the prompt and the field are placed from the panel's top-left corner, so these
    // offsets have to match what the panel picture shows.
    const float bx = panel.x, by = panel.y;
    // Back and OK are drawn in the panel picture; their tooltips stand under it.
    for (auto [button, x, text] :
         {std::tuple{&backButton, bx + 260, profile->options.GetText(kTextBack)},
          std::tuple{&okButton, bx + 325, std::wstring(L"OK")}}) {
        button->SetPosition(x, by + 45);
        button->SetSize(55, 60);
        button->SetTarget(backGraphics);
        button->SetTooltip(text, 12);
        // Comes after SetTooltip, which gives the text its width: one of 80 pixels starts at 400 -
        // 40 = 360, centred on the screen rather than on its button.
        button->SetTextPosition(400 - button->textRect.width / 2, 255);
    }
    prompt.SetTarget(backGraphics);
    prompt.SetFont(20, platform::FontStyleRegular);
    prompt.SetTextColour(platform::kOpaqueBlack);
    // Whose password is asked for: the caption and the profile's name.
    prompt.SetTextFitted(
        profile->options.GetText(kTextPasswordCaption) + L" \u2013 " + profile->name, 240);
    // Just above the field, which would hide the prompt's lower part.
    prompt.SetTextPosition(bx + 70, okButton.y + 15 - prompt.textRect.height);

    passwordField = std::make_unique<CTextField>(bx + 70, okButton.y + 15, 125, 30, true);
    passwordField->maxLength = kMaxPassword;
    passwordField->onEnter = [this] { CheckPassword(); };
    MakeRefusalLine(refusalLine, backGraphics, bx + 70, okButton.y + 50);
    wrongSound.Open(L"sfx\\wrong.wav");
    CTextFields::Focus(passwordField.get());

    navigator.SetWindow(window);
    navigator.Add(&backButton);
    navigator.Add(&okButton);
    nextScreen = SCREEN_STAY;
    return 1;
}

int CEnterPassword::Update()
{
    return nextScreen;
}

int CEnterPassword::Draw()
{
    backdrop.Draw();
    panel.Draw();
    DrawTooltipWhenHovered(backButton);
    DrawTooltipWhenHovered(okButton);
    prompt.DrawText();
    refusalLine.DrawText();
    passwordField->Draw(*backGraphics);
    Present();
    return 1;
}

int CEnterPassword::OnMouseMove(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    // Both tests run before the ||, which would skip the second one: the hover behind each tooltip
    // has to be renewed on every move.
    const bool overBack = backButton.HitTest(x, y);
    const bool overOk = okButton.HitTest(x, y);
    platform::Cursor().SetShape(overBack || overOk ? platform::CursorShape::Hand
                                                   : platform::CursorShape::Arrow);
    return 1;
}

int CEnterPassword::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    if (backButton.Contains(x, y)) {
        nextScreen = SCREEN_LOGIN;
    } else if (okButton.Contains(x, y)) {
        CheckPassword();
    }
    return 1;
}

int CEnterPassword::OnKeyDown(int virtualKey, int, platform::LParam)
{
    HandlePanelKeys(navigator, virtualKey, nextScreen);
    return 1;
}

void CEnterPassword::CheckPassword()
{
    const std::wstring typed = passwordField->Text().substr(0, kMaxPassword);
    // OK on an empty field does not count as a wrong try: no sound, no mark, and the screen stays.
    if (typed.empty()) {
        return;
    }
    // A wrong password is cleared, marked and said, so the next try starts afresh.
    if (!profile->CheckPassword(typed)) {
        passwordField->SetText(L"");
        passwordField->MarkInvalid();
        refusalLine.SetTextFitted(profile->options.GetText(kTextWrongPassword), kRefusalWidth);
        wrongSound.Play(0);
        return;
    }
    // Reached with the right password only. DeleteSelected left without deleting because the
    // profile has a password, so the deletion it asked about is done here; a start has SCREEN_MENU
    // as its target and skips this.
    if (g_afterPasswordScreen == SCREEN_LOGIN) {
        profile->DeleteFiles(true, true, true);
        profile->Reset(true, true, true);
    }
    nextScreen = g_afterPasswordScreen;
}
