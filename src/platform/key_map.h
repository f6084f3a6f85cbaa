#pragma once

namespace platform {

// Virtual-key codes of the keys the program handles, as the screens compare them.
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19,
              Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36, Left = 37,
              Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, Digit0 = 48, LetterA = 65,
              Numpad0 = 96, Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111,
              F1 = 112, F2 = 113, F3 = 114, OemPlus = 187, OemComma = 188, OemMinus = 189,
              OemPeriod = 190;
}  // namespace vk

}  // namespace platform
