#include "shell/window_procedure.h"

#include "shell/globals.h"

namespace {
platform::IMessageQueue* quitQueue = nullptr;
}

void SetQuitQueue(platform::IMessageQueue* queue)
{
    quitQueue = queue;
}

intptr_t WindowProcedure(platform::IWindow* window, platform::Message message,
                         platform::WParam wParam, platform::LParam lParam)
{
    using platform::Message;
    CGameBase* screen = g_currentScreen.get();
    const bool forMainWindow = window == g_mainWindow && screen != nullptr;
    switch (message) {
        case Message::Destroy:
            if (quitQueue) quitQueue->PostQuit(0);
            return 0;
        case Message::KeyDown:
            if (screen) screen->OnKeyDown(static_cast<int>(wParam), 0, lParam);
            return 0;
        case Message::KeyUp:
            if (screen) screen->OnKeyUp(static_cast<int>(wParam), 0, lParam);
            return 0;
        case Message::MouseMove:
            if (forMainWindow) screen->OnMouseMove(wParam, lParam);
            return 0;
        // The right button acts as the left one on every screen.
        case Message::LeftDown:
        case Message::RightDown:
            if (forMainWindow) screen->OnMouseDown(wParam, lParam);
            return 0;
        case Message::LeftUp:
        case Message::RightUp:
            if (forMainWindow) screen->OnMouseUp(wParam, lParam);
            return 0;
        case Message::Other:
            return 0;
    }
    return 0;
}
