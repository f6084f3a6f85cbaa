/*
 * Puts SDL's text input switch, modifier state and clipboard behind wide-string functions. Copied
 * text is also kept in a local string, which a paste returns when SDL's video part is not running
 * or its clipboard gives no text.
 */
#include "platform/keyboard.h"

#include <SDL.h>

#include "platform/text_encoding.h"

namespace platform {

namespace {

std::wstring& LocalClipboard()
{
    static std::wstring text;
    return text;
}

}  // namespace

void SetTextInput(bool on)
{
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool ShiftHeld()
{
    return (SDL_GetModState() & KMOD_SHIFT) != 0;
}

bool ControlHeld()
{
    return (SDL_GetModState() & KMOD_CTRL) != 0;
}

std::wstring ClipboardText()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        if (text) {
            std::wstring wide = FromUtf8(text);
            // SDL allocated this string, so SDL_free has to release it.
            SDL_free(text);
            return wide;
        }
    }
    return LocalClipboard();
}

void SetClipboardText(std::wstring_view text)
{
    LocalClipboard() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetClipboardText(ToUtf8(text).c_str());
    }
}

}  // namespace platform
