#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/fake_services.h"
#include "fakes/sound_recorder.h"
#include "fakes/temp_folder.h"
#include "fakes/test_player.h"
#include "framework/game_base.h"
#include "platform/graphics.h"
#include "platform/services.h"
#include "profiles/profile.h"

// A plain picture of one colour, made in the folder where the program looks for it (a program
// path: backslashes, relative to the folder).
inline void WritePicture(const CTempWorkingFolder& folder, const std::wstring& path, int width,
                         int height, uint32_t colour)
{
    std::wstring native = path;
    for (wchar_t& c : native) c = c == L'\\' ? L'/' : c;
    const size_t slash = native.rfind(L'/');
    folder.MakeFolder(std::string(native.begin(), native.begin() + slash));
    platform::SEncoder png;
    platform::FindEncoder(L"image/png", &png);
    platform::CPicture picture(width, height);
    platform::CSurface(picture).Clear(colour);
    platform::SavePicture(picture, path, png);
}

// The smallest program folder a screen runs in: the English texts (text 0 the caption, 52 the
// guided profile, 53 the guest), the profile folder, the interface pictures every game screen
// loads (stop, start, small help, score stone, direction signs, round lights), a profile
// "Kim", the two drawing surfaces and the main window. The files of a screen or a game (its
// pictures, sounds and data) are written by that screen's or game's own helper, next to its
// tests. Every clip is one second long unless a test says otherwise.
class ProgramFolder : public testing::Test {
protected:
    void SetUp() override
    {
        std::string texts;
        for (int i = 0; i < 135; ++i) {
            texts += i == 0    ? "Tavlora"
                     : i == 52 ? "Guide"
                     : i == 53 ? "Guest"
                               : "text " + std::to_string(i);
            texts += "\r\n";
        }
        folder.Write("data/lang/english.txt", texts);
        folder.MakeFolder("data/profiles");
        WritePicture(L"gfx\\buttons\\stop.png", 60, 60, 0xffe94b3c);
        WritePicture(L"gfx\\buttons\\startbutton0.png", 72, 72, 0xff4cb944);
        WritePicture(L"gfx\\buttons\\startbutton1.png", 72, 72, 0xff90d48b);
        WritePicture(L"gfx\\buttons\\helpsmall.png", 28, 28, 0xff3a8dde);
        WritePicture(L"gfx\\interface\\scorestone.png", 76, 28, 0xffc9d2dc);
        WritePicture(L"gfx\\interface\\fwdir.png", 36, 20, 0xff4cb944);
        WritePicture(L"gfx\\interface\\bwdir.png", 36, 20, 0xfff59b23);
        for (int f = 0; f < 3; ++f) {
            WritePicture(L"gfx\\interface\\roundled" + std::to_wstring(f) + L".png", 7, 10,
                         0xff202020u + static_cast<uint32_t>(f * 0x404040));
        }

        profile = std::make_unique<CProfile>();
        profile->name = L"Kim";
        profile->level = L"1";
        profile->roundsPerDay = 8;
        profile->options.introMusic = 1;
        window.screen = nullptr;
    }

    void TearDown() override
    {
        game.reset();
        profile.reset();
    }

    void WritePicture(const std::wstring& path, int width, int height, uint32_t colour)
    {
        ::WritePicture(folder, path, width, height, colour);
    }

    // Makes the game screen as the registry and the main loop do.
    template <typename Game>
    Game& Start()
    {
        auto made = std::make_unique<Game>();
        Game& screen = *made;
        game = std::move(made);
        game->SetWindow(&window);
        game->SetDebugMode(debugMode);
        window.screen = game.get();
        game->Init(&backSurface, &windowSurface, &backBitmap, profile.get());
        player = std::make_unique<CTestPlayer>(*game, services.clock);
        return screen;
    }
    // Leaves the screen, as the registry does before it makes the next one.
    void Leave()
    {
        window.screen = nullptr;
        player.reset();
        game.reset();
    }

    // The clips played since the mark, by program path.
    std::vector<std::wstring> PlayedSince(size_t mark) const
    {
        std::vector<std::wstring> played;
        for (size_t i = mark; i < media.commands.size(); ++i) {
            const std::wstring& command = media.commands[i];
            if (command.starts_with(L"Play ")) played.push_back(command.substr(5));
        }
        return played;
    }
    size_t Mark() const { return media.commands.size(); }
    static bool Contains(const std::vector<std::wstring>& list, std::wstring_view item)
    {
        for (const std::wstring& entry : list) {
            if (entry == item) return true;
        }
        return false;
    }
    uint32_t Now() { return services.clock.Milliseconds(); }

    CTempWorkingFolder folder;
    CFakeServices services;
    CSoundRecorder media;
    platform::CScopedServices mediaScope{platform::SServices{.media = &media}};
    platform::CPicture backBitmap{800, 600};
    platform::CSurface backSurface{backBitmap};
    platform::CPicture windowPicture{800, 600};
    platform::CSurface windowSurface{windowPicture};
    CScreenWindow window;
    int debugMode = 0;  // option "debug" for the screens Start makes
    std::unique_ptr<CProfile> profile;
    std::unique_ptr<CGameBase> game;
    std::unique_ptr<CTestPlayer> player;
};
