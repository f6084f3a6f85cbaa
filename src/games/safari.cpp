/*
 * Plays a memory round with ten animals at fixed places: a series of them moves and calls in turn,
 * then the player's clicks are judged in the same order. NextTrial draws the series and decides
 * who is on show, Update runs ShowSeries until the series is through, and from then on clicks go
 * to the base class for judging. The steps share sequence, itemIndex and deadline, so NextTrial
 * has to fill the sequence and reset the index before a presentation can run.
 */
#include "games/safari.h"

#include <algorithm>

#include "media/shuffle_list.inl"
#include "platform/services.h"
#include "profiles/profile.h"

namespace {

constexpr int kGameId = SCREEN_SAFARI;
constexpr wchar_t kGameName[] = L"safari";
// Counted from the start of one call to the start of the next, whatever the length of the sound.
constexpr uint32_t kNextAnimalMs = 1400;
constexpr uint32_t kAfterLastCallMs = 1000;
constexpr int kFeedbackMs = 2000;
constexpr wchar_t kPositionFolder[] = L"data\\pos\\safari\\10pos\\";
constexpr wchar_t kPositionFile[] = L"animals.txt";

// Each animal at its own place, with the time of its frames and of the frames that are held
// longer (frame, ms).
struct SAnimal {
    // Used twice in Init: as the start of the picture file names and as the name of the sound
    // file, so both must agree with it.
    const wchar_t* name;
    float x, y;
    unsigned int frameMs;
    // A frame of -1 marks an unused slot, which Init skips. The buffalo, for example, gets 500 ms
    // for frame 1 and nothing from its second slot.
    std::array<std::pair<int, unsigned int>, 2> ownTimes;
};
constexpr std::array<SAnimal, CSafari::kAnimals> kAnimalTable = {{
    {L"parrot", 100, 55, 200, {{{0, 100}, {1, 300}}}},
    {L"buffalo", 335, 80, 0, {{{1, 500}, {-1, 0}}}},
    {L"elephant", 550, 35, 100, {{{2, 700}, {-1, 0}}}},
    {L"lion", 100, 205, 0, {{{1, 500}, {-1, 0}}}},
    {L"zebra", 330, 190, 100, {{{2, 300}, {4, 200}}}},
    {L"monkey", 585, 230, 400, {{{-1, 0}, {-1, 0}}}},
    {L"flamingo", 90, 315, 300, {{{-1, 0}, {-1, 0}}}},
    {L"wasp", 305, 350, 100, {{{-1, 0}, {-1, 0}}}},
    {L"snake", 565, 345, 100, {{{-1, 0}, {-1, 0}}}},
    {L"frog", 185, 490, 300, {{{-1, 0}, {-1, 0}}}},
}};

}  // namespace

CSafari::CSafari()
{
    screenId = kGameId;
}

CSafari::~CSafari() = default;

int CSafari::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                  platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    answerNavigator.SetWindow(window);

    background.AddFrame(gfxFolder + L"safari\\background.jpg", backGraphics, true, 0);
    for (int k = 0; k < kAnimals; ++k) {
        const SAnimal& entry = kAnimalTable[static_cast<size_t>(k)];
        CSprite& animal = animals[static_cast<size_t>(k)];
        animal.tag = k;
        animal.AddFrames(gfxFolder + L"safari\\" + entry.name + L"*.png", backGraphics, true,
                         entry.frameMs);
        // A frame's own time is set only where the animal has that frame.
        for (const auto& [frame, ms] : entry.ownTimes) {
            if (frame >= 0 && static_cast<size_t>(frame) < animal.frameDurations.size()) {
                animal.SetFrameDuration(static_cast<unsigned int>(frame), ms);
            }
        }
        animal.SetPosition(entry.x, entry.y);
        animalSounds[static_cast<size_t>(k)].Open(std::wstring(L"sfx\\safari\\") + entry.name +
                                                  L".mp3");
    }

    LoadGameSounds(kGameName, false, false);
    StartGameRun(kMinSpan, kMaxSpan);
    const std::wstring level = profile ? profile->level : L"1";
    // Without a profile, or with a level other than 2 and 3, six animals are on show.
    visibleCount = level == L"3" ? 10 : level == L"2" ? 8 : 6;
    ShowAtLeastSpan({6, 8, 10});

    FinishGameInit();
    return 1;
}

int CSafari::Update()
{
    CGameBase::Update();
    startButton.Animate();
    for (CSprite& animal : animals) {
        animal.Animate();
    }
    correctMarker.Animate();
    RunTrialStates([this] { ShowSeries(); }, [] {});
    return nextScreen;
}

// Serves both the presentation and the feedback to a click. The index is not checked here, so k
// must lie between 0 and kAnimals - 1.
void CSafari::Call(int k)
{
    animals[static_cast<size_t>(k)].StartAnimation(false, false, false, true, 1, 0);
    animalSounds[static_cast<size_t>(k)].Play(0);
}

// Runs on every pass of the presentation but does at most one thing a pass: it waits for the
// deadline, calls the next animal, or opens the answers. The answers open on a separate pass after
// the last deadline, when itemIndex has reached the length of the series.
void CSafari::ShowSeries()
{
    const uint32_t now = Now();
    if (now <= deadline) {
        return;
    }
    const int count = static_cast<int>(sequence.size());
    if (itemIndex < count) {
        const int a = sequence[static_cast<size_t>(itemIndex)];
        Call(a);
        itemIndex += 1;
        // After the last animal the child hears its call to the end.
        deadline =
            now + (itemIndex < count ? kNextAnimalMs
                                     : static_cast<uint32_t>(std::max(
                                           animalSounds[static_cast<size_t>(a)].Length(0), 0)) +
                                           kAfterLastCallMs);
        return;
    }
    OpenAnswerPhase(AnswerOrder::AsPresented);
}

int CSafari::Draw()
{
    background.Draw();
    const bool outlines = DebugMode() && debugOverlay;
    for (CSprite& animal : animals) {
        animal.Draw();
        if (outlines && animal.visible) {
            animal.DrawOutline(false);
        }
    }
    DrawInterface();
    CGameBase::Present();
    return 1;
}

int CSafari::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    HandleGameClickAt(
        platform::PositionX(lParam), platform::PositionY(lParam), [this](int x, int y) {
            JudgeEveryObjectAt(animals, x, y, kFeedbackMs, [this](int k) { Call(k); });
        });
    return 1;
}

void CSafari::UpdateHover()
{
    CGameBase::UpdateHover();
    HandOverShown(animals);
}

// Sets the stage for a new round. When BeginNextRound refuses, the animals and the series stay as
// they were.
void CSafari::NextTrial()
{
    if (!BeginNextRound()) {
        return;
    }
    for (CSprite& animal : animals) {
        animal.visible = 0;
    }
    // The series comes first, because its animals must be on show; the rest of the stage is filled
    // around them.
    DrawSequence(kPositionFolder, kPositionFile, kAnimals, 0, kAnimals);
    for (const int a : sequence) {
        animals[static_cast<size_t>(a)].visible = 1;
    }
    // Others, at random, up to the number on show.
    if (visibleCount != span) {
        std::vector<int> hidden;
        for (int k = 0; k < kAnimals; ++k) {
            if (!animals[static_cast<size_t>(k)].visible) hidden.push_back(k);
        }
        ShuffleList(hidden);
        // With a span of 5 and 8 on show, five animals are hidden and 8 - 5 = 3 of them join. The
        // clamp gives 0 when the span exceeds the number on show, and never asks for more than are
        // hidden.
        const int more = std::clamp(visibleCount - span, 0, static_cast<int>(hidden.size()));
        for (int i = 0; i < more; ++i) {
            animals[static_cast<size_t>(hidden[static_cast<size_t>(i)])].visible = 1;
        }
    }
    // Rebuilt for each round, so that the keyboard reaches the animals now on show and no hidden
    // ones.
    answerNavigator.Clear();
    for (CSprite& animal : animals) {
        if (animal.visible) answerNavigator.Add(&animal);
    }
    itemIndex = 0;
}

void CSafari::OnTrialCorrect()
{
    CountCorrectTrial([this] { RiseShowingMore(kAnimals); });
}

void CSafari::OnTrialWrong()
{
    CountWrongTrial(kMinSpan);
}
