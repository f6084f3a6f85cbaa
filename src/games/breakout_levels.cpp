/*
 * Maps a play count to a week, a week to its folder, a level number to a file path, and that file
 * to a background name and a brick list.
 */
#include "games/breakout_levels.h"

#include <algorithm>

#include "media/text_file.h"
#include "profiles/number_line.h"

int BreakoutWeek(int maxGameDays)
{
    // Counts 0 to 5 give week 1, 6 gives 5 / 5 + 1 = 2, and from 21 on the result stays 5.
    return std::min(std::max(maxGameDays - 1, 0) / 5, 4) + 1;
}

std::wstring BreakoutWeekFolder(int week)
{
    return L"data\\breakout\\week" + std::to_wstring(week) + L"\\";
}

std::wstring BreakoutLevelPath(std::wstring_view weekFolder, int level)
{
    return std::wstring(weekFolder) + (level < 10 ? L"0" : L"") + std::to_wstring(level) + L".bro";
}

std::optional<SBreakoutLevel> ReadBreakoutLevel(std::wstring_view path)
{
    // Declared outside the try block, so a read that throws still returns the part already filled
    // in, not nullopt.
    SBreakoutLevel level;
    try {
        CTextFileRead file(path);
        if (!file.IsOpen()) {
            return std::nullopt;
        }
        file.ReadLine(level.background);
        std::wstring line;
        while (file.ReadLine(line) && !line.empty()) {
            SBreakoutBrick brick;
            brick.typeText = line;
            brick.type = ReadNumberLine(line);
            std::wstring kind, x, y;
            if (!file.ReadLine(kind) || !file.ReadLine(x) || !file.ReadLine(y)) {
                break;
            }
            brick.pickupKind = ReadNumberLine(kind);
            brick.x = ReadNumberLine(x);
            brick.y = ReadNumberLine(y);
            level.bricks.push_back(std::move(brick));
        }
    } catch (const CTextFileException&) {
        // The bricks read before the failure stay.
    }
    return level;
}
