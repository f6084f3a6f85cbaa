#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The window messages the program handles. Mouse messages carry the button and modifier bits
// in wParam and the client position in lParam (x in the low 16 bits, y in the high 16 bits,
// each signed); key messages carry the virtual-key code in wParam and the repeat count and
// scan code in lParam.
enum class Message {
    Destroy,
    KeyDown,
    KeyUp,
    MouseMove,
    LeftDown,
    RightDown,
    LeftUp,
    RightUp,
    // Text typed with the keyboard's layout and input method; lParam points to the text
    // (UTF-16, zero-terminated), valid while the message is handled.
    Text,
    Other
};

using WParam = uintptr_t;
using LParam = intptr_t;

// Button and modifier bits of a mouse message's wParam.
constexpr WParam kLeftButtonBit = 0x0001;
constexpr WParam kRightButtonBit = 0x0002;
constexpr WParam kShiftBit = 0x0004;
constexpr WParam kControlBit = 0x0008;

constexpr LParam MakePositionParam(int x, int y)
{
    return static_cast<LParam>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) |
                               static_cast<uint16_t>(x));
}
constexpr int PositionX(LParam lParam)
{
    return static_cast<int16_t>(lParam & 0xffff);
}
constexpr int PositionY(LParam lParam)
{
    return static_cast<int16_t>((lParam >> 16) & 0xffff);
}

class IWindow;
using WindowProcedure = std::function<intptr_t(IWindow* window, Message message, WParam, LParam)>;

// A window of the program: the 800x600 main window or the black backdrop behind it.
class IWindow {
public:
    virtual ~IWindow() = default;
    // Moves the mouse cursor to a position in this window's client coordinates.
    virtual void WarpCursor(int clientX, int clientY) = 0;
    // Delivers a message synchronously to the window procedure, as the key navigator's press
    // needs: it arrives in the current screen before Send returns.
    virtual intptr_t Send(Message message, WParam wParam, LParam lParam) = 0;
};

}  // namespace platform

namespace platform {

// One message taken from the queue, addressed to a window.
struct SMessage {
    IWindow* window = nullptr;
    Message message = Message::Other;
    WParam wParam = 0;
    LParam lParam = 0;
    std::wstring text;  // of a Text message
};

enum class PeekResult { Empty, Message, Quit };

// The program's message queue: messages are taken one at a time; a posted quit ends the loop.
class IMessageQueue {
public:
    virtual ~IMessageQueue() = default;
    virtual PeekResult Peek(SMessage& message) = 0;
    virtual void PostQuit(int exitCode) = 0;
    virtual int QuitCode() const = 0;
};

}  // namespace platform
