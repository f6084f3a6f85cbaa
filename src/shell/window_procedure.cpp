/*
 * Offers key and button presses to the text fields first and passes on to the current screen only
 * those they don't take. Destroying a window posts a quit instead, provided SetQuitQueue has run
 * before. Every message returns 0, handled or not.
 */
#include "shell/window_procedure.h"

#include "media/text_field.h"
#include "platform/keyboard.h"
#include "shell/globals.h"

namespace {
// Not owned here: the queue must stay alive until the last Destroy message, or be set back to
// null.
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
    // Includes the null test, so the mouse cases use screen without testing it again.
    const bool forMainWindow = window == g_mainWindow && screen != nullptr;
    switch (message) {
        case Message::Destroy:
            if (quitQueue) quitQueue->PostQuit(0);
            return 0;
        // A text field with the focus takes the keys before the screen.
        case Message::KeyDown:
            if (CTextFields::KeyDown(static_cast<int>(wParam), platform::ShiftHeld(),
                                     platform::ControlHeld())) {
                return 0;
            }
            if (screen) screen->OnKeyDown(static_cast<int>(wParam), 0, lParam);
            return 0;
        case Message::Text:
            // For this message lParam carries a pointer to wide text; zero is skipped.
            if (lParam) CTextFields::TextTyped(reinterpret_cast<const wchar_t*>(lParam));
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
            // The order matters: a click outside the main window never reaches the text fields.
            if (forMainWindow &&
                !CTextFields::MouseDown(platform::PositionX(lParam), platform::PositionY(lParam),
                                        (wParam & platform::kShiftBit) != 0)) {
                screen->OnMouseDown(wParam, lParam);
            }
            return 0;
        case Message::LeftUp:
        case Message::RightUp:
            // Releases skip the text fields, so the screen may get one whose press a field took.
            if (forMainWindow) screen->OnMouseUp(wParam, lParam);
            return 0;
        case Message::Other:
            return 0;
    }
    return 0;
}
