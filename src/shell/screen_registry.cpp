#include "shell/screen_registry.h"

#include <array>

#include "games/breakout.h"
#include "games/house.h"
#include "screens/enter_password.h"
#include "screens/login.h"
#include "screens/menu.h"
#include "screens/new_profile.h"
#include "screens/result_screen.h"
#include "shell/globals.h"

namespace {

template <typename Screen>
std::unique_ptr<CGameBase> Make()
{
    return std::make_unique<Screen>();
}

// Screens whose classes are not part of the program yet have no factory: asking for them
// ends the loop like an id above 18.
constexpr std::array<CScreenRegistry::SEntry, 19> kScreens = {{
    {SCREEN_MENU, "CMenu", L"menu", Make<CMenu>},
    {SCREEN_CHINA, "CChina", L"china", nullptr},
    {SCREEN_HOUSE, "CHouse", L"house", Make<CHouse>},
    {SCREEN_BLOCKS, "CBlocks", L"blocks", nullptr},
    {SCREEN_ORCHESTRA, "COrchestra", L"orchestra", nullptr},
    {SCREEN_SEA, "CSea", L"sea", nullptr},
    {SCREEN_PIANO, "CPiano", L"piano", nullptr},
    {SCREEN_EGYPT, "CEgypt", L"egypt", nullptr},
    {SCREEN_SHOP, "CShop", L"shop", nullptr},
    {SCREEN_SAFARI, "CSafari", L"safari", nullptr},
    {SCREEN_BREAKOUT, "CBreakOut", L"breakout", Make<CBreakOut>},
    {SCREEN_LOGIN, "CLogin", L"login", Make<CLogin>},
    {SCREEN_NEWPROFILE, "CNewProfile", L"newprofile", Make<CNewProfile>},
    {SCREEN_ENTERPASSWORD, "CEnterPassword", L"enterpassword", Make<CEnterPassword>},
    {SCREEN_NUMBERTEST, "CNumberTest", L"numbertest", nullptr},
    {SCREEN_SETTINGS, "CMainSettingsMenu", L"settings", nullptr},
    {SCREEN_STATS, "CStatScreen", L"stats", nullptr},
    {SCREEN_RESULTS, "CResultScreen", L"results", Make<CResultScreen>},
    {SCREEN_SELECTGAME, "CSelectGame", L"selectgame", nullptr},
}};

}  // namespace

std::span<const CScreenRegistry::SEntry> CScreenRegistry::ProgramTable()
{
    return kScreens;
}

const wchar_t* CScreenRegistry::IntroFolderName(int id)
{
    for (const SEntry& entry : kScreens) {
        if (entry.id == id) {
            return entry.introFolderName;
        }
    }
    return L"";
}

int CScreenRegistry::CreateScreen(int id) const
{
    g_currentScreen.reset();
    // Ids are taken as unsigned, so a negative id is refused as well.
    if (static_cast<unsigned int>(id) > static_cast<unsigned int>(kLastScreenId)) {
        return 0;
    }
    for (const SEntry& entry : table) {
        if (entry.id == id && entry.factory) {
            g_currentScreen = entry.factory();
            g_currentScreen->SetWindow(g_mainWindow);
            g_currentScreen->SetGfxFolder(g_gfxFolder);
            return 1;
        }
    }
    return 0;
}
