// The cost of one frame of the reward game, which runs without frame throttling: the last
// level of the first week (its 55 bricks all standing) with two balls in flight, Update (the
// collision tests of both balls against the pad and every brick), Draw and the present step,
// against a 60 Hz frame and a plain frame copy. The fake clock stands still, so the balls stay
// where they are and every frame does the same work.
#include <benchmark/benchmark.h>

#include "fakes/test_player.h"
#include "games/breakout.h"
#include "platform/key_map.h"
#include "screen_bench.h"

namespace {

constexpr double k60HzFrameMicros = 1e6 / 60;

void BM_BreakoutFrame(benchmark::State& state)
{
    const bool recorded = state.range(0) == 2;
    CScreenBench bench(state, state.range(0) != 0, recorded);
    if (!bench.Ready()) {
        return;
    }
    bench.profile.gameDays[SCREEN_HOUSE] = 1;
    {
        CBreakOut breakout;
        // The debug keys pick the level.
        breakout.SetDebugMode(1);
        bench.Init(breakout);
        CTestPlayer player(breakout, bench.clock);
        for (int level = 2; level <= 10; ++level) player.Key(platform::vk::Add);
        player.Click(300, 300);
        auto second = std::make_unique<CBreakOut::SBall>();
        second->ShareFrames(*breakout.Balls().front());
        second->Freeze();
        second->SetPosition(500, 300);
        second->SetVelocity(-200, -300);
        breakout.Balls().push_back(std::move(second));
        breakout.Balls().front()->SetPosition(200, 350);
        if (breakout.Level() != 10 || breakout.Bricks().size() < 50 ||
            breakout.CurrentTrialState() != CBreakOut::Playing) {
            state.SkipWithError("the game did not reach a full last level in play");
        }
        // Recorded, the balls must move for a frame to differ from the one before; the clock
        // stands still, so they are moved by hand, a few pixels each frame as in play.
        bool shifted = false;
        bench.MeasureFrames(state, breakout, [&] {
            if (!recorded) return;
            shifted = !shifted;
            const float step = shifted ? 5.0f : -5.0f;
            for (auto& ball : breakout.Balls()) {
                ball->SetPosition(ball->x + step, ball->y - step);
            }
        });
        state.counters["of_60hz_frame"] = state.counters["frame_us"] / k60HzFrameMicros;
    }
}

// With the present step scaled to the screen (1), without it (0), and as the program draws
// it, painted and presented only where the balls moved (2).
BENCHMARK(BM_BreakoutFrame)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
