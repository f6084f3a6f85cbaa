#include "games/breakout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "fakes/program_folder.h"
#include "framework/shell_values.h"
#include "games/breakout_files.h"
#include "platform/key_map.h"

namespace {

using State = CBreakOut::State;
using SBall = CBreakOut::SBall;

constexpr wchar_t kMusic[] = L"sfx\\breakout\\music.mp3";
constexpr wchar_t kPadSound[] = L"sfx\\breakout\\pad.wav";
constexpr wchar_t kPickupSound[] = L"sfx\\breakout\\pickup.wav";
constexpr wchar_t kLostBall[] = L"sfx\\breakout\\lostball.wav";
constexpr wchar_t kLostGame[] = L"sfx\\breakout\\lostgame.wav";
constexpr int kBallSize = 20;

// The cases set their situations up as a child gets them: with level files, the pointer and
// clicks. Launched from the pad in the middle (the pointer at x 400), the ball leaves with its top
// left corner at (390, 500) and the velocity (v, -2v), v the level's speed: until it meets
// something, the corner runs along x = 390 + d, y = 500 - 2d, and the bricks below stand on that
// line.

// A brick with a pick-up at (452, 401): the ball meets its left side 11 pixels above its
// bottom, breaks it and flies on, up and to the left, to the top and back down at the left,
// while the pick-up falls onto a pad waiting under it. The brick at the top left is never
// reached, so the level does not end.
std::vector<SBrickLine> PickupLevel(int kind)
{
    return {{0, kind, 452, 401}, {0, 0, 30, 100}};
}
// The pointer's x that puts the pad under the falling pick-up.
constexpr int kUnderThePickup = 466;

// Two bricks on the ball's way: it breaks the first at its left side, flies on up and to the
// left into the bottom of the second, and falls back at the left, outside a pad in the middle.
std::vector<SBrickLine> TwoBricksOnTheWay()
{
    return {{0, 0, 452, 401}, {0, 0, 370, 300}};
}

struct SVelocity {
    float x = 0, y = 0;
};

// The reward game on the program folder with its files. Kim has played House on training
// day 3.
class BreakOut : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        debugMode = 0;
        g_fullFrameRate = 0;
        WriteBreakoutFiles(folder);
        profile->gameDays[SCREEN_HOUSE] = 3;
    }
    void TearDown() override
    {
        ProgramFolder::TearDown();
        debugMode = 0;
        g_fullFrameRate = 0;
    }

    void WriteLevel(int week, int level, const std::vector<SBrickLine>& bricks,
                    const std::string& background = "background1.jpg")
    {
        WriteBreakoutLevel(folder, week, level, bricks, background);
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
        // The first frame after the click: the ball flies for the click's wait and this frame.
        player->Frame(1);
    }
    // A click at the instant of the last frame, sent through the main window (the test
    // player's clicks come after the wait for the click guard): the ball's first step in flight
    // is the next frame.
    void ClickNow(int x, int y)
    {
        window.Send(platform::Message::LeftDown, platform::kLeftButtonBit,
                    platform::MakePositionParam(x, y));
    }
    // Frames of that length until the condition holds; answers whether it held within
    // maxSeconds of game time.
    bool RunFrames(double frameMs, const std::function<bool()>& until, double maxSeconds)
    {
        for (double t = 0; t < maxSeconds * 1000; t += frameMs) {
            if (until()) return true;
            player->Frame(frameMs);
        }
        return until();
    }
    // With the first pick-up falling: the pad waits under it, and frames run until it catches
    // the pick-up, the last ones a millisecond long, so the catching frame moves the balls by a
    // fraction of a pixel. before: the first ball's velocity just before the catch.
    void Catch(CBreakOut& breakout, SVelocity* before = nullptr)
    {
        ASSERT_GE(breakout.PickupCount(), 1u);
        const CBreakOut::SPickup& pickup = breakout.Pickup(0);
        player->MoveTo(kUnderThePickup, 300);
        ASSERT_TRUE(player->RunUntil([&] { return pickup.y > 490; }, 5)) << "falling";
        const SBall& first = breakout.Ball(0);
        const bool caught = RunFrames(
            1,
            [&] {
                if (pickup.x == 800) return true;  // put aside: caught
                if (before) *before = {first.velocityX, first.velocityY};
                return false;
            },
            1);
        ASSERT_TRUE(caught);
    }
    // Keeps the pad under the first ball (the scripted player), frame after frame.
    bool FollowBall(CBreakOut& breakout, double seconds, const std::function<bool()>& until)
    {
        return player->RunUntil(
            [&] {
                const SBall& ball = breakout.Ball(0);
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
    ASSERT_EQ(breakout.BallCount(), 1u);
    EXPECT_EQ(breakout.BrickCount(), 10u);
    EXPECT_EQ(breakout.Pad().width, 100);
    EXPECT_EQ(breakout.Pad().y, 520);
    EXPECT_FLOAT_EQ(breakout.Ball(0).x, 400 - 10);
    EXPECT_FLOAT_EQ(breakout.Ball(0).y, 500);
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
    EXPECT_FLOAT_EQ(breakout.Ball(0).x, GetParam().padX + 50 - 10) << "the ball rides on the pad";
    EXPECT_FLOAT_EQ(breakout.Ball(0).y, 500);
}

INSTANTIATE_TEST_SUITE_P(Pointer, BreakOutPad,
                         testing::Values(SPointerCase{400, 350}, SPointerCase{600, 550},
                                         SPointerCase{20, 1}, SPointerCase{790, 699},
                                         SPointerCase{0, 1}, SPointerCase{799, 699},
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
    EXPECT_FLOAT_EQ(breakout.Ball(0).velocityX, 75);
    EXPECT_FLOAT_EQ(breakout.Ball(0).velocityY, -150);
    EXPECT_LT(services.cursor.Counter(), 0) << "the cursor is hidden in play";
    player->Frame();
    EXPECT_LT(breakout.Ball(0).y, 500) << "in flight";
}

// Frames of 1/64 second (15 625 microseconds on the fake clock) move a ball of level 1 by 75/64
// pixels across and 150/64 up or down in one step: binary fractions, which a float holds
// exactly, so the ball is where the arithmetic says.
constexpr double kExactFrameMs = 15.625;

struct SPadCase {
    float offset;  // of the ball's centre from the pad's, in half pad widths
    float vx;
};

class BreakOutPadBounce : public BreakOut, public testing::WithParamInterface<SPadCase> {};

TEST_P(BreakOutPadBounce, LeavesBySpeedTimesTheOffsetAndKeepsTheVerticalSpeed)
{
    // No bricks. Launched from x 429 (the pointer at 439), the ball meets the top in frame 214
    // and the right wall in frame 300 (each puts it back at the edge exactly) and comes down
    // onto the pad in frame 428, 128 frames (150 pixels) after the wall: at x 630, its centre
    // at 640, and the pad's centre waits at the case's offset from there.
    WriteLevel(1, 1, {});
    CBreakOut& breakout = StartGame();
    player->MoveTo(439, 300);
    player->Frame();
    ClickNow(400, 300);
    ASSERT_EQ(breakout.CurrentTrialState(), State::Playing);
    player->MoveTo(static_cast<int>(std::lround(640 - GetParam().offset * 50)), 300);
    const CSprite& pad = breakout.Pad();
    const SBall& ball = breakout.Ball(0);
    ASSERT_TRUE(RunFrames(
        kExactFrameMs, [&] { return ball.velocityY > 0; }, 5))
        << "the top";
    const size_t mark = Mark();
    ASSERT_TRUE(RunFrames(
        kExactFrameMs, [&] { return ball.velocityY < 0; }, 5))
        << "the pad";
    ASSERT_FLOAT_EQ(ball.x, 630) << "met the pad there";
    EXPECT_NEAR(ball.velocityX, GetParam().vx, 0.01);
    EXPECT_FLOAT_EQ(ball.velocityY, -150);
    EXPECT_FLOAT_EQ(ball.y, pad.y - kBallSize - 1);
    EXPECT_TRUE(Contains(PlayedSince(mark), kPadSound));
}

INSTANTIATE_TEST_SUITE_P(Offsets, BreakOutPadBounce,
                         testing::Values(SPadCase{0, -75}, SPadCase{0.5f, 112.5f},
                                         SPadCase{-0.5f, -112.5f}, SPadCase{0.96f, 147},
                                         SPadCase{-0.96f, -147}));

// A brick on the ball's line from the launch, and the overlap the ball first makes with it
// (moving 0.15 pixels a frame near the brick): narrower than high turns the horizontal part
// of the velocity, wider than high the vertical part, a square neither.
struct SBrickCase {
    const char* name;
    int brickX, brickY;
    float vx, vy;  // the velocity after the hit, before the vertical speed-up
};

class BreakOutBrickHit : public BreakOut, public testing::WithParamInterface<SBrickCase> {};

TEST_P(BreakOutBrickHit, ReflectsByTheOverlapBreaksTheBrickAndScores)
{
    const SBrickCase c = GetParam();
    WriteLevel(1, 1, {{2, 0, c.brickX, c.brickY}, {1, 0, 100, 200}});
    CBreakOut& breakout = StartGame();
    Launch(breakout);
    const SBall& ball = breakout.Ball(0);
    ASSERT_TRUE(player->RunUntil([&] { return ball.y < static_cast<float>(c.brickY) + 34; }, 3));
    ASSERT_EQ(breakout.Score(), 0);
    const size_t mark = Mark();
    ASSERT_TRUE(RunFrames(
        1, [&] { return breakout.Score() > 0; }, 1))
        << c.name;
    EXPECT_FALSE(breakout.Brick(0).visible) << c.name;
    EXPECT_TRUE(breakout.Brick(1).visible);
    EXPECT_FLOAT_EQ(ball.velocityX, c.vx) << c.name;
    EXPECT_FLOAT_EQ(ball.velocityY, c.vy * 1.1f) << c.name;
    EXPECT_EQ(breakout.Score(), 10);
    EXPECT_TRUE(Contains(PlayedSince(mark), L"sfx\\breakout\\hit2.wav")) << "the type's sound";
    EXPECT_EQ(breakout.CurrentTrialState(), State::Playing);
}

INSTANTIATE_TEST_SUITE_P(
    Overlaps, BreakOutBrickHit,
    testing::Values(
        // The ball's right edge reaches the brick's left side 11 pixels above its bottom.
        SBrickCase{"LeftSide1x12", 552, 201, -75, -150},
        // The ball's top reaches the brick's bottom with the whole ball under the brick.
        SBrickCase{"Bottom20x1", 518, 200, 75, 150},
        // The ball's top right corner reaches the brick's bottom left one: both edges at once.
        SBrickCase{"Corner1x1", 546, 201, 75, -150}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BreakOut, TheEighthBrickOfLevelOneCapsTheVerticalSpeedAndPadBouncesKeepIt)
{
    // Three rows of bricks from edge to edge: every flight up breaks bricks.
    std::vector<SBrickLine> rows;
    for (int y : {100, 124, 148}) {
        for (int k = 0; k * 64 < 800; ++k) rows.push_back({0, 0, 64 * k, y});
    }
    WriteLevel(1, 1, rows);
    CBreakOut& breakout = StartGame();
    Launch(breakout);
    const SBall& ball = breakout.Ball(0);
    // The pad under the ball (the scripted player); after each frame, whatever changed the
    // vertical speed: each brick 10 % more, at most 300 pixels a second; nothing else.
    float expected = 150;
    int broken = 0;
    bool bouncedAtTheCap = false;
    for (int frame = 0; frame < 6000 && !bouncedAtTheCap; ++frame) {
        player->MoveTo(static_cast<int>(ball.CentreX()), 300);
        const float vyBefore = ball.velocityY;
        const int scoreBefore = breakout.Score();
        ASSERT_EQ(player->Frame(), SCREEN_STAY);
        ASSERT_EQ(breakout.CurrentTrialState(), State::Playing);
        if (breakout.Score() > scoreBefore) {
            for (int n = (breakout.Score() - scoreBefore) / 10; n > 0; --n) {
                broken += 1;
                expected = std::min(expected * 1.1f, 300.0f);
            }
            ASSERT_FLOAT_EQ(std::fabs(ball.velocityY), expected) << "brick " << broken;
            EXPECT_EQ(ball.GetFrame(), broken >= 8 ? 1u : 0u) << "brick " << broken;
        } else if (vyBefore > 0 && ball.velocityY < 0) {
            ASSERT_FLOAT_EQ(ball.velocityY, -vyBefore) << "the pad keeps the vertical speed";
            bouncedAtTheCap = broken >= 8;
        } else {
            ASSERT_FLOAT_EQ(std::fabs(ball.velocityY), std::fabs(vyBefore)) << "frame " << frame;
        }
    }
    ASSERT_TRUE(bouncedAtTheCap);
    EXPECT_FLOAT_EQ(ball.velocityY, -300);
}

struct SPickupCase {
    int kind;
    bool released;
};

class BreakOutPickup : public BreakOut, public testing::WithParamInterface<SPickupCase> {};

TEST_P(BreakOutPickup, FallsFromTheBrickAndWorksWhenThePadCatchesIt)
{
    const int kind = GetParam().kind;
    WriteLevel(1, 1, PickupLevel(kind));
    WriteLevel(1, 2, BrickRow(3));
    debugMode = 1;
    CBreakOut& breakout = StartGame();
    Launch(breakout);
    ASSERT_TRUE(player->RunUntil([&] { return breakout.Score() > 0; }, 2)) << "the brick hit";
    if (!GetParam().released) {
        EXPECT_EQ(breakout.PickupCount(), 0u);
        return;
    }
    ASSERT_EQ(breakout.PickupCount(), 1u);
    const CBreakOut::SPickup& pickup = breakout.Pickup(0);
    EXPECT_EQ(pickup.kind, kind);
    EXPECT_FLOAT_EQ(pickup.x, 452);
    EXPECT_FLOAT_EQ(pickup.velocityY, 30);
    const float fallenFrom = pickup.y;
    player->Frame(100);
    EXPECT_NEAR(pickup.y, fallenFrom + 3, 0.01) << "30 pixels a second";

    SVelocity before;
    const size_t mark = Mark();
    ASSERT_NO_FATAL_FAILURE(Catch(breakout, &before));
    // The ball was on its way down from the top, in open space.
    ASSERT_FLOAT_EQ(before.x, -75);
    ASSERT_FLOAT_EQ(before.y, 165);
    EXPECT_TRUE(Contains(PlayedSince(mark), kPickupSound));
    EXPECT_FLOAT_EQ(pickup.x, 800);
    EXPECT_FLOAT_EQ(pickup.y, 600);
    EXPECT_FLOAT_EQ(pickup.velocityY, 0);
    const float padWidths[] = {100, 150, 60, 100, 100, 100, 100};
    EXPECT_EQ(breakout.Pad().width, padWidths[kind]);
    const SBall& ball = breakout.Ball(0);
    const float factor = kind == 3 ? 1.15f : kind == 4 ? 0.9f : 1.0f;
    EXPECT_FLOAT_EQ(ball.velocityX, before.x * factor);
    EXPECT_FLOAT_EQ(ball.velocityY, before.y * factor);
    ASSERT_EQ(breakout.BallCount(), kind == 5 ? 2u : 1u);
    if (kind == 5) {
        const SBall& extra = breakout.Ball(1);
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
    WriteLevel(1, 1, PickupLevel(5));
    CBreakOut& breakout = StartGame(200);
    ASSERT_EQ(breakout.Lives(), 2);
    Launch(breakout);
    ASSERT_TRUE(player->RunUntil([&] { return breakout.Score() > 0; }, 2));
    ASSERT_NO_FATAL_FAILURE(Catch(breakout));
    ASSERT_EQ(breakout.BallCount(), 2u);

    // The pad goes to the right edge: the first ball comes down at the left, the new one later
    // in the middle.
    player->MoveTo(750, 300);
    size_t mark = Mark();
    ASSERT_TRUE(player->RunUntil([&] { return !breakout.Ball(0).visible; }, 5));
    EXPECT_FLOAT_EQ(breakout.Ball(0).x, 800);
    EXPECT_TRUE(breakout.Ball(1).visible);
    EXPECT_TRUE(Contains(PlayedSince(mark), kLostBall));
    EXPECT_EQ(breakout.CurrentTrialState(), State::Playing);
    EXPECT_EQ(breakout.Lives(), 2);

    mark = Mark();
    ASSERT_TRUE(player->RunUntil([&] { return !breakout.Ball(1).visible; }, 8));
    EXPECT_TRUE(Contains(PlayedSince(mark), kLostGame));
    EXPECT_EQ(breakout.CurrentTrialState(), State::LifeLost);
    EXPECT_EQ(breakout.Lives(), 1);
    player->Frame(1900);
    EXPECT_EQ(breakout.CurrentTrialState(), State::LifeLost) << "two seconds";
    ASSERT_TRUE(player->RunUntilState(State::BallOnPad, 1));
    EXPECT_TRUE(breakout.Ball(0).visible) << "the first ball goes back on the pad";
    EXPECT_FALSE(breakout.Ball(1).visible);
    EXPECT_FALSE(breakout.Brick(0).visible) << "broken bricks stay broken";
}

TEST_F(BreakOut, PassThroughStaysWithTheBallAfterALostLifeUntilTheNextLevel)
{
    // A third brick on the first ball's way down from the top, after the catch.
    std::vector<SBrickLine> level = PickupLevel(6);
    level.push_back({0, 0, 120, 250});
    WriteLevel(1, 1, level);
    WriteLevel(1, 2, BrickRow(3));
    debugMode = 1;
    CBreakOut& breakout = StartGame(200);
    Launch(breakout);
    ASSERT_TRUE(player->RunUntil([&] { return breakout.Score() > 0; }, 2));
    ASSERT_NO_FATAL_FAILURE(Catch(breakout));
    const SBall& ball = breakout.Ball(0);
    ASSERT_EQ(ball.passThrough, 1);
    const float vyBefore = ball.velocityY;
    ASSERT_GT(vyBefore, 0);
    ASSERT_TRUE(player->RunUntil([&] { return !breakout.Brick(2).visible; }, 3));
    EXPECT_FLOAT_EQ(ball.velocityY, vyBefore * 1.1f) << "through the brick without a bounce";

    // On past the pad, which stays at the right: the ball is lost.
    player->MoveTo(750, 300);
    ASSERT_TRUE(player->RunUntilState(State::BallOnPad, 6));
    EXPECT_EQ(breakout.Lives(), 1);
    EXPECT_EQ(breakout.Ball(0).passThrough, 1);
    player->Key(platform::vk::Add);
    EXPECT_EQ(breakout.Ball(0).passThrough, 0) << "the next level builds new balls";
}

TEST_F(BreakOut, TheLastLifeLostEndsTheGameWithTheScoreUnderTodaysEntry)
{
    profile->dayRewardScore[2] = 90;  // today's entry is overwritten, not kept as the best
    profile->dayRewardScore[5] = 30;
    profile->dayRewardScore[7] = 30;
    profile->dayRewardScore[10] = 50;
    // With a third brick the ball never reaches, so that the level does not end.
    std::vector<SBrickLine> level = TwoBricksOnTheWay();
    level.push_back({0, 0, 30, 100});
    WriteLevel(1, 1, level);
    CBreakOut& breakout = StartGame(100);
    EXPECT_EQ(breakout.HighScore(), 90);
    Launch(breakout);
    player->MoveTo(700, 300);  // the pad stays away from the ball
    ASSERT_TRUE(player->RunUntilState(State::LifeLost, 5));
    EXPECT_EQ(breakout.Score(), 20);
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
        debugMode = debug;
        CBreakOut& breakout = StartGame();
        player->Key(platform::vk::F1);
        EXPECT_EQ(breakout.Lives(), 1 + debug);
        player->Key(platform::vk::Add);
        EXPECT_EQ(breakout.Level(), 1 + debug);
        EXPECT_EQ(breakout.BrickCount(), debug ? 2u : 10u);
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
    debugMode = 1;
    CBreakOut& breakout = StartGame();
    for (int level = 2; level <= 11; ++level) {
        player->Key(platform::vk::Add);
        const int loaded = level <= 10 ? level : 1;
        EXPECT_EQ(breakout.Level(), loaded);
        EXPECT_EQ(breakout.BrickCount(), static_cast<size_t>(loaded));
        EXPECT_FLOAT_EQ(breakout.Speed(), 25.0f * static_cast<float>(loaded) + 50);
    }
}

TEST_F(BreakOut, ClearingTheLastLevelOfWeekThreeStartsItOver)
{
    profile->gameDays[SCREEN_HOUSE] = 12;
    for (int level = 1; level <= 3; ++level) WriteLevel(3, level, BrickRow(level));
    WriteLevel(3, 4, TwoBricksOnTheWay());
    debugMode = 1;
    CBreakOut& breakout = StartGame();
    EXPECT_EQ(breakout.LevelFolder(), L"data\\breakout\\week3\\");
    for (int k = 0; k < 3; ++k) player->Key(platform::vk::Add);
    ASSERT_EQ(breakout.Level(), 4);
    EXPECT_FLOAT_EQ(breakout.Speed(), 150);
    player->Frame();  // the ball on the middle of the pad
    Launch(breakout);
    ASSERT_TRUE(player->RunUntilState(State::LevelCleared, 3));
    EXPECT_EQ(breakout.Score(), 20);
    player->Frame(1990);
    EXPECT_EQ(breakout.Level(), 4) << "two seconds";
    ASSERT_TRUE(player->RunUntilState(State::BallOnPad, 1));
    EXPECT_EQ(breakout.Level(), 1);
    EXPECT_EQ(breakout.BrickCount(), 1u);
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
    EXPECT_EQ(breakout.BrickCount(), 0u);
    Launch(breakout);
    EXPECT_FALSE(
        FollowBall(breakout, 30, [&] { return breakout.CurrentTrialState() != State::Playing; }));
    EXPECT_EQ(breakout.Lives(), 1);
}

// Frame length x the ball's vertical speed: stepped in frames of that length near the pad and
// near a row of bricks, the ball must bounce off both, never pass.
struct STunnelCase {
    double frameMs;
    float speed;
};

class BreakOutTunnelling : public BreakOut, public testing::WithParamInterface<STunnelCase> {};

TEST_P(BreakOutTunnelling, NoFrameLengthLetsTheBallThroughThePadOrABrick)
{
    const auto [frameMs, speed] = GetParam();
    // The launch sends the ball up at twice the level's speed, 25 x level + 50.
    const int level = static_cast<int>(speed / 2 - 50) / 25;
    // A closed wall of bricks from x 40 to 552 on that level, none on the next one. Launched
    // from the middle, the ball passes the wall's end and comes down on the right (the top and
    // the right wall keep its speed) at about x 670, onto a pad waiting with its centre at 705:
    // from left of the pad's middle it flies up and to the left into the wall's bottom, at
    // about x 390.
    std::vector<SBrickLine> wall;
    for (int k = 0; k < 8; ++k) wall.push_back({0, 0, 40 + 64 * k, 100});
    for (int l = 1; l <= level + 1; ++l) {
        WriteLevel(1, l, l == level ? wall : std::vector<SBrickLine>{});
    }
    debugMode = 1;
    CBreakOut& breakout = StartGame();
    for (int l = 1; l < level; ++l) player->Key(platform::vk::Add);
    ASSERT_EQ(breakout.Level(), level);
    ASSERT_FLOAT_EQ(2 * breakout.Speed(), speed);
    // Frames of at least 10 ms while the ball is far from the pad and the wall.
    const double farMs = std::max(frameMs, 10.0);
    for (double phase : {1.0, 0.37, 0.74, 0.19, 0.26}) {
        // The level again (the next one and back): the wall whole, the ball on the pad.
        player->Key(platform::vk::Add);
        player->Key(platform::vk::Subtract);
        ASSERT_EQ(breakout.Level(), level);
        player->MoveTo(400, 300);
        player->Frame();
        player->Click(400, 300);
        ASSERT_EQ(breakout.CurrentTrialState(), State::Playing);
        player->MoveTo(705, 300);
        // The first frame in flight ends that part of a frame after the click, which shifts
        // where every later frame finds the ball.
        player->Frame(phase * frameMs);
        const SBall& ball = breakout.Ball(0);
        const int scoreBefore = breakout.Score();

        bool falling = false;
        float lowest = 0;
        for (int frame = 0; frame < 5000 && !(falling && ball.velocityY < 0); ++frame) {
            player->Frame(falling && ball.y > 380 ? frameMs : farMs);
            falling = falling || ball.velocityY > 0;
            lowest = std::max(lowest, ball.y);
        }
        ASSERT_EQ(breakout.Score(), scoreBefore) << "past the wall's end, phase " << phase;
        ASSERT_LT(ball.velocityY, 0) << "bounced off the pad, phase " << phase;
        ASSERT_LE(lowest + kBallSize, 520 + 16) << "never below the pad";
        ASSERT_FLOAT_EQ(-ball.velocityY, speed) << "at the launch's speed";

        float highest = 600;
        for (int frame = 0; frame < 5000 && breakout.Score() == scoreBefore; ++frame) {
            player->Frame(ball.y < 224 ? frameMs : farMs);
            highest = std::min(highest, ball.y);
        }
        ASSERT_GT(breakout.Score(), scoreBefore) << "a brick hit, phase " << phase;
        ASSERT_GT(ball.velocityY, 0) << "bounced off the brick";
        ASSERT_GE(highest, 100) << "never through the row";
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, BreakOutTunnelling,
                         testing::Values(STunnelCase{1, 150}, STunnelCase{1, 1500},
                                         STunnelCase{30, 600}, STunnelCase{30, 1500},
                                         STunnelCase{100, 1500}));

}  // namespace
