#include <gtest/gtest.h>

#include "fakes/fake_services.h"
#include "media/timer.h"

namespace {

class TimerClocks : public testing::TestWithParam<bool> {};

TEST_P(TimerClocks, TickMeasuresTheIntervalAndTheTotal)
{
    CFakeServices services;
    services.clock.highResolution = GetParam();
    CTimer timer;
    services.clock.AdvanceMs(10);
    timer.Tick();
    EXPECT_NEAR(timer.Delta(), 0.010, 1e-9);
    services.clock.AdvanceMs(10);
    timer.Tick();
    EXPECT_NEAR(timer.Delta(), 0.010, 1e-9);
    EXPECT_NEAR(timer.Total(), 0.020, 1e-9);
    EXPECT_EQ(timer.TickCount(), 2);

    // A pause that is resynchronised does not count.
    services.clock.AdvanceMs(500);
    timer.Resync();
    services.clock.AdvanceMs(5);
    timer.Tick();
    EXPECT_NEAR(timer.Delta(), 0.005, 1e-9);
    EXPECT_NEAR(timer.Total(), 0.025, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(HighResolutionAndMilliseconds, TimerClocks, testing::Bool());

TEST(Timer, WholeSecondsStayRightPastTheLowWordOfTheCounter)
{
    // A counter at 1 MHz passes 2^32 after 71 minutes; the whole seconds must not wrap.
    CFakeServices services;
    services.clock.micros = (uint64_t{1} << 32) - 1'000'000;
    CTimer timer;
    services.clock.AdvanceSeconds(3);
    timer.Tick();
    EXPECT_EQ(timer.WholeSeconds(), 3);
}

TEST(Timer, TheSharedWindowClosesAfterOneSecondOfTicks)
{
    CFakeServices services;
    CTimer first, second;
    // Bring the shared window to a known state.
    services.clock.AdvanceSeconds(2);
    first.Tick();
    ASSERT_EQ(CTimer::WindowTicks(), 0);
    first.Resync();
    second.Resync();
    for (int i = 0; i < 10; ++i) {
        services.clock.AdvanceMs(60);
        first.Tick();
        second.Tick();  // both timers count into the one window
    }
    // 20 ticks over 0.6 + 0.6 seconds of deltas: the 17th tick brings the window past 1 s.
    EXPECT_EQ(CTimer::WindowTicks(), 3);
    EXPECT_NEAR(first.TicksPerSecond() + second.TicksPerSecond(), 17 / 1.02, 0.01);
}

}  // namespace
