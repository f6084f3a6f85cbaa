#pragma once

#include <optional>
#include <string>
#include <vector>

// The level files of the reward game: one text file per level in one folder per training
// week ("data\breakout\week<W>\<LL>.bro"). Line 1 names the level's background picture; then
// come records of four lines per brick (type, pick-up kind, x, y) up to an empty line or the
// end of the file.
struct SBreakoutBrick {
    std::wstring typeText;  // the type line as written: it names the picture
    int type = 0;           // its number: the hit sound
    int pickupKind = 0;     // 0 none, 1..6 a pick-up; other values release nothing
    int x = 0, y = 0;

    std::wstring PicturePath() const { return L"gfx\\breakout\\brick" + typeText + L".jpg"; }
};

struct SBreakoutLevel {
    std::wstring background;  // relative to "gfx\breakout\"
    std::vector<SBreakoutBrick> bricks;

    std::wstring BackgroundPath() const { return L"gfx\\breakout\\" + background; }
};

// The week of levels for a profile whose leading game has maxGameDays plays: five training
// days a week, weeks 1..5.
int BreakoutWeek(int maxGameDays);
// "data\breakout\week<W>\".
std::wstring BreakoutWeekFolder(int week);
// The level's file in a week folder: at least two digits, "01.bro" .. "10.bro", "12.bro".
std::wstring BreakoutLevelPath(std::wstring_view weekFolder, int level);

// Reads a level file; nothing when it cannot be opened. A brick record cut short by the end
// of the file is left out (only whole records make bricks).
std::optional<SBreakoutLevel> ReadBreakoutLevel(std::wstring_view path);
