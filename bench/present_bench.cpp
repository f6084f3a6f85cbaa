// The present step: the finished back bitmap uploaded to the window's streaming texture and
// shown, scaled to the screen. Measured through SDL's offscreen driver, which runs the same
// software renderer as a desktop without a GPU.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "frame_reference.h"
#include "platform/graphics.h"
#include "platform/sdl_display.h"

namespace {

void BM_PresentStep(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no SDL video driver");
        return;
    }
    {
        platform::CSdlDisplay display;
        if (!display.Create(L"Tavlora", L"")) {
            state.SkipWithError("no window");
        } else {
            display.SetScaled(state.range(0) != 0);
            display.Show();
            platform::CPicture frame(platform::kFrameWidth, platform::kFrameHeight);
            platform::CSurface surface(frame);
            surface.Clear(0xff1d4e89);
            display.Present(frame, {{0, 0, platform::kFrameWidth, platform::kFrameHeight}});

            const double start = ThreadMicros();
            for (auto _ : state) {
                display.Present(frame, {{0, 0, platform::kFrameWidth, platform::kFrameHeight}});
            }
            const double presentMicros =
                (ThreadMicros() - start) /
                static_cast<double>(std::max<int64_t>(1, state.iterations()));
            ReportFrameMicros(state, "present_us", presentMicros);
        }
    }
    SDL_Quit();
}
// 0: the frame 1:1 (option "window"), 1: scaled to fill the screen.
BENCHMARK(BM_PresentStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
