// Any bytes at all, read line by line in whatever encoding their first bytes suggest.
#include <string>

#include "fuzz_file.h"
#include "media/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::wstring path = FuzzPath("input.txt");
    WriteFuzzInput("input.txt", data, size);
    try {
        CTextFileRead file(path);
        std::wstring line;
        size_t units = 0;
        while (file.ReadLine(line)) units += line.size();
        if (units > size) __builtin_trap();  // never more units than bytes
    } catch (const CTextFileException&) {
    }
    return 0;
}
