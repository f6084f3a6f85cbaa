// The cost of one frame of House (Update, Draw and the present step to the window's streaming
// texture) in each trial state, with the program's own pictures, against the 10 ms frame
// budget and a plain frame copy. The game is steered into each state on a fake clock, which
// then stands still while the frames are measured.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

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
    const bool presented = state.range(1) != 0;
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
            // Without the present step the frame goes to a second picture, which shows what
            // the game's own drawing costs apart from the upload and scaling.
            platform::CPicture windowPicture(platform::kFrameWidth, platform::kFrameHeight);
            std::unique_ptr<platform::CSurface> windowSurface =
                presented ? std::make_unique<platform::CSurface>(display)
                          : std::make_unique<platform::CSurface>(windowPicture);
            CProfile profile;
            profile.folder = profiles.wstring() + L"/";
            profile.name = L"Bench";
            profile.level = L"2";
            profile.gameSpan[SCREEN_HOUSE] = 6;
            CHouse house;
            house.Init(&backSurface, windowSurface.get(), &backBitmap, &profile);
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
            ReportFrameMicros(state, "frame_us", frameMicros);
        }
    }
    fs::current_path(previous);
    std::error_code error;
    fs::remove_all(profiles, error);
    SDL_Quit();
}

// Idle, Presenting, Answering (windows open), Correct (the windows shutting); with the present
// step scaled to the screen (1) and without it (0).
BENCHMARK(BM_HouseFrame)
    ->ArgsProduct({{CGameBase::Idle, CGameBase::Presenting, CGameBase::Answering,
                    CGameBase::Correct},
                   {1, 0}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
