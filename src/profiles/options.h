#pragma once

#include <string>
#include <vector>

// The options object of the profile. This part holds the language and the text table: every
// text the user sees is looked up here by number.
class COptions {
public:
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

private:
    void ApplyLocale() const;

    std::wstring language = L"english";
    std::vector<std::wstring> texts;
};
