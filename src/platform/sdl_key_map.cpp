/*
 * Turns an SDL key code into the program's virtual-key code. Contiguous runs of keys are converted
 * by their offset from the first key of the run, and the rest are looked up by a linear search of
 * a constant table. The code holds no state, so calls may come in any order.
 */
#include "platform/sdl_key_map.h"

#include "platform/key_map.h"

#include <array>

namespace platform {

namespace {

// Several SDL keys may share one virtual key, as left and right Shift do, so the mapping cannot be
// reversed.
struct SKeyMapping {
    SDL_Keycode sdl;
    int virtualKey;
};

// The one table from SDL keys to virtual-key codes; letters, digits and function keys are
// ranges and are handled below it.
constexpr std::array kKeyTable = {
    SKeyMapping{SDLK_BACKSPACE, vk::Back},
    SKeyMapping{SDLK_TAB, vk::Tab},
    SKeyMapping{SDLK_RETURN, vk::Return},
    SKeyMapping{SDLK_KP_ENTER, vk::Return},
    SKeyMapping{SDLK_LSHIFT, vk::Shift},
    SKeyMapping{SDLK_RSHIFT, vk::Shift},
    SKeyMapping{SDLK_LCTRL, vk::Control},
    SKeyMapping{SDLK_RCTRL, vk::Control},
    SKeyMapping{SDLK_LALT, vk::Menu},
    SKeyMapping{SDLK_RALT, vk::Menu},
    SKeyMapping{SDLK_PAUSE, vk::Pause},
    SKeyMapping{SDLK_ESCAPE, vk::Escape},
    SKeyMapping{SDLK_SPACE, vk::Space},
    SKeyMapping{SDLK_PAGEUP, vk::Prior},
    SKeyMapping{SDLK_PAGEDOWN, vk::Next},
    SKeyMapping{SDLK_END, vk::End},
    SKeyMapping{SDLK_HOME, vk::Home},
    SKeyMapping{SDLK_LEFT, vk::Left},
    SKeyMapping{SDLK_UP, vk::Up},
    SKeyMapping{SDLK_RIGHT, vk::Right},
    SKeyMapping{SDLK_DOWN, vk::Down},
    SKeyMapping{SDLK_INSERT, vk::Insert},
    SKeyMapping{SDLK_DELETE, vk::Delete},
    SKeyMapping{SDLK_KP_MULTIPLY, vk::Multiply},
    SKeyMapping{SDLK_KP_PLUS, vk::Add},
    SKeyMapping{SDLK_KP_MINUS, vk::Subtract},
    SKeyMapping{SDLK_KP_PERIOD, vk::Decimal},
    SKeyMapping{SDLK_KP_DIVIDE, vk::Divide},
    SKeyMapping{SDLK_PLUS, vk::OemPlus},
    SKeyMapping{SDLK_EQUALS, vk::OemPlus},
    SKeyMapping{SDLK_COMMA, vk::OemComma},
    SKeyMapping{SDLK_MINUS, vk::OemMinus},
    SKeyMapping{SDLK_PERIOD, vk::OemPeriod},
    SKeyMapping{SDLK_KP_0, vk::Numpad0 + 0},
    SKeyMapping{SDLK_KP_1, vk::Numpad0 + 1},
    SKeyMapping{SDLK_KP_2, vk::Numpad0 + 2},
    SKeyMapping{SDLK_KP_3, vk::Numpad0 + 3},
    SKeyMapping{SDLK_KP_4, vk::Numpad0 + 4},
    SKeyMapping{SDLK_KP_5, vk::Numpad0 + 5},
    SKeyMapping{SDLK_KP_6, vk::Numpad0 + 6},
    SKeyMapping{SDLK_KP_7, vk::Numpad0 + 7},
    SKeyMapping{SDLK_KP_8, vk::Numpad0 + 8},
    SKeyMapping{SDLK_KP_9, vk::Numpad0 + 9},
};

}  // namespace

int VirtualKeyFromSdl(SDL_Keycode key)
{
    // SDL numbers the letters consecutively, so the offset carries over: SDLK_c is 2 past SDLK_a
    // and gives LetterA + 2.
    if (key >= SDLK_a && key <= SDLK_z) {
        return vk::LetterA + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return vk::Digit0 + (key - SDLK_0);
    }
    // Relies on SDL numbering F1 to F12 without gaps; F13 and above fall through to the table,
    // which has no entry for them.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return vk::F1 + (key - SDLK_F1);
    }
    // The first match wins, so a second entry for the same SDL key would have no effect.
    for (const SKeyMapping& mapping : kKeyTable) {
        if (mapping.sdl == key) {
            return mapping.virtualKey;
        }
    }
    return 0;
}

}  // namespace platform
