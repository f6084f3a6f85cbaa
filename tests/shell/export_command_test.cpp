/*
 * Runs the built program as a separate process and checks its exports by exit code and by the
 * files they leave. Before each test a temporary folder gets the English texts and three saved
 * profiles. The helpers then start the program in that folder and read its output back as raw
 * bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fakes/fake_services.h"
#include "fakes/temp_folder.h"
#include "profiles/profile.h"

// The program's command-line exports, run as a school would run them: the real program, no
// display, paths relative to where it is started (paths that hold the option words too).
namespace {

namespace fs = std::filesystem;

class ExportCommand : public testing::Test {
protected:
    void SetUp() override
    {
        std::ifstream texts(fs::path(TAVLORA_TEST_DATA_DIR) / "data/lang/english.txt",
                            std::ios::binary);
        folder.Write("data/lang/english.txt",
                     std::string(std::istreambuf_iterator<char>(texts), {}));
        folder.MakeFolder("class window debug");
        // Three profiles; Bo has played House once.
        for (const wchar_t* name : {L"Anna", L"Bo", L"Cleo"}) {
            CProfile profile;
            profile.folder = L"class window debug\\";
            profile.name = name;
            if (profile.name == L"Bo") {
                // One correct answer and four points at span 4 come back in the CSV test as the
                // 4,1,0,4 that ends Bo's row.
                profile.stats.CountCorrect(0, 2, 4, false);
                profile.stats.AddPoints(0, 2, 4, 4);
                profile.gameDays[2] = 1;
            }
            ASSERT_TRUE(profile.Save(true, true, true));
        }
    }

    // Runs the program in the test's folder without a display; its exit code.
    int Program(const std::string& arguments)
    {
        // The cd makes relative names resolve in the test's folder. The arguments go in unquoted,
        // so a caller has to quote names with blanks itself.
        const std::string command = "cd '" + folder.Root().string() + "' && env -u DISPLAY -u " +
                                    "WAYLAND_DISPLAY TAVLORA_DATA='" + TAVLORA_TEST_DATA_DIR +
                                    "' '" + TAVLORA_PROGRAM + "' " + arguments + " >/dev/null";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit code; -1 marks a run that did not exit
        // normally and matches none of the codes expected below.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A file that cannot be opened reads as an empty string, so the caller's comparison fails;
    // binary mode keeps the CSV's carriage returns.
    std::string Read(const std::string& relative)
    {
        std::ifstream in(folder.Root() / relative, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    CTempWorkingFolder folder;
    CFakeServices services;
};

TEST_F(ExportCommand, EveryProfileOfAFolderAsCsvAndJson)
{
    ASSERT_EQ(Program("--export-csv 'class window debug' school.csv"), 0);
    // Anna and Cleo have played nothing and get no row here, yet the JSON file written beside the
    // CSV still names them.
    EXPECT_EQ(Read("school.csv"),
              "profile,day,date,game,direction,span,correct,wrong,points\r\n"
              "Bo,1,,house,forward,4,1,0,4\r\n");
    const std::string json = Read("school.json");
    for (const char* name : {"\"Anna\"", "\"Bo\"", "\"Cleo\""}) {
        EXPECT_NE(json.find(name), std::string::npos) << name;
    }
}

TEST_F(ExportCommand, TheReportOfOneProfile)
{
    ASSERT_EQ(Program("--report 'class window debug/Bo.pro' bo.pdf"), 0);
    EXPECT_EQ(Read("bo.pdf").substr(0, 5), "%PDF-");
}

TEST_F(ExportCommand, AWrongCommandLineIsRefusedWithoutWritingAnything)
{
    // Exit code 2 means an incomplete command, 1 a complete one that names something missing.
    EXPECT_EQ(Program("--export-csv 'class window debug'"), 2) << "no output named";
    EXPECT_EQ(Program("--report 'class window debug/Dan.pro' dan.pdf"), 1) << "no such profile";
    EXPECT_EQ(Program("--export-csv nowhere out.csv"), 1) << "no such folder";
    EXPECT_FALSE(fs::exists(folder.Root() / "dan.pdf"));
    EXPECT_FALSE(fs::exists(folder.Root() / "out.csv"));
}

}  // namespace
