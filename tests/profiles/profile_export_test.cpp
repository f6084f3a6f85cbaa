#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "fakes/scripted_file_dialog.h"
#include "platform/text_encoding.h"
#include "profile_fixture.h"
#include "profiles/profile_export.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Files = std::map<std::string, std::string>;  // file name -> bytes

// Three profiles, one without a picture and one with a day file, each part with bytes of its
// own (pictures with zero bytes in them), beside files that belong to no profile.
const Files kProfileParts = {
    {"anna.pro", "anna record\r\n"},
    {"anna.opt", "anna options\r\n"},
    {"anna.sta", "anna results\r\n"},
    {"anna.png", "\x89PNG\r\n\x1a\n\0\0anna"s},
    {"bo.pro", "bo record\r\n"},
    {"bo.opt", "bo options\r\n"},
    {"bo.sta", "bo results\r\n"},
    {"bo.span", "bo number tests\r\n"},  // the number tests go with the profile
    {"cleo.pro", "cleo record\r\n"},
    {"cleo.opt", "cleo options\r\n"},
    {"cleo.sta", "cleo results\r\n"},
    {"cleo.png", "\x89PNG\r\n\x1a\n\0\0cleo"s},
    {"cleo.2dp", "cleo day 2\r\n"},
};
const Files kOtherFiles = {
    {"dave.opt", "options without a record\r\n"},
    {"anna.bak", "a backup\r\n"},
    {"notes.txt", "notes\r\n"},
    {"old.opt", "beside a folder named old.pro\r\n"},
};

class ProfileExport : public ProfileFolder {
protected:
    void SetUp() override
    {
        ProfileFolder::SetUp();
        for (const Files* files : {&kProfileParts, &kOtherFiles}) {
            for (const auto& [name, bytes] : *files) folder.Write("data/profiles/" + name, bytes);
        }
        folder.MakeFolder("data/profiles/old.pro");
        folder.MakeFolder("export");
        folder.MakeFolder("elsewhere");
        profile.folder = L"data\\profiles\\";
    }

    // The path a dialog answers for a file of the working folder: absolute, with backslashes.
    std::wstring Chosen(const std::string& relative) const
    {
        std::wstring path = platform::FromUtf8((folder.Root() / relative).string());
        std::replace(path.begin(), path.end(), L'/', L'\\');
        return path;
    }

    // The regular files of a folder of the working folder.
    Files Contents(const std::string& relative) const
    {
        Files files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Root() / relative)) {
            if (entry.is_regular_file()) {
                const std::string name = entry.path().filename().string();
                files[name] = ReadBytes(relative + "/" + name);
            }
        }
        return files;
    }

    CProfile profile;
    CScriptedFileDialog dialog;
    platform::CScopedServices dialogScope{{.fileDialog = &dialog}};
};

TEST_F(ProfileExport, CopiesEveryPartOfEveryProfileIntoTheChosenFolder)
{
    folder.Write("export/anna.opt", "an older export\r\n");
    const Files sources = Contents("data/profiles");
    dialog.answers = {Chosen("export/chosen.pro")};

    const SExportResult result = ExportProfiles(profile, L"Export");
    EXPECT_TRUE(result.chosen);
    EXPECT_EQ(result.profiles, 3) << "anna, bo and cleo: the profiles with a record";
    EXPECT_TRUE(result.folder.ends_with(L"export\\")) << "the chosen file's folder";

    // The chosen name itself is not written: each profile keeps its own name.
    EXPECT_EQ(Contents("export"), kProfileParts);
    EXPECT_EQ(Contents("data/profiles"), sources);
    ASSERT_EQ(dialog.asked.size(), 1u);
    const CScriptedFileDialog::SAsked& asked = dialog.asked[0];
    EXPECT_EQ(asked.kind, CScriptedFileDialog::Kind::Save);
    EXPECT_EQ(asked.request.proposedName, L"export");
    EXPECT_EQ(asked.request.defaultExtension, L"pro");
    EXPECT_EQ(asked.request.title, L"Export");
    EXPECT_FALSE(asked.request.startFolder.empty()) << "the user's documents folder";
    const std::vector<platform::SFileFilter> filters = {{L"Profiles (*.pro)", L"*.pro"}};
    EXPECT_TRUE(asked.request.filters == filters);
}

TEST_F(ProfileExport, ExportIntoTheProfileFolderLeavesEveryFileIntact)
{
    const Files before = Contents("data/profiles");
    dialog.answers = {Chosen("data/profiles/export.pro")};

    ExportProfiles(profile);

    EXPECT_EQ(Contents("data/profiles"), before);
}

struct SWorkingFolderCase {
    const char* why;
    bool chooses;  // false: the dialog is cancelled
};

class ProfileExportWorkingFolder : public ProfileExport,
                                   public testing::WithParamInterface<SWorkingFolderCase> {};

// The dialog leaves the working folder elsewhere; the export puts it back before it lists the
// profiles (their folder is relative to it) and before it returns.
TEST_P(ProfileExportWorkingFolder, IsRestoredAfterTheDialog)
{
    dialog.wanderTo = folder.Root() / "elsewhere";
    if (GetParam().chooses) dialog.answers = {Chosen("export/export.pro")};

    ExportProfiles(profile);

    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder.Root())) << GetParam().why;
    EXPECT_EQ(Contents("export"), GetParam().chooses ? kProfileParts : Files()) << GetParam().why;
    EXPECT_TRUE(Contents("elsewhere").empty()) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileExportWorkingFolder,
                         testing::Values(SWorkingFolderCase{"cancelled: nothing is copied", false},
                                         SWorkingFolderCase{"chosen", true}));

}  // namespace
