#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_base.h"

// The reward game at the end of a training day: a breakout in which the pad at the bottom,
// steered with the mouse, keeps the balls in play while they break the bricks of the week's
// levels. The balls (lives) are bought with the reward points of the training games; the
// day's score goes into the profile and the high-score table at the end.
class CBreakOut final : public CGameBase {
public:
    // The values of trialState this screen uses.
    enum State {
        BallOnPad = 0,
        Playing = 3,
        LifeLost = 5,
        // 6 (Pause) is the base pause handling, which leads to NextTrial.
        GameOverTable = 11,
        LevelCleared = 12,
    };

    struct SBrick : CSprite {
        int brickType = 0;
        int pickupKind = 0;
    };
    struct SPickup : CSprite {
        int kind = 0;
    };
    struct SBall : CSprite {
        int passThrough = 0;
    };

    static constexpr int kPointsPerBall = 120;
    static constexpr int kMostLives = 4;
    // The ball moves at most this far between two collision tests, so that no frame, however
    // long, lets it pass through the pad (16 pixels high) or a brick.
    static constexpr float kMaxStepPixels = 4;

    CBreakOut();
    ~CBreakOut() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    void UpdateHover() override;
    int Draw() override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    int OnKeyDown(int virtualKey, int unused, platform::LParam lParam) override;
    void NextTrial() override;

    // What the tests look at.
    int Lives() const { return lives; }
    int Level() const { return level; }
    int Score() const { return score; }
    int HighScore() const { return highScore; }
    float Speed() const { return speed; }
    int MusicOn() const { return musicOn; }
    const std::wstring& LevelFolder() const { return levelFolder; }
    const CSprite& Pad() const { return pad; }
    const CSprite& MusicButton() const { return musicButton; }
    const CSprite& LevelBackground() const { return background; }
    // The level's objects, to look at: the balls (the first is the one put on the pad), the
    // bricks in the order of the level file, and the pick-ups released so far.
    size_t BallCount() const { return balls.size(); }
    const SBall& Ball(size_t i) const { return *balls.at(i); }
    size_t BrickCount() const { return bricks.size(); }
    const SBrick& Brick(size_t i) const { return *bricks.at(i); }
    size_t PickupCount() const { return pickups.size(); }
    const SPickup& Pickup(size_t i) const { return *pickups.at(i); }
    // For the frame benchmark (bench/breakout_bench.cpp) only, which adds a second ball and
    // moves the balls by hand while its clock stands still, and checks that the level is full.
    std::vector<std::unique_ptr<SBall>>& Balls() { return balls; }
    const std::vector<std::unique_ptr<SBrick>>& Bricks() const { return bricks; }
    // The rows of the high-score table: (day index, score), best first.
    std::vector<std::pair<int, int>> HighScoreRows() const;

private:
    void StartLevel(bool load);
    bool LoadLevel();
    void CollectPickups();
    void MoveBall(SBall& ball);
    // One step of a ball's flight: the walls, the loss, the pad and the bricks.
    void CollideBall(SBall& ball);
    void HitBrick(SBall& ball, SBrick& brick, const platform::SRect& overlap);
    // The high-score table's texts, made when the table comes up.
    void MakeHighScoreTable();
    void DrawHighScores();
    void PlaceBallsOnPad();
    // A copy of the ball template.
    std::unique_ptr<SBall> NewBall() const;
    // After a message box: the time it was open does not move anything.
    void ResyncMotion();

    std::wstring levelFolder;
    CSprite lowBorder;
    CSprite ballTemplate;
    CSprite pad;
    CSprite padNormal;
    CSprite padLarge;
    CSprite padSmall;
    std::array<CSprite, 7> glyphs;
    CSprite highScoreBackground;
    std::vector<std::unique_ptr<CSprite>> highScoreTexts;
    bool showTodayBall = false;  // the ball beside today's row
    float todayBallX = 0, todayBallY = 0;
    CSprite musicButton;
    std::vector<std::unique_ptr<SBall>> balls;
    std::vector<std::unique_ptr<SBrick>> bricks;
    std::vector<std::unique_ptr<SPickup>> pickups;
    CSoundList music;
    CSoundList hitSounds;
    CSoundList padSound;
    CSoundList wallSound;
    CSoundList pickupSound;
    CSoundList lostBallSound;
    CSoundList lostGameSound;
    int lives = 1;
    int level = 1;
    int score = 0;
    int highScore = 0;
    float speed = 100;
    int musicOn = 1;
    int savedFullFrameRate = 0;
    // Levels loaded so far; none when the first could not be read, and the game never ran.
    int levelsLoaded = 0;
    int pointsBefore = 0;
};
