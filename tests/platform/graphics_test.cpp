/*
 * Checks pictures, drawing, transforms, text and image files by drawing into memory and reading
 * single pixels back. Most tests draw through a CSurface on an SCanvas, then compare chosen pixels
 * or the bounding box from InkOf. Exact comparison is used where whole pixels are covered with
 * opaque colour, and Near where blending, premultiplied alpha or compression may round. The file
 * tests save and load in a folder of their own, and a fake presenter takes the place of the
 * window.
 */
#include "platform/graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fakes/faulty_file_ops.h"
#include "platform/services.h"

namespace {

using platform::Argb;
using platform::CBrush;
using platform::CCachedPicture;
using platform::CFont;
using platform::CMatrix;
using platform::CPen;
using platform::CPicture;
using platform::CStringFormat;
using platform::CSurface;
using platform::CTextLayout;
using platform::SRectF;

// Colours are 0xAARRGGBB with straight, not premultiplied, alpha.
constexpr Argb kWhite = 0xffffffff;
constexpr Argb kBlack = 0xff000000;

// Gives failure messages a readable colour, padded to eight digits so that a zero alpha stays
// visible.
std::string Hex(Argb argb)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08x", argb);
    return text;
}

// A pixel outside the picture is reported as a failure, but the test goes on with 0, so a later
// comparison may fail as well.
Argb PixelAt(const CPicture& picture, int x, int y)
{
    Argb argb = 0;
    EXPECT_TRUE(picture.GetPixel(x, y, argb)) << x << "," << y;
    return argb;
}

// Compares alpha, red, green and blue separately. With a tolerance of 2, 0x7ffe0000 is near
// 0x80ff0000, although the two numbers are far apart as integers.
bool Near(Argb a, Argb b, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8) {
        // The channels are made signed first, since an unsigned difference would wrap round when b
        // is the larger.
        if (std::abs(static_cast<int>((a >> shift) & 0xff) -
                     static_cast<int>((b >> shift) & 0xff)) > tolerance) {
            return false;
        }
    }
    return true;
}

// A picture cleared to one colour, with a surface on it.
struct SCanvas {
    // Must stay declared before surface: members are constructed in this order, and the surface is
    // made on the finished picture and destroyed before it.
    CPicture picture;
    CSurface surface;
    SCanvas(int width, int height, Argb background = kWhite)
        : picture(width, height), surface(picture)
    {
        surface.Clear(background);
    }
};

// The smallest box holding every pixel that differs from the background.
struct SInk {
    // The start values lie outside any picture, so the first differing pixel sets all four sides.
    // The size is meaningful only when Empty() is false.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right/bottom exclusive
    bool Empty() const { return right < 0; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Compares exactly, so a faint smoothed edge pixel counts as ink too. A single pixel at (3, 5)
// gives left 3, right 4 and a width of 1.
SInk InkOf(const CPicture& picture, Argb background = kWhite)
{
    SInk ink;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (PixelAt(picture, x, y) != background) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
        }
    }
    return ink;
}

// A picture filled with one colour through its own surface.
std::unique_ptr<CPicture> SolidPicture(int width, int height, Argb colour)
{
    auto picture = std::make_unique<CPicture>(width, height);
    // The temporary surface is gone at the end of this statement, so the caller gets a picture
    // nobody is still drawing on.
    CSurface(*picture).Clear(colour);
    return picture;
}

// Tells whether a picture carries alpha: CAIRO_FORMAT_ARGB32 does, CAIRO_FORMAT_RGB24 is opaque.
cairo_format_t FormatOf(const CPicture& picture)
{
    return cairo_image_surface_get_format(picture.Native());
}

class GraphicsFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests apart that run at the same time.
        folder = std::filesystem::temp_directory_path() /
                 ("tavlora_graphics_" + std::to_string(getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // With the error code given, a failed removal does not throw and so does not fail the
        // test.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    // Two forms of the same path: the platform functions take wide text, while stdio and SDL need
    // the narrow form.
    std::wstring PathOf(const char* name) const { return (folder / name).wstring(); }
    std::string NarrowPathOf(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

// --- Pictures and files ------------------------------------------------------------------

TEST_F(GraphicsFiles, MissingFileGivesEmptyPictureThatDrawsNothing)
{
    auto missing = CPicture::Load(PathOf("no_such_picture.png"));
    // Load answers an empty picture and not a null pointer, so callers can measure and draw the
    // result without a check.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Width(), 0);
    EXPECT_EQ(missing->Height(), 0);
    Argb argb = 0;
    EXPECT_FALSE(missing->GetPixel(0, 0, argb));

    SCanvas canvas(20, 20);
    canvas.surface.DrawPicture(*missing, 0.0f, 0.0f, 20.0f, 20.0f);
    // Whole and fractional targets are both tried because they are scaled in different ways: from
    // a kept copy, or while drawing.
    canvas.surface.DrawPicture(*missing, 2.5f, 2.5f, 10.0f, 10.0f);
    canvas.surface.DrawCached(CCachedPicture(*missing), 0, 0);
    EXPECT_TRUE(InkOf(canvas.picture).Empty());

    // Drawing onto the empty picture is ignored too.
    CSurface onMissing(*missing);
    onMissing.Clear(kBlack);
    onMissing.DrawPicture(canvas.picture, 0.0f, 0.0f, 20.0f, 20.0f);
    onMissing.DrawString(L"text", -1, CFont(L"Arial", 20), SRectF{0, 0, 50, 50}, CStringFormat(),
                         CBrush(kBlack));
}

TEST_F(GraphicsFiles, FileThatIsNotAPictureGivesEmptyPicture)
{
    const std::string path = NarrowPathOf("broken.png");
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Starts with the first four bytes of the PNG signature, so the file looks right at first and
    // is wrong only further in.
    std::fputs("\x89PNG but not really", file);
    std::fclose(file);
    EXPECT_TRUE(CPicture::Load(PathOf("broken.png"))->IsEmpty());
}

TEST_F(GraphicsFiles, PngWithAlphaRoundTripsAndBlends)
{
    // Three columns: opaque blue, half-transparent red, fully transparent.
    CPicture original(3, 2);
    {
        CSurface surface(original);
        // The third column is not painted and keeps the transparent pixels of a new picture.
        surface.FillRectangle(CBrush(0xff0000ff), 0, 0, 1, 2);
        surface.FillRectangle(CBrush(0x80ff0000), 1, 0, 1, 2);
    }
    platform::SEncoder png;
    // FindEncoder answers the position in its list, or -1 for an unknown type, so any value from 0
    // up means that png was filled in.
    ASSERT_GE(platform::FindEncoder(L"image/png", &png), 0);
    ASSERT_TRUE(platform::SavePicture(original, PathOf("alpha.png"), png));

    auto loaded = CPicture::Load(PathOf("alpha.png"));
    ASSERT_EQ(loaded->Width(), 3);
    ASSERT_EQ(loaded->Height(), 2);
    EXPECT_EQ(FormatOf(*loaded), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(PixelAt(*loaded, 0, 1), 0xff0000ffu);
    EXPECT_TRUE(Near(PixelAt(*loaded, 1, 1), 0x80ff0000, 2)) << Hex(PixelAt(*loaded, 1, 1));
    // Only alpha is compared, since the colour of a fully transparent pixel has no visible
    // meaning.
    EXPECT_EQ(PixelAt(*loaded, 2, 1) >> 24, 0u);

    SCanvas canvas(10, 10);
    canvas.surface.DrawPicture(*loaded, 4.0f, 4.0f, 3.0f, 2.0f);
    EXPECT_EQ(PixelAt(canvas.picture, 4, 4), 0xff0000ffu);
    // Alpha 0x80 is 128 of 255, so white keeps 127 parts: red stays 0xff, while green and blue
    // become 0x7f.
    EXPECT_TRUE(Near(PixelAt(canvas.picture, 5, 4), 0xffff7f7f, 2))
        << Hex(PixelAt(canvas.picture, 5, 4));
    EXPECT_EQ(PixelAt(canvas.picture, 6, 4), kWhite);
}

TEST_F(GraphicsFiles, OpaquePictureLoadsWithoutAlpha)
{
    auto opaque = SolidPicture(4, 4, 0xff204060);
    platform::SEncoder png;
    platform::FindEncoder(L"image/png", &png);
    ASSERT_TRUE(platform::SavePicture(*opaque, PathOf("opaque.png"), png));
    auto loaded = CPicture::Load(PathOf("opaque.png"));
    ASSERT_FALSE(loaded->IsEmpty());
    // The format without alpha lets later drawing copy the pixels instead of blending them.
    EXPECT_EQ(FormatOf(*loaded), CAIRO_FORMAT_RGB24);
    EXPECT_EQ(PixelAt(*loaded, 3, 3), 0xff204060u);
}

TEST_F(GraphicsFiles, BmpIsSavedWithStraightColours)
{
    CPicture picture(5, 3);
    {
        CSurface surface(picture);
        // Kept premultiplied in memory, this pixel has red near 0x80. The file must hold the
        // straight value 0xff, so the save has to divide by alpha again.
        surface.FillRectangle(CBrush(0x80ff0000), 0, 0, 1, 1);  // half red over transparent
        surface.FillRectangle(CBrush(0xff102030), 1, 0, 4, 3);
    }
    platform::SEncoder bmp;
    ASSERT_EQ(platform::FindEncoder(L"image/bmp", &bmp), 0);
    ASSERT_TRUE(platform::SavePicture(picture, PathOf("stats.bmp"), bmp));

    SDL_Surface* read = SDL_LoadBMP(NarrowPathOf("stats.bmp").c_str());
    ASSERT_NE(read, nullptr);
    // Converted to one known layout, so that a pixel can be read as a single ARGB number whatever
    // layout the file was loaded in.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 5);
    EXPECT_EQ(argb->h, 3);
    // Only the first row is read, so the row pitch of the surface does not matter.
    const auto* row = static_cast<const uint32_t*>(argb->pixels);
    EXPECT_TRUE(Near(row[0], 0x80ff0000, 2)) << Hex(row[0]) << ": not premultiplied";
    EXPECT_EQ(row[1], 0xff102030u);
    SDL_FreeSurface(argb);
}

TEST_F(GraphicsFiles, SaveFailsQuietly)
{
    auto picture = SolidPicture(2, 2, kBlack);
    const CPicture empty;
    platform::SEncoder png;
    platform::FindEncoder(L"image/png", &png);
    platform::SEncoder unknown;
    // No encoder has this index, so the save must refuse it rather than fall back to some format.
    unknown.index = 7;
    EXPECT_FALSE(platform::SavePicture(*picture, PathOf("missing_folder\\a.png"), png))
        << "the folder does not exist";
    EXPECT_FALSE(platform::SavePicture(empty, PathOf("empty.png"), png)) << "nothing to save";
    EXPECT_FALSE(platform::SavePicture(*picture, PathOf("unknown.img"), unknown));
    // Nothing may be created for a picture that has no pixels.
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
}

// A picture is replaced whole or not at all: a save that fails at any step leaves the old
// picture and no temporary file; the folder's sync failing is a failed save too.
TEST_F(GraphicsFiles, AFailedSaveLeavesTheOldPicture)
{
    platform::SEncoder png;
    platform::FindEncoder(L"image/png", &png);
    const std::wstring path = PathOf("me.png");
    ASSERT_TRUE(platform::SavePicture(*SolidPicture(2, 2, kBlack), path, png));
    const auto before = CPicture::Load(path);
    // Each of these steps comes before the new file has taken the old one's name, so the old black
    // picture must still be there.
    for (const auto fault : {CFaultyFileOps::Fault::Open, CFaultyFileOps::Fault::Sync,
                             CFaultyFileOps::Fault::Close, CFaultyFileOps::Fault::Rename}) {
        CFaultyFileOps faulty;
        faulty.fault = fault;
        // Replaces the file operations until the end of the round, so the faulty object must
        // outlive this scope.
        platform::CScopedServices scope({.files = &faulty});
        EXPECT_FALSE(platform::SavePicture(*SolidPicture(2, 2, kWhite), path, png));
        EXPECT_EQ(Hex(PixelAt(*CPicture::Load(path), 1, 1)), Hex(kBlack)) << int(fault);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        }
    }
    CFaultyFileOps faulty;
    // The folder is synced after the rename, when the new picture may already be in place. That is
    // why only the answer is checked here and not which picture is found.
    faulty.fault = CFaultyFileOps::Fault::SyncFolder;
    {
        platform::CScopedServices scope({.files = &faulty});
        EXPECT_FALSE(platform::SavePicture(*SolidPicture(2, 2, kWhite), path, png))
            << "the rename is not yet safe on the disk";
    }
    // With the normal operations back, the same save succeeds, so the earlier failures came from
    // the faults and not from the path or the picture.
    EXPECT_TRUE(platform::SavePicture(*SolidPicture(2, 2, kWhite), path, png));
    EXPECT_EQ(Hex(PixelAt(*CPicture::Load(path), 1, 1)), Hex(kWhite));
}

// A picture more than 4096 pixels a side is not decoded: its header is read first, so a small
// file that declares a picture of gigabytes (a 74-byte PNG of 30000 x 30000) costs nothing.
TEST_F(GraphicsFiles, APictureOverTheSizeLimitIsNotDecoded)
{
    platform::SEncoder png, bmp;
    platform::FindEncoder(L"image/png", &png);
    platform::FindEncoder(L"image/bmp", &bmp);
    // The limit is tested on both sides of 4096, for width and height and for both file kinds,
    // since each kind has its own header.
    const struct {
        int width, height;
        // A reference, so png and bmp above must be filled in before the table is used and must
        // outlive it.
        const platform::SEncoder& encoder;
        const char* name;
        bool loads;
    } cases[] = {
        {4096, 1, png, "wide.png", true},    {4097, 1, png, "wider.png", false},
        {1, 4097, png, "taller.png", false}, {4097, 1, bmp, "wider.bmp", false},
        {1, 4096, bmp, "tall.bmp", true},
    };
    for (const auto& c : cases) {
        // Saving has no such limit: pictures of 4097 pixels are written without complaint, and it
        // is Load that refuses them.
        ASSERT_TRUE(platform::SavePicture(*SolidPicture(c.width, c.height, kBlack), PathOf(c.name),
                                          c.encoder));
        EXPECT_EQ(CPicture::Load(PathOf(c.name))->IsEmpty(), !c.loads) << c.name;
    }
    // Only the header of a huge one is read.
    std::string header;
    {
        std::ifstream in(folder / "wide.png", std::ios::binary);
        header.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A PNG keeps its width at byte 16 and its height at byte 20, four bytes each with the highest
    // first. The shifts 24, 16, 8 and 0 turn 30000, which is 0x7530, into 00 00 75 30.
    for (int i = 0; i < 4; ++i) {
        header[16 + i] = header[20 + i] = static_cast<char>(30000 >> (24 - 8 * i));
    }
    std::ofstream(folder / "huge.png", std::ios::binary) << header;
    EXPECT_TRUE(CPicture::Load(PathOf("huge.png"))->IsEmpty());
    // A file cut short inside a chunk (the decoder would read that chunk again forever).
    std::string whole;
    {
        std::ifstream in(folder / "wide.png", std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The closing IEND chunk takes 12 bytes, so removing 20 also cuts 8 bytes from the chunk
    // before it.
    std::ofstream(folder / "cut.png", std::ios::binary) << whole.substr(0, whole.size() - 20);
    EXPECT_TRUE(CPicture::Load(PathOf("cut.png"))->IsEmpty());
    std::ofstream(folder / "text.png", std::ios::binary) << "not a picture at all";
    EXPECT_TRUE(CPicture::Load(PathOf("text.png"))->IsEmpty()) << "a kind the program does not use";
}

TEST_F(GraphicsFiles, JpegLoads)
{
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(source, nullptr);
    SDL_FillRect(source, nullptr, SDL_MapRGB(source->format, 200, 100, 50));
    const int saved = IMG_SaveJPG(source, NarrowPathOf("photo.jpg").c_str(), 95);
    SDL_FreeSurface(source);
    // Writing JPEG is optional in SDL_image, and the test needs it only to make its input, so its
    // absence is a skip and not a failure.
    if (saved != 0) {
        GTEST_SKIP() << "SDL_image cannot write JPEG here: " << SDL_GetError();
    }
    auto loaded = CPicture::Load(PathOf("photo.jpg"));
    ASSERT_EQ(loaded->Width(), 16);
    ASSERT_EQ(loaded->Height(), 16);
    EXPECT_EQ(FormatOf(*loaded), CAIRO_FORMAT_RGB24);
    // 200, 100 and 50 are 0xc8, 0x64 and 0x32. JPEG is lossy, hence the wider tolerance.
    EXPECT_TRUE(Near(PixelAt(*loaded, 8, 8), 0xffc86432, 6)) << Hex(PixelAt(*loaded, 8, 8));
}

TEST(GraphicsPicture, NewPictureIsTransparentAndPixelsOutsideAreRefused)
{
    const CPicture picture(4, 3);
    // The last pixel of a 4 x 3 picture. The refused ones below lie one step past the right,
    // bottom and left edges.
    EXPECT_EQ(PixelAt(picture, 3, 2), 0u);
    Argb argb = 0x12345678;
    EXPECT_FALSE(picture.GetPixel(4, 0, argb));
    EXPECT_FALSE(picture.GetPixel(0, 3, argb));
    EXPECT_FALSE(picture.GetPixel(-1, 0, argb));
    // A size with a zero or negative side gives an empty picture instead of an error.
    EXPECT_TRUE(CPicture(0, 5).IsEmpty());
    EXPECT_TRUE(CPicture(-3, -3).IsEmpty());
}

TEST(GraphicsPicture, ClearReplacesPixelsInsteadOfBlending)
{
    SCanvas canvas(4, 4);
    canvas.surface.Clear(0x80ff0000);
    // The canvas was white before. Blending would have given the opaque 0xffff7f7f, so the kept
    // alpha shows that the pixels were replaced.
    EXPECT_TRUE(Near(PixelAt(canvas.picture, 2, 2), 0x80ff0000, 2))
        << Hex(PixelAt(canvas.picture, 2, 2));
}

// A target rectangle for a 10 x 10 picture. Its size and fractions decide which way of scaling is
// used.
struct SScaledCase {
    SRectF target;
    const char* reason;
};

class GraphicsScaledDraw : public testing::TestWithParam<SScaledCase> {};

TEST_P(GraphicsScaledDraw, FillsTheTargetRectangle)
{
    const SRectF r = GetParam().target;
    auto green = SolidPicture(10, 10, 0xff00ff00);
    SCanvas canvas(100, 100);
    canvas.surface.DrawPicture(*green, r.x, r.y, r.width, r.height);
    // Rounds inwards to the pixels that are fully covered. For x 20.5 and width 40.5 these are 21
    // to 60, and for y 30.25 and height 25.5 they are 31 to 54.
    const int left = static_cast<int>(std::ceil(r.x)), top = static_cast<int>(std::ceil(r.y));
    const int right = static_cast<int>(r.x + r.width), bottom = static_cast<int>(r.y + r.height);
    for (auto [x, y] : {std::pair{left, top},
                        {right - 1, top},
                        {left, bottom - 1},
                        {right - 1, bottom - 1},
                        {(left + right) / 2, (top + bottom) / 2}}) {
        EXPECT_EQ(PixelAt(canvas.picture, x, y), 0xff00ff00u)
            << GetParam().reason << " " << x << "," << y;
    }
    // Rounds outwards to the nearest pixels with no cover at all: 19 and 61 across, 29 and 56 down
    // in the same example. The partly covered pixels between are left unchecked, as their colour
    // depends on smoothing.
    const int outLeft = static_cast<int>(std::floor(r.x)) - 1;
    const int outTop = static_cast<int>(std::floor(r.y)) - 1;
    const int outRight = static_cast<int>(std::ceil(r.x + r.width));
    const int outBottom = static_cast<int>(std::ceil(r.y + r.height));
    for (auto [x, y] :
         {std::pair{outLeft, top}, {outRight, top}, {left, outTop}, {left, outBottom}}) {
        EXPECT_EQ(PixelAt(canvas.picture, x, y), kWhite)
            << GetParam().reason << " " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Graphics, GraphicsScaledDraw,
    testing::Values(SScaledCase{{20, 30, 40, 25}, "whole pixels: the kept scaled copy"},
                    SScaledCase{{20, 30, 10, 10}, "natural size"},
                    SScaledCase{{20, 30, 4, 3}, "shrunk"},
                    SScaledCase{{20.5f, 30.25f, 40.5f, 25.5f}, "fractional: scaled while drawn"}));

TEST(GraphicsPicture, ScaledDrawFollowsChangesToThePicture)
{
    // Two ways for a picture to change after it has been drawn scaled. A copy kept from the first
    // draw must not be used again after either.
    const std::vector<std::pair<const char*, std::function<void(CPicture&)>>> changes = {
        {"drawn through a surface", [](CPicture& p) { CSurface(p).Clear(0xffff0000); }},
        {"written by hand, then marked dirty",
         [](CPicture& p) {
             // cairo requires a flush before its pixels are touched directly, so that pending
             // drawing does not land on top of them later.
             cairo_surface_flush(p.Native());
             unsigned char* data = cairo_image_surface_get_data(p.Native());
             const int stride = cairo_image_surface_get_stride(p.Native());
             for (int y = 0; y < p.Height(); ++y) {
                 // The stride is in bytes and may be larger than the row, so it is added before
                 // the cast to 32-bit pixels.
                 auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
                 std::fill(row, row + p.Width(), 0xffff0000u);
             }
             // Writing through the raw pointer goes unnoticed by the picture. Without this call
             // the next draw could still show the old scaled copy.
             p.MarkDirty();
         }},
    };
    for (const auto& [reason, change] : changes) {
        auto picture = SolidPicture(8, 8, 0xff00ff00);
        SCanvas canvas(50, 50);
        // Drawn once at four times the size, so that a scaled copy may be kept before the change.
        canvas.surface.DrawPicture(*picture, 0.0f, 0.0f, 32.0f, 32.0f);
        ASSERT_EQ(PixelAt(canvas.picture, 16, 16), 0xff00ff00u);
        change(*picture);
        canvas.surface.DrawPicture(*picture, 0.0f, 0.0f, 32.0f, 32.0f);
        EXPECT_EQ(PixelAt(canvas.picture, 16, 16), 0xffff0000u) << reason;
    }
}

TEST(GraphicsPicture, CachedPictureDrawsAtNaturalSize)
{
    auto opaque = SolidPicture(6, 4, 0xff3366ff);
    auto halfRed = SolidPicture(6, 4, 0x80ff0000);
    const CCachedPicture cachedOpaque(*opaque);
    const CCachedPicture cachedHalf(*halfRed);
    EXPECT_EQ(cairo_image_surface_get_format(cachedOpaque.Native()), CAIRO_FORMAT_RGB24)
        << "an opaque picture is copied, not blended";
    EXPECT_EQ(cairo_image_surface_get_format(cachedHalf.Native()), CAIRO_FORMAT_ARGB32);

    SCanvas canvas(30, 30);
    canvas.surface.DrawCached(cachedOpaque, 3, 5);
    canvas.surface.DrawCached(cachedHalf, 15, 5);
    // The box spans both pictures: from 3 to 15 + 6 = 21 across, and from 5 to 5 + 4 = 9 down.
    const SInk ink = InkOf(canvas.picture);
    EXPECT_EQ(ink.left, 3);
    EXPECT_EQ(ink.top, 5);
    EXPECT_EQ(ink.right, 21);
    EXPECT_EQ(ink.bottom, 9);
    EXPECT_EQ(PixelAt(canvas.picture, 8, 8), 0xff3366ffu);
    // Lies in the gap between the first picture, which ends before 9, and the second, which starts
    // at 15.
    EXPECT_EQ(PixelAt(canvas.picture, 12, 8), kWhite);
    EXPECT_TRUE(Near(PixelAt(canvas.picture, 15, 5), 0xffff7f7f, 2));
}

// --- Shapes and transforms ----------------------------------------------------------------

TEST(GraphicsPicture, ACachedFrameWithAClearMiddleDrawsEveryVisiblePixel)
{
    // 210 x 150: neither side a whole number of tiles. An outline, one lone pixel inside and
    // one in the last, narrow column of tiles.
    CPicture frame(210, 150);
    CSurface(frame).DrawRectangle(platform::CPen(0xff00aa00, 2), 1, 1, 207, 147);
    // A single pixel in the clear middle. Its tile must be kept although nearly all of it is
    // transparent.
    CSurface(frame).FillRectangle(platform::CBrush(0xffaa0000), 100, 70, 1, 1);
    CSurface(frame).FillRectangle(platform::CBrush(0xff0000aa), 205, 40, 1, 1);
    const CCachedPicture cached(frame);
    EXPECT_FALSE(cached.VisibleParts().empty()) << "the clear tiles are left out";

    // Drawn from its parts, the frame looks the same as drawn whole.
    SCanvas canvas(230, 170, 0xff808080);
    // The frame is moved by 10 in both directions, so its lone pixels at (100, 70) and (205, 40)
    // are looked for below at (110, 80) and (215, 50).
    canvas.surface.DrawCached(cached, 10, 10);
    SCanvas whole(230, 170, 0xff808080);
    whole.surface.DrawPicture(frame, 10, 10, 210, 150);
    for (int y = 0; y < 170; ++y) {
        for (int x = 0; x < 230; ++x) {
            // Stops at the first difference, since a misplaced tile could otherwise fill the log
            // with thousands of messages.
            ASSERT_EQ(PixelAt(canvas.picture, x, y), PixelAt(whole.picture, x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(PixelAt(canvas.picture, 110, 80), 0xffaa0000u);
    EXPECT_EQ(PixelAt(canvas.picture, 215, 50), 0xff0000aau);
}

// A drawing call with sample points that must be dark and points that must keep the background.
struct SShapeCase {
    const char* name;
    std::function<void(CSurface&)> draw;
    std::vector<std::pair<int, int>> drawn;
    // Mostly points just outside or inside the shape, which catch an error of a pixel or two in
    // place or width.
    std::vector<std::pair<int, int>> untouched;
};

TEST(GraphicsShapes, DrawOnTheExpectedPixels)
{
    const CPen pen(kBlack, 1);
    const CBrush brush(kBlack);
    // A fill and an outline of the same 20 x 20 rectangle end differently: the fill stops at pixel
    // 29, while the outline's far sides lie on pixel 30, at x + width.
    const std::vector<SShapeCase> cases = {
        {"fill covers x..x+w-1",
         [&](CSurface& s) { s.FillRectangle(brush, 10, 10, 20, 20); },
         {{10, 10}, {29, 29}},
         {{30, 29}, {29, 30}, {9, 10}}},
        {"outline lies on the edge pixels, one pixel wide",
         [&](CSurface& s) { s.DrawRectangle(pen, 10, 10, 20, 20); },
         {{10, 20}, {30, 20}, {20, 10}, {20, 30}},
         {{20, 20}, {11, 20}, {9, 20}, {31, 20}, {20, 31}}},
        {"ellipse inscribed in its rectangle, after text",
         [&](CSurface& s) {
             // White text leaves no ink on white but may leave a pen position behind. The point
             // (65, 50) lies halfway between the text corner (80, 80) and the right end of the
             // ellipse (50, 20), where a line joining the two would show.
             s.DrawString(L".", -1, CFont(L"Arial", 10), SRectF{80, 80, 20, 20}, CStringFormat(),
                          CBrush(kWhite));
             s.DrawEllipse(pen, 10, 10, 40, 20);
         },
         {{30, 10}, {30, 30}, {10, 20}, {50, 20}},
         {{30, 20}, {11, 11}, {49, 29}, {8, 20}, {53, 20}, {30, 8}, {65, 50}}},
        {"line covers one pixel row",
         [&](CSurface& s) { s.DrawLine(pen, 10, 50, 90, 50); },
         {{11, 50}, {50, 50}, {89, 50}},
         {{50, 49}, {50, 51}, {5, 50}}},
        {"wider pen",
         [&](CSurface& s) { s.DrawLine(CPen(kBlack, 5), 10, 50, 90, 50); },
         {{50, 48}, {50, 50}, {50, 52}},
         {{50, 46}, {50, 54}}},
    };
    for (const SShapeCase& c : cases) {
        SCanvas canvas(100, 100);
        c.draw(canvas.surface);
        for (auto [x, y] : c.drawn) {
            // Black on white differs alike in all colour channels, so blue is enough. The limit
            // 0x40 allows a little smoothing, while untouched pixels must be exactly white.
            EXPECT_LT(PixelAt(canvas.picture, x, y) & 0xff, 0x40u)
                << c.name << " " << x << "," << y;
        }
        for (auto [x, y] : c.untouched) {
            EXPECT_EQ(PixelAt(canvas.picture, x, y), kWhite) << c.name << " " << x << "," << y;
        }
    }
}

struct SRotationCase {
    float angle, pointX, pointY;
    double x, y, expectedX, expectedY;
    const char* reason;
};

class GraphicsRotateAt : public testing::TestWithParam<SRotationCase> {};

TEST_P(GraphicsRotateAt, MovesPointsClockwiseAboutThePoint)
{
    const SRotationCase& c = GetParam();
    CMatrix m;
    m.RotateAt(c.angle, c.pointX, c.pointY);
    // Applies the matrix by hand: the new x is xx * x + xy * y + x0, and the next line does the
    // same for y.
    EXPECT_NEAR(m.xx * c.x + m.xy * c.y + m.x0, c.expectedX, 1e-4) << c.reason;
    EXPECT_NEAR(m.yx * c.x + m.yy * c.y + m.y0, c.expectedY, 1e-4) << c.reason;
}

// With y pointing down, a quarter turn takes the offset (dx, dy) to (-dy, dx). About (50, 50), the
// point (60, 50) has offset (10, 0), which becomes (0, 10) and so gives (50, 60).
INSTANTIATE_TEST_SUITE_P(
    Graphics, GraphicsRotateAt,
    testing::Values(SRotationCase{90, 0, 0, 1, 0, 0, 1, "right turns down: clockwise, y down"},
                    SRotationCase{90, 50, 50, 60, 50, 50, 60, "about a point"},
                    SRotationCase{-90, 10, 10, 20, 10, 10, 0, "negative turns anticlockwise"},
                    SRotationCase{180, 10, 20, 15, 20, 5, 20, "half turn"},
                    SRotationCase{0, 30, 40, 7, 9, 7, 9, "no turn keeps points"},
                    SRotationCase{90, 50, 50, 50, 50, 50, 50, "the point stays"}));

TEST(GraphicsTransform, RotationsAppendAndResetRestoresIdentity)
{
    CMatrix m;
    m.RotateAt(90, 0, 0);   // (1, 0) -> (0, 1)
    m.RotateAt(90, 10, 0);  // then about (10, 0): (0, 1) -> (9, -10)
    // The order matters: turning about (10, 0) first and about the origin second would give (9,
    // 10) instead of (9, -10).
    EXPECT_NEAR(m.xx * 1 + m.xy * 0 + m.x0, 9, 1e-4);
    EXPECT_NEAR(m.yx * 1 + m.yy * 0 + m.y0, -10, 1e-4);
    m.Reset();
    EXPECT_EQ(m.xx, 1);
    EXPECT_EQ(m.yx, 0);
    EXPECT_EQ(m.xy, 0);
    EXPECT_EQ(m.yy, 1);
    EXPECT_EQ(m.x0, 0);
    EXPECT_EQ(m.y0, 0);
}

TEST(GraphicsTransform, DrawingBetweenSetAndResetIsRotated)
{
    SCanvas canvas(100, 100);
    CMatrix m;
    m.RotateAt(90, 50, 50);
    canvas.surface.SetTransform(m);
    // x 60..70, y 45..55 turns a quarter clockwise about (50, 50) to x 45..55, y 60..70.
    canvas.surface.FillRectangle(CBrush(kBlack), 60, 45, 10, 10);
    auto sprite = SolidPicture(10, 10, 0xff0000ff);
    // Drawn over the black square with the same coordinates, so blue at the turned place proves
    // that pictures follow the transform as fills do.
    canvas.surface.DrawPicture(*sprite, 60.0f, 45.0f, 10.0f, 10.0f);
    canvas.surface.ResetTransform();
    canvas.surface.FillRectangle(CBrush(0xffff0000), 0, 0, 4, 4);

    // The centre of the turned square. The next two points are where its centre would be without a
    // turn and with a turn the other way.
    EXPECT_EQ(PixelAt(canvas.picture, 50, 65), 0xff0000ffu);
    EXPECT_EQ(PixelAt(canvas.picture, 65, 50), kWhite) << "not drawn untransformed";
    EXPECT_EQ(PixelAt(canvas.picture, 50, 35), kWhite) << "not turned anticlockwise";
    EXPECT_EQ(PixelAt(canvas.picture, 2, 2), 0xffff0000u) << "reset draws untransformed";
}

TEST(GraphicsTransform, MatrixThatCannotBeInvertedIsIgnored)
{
    SCanvas canvas(20, 20);
    CMatrix flat;
    // With all four factors zero the matrix maps everything to one point and has no inverse. cairo
    // would put its context into an error state and ignore later drawing, so SetTransform must not
    // pass it on.
    flat.xx = flat.yy = 0;
    canvas.surface.SetTransform(flat);
    canvas.surface.FillRectangle(CBrush(kBlack), 2, 2, 4, 4);
    EXPECT_EQ(PixelAt(canvas.picture, 3, 3), kBlack) << "drawing goes on untransformed";
}

// Stands in for the window and notes which pictures were presented, in order. It keeps bare
// pointers, so the pictures must outlive any use of the list.
class CFakePresenter : public platform::IPresenter {
public:
    void Present(const CPicture& frame, const std::vector<platform::SRect>&) override
    {
        presented.push_back(&frame);
    }
    std::vector<const CPicture*> presented;
};

TEST(GraphicsWindowSurface, DrawingTheBackBitmapPresentsIt)
{
    CFakePresenter presenter;
    // A surface made on a presenter has no picture of its own, so Picture() is null and ordinary
    // drawing has nowhere to go.
    CSurface window(presenter);
    CPicture back(800, 600);
    window.Clear(kBlack);
    window.FillRectangle(CBrush(kBlack), 0, 0, 10, 10);
    // Float arguments choose another overload than the integers used further down. Only the
    // integer form presents the picture, even though the numbers are equal.
    window.DrawPicture(back, 0.0f, 0.0f, 800.0f, 600.0f);
    window.DrawString(L"x", -1, CFont(L"Arial", 20), SRectF{0, 0, 100, 100}, CStringFormat(),
                      CBrush(kBlack));
    EXPECT_TRUE(presenter.presented.empty());
    window.DrawPicture(back, 0, 0, 800, 600);
    ASSERT_EQ(presenter.presented.size(), 1u);
    // The presenter gets the very picture that was drawn, not a copy of it.
    EXPECT_EQ(presenter.presented[0], &back);
    EXPECT_EQ(window.Picture(), nullptr);
}

// --- Text --------------------------------------------------------------------------------

constexpr const wchar_t* kSentence = L"one two three four five six seven eight";

TEST(GraphicsText, DrawStringWrapsInsideANarrowRectangle)
{
    const CFont font(L"Arial", 20);
    SCanvas canvas(300, 300);
    const SRectF rect{10, 10, 80, 280};
    canvas.surface.DrawString(kSentence, -1, font, rect, CStringFormat(), CBrush(kBlack));
    const SInk ink = InkOf(canvas.picture);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, 10);
    // The right edge of the rectangle is 10 + 80 = 90, so a word that sticks out would fail here.
    EXPECT_LE(ink.right, 90);
    EXPECT_GE(ink.top, 10);
    const SRectF line = canvas.surface.MeasureString(L"one", -1, font, 0, 0);
    // The height of one measured line is the yardstick, so the check does not depend on the
    // metrics of the font installed.
    EXPECT_GT(ink.Height(), 3 * line.height) << "several lines";
}

TEST(GraphicsText, DrawStringIsClippedToItsRectangle)
{
    const CFont font(L"Arial", 20);
    SCanvas canvas(300, 100);
    // A rectangle 14 pixels high cannot hold a line of a 20-pixel font, so the text has to be cut
    // at 10 + 14 = 24.
    canvas.surface.DrawString(kSentence, -1, font, SRectF{10, 10, 80, 14}, CStringFormat(),
                              CBrush(kBlack));
    const SInk ink = InkOf(canvas.picture);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.right, 90);
    EXPECT_LE(ink.bottom, 24);
}

TEST(GraphicsText, MeasureString)
{
    SCanvas canvas(10, 10);
    const CFont font(L"Arial", 20);
    const SRectF shortText = canvas.surface.MeasureString(L"Memory", -1, font, 5, 7);
    const SRectF longText = canvas.surface.MeasureString(L"Memory training", -1, font, 5, 7);
    // The position given is returned unchanged, and only the size is measured.
    EXPECT_EQ(shortText.x, 5);
    EXPECT_EQ(shortText.y, 7);
    EXPECT_GT(shortText.width, 0);
    EXPECT_GE(shortText.height, 20);
    EXPECT_GT(longText.width, shortText.width + 20);
    EXPECT_EQ(longText.height, shortText.height) << "one line, not wrapped";

    // The first 6 characters are "Memory", so the width must equal that of the short text exactly.
    const SRectF prefix = canvas.surface.MeasureString(L"Memory training", 6, font, 0, 0);
    EXPECT_EQ(prefix.width, shortText.width) << "the length limits the text";
    const SRectF bigger = canvas.surface.MeasureString(L"Memory", -1, CFont(L"Arial", 40), 0, 0);
    // Doubling the font size should about double the width. The factor 1.8 leaves room for
    // rounding of the glyph widths.
    EXPECT_GT(bigger.width, 1.8f * shortText.width) << "sizes are pixels";
    const SRectF empty = canvas.surface.MeasureString(L"", -1, font, 0, 0);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
}

TEST(GraphicsText, MissingFamilyFallsBackToSansSerif)
{
    SCanvas canvas(300, 60);
    const CFont missing(L"No Such Family Tavlora", 24);
    const CFont sans(L"sans-serif", 24);
    const float missingWidth = canvas.surface.MeasureString(kSentence, -1, missing, 0, 0).width;
    const float sansWidth = canvas.surface.MeasureString(kSentence, -1, sans, 0, 0).width;
    // Compares widths with a margin of 5 percent: the unknown family must give the look of
    // sans-serif, not an error or an empty text.
    EXPECT_NEAR(missingWidth, sansWidth, 0.05f * sansWidth);
    canvas.surface.DrawString(L"Tavlora", -1, missing, SRectF{0, 0, 300, 60}, CStringFormat(),
                              CBrush(kBlack));
    EXPECT_FALSE(InkOf(canvas.picture).Empty());
}

TEST(GraphicsText, StyleBitsChangeTheText)
{
    SCanvas canvas(10, 10);
    const float regular =
        canvas.surface.MeasureString(kSentence, -1, CFont(L"Arial", 20), 0, 0).width;
    const float bold =
        canvas.surface
            .MeasureString(kSentence, -1, CFont(L"Arial", 20, platform::FontStyleBold), 0, 0)
            .width;
    EXPECT_GT(bold, regular);

    // The underline adds ink below the baseline of a text without descenders.
    auto inkBottom = [](int style) {
        SCanvas c(200, 50);
        // The style is the one difference between the two calls, so a lower ink edge can only come
        // from the underline.
        c.surface.DrawString(L"ABC", -1, CFont(L"Arial", 20, style), SRectF{0, 0, 200, 50},
                             CStringFormat(), CBrush(kBlack));
        return InkOf(c.picture).bottom;
    };
    EXPECT_GT(inkBottom(platform::FontStyleUnderline), inkBottom(platform::FontStyleRegular));
}

TEST(GraphicsText, KeptLayoutDrawsLikeDrawString)
{
    const CFont font(L"Arial", 22);
    CTextLayout layout;
    layout.Set(L"Score: 120", font, 0);
    const SRectF rect{12, 9, 200, 40};

    SCanvas direct(240, 60);
    direct.surface.DrawString(L"Score: 120", -1, font, rect, CStringFormat(), CBrush(0xff0000ff));
    SCanvas earlier(240, 60);
    // Uses the layout once in red on a canvas that is not compared. A colour kept from this draw
    // would show as a difference in the blue one that follows.
    earlier.surface.DrawLayout(layout, rect, CBrush(0xffff0000));
    SCanvas kept(240, 60);
    kept.surface.DrawLayout(layout, rect, CBrush(0xff0000ff));  // drawn before in another colour

    int differing = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 240; ++x) {
            // Adds one for each pixel that differs by more than 8 in some channel, so one number
            // reports the whole comparison.
            differing += !Near(PixelAt(direct.picture, x, y), PixelAt(kept.picture, x, y), 8);
        }
    }
    EXPECT_EQ(differing, 0);
    // Two blank canvases would also be equal, so this makes sure that something was drawn.
    EXPECT_FALSE(InkOf(kept.picture).Empty());
}

TEST(GraphicsText, KeptLayoutIsClippedAndFollowsItsText)
{
    const CFont font(L"Arial", 20);
    CTextLayout layout;
    // The last argument is the width to wrap at. Zero means one unwrapped line, whose width the
    // changed layouts are measured against.
    layout.Set(kSentence, font, 0);
    const float unwrapped = layout.Width();

    SCanvas canvas(400, 100);
    canvas.surface.DrawLayout(layout, SRectF{20, 30, 60, 12}, CBrush(kBlack));
    const SInk clipped = InkOf(canvas.picture);
    ASSERT_FALSE(clipped.Empty());
    EXPECT_GE(clipped.left, 20);
    EXPECT_GE(clipped.top, 30);
    // The clip edges are those of the rectangle: 20 + 60 = 80 across and 30 + 12 = 42 down.
    EXPECT_LE(clipped.right, 80);
    EXPECT_LE(clipped.bottom, 42);

    // Each change calls Set again on the same layout with one thing different: text, font or wrap
    // width. Each must make it narrower, so a result kept from the earlier Set would be noticed.
    const struct {
        std::function<void()> change;
        const char* reason;
    } changes[] = {
        {[&] { layout.Set(L"one", font, 0); }, "shorter text"},
        {[&] { layout.Set(kSentence, CFont(L"Arial", 10), 0); }, "smaller font"},
        {[&] { layout.Set(kSentence, font, 100); }, "wrapped"},
    };
    for (const auto& c : changes) {
        // Starts each change from the full sentence, so the result does not depend on the change
        // before.
        layout.Set(kSentence, font, 0);
        c.change();
        EXPECT_LT(layout.Width(), unwrapped) << c.reason;
        SCanvas redrawn(400, 100);
        redrawn.surface.DrawLayout(layout, SRectF{0, 0, 0, 0}, CBrush(kBlack));
        // Two pixels are allowed for smoothed edges that reach past the measured width.
        EXPECT_LE(InkOf(redrawn.picture).Width(), layout.Width() + 2) << c.reason;
    }
    CTextLayout wrapped;
    wrapped.Set(kSentence, font, 100);
    layout.Set(kSentence, font, 0);
    EXPECT_LE(wrapped.Width(), 100);
    // Wrapping the sentence at 100 pixels must take more than two lines' worth of height.
    EXPECT_GT(wrapped.Height(), 2 * layout.Height());
}

// --- Encoders and rectangles -------------------------------------------------------------

struct SEncoderCase {
    const wchar_t* mimeType;
    int index;
    const char* reason;
};

class GraphicsFindEncoder : public testing::TestWithParam<SEncoderCase> {};

TEST_P(GraphicsFindEncoder, AnswersTheIndexOfTheExactType)
{
    const SEncoderCase& c = GetParam();
    platform::SEncoder encoder;
    EXPECT_EQ(platform::FindEncoder(c.mimeType, &encoder), c.index) << c.reason;
    // The encoder is looked at only when one was found. For an unknown type the test says nothing
    // about its contents.
    if (c.index >= 0) {
        EXPECT_EQ(encoder.index, c.index);
        EXPECT_EQ(encoder.mimeType, c.mimeType);
    }
}

// The positions are part of what is checked: a change in the order of the encoder list fails here.
INSTANTIATE_TEST_SUITE_P(Graphics, GraphicsFindEncoder,
                         testing::Values(SEncoderCase{L"image/bmp", 0, "first in the list"},
                                         SEncoderCase{L"image/png", 1, "second in the list"},
                                         SEncoderCase{L"image/PNG", -1,
                                                      "compared case-sensitively"},
                                         SEncoderCase{L"image/png ", -1, "compared exactly"},
                                         SEncoderCase{L"image/jpeg", -1, "no such encoder"},
                                         SEncoderCase{L"", -1, "empty"}));

struct SIntersectCase {
    platform::SRect a, b;
    bool overlaps;
    platform::SRect expected;
    const char* reason;
};

class GraphicsIntersectRect : public testing::TestWithParam<SIntersectCase> {};

TEST_P(GraphicsIntersectRect, AnswersTheOverlap)
{
    const SIntersectCase& c = GetParam();
    // Starts with values that are wrong for all cases, so a rectangle left unset when there is no
    // overlap fails the comparison with zeros.
    platform::SRect out{9, 9, 9, 9};
    EXPECT_EQ(platform::IntersectRect(c.a, c.b, out), c.overlaps) << c.reason;
    EXPECT_EQ(out.left, c.expected.left) << c.reason;
    EXPECT_EQ(out.top, c.expected.top) << c.reason;
    EXPECT_EQ(out.right, c.expected.right) << c.reason;
    EXPECT_EQ(out.bottom, c.expected.bottom) << c.reason;
}

// Right and bottom are exclusive. For the touching pair the larger left and the smaller right are
// both 10, which leaves no width and so no overlap. Empty and inverted inputs must likewise answer
// false with an all-zero result.
INSTANTIATE_TEST_SUITE_P(
    Graphics, GraphicsIntersectRect,
    testing::Values(
        SIntersectCase{{0, 0, 10, 10}, {5, 5, 15, 15}, true, {5, 5, 10, 10}, "partial overlap"},
        SIntersectCase{{0, 0, 10, 10}, {2, 3, 4, 5}, true, {2, 3, 4, 5}, "contained"},
        SIntersectCase{{0, 0, 10, 10}, {10, 0, 20, 10}, false, {}, "touching edges"},
        SIntersectCase{{0, 0, 10, 10}, {20, 20, 30, 30}, false, {}, "apart"},
        SIntersectCase{{5, 5, 5, 8}, {0, 0, 10, 10}, false, {}, "empty rectangle"},
        SIntersectCase{{8, 8, 2, 2}, {0, 0, 10, 10}, false, {}, "inverted rectangle"}));

}  // namespace
