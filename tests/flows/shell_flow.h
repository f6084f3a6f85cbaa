#pragma once

#include <memory>

#include "fakes/program_folder.h"
#include "games/blocks_files.h"
#include "games/china_files.h"
#include "games/egypt_files.h"
#include "games/house_files.h"
#include "games/orchestra_files.h"
#include "games/piano_files.h"
#include "games/safari_files.h"
#include "games/sea_files.h"
#include "games/shop_files.h"
#include "screens/login_pictures.h"
#include "screens/menu_files.h"
#include "shell/globals.h"
#include "shell/screen_registry.h"

// The program folder with the files of the login, the day menu and all nine games, and the
// screens made by the registry one after another, as the main loop makes them: each new
// screen replaces the last, which ends first.
class ShellFlow : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteLoginPictures(folder);
        WriteMenuFiles(folder);
        for (const auto write :
             {WriteChinaFiles, WriteHouseFiles, WriteBlocksFiles, WriteOrchestraFiles,
              WriteSeaFiles, WritePianoFiles, WriteEgyptFiles, WriteShopFiles, WriteSafariFiles}) {
            write(folder);
        }
        g_mainWindow = &window;
    }
    void TearDown() override
    {
        player.reset();
        window.screen = nullptr;
        g_currentScreen.reset();
        g_mainWindow = nullptr;
        ProgramFolder::TearDown();
    }
    // Makes the screen as the main loop does; answers it. The player gets the frame length
    // and drawing of the test.
    CGameBase& Enter(int id)
    {
        player.reset();
        window.screen = nullptr;
        EXPECT_EQ(registry.CreateScreen(id), 1) << id;
        CGameBase& screen = *g_currentScreen;
        window.screen = &screen;
        screen.Init(&backSurface, &windowSurface, &backBitmap, profile.get());
        player = std::make_unique<CTestPlayer>(screen, services.clock);
        player->frameMs = frameMs;
        player->drawEvery = drawEvery;
        return screen;
    }

    CScreenRegistry registry;
    double frameMs = CTestPlayer::kFrameMs;
    int drawEvery = 5;
};
