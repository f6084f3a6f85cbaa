/*
 * Checks how the reward game finds and reads its levels: training days give a week, the week a
 * folder, and folder and level number a file path. The reader tests write small files into a
 * temporary working folder and read them back by relative name.
 */
#include "games/breakout_levels.h"

#include <gtest/gtest.h>

#include "fakes/temp_folder.h"

namespace {

struct SWeekCase {
    int maxGameDays, week;
};

class BreakoutWeek : public testing::TestWithParam<SWeekCase> {};

TEST_P(BreakoutWeek, FiveTrainingDaysAWeek)
{
    // The leading :: reaches the global function; the fixture class of the same name hides it
    // here.
    EXPECT_EQ(::BreakoutWeek(GetParam().maxGameDays), GetParam().week);
}

// Both sides of the week boundaries, such as 5 and 6, and both limits: day 0 still gives week 1,
// and day 40 gives week 5, not 8.
INSTANTIATE_TEST_SUITE_P(Days, BreakoutWeek,
                         testing::Values(SWeekCase{0, 1}, SWeekCase{1, 1}, SWeekCase{5, 1},
                                         SWeekCase{6, 2}, SWeekCase{10, 2}, SWeekCase{11, 3},
                                         SWeekCase{20, 4}, SWeekCase{21, 5}, SWeekCase{25, 5},
                                         SWeekCase{40, 5}));

TEST(BreakoutLevelPath, HasAtLeastTwoDigits)
{
    const std::wstring week = BreakoutWeekFolder(3);
    EXPECT_EQ(week, L"data\\breakout\\week3\\");
    EXPECT_EQ(BreakoutLevelPath(week, 9), L"data\\breakout\\week3\\09.bro");
    EXPECT_EQ(BreakoutLevelPath(week, 10), L"data\\breakout\\week3\\10.bro");
    EXPECT_EQ(BreakoutLevelPath(week, 12), L"data\\breakout\\week3\\12.bro");
}

class BreakoutLevelFile : public testing::Test {
protected:
    CTempWorkingFolder folder;
};

// The record after the empty line is complete, so it would count as a third brick if reading went
// on.
TEST_F(BreakoutLevelFile, ReadsTheBackgroundAndWholeBrickRecords)
{
    // Two bricks, then an empty line; what follows it is not read. A type line " 3x" names
    // its picture as written and plays hit sound 3.
    folder.Write("level.bro",
                 "background2.jpg\r\n 3x\r\n7\r\n28\r\n70\r\n1\r\n-1\r\n96\r\n70\r\n\r\n"
                 "5\r\n0\r\n0\r\n0\r\n");
    const auto level = ReadBreakoutLevel(L"level.bro");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->BackgroundPath(), L"gfx\\breakout\\background2.jpg");
    ASSERT_EQ(level->bricks.size(), 2u);
    const SBreakoutBrick& first = level->bricks[0];
    EXPECT_EQ(first.PicturePath(), L"gfx\\breakout\\brick 3x.jpg");
    EXPECT_EQ(first.type, 3);
    EXPECT_EQ(first.pickupKind, 7);
    EXPECT_EQ(first.x, 28);
    EXPECT_EQ(first.y, 70);
    EXPECT_EQ(level->bricks[1].pickupKind, -1);
    EXPECT_EQ(level->bricks[1].x, 96);
}

TEST_F(BreakoutLevelFile, ABackgroundAloneIsALevelWithoutBricks)
{
    for (const char* bytes : {"background1.jpg", "background1.jpg\r\n"}) {
        folder.Write("empty.bro", bytes);
        const auto level = ReadBreakoutLevel(L"empty.bro");
        ASSERT_TRUE(level);
        EXPECT_EQ(level->background, L"background1.jpg");
        EXPECT_TRUE(level->bricks.empty());
    }
}

// Six lines follow the background: four make the first brick, and the remaining two are too few
// for a second.
TEST_F(BreakoutLevelFile, ARecordCutShortIsLeftOutAndAMissingFileReadsAsNothing)
{
    folder.Write("short.bro", "bg.jpg\r\n2\r\n0\r\n28\r\n70\r\n4\r\n1\r\n");
    const auto level = ReadBreakoutLevel(L"short.bro");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->bricks.size(), 1u);
    EXPECT_FALSE(ReadBreakoutLevel(L"missing.bro"));
}

}  // namespace
