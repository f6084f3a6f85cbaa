/*
 * Writes a training report to a real PDF in a temporary folder and reads it back through the
 * command line tools pdfinfo and pdftotext, which must be installed where the tests run. The
 * fixture fills a profile with two days of trials and one span test, and its Write turns that
 * profile into results and then a file. Output runs a tool on the file and InfoValue picks one
 * value from what the tool printed. The last case expects a refusal when the target folder does
 * not exist.
 */
#include "screens/report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fakes/fake_services.h"
#include "fakes/temp_folder.h"
#include "profiles/profile.h"
#include "profiles/span_tests.h"

// The report read back as a reader sees it: poppler's pdfinfo for the pages and their size,
// pdftotext for the words.
namespace {

// The value of a "Name:   value" line of pdfinfo.
std::string InfoValue(const std::string& info, const std::string& name)
{
    // The newline put in front lets a name on the first line match like the others, and a name in
    // the middle of a line never matches. For "Pages:" the match starts at the newline, so 5 + 2
    // steps past newline, name and colon.
    const std::string lines = "\n" + info;
    const size_t at = lines.find("\n" + name + ":");
    if (at == std::string::npos) return "";
    const size_t start = lines.find_first_not_of(' ', at + name.size() + 2);
    // On a last line without a newline the length becomes huge, and substr cuts it at the end of
    // the text.
    return lines.substr(start, lines.find('\n', start) - start);
}

std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // The buffer has no terminating zero, so exactly the n bytes read are appended. If popen
        // fails the result stays empty and the callers' expectations fail.
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

class Report : public testing::Test {
protected:
    void SetUp() override
    {
        // The program's own English texts.
        std::ifstream texts(std::filesystem::path(TAVLORA_TEST_DATA_DIR) / "data/lang/english.txt",
                            std::ios::binary);
        folder.Write("data/lang/english.txt",
                     std::string(std::istreambuf_iterator<char>(texts), {}));
        folder.MakeFolder("data/profiles");
        profile.options.LoadTexts();
        profile.folder = L"data\\profiles\\";
        profile.name = L"Åsa Lind";
        profile.level = L"3";
        profile.trainingDays = 20;
        // The dates are indexed from training day 1, while the statistics below count days from 0.
        profile.dayDates[1] = L"12/01/26";
        profile.dayDates[2] = L"12/02/26";
        for (const unsigned int day : {0u, 1u}) {
            // Forwards goes from 4 on day 0 to 5 on day 1 and backwards stays at 3, which gives
            // the sentences expected in the text.
            profile.stats.CountCorrect(day, 5, 4 + day, false);
            profile.stats.CountCorrect(day, 5, 3, true);
        }
        profile.gameDays[5] = 2;
        span_tests::Append(profile.BasePath() + L".span", {L"11/30/26", 6, 4, 2});
    }

    std::string Write(platform::SPageSize size)
    {
        const results::SProfileResults r = results::Collect(profile);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(report::Write(r, profile.options, report::PictureOf(profile.BasePath()),
                                  folder.Root() / "report.pdf", {size, 0, 0}));
        return (folder.Root() / "report.pdf").string();
    }

    CTempWorkingFolder folder;
    CFakeServices services;
    CProfile profile;
};

TEST_F(Report, OnePageOfThePaperWithTheNameTheSpansAndTheNumberTests)
{
    for (const auto& [size, paper] : {std::pair{platform::kA4, "595.28 x 841.89 pts (A4)"},
                                      std::pair{platform::kLetter, "612 x 792 pts (letter)"}}) {
        const std::string pdf = Write(size);
        const std::string info = Output("pdfinfo '" + pdf + "'");
        EXPECT_EQ(InfoValue(info, "Pages"), "1") << info;
        EXPECT_EQ(InfoValue(info, "Page size"), paper) << info;
        // The escapes are the UTF-8 bytes of an en dash and of the letter Å.
        EXPECT_EQ(InfoValue(info, "Title"), "Training report \xE2\x80\x93 \xC3\x85sa Lind");
        const std::string text = Output("pdftotext -layout '" + pdf + "' -");
        for (const char* expected :
             {"Training report", "\xC3\x85sa Lind (level 3)", "12/01/26", "12/02/26",
              "2 of 20 (4 weeks)", "Sea", "Played on 2 days. Forwards from 4 to 5 items,",
              "backwards from 3 to 3 items.", "Not played yet.", "Number test (digit span)",
              "11/30/26"}) {
            EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
        }
    }
}

TEST_F(Report, AFolderThatCannotBeWrittenIsNoReport)
{
    const results::SProfileResults r = results::Collect(profile);
    EXPECT_FALSE(report::Write(r, profile.options, L"", folder.Root() / "missing/report.pdf",
                               {platform::kA4, 0, 0}));
}

}  // namespace
