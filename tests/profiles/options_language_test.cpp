/*
 * Checks what COptions takes from the working folder: the language named in data/lang.txt, the
 * texts of that language's file, and defaults that depend on the language. Each test that needs
 * language files writes them into a temporary folder before it makes a COptions, because the
 * choice and the texts are expected right after construction. The last test writes the option
 * flags to a file and reads them back into a second object.
 */
#include <gtest/gtest.h>

#include "fakes/temp_folder.h"
#include "profiles/options.h"

namespace {

// A std::string, so that + can join it to a literal.
const std::string kBom = "\xEF\xBB\xBF";

TEST(LanguageTexts, LangFileChoosesTheLanguageIgnoringLetterCase)
{
    CTempWorkingFolder folder;
    folder.Write("data/lang.txt", "Swedish\r\n");
    folder.Write("data/lang/english.txt", "Tavlora\r\nYes\r\n");
    folder.Write("data/lang/swedish.txt", kBom + "Tavlora\r\nJa\r\nBak\xC3\xA5t\r\n");
    const COptions options;
    EXPECT_EQ(options.GetLanguage(), L"swedish");
    // Texts are numbered by line from 0, so "Ja" on the second line is text 1.
    EXPECT_EQ(options.GetText(1), L"Ja");
    EXPECT_EQ(options.GetText(2), L"Bak\u00e5t");
}

// A null langFile leaves the file out, while an empty string writes an empty file; these are
// separate cases.
struct SLanguageChoiceCase {
    const char* langFile;  // nullptr: no data\lang.txt
    const wchar_t* language;
    const char* why;
};

class LanguageChoice : public testing::TestWithParam<SLanguageChoiceCase> {};

TEST_P(LanguageChoice, FallsBackToEnglish)
{
    CTempWorkingFolder folder;
    if (GetParam().langFile) folder.Write("data/lang.txt", GetParam().langFile);
    folder.Write("data/lang/english.txt", "Tavlora\r\n");
    folder.Write("data/lang/swedish.txt", "Tavlora\r\n");
    // Makes the path case count: seen from data/lang, "..\secret" leads to this file, so a choice
    // that accepted paths would find it instead of falling back.
    folder.Write("data/secret.txt", "x\r\n");
    EXPECT_EQ(COptions().GetLanguage(), GetParam().language) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    testing::Values(SLanguageChoiceCase{nullptr, L"english", "no data\\lang.txt"},
                    SLanguageChoiceCase{"danish\r\n", L"english", "a language without a file"},
                    SLanguageChoiceCase{"", L"english", "an empty file names no language"},
                    SLanguageChoiceCase{"SWEDISH\r\nenglish\r\n", L"swedish",
                                        "only the first line counts"},
                    SLanguageChoiceCase{"..\\secret\r\n", L"english", "a name is not a path"},
                    SLanguageChoiceCase{"sw*\r\n", L"english", "a name is not a pattern"}));

TEST(LanguageChoice, ANameWithANulIsNoLanguage)
{
    // "\0de" would name the folder data\lang\ itself once the path reaches the file system.
    for (const std::string& choice :
         {std::string("\0de\r\n", 5), std::string("\0e\0n\0g\0l\0i\0s\0h", 14)}) {
        // The choices are built with explicit lengths, because a literal alone would end at its
        // leading NUL. The second is "english" with a NUL before each of its 7 letters, 14 bytes
        // in all.
        CTempWorkingFolder folder;
        folder.Write("data/lang.txt", choice);
        folder.Write("data/lang/english.txt", "Tavlora\r\n");
        const COptions options;
        EXPECT_EQ(options.GetLanguage(), L"english");
        EXPECT_EQ(options.GetText(0), L"Tavlora") << "the texts are loaded";
    }
}

TEST(LanguageTexts, EveryLineIsATextAndATrailingLineEndAddsAnEmptyOne)
{
    CTempWorkingFolder folder;
    // Three line ends make four texts: "Zero", the one whose blanks are kept, the blank line, and
    // the empty rest after the last line end.
    folder.Write("data/lang/english.txt", "Zero\r\n  one with blanks \r\n\r\n");
    const COptions options;
    EXPECT_EQ(options.GetText(0), L"Zero");
    EXPECT_EQ(options.GetText(1), L"  one with blanks ");
    EXPECT_EQ(options.GetText(2), L"");
    EXPECT_EQ(options.GetText(3), L"");  // after the last line end
    EXPECT_EQ(options.GetText(4), L"TEXT ID MISSING");
    // The largest unsigned value: a range check that added one to it would wrap round to 0 and let
    // it through.
    EXPECT_EQ(options.GetText(static_cast<unsigned int>(-1)), L"TEXT ID MISSING");
}

TEST(LanguageTexts, WithoutAnyLanguageFileEveryTextIsMissing)
{
    CTempWorkingFolder folder;
    const COptions options;
    // The name falls back to English even though there is no English file to load.
    EXPECT_EQ(options.GetLanguage(), L"english");
    EXPECT_EQ(options.GetText(0), L"TEXT ID MISSING");
}

struct SEncodingCase {
    std::string bytes;
    const char* why;
};

class LanguageFileEncodings : public testing::TestWithParam<SEncodingCase> {};

TEST_P(LanguageFileEncodings, AllReadAlike)
{
    CTempWorkingFolder folder;
    folder.Write("data/lang/english.txt", GetParam().bytes);
    const COptions options;
    EXPECT_EQ(options.GetText(0), L"B\u00e5t") << GetParam().why;
    EXPECT_EQ(options.GetText(1), L"Ja") << GetParam().why;
}

// All five hold the same two lines in different encodings and line ends. The UTF-16 texts are a 2
// byte mark and 7 units, 16 bytes with the NULs counted. The little-endian literal is split after
// its mark because B is a hex digit and would otherwise join the escape.
INSTANTIATE_TEST_SUITE_P(
    Encodings, LanguageFileEncodings,
    testing::Values(SEncodingCase{kBom + "B\xC3\xA5t\r\nJa\r\n", "UTF-8 with a byte-order mark"},
                    SEncodingCase{std::string("\xFF\xFE"
                                              "B\0\xE5\0t\0\r\0\n\0J\0a\0",
                                              16),
                                  "UTF-16 LE"},
                    SEncodingCase{std::string("\xFE\xFF\0B\0\xE5\0t\0\r\0\n\0J\0a", 16),
                                  "UTF-16 BE"},
                    SEncodingCase{"B\xE5t\nJa", "Windows-1252 without a mark, LF line ends"},
                    SEncodingCase{"B\xC3\xA5t\rJa", "UTF-8 without a mark, CR line ends"}));

TEST(LanguageTexts, LocaleNamesForKnownLanguages)
{
    EXPECT_EQ(COptions::LocaleNames(L"swedish").front(), "sv_SE.UTF-8");
    EXPECT_EQ(COptions::LocaleNames(L"english").front(), "en_GB.UTF-8");
    // An unknown language gives an empty list, so a caller must check for that before taking the
    // first name.
    EXPECT_TRUE(COptions::LocaleNames(L"klingon").empty());
}

}  // namespace

namespace {

TEST(OptionDefaults, DanishProfilesStartWithoutIntroMusicAndPraise)
{
    for (const char* language : {"english", "danish"}) {
        CTempWorkingFolder folder;
        folder.Write("data/lang.txt", std::string(language) + "\r\n");
        // Without a file of its own, Danish would fall back to English and get the English
        // defaults.
        folder.Write("data/lang/" + std::string(language) + ".txt", "Tavlora\r\n");
        COptions options;
        // Just these two defaults differ; the ones checked further down are the same for both
        // languages.
        const int expected = std::string(language) == "danish" ? 0 : 1;
        EXPECT_EQ(options.introMusic, expected) << language;
        EXPECT_EQ(options.rewardSpeech, expected) << language;
        EXPECT_EQ(options.menuMusic, 1) << language;
        EXPECT_EQ(options.showCorrect, 0) << language;
        EXPECT_EQ(options.gameEnabled[9], 1) << language;
        EXPECT_EQ(options.menuMusicPending, 1) << language;
    }
}

TEST(OptionDefaults, OptionsFileHoldsEighteenFlagsAndNotThePendingMusic)
{
    CTempWorkingFolder folder;
    COptions options;
    // Fills all 19 fields, 0 to 18, alternately with 0 and 1, so that reading them back shifted by
    // one place would show.
    for (int i = 0; i <= 18; ++i) options.Option(i) = i % 2;
    ASSERT_TRUE(options.Write(L"a.opt"));
    COptions loaded;
    // Set to 1 before reading, whereas the written object had 0 in field 18. If the file held that
    // field, the 1 would be overwritten.
    loaded.menuMusicPending = 1;
    ASSERT_TRUE(loaded.Read(L"a.opt"));
    for (int i = 0; i < COptions::kStoredOptionCount; ++i) EXPECT_EQ(loaded.Option(i), i % 2) << i;
    EXPECT_EQ(loaded.menuMusicPending, 1);  // field 18 is not in the file
    EXPECT_FALSE(loaded.Read(L"missing.opt"));
}

}  // namespace
