/*
 * Maps screen numbers to factories and replaces the one current screen. The main loop calls
 * CreateScreen when a screen's Update returns another number; the table is searched, the matching
 * factory runs and the new screen receives the shell's settings. The caller must still call Init
 * before the screen is updated or drawn.
 */
#include "shell/screen_registry.h"

#include <array>

#include "games/blocks.h"
#include "games/breakout.h"
#include "games/china.h"
#include "games/egypt.h"
#include "games/house.h"
#include "games/number_test.h"
#include "games/orchestra.h"
#include "games/piano.h"
#include "games/safari.h"
#include "games/sea.h"
#include "games/shop.h"
#include "screens/enter_password.h"
#include "screens/login.h"
#include "screens/menu.h"
#include "screens/new_profile.h"
#include "screens/result_screen.h"
#include "screens/select_game.h"
#include "screens/settings.h"
#include "screens/stat_screen.h"
#include "shell/globals.h"

namespace {

// Each instantiation has the same signature whatever the screen class, so its address fits the
// plain function pointer in SEntry.
template <typename Screen>
std::unique_ptr<CGameBase> Make()
{
    return std::make_unique<Screen>();
}

// Screens whose classes are not part of the program yet have no factory: asking for them
// ends the loop like an id above 18.
constexpr std::array<CScreenRegistry::SEntry, 19> kScreens = {{
    {SCREEN_MENU, "CMenu", Make<CMenu>},
    {SCREEN_CHINA, "CChina", Make<CChina>},
    {SCREEN_HOUSE, "CHouse", Make<CHouse>},
    {SCREEN_BLOCKS, "CBlocks", Make<CBlocks>},
    {SCREEN_ORCHESTRA, "COrchestra", Make<COrchestra>},
    {SCREEN_SEA, "CSea", Make<CSea>},
    {SCREEN_PIANO, "CPiano", Make<CPiano>},
    {SCREEN_EGYPT, "CEgypt", Make<CEgypt>},
    {SCREEN_SHOP, "CShop", Make<CShop>},
    {SCREEN_SAFARI, "CSafari", Make<CSafari>},
    {SCREEN_BREAKOUT, "CBreakOut", Make<CBreakOut>},
    {SCREEN_LOGIN, "CLogin", Make<CLogin>},
    {SCREEN_NEWPROFILE, "CNewProfile", Make<CNewProfile>},
    {SCREEN_ENTERPASSWORD, "CEnterPassword", Make<CEnterPassword>},
    {SCREEN_NUMBERTEST, "CNumberTest", Make<CNumberTest>},
    {SCREEN_SETTINGS, "CMainSettingsMenu", Make<CMainSettingsMenu>},
    {SCREEN_STATS, "CStatScreen", Make<CStatScreen>},
    {SCREEN_RESULTS, "CResultScreen", Make<CResultScreen>},
    {SCREEN_SELECTGAME, "CSelectGame", Make<CSelectGame>},
}};

}  // namespace

std::span<const CScreenRegistry::SEntry> CScreenRegistry::ProgramTable()
{
    return kScreens;
}

int CScreenRegistry::CreateScreen(int id) const
{
    // The old screen is destroyed before its successor is built, so the two never overlap, and a
    // refused id leaves no screen at all. The current screen must not call this from its own
    // methods, since it would be deleted while running.
    g_currentScreen.reset();
    // Ids are taken as unsigned, so a negative id is refused as well.
    if (static_cast<unsigned int>(id) > static_cast<unsigned int>(kLastScreenId)) {
        // For example, -1 converts to 4294967295, which is above the limit.
        return 0;
    }
    for (const SEntry& entry : table) {
        // Entries are matched by id, so their order in the table is free; one with a null factory
        // is passed over and the search ends in 0.
        if (entry.id == id && entry.factory) {
            g_currentScreen = entry.factory();
            g_currentScreen->SetWindow(g_mainWindow);
            g_currentScreen->SetGfxFolder(g_gfxFolder);
            g_currentScreen->SetDebugMode(g_debugMode);
            return 1;
        }
    }
    return 0;
}
