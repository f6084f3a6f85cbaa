#include "framework/game_base.h"

int CGameBase::Init(platform::CSurface*, platform::CSurface*, platform::CPicture*, CProfile*)
{
    return 1;
}

int CGameBase::Update()
{
    return 1;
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
    lastMouseX = platform::PositionX(lParam);
    lastMouseY = platform::PositionY(lParam);
    UpdateHover();
    return 1;
}

int CGameBase::OnKeyDown(int, int, platform::LParam)
{
    if (keyHeld) {
        return 1;
    }
    keyHeld = 1;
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
    if (windowGraphics && backBitmap) {
        windowGraphics->DrawPicture(*backBitmap, 0, 0, 800, 600);
    }
}
