#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/fake_clock.h"
#include "framework/game_base.h"
#include "platform/window.h"

// The main window of a game screen under test: a press sent by a key navigator arrives in the
// screen's OnMouseDown at once, and cursor moves are kept.
class CScreenWindow : public platform::IWindow {
public:
    void WarpCursor(int clientX, int clientY) override { warps.push_back({clientX, clientY}); }
    intptr_t Send(platform::Message message, platform::WParam wParam,
                  platform::LParam lParam) override
    {
        if (screen &&
            (message == platform::Message::LeftDown || message == platform::Message::RightDown)) {
            screen->OnMouseDown(wParam, lParam);
        }
        return 0;
    }
    CGameBase* screen = nullptr;
    std::vector<std::pair<int, int>> warps;
};

// Plays a game screen as a child would, on the fake clock: presses start, waits for the answer
// phase, reads the expected sequence and clicks the objects, right or wrong on request. Every
// frame is an Update, 10 ms apart; every fifth is drawn as well (drawing changes nothing in
// the game, and the tests run faster).
class CTestPlayer {
public:
    static constexpr double kFrameMs = 10;
    // More than the click guard, so every click of the player counts.
    static constexpr double kBetweenClicksMs = 450;

    CTestPlayer(CGameBase& game, CFakeClock& fakeClock) : screen(game), clock(fakeClock) {}

    // One frame; answers what Update answered.
    int Frame() { return Frame(frameMs); }
    int Frame(double ms)
    {
        clock.AdvanceMs(ms);
        lastUpdate = screen.Update();
        if (lastUpdate == SCREEN_STAY && drawEvery > 0 && ++frames % drawEvery == 0) {
            screen.Draw();
        }
        return lastUpdate;
    }

    // Runs frames until the condition holds or the screen asks to leave; answers whether the
    // condition came true within maxSeconds of game time.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 120)
    {
        for (double t = 0; t < maxSeconds * 1000; t += frameMs) {
            if (condition()) {
                return true;
            }
            if (Frame() != SCREEN_STAY) {
                return condition();
            }
        }
        return condition();
    }
    bool RunUntilState(int state, double maxSeconds = 120)
    {
        return RunUntil([&] { return screen.CurrentTrialState() == state; }, maxSeconds);
    }
    // Runs until Update asks for another screen; answers that screen id (SCREEN_STAY when
    // the screen stayed for maxSeconds).
    int RunUntilLeft(double maxSeconds = 120)
    {
        RunUntil([] { return false; }, maxSeconds);
        return lastUpdate;
    }

    void Click(int x, int y)
    {
        clock.AdvanceMs(kBetweenClicksMs);
        screen.OnMouseDown(platform::kLeftButtonBit, platform::MakePositionParam(x, y));
    }
    void ClickCentre(const CSprite& sprite)
    {
        Click(static_cast<int>(sprite.CentreX()), static_cast<int>(sprite.CentreY()));
    }
    void MoveTo(int x, int y) { screen.OnMouseMove(0, platform::MakePositionParam(x, y)); }
    void Key(int virtualKey)
    {
        screen.OnKeyDown(virtualKey, 0, 0);
        screen.OnKeyUp(virtualKey, 0, 0);
    }

    // The active object that stands for the object id, or none.
    const CSprite* ObjectFor(int id) const
    {
        for (const CSprite* object : screen.ActiveAnswerObjects()) {
            if (object->tag == id) return object;
        }
        return nullptr;
    }
    // An active object that is not the expected one, or none; one whose middle lies on the
    // expected object (swimming fish overlap) would answer for that one.
    const CSprite* WrongObjectFor(int expectedId) const
    {
        const CSprite* expected = ObjectFor(expectedId);
        for (const CSprite* object : screen.ActiveAnswerObjects()) {
            const bool onExpected =
                expected && expected->Contains(static_cast<int>(object->CentreX()),
                                               static_cast<int>(object->CentreY()));
            if (object->tag != expectedId && !onExpected) return object;
        }
        return nullptr;
    }

    // In the answer phase: clicks the whole expected sequence (right), or the right objects up
    // to wrongAt and then a wrong one. Answers false when an object could not be found.
    bool Answer(bool right, size_t wrongAt = 0)
    {
        const size_t count = screen.AnswerLength();
        for (size_t i = 0; i < count; ++i) {
            const bool wrongHere = !right && i == wrongAt;
            const int expected = screen.AnswerObjectId(i);
            const CSprite* object = wrongHere ? WrongObjectFor(expected) : ObjectFor(expected);
            if (!object) return false;
            ClickCentre(*object);
            if (wrongHere) return true;
        }
        return true;
    }

    // One whole trial from Idle: start, presentation, the answer, the feedback, up to the next
    // Idle (or the end of the game run). Answers false when the trial got stuck.
    bool PlayTrial(bool right)
    {
        if (screen.CurrentTrialState() != CGameBase::Idle) return false;
        ClickCentre(screen.StartButton());
        if (!RunUntilState(CGameBase::Answering)) return false;
        presented.push_back(screen.Sequence());
        if (!Answer(right)) return false;
        return RunUntil([&] {
            const int state = screen.CurrentTrialState();
            return state == CGameBase::Idle || state == CGameBase::GameOver;
        });
    }

    int lastUpdate = SCREEN_STAY;
    int frames = 0;
    // Longer frames and fewer drawings for the tests that play for weeks of game time.
    double frameMs = kFrameMs;
    int drawEvery = 5;
    std::vector<std::vector<int>> presented;  // the expected sequence of every trial played

private:
    CGameBase& screen;
    CFakeClock& clock;
};
