/*
 * Runs the reward game, in which saved reward points buy the balls and a pad bounces them against
 * bricks. StartLevel puts a ball on the pad, a click sends it off, and from then on Update moves
 * pickups, balls and pad and lets collisions change the state. A cleared level loads the next one,
 * a lost last ball leads through a pause back to StartLevel with the same bricks, and no lives
 * left brings up the score table. Balls, bricks and pickups are hidden or parked during play and
 * removed when a level is loaded. The constructor and destructor bracket the shared frame-rate
 * setting, and the destructor settles the points.
 */
#include "games/breakout.h"

#include <algorithm>
#include <cmath>

#include "framework/shell_values.h"
#include "games/breakout_levels.h"
#include "media/file_list.h"
#include "platform/key_map.h"
#include "platform/services.h"
#include "profiles/profile.h"
#include "profiles/text_ids.h"

namespace {

namespace vk = platform::vk;

constexpr unsigned int kTextPlace = 92;
constexpr unsigned int kTextScore = 93;
constexpr unsigned int kTextDay = 94;
constexpr unsigned int kBallFrameMs = 1000;
constexpr float kPadY = 520;
constexpr float kLowest = 550;  // a ball below this is lost
constexpr float kPickupLowest = 540;
constexpr float kPickupParkY = 610;
constexpr float kPickupFall = 30;
constexpr float kVerticalCap = 300;
constexpr uint32_t kWaitMs = 2000;
constexpr int kPointsPerBrick = 10;
constexpr int kTableRows = 8;
constexpr float kPlaceX = 275, kScoreX = 380, kDayX = 505, kHeadY = 140;

// The ball's velocity after a brick: the vertical part 10 % faster, at most 300 pixels a second,
// with the second ball picture once the cap is reached.
void SpeedUp(CSprite& ball)
{
    // From -290 the next hit would give -319, which is cut to -300 with the sign kept, so the ball
    // goes on in the same direction.
    float vy = ball.velocityY * 1.1f;
    if (static_cast<int>(std::fabs(vy)) > static_cast<int>(kVerticalCap)) {
        ball.SetFrame(1);
        vy = vy < 0 ? -kVerticalCap : kVerticalCap;
    }
    ball.velocityY = vy;
}

// Moves the sprite right of the pad's furthest reach and stops it, so it can neither drift back
// nor touch the pad again.
void Park(CSprite& sprite)
{
    sprite.SetPosition(800, 600);
    sprite.SetVelocity(0, 0);
}

}  // namespace

CBreakOut::CBreakOut()
{
    screenId = SCREEN_BREAKOUT;
    // The pad stands in the middle until the pointer moves.
    lastMouseX = 400;
    savedFullFrameRate = g_fullFrameRate;
    g_fullFrameRate = 1;
}

CBreakOut::~CBreakOut()
{
    platform::Cursor().SetShape(platform::CursorShape::Wait);
    music.StopAll();
    if (profile) {
        if (levelsLoaded == 0) {
            // Without a first level the game never started: nothing is spent and the reward
            // game is still due.
            profile->rewardPoints = pointsBefore;
        } else {
            // Init has already taken the price of the balls from the points, so this save stores
            // what is left, along with any day score that StartLevel booked.
            profile->rewardDate = CProfile::TodayText();
            profile->Save(true, false, true);
        }
    }
    balls.clear();
    bricks.clear();
    pickups.clear();
    g_fullFrameRate = savedFullFrameRate;
    ShowCursorState(1);
    // Every sound of the screen is stopped and closed with its sound list.
}

int CBreakOut::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                    platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    answerNavigator.SetWindow(window);

    highScoreBackground.AddFrame(L"gfx\\breakout\\highscorebg.jpg", backGraphics, true, 0);
    highScoreBackground.SetTarget(backGraphics);
    lowBorder.AddFrame(L"gfx\\breakout\\lowborder.png", backGraphics, true, 0);
    lowBorder.SetPosition(0, 550);
    // Picture 0 is the normal ball; SpeedUp and pickup kind 6 switch to picture 1.
    ballTemplate.AddFrames(L"gfx\\breakout\\ball*.png", backGraphics, true, kBallFrameMs);
    padNormal.AddFrame(L"gfx\\breakout\\padnormal.png", backGraphics, true, 0);
    padLarge.AddFrame(L"gfx\\breakout\\padlarge.png", backGraphics, true, 0);
    padSmall.AddFrame(L"gfx\\breakout\\padsmall.png", backGraphics, true, 0);
    pad.ShareFrames(padNormal);
    // The glyph number is the pickup kind: HitBrick uses kinds 1 to 6 as the index, so the array
    // and the picture files must keep that order.
    for (size_t k = 0; k < glyphs.size(); ++k) {
        glyphs[k].AddFrame(L"gfx\\breakout\\glyph" + std::to_wstring(k) + L".png", backGraphics,
                           true, 0);
    }
    stopButton.AddFrame(L"gfx\\buttons\\stop.png", backGraphics, true, 0);
    stopButton.SetPosition(10, 10);

    // The score frame and the high-score frame: one picture, text centred on it.
    for (auto [frame, centreX] :
         {std::pair{&scoreStone, 200.0f}, std::pair{&extraIndicator, 600.0f}}) {
        frame->AddFrame(L"gfx\\breakout\\scoreframe.png", backGraphics, true, 0);
        frame->SetTarget(backGraphics);
        frame->SetFont(20, platform::FontStyleBold);
        frame->SetTextColour(platform::kOpaqueBlack);
        // Centres the frame on 200 or 600 across and on 575 down; a frame 100 wide goes to x = 150
        // or 550.
        frame->SetPosition(centreX - frame->width / 2, 575 - frame->height / 2);
        frame->SetText(L"0");
        frame->CentreTextOnSprite();
    }

    musicButton.AddFrame(L"gfx\\breakout\\musicbtn0.png", backGraphics, true, 0);
    musicButton.AddFrame(L"gfx\\breakout\\musicbtn1.png", backGraphics, true, 0);
    // Needs the button's width and the border's place, so it follows the loading of both.
    musicButton.SetPosition(790 - musicButton.width, lowBorder.CentreY() - musicButton.height / 2);
    musicButton.SetFrame(static_cast<unsigned int>(musicOn));

    InitTooltip(backGraphics);

    LoadSounds(L"breakout");
    music.Open(L"sfx\\breakout\\music.mp3");
    hitSounds.OpenAll(L"sfx\\breakout\\hit*.wav");
    padSound.Open(L"sfx\\breakout\\pad.wav");
    wallSound.Open(L"sfx\\breakout\\wall.wav");
    pickupSound.Open(L"sfx\\breakout\\pickup.wav");
    lostBallSound.Open(L"sfx\\breakout\\lostball.wav");
    lostGameSound.Open(L"sfx\\breakout\\lostgame.wav");
    if (profile && profile->options.introMusic) {
        introTrack.Play(0);
    }
    InitDebugText(backGraphics);

    const int maxGameDays = profile ? profile->MaxGameDays() : 0;
    levelFolder = BreakoutWeekFolder(BreakoutWeek(maxGameDays));
    if (profile) {
        highScore = *std::max_element(std::begin(profile->dayRewardScore),
                                      std::end(profile->dayRewardScore));
        extraIndicator.SetTextNumber(highScore);
        extraIndicator.CentreTextOnSprite();

        // Every ball costs 120 points, the first one too; points above four balls are kept.
        int& points = profile->rewardPoints;
        // Kept before anything is taken off, so the destructor can give the points back if no
        // level could be loaded.
        pointsBefore = points;
        // A ball is bought while more than its price is left. With 300 points two lives are added
        // and 60 remain, which the line after the loop brings down to 0. With exactly 240, one
        // life is added and the remaining 120 pay for the first ball.
        while (points > kPointsPerBall && lives < kMostLives) {
            lives += 1;
            points -= kPointsPerBall;
        }
        points = std::max(points - kPointsPerBall, 0);
    }

    // Comes last, because it needs the level folder, the lives and the loaded pictures.
    StartLevel(true);
    return 1;
}

// With load set the level is read afresh; without it the remaining bricks, the score and the speed
// stay, and a ball is just put back on the pad. Having no lives left is tested first and ends the
// game in both cases.
void CBreakOut::StartLevel(bool load)
{
    ShowCursorState(1);
    if (lives <= 0) {
        const int day = profile ? profile->MaxGameDays() : 0;
        if (profile && day >= 1 && day <= CProfile::kStoredDays) {
            // Days count from 1 and slots from 0. The score is booked before the table is made, so
            // that the table already shows it.
            profile->dayRewardScore[day - 1] = score;
        }
        trialState = GameOverTable;
        MakeHighScoreTable();
        return;
    }
    trialState = BallOnPad;
    if (load) {
        LoadLevel();
        // Worked out after LoadLevel, which may have set the level back to 1. Level 1 gives 75
        // pixels a second, level 4 gives 150.
        speed = 25.0f * static_cast<float>(level) + 50.0f;
    }
    pad.visible = 1;
    pad.SetPosition(400 - pad.width / 2, kPadY);
    // Extra balls stay in the list but hidden, and MoveBall passes over them; the first ball alone
    // comes back into play.
    for (auto& ball : balls) ball->visible = 0;
    if (!balls.empty()) {
        SBall& first = *balls.front();
        first.visible = 1;
        first.SetPosition(400, pad.y - first.height);
        first.SetVelocity(0, 0);
        first.SetFrame(0);
    }
}

// Reads the file before touching the current level, so a failed read leaves the old sprites in
// place. A missing level other than 1 is retried as level 1; a missing level 1 shows the message
// and leads to the menu, which also ends the recursion.
bool CBreakOut::LoadLevel()
{
    const std::wstring path = BreakoutLevelPath(levelFolder, level);
    const std::optional<SBreakoutLevel> file = ReadBreakoutLevel(path);
    if (!file) {
        if (level != 1) {
            // After the last level of a week the week starts over.
            level = 1;
            return LoadLevel();
        }
        platform::MessageBox().Show(
            L"Level missing: " + path, profile ? profile->options.GetText(kTextCaption) : L"",
            platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Warning);
        nextScreen = SCREEN_MENU;
        return false;
    }

    // The destructor reads a count of 0 as a game that never started.
    levelsLoaded += 1;
    background.Release();
    background.AddFrame(file->BackgroundPath(), backGraphics, true, 0);
    background.SetPosition(0, 0);
    // Clears hidden balls, broken bricks and pickups still on their way down, so nothing of the
    // old level carries over.
    balls.clear();
    bricks.clear();
    pickups.clear();

    balls.push_back(NewBall());

    for (const SBreakoutBrick& record : file->bricks) {
        auto brick = std::make_unique<SBrick>();
        brick->brickType = record.type;
        brick->AddFrame(record.PicturePath(), backGraphics, true, 0);
        brick->pickupKind = record.pickupKind;
        brick->SetPosition(static_cast<float>(record.x), static_cast<float>(record.y));
        bricks.push_back(std::move(brick));
    }
    return true;
}

std::unique_ptr<CBreakOut::SBall> CBreakOut::NewBall() const
{
    auto ball = std::make_unique<SBall>();
    ball->ShareFrames(ballTemplate);
    ball->Freeze();  // a ball's flight is stepped by MoveBall
    return ball;
}

void CBreakOut::PlaceBallsOnPad()
{
    // The ball's lower edge touches the pad's upper edge, centred across it.
    for (auto& ball : balls) {
        ball->SetPosition(pad.x + pad.width / 2 - ball->width / 2, pad.y - ball->height);
    }
}

// The pad's middle follows the pointer, and a pointer outside 0..800 leaves it where it is. A pad
// 100 wide with the pointer at 30 would start at -20 and is put at 1; with the pointer at 790 it
// is put at 699, so its right edge stays at 799.
void CBreakOut::UpdateHover()
{
    CGameBase::UpdateHover();
    const int x = lastMouseX;
    if (x < 0 || x > 800) {
        return;
    }
    pad.x = static_cast<float>(x) - pad.width / 2;
    if (pad.x < 0) {
        pad.x = 1;
    }
    if (pad.x + pad.width > 800) {
        pad.x = 800 - pad.width - 1;
    }
    // A ball waiting on the pad moves with it, so the pad must have its final place first.
    if (trialState == BallOnPad) {
        PlaceBallsOnPad();
    }
}

// The score table stops all motion, and a cleared level just waits two seconds for the next one.
// Otherwise pickups go first, then balls, then the pad, and a life lost while the balls move is
// handled in the same call.
int CBreakOut::Update()
{
    if (trialState == GameOverTable) {
        return nextScreen;
    }
    CGameBase::Update();
    if (trialState == LevelCleared) {
        if (Now() > deadline) {
            level += 1;
            StartLevel(true);
        }
        return nextScreen;
    }
    for (auto& pickup : pickups) {
        pickup->Animate();
        // Missed pickups, and collected ones parked at 600, are held at 610 on every pass, so they
        // never reappear; they stay in the list until the next level is loaded.
        if (pickup->y > kPickupLowest) {
            pickup->y = kPickupParkY;
        }
    }
    // Runs before the loop over the balls and not inside it, because kind 5 adds to that list and
    // growing it would break the loop.
    CollectPickups();
    for (auto& ball : balls) MoveBall(*ball);
    UpdateHover();
    // A lost life borrows the waits of the trial engine: the feedback wait leads to Pause, and the
    // end of Pause calls NextTrial.
    if (trialState == LifeLost) {
        UpdateWrongFeedback();
    } else if (trialState == Pause) {
        UpdatePause();
    }
    return nextScreen;
}

void CBreakOut::NextTrial()
{
    // The level is not loaded again, so broken bricks stay broken in the next life.
    StartLevel(false);
}

// Takes at most one pickup per call; if two touch the pad together, the second is taken on the
// next pass.
void CBreakOut::CollectPickups()
{
    platform::SRect overlap;
    for (auto& pickup : pickups) {
        if (!pickup->Overlaps(pad, overlap)) {
            continue;
        }
        switch (pickup->kind) {
            case 1:
                pad.ShareFrames(padLarge);
                break;
            case 2:
                pad.ShareFrames(padSmall);
                break;
            case 3:
            case 4: {
                // Scales both parts alike, which keeps the direction of flight. The cap of 300 is
                // not applied here but at the next brick: 280 becomes 322 now and is cut to 300 on
                // the hit.
                const float factor = pickup->kind == 3 ? 1.15f : 0.9f;
                for (auto& ball : balls) {
                    ball->SetVelocity(ball->velocityX * factor, ball->velocityY * factor);
                }
                break;
            }
            case 5: {
                auto ball = NewBall();
                // One pixel clear of the pad, so the ball does not count as touching it and is not
                // bounced downwards on its first step.
                ball->SetPosition(pickup->x + 1, pad.y - ball->height - 1);
                ball->SetVelocity(speed, -2 * speed);
                balls.push_back(std::move(ball));
                break;
            }
            case 6:
                for (auto& ball : balls) {
                    ball->SetFrame(1);
                    ball->StartAnimation(true, false, false, false, 1, 0);
                    // From now on HitBrick breaks bricks without turning this ball round. The flag
                    // belongs to the ball, so balls made later do not have it.
                    ball->passThrough = 1;
                }
                break;
            default:
                break;
        }
        Park(*pickup);
        pickupSound.Play(0);
        return;
    }
}

void CBreakOut::MoveBall(SBall& ball)
{
    if (!ball.visible) {
        return;
    }
    // The ball's timer gives the seconds since its previous step (the ball is frozen, so
    // Animate runs only its pictures). Long steps are cut into short ones, each tested against
    // the walls, the pad and the bricks, so no frame rate lets the ball pass through them.
    ball.Animate();
    const float seconds = static_cast<float>(ball.timer.Delta());
    // The longer of the two axes sets the number of steps. At 75 across and 150 down, 0.1 seconds
    // make 15 pixels; with a kMaxStepPixels of 4 that would be four steps of 0.025 seconds.
    const float distance = std::max(std::fabs(ball.velocityX), std::fabs(ball.velocityY)) * seconds;
    // Outside Playing nothing is tested for collisions, so one step will do. The lower bound of 1
    // keeps a ball at rest from dividing by zero.
    const int steps = trialState == Playing
                          ? std::max(1, static_cast<int>(std::ceil(distance / kMaxStepPixels)))
                          : 1;
    const float part = seconds / static_cast<float>(steps);
    // The velocity is read again for each step, so a bounce already counts in the next one. A ball
    // lost on the way is hidden, which ends the loop.
    for (int i = 0; i < steps && ball.visible; ++i) {
        ball.x += ball.velocityX * part;
        ball.y += ball.velocityY * part;
        if (trialState == Playing) {
            CollideBall(ball);
        }
    }
}

void CBreakOut::CollideBall(SBall& ball)
{
    const float vx = ball.velocityX, vy = ball.velocityY;
    if (ball.x < 0) {
        ball.SetVelocity(-vx, vy);
        // Set back to the wall so that the ball is not still outside on the next step, which would
        // turn it round again.
        ball.x = 0;
        wallSound.Play(0);
    }
    if (ball.x + ball.width > 800) {
        ball.SetVelocity(-vx, vy);
        ball.x = 800 - ball.width;
        wallSound.Play(0);
    }
    // The top reflection uses the velocity from before the side walls, as the side
    // reflection is corrected on the next step.
    if (ball.y < 0) {
        ball.SetVelocity(vx, -vy);
        ball.y = 0;
        wallSound.Play(0);
    }

    if (ball.y > kLowest) {
        // Hidden before the count below, so that this ball is among the lost ones. With three
        // balls in play the first two losses cost just a sound; the third costs a life.
        ball.visible = 0;
        Park(ball);
        const bool allLost =
            std::all_of(balls.begin(), balls.end(), [](const auto& b) { return !b->visible; });
        if (allLost) {
            lives -= 1;
            trialState = LifeLost;
            deadline = Now() + kWaitMs;
            lostGameSound.Play(0);
        } else {
            lostBallSound.Play(0);
        }
        // A parked ball must not be tested against the pad or the bricks any more.
        return;
    }

    platform::SRect overlap;
    if (ball.Overlaps(pad, overlap)) {
        // Hits away from the middle leave at up to twice the speed; the middle sends the ball
        // to the left.
        const float offset = (ball.CentreX() - pad.CentreX()) / (pad.width / 2);
        // At speed 75 a hit halfway to the right edge has offset 0.5 and leaves at 112.5; one at
        // the edge leaves at 150, and one in the exact middle at -75.
        const float bounceX = offset > 0 ? speed * (offset + 1) : speed * (offset - 1);
        ball.SetVelocity(bounceX, -ball.velocityY);
        // Lifted one pixel clear of the pad; if it still overlapped on the next step, the vertical
        // speed would flip again and send the ball down.
        ball.y = pad.y - ball.height - 1;
        padSound.Play(0);
    }

    for (auto& brick : bricks) {
        // Broken bricks stay in the list, hidden, so they are skipped here. The loop stops at the
        // first hit, which means one step breaks at most one brick and turns the ball at most
        // once.
        if (brick->visible && ball.Overlaps(*brick, overlap)) {
            HitBrick(ball, *brick, overlap);
            score += kPointsPerBrick;
            scoreStone.SetTextNumber(score);
            scoreStone.CentreTextOnSprite();
            hitSounds.Play(brick->brickType);
            break;
        }
    }
}

// Tells the side of the hit from the shape of the overlap: 3 wide and 10 high means the ball came
// in from the side, 10 wide and 3 high means from above or below.
void CBreakOut::HitBrick(SBall& ball, SBrick& brick, const platform::SRect& overlap)
{
    const int w = overlap.right - overlap.left;
    const int h = overlap.bottom - overlap.top;
    if (!ball.passThrough) {
        if (w < h && ball.velocityX != 0) {
            ball.velocityX = -ball.velocityX;  // a side hit
        } else if (w > h && ball.velocityY != 0) {
            ball.velocityY = -ball.velocityY;  // a top or bottom hit
        }
    }
    // Other kinds mean a brick without a pickup, and the range also keeps the glyph index valid.
    // The pickup starts at the brick's corner and falls at 30 pixels a second.
    if (brick.pickupKind >= 1 && brick.pickupKind <= 6) {
        auto pickup = std::make_unique<SPickup>();
        pickup->ShareFrames(glyphs[static_cast<size_t>(brick.pickupKind)]);
        pickup->kind = brick.pickupKind;
        pickup->SetPosition(brick.x, brick.y);
        pickup->SetVelocity(0, kPickupFall);
        pickups.push_back(std::move(pickup));
    }
    // Hidden, not erased, because CollideBall is still going through the list and reads the brick
    // afterwards. It must come before the test for a cleared level, or the last brick would still
    // count.
    brick.visible = 0;
    SpeedUp(ball);
    if (std::none_of(bricks.begin(), bricks.end(), [](const auto& b) { return b->visible; })) {
        trialState = LevelCleared;
        // Update loads the next level when these two seconds are over.
        deadline = Now() + kWaitMs;
    }
}

int CBreakOut::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    // Tested before the launch below, so a click on the stop button does not send the ball off as
    // well.
    if (trialState == BallOnPad && stopButton.Contains(x, y)) {
        if (ConfirmQuit()) {
            nextScreen = SCREEN_MENU;
        }
        ResyncMotion();
        return 1;
    }
    if (trialState == GameOverTable) {
        nextScreen = SCREEN_MENU;
    }
    if (musicButton.Contains(x, y)) {
        musicOn = musicOn ? 0 : 1;
        musicButton.SetFrame(static_cast<unsigned int>(musicOn));
        if (musicOn) {
            music.PlayLooped();
        } else {
            music.StopAll();
        }
        return 1;
    }
    if (trialState == BallOnPad && !balls.empty()) {
        // Upwards and to the right, twice as steep as wide: y grows downwards, so level 1 starts
        // with 75 across and -150 down.
        balls.front()->SetVelocity(speed, -2 * speed);
        ShowCursorState(0);
        introTrack.StopAll();
        // Music still running from an earlier ball is left alone, so a launch after a lost life
        // does not start it over.
        if (musicOn && !music.IsPlaying(0)) {
            music.PlayLooped();
        }
        trialState = Playing;
    }
    return 1;
}

int CBreakOut::OnKeyDown(int virtualKey, int, platform::LParam)
{
    if (virtualKey == vk::Escape) {
        // The pointer is hidden while the ball flies and is needed to answer the question.
        ShowCursorState(1);
        if (AskToQuit()) {
            nextScreen = SCREEN_MENU;
        }
        ResyncMotion();
        return 1;
    }
    // The keys below are for debug mode; others are swallowed here.
    if (!DebugMode()) {
        return 1;
    }
    switch (virtualKey) {
        case vk::Add:
            level += 1;
            // A level number without a file ends up at level 1 through LoadLevel.
            StartLevel(true);
            break;
        case vk::Subtract:
            level -= 1;
            StartLevel(true);
            break;
        case vk::F1:
            lives += 1;
            break;
        case vk::F2:
            trialState = GameOverTable;
            // The texts must exist before the next Draw, which draws the table without building
            // it. No score is booked on this path.
            MakeHighScoreTable();
            break;
        default:
            break;
    }
    return 1;
}

// Called after a question to the player. The timers would otherwise count the time it stood open
// as flight: ten seconds at 150 pixels a second would carry a ball 1500 pixels in one update.
void CBreakOut::ResyncMotion()
{
    for (auto& ball : balls) ball->timer.Resync();
    for (auto& pickup : pickups) pickup->timer.Resync();
}

// Later pictures cover earlier ones: the frames lie on the lower border, the score table covers
// the playing field, and the stop button comes last so that the table does not hide it.
int CBreakOut::Draw()
{
    background.Draw();
    lowBorder.Draw();
    for (CSprite* frame : {&scoreStone, &extraIndicator}) {
        frame->Draw();
        frame->DrawText();
    }
    pad.Draw();
    if (trialState == BallOnPad) {
        musicButton.Draw();
    }
    for (auto& brick : bricks) brick->Draw();
    for (auto& pickup : pickups) pickup->Draw();
    for (auto& ball : balls) ball->Draw();
    // The spare balls, centred under the pad.
    for (int i = 0; i < lives - 1; ++i) {
        ballTemplate.DrawAt(400 - static_cast<float>(lives) * ballTemplate.width / 2 +
                                static_cast<float>(i) * ballTemplate.width,
                            575 - ballTemplate.height / 2);
    }
    if (tooltip.visible) {
        tooltip.DrawTextBox();
        tooltip.DrawText();
    }
    if (trialState == GameOverTable) {
        DrawHighScores();
    }
    if (trialState == BallOnPad || trialState == GameOverTable) {
        stopButton.Draw();
    }
    Present();
    return 1;
}

// Pairs of day index, from 0, and score, best first. Scores 50, 80, 50 sort to days 0, 2, 1 and
// are reversed to 1, 2, 0, so the later of the two equal days comes first.
std::vector<std::pair<int, int>> CBreakOut::HighScoreRows() const
{
    std::vector<std::pair<int, int>> rows;
    if (!profile) {
        return rows;
    }
    for (int d = 0; d < CProfile::kStoredDays; ++d)
        rows.emplace_back(d, profile->dayRewardScore[d]);
    // Ascending and stable, then reversed: the later day first among equal scores.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    std::reverse(rows.begin(), rows.end());
    return rows;
}

void CBreakOut::MakeHighScoreTable()
{
    // The table's texts are laid out once, when the table comes up: drawing only draws them.
    highScoreTexts.clear();
    showTodayBall = false;
    // The reference it answers stays good while more texts are added, because the list holds
    // pointers and the sprites themselves do not move; clearing the list ends it.
    auto add = [this](const std::wstring& value, float x, float y) -> const CSprite& {
        auto text = std::make_unique<CSprite>();
        text->SetTarget(backGraphics);
        text->SetFont(20, platform::FontStyleBold);
        text->SetTextColour(platform::kOpaqueBlack);
        text->SetText(value);
        text->SetTextPosition(x, y);
        highScoreTexts.push_back(std::move(text));
        return *highScoreTexts.back();
    };
    const COptions* options = profile ? &profile->options : nullptr;
    float lineHeight = 0;
    for (auto [id, x] : {std::pair{kTextPlace, kPlaceX}, std::pair{kTextScore, kScoreX},
                         std::pair{kTextDay, kDayX}}) {
        lineHeight = add(options ? options->GetText(id) : L"", x, kHeadY).textRect.height;
    }
    // The same slot that StartLevel writes the score to. Without a profile it is -1 and there are
    // no rows.
    const int today = profile ? profile->MaxGameDays() - 1 : -1;
    const std::vector<std::pair<int, int>> rows = HighScoreRows();
    float rowY = kHeadY + lineHeight + 5;
    for (int j = 0; j < kTableRows && j < static_cast<int>(rows.size()); ++j) {
        const auto [d, value] = rows[static_cast<size_t>(j)];
        add(std::to_wstring(j + 1), kPlaceX, rowY);
        // A day without points shows dashes for score and day but keeps its place number.
        add(value < 1 ? L"-" : std::to_wstring(value), kScoreX, rowY);
        const CSprite& dayText = add(value < 1 ? L"-" : std::to_wstring(d + 1), kDayX, rowY);
        // The ball marks today's row, just right of its day number. If today is not among the
        // eight rows shown, there is no mark.
        if (d == today) {
            showTodayBall = true;
            todayBallX = kDayX + dayText.textRect.width + 5;
            todayBallY = rowY;
        }
        rowY += lineHeight + 10;
    }
}

void CBreakOut::DrawHighScores()
{
    highScoreBackground.Draw();
    for (const std::unique_ptr<CSprite>& text : highScoreTexts) text->DrawText();
    if (showTodayBall) {
        ballTemplate.DrawAt(todayBallX, todayBallY);
    }
}
