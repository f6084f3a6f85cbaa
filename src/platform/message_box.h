#pragma once

#include <string>

namespace platform {

enum class MessageBoxButtons { Ok, YesNo };
enum class MessageBoxIcon { None, Information, Question, Warning, Error };
enum class MessageBoxAnswer { Ok, Yes, No };

// Modal message boxes owned by the main window. Yes/no questions default to "no": Enter and
// Escape both answer with the default button.
class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual MessageBoxAnswer Show(const std::wstring& text, const std::wstring& caption,
                                  MessageBoxButtons buttons, MessageBoxIcon icon) = 0;
};

// The answer without asking: "no" for questions, "ok" otherwise (headless runs).
class CDefaultMessageBox : public IMessageBox {
public:
    MessageBoxAnswer Show(const std::wstring&, const std::wstring&, MessageBoxButtons buttons,
                          MessageBoxIcon) override
    {
        return buttons == MessageBoxButtons::YesNo ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
    }
};

// SDL_ShowMessageBox, parented to the program's window when one is given.
class CSdlMessageBox : public IMessageBox {
public:
    explicit CSdlMessageBox(void* sdlWindow) : window(sdlWindow) {}
    MessageBoxAnswer Show(const std::wstring& text, const std::wstring& caption,
                          MessageBoxButtons buttons, MessageBoxIcon icon) override;

private:
    void* window;
};

}  // namespace platform
