// A profile whose .pro, .opt and .sta files all hold the input: loading must neither crash nor
// break the invariants the screens rely on.
#include "fuzz_file.h"
#include "profiles/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CInFuzzFolder here;
    static CProfile* profile = new CProfile();
    WriteFuzzInput("data/profiles/Fuzz.pro", data, size);
    WriteFuzzInput("data/profiles/Fuzz.opt", data, size);
    WriteFuzzInput("data/profiles/Fuzz.sta", data, size);
    profile->Reset(true, true, true);
    profile->name = L"Fuzz";
    profile->Load(true, true, true);
    if (profile->roundsPerDay < 8 || profile->roundsPerDay > 10) __builtin_trap();
    if (profile->trainingDays < 15 || profile->trainingDays > 25) __builtin_trap();
    profile->CheckNewDay();
    if (profile->CurrentDay() > profile->trainingDays) __builtin_trap();
    profile->stats.ComputeSummaries();
    return 0;
}
