/*
 * Pins down how ParseCommandLine turns a whole command line into options. A table of lines checks
 * the frame period that the setfps word yields, and a second test checks the flags and the
 * graphics folder. Both rest on plain substring search, so the program's own path counts as much
 * as its arguments.
 */
#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace {

struct SFramePeriodCase {
    const wchar_t* commandLine;
    int periodMs;
    const char* why;
};

class FramePeriod : public testing::TestWithParam<SFramePeriodCase> {};

// Rates are tried from 60 down to 5, and the first whose setfps word occurs wins. The direction
// matters because setfps60 also contains setfps6: going upwards would give 1000 / 6 = 166 instead
// of 1000 / 60 = 16.
TEST_P(FramePeriod, FollowsTheFirstRateFromSixtyDown)
{
    EXPECT_EQ(ParseCommandLine(GetParam().commandLine).framePeriodMs, GetParam().periodMs)
        << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Setfps, FramePeriod,
    testing::Values(SFramePeriodCase{L"/usr/bin/tavlora", 10, "no option: the default period"},
                    SFramePeriodCase{L"tavlora setfps30", 33, "1000 / 30 in whole milliseconds"},
                    SFramePeriodCase{L"tavlora setfps60", 16, "the highest rate"},
                    SFramePeriodCase{L"tavlora setfps5", 200, "the lowest rate"},
                    SFramePeriodCase{L"tavlora setfps61", 166, "60..7 do not occur, 6 does"},
                    SFramePeriodCase{L"tavlora setfps100", 100, "setfps10 occurs"},
                    SFramePeriodCase{L"tavlora setfps4", 10, "below 5: the default"},
                    SFramePeriodCase{L"tavlora setfps", 10, "the word alone"},
                    SFramePeriodCase{L"tavlora setfps 30", 10, "a blank breaks the number off"}));

TEST(CommandLine, FindsEachWordAnywhereInTheWholeLine)
{
    const SCommandLineOptions none = ParseCommandLine(L"/opt/tavlora/tavlora");
    EXPECT_EQ(none.debugMode + none.windowed + none.fullFrameRate + none.noRefreshRate, 0);
    EXPECT_EQ(none.gfxFolder, L"gfx\\");

    const SCommandLineOptions all =
        ParseCommandLine(L"tavlora window debug fullfps notopfreq gfx2");
    EXPECT_EQ(all.windowed, 1);
    EXPECT_EQ(all.debugMode, 1);
    EXPECT_EQ(all.fullFrameRate, 1);
    EXPECT_EQ(all.noRefreshRate, 1);
    EXPECT_EQ(all.gfxFolder, L"gfx2\\");

    // The program path is searched too, and the words are case-sensitive.
    const SCommandLineOptions fromPath = ParseCommandLine(L"/home/ann/debugging/windows/tavlora");
    // The "debug" in debugging and the "window" in windows are enough to set both flags.
    EXPECT_EQ(fromPath.debugMode, 1);
    EXPECT_EQ(fromPath.windowed, 1);
    EXPECT_EQ(ParseCommandLine(L"tavlora DEBUG Window").debugMode, 0);
    EXPECT_EQ(ParseCommandLine(L"tavlora DEBUG Window").windowed, 0);
}

}  // namespace
