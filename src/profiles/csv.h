#pragma once

#include <string>
#include <string_view>
#include <vector>

// Fields of comma-separated lines as RFC 4180 writes them: a field holding a comma, a quote or
// a line break is quoted, its quotes doubled.
namespace csv {

std::wstring Field(std::wstring_view text);
// The fields of one line (no line breaks inside quotes: the program's lines have none).
std::vector<std::wstring> SplitLine(std::wstring_view line);

}  // namespace csv
