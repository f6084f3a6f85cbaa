#include <gtest/gtest.h>

#include "data_folder.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "media/file_list.h"
#include "media/text_file.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/text_encoding.h"

// The generated tables of the data folder, read the way the games read them and held to the
// rules a good training needs: a position file for every span a game can reach, sequences
// without repeated objects or easy runs, digit lists the number test reads as digits only,
// and reward-game levels for every week that grow and use every pick-up.
namespace {

namespace fs = std::filesystem;
using Sequence = std::vector<int>;

class Tables : public InDataFolder {};

std::string Shown(const std::wstring& path)
{
    return platform::ToUtf8(path);
}

// Every line the program's reader gives, including the empty line after a final line end.
std::optional<std::vector<std::wstring>> ReadLines(const std::wstring& path)
{
    CTextFileRead file(path);
    if (!file.IsOpen()) return std::nullopt;
    std::vector<std::wstring> lines;
    for (std::wstring line; file.ReadLine(line);) lines.push_back(line);
    return lines;
}

// The program's own files are UTF-8 with a byte-order mark and CR LF line ends; the reader
// would take others, but a table written otherwise was not made by our tool.
bool WrittenLikeTheProgram(const std::wstring& path)
{
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!bytes.starts_with("\xEF\xBB\xBF")) return false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const bool lineFeedAlone = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
        const bool returnAlone =
            bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
        if (lineFeedAlone || returnAlone) return false;
    }
    return true;
}

// A line holding exactly one decimal number as our tools write it: no spaces, no sign other
// than a leading minus, no leading zeros. The program's conversion is more forgiving (it stops
// at the first other character), so anything else would be read as some other number.
std::optional<int> Decimal(const std::wstring& line)
{
    const std::wstring digits = line.starts_with(L'-') ? line.substr(1) : line;
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    if (!std::ranges::all_of(digits, [](wchar_t ch) { return ch >= L'0' && ch <= L'9'; })) {
        return std::nullopt;
    }
    if (digits.size() > 1 && digits[0] == L'0') return std::nullopt;
    const int value = std::stoi(digits);
    return line.starts_with(L'-') ? -value : value;
}

// --- Sequences -------------------------------------------------------------------------------

// The straight lines of three windows on the house front (window id - 1) besides its rows:
// columns and diagonals.
const std::vector<std::array<int, 3>> kWindowGridLines = {
    {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

struct SSequenceRules {
    int firstObject;
    int lastObject;
    bool windowGrid;

    // Three neighbours in a row (keys, places, windows, digits), either way round, and on the
    // nine-window house front its columns and diagonals.
    bool IsEasyRun(int a, int b, int c) const
    {
        if (b - a == c - b && (b - a == 1 || b - a == -1)) return true;
        if (!windowGrid) return false;
        return std::ranges::any_of(kWindowGridLines, [&](const std::array<int, 3>& line) {
            return b == line[1] &&
                   ((a == line[0] && c == line[2]) || (a == line[2] && c == line[0]));
        });
    }

    // What is wrong with the sequence, or an empty text.
    std::string Problem(const Sequence& sequence) const
    {
        for (size_t i = 0; i < sequence.size(); ++i) {
            if (sequence[i] < firstObject || sequence[i] > lastObject) {
                return "entry " + std::to_string(sequence[i]) + " is outside " +
                       std::to_string(firstObject) + " to " + std::to_string(lastObject);
            }
            if (std::ranges::count(sequence, sequence[i]) > 1) {
                return "object " + std::to_string(sequence[i]) + " repeats";
            }
            if (i >= 2 && IsEasyRun(sequence[i - 2], sequence[i - 1], sequence[i])) {
                return "easy run " + std::to_string(sequence[i - 2]) + "-" +
                       std::to_string(sequence[i - 1]) + "-" + std::to_string(sequence[i]);
            }
        }
        return "";
    }

    // How many different sequences of span entries obey the rules, counting no further than
    // limit: where fewer exist than a file lists, repeats cannot be avoided.
    size_t CountValid(int span, size_t limit) const
    {
        size_t count = 0;
        Sequence prefix;
        const std::function<void()> extend = [&]() {
            if (count >= limit) return;
            if (static_cast<int>(prefix.size()) == span) {
                ++count;
                return;
            }
            for (int object = firstObject; object <= lastObject; ++object) {
                prefix.push_back(object);
                if (Problem(prefix).empty()) extend();
                prefix.pop_back();
            }
        };
        extend();
        return count;
    }
};

std::string SequenceText(const Sequence& sequence)
{
    std::string text;
    for (const int entry : sequence) text += (text.empty() ? "" : ",") + std::to_string(entry);
    return text;
}

// Each object's share of all entries stays close to the mean: the larger of 2 and a quarter of
// the mean apart at most, where drawing at random without balancing would spread far wider.
void ExpectEvenSpread(const std::vector<Sequence>& sequences, const SSequenceRules& rules,
                      const std::string& where)
{
    std::map<int, int> uses;
    for (int object = rules.firstObject; object <= rules.lastObject; ++object) uses[object] = 0;
    int total = 0;
    for (const Sequence& sequence : sequences) {
        for (const int entry : sequence) {
            ++uses[entry];
            ++total;
        }
    }
    const auto [fewest, most] = std::ranges::minmax(uses | std::views::values);
    const double mean = static_cast<double>(total) / static_cast<double>(uses.size());
    EXPECT_LE(most - fewest, std::max(2.0, mean / 4))
        << where << ": objects used from " << fewest << " to " << most << " times";
}

// --- Position files --------------------------------------------------------------------------

struct SPositionFolder {
    const wchar_t* folder;
    const wchar_t* fileName;
    SSequenceRules rules;
    int firstSpan;
    int lastSpan;
    const char* why;  // where the span range comes from
};

const SPositionFolder kPositionFolders[] = {
    {L"data\\pos\\china\\4pos\\",
     L"lamps.txt",
     {0, 3, false},
     2,
     4,
     "one row of 4 places below span 5; level 1 starts and turns backward at 2"},
    {L"data\\pos\\china\\8pos\\", L"lamps.txt", {0, 7, false}, 5, 8, "two rows from span 5 to 8"},
    {L"data\\pos\\house\\6pos\\",
     L"windows.txt",
     {0, 5, false},
     3,
     6,
     "level 1 shows windows 1-6 until the span passes 6"},
    {L"data\\pos\\house\\9pos\\",
     L"windows.txt",
     {0, 8, true},
     3,
     9,
     "nine windows from span 3 (levels 2 and 3, or after a fall) to 9"},
    {L"data\\pos\\orchestra\\9pos\\", L"players.txt", {0, 8, false}, 3, 9, "musicians 3 to 9"},
    {L"data\\pos\\piano\\12pos\\",
     L"keys.txt",
     {4, 11, false},
     2,
     8,
     "only the keys the navigator reaches; backward starts at 2 on level 1 and rises to 8"},
    {L"data\\pos\\safari\\10pos\\", L"animals.txt", {0, 9, false}, 3, 10, "animals 3 to 10"},
    {L"data\\pos\\shop\\5pos\\",
     L"clothes.txt",
     {0, 4, false},
     2,
     5,
     "five garments: backward from 2 (level 1) or 3, forward up to 5 at the start of a run"},
    {L"data\\pos\\shop\\10pos\\",
     L"clothes.txt",
     {0, 9, false},
     3,
     10,
     "ten garments from span 3 (level 3, or after a fall) to 10"},
};

constexpr size_t kMinimumCandidates = 20;

// Reads one position file as the games do: blocks of span lines, each line one object index,
// and at most the empty line after the last line end. Failures are reported; nothing is
// answered for a file that is missing or cannot be read as candidates.
std::optional<std::vector<Sequence>> ReadCandidates(const std::wstring& path, int span,
                                                    const std::string& where)
{
    const auto lines = ReadLines(path);
    if (!lines) {
        ADD_FAILURE() << where << " is missing";
        return std::nullopt;
    }
    EXPECT_TRUE(WrittenLikeTheProgram(path)) << where;
    std::vector<int> entries;
    for (size_t i = 0; i < lines->size(); ++i) {
        // An empty line inside would drop its block; only the last line may be empty.
        if ((*lines)[i].empty() && i + 1 == lines->size()) break;
        const std::optional<int> entry = Decimal((*lines)[i]);
        if (!entry) {
            ADD_FAILURE() << where << ": line " << i + 1 << " is no number";
            return std::nullopt;
        }
        entries.push_back(*entry);
    }
    if (entries.size() % static_cast<size_t>(span) != 0) {
        ADD_FAILURE() << where << ": the last block is cut short";
        return std::nullopt;
    }
    std::vector<Sequence> candidates;
    for (auto block = entries.begin(); block != entries.end(); block += span) {
        candidates.emplace_back(block, block + span);
    }
    return candidates;
}

TEST_F(Tables, PositionFilesHoldGoodCandidatesForEveryReachableSpan)
{
    for (const SPositionFolder& folder : kPositionFolders) {
        for (int span = folder.firstSpan; span <= folder.lastSpan; ++span) {
            const std::wstring path = folder.folder + std::to_wstring(span) + folder.fileName;
            const std::string where = Shown(path) + " (" + folder.why + ")";
            const std::optional<std::vector<Sequence>> read = ReadCandidates(path, span, where);
            if (!read) continue;
            const std::vector<Sequence>& candidates = *read;
            EXPECT_GE(candidates.size(), kMinimumCandidates) << where;
            for (const Sequence& candidate : candidates) {
                EXPECT_EQ(folder.rules.Problem(candidate), "")
                    << where << ": " << SequenceText(candidate);
            }
            const std::set<Sequence> different(candidates.begin(), candidates.end());
            const size_t possible = folder.rules.CountValid(span, candidates.size());
            EXPECT_GE(different.size(), possible)
                << where << ": the same candidate twice although others exist";
            ExpectEvenSpread(candidates, folder.rules, where);
        }
    }
}

// --- Digit lists -----------------------------------------------------------------------------

TEST_F(Tables, DigitListsAreReadAsDistinctDigitsWithoutRuns)
{
    const SSequenceRules digitRules{1, 9, false};
    struct SItems {
        const wchar_t* prefix;
        int lastSpan;  // the items are spans 2 to lastSpan, numbered from 1
    };
    std::vector<Sequence> items;
    for (const SItems& direction : {SItems{L"fw", 5}, SItems{L"bw", 6}}) {
        for (int span = 2; span <= direction.lastSpan; ++span) {
            for (const wchar_t* variant : {L"a", L"b"}) {
                const std::wstring path = std::wstring(L"data\\testnumbers\\") + direction.prefix +
                                          std::to_wstring(span - 1) + variant + L".txt";
                const auto lines = ReadLines(path);
                if (!lines) {
                    ADD_FAILURE() << Shown(path) << " is missing";
                    continue;
                }
                EXPECT_TRUE(WrittenLikeTheProgram(path)) << Shown(path);
                // The test turns every line it reads into a digit: an empty last line (a
                // line end after the last digit) would be heard as a 0 that no key can answer.
                Sequence digits;
                for (const std::wstring& line : *lines) {
                    const std::optional<int> digit = Decimal(line);
                    EXPECT_TRUE(digit)
                        << Shown(path) << ": line \"" << Shown(line) << "\" is no digit";
                    digits.push_back(digit.value_or(0));
                }
                EXPECT_EQ(digits.size(), static_cast<size_t>(span)) << Shown(path);
                EXPECT_EQ(digitRules.Problem(digits), "")
                    << Shown(path) << ": " << SequenceText(digits);
                items.push_back(digits);
            }
        }
    }
    // The second variant is a second chance only when it is not the first one again.
    EXPECT_EQ(std::set<Sequence>(items.begin(), items.end()).size(), items.size());
    ExpectEvenSpread(items, digitRules, "digits of the number test");
}

// --- Reward-game levels ----------------------------------------------------------------------

constexpr int kWeeks = 5;
constexpr int kMinimumLevels = 3;
// The size the level layout is made for, used where a brick picture is not there to say.
constexpr int kBrickWidth = 64;
constexpr int kBrickHeight = 24;
constexpr int kPadTop = 520;  // the pad's y; bricks stay well above it
constexpr int kPickupKinds = 6;

struct SBrick {
    int type;
    int pickupKind;
    int x;
    int y;
};

struct SLevel {
    std::wstring path;
    std::wstring background;
    std::vector<SBrick> bricks;
};

// The file name the game opens for a level: at least two digits.
std::wstring LevelFileName(int level)
{
    return (level < 10 ? L"0" : L"") + std::to_wstring(level) + L".bro";
}

std::wstring WeekFolder(int week)
{
    return L"data\\breakout\\week" + std::to_wstring(week) + L"\\";
}

// A level file read as the game reads it: the background line, then records of type, pick-up
// kind, x and y until an empty line or the end. Failures are reported; the level is whatever
// could be read.
SLevel ReadLevel(const std::wstring& path)
{
    SLevel level{path, L"", {}};
    const auto lines = ReadLines(path);
    if (!lines || lines->empty()) {
        ADD_FAILURE() << Shown(path) << " is missing or empty";
        return level;
    }
    EXPECT_TRUE(WrittenLikeTheProgram(path)) << Shown(path);
    level.background = (*lines)[0];
    size_t next = 1;
    while (next < lines->size() && !(*lines)[next].empty()) {
        if (next + 4 > lines->size()) {
            ADD_FAILURE() << Shown(path) << ": a brick record cut short at line " << next + 1;
            return level;
        }
        int values[4] = {};
        for (int field = 0; field < 4; ++field) {
            // The type line also names the picture, so it must be the plain number.
            const std::optional<int> value = Decimal((*lines)[next + static_cast<size_t>(field)]);
            if (!value) {
                ADD_FAILURE() << Shown(path) << ": line " << next + static_cast<size_t>(field) + 1
                              << " is no number";
                return level;
            }
            values[field] = *value;
        }
        level.bricks.push_back({values[0], values[1], values[2], values[3]});
        next += 4;
    }
    // The game ignores what follows the first empty line: bricks there would never appear.
    for (size_t i = next; i < lines->size(); ++i) {
        EXPECT_TRUE((*lines)[i].empty()) << Shown(path) << ": line " << i + 1 << " is ignored";
    }
    return level;
}

std::vector<std::vector<SLevel>> ReadWeeks()
{
    std::vector<std::vector<SLevel>> weeks;
    for (int week = 1; week <= kWeeks; ++week) {
        CFileList files;
        files.List(WeekFolder(week) + L"*.bro");
        std::vector<SLevel> levels;
        // The game opens level n as its two-digit name and wraps to level 1 at the first
        // missing one, so the files must be 01, 02, ... without a gap or another spelling.
        for (int i = 0; i < files.Count(); ++i) {
            EXPECT_EQ(Shown(files.GetName(i)), Shown(LevelFileName(i + 1)))
                << "week " << week << ": a level the game never opens";
            levels.push_back(ReadLevel(WeekFolder(week) + LevelFileName(i + 1)));
        }
        EXPECT_GE(levels.size(), static_cast<size_t>(kMinimumLevels)) << "week " << week;
        weeks.push_back(std::move(levels));
    }
    return weeks;
}

std::wstring BrickPicture(int type)
{
    return L"gfx\\breakout\\brick" + std::to_wstring(type) + L".jpg";
}

TEST_F(Tables, BreakoutLevelsGrowAndUseEveryPickupEachWeek)
{
    const std::vector<std::vector<SLevel>> weeks = ReadWeeks();
    for (size_t week = 0; week < weeks.size(); ++week) {
        std::set<int> kinds;
        for (size_t number = 0; number < weeks[week].size(); ++number) {
            const SLevel& level = weeks[week][number];
            const std::string where = Shown(level.path);
            EXPECT_FALSE(level.background.empty()) << where;
            EXPECT_FALSE(level.bricks.empty()) << where << ": a level that never ends";
            std::set<int> types;
            std::vector<platform::SRect> placed;
            for (const SBrick& brick : level.bricks) {
                EXPECT_GE(brick.type, 0) << where;
                EXPECT_TRUE(brick.pickupKind >= 0 && brick.pickupKind <= kPickupKinds)
                    << where << ": pick-up kind " << brick.pickupKind;
                types.insert(brick.type);
                kinds.insert(brick.pickupKind);
                // A brick's size is its picture's; the layout's size stands in for a picture
                // that is not made yet.
                const auto picture = platform::CPicture::Load(BrickPicture(brick.type));
                const int width = picture->IsEmpty() ? kBrickWidth : picture->Width();
                const int height = picture->IsEmpty() ? kBrickHeight : picture->Height();
                const platform::SRect box{brick.x, brick.y, brick.x + width, brick.y + height};
                EXPECT_TRUE(box.left >= 0 && box.right <= 800 && box.top >= 0 &&
                            box.bottom < kPadTop - 100)
                    << where << ": brick at " << brick.x << "," << brick.y << " off the field";
                for (const platform::SRect& other : placed) {
                    platform::SRect overlap;
                    EXPECT_FALSE(platform::IntersectRect(box, other, overlap))
                        << where << ": bricks overlap at " << brick.x << "," << brick.y;
                }
                placed.push_back(box);
            }
            EXPECT_GE(types.size(), 2u) << where << ": one kind of brick only";
            // Harder as the days go on: never fewer bricks than the level before, nor than the
            // same level a week earlier (the ball gets faster on every level by itself).
            if (number > 0) {
                EXPECT_GE(level.bricks.size(), weeks[week][number - 1].bricks.size()) << where;
            }
            if (week > 0 && number < weeks[week - 1].size()) {
                EXPECT_GE(level.bricks.size(), weeks[week - 1][number].bricks.size()) << where;
            }
        }
        if (!weeks[week].empty()) {
            EXPECT_GT(weeks[week].back().bricks.size(), weeks[week].front().bricks.size())
                << "week " << week + 1 << " does not grow";
        }
        for (int kind = 0; kind <= kPickupKinds; ++kind) {
            EXPECT_TRUE(kinds.contains(kind)) << "week " << week + 1 << " lacks pick-up " << kind;
        }
    }
}

// The level files name pictures and hit sounds that other tools make: each background loads
// and covers the screen, each brick picture loads, and each brick type has its track in the
// hit-sound list. A picture that is missing leaves its sprite empty, and an empty brick is
// never hit, so the level could not be cleared.
TEST_F(Tables, BreakoutLevelsNamePicturesAndHitSoundsThatExist)
{
    CFileList hitSounds;
    hitSounds.List(L"sfx\\breakout\\hit*.wav");
    std::set<std::wstring> backgrounds;
    std::set<int> types;
    for (const std::vector<SLevel>& week : ReadWeeks()) {
        for (const SLevel& level : week) {
            // The game puts the background line after the folder exactly as written.
            backgrounds.insert(L"gfx\\breakout\\" + level.background);
            for (const SBrick& brick : level.bricks) types.insert(brick.type);
        }
    }
    for (const std::wstring& path : backgrounds) {
        const auto picture = platform::CPicture::Load(path);
        EXPECT_FALSE(picture->IsEmpty()) << Shown(path) << " does not load";
        // The background is drawn at its own size: a smaller one would leave part of the
        // screen undrawn.
        EXPECT_TRUE(picture->Width() >= 800 && picture->Height() >= 600)
            << Shown(path) << " is " << picture->Width() << "x" << picture->Height();
    }
    for (const int type : types) {
        const auto picture = platform::CPicture::Load(BrickPicture(type));
        EXPECT_FALSE(picture->IsEmpty()) << Shown(BrickPicture(type)) << " does not load";
        EXPECT_LT(type, hitSounds.Count()) << "brick type " << type << " has no hit sound";
    }
}

}  // namespace
