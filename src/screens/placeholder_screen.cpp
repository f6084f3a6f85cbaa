/*
 * Draws a centred title and, after the first click, a cross at that place. The handlers only store
 * state: OnMouseDown keeps the position for the next Draw, and OnKeyDown sets the screen number
 * that the next Update returns.
 */
#include "screens/placeholder_screen.h"

#include "platform/key_map.h"
#include "profiles/profile.h"

int CPlaceholderScreen::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                             platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    titleFont = std::make_unique<platform::CFont>(L"Arial", 64.0f, platform::FontStyleBold);
    title.Set(profile ? profile->options.GetText(0) : L"Tavlora", *titleFont, 0);
    return 1;
}

int CPlaceholderScreen::Update()
{
    return nextScreen;
}

int CPlaceholderScreen::Draw()
{
    if (!backGraphics) return 1;
    backGraphics->Clear(kBackgroundColour);
    const platform::CBrush white(0xffffffff);
    const float width = title.Width(), height = title.Height();
    backGraphics->DrawLayout(title, {400 - width / 2, 300 - height / 2, width + 1, height + 1},
                             white);
    // clickX is -1 until the first click, so no cross appears before it.
    if (clickX >= 0) {
        const platform::CBrush marker(kMarkerColour);
        // Two bars, 17 by 3 and 3 by 17, cross on the clicked pixel: a click at x = 100 gives a
        // bar over 92 to 108.
        backGraphics->FillRectangle(marker, clickX - 8.0f, clickY - 1.0f, 17, 3);
        backGraphics->FillRectangle(marker, clickX - 1.0f, clickY - 8.0f, 3, 17);
    }
    Present();
    return 1;
}

int CPlaceholderScreen::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    clickX = platform::PositionX(lParam);
    clickY = platform::PositionY(lParam);
    return 1;
}

int CPlaceholderScreen::OnKeyDown(int virtualKey, int, platform::LParam)
{
    if (virtualKey == platform::vk::Escape) {
        nextScreen = SCREEN_STAY + 1;  // no such screen: the program ends
    }
    return 1;
}
