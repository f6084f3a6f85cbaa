/*
 * Keeps a profile's number tests in a text file, one per line as date, forward, backward and
 * class, separated by commas. Append reads the list back through Read, adds one test and writes
 * the whole list anew.
 */
#include "profiles/span_tests.h"

#include <cwchar>

#include "profiles/csv.h"

namespace span_tests {

namespace {

bool ParseNumber(const std::wstring& field, int& number)
{
    // Six digits at most, so 999999 is the largest value and the conversion to int cannot
    // overflow.
    if (field.empty() || field.size() > 6) return false;
    wchar_t* end = nullptr;
    const long value = std::wcstol(field.c_str(), &end, 10);
    // The parse has to reach the end of the field: "12a" stops at the "a" and is refused.
    if (*end != L'\0' || value < 0) return false;
    number = static_cast<int>(value);
    return true;
}

}  // namespace

std::vector<SSpanTest> Read(std::wstring_view path)
{
    std::vector<SSpanTest> tests;
    try {
        CTextFileRead file(path, kFileLimits);
        for (std::wstring line; file.ReadLine(line);) {
            const std::vector<std::wstring> fields = csv::SplitLine(line);
            SSpanTest test;
            // A line that does not fit, such as one with three fields, is skipped alone; the lines
            // after it are still read.
            if (fields.size() != 4 || fields[0].empty() || !ParseNumber(fields[1], test.forward) ||
                !ParseNumber(fields[2], test.backward) || !ParseNumber(fields[3], test.testClass)) {
                continue;
            }
            test.date = fields[0];
            tests.push_back(test);
        }
    } catch (const CTextFileException&) {
        // What was read before the fault is kept.
    }
    return tests;
}

bool Append(std::wstring_view path, const SSpanTest& test)
{
    std::vector<SSpanTest> tests = Read(path);
    tests.push_back(test);
    return ReplaceTextFile(path, [&](CTextFileWrite& file) {
        for (const SSpanTest& t : tests) {
            file.Write(csv::Field(t.date) + L"," + std::to_wstring(t.forward) + L"," +
                       std::to_wstring(t.backward) + L"," + std::to_wstring(t.testClass));
            file.WriteEndl();
        }
    });
}

}  // namespace span_tests
