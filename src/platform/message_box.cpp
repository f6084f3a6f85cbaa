/*
 * Writes a message box to standard error as one line and answers it at once, so the caller never
 * waits for a user.
 */
#include "platform/message_box.h"

#include <cstdio>

#include "platform/text_encoding.h"

namespace platform {

MessageBoxAnswer CConsoleMessageBox::Show(const std::wstring& text, const std::wstring& caption,
                                          MessageBoxButtons buttons, MessageBoxIcon)
{
    // The icon argument is unnamed and leaves no trace in the output.
    const bool question = buttons == MessageBoxButtons::YesNo;
    std::fprintf(stderr, "%s: %s%s\n", ToUtf8(caption).c_str(), ToUtf8(text).c_str(),
                 question ? " (answered no)" : "");
    return question ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
}

}  // namespace platform
