#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "fakes/fake_services.h"
#include "framework/game_base.h"
#include "platform/graphics.h"
#include "platform/media_commands.h"
#include "platform/sdl_display.h"
#include "profiles/profile.h"

// What a screen needs to run frame after frame as in the program: the data set as the working
// folder, the fake services (the clock stands still while frames are measured), silent media,
// the window on SDL's offscreen driver, the back bitmap and the window surface, and a profile
// in a folder of its own. With presented false the frame goes to a second picture instead of
// the window, which shows what a screen's own drawing costs apart from the upload and scaling.
// Recorded frames are drawn as the program draws them: painted and presented only where they
// changed; otherwise every frame is painted and presented whole.
class CScreenBench {
public:
    CScreenBench(benchmark::State& state, bool presented, bool recorded = false);
    ~CScreenBench();
    CScreenBench(const CScreenBench&) = delete;
    CScreenBench& operator=(const CScreenBench&) = delete;

    bool Ready() const { return ready; }
    // Init of the screen with the bench's surfaces and profile.
    void Init(CGameBase& screen);
    // Measures Update and Draw of the screen and reports the frame with the counters of
    // ReportFrameMicros; betweenFrames runs before each frame (and is measured with it).
    void MeasureFrames(benchmark::State& state, CGameBase& screen,
                       const std::function<void()>& betweenFrames = {});

    CProfile profile;

private:
    struct SFolders {
        SFolders();
        ~SFolders();
        std::filesystem::path previous, profiles;
    };

    bool sdlStarted = false;
    SFolders folders;
    CFakeServices fakes;

public:
    CFakeClock& clock = fakes.clock;

private:
    // Made once SDL runs, and let go of before it stops.
    std::unique_ptr<platform::CMixerMediaCommands> media;
    std::unique_ptr<platform::CScopedServices> mediaScope;
    std::unique_ptr<platform::CSdlDisplay> display;
    platform::CPicture backBitmap{platform::kFrameWidth, platform::kFrameHeight};
    platform::CSurface backSurface{backBitmap};
    platform::CPicture windowPicture{platform::kFrameWidth, platform::kFrameHeight};
    std::unique_ptr<platform::CSurface> windowSurface;
    bool ready = false;
};
