#include "media/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include "platform/file_ops.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text_encoding.h"

namespace {

constexpr wchar_t kCr = 0x0D;
constexpr wchar_t kLf = 0x0A;
constexpr wchar_t kReplacement = 0xFFFD;

std::string Describe(int errorCode)
{
    return std::string("text file read or write failed: ") + std::strerror(errorCode);
}

}  // namespace

CTextFileException::CTextFileException(int code)
    : std::runtime_error(Describe(code)), errorCode(code)
{
}

CTextFileBase::~CTextFileBase()
{
    if (handle >= 0) {
        platform::FileOps().Close(handle);
        handle = -1;
    }
}

void CTextFileBase::Close()
{
    if (handle >= 0) {
        platform::FileOps().Close(handle);
        handle = -1;
    }
    // Nothing more can be read from a closed file.
    eof = 1;
}

void CTextFileBase::Fail(int errorCode)
{
    if (handle >= 0) {
        platform::FileOps().Close(handle);
        handle = -1;
    }
    eof = 1;
    bufferIndex = -1;
    bufferCount = 0;
    throw CTextFileException(errorCode);
}

// --- Reading -----------------------------------------------------------------------------

CTextFileRead::CTextFileRead(std::wstring_view path, SLimits readLimits) : limits(readLimits)
{
    const std::string native = platform::NativePath(path).string();
    handle = platform::FileOps().Open(native, O_RDONLY, 0);
    if (handle >= 0) {
        // A folder opens for reading on this platform but reads fail; the program's callers
        // treat a path that names no readable file as a missing file.
        // A file over the size limit is refused before a byte of it is read.
        struct stat info;
        if (::fstat(handle, &info) != 0 || S_ISDIR(info.st_mode) ||
            info.st_size > limits.maxBytes) {
            platform::FileOps().Close(handle);
            handle = -1;
        }
    }
    eof = handle < 0 ? 1 : 0;
    firstLine = true;
    if (handle >= 0) {
        DetectEncoding();
    }
}

void CTextFileRead::DetectEncoding()
{
    const unsigned char b0 = ReadByte();
    const unsigned char b1 = ReadByte();
    if (b0 == 0xFF && b1 == 0xFE) {
        encoding = UNI16_LE;
    } else if (b0 == 0xFE && b1 == 0xFF) {
        encoding = UNI16_BE;
    } else if (b0 == 0xEF && b1 == 0xBB && ReadByte() == 0xBF) {
        encoding = UTF_8;
    } else {
        encoding = ASCII;
        Restart();
    }
}

// Back to the first byte, as if the file had just been opened: the bytes looked at for a
// byte-order mark belong to the text.
void CTextFileRead::Restart()
{
    if (platform::FileOps().Seek(handle, 0, SEEK_SET) < 0) {
        Fail(errno);
    }
    bufferIndex = -1;
    bufferCount = 0;
    eof = 0;
    hasPushedBack = false;
    pushedBack = 0;
    pendingLow = 0;
    firstLine = true;
}

unsigned char CTextFileRead::ReadByte()
{
    if (eof || handle < 0) {
        eof = 1;
        return 0;
    }
    if (bufferIndex < 0 || bufferIndex >= bufferCount) {
        ssize_t count;
        do {
            count = platform::FileOps().Read(handle, buffer, kBufferSize);
        } while (count < 0 && errno == EINTR);
        if (count < 0) {
            Fail(errno);
        }
        if (count == 0) {
            bufferIndex = -1;
            bufferCount = 0;
            eof = 1;
            return 0;
        }
        bufferCount = static_cast<int>(count);
        bufferIndex = 0;
    }
    return buffer[bufferIndex++];
}

wchar_t CTextFileRead::ReadUnit()
{
    switch (encoding) {
        case UNI16_BE: {
            const unsigned char high = ReadByte();
            const unsigned char low = ReadByte();
            return static_cast<wchar_t>(high << 8 | low);
        }
        case UNI16_LE: {
            const unsigned char low = ReadByte();
            const unsigned char high = ReadByte();
            return static_cast<wchar_t>(high << 8 | low);
        }
        default:
            break;
    }
    // UTF-8, one character per sequence. Anything else (a stray continuation byte, a lead
    // byte of five or more ones) is one replacement character and consumes only itself.
    const unsigned char lead = ReadByte();
    if (lead < 0x80) {
        return lead;
    }
    int ones = 0;
    for (unsigned mask = 0x80; mask != 0 && (lead & mask) != 0; mask >>= 1) {
        ++ones;
    }
    if (ones == 2) {
        const unsigned char b1 = ReadByte();
        return static_cast<wchar_t>((lead & 0x1F) << 6 | (b1 & 0x3F));
    }
    if (ones == 3) {
        const unsigned char b1 = ReadByte();
        const unsigned char b2 = ReadByte();
        return static_cast<wchar_t>(((lead << 12) | (b1 & 0x3F) << 6 | (b2 & 0x3F)) & 0xFFFF);
    }
    if (ones == 4) {
        // A character beyond the 16-bit range, which becomes its surrogate pair: the high unit
        // now, the low one at the next read. A sequence cut short by a byte that does not
        // continue it is one replacement character, and that byte is read again.
        char32_t c = lead & 0x07;
        for (int i = 0; i < 3; ++i) {
            const unsigned char next = ReadByte();
            if (eof) {
                return kReplacement;
            }
            if ((next & 0xC0) != 0x80) {
                --bufferIndex;
                return kReplacement;
            }
            c = c << 6 | (next & 0x3F);
        }
        if (c < 0x10000 || c > 0x10FFFF) {
            return kReplacement;
        }
        pendingLow = static_cast<wchar_t>(0xDC00 | ((c - 0x10000) & 0x3FF));
        return static_cast<wchar_t>(0xD800 | (c - 0x10000) >> 10);
    }
    return kReplacement;
}

wchar_t CTextFileRead::ReadChar()
{
    if (hasPushedBack) {
        hasPushedBack = false;
        return pushedBack;
    }
    if (encoding == ASCII) {
        return ReadByte();
    }
    if (pendingLow != 0) {
        const wchar_t low = pendingLow;
        pendingLow = 0;
        return low;
    }
    return ReadUnit();
}

bool CTextFileRead::ReadLine(std::wstring& text)
{
    text.clear();
    if (eof) {
        return false;
    }
    wchar_t c = ReadChar();
    if (firstLine) {
        firstLine = false;
    } else {
        // c ends the previous line. CR LF is one line end; LF CR is two.
        if (c == kCr) {
            c = ReadChar();
        }
        if (c == kLf) {
            c = ReadChar();
        }
    }
    if (encoding == ASCII) {
        // Narrow text converts as a whole line, so a multi-byte character is never split.
        std::string bytes;
        while (c != kCr && c != kLf && !eof) {
            if (bytes.size() >= limits.maxLineUnits) Fail(EFBIG);
            bytes += static_cast<char>(c);
            c = ReadChar();
        }
        text = platform::AnsiToWide(bytes);
    } else {
        while (c != kCr && c != kLf && !eof) {
            if (text.size() >= limits.maxLineUnits) Fail(EFBIG);
            text += c;
            c = ReadChar();
        }
    }
    // The terminator (or 0 at the end) is looked at again by the next call.
    hasPushedBack = true;
    pushedBack = c;
    return true;
}

// --- Writing -----------------------------------------------------------------------------

CTextFileWrite::CTextFileWrite(std::wstring_view path, int textEncoding, WriteMode writeMode)
    : mode(writeMode)
{
    encoding = textEncoding >= ASCII && textEncoding <= UTF_8 ? textEncoding : UTF_8;
    target = platform::NativePath(path);
    platform::IFileOps& files = platform::FileOps();
    if (mode == WriteMode::ReplaceSafely) {
        // A temporary file beside the target, this process's own, made afresh: ones left
        // behind by an earlier failed or interrupted save are removed first.
        platform::RemoveStaleTemporaries(target);
        temporary = platform::TemporaryPathFor(target);
        files.Unlink(temporary);
        handle = files.Open(temporary, O_WRONLY | O_CREAT | O_EXCL, 0666);
    } else {
        handle = files.Open(target, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    }
    bufferIndex = -1;
    bufferCount = 0;
    if (handle < 0) {
        eof = 1;
        failed = true;
        return;
    }
    switch (this->encoding) {
        case UNI16_BE:
            WriteByte(0xFE);
            WriteByte(0xFF);
            break;
        case UNI16_LE:
            WriteByte(0xFF);
            WriteByte(0xFE);
            break;
        case UTF_8:
            WriteByte(0xEF);
            WriteByte(0xBB);
            WriteByte(0xBF);
            break;
        default:
            break;
    }
}

CTextFileWrite::~CTextFileWrite()
{
    if (handle >= 0) {
        try {
            Close();
        } catch (const CTextFileException&) {
            // Failed() already tells; a destructor must not throw.
        }
    }
}

void CTextFileWrite::Close()
{
    if (handle < 0) {
        return;
    }
    try {
        Flush();
    } catch (const CTextFileException&) {
        RemoveTemporary();
        throw;
    }
    platform::IFileOps& files = platform::FileOps();
    const int closing = handle;
    handle = -1;
    eof = 1;
    if (mode == WriteMode::ReplaceSafely) {
        // The new file replaces the old one only once all of it is on the disk, so a crash or
        // a full disk leaves the old file or the new one, never a mix. A failed sync is not
        // retried on the same file: what it failed to write may be lost from the cache.
        if (files.Sync(closing) != 0) {
            const int error = errno;
            files.Close(closing);
            Abandon(error);
        }
        if (files.Close(closing) != 0) {
            Abandon(errno);
        }
        if (files.Rename(temporary, target) != 0) {
            Abandon(errno);
        }
        // Until the folder is synced the rename itself may be lost: the save has not
        // succeeded, and the next one tries again.
        if (files.SyncFolder(target.parent_path()) != 0) {
            failed = true;
            throw CTextFileException(errno);
        }
        return;
    }
    if (files.Close(closing) != 0) {
        // The last bytes may not have reached the disk.
        failed = true;
        throw CTextFileException(errno);
    }
}

void CTextFileWrite::RemoveTemporary()
{
    if (mode == WriteMode::ReplaceSafely && !temporary.empty()) {
        platform::FileOps().Unlink(temporary);
    }
}

void CTextFileWrite::Abandon(int errorCode)
{
    failed = true;
    RemoveTemporary();
    throw CTextFileException(errorCode);
}

void CTextFileWrite::Write(std::wstring_view text)
{
    if (handle < 0) {
        if (!text.empty()) {
            failed = true;
        }
        return;
    }
    if (encoding == ASCII) {
        for (const char byte : platform::WideToAnsi(text)) {
            WriteByte(static_cast<unsigned char>(byte));
        }
        return;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (platform::IsHighSurrogate(text[i]) && i + 1 < text.size() &&
            platform::IsLowSurrogate(text[i + 1])) {
            WriteUnit(static_cast<wchar_t>(platform::JoinSurrogates(text[i], text[i + 1])));
            ++i;
        } else {
            WriteUnit(text[i]);
        }
    }
}

void CTextFileWrite::WriteNumber(int number)
{
    // Digits are ASCII in every encoding; formatting them narrow avoids the wide printf,
    // which dominated the writing of the 12,500-line results file.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    wchar_t units[16];
    size_t count = 0;
    for (const char* digit = digits; digit != result.ptr; ++digit) units[count++] = *digit;
    Write(std::wstring_view(units, count));
}

void CTextFileWrite::WriteEndl()
{
    const wchar_t endl[] = {kCr, kLf};
    Write(std::wstring_view(endl, 2));
}

void CTextFileWrite::WriteUnit(wchar_t unit)
{
    const unsigned character = static_cast<unsigned>(unit);
    if (character > 0x10FFFF) {
        WriteUnit(kReplacement);
        return;
    }
    if (character > 0xFFFF) {
        if (encoding == UTF_8) {
            WriteByte(static_cast<unsigned char>(0xF0 | character >> 18));
            WriteByte(static_cast<unsigned char>(0x80 | (character >> 12 & 0x3F)));
            WriteByte(static_cast<unsigned char>(0x80 | (character >> 6 & 0x3F)));
            WriteByte(static_cast<unsigned char>(0x80 | (character & 0x3F)));
        } else {
            const unsigned offset = character - 0x10000;
            WriteUnit(static_cast<wchar_t>(0xD800 | offset >> 10));
            WriteUnit(static_cast<wchar_t>(0xDC00 | (offset & 0x3FF)));
        }
        return;
    }
    const unsigned u = character;
    switch (encoding) {
        case UNI16_BE:
            WriteByte(static_cast<unsigned char>(u >> 8));
            WriteByte(static_cast<unsigned char>(u & 0xFF));
            break;
        case UNI16_LE:
            WriteByte(static_cast<unsigned char>(u & 0xFF));
            WriteByte(static_cast<unsigned char>(u >> 8));
            break;
        default:
            if (u < 0x80) {
                WriteByte(static_cast<unsigned char>(u));
            } else if (u < 0x800) {
                WriteByte(static_cast<unsigned char>(0xC0 | u >> 6));
                WriteByte(static_cast<unsigned char>(0x80 | (u & 0x3F)));
            } else {
                WriteByte(static_cast<unsigned char>(0xE0 | (u >> 12 & 0x0F)));
                WriteByte(static_cast<unsigned char>(0x80 | (u >> 6 & 0x3F)));
                WriteByte(static_cast<unsigned char>(0x80 | (u & 0x3F)));
            }
            break;
    }
}

void CTextFileWrite::WriteByte(unsigned char byte)
{
    if (handle < 0) {
        failed = true;
        return;
    }
    if (bufferCount == kBufferSize) {
        Flush();
    }
    buffer[bufferCount++] = byte;
}

void CTextFileWrite::Flush()
{
    int written = 0;
    while (written < bufferCount) {
        const ssize_t count =
            platform::FileOps().Write(handle, buffer + written, bufferCount - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            // A write that makes no progress would otherwise be retried for ever.
            failed = true;
            const int error = count < 0 ? errno : EIO;
            RemoveTemporary();
            Fail(error);
        }
        written += static_cast<int>(count);
    }
    bufferCount = 0;
}
