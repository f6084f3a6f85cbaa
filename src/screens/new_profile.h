#pragma once

#include <array>
#include <memory>

#include "framework/game_base.h"
#include "media/key_navigator.h"
#include "media/sprite.h"
#include "media/text_field.h"

// The new-profile screen: the name and an optional password typed into two text fields, the
// difficulty level, the rounds per day, the length of the training and a boy or girl picture.
// OK writes the profile's files and returns to the login screen.
class CNewProfile final : public CGameBase {
public:
    CNewProfile();

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    int Draw() override;
    int OnMouseMove(platform::WParam wParam, platform::LParam lParam) override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    int OnKeyDown(int virtualKey, int unused, platform::LParam lParam) override;
    void NextTrial() override {}

    // What the tests work with.
    CTextField& NameField() { return *nameField; }
    CTextField& PasswordField() { return *passwordField; }
    const CSprite& RefusalLine() const { return refusalLine; }
    const CSprite& LevelButton(int i) const { return levelButtons[static_cast<size_t>(i)]; }
    const CSprite& RoundsButton(int i) const { return roundsButtons[static_cast<size_t>(i)]; }
    const CSprite& WeeksButton(int i) const { return weeksButtons[static_cast<size_t>(i)]; }
    const CSprite& BoyButton() const { return boyButton; }
    const CSprite& GirlButton() const { return girlButton; }
    const CSprite& BackButton() const { return backButton; }
    const CSprite& OkButton() const { return okButton; }

private:
    void Choose(std::array<CSprite, 3>& group, int chosen);
    void CreateProfile();

    CSprite backdrop;
    CSprite panel;  // the screen's panel over the backdrop
    std::array<CSprite, 3> levelButtons;
    std::array<CSprite, 3> roundsButtons;
    std::array<CSprite, 3> weeksButtons;
    CSprite boyButton;
    CSprite girlButton;
    CSprite backButton;
    CSprite okButton;
    CSprite nameCaption;
    CSprite passwordCaption;
    CSprite refusalLine;  // why the name was refused
    std::unique_ptr<CTextField> nameField;
    std::unique_ptr<CTextField> passwordField;
    CKeyNavigator navigator;
};
