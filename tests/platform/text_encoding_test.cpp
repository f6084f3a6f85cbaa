/*
 * Checks the conversion between wide strings holding UTF-16 units and UTF-8 bytes. Valid text must
 * survive both directions, while lone surrogates and invalid bytes are tested one way, since their
 * original form is lost. ToUtf8 puts a replacement character for a lone surrogate; FromUtf8 reads
 * a byte that starts no valid sequence as Windows-1252 and goes on with the next byte. The Ansi
 * functions are held to the same rules.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SRoundTripCase {
    std::wstring units;
    std::string utf8;
    const char* reason;
};

class TextEncodingRoundTrip : public testing::TestWithParam<SRoundTripCase> {};

TEST_P(TextEncodingRoundTrip, ConvertsBothWays)
{
    const SRoundTripCase& c = GetParam();
    EXPECT_EQ(platform::ToUtf8(c.units), c.utf8) << c.reason;
    EXPECT_EQ(platform::FromUtf8(c.utf8), c.units) << c.reason;
}

// The cases sit on the boundaries between sequence lengths. Surrogates are given as separate
// units, because a single escape would make one element where wchar_t has 32 bits. D83D DE00
// combines to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which takes four bytes. The NUL case
// passes its length, as a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    TextEncoding, TextEncodingRoundTrip,
    testing::Values(
        SRoundTripCase{L"", "", "empty"},
        SRoundTripCase{L"Bak\u00E5t", "Bak\xC3\xA5t", "two-byte sequence"},
        SRoundTripCase{std::wstring(1, wchar_t(0x7F)), "\x7F", "last one-byte value"},
        SRoundTripCase{std::wstring(1, wchar_t(0x80)), "\xC2\x80", "first two-byte value"},
        SRoundTripCase{std::wstring(1, wchar_t(0x7FF)), "\xDF\xBF", "last two-byte value"},
        SRoundTripCase{std::wstring(1, wchar_t(0x800)), "\xE0\xA0\x80", "first three-byte value"},
        SRoundTripCase{L"\u20AC", "\xE2\x82\xAC", "euro sign"},
        SRoundTripCase{std::wstring(1, wchar_t(0xFFFF)), "\xEF\xBF\xBF", "last three-byte value"},
        SRoundTripCase{std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, "\xF0\x9F\x98\x80",
                       "surrogate pair is one four-byte sequence"},
        SRoundTripCase{std::wstring{wchar_t(0xD800), wchar_t(0xDC00)}, "\xF0\x90\x80\x80",
                       "first supplementary code point"},
        SRoundTripCase{std::wstring{wchar_t(0xDBFF), wchar_t(0xDFFF)}, "\xF4\x8F\xBF\xBF",
                       "last code point"},
        SRoundTripCase{std::wstring(L"a\0b", 3), std::string("a\0b", 3), "embedded NUL is kept"}));

struct SLoneSurrogateCase {
    std::wstring units;
    std::string utf8;
    const char* reason;
};

TEST(TextEncoding, LoneSurrogatesBecomeReplacementCharacters)
{
    // Joined to "a" with +, since inside one literal the a would be read as a further hex digit of
    // the last escape.
    const std::string fffd = "\xEF\xBF\xBD";
    // A high surrogate is replaced without using up the unit after it: in D83D D83D DE00 the first
    // becomes a replacement character and the other two still pair.
    const SLoneSurrogateCase cases[] = {
        {std::wstring{wchar_t(0xD83D)}, fffd, "high surrogate at the end"},
        {std::wstring{wchar_t(0xDE00), L'a'}, fffd + "a", "low surrogate without high"},
        {std::wstring{wchar_t(0xD83D), L'a'}, fffd + "a", "high surrogate before a non-surrogate"},
        {std::wstring{wchar_t(0xD83D), wchar_t(0xD83D), wchar_t(0xDE00)}, fffd + "\xF0\x9F\x98\x80",
         "a second high surrogate still pairs with the low one"},
        {std::wstring{wchar_t(0xDE00), wchar_t(0xD83D)}, fffd + fffd, "pair in the wrong order"},
    };
    for (const SLoneSurrogateCase& c : cases) {
        EXPECT_EQ(platform::ToUtf8(c.units), c.utf8) << c.reason;
    }
}

struct SFallbackCase {
    std::string bytes;
    std::wstring units;
    const char* reason;
};

TEST(TextEncoding, BytesThatAreNotUtf8ReadAsWindows1252)
{
    // The fallback works on single bytes, not on the whole string. In C3 C3 A5 the first C3 lacks
    // a continuation byte and becomes U+00C3, then C3 A5 decodes to U+00E5. Overlong forms,
    // encoded surrogates and values above U+10FFFF have the right byte pattern but must be refused
    // as well, so ED A0 80 gives three characters.
    const SFallbackCase cases[] = {
        {"Bak\xE5t", L"Bak\u00E5t", "Latin-1 letter from an old file"},
        {"\x80", L"\u20AC", "0x80 is the euro sign"},
        {"\x82\x83\x84\x85", L"\u201A\u0192\u201E\u2026", "punctuation range"},
        {"\x8A\x8C\x8E\x9F", L"\u0160\u0152\u017D\u0178", "letters in 0x80..0x9F"},
        {"\x91\x92\x93\x94\x96\x97\x99", L"\u2018\u2019\u201C\u201D\u2013\u2014\u2122",
         "quotes, dashes and trade mark"},
        {"\x81\x8D\x8F\x90\x9D", L"\u0081\u008D\u008F\u0090\u009D",
         "undefined bytes keep their value"},
        {"\xA0\xFF", L"\u00A0\u00FF", "the Latin-1 half maps to itself"},
        {"\xC3", L"\u00C3", "lead byte at the end"},
        {"\xC3x", L"\u00C3x", "lead byte before a non-continuation byte"},
        {"\xE2\x82", L"\u00E2\u201A", "three-byte sequence cut short"},
        {"\xC0\x80", L"\u00C0\u20AC", "overlong two-byte form"},
        {"\xE0\x80\x80", L"\u00E0\u20AC\u20AC", "overlong three-byte form"},
        {"\xF0\x80\x80\x80", L"\u00F0\u20AC\u20AC\u20AC", "overlong four-byte form"},
        {"\xED\xA0\x80", L"\u00ED\u00A0\u20AC", "encoded surrogate"},
        {"\xF4\x90\x80\x80", L"\u00F4\u0090\u20AC\u20AC", "above U+10FFFF"},
        {"\xF8\x88\x80\x80\x80", L"\u00F8\u02C6\u20AC\u20AC\u20AC", "five-byte lead"},
        {"\xE5\xC3\xA5", L"\u00E5\u00E5", "valid UTF-8 right after a fallback byte"},
        {"\xC3\xC3\xA5", L"\u00C3\u00E5", "a failed lead does not swallow the next sequence"},
    };
    for (const SFallbackCase& c : cases) {
        EXPECT_EQ(platform::FromUtf8(c.bytes), c.units) << c.reason;
    }
}

TEST(TextEncoding, AnsiIsUtf8WithTheSameFallback)
{
    // Writing gives UTF-8 even for a letter that Windows-1252 could hold in one byte, so E5 read
    // through the fallback is written back as C3 A5.
    EXPECT_EQ(platform::WideToAnsi(L"\u00E5"), "\xC3\xA5");
    EXPECT_EQ(platform::AnsiToWide("\xE5\xC3\xA5"), L"\u00E5\u00E5");
}

}  // namespace
