/*
 * Quotes a text as one comma-separated field and splits a line back into its fields, undoing the
 * quoting.
 */
#include "profiles/csv.h"

namespace csv {

std::wstring Field(std::wstring_view text)
{
    if (text.find_first_of(L",\"\r\n") == std::wstring_view::npos) {
        return std::wstring(text);
    }
    std::wstring quoted = L"\"";
    for (const wchar_t c : text) {
        if (c == L'"') quoted += L'"';
        quoted += c;
    }
    return quoted + L"\"";
}

std::vector<std::wstring> SplitLine(std::wstring_view line)
{
    // Starting with one field makes an empty line give one empty field, and "a," give two.
    std::vector<std::wstring> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const wchar_t c = line[i];
        if (quoted) {
            if (c != L'"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == L'"') {
                fields.back() += L'"';
                // Skips the second quote of a doubled pair, which would otherwise end the quoted
                // part: "a""b" gives a"b.
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == L'"') {
            quoted = true;
        } else if (c == L',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace csv
