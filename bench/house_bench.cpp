// The cost of one frame of House (Update, Draw and the present step to the window's streaming
// texture) in each trial state, with the program's own pictures, against the 10 ms frame
// budget and a plain frame copy. The game is steered into each state on a fake clock, which
// then stands still while the frames are measured.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "fakes/fake_services.h"
#include "fakes/test_player.h"
#include "frame_reference.h"
#include "games/house.h"
#include "platform/graphics.h"
#include "platform/media_commands.h"
#include "platform/sdl_display.h"
#include "profiles/profile.h"

namespace {

namespace fs = std::filesystem;

void BM_HouseFrame(benchmark::State& state)
{
    const int trialState = static_cast<int>(state.range(0));
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no SDL video driver");
        return;
    }
    const fs::path previous = fs::current_path();
    const fs::path profiles =
        fs::temp_directory_path() / ("tavlora_house_bench_" + std::to_string(getpid()));
    fs::create_directories(profiles);
    fs::current_path(TAVLORA_TEST_DATA_DIR);
    {
        CFakeServices services;
        platform::CMixerMediaCommands media(platform::CMixerMediaCommands::Output::Silent);
        platform::CScopedServices mediaScope(platform::SServices{.media = &media});
        platform::CSdlDisplay display;
        if (!display.Create(L"Tavlora", L"")) {
            state.SkipWithError("no window");
        } else {
            display.SetScaled(true);
            display.Show();
            platform::CPicture backBitmap(platform::kFrameWidth, platform::kFrameHeight);
            platform::CSurface backSurface(backBitmap);
            platform::CSurface windowSurface(display);
            CProfile profile;
            profile.folder = profiles.wstring() + L"/";
            profile.name = L"Bench";
            profile.level = L"2";
            profile.gameSpan[SCREEN_HOUSE] = 6;
            CHouse house;
            house.Init(&backSurface, &windowSurface, &backBitmap, &profile);
            CTestPlayer player(house, services.clock);
            if (trialState != CGameBase::Idle) {
                player.ClickCentre(house.StartButton());
                player.RunUntilState(trialState == CGameBase::Correct ? CGameBase::Answering
                                                                      : trialState);
            }
            if (trialState == CGameBase::Answering || trialState == CGameBase::Correct) {
                player.RunUntil([] { return false; }, 2.0);  // the windows fully open
            }
            if (trialState == CGameBase::Correct) {
                player.Answer(true);
            }
            if (house.CurrentTrialState() != trialState) {
                state.SkipWithError("the trial did not reach the state");
            }
            house.Update();
            house.Draw();
            const double start = ThreadMicros();
            for (auto _ : state) {
                house.Update();
                house.Draw();
            }
            const double frameMicros =
                (ThreadMicros() - start) /
                static_cast<double>(std::max<int64_t>(1, state.iterations()));
            const double copyMicros = MeasureFrameCopyMicros();
            state.counters["frame_us"] = frameMicros;
            state.counters["copy_us"] = copyMicros;
            state.counters["frame_per_copy"] = frameMicros / copyMicros;
            state.counters["budget_share"] = frameMicros / 10000.0;  // of the 10 ms frame
        }
    }
    fs::current_path(previous);
    std::error_code error;
    fs::remove_all(profiles, error);
    SDL_Quit();
}

// Idle, Presenting, Answering (windows open), Correct (the windows shutting).
BENCHMARK(BM_HouseFrame)
    ->Arg(CGameBase::Idle)
    ->Arg(CGameBase::Presenting)
    ->Arg(CGameBase::Answering)
    ->Arg(CGameBase::Correct)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
