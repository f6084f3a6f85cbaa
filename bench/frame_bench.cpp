// The cost of composing one typical frame into the 800x600 back bitmap, against the cost of
// plainly copying one frame's pixels: the drawing layer aims to stay within a few copies.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frame_reference.h"
#include "platform/graphics.h"

namespace {

using platform::CBrush;
using platform::CCachedPicture;
using platform::CFont;
using platform::CPicture;
using platform::CSurface;
using platform::CTextLayout;
using platform::SRectF;

// Together with 4 bytes a pixel these must give kFrameBytes (800 * 600 * 4), or frame_per_copy
// would set a frame against a copy of another size.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Pictures reach the program as files, so the scene's pictures are drawn in memory, written as
// PNG and loaded back the way the program loads its own.
class CPictureFolder {
public:
    // The process id in the folder name keeps two runs at the same time from writing over, or
    // deleting, each other's pictures.
    CPictureFolder()
        : folder(std::filesystem::temp_directory_path() /
                 ("tavlora_frame_bench_" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(folder);
    }
    ~CPictureFolder()
    {
        // With an error_code remove_all reports a failure instead of throwing, which from a
        // destructor would end the program.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    // The picture is loaded back before the caller can save another one, so a name may be used
    // again; the scene saves all its sprites under one name.
    std::unique_ptr<CPicture> RoundTrip(const CPicture& picture, const std::string& name)
    {
        const std::wstring path = (folder / (name + ".png")).wstring();
        platform::SEncoder png;
        platform::FindEncoder(L"image/png", &png);
        platform::SavePicture(picture, path, png);
        return CPicture::Load(path);
    }

private:
    std::filesystem::path folder;
};

std::unique_ptr<CPicture> MakeBackground()
{
    auto picture = std::make_unique<CPicture>(kWidth, kHeight);
    CSurface surface(*picture);
    surface.Clear(0xff204080);
    for (int band = 0; band < 12; ++band) {
        // The last band gives 0x20 + 11 * 12 = 0xa4, so the shade stays within one byte and the
        // shifts below don't spill into the next channel. The 12 bands of 50 rows fill the 600
        // rows exactly.
        const uint32_t shade = 0x20 + band * 12;
        surface.FillRectangle(CBrush(0xff000000 | (shade << 16) | (shade << 8) | 0xa0), 0,
                              band * 50.0f, kWidth, 50);
    }
    surface.DrawEllipse(platform::CPen(0xffffffff, 3), 100, 100, 600, 400);
    return picture;
}

// A round sprite with a soft edge, so its pixels have every alpha.
std::unique_ptr<CPicture> MakeSprite(uint32_t rgb)
{
    auto picture = std::make_unique<CPicture>(64, 64);
    CSurface surface(*picture);
    for (int ring = 0; ring < 8; ++ring) {
        // Alpha climbs from 0x20 on the outermost ring to 0x20 + 7 * 0x1b = 0xdd on the innermost,
        // which must stay under 0x100 to fit the top byte. Each ring lies 2 pixels further in,
        // less than the 2.5 pen width, so neighbouring rings overlap.
        const uint32_t alpha = 0x20 + ring * 0x1b;
        const float inset = ring * 2.0f;
        surface.DrawEllipse(platform::CPen((alpha << 24) | rgb, 2.5f), inset, inset, 63 - 2 * inset,
                            63 - 2 * inset);
    }
    surface.FillRectangle(CBrush(0xff000000 | rgb), 20, 20, 24, 24);
    return picture;
}

// Members are destroyed in reverse order: the labels go before the font they were set with, the
// cached copies before their sprites, and the folder last, after every picture loaded from it.
struct SScene {
    CPictureFolder folder;
    std::unique_ptr<CPicture> background;
    std::vector<std::unique_ptr<CPicture>> sprites;
    std::vector<std::unique_ptr<CCachedPicture>> cached;
    std::unique_ptr<CFont> font;
    std::vector<std::unique_ptr<CTextLayout>> labels;

    SScene()
    {
        background = folder.RoundTrip(*MakeBackground(), "background");
        const uint32_t colours[] = {0xe04040, 0x40e040, 0x4040e0, 0xe0e040, 0xe040e0, 0x40e0e0};
        for (int i = 0; i < 20; ++i) {
            // Six colours go round over 20 sprites, so sprite 6 has the colour of sprite 0 again.
            // Each is still a separate picture, drawn and loaded by itself.
            sprites.push_back(folder.RoundTrip(*MakeSprite(colours[i % 6]), "sprite"));
        }
        for (int i = 0; i < 10; ++i) {
            // Copies of the first ten sprites only; Draw uses those same ten directly as well.
            cached.push_back(std::make_unique<CCachedPicture>(*sprites[i]));
        }
        font = std::make_unique<CFont>(L"Arial", 22);
        const wchar_t* texts[] = {L"Score: 1240", L"Level 4",   L"Time 00:42",   L"Player: Anna",
                                  L"Back",        L"Continue",  L"Round 3 of 8", L"Correct!",
                                  L"Try again",   L"Best: 2210"};
        for (const wchar_t* text : texts) {
            labels.push_back(std::make_unique<CTextLayout>());
            labels.back()->Set(text, *font, 0);
        }
    }

    void Draw(CSurface& back) const
    {
        // The background is opaque and covers the whole frame, so it wipes out the frame before
        // and no clear is needed between passes.
        back.DrawPicture(*background, 0.0f, 0.0f, static_cast<float>(kWidth),
                         static_cast<float>(kHeight));
        // 15 sprites at their natural size, 5 enlarged, 10 through cached copies.
        for (int i = 0; i < 15; ++i) {
            // Steps of 50 are narrower than the 64 pixel sprites, so neighbours overlap and their
            // soft edges blend over each other. The last one starts at 720 and ends at 784, inside
            // the frame.
            back.DrawPicture(*sprites[i], 20.0f + 50 * i, 80.0f + 20 * (i % 5), 64.0f, 64.0f);
        }
        for (int i = 15; i < 20; ++i) {
            back.DrawPicture(*sprites[i], 40.0f + 140 * (i - 15), 300.0f, 96.0f, 96.0f);
        }
        for (int i = 0; i < 10; ++i) {
            back.DrawCached(*cached[i], 30 + 75 * i, 450);
        }
        const CBrush ink(0xffffffff);
        for (int i = 0; i < 10; ++i) {
            // Two columns of five rows: label 7 goes to column 1, row 3, at x 400 and y 178.
            back.DrawLayout(*labels[i],
                            SRectF{20.0f + 380 * (i % 2), 10.0f + 56 * (i / 2), 300.0f, 40.0f},
                            ink);
        }
    }
};

void BM_PlainFrameCopy(benchmark::State& state)
{
    std::vector<uint32_t> from(kFrameBytes / 4, 0xff336699), to(kFrameBytes / 4);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kFrameBytes);
        // Nothing reads the copy, so without this and the clobber below the compiler could drop
        // the memcpy and time an empty loop.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFrameBytes);
}
BENCHMARK(BM_PlainFrameCopy);

void BM_TypicalFrame(benchmark::State& state)
{
    const SScene scene;
    CPicture back(kWidth, kHeight);
    CSurface surface(back);
    surface.SetTextRenderingGridFit();
    scene.Draw(surface);  // the first frame makes the kept scaled copies and text masks

    // Taken after the scene is built and drawn once, so file loading and first-use work stay out
    // of the average.
    const double start = ThreadMicros();
    for (auto _ : state) {
        scene.Draw(surface);
        benchmark::DoNotOptimize(back.Native());
        benchmark::ClobberMemory();
    }
    // The lower limit of 1 keeps the division defined when no iteration has run.
    const double frameMicros =
        (ThreadMicros() - start) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    const double copyMicros = MeasureFrameCopyMicros();
    state.counters["frame_us"] = frameMicros;
    state.counters["copy_us"] = copyMicros;
    // A frame of 900 us against a copy of 300 us reports 3.
    state.counters["frame_per_copy"] = frameMicros / copyMicros;
}
BENCHMARK(BM_TypicalFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
