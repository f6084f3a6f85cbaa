/*
 * Checks a store of game results kept by day, gid and span: how answers and points are counted,
 * how the store is written to and read from its .sta file, and how day and week summaries are
 * worked out. File tests build the expected text from ZeroLines, GroupLine and FileOf, then
 * compare whole files or whole sets of tables, so a value in a wrong place shows as well as a
 * wrong value. Numbers that counting can't easily produce, such as negative or huge ones, enter
 * through a file. Summary tests call ComputeSummaries after the last count and before reading a
 * summary. Disk errors come from CFailingFileOps, which CScopedServices puts in place of the
 * normal file calls.
 */
#include "profiles/profile_stats.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fakes/temp_folder.h"
#include "platform/file_ops.h"
#include "platform/services.h"

namespace {

namespace fs = std::filesystem;

using StoredTable = CProfileStats::StoredTable;
using DayTable = CProfileStats::DayTable;
using WeekTable = CProfileStats::WeekTable;

const std::string kBom = "\xEF\xBB\xBF";
// 25 days x 10 gids x 10 spans x 5 values make 12,500 lines.
constexpr unsigned int kLines = CProfileStats::kFileLines;

// The first of the five lines of (day, gid, span), counting lines from 0.
unsigned int GroupLine(unsigned int day, unsigned int gid, unsigned int span)
{
    // The span varies fastest, then gid, then day. For (2, 3, 7) this gives 5 * (200 + 30 + 7) =
    // 1185. Adding 0 to 4 picks a value of the group, in the order of StoredOf.
    return CProfileStats::kValuesPerEntry * (100 * day + 10 * gid + span);
}

// A whole .sta file: BOM, then each line with CR LF.
std::string FileOf(const std::vector<std::string>& lines)
{
    std::string bytes = kBom;
    // The last line gets its CR LF too. Without it the whole-file comparisons would fail, and a
    // file read back would end differently.
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The lines that an untouched store writes, and the starting point for tests that set a few lines
// by hand.
std::vector<std::string> ZeroLines()
{
    return std::vector<std::string>(kLines, "0");
}

std::string ReadBytes(const fs::path& path)
{
    // Binary mode keeps CR LF as it is on disk. A file that can't be opened gives an empty string,
    // which differs from any expected text here, so a missing file fails the comparison.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The five stored tables, for comparing whole stores.
std::vector<StoredTable> StoredOf(const CProfileStats& stats)
{
    // The order is relied on elsewhere: SCountCase::table and SLineCase::value index into this
    // list, and it matches the order of the five lines of a group in the file.
    return {stats.FwdCorrect(), stats.BwdCorrect(), stats.FwdWrong(), stats.BwdWrong(),
            stats.Points()};
}

// The day summaries in a fixed order, so that a loop over table numbers can compare two snapshots
// taken at different times.
std::vector<DayTable> DaySummariesOf(const CProfileStats& stats)
{
    return {stats.DayCorrect(), stats.DayWrong(), stats.DayAverage(), stats.DayMaxForward(),
            stats.DayMaxBackward()};
}

// Same order of meanings as DaySummariesOf. Index 4 is the backward maximum, which the last test
// singles out by that number.
std::vector<WeekTable> WeekSummariesOf(const CProfileStats& stats)
{
    return {stats.WeekPoints(), stats.WeekTrials(), stats.WeekAverage(), stats.WeekMaxForward(),
            stats.WeekMaxBackward()};
}

// A store with some of everything, none of it at a boundary.
CProfileStats SomeResults()
{
    CProfileStats stats;
    // Later tests depend on these entries: gid 5 on day 12 ends up with one right answer
    // (backward, span 6), one wrong answer and 40 points, so its average is 40 / 2 = 20.
    stats.CountCorrect(0, 1, 3, false);
    stats.CountCorrect(12, 5, 6, true);
    stats.CountWrong(12, 5, 7, false);
    stats.CountWrong(24, 9, 9, true);
    stats.AddPoints(12, 5, 6, 40);
    return stats;
}

// --- Counting ------------------------------------------------------------------------------

struct SCountCase {
    bool correct;
    bool backward;
    int table;  // index into StoredOf
    const char* why;
};

class ProfileStatsCounting : public testing::TestWithParam<SCountCase> {};

TEST_P(ProfileStatsCounting, AddsOneToItsOwnTableAndEntryOnly)
{
    CProfileStats stats;
    // Counting twice tells adding from merely setting the entry to 1.
    for (int time = 0; time < 2; ++time) {
        if (GetParam().correct) {
            stats.CountCorrect(2, 3, 7, GetParam().backward);
        } else {
            stats.CountWrong(2, 3, 7, GetParam().backward);
        }
    }
    // All five tables are compared in full, so a count that also lands in another table or entry
    // fails the test.
    std::vector<StoredTable> expected(5, StoredTable{});
    expected[GetParam().table][2][3][7] = 2;
    EXPECT_EQ(StoredOf(stats), expected) << GetParam().why;
}

// Together the four cases cover each pairing of right or wrong with forward or backward. Index 4,
// the points, has no case because counting must leave it at zero.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileStatsCounting,
                         testing::Values(SCountCase{true, false, 0, "right going forward"},
                                         SCountCase{true, true, 1, "right going backward"},
                                         SCountCase{false, false, 2, "wrong going forward"},
                                         SCountCase{false, true, 3, "wrong going backward"}));

TEST(ProfileStatsTest, PointsAddUpAtTheirSpan)
{
    CProfileStats stats;
    // Two amounts at span 9 must give 100 + 30 = 130, while the 5 at the neighbouring span 8 must
    // stay apart from them.
    stats.AddPoints(4, 2, 9, 100);
    stats.AddPoints(4, 2, 9, 30);
    stats.AddPoints(4, 2, 8, 5);
    EXPECT_EQ(stats.Points()[4][2][9], 130);
    EXPECT_EQ(stats.Points()[4][2][8], 5);
    EXPECT_EQ(stats.Points()[4][3][9], 0);
}

struct SIndexCase {
    // Unsigned like the parameters of the counting calls, so a negative index arrives as a huge
    // number and one upper-bound check per part is enough to catch it.
    unsigned int day, gid, span;
    const char* why;
};

class ProfileStatsOutOfRange : public testing::TestWithParam<SIndexCase> {};

TEST_P(ProfileStatsOutOfRange, ChangesNothing)
{
    const SIndexCase& c = GetParam();
    CProfileStats stats = SomeResults();
    // The store already holds results, so the comparison would also notice existing values being
    // cleared or moved, not just new ones appearing.
    const std::vector<StoredTable> before = StoredOf(stats);
    for (const bool backward : {false, true}) {
        stats.CountCorrect(c.day, c.gid, c.span, backward);
        stats.CountWrong(c.day, c.gid, c.span, backward);
    }
    stats.AddPoints(c.day, c.gid, c.span, 7);
    EXPECT_EQ(StoredOf(stats), before) << c.why;
}

// Each part must be checked by itself. For (0, 9, 10) the flat index is 10 * 9 + 10 = 100, which
// is inside the table but belongs to (1, 0, 0), so a check of the flat index alone would let it
// through.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStatsOutOfRange,
    testing::Values(SIndexCase{25, 0, 0, "day 25 is one past the last day"},
                    SIndexCase{0, 10, 0, "gid 10 is one past the last game"},
                    SIndexCase{0, 0, 10, "span 10 is one past the largest span"},
                    SIndexCase{static_cast<unsigned int>(-1), 0, 0, "a negative day"},
                    SIndexCase{0, static_cast<unsigned int>(-1), 0, "a negative gid"},
                    SIndexCase{0, 0, static_cast<unsigned int>(-1), "a negative span"},
                    // Would land on day 1 of gid 0 if the index were not checked per part.
                    SIndexCase{0, 9, 10, "span overflowing into the next game"}));

TEST(ProfileStatsTest, LastEntryIsInRange)
{
    CProfileStats stats;
    // The counterpart of the out-of-range cases: a bound that is one too strict would drop this
    // entry, whose points are the last line of the file.
    stats.CountCorrect(24, 9, 9, false);
    stats.AddPoints(24, 9, 9, 150);
    EXPECT_EQ(stats.FwdCorrect()[24][9][9], 1);
    EXPECT_EQ(stats.Points()[24][9][9], 150);
}

TEST(ProfileStatsTest, CountAtTheTopOfTheIntRangeStaysThere)
{
    CTempWorkingFolder folder;
    std::vector<std::string> lines = ZeroLines();
    // Loading the value from a file reaches INT_MAX without two billion calls. One more count must
    // then leave it there, since overflowing a signed int is undefined behaviour in C++.
    lines[GroupLine(1, 1, 1)] = "2147483647";
    folder.Write("big.sta", FileOf(lines));
    CProfileStats stats;
    ASSERT_TRUE(stats.Read(L"big.sta"));
    stats.CountCorrect(1, 1, 1, false);
    EXPECT_EQ(stats.FwdCorrect()[1][1][1], INT_MAX);
}

TEST(ProfileStatsTest, ResetEmptiesStoredAndSummaryTables)
{
    CProfileStats stats = SomeResults();
    // Fills the summaries first, for example a forward maximum of 3 for day 0, gid 1. Otherwise
    // the checks below would pass even if Reset left the summary tables alone.
    stats.ComputeSummaries();
    stats.Reset();
    EXPECT_EQ(StoredOf(stats), StoredOf(CProfileStats()));
    EXPECT_EQ(stats.DayCorrect()[12][5], 0.0f);
    EXPECT_EQ(stats.DayWrong()[12][5], 0.0f);
    // Sums return to 0, but averages and maxima return to -1, the mark for no result. A 0 would be
    // ambiguous, because an average of 0 is a real result when there were trials without points.
    EXPECT_EQ(stats.DayAverage()[12][5], -1.0f);
    EXPECT_EQ(stats.DayMaxForward()[0][1], -1.0f);
    EXPECT_EQ(stats.DayMaxBackward()[12][5], -1.0f);
    EXPECT_EQ(stats.WeekPoints()[2][5], 0.0f);
    EXPECT_EQ(stats.WeekTrials()[2][5], 0.0f);
    EXPECT_EQ(stats.WeekAverage()[2][5], -1.0f);
    EXPECT_EQ(stats.WeekMaxForward()[0][1], -1.0f);
    EXPECT_EQ(stats.WeekMaxBackward()[2][5], -1.0f);
}

// --- The file ------------------------------------------------------------------------------

TEST(ProfileStatsFile, ThirdPlayOfGameThreeLandsAtItsLines)
{
    CTempWorkingFolder folder;
    folder.MakeFolder("profiles");
    // Game 3 has been finished twice, so its gameDays entry is 2 during the third play.
    CProfileStats stats;
    // The counts 1, 2, 3 and 4 and the 150 points all differ, so two values written in the wrong
    // order within the group can't go unnoticed.
    stats.CountCorrect(2, 3, 7, false);
    for (int time = 0; time < 2; ++time) stats.CountCorrect(2, 3, 7, true);
    for (int time = 0; time < 3; ++time) stats.CountWrong(2, 3, 7, false);
    for (int time = 0; time < 4; ++time) stats.CountWrong(2, 3, 7, true);
    stats.AddPoints(2, 3, 7, 150);
    ASSERT_TRUE(stats.Write(L"profiles\\anna.sta"));

    // Line 1 + 5 * 237 counting from 1 starts the group.
    std::vector<std::string> lines = ZeroLines();
    const unsigned int first = GroupLine(2, 3, 7);
    // Pins the position as a plain number: 5 * 237 = 1185. Without it, a mistake in GroupLine
    // could hide behind the same mistake in the store.
    ASSERT_EQ(first, 1185u);
    lines[first] = "1";
    lines[first + 1] = "2";
    lines[first + 2] = "3";
    lines[first + 3] = "4";
    lines[first + 4] = "150";
    EXPECT_EQ(ReadBytes(folder.Root() / "profiles/anna.sta"), FileOf(lines));
    // The file is written under a temporary name first, and a successful write must not leave that
    // name behind.
    EXPECT_FALSE(fs::exists(folder.Root() / "profiles/anna.sta.tmp"));
}

TEST(ProfileStatsFile, RoundTripKeepsEveryTable)
{
    CTempWorkingFolder folder;
    CProfileStats stats;
    // Visits each of the 2,500 entries, so the comparison at the end covers the whole file.
    for (unsigned int day = 0; day < CProfileStats::kDays; ++day) {
        for (unsigned int gid = 0; gid < CProfileStats::kGameSlots; ++gid) {
            for (unsigned int span = 0; span < CProfileStats::kSpanSlots; ++span) {
                // Different in every table and entry, so a swapped table or index shows.
                for (unsigned int n = 0; n < (day + gid + span) % 3; ++n) {
                    stats.CountCorrect(day, gid, span, false);
                }
                // The different divisors and weights give the tables different patterns. At (1, 2,
                // 3) the four counts are 6 % 3 = 0, 8 % 4 = 0, 13 % 5 = 3 and 13 % 6 = 1, and the
                // points are 40.
                for (unsigned int n = 0; n < (day + 2 * gid + span) % 4; ++n) {
                    stats.CountCorrect(day, gid, span, true);
                }
                for (unsigned int n = 0; n < (2 * day + gid + 3 * span) % 5; ++n) {
                    stats.CountWrong(day, gid, span, false);
                }
                for (unsigned int n = 0; n < (day + 3 * gid + 2 * span) % 6; ++n) {
                    stats.CountWrong(day, gid, span, true);
                }
                // The remainder keeps the points within 0 to 150. Reading turns points above 1260
                // into 0, so larger values would not survive the round trip.
                stats.AddPoints(day, gid, span,
                                static_cast<int>((day * 11 + gid * 13 + span) % 151));
            }
        }
    }
    ASSERT_TRUE(stats.Write(L"all.sta"));
    // The target already holds other results, so reading has to replace them; adding to them or
    // skipping zeros would fail the comparison.
    CProfileStats loaded = SomeResults();
    ASSERT_TRUE(loaded.Read(L"all.sta"));
    EXPECT_EQ(StoredOf(loaded), StoredOf(stats));
}

TEST(ProfileStatsFile, WriteReplacesAnExistingFile)
{
    CTempWorkingFolder folder;
    // The old file is 100 lines longer than a full one, so writing over its start without dropping
    // the rest would leave a visible tail.
    folder.Write("old.sta", FileOf(std::vector<std::string>(kLines + 100, "9")));
    ASSERT_TRUE(CProfileStats().Write(L"old.sta"));
    EXPECT_EQ(ReadBytes(folder.Root() / "old.sta"), FileOf(ZeroLines()));
}

struct SLineCase {
    unsigned int value;  // 0..4: fwdCorrect, bwdCorrect, fwdWrong, bwdWrong, points
    const char* text;
    int expected;
    const char* why;
};

class ProfileStatsLine : public testing::TestWithParam<SLineCase> {};

// Puts one text into an otherwise zero file and reads it back. The group starts at 5 * 864 = 4320,
// so a case for points (value 4) changes the line at index 4324.
TEST_P(ProfileStatsLine, LoadsAs)
{
    const SLineCase& c = GetParam();
    CTempWorkingFolder folder;
    std::vector<std::string> lines = ZeroLines();
    lines[GroupLine(8, 6, 4) + c.value] = c.text;
    folder.Write("line.sta", FileOf(lines));
    CProfileStats stats;
    ASSERT_TRUE(stats.Read(L"line.sta"));
    EXPECT_EQ(StoredOf(stats)[c.value][8][6][4], c.expected) << c.why;
}

// Points outside 0 to 1260 become 0 and are not moved to the nearest limit, while counts keep
// their sign and stop at the limits of int. Text is read as a decimal number up to the first
// character that doesn't fit, and a line that doesn't start with a number gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStatsLine,
    testing::Values(SLineCase{4, "1261", 0, "one more point than a span can earn"},
                    SLineCase{4, "1260", 1260, "the most a span can earn: 10 rounds of 9 x 14"},
                    SLineCase{4, "151", 151, "more than one round can earn"},
                    SLineCase{4, "-4", 0, "negative points"},
                    SLineCase{4, "-1", 0, "just below no points"},
                    SLineCase{0, "-4", -4, "counts are taken as they are"},
                    SLineCase{3, "151", 151, "only points are limited"},
                    SLineCase{1, "  +17", 17, "leading blanks and a plus sign"},
                    SLineCase{2, "\t-3", -3, "a tab before a minus sign"},
                    SLineCase{0, "12 apples", 12, "the number at the start of the line"},
                    SLineCase{0, "apples", 0, "no number"}, SLineCase{0, "", 0, "an empty line"},
                    SLineCase{0, "- 5", 0, "a sign must be followed by a digit"},
                    SLineCase{0, "3.9", 3, "decimal integers only"},
                    SLineCase{0, "0x1F", 0, "not hexadecimal"},
                    SLineCase{0, "99999999999", INT_MAX, "too large for an int"},
                    SLineCase{0, "-99999999999", INT_MIN, "too small for an int"}));

struct SShortFileCase {
    const char* bytes;
    int repeated;        // every count after the lines in the file
    int repeatedPoints;  // every points value after them
    const char* why;
};

class ProfileStatsShortFile : public testing::TestWithParam<SShortFileCase> {};

// Each file has seven lines of numbers: five fill the group of span 0, the sixth is the forward
// right count of span 1 and the seventh its backward right count. What follows is therefore first
// seen in the forward wrong count of span 1.
TEST_P(ProfileStatsShortFile, MissingLinesRepeatTheLastOneRead)
{
    const SShortFileCase& c = GetParam();
    CTempWorkingFolder folder;
    folder.Write("short.sta", c.bytes);
    // Starts from a store with results so that anything surviving the read would show.
    CProfileStats stats = SomeResults();
    ASSERT_TRUE(stats.Read(L"short.sta"));

    // The file holds 1..6 and then its last line: the first group and part of the second.
    EXPECT_EQ(stats.FwdCorrect()[0][0][0], 1) << c.why;
    EXPECT_EQ(stats.Points()[0][0][0], 5) << c.why;
    EXPECT_EQ(stats.FwdCorrect()[0][0][1], 6) << c.why;
    EXPECT_EQ(stats.FwdWrong()[0][0][1], c.repeated) << c.why;
    EXPECT_EQ(stats.Points()[0][0][1], c.repeatedPoints) << c.why;
    EXPECT_EQ(stats.BwdWrong()[24][9][9], c.repeated) << c.why;
    // This is the very last line of a full file, so the repetition has to reach the end and not
    // just the rest of the group it started in.
    EXPECT_EQ(stats.Points()[24][9][9], c.repeatedPoints) << c.why;
    // Nothing of the store before the read is left.
    EXPECT_EQ(stats.FwdCorrect()[0][1][3], c.repeated) << c.why;
}

// The byte-order mark is a string literal of its own because a hex escape takes in as many hex
// digits as follow it; written in one piece, the digit 1 would become part of the last escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStatsShortFile,
    testing::Values(
        SShortFileCase{"\xEF\xBB\xBF"
                       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7",
                       7, 7, "the last line repeats"},
        SShortFileCase{"\xEF\xBB\xBF"
                       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n2000",
                       2000, 0, "a repeated number too large for points is limited afterwards"},
        SShortFileCase{"\xEF\xBB\xBF"
                       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n",
                       0, 0, "a final line end is followed by an empty line, which reads as 0"},
        SShortFileCase{"1\n2\n3\n4\n5\n6\n8", 8, 8, "no byte-order mark and LF line ends"}));

TEST(ProfileStatsFile, EmptyFileLoadsAsAllZero)
{
    CTempWorkingFolder folder;
    folder.Write("empty.sta", "");
    CProfileStats stats = SomeResults();
    // An empty file counts as a successful read, unlike a missing one: it clears the earlier
    // results to zero.
    EXPECT_TRUE(stats.Read(L"empty.sta"));
    EXPECT_EQ(StoredOf(stats), StoredOf(CProfileStats()));
}

TEST(ProfileStatsFile, FileThatCannotBeOpenedLeavesTheTables)
{
    CTempWorkingFolder folder;
    // A folder with the file's name is a different failure from a missing name: on POSIX systems a
    // folder can be opened for reading, and the error comes when its bytes are read.
    folder.MakeFolder("folder.sta");
    CProfileStats stats = SomeResults();
    EXPECT_FALSE(stats.Read(L"missing.sta"));
    EXPECT_FALSE(stats.Read(L"folder.sta"));
    EXPECT_EQ(StoredOf(stats), StoredOf(SomeResults()));
}

TEST(ProfileStatsFile, AnyIntSurvivesARewriteButPointsOutOfRangeBecomeZero)
{
    CTempWorkingFolder folder;
    std::vector<std::string> lines = ZeroLines();
    // The same number, -4, stands in a count and in the points of this group. The count must be
    // written back as -4, the points as 0.
    lines[GroupLine(3, 3, 3)] = "-4";
    lines[GroupLine(3, 3, 3) + 1] = "2147483647";
    lines[GroupLine(3, 3, 3) + 2] = "-2147483648";
    lines[GroupLine(3, 3, 3) + 3] = "1000";
    lines[GroupLine(3, 3, 3) + 4] = "-4";
    // Valid points in the next group, to show that correcting one value leaves its neighbours
    // alone.
    lines[GroupLine(3, 3, 4) + 4] = "150";
    folder.Write("damaged.sta", FileOf(lines));
    CProfileStats stats;
    ASSERT_TRUE(stats.Read(L"damaged.sta"));
    ASSERT_TRUE(stats.Write(L"damaged.sta"));
    // After reading and writing, this is the one line of the file that may differ from what was
    // put in.
    lines[GroupLine(3, 3, 3) + 4] = "0";
    EXPECT_EQ(ReadBytes(folder.Root() / "damaged.sta"), FileOf(lines));
}

// The POSIX calls with one of them failing as on a full or broken disk.
class CFailingFileOps : public platform::CPosixFileOps {
public:
    enum class Failing { None, Write, Sync, Rename, Read };
    explicit CFailingFileOps(Failing what) : failing(what) {}

    // The write failure shows only when saving takes at least two calls, because the first one
    // goes through.
    ssize_t Write(int fd, const void* buffer, size_t size) override
    {
        // The first buffer gets through, so the temporary file has been started.
        if (failing == Failing::Write && ++writes > 1) return Fail(ENOSPC);
        return CPosixFileOps::Write(fd, buffer, size);
    }
    ssize_t Read(int fd, void* buffer, size_t size) override
    {
        // The first read succeeds, so the failure arrives when part of the file has already been
        // handed over. The counter moves only in the Read case, since && stops at the first false
        // condition.
        if (failing == Failing::Read && ++reads > 1) return Fail(EIO);
        return CPosixFileOps::Read(fd, buffer, size);
    }
    int Sync(int fd) override
    {
        if (failing == Failing::Sync) return Fail(EIO);
        return CPosixFileOps::Sync(fd);
    }
    // Refuses before anything is moved, so both names are still as they were when the caller sees
    // the error.
    int Rename(const fs::path& from, const fs::path& to) override
    {
        if (failing == Failing::Rename) return Fail(EACCES);
        return CPosixFileOps::Rename(from, to);
    }

private:
    // Reports an error the way the POSIX calls do, with the reason in errno and -1 as the result.
    static int Fail(int error)
    {
        errno = error;
        return -1;
    }

    Failing failing;
    // The counters run for the lifetime of the object and not per file, so a test needs a fresh
    // object to get its one successful call.
    int writes = 0;
    int reads = 0;
};

struct SFailedWriteCase {
    CFailingFileOps::Failing failing;
    const char* why;
};

class ProfileStatsFailedWrite : public testing::TestWithParam<SFailedWriteCase> {};

TEST_P(ProfileStatsFailedWrite, KeepsTheOldFileByteForByte)
{
    CTempWorkingFolder folder;
    // A full file of threes differs from what SomeResults would write, so even a partly replaced
    // file shows.
    const std::string old = FileOf(std::vector<std::string>(kLines, "3"));
    folder.Write("profiles/anna.sta", old);
    CFailingFileOps files(GetParam().failing);
    platform::SServices replacement;
    replacement.files = &files;
    // Declared after the file calls it refers to, so it is destroyed before them and the
    // replacement is never in force with a dangling pointer.
    const platform::CScopedServices scope(replacement);

    EXPECT_FALSE(SomeResults().Write(L"profiles\\anna.sta")) << GetParam().why;
    EXPECT_EQ(ReadBytes(folder.Root() / "profiles/anna.sta"), old) << GetParam().why;
    // A failed save must also clean up after itself and leave no temporary file beside the old
    // one.
    EXPECT_FALSE(fs::exists(folder.Root() / "profiles/anna.sta.tmp")) << GetParam().why;
}

// The cases stop a save at successive steps: while the temporary file is being filled, when it is
// synced, and when it should take the old file's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStatsFailedWrite,
    testing::Values(SFailedWriteCase{CFailingFileOps::Failing::Write, "the disk fills up"},
                    SFailedWriteCase{CFailingFileOps::Failing::Sync, "the data never reaches it"},
                    SFailedWriteCase{CFailingFileOps::Failing::Rename, "the rename is refused"}));

TEST(ProfileStatsFile, WriteIntoAMissingFolderFailsAndCreatesNothing)
{
    CTempWorkingFolder folder;
    EXPECT_FALSE(SomeResults().Write(L"nobody\\anna.sta"));
    EXPECT_FALSE(fs::exists(folder.Root() / "nobody"));
}

TEST(ProfileStatsFile, WriteIntoAReadOnlyFolderKeepsTheOldFile)
{
    // Permission bits don't hold root back, so the write would succeed and the test would fail for
    // no fault of the store.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    CTempWorkingFolder folder;
    const std::string old = FileOf(ZeroLines());
    folder.Write("locked/anna.sta", old);
    // Removing write permission from the folder stops files being created or renamed in it,
    // although anna.sta itself stays writable. A save that wrote straight into the old file would
    // thus still succeed and be caught.
    fs::permissions(folder.Root() / "locked", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_FALSE(SomeResults().Write(L"locked\\anna.sta"));
    // Gives the permission back so that the folder's contents can be deleted again. The check
    // before it is an EXPECT, not an ASSERT, so this line runs even when that check fails.
    fs::permissions(folder.Root() / "locked", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadBytes(folder.Root() / "locked/anna.sta"), old);
}

TEST(ProfileStatsFile, ReadFailingHalfWayLeavesTheTables)
{
    CTempWorkingFolder folder;
    folder.Write("anna.sta", FileOf(std::vector<std::string>(kLines, "3")));
    CFailingFileOps files(CFailingFileOps::Failing::Read);
    platform::SServices replacement;
    replacement.files = &files;
    const platform::CScopedServices scope(replacement);

    // The threes from the first successful read must not show up here: the tables may change only
    // once the whole file has been read.
    CProfileStats stats = SomeResults();
    EXPECT_FALSE(stats.Read(L"anna.sta"));
    EXPECT_EQ(StoredOf(stats), StoredOf(SomeResults()));
}

// --- Summaries -----------------------------------------------------------------------------

TEST(ProfileStatsSummaries, DayAndWeekOfOneGame)
{
    CProfileStats stats;
    // Day 6 of game 4 (week 1).
    stats.CountCorrect(6, 4, 3, false);
    stats.CountCorrect(6, 4, 3, false);
    stats.CountCorrect(6, 4, 5, false);
    stats.CountCorrect(6, 4, 2, true);
    stats.CountWrong(6, 4, 7, false);  // a wrong answer is no maximum
    stats.CountWrong(6, 4, 9, true);
    stats.AddPoints(6, 4, 3, 10);
    stats.AddPoints(6, 4, 5, 5);
    // Day 8 of the same game and week.
    stats.CountCorrect(8, 4, 8, false);
    stats.AddPoints(8, 4, 8, 9);
    stats.ComputeSummaries();

    // Right answers of both directions are added together: 2 + 1 forward and 1 backward make 4.
    EXPECT_EQ(stats.DayCorrect()[6][4], 4.0f);
    EXPECT_EQ(stats.DayWrong()[6][4], 2.0f);
    // The average is points per trial, and wrong answers count as trials: 15 points over 4 + 2
    // answers give 2.5.
    EXPECT_FLOAT_EQ(stats.DayAverage()[6][4], 15.0f / 6.0f);
    EXPECT_EQ(stats.DayMaxForward()[6][4], 5.0f);
    EXPECT_EQ(stats.DayMaxBackward()[6][4], 2.0f);
    // Day 8 was played, but only forward, so its backward maximum stays at -1.
    EXPECT_EQ(stats.DayMaxBackward()[8][4], -1.0f);
    EXPECT_EQ(stats.DayAverage()[7][4], -1.0f);  // not played that day

    EXPECT_EQ(stats.WeekPoints()[1][4], 24.0f);
    EXPECT_EQ(stats.WeekTrials()[1][4], 7.0f);
    // The week divides its total points by its total trials, (15 + 9) / (6 + 1). The mean of the
    // two day averages, 2.5 and 9, would be 5.75 and is not what is expected.
    EXPECT_FLOAT_EQ(stats.WeekAverage()[1][4], 24.0f / 7.0f);
    EXPECT_EQ(stats.WeekMaxForward()[1][4], 8.0f);
    EXPECT_EQ(stats.WeekMaxBackward()[1][4], 2.0f);
    EXPECT_EQ(stats.WeekAverage()[0][4], -1.0f);
    EXPECT_EQ(stats.WeekAverage()[1][3], -1.0f);
}

struct SWeekCase {
    unsigned int day;
    unsigned int week;
    const char* why;
};

class ProfileStatsWeek : public testing::TestWithParam<SWeekCase> {};

// One answer worth 6 points is given on a single day, and each week is then checked, so a result
// counted in two weeks fails just like one in the wrong week.
TEST_P(ProfileStatsWeek, DayBelongsToItsWeek)
{
    const SWeekCase& c = GetParam();
    CProfileStats stats;
    stats.CountCorrect(c.day, 1, 4, true);
    stats.AddPoints(c.day, 1, 4, 6);
    stats.ComputeSummaries();
    for (unsigned int week = 0; week < CProfileStats::kWeeks; ++week) {
        const bool own = week == c.week;
        EXPECT_EQ(stats.WeekPoints()[week][1], own ? 6.0f : 0.0f) << c.why << ", week " << week;
        EXPECT_EQ(stats.WeekAverage()[week][1], own ? 6.0f : -1.0f) << c.why << ", week " << week;
        EXPECT_EQ(stats.WeekMaxBackward()[week][1], own ? 4.0f : -1.0f)
            << c.why << ", week " << week;
    }
}

// Weeks are groups of five days, so the cases sit on the edges: days 0 and 4 fall in week 0, day 5
// starts week 1, and 24 / 5 gives week 4.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileStatsWeek,
                         testing::Values(SWeekCase{0, 0, "the first day"},
                                         SWeekCase{4, 0, "the last day of the first week"},
                                         SWeekCase{5, 1, "the first day of the second week"},
                                         SWeekCase{24, 4, "the last day"}));

struct SOddDayCase {
    int fwdWrong;
    int bwdWrong;
    int fwdCorrect;  // from the file, so it may be negative
    int points;
    float average;
    float maxForward;
    const char* why;
};

class ProfileStatsOddDay : public testing::TestWithParam<SOddDayCase> {};

TEST_P(ProfileStatsOddDay, Summaries)
{
    const SOddDayCase& c = GetParam();
    CTempWorkingFolder folder;
    std::vector<std::string> lines = ZeroLines();
    // The line at offset 1, the backward right count, is left at zero, which is why the backward
    // maximum is expected to be -1 in each case.
    lines[GroupLine(9, 2, 6)] = std::to_string(c.fwdCorrect);
    lines[GroupLine(9, 2, 6) + 2] = std::to_string(c.fwdWrong);
    lines[GroupLine(9, 2, 6) + 3] = std::to_string(c.bwdWrong);
    lines[GroupLine(9, 2, 6) + 4] = std::to_string(c.points);
    folder.Write("odd.sta", FileOf(lines));
    CProfileStats stats;
    ASSERT_TRUE(stats.Read(L"odd.sta"));
    stats.ComputeSummaries();
    EXPECT_FLOAT_EQ(stats.DayAverage()[9][2], c.average) << c.why;
    EXPECT_EQ(stats.DayMaxForward()[9][2], c.maxForward) << c.why;
    EXPECT_EQ(stats.DayMaxBackward()[9][2], -1.0f) << c.why;
    EXPECT_EQ(stats.DayWrong()[9][2], static_cast<float>(c.fwdWrong + c.bwdWrong)) << c.why;
    // Day 9 is the only day with results in week 1, so the week must give the same average and
    // maximum as the day.
    EXPECT_FLOAT_EQ(stats.WeekAverage()[1][2], c.average) << c.why;
    EXPECT_EQ(stats.WeekMaxForward()[1][2], c.maxForward) << c.why;
}

// An average needs a positive number of trials. With 2 + 2 wrong answers and 3 points it is 3 / 4
// = 0.75; with counts of -4 and 3 the sum is -1, so the result is -1 for no average. The maximum
// likewise needs a count above zero at the span.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStatsOddDay,
    testing::Values(
        SOddDayCase{2, 1, 0, 0, 0.0f, -1.0f, "only wrong answers and no points: average 0"},
        SOddDayCase{2, 2, 0, 3, 0.75f, -1.0f, "only wrong answers with points"},
        SOddDayCase{0, 0, 0, 20, -1.0f, -1.0f, "points without a trial are no average"},
        SOddDayCase{0, 3, -4, 0, -1.0f, -1.0f, "a negative count from the file: no trial"},
        SOddDayCase{1, 0, 1, 0, 0.0f, 6.0f, "one right, one wrong, no points"}));

TEST(ProfileStatsSummaries, ComputingTwiceGivesTheSameTables)
{
    CProfileStats stats = SomeResults();
    stats.ComputeSummaries();
    const std::vector<DayTable> days = DaySummariesOf(stats);
    const std::vector<WeekTable> weeks = WeekSummariesOf(stats);
    // A second run that added to the old sums without clearing them would double the totals.
    stats.ComputeSummaries();
    EXPECT_EQ(DaySummariesOf(stats), days);
    EXPECT_EQ(WeekSummariesOf(stats), weeks);
}

TEST(ProfileStatsSummaries, PlayingBetweenComputationsChangesOnlyThatDayAndWeek)
{
    CProfileStats stats = SomeResults();
    stats.ComputeSummaries();
    const std::vector<DayTable> days = DaySummariesOf(stats);
    const std::vector<WeekTable> weeks = WeekSummariesOf(stats);

    // A play of game 5 on day 13, the week of its day 12 results.
    stats.CountCorrect(13, 5, 4, false);
    stats.CountCorrect(13, 5, 2, true);
    stats.CountWrong(13, 5, 5, false);
    stats.AddPoints(13, 5, 4, 12);
    // On day 13, gid 5 goes from nothing to 2 right, 1 wrong, an average of 12 / 3 = 4 and maxima
    // of 4 and 2, so all five day tables must change there.
    stats.ComputeSummaries();

    const std::vector<DayTable> daysAfter = DaySummariesOf(stats);
    const std::vector<WeekTable> weeksAfter = WeekSummariesOf(stats);
    for (size_t table = 0; table < days.size(); ++table) {
        for (unsigned int day = 0; day < CProfileStats::kDays; ++day) {
            for (unsigned int gid = 0; gid < CProfileStats::kGameSlots; ++gid) {
                const bool played = day == 13 && gid == 5;
                // Compares whether a value changed with whether it should have, so the check fails
                // both for a missing change and for one in an entry that wasn't played.
                EXPECT_EQ(daysAfter[table][day][gid] != days[table][day][gid], played)
                    << "day table " << table << " [" << day << "][" << gid << "]";
            }
        }
    }
    for (size_t table = 0; table < weeks.size(); ++table) {
        for (unsigned int week = 0; week < CProfileStats::kWeeks; ++week) {
            for (unsigned int gid = 0; gid < CProfileStats::kGameSlots; ++gid) {
                const bool played = week == 2 && gid == 5;
                // Day 12 already had a right backward answer at span 6, above this play's 2.
                const bool unchanged = played && table == 4;
                // For week 2 the points go from 40 to 52, the trials from 2 to 5, the average from
                // 20 to 10.4 and the forward maximum from -1 to 4. The backward maximum stays at
                // 6, the one exception.
                EXPECT_EQ(weeksAfter[table][week][gid] != weeks[table][week][gid],
                          played && !unchanged)
                    << "week table " << table << " [" << week << "][" << gid << "]";
            }
        }
    }
}

}  // namespace
