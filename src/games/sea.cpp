/*
 * Runs a memory round with moving targets: fish swim to and fro, some of them light up in turn,
 * and the player clicks them in that order while they keep swimming. Each fish has a lit twin at
 * the same index, which Swim keeps on the same place and frame, so lighting a fish means just
 * making the twin visible. Update first puts out old lights, then moves the fish, then runs the
 * presentation, which therefore works with current positions. NextTrial undoes what the end of a
 * round leaves behind: frozen fish, high speeds and switched-off turning.
 */
#include "games/sea.h"

#include <algorithm>
#include <numeric>

#include "media/file_list.h"
#include "media/shuffle_list.inl"
#include "platform/services.h"
#include "profiles/profile.h"

namespace {

constexpr int kGameId = SCREEN_SEA;
constexpr wchar_t kGameName[] = L"sea";
constexpr unsigned int kFishFrameMs = 500;
constexpr unsigned int kBubbleFrameMs = 400;
// Each x lies to the right of kLeftEdge, so a fish does not start its round with a turn at the
// left.
constexpr std::array<std::pair<float, float>, CSea::kFish> kStartPlaces = {{{95, 10},
                                                                            {110, 165},
                                                                            {95, 295},
                                                                            {365, 100},
                                                                            {365, 245},
                                                                            {360, 370},
                                                                            {365, 10},
                                                                            {620, 5},
                                                                            {600, 375},
                                                                            {615, 220}}};
// The fish swim between these edges at 30 to 35 pixels a second, and off the screen at 300.
constexpr float kLeftEdge = 85;
// Compared with the right side of the fish, x + width, whereas kLeftEdge is compared with x.
constexpr float kRightEdge = 790;
constexpr float kMiddle = 400;
constexpr int kSlowest = 30;
constexpr int kFastest = 35;
constexpr float kSwimOffSpeed = 300;
constexpr float kBubbleRise = -20;
// Shorter than kNextFishMs by 100 ms, so one light goes out before the next fish lights up.
constexpr uint32_t kPresentedLitMs = 1400;
constexpr uint32_t kAnsweredLitMs = 500;
constexpr uint32_t kNextFishMs = 1500;
constexpr int kFeedbackMs = 2000;

float SwimSpeed()
{
    return static_cast<float>(RandomRange(kSlowest, kFastest));
}

}  // namespace

CSea::CSea()
{
    screenId = kGameId;
}

CSea::~CSea() = default;

int CSea::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
               platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    answerNavigator.SetWindow(window);

    background.AddFrame(gfxFolder + L"sea\\background.jpg", backGraphics, true, 0);
    for (int i = 0; i < kFish; ++i) {
        const std::wstring name = L"fish" + std::to_wstring(i) + L"*.png";
        CSprite& f = fish[static_cast<size_t>(i)];
        f.Release();
        f.AddFrames(gfxFolder + L"sea\\fish\\normal\\" + name, backGraphics, true, kFishFrameMs);
        // The lit pictures need the same number and order of frames as the normal ones, since Swim
        // passes the frame number of the fish straight to its twin.
        CSprite& lit = litFish[static_cast<size_t>(i)];
        lit.Release();
        lit.AddFrames(gfxFolder + L"sea\\fish\\lit\\" + name, backGraphics, true, kFishFrameMs);
    }
    bubbles.AddFrames(gfxFolder + L"sea\\bubbles\\bubble*.png", backGraphics, true, kBubbleFrameMs);
    bubbles.StartAnimation(true, false, false, false, 1, 0);

    LoadGameSounds(kGameName, false, false);
    StartGameRun(kMinSpan, kMaxSpan);
    const std::wstring level = profile ? profile->level : L"1";
    visibleCount = 4;
    if (level == L"2") {
        visibleCount = 6;
    } else if (level == L"3") {
        visibleCount = 8;
    }
    ShowAtLeastSpan({4, 6, 8, 10});

    FinishGameInit();
    return 1;
}

int CSea::Update()
{
    CGameBase::Update();
    startButton.Animate();
    // One time holds for all lights, so they go out together.
    if (Now() > litUntil) {
        for (CSprite& lit : litFish) {
            lit.visible = 0;
        }
    }
    Swim();
    bubbles.Animate();
    correctMarker.Animate();
    RunTrialStates([this] { ShowFish(); }, [] {});
    return nextScreen;
}

// Moves the fish, brings the lit twins along and turns the fish at the edges. A turn takes many
// passes: the edge stops the fish and starts the turning frames, and a later pass sees it facing
// the other way and sends it off with a new random speed.
void CSea::Swim()
{
    for (int i = 0; i < kFish; ++i) {
        CSprite& f = fish[static_cast<size_t>(i)];
        CSprite& lit = litFish[static_cast<size_t>(i)];
        f.Animate();
        lit.SetPosition(f.x, f.y);
        lit.SetFrame(f.GetFrame());
        // Stands before the skip below, because the fish that swim off after a solved round no
        // longer turn and would otherwise never be stopped.
        if (f.x + f.width < 0 || f.x > 800) {
            f.SetVelocity(0, 0);
        }
        if (!f.visible || !turning[static_cast<size_t>(i)]) {
            continue;
        }
        // At an edge the fish stops and turns round with its turning frames.
        if (f.x < kLeftEdge) {
            f.velocityX = 0;
            // Put exactly on the edge, the fish no longer counts as beyond it, so the next pass
            // does not start the turn over again.
            f.x = kLeftEdge;
            f.SetFrame(TurningRight);
            f.StartAnimation(true, false, false, false, 1, 0);
        } else if (f.x + f.width > kRightEdge) {
            f.velocityX = 0;
            f.x = kRightEdge - f.width;
            f.SetFrame(TurningLeft);
            f.StartAnimation(true, false, false, false, 1, 0);
        }
        // Once it faces the other way, it swims off again.
        if (f.velocityX == 0) {
            // The half of the screen tells which turn is under way: on the right the fish waits
            // until it faces left, on the left until it faces right.
            if (f.x > kMiddle && f.GetFrame() == FacingLeft) {
                f.velocityX = -SwimSpeed();
                f.StopAnimation();
            } else if (f.x < kMiddle && f.GetFrame() == FacingRight) {
                f.velocityX = SwimSpeed();
                f.StopAnimation();
            }
        }
    }
}

// Moves the common end time, so a fish that is still lit stays lit until the new time as well.
void CSea::Light(int i, uint32_t until)
{
    litUntil = until;
    litFish[static_cast<size_t>(i)].visible = 1;
}

void CSea::ShowFish()
{
    const uint32_t now = Now();
    if (now <= deadline) {
        return;
    }
    if (itemIndex < static_cast<int>(sequence.size())) {
        const int e = sequence[static_cast<size_t>(itemIndex)];
        const CSprite& f = fish[static_cast<size_t>(e)];
        Light(e, now + kPresentedLitMs);
        // The bubbles rise from the fish's mouth, which moves with its turning.
        const unsigned int frame = f.GetFrame();
        const float mouth = frame == FacingRight ? f.width : frame == FacingLeft ? 0 : f.width / 2;
        // Centres the bubbles on the mouth. For a fish 120 wide at x 200, facing right, with
        // bubbles 40 wide, x becomes 200 + 120 - 20 = 300, and their middle lies at 320, the front
        // of the fish.
        bubbles.SetPosition(f.x + mouth - bubbles.width / 2, f.y + f.height / 4);
        // The bubbles take the sideways speed the fish has at this moment; they do not follow a
        // turn it makes later.
        bubbles.SetVelocity(f.velocityX, kBubbleRise);
        bubbles.visible = 1;
        objectSound.Play(0);
        itemIndex += 1;
        deadline = now + kNextFishMs;
        return;
    }
    bubbles.visible = 0;
    OpenAnswerPhase(AnswerOrder::AsPresented);
}

int CSea::Draw()
{
    background.Draw();
    const bool outlines = DebugMode() && debugOverlay;
    for (int i = 0; i < kFish; ++i) {
        CSprite& f = fish[static_cast<size_t>(i)];
        CSprite& lit = litFish[static_cast<size_t>(i)];
        f.Draw();
        // Drawn right after its own fish, so a fish with a higher index still covers the light of
        // one behind it.
        lit.Draw();
        if (outlines && f.visible) {
            f.DrawOutline(false);
            if (lit.visible) lit.DrawOutline(false);
        }
    }
    bubbles.Draw();
    DrawInterface();
    CGameBase::Present();
    return 1;
}

int CSea::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    HandleGameClickAt(
        platform::PositionX(lParam), platform::PositionY(lParam), [this](int x, int y) {
            const uint32_t now = Now();
            // The fish under the pointer, in index order; the expected one wins over one
            // in front of it.
            int hit = -1;
            bool expectedHit = false;
            // A negative index would wrap to a huge one in the cast, hence the lower limit of 0.
            const int expected = AnswerObjectId(static_cast<size_t>(std::max(itemIndex, 0)));
            for (int i = 0; i < kFish; ++i) {
                const CSprite& f = fish[static_cast<size_t>(i)];
                if (!f.visible || !f.Contains(x, y)) {
                    continue;
                }
                if (hit < 0) hit = i;
                // Where fish 2 and 5 overlap and 5 is expected, fish 2 is noted first and then
                // replaced by 5. If neither is expected, fish 2 remains the hit and is judged as
                // the answer.
                if (f.tag == expected && trialState == Answering) {
                    hit = i;
                    expectedHit = true;
                    break;
                }
            }
            if (hit < 0) {
                return;  // water
            }
            if (trialState != Answering) {
                if (DebugMode()) {
                    Light(hit, now + kAnsweredLitMs);
                }
                return;
            }
            // A fish outside the series carries the tag -1, so clicking it hands in -1 and not its
            // index.
            if (JudgeAnswer(expectedHit ? expected : fish[static_cast<size_t>(hit)].tag,
                            kFeedbackMs)) {
                Light(hit, now + kAnsweredLitMs);
            } else if (profile && profile->options.showCorrect) {
                // The fish stand still from here until NextTrial unfreezes them.
                for (CSprite& f : fish) {
                    f.Freeze();
                }
            }
        });
    return 1;
}

void CSea::UpdateHover()
{
    CGameBase::UpdateHover();
    HandOverShown(fish);
}

void CSea::NextTrial()
{
    if (!BeginNextRound()) {
        return;
    }
    // The fish in play are those with the lowest indices; the others are hidden and do not turn.
    const int inPlay = std::min(visibleCount, kFish);
    for (int i = 0; i < kFish; ++i) {
        CSprite& f = fish[static_cast<size_t>(i)];
        f.StopAnimation();
        f.SetFrame(FacingRight);
        f.visible = i < inPlay ? 1 : 0;
        turning[static_cast<size_t>(i)] = i < inPlay;
        f.SetPosition(kStartPlaces[static_cast<size_t>(i)].first,
                      kStartPlaces[static_cast<size_t>(i)].second);
        f.SetVelocity(SwimSpeed(), 0);
        f.Unfreeze();
        f.tag = -1;
        litFish[static_cast<size_t>(i)].visible = 0;
    }
    std::vector<int> order(static_cast<size_t>(inPlay));
    std::iota(order.begin(), order.end(), 0);
    ShuffleList(order);
    // The start of a shuffled list gives a series without repeats. With 6 in play and a span of 4,
    // the order 3, 0, 5, 1, 4, 2 gives 3, 0, 5, 1. The smaller of the two numbers keeps the range
    // inside the list.
    sequence.assign(order.begin(), order.begin() + std::min(span, inPlay));
    for (const int e : sequence) {
        fish[static_cast<size_t>(e)].tag = e;
    }
    answerNavigator.Clear();
    for (int i = 0; i < inPlay; ++i) {
        answerNavigator.Add(&fish[static_cast<size_t>(i)]);
    }
    bubbles.visible = 0;
    itemIndex = 0;
}

void CSea::OnTrialCorrect()
{
    CountCorrectTrial([this] { RiseShowingMore(kFish); });
    // The fish of the series swim out of the picture the way they were going.
    for (const int e : sequence) {
        CSprite& f = fish[static_cast<size_t>(e)];
        const unsigned int frame = f.GetFrame();
        // A fish caught in a turn has no speed, so its frame decides the direction.
        const bool right = f.velocityX > 0 ||
                           (f.velocityX == 0 && (frame == FacingRight || frame == TurningRight));
        // With turning off, the edges no longer hold the fish. From x 600 at 300 pixels a second
        // to the right it passes 800 after about 0.7 seconds, where Swim stops it.
        turning[static_cast<size_t>(e)] = false;
        f.StopAnimation();
        f.SetFrame(right ? FacingRight : FacingLeft);
        f.SetVelocity(right ? kSwimOffSpeed : -kSwimOffSpeed, 0);
    }
}

void CSea::OnTrialWrong()
{
    CountWrongTrial(kMinSpan);
}
