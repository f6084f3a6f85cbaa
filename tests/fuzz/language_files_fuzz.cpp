// data\lang.txt and data\lang\english.txt both hold the input: the language is chosen from the
// first line and the text table read from the whole.
#include "fuzz_file.h"
#include "profiles/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CInFuzzFolder here;
    static COptions* options = [] {
        std::filesystem::create_directories("data/lang");
        return new COptions();
    }();
    WriteFuzzInput("data/lang.txt", data, size);
    WriteFuzzInput("data/lang/english.txt", data, size);
    options->LoadLanguage();
    options->LoadTexts();
    // English is the one language with a file here.
    if (options->GetLanguage() != L"english") __builtin_trap();
    if (static_cast<size_t>(options->TextCount()) > size + 1) __builtin_trap();
    return 0;
}
