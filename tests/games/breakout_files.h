#pragma once

#include <string>
#include <vector>

#include "fakes/program_folder.h"
#include "games/game_sounds.h"

// One brick record of a level file: type, pick-up kind, x, y.
struct SBrickLine {
    int type = 0, pickupKind = 0, x = 0, y = 0;
};

// A row of bricks at the top, as the real levels start.
inline std::vector<SBrickLine> BrickRow(int count, int y = 70)
{
    std::vector<SBrickLine> row;
    for (int k = 0; k < count; ++k) row.push_back({k % 4, 0, 28 + 68 * k, y});
    return row;
}

// A level file of the reward game: the background line, then the brick records.
inline void WriteBreakoutLevel(const CTempWorkingFolder& folder, int week, int level,
                               const std::vector<SBrickLine>& bricks,
                               const std::string& background = "background1.jpg")
{
    std::string text = background + "\r\n";
    for (const SBrickLine& b : bricks) {
        for (int value : {b.type, b.pickupKind, b.x, b.y}) {
            text += std::to_string(value) + "\r\n";
        }
    }
    folder.Write("data/breakout/week" + std::to_string(week) + "/" + (level < 10 ? "0" : "") +
                     std::to_string(level) + ".bro",
                 text);
}

// What the reward game needs besides the program folder: the shared game sounds, its pictures
// in their real sizes (ball 20 x 20, pads 100, 150 and 60 x 16, bricks 64 x 24), its sounds,
// and a first level for week 1: a row of ten bricks.
inline void WriteBreakoutFiles(const CTempWorkingFolder& folder)
{
    WriteGameSounds(folder);
    for (int f = 0; f < 2; ++f) {
        WritePicture(folder, L"gfx\\breakout\\ball0" + std::to_wstring(f) + L".png", 20, 20,
                     0xffe04020u + static_cast<uint32_t>(f));
    }
    WritePicture(folder, L"gfx\\breakout\\padnormal.png", 100, 16, 0xff3a8dde);
    WritePicture(folder, L"gfx\\breakout\\padlarge.png", 150, 16, 0xff3a8dde);
    WritePicture(folder, L"gfx\\breakout\\padsmall.png", 60, 16, 0xff3a8dde);
    for (int t = 0; t < 4; ++t) {
        WritePicture(folder, L"gfx\\breakout\\brick" + std::to_wstring(t) + L".jpg", 64, 24,
                     0xffffc000u + static_cast<uint32_t>(t));
    }
    for (int k = 0; k <= 6; ++k) {
        WritePicture(folder, L"gfx\\breakout\\glyph" + std::to_wstring(k) + L".png", 28, 28,
                     0xff40c040u + static_cast<uint32_t>(k));
    }
    WritePicture(folder, L"gfx\\breakout\\scoreframe.png", 140, 40, 0xfffff8e7);
    WritePicture(folder, L"gfx\\breakout\\lowborder.png", 800, 50, 0xff203040);
    WritePicture(folder, L"gfx\\breakout\\highscorebg.jpg", 800, 600, 0xfffff8e7);
    WritePicture(folder, L"gfx\\breakout\\musicbtn0.png", 40, 40, 0xff808080);
    WritePicture(folder, L"gfx\\breakout\\musicbtn1.png", 40, 40, 0xff20a0a0);
    WritePicture(folder, L"gfx\\breakout\\background1.jpg", 800, 600, 0xff101830);
    for (const char* sound : {"music.mp3", "pad.wav", "wall.wav", "pickup.wav", "lostball.wav",
                              "lostgame.wav", "hit0.wav", "hit1.wav", "hit2.wav", "hit3.wav"}) {
        folder.Write(std::string("sfx/breakout/") + sound, "");
    }
    folder.Write("sfx/intro/breakout.mp3", "");
    WriteBreakoutLevel(folder, 1, 1, BrickRow(10));
}
