#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "random_source.h"
#include "tables.h"

namespace {

constexpr int kWeeks = 5;
constexpr int kLevelsPerWeek = 10;

// Every brick picture is drawn at this size; the layout leaves 4 pixels between bricks.
constexpr int kBrickWidth = 64;   // pixels
constexpr int kBrickHeight = 24;  // pixels
constexpr int kGap = 4;           // pixels
// A grid of 11 columns by 10 rows, centred across the 800 pixels of the screen. The top row
// starts at y 70, below the stop button at (10, 10); the lowest ends at y 346, far above the
// pad at y 520, so that a ball coming back from the bricks leaves time to reach it.
constexpr int kColumns = 11;
constexpr int kRows = 10;
constexpr int kCentreColumn = kColumns / 2;
constexpr int kLeft = (800 - (kColumns * (kBrickWidth + kGap) - kGap)) / 2;
constexpr int kTop = 70;

// Brick types 0 to 5: type t is drawn by "gfx\breakout\brick<t>.jpg" and sounds with track t
// of the hit sounds, "sfx\breakout\hit*.wav" in name order (hit0.wav to hit5.wav).
constexpr int kBrickTypes = 6;

// Pick-up kinds: 1 large pad, 2 small pad, 3 faster balls, 4 slower balls, 5 an extra ball,
// 6 balls that pass through bricks. 0 releases nothing.
constexpr int kPickupKinds = 6;

// Levels grow by five bricks a level and by five a week: week 1 starts with 10 bricks, the
// last level of week 5 has 75 of the 110 places. The ball is faster on every level as well.
int BrickCount(int week, int level)
{
    return 10 + 5 * (week - 1) + 5 * (level - 1);
}

struct SCell {
    int row;
    int column;
};

// The shapes a level is built from. Each gives every place of the grid a rank (lower first);
// a level takes its bricks in rank order, so small levels show the heart of the shape and
// large ones fill it out. Ranks are symmetric, so that levels are symmetric too.
// Ranks from 1000 up mark places outside the heart of a shape.
constexpr int kOutside = 1000;
using Shape = std::function<int(int row, int side)>;  // side = distance from the centre column

std::vector<Shape> Shapes()
{
    const auto inside = [](bool in) { return in ? 0 : kOutside; };
    return {
        // A wall filled from the top.
        [](int row, int side) { return row * 100 + side; },
        // A pyramid with its tip at the top.
        [inside](int row, int side) { return inside(side <= row) + row * 100 + side; },
        // A diamond around the fifth row.
        [](int row, int side) { return (side + std::abs(row - 4)) * 100 + row; },
        // A chequerboard.
        [inside](int row, int side) { return inside((row + side) % 2 == 0) + row * 100 + side; },
        // Columns with gaps between them, which the ball must find.
        [inside](int row, int side) { return inside(side % 2 == 1) + row * 100 + side; },
        // A frame, from the outside in.
        [](int row, int side) {
            const int fromBorder = std::min({row, kRows - 1 - row, kCentreColumn - side});
            return fromBorder * 100 + row * 10 + side;
        },
        // A V opening upwards.
        [](int row, int side) { return std::abs(row - (kCentreColumn - side)) * 100 + row; },
        // Stripes with empty rows between them.
        [inside](int row, int side) { return inside(row % 2 == 0) + row * 100 + side; },
        // Two towers with an open middle.
        [](int row, int side) { return std::abs(side - 3) * 100 + row * 10; },
        // An hourglass, narrow in the middle rows.
        [inside](int row, int side) {
            return inside(side <= std::abs(2 * row - (kRows - 1)) / 2) + row * 100 + side;
        },
    };
}

// How many bricks the shape holds before it has to use places outside its heart.
int HeartSize(const Shape& shape)
{
    int size = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (shape(row, std::abs(column - kCentreColumn)) < kOutside) ++size;
        }
    }
    return size;
}

// The places of a level: whole mirror pairs in rank order until there are at least count.
std::vector<SCell> LevelCells(const Shape& shape, int count)
{
    std::vector<std::pair<int, SCell>> ranked;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column <= kCentreColumn; ++column) {
            ranked.push_back({shape(row, kCentreColumn - column), SCell{row, column}});
        }
    }
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
    std::vector<SCell> cells;
    for (const auto& [rank, cell] : ranked) {
        if (static_cast<int>(cells.size()) >= count) break;
        cells.push_back(cell);
        if (cell.column != kCentreColumn) {
            cells.push_back({cell.row, kColumns - 1 - cell.column});
        }
    }
    // The file order is the order in which the game tests collisions: row by row.
    std::ranges::sort(cells, [](const SCell& a, const SCell& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return cells;
}

// The pick-ups of a week come from a cycle that holds every kind once per round, so that each
// week offers all of them, plus extras: helpful ones in the first weeks, the ones that make
// the game harder (small pad, faster balls) in the last.
class CPickupCycle {
public:
    CPickupCycle(int levelWeek, CRandomSource& source) : week(levelWeek), random(source) {}

    int Next()
    {
        if (next == round.size()) {
            round.clear();
            for (int kind = 1; kind <= kPickupKinds; ++kind) round.push_back(kind);
            static const std::vector<int> kExtras[kWeeks] = {
                {1, 4, 5}, {1, 4, 5}, {5, 6}, {2, 3}, {2, 3, 3}};
            const std::vector<int>& extras = kExtras[week - 1];
            round.insert(round.end(), extras.begin(), extras.end());
            random.Shuffle(round);
            next = 0;
        }
        return round[next++];
    }

private:
    int week;
    CRandomSource& random;
    std::vector<int> round;
    size_t next = 0;
};

}  // namespace

std::vector<STableFile> MakeBreakoutLevels()
{
    const std::vector<Shape> shapes = Shapes();
    std::vector<STableFile> files;
    for (int week = 1; week <= kWeeks; ++week) {
        CRandomSource random(kTablesSeed, "data/breakout/week" + std::to_string(week));
        CPickupCycle pickups(week, random);
        // Week 1 builds with three brick types, each later week with one more.
        const int types = std::min(kBrickTypes, 2 + week);
        for (int level = 1; level <= kLevelsPerWeek; ++level) {
            // Each week starts one shape further on; a shape too small for the level's bricks
            // gives way to the next one, so that no level is a shape blurred by extra rows.
            size_t shapeIndex = static_cast<size_t>(level - 1 + week - 1) % shapes.size();
            while (HeartSize(shapes[shapeIndex]) < BrickCount(week, level) + 1) {
                shapeIndex = (shapeIndex + 1) % shapes.size();
            }
            const Shape& shape = shapes[shapeIndex];
            const std::vector<SCell> cells = LevelCells(shape, BrickCount(week, level));
            std::vector<int> kinds(cells.size(), 0);
            // One brick in six releases a pick-up, at least two per level.
            const size_t pickupCount = std::max<size_t>(2, cells.size() / 6);
            std::vector<size_t> order(cells.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            random.Shuffle(order);
            for (size_t i = 0; i < pickupCount && i < order.size(); ++i) {
                kinds[order[i]] = pickups.Next();
            }

            STableFile file;
            const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
            file.path = "data/breakout/week" + std::to_string(week) + "/" + number + ".bro";
            file.lines.push_back("background" + std::to_string(week) + ".jpg");
            for (size_t i = 0; i < cells.size(); ++i) {
                const SCell& cell = cells[i];
                const int side = std::abs(cell.column - kCentreColumn);
                // Colour bands by row, with the outer columns one type further, so that even a
                // level of one row shows two kinds of brick.
                const int type = (cell.row + (side >= 3 ? 1 : 0) + level) % types;
                file.lines.push_back(std::to_string(type));
                file.lines.push_back(std::to_string(kinds[i]));
                file.lines.push_back(std::to_string(kLeft + cell.column * (kBrickWidth + kGap)));
                file.lines.push_back(std::to_string(kTop + cell.row * (kBrickHeight + kGap)));
            }
            // The line end after the last record gives the empty line that ends the bricks.
            files.push_back(std::move(file));
        }
    }
    return files;
}

std::vector<std::string> BreakoutManifestNotes()
{
    const std::string lastType = std::to_string(kBrickTypes - 1);
    return {
        "# The level files need, in gfx\\breakout\\ (drawn by tools/pictures): the backgrounds",
        "# background1.jpg to background" + std::to_string(kWeeks) +
            ".jpg, one per week, 800x600; the bricks brick0.jpg to brick" + lastType + ".jpg,",
        "# " + std::to_string(kBrickWidth) + "x" + std::to_string(kBrickHeight) +
            " pixels each (the levels leave " + std::to_string(kGap) +
            " pixels between bricks). Brick types used: 0 to " + lastType + ".",
        "# Type t sounds with track t of sfx\\breakout\\hit*.wav in name order, so tools/sound",
        "# makes at least hit0.wav to hit" + lastType + ".wav. Pick-up kinds used: 0 (none) to " +
            std::to_string(kPickupKinds) + ".",
    };
}
