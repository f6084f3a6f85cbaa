#pragma once

#include <string>

// A number line of the profile files: a base-10 integer with leading blanks and a sign
// allowed; a line that does not start with a number gives 0, and a number too large for an
// int is clamped to the int range.
int ReadNumberLine(std::wstring_view line);
