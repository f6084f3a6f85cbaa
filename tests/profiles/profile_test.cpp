/*
 * Saves, loads, repairs and deletes profiles through real files in a test folder, then compares
 * the fields in memory and the raw lines on disk. The round-trip tests load into a second
 * CProfile, so a value cannot pass just because it was still in memory. A profile's name picks its
 * files, so it is set before Save, Load or DeleteFiles is called; the first flag of those calls
 * covers the .pro record. Time is moved by changing the fixture's clock, and disk errors come from
 * a fake set of file operations that is swapped in for one block.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "fakes/faulty_file_ops.h"
#include "platform/password.h"
#include "platform/text_encoding.h"
#include "profile_fixture.h"
#include "profiles/profile.h"

namespace {

namespace fs = std::filesystem;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own, while the
// parameterised suites below derive from the same fixture separately.
class Profile : public ProfileFolder {};

// Every field set to a value of its own, so a field written to the wrong line shows.
void FillEveryField(CProfile& profile)
{
    // The blank also ends up in the file name, which is why the tests open "Robin .pro" and set
    // the same name, blank included, before loading.
    profile.name = L"Robin ";  // a trailing blank is part of the name
    profile.level = L"3";
    profile.gender = L"F";
    profile.spareText1 = L"spare";
    profile.lastDate = L"11/12/26";
    profile.rewardDate = L"10/12/26";
    for (int day = 0; day < CProfile::kStoredDays; ++day) {
        profile.dayDates[day] = L"d" + std::to_wstring(day);
        profile.dayRewardScore[day] = 1000 + day;
    }
    profile.spareInt = -7;
    // Values start at 10 and 20 so that the same slot differs between the two arrays: slot 6 holds
    // 16 days and span 26. Swapped columns in the record would therefore be noticed.
    for (int gid = 0; gid < CProfile::kGameSlots; ++gid) {
        profile.gameDays[gid] = 10 + gid;
        profile.gameSpan[gid] = 20 + gid;
        profile.gameBackward[gid] = gid % 2;
    }
    profile.rewardPoints = 4321;
    profile.roundsPerDay = 10;
    profile.trainingDays = 20;
    profile.options.showCorrect = 1;
    // One game is switched off and its neighbour left alone; the load check reads slots 4 and 5,
    // so a shift by one line in the options file would show.
    profile.options.gameEnabled[4] = 0;
    profile.stats.AddPoints(3, 2, 4, 99);
}

TEST_F(Profile, EveryFieldSurvivesSaveAndLoad)
{
    CProfile saved;
    FillEveryField(saved);
    ASSERT_TRUE(saved.Save(true, true, true));

    const std::vector<std::string> lines = Lines("data/profiles/Robin .pro");
    // The count follows from the layout: 7 heading lines, 25 days of two lines each (date, score),
    // one spare number, 10 game slots of three lines each, and 3 closing numbers, so 7 + 50 + 1 +
    // 30 + 3 = 91. A new field changes this sum and shifts the indexes used throughout these
    // tests.
    ASSERT_EQ(lines.size(), 91u);
    EXPECT_EQ(lines[0], "Robin ");
    EXPECT_EQ(lines[7], "d0");
    EXPECT_EQ(lines[8], "1000");
    EXPECT_EQ(lines[57], "-7");
    // Game slots start at index 58 and take three lines each, so slot 6 starts at 58 + 18 = 76.
    // FillEveryField gave it 10 + 6 = 16 days.
    EXPECT_EQ(lines[58 + 3 * 6], "16");  // gameDays[6]
    EXPECT_EQ(lines[88], "4321");
    EXPECT_EQ(lines[90], "20");
    EXPECT_EQ(Lines("data/profiles/Robin .opt").size(), 18u);

    CProfile loaded;
    // The name is an input to Load, not a result of it: it has to match the saved name exactly,
    // trailing blank included, for the right file to be found.
    loaded.name = L"Robin ";
    loaded.Load(true, true, true);
    EXPECT_EQ(loaded.level, L"3");
    EXPECT_EQ(loaded.gender, L"F");
    EXPECT_EQ(loaded.spareText1, L"spare");
    EXPECT_EQ(loaded.lastDate, L"11/12/26");
    EXPECT_EQ(loaded.rewardDate, L"10/12/26");
    for (int day = 0; day < CProfile::kStoredDays; ++day) {
        EXPECT_EQ(loaded.dayDates[day], L"d" + std::to_wstring(day));
        EXPECT_EQ(loaded.dayRewardScore[day], 1000 + day);
    }
    EXPECT_EQ(loaded.spareInt, -7);
    for (int gid = 0; gid < CProfile::kGameSlots; ++gid) {
        EXPECT_EQ(loaded.gameDays[gid], 10 + gid);
        EXPECT_EQ(loaded.gameSpan[gid], 20 + gid);
        EXPECT_EQ(loaded.gameBackward[gid], gid % 2);
    }
    EXPECT_EQ(loaded.rewardPoints, 4321);
    EXPECT_EQ(loaded.roundsPerDay, 10);
    EXPECT_EQ(loaded.trainingDays, 20);
    EXPECT_EQ(loaded.options.showCorrect, 1);
    EXPECT_EQ(loaded.options.gameEnabled[4], 0);
    EXPECT_EQ(loaded.options.gameEnabled[5], 1);
}

TEST_F(Profile, ACopyUnderAnotherNameIsItsOwnProfile)
{
    CProfile robin;
    robin.name = L"Robin";
    robin.rewardPoints = 100;
    ASSERT_TRUE(robin.Save(true, true, true));
    // All three files are copied byte for byte, so the copied record still has "Robin" on its
    // first line. Load has to ignore that line for the name to remain Robin2.
    for (const char* ext : {".pro", ".opt", ".sta"}) {
        fs::copy_file(folder.Root() / ("data/profiles/Robin" + std::string(ext)),
                      folder.Root() / ("data/profiles/Robin2" + std::string(ext)));
    }
    const std::string robinBefore = ReadBytes("data/profiles/Robin.pro");

    // As the login screen loads the entry "Robin2": the file's name is the profile's name,
    // whatever its line 1 says, and its saves go to its own files.
    CProfile copy;
    copy.name = L"Robin2";
    copy.Load(true, true, true);
    EXPECT_EQ(copy.name, L"Robin2");
    EXPECT_EQ(copy.rewardPoints, 100);
    copy.rewardPoints += 100;
    ASSERT_TRUE(copy.Save(true, true, true));
    // Compares whole files instead of single fields, so a save that went to the old name by
    // mistake would show even if it changed just one number.
    EXPECT_EQ(ReadBytes("data/profiles/Robin.pro"), robinBefore) << "Robin's record untouched";
    const std::vector<std::string> lines = Lines("data/profiles/Robin2.pro");
    ASSERT_EQ(lines.size(), 91u);
    EXPECT_EQ(lines[0], "Robin2") << "line 1 follows the file's name at the next save";
    EXPECT_EQ(lines[88], "200");
}

// Two copies of the program saving the same profile at the same time (the folder lock keeps
// them apart in the program; this is what is left should it ever be bypassed): each writes its
// own temporary file, so every file read in between is one copy's whole file.
TEST_F(Profile, TwoProcessesSavingTheSameProfileNeverTearAFile)
{
    CProfile setUp;
    setUp.name = L"Robin";
    ASSERT_TRUE(setUp.Save(true, true, true));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CProfile other;
        other.name = L"Robin";
        for (int i = 0; i < 150; ++i) {
            // The two processes write values of different lengths, six digits here and at most
            // three in the parent, so their files differ in size as well as in content.
            other.rewardPoints = 100000 + i;
            other.Save(true, true, true);
        }
        // Leaves at once, without returning into the test runner or running destructors and exit
        // handlers. Otherwise the child would carry on with the remaining tests and clean up a
        // folder that the parent is still using.
        _exit(0);
    }
    CProfile mine;
    mine.name = L"Robin";
    int torn = 0;
    for (int i = 0; i < 150; ++i) {
        mine.rewardPoints = i;
        mine.Save(true, true, true);
        const std::vector<std::string> lines = Lines("data/profiles/Robin.pro");
        // A read counts as torn unless it has all 91 lines and the right first line. Either
        // process's version is accepted, since the other one may have replaced the file between
        // this save and the read.
        torn += lines.size() == 91u && lines[0] == "Robin" ? 0 : 1;
    }
    int status = 0;
    // Waiting for the child comes before the folder is listed, because a temporary file of a save
    // still under way would otherwise be taken for a leftover.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(Lines("data/profiles/Robin.pro").size(), 91u);
    EXPECT_EQ(Lines("data/profiles/Robin.sta").size(), CProfileStats::kFileLines);
    for (const auto& entry : fs::directory_iterator(folder.Root() / "data/profiles")) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

// A .pro file of the given lines: line 3 is the level, lines 90 and 91 only when given.
std::string RecordFile(const std::string& level, const char* line90, const char* line91)
{
    // Starts with a UTF-8 byte-order mark and has an empty second line, the place of the password.
    // The password test relies on these exact offsets: the mark takes bytes 0 to 2, "Old" bytes 3
    // to 5, and the first line end bytes 6 and 7.
    std::string file = "\xEF\xBB\xBFOld\r\n\r\n" + level + "\r\nM\r\n1\r\n-\r\n-\r\n";
    for (int line = 8; line <= 89; ++line) file += (line % 2 ? "3" : "-") + std::string("\r\n");
    if (line90) file += std::string(line90) + "\r\n";
    if (line91) file += std::string(line91) + "\r\n";
    return file;
}

// Null for both last lines makes a record of 89 lines; a string is written as it stands, so
// out-of-range values reach Load unchanged.
struct SRecordCase {
    const char* level;
    const char* line90;
    const char* line91;
    int roundsPerDay;
    int trainingDays;
    const char* why;
};

// The fixture base already is a gtest test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second test base.
class RecordRepair : public ProfileFolder, public testing::WithParamInterface<SRecordCase> {};

TEST_P(RecordRepair, RoundsAndDaysAreRepairedOnLoad)
{
    const SRecordCase& c = GetParam();
    folder.Write("data/profiles/Old.pro", RecordFile(c.level, c.line90, c.line91));
    CProfile profile;
    // Must run before the name is set, because it leaves the profile named Visitor. Its values are
    // what the 89-line case expects to find again after the load.
    profile.WriteBuiltInProfiles();  // 9 rounds and 25 days in memory, as after start-up
    profile.name = L"Old";
    profile.Load(true, false, false);
    EXPECT_EQ(profile.roundsPerDay, c.roundsPerDay) << c.why;
    EXPECT_EQ(profile.trainingDays, c.trainingDays) << c.why;
    EXPECT_EQ(profile.rewardPoints, 3) << c.why;
}

// Rounds and days are repaired independently: with level 3, "12" and "20", the rounds become 10
// while the 20 days stay. With level 2, "10" and "26", the rounds stay 10 and the days become 25.
// The accepted 10 in that last case shows that a valid count is not forced to follow the level.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordRepair,
    testing::Values(SRecordCase{"2", nullptr, nullptr, 9, 25, "89 lines keep what is in memory"},
                    SRecordCase{"3", "12", "20", 10, 20,
                                "12 rounds are out of range: level 3 gives 10"},
                    SRecordCase{"1", "0", "15", 8, 15, "0 rounds: level 1 gives 8"},
                    SRecordCase{"x", "7", "25", 10, 25, "any other level gives 10"},
                    SRecordCase{"2", "9", "7", 9, 25, "7 days are out of range: 25"},
                    SRecordCase{"2", "9", "18", 9, 18, "18 days stay, though not a whole week"},
                    SRecordCase{"2", "10", "26", 10, 25, "26 days are out of range"}));

// The file stops after nine lines, the last being day 0's score of 17. Numbers missing after that
// point all come out as 17, down to the reward points, while missing texts leave the field as it
// was before the load.
TEST_F(Profile, AShortFileRepeatsItsLastNumberAndKeepsLaterTexts)
{
    folder.Write("data/profiles/Cut.pro",
                 "Cut\r\n\r\n2\r\nM\r\n1\r\nlast\r\nreward\r\nday0\r\n17\r\n");
    CProfile profile;
    // Set before the load, as a marker: day 3's date lies beyond the end of the file, so finding
    // "kept" afterwards proves that Load did not clear it.
    profile.dayDates[3] = L"kept";
    profile.name = L"Cut";
    profile.Load(true, false, false);
    EXPECT_EQ(profile.dayDates[0], L"day0");
    EXPECT_EQ(profile.dayRewardScore[0], 17);
    EXPECT_EQ(profile.dayRewardScore[24], 17);
    EXPECT_EQ(profile.dayDates[3], L"kept");
    EXPECT_EQ(profile.gameSpan[9], 17);
    EXPECT_EQ(profile.rewardPoints, 17);
}

// Day numbers count from 1 here, and dayDates is indexed by that number. A new calendar day is not
// enough to advance: after day 2 begins, the highest finished day is still 1, so later dates leave
// the current day at 2.
TEST_F(Profile, NewDayAdvancesOncePerCalendarDayAndStopsAtTheEnd)
{
    CProfile profile;
    profile.CheckNewDay();
    EXPECT_EQ(profile.CurrentDay(), 1);
    const std::wstring day1 = CProfile::TodayText();
    EXPECT_EQ(profile.dayDates[1], day1);

    // Three games finished; starting again the same day changes nothing.
    profile.gameDays[1] = profile.gameDays[2] = profile.gameDays[3] = 1;
    profile.CheckNewDay();
    EXPECT_EQ(profile.CurrentDay(), 1);

    // Moves the fixture's clock, which TodayText also follows; the test never waits for or depends
    // on the real date.
    services.clock.unixSeconds += kOneDay;
    profile.CheckNewDay();
    EXPECT_EQ(profile.CurrentDay(), 2);
    EXPECT_NE(profile.dayDates[2], day1);
    EXPECT_EQ(profile.dayDates[2], CProfile::TodayText());
    EXPECT_EQ(profile.lastDate, CProfile::TodayText());

    // Three calendar days without a finished game still make only one more training day.
    services.clock.unixSeconds += 3 * kOneDay;
    profile.CheckNewDay();
    EXPECT_EQ(profile.CurrentDay(), 2);

    // The last day of a 15-day training: no date is recorded past it.
    profile.trainingDays = 15;
    profile.gameDays[5] = 15;
    services.clock.unixSeconds += kOneDay;
    // A marker in day 15's own slot: had the call recorded today's date there, the "-" would be
    // gone.
    profile.dayDates[15] = L"-";
    profile.CheckNewDay();
    EXPECT_EQ(profile.CurrentDay(), 15);
    EXPECT_EQ(profile.dayDates[15], L"-");
    EXPECT_EQ(profile.MaxGameDays(), 15);
    // A count above the 25 stored days is cut to 25, even though this training is set to 15 days;
    // the limit is the storage, not the chosen length.
    profile.gameDays[7] = 40;
    EXPECT_EQ(profile.MaxGameDays(), 25);
}

// The old Guide file holds one line, so finding 91 proves it was replaced and not kept because it
// already existed. Both records take today's date from the fixture's clock.
TEST_F(Profile, BuiltInProfilesAreWrittenAfreshWithTheSameContents)
{
    folder.Write("data/profiles/Guide.pro", "stale");
    CProfile profile;
    profile.WriteBuiltInProfiles();
    EXPECT_EQ(profile.name, L"Visitor");
    for (const char* file : {"data/profiles/Guide.pro", "data/profiles/Visitor.pro"}) {
        const std::vector<std::string> lines = Lines(file);
        ASSERT_EQ(lines.size(), 91u) << file;
        EXPECT_EQ(lines[2], "2") << file;
        EXPECT_EQ(lines[5], platform::ToUtf8(CProfile::TodayText())) << file;  // lastDate
        // Day 1's date is at 7 + 2 * 1 = 9, after the seven heading lines and day 0's pair. Index
        // 58 is game slot 0, which holds the current day.
        EXPECT_EQ(lines[9], lines[5]) << file;                                 // dayDates[1]
        EXPECT_EQ(lines[58], "1") << file;                                     // currentDay
        EXPECT_EQ(lines[89], "9") << file;
    }
    EXPECT_TRUE(fs::exists(folder.Root() / "data/profiles/Guide.opt"));
    EXPECT_TRUE(fs::exists(folder.Root() / "data/profiles/Visitor.sta"));
}

TEST_F(Profile, DeletingRemovesThePictureAndLeavesOtherFiles)
{
    CProfile profile;
    profile.name = L"Sam";
    profile.Save(true, true, true);
    folder.Write("data/profiles/Sam.png", "png");
    folder.Write("data/profiles/Sam.0dp", "kept");
    // Taking the record away first checks that a missing .pro does not stop the deletion of the
    // other files.
    fs::remove(folder.Root() / "data/profiles/Sam.pro");
    profile.DeleteFiles(true, true, true);
    for (const char* gone : {"Sam.pro", "Sam.opt", "Sam.sta", "Sam.png"}) {
        EXPECT_FALSE(fs::exists(folder.Root() / "data/profiles" / gone)) << gone;
    }
    EXPECT_TRUE(fs::exists(folder.Root() / "data/profiles/Sam.0dp"));
}

// The folder text keeps its backslashes even when it begins with a Unix path, yet the directories
// are created with normal separators. USER stands for the documents folder when it is the sole
// content; with a second line it is plain text and the two lines are joined.
TEST_F(Profile, FolderFromPathsFile)
{
    // Documents of a home of the test's own, with no XDG setting.
    setenv("HOME", folder.Root().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder.Root() / "config").c_str(), 1);
    CProfile profile;
    EXPECT_EQ(profile.folder, L"data\\profiles\\");

    folder.Write("data/paths.txt", "USER\r\n");
    profile.ChooseFolder();
    EXPECT_EQ(profile.folder,
              platform::FromUtf8(folder.Root().string()) + L"/Documents\\Tavlora\\");
    EXPECT_TRUE(fs::is_directory(folder.Root() / "Documents/Tavlora"));

    folder.Write("data/paths.txt", "USER\r\nkids\\\r\n");
    profile.ChooseFolder();
    EXPECT_EQ(profile.folder, L"USERkids\\");  // the two lines joined; documents not used

    folder.Write("data/paths.txt", "school\\\r\nclass1\\\r\n");
    // Just the outer folder is prepared; class1 has to be created by ChooseFolder itself.
    folder.MakeFolder("school");
    profile.ChooseFolder();
    EXPECT_EQ(profile.folder, L"school\\class1\\");
    EXPECT_TRUE(fs::is_directory(folder.Root() / "school/class1"));
}

TEST_F(Profile, PasswordsAreStoredAsVerifiersAndOldPlainOnesUpgraded)
{
    CProfile profile;
    profile.name = L"Kim";
    profile.SetPassword(L"Secret1");
    EXPECT_TRUE(platform::IsPasswordVerifier(profile.password));
    EXPECT_TRUE(profile.CheckPassword(L"Secret1"));
    EXPECT_FALSE(profile.CheckPassword(L"secret1"));
    EXPECT_FALSE(profile.CheckPassword(L""));
    profile.Save(true, false, false);
    EXPECT_EQ(Lines("data/profiles/Kim.pro")[1].find("Secret1"), std::string::npos);

    // An earlier version's plain password still opens the profile and becomes a verifier.
    folder.Write("data/profiles/Old.pro", RecordFile("1", "8", "25").replace(6, 2, "\r\nabc"));
    CProfile old;
    old.name = L"Old";
    old.Load(true, false, false);
    // Loading alone leaves the plain text in memory. The check and the save that follow are what
    // put a verifier on disk, and a fresh load then proves that it still accepts the password.
    ASSERT_EQ(old.password, L"abc");
    EXPECT_TRUE(old.CheckPassword(L"abc"));
    EXPECT_FALSE(old.CheckPassword(L"ABC"));
    old.Save(true, false, false);
    const std::string stored = Lines("data/profiles/Old.pro")[1];
    EXPECT_TRUE(stored.starts_with("$argon2id$")) << stored;
    CProfile again;
    again.name = L"Old";
    again.Load(true, false, false);
    EXPECT_TRUE(again.CheckPassword(L"abc"));

    // An empty password removes the protection instead of storing a verifier of an empty text.
    profile.SetPassword(L"");
    EXPECT_FALSE(profile.HasPassword());
}

// The name is a wstring and not a pointer, since some cases are built at run time by repeating a
// character.
struct SNameCase {
    std::wstring name;
    bool valid;
    const char* why;
};

class ProfileNames : public testing::TestWithParam<SNameCase> {};

TEST_P(ProfileNames, OnlyNamesThatAreFileNamesEverywhere)
{
    EXPECT_EQ(CProfile::IsValidName(GetParam().name), GetParam().valid) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileNames,
    testing::Values(
        SNameCase{L"Robin", true, "a plain name"},
        SNameCase{L"Robin ", true, "a trailing blank is kept"},
        SNameCase{L"\u00c5sa \u00d6berg", true, "letters beyond ASCII"},
        SNameCase{L"", false, "no name"}, SNameCase{L"..", false, "the folder above"},
        SNameCase{L".", false, "the folder itself"},
        SNameCase{L"../evil", false, "a path separator"},
        SNameCase{L"a\\b", false, "a Windows path separator"},
        SNameCase{L"what?", false, "a wildcard"},
        SNameCase{L"a:b", false, "a drive or stream colon"},
        SNameCase{L"x<y>z", false, "angle brackets"}, SNameCase{L"say \"hi\"", false, "quotes"},
        SNameCase{L"a|b", false, "a pipe"}, SNameCase{L"tab\there", false, "a control character"},
        SNameCase{L"CON", false, "a device name"},
        SNameCase{L"nul.txt", false, "a device name with an extension"},
        SNameCase{L"Com7", false, "COM1-9 in any letter case"},
        SNameCase{L"LPT1.pro", false, "LPT1-9"},
        SNameCase{L"COM0", false, "COM0 and LPT0 are reserved too"},
        SNameCase{L"lpt\u00b2", false, "and with a superscript digit"},
        SNameCase{L"COM\u00b9.pro", false, "with an extension"},
        SNameCase{L"CONIN$", false, "the console's input"},
        SNameCase{L"conout$.x", false, "and output"},
        SNameCase{L"CON .x", false, "blanks before the extension are dropped"},
        SNameCase{L"nul..txt", false, "so are dots"},
        SNameCase{L"COM10", true, "COM10 is no device"}, SNameCase{L"   ", false, "blanks only"},
        SNameCase{L"a\u200bb", false, "a zero-width space"},
        SNameCase{L"a\u00a0b", false, "a no-break space"},
        SNameCase{L"a\u00adb", false, "a soft hyphen"},
        SNameCase{L"\u200fab", false, "a direction mark"},
        SNameCase{L"\ufeffab", false, "a byte-order mark"},
        SNameCase{L"Robin \U0001F600", true, "a picture character is visible"},
        SNameCase{std::wstring(1, wchar_t(0xD83D)) + L"ab", false, "a lone surrogate"},
        SNameCase{std::wstring(79, L'\u6f22'), true, "79 CJK characters: 237 bytes"},
        SNameCase{std::wstring(80, L'\u6f22'), false,
                  "80 of them leave no room for the extension and the temporary suffix"},
        SNameCase{L"Connie", true, "starting like a device is fine"},
        SNameCase{std::wstring(100, L'a'), true, "100 characters"},
        SNameCase{std::wstring(101, L'a'), false, "101 characters"}));

TEST_F(Profile, AnInvalidNameTouchesNoFile)
{
    folder.Write("data/victim.pro", "keep");
    CProfile profile;
    // Joined to the profile folder, this name would lead to data/victim.pro, the file planted
    // above. Save reports failure, and Load leaves the level at its default of "1".
    profile.name = L"..\\victim";
    EXPECT_FALSE(profile.Save(true, true, true));
    profile.DeleteFiles(true, true, true);
    profile.Load(true, true, true);
    EXPECT_EQ(ReadBytes("data/victim.pro"), "keep");
    EXPECT_EQ(profile.level, L"1");
}

// Matters on file systems that tell letter case apart, where a plain look-up of "robin.pro" would
// miss "Robin.pro". The last check makes sure that a mere beginning of a name does not count.
TEST_F(Profile, ExistsIgnoresLetterCase)
{
    CProfile profile;
    profile.name = L"Robin";
    profile.Save(true, false, false);
    EXPECT_TRUE(profile.Exists(L"robin"));
    EXPECT_TRUE(profile.Exists(L"ROBIN"));
    EXPECT_FALSE(profile.Exists(L"Robi"));
}

struct SFaultCase {
    CFaultyFileOps::Fault fault;
    const char* why;
};

class SaveFaults : public ProfileFolder, public testing::WithParamInterface<SFaultCase> {};

TEST_P(SaveFaults, LeaveTheOldFilesAndNoTemporaryOnes)
{
    CProfile profile;
    profile.name = L"Robin";
    profile.rewardPoints = 1;
    ASSERT_TRUE(profile.Save(true, true, true));
    const std::string oldRecord = ReadBytes("data/profiles/Robin.pro");
    const std::string oldOptions = ReadBytes("data/profiles/Robin.opt");
    const std::string oldStats = ReadBytes("data/profiles/Robin.sta");

    // Declared outside the block so that it outlives the scope holding its address; when the block
    // ends, the normal file operations are back for the checks and the later save.
    CFaultyFileOps faulty;
    faulty.fault = GetParam().fault;
    {
        platform::CScopedServices scope({.files = &faulty});
        // One change for each of the three files, so that any of them being replaced despite the
        // fault would differ from the bytes kept above.
        profile.rewardPoints = 2;
        profile.options.menuMusic = 0;
        profile.stats.AddPoints(1, 2, 3, 4);
        EXPECT_FALSE(profile.Save(true, true, true)) << GetParam().why;
    }
    EXPECT_EQ(ReadBytes("data/profiles/Robin.pro"), oldRecord) << GetParam().why;
    EXPECT_EQ(ReadBytes("data/profiles/Robin.opt"), oldOptions) << GetParam().why;
    EXPECT_EQ(ReadBytes("data/profiles/Robin.sta"), oldStats) << GetParam().why;
    for (const auto& entry : fs::directory_iterator(folder.Root() / "data/profiles")) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path() << " " << GetParam().why;
    }

    // Once the disk works again the next save goes through.
    EXPECT_TRUE(profile.Save(true, true, true));
    CProfile loaded;
    loaded.name = L"Robin";
    loaded.Load(true, false, false);
    EXPECT_EQ(loaded.rewardPoints, 2);
}

// Kept apart from the SaveFaults cases because it makes no claim about what the files contain
// after the failure; it requires that the failure is reported and that saving again succeeds.
TEST_F(Profile, AFolderThatCannotBeSyncedFailsTheSaveAndTheNextOneWritesAgain)
{
    CProfile profile;
    profile.name = L"Robin";
    CFaultyFileOps faulty;
    faulty.fault = CFaultyFileOps::Fault::SyncFolder;
    {
        platform::CScopedServices scope({.files = &faulty});
        EXPECT_FALSE(profile.Save(true, true, true));
    }
    EXPECT_TRUE(profile.Save(true, true, true));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFaults,
    testing::Values(SFaultCase{CFaultyFileOps::Fault::Open, "the temporary file cannot be made"},
                    SFaultCase{CFaultyFileOps::Fault::ShortWriteThenFull, "short write, then full"},
                    SFaultCase{CFaultyFileOps::Fault::NoSpace, "the disk is full"},
                    SFaultCase{CFaultyFileOps::Fault::Sync, "the sync fails"},
                    SFaultCase{CFaultyFileOps::Fault::Close, "the close fails"},
                    SFaultCase{CFaultyFileOps::Fault::Rename, "the rename is refused"}));

// The process number in a temporary file's name decides its fate. Process 1 runs as long as the
// system does, so its file must stay, and a name that merely begins like this profile's belongs to
// someone else.
TEST_F(Profile, OnlyTemporaryFilesNobodyWritesAreRemovedByTheNextSave)
{
    const struct {
        std::string name;
        bool removed;
        const char* why;
    } cases[] = {
        {"Robin.pro.tmp", true, "an earlier version's"},
        {"Robin.pro.4194303.tmp", true, "a process that is gone"},
        {"Robin.pro.1.tmp", false, "a running process's"},
        {"Robin.pro." + std::to_string(getpid()) + ".tmp", true, "this process's own, made afresh"},
        {"Robin.pro.x.tmp", false, "not a process number"},
        {"Robina.pro.4194303.tmp", false, "another profile's"},
    };
    for (const auto& c : cases) folder.Write("data/profiles/" + c.name, "half a profile");
    CProfile profile;
    profile.name = L"Robin";
    EXPECT_TRUE(profile.Save(true, false, false));
    for (const auto& c : cases) {
        EXPECT_EQ(fs::exists(folder.Root() / "data/profiles" / c.name), !c.removed) << c.why;
    }
}

}  // namespace
