#include "shell/application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "media/frame_message_box.h"
#include "platform/graphics.h"
#include "platform/media_commands.h"
#include "platform/sdl_display.h"
#include "platform/services.h"
#include "profiles/profile.h"
#include "screens/splash.h"
#include "shell/command_line.h"
#include "shell/display_mode.h"
#include "shell/globals.h"
#include "shell/main_loop.h"
#include "shell/screen_registry.h"
#include "shell/window_procedure.h"

namespace fs = std::filesystem;

namespace {
// The words on the buttons of questions and notices.
constexpr unsigned int kTextYes = 102;
constexpr unsigned int kTextNo = 103;
constexpr unsigned int kTextOk = 104;
}  // namespace

std::string FindDataFolder(const std::string& executablePath)
{
    auto holdsTexts = [](const fs::path& folder) {
        std::error_code error;
        return fs::is_directory(folder / "data" / "lang", error);
    };
    if (const char* variable = std::getenv("TAVLORA_DATA"); variable && *variable) {
        if (holdsTexts(variable)) return variable;
    }
    std::error_code error;
    fs::path executable = fs::canonical("/proc/self/exe", error);
    if (error) executable = fs::absolute(executablePath, error);
    const fs::path folder = executable.parent_path();
    for (const fs::path& candidate :
         {folder / "share" / "tavlora", folder.parent_path() / "share" / "tavlora",
          fs::path("/usr/local/share/tavlora"), fs::path("/usr/share/tavlora")}) {
        if (holdsTexts(candidate)) return candidate.string();
    }
    return "";
}

int ScreenAfterSplash()
{
    // Developers and the window tests can go from the splash straight to one screen.
    const char* variable = std::getenv("TAVLORA_START_SCREEN");
    if (variable && *variable) {
        char* end = nullptr;
        const long id = std::strtol(variable, &end, 10);
        if (end && *end == '\0' && id >= 0 && id <= kLastScreenId) {
            return static_cast<int>(id);
        }
    }
    return SCREEN_LOGIN;
}

int RunTavlora(std::wstring_view commandLine)
{
    // Start-up failures end the program with 0; standard error tells why.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "tavlora: no display: %s\n", SDL_GetError());
        return 0;
    }
    // Windows and cursors.
    auto display = std::make_unique<platform::CSdlDisplay>();
    if (!display->Create(L"Tavlora", L"gfx\\icons\\app.ico")) {
        std::fprintf(stderr, "tavlora: no window: %s\n", SDL_GetError());
        display.reset();
        SDL_Quit();
        return 0;
    }
    display->SetProcedure(WindowProcedure);
    SetQuitQueue(display.get());
    g_mainWindow = display->MainWindow();
    g_backWindow = display->BackWindow();
    // Sounds play on the audio device; without one they stay silent but keep their lengths.
    auto media = std::make_unique<platform::CMixerMediaCommands>();
    std::optional<platform::CScopedServices> services;
    services.emplace(platform::SServices{.cursor = &display->Cursor(), .media = media.get()});
    platform::Cursor().SetShape(platform::CursorShape::Wait);

    // Options, the profile with its language texts, the random seed.
    const int framePeriodMs = ApplyCommandLine(ParseCommandLine(commandLine));
    auto profile = std::make_unique<CProfile>();
    profile->WriteBuiltInProfiles();
    platform::Random().Seed(static_cast<uint32_t>(platform::Clock().UnixSeconds()));

    // The back bitmap every screen draws into, and the window surface that presents it.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    auto backBitmap =
        std::make_unique<platform::CPicture>(platform::kFrameWidth, platform::kFrameHeight);
    auto backSurface = std::make_unique<platform::CSurface>(*backBitmap);
    auto windowSurface = std::make_unique<platform::CSurface>(*display);
    backSurface->SetTextRenderingGridFit();
    // Frames are painted and shown only where they changed.
    backSurface->SetRecording(true);
    const SScreenContext context{backSurface.get(), windowSurface.get(), backBitmap.get(),
                                 profile.get()};

    // Questions and notices are drawn in the frame, with the buttons in the profile's language.
    CFrameMessageBox messageBox({.queue = display.get(),
                                 .mainWindow = display->MainWindow(),
                                 .backBitmap = backBitmap.get(),
                                 .backSurface = backSurface.get(),
                                 .windowSurface = windowSurface.get(),
                                 .procedure = WindowProcedure,
                                 .framePeriodMs = framePeriodMs},
                                [&profile](platform::MessageBoxAnswer answer) {
                                    switch (answer) {
                                        case platform::MessageBoxAnswer::Yes:
                                            return profile->options.GetText(kTextYes);
                                        case platform::MessageBoxAnswer::No:
                                            return profile->options.GetText(kTextNo);
                                        case platform::MessageBoxAnswer::Ok:
                                            break;
                                    }
                                    return profile->options.GetText(kTextOk);
                                });
    std::optional<platform::CScopedServices> drawnBoxes;
    drawnBoxes.emplace(platform::SServices{.messageBox = &messageBox});

    // The first screen, made directly rather than by the registry.
    auto splash = std::make_unique<CSplash>();
    splash->SetFollowingScreen(ScreenAfterSplash());
    g_currentScreen = std::move(splash);
    g_currentScreen->SetGfxFolder(g_gfxFolder);
    g_currentScreen->Init(context.backSurface, context.windowSurface, context.backBitmap,
                          context.profile);
    g_currentScreen->Draw();

    // The display: scaled to fill the screen, or the frame 1:1 on the black backdrop.
    CDisplayMode displayMode;
    displayMode.SetWindow(display.get());
    bool switched = false;
    if (!g_windowed) {
        const bool noRefresh = g_noRefreshRate != 0;
        for (const auto& [bits, skipRefresh] : {std::pair{16, noRefresh},
                                                {24, noRefresh},
                                                {32, noRefresh},
                                                {16, true},
                                                {24, true},
                                                {32, true}}) {
            if (displayMode.SetMode(platform::kFrameWidth, platform::kFrameHeight, bits,
                                    skipRefresh)) {
                switched = true;
                break;
            }
        }
    }
    displayMode.Centre(platform::kFrameWidth, platform::kFrameHeight);
    if (!switched) {
        display->SetScaled(false);
    }
    display->Show();
    // The first frame is shown at once, not only at the loop's first pass.
    g_currentScreen->Draw();
    if (g_debugMode) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(stderr, "tavlora debug: first frame at %lld ms\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    }
    display->EnterFullScreen();
    platform::Cursor().SetShape(platform::CursorShape::Arrow);

    const CScreenRegistry registry;
    CMainLoop loop(*display, context, registry, framePeriodMs);
    loop.SetFullRatePeriod(1000 / display->RefreshRate());
    const int exitCode = loop.Run();

    // Shutdown, in reverse order.
    g_currentScreen.reset();
    drawnBoxes.reset();
    backSurface.reset();
    windowSurface.reset();
    backBitmap.reset();
    IMG_Quit();
    displayMode.Restore();
    media->StopEverything();
    profile.reset();
    SetQuitQueue(nullptr);
    services.reset();
    media.reset();
    g_mainWindow = nullptr;
    g_backWindow = nullptr;
    display.reset();
    SDL_Quit();
    return exitCode;
}
