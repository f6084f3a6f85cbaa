// A level file of the reward game.
#include "fuzz_file.h"
#include "games/breakout_levels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::wstring path = FuzzPath("level.bro");
    WriteFuzzInput("level.bro", data, size);
    const std::optional<SBreakoutLevel> level = ReadBreakoutLevel(path);
    if (!level) __builtin_trap();
    // A brick takes four lines, the first not empty: at least four bytes.
    if (level->bricks.size() * 4 > size) __builtin_trap();
    return 0;
}
