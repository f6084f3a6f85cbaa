/*
 * Builds the surroundings a game screen needs, then times its frames. The constructor brings up
 * SDL, silent media and an offscreen window in that order, and Ready turns true only if each step
 * that can report failure succeeds. Init then hands the screen the surfaces and the profile, and
 * must come before MeasureFrames, which calls Update and Draw in turn.
 */
#include "screen_bench.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "frame_reference.h"

namespace fs = std::filesystem;

CScreenBench::SFolders::SFolders()
{
    // Read before the working folder changes below, since the destructor returns to it.
    previous = fs::current_path();
    profiles = fs::temp_directory_path() / ("tavlora_bench_" + std::to_string(getpid()));
    fs::create_directories(profiles);
    fs::current_path(TAVLORA_TEST_DATA_DIR);
}

CScreenBench::SFolders::~SFolders()
{
    std::error_code error;
    fs::current_path(previous, error);
    fs::remove_all(profiles, error);
}

CScreenBench::CScreenBench(benchmark::State& state, bool presented, bool recorded)
{
    backSurface.SetRecording(recorded);
    // SDL picks its video driver in SDL_Init, so this has to be set first.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no SDL video driver");
        return;
    }
    // Set before the window is tried, so SDL is shut down even if Create fails.
    sdlStarted = true;
    media = std::make_unique<platform::CMixerMediaCommands>(
        platform::CMixerMediaCommands::Output::Silent);
    mediaScope =
        std::make_unique<platform::CScopedServices>(platform::SServices{.media = media.get()});
    display = std::make_unique<platform::CSdlDisplay>();
    if (!display->Create(L"Tavlora", L"")) {
        state.SkipWithError("no window");
        return;
    }
    display->SetScaled(true);
    display->Show();
    windowSurface = presented ? std::make_unique<platform::CSurface>(*display)
                              : std::make_unique<platform::CSurface>(windowPicture);
    profile.folder = folders.profiles.wstring() + L"/";
    profile.name = L"Bench";
    ready = true;
}

CScreenBench::~CScreenBench()
{
    // The surface goes before the display it was made on, the scope before the media it points to,
    // and all of them before SDL_Quit.
    windowSurface.reset();
    display.reset();
    mediaScope.reset();
    media.reset();
    if (sdlStarted) {
        SDL_Quit();
    }
}

void CScreenBench::Init(CGameBase& screen)
{
    screen.Init(&backSurface, windowSurface.get(), &backBitmap, &profile);
}

void CScreenBench::MeasureFrames(benchmark::State& state, CGameBase& screen,
                                 const std::function<void()>& betweenFrames)
{
    // One frame outside the timing takes the work done only on a first draw.
    screen.Update();
    screen.Draw();
    const double start = ThreadMicros();
    for (auto _ : state) {
        if (betweenFrames) betweenFrames();
        screen.Update();
        screen.Draw();
    }
    const double frameMicros =
        (ThreadMicros() - start) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    ReportFrameMicros(state, "frame_us", frameMicros);
}
