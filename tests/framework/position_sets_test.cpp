/*
 * Checks how CPositionSets turns text files into candidates and hands them out shuffled. Each test
 * first enters a temporary working folder, since the paths are relative, and writes a file there;
 * LoadPositions joins folder, span and ending into its path, and Candidates gives the list for a
 * span. A candidate is a block of span lines with one index on each. A span that was never loaded
 * has an empty list, and drawing from it gives an empty candidate.
 */
#include <gtest/gtest.h>

#include <set>

#include "fakes/fake_services.h"
#include "fakes/temp_folder.h"
#include "framework/position_sets.h"

namespace {

using Candidates = std::vector<CPositionSets::Candidate>;

struct SPositionFileCase {
    std::string bytes;
    Candidates expected;
    const char* why;
};

class PositionFiles : public testing::TestWithParam<SPositionFileCase> {};

// Loading succeeds even for the empty file. The last argument, 9, admits indices 0 to 8. A bad
// block is skipped as a whole span of lines, so the next one stays aligned.
TEST_P(PositionFiles, ReadWholeBlocksOfSpanLines)
{
    CTempWorkingFolder folder;
    folder.Write("data/pos/house/9pos/3windows.txt", GetParam().bytes);
    CPositionSets sets;
    ASSERT_TRUE(sets.LoadPositions(3, L"data\\pos\\house\\9pos\\", L"windows.txt", 9));
    EXPECT_EQ(sets.Candidates(3), GetParam().expected) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PositionFiles,
    testing::Values(
        SPositionFileCase{"0\r\n4\r\n8\r\n2\r\n4\r\n6", {{0, 4, 8}, {2, 4, 6}}, "two candidates"},
        SPositionFileCase{"0\r\n4\r\n8\r\n2\r\n4\r\n6\r\n",
                          {{0, 4, 8}, {2, 4, 6}},
                          "a line break after the last line changes nothing"},
        SPositionFileCase{"\xEF\xBB\xBF 1\r\n+2\r\n3x\r\n",
                          {{1, 2, 3}},
                          "blanks, a sign and trailing text as the number reader takes them"},
        SPositionFileCase{"0\r\n\r\n8\r\n2\r\n4\r\n6\r\n",
                          {{2, 4, 6}},
                          "a block with an empty line inside is left out, the next one kept"},
        SPositionFileCase{"0\r\n4\r\n9\r\n2\r\n4\r\n6\r\n",
                          {{2, 4, 6}},
                          "index 9 is outside the nine windows: that block is left out"},
        SPositionFileCase{"0\r\n4\r\n8\r\n2\r\n4\r\n", {{0, 4, 8}}, "a block cut short"},
        SPositionFileCase{"", {}, "an empty file holds no candidate"}));

TEST(PositionSets, AMissingFileLeavesTheSpanAsItWas)
{
    CTempWorkingFolder folder;
    folder.Write("data/pos/piano/12pos/2keys.txt", "4\r\n5\r\n");
    CPositionSets sets;
    ASSERT_TRUE(sets.LoadPositions(2, L"data\\pos\\piano\\12pos\\", L"keys.txt"));
    // The failed load must not clear what the 12pos file gave for span 2.
    EXPECT_FALSE(sets.LoadPositions(2, L"data\\pos\\piano\\6pos\\", L"keys.txt"));
    EXPECT_EQ(sets.Candidates(2), (Candidates{{4, 5}}));
    EXPECT_FALSE(sets.LoadPositions(13, L"data\\pos\\piano\\12pos\\", L"keys.txt"));
    EXPECT_TRUE(sets.Candidates(13).empty());
}

TEST(PositionSets, ShufflingKeepsItsOrderBetweenTrialsAndReachesEveryCandidate)
{
    CFakeServices services;
    CTempWorkingFolder folder;
    folder.Write("data/pos/safari/10pos/1animals.txt", "0\r\n1\r\n2\r\n3\r\n");
    CPositionSets sets;
    ASSERT_TRUE(sets.LoadPositions(1, L"data\\pos\\safari\\10pos\\", L"animals.txt"));
    std::set<int> drawn;
    // With four candidates, 200 draws make it practically certain that each comes first at least
    // once.
    for (int trial = 0; trial < 200; ++trial) {
        const CPositionSets::Candidate first = sets.ShuffleAndTakeFirst(1);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first, sets.Candidates(1).front());  // the list stays shuffled
        drawn.insert(first.front());
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
    // Drawing reorders the list but removes nothing from it.
    EXPECT_EQ(sets.Candidates(1).size(), 4u);
    EXPECT_TRUE(sets.ShuffleAndTakeFirst(5).empty());
}

}  // namespace
