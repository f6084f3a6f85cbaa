#pragma once

#include <string>

#include "media/key_navigator.h"
#include "media/screen_id.h"
#include "media/sprite.h"
#include "platform/key_map.h"

// What the screens around the training (login, new profile, password) share.

// Their panel stands over the title picture, so nothing of the screen before them stays
// visible around the panel.
inline void LoadBackdrop(CSprite& backdrop, platform::CSurface* surface,
                         const std::wstring& gfxFolder)
{
    backdrop.AddFrame(gfxFolder + L"splash\\background.jpg", surface, true, 0);
    backdrop.SetPosition(0, 0);
}

// Why typed input was refused: a line in red under its field, empty until a refusal.
inline void MakeRefusalLine(CSprite& line, platform::CSurface* surface, float x, float y)
{
    line.SetTarget(surface);
    line.SetFont(14, platform::FontStyleBold);
    line.SetTextColour(0xffc02020);
    line.SetText(L"");
    line.SetTextPosition(x, y);
}

// A button's tooltip (its text with a box), while the pointer is over the button.
inline void DrawTooltipWhenHovered(CSprite& button)
{
    if (button.hovered) {
        button.DrawTextBox();
        button.DrawText();
    }
}

// Space moves to the next button, Enter presses it, Escape goes back to the login screen.
inline void HandlePanelKeys(CKeyNavigator& navigator, int virtualKey, int& nextScreen)
{
    if (virtualKey == platform::vk::Space) {
        navigator.Next();
    } else if (virtualKey == platform::vk::Return) {
        navigator.Press();
    } else if (virtualKey == platform::vk::Escape) {
        nextScreen = SCREEN_LOGIN;
    }
}
