// The cost of one frame of House (Update, Draw and the present step to the window) in each trial
// state, with the program's own pictures, against the 10 ms frame budget and a plain frame copy.
// The game is steered into each state on a fake clock, which then stands still while the frames are
// measured.
#include <benchmark/benchmark.h>

#include "fakes/test_player.h"
#include "games/house.h"
#include "screen_bench.h"

namespace {

void BM_HouseFrame(benchmark::State& state)
{
    const int trialState = static_cast<int>(state.range(0));
    CScreenBench bench(state, state.range(1) != 0);
    if (!bench.Ready()) {
        return;
    }
    bench.profile.level = L"2";
    bench.profile.gameSpan[SCREEN_HOUSE] = 6;
    CHouse house;
    bench.Init(house);
    CTestPlayer player(house, bench.clock);
    if (trialState != CGameBase::Idle) {
        player.ClickCentre(house.StartButton());
        player.RunUntilState(trialState == CGameBase::Correct ? CGameBase::Answering : trialState);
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
    bench.MeasureFrames(state, house);
}

// Idle, Presenting, Answering (windows open), Correct (the windows shutting); with the present
// step scaled to the screen (1) and without it (0).
BENCHMARK(BM_HouseFrame)
    ->ArgsProduct({{CGameBase::Idle, CGameBase::Presenting, CGameBase::Answering,
                    CGameBase::Correct},
                   {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// House waiting for the start button as the program draws it: painted and presented only where
// a frame differs from the one before. 0: the clock stands still and every frame is the same
// (the idle frame); 1: each frame moves the clock on by the start button's blink, so the button
// changes every frame (the one-button frame).
void BM_HouseRecordedFrame(benchmark::State& state)
{
    CScreenBench bench(state, true, true);
    if (!bench.Ready()) {
        return;
    }
    CHouse house;
    bench.Init(house);
    constexpr double kBlinkMs = 500;  // the start button's frame duration
    const bool blinking = state.range(0) != 0;
    bench.MeasureFrames(state, house, [&] {
        if (blinking) bench.clock.AdvanceMs(kBlinkMs);
    });
}
BENCHMARK(BM_HouseRecordedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
