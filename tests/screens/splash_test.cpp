/*
 * Runs the splash screen against the test clock and checks how long it stays, what it draws, what
 * Escape does and that missing files do not disturb it. StartSplash builds the screen by hand,
 * because the cases choose the graphics folder and the debug mode, and then gives it a player that
 * drives its frames.
 */
#include "screens/splash.h"

#include <gtest/gtest.h>

#include "fakes/program_folder.h"
#include "platform/key_map.h"

namespace {

constexpr uint32_t kSky = 0xff8ed4f5;
constexpr uint32_t kOtherSky = 0xff2a3450;
constexpr uint32_t kLogo = 0xffe94b3c;

class Splash : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        folder.Write("sfx/intro/splash.mp3", "");
        WritePicture(L"gfx\\splash\\background.jpg", 800, 600, kSky);
        WritePicture(L"gfx2\\splash\\background.jpg", 800, 600, kOtherSky);
        WritePicture(L"gfx\\splash\\english.png", 700, 200, kLogo);
    }
    void TearDown() override
    {
        // The timing case ends with debugMode at 1, so it is set back here.
        debugMode = 0;
        ProgramFolder::TearDown();
    }
    CSplash& StartSplash(const std::wstring& gfx = L"gfx\\")
    {
        auto made = std::make_unique<CSplash>();
        // The reference is taken before the pointer is moved into game. It stays valid as long as
        // game owns this screen.
        CSplash& splash = *made;
        game = std::move(made);
        // Folder and mode are set before Init, so that the screen already has them when it is set
        // up.
        game->SetGfxFolder(gfx);
        game->SetDebugMode(debugMode);
        game->Init(&backSurface, &windowSurface, &backBitmap, profile.get());
        player = std::make_unique<CTestPlayer>(*game, services.clock);
        return splash;
    }
    uint32_t Pixel(int x, int y)
    {
        platform::Argb argb = 0;
        windowPicture.GetPixel(x, y, argb);
        return argb;
    }
};

TEST_F(Splash, ShowsForSixSecondsThenLeadsToTheLogin)
{
    for (const auto& [debug, shownMs] : {std::pair{0, 6000.0}, std::pair{1, 200.0}}) {
        debugMode = debug;
        const size_t mark = Mark();
        StartSplash();
        EXPECT_EQ(PlayedSince(mark), std::vector<std::wstring>{L"sfx\\intro\\splash.mp3"});
        const uint32_t start = Now();
        EXPECT_EQ(player->RunUntilLeft(), SCREEN_LOGIN);
        // The tolerance of 25 ms leaves room for the frame in which the time runs out.
        EXPECT_NEAR(static_cast<double>(Now() - start), shownMs, 25) << "debug " << debug;
        Leave();
    }
}

TEST_F(Splash, DrawsTheBackgroundOfTheGraphicsFolderAndTheLogoOfTheLanguage)
{
    for (const auto& [gfx, sky] : {std::pair{L"gfx\\", kSky}, std::pair{L"gfx2\\", kOtherSky}}) {
        StartSplash(gfx);
        game->Draw();
        EXPECT_EQ(Pixel(10, 300), sky);
        EXPECT_EQ(Pixel(50, 35), kLogo) << "the logo's corner at (400 - 700 / 2, 35)";
        EXPECT_EQ(Pixel(49, 35), sky);
        // The logo is 200 high and starts at 35, so row 234 is its last one and 236 lies below it.
        EXPECT_EQ(Pixel(400, 234), kLogo);
        EXPECT_EQ(Pixel(400, 236), sky);
        Leave();
    }
}

TEST_F(Splash, EscapeAnsweredYesGoesStraightToTheDayMenu)
{
    StartSplash();
    // No answer has been scripted yet, which counts as no. The yes is added only for the second
    // Escape, and both presses must have asked.
    player->Key(platform::vk::Escape);
    EXPECT_EQ(player->Frame(), SCREEN_STAY) << "answered no";
    services.messageBox.answers.push_back(platform::MessageBoxAnswer::Yes);
    player->Key(platform::vk::Escape);
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
    EXPECT_EQ(services.messageBox.asked.size(), 2u);
}

TEST_F(Splash, MissingPicturesAndTuneChangeNothingInTheTiming)
{
    // SetUp has written these files, so they are removed before the screen starts.
    std::filesystem::remove_all(folder.Root() / "gfx");
    std::filesystem::remove_all(folder.Root() / "sfx");
    StartSplash();
    const uint32_t start = Now();
    EXPECT_EQ(player->RunUntilLeft(), SCREEN_LOGIN);
    EXPECT_NEAR(static_cast<double>(Now() - start), 6000, 25);
}

}  // namespace
