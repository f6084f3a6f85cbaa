// House draws its sequences from the position files: entries become window ids.
#include <gtest/gtest.h>

#include <set>

#include "games/house.h"
#include "games/house_files.h"

namespace {

class HousePositions : public HouseFolder {};

TEST_F(HousePositions, TheTwoCandidatesOfTheExampleGiveTheirWindows)
{
    profile->level = L"2";  // nine windows
    for (const char* bytes : {"0\r\n4\r\n8\r\n2\r\n4\r\n6", "0\r\n4\r\n8\r\n2\r\n4\r\n6\r\n"}) {
        folder.Write("data/pos/house/9pos/3windows.txt", bytes);
        std::set<std::vector<int>> drawn;
        CHouse& house = Start<CHouse>();
        for (int trial = 0; trial < 6; ++trial) {
            drawn.insert(house.Sequence());
            ASSERT_TRUE(player->PlayTrial(false));  // the span stays 3
        }
        EXPECT_EQ(drawn, (std::set<std::vector<int>>{{1, 5, 9}, {3, 5, 7}}));
        Leave();
    }
}

TEST_F(HousePositions, AMissingFileLeavesTheTrialEmptyWithoutHanging)
{
    folder.Write("data/pos/house/6pos/3windows.txt", "");
    CHouse& house = Start<CHouse>();
    EXPECT_TRUE(house.Sequence().empty());
    // Nothing to present and nothing to answer: the trial times out as wrong and the game
    // run goes on.
    ASSERT_TRUE(player->PlayTrial(true));
    EXPECT_EQ(house.Round(), 2);
}

}  // namespace
