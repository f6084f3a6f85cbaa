#include "shell/application.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "media/frame_message_box.h"
#include "platform/file_ops.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/media_commands.h"
#include "platform/sdl_display.h"
#include "platform/services.h"
#include "profiles/profile.h"
#include "profiles/text_ids.h"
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
constexpr unsigned int kTextAlreadyRunning = 106;

// Runs a step of the shutdown when it goes.
class CAtShutdown {
public:
    CAtShutdown() = default;
    ~CAtShutdown()
    {
        if (step) step();
    }
    CAtShutdown(const CAtShutdown&) = delete;
    CAtShutdown& operator=(const CAtShutdown&) = delete;
    void Set(std::function<void()> shutdownStep) { step = std::move(shutdownStep); }

private:
    std::function<void()> step;
};

// What the program owns from start-up to shutdown. The members are released in the reverse
// order of their declaration, which is the order of shutdown: the current screen, the back
// bitmap's surface, the window surface and the back bitmap, the picture decoders, the display
// mode restored, the sounds stopped, then the profile, the services, the windows and SDL.
struct SProgram {
    platform::CSdlLibrary sdl;
    // Held for the whole run, so that a second copy of the program never writes these files.
    platform::CFolderLock profileFolderLock;
    std::unique_ptr<platform::CSdlDisplay> display;
    CAtShutdown windowsGone;
    std::unique_ptr<platform::CMixerMediaCommands> media;
    std::optional<platform::CScopedServices> services;
    CAtShutdown quitQueueGone;
    std::unique_ptr<CProfile> profile;
    CAtShutdown soundsStopped;
    CDisplayMode displayMode;
    CAtShutdown displayModeRestored;
    std::optional<platform::CPictureCodecs> codecs;
    std::unique_ptr<platform::CPicture> backBitmap;
    std::unique_ptr<platform::CSurface> windowSurface;
    std::unique_ptr<platform::CSurface> backSurface;
    std::optional<CFrameMessageBox> messageBox;
    std::optional<platform::CScopedServices> drawnBoxes;
    CAtShutdown screenGone;
    int framePeriodMs = 10;
    bool anotherCopyRuns = false;

    SScreenContext Context() const
    {
        return {backSurface.get(), windowSurface.get(), backBitmap.get(), profile.get()};
    }
};

// The window with its black backdrop and the cursors; the wait cursor is shown. Start-up
// failures end the program with 0; standard error tells why.
bool CreateWindows(SProgram& program)
{
    if (!program.sdl.Start()) {
        std::fprintf(stderr, "tavlora: no display: %s\n",
                     platform::CSdlLibrary::LastError().c_str());
        return false;
    }
    program.display = std::make_unique<platform::CSdlDisplay>();
    if (!program.display->Create(L"Tavlora", L"gfx\\icons\\app.ico")) {
        std::fprintf(stderr, "tavlora: no window: %s\n",
                     platform::CSdlLibrary::LastError().c_str());
        return false;
    }
    platform::CSdlDisplay& display = *program.display;
    display.SetProcedure(WindowProcedure);
    g_mainWindow = display.MainWindow();
    g_backWindow = display.BackWindow();
    program.windowsGone.Set([] {
        g_mainWindow = nullptr;
        g_backWindow = nullptr;
    });
    // Sounds play on the audio device; without one they stay silent but keep their lengths.
    program.media = std::make_unique<platform::CMixerMediaCommands>();
    program.services.emplace(
        platform::SServices{.cursor = &display.Cursor(), .media = program.media.get()});
    SetQuitQueue(&display);
    program.quitQueueGone.Set([] { SetQuitQueue(nullptr); });
    platform::Cursor().SetShape(platform::CursorShape::Wait);
    return true;
}

// The options, the profile with its language texts, the profile folder locked, the two
// built-in profiles rewritten, the random seed. When another copy of the program holds the
// profile folder, no file is written.
void CreateProfile(SProgram& program, std::wstring_view commandLine)
{
    program.framePeriodMs = ApplyCommandLine(ParseCommandLine(commandLine));
    program.profile = std::make_unique<CProfile>();
    program.anotherCopyRuns =
        !program.profileFolderLock.Lock(platform::NativePath(program.profile->folder));
    if (!program.anotherCopyRuns) {
        program.profile->WriteBuiltInProfiles();
    }
    platform::CMixerMediaCommands& media = *program.media;
    program.soundsStopped.Set([&media] { media.StopEverything(); });
    platform::Random().Seed(static_cast<uint32_t>(platform::Clock().UnixSeconds()));
}

// The back bitmap every screen draws into, its surface, and the window surface that presents
// it; questions and notices drawn in the frame, with the buttons in the profile's language.
void CreateSurfaces(SProgram& program)
{
    program.codecs.emplace();
    program.backBitmap =
        std::make_unique<platform::CPicture>(platform::kFrameWidth, platform::kFrameHeight);
    program.windowSurface = std::make_unique<platform::CSurface>(*program.display);
    program.backSurface = std::make_unique<platform::CSurface>(*program.backBitmap);
    program.backSurface->SetTextRenderingGridFit();
    // Frames are painted and shown only where they changed.
    program.backSurface->SetRecording(true);

    CProfile& profile = *program.profile;
    program.messageBox.emplace(
        CFrameMessageBox::SFrame{.queue = program.display.get(),
                                 .mainWindow = program.display->MainWindow(),
                                 .backBitmap = program.backBitmap.get(),
                                 .backSurface = program.backSurface.get(),
                                 .windowSurface = program.windowSurface.get(),
                                 .procedure = WindowProcedure,
                                 .framePeriodMs = program.framePeriodMs},
        [&profile](platform::MessageBoxAnswer answer) {
            switch (answer) {
                case platform::MessageBoxAnswer::Yes:
                    return profile.options.GetText(kTextYes);
                case platform::MessageBoxAnswer::No:
                    return profile.options.GetText(kTextNo);
                case platform::MessageBoxAnswer::Ok:
                    break;
            }
            return profile.options.GetText(kTextOk);
        });
    program.drawnBoxes.emplace(platform::SServices{.messageBox = &*program.messageBox});
}

// The first screen, made directly rather than by the registry, and drawn once.
void ShowSplash(SProgram& program)
{
    auto splash = std::make_unique<CSplash>();
    splash->SetFollowingScreen(ScreenAfterSplash());
    g_currentScreen = std::move(splash);
    program.screenGone.Set([] { g_currentScreen.reset(); });
    g_currentScreen->SetGfxFolder(g_gfxFolder);
    g_currentScreen->SetDebugMode(g_debugMode);
    const SScreenContext context = program.Context();
    g_currentScreen->Init(context.backSurface, context.windowSurface, context.backBitmap,
                          context.profile);
    g_currentScreen->Draw();
}

// The display: scaled to fill the screen, or the frame 1:1 on the black backdrop; the window
// shown with its first frame, then made full-screen.
void SetDisplayMode(SProgram& program)
{
    platform::CSdlDisplay& display = *program.display;
    CDisplayMode& displayMode = program.displayMode;
    displayMode.SetWindow(&display);
    program.displayModeRestored.Set([&displayMode] { displayMode.Restore(); });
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
        display.SetScaled(false);
    }
    display.Show();
    // The first frame is shown at once, not only at the loop's first pass.
    g_currentScreen->Draw();
    if (g_debugMode) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(stderr, "tavlora debug: first frame at %lld ms\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    }
    display.EnterFullScreen();
    platform::Cursor().SetShape(platform::CursorShape::Arrow);
}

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
    SProgram program;
    if (!CreateWindows(program)) {
        return 0;
    }
    CreateProfile(program, commandLine);
    CreateSurfaces(program);
    ShowSplash(program);
    SetDisplayMode(program);

    if (program.anotherCopyRuns) {
        // Two copies on the same profiles would mix up their results: this one says so and
        // ends, as the window's close button does.
        platform::MessageBox().Show(program.profile->options.GetText(kTextAlreadyRunning),
                                    program.profile->options.GetText(kTextCaption),
                                    platform::MessageBoxButtons::Ok,
                                    platform::MessageBoxIcon::Warning);
        return 0;
    }
    const CScreenRegistry registry;
    CMainLoop loop(*program.display, program.Context(), registry, program.framePeriodMs);
    loop.SetFullRatePeriod(1000 / program.display->RefreshRate());
    // Shutdown follows as the program's parts are released, in the order SProgram gives.
    return loop.Run();
}
