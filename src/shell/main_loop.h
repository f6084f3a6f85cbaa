#pragma once

#include "media/timer.h"
#include "platform/graphics.h"
#include "platform/window.h"
#include "shell/screen_registry.h"

class CProfile;

// What every screen's Init receives.
struct SScreenContext {
    platform::CSurface* backSurface = nullptr;
    platform::CSurface* windowSurface = nullptr;
    platform::CPicture* backBitmap = nullptr;
    CProfile* profile = nullptr;
};

// The main loop: one message, one Update, one Draw when the screen stays, and a pacing sleep.
class CMainLoop {
public:
    CMainLoop(platform::IMessageQueue& messageQueue, const SScreenContext& screenContext,
              const CScreenRegistry& screenRegistry, int framePeriodMilliseconds);

    // Runs passes until the quit message arrives or a screen asks for a number that is not a
    // screen. Answers the exit code: the quit message's code, or 0.
    int Run();
    // One pass; false when the loop is to end.
    bool Pass();

    int FramePeriodMs() const { return framePeriodMs; }
    // At the full frame rate (option "fullfps", the reward game) the loop keeps to the
    // display's refresh period instead of its own: drawing faster than the display shows
    // would only burn the processor. 0 runs without any sleep.
    void SetFullRatePeriod(int milliseconds) { fullRatePeriodMs = milliseconds; }

private:
    void Pace(int periodMs);

    platform::IMessageQueue& queue;
    SScreenContext context;
    const CScreenRegistry& registry;
    int framePeriodMs;
    int fullRatePeriodMs = 0;
    CTimer frameTimer;
    bool quitReceived = false;
};
