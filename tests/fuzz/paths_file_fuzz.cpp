// data\paths.txt holds the input: the profile folder it names, or the folder below it that
// ChooseFolder makes, or the documents folder for "USER".
#include <string>

#include "fuzz_file.h"
#include "media/text_file.h"
#include "profiles/profile.h"

namespace {

// ChooseFolder makes the folder its two lines name together; one that could lie outside the
// fuzz folder (an absolute path, or one with "..") is not tried.
bool StaysInFuzzFolder(const std::wstring& path)
{
    std::wstring first, second;
    try {
        CTextFileRead file(path, CProfile::kChoiceLimits);  // read as ChooseFolder reads
        if (file.ReadLine(first)) file.ReadLine(second);
    } catch (const CTextFileException&) {
    }
    return (first + second).find(L"..") == std::wstring::npos && !first.starts_with(L'/') &&
           !first.starts_with(L'\\');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::wstring path = FuzzPath("data/paths.txt");
    static CProfile* profile = [] {
        CInFuzzFolder here;
        return new CProfile();
    }();
    WriteFuzzInput("data/paths.txt", data, size);
    if (!StaysInFuzzFolder(path)) return -1;
    {
        CInFuzzFolder here;
        profile->ChooseFolder();
    }
    if (profile->folder.empty()) __builtin_trap();
    ClearFuzzFolder();
    return 0;
}
