#pragma once

#include <string>

namespace platform {

enum class MessageBoxButtons { Ok, YesNo };
enum class MessageBoxIcon { None, Information, Question, Warning, Error };
enum class MessageBoxAnswer { Ok, Yes, No };

// Modal message boxes owned by the main window. Yes/no questions default to "no".
class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual MessageBoxAnswer Show(const std::wstring& text, const std::wstring& caption,
                                  MessageBoxButtons buttons, MessageBoxIcon icon) = 0;
};

// Before the program has a frame to draw a box in: the message goes to standard error and the
// default answer is given, "no" for questions and "OK" otherwise.
class CConsoleMessageBox : public IMessageBox {
public:
    MessageBoxAnswer Show(const std::wstring& text, const std::wstring& caption,
                          MessageBoxButtons buttons, MessageBoxIcon icon) override;
};

}  // namespace platform
