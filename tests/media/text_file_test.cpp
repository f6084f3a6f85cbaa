/*
 * Checks the text file reader and writer against real files, byte for byte. The reading tests put
 * known bytes on disk with WriteBytes and compare the decoded lines that ReadAllLines collects,
 * while the writing tests compare the raw bytes from ReadBytes, so neither class is judged only by
 * the other. Writers are closed, or leave an inner scope, before their file is read back, because
 * their output is buffered until then. The failure tests write to a device that refuses all data,
 * which separates errors met during Write from errors met during Close or destruction.
 */
#include "media/text_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text_encoding.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the system's temporary folder, removed afterwards.
class TextFileTest : public testing::Test {
protected:
    // Builds a folder name from the process id, the suite and the test, so test processes running
    // side by side do not share files.
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tavlora_text_file_") + std::to_string(::getpid()) + "_" +
                           info->test_suite_name() + "_" + info->name();
        for (char& ch : name) {
            // A slash, as found in the names of parameterised tests, would turn the one folder
            // name into nested folders.
            if (ch == '/') {
                ch = '_';
            }
        }
        folder = fs::temp_directory_path() / name;
        // A run that ended before TearDown may have left a folder with this name. Its files must
        // not be seen by the new test.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    void TearDown() override
    {
        // The overload taking an error code does not throw, so a folder that cannot be removed
        // does not turn a passed test into a failed one.
        std::error_code error;
        fs::remove_all(folder, error);
    }

    // The absolute path of a file in the test folder, as the classes are given it.
    std::wstring PathOf(const std::string& name) const
    {
        return platform::FromUtf8((folder / name).string());
    }

    // Binary mode and the explicit size keep line ends and NUL bytes exactly as given. The stream
    // is closed as the function returns, so the bytes are on disk before a caller can open the
    // returned path.
    std::wstring WriteBytes(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return PathOf(name);
    }

    // Answers an empty string for a file that cannot be opened, so a missing file and an empty one
    // look alike here.
    std::string ReadBytes(const std::string& name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Every line ReadLine answers until it answers false. The limit only keeps a faulty reader
    // from running away; no file here has that many lines.
    static std::vector<std::wstring> ReadAllLines(CTextFileRead& reader)
    {
        std::vector<std::wstring> lines;
        std::wstring line;
        // The count is tested first, so ReadLine is not called again once the limit is reached.
        // The text left in line by the call that answers false is not kept.
        while (lines.size() < 100000 && reader.ReadLine(line)) {
            lines.push_back(line);
        }
        return lines;
    }

    fs::path folder;
};

std::wstring Units(std::initializer_list<unsigned> units)
{
    std::wstring text;
    for (const unsigned unit : units) {
        text += static_cast<wchar_t>(unit);
    }
    return text;
}

// The byte-order marks that start a file. None holds a NUL byte, so a plain literal is enough
// here, unlike most UTF-16 text below.
const std::string kUtf8Bom = "\xEF\xBB\xBF";
const std::string kLeBom = "\xFF\xFE";
const std::string kBeBom = "\xFE\xFF";

// One file and what the reader must make of it.
struct SReadCase {
    // The whole file, with its byte-order mark if it has one.
    std::string bytes;
    // The expected answer of Encoding(). A file without a byte-order mark is expected to answer
    // ASCII even when its bytes are decoded as UTF-8.
    int encoding;
    // Text after the last line end counts as a line even when empty, so "one\ntwo\n" gives three
    // entries.
    std::vector<std::wstring> lines;
    const char* reason;
};

// Covers detection of the encoding, the three kinds of line end, and malformed input, where a
// broken UTF-8 sequence becomes U+FFFD and reading goes on after it.
TEST_F(TextFileTest, ReadsLinesInEveryEncoding)
{
    const std::wstring fffd = Units({0xFFFD});
    // Literals with NUL bytes need std::string with a length, since the conversion from a plain
    // literal stops at the first NUL. Literals such as "\x80" + "A" are split because A is a
    // hexadecimal digit and would otherwise become part of the escape.
    const SReadCase cases[] = {
        {"", CTextFileBase::ASCII, {L""}, "empty file is one empty line"},
        {kUtf8Bom + "Bak\xC3\xA5t\r\n",
         CTextFileBase::UTF_8,
         {L"Bak\u00E5t", L""},
         "UTF-8 with BOM; the final line end yields an empty line"},
        {kUtf8Bom, CTextFileBase::UTF_8, {L""}, "byte-order mark only"},
        {"one\ntwo\n", CTextFileBase::ASCII, {L"one", L"two", L""}, "LF line ends"},
        {"one\r\ntwo\r\n", CTextFileBase::ASCII, {L"one", L"two", L""}, "CR LF line ends"},
        {"one\rtwo", CTextFileBase::ASCII, {L"one", L"two"}, "CR line end"},
        {"last", CTextFileBase::ASCII, {L"last"}, "last line without a line end"},
        {"a\n\rb", CTextFileBase::ASCII, {L"a", L"", L"b"}, "LF CR is two line ends"},
        {"a\r\n\r\nb", CTextFileBase::ASCII, {L"a", L"", L"b"}, "blank line between CR LFs"},
        {"\r\n", CTextFileBase::ASCII, {L"", L""}, "a line end only"},
        {std::string("a\0b", 3),
         CTextFileBase::ASCII,
         {std::wstring(L"a\0b", 3)},
         "a NUL byte is text, not the end of the file"},
        {"Bak\xE5t\r\n",
         CTextFileBase::ASCII,
         {L"Bak\u00E5t", L""},
         "Windows-1252 byte in a file without BOM"},
        {"\x80 5", CTextFileBase::ASCII, {L"\u20AC 5"}, "0x80 is the euro sign"},
        {"Bak\xC3\xA5t", CTextFileBase::ASCII, {L"Bak\u00E5t"}, "UTF-8 without BOM"},
        {"A", CTextFileBase::ASCII, {L"A"}, "one byte: the BOM test must not lose it"},
        {"AB", CTextFileBase::ASCII, {L"AB"}, "two bytes"},
        {"\xEF\xBB", CTextFileBase::ASCII, {L"\u00EF\u00BB"}, "two bytes of a UTF-8 BOM"},
        {"\xEF\xBBx",
         CTextFileBase::ASCII,
         {L"\u00EF\u00BBx"},
         "UTF-8 BOM spoilt by its third byte"},
        {"\xFF", CTextFileBase::ASCII, {L"\u00FF"}, "first byte of a UTF-16 BOM only"},
        {kLeBom, CTextFileBase::UNI16_LE, {L""}, "UTF-16 LE byte-order mark only"},
        {kLeBom + std::string("H\0i\0\r\0\n\0x\0", 10),
         CTextFileBase::UNI16_LE,
         {L"Hi", L"x"},
         "UTF-16 LE, CR LF as units"},
        {kLeBom + std::string("\xE5\0\n\0", 4),
         CTextFileBase::UNI16_LE,
         {L"\u00E5", L""},
         "UTF-16 LE non-ASCII unit and LF"},
        {kLeBom + std::string("\n\rA\0", 4),
         CTextFileBase::UNI16_LE,
         {Units({0x0D0A, 'A'})},
         "line-end bytes inside a unit do not end a line"},
        {kLeBom + std::string("\x3D\xD8\x00\xDE", 4),
         CTextFileBase::UNI16_LE,
         {Units({0xD83D, 0xDE00})},
         "surrogate pair passes through as two units"},
        {kLeBom + std::string("A\0B", 3),
         CTextFileBase::UNI16_LE,
         {L"A"},
         "half a unit at the end is dropped"},
        {kBeBom + std::string("\0H\0i\0\r\0\n\0x", 10),
         CTextFileBase::UNI16_BE,
         {L"Hi", L"x"},
         "UTF-16 BE, CR LF as units"},
        {kBeBom + std::string("\0\xE5", 2),
         CTextFileBase::UNI16_BE,
         {L"\u00E5"},
         "UTF-16 BE non-ASCII unit"},
        {kUtf8Bom + "\xE2\x82\xAC", CTextFileBase::UTF_8, {L"\u20AC"}, "three-byte sequence"},
        {kUtf8Bom + "\xF0\x9F\x98\x80" + "A",
         CTextFileBase::UTF_8,
         {Units({0xD83D, 0xDE00, 'A'})},
         "four-byte sequence: a character beyond 16 bits, as its surrogate pair"},
        {kUtf8Bom + "\xF0\x9F" + "A",
         CTextFileBase::UTF_8,
         {fffd + L"A"},
         "a four-byte sequence cut short keeps the byte that broke it"},
        {kUtf8Bom + "\xF4\x90\x80\x80", CTextFileBase::UTF_8, {fffd}, "beyond U+10FFFF"},
        {kUtf8Bom + "\xF8" + "A", CTextFileBase::UTF_8, {fffd + L"A"}, "a five-byte lead"},
        {kUtf8Bom + "\x80" + "A",
         CTextFileBase::UTF_8,
         {fffd + L"A"},
         "stray continuation byte consumes only itself"},
        {kUtf8Bom + "\xED\xA0\xBD\xED\xB8\x80",
         CTextFileBase::UTF_8,
         {Units({0xD83D, 0xDE00})},
         "a pair written unit by unit reads back as the pair"},
    };
    int index = 0;
    for (const SReadCase& c : cases) {
        // A new file name per case keeps the bytes of one case from reaching another.
        const std::wstring path = WriteBytes("case" + std::to_string(index++) + ".txt", c.bytes);
        CTextFileRead reader(path);
        // The remaining checks mean nothing without an open file, so a failure here ends the whole
        // test and not just this case.
        ASSERT_TRUE(reader.IsOpen()) << c.reason;
        // Asked before the first ReadLine: the encoding must be known as soon as the reader is
        // constructed.
        EXPECT_EQ(reader.Encoding(), c.encoding) << c.reason;
        EXPECT_EQ(ReadAllLines(reader), c.lines) << c.reason;
        EXPECT_TRUE(reader.IsEof()) << c.reason;
    }
}

// A first line whose length places something delicate at the edge of the buffer. The test adds the
// line end and a short second line itself.
struct SLongLineCase {
    std::string prefix;  // byte-order mark, if any
    std::string line;    // the bytes of the first line
    // The first line after decoding, without its line end.
    std::wstring expected;
    const char* reason;
};

// The reader refills its 1024-byte buffer as it goes; nothing may be lost or split there.
TEST_F(TextFileTest, LinesAcrossBufferRefillsAreReadWhole)
{
    // With 1023 letters the CR is byte 1024, the last of the first fill, and the LF is the first
    // byte of the next. Taking them as two line ends would give an extra empty line.
    const std::string a1023(1023, 'a');
    std::string utf16;
    // 600 units of two bytes make 1200 bytes, so the line cannot fit in one fill of 1024.
    for (int i = 0; i < 600; ++i) {
        utf16 += std::string("x\0", 2);
    }
    // A run of 0xE5 bytes is not valid UTF-8, so this line has to be decoded as Windows-1252.
    std::string latin(2000, '\xE5');
    // In the UTF-8 cases the three bytes of the mark count towards the file offset: 3 + 1020
    // letters put C3 at offset 1023 and A5 at 1024, and 3 + 1019 letters leave only the last byte
    // of the euro sign beyond the edge.
    const SLongLineCase cases[] = {
        {"", a1023, std::wstring(1023, L'a'), "CR at the last buffer position, LF in the next"},
        {"", std::string(1024, 'a'), std::wstring(1024, L'a'), "line fills the buffer exactly"},
        {"", std::string(1025, 'a'), std::wstring(1025, L'a'), "one byte past the buffer"},
        {"", std::string(5000, 'a'), std::wstring(5000, L'a'), "several refills"},
        {"", a1023 + "\xC3\xA5", std::wstring(1023, L'a') + L"\u00E5",
         "narrow line converted whole: a UTF-8 pair split by the refill"},
        {"", latin, std::wstring(2000, L'\u00E5'), "Windows-1252 bytes across a refill"},
        {kUtf8Bom, std::string(1020, 'a') + "\xC3\xA5", std::wstring(1020, L'a') + L"\u00E5",
         "UTF-8 sequence straddling the refill"},
        {kUtf8Bom, std::string(1019, 'a') + "\xE2\x82\xAC", std::wstring(1019, L'a') + L"\u20AC",
         "three-byte sequence straddling the refill"},
        {kLeBom, utf16, std::wstring(600, L'x'), "UTF-16 line longer than the buffer"},
    };
    int index = 0;
    for (const SLongLineCase& c : cases) {
        // The line end and the second line must be in the encoding of the first line. UTF-16 needs
        // four bytes for CR LF, given with a length because of the NUL bytes.
        const std::string lineEnd = c.prefix == kLeBom ? std::string("\r\0\n\0", 4) : "\r\n";
        const std::string next = c.prefix == kLeBom ? std::string("b\0", 2) : "b";
        const std::wstring path = WriteBytes("long" + std::to_string(index++) + ".txt",
                                             c.prefix + c.line + lineEnd + next);
        CTextFileRead reader(path);
        // The second line shows that the reader goes on at the right byte after a long line, with
        // nothing skipped or read twice.
        const std::vector<std::wstring> expected = {c.expected, L"b"};
        EXPECT_EQ(ReadAllLines(reader), expected) << c.reason;
    }
}

// A missing file is no exception: the reader is at its end from the start, so a loop that asks
// IsEof or ReadLine stops at once.
TEST_F(TextFileTest, MissingFileIsNotOpenAndReadsNothing)
{
    CTextFileRead reader(PathOf("missing.txt"));
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_TRUE(reader.IsEof());
    std::wstring line = L"old";
    EXPECT_FALSE(reader.ReadLine(line));
}

// On Linux a folder can be opened for reading and only the read itself fails, so a successful open
// does not prove that there is a file to read.
TEST_F(TextFileTest, FolderIsTreatedAsMissingFile)
{
    fs::create_directory(folder / "profile.pro");
    CTextFileRead reader(PathOf("profile.pro"));
    EXPECT_FALSE(reader.IsOpen());
    std::wstring line;
    EXPECT_FALSE(reader.ReadLine(line));
}

TEST_F(TextFileTest, ClosedReaderReadsNothingMore)
{
    // The file has 10 bytes, far fewer than the buffer holds, so "two" may already be in memory
    // when Close is called. It must not be handed out afterwards.
    CTextFileRead reader(WriteBytes("two.txt", "one\r\ntwo\r\n"));
    std::wstring line;
    ASSERT_TRUE(reader.ReadLine(line));
    reader.Close();
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_FALSE(reader.ReadLine(line));
}

TEST_F(TextFileTest, ProgramPathSeparatorsAreConverted)
{
    fs::create_directory(folder / "data");
    WriteBytes("data/list.txt", "42");
    // Mixes the two kinds of separator on purpose: the folder has the system's slashes and the
    // rest has backslashes, as in a path put together by the program.
    const std::wstring path = platform::FromUtf8(folder.string()) + L"\\data\\list.txt";
    CTextFileRead reader(path);
    ASSERT_TRUE(reader.IsOpen());
    std::wstring line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, L"42");
}

// Text to write and the bytes expected on disk, in the encoding the writer is given.
struct SWriteCase {
    int encoding;
    std::wstring text;
    std::string bytes;  // after the byte-order mark
    const char* reason;
};

// The values sit on the borders where UTF-8 changes length: 0x7F is the last with one byte, 0x7FF
// the last with two, 0x800 the first with three. Characters beyond 16 bits are given both as one
// element and as a surrogate pair, and both forms must give the same bytes.
TEST_F(TextFileTest, WritesEachEncoding)
{
    const SWriteCase cases[] = {
        {CTextFileBase::UTF_8, L"\u00E5", "\xC3\xA5", "two-byte UTF-8"},
        {CTextFileBase::UNI16_LE, L"\u00E5", std::string("\xE5\0", 2), "UTF-16 LE low byte first"},
        {CTextFileBase::UNI16_BE, L"\u00E5", std::string("\0\xE5", 2), "UTF-16 BE high byte first"},
        {CTextFileBase::ASCII, L"\u00E5", "\xC3\xA5", "narrow encoding is UTF-8 here"},
        {CTextFileBase::UTF_8, L"A\u007F", "A\x7F", "one-byte UTF-8 up to 0x7F"},
        {CTextFileBase::UTF_8, Units({0x80}), "\xC2\x80", "first two-byte value"},
        {CTextFileBase::UTF_8, Units({0x7FF}), "\xDF\xBF", "last two-byte value"},
        {CTextFileBase::UTF_8, Units({0x800}), "\xE0\xA0\x80", "first three-byte value"},
        {CTextFileBase::UTF_8, L"\u20AC", "\xE2\x82\xAC", "euro sign"},
        {CTextFileBase::UTF_8, Units({0x1F600}), "\xF0\x9F\x98\x80",
         "a character beyond 16 bits is four bytes of UTF-8"},
        {CTextFileBase::UTF_8, Units({0xD83D, 0xDE00}), "\xF0\x9F\x98\x80",
         "UTF-8 writes a surrogate pair as the four bytes of its character"},
        {CTextFileBase::UTF_8, Units({0xD83D, 'x'}), "\xED\xA0\xBDx",
         "a lone surrogate stays three bytes"},
        {CTextFileBase::UNI16_LE, Units({0x1F600}), std::string("\x3D\xD8\x00\xDE", 4),
         "UTF-16 LE writes it as a surrogate pair"},
        {CTextFileBase::UNI16_BE, Units({0x1F600}), std::string("\xD8\x3D\xDE\x00", 4),
         "UTF-16 BE writes it as a surrogate pair"},
        {CTextFileBase::ASCII, Units({0xD83D, 0xDE00}), "\xF0\x9F\x98\x80",
         "the narrow conversion joins the pair"},
        {CTextFileBase::UNI16_LE, Units({0xD83D, 0xDE00}), std::string("\x3D\xD8\x00\xDE", 4),
         "UTF-16 LE surrogate pair"},
        {CTextFileBase::UNI16_BE, L"\u20AC", "\x20\xAC", "UTF-16 BE unit above 0xFF"},
    };
    // Indexed by the encoding constant, so the order here must follow their values: ASCII,
    // UNI16_BE, UNI16_LE, UTF_8. The narrow encoding writes no mark.
    const std::string boms[] = {"", kBeBom, kLeBom, kUtf8Bom};
    int index = 0;
    for (const SWriteCase& c : cases) {
        const std::string name = "write" + std::to_string(index++) + ".txt";
        {
            CTextFileWrite writer(PathOf(name), c.encoding);
            ASSERT_TRUE(writer.IsOpen()) << c.reason;
            EXPECT_EQ(writer.Encoding(), c.encoding) << c.reason;
            writer.Write(c.text);
            // Closed explicitly so that Failed() also covers the last flush, which the destructor
            // would do too late to be asked about.
            writer.Close();
            EXPECT_FALSE(writer.Failed()) << c.reason;
        }
        EXPECT_EQ(ReadBytes(name), boms[c.encoding] + c.bytes) << c.reason;
    }
}

TEST_F(TextFileTest, LineEndIsCrLfInTheFileEncoding)
{
    const std::pair<int, std::string> cases[] = {
        {CTextFileBase::ASCII, "\r\n"},
        {CTextFileBase::UTF_8, kUtf8Bom + "\r\n"},
        {CTextFileBase::UNI16_LE, kLeBom + std::string("\r\0\n\0", 4)},
        {CTextFileBase::UNI16_BE, kBeBom + std::string("\0\r\0\n", 4)},
    };
    // All four rounds use the same file name, which works because opening a writer empties the
    // file. The mark is expected even though no text is written, only a line end.
    for (const auto& [encoding, bytes] : cases) {
        {
            CTextFileWrite writer(PathOf("endl.txt"), encoding);
            writer.WriteEndl();
        }
        EXPECT_EQ(ReadBytes("endl.txt"), bytes) << "encoding " << encoding;
    }
}

TEST_F(TextFileTest, WriteNumberWritesDecimalDigits)
{
    {
        CTextFileWrite writer(PathOf("numbers.txt"), CTextFileBase::UTF_8);
        // INT_MIN is the delicate value: its positive counterpart does not fit in an int, so a
        // conversion that first negates the number would overflow.
        for (const int n : {0, 7, -42, 2024, INT_MAX, INT_MIN}) {
            writer.WriteNumber(n);
            writer.WriteEndl();
        }
    }
    EXPECT_EQ(ReadBytes("numbers.txt"),
              kUtf8Bom + "0\r\n7\r\n-42\r\n2024\r\n2147483647\r\n-2147483648\r\n");
}

TEST_F(TextFileTest, OutputLongerThanTheBufferIsWrittenWhole)
{
    std::wstring text;
    std::string bytes = kUtf8Bom;
    for (int i = 0; i < 3000; ++i) {
        // Every third character takes two bytes, so each group of three takes four. After the
        // three-byte mark the pairs lie at offsets 3-4, 7-8 and so on, which puts one across
        // 1023-1024 and across each later multiple of four up to 4000.
        const wchar_t unit = i % 3 == 0 ? L'\u00E5' : static_cast<wchar_t>(L'a' + i % 26);
        text += unit;
        // Converting one character at a time is correct here because the text has no surrogate
        // pairs, which would have to be converted together.
        bytes += platform::ToUtf8(std::wstring(1, unit));
    }
    {
        CTextFileWrite writer(PathOf("big.txt"), CTextFileBase::UTF_8);
        writer.Write(text);
    }
    EXPECT_EQ(ReadBytes("big.txt"), bytes);
}

TEST_F(TextFileTest, RoundTripInEveryEncoding)
{
    // Includes an empty line, a line longer than the reader's 1024-byte buffer and a surrogate
    // pair, which must come back as two units.
    const std::vector<std::wstring> lines = {
        L"Bak\u00E5t",
        L"",
        L"\u20AC 12 \u00F6\u00E4",
        std::wstring(1500, L'x') + L"\u00E5",
        Units({'a', 0xD83D, 0xDE00, 'b'}),
    };
    // The narrow encoding can take part although it has no mark: it is written as UTF-8, and the
    // reader recognises UTF-8 in a file without one.
    for (const int encoding : {CTextFileBase::ASCII, CTextFileBase::UNI16_BE,
                               CTextFileBase::UNI16_LE, CTextFileBase::UTF_8}) {
        {
            CTextFileWrite writer(PathOf("round.txt"), encoding);
            for (const std::wstring& line : lines) {
                writer.Write(line);
                writer.WriteEndl();
            }
        }
        CTextFileRead reader(PathOf("round.txt"));
        EXPECT_EQ(reader.Encoding(), encoding);
        std::vector<std::wstring> expected = lines;
        expected.push_back(L"");  // after the last line end
        EXPECT_EQ(ReadAllLines(reader), expected) << "encoding " << encoding;
    }
}

TEST_F(TextFileTest, AFileOverItsLimitsIsNotRead)
{
    // At most 100 bytes in the file and 10 units in a line.
    const CTextFileRead::SLimits limits{100, 10};
    {
        // The 90 bytes are within the file limit, so the reader opens the file and the line limit
        // is found out only while reading. That is an exception, not a false answer that would
        // look like the end of the file.
        CTextFileRead reader(WriteBytes("fits.txt", std::string(90, 'a')), limits);
        std::wstring line;
        EXPECT_THROW(reader.ReadLine(line), CTextFileException) << "a line over 10 units";
    }
    {
        // The first line has exactly 10 units. Its CR LF must not count towards the limit.
        CTextFileRead reader(WriteBytes("lines.txt", "0123456789\r\nabc"), limits);
        std::wstring line;
        EXPECT_TRUE(reader.ReadLine(line) && line == L"0123456789") << "10 units fit";
        EXPECT_TRUE(reader.ReadLine(line) && line == L"abc");
    }
    // Each file has 101 bytes: 101, 3 + 98 and 2 + 99. The byte-order mark therefore counts
    // towards the size.
    for (const std::string& bytes : {std::string(101, '\n'), kUtf8Bom + std::string(98, '\n'),
                                     kLeBom + std::string(99, 'a')}) {
        CTextFileRead reader(WriteBytes("big.txt", bytes), limits);
        EXPECT_FALSE(reader.IsOpen()) << bytes.size() << " bytes are over 100";
        std::wstring line;
        EXPECT_FALSE(reader.ReadLine(line)) << "read as a missing file";
    }
}

TEST_F(TextFileTest, WriterTruncatesAnExistingFile)
{
    // Much longer than the new contents, so old bytes left behind the new text would show.
    WriteBytes("old.txt", std::string(5000, 'z'));
    {
        CTextFileWrite writer(PathOf("old.txt"), CTextFileBase::UTF_8);
        writer.Write(L"new");
    }
    EXPECT_EQ(ReadBytes("old.txt"), kUtf8Bom + "new");
}

TEST_F(TextFileTest, CloseThroughTheBaseFlushes)
{
    CTextFileWrite writer(PathOf("base.txt"), CTextFileBase::UTF_8);
    writer.Write(L"kept");
    CTextFileBase& base = writer;
    // The writer is still alive when the file is read, so the text can only have been flushed by
    // this call and not by the destructor.
    base.Close();
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(ReadBytes("base.txt"), kUtf8Bom + "kept");
}

// The writer does not create missing parent folders. It counts as failed from the start, and later
// calls do nothing and do not throw.
TEST_F(TextFileTest, WriterThatCannotCreateItsFileIgnoresWrites)
{
    CTextFileWrite writer(PathOf("no/such/folder.txt"), CTextFileBase::UTF_8);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_TRUE(writer.Failed());
    writer.Write(L"lost");
    writer.WriteEndl();
    writer.Close();
    EXPECT_FALSE(fs::exists(folder / "no"));
}

TEST_F(TextFileTest, WriteAfterCloseCountsAsFailed)
{
    CTextFileWrite writer(PathOf("late.txt"), CTextFileBase::UTF_8);
    // A close without trouble is not a failure. The write that follows sets the failed state
    // without an exception and adds nothing, so the file keeps just its mark.
    writer.Close();
    EXPECT_FALSE(writer.Failed());
    writer.Write(L"late");
    EXPECT_TRUE(writer.Failed());
    EXPECT_EQ(ReadBytes("late.txt"), kUtf8Bom);
}

// /dev/full accepts the open and fails every write with ENOSPC, like a full disk.
class TextFileFullDiskTest : public testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so systems without the device report
    // these tests as skipped.
    void SetUp() override
    {
        if (!fs::exists("/dev/full")) {
            GTEST_SKIP() << "no /dev/full";
        }
    }
};

TEST_F(TextFileFullDiskTest, FailedFlushClosesAndThrowsWithErrno)
{
    CTextFileWrite writer(L"/dev/full", CTextFileBase::UTF_8);
    ASSERT_TRUE(writer.IsOpen());
    try {
        // Long enough to make Write flush before it returns, so the error is met here and not in
        // Close.
        writer.Write(std::wstring(2000, L'x'));
        FAIL() << "a write to a full disk must throw";
    } catch (const CTextFileException& e) {
        EXPECT_EQ(e.ErrorCode(), ENOSPC);
    }
    // The exception is given once. The writer is closed by then, so further writes are ignored and
    // Close has nothing left to flush that could fail again.
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_TRUE(writer.Failed());
    EXPECT_NO_THROW(writer.Write(L"more"));
    EXPECT_NO_THROW(writer.Close());
}

TEST_F(TextFileFullDiskTest, FailedCloseThrows)
{
    CTextFileWrite writer(L"/dev/full", CTextFileBase::UTF_8);
    // Short enough to stay in the buffer: this call must succeed, and the full disk is first
    // noticed when Close flushes.
    writer.Write(L"short");
    EXPECT_THROW(writer.Close(), CTextFileException);
    EXPECT_TRUE(writer.Failed());
    EXPECT_FALSE(writer.IsOpen());
}

TEST_F(TextFileFullDiskTest, DestructorSwallowsTheFailure)
{
    // The inner braces destroy the writer inside the checked statement. An exception leaving a
    // destructor would normally end the whole program, so the flush error has to stop there.
    EXPECT_NO_THROW({
        CTextFileWrite writer(L"/dev/full", CTextFileBase::UTF_8);
        writer.Write(L"short");
    });
}

}  // namespace
