#pragma once

#include <SDL_keycode.h>

namespace platform {

// The virtual-key code (platform/key_map.h) for an SDL key, or 0 for a key the program has no
// code for.
int VirtualKeyFromSdl(SDL_Keycode key);

}  // namespace platform
