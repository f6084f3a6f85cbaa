#include "profiles/options.h"

#include <algorithm>
#include <clocale>

#include "media/file_list.h"
#include "media/text_file.h"
#include "platform/files.h"
#include "platform/text_encoding.h"
#include "profiles/number_line.h"

namespace {

const wchar_t kLanguageChoice[] = L"data\\lang.txt";

std::wstring LanguageFile(const std::wstring& language)
{
    return L"data\\lang\\" + language + L".txt";
}

}  // namespace

COptions::COptions()
{
    LoadLanguage();
    SetDefaults();
    if (language != L"other") {
        ApplyLocale();
    }
    LoadTexts();
}

std::wstring COptions::GetText(unsigned int id) const
{
    if (id < texts.size()) {
        return texts[id];
    }
    return L"TEXT ID MISSING";
}

void COptions::LoadLanguage()
{
    language = L"english";
    try {
        CTextFileRead file(kLanguageChoice, kChoiceLimits);
        if (!file.IsOpen()) {
            return;
        }
        std::wstring line;
        if (!file.ReadLine(line)) {
            line.clear();
        }
        file.Close();
        language = platform::ToLower(line);
    } catch (const CTextFileException&) {
        language = L"english";
        return;
    }
    // The name goes into a path: one that could reach another folder, a pattern that matches
    // a file it does not name, or a control character (a NUL would cut the path short at the
    // folder) is no language name.
    const bool plainName =
        language.find_first_of(L"\\/:*?") == std::wstring::npos &&
        language.find(L"..") == std::wstring::npos &&
        std::none_of(language.begin(), language.end(), [](wchar_t c) { return c < 0x20; });
    if (!plainName || !CFileList::Exists(LanguageFile(language))) {
        language = L"english";
    }
}

void COptions::LoadTexts()
{
    texts.clear();
    try {
        CTextFileRead file(LanguageFile(language), kTextsLimits);
        std::wstring line;
        while (file.ReadLine(line)) {
            texts.push_back(line);
        }
    } catch (const CTextFileException&) {
        // A file that fails half-way keeps the texts read so far.
    }
}

std::vector<std::string> COptions::LocaleNames(const std::wstring& languageName)
{
    struct SLanguageLocale {
        const wchar_t* language;
        std::vector<std::string> locales;
    };
    static const SLanguageLocale kLocales[] = {
        {L"english", {"en_GB.UTF-8", "en_US.UTF-8", "C.UTF-8"}},
        {L"swedish", {"sv_SE.UTF-8", "sv_FI.UTF-8"}},
        {L"danish", {"da_DK.UTF-8"}},
        {L"norwegian", {"nb_NO.UTF-8", "nn_NO.UTF-8"}},
        {L"finnish", {"fi_FI.UTF-8"}},
        {L"german", {"de_DE.UTF-8"}},
        {L"french", {"fr_FR.UTF-8"}},
        {L"spanish", {"es_ES.UTF-8"}},
        {L"dutch", {"nl_NL.UTF-8"}},
        {L"italian", {"it_IT.UTF-8"}},
    };
    for (const SLanguageLocale& entry : kLocales) {
        if (languageName == entry.language) {
            return entry.locales;
        }
    }
    return {};
}

void COptions::ApplyLocale() const
{
    // The character classification follows the language (a language the system has no
    // locale for leaves it as it is); dates are written in the user's own form.
    for (const std::string& name : LocaleNames(language)) {
        if (std::setlocale(LC_CTYPE, name.c_str())) {
            break;
        }
    }
    std::setlocale(LC_TIME, "");
}

template <typename Self>
auto& COptions::OptionOf(Self& self, int i)
{
    switch (i) {
        case 0:
            return self.menuMusic;
        case 1:
            return self.introMusic;
        case 2:
            return self.rewardSpeech;
        case 3:
            return self.readySpeech;
        case 4:
            return self.useStop;
        case 5:
            return self.showCorrect;
        case 6:
            return self.pianoHelp;
        case 7:
            return self.showScore;
        case 18:
            return self.menuMusicPending;
        default:
            return self.gameEnabled[i >= 8 && i <= 17 ? i - 8 : 0];
    }
}

int& COptions::Option(int i)
{
    return OptionOf(*this, i);
}

int COptions::Option(int i) const
{
    return OptionOf(*this, i);
}

void COptions::SetDefaults()
{
    for (int i = 0; i <= 18; ++i) {
        Option(i) = i == 5 ? 0 : 1;
    }
    if (language == L"danish") {
        introMusic = 0;
        rewardSpeech = 0;
    }
}

bool COptions::Read(std::wstring_view path)
{
    try {
        CTextFileRead file(path, kFileLimits);
        if (!file.IsOpen()) {
            return false;
        }
        // Loaded options mean a start of the profile: its menu music is still to come.
        menuMusicPending = 1;
        // A missing line repeats the number of the last line read.
        std::wstring line;
        int value = 0;
        for (int i = 0; i < kStoredOptionCount; ++i) {
            if (file.ReadLine(line)) value = ReadNumberLine(line);
            Option(i) = value;
        }
    } catch (const CTextFileException&) {
        // The values read before the failure stay.
    }
    return true;
}

bool COptions::Write(std::wstring_view path) const
{
    return ReplaceTextFile(path, [&](CTextFileWrite& file) {
        for (int i = 0; i < kStoredOptionCount; ++i) {
            file.WriteNumber(Option(i));
            file.WriteEndl();
        }
    });
}
