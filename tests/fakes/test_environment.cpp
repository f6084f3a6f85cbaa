// The unit tests run headless wherever they are started: SDL's dummy video and audio drivers
// (the audio driver still plays at real-time pace) and GSettings in memory, unless the
// environment already chooses otherwise. A file dialog that a test did not script answers as
// cancelled instead of opening on the desktop.
#include <cstdlib>

#include "platform/file_dialog.h"
#include "platform/services.h"

namespace {

const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("GSETTINGS_BACKEND", "memory", 0);
    static platform::CNoFileDialog cancelled;
    platform::Services().fileDialog = &cancelled;
    return true;
}();

}  // namespace
