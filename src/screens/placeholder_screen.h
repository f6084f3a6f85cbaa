#pragma once

#include <memory>

#include "framework/game_base.h"
#include "platform/graphics.h"

// The first screen until the splash screen takes its place: the program's name on a calm
// background, and a small cross where the frame was last clicked, so a click can be seen to
// arrive at its frame position. Escape ends the program.
class CPlaceholderScreen final : public CGameBase {
public:
    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    int Draw() override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    int OnKeyDown(int virtualKey, int unused, platform::LParam lParam) override;

    // Colour of the click marker, for tests that look for it.
    static constexpr platform::Argb kMarkerColour = 0xffffd400;
    static constexpr platform::Argb kBackgroundColour = 0xff1d4e89;

private:
    std::unique_ptr<platform::CFont> titleFont;
    platform::CTextLayout title;
    int clickX = -1;
    int clickY = -1;
};
