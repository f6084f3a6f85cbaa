/*
 * Runs a span game in which musicians play one after another and the player clicks them in the
 * order heard. NextTrial draws the series, gives the musicians new seats and decides who is on
 * stage; PlaySeries then lets them play, and clicks are judged against the same sequence. A
 * musician's index ties together the sprite, the sound and the numbers in the sequence, while the
 * seat changes from trial to trial. Play joins movement and sound for both the series and the
 * answer.
 */
#include "games/orchestra.h"

#include <algorithm>
#include <numeric>

#include "media/shuffle_list.inl"
#include "platform/services.h"
#include "profiles/profile.h"

namespace {

constexpr int kGameId = SCREEN_ORCHESTRA;
constexpr wchar_t kGameName[] = L"orchestra";
constexpr unsigned int kPlayerFrameMs = 250;
// Five seats in the upper row, four in the lower one.
constexpr int kUpperRowSeats = 5;
constexpr float kFirstSeatX = 80;
constexpr float kSeatStep = 141;
constexpr float kUpperRowY = 80;
constexpr float kRowStep = 210;
constexpr uint32_t kAfterSoundMs = 50;
constexpr int kFeedbackMs = 2000;
constexpr wchar_t kPositionFolder[] = L"data\\pos\\orchestra\\9pos\\";
constexpr wchar_t kPositionFile[] = L"players.txt";

}  // namespace

COrchestra::COrchestra()
{
    screenId = kGameId;
}

COrchestra::~COrchestra() = default;

int COrchestra::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                     platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    answerNavigator.SetWindow(window);

    background.AddFrame(gfxFolder + L"orchestra\\background.jpg", backGraphics, true, 0);
    for (int k = 0; k < kPlayers; ++k) {
        CSprite& player = players[static_cast<size_t>(k)];
        player.tag = k;
        // The files count from 1 and the musicians from 0: musician 0 loads "1*.png" and "1.wav".
        player.AddFrames(gfxFolder + L"orchestra\\" + std::to_wstring(k + 1) + L"*.png",
                         backGraphics, true, kPlayerFrameMs);
        playerSounds[static_cast<size_t>(k)].Open(L"sfx\\orchestra\\" + std::to_wstring(k + 1) +
                                                  L".wav");
    }

    LoadGameSounds(kGameName, false, false);
    StartGameRun(kMinSpan, kMaxSpan);
    // Without a profile the game is set up as level 1, with five musicians on stage.
    const std::wstring level = profile ? profile->level : L"1";
    visibleCount = level == L"3" ? 9 : level == L"2" ? 7 : 5;
    ShowAtLeastSpan({5, 7, 9});

    // Seats are filled from left to right: seat 0 is at (80, 80), seat 4 at (644, 80), seat 5
    // starts the lower row at (80, 290), and seat 8 is at (503, 290).
    float x = kFirstSeatX, y = kUpperRowY;
    for (int i = 0; i < kPlayers; ++i) {
        if (i == kUpperRowSeats) {
            x = kFirstSeatX;
            y += kRowStep;
        }
        seats[static_cast<size_t>(i)] = {x, y};
        x += kSeatStep;
    }
    FinishGameInit();
    return 1;
}

int COrchestra::Update()
{
    CGameBase::Update();
    startButton.Animate();
    for (CSprite& player : players) {
        player.Animate();
    }
    correctMarker.Animate();
    RunTrialStates([this] { PlaySeries(); }, [] {});
    return nextScreen;
}

void COrchestra::Play(int k)
{
    CSoundList& sound = playerSounds[static_cast<size_t>(k)];
    // The musician plays for the sound's whole seconds, and for one at least: a sound shorter
    // than a second (or none) would otherwise leave it playing on without end.
    const int seconds = std::max(sound.Length(0), 0) / 1000;
    // A sound of 2700 ms gives 2 seconds of movement, one of 400 ms gives 1, and a negative length
    // is taken as 0 and also gives 1.
    players[static_cast<size_t>(k)].StartAnimation(true, false, false, true, 1,
                                                   static_cast<float>(std::max(seconds, 1)));
    sound.Play(0);
}

// Starts one musician per call once the deadline has passed, and opens the answer phase on the
// call after the last sound has ended.
void COrchestra::PlaySeries()
{
    const uint32_t now = Now();
    if (now <= deadline) {
        return;
    }
    if (itemIndex < static_cast<int>(sequence.size())) {
        const int p = sequence[static_cast<size_t>(itemIndex)];
        itemIndex += 1;
        Play(p);
        // The pace follows the sounds: one of 1200 ms puts the next musician 1250 ms later. A
        // musician without a sound takes just the 50 ms.
        deadline =
            now +
            static_cast<uint32_t>(std::max(playerSounds[static_cast<size_t>(p)].Length(0), 0)) +
            kAfterSoundMs;
        return;
    }
    // This game asks for the order heard, so the order is named here instead of being left to the
    // default.
    OpenAnswerPhase(AnswerOrder::AsPresented);
}

int COrchestra::Draw()
{
    background.Draw();
    for (CSprite& player : players) {
        player.Draw();
    }
    DrawInterface();
    CGameBase::Present();
    return 1;
}

int COrchestra::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    HandleGameClickAt(
        platform::PositionX(lParam), platform::PositionY(lParam), [this](int x, int y) {
            // The function passed in lets a clicked musician play the same sound and movement as
            // in the series.
            JudgeEveryObjectAt(players, x, y, kFeedbackMs, [this](int k) { Play(k); });
        });
    return 1;
}

// Halts all movement before a series, so the musician who plays is the one seen moving.
void COrchestra::OnStartPressed()
{
    for (CSprite& player : players) {
        player.StopAnimation();
    }
}

void COrchestra::UpdateHover()
{
    CGameBase::UpdateHover();
    HandOverShown(players);
}

void COrchestra::NextTrial()
{
    if (!BeginNextRound()) {
        // The end music: the whole orchestra plays until the screen ends.
        for (CSprite& player : players) {
            player.StartAnimation(true, false, false, false, 1, 0);
        }
        return;
    }
    // Has to come before the stage is filled, since the visible musicians are chosen from this
    // sequence. Its numbers start at 0, matching the index into players.
    DrawSequence(kPositionFolder, kPositionFile, kPlayers, 0, kPlayers);
    // The musicians take new seats in every trial.
    std::vector<int> order(kPlayers);
    // Holds each musician once, so after the shuffle order[i] is the one on seat i and no seat is
    // used twice.
    std::iota(order.begin(), order.end(), 0);
    ShuffleList(order);
    for (int i = 0; i < kPlayers; ++i) {
        players[static_cast<size_t>(order[static_cast<size_t>(i)])].SetPosition(
            seats[static_cast<size_t>(i)].first, seats[static_cast<size_t>(i)].second);
    }
    // The musicians of the series are on stage, and others up to the number on show.
    for (int k = 0; k < kPlayers; ++k) {
        // Sets all nine flags, so nobody stays on stage from the trial before.
        players[static_cast<size_t>(k)].visible =
            std::find(sequence.begin(), sequence.end(), k) != sequence.end() ? 1 : 0;
    }
    // With seven on show and a series of four different musicians, three more are added. If the
    // series already fills the stage this is 0 or less, and nobody is added.
    int more = visibleCount - static_cast<int>(sequence.size());
    // Going through the shuffled order makes the choice of the extra musicians random too.
    for (const int k : order) {
        CSprite& player = players[static_cast<size_t>(k)];
        if (more > 0 && !player.visible) {
            player.visible = 1;
            --more;
        }
    }
    // The keys visit the musicians seat by seat.
    answerNavigator.Clear();
    // The seats keep their fixed order, upper row first, while the musicians move. A point 5
    // pixels inside each seat finds who is there; an empty seat adds nothing. Seating and
    // visibility must be settled before this.
    for (const auto& [sx, sy] : seats) {
        for (CSprite& player : players) {
            if (player.visible &&
                player.Contains(static_cast<int>(sx) + 5, static_cast<int>(sy) + 5)) {
                answerNavigator.Add(&player);
            }
        }
    }
    itemIndex = 0;
}

void COrchestra::OnTrialCorrect()
{
    // The rise is passed as a function for CountCorrectTrial to run when it is due; kPlayers is
    // the size of the whole orchestra.
    CountCorrectTrial([this] { RiseShowingMore(kPlayers); });
}

void COrchestra::OnTrialWrong()
{
    CountWrongTrial(kMinSpan);
}
