#pragma once

namespace platform {
class CSdlDisplay;
}

// The display mode. The program never changes the monitor's mode (which can leave a desktop in
// 800x600 after a crash): "switching to 800x600" shows the frame scaled to fill the screen,
// and running windowed shows it 1:1 on the black backdrop. Restore returns the desktop.
class CDisplayMode {
public:
    void SetWindow(platform::CSdlDisplay* display) { window = display; }
    // Places the frame at width x height in the middle of the screen.
    void Centre(int width, int height);
    bool SetMode(int width, int height, int bitsPerPixel, bool noRefreshRate);
    void Restore();

private:
    platform::CSdlDisplay* window = nullptr;
};
