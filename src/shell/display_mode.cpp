#include "shell/display_mode.h"

#include "platform/sdl_display.h"

void CDisplayMode::Centre(int width, int height)
{
    // The display computes the frame's place from the screen size each frame; only the
    // program's own frame size can be shown.
    (void)width;
    (void)height;
}

bool CDisplayMode::SetMode(int width, int height, int bitsPerPixel, bool noRefreshRate)
{
    (void)bitsPerPixel;
    (void)noRefreshRate;
    if (!window || width != platform::kFrameWidth || height != platform::kFrameHeight) {
        return false;
    }
    window->SetScaled(true);
    return true;
}

void CDisplayMode::Restore()
{
    if (window) {
        window->Restore();
    }
}
