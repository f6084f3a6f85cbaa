#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// Every file the program reads or writes is a line-oriented text file: language files,
// profiles, position lists, number lists and level files. The reader detects the encoding from
// a byte-order mark; the writer is told which one to use. Paths are program paths.

// A read or write on an open file failed. The file has been closed; the error code is errno.
class CTextFileException : public std::runtime_error {
public:
    explicit CTextFileException(int code);
    int ErrorCode() const { return errorCode; }

private:
    int errorCode;
};

// The file handle, the 1024-byte I/O buffer and the encoding shared by reader and writer.
class CTextFileBase {
public:
    // The numbering is part of the program's interface: writers are passed these values.
    enum {
        ASCII = 0,     // no byte-order mark; the platform's narrow encoding
        UNI16_BE = 1,  // FE FF, then UTF-16 units high byte first
        UNI16_LE = 2,  // FF FE, then UTF-16 units low byte first
        UTF_8 = 3,     // EF BB BF, then one to three bytes per UTF-16 unit
    };

    virtual ~CTextFileBase();
    CTextFileBase(const CTextFileBase&) = delete;
    CTextFileBase& operator=(const CTextFileBase&) = delete;

    bool IsOpen() const { return handle >= 0; }
    bool IsEof() const { return eof != 0; }
    int Encoding() const { return encoding; }
    // Closes the file if it is open. A writer flushes its buffer first, so this is virtual:
    // closing a writer through a base reference must not lose its last bytes.
    virtual void Close();

protected:
    CTextFileBase() = default;

    // Closes the handle after a failed read or write and throws with that failure's errno.
    [[noreturn]] void Fail(int errorCode);

    static constexpr int kBufferSize = 1024;

    int encoding = ASCII;
    int handle = -1;
    unsigned char eof = 0;
    unsigned char buffer[kBufferSize] = {};
    int bufferIndex = -1;  // the next byte to read; -1 when the buffer is empty
    int bufferCount = 0;   // bytes in the buffer
};

// What a file may hold: no file the program reads comes near these, so a larger one is not one
// of its files (a damaged disk, a mistake or an attack) and is not read at all.
struct STextReadLimits {
    int64_t maxBytes = 1 << 20;
    size_t maxLineUnits = 1 << 16;
};

class CTextFileRead : public CTextFileBase {
public:
    using SLimits = STextReadLimits;

    // Opens an existing file; when that fails, or the file is larger than limits.maxBytes, the
    // reader is not open and already at its end.
    explicit CTextFileRead(std::wstring_view path, SLimits limits = {});

    // The next line without its line end (CR, LF or CR LF), or false at the end of the file.
    // A file whose last line ends with a line end yields one more, empty, line. A line longer
    // than limits.maxLineUnits ends the reading with a CTextFileException (EFBIG).
    bool ReadLine(std::wstring& text);

private:
    void DetectEncoding();
    void Restart();
    unsigned char ReadByte();
    wchar_t ReadUnit();
    // One byte in ASCII files, one UTF-16 unit otherwise.
    wchar_t ReadChar();

    SLimits limits;
    bool hasPushedBack = false;
    wchar_t pushedBack = 0;
    wchar_t pendingLow = 0;  // the second unit of a four-byte UTF-8 character
    bool firstLine = true;
};

class CTextFileWrite : public CTextFileBase {
public:
    // Creates or truncates the file and writes the encoding's byte-order mark. When the file
    // cannot be created the writer is not open and ignores every write.
    // ReplaceSafely writes "<path>.tmp" in the same folder and renames it over the file at
    // Close, after syncing it to the disk: a crash, a kill or a full disk during the writing
    // leaves the old file or the new one. A failure leaves the old file and no temporary one.
    enum class WriteMode { Direct, ReplaceSafely };
    CTextFileWrite(std::wstring_view path, int textEncoding,
                   WriteMode writeMode = WriteMode::Direct);
    ~CTextFileWrite() override;

    void Write(std::wstring_view text);
    void WriteNumber(int number);
    // CR LF, encoded like any other text.
    void WriteEndl();
    // Flushes the buffer and closes the file.
    void Close() override;

    // True when the file could not be created or some output did not reach it, so the file
    // on disk is not what was written.
    bool Failed() const { return failed; }

private:
    void WriteUnit(wchar_t unit);
    void WriteByte(unsigned char byte);
    void Flush();
    void RemoveTemporary();
    [[noreturn]] void Abandon(int errorCode);

    bool failed = false;
    WriteMode mode = WriteMode::Direct;
    std::filesystem::path target;
    std::filesystem::path temporary;
};

// Writes a whole file of the program's own kind (UTF-8 with a byte-order mark) through the safe
// replacement: writeContent(file) writes the lines. Answers whether the new file is on the
// disk; on any failure the old file stays as it was.
template <typename WriteContent>
bool ReplaceTextFile(std::wstring_view path, WriteContent&& writeContent)
{
    try {
        CTextFileWrite file(path, CTextFileBase::UTF_8, CTextFileWrite::WriteMode::ReplaceSafely);
        if (!file.IsOpen()) {
            return false;
        }
        writeContent(file);
        file.Close();
        return !file.Failed();
    } catch (const CTextFileException&) {
        return false;
    }
}
