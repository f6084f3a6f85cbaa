#include "platform/message_box.h"

#include <SDL.h>

#include "platform/text_encoding.h"

namespace platform {

MessageBoxAnswer CSdlMessageBox::Show(const std::wstring& text, const std::wstring& caption,
                                      MessageBoxButtons buttons, MessageBoxIcon icon)
{
    const std::string message = ToUtf8(text);
    const std::string title = ToUtf8(caption);
    constexpr int kDefault =
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    // Enter and Escape both answer with the default button, which is "no" for questions.
    const SDL_MessageBoxButtonData yesNo[] = {
        {kDefault, static_cast<int>(MessageBoxAnswer::No), "No"},
        {0, static_cast<int>(MessageBoxAnswer::Yes), "Yes"},
    };
    const SDL_MessageBoxButtonData ok[] = {
        {kDefault, static_cast<int>(MessageBoxAnswer::Ok), "OK"}};
    Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
    if (icon == MessageBoxIcon::Error) flags = SDL_MESSAGEBOX_ERROR;
    if (icon == MessageBoxIcon::Warning) flags = SDL_MESSAGEBOX_WARNING;
    const bool question = buttons == MessageBoxButtons::YesNo;
    const SDL_MessageBoxData data = {flags,
                                     static_cast<SDL_Window*>(window),
                                     title.c_str(),
                                     message.c_str(),
                                     question ? 2 : 1,
                                     question ? yesNo : ok,
                                     nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) {
        return question ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
    }
    return static_cast<MessageBoxAnswer>(pressed);
}

}  // namespace platform
