/*
 * Runs a span game on picture tiles: NextTrial picks the glyphs of a trial and puts them on the
 * wall, Update lights them in turn through LightGlyphs, and OnMouseDown judges the clicks in the
 * answer row. The steps share sequence, itemIndex and deadline with the base class, which moves
 * the trial from state to state. The sequence changes its meaning on the way: it first holds the
 * shown glyphs alone, and gets the extra glyph at its end once the answer row is laid out.
 * AnswerLength takes that entry off again, so it has to agree with answerRowShown.
 */
#include "games/egypt.h"

#include <algorithm>
#include <numeric>

#include "media/shuffle_list.inl"
#include "platform/services.h"
#include "profiles/profile.h"

namespace {

constexpr int kGameId = SCREEN_EGYPT;
constexpr wchar_t kGameName[] = L"egypt";
// The lit picture shows at once and stays for 800 ms.
constexpr unsigned int kRestFrameMs = 0;
constexpr unsigned int kLitFrameMs = 800;
constexpr platform::Argb kOutlineColour = 0xff000000;
// Longer than the lit frame's 800 ms, so one glyph has gone dark for about 700 ms before the next
// lights.
constexpr uint32_t kNextGlyphMs = 1500;
constexpr int kFeedbackMs = 2000;

const std::vector<CEgypt::Place> kWallPlaces = {{243, 230}, {242, 303}, {243, 377},
                                                {362, 230}, {362, 303}, {362, 375},
                                                {483, 228}, {488, 303}, {488, 376}};
// Eight places are just enough for the longest series: seven shown glyphs and the extra one.
const std::vector<CEgypt::Place> kAnswerPlaces = {{240, 80},  {320, 80},  {400, 80},  {480, 80},
                                                  {240, 150}, {320, 150}, {400, 150}, {480, 150}};

}  // namespace

CEgypt::CEgypt()
{
    screenId = kGameId;
}

CEgypt::~CEgypt() = default;

int CEgypt::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                 platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    answerNavigator.SetWindow(window);

    background.AddFrame(gfxFolder + L"egypt\\background.jpg", backGraphics, true, 0);
    for (int g = 0; g < kGlyphs; ++g) {
        CSprite& glyph = glyphs[static_cast<size_t>(g)];
        // The glyph number has two digits in the file name: glyph 3 loads "glyph03a.png", glyph 10
        // "glyph10a.png".
        const std::wstring name =
            gfxFolder + L"egypt\\glyph" + (g < 10 ? L"0" : L"") + std::to_wstring(g);
        glyph.tag = g;
        glyph.AddFrame(name + L"a.png", backGraphics, true, kRestFrameMs);
        glyph.AddFrame(name + L"b.png", backGraphics, true, kLitFrameMs);
        glyph.SetOutlineColour(kOutlineColour);
        glyph.SetOutlineWidth(1);
    }

    LoadGameSounds(kGameName, true, false);
    StartGameRun(kMinSpan, kMaxSpan, kMinSpan);
    // The members are copies because they are shuffled in place; the constant lists keep their
    // order.
    answerPlaces = kAnswerPlaces;
    wallPlaces = kWallPlaces;

    FinishGameInit();
    return 1;
}

int CEgypt::Update()
{
    CGameBase::Update();
    startButton.Animate();
    for (CSprite& glyph : glyphs) {
        glyph.Animate();
    }
    correctMarker.Animate();
    RunTrialStates([this] { LightGlyphs(); }, [] {});
    return nextScreen;
}

void CEgypt::PlaceAt(int g, const Place& place)
{
    glyphs[static_cast<size_t>(g)].SetPosition(static_cast<float>(place.first),
                                               static_cast<float>(place.second));
}

// Does at most one step per call and returns until the deadline has passed, so it can run on each
// update. When itemIndex has reached the end of the sequence, one more wait goes by before the row
// is laid out.
void CEgypt::LightGlyphs()
{
    const uint32_t now = Now();
    if (now <= deadline) {
        return;
    }
    if (itemIndex < static_cast<int>(sequence.size())) {
        CSprite& glyph = glyphs[static_cast<size_t>(sequence[static_cast<size_t>(itemIndex)])];
        glyph.SetFrame(0);
        glyph.StartAnimation(false, false, false, true, 1, 0);
        objectSound.Play(0);
        itemIndex += 1;
        deadline = now + kNextGlyphMs;
        return;
    }
    // The extra glyph joins the sequence after this call, so it is the last entry whatever order
    // the answer phase sets up.
    OpenAnswerPhase();
    // The answer row: the glyphs shown, and the extra one after them, at shuffled places.
    ShuffleList(answerPlaces);
    sequence.push_back(extraGlyph);
    answerRowShown = true;
    // After three shown glyphs the sequence has four entries here, and AnswerLength gives three.
    // The second bound keeps the index inside the list of places.
    for (size_t i = 0; i < sequence.size() && i < answerPlaces.size(); ++i) {
        glyphs[static_cast<size_t>(sequence[i])].visible = 1;
        PlaceAt(sequence[i], answerPlaces[i]);
    }
    answerNavigator.Clear();
    // A point 5 pixels inside each place finds the glyph standing there; a place left empty adds
    // nothing.
    for (const auto& [px, py] : answerPlaces) {
        for (CSprite& glyph : glyphs) {
            if (glyph.visible && glyph.Contains(px + 5, py + 5)) {
                answerNavigator.Add(&glyph);
            }
        }
    }
}

size_t CEgypt::AnswerLength() const
{
    // The check for an empty sequence keeps the unsigned subtraction from wrapping round below
    // zero.
    return answerRowShown && !sequence.empty() ? sequence.size() - 1 : sequence.size();
}

int CEgypt::Draw()
{
    background.Draw();
    for (CSprite& glyph : glyphs) {
        glyph.Draw();
    }
    DrawInterface();
    CGameBase::Present();
    return 1;
}

int CEgypt::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    HandleGameClickAt(
        platform::PositionX(lParam), platform::PositionY(lParam), [this](int x, int y) {
            // The state is tested again on each pass, because judging can end the answer; a second
            // glyph under the same point is then not judged.
            for (int g = 0; g < kGlyphs && trialState == Answering; ++g) {
                CSprite& glyph = glyphs[static_cast<size_t>(g)];
                if (!glyph.visible || !glyph.Contains(x, y)) {
                    continue;
                }
                // A glyph found lights and goes back to its place on the wall.
                if (JudgeAnswer(g, kFeedbackMs)) {
                    glyph.SetFrame(0);
                    glyph.StartAnimation(false, false, false, true, 1, 0);
                    // wallPlaceOf is set for the shown glyphs of this trial only. It stays valid
                    // during the answer because wallPlaces is not shuffled again before the next
                    // trial.
                    PlaceAt(g,
                            wallPlaces[static_cast<size_t>(wallPlaceOf[static_cast<size_t>(g)])]);
                }
            }
        });
    return 1;
}

void CEgypt::UpdateHover()
{
    CGameBase::UpdateHover();
    HandOverShown(glyphs);
}

void CEgypt::NextTrial()
{
    if (!BeginNextRound()) {
        return;
    }
    for (CSprite& glyph : glyphs) {
        glyph.visible = 0;
        glyph.SetPosition(0, 0);
    }
    // One shuffled list of all glyph ids serves both picks: the first ones form the series, so
    // none repeats, and the next one is the extra glyph, so it cannot be in the series.
    std::vector<int> order(kGlyphs);
    std::iota(order.begin(), order.end(), 0);
    ShuffleList(order);
    ShuffleList(wallPlaces);
    // At most nine glyphs fit the wall, which also keeps order[count] inside the eleven ids.
    const int count = std::clamp(span, 0, static_cast<int>(wallPlaces.size()));
    sequence.assign(order.begin(), order.begin() + count);
    extraGlyph = order[static_cast<size_t>(count)];
    for (int i = 0; i < count; ++i) {
        const int g = sequence[static_cast<size_t>(i)];
        glyphs[static_cast<size_t>(g)].visible = 1;
        PlaceAt(g, wallPlaces[static_cast<size_t>(i)]);
        wallPlaceOf[static_cast<size_t>(g)] = i;
    }
    answerNavigator.Clear();
    // The new sequence has no extra glyph yet; with the flag still set, AnswerLength would come
    // out one short.
    answerRowShown = false;
    itemIndex = 0;
}

void CEgypt::OnTrialCorrect()
{
    // The rise is handed over as a function, so CountCorrectTrial decides when it runs. If the
    // direction does not turn, a span of 4 becomes 5 and a span of 7 stays at 7.
    CountCorrectTrial([this] {
        // Past the longest forward series the game turns backward, and starts short again.
        if (!TurnBackwardAt(kMaxSpan, kMinSpan)) {
            span = std::min(span + 1, kMaxSpan);
        }
    });
}

void CEgypt::OnTrialWrong()
{
    CountWrongTrial(kMinSpan);
}
