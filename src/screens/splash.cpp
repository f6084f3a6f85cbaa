#include "screens/splash.h"

#include "profiles/profile.h"

namespace {

constexpr platform::Argb kCopyrightColour = 0xff000000;
constexpr wchar_t kCopyrightLine[] = L"Tavlora \u00a9 2026";

}  // namespace

int CSplash::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                  platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    background.AddFrame(gfxFolder + L"splash\\background.jpg", backGraphics, true, 0);
    background.SetPosition(0, 0);
    // There is one logo per language, whatever the graphics folder.
    const std::wstring language = profile ? profile->options.GetLanguage() : L"english";
    logo.AddFrame(L"gfx\\splash\\" + language + L".png", backGraphics, true, 0);
    logo.SetPosition(400 - logo.width / 2, 35);

    copyright.SetTarget(backGraphics);
    copyright.SetFont(10, platform::FontStyleRegular);
    copyright.SetTextColour(kCopyrightColour);
    copyright.SetText(kCopyrightLine);
    copyright.SetTextPosition(400 - copyright.textRect.width / 2, 600 - copyright.textRect.height);

    tune.Open(L"sfx\\intro\\splash.mp3");
    tune.Play(0);
    phase = 0;
    deadline = Now() + PhaseLength();
    nextScreen = SCREEN_STAY;
    return 1;
}

int CSplash::Update()
{
    const uint32_t now = Now();
    if (phase == 0 && now > deadline) {
        phase = 1;
    }
    // Phase 1 takes no time of its own: the deadline just passed still stands, so the same call
    // goes on to phase 2. A start at 1000 gives the deadline 4000; seen at 4010, the next one is
    // 7010.
    if (phase == 1 && now > deadline) {
        deadline = now + PhaseLength();
        phase = 2;
    }
    if (phase == 2 && now > deadline && nextScreen == SCREEN_STAY) {
        nextScreen = followingScreen;
    }
    return nextScreen;
}

int CSplash::Draw()
{
    background.Draw();
    logo.Draw();
    copyright.DrawText();
    Present();
    return 1;
}

uint32_t CSplash::PhaseLength() const
{
    return DebugMode() ? kDebugPhaseMs : kPhaseMs;
}
