/*
 * Converts text between UTF-16 units held in wide strings and UTF-8, and answers questions about
 * single characters. Decoding tries a strict UTF-8 sequence at each position and reads one byte as
 * Windows-1252 when that fails, so mixed input still decodes to the end. Composition goes through
 * both conversions because GLib works on UTF-8.
 */
#include "platform/text_encoding.h"

#include <glib.h>

#include <cstdint>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Splits the code into six-bit groups behind a lead byte that tells the length: U+20AC becomes E2
// 82 AC. Surrogates and values above U+10FFFF are not checked here; the caller must replace them
// first.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void AppendUtf16(std::wstring& out, char32_t code)
{
    if (code < 0x10000) {
        out += static_cast<wchar_t>(code);
    } else {
        // The 20 bits left after the subtraction are shared between the halves: U+1F600 leaves
        // 0xF600, which gives D83D and DE00.
        code -= 0x10000;
        out += static_cast<wchar_t>(0xD800 | (code >> 10));
        out += static_cast<wchar_t>(0xDC00 | (code & 0x3FF));
    }
}

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes it leaves undefined
// (81, 8D, 8F, 90, 9D) keep their own value, as the Windows conversion does.
char32_t FromWindows1252(unsigned char byte)
{
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
    };
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHigh[byte - 0x80];
    }
    return byte;
}

// The length of the well-formed UTF-8 sequence starting at bytes[i], or 0 when the byte there
// does not start one (overlong forms, surrogates and values above U+10FFFF are not well
// formed, so such bytes fall back to Windows-1252 one at a time).
size_t SequenceLength(std::string_view bytes, size_t i, char32_t& code)
{
    // The caller must pass i below bytes.size(). When the result is 0, code may already hold a
    // partial value and must be ignored.
    const auto byteAt = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byteAt(i);
    size_t length = 0;
    // Only the second byte ever has a narrower range than 80..BF, and the lead byte decides it.
    unsigned char secondMin = 0x80, secondMax = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        // After E0, a second byte below A0 would encode a value under 0x800, which fits in two
        // bytes.
        if (lead == 0xE0) {
            secondMin = 0xA0;
        } else if (lead == 0xED) {
            // ED followed by A0 or more would encode the surrogates from U+D800 on.
            secondMax = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        // F0 needs at least 90 to reach U+10000, and F4 at most 8F to stay within U+10FFFF.
        if (lead == 0xF0) {
            secondMin = 0x90;
        } else if (lead == 0xF4) {
            secondMax = 0x8F;
        }
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input is refused before any byte past the end is read.
    if (bytes.size() - i < length) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = byteAt(i + k);
        const unsigned char lo = k == 1 ? secondMin : 0x80;
        const unsigned char hi = k == 1 ? secondMax : 0xBF;
        if (next < lo || next > hi) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    return length;
}

}  // namespace

std::string ToUtf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = static_cast<char32_t>(text[i]);
        // A high surrogate as the last unit has no partner, so it drops to the next branch and is
        // replaced.
        if (IsHighSurrogate(unit) && i + 1 < text.size() &&
            IsLowSurrogate(static_cast<char32_t>(text[i + 1]))) {
            const char32_t low = static_cast<char32_t>(text[i + 1]);
            AppendUtf8(out, JoinSurrogates(unit, low));
            // Skips the low half, which would otherwise be read again as a lone surrogate and add
            // a U+FFFD.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit) || unit > 0x10FFFF) {
            // A wide string should hold nothing above U+FFFF, but a stray value must not
            // produce bytes that no reader accepts.
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::wstring FromUtf8(std::string_view bytes)
{
    std::wstring out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            out += static_cast<wchar_t>(byte);
            ++i;
            continue;
        }
        char32_t code = 0;
        const size_t length = SequenceLength(bytes, i, code);
        // Only one byte is consumed on failure, so the bytes after it get their own chance to
        // start a valid sequence.
        if (length == 0) {
            AppendUtf16(out, FromWindows1252(byte));
            ++i;
        } else {
            AppendUtf16(out, code);
            i += length;
        }
    }
    return out;
}

std::wstring ComposedForm(std::wstring_view text)
{
    const std::string utf8 = ToUtf8(text);
    gchar* composed =
        g_utf8_normalize(utf8.data(), static_cast<gssize>(utf8.size()), G_NORMALIZE_NFC);
    // GLib answers null when it does not accept the input as UTF-8.
    if (!composed) {
        return std::wstring(text);
    }
    std::wstring result = FromUtf8(composed);
    // The normalized string belongs to this function and has been copied into result by now.
    g_free(composed);
    return result;
}

bool IsInvisible(char32_t character)
{
    // The plain space is itself a space separator, so it must be answered before the switch.
    if (character == U' ') {
        return false;
    }
    switch (g_unichar_type(static_cast<gunichar>(character))) {
        case G_UNICODE_CONTROL:
        case G_UNICODE_FORMAT:
        case G_UNICODE_UNASSIGNED:
        case G_UNICODE_SURROGATE:
        case G_UNICODE_LINE_SEPARATOR:
        case G_UNICODE_PARAGRAPH_SEPARATOR:
        case G_UNICODE_SPACE_SEPARATOR:
            return true;
        default:
            return false;
    }
}

std::u32string Characters(std::wstring_view text)
{
    std::u32string characters;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = static_cast<char32_t>(text[i]);
        if (IsHighSurrogate(unit) && i + 1 < text.size() &&
            IsLowSurrogate(static_cast<char32_t>(text[i + 1]))) {
            characters += JoinSurrogates(unit, static_cast<char32_t>(text[i + 1]));
            ++i;
        } else {
            // A lone surrogate stays visible to the caller here, unlike in ToUtf8, so IsInvisible
            // can still detect it.
            characters += unit;
        }
    }
    return characters;
}

}  // namespace platform
