/*
 * Plays a memory game in which a series of hanging lamps lights up and the player repeats it by
 * clicking. NextTrial hangs the lamps, fills sequence with their indices and resets itemIndex.
 * Update then calls LightLamps through the base class's trial states until the series has been
 * shown and the answer phase opens. From there OnMouseDown has each clicked lamp judged by its
 * index, and OnTrialCorrect may lengthen span, which the next NextTrial reads.
 */
#include "games/china.h"

#include <algorithm>

#include "media/file_list.h"
#include "platform/services.h"
#include "profiles/profile.h"

namespace {

constexpr int kGameId = SCREEN_CHINA;
constexpr wchar_t kGameName[] = L"china";
// The lit picture shows at once and stays for 800 ms.
constexpr unsigned int kUnlitFrameMs = 0;
constexpr unsigned int kLitFrameMs = 800;
constexpr float kPropsY = 370;
constexpr float kFirstPropX = 20;
constexpr float kPropGap = 30;
// Longer series hang in two rows of four.
constexpr int kOneRowSpans = 4;
constexpr int kPlacesPerRow = 4;
// Longer than the 800 ms a lamp stays lit, so there are 400 ms of darkness between two lamps; a
// shorter value than 800 would make them overlap.
constexpr uint32_t kNextLampMs = 1200;
constexpr uint32_t kLastLampMs = 1800;
constexpr int kFeedbackMs = 2000;
constexpr wchar_t kFourPlaceFolder[] = L"data\\pos\\china\\4pos\\";
constexpr wchar_t kEightPlaceFolder[] = L"data\\pos\\china\\8pos\\";
constexpr wchar_t kPositionFile[] = L"lamps.txt";

}  // namespace

CChina::CChina()
{
    screenId = kGameId;
}

CChina::~CChina() = default;

int CChina::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                 platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    answerNavigator.SetWindow(window);

    background.AddFrame(gfxFolder + L"china\\background.png", backGraphics, true, 0);
    for (int i = 0; i < kLamps; ++i) {
        CSprite& lamp = lamps[static_cast<size_t>(i)];
        // A single digit follows the fixed 0, giving lamp00 to lamp07; the unlit picture must be
        // added first, because the rest of the code resets a lamp with SetFrame(0).
        const std::wstring name = gfxFolder + L"china\\lamp0" + std::to_wstring(i);
        lamp.tag = i;
        lamp.AddFrame(name + L"a.png", backGraphics, true, kUnlitFrameMs);
        lamp.AddFrame(name + L"b.png", backGraphics, true, kLitFrameMs);
        lamp.SetOutlineWidth(1);
        lamp.SetHitBox(5, 25, 95, 110);
    }
    float propX = kFirstPropX;
    for (int k = 0; k < kProps; ++k) {
        CSprite& prop = props[static_cast<size_t>(k)];
        prop.AddFrame(gfxFolder + L"china\\prop0" + std::to_wstring(k) + L".png", backGraphics,
                      true, 0);
        prop.SetPosition(propX, kPropsY);
        // Each prop starts 30 pixels after the right edge of the one before, so its picture has to
        // be loaded before its width is used here.
        propX += prop.width + kPropGap;
    }
    line.AddFrame(gfxFolder + L"china\\line.png", backGraphics, true, 0);

    LoadGameSounds(kGameName, true, false);
    // Without a profile the run starts as it does for level 1.
    const bool levelOne = !profile || profile->level == L"1";
    StartGameRun(kMinSpan, kMaxSpan, levelOne ? 2 : 3);

    FinishGameInit();
    return 1;
}

int CChina::Update()
{
    CGameBase::Update();
    startButton.Animate();
    for (CSprite& lamp : lamps) {
        lamp.Animate();
    }
    correctMarker.Animate();
    RunTrialStates([this] { LightLamps(); }, [] {});
    return nextScreen;
}

// Does one step per call and otherwise returns at once, so the series advances only as Update
// keeps calling it. The deadline left by one lamp holds back the next.
void CChina::LightLamps()
{
    const uint32_t now = Now();
    if (now <= deadline) {
        return;
    }
    const int count = static_cast<int>(sequence.size());
    if (itemIndex < count) {
        // Lit once, back to the unlit picture.
        CSprite& lamp = lamps[static_cast<size_t>(sequence[static_cast<size_t>(itemIndex)])];
        lamp.SetFrame(0);
        lamp.StartAnimation(false, false, false, true, 1, 0);
        objectSound.Play(0);
        itemIndex += 1;
        // A series of three waits 1200, 1200 and then 1800 ms, so the last lamp has gone dark for
        // a second before answers are accepted.
        deadline = now + (itemIndex < count ? kNextLampMs : kLastLampMs);
        return;
    }
    OpenAnswerPhase();
}

int CChina::Draw()
{
    background.Draw();
    for (CSprite& prop : props) {
        prop.Draw();
    }
    // Each lamp hangs from its cord, which starts just right of its middle.
    for (CSprite& lamp : lamps) {
        if (!lamp.visible) {
            continue;
        }
        lamp.Draw();
        // Taking off the cord's height puts its lower end at the lamp's top edge, in either row.
        line.DrawAt(lamp.CentreX() + 2, lamp.y - line.height);
    }
    DrawInterface();
    CGameBase::Present();
    return 1;
}

int CChina::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    HandleGameClickAt(
        platform::PositionX(lParam), platform::PositionY(lParam), [this](int x, int y) {
            // Clicks on lamps count for nothing while the series is still being shown.
            if (trialState != Answering) {
                return;
            }
            // Only the lamps still hanging answer; one clicked right has gone.
            for (int i = 0; i < kLamps; ++i) {
                CSprite& lamp = lamps[static_cast<size_t>(i)];
                if (!lamp.visible || !lamp.Contains(x, y)) {
                    continue;
                }
                if (JudgeAnswer(i, kFeedbackMs)) {
                    // It lights once more and is gone; the keys no longer visit it.
                    lamp.SetFrame(0);
                    lamp.StartAnimation(false, true, false, false, 1, 0);
                    const auto& items = answerNavigator.items;
                    // The navigator holds the lamps' addresses, so the lamp is looked up by
                    // pointer and removed by its position in that list, which shifts as lamps go.
                    const auto found = std::find(items.begin(), items.end(), &lamp);
                    if (found != items.end()) {
                        answerNavigator.Remove(static_cast<int>(found - items.begin()), false);
                    }
                }
                // At most one lamp takes a click, whether the answer was right or wrong.
                break;
            }
        });
    return 1;
}

void CChina::UpdateHover()
{
    CGameBase::UpdateHover();
    HandOverShown(lamps);
}

void CChina::NextTrial()
{
    if (!BeginNextRound()) {
        return;
    }
    const bool twoRows = span > kOneRowSpans;
    // At this point sequence still holds the previous trial's series, so the position file is
    // loaded again only when the length has changed. Clearing sequence earlier would force a load
    // each trial.
    if (static_cast<int>(sequence.size()) != span) {
        LoadPositions(span, twoRows ? kEightPlaceFolder : kFourPlaceFolder, kPositionFile,
                      twoRows ? 2 * kPlacesPerRow : kPlacesPerRow);
    }
    const float w = lamps[0].width;
    // The order matters, since a candidate's numbers index this list: 0 to 3 are the upper row, 4
    // to 7 the lower one. Place 5, for example, lies at x = 195 + 1.5 * w, y = 190.
    places.clear();
    for (int k = 0; k < kPlacesPerRow; ++k) {
        places.emplace_back(125 + static_cast<float>(k) * 1.5f * w, 70.0f);
    }
    if (twoRows) {
        for (int k = 0; k < kPlacesPerRow; ++k) {
            places.emplace_back(195 + static_cast<float>(k) * 1.5f * w, 190.0f);
        }
    }
    // All lamps are hidden and stopped first, because the loop below shows just the chosen ones
    // and a lamp from the last trial may still be animating.
    for (CSprite& lamp : lamps) {
        lamp.visible = 0;
        lamp.StopAnimation();
        lamp.SetFrame(0);
    }
    // The series is of consecutive lamps from a random one on, each at the place the
    // candidate gives.
    const CPositionSets::Candidate candidate = positionSets.ShuffleAndTakeFirst(span);
    sequence.clear();
    int s = RandomRange(0, kLamps - 1);
    for (const int place : candidate) {
        // Numbers outside the current places are skipped, and the series stops growing at eight,
        // so no lamp is used twice.
        if (place < 0 || place >= static_cast<int>(places.size()) ||
            static_cast<int>(sequence.size()) == kLamps) {
            continue;
        }
        sequence.push_back(s);
        CSprite& lamp = lamps[static_cast<size_t>(s)];
        lamp.visible = 1;
        lamp.SetPosition(places[static_cast<size_t>(place)].first,
                         places[static_cast<size_t>(place)].second);
        // Wraps round after the last lamp: a start at 6 with four places gives 6, 7, 0, 1.
        s = (s + 1) % kLamps;
    }
    // The keys visit the lamps in the order of their places.
    answerNavigator.Clear();
    for (const auto& [px, py] : places) {
        for (CSprite& lamp : lamps) {
            // The middle of each place is tested against the visible lamps; a place with no lamp
            // adds no stop for the keys.
            if (lamp.visible && lamp.Contains(static_cast<int>(px + w / 2),
                                              static_cast<int>(py + lamp.height / 2))) {
                answerNavigator.Add(&lamp);
            }
        }
    }
    itemIndex = 0;
}

void CChina::OnTrialCorrect()
{
    CountCorrectTrial([this] {
        // The turn to backward is tried first, and span grows by one, up to 8, only when it did
        // not happen.
        if (!TurnBackwardAt(kMaxSpan, BackwardStartSpan())) {
            span = std::min(span + 1, kMaxSpan);
        }
    });
}

void CChina::OnTrialWrong()
{
    CountWrongTrial(kMinSpan);
}
