#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/cursor.h"
#include "platform/graphics.h"
#include "platform/window.h"

namespace platform {

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;

// SDL itself (video, events, timers) for the program's run: started by Start, shut down when
// the object goes, after everything made with it.
class CSdlLibrary {
public:
    CSdlLibrary() = default;
    ~CSdlLibrary();
    CSdlLibrary(const CSdlLibrary&) = delete;
    CSdlLibrary& operator=(const CSdlLibrary&) = delete;

    bool Start();
    // Why the last SDL call failed, for the message on standard error.
    static std::string LastError();

private:
    bool started = false;
};

// Where a pointer at a window position is on the 800x600 frame shown at frameRect (window
// coordinates).
struct SFramePoint {
    bool inside = false;  // on the frame itself, not on the backdrop around it
    // The frame pixel under the pointer; on the backdrop, the nearest pixel of the frame's edge.
    int x = 0, y = 0;
};
SFramePoint FramePointAt(const SDL_Rect& frameRect, int windowX, int windowY);

// The program's one SDL window. It covers the whole display in black and shows the 800x600
// frame in it: scaled to fit with its aspect kept, or 1:1 and centred when the program runs
// windowed. The frame is the main window of the program; the black area around it is the
// backdrop ("back window"), whose clicks no screen sees. The pointer moving over the backdrop
// moves along the frame's edge instead, so that what follows the pointer (the reward game's
// pad) follows it right to the edge.
//
// The frame is written straight into the window's own pixels (the windowing system's shared
// memory image where there is one) and only the rectangles that changed are handed on: no
// texture upload, no renderer, no full-window clear. Scaling takes the nearest frame pixel of
// each screen pixel's centre. The black backdrop is painted when the window first shows and
// whenever the windowing system lost the window's contents.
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
    // Shows the window over the whole display, at once.
    void Show();
    // Makes the shown window a full-screen window of the desktop, so that panels and docks
    // stay behind it. Without a window manager SDL waits 100 ms for an answer that never
    // comes, so the program asks only after its first frame is on the screen.
    void EnterFullScreen();
    // Leaves full screen and hides the window, returning the desktop as it was.
    void Restore();
    void ScreenSize(int& width, int& height) const;

    // Window coordinates of the frame's rectangle.
    SDL_Rect FrameRect() const;

    PeekResult Peek(SMessage& message) override;
    void PostQuit(int exitCode) override;
    int QuitCode() const override { return quitCode; }
    void Present(const CPicture& frame, const std::vector<SRect>& changed) override;
    // The display's refresh rate in frames a second (60 when the system does not tell).
    int RefreshRate() const;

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
    // The screen pixels of the frame's rectangle r, written from the frame; false when the
    // window has no pixels of a format this can write.
    SDL_Rect CopyToWindow(SDL_Surface* target, const CPicture& frame, const SRect& r);

    SDL_Window* window = nullptr;
    // For each screen column (row) of the frame's rectangle, the frame column (row) it shows.
    std::vector<int> columnSource;
    std::vector<int> rowSource;
    SDL_Rect mappedFrame{0, 0, 0, 0};
    bool wholeWindow = true;  // the next present paints the backdrop and the whole frame
    CWindowPart mainWindow{*this, true};
    CWindowPart backWindow{*this, false};
    CSdlCursor cursor;
    WindowProcedure windowProcedure;
    bool scaled = true;
    bool quitPosted = false;
    int quitCode = 0;
};

}  // namespace platform
