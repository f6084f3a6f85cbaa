/*
 * Plays the shop game through a scripted player and checks the spoken colours, the curtain, the
 * picked look of garments and the turn from forward to backward. A trial goes from the start
 * button through the colours and the opening curtain to Answering, and the tests click both during
 * and after that stretch. The span also decides whether five or ten garments hang out, and with
 * that which position files the series comes from.
 */
#include "games/shop.h"

#include <gtest/gtest.h>

#include "games/shop_files.h"

namespace {

using State = CGameBase::TrialState;

class Shop : public ShopFolder {
protected:
    CShop& StartShop()
    {
        CShop& shop = Start<CShop>();
        EXPECT_EQ(shop.CurrentTrialState(), State::Idle);
        return shop;
    }
    static int Shown(const CShop& shop)
    {
        int n = 0;
        for (int i = 0; i < CShop::kGarments; ++i) n += shop.Garment(i).visible ? 1 : 0;
        return n;
    }
};

TEST_F(Shop, TheColoursAreSaidBehindTheCurtainAndNoClickCountsUntilItHasOpened)
{
    CShop& shop = StartShop();
    ASSERT_EQ(shop.Span(), 3);
    EXPECT_EQ(Shown(shop), 5);
    // Garments are 84 wide with 10 between them, so the second stands at 175 + 94 = 269.
    EXPECT_FLOAT_EQ(shop.Garment(1).x, 175 + 84 + 10);
    EXPECT_FLOAT_EQ(shop.Garment(1).y, 108);
    EXPECT_FLOAT_EQ(shop.Garment(5).x, 180);
    // The second row begins at 240, just below the first, which ends at 108 + 126 = 234.
    EXPECT_FLOAT_EQ(shop.Garment(5).y, 240);
    const std::vector<int> colours = shop.Sequence();
    for (const int c : colours) EXPECT_LT(c, 5) << "from the five-garment files";

    const size_t mark = Mark();
    player->ClickCentre(shop.StartButton());
    ASSERT_TRUE(player->RunUntilState(State::Presenting));
    // While the colours are said and the curtain moves, clicks on garments do nothing.
    bool clickedEarly = false;
    ASSERT_TRUE(player->RunUntil([&] {
        // The flag limits this to one click and later proves that it was made; without it the test
        // could pass with no early click at all.
        if (!clickedEarly && shop.Curtain().animating && !shop.Curtain().animStopped) {
            player->ClickCentre(shop.Garment(colours[0]));
            clickedEarly = true;
        }
        return shop.CurrentTrialState() == State::Answering;
    }));
    EXPECT_TRUE(clickedEarly);
    // The early click was on the right garment, so had it counted the index would be 1.
    EXPECT_EQ(shop.ItemIndex(), 0);
    EXPECT_FALSE(shop.Curtain().visible) << "open and gone";
    std::vector<std::wstring> said;
    for (const std::wstring& clip : PlayedSince(mark)) {
        // Keeps only the colour names and drops the instruction and other sounds since the mark.
        if (clip.find(L"\\colors\\") != std::wstring::npos) said.push_back(clip);
    }
    ASSERT_EQ(said.size(), 3u);
    // For the series 4, 3, 2 this is color03.wav.
    EXPECT_EQ(said[1],
              L"speech\\english\\shop\\colors\\color0" + std::to_wstring(colours[1]) + L".wav");

    // A garment picked right stays picked until the next trial, when the curtain closes.
    player->ClickCentre(shop.Garment(colours[0]));
    player->RunUntil([] { return false; }, 2);
    // Frame 1 is the picked look and frame 0 the plain one.
    EXPECT_EQ(shop.Garment(colours[0]).GetFrame(), 1u);
    ASSERT_TRUE(player->Answer(false, 0));
    ASSERT_TRUE(player->RunUntilState(State::Idle));
    EXPECT_EQ(shop.Garment(colours[0]).GetFrame(), 0u);
    EXPECT_TRUE(shop.Curtain().visible);
}

TEST_F(Shop, LevelThreeShowsTenAndRisingAtSixForwardTurnsBackwardWithFive)
{
    for (const auto& [level, backwardStart] : {std::pair{L"1", 2}, std::pair{L"3", 3}}) {
        SCOPED_TRACE(testing::Message() << "level " << static_cast<char>(level[0]));
        profile->level = level;
        profile->gameSpan[SCREEN_SHOP] = 7;
        // Reset for each level, since the round before ended backward.
        profile->gameBackward[SCREEN_SHOP] = 0;
        CShop& shop = StartShop();
        ASSERT_EQ(shop.Span(), 6);
        // Six colours do not fit among five garments, so even level 1 shows ten here.
        EXPECT_EQ(Shown(shop), 10);
        while (shop.Backward() == 0) ASSERT_TRUE(player->PlayTrial(true));
        EXPECT_EQ(shop.Span(), backwardStart);
        EXPECT_EQ(Shown(shop), 5);
        for (const int c : shop.Sequence()) EXPECT_LT(c, 5) << "the five-garment files again";
        Leave();
    }
}

}  // namespace
