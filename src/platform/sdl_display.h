#pragma once

#include <SDL.h>

#include <string>

#include "platform/cursor.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace platform {

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;

// The program's one SDL window. It covers the whole display in black and shows the 800x600
// frame in it: scaled to fit with its aspect kept, or 1:1 and centred when the program runs
// windowed. The frame is the main window of the program; the black area around it is the
// backdrop ("back window"), whose mouse events no screen sees.
class CSdlDisplay final : public IMessageQueue, public IPresenter {
public:
    CSdlDisplay() = default;
    ~CSdlDisplay() override;
    CSdlDisplay(const CSdlDisplay&) = delete;
    CSdlDisplay& operator=(const CSdlDisplay&) = delete;

    // Makes the window (hidden) with its title and icon; false when SDL cannot.
    bool Create(const std::wstring& title, std::wstring_view iconPath);
    void SetProcedure(WindowProcedure procedure) { windowProcedure = std::move(procedure); }

    IWindow* MainWindow() { return &mainWindow; }
    IWindow* BackWindow() { return &backWindow; }
    ICursor& Cursor() { return cursor; }
    SDL_Window* Native() const { return window; }

    // Scaled full-screen presentation (true) or the 1:1 frame on the backdrop (false).
    void SetScaled(bool scaledToFit);
    void Show();
    // Leaves full screen and hides the window, returning the desktop as it was.
    void Restore();
    void ScreenSize(int& width, int& height) const;

    // Window coordinates of the frame's rectangle.
    SDL_Rect FrameRect() const;

    PeekResult Peek(SMessage& message) override;
    void PostQuit(int exitCode) override;
    int QuitCode() const override { return quitCode; }
    void Present(const CPicture& frame) override;

private:
    class CWindowPart final : public IWindow {
    public:
        CWindowPart(CSdlDisplay& owner, bool isFrame) : display(owner), frame(isFrame) {}
        void WarpCursor(int clientX, int clientY) override;
        intptr_t Send(Message message, WParam wParam, LParam lParam) override;

    private:
        CSdlDisplay& display;
        bool frame;
    };

    class CSdlCursor final : public CCounterCursor {
    public:
        ~CSdlCursor() override;
        void SetShape(CursorShape shape) override;
        int Show(bool show) override;

    private:
        SDL_Cursor* cursors[3] = {nullptr, nullptr, nullptr};
    };

    bool Translate(const SDL_Event& event, SMessage& message);
    void FitWindowToScreen();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    CWindowPart mainWindow{*this, true};
    CWindowPart backWindow{*this, false};
    CSdlCursor cursor;
    WindowProcedure windowProcedure;
    bool scaled = true;
    bool quitPosted = false;
    int quitCode = 0;
};

}  // namespace platform
