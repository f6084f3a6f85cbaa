#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "media/text_file.h"

// The number test's results of a profile, kept beside its other files in <folder><name>.span:
// one line per test taken, "date,forward score,backward score,class", oldest first. The date
// is the locale's short date, as in the profile record; a date holding a comma or a quote is
// quoted as in a CSV file.
struct SSpanTest {
    std::wstring date;
    int forward = 0;
    int backward = 0;
    int testClass = 0;  // 1 (low) .. 3 (high)
    bool operator==(const SSpanTest&) const = default;
};

namespace span_tests {

// Years of weekly tests are a few hundred lines.
constexpr CTextFileRead::SLimits kFileLimits{1 << 20, 256};

// The tests in the file, oldest first; lines that are not a test are left out, a missing file
// holds none.
std::vector<SSpanTest> Read(std::wstring_view path);
// Adds a test at the end, the file replaced whole or not at all. False when it could not be
// written; the file on disk is then the old one.
bool Append(std::wstring_view path, const SSpanTest& test);

}  // namespace span_tests
