// The trial engine of the game screens: the states a trial runs through, the start and end of
// a game run, the common frame of the difficulty rule and the scoring.
#include <algorithm>

#include "framework/game_base.h"
#include "platform/services.h"
#include "profiles/profile.h"
#include "profiles/training.h"

namespace {

constexpr uint32_t kStartingMs = 1000;
constexpr uint32_t kInstructionPauseMs = 2000;
constexpr uint32_t kNoInstructionMs = 500;
constexpr uint32_t kAnswerTimeMs = 40000;
constexpr uint32_t kRewardPauseMs = 1500;
constexpr uint32_t kWrongPauseMs = 1000;
constexpr uint32_t kEndMusicPauseMs = 1000;

// Every wait ends when the clock has passed it (strictly, unsigned).
bool Passed(uint32_t now, uint32_t deadline)
{
    return now > deadline;
}

// A negative length counts as 0, which leaves just the fixed pause. Cast without the clamp it
// would wrap and eat into that pause: -1 plus 1000 would wait 999 ms.
uint32_t Length(CSoundList& clip, int i = 0)
{
    return static_cast<uint32_t>(std::max(clip.Length(i), 0));
}

uint32_t NextLength(CSoundList& clips)
{
    return static_cast<uint32_t>(std::max(clips.NextLength(), 0));
}

}  // namespace

// Silences whatever introduces the game, then leaves the click sound one second before
// UpdateStarting goes on. OnStartPressed runs last, when the state and the deadline are already
// set.
void CGameBase::StartPressed()
{
    introTrack.StopAll();
    instruction[backward ? 1 : 0].StopAll();
    if (introClipStarted && introClip) {
        introClip->StopAndClose();
    }
    clickSound.Play(0);
    deadline = Now() + kStartingMs;
    trialState = Starting;
    OnStartPressed();
}

void CGameBase::UpdateStarting()
{
    const uint32_t now = Now();
    if (!Passed(now, deadline)) {
        return;
    }
    uint32_t wait = kNoInstructionMs;
    // The instruction is spoken when the direction differs from the one last announced, so rounds
    // in the same direction skip it. A clip of 3000 ms gives a wait of 5000 ms before the
    // presentation; without a clip the wait is 500 ms.
    if (backward != announcedDirection) {
        announcedDirection = backward;
        wait = Length(instruction[backward ? 1 : 0]) + kInstructionPauseMs;
        PlayInstruction();
    }
    deadline = now + wait;
    trialState = Presenting;
}

// A timeout counts as a wrong trial and joins the path of a wrong click: UpdateWrongFeedback takes
// over once the sound and the pause have passed.
void CGameBase::UpdateAnswerTimeout()
{
    const uint32_t now = Now();
    if (!Passed(now, answerDeadline)) {
        return;
    }
    OnTrialWrong();
    wrongSound.Play(0);
    // Nothing was clicked, so there is no object to mark as the expected one.
    correctMarker.visible = 0;
    deadline = now + Length(wrongSound) + kWrongPauseMs;
    trialState = Wrong;
}

// Answers true just in the call that moves on to Pause, so a caller can hang a one-time action on
// it. A voice clip of 1200 ms makes the pause 2700 ms.
bool CGameBase::UpdateCorrectFeedback()
{
    const uint32_t now = Now();
    if (!Passed(now, deadline)) {
        return false;
    }
    deadline = now + NextLength(rewardVoices) + kRewardPauseMs;
    rewardVoices.PlayNext();
    trialState = Pause;
    return true;
}

void CGameBase::UpdateWrongFeedback()
{
    const uint32_t now = Now();
    if (!Passed(now, deadline)) {
        return;
    }
    // The last round ends without a comment.
    if (round < roundCount) {
        // After the last round this is skipped and the deadline, already passed, is kept, so
        // UpdatePause goes on to NextTrial without a further wait.
        deadline = now + NextLength(wrongVoices) + kWrongPauseMs;
        wrongVoices.PlayNext();
    }
    trialState = Pause;
}

void CGameBase::UpdatePause()
{
    if (Passed(Now(), deadline)) {
        NextTrial();
    }
}

void CGameBase::UpdateGameOver()
{
    if (Passed(Now(), deadline)) {
        nextScreen = SCREEN_MENU;
    }
}

void CGameBase::AddItemPoints()
{
    // The screen id is an index into the profile's arrays, so it is checked before the first use.
    if (!profile || screenId < 0 || screenId >= CProfile::kGameSlots) {
        return;
    }
    const int day = profile->gameDays[screenId];
    // Days outside 0..24 or spans outside 0..9 earn no points; the trial itself goes on as usual.
    if (day >= 0 && day <= 24 && span >= 0 && span <= 9) {
        profile->stats.AddPoints(
            static_cast<unsigned int>(day), static_cast<unsigned int>(screenId),
            static_cast<unsigned int>(span), span + (backward ? training::kBackwardBonus : 0));
    }
}

void CGameBase::AddRewardPoint()
{
    if (!profile) {
        return;
    }
    profile->rewardPoints += 1;
    scoreStone.SetTextNumber(profile->rewardPoints);
    scoreStone.CentreTextOnSprite();
}

void CGameBase::LoadGameSounds(std::wstring_view gameName, bool withBackward, bool withNumbers)
{
    LoadSounds(gameName);
    LoadSpeech(gameName, withBackward, withNumbers);
    if (profile && profile->options.introMusic) {
        introTrack.Play(0);
    }
}

// StartGameRun has to come before this, because NextTrial builds the first trial from the span and
// the round count set there.
void CGameBase::FinishGameInit()
{
    LoadInterface();
    SetupStartNavigator();
    InitDebugText(backGraphics);
    NextTrial();
    PlayIntroClip(screenId);
}

void CGameBase::HandleLabelledAnswerClick(platform::LParam lParam, int feedbackMs)
{
    constexpr platform::Argb kAnsweredColour = 0xff4a8eff;
    HandleGameClick(platform::PositionX(lParam), platform::PositionY(lParam),
                    [this, feedbackMs](CSprite& clicked) {
                        // The tint stays on the block after a right click, so a game has to put
                        // its label colour back for the next trial, as CBlocks::NextTrial does.
                        if (JudgeAnswer(clicked.tag, feedbackMs)) {
                            clicked.SetTextColour(kAnsweredColour);
                        }
                    });
}

// A run starts one below the stored span, but not under minSpan: with minSpan 3, a stored 5 gives
// 4 and a stored 3 stays 3. A stored 0 means no run yet and takes firstRunSpan if that is
// positive, else minSpan. Without a usable profile slot just the span is set, and direction,
// rounds and streakToRise keep their values.
void CGameBase::StartGameRun(int minSpan, int maxSpan, int firstRunSpan)
{
    gameRunStarted = 1;
    if (!profile || screenId < 0 || screenId >= CProfile::kGameSlots) {
        span = firstRunSpan > 0 ? firstRunSpan : minSpan;
        return;
    }
    // A reference, so the lowered value goes into the profile at once. The cap by maxSpan touches
    // the running span alone: a stored 8 becomes 7 while a maxSpan of 6 gives span 6.
    int& stored = profile->gameSpan[screenId];
    stored = stored == 0 && firstRunSpan > 0 ? firstRunSpan : std::max(stored - 1, minSpan);
    span = std::min(stored, maxSpan);
    backward = profile->gameBackward[screenId];
    roundCount = profile->roundsPerDay;
    streakToRise = profile->level == L"3" ? 2 : 3;
}

// Switches from forward to backward when the span has reached lastForwardSpan. True tells the
// caller that the span is already set and must not be raised as well; once backward is 1, further
// calls change nothing.
bool CGameBase::TurnBackwardAt(int lastForwardSpan, int backwardSpan)
{
    if (span != lastForwardSpan || backward != 0) {
        return false;
    }
    backward = 1;
    span = backwardSpan;
    directionSign.SetFrame(1);
    return true;
}

void CGameBase::ShowAtLeastSpan(std::initializer_list<int> counts)
{
    if (visibleCount >= span) {
        return;
    }
    // The first count that fits is taken, so the counts must be given in ascending order: span 5
    // with 4, 6, 9 shows 6 objects. If none is large enough, visibleCount stays as it is.
    for (const int count : counts) {
        if (count >= span) {
            visibleCount = count;
            return;
        }
    }
}

// Makes room first, then raises the span: span 4 with 4 visible and at most 8 becomes 6 visible
// and span 5. With everything shown the span stays at visibleCount. The limit holds as long as
// visibleCount and mostObjects differ by an even number.
void CGameBase::RiseShowingMore(int mostObjects)
{
    if (span == visibleCount && visibleCount < mostObjects) {
        visibleCount += 2;
    }
    span = std::min(span + 1, visibleCount);
}

int CGameBase::BackwardStartSpan() const
{
    return profile && profile->level == L"1" ? 2 : 3;
}

// False means the run is over: the state is GameOver, UpdateGameOver leads to the menu after the
// end music, and the caller must not set up another trial. With 10 rounds, the call that raises
// the counter to 11 ends the run.
bool CGameBase::BeginNextRound()
{
    round += 1;
    if (round > roundCount) {
        deadline = Now() + Length(endTrack) + kEndMusicPauseMs;
        endTrack.Play(0);
        trialState = GameOver;
        return false;
    }
    startButton.visible = 1;
    startButton.SetFrame(0);
    startButton.StartAnimation(true, false, false, false, 1, 0);
    trialState = Idle;
    return true;
}

void CGameBase::ActivateAnswerObjects(std::span<CSprite> objects, int first, int last)
{
    // An object is active while it is listed in the answer navigator.
    answerNavigator.Clear();
    // The range is cut to the objects that exist, so a negative first starts at 0 and a last past
    // the end stops at the final object. The navigator holds pointers, so the objects must stay
    // where they are while they are listed.
    for (int id = std::max(first, 0); id <= last && id < static_cast<int>(objects.size()); ++id) {
        answerNavigator.Add(&objects[static_cast<size_t>(id)]);
    }
}

void CGameBase::DrawSequence(std::wstring_view folder, std::wstring_view fileName, int objectCount,
                             int idOffset, size_t maxEntries)
{
    // The sequence still holds the previous trial here, so its length shows whether the span has
    // changed; while the two agree, the positions are not loaded again.
    if (static_cast<int>(sequence.size()) != span) {
        LoadPositions(span, folder, fileName, objectCount);
    }
    const CPositionSets::Candidate candidate = positionSets.ShuffleAndTakeFirst(span);
    sequence.clear();
    // The shortest of the three limits wins: span 5 with maxEntries 4 gives four items, and an
    // empty candidate gives an empty sequence.
    const size_t count =
        std::min({static_cast<size_t>(std::max(span, 0)), maxEntries, candidate.size()});
    for (size_t i = 0; i < count; ++i) {
        sequence.push_back(candidate[i] + idOffset);
    }
}

// Turns the sequence into the expected answer. Backward reverses it in place, 3, 7, 1 becoming 1,
// 7, 3, so this may run once per trial: a second call would turn it round again. The 40 seconds to
// answer start together with the spoken prompt, not after it.
void CGameBase::OpenAnswerPhase(AnswerOrder order)
{
    const uint32_t now = Now();
    if (backward && order == AnswerOrder::ByDirection) {
        std::reverse(sequence.begin(), sequence.end());
    }
    deadline = now + Length(yourTurn);
    answerDeadline = now + kAnswerTimeMs;
    yourTurn.Play(0);
    itemIndex = 0;
    trialState = Answering;
}

int CGameBase::AnswerObjectId(size_t k) const
{
    return k < sequence.size() ? sequence[k] : -1;
}

// Looks among the active objects alone. Null leaves JudgeAnswer without a place for the marker,
// which then stays hidden.
const CSprite* CGameBase::AnswerObject(int objectId) const
{
    for (const CSprite* object : answerNavigator.items) {
        if (object->tag == objectId) {
            return object;
        }
    }
    return nullptr;
}

// Judges one click against the item at itemIndex. A right click scores at once, item by item, and
// the trial ends when the last one is reached; the first wrong click ends it. The points are
// booked before OnTrialCorrect, which may raise the span, so they count for the span that was
// played.
bool CGameBase::JudgeAnswer(int objectId, int feedbackMs, CorrectCue cue)
{
    const uint32_t now = Now();
    const int expectedId = itemIndex >= 0 ? AnswerObjectId(static_cast<size_t>(itemIndex)) : -1;
    if (objectId == expectedId) {
        AddItemPoints();
        AddRewardPoint();
        if (cue == CorrectCue::Sound) {
            correctSound.Play(0);
        }
        itemIndex += 1;
        if (itemIndex == static_cast<int>(AnswerLength())) {
            OnTrialCorrect();
            trialState = Correct;
            deadline = now + static_cast<uint32_t>(feedbackMs);
        }
        return true;
    }
    OnTrialWrong();
    wrongSound.Play(0);
    correctMarker.visible = 0;
    if (const CSprite* expected = AnswerObject(expectedId)) {
        // Position is the top-left corner, so half the marker's size is taken off: an expected
        // centre at 300 and a marker 40 wide give x = 280.
        correctMarker.SetPosition(expected->CentreX() - correctMarker.width / 2,
                                  expected->CentreY() - correctMarker.height / 2);
        correctMarker.visible = 1;
    }
    trialState = Wrong;
    deadline = now + static_cast<uint32_t>(feedbackMs);
    return false;
}

void CGameBase::CountWrongTrial(int minSpan)
{
    // Booked before the span can drop below, so the mistake counts for the span that was played.
    if (profile) {
        profile->stats.CountWrong(profile->gameDays[screenId], screenId, span, backward);
    }
    wrongStreak += 1;
    if (wrongStreak >= kWrongTrialsToLower) {
        const std::wstring level = profile ? profile->level : L"1";
        // After a drop the way back up is shorter: a streak of 2, or of 1 on level 3 and on level
        // 2 when correctStreak had reached 2. That is why correctStreak is read here, before it is
        // cleared.
        streakToRise = 2;
        if (level == L"2" && correctStreak >= 2) {
            streakToRise = 1;
        }
        if (level == L"3") {
            streakToRise = 1;
        }
        span = std::max(span - 1, minSpan);
        wrongStreak = 0;
        correctStreak = 0;
    }
}

// Closes what StartGameRun opened. The span is stored as reached, and the next run takes its one
// step down from there: stored 6, next start 5, if minSpan allows it.
void CGameBase::EndGameRun()
{
    platform::Cursor().SetShape(platform::CursorShape::Wait);
    if (!profile || screenId < 0 || screenId >= CProfile::kGameSlots) {
        return;
    }
    profile->gameDays[screenId] += 1;
    profile->gameSpan[screenId] = span;
    profile->gameBackward[screenId] = backward;
    SaveProfile(true, false, true);
}
