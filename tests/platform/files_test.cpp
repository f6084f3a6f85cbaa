/*
 * Checks wildcard matching, path conversion, the basic file operations and the folder lock. The
 * file tests use relative paths with backslashes, which are resolved in the temporary working
 * folder, so that object has to live as long as the paths are used.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "fakes/temp_folder.h"
#include "platform/file_ops.h"
#include "platform/files.h"

namespace {

// One pattern and name with the expected answer, and the rule it shows for the failure message.
struct SWildcardCase {
    const wchar_t* pattern;
    const wchar_t* name;
    bool matches;
    const char* why;
};

class Wildcards : public testing::TestWithParam<SWildcardCase> {};

TEST_P(Wildcards, MatchLikeTheDesktopDirectorySearch)
{
    EXPECT_EQ(platform::WildcardMatch(GetParam().pattern, GetParam().name), GetParam().matches)
        << GetParam().why;
}

// In "xxaxxbxb" the first b after the a is not the end of the name. The matcher must go back and
// let the second star take "xxbx", so that the last b ends both.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wildcards,
    testing::Values(SWildcardCase{L"*.wav", L"a1.wav", true, "star before an ending"},
                    SWildcardCase{L"a*.wav", L"b1.wav", false, "the letter before the star"},
                    SWildcardCase{L"roundled*.png", L"roundled.png", true, "star matches nothing"},
                    SWildcardCase{L"*.png", L"x.png.bak", false, "the ending must end the name"},
                    SWildcardCase{L"?.txt", L"ab.txt", false, "? is exactly one character"},
                    SWildcardCase{L"*a*b", L"xxaxxbxb", true, "backtracking over stars"},
                    SWildcardCase{L"ROBIN.PRO", L"robin.pro", true, "letter case is ignored"},
                    SWildcardCase{L"\u00c5sa.pro", L"\u00e5sa.pro", true, "also for \u00e5"},
                    SWildcardCase{L"*", L"", true, "star matches the empty name"}));

// The answer has the spelling found on disk, whether or not the request already matched it.
TEST(Files, BackslashPathsFindFilesWhateverTheirLetterCase)
{
    CTempWorkingFolder folder;
    folder.Write("gfx/Buttons/Stop.png", "png");
    EXPECT_EQ(platform::NativePath(L"gfx\\buttons\\stop.png"), "gfx/Buttons/Stop.png");
    EXPECT_EQ(platform::NativePath(L"gfx\\Buttons\\Stop.png"), "gfx/Buttons/Stop.png");
    // A file that does not exist yet keeps the path as written, so it can be created there.
    EXPECT_EQ(platform::NativePath(L"gfx\\new\\file.txt"), "gfx/new/file.txt");
}

TEST(Files, CreateCopyAndDelete)
{
    CTempWorkingFolder folder;
    folder.Write("a.pro", "old");
    EXPECT_TRUE(platform::CreateFolder(L"export"));
    EXPECT_FALSE(platform::CreateFolder(L"export"));  // already there
    // The last argument true means that an existing target is kept and the call answers false.
    // With false the target is replaced.
    EXPECT_TRUE(platform::CopyFileTo(L"a.pro", L"export\\a.pro", true));
    folder.Write("a.pro", "new");
    EXPECT_FALSE(platform::CopyFileTo(L"a.pro", L"export\\a.pro", true));  // kept
    std::string content;
    // Reading the content proves that the refused copy left the target untouched, which its answer
    // alone would not.
    std::getline(std::ifstream(folder.Root() / "export/a.pro"), content);
    EXPECT_EQ(content, "old");
    EXPECT_TRUE(platform::CopyFileTo(L"a.pro", L"export\\a.pro", false));
    std::getline(std::ifstream(folder.Root() / "export/a.pro"), content);
    EXPECT_EQ(content, "new");
    EXPECT_FALSE(platform::CopyFileTo(L"missing.pro", L"export\\m.pro", false));

    EXPECT_TRUE(platform::DeleteFileAt(L"export\\a.pro"));
    EXPECT_FALSE(platform::DeleteFileAt(L"export\\a.pro"));
    EXPECT_FALSE(platform::DeleteFileAt(L"export"));  // folders are not files
    EXPECT_TRUE(platform::Exists(L"export"));
}

}  // namespace

namespace {

TEST(FolderLock, OneHolderAtATime)
{
    CTempWorkingFolder folder;
    // Two levels are missing, so Lock has to create the parent as well.
    const std::filesystem::path profiles = folder.Root() / "new" / "profiles";
    {
        platform::CFolderLock first;
        ASSERT_TRUE(first.Lock(profiles)) << "the folder is made when missing";
        platform::CFolderLock second;
        EXPECT_FALSE(second.Lock(profiles)) << "held by the first";
        EXPECT_FALSE(second.Held());
    }
    platform::CFolderLock again;
    EXPECT_TRUE(again.Lock(profiles)) << "released with its holder";
    platform::CFolderLock nowhere;
    // Lock answers true where no lock can be made, so its answer means "not held by another".
    // Held() tells whether there really is a lock.
    EXPECT_TRUE(nowhere.Lock("/proc/no/such/folder")) << "where nothing can be written";
    EXPECT_FALSE(nowhere.Held());
}

}  // namespace
