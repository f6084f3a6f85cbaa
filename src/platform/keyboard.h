#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text typed with the keyboard's layout and input method arrives as text messages while text
// input is on; the program switches it on while a text field has the focus.
void SetTextInput(bool on);

// The modifier keys held now.
bool ShiftHeld();
bool ControlHeld();

// The desktop's clipboard. Without one (headless runs) the text stays within the program.
std::wstring ClipboardText();
void SetClipboardText(std::wstring_view text);

}  // namespace platform
