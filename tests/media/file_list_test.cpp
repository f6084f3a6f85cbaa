/*
 * Checks file listing, the random helpers and the forced cursor state against a temporary working
 * folder and fake services. A listing test first writes its files with forward slashes and then
 * asks with backslashed paths relative to that folder. The random tests draw many times and judge
 * the set of results, so they depend on no particular sequence of numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "fakes/fake_services.h"
#include "fakes/temp_folder.h"
#include "media/file_list.h"

namespace {

TEST(FileList, ListsMatchingFilesInNameOrderAndSkipsFolders)
{
    CTempWorkingFolder folder;
    for (const char* name : {"sfx/end/b.mp3", "sfx/end/A.mp3", "sfx/end/c.wav", "sfx/end/a2.MP3"}) {
        folder.Write(name, "x");
    }
    // The folder's name fits the wildcard, so the count stays at 3 only because folders are left
    // out.
    folder.MakeFolder("sfx/end/sub.mp3");

    CFileList list;
    EXPECT_TRUE(list.List(L"sfx\\end\\*.mp3"));
    ASSERT_EQ(list.Count(), 3);
    // Sorted ignoring case; the wildcard ignores case as well, and the folder is skipped.
    EXPECT_EQ(list.Get(0), L"sfx\\end\\A.mp3");
    // Without the case, "a.mp3" comes before "a2.mp3" because '.' sorts before '2'.
    EXPECT_EQ(list.Get(1), L"sfx\\end\\a2.MP3");
    EXPECT_EQ(list.Get(2), L"sfx\\end\\b.mp3");
    EXPECT_EQ(list.GetName(2), L"b.mp3");
    // An index outside the list, on either side, gives an empty string.
    EXPECT_EQ(list.Get(3), L"");
    EXPECT_EQ(list.GetName(-1), L"");

    // A listing without matches returns false and also drops the three earlier entries.
    EXPECT_FALSE(list.List(L"sfx\\end\\*.ogg"));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.List(L"nothing\\here\\*.mp3"));
}

TEST(FileList, ExistsFindsFilesAndFoldersByPatternOrPlainPath)
{
    CTempWorkingFolder folder;
    folder.Write("data/lang/swedish.txt", "x");
    EXPECT_TRUE(CFileList::Exists(L"data\\lang\\swedish.txt"));
    EXPECT_TRUE(CFileList::Exists(L"data\\lang\\sw?dish.*"));
    EXPECT_TRUE(CFileList::Exists(L"data\\lang"));
    EXPECT_TRUE(CFileList::Exists(L"DATA\\Lang\\Swedish.TXT"));  // letter case is ignored
    EXPECT_FALSE(CFileList::Exists(L"data\\lang\\danish.txt"));
    EXPECT_FALSE(CFileList::Exists(L""));

    CFileList list;
    EXPECT_TRUE(list.AddIfExists(L"data\\lang\\swedish.txt"));
    EXPECT_FALSE(list.AddIfExists(L"data\\lang\\danish.txt"));
    EXPECT_EQ(list.Count(), 1);
}

TEST(FileList, GetNameOfAPathWithoutFolderIsTheWholePath)
{
    CTempWorkingFolder folder;
    folder.Write("stop.png", "x");
    CFileList list;
    ASSERT_TRUE(list.List(L"*.png"));
    EXPECT_EQ(list.Get(0), L"stop.png");
    EXPECT_EQ(list.GetName(0), L"stop.png");
}

TEST(RandomRange, StaysWithinItsBounds)
{
    CFakeServices services;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(RandomRange(3, 3), 3);
        const int value = RandomRange(0, 9);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 9);
        seen.insert(value);
    }
    // Both bounds can be drawn. With 2000 draws, missing one of ten equally likely values is
    // practically impossible.
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(RandomRange(5, 4), 0);  // an empty range
}

TEST(ShuffleList, ReachesEveryPermutationAndKeepsTheElements)
{
    CFakeServices services;
    std::vector<int> one{7};
    ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{7});

    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 3000; ++i) {
        std::vector<int> list{1, 2, 3, 4};
        ShuffleList(list);
        seen[list] += 1;
    }
    // That is about 125 draws for each order, so an order that never turns up points to a biased
    // shuffle.
    EXPECT_EQ(seen.size(), 24u);  // 4! orders

    // A list longer than the generator's 15-bit range draws wider values and keeps every
    // element exactly once.
    std::vector<int> large(40000);
    std::iota(large.begin(), large.end(), 0);
    ShuffleList(large);
    EXPECT_GT(std::find(large.begin(), large.end(), 39999) - large.begin(), 0);
    std::vector<int> sorted = large;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 40000; ++i) ASSERT_EQ(sorted[static_cast<size_t>(i)], i);
}

TEST(ShowCursorState, ForcesTheCursorWhateverTheCounterWas)
{
    CFakeServices services;
    for (int i = 0; i < 3; ++i) services.cursor.Show(false);
    ASSERT_EQ(services.cursor.Counter(), -3);
    // The counter has to climb three steps, from -3 to 0, the lowest value at which the cursor
    // shows.
    ShowCursorState(1);
    EXPECT_EQ(services.cursor.Counter(), 0);  // shown at once
    for (int i = 0; i < 2; ++i) services.cursor.Show(true);
    // Here it has to fall from 2 to -1, the highest value that hides the cursor.
    ShowCursorState(0);
    EXPECT_EQ(services.cursor.Counter(), -1);
}

}  // namespace
