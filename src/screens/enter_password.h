#pragma once

#include <memory>

#include "framework/game_base.h"
#include "media/key_navigator.h"
#include "media/sprite.h"
#include "media/text_field.h"

// The password screen: the login screen sends a profile with a password here, to start it or
// to delete it. The right password leads on (to the day menu, or back to the login screen
// after deleting the profile); a wrong one changes nothing.
class CEnterPassword final : public CGameBase {
public:
    CEnterPassword();

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    int Draw() override;
    int OnMouseMove(platform::WParam wParam, platform::LParam lParam) override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    int OnKeyDown(int virtualKey, int unused, platform::LParam lParam) override;
    void NextTrial() override {}

    CTextField& PasswordField() { return *passwordField; }

    const CSprite& RefusalLine() const { return refusalLine; }
    const CSprite& Prompt() const { return prompt; }
    const CSprite& BackButton() const { return backButton; }
    const CSprite& OkButton() const { return okButton; }

private:
    void CheckPassword();

    CSprite backdrop;
    CSprite panel;  // the screen's panel over the backdrop
    CSprite backButton;
    CSprite okButton;
    CSprite prompt;
    CSprite refusalLine;  // why the password was refused
    std::unique_ptr<CTextField> passwordField;
    CKeyNavigator navigator;
};
