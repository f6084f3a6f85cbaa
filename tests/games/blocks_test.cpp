/*
 * Plays Blocks through its screen with simulated clicks and keys, checking the order of the spoken
 * series, the judging of answers and the shuffling. StartBlocks puts the level in the profile
 * before the game starts, and ToAnswering runs a trial up to the point where clicks count as
 * answers. Sequence and Sides are parallel lists: entry k of both together names one block, and
 * both are regrouped by the time answers are due.
 */
#include "games/blocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "games/blocks_files.h"
#include "platform/key_map.h"

namespace {

using State = CGameBase::TrialState;

// The index counts from 0 along the letter string: 0 gives b.wav, 4 gives l.wav.
std::wstring LetterClip(int block)
{
    return L"speech\\english\\letters\\" +
           std::wstring(1, static_cast<wchar_t>(L"bgjklmrtv"[block])) + L".wav";
}
// Takes the spoken number, one more than the block's index: block 7 is said by 8.wav.
std::wstring NumberClip(int n)
{
    return L"speech\\english\\numbers\\" + std::to_wstring(n) + L".wav";
}

class Blocks : public BlocksFolder {
protected:
    CBlocks& StartBlocks(const wchar_t* level)
    {
        profile->level = level;
        CBlocks& blocks = Start<CBlocks>();
        EXPECT_EQ(blocks.CurrentTrialState(), State::Idle);
        return blocks;
    }
    // A failed ASSERT returns from this helper only; the calling test goes on.
    void ToAnswering(CBlocks& blocks)
    {
        player->ClickCentre(blocks.StartButton());
        ASSERT_TRUE(player->RunUntilState(State::Answering));
    }
    const CSprite& BlockOf(const CBlocks& blocks, int side, int index)
    {
        return side == CBlocks::Letter ? blocks.LetterBlock(index) : blocks.NumberBlock(index);
    }
};

TEST_F(Blocks, SpanThreeSaysLetterNumberLetterAndExpectsLetterLetterNumber)
{
    CBlocks& blocks = StartBlocks(L"2");
    ASSERT_EQ(blocks.Span(), 3);
    // A copy, since the game's own list is reordered before the answers. Spoken {4, 7, 2} on sides
    // {0, 1, 0} plays l, 8, j and is then expected as {4, 2, 7} on sides {0, 0, 1}.
    const std::vector<int> said = blocks.Sequence();
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(blocks.Sides(), (std::vector<int>{0, 1, 0}));

    const size_t mark = Mark();
    ToAnswering(blocks);
    const std::vector<std::wstring> played = PlayedSince(mark);
    ASSERT_GE(played.size(), 4u);
    // The three clips before the last one are the series. The size check above keeps end - 4
    // inside the list.
    EXPECT_EQ(std::vector<std::wstring>(played.end() - 4, played.end() - 1),
              (std::vector<std::wstring>{LetterClip(said[0]), NumberClip(said[1] + 1),
                                         LetterClip(said[2])}));
    // Backward at level 2 only chooses the instruction: the order is never reversed.
    ASSERT_EQ(blocks.Backward(), 0);
    EXPECT_EQ(blocks.Sequence(), (std::vector<int>{said[0], said[2], said[1]}));
    EXPECT_EQ(blocks.Sides(), (std::vector<int>{0, 0, 1}));

    const int points = profile->rewardPoints;
    for (size_t k = 0; k < 3; ++k) {
        const CSprite& block = BlockOf(blocks, blocks.Sides()[k], blocks.Sequence()[k]);
        EXPECT_EQ(blocks.AnswerObjectId(k), block.tag);
        player->ClickCentre(block);
    }
    EXPECT_EQ(blocks.CurrentTrialState(), State::Correct);
    EXPECT_EQ(profile->rewardPoints, points + 3);
}

TEST_F(Blocks, TheRightIndexOnTheWrongPileIsWrong)
{
    CBlocks& blocks = StartBlocks(L"2");
    ToAnswering(blocks);
    // Read after the regrouping, so this is the first answer due.
    const int expected = blocks.Sequence()[0];
    ASSERT_EQ(blocks.Sides()[0], CBlocks::Letter);
    const size_t mark = Mark();
    player->ClickCentre(blocks.NumberBlock(expected));
    EXPECT_EQ(blocks.CurrentTrialState(), State::Wrong);
    EXPECT_EQ(PlayedSince(mark), std::vector<std::wstring>{L"sfx\\wrong.wav"});
    const CSprite& marker = blocks.CorrectMarker();
    EXPECT_TRUE(marker.visible);
    EXPECT_FLOAT_EQ(marker.CentreX(), blocks.LetterBlock(expected).CentreX());
    EXPECT_FLOAT_EQ(marker.CentreY(), blocks.LetterBlock(expected).CentreY());
}

// Over many trials at each level: the whole shuffled list keeps blocks two places apart from
// being neighbours, the series is its beginning (no block twice), and level 1 stays within
// its six blocks and its span of six however often it rises.
TEST_F(Blocks, EveryShuffleKeepsTheTwoApartRuleAndLevelOneStaysWithinSix)
{
    debugMode = 1;
    profile->roundsPerDay = 40;
    for (const auto& [level, blocksInPlay] : {std::pair{L"1", 6}, std::pair{L"3", 9}}) {
        SCOPED_TRACE(testing::Message() << "level " << static_cast<char>(level[0]));
        CBlocks& blocks = StartBlocks(level);
        EXPECT_EQ(blocks.MaxSpan(), blocksInPlay);
        for (int i = 6; i < 9; ++i) {
            // True only if both piles have block i left of the window.
            const bool offScreen = blocks.LetterBlock(i).x < 0 && blocks.NumberBlock(i).x < 0;
            EXPECT_EQ(offScreen, blocksInPlay == 6) << "block " << i;
        }
        int longest = 0;
        for (int trial = 0; blocks.CurrentTrialState() == State::Idle; ++trial) {
            const std::vector<int>& list = blocks.ShuffledBlocks();
            ASSERT_EQ(static_cast<int>(list.size()), blocksInPlay);
            // Adding to k avoids subtracting from the unsigned size(). 3, 7, 4 would fail, as 3
            // and 4 differ by 1; 3, 4, 7 passes, since adjacent entries are not compared.
            for (size_t k = 0; k + 2 < list.size(); ++k) {
                ASSERT_NE(std::abs(list[k] - list[k + 2]), 1) << "trial " << trial;
            }
            const std::vector<int>& series = blocks.Sequence();
            ASSERT_EQ(static_cast<int>(series.size()), blocks.Span());
            EXPECT_TRUE(std::equal(series.begin(), series.end(), list.begin()));
            EXPECT_EQ(std::set<int>(series.begin(), series.end()).size(), series.size());
            longest = std::max(longest, blocks.Span());
            player->Key(platform::vk::Add);  // counted right: the span rises
        }
        EXPECT_EQ(longest, blocksInPlay) << "the span reaches the number of blocks, no more";
        Leave();
    }
}

}  // namespace
