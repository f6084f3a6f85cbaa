#include "shell/main_loop.h"

#include "platform/services.h"
#include "shell/globals.h"
#include "shell/window_procedure.h"

CMainLoop::CMainLoop(platform::IMessageQueue& messageQueue, const SScreenContext& screenContext,
                     const CScreenRegistry& screenRegistry, int framePeriodMilliseconds)
    : queue(messageQueue),
      context(screenContext),
      registry(screenRegistry),
      framePeriodMs(framePeriodMilliseconds)
{
    frameTimer.Reset();
    frameTimer.Start();
}

int CMainLoop::Run()
{
    while (Pass()) {}
    // A loop ended by a screen number outside the table exits with 0, like a closed window.
    return quitReceived ? queue.QuitCode() : 0;
}

bool CMainLoop::Pass()
{
    platform::SMessage message;
    switch (queue.Peek(message)) {
        case platform::PeekResult::Quit:
            quitReceived = true;
            return false;
        case platform::PeekResult::Message:
            WindowProcedure(message.window, message.message, message.wParam, message.lParam);
            break;
        case platform::PeekResult::Empty:
            break;
    }

    bool running = true;
    if (g_currentScreen) {
        const int next = g_currentScreen->Update();
        if (next == SCREEN_STAY) {
            g_currentScreen->Draw();
        } else {
            platform::Cursor().SetShape(platform::CursorShape::Wait);
            if (registry.CreateScreen(next)) {
                g_currentScreen->Init(context.backSurface, context.windowSurface,
                                      context.backBitmap, context.profile);
            } else {
                running = false;
            }
            platform::Cursor().SetShape(platform::CursorShape::Arrow);
        }
    }
    if (!g_fullFrameRate) {
        Pace(framePeriodMs);
    } else if (fullRatePeriodMs > 0) {
        Pace(fullRatePeriodMs);
    }
    return running;
}

void CMainLoop::Pace(int periodMs)
{
    // The interval is converted to milliseconds before it is taken from the period, and the
    // timer restarts after the sleep, so that the next interval measures only the work of
    // the next pass. Measuring across the sleep would make every other frame skip its sleep.
    frameTimer.Tick();
    const double intervalMs = frameTimer.Delta() * 1000.0;
    if (intervalMs < periodMs) {
        const auto sleepMs = static_cast<uint32_t>(periodMs - intervalMs);
        if (sleepMs > 0) {
            platform::Clock().Sleep(sleepMs);
        }
    }
    frameTimer.Resync();
}
