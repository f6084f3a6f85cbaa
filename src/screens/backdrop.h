#pragma once

#include <string>

#include "media/sprite.h"

// The screens around the training (login, new profile, password) show their panel over the
// title picture, so nothing of the screen before them stays visible around the panel.
inline void LoadBackdrop(CSprite& backdrop, platform::CSurface* surface,
                         const std::wstring& gfxFolder)
{
    backdrop.AddFrame(gfxFolder + L"splash\\background.jpg", surface, true, 0);
    backdrop.SetPosition(0, 0);
}
