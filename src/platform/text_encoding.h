#pragma once

#include <string>

// Wide strings hold UTF-16 code units, one unit per wchar_t, as the program's texts and paths
// are defined. They are converted to UTF-8 only where a library or the file system needs it.
namespace platform {

// The two halves of a surrogate pair, and the character they make together.
constexpr bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr char32_t JoinSurrogates(char32_t high, char32_t low)
{
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// UTF-16 units to UTF-8. A surrogate pair becomes one four-byte sequence; a lone surrogate
// becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);

// UTF-8 to UTF-16 units. Valid UTF-8 (including four-byte sequences, as surrogate pairs) is
// decoded; bytes that are not valid UTF-8 are read as Windows-1252, so legacy files still read.
std::wstring FromUtf8(std::string_view bytes);

// The text in Unicode's composed form (NFC), so that "Zoë" typed as one letter and as e with
// a combining diaeresis is one name. Text that is not valid is answered unchanged.
std::wstring ComposedForm(std::wstring_view text);

// Whether a character does not show as itself: control and format characters (zero-width
// spaces and joiners, direction marks, the soft hyphen), separators other than the plain
// space (the no-break spaces among them), lone surrogates and unassigned code points.
bool IsInvisible(char32_t character);

// The characters of UTF-16 text, surrogate pairs joined and lone surrogates kept as they are.
std::u32string Characters(std::wstring_view text);

// The narrow ("ANSI") encoding of this platform: UTF-8, with the Windows-1252 fallback above.
inline std::string WideToAnsi(std::wstring_view text)
{
    return ToUtf8(text);
}
inline std::wstring AnsiToWide(std::string_view bytes)
{
    return FromUtf8(bytes);
}

}  // namespace platform
