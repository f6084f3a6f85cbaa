// A digit list of the number test.
#include "fuzz_file.h"
#include "games/number_test.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::wstring path = FuzzPath("fw1a.txt");
    WriteFuzzInput("fw1a.txt", data, size);
    const std::vector<int> digits = CNumberTest::ReadDigitList(path);
    // A digit takes a line: never more numbers than bytes, and none from a file over 4 KB.
    if (digits.size() > size + 1) __builtin_trap();
    if (size > 4096 && !digits.empty()) __builtin_trap();
    return 0;
}
