#include "games/breakout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "games/game_fixture.h"
#include "platform/key_map.h"
#include "shell/globals.h"

namespace {

using State = CBreakOut::State;
using SBall = CBreakOut::SBall;

constexpr wchar_t kMusic[] = L"sfx\\breakout\\music.mp3";
constexpr wchar_t kPadSound[] = L"sfx\\breakout\\pad.wav";
constexpr wchar_t kPickupSound[] = L"sfx\\breakout\\pickup.wav";
constexpr wchar_t kLostBall[] = L"sfx\\breakout\\lostball.wav";
constexpr wchar_t kLostGame[] = L"sfx\\breakout\\lostgame.wav";
constexpr int kBallSize = 20;
constexpr float kBrickWidth = 64, kBrickHeight = 24;

// The reward game on the game folder with its pictures and sounds. Kim has played House on
// training day 3.
class BreakOut : public GameFolder {
protected:
    void SetUp() override
    {
        GameFolder::SetUp();
        g_debugMode = 0;
        g_fullFrameRate = 0;
        WriteBreakoutFiles();
        profile->gameDays[SCREEN_HOUSE] = 3;
        WriteLevel(1, 1, BrickRow(10));
    }
    void TearDown() override
    {
        GameFolder::TearDown();
        g_debugMode = 0;
        g_fullFrameRate = 0;
    }

    CBreakOut& StartGame(int rewardPoints = 0)
    {
        profile->rewardPoints = rewardPoints;
        EXPECT_TRUE(profile->Save(true, true, true));
        CBreakOut& breakout = Start<CBreakOut>();
        player->Frame();
        return breakout;
    }
    // A click away from the buttons: in BallOnPad it launches the ball.
    void Launch(CBreakOut& breakout)
    {
        player->Click(400, 300);
        ASSERT_EQ(breakout.CurrentTrialState(), State::Playing);
        // The ball's next step counts from this frame, not from the last one before the
        // click.
        player->Frame(1);
    }
    static SBall& Ball(CBreakOut& breakout, size_t i = 0) { return *breakout.Balls()[i]; }
    static void Fly(SBall& ball, float x, float y, float vx, float vy)
    {
        ball.visible = 1;
        ball.SetPosition(x, y);
        ball.SetVelocity(vx, vy);
    }
    // Hits the brick from below with a ball that flies upwards, then runs a frame.
    void HitFromBelow(CBreakOut& breakout, const CSprite& brick, float vy = -100)
    {
        Fly(Ball(breakout), brick.x + 20.5f, brick.y + kBrickHeight - 3.5f, 0, vy);
        player->Frame(1);
    }
    // Moves the first pick-up onto the pad and runs a frame.
    void Catch(CBreakOut& breakout)
    {
        ASSERT_FALSE(breakout.Pickups().empty());
        CSprite& pickup = *breakout.Pickups().front();
        pickup.SetPosition(breakout.Pad().x + 10, breakout.Pad().y - 5);
        player->Frame(1);
    }
    // Keeps the pad under the first ball (the scripted player), frame after frame.
    bool FollowBall(CBreakOut& breakout, double seconds, const std::function<bool()>& until)
    {
        return player->RunUntil(
            [&] {
                const SBall& ball = Ball(breakout);
                player->MoveTo(static_cast<int>(ball.CentreX()), 300);
                return until();
            },
            seconds);
    }
    CProfile Stored()
    {
        CProfile stored;
        stored.name = L"Kim";
        stored.Load(true, false, true);
        return stored;
    }
};

struct SBuyCase {
    int points, lives, left;
};

class BreakOutBuying : public BreakOut, public testing::WithParamInterface<SBuyCase> {};

TEST_P(BreakOutBuying, EveryBallCostsAHundredAndTwentyPointsAndTheRestIsKept)
{
    const SBuyCase c = GetParam();
    CBreakOut& breakout = StartGame(c.points);
    EXPECT_EQ(breakout.Lives(), c.lives);
    EXPECT_EQ(profile->rewardPoints, c.left);
    EXPECT_EQ(Stored().rewardPoints, c.points) << "saved only when the screen ends";
    Leave();
    EXPECT_EQ(Stored().rewardPoints, c.left);
}

INSTANTIATE_TEST_SUITE_P(Points, BreakOutBuying,
                         testing::Values(SBuyCase{0, 1, 0}, SBuyCase{120, 1, 0},
                                         SBuyCase{121, 2, 0}, SBuyCase{300, 3, 0},
                                         SBuyCase{480, 4, 0}, SBuyCase{1000, 4, 520}));

TEST_F(BreakOut, StartsLevelOneOfTheWeekWithTheBallOnThePad)
{
    g_fullFrameRate = 0;
    CBreakOut& breakout = StartGame();
    EXPECT_EQ(g_fullFrameRate, 1) << "frames are not throttled while the game runs";
    EXPECT_EQ(breakout.LevelFolder(), L"data\\breakout\\week1\\");
    EXPECT_EQ(breakout.CurrentTrialState(), State::BallOnPad);
    EXPECT_EQ(breakout.Level(), 1);
    EXPECT_FLOAT_EQ(breakout.Speed(), 75);
    ASSERT_EQ(breakout.Balls().size(), 1u);
    EXPECT_EQ(breakout.Bricks().size(), 10u);
    EXPECT_EQ(breakout.Pad().width, 100);
    EXPECT_EQ(breakout.Pad().y, 520);
    EXPECT_FLOAT_EQ(Ball(breakout).x, 400 - 10);
    EXPECT_FLOAT_EQ(Ball(breakout).y, 500);
    Leave();
    EXPECT_EQ(g_fullFrameRate, 0) << "restored";
}

struct SPointerCase {
    int pointerX;
    float padX;
};

class BreakOutPad : public BreakOut, public testing::WithParamInterface<SPointerCase> {};

TEST_P(BreakOutPad, FollowsThePointerInsideTheWindowWithTheBallOnIt)
{
    CBreakOut& breakout = StartGame();
    player->MoveTo(GetParam().pointerX, 300);
    player->Frame();
    EXPECT_FLOAT_EQ(breakout.Pad().x, GetParam().padX);
    EXPECT_FLOAT_EQ(Ball(breakout).x, GetParam().padX + 50 - 10) << "the ball rides on the pad";
    EXPECT_FLOAT_EQ(Ball(breakout).y, 500);
}

INSTANTIATE_TEST_SUITE_P(Pointer, BreakOutPad,
                         testing::Values(SPointerCase{400, 350}, SPointerCase{600, 550},
                                         SPointerCase{20, 1}, SPointerCase{790, 699},
                                         SPointerCase{-5, 350}, SPointerCase{805, 350}));

TEST_F(BreakOut, AClickLaunchesTheBallAndTheMusicButtonOnlyTogglesTheMusic)
{
    CBreakOut& breakout = StartGame();
    player->ClickCentre(breakout.MusicButton());
    EXPECT_EQ(breakout.MusicOn(), 0);
    EXPECT_EQ(breakout.MusicButton().GetFrame(), 0u);
    EXPECT_EQ(breakout.CurrentTrialState(), State::BallOnPad);
    EXPECT_TRUE(Contains(media.commands, std::wstring(L"Stop ") + kMusic));
    player->ClickCentre(breakout.MusicButton());
    EXPECT_EQ(breakout.MusicOn(), 1);
    EXPECT_TRUE(Contains(media.commands, std::wstring(L"play ") + kMusic + L" repeat"));

    Launch(breakout);
    EXPECT_FLOAT_EQ(Ball(breakout).velocityX, 75);
    EXPECT_FLOAT_EQ(Ball(breakout).velocityY, -150);
    EXPECT_LT(services.cursor.Counter(), 0) << "the cursor is hidden in play";
    player->Frame();
    EXPECT_LT(Ball(breakout).y, 500) << "in flight";
}

struct SPadCase {
    float offset;  // of the ball's centre from the pad's, in half pad widths
    float vx;
};

class BreakOutPadBounce : public BreakOut, public testing::WithParamInterface<SPadCase> {};

TEST_P(BreakOutPadBounce, LeavesBySpeedTimesTheOffsetAndKeepsTheVerticalSpeed)
{
    CBreakOut& breakout = StartGame();
    Launch(breakout);
    const CSprite& pad = breakout.Pad();
    SBall& ball = Ball(breakout);
    const size_t mark = Mark();
    Fly(ball, pad.CentreX() + GetParam().offset * 50 - 10, pad.y - kBallSize + 3, 0, 120);
    player->Frame(1);
    EXPECT_NEAR(ball.velocityX, GetParam().vx, 0.01);
    EXPECT_FLOAT_EQ(ball.velocityY, -120);
    EXPECT_FLOAT_EQ(ball.y, pad.y - kBallSize - 1);
    EXPECT_TRUE(Contains(PlayedSince(mark), kPadSound));
}

INSTANTIATE_TEST_SUITE_P(Offsets, BreakOutPadBounce,
                         testing::Values(SPadCase{0, -75}, SPadCase{0.5f, 112.5f},
                                         SPadCase{-0.5f, -112.5f}, SPadCase{0.96f, 147},
                                         SPadCase{-0.96f, -147}));

struct SBrickCase {
    const char* name;
    float ballX, ballY;  // relative to the brick's top-left corner
    float vx, vy;        // the reflected velocity, before the vertical speed-up
};

class BreakOutBrickHit : public BreakOut, public testing::WithParamInterface<SBrickCase> {};

TEST_P(BreakOutBrickHit, ReflectsByTheOverlapBreaksTheBrickAndScores)
{
    WriteLevel(1, 1, {{2, 0, 300, 200}, {1, 0, 600, 200}});
    CBreakOut& breakout = StartGame();
    Launch(breakout);
    const SBrickCase c = GetParam();
    SBall& ball = Ball(breakout);
    const size_t mark = Mark();
    // 0.1 pixel of motion in the millisecond frame: the overlap is as the case sets it.
    Fly(ball, 300 + c.ballX, 200 + c.ballY, 100, -100);
    player->Frame(1);
    EXPECT_FALSE(breakout.Bricks()[0]->visible) << c.name;
    EXPECT_TRUE(breakout.Bricks()[1]->visible);
    EXPECT_FLOAT_EQ(ball.velocityX, c.vx) << c.name;
    EXPECT_FLOAT_EQ(ball.velocityY, c.vy * 1.1f) << c.name;
    EXPECT_EQ(breakout.Score(), 10);
    EXPECT_TRUE(Contains(PlayedSince(mark), L"sfx\\breakout\\hit2.wav")) << "the type's sound";
    EXPECT_EQ(breakout.CurrentTrialState(), State::Playing);
}

INSTANTIATE_TEST_SUITE_P(Overlaps, BreakOutBrickHit,
                         testing::Values(SBrickCase{"Side1x19", -18.5f, 5.5f, -100, -100},
                                         SBrickCase{"Bottom20x4", 20.5f, 20.5f, 100, 100},
                                         SBrickCase{"Corner5x5", 59.5f, 19.5f, 100, -100}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BreakOut, TheEighthBrickOfLevelOneCapsTheVerticalSpeedAndPadBouncesKeepIt)
{
    CBreakOut& breakout = StartGame();
    Launch(breakout);
    SBall& ball = Ball(breakout);
    float expected = 150;
    for (size_t k = 0; k < 8; ++k) {
        const CSprite& pad = breakout.Pad();
        Fly(ball, pad.CentreX() - 10, pad.y - kBallSize + 2, 0, std::fabs(ball.velocityY));
        player->Frame(1);
        ASSERT_FLOAT_EQ(ball.velocityY, -expected) << "the pad keeps the vertical speed";
        HitFromBelow(breakout, *breakout.Bricks()[k], ball.velocityY);
        expected = std::min(expected * 1.1f, 300.0f);
        EXPECT_FLOAT_EQ(ball.velocityY, expected) << "brick " << k + 1;
        EXPECT_EQ(ball.GetFrame(), k == 7 ? 1u : 0u) << "brick " << k + 1;
    }
    EXPECT_FLOAT_EQ(ball.velocityY, 300);
}

struct SPickupCase {
    int kind;
    bool released;
};

class BreakOutPickup : public BreakOut, public testing::WithParamInterface<SPickupCase> {};

TEST_P(BreakOutPickup, FallsFromTheBrickAndWorksWhenThePadCatchesIt)
{
    const int kind = GetParam().kind;
    WriteLevel(1, 1, {{0, kind, 300, 200}, {0, 0, 600, 200}});
    WriteLevel(1, 2, BrickRow(3));
    g_debugMode = 1;
    CBreakOut& breakout = StartGame();
    Launch(breakout);
    HitFromBelow(breakout, *breakout.Bricks()[0]);
    if (!GetParam().released) {
        EXPECT_TRUE(breakout.Pickups().empty());
        return;
    }
    ASSERT_EQ(breakout.Pickups().size(), 1u);
    CBreakOut::SPickup& pickup = *breakout.Pickups()[0];
    EXPECT_EQ(pickup.kind, kind);
    EXPECT_FLOAT_EQ(pickup.x, 300);
    EXPECT_FLOAT_EQ(pickup.velocityY, 30);
    const float fallenFrom = pickup.y;
    player->Frame(100);
    EXPECT_NEAR(pickup.y, fallenFrom + 3, 0.01) << "30 pixels a second";

    SBall& ball = Ball(breakout);
    Fly(ball, 400, 300, 100, -200);
    const size_t mark = Mark();
    Catch(breakout);
    EXPECT_TRUE(Contains(PlayedSince(mark), kPickupSound));
    EXPECT_FLOAT_EQ(pickup.x, 800);
    EXPECT_FLOAT_EQ(pickup.y, 600);
    EXPECT_FLOAT_EQ(pickup.velocityY, 0);
    const float padWidths[] = {100, 150, 60, 100, 100, 100, 100};
    EXPECT_EQ(breakout.Pad().width, padWidths[kind]);
    const float factor = kind == 3 ? 1.15f : kind == 4 ? 0.9f : 1.0f;
    EXPECT_FLOAT_EQ(ball.velocityX, 100 * factor);
    EXPECT_FLOAT_EQ(ball.velocityY, -200 * factor);
    ASSERT_EQ(breakout.Balls().size(), kind == 5 ? 2u : 1u);
    if (kind == 5) {
        const SBall& extra = Ball(breakout, 1);
        EXPECT_FLOAT_EQ(extra.velocityX, 75);
        EXPECT_FLOAT_EQ(extra.velocityY, -150);
        EXPECT_NEAR(extra.y, 520 - kBallSize - 1, 0.5) << "and it moves in the same frame";
    }
    EXPECT_EQ(ball.passThrough, kind == 6 ? 1 : 0);
    EXPECT_EQ(ball.GetFrame(), kind == 6 ? 1u : 0u);

    // The pad keeps its size on the next level.
    player->Key(platform::vk::Add);
    EXPECT_EQ(breakout.Level(), 2);
    EXPECT_EQ(breakout.Pad().width, padWidths[kind]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BreakOutPickup,
                         testing::Values(SPickupCase{1, true}, SPickupCase{2, true},
                                         SPickupCase{3, true}, SPickupCase{4, true},
                                         SPickupCase{5, true}, SPickupCase{6, true},
                                         SPickupCase{7, false}, SPickupCase{-1, false},
                                         SPickupCase{0, false}));

TEST_F(BreakOut, TwoBallsInPlayLosingOneKeepsPlayingLosingBothCostsALife)
{
    WriteLevel(1, 1, {{0, 5, 300, 200}, {0, 0, 600, 200}});
    CBreakOut& breakout = StartGame(200);
    ASSERT_EQ(breakout.Lives(), 2);
    Launch(breakout);
    HitFromBelow(breakout, *breakout.Bricks()[0]);
    Catch(breakout);
    ASSERT_EQ(breakout.Balls().size(), 2u);

    size_t mark = Mark();
    Fly(Ball(breakout, 1), 200, 549, 0, 200);
    player->Frame(10);
    EXPECT_FALSE(Ball(breakout, 1).visible);
    EXPECT_FLOAT_EQ(Ball(breakout, 1).x, 800);
    EXPECT_TRUE(Contains(PlayedSince(mark), kLostBall));
    EXPECT_EQ(breakout.CurrentTrialState(), State::Playing);
    EXPECT_EQ(breakout.Lives(), 2);

    mark = Mark();
    Fly(Ball(breakout), 200, 549, 0, 200);
    player->Frame(10);
    EXPECT_TRUE(Contains(PlayedSince(mark), kLostGame));
    EXPECT_EQ(breakout.CurrentTrialState(), State::LifeLost);
    EXPECT_EQ(breakout.Lives(), 1);
    player->Frame(1900);
    EXPECT_EQ(breakout.CurrentTrialState(), State::LifeLost) << "two seconds";
    ASSERT_TRUE(player->RunUntilState(State::BallOnPad, 1));
    EXPECT_TRUE(Ball(breakout).visible);
    EXPECT_FALSE(Ball(breakout, 1).visible);
    EXPECT_FALSE(breakout.Bricks()[0]->visible) << "broken bricks stay broken";
}

TEST_F(BreakOut, PassThroughStaysWithTheBallAfterALostLifeUntilTheNextLevel)
{
    WriteLevel(1, 1, {{0, 6, 300, 200}, {0, 0, 600, 200}, {0, 0, 100, 300}});
    WriteLevel(1, 2, BrickRow(3));
    g_debugMode = 1;
    CBreakOut& breakout = StartGame(200);
    Launch(breakout);
    HitFromBelow(breakout, *breakout.Bricks()[0]);
    Catch(breakout);
    SBall& ball = Ball(breakout);
    ASSERT_EQ(ball.passThrough, 1);
    HitFromBelow(breakout, *breakout.Bricks()[2], -100);
    EXPECT_FALSE(breakout.Bricks()[2]->visible);
    EXPECT_FLOAT_EQ(ball.velocityY, -110) << "through the brick without a bounce";

    Fly(ball, 200, 549, 0, 200);
    player->Frame(10);
    ASSERT_TRUE(player->RunUntilState(State::BallOnPad, 3));
    EXPECT_EQ(Ball(breakout).passThrough, 1);
    player->Key(platform::vk::Add);
    EXPECT_EQ(Ball(breakout).passThrough, 0) << "the next level builds new balls";
}

TEST_F(BreakOut, TheLastLifeLostEndsTheGameWithTheScoreUnderTodaysEntry)
{
    profile->dayRewardScore[2] = 90;  // today's entry is overwritten, not kept as the best
    profile->dayRewardScore[5] = 30;
    profile->dayRewardScore[7] = 30;
    profile->dayRewardScore[10] = 50;
    CBreakOut& breakout = StartGame(100);
    EXPECT_EQ(breakout.HighScore(), 90);
    Launch(breakout);
    HitFromBelow(breakout, *breakout.Bricks()[0]);
    HitFromBelow(breakout, *breakout.Bricks()[1]);
    Fly(Ball(breakout), 200, 549, 0, 200);
    player->Frame(10);
    player->Frame(1000);
    EXPECT_EQ(breakout.CurrentTrialState(), State::LifeLost);
    ASSERT_TRUE(player->RunUntilState(State::GameOverTable, 1.1));
    EXPECT_EQ(services.cursor.Counter(), 0) << "the cursor is back";
    EXPECT_EQ(profile->dayRewardScore[2], 20);
    const std::vector<std::pair<int, int>> rows = breakout.HighScoreRows();
    const std::vector<std::pair<int, int>> best = {{10, 50}, {7, 30}, {5, 30}, {2, 20}, {24, 0}};
    EXPECT_EQ(std::vector(rows.begin(), rows.begin() + 5), best)
        << "the later day first among equal scores";
    breakout.Draw();

    EXPECT_EQ(player->Frame(), SCREEN_STAY);
    player->Click(100, 100);
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
    Leave();
    const CProfile stored = Stored();
    EXPECT_EQ(stored.rewardDate, CProfile::TodayText());
    EXPECT_EQ(stored.dayRewardScore[2], 20);
    EXPECT_EQ(stored.rewardPoints, 0);
    EXPECT_EQ(services.cursor.Shape(), platform::CursorShape::Wait);
}

TEST_F(BreakOut, EscapeAsksInPlayAndNoGoesOnWithTheCursorShown)
{
    CBreakOut& breakout = StartGame(300);
    Launch(breakout);
    player->Key(platform::vk::Escape);
    ASSERT_EQ(services.messageBox.asked.size(), 1u);
    EXPECT_EQ(services.messageBox.asked[0].text, L"text 89");
    EXPECT_EQ(services.messageBox.asked[0].caption, L"Tavlora");
    EXPECT_GE(services.cursor.Counter(), 0);
    EXPECT_EQ(player->Frame(), SCREEN_STAY);
    EXPECT_EQ(breakout.CurrentTrialState(), State::Playing);

    services.messageBox.answers.push_back(platform::MessageBoxAnswer::Yes);
    player->Key(platform::vk::Escape);
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
    Leave();
    const CProfile stored = Stored();
    EXPECT_EQ(stored.rewardDate, CProfile::TodayText()) << "leaving counts as the reward game";
    EXPECT_EQ(stored.rewardPoints, 0) << "the balls bought are spent";
}

TEST_F(BreakOut, TheStopButtonAsksOnlyWithTheBallOnThePad)
{
    CBreakOut& breakout = StartGame();
    player->ClickCentre(breakout.StopButton());
    EXPECT_EQ(services.messageBox.asked.size(), 1u);
    EXPECT_EQ(breakout.CurrentTrialState(), State::BallOnPad) << "the click ends there";
    services.messageBox.answers.push_back(platform::MessageBoxAnswer::Yes);
    player->ClickCentre(breakout.StopButton());
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
}

TEST_F(BreakOut, DebugKeysWorkOnlyWithTheDebugOption)
{
    WriteLevel(1, 2, BrickRow(2));
    for (int debug : {0, 1}) {
        g_debugMode = debug;
        CBreakOut& breakout = StartGame();
        player->Key(platform::vk::F1);
        EXPECT_EQ(breakout.Lives(), 1 + debug);
        player->Key(platform::vk::Add);
        EXPECT_EQ(breakout.Level(), 1 + debug);
        EXPECT_EQ(breakout.Bricks().size(), debug ? 2u : 10u);
        player->Key(platform::vk::Subtract);
        EXPECT_EQ(breakout.Level(), 1);
        player->Key(platform::vk::Subtract);
        EXPECT_EQ(breakout.Level(), 1) << "level 0 has no file: the week starts over";
        player->Key(platform::vk::F2);
        EXPECT_EQ(breakout.CurrentTrialState(), debug ? State::GameOverTable : State::BallOnPad);
        Leave();
        EXPECT_EQ(profile->dayRewardScore[2], 0) << "F2 stores no score";
    }
}

TEST_F(BreakOut, LevelsNineAndTenHaveTwoDigitFilesAndTheWeekWrapsToLevelOne)
{
    for (int level = 1; level <= 10; ++level) WriteLevel(1, level, BrickRow(level));
    g_debugMode = 1;
    CBreakOut& breakout = StartGame();
    for (int level = 2; level <= 11; ++level) {
        player->Key(platform::vk::Add);
        const int loaded = level <= 10 ? level : 1;
        EXPECT_EQ(breakout.Level(), loaded);
        EXPECT_EQ(breakout.Bricks().size(), static_cast<size_t>(loaded));
        EXPECT_FLOAT_EQ(breakout.Speed(), 25.0f * static_cast<float>(loaded) + 50);
    }
}

TEST_F(BreakOut, ClearingTheLastLevelOfWeekThreeStartsItOver)
{
    profile->gameDays[SCREEN_HOUSE] = 12;
    for (int level = 1; level <= 4; ++level) WriteLevel(3, level, BrickRow(level));
    g_debugMode = 1;
    CBreakOut& breakout = StartGame();
    EXPECT_EQ(breakout.LevelFolder(), L"data\\breakout\\week3\\");
    for (int k = 0; k < 3; ++k) player->Key(platform::vk::Add);
    ASSERT_EQ(breakout.Level(), 4);
    EXPECT_FLOAT_EQ(breakout.Speed(), 150);
    Launch(breakout);
    for (size_t k = 0; k < 4; ++k) HitFromBelow(breakout, *breakout.Bricks()[k]);
    EXPECT_EQ(breakout.CurrentTrialState(), State::LevelCleared);
    player->Frame(1990);
    EXPECT_EQ(breakout.Level(), 4) << "two seconds";
    ASSERT_TRUE(player->RunUntilState(State::BallOnPad, 1));
    EXPECT_EQ(breakout.Level(), 1);
    EXPECT_EQ(breakout.Bricks().size(), 1u);
    EXPECT_FLOAT_EQ(breakout.Speed(), 75);
}

TEST_F(BreakOut, AMissingFirstLevelTellsAndLeavesWithoutSpendingThePoints)
{
    std::filesystem::remove(folder.Root() / "data/breakout/week1/01.bro");
    profile->rewardDate = L"-";
    StartGame(300);
    ASSERT_EQ(services.messageBox.asked.size(), 1u);
    EXPECT_EQ(services.messageBox.asked[0].text, L"Level missing: data\\breakout\\week1\\01.bro");
    EXPECT_EQ(services.messageBox.asked[0].caption, L"Tavlora");
    EXPECT_EQ(services.messageBox.asked[0].buttons, platform::MessageBoxButtons::Ok);
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
    Leave();
    EXPECT_EQ(profile->rewardPoints, 300);
    EXPECT_EQ(profile->rewardDate, L"-");
    EXPECT_EQ(Stored().rewardPoints, 300);
}

TEST_F(BreakOut, ALevelWithoutBricksNeverEndsByItself)
{
    WriteLevel(1, 1, {});
    CBreakOut& breakout = StartGame();
    EXPECT_TRUE(breakout.Bricks().empty());
    Launch(breakout);
    EXPECT_FALSE(
        FollowBall(breakout, 30, [&] { return breakout.CurrentTrialState() != State::Playing; }));
    EXPECT_EQ(breakout.Lives(), 1);
}

// Frame length x ball speed: the ball flies straight at the pad and at a brick row; stepped in
// frames of that length it must bounce off both, never pass.
struct STunnelCase {
    double frameMs;
    float speed;
};

class BreakOutTunnelling : public BreakOut, public testing::WithParamInterface<STunnelCase> {};

TEST_P(BreakOutTunnelling, NoFrameLengthLetsTheBallThroughThePadOrABrick)
{
    // A closed wall of bricks from the left edge to the right.
    std::vector<SBrickLine> wall;
    for (int k = 0; k * 64 < 800; ++k) wall.push_back({0, 0, 64 * k, 100});
    WriteLevel(1, 1, wall);
    CBreakOut& breakout = StartGame();
    Launch(breakout);
    const auto [frameMs, speed] = GetParam();
    SBall& ball = Ball(breakout);
    for (float offset : {0.0f, 0.37f, 0.74f, 1.9f, 2.6f}) {
        Fly(ball, breakout.Pad().CentreX() - 10, 400 + offset, 0, speed);
        float lowest = 0;
        for (int frame = 0; frame < 1000 && ball.velocityY > 0; ++frame) {
            player->Frame(frameMs);
            lowest = std::max(lowest, ball.y);
        }
        ASSERT_LT(ball.velocityY, 0) << "bounced off the pad, offset " << offset;
        ASSERT_LE(lowest + kBallSize, 520 + 16) << "never below the pad";

        const int scoreBefore = breakout.Score();
        Fly(ball, 390, 200 + offset, 0, -speed);
        float highest = 600;
        for (int frame = 0; frame < 1000 && breakout.Score() == scoreBefore; ++frame) {
            player->Frame(frameMs);
            highest = std::min(highest, ball.y);
        }
        ASSERT_GT(breakout.Score(), scoreBefore) << "a brick hit, offset " << offset;
        ASSERT_GT(ball.velocityY, 0) << "bounced off the brick";
        ASSERT_GE(highest, 100) << "never through the row";
        for (auto& brick : breakout.Bricks()) brick->visible = 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, BreakOutTunnelling,
                         testing::Values(STunnelCase{1, 150}, STunnelCase{1, 1500},
                                         STunnelCase{30, 600}, STunnelCase{30, 1500},
                                         STunnelCase{100, 1500}));

}  // namespace
