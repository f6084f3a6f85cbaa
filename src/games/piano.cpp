#include "games/piano.h"

#include <algorithm>
#include <cstdio>

#include "platform/services.h"
#include "profiles/profile.h"

namespace {

constexpr int kGameId = SCREEN_PIANO;
constexpr wchar_t kGameName[] = L"piano";
constexpr int kKeyTop = 260;
constexpr float kLabelTop = 358;
constexpr unsigned int kLitFrameMs = 500;
constexpr uint32_t kNextKeyMs = 1400;
constexpr uint32_t kLastKeyMs = 800;
constexpr int kFeedbackMs = 2000;
constexpr int kHitAreaX = 100;
constexpr int kHitAreaY = 260;
constexpr wchar_t kPositionFolder[] = L"data\\pos\\piano\\12pos\\";
constexpr wchar_t kPositionFile[] = L"keys.txt";

// Where key k's lit picture stands, and the centre of its note name.
constexpr std::array<int, CPiano::kKeys> kKeyX = {100, 145, 190, 240, 285, 330, 380,
                                                  425, 470, 510, 550, 580, 625, 665};
constexpr std::array<int, CPiano::kKeys> kLabelX = {128, 173, 220, 267, 313, 360, 407,
                                                    453, 500, 546, 593, 640, 688, 732};
// Two octaves from F to E. Key 3 and key 10 are "B" in english and "H" elsewhere.
constexpr std::array<const wchar_t*, CPiano::kKeys> kNoteNames = {
    L"F", L"G", L"A", L"H", L"C", L"D", L"E", L"F", L"G", L"A", L"H", L"C", L"D", L"E"};
constexpr int kFirstH = 3;
constexpr int kSecondH = 10;
// The colour of each note's name, by key index modulo 7: F green, G red, A yellow, H/B blue,
// C black, D purple, E white.
constexpr std::array<platform::Argb, 7> kNoteColours = {
    0xff008000, 0xffff0000, 0xffffff00, 0xff0000ff, 0xff000000, 0xff800080, 0xffffffff};
// The light names (yellow, white) would vanish on the white keys: they get a dark rim.
constexpr platform::Argb kLabelRim = 0xc02a3450;

bool LightName(platform::Argb colour)
{
    const unsigned int r = (colour >> 16) & 0xff, g = (colour >> 8) & 0xff, b = colour & 0xff;
    return (r * 3 + g * 6 + b) / 10 > 160;
}

std::wstring TwoDigits(int k)
{
    wchar_t digits[3];
    std::swprintf(digits, 3, L"%02d", k);
    return digits;
}

}  // namespace

CPiano::CPiano()
{
    screenId = kGameId;
}

CPiano::~CPiano() = default;

int CPiano::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                 platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    answerNavigator.SetWindow(window);

    background.AddFrame(gfxFolder + L"piano\\background.png", backGraphics, true, 0);
    const bool english = profile && profile->options.GetLanguage() == L"english";
    for (int k = 0; k < kKeys; ++k) {
        CSprite& key = keys[static_cast<size_t>(k)];
        key.tag = k;
        key.SetTarget(backGraphics);
        key.AddFrame(gfxFolder + L"piano\\key" + TwoDigits(k) + L".png", backGraphics, true,
                     kLitFrameMs);
        key.SetPosition(static_cast<float>(kKeyX[static_cast<size_t>(k)]), kKeyTop);
        key.visible = 0;
        key.SetFont(24, platform::FontStyleBold);
        key.SetTextColour(kNoteColours[static_cast<size_t>(k % 7)]);
        key.SetText(
            english && (k == kFirstH || k == kSecondH) ? L"B" : kNoteNames[static_cast<size_t>(k)]);
        key.SetTextPosition(
            static_cast<float>(kLabelX[static_cast<size_t>(k)]) - key.textRect.width / 2,
            kLabelTop);
        keySounds[static_cast<size_t>(k)].Open(L"sfx\\piano\\key" + TwoDigits(k) + L".wav");
    }
    for (int k = kFirstNavigatorKey; k <= kLastNavigatorKey; ++k) {
        answerNavigator.Add(&keys[static_cast<size_t>(k)]);
    }
    // Read by pixel, never drawn.
    hitArea.AddFrame(gfxFolder + L"piano\\hitarea.png", backGraphics, false, 0);
    hitArea.SetPosition(kHitAreaX, kHitAreaY);

    LoadGameSounds(kGameName, true, false);

    StartGameRun(kMinSpan, kMaxSpan);

    FinishGameInit();
    return 1;
}

int CPiano::Update()
{
    CGameBase::Update();
    startButton.Animate();
    for (CSprite& key : keys) {
        key.Animate();
    }
    correctMarker.Animate();
    RunTrialStates([this] { PlayMelody(); }, [] {});
    return nextScreen;
}

void CPiano::PlayMelody()
{
    const uint32_t now = Now();
    if (now <= deadline) {
        return;
    }
    const int count = static_cast<int>(sequence.size());
    if (itemIndex < count) {
        LightKey(sequence[static_cast<size_t>(itemIndex)]);
        itemIndex += 1;
        deadline = now + (itemIndex < count ? kNextKeyMs : kLastKeyMs);
        return;
    }
    OpenAnswerPhase();
}

void CPiano::LightKey(int k)
{
    if (k < 0 || k >= kKeys) {
        return;
    }
    CSprite& key = keys[static_cast<size_t>(k)];
    key.visible = 1;
    key.StartAnimation(false, true, false, true, 1, 0);
    keySounds[static_cast<size_t>(k)].Play(0);
}

int CPiano::KeyAt(int x, int y)
{
    // The picture's own coordinates are window coordinates; its place only bounds where a
    // key can be hit.
    if (!hitArea.Contains(x, y)) {
        return -1;
    }
    if (!hitArea.GetPixel(x, y, keyUnderPointer)) {
        return -1;
    }
    const int key = static_cast<int>(keyUnderPointer & 0xff);
    return key < kKeys ? key : -1;
}

void CPiano::UpdateHover()
{
    CGameBase::UpdateHover();
    if (KeyAt(lastMouseX, lastMouseY) >= 0) {
        platform::Cursor().SetShape(platform::CursorShape::Hand);
    }
}

int CPiano::Draw()
{
    background.Draw();
    const bool help = profile && profile->options.pianoHelp;
    for (CSprite& key : keys) {
        key.Draw();
    }
    // The note names of the keys that are not lit.
    for (CSprite& key : keys) {
        if (!help || key.visible) {
            continue;
        }
        if (LightName(kNoteColours[static_cast<size_t>(key.tag % 7)])) {
            key.SetTextColour(kLabelRim);
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                key.DrawTextAt(key.textRect.x + static_cast<float>(dx),
                               key.textRect.y + static_cast<float>(dy));
            }
            key.SetTextColour(kNoteColours[static_cast<size_t>(key.tag % 7)]);
        }
        key.DrawText();
    }
    DrawInterface();
    CGameBase::Present();
    return 1;
}

int CPiano::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    HandleGameClickAt(platform::PositionX(lParam), platform::PositionY(lParam),
                      [this](int x, int y) {
                          // A click beside the keys (a gap, a black key) is no answer at all.
                          const int key = KeyAt(x, y);
                          if (key < 0) {
                              return;
                          }
                          if (trialState == Answering) {
                              // The key's own note is the feedback of a right key.
                              if (JudgeAnswer(key, kFeedbackMs, CorrectCue::Silent)) {
                                  LightKey(key);
                              }
                          } else if (DebugMode()) {
                              LightKey(key);
                          }
                      });
    return 1;
}

const CSprite* CPiano::AnswerObject(int objectId) const
{
    return objectId >= 0 && objectId < kKeys ? &keys[static_cast<size_t>(objectId)] : nullptr;
}

void CPiano::NextTrial()
{
    if (!BeginNextRound()) {
        return;
    }
    for (CSprite& key : keys) {
        key.visible = 0;
    }
    DrawSequence(kPositionFolder, kPositionFile, kKeys, 0, static_cast<size_t>(kMaxSpan));
    itemIndex = 0;
}

void CPiano::OnTrialCorrect()
{
    CountCorrectTrial([this] {
        // The backward melodies start short again; the direction never turns back.
        if (!TurnBackwardAt(kLastForwardSpan, BackwardStartSpan())) {
            span = std::min(span + 1, kMaxSpan);
        }
    });
}

void CPiano::OnTrialWrong()
{
    CountWrongTrial(kMinSpan);
}
