#pragma once

#include <string>
#include <vector>

#include "media/text_file.h"

// The options object of the profile: the per-profile option flags (stored in the profile's
// .opt file) and the language with the text table, by which every text the user sees is
// looked up by number.
class COptions {
public:
    static constexpr int kStoredOptionCount = 18;  // fields 0..17 are in the .opt file
    // What the files read here may hold, far above any real one: a choice file ("lang.txt",
    // "paths.txt") is a line or two, the options 18 numbers, a language file its texts.
    static constexpr CTextFileRead::SLimits kChoiceLimits{4 << 10, 1024};
    static constexpr CTextFileRead::SLimits kFileLimits{16 << 10, 256};
    static constexpr CTextFileRead::SLimits kTextsLimits{256 << 10, 4096};
    // Chooses the language from "data\lang.txt", sets the locale and loads the texts.
    COptions();

    // Text number id, or "TEXT ID MISSING" when the language file has no such line.
    std::wstring GetText(unsigned int id) const;
    std::wstring GetLanguage() const { return language; }
    // The language name from "data\lang.txt" (english when missing or without a file).
    void LoadLanguage();
    // The lines of "data\lang\<language>.txt", line i being text i.
    void LoadTexts();
    int TextCount() const { return static_cast<int>(texts.size()); }

    // The locale names tried for a language, best first.
    static std::vector<std::string> LocaleNames(const std::wstring& languageName);

    // Every option to its default; danish profiles start without intro music and praise.
    void SetDefaults();
    // The .opt file: options 0..17, one number per line, read without checks. Read answers
    // whether the file could be opened; Write whether it was replaced.
    bool Read(std::wstring_view path);
    bool Write(std::wstring_view path) const;

    // Option i in file order (0..18): the flags below as one table.
    int& Option(int i);
    int Option(int i) const;

    int menuMusic = 1;
    int introMusic = 1;
    int rewardSpeech = 1;
    int readySpeech = 1;
    int useStop = 1;
    int showCorrect = 0;
    int pianoHelp = 1;
    int showScore = 1;
    int gameEnabled[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // by game id; entry 0 is spare
    int menuMusicPending = 1;  // not stored: the menu music is still to be played once

private:
    template <typename Self>
    static auto& OptionOf(Self& self, int i);
    void ApplyLocale() const;

    std::wstring language = L"english";
    std::vector<std::wstring> texts;
};
