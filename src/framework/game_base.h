#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/position_sets.h"
#include "media/intro_voice.h"
#include "media/key_navigator.h"
#include "media/screen_id.h"
#include "media/sound_list.h"
#include "media/sprite.h"
#include "platform/graphics.h"
#include "platform/window.h"

class CProfile;

// The base class of every screen. The shell drives the current screen with the input
// operations, Update and Draw; a screen leaves by answering Update with another screen id.
// The surfaces, the back bitmap and the profile are borrowed from the shell.
//
// For the training games it carries everything they share: the interface drawn around the
// game picture (frame, score stone, round lights, direction sign, help, start and stop
// buttons, tooltips), the default mouse and key handling, the trial engine with its states
// and difficulty frame, the feedback sounds and speech, the position sets and the debug
// overlay. A game adds its picture, its objects, its presentation step and its rise.
class CGameBase {
public:
    enum TrialState {
        Idle = 0,
        Starting = 1,
        Presenting = 2,
        Answering = 3,
        Correct = 4,
        Wrong = 5,
        Pause = 6,
        GameOver = 7,
    };

    CGameBase();
    virtual ~CGameBase();
    CGameBase(const CGameBase&) = delete;
    CGameBase& operator=(const CGameBase&) = delete;

    virtual int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                     platform::CPicture* bitmap, CProfile* currentProfile);
    // The next screen id, or SCREEN_STAY. The base part is the shared per-frame work.
    virtual int Update();
    virtual void UpdateHover();
    // Composes the whole frame in the back bitmap and ends with the present step.
    virtual int Draw() = 0;
    virtual int OnMouseDown(platform::WParam wParam, platform::LParam lParam);
    virtual int OnMouseUp(platform::WParam wParam, platform::LParam lParam);
    virtual int OnMouseMove(platform::WParam wParam, platform::LParam lParam);
    virtual int OnKeyDown(int virtualKey, int unused, platform::LParam lParam);
    virtual int OnKeyUp(int virtualKey, int unused, platform::LParam lParam);
    virtual void NextTrial() {}
    virtual void OnTrialCorrect() {}
    virtual void OnTrialWrong() {}
    // The game's own part of pressing the start button (the orchestra stops its players).
    virtual void OnStartPressed() {}

    // Set by the registry right after construction (the splash screen gets no window).
    void SetWindow(platform::IWindow* mainWindow) { window = mainWindow; }
    void SetGfxFolder(const std::wstring& folder) { gfxFolder = folder; }
    // Option "debug": the developer aids (the overlay keys, the shorter splash, level keys).
    void SetDebugMode(int on) { debugMode = on; }
    const std::wstring& GfxFolder() const { return gfxFolder; }
    int ScreenNumber() const { return screenId; }

    // What a test or a developer looks at from outside: the running trial.
    int CurrentTrialState() const { return trialState; }
    const std::vector<int>& Sequence() const { return sequence; }
    int ItemIndex() const { return itemIndex; }
    int Round() const { return round; }
    int Span() const { return span; }
    int VisibleCount() const { return visibleCount; }
    int Backward() const { return backward; }
    int CorrectStreak() const { return correctStreak; }
    int WrongStreak() const { return wrongStreak; }
    int StreakToRise() const { return streakToRise; }
    // The object id the k-th click of the answer expects: the sequence entry, unless a game
    // names its objects otherwise; -1 past the end of the sequence.
    virtual int AnswerObjectId(size_t k) const;
    // How many clicks the answer takes: the whole sequence, unless the game keeps more in it
    // (Egypt shows its extra glyph from the end of the sequence).
    virtual size_t AnswerLength() const { return sequence.size(); }
    // The answer objects of the running trial, each tagged with its object id.
    const std::vector<CSprite*>& ActiveAnswerObjects() const { return answerNavigator.items; }
    const CSprite& StartButton() const { return startButton; }
    const CSprite& StopButton() const { return stopButton; }
    const CSprite& HelpButton() const { return helpButton; }
    const CSprite& Tooltip() const { return tooltip; }
    const CSprite& CorrectMarker() const { return correctMarker; }
    bool DebugOverlayShown() const { return debugOverlay != 0; }
    // The overlay's line (also built while the overlay is off).
    std::wstring DebugLine() const;

protected:
    // Wrong trials in a row that lower the span.
    static constexpr int kWrongTrialsToLower = 2;

    // Stores the four objects every screen's Init receives.
    void StoreContext(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                      platform::CPicture* bitmap, CProfile* currentProfile);
    // The present step that ends every Draw: the back bitmap onto the window surface.
    void Present();

    // The game interface.
    void LoadInterface();
    // The tooltip box: size 12, empty and hidden until the pointer is over its object.
    void InitTooltip(platform::CSurface* surface);
    void SetupStartNavigator();
    void DrawInterface();
    void PlaceRoundLeds();
    // Saves the flagged parts of the profile, or a picture of it; a failure is shown in a notice
    // that names the profile folder. Nothing is lost by a failed save: the profile keeps
    // everything in memory and the next save writes it again.
    bool SaveProfile(bool record, bool withOptions, bool withStats);
    bool SaveProfilePicture(const platform::CPicture& picture, const std::wstring& path);

    // The quit question (text 89): asked only in Idle; AskToQuit asks in any state.
    bool ConfirmQuit();
    bool AskToQuit();
    bool ClickAllowed();
    // The hand cursor over any of the objects that is shown (the end of a game's hover).
    void HandOverShown(std::span<const CSprite> objects);
    // The click handling every game shares, in its order: the click guard, the stop button,
    // the start button, then the game's own step (gameStep(x, y), in every state), then the
    // help button. Answers false when the click guard swallowed the click.
    template <typename GameStep>
    bool HandleGameClickAt(int x, int y, GameStep&& gameStep);
    // The same for a game whose answer objects are the listed sprites: answerClick gets the
    // active object under the pointer, only in Answering.
    template <typename Judge>
    bool HandleGameClick(int x, int y, Judge&& answerClick);
    // The click step of the games with animated objects at fixed places (Orchestra, Safari):
    // every object at the point is judged, in index order, shown or not (a hidden object keeps
    // its place, which is then a wrong answer); a right one runs its frames once. Outside the
    // answer, in debug mode, a shown object at the point is played (debugPlay(index)).
    template <typename Play>
    void JudgeEveryObjectAt(std::span<CSprite> objects, int x, int y, int feedbackMs,
                            Play&& debugPlay);
    void PlayInstruction();

    // The trial engine.
    void StartPressed();
    void UpdateStarting();
    void UpdateAnswerTimeout();
    bool UpdateCorrectFeedback();
    void UpdateWrongFeedback();
    void UpdatePause();
    void UpdateGameOver();
    void AddItemPoints();
    void AddRewardPoint();
    // The start of a game run: span, direction, rounds and streak from the profile. The stored
    // span is lowered by one (not below minSpan); a game that gives firstRunSpan starts its
    // first run (a stored 0) there instead.
    void StartGameRun(int minSpan, int maxSpan, int firstRunSpan = 0);
    // The rise of the games that turn backward once forward is mastered: forward at
    // lastForwardSpan the game turns backward at backwardSpan. Answers whether it turned.
    bool TurnBackwardAt(int lastForwardSpan, int backwardSpan);
    // The games whose number of objects on show grows with the span (Sea, Orchestra, Safari):
    // at the start never fewer than the span, the smallest of the counts (ascending) that
    // holds it; on a rise, two more once the span has reached them (up to mostObjects), and
    // the span never beyond them.
    void ShowAtLeastSpan(std::initializer_list<int> counts);
    void RiseShowingMore(int mostObjects);
    // Where the backward phase of those games starts: span 3, span 2 on level 1.
    int BackwardStartSpan() const;
    // The first half of NextTrial, shared by every game: the next round or the end of the
    // game run. Answers false after the last round (the game then does nothing more).
    bool BeginNextRound();
    // Makes objects first..last (by object id) the active ones, listed for the keys.
    void ActivateAnswerObjects(std::span<CSprite> objects, int first, int last);
    // Draws sequence from the position sets: the file for span is read when the previous
    // sequence had another length; each entry + idOffset is an object id.
    void DrawSequence(std::wstring_view folder, std::wstring_view fileName, int objectCount,
                      int idOffset, size_t maxEntries);
    // The last step of every presentation: sequence reversed when backward (unless the game's
    // answer order does not depend on the direction), your-turn cue, the 40-second answer time.
    enum class AnswerOrder { ByDirection, AsPresented };
    void OpenAnswerPhase(AnswerOrder order = AnswerOrder::ByDirection);
    // Judges a click on the answer object with id objectId and answers whether it was the
    // expected one; a wrong click places the show-correct marker on the expected object. A
    // right click plays the correct sound, unless the game gives its own feedback (Silent).
    enum class CorrectCue { Sound, Silent };
    bool JudgeAnswer(int objectId, int feedbackMs, CorrectCue cue = CorrectCue::Sound);
    // The object with that id that the show-correct marker is centred on: the active one.
    virtual const CSprite* AnswerObject(int objectId) const;
    // The common frame of the difficulty rule; rise is the game's own step.
    template <typename Rise>
    void CountCorrectTrial(Rise&& rise);
    void CountWrongTrial(int minSpan);
    // The states of Update in their order, with the game's closing step before the feedback.
    template <typename Presentation, typename Closing>
    void RunTrialStates(Presentation&& present, Closing&& closing);
    // The end of a game run: the plays counted, span and direction kept, the profile saved.
    void EndGameRun();

    // The steps of a training game's Init that are the same in every game: its sounds and
    // speech with the intro music (when the option is on), and, once the game's start values
    // are set, the interface, the navigators, the overlay, the first trial and the spoken
    // introduction.
    void LoadGameSounds(std::wstring_view gameName, bool withBackward, bool withNumbers);
    void FinishGameInit();
    // The click of a game whose answer objects are labelled boxes: a right one turns its label
    // blue.
    void HandleLabelledAnswerClick(platform::LParam lParam, int feedbackMs);

    // Feedback sounds and speech.
    void LoadSounds(std::wstring_view gameName);
    void LoadSpeech(std::wstring_view gameName, bool withBackward, bool withNumbers);
    bool PlayIntroClip(int id);

    // Position files.
    bool LoadPositions(int forSpan, std::wstring_view folder, std::wstring_view fileName,
                       int objectCount = 0)
    {
        return positionSets.LoadPositions(forSpan, folder, fileName, objectCount);
    }

    // The debug overlay.
    void InitDebugText(platform::CSurface* surface);
    void RefreshDebugText();
    // The centres of the active answer objects on standard error, with the overlay's line.
    void LogAnswerObjects() const;

    bool DebugMode() const;
    uint32_t Now() const;

    // Surfaces and context.
    platform::CSurface* backGraphics = nullptr;
    platform::CSurface* windowGraphics = nullptr;
    platform::CPicture* backBitmap = nullptr;
    platform::IWindow* window = nullptr;
    CProfile* profile = nullptr;
    std::unique_ptr<CIntroVoice> introClip;
    std::wstring gfxFolder = L"gfx\\";
    int lastMouseX = 0;
    int lastMouseY = 0;

    // Interface objects.
    CSprite background;
    CSprite stopButton;
    CSprite startButton;
    CSprite border;
    CSprite scoreStone;
    CSprite extraIndicator;
    CSprite roundLeds;
    CSprite directionSign;
    CSprite helpButton;
    CSprite correctMarker;
    CSprite tooltip;
    CSprite debugText;

    // Sounds.
    CSoundList introTrack;
    CSoundList endTrack;
    CSoundList clickSound;
    CSoundList objectSound;
    CSoundList numberVoices;
    CSoundList correctSound;
    CSoundList wrongSound;
    CSoundList rewardVoices;
    CSoundList instruction[2];  // by direction: forward, backward
    CSoundList yourTurn;
    CSoundList wrongVoices;

    // Keyboard navigation.
    CKeyNavigator answerNavigator;
    CKeyNavigator startNavigator;

    // The running trial.
    int screenId = 0;
    int nextScreen = SCREEN_STAY;
    int trialState = Idle;
    int itemIndex = 0;
    int round = 0;
    int roundCount = 0;
    int span = 0;
    int correctStreak = 0;
    int wrongStreak = 0;
    int streakToRise = 0;
    int visibleCount = 0;
    int backward = 0;
    int announcedDirection = -1;
    uint32_t deadline = 0;
    uint32_t answerDeadline = 0;
    uint32_t clickGuardUntil = 0;
    int keyHeld = 0;
    int introClipStarted = 0;
    int debugOverlay = 0;
    std::vector<int> sequence;
    CPositionSets positionSets;

private:
    void ShowSaveFailure();
    void ShowTooltip(std::wstring_view text, float textX, float textY);
    void SimulateClick(const CSprite& sprite);
    void LogDebugLine(const std::wstring& line);

    int gameRunStarted = 0;
    int debugMode = 0;
    std::wstring lastLoggedLine;
};

#include "framework/game_base.inl"
