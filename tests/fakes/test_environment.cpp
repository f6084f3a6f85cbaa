// The unit tests run headless wherever they are started: SDL's dummy video and audio drivers
// (the audio driver still plays at real-time pace) and GSettings in memory, unless the
// environment already chooses otherwise.
#include <cstdlib>

namespace {

const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("GSETTINGS_BACKEND", "memory", 0);
    return true;
}();

}  // namespace
