// The interface every game screen shares: tooltips, the key table, the stop button and the
// debug overlay, seen through House.
#include <gtest/gtest.h>

#include <string>

#include "games/house.h"
#include "games/house_files.h"
#include "platform/key_map.h"

namespace {

namespace vk = platform::vk;
using State = CGameBase::TrialState;

class GameInterface : public HouseFolder {
protected:
    // Puts debugMode back to 0 before the base fixture is torn down, so a test that turned the
    // debug keys on does not leave them on for the next.
    void TearDown() override
    {
        debugMode = 0;
        HouseFolder::TearDown();
    }
};

// A row without text uses neither anchor nor at, and a centred row leaves at unused, since the
// centre is fixed at x 400.
struct STooltipCase {
    const char* why;
    int x, y;
    const wchar_t* text;  // nullptr: no tooltip
    enum Anchor { Left, Centre, RightEdge } anchor;
    float at;  // left x, or right edge
};

class Tooltips : public GameInterface, public testing::WithParamInterface<STooltipCase> {};

// The width of a tooltip depends on its text, so each row checks the one edge or centre that
// placement holds fixed. The centre gets a tolerance of one pixel; the edges and the common top at
// y 540 are compared as floats.
TEST_P(Tooltips, NameThePartUnderThePointer)
{
    const STooltipCase& c = GetParam();
    CHouse& house = Start<CHouse>();  // eight rounds: the lights start at x 332
    player->MoveTo(c.x, c.y);
    const CSprite& tip = house.Tooltip();
    if (!c.text) {
        EXPECT_FALSE(tip.visible);
        return;
    }
    ASSERT_TRUE(tip.visible);
    EXPECT_EQ(tip.GetText(), c.text);
    EXPECT_FLOAT_EQ(tip.textRect.y, 540);
    switch (c.anchor) {
        case STooltipCase::Left:
            EXPECT_FLOAT_EQ(tip.textRect.x, c.at);
            break;
        case STooltipCase::Centre:
            EXPECT_NEAR(tip.textRect.x + tip.textRect.width / 2, 400, 1);
            break;
        case STooltipCase::RightEdge:
            EXPECT_FLOAT_EQ(tip.textRect.x + tip.textRect.width, c.at);
            break;
    }
}

// The rows are named Row0, Row1 and so on because googletest allows no blanks in test names; the
// number is the position in this list.
INSTANTIATE_TEST_SUITE_P(
    House, Tooltips,
    testing::Values(STooltipCase{"score stone", 100, 580, L"text 46", STooltipCase::Left, 90},
                    STooltipCase{"round lights", 340, 585, L"text 47", STooltipCase::Centre, 0},
                    STooltipCase{"direction sign", 730, 590, L"text 48", STooltipCase::RightEdge,
                                 770},
                    STooltipCase{"help button", 770, 590, L"text 49", STooltipCase::RightEdge, 790},
                    STooltipCase{"the house", 460, 300, nullptr, STooltipCase::Left, 0}),
    [](const auto& row) { return "Row" + std::to_string(row.index); });

// Points at the same spot as the score stone row above. The three reward points come from a first
// run at span 3: three correct clicks, one point each.
TEST_F(GameInterface, WithoutTheScoreTheStoneHasNoTooltipButPointsCount)
{
    profile->options.showScore = 0;
    CHouse& house = Start<CHouse>();
    player->MoveTo(100, 580);
    EXPECT_FALSE(house.Tooltip().visible);
    ASSERT_TRUE(player->PlayTrial(true));
    EXPECT_EQ(profile->rewardPoints, 3);
}

TEST_F(GameInterface, EnterStartsTheTrialUnlessThePointerRestsOnStop)
{
    CHouse& house = Start<CHouse>();
    // The pointer position decides what Return does: over the stop button the trial must not
    // start, while the same key at (400, 40) starts it.
    player->MoveTo(40, 40);  // on the stop button
    EXPECT_EQ(services.cursor.Shape(), platform::CursorShape::Hand);
    player->Key(vk::Return);
    EXPECT_EQ(house.CurrentTrialState(), State::Idle);
    player->MoveTo(400, 40);
    player->Key(vk::Return);
    EXPECT_EQ(house.CurrentTrialState(), State::Starting);
}

TEST_F(GameInterface, AHeldKeyActsOnceUntilReleased)
{
    Start<CHouse>();
    // OnKeyDown is called directly because player->Key also releases the key, which would hide the
    // repeat. Each accepted Space warps the pointer to the next button, so the number of warps
    // counts the presses that acted.
    game->OnKeyDown(vk::Space, 0, 0);
    game->OnKeyDown(vk::Space, 0, 0);  // auto-repeat
    EXPECT_EQ(window.warps.size(), 1u);
    game->OnKeyUp(vk::Space, 0, 0);
    game->OnKeyDown(vk::Space, 0, 0);
    EXPECT_EQ(window.warps.size(), 2u);
    // Start, then stop: the second press went to the stop button's centre.
    EXPECT_EQ(window.warps[1], std::pair(40, 40));
}

TEST_F(GameInterface, WithoutUseStopTheStopButtonIsNotThere)
{
    profile->options.useStop = 0;
    CHouse& house = Start<CHouse>();
    player->Key(vk::Space);
    player->Key(vk::Space);
    ASSERT_EQ(window.warps.size(), 2u);
    EXPECT_EQ(window.warps[0], window.warps[1]) << "only the start button is listed";
    player->MoveTo(40, 40);
    EXPECT_EQ(services.cursor.Shape(), platform::CursorShape::Arrow);
    // The Yes is queued in case the click does reach a stop button: the question would then be
    // answered and the screen left, and the checks below would notice.
    services.messageBox.answers.push_back(platform::MessageBoxAnswer::Yes);
    player->Click(40, 40);
    EXPECT_TRUE(services.messageBox.asked.empty());
    EXPECT_EQ(player->Frame(), SCREEN_STAY);
    EXPECT_EQ(house.CurrentTrialState(), State::Idle);
}

// In Idle the stop button may ask before leaving; here the click lands during Presenting and must
// neither open the message box nor change the trial state.
TEST_F(GameInterface, TheStopButtonEndsTheClickOutsideIdleWithoutAsking)
{
    CHouse& house = Start<CHouse>();
    player->ClickCentre(house.StartButton());
    ASSERT_TRUE(player->RunUntilState(State::Presenting));
    player->Click(40, 40);
    EXPECT_TRUE(services.messageBox.asked.empty());
    EXPECT_EQ(house.CurrentTrialState(), State::Presenting);
}

// The same keys are pressed first with debug mode off, where the overlay stays hidden and the
// round stays 1. With it on, Right gives 2 and three Lefts go 1, 0, 0. Numeric + then plays three
// clicks at span 3, worth 3 points each, so 9 game points but 3 reward points, and moves to round
// 1.
TEST_F(GameInterface, TheDebugKeysWorkOnlyInDebugMode)
{
    CHouse& house = Start<CHouse>();
    player->Key('I');
    player->Key(vk::Right);
    EXPECT_FALSE(house.DebugOverlayShown());
    EXPECT_EQ(house.Round(), 1);

    house.SetDebugMode(1);
    player->Key('I');
    EXPECT_TRUE(house.DebugOverlayShown());
    player->Key(vk::Right);
    EXPECT_EQ(house.Round(), 2);
    player->Key(vk::Left);
    player->Key(vk::Left);
    player->Key(vk::Left);
    EXPECT_EQ(house.Round(), 0) << "not below 0";
    // Numeric +: a correct trial of span clicks, then the next trial.
    player->Key(vk::Add);
    EXPECT_EQ(profile->rewardPoints, 3);
    EXPECT_EQ(profile->stats.Points()[0][2][3], 9);
    EXPECT_EQ(house.Round(), 1);
    EXPECT_EQ(house.CorrectStreak(), 1);
    player->Key(vk::Subtract);
    EXPECT_EQ(house.WrongStreak(), 1);
    EXPECT_EQ(house.Round(), 2);
}

// House with its trial fields open to the test, to set the overlay's values.
class CHouseProbe : public CHouse {
public:
    using CGameBase::backward;
    using CGameBase::round;
    using CGameBase::roundCount;
    using CGameBase::sequence;
    using CGameBase::span;
    using CGameBase::visibleCount;
};

// The line without its frame rate, which depends on the frames of the test.
std::wstring WithoutRate(std::wstring line)
{
    // Cuts from the rate label up to the blanks before the sequence, which stay. If either mark is
    // absent the line comes back whole, and the comparison then shows it in full.
    const size_t rate = line.find(L"   FPS: ");
    const size_t end = line.find(L"  (", rate);
    if (rate != std::wstring::npos && end != std::wstring::npos) line.erase(rate, end - rate);
    return line;
}

TEST_F(GameInterface, TheOverlayLineNamesTheTrialInSwedish)
{
    profile->level = L"2";
    // The day is stored counting from 0 and shown from 1, so 2 becomes "Dag: 3". The 12 points are
    // booked under that same day, game and span, which is where the overlay looks them up.
    profile->gameDays[2] = 2;
    profile->stats.AddPoints(2, 2, 4, 12);
    CHouseProbe& house = Start<CHouseProbe>();
    // The trial fields are set after Start, which fills them with values of its own.
    house.round = 1;
    house.roundCount = 8;
    house.span = 4;
    house.visibleCount = 9;
    house.backward = 1;
    house.sequence = {3, 7, 1, 9};
    const std::wstring line = house.DebugLine();
    EXPECT_NE(line.find(L"   FPS: "), std::wstring::npos);
    EXPECT_EQ(WithoutRate(line),
              L"Dag: 3   Svårighetsgrad: 2   Omgång: 1 / 8   Antal: 4   Synliga: 9   "
              L"Riktning: Bakåt   Rätt: 0 / 3   Fel: 0 / 2   Spelpoäng: 12  (3,7,1,9)");
    house.sequence.clear();
    EXPECT_TRUE(line.starts_with(L"Dag: 3"));
    EXPECT_TRUE(house.DebugLine().ends_with(L"  ()"));
}

TEST_F(GameInterface, WithoutAProfileTheOverlayStartsWithTheRound)
{
    // Dropped before Start, so the screen opens without a profile. The day and level are then left
    // out, while the three blanks that separate them from the round remain.
    profile.reset();
    CHouse& house = Start<CHouse>();
    EXPECT_TRUE(house.DebugLine().starts_with(L"   Omgång: ")) << house.DebugLine();
}

}  // namespace
