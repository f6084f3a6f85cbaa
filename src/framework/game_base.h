#pragma once

#include <string>

#include "framework/screen_id.h"
#include "platform/graphics.h"
#include "platform/window.h"

class CProfile;

// The base class of every screen. The shell drives the current screen with the input
// operations, Update and Draw; a screen leaves by answering Update with another screen id.
// The surfaces, the back bitmap and the profile are borrowed from the shell.
class CGameBase {
public:
    CGameBase() = default;
    virtual ~CGameBase() = default;
    CGameBase(const CGameBase&) = delete;
    CGameBase& operator=(const CGameBase&) = delete;

    virtual int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                     platform::CPicture* bitmap, CProfile* currentProfile);
    // The next screen id, or SCREEN_STAY.
    virtual int Update();
    virtual void UpdateHover() {}
    // Composes the whole frame in the back bitmap and ends with the present step.
    virtual int Draw() = 0;
    virtual int OnMouseDown(platform::WParam wParam, platform::LParam lParam);
    virtual int OnMouseUp(platform::WParam wParam, platform::LParam lParam);
    virtual int OnMouseMove(platform::WParam wParam, platform::LParam lParam);
    virtual int OnKeyDown(int virtualKey, int unused, platform::LParam lParam);
    virtual int OnKeyUp(int virtualKey, int unused, platform::LParam lParam);
    virtual void NextTrial() {}
    virtual void OnTrialCorrect() {}
    virtual void OnTrialWrong() {}

    // Set by the registry right after construction (the splash screen gets no window).
    void SetWindow(platform::IWindow* mainWindow) { window = mainWindow; }
    void SetGfxFolder(const std::wstring& folder) { gfxFolder = folder; }
    const std::wstring& GfxFolder() const { return gfxFolder; }
    int ScreenNumber() const { return screenId; }

protected:
    // Stores the four objects every screen's Init receives.
    void StoreContext(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                      platform::CPicture* bitmap, CProfile* currentProfile);
    // The present step that ends every Draw: the back bitmap onto the window surface.
    void Present();

    platform::CSurface* backGraphics = nullptr;
    platform::CSurface* windowGraphics = nullptr;
    platform::CPicture* backBitmap = nullptr;
    platform::IWindow* window = nullptr;
    CProfile* profile = nullptr;
    std::wstring gfxFolder = L"gfx\\";
    int lastMouseX = 0;
    int lastMouseY = 0;

    int screenId = 0;
    int nextScreen = SCREEN_STAY;
    int keyHeld = 0;
};
