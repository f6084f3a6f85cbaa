// A picture file, PNG or JPEG as the program's are, loaded as every picture is.
#include "fuzz_file.h"
#include "platform/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::wstring path = FuzzPath("picture.png");
    WriteFuzzInput("picture.png", data, size);
    const std::unique_ptr<platform::CPicture> picture = platform::CPicture::Load(path);
    if (!picture) __builtin_trap();
    platform::Argb pixel = 0;
    if (!picture->IsEmpty() &&
        !picture->GetPixel(picture->Width() - 1, picture->Height() - 1, pixel)) {
        __builtin_trap();
    }
    return 0;
}
