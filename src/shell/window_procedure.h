#pragma once

#include "platform/window.h"

// The one window procedure of both windows: it hands input to the current screen. Mouse
// messages count only for the main window; key messages reach the screen from either window.
intptr_t WindowProcedure(platform::IWindow* window, platform::Message message,
                         platform::WParam wParam, platform::LParam lParam);

// The queue that a destroyed window posts its quit message to.
void SetQuitQueue(platform::IMessageQueue* queue);
