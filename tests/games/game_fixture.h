/*
 * Gives each game test a small program folder, a profile, drawing surfaces and fake services, so
 * that a real screen can run without the program's own files or real sound. SetUp writes the files
 * shared by the screens; the other Write methods add those of one screen and have to run before
 * that screen needs them. Start then builds and initialises the screen and ties a test player to
 * it and to the fake clock. Played clips are read back from the sound recorder's command list, by
 * position from a Mark.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_services.h"
#include "fakes/sound_recorder.h"
#include "fakes/temp_folder.h"
#include "fakes/test_player.h"
#include "framework/game_base.h"
#include "platform/graphics.h"
#include "platform/services.h"
#include "profiles/profile.h"

// One brick record of a level file: type, pick-up kind, x, y.
struct SBrickLine {
    int type = 0, pickupKind = 0, x = 0, y = 0;
};

// A row of bricks at the top, as the real levels start.
inline std::vector<SBrickLine> BrickRow(int count, int y = 70)
{
    std::vector<SBrickLine> row;
    // The types cycle through 0 to 3 and x grows by 68, which leaves 4 pixels between bricks 64
    // wide: brick 0 is at 28, brick 1 at 96, brick 5 has type 1 and x 368. The pick-up kind is 0
    // throughout.
    for (int k = 0; k < count; ++k) row.push_back({k % 4, 0, 28 + 68 * k, y});
    return row;
}

// A small program folder for the game screens: the texts, the sound files (their contents do
// not matter, the recorder answers their lengths), the House position files and window
// pictures, a profile "Kim", the two drawing surfaces and the main window. Every clip is one
// second long unless a test says otherwise.
class GameFolder : public testing::Test {
protected:
    static constexpr int kWindowFrames = 5;

    void SetUp() override
    {
        std::string texts;
        for (int i = 0; i < 105; ++i) {
            texts += i == 0    ? "Tavlora"
                     : i == 52 ? "Guide"
                     : i == 53 ? "Guest"
                               : "text " + std::to_string(i);
            texts += "\r\n";
        }
        folder.Write("data/lang/english.txt", texts);
        folder.MakeFolder("data/profiles");
        for (const char* clip :
             {"sfx/intro/house.mp3", "sfx/end/end1.mp3", "sfx/click.wav", "sfx/correct.wav",
              "sfx/wrong.wav", "sfx/yourturn.wav", "sfx/end.wav",
              "speech/english/house/instructionf.wav", "speech/english/house/instructionr.wav",
              "speech/english/state/yourturn.wav", "speech/english/wrong/w1.wav",
              "speech/english/wrong/w2.wav", "speech/english/rewards/r1.wav",
              "speech/english/rewards/r2.wav", "speech/english/rewards/r3.wav"}) {
            folder.Write(clip, "");
        }
        for (int n = 0; n <= 9; ++n) {
            folder.Write("speech/english/numbers/" + std::to_string(n) + ".wav", "");
        }
        // Two candidates per span: indices 0, 1, 2, ... and the same backwards.
        for (const auto& [count, lastSpan] : {std::pair{6, 6}, std::pair{9, 9}}) {
            for (int s = 1; s <= lastSpan; ++s) {
                std::string lines;
                for (int i = 0; i < s; ++i) lines += std::to_string(i) + "\r\n";
                for (int i = s - 1; i >= 0; --i) lines += std::to_string(i) + "\r\n";
                folder.Write("data/pos/house/" + std::to_string(count) + "pos/" +
                                 std::to_string(s) + "windows.txt",
                             lines);
            }
        }
        for (int f = 0; f < kWindowFrames; ++f) {
            // The frames differ only in blue, from 0 for frame 0 to 160 for frame 4, so a test can
            // tell them apart by a pixel.
            WritePicture(L"gfx\\house\\window" + std::to_wstring(f) + L".png", 74, 80,
                         0xff000000u | static_cast<uint32_t>(f * 40));
        }
        WritePicture(L"gfx\\buttons\\stop.png", 60, 60, 0xffe94b3c);
        WritePicture(L"gfx\\buttons\\startbutton0.png", 72, 72, 0xff4cb944);
        WritePicture(L"gfx\\buttons\\startbutton1.png", 72, 72, 0xff90d48b);
        WritePicture(L"gfx\\buttons\\helpsmall.png", 28, 28, 0xff3a8dde);
        WritePicture(L"gfx\\interface\\scorestone.png", 76, 28, 0xffc9d2dc);
        WritePicture(L"gfx\\interface\\fwdir.png", 36, 20, 0xff4cb944);
        WritePicture(L"gfx\\interface\\bwdir.png", 36, 20, 0xfff59b23);
        for (int f = 0; f < 3; ++f) {
            // Grey steps without a carry between the channels: 202020, 606060 and a0a0a0.
            WritePicture(L"gfx\\interface\\roundled" + std::to_wstring(f) + L".png", 7, 10,
                         0xff202020u + static_cast<uint32_t>(f * 0x404040));
        }

        profile = std::make_unique<CProfile>();
        profile->name = L"Kim";
        // The defaults are a level 1 player; a test changes them after SetUp and before Start.
        profile->level = L"1";
        profile->roundsPerDay = 8;
        profile->options.introMusic = 1;
        window.screen = nullptr;
    }

    void TearDown() override
    {
        // The game goes first because Init gave it a plain pointer to the profile, which the
        // fixture owns.
        game.reset();
        profile.reset();
    }

    // A plain picture of one colour, made where the program looks for it.
    void WritePicture(const std::wstring& path, int width, int height, uint32_t colour)
    {
        // The program's paths use backslashes, but the folder is made from a path with forward
        // slashes. The picture itself is saved under the path as given.
        std::wstring native = path;
        for (wchar_t& c : native) c = c == L'\\' ? L'/' : c;
        const size_t slash = native.rfind(L'/');
        // Copies the characters one by one into a narrow string, so the path has to be plain
        // ASCII. It also needs at least one separator: without one, rfind gives no usable
        // position.
        folder.MakeFolder(std::string(native.begin(), native.begin() + slash));
        platform::SEncoder png;
        platform::FindEncoder(L"image/png", &png);
        platform::CPicture picture(width, height);
        // The surface is a temporary that ends with this statement, before the picture is saved.
        platform::CSurface(picture).Clear(colour);
        platform::SavePicture(picture, path, png);
    }

    // The pictures of the login, new-profile and password screens.
    void WriteLoginPictures()
    {
        WritePicture(L"gfx\\login\\window.png", 390, 410, 0xfffff8e7);
        WritePicture(L"gfx\\login\\end.png", 40, 40, 0xffe94b3c);
        WritePicture(L"gfx\\login\\saveas.png", 40, 40, 0xff3a8dde);
        // The alpha byte 80 makes this picture half transparent, so what lies beneath shows
        // through; the others here are opaque.
        WritePicture(L"gfx\\login\\selected.png", 270, 54, 0x80ffd23f);
        WritePicture(L"gfx\\login\\boy.png", 80, 80, kBoyColour);
        WritePicture(L"gfx\\login\\girl.png", 80, 80, 0xffc04080);
        WritePicture(L"gfx\\login\\default.png", 50, 50, kDefaultColour);
        WritePicture(L"gfx\\login\\password.png", 400, 130, 0xfffff8e7);
        WritePicture(L"gfx\\newprofile\\background.png", 400, 300, 0xfffff8e7);
        for (const wchar_t* button :
             {L"lev1btn", L"lev2btn", L"lev3btn", L"8rounds", L"9rounds", L"10rounds", L"boybtn",
              L"girlbtn", L"3weeks", L"4weeks", L"5weeks"}) {
            for (int frame = 0; frame < 2; ++frame) {
                // The second frame differs by one in blue, de against df: invisible to the eye but
                // enough for a pixel comparison.
                WritePicture(
                    L"gfx\\newprofile\\" + std::wstring(button) + std::to_wstring(frame) + L".png",
                    55, 55, 0xff3a8dde + static_cast<uint32_t>(frame));
            }
        }
    }
    // WriteLoginPictures can use these two although they are declared after it, since member
    // function bodies see the whole class.
    static constexpr uint32_t kBoyColour = 0xff4080c0;
    static constexpr uint32_t kDefaultColour = 0xff808080;

    // The pictures and music of the day menu.
    void WriteMenuPictures()
    {
        for (int gid = 1; gid <= 9; ++gid) {
            for (const wchar_t* frame : {L"a", L"b", L"c"}) {
                // The letter's code is part of the colour: game 1 gets 113, 114 and 115 in blue
                // for a, b and c, and game 2 starts at 129. The largest value, 243 for game 9 and
                // c, still fits in the blue byte, so all 27 pictures differ.
                WritePicture(L"gfx\\menu\\game0" + std::to_wstring(gid) + frame + L".png", 170, 165,
                             0xff000000u + static_cast<uint32_t>(gid * 16 + frame[0]));
            }
        }
        WritePicture(L"gfx\\menu\\box.png", 100, 100, 0xffffd23f);
        WritePicture(L"gfx\\buttons\\options.png", 60, 60, 0xff8e5bd6);
        folder.Write("sfx/intro/menu.mp3", "");
    }

    // The pictures of the reward game in their real sizes (ball 20 x 20, pads 100, 150 and
    // 60 x 16, bricks 64 x 24) and its sounds.
    void WriteBreakoutFiles()
    {
        for (int f = 0; f < 2; ++f) {
            WritePicture(L"gfx\\breakout\\ball0" + std::to_wstring(f) + L".png", 20, 20,
                         0xffe04020u + static_cast<uint32_t>(f));
        }
        WritePicture(L"gfx\\breakout\\padnormal.png", 100, 16, 0xff3a8dde);
        WritePicture(L"gfx\\breakout\\padlarge.png", 150, 16, 0xff3a8dde);
        WritePicture(L"gfx\\breakout\\padsmall.png", 60, 16, 0xff3a8dde);
        for (int t = 0; t < 4; ++t) {
            WritePicture(L"gfx\\breakout\\brick" + std::to_wstring(t) + L".jpg", 64, 24,
                         0xffffc000u + static_cast<uint32_t>(t));
        }
        for (int k = 0; k <= 6; ++k) {
            WritePicture(L"gfx\\breakout\\glyph" + std::to_wstring(k) + L".png", 28, 28,
                         0xff40c040u + static_cast<uint32_t>(k));
        }
        WritePicture(L"gfx\\breakout\\scoreframe.png", 140, 40, 0xfffff8e7);
        WritePicture(L"gfx\\breakout\\lowborder.png", 800, 50, 0xff203040);
        WritePicture(L"gfx\\breakout\\highscorebg.jpg", 800, 600, 0xfffff8e7);
        WritePicture(L"gfx\\breakout\\musicbtn0.png", 40, 40, 0xff808080);
        WritePicture(L"gfx\\breakout\\musicbtn1.png", 40, 40, 0xff20a0a0);
        WritePicture(L"gfx\\breakout\\background1.jpg", 800, 600, 0xff101830);
        for (const char* sound : {"music.mp3", "pad.wav", "wall.wav", "pickup.wav", "lostball.wav",
                                  "lostgame.wav", "hit0.wav", "hit1.wav", "hit2.wav", "hit3.wav"}) {
            folder.Write(std::string("sfx/breakout/") + sound, "");
        }
        folder.Write("sfx/intro/breakout.mp3", "");
    }
    // A level file of the reward game: the background line, then the brick records.
    void WriteLevel(int week, int level, const std::vector<SBrickLine>& bricks,
                    const std::string& background = "background1.jpg")
    {
        std::string text = background + "\r\n";
        for (const SBrickLine& b : bricks) {
            // Four lines for each brick, in this order; two bricks make a file of nine lines with
            // the background. An empty list leaves the background line alone.
            for (int value : {b.type, b.pickupKind, b.x, b.y}) {
                text += std::to_string(value) + "\r\n";
            }
        }
        // Levels below 10 get a leading zero, so week 2, level 3 becomes
        // data/breakout/week2/03.bro.
        folder.Write("data/breakout/week" + std::to_string(week) + "/" + (level < 10 ? "0" : "") +
                         std::to_string(level) + ".bro",
                     text);
    }

    // Makes the game screen as the registry and the main loop do.
    template <typename Game>
    Game& Start()
    {
        auto made = std::make_unique<Game>();
        // Taken before the move, which empties made; game only knows the base class, while the
        // caller needs the concrete type. The reference is valid until Leave or TearDown.
        Game& screen = *made;
        // This destroys a screen that is still there while the old player is bound to it, so a
        // test that starts a second one calls Leave first.
        game = std::move(made);
        game->SetWindow(&window);
        window.screen = game.get();
        // Surfaces, bitmap and profile are passed as plain pointers and remain owned by the
        // fixture.
        game->Init(&backSurface, &windowSurface, &backBitmap, profile.get());
        player = std::make_unique<CTestPlayer>(*game, services.clock);
        return screen;
    }
    // Leaves the screen, as the registry does before it makes the next one.
    void Leave()
    {
        // The window lets go of the screen and the player bound to it is destroyed before the
        // screen itself, so neither is left pointing at a dead object.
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
            // Other recorder commands are skipped. "Play " has five characters, so "Play
            // sfx\click.wav" yields sfx\click.wav.
            if (command.starts_with(L"Play ")) played.push_back(command.substr(5));
        }
        return played;
    }
    // Counts commands of every kind and not only clips, which makes it the index of the next
    // command to be recorded.
    size_t Mark() const { return media.commands.size(); }
    // Compares whole paths, so a file name without its folder is not found.
    static bool Contains(const std::vector<std::wstring>& list, std::wstring_view item)
    {
        for (const std::wstring& entry : list) {
            if (entry == item) return true;
        }
        return false;
    }
    uint32_t Now() { return services.clock.Milliseconds(); }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, so the folder is there first and goes last.
    CTempWorkingFolder folder;
    CFakeServices services;
    CSoundRecorder media;
    // Holds the address of media, which is declared above it and so outlives it.
    platform::CScopedServices mediaScope{platform::SServices{.media = &media}};
    platform::CPicture backBitmap{800, 600};
    // Built on the bitmap above, as windowSurface is on windowPicture; each picture has to come
    // before its surface.
    platform::CSurface backSurface{backBitmap};
    platform::CPicture windowPicture{800, 600};
    platform::CSurface windowSurface{windowPicture};
    CScreenWindow window;
    std::unique_ptr<CProfile> profile;
    std::unique_ptr<CGameBase> game;
    std::unique_ptr<CTestPlayer> player;
};
