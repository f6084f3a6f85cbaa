// The parts of the trial engine that take the game's own steps as arguments.

#include "profiles/profile.h"

template <typename GameStep>
bool CGameBase::HandleGameClickAt(int x, int y, GameStep&& gameStep)
{
    if (!ClickAllowed()) {
        return false;
    }
    if (profile && profile->options.useStop && stopButton.Contains(x, y)) {
        // Outside Idle nothing is asked, but the click still ends here.
        if (ConfirmQuit()) {
            nextScreen = SCREEN_MENU;
        }
        return true;
    }
    if (trialState == Idle && startButton.visible && startButton.Contains(x, y)) {
        StartPressed();
    }
    gameStep(x, y);
    if (helpButton.Contains(x, y)) {
        PlayInstruction();
    }
    return true;
}

template <typename Judge>
bool CGameBase::HandleGameClick(int x, int y, Judge&& answerClick)
{
    return HandleGameClickAt(x, y, [&](int px, int py) {
        if (trialState != Answering) {
            return;
        }
        // The active objects are the listed ones; a click beside them has no effect.
        for (CSprite* object : answerNavigator.items) {
            if (object->Contains(px, py)) {
                answerClick(*object);
                break;
            }
        }
    });
}

template <typename Play>
void CGameBase::JudgeEveryObjectAt(std::span<CSprite> objects, int x, int y, int feedbackMs,
                                   Play&& debugPlay)
{
    for (size_t i = 0; i < objects.size(); ++i) {
        CSprite& object = objects[i];
        if (!object.Contains(x, y)) {
            continue;
        }
        // A second object at the point sees the state the first one's judgement left.
        if (trialState == Answering) {
            if (JudgeAnswer(static_cast<int>(i), feedbackMs)) {
                object.StartAnimation(false, false, false, true, 1, 0);
            }
        } else if (DebugMode() && object.visible) {
            debugPlay(static_cast<int>(i));
        }
    }
}

template <typename Rise>
void CGameBase::CountCorrectTrial(Rise&& rise)
{
    if (profile) {
        profile->stats.CountCorrect(profile->gameDays[screenId], screenId, span, backward);
    }
    correctStreak += 1;
    // Equality, not "at least": a streak target lowered below the count waits for the next
    // change of span.
    if (correctStreak == streakToRise) {
        rise();
        correctStreak = 0;
        streakToRise = (profile && profile->level == L"3") ? 2 : 3;
        wrongStreak = 0;
    } else {
        wrongStreak = 0;
    }
}

template <typename Presentation, typename Closing>
void CGameBase::RunTrialStates(Presentation&& present, Closing&& closing)
{
    // A state entered by one step is handled by a later step in the same frame.
    if (trialState == Starting) {
        UpdateStarting();
    }
    if (trialState == Presenting) {
        present();
    }
    if (trialState == Answering) {
        UpdateAnswerTimeout();
    }
    if (trialState == Wrong) {
        closing();
        UpdateWrongFeedback();
    }
    if (trialState == Correct) {
        closing();
        UpdateCorrectFeedback();
    }
    if (trialState == Pause) {
        UpdatePause();
    }
    if (trialState == GameOver) {
        UpdateGameOver();
    }
}
