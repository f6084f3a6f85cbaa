#include <gtest/gtest.h>

#include <unistd.h>
#include "data_folder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/file_list.h"
#include "media/text_file.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/media_commands.h"
#include "platform/text_encoding.h"
#include "profiles/profile.h"

// Every path the program can ask for, as its manifest lists them, is in the data folder and
// usable: pictures load with a size, sounds decode with a length, language files hold every
// text the program cites. A missing or broken file fails here, not on a child's training day.
namespace {

namespace fs = std::filesystem;

constexpr int kCitedTexts = 135;  // texts 0..134

class DataSet : public InDataFolder {
protected:
    static std::vector<std::wstring> ManifestEntries()
    {
        std::vector<std::wstring> entries;
        std::ifstream manifest("data/manifest.txt");
        for (std::string line; std::getline(manifest, line);) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (!line.empty() && line[0] != '#') entries.push_back(platform::FromUtf8(line));
        }
        return entries;
    }

    static bool EndsWith(const std::wstring& path, const wchar_t* ending)
    {
        const std::wstring lowered = platform::ToLower(path);
        return lowered.ends_with(ending);
    }
};

std::vector<uint8_t> ReadBytes(const std::wstring& path)
{
    std::ifstream in(platform::NativePath(path), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DataSet, EveryManifestPathIsThereAndUsable)
{
    const std::vector<std::wstring> entries = ManifestEntries();
    ASSERT_FALSE(entries.empty()) << "no manifest in " << TAVLORA_TEST_DATA_DIR;
    for (const std::wstring& entry : entries) {
        const std::string shown = platform::ToUtf8(entry);
        CFileList files;
        if (entry.find_first_of(L"*?") != std::wstring::npos) {
            files.List(entry);
        } else {
            files.AddIfExists(entry);
        }
        EXPECT_GT(files.Count(), 0) << shown << " matches no file";
        for (int i = 0; i < files.Count(); ++i) {
            const std::wstring path = files.Get(i);
            const std::string file = platform::ToUtf8(path);
            if (EndsWith(path, L".png") || EndsWith(path, L".jpg")) {
                const auto picture = platform::CPicture::Load(path);
                EXPECT_FALSE(picture->IsEmpty()) << file << " does not load";
            } else if (EndsWith(path, L".wav") || EndsWith(path, L".mp3")) {
                EXPECT_GT(platform::DecodedLengthMs(ReadBytes(path)), 0) << file << " is silent";
            } else {
                EXPECT_FALSE(ReadBytes(path).empty()) << file << " is empty";
            }
        }
    }
}

// The option "gfx2" swaps the folder of the games' pictures and of the splash background: every
// one of those paths is in the manifest under both folders, and the two sets hold the same
// files in the same sizes (the games place objects and hit boxes by them).
TEST_F(DataSet, BothPictureSetsHoldTheSamePicturesInTheSameSizes)
{
    // What the game screens and the splash screen load through their graphics folder.
    const std::vector<std::wstring> swapped = {
        L"house\\",     L"blocks\\", L"piano\\", L"china\\", L"sea\\",
        L"orchestra\\", L"safari\\", L"egypt\\", L"shop\\",  L"splash\\background.jpg"};
    std::vector<std::wstring> first, second;
    for (const std::wstring& entry : ManifestEntries()) {
        for (const std::wstring& part : swapped) {
            if (entry.starts_with(L"gfx\\" + part)) first.push_back(entry.substr(4));
            if (entry.starts_with(L"gfx2\\" + part)) second.push_back(entry.substr(5));
        }
    }
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(second, first) << "the manifest lists the same pictures under gfx2\\";
    for (const std::wstring& entry : first) {
        CFileList ones, twos;
        for (auto [list, folder] : {std::pair{&ones, L"gfx\\"}, {&twos, L"gfx2\\"}}) {
            if (entry.find_first_of(L"*?") != std::wstring::npos) {
                list->List(folder + entry);
            } else {
                list->AddIfExists(folder + entry);
            }
        }
        const std::string shown = platform::ToUtf8(entry);
        ASSERT_EQ(twos.Count(), ones.Count()) << shown << ": not as many files in gfx2";
        for (int i = 0; i < ones.Count(); ++i) {
            EXPECT_EQ(platform::ToUtf8(twos.GetName(i)), platform::ToUtf8(ones.GetName(i)));
            const auto one = platform::CPicture::Load(ones.Get(i));
            const auto two = platform::CPicture::Load(twos.Get(i));
            EXPECT_EQ(std::pair(two->Width(), two->Height()),
                      std::pair(one->Width(), one->Height()))
                << platform::ToUtf8(twos.Get(i)) << " is not the size of the first set's picture";
        }
    }
}

TEST_F(DataSet, EveryLanguageFileHasEveryCitedText)
{
    CFileList languages;
    ASSERT_TRUE(languages.List(L"data\\lang\\*.txt"));
    for (int i = 0; i < languages.Count(); ++i) {
        CTextFileRead file(languages.Get(i));
        std::vector<std::wstring> texts;
        for (std::wstring line; file.ReadLine(line);) texts.push_back(line);
        const std::string name = platform::ToUtf8(languages.Get(i));
        EXPECT_GE(texts.size(), static_cast<size_t>(kCitedTexts)) << name;
        EXPECT_EQ(file.Encoding(), CTextFileBase::UTF_8) << name;
        if (texts.size() < kCitedTexts) continue;
        EXPECT_EQ(texts[0], L"Tavlora") << name;
        // The built-in profiles are named by texts 52 and 53: two different file names.
        EXPECT_TRUE(CProfile::IsValidName(texts[52])) << name;
        EXPECT_TRUE(CProfile::IsValidName(texts[53])) << name;
        EXPECT_NE(platform::ToLower(texts[52]), platform::ToLower(texts[53])) << name;
    }
}

}  // namespace
