#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "fakes/program_folder.h"
#include "games/blocks.h"
#include "games/blocks_files.h"
#include "games/breakout.h"
#include "games/breakout_files.h"
#include "games/china.h"
#include "games/china_files.h"
#include "games/egypt.h"
#include "games/egypt_files.h"
#include "games/house.h"
#include "games/house_files.h"
#include "games/number_test.h"
#include "games/orchestra.h"
#include "games/orchestra_files.h"
#include "games/piano.h"
#include "games/piano_files.h"
#include "games/safari.h"
#include "games/safari_files.h"
#include "games/sea.h"
#include "games/sea_files.h"
#include "games/shop.h"
#include "games/shop_files.h"
#include "screens/enter_password.h"
#include "screens/login.h"
#include "screens/login_pictures.h"
#include "screens/menu.h"
#include "screens/menu_files.h"
#include "screens/new_profile.h"
#include "screens/result_screen.h"
#include "screens/select_game.h"
#include "screens/settings.h"
#include "screens/settings_files.h"
#include "screens/splash.h"

namespace {

// Drawing a frame changes nothing on a screen: drawing it twice gives the same picture, and a
// screen drawn on every pass ends where one drawn only at the end does. Each screen is tried
// with the pointer moving over it (hover looks are the choices most easily made while drawing).
class DrawState : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteHouseFiles(folder);
        WriteMenuFiles(folder);
        WriteLoginPictures(folder);
        WriteBreakoutFiles(folder);
        WriteSettingsFiles(folder);
        WriteBlocksFiles(folder);
        WritePianoFiles(folder);
        WriteChinaFiles(folder);
        WriteSeaFiles(folder);
        WriteOrchestraFiles(folder);
        WriteSafariFiles(folder);
        WriteEgyptFiles(folder);
        WriteShopFiles(folder);
        // Every screen's frame starts with an opaque background, as in the data set.
        for (const wchar_t* background :
             {L"gfx\\menu\\background.jpg", L"gfx\\results\\background.jpg",
              L"gfx\\splash\\background.jpg", L"gfx\\house\\background.jpg",
              L"gfx\\blocks\\background1.jpg", L"gfx\\piano\\background.png",
              L"gfx\\china\\background.png", L"gfx\\sea\\background.jpg",
              L"gfx\\orchestra\\background.jpg", L"gfx\\safari\\background.jpg",
              L"gfx\\egypt\\background.jpg", L"gfx\\shop\\background.jpg"}) {
            WritePicture(background, 800, 600, 0xff80a0c0);
        }
    }

    uint64_t Checksum()
    {
        cairo_surface_t* surface = backBitmap.Native();
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        uint64_t hash = 1469598103934665603ull;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800 * 4; ++x) {
                hash = (hash ^ data[y * stride + x]) * 1099511628211ull;
            }
        }
        return hash;
    }

    // Passes with the pointer crossing the frame; each pass draws when drawEveryPass is set.
    // Answers the checksum of the last frame, drawn twice in a row: both must agree.
    uint64_t Run(const std::function<CGameBase&()>& start, bool drawEveryPass)
    {
        services.random.Seed(4711);
        services.clock.micros = 0;
        // The reward game spends points on balls: each run starts with the same ones.
        profile->rewardPoints = 240;
        CGameBase& screen = start();
        for (int pass = 0; pass < 40; ++pass) {
            player->MoveTo(20 * pass, 15 * pass);
            services.clock.AdvanceMs(10);
            screen.Update();
            if (drawEveryPass) screen.Draw();
        }
        screen.Draw();
        const uint64_t once = Checksum();
        screen.Draw();
        EXPECT_EQ(Checksum(), once) << "the second drawing of the same frame differs";
        Leave();
        return once;
    }
};

TEST_F(DrawState, DrawingChangesNothingOnAnyScreen)
{
    const struct {
        const char* name;
        std::function<CGameBase&()> start;
    } screens[] = {
        {"day menu", [this]() -> CGameBase& { return Start<CMenu>(); }},
        {"House", [this]() -> CGameBase& { return Start<CHouse>(); }},
        {"Blocks", [this]() -> CGameBase& { return Start<CBlocks>(); }},
        {"Piano", [this]() -> CGameBase& { return Start<CPiano>(); }},
        {"China", [this]() -> CGameBase& { return Start<CChina>(); }},
        {"Sea", [this]() -> CGameBase& { return Start<CSea>(); }},
        {"Orchestra", [this]() -> CGameBase& { return Start<COrchestra>(); }},
        {"Safari", [this]() -> CGameBase& { return Start<CSafari>(); }},
        {"Egypt", [this]() -> CGameBase& { return Start<CEgypt>(); }},
        {"Shop", [this]() -> CGameBase& { return Start<CShop>(); }},
        {"results", [this]() -> CGameBase& { return Start<CResultScreen>(); }},
        {"reward game", [this]() -> CGameBase& { return Start<CBreakOut>(); }},
        {"login", [this]() -> CGameBase& { return Start<CLogin>(); }},
        {"new profile", [this]() -> CGameBase& { return Start<CNewProfile>(); }},
        {"password", [this]() -> CGameBase& { return Start<CEnterPassword>(); }},
        {"splash", [this]() -> CGameBase& { return Start<CSplash>(); }},
        {"settings", [this]() -> CGameBase& { return Start<CMainSettingsMenu>(); }},
        {"game selection", [this]() -> CGameBase& { return Start<CSelectGame>(); }},
        {"number test", [this]() -> CGameBase& { return Start<CNumberTest>(); }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        const uint64_t drawnEveryPass = Run(screen.start, true);
        EXPECT_EQ(Run(screen.start, false), drawnEveryPass)
            << "the screen ends elsewhere when it is drawn on every pass";
    }
}

}  // namespace
