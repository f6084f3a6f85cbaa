/*
 * Reads a decimal integer at the start of a line, ignoring whatever follows the digits: "12abc"
 * gives 12.
 */
#include "profiles/number_line.h"

#include <climits>

int ReadNumberLine(std::wstring_view line)
{
    size_t i = 0;
    while (i < line.size() && (line[i] == L' ' || line[i] == L'\t')) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == L'+' || line[i] == L'-')) {
        negative = line[i] == L'-';
        ++i;
    }
    long long value = 0;
    for (; i < line.size() && line[i] >= L'0' && line[i] <= L'9'; ++i) {
        value = value * 10 + (line[i] - L'0');
        // Capping after each digit keeps long input from overflowing; the cap is INT_MAX + 1 so
        // that -value can still reach INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
