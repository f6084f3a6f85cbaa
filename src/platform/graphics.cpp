/*
 * Draws pictures, shapes and cached images with cairo, decodes and encodes them through SDL_image,
 * SDL and cairo, and hands finished frames to a presenter. Pixels are held as premultiplied 32-bit
 * cairo images and become straight ARGB when one is read out or saved as BMP. A drawing surface
 * either paints at once or records its calls: Submit then leads to Reused or Record, Paint
 * compares the new list with the one painted last, and just the changed rectangles are redrawn.
 * Reading a recorded picture through Native paints what is pending first, and drawing to a
 * presenter ends the frame. Content serial numbers tie it together: a changed picture takes a new
 * number, so calls that used the old one no longer compare equal.
 */
#include "platform/graphics.h"

#include "platform/graphics_internal.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/file_ops.h"
#include "platform/files.h"

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The static local runs its initialiser on the first call and skips it afterwards, so Load can
// call this each time at no cost.
void InitImageLoaders()
{
    static const bool initialised = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)initialised;
}

}  // namespace

// Opens the codecs ahead of the first Load, which would otherwise open them itself.
CPictureCodecs::CPictureCodecs()
{
    InitImageLoaders();
}

CPictureCodecs::~CPictureCodecs()
{
    IMG_Quit();
}

namespace {

// c * a / 255, rounded, without a division.
inline uint32_t MultiplyByAlpha(uint32_t c, uint32_t a)
{
    // For c = 200 and a = 128, t is 25728 and the result is (25728 + 100) >> 8 = 100, matching
    // 25600 / 255 = 100.4 rounded.
    const uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

// Cairo's ARGB32 wants colour channels already scaled by alpha: 0x80ff0000 becomes 0x80800000. A
// fully transparent pixel becomes 0, so its colour is lost.
inline uint32_t Premultiply(uint32_t argb)
{
    const uint32_t a = argb >> 24;
    if (a == 0xff) {
        return argb;
    }
    if (a == 0) {
        return 0;
    }
    return (a << 24) | (MultiplyByAlpha((argb >> 16) & 0xff, a) << 16) |
           (MultiplyByAlpha((argb >> 8) & 0xff, a) << 8) | MultiplyByAlpha(argb & 0xff, a);
}

// Reverses Premultiply as far as 8 bits allow. At low alpha much is lost: a channel of 200 at
// alpha 2 is stored as 2 and comes back as 255.
inline uint32_t Unpremultiply(uint32_t pixel)
{
    const uint32_t a = pixel >> 24;
    if (a == 0xff) {
        return pixel;
    }
    if (a == 0) {
        return 0;
    }
    // Adding a / 2 rounds to nearest. The cap at 255 matters when a channel is larger than its
    // alpha, which would otherwise spill into the neighbouring channel.
    auto channel = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (channel((pixel >> 16) & 0xff) << 16) | (channel((pixel >> 8) & 0xff) << 8) |
           channel(pixel & 0xff);
}

// Straight ARGB as stored in a cairo image of either format.
inline uint32_t StraightPixel(cairo_format_t format, uint32_t pixel)
{
    return format == CAIRO_FORMAT_RGB24 ? (0xff000000u | pixel) : Unpremultiply(pixel);
}

// Start of row y, stepping by the stride because rows may be padded. The caller flushes the
// surface first if cairo may have drawn on it, and keeps y within the height.
const uint32_t* Row(cairo_surface_t* surface, int y)
{
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) *
                                                        cairo_image_surface_get_stride(surface));
}

// Cairo does not notice writes through this pointer, so the caller follows them with
// cairo_surface_mark_dirty.
uint32_t* MutableRow(cairo_surface_t* surface, int y)
{
    return const_cast<uint32_t*>(Row(surface, y));
}

// A new image surface, or null when cairo cannot make one (size or memory).
cairo_surface_t* CreateImage(cairo_format_t format, int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
    // Cairo reports failure with a surface in an error state rather than a null pointer, and that
    // surface still has to be released.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

// Whether every pixel of an ARGB32 or RGB24 image is opaque.
bool IsOpaque(cairo_surface_t* surface)
{
    // RGB24 leaves the top byte undefined, so it must not be read as alpha.
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24) {
        return true;
    }
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = Row(surface, y);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) != 0xff) {
                return false;
            }
        }
    }
    return true;
}

// The pixels of an ARGB8888 SDL surface as a cairo image: without alpha when all are opaque.
cairo_surface_t* FromSdlSurface(SDL_Surface* argb)
{
    // The size is tested before locking, so this early return leaves no lock behind. The caller
    // keeps ownership of the SDL surface in each case.
    if (argb->w <= 0 || argb->h <= 0 || SDL_LockSurface(argb) != 0) {
        return nullptr;
    }
    const auto* pixels = static_cast<const unsigned char*>(argb->pixels);
    auto sourceRow = [&](int y) {
        return reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * argb->pitch);
    };
    // The scan stops at the first pixel that is not opaque; the answer decides both the image
    // format and whether rows can be copied as they are.
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        const uint32_t* row = sourceRow(y);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) != 0xff) {
                opaque = false;
                break;
            }
        }
    }
    cairo_surface_t* surface =
        CreateImage(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, argb->w, argb->h);
    if (surface) {
        for (int y = 0; y < argb->h; ++y) {
            const uint32_t* from = sourceRow(y);
            uint32_t* to = MutableRow(surface, y);
            if (opaque) {
                // Premultiplying by full alpha changes nothing, so whole rows are copied. It goes
                // row by row because SDL's pitch and cairo's stride can differ.
                std::memcpy(to, from, static_cast<size_t>(argb->w) * 4);
            } else {
                for (int x = 0; x < argb->w; ++x) {
                    to[x] = Premultiply(from[x]);
                }
            }
        }
        cairo_surface_mark_dirty(surface);
    }
    // Reached also when no cairo image could be made, so the lock is released and null is
    // returned.
    SDL_UnlockSurface(argb);
    return surface;
}

// A copy of an image in the given format; pixels keep their premultiplied values, which for
// an opaque image are the same in both formats.
cairo_surface_t* CopyImage(cairo_surface_t* source, cairo_format_t format)
{
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    cairo_surface_t* copy = CreateImage(format, width, height);
    if (!copy) {
        return nullptr;
    }
    // Drawing that cairo still holds back must reach the memory before the rows are read directly.
    cairo_surface_flush(source);
    for (int y = 0; y < height; ++y) {
        std::memcpy(MutableRow(copy, y), Row(source, y), static_cast<size_t>(width) * 4);
    }
    cairo_surface_mark_dirty(copy);
    return copy;
}

// Cairo takes straight colour here and multiplies by alpha itself, so the channels are passed
// unscaled.
void SetSourceColour(cairo_t* cr, Argb argb)
{
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                          (argb & 0xff) / 255.0, (argb >> 24) / 255.0);
}

// Drawing methods test their coordinates with this first, since a NaN or infinity would spoil the
// cairo path and the conversion to whole-pixel bounds.
bool Finite(float a, float b, float c, float d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Infinity passes this test because its floor is itself, so callers check Finite beforehand. NaN
// fails it.
bool Integral(float value)
{
    return value == std::floor(value);
}

// Outlines are centred on pixel centres, as the desktop library places them: a one-pixel line
// at y = 5 covers exactly pixel row 5 rather than half of rows 4 and 5.
constexpr double kStrokeOffset = 0.5;

void SetPen(cairo_t* cr, const CPen& pen)
{
    SetSourceColour(cr, pen.Colour());
    // A pen of width 0 still draws the thinnest line, as on the desktop.
    const float width = pen.Width();
    // A negative or non-finite width is treated like 0 and gives a line one unit wide.
    cairo_set_line_width(cr, std::isfinite(width) && width > 0 ? width : 1.0);
}

// The argument order is cairo's: x' = xx * x + xy * y + x0 and y' = yx * x + yy * y + y0.
cairo_matrix_t ToCairo(const CMatrix& m)
{
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
    return matrix;
}

// Pictures, cached pictures and text layouts number their contents from one counter.
uint64_t g_contentSerial = 0;

}  // namespace

// The first number given out is 1, which leaves 0 for draw keys without a source, such as fills
// and lines. The counter has no lock, so pictures and surfaces have to be used from one thread.
uint64_t NextContentSerial()
{
    return ++g_contentSerial;
}

bool IntersectRect(const SRect& a, const SRect& b, SRect& out)
{
    // The result is built in a local before out is written, so out may be the same object as a or
    // b; AddChanged relies on that.
    const SRect overlap{std::max(a.left, b.left), std::max(a.top, b.top),
                        std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    // Right and bottom are exclusive: rectangles that merely share an edge do not intersect, and
    // out is then emptied.
    if (overlap.left >= overlap.right || overlap.top >= overlap.bottom) {
        out = SRect{};
        return false;
    }
    out = overlap;
    return true;
}

// --- CPicture ---------------------------------------------------------------------------

CPicture::CPicture(int w, int h)
{
    if (w <= 0 || h <= 0) {
        return;
    }
    surface = CreateImage(CAIRO_FORMAT_ARGB32, w, h);  // cairo clears new images
    serial = NextContentSerial();
    // The size is set just when there is an image, so a picture that could not be created reports
    // no width or height.
    if (surface) {
        width = w;
        height = h;
    }
}

// Takes over the caller's reference and releases it in the destructor. Null is accepted and makes
// an empty picture, which is how Load passes on a failed conversion.
CPicture::CPicture(cairo_surface_t* adopted) : surface(adopted), serial(NextContentSerial())
{
    if (surface) {
        width = cairo_image_surface_get_width(surface);
        height = cairo_image_surface_get_height(surface);
    }
}

CPicture::~CPicture()
{
    // Must come before the surface is released: turning recording off paints the pending calls
    // into it and clears the recorder link.
    if (recorder) {
        recorder->SetRecording(false);
    }
    DropScaled();
    if (surface) {
        cairo_surface_destroy(surface);
    }
}

namespace {

// Reads up to four bytes, most significant first: 00 00 01 2C gives 300. With more than four the
// leading bytes would be shifted out.
uint32_t BigEndian(const unsigned char* bytes, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

// Whether every chunk of a PNG file lies inside the file, up to its end chunk: the decoder
// reads a chunk that runs past the end of the file again and again and never returns.
bool PngChunksFit(std::ifstream& file)
{
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // Chunks start after the 8-byte signature. Each takes 4 bytes of length, 4 of type, the data
    // and a 4-byte checksum, hence 12 plus the length: a 13-byte header chunk at 8 puts the next
    // at 33.
    std::streamoff position = 8;
    while (position + 12 <= size) {
        unsigned char chunk[8];
        file.seekg(position);
        if (!file.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
            return false;
        }
        const std::streamoff length = BigEndian(chunk, 4);
        // The sum is made in the wide stream offset type, so a declared length near 4 GB cannot
        // wrap round and seem to fit.
        if (position + 12 + length > size) {
            return false;
        }
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) {
            return true;
        }
        position += 12 + length;
    }
    return false;
}

// The width and height a PNG, JPEG, BMP or ICO file declares, read from its header alone
// (for an icon, its first image's); false for a file of another kind or a header cut short.
bool DeclaredSize(const std::filesystem::path& path, int64_t& width, int64_t& height)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char head[26] = {};
    // 26 bytes reach the end of the BMP height, the furthest field read from this buffer. A
    // shorter file is refused whatever its kind.
    if (!file.read(reinterpret_cast<char*>(head), sizeof head)) {
        return false;
    }
    if (std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(head + 12, "IHDR", 4) == 0) {
        width = BigEndian(head + 16, 4);
        height = BigEndian(head + 20, 4);
        return PngChunksFit(file);
    }
    // An icon starts with a zero word and the type 1, both little-endian, followed by the image
    // count; the sum of the count's two bytes is above 0 unless the count is 0.
    if (BigEndian(head, 4) == 0x00000100 && head[4] + head[5] > 0) {
        // The size is a single byte, in which 0 stands for 256.
        width = head[6] == 0 ? 256 : head[6];
        height = head[7] == 0 ? 256 : head[7];
        return true;
    }
    if (head[0] == 'B' && head[1] == 'M') {
        int32_t w = 0, h = 0;
        std::memcpy(&w, head + 18, 4);  // little-endian, as the machines the program runs on
        std::memcpy(&h, head + 22, 4);
        width = w;
        // Widened before the sign is changed, because the lowest 32-bit value has no positive
        // counterpart in 32 bits.
        height = h < 0 ? -static_cast<int64_t>(h) : h;  // negative: stored top row first
        return true;
    }
    if (head[0] != 0xFF || head[1] != 0xD8) {
        return false;
    }
    // JPEG: the frame header (SOF0 to SOF15, but not DHT, JPG and DAC) after the segments
    // before it, each skipped by its length.
    file.seekg(2);
    unsigned char marker[4];
    while (file.read(reinterpret_cast<char*>(marker), 4)) {
        if (marker[0] != 0xFF) {
            return false;
        }
        const unsigned char type = marker[1];
        // A segment's length counts its own two bytes but not the marker, so after these four
        // bytes length - 2 bytes remain.
        const uint32_t length = BigEndian(marker + 2, 2);
        if (type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC) {
            unsigned char frame[5];
            if (!file.read(reinterpret_cast<char*>(frame), 5)) {
                return false;
            }
            // The frame header holds one byte of sample precision, then the height, then the
            // width, each in two bytes.
            height = BigEndian(frame + 1, 2);
            width = BigEndian(frame + 3, 2);
            return true;
        }
        // A length of 0 or 1 would make the unsigned subtraction below wrap to a huge distance.
        if (length < 2) {
            return false;
        }
        file.seekg(length - 2, std::ios::cur);
    }
    return false;
}

}  // namespace

// Does not return null: a refused, unreadable or undecodable file gives an empty picture, which
// callers detect with IsEmpty.
std::unique_ptr<CPicture> CPicture::Load(std::wstring_view path)
{
    InitImageLoaders();
    const std::filesystem::path native = NativePath(path);
    // Only pictures of a kind the program uses, and of a size a screen can show, are decoded:
    // a small file can declare a picture of gigabytes.
    int64_t declaredWidth = 0, declaredHeight = 0;
    if (!DeclaredSize(native, declaredWidth, declaredHeight) || declaredWidth > kMaxPictureSide ||
        declaredHeight > kMaxPictureSide) {
        return std::make_unique<CPicture>();
    }
    SDL_Surface* loaded = IMG_Load(native.c_str());
    if (!loaded) {
        return std::make_unique<CPicture>();
    }
    // Whatever layout the file had, the pixels are brought to the 32-bit straight ARGB that
    // FromSdlSurface reads.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        return std::make_unique<CPicture>();
    }
    cairo_surface_t* surface = FromSdlSurface(argb);
    SDL_FreeSurface(argb);
    return std::unique_ptr<CPicture>(new CPicture(surface));
}

// Paints pending recorded calls before handing out the surface, so the reader sees each call made
// so far. The pointer is borrowed; the picture still owns it. During a paint Flush does nothing,
// so this cannot recurse.
cairo_surface_t* CPicture::Native() const
{
    if (recorder) {
        recorder->Flush();
    }
    return surface;
}

// Has to follow any change of the pixels. The new number makes recorded calls with the old one
// compare unequal, and the scaled copy is dropped because it shows the old content.
void CPicture::Changed()
{
    serial = NextContentSerial();
    DropScaled();
}

bool CPicture::GetPixel(int x, int y, Argb& argb) const
{
    if (!surface || x < 0 || y < 0 || x >= width || y >= height) {
        return false;
    }
    // Called for its side effect: calls recorded but not yet painted must be in the pixels before
    // one is read.
    Native();
    cairo_surface_flush(surface);
    argb = StraightPixel(cairo_image_surface_get_format(surface), Row(surface, y)[x]);
    return true;
}

// The picture at w by h, as a borrowed surface: the picture itself when the size is its own,
// otherwise one kept copy. Asking for a different size or changing the picture releases that copy,
// so switching between two sizes scales again each time.
cairo_surface_t* CPicture::ScaledSurface(int w, int h) const
{
    if (!surface || w <= 0 || h <= 0) {
        return nullptr;
    }
    // Must precede the look at the kept copy: painting pending calls goes through Changed, which
    // drops a copy that has become stale.
    Native();
    if (w == width && h == height) {
        return surface;
    }
    if (scaled && w == scaledWidth && h == scaledHeight) {
        return scaled;
    }
    DropScaled();
    cairo_surface_t* copy = CreateImage(cairo_image_surface_get_format(surface), w, h);
    if (!copy) {
        return nullptr;
    }
    cairo_t* cr = cairo_create(copy);
    cairo_scale(cr, static_cast<double>(w) / width, static_cast<double>(h) / height);
    cairo_set_source_surface(cr, surface, 0, 0);
    // Padding repeats the edge pixels, so the copy's border does not fade to transparent.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Writes the scaled pixels with their alpha instead of blending them over the new image.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    scaled = copy;
    scaledWidth = w;
    scaledHeight = h;
    return scaled;
}

// For code that has drawn on the surface without a CSurface, as CentredSquare does: renews the
// serial and tells cairo that the pixels changed.
void CPicture::MarkDirty()
{
    Changed();
    if (surface) {
        cairo_surface_mark_dirty(surface);
    }
}

// Const because the copy is just a cache that ScaledSurface can rebuild. Safe to call with no copy
// present.
void CPicture::DropScaled() const
{
    if (scaled) {
        cairo_surface_destroy(scaled);
        scaled = nullptr;
    }
    scaledWidth = 0;
    scaledHeight = 0;
}

// --- CCachedPicture ---------------------------------------------------------------------

CCachedPicture::CCachedPicture(const CPicture& picture)
{
    // Goes through Native so that a recorded picture is painted first. The copy made below is
    // independent, so later changes to the picture do not show in it.
    cairo_surface_t* source = picture.Native();
    if (!source || picture.IsEmpty()) {
        return;
    }
    cairo_surface_flush(source);
    // Without alpha an image is copied onto the back bitmap instead of blended.
    const bool opaque = IsOpaque(source);
    surface = CopyImage(source, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
    serial = NextContentSerial();
    if (surface) {
        width = picture.Width();
        height = picture.Height();
        if (!opaque) {
            FindVisibleParts();
        }
    }
}

void CCachedPicture::FindVisibleParts()
{
    // Tiles of 32 pixels: a tile with any visible pixel is drawn, neighbouring tiles of a row
    // as one rectangle. A small picture stays one part.
    constexpr int kTile = 32;
    // The limit is 4096 pixels: 64 by 64 is split into tiles, while 63 by 65 stays whole.
    if (width * height < 4 * kTile * kTile) {
        return;
    }
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto tileVisible = [&](int left, int top) {
        const int right = std::min(left + kTile, width);
        const int bottom = std::min(top + kTile, height);
        for (int y = top; y < bottom; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
            for (int x = left; x < right; ++x) {
                // A premultiplied pixel with zero alpha adds nothing when blended, so any nonzero
                // top byte makes the tile worth drawing.
                if (row[x] >> 24) return true;
            }
        }
        return false;
    };
    std::vector<SRect> parts;
    bool allVisible = true;
    // Rounded up so that a partial tile at the right edge counts: a width of 70 gives 3 columns,
    // the last covering pixels 64 to 69.
    const int columns = (width + kTile - 1) / kTile;
    for (int top = 0; top < height; top += kTile) {
        const int bottom = std::min(top + kTile, height);
        int runStart = -1;
        // One step past the last column closes the row's last run.
        for (int column = 0; column <= columns; ++column) {
            const int left = column * kTile;
            const bool visible = column < columns && tileVisible(left, top);
            // The extra closing step is not a tile, so it must not count as an invisible one.
            allVisible = allVisible && (visible || column == columns);
            if (visible && runStart < 0) {
                runStart = left;
            } else if (!visible && runStart >= 0) {
                // With tiles 0 and 1 visible and tile 2 not, the run closes at left = 64 and
                // becomes one rectangle from 0 to 64. The min trims a run that reaches the right
                // edge.
                parts.push_back({runStart, top, std::min(left, width), bottom});
                runStart = -1;
            }
        }
    }
    // The list stays empty when every tile is visible, and DrawCached reads an empty list as the
    // whole picture. A wholly transparent picture also ends with an empty list; blending it
    // changes nothing.
    if (!allVisible) {
        visibleParts = std::move(parts);
    }
}

CCachedPicture::~CCachedPicture()
{
    if (surface) {
        cairo_surface_destroy(surface);
    }
}

// --- CMatrix ----------------------------------------------------------------------------

void CMatrix::Reset()
{
    *this = CMatrix{};
}

// Adds a turn about a point after the transform already held. From the identity, 90 degrees about
// (10, 10) takes (15, 10) to (10, 15).
void CMatrix::RotateAt(float angleDegrees, float pointX, float pointY)
{
    cairo_matrix_t toOrigin, rotation, back, step, result;
    cairo_matrix_init_translate(&toOrigin, -pointX, -pointY);
    // With y pointing down, cairo's positive angle turns clockwise on screen.
    cairo_matrix_init_rotate(&rotation, angleDegrees * kPi / 180.0);
    cairo_matrix_init_translate(&back, pointX, pointY);
    cairo_matrix_multiply(&step, &toOrigin, &rotation);  // first toOrigin, then rotation
    // Cairo allows the result to be one of the operands, so step can be extended in place.
    cairo_matrix_multiply(&step, &step, &back);
    const cairo_matrix_t current = ToCairo(*this);
    cairo_matrix_multiply(&result, &current, &step);  // the existing transform applies first
    xx = result.xx;
    yx = result.yx;
    xy = result.xy;
    yy = result.yy;
    x0 = result.x0;
    y0 = result.y0;
}

// --- CSurface ---------------------------------------------------------------------------

// One recorded draw call: what tells it apart from another, the device pixels it can touch,
// and how to paint it (with the transform it was drawn with).
struct CSurface::SCommand {
    SDrawKey key;
    CMatrix matrix;
    SRect bounds;
    // Whole pixels only (pictures at whole positions, masks, fills on the pixel grid): a clip
    // through it changes nothing of the pixels inside.
    bool exactWhenClipped = false;
    Painter paint;
    // Bounds and painter are left out because they follow from the key and the matrix. Anything
    // else that affects the pixels has to be in the key, or a changed call would pass for an
    // unchanged one.
    bool operator==(const SCommand& other) const
    {
        return key == other.key && matrix == other.matrix;
    }
};

struct CSurface::SRecording {
    using List = std::vector<std::shared_ptr<const SCommand>>;
    // Both lists share their commands by pointer, so a call repeated from the last frame is one
    // object in both and compares equal at once.
    List frame;    // the calls of the frame being composed
    List painted;  // the calls whose result the picture holds
    // Set by Reused, Record and Invalidate, cleared by Paint. It stays false when EndFrame empties
    // the frame, so reading the picture between frames does not take the empty list for a new
    // frame and repaint from it.
    bool unpainted = false;
    bool whole = true;      // the next paint repaints everything
    bool painting = false;  // a paint is under way (it reads the picture itself)
    // Gathers the areas of each paint since the last EndFrame, because reading the picture in
    // mid-frame can cause several paints before one present.
    std::vector<SRect> changedSincePresent;
};

namespace {

// More separate rectangles than this are painted and presented as their bounding box.
constexpr size_t kMostChangedRectangles = 16;

// Counts shared edges as touching, unlike IntersectRect, so neighbouring areas 0 to 10 and 10 to
// 20 are merged.
bool Touches(const SRect& a, const SRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

SRect Union(const SRect& a, const SRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Adds a rectangle to a set, joining the ones it touches, so that a pixel is painted once.
void AddChanged(std::vector<SRect>& set, SRect rect, const SRect& limits)
{
    if (!IntersectRect(rect, limits, rect)) {
        return;
    }
    // A joined rectangle is larger and may now touch ones already passed, so the search starts
    // again after each join. At the end no two members of the set touch.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < set.size(); ++i) {
            if (Touches(set[i], rect)) {
                rect = Union(rect, set[i]);
                set.erase(set.begin() + static_cast<ptrdiff_t>(i));
                joined = true;
                break;
            }
        }
    }
    set.push_back(rect);
    if (set.size() > kMostChangedRectangles) {
        SRect all = set.front();
        for (const SRect& r : set) all = Union(all, r);
        set.assign(1, all);
    }
}

}  // namespace

// Gathers what tells one draw call from another apart from its transform. Values beyond the
// array's length are not copied, and unused places keep their defaults so that equal calls compare
// equal.
CSurface::SDrawKey CSurface::Key(int kind, uint64_t source, Argb colour,
                                 std::initializer_list<float> values, std::wstring_view text)
{
    SDrawKey key;
    key.kind = kind;
    key.source = source;
    key.colour = colour;
    std::copy_n(values.begin(), std::min(values.size(), std::size(key.values)), key.values);
    key.text = text;
    return key;
}

// Ready creates the cairo context right away and also gives the picture a new serial. The surface
// keeps a plain pointer, so the picture must outlive it.
CSurface::CSurface(CPicture& target) : picture(&target)
{
    Ready();
}

// There is no picture here, so SetRecording, Clear and SetTransform do nothing, and the integer
// form of DrawPicture presents instead of drawing.
CSurface::CSurface(IPresenter& target) : presenter(&target) {}

CSurface::~CSurface()
{
    // Comes first because the pending calls need the context to be painted.
    SetRecording(false);
    if (context) {
        cairo_destroy(context);
        if (picture && picture->surface) {
            cairo_surface_flush(picture->surface);
        }
    }
}

// The context to draw with, or null when there is no image to draw on. Each call counts as a
// change of the picture, so it is meant for the moment of painting, not for queries.
cairo_t* CSurface::Ready()
{
    if (!picture || !picture->surface) {
        return nullptr;
    }
    // A cairo context keeps its first error and ignores all later drawing, so a failed one is
    // replaced.
    if (context && cairo_status(context) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(context);
        context = nullptr;
    }
    if (!context) {
        context = cairo_create(picture->surface);
        // A new context starts with the identity. Outside recording it needs the current transform
        // again; while recording, Paint sets one for each command.
        if (!recording && transformed) {
            const cairo_matrix_t m = ToCairo(matrix);
            cairo_set_matrix(context, &m);
        }
    }
    picture->Changed();
    return context;
}

// Switches between painting at once and collecting calls. Does nothing when already in the wanted
// state or without a picture.
void CSurface::SetRecording(bool on)
{
    if (on == Recording() || !picture) {
        return;
    }
    if (!on) {
        // Must run while the recording still exists, or calls not yet painted would be lost with
        // it.
        Flush();
        picture->recorder = nullptr;
        recording.reset();
        return;
    }
    recording = std::make_unique<SRecording>();
    picture->recorder = this;
    if (context) {
        // Recorded calls carry their own transform.
        cairo_identity_matrix(context);
    }
}

// Makes the next paint redraw the whole picture even if its calls are unchanged. The unpainted
// flag is needed too, since Paint returns early without it.
void CSurface::Invalidate()
{
    if (recording) {
        recording->whole = true;
        recording->unpainted = true;
    }
}

// The whole-pixel box, right and bottom exclusive, of a rectangle after the transform and widened
// by pad on each side. Without a transform, x = 10.5, width 4 and pad 1 give 9 to 16. All four
// corners are transformed because a rotation can make any of them the outermost.
SRect CSurface::DeviceBounds(const SRectF& r, float pad) const
{
    double xs[4] = {r.x, r.x + r.width, r.x, r.x + r.width};
    double ys[4] = {r.y, r.y, r.y + r.height, r.y + r.height};
    if (transformed) {
        const cairo_matrix_t m = ToCairo(matrix);
        for (int i = 0; i < 4; ++i) cairo_matrix_transform_point(&m, &xs[i], &ys[i]);
    }
    const auto [minX, maxX] = std::minmax_element(std::begin(xs), std::end(xs));
    const auto [minY, maxY] = std::minmax_element(std::begin(ys), std::end(ys));
    // Far outside the picture nothing is painted; keep the numbers in range.
    auto clamped = [](double v) { return std::clamp(v, -1.0e6, 1.0e6); };
    return {static_cast<int>(std::floor(clamped(*minX - pad))),
            static_cast<int>(std::floor(clamped(*minY - pad))),
            static_cast<int>(std::ceil(clamped(*maxX + pad))),
            static_cast<int>(std::ceil(clamped(*maxY + pad)))};
}

bool CSurface::Reused(const SDrawKey& key)
{
    if (!recording) {
        return false;
    }
    // The same call at the same place as in the frame painted last keeps its recording, so
    // an unchanged frame allocates and copies nothing.
    SRecording& r = *recording;
    // The number of calls so far is the place this call will take, so it is compared with just one
    // earlier call. A call inserted early in the frame makes the later ones miss here; Paint still
    // matches them from the end of the list.
    const size_t index = r.frame.size();
    if (index >= r.painted.size()) {
        return false;
    }
    const SCommand& before = *r.painted[index];
    if (!(before.key == key) || !(before.matrix == RecordedTransform())) {
        return false;
    }
    r.frame.push_back(r.painted[index]);
    r.unpainted = true;
    return true;
}

// Requires recording to be on. The transform is stored now because SetTransform may change it
// before the command is painted.
void CSurface::Record(SDrawKey key, const SRectF& bounds, float pad, Painter paint)
{
    auto command = std::make_shared<SCommand>();
    command->key = std::move(key);
    command->matrix = RecordedTransform();
    command->bounds = DeviceBounds(bounds, pad);
    command->paint = std::move(paint);
    switch (command->key.kind) {
        case kDrawPicture:
        case kDrawCached:
        case kClear:
        case kDrawLayoutMask:
            // Untransformed pictures and masks land on whole pixels and a clear fills the image,
            // so clipping leaves no partly covered edge. Under a transform that no longer holds.
            command->exactWhenClipped = !transformed;
            break;
        case kFillRectangle:
            // The first four values are x, y, width and height. One fraction among them gives the
            // rectangle a smoothed edge.
            command->exactWhenClipped =
                !transformed && std::all_of(std::begin(command->key.values),
                                            std::begin(command->key.values) + 4, Integral);
            break;
        default:
            break;
    }
    recording->frame.push_back(std::move(command));
    recording->unpainted = true;
}

// Brings the picture up to date with the frame so far and returns the repainted rectangles; empty
// when nothing was pending or when called from within a paint. It finds the changed areas, grows
// them round smoothed shapes, then replays the calls touching them under a clip.
std::vector<SRect> CSurface::Paint()
{
    SRecording& r = *recording;
    if (!r.unpainted || r.painting) {
        return {};
    }
    const SRect limits{0, 0, picture->width, picture->height};
    std::vector<SRect> changed;
    if (r.whole) {
        changed.push_back(limits);
    } else {
        // Calls at the same place in both lists that differ change what they cover; where the
        // lists differ in length, everything between their common start and common end does.
        const SRecording::List& before = r.painted;
        const SRecording::List& now = r.frame;
        auto same = [](const auto& a, const auto& b) { return a == b || *a == *b; };
        if (before.size() == now.size()) {
            for (size_t i = 0; i < now.size(); ++i) {
                if (!same(before[i], now[i])) {
                    // Both boxes are needed: the old one to remove what was there, the new one to
                    // show what replaces it.
                    AddChanged(changed, before[i]->bounds, limits);
                    AddChanged(changed, now[i]->bounds, limits);
                }
            }
        } else {
            size_t start = 0;
            while (start < before.size() && start < now.size() && same(before[start], now[start])) {
                ++start;
            }
            size_t end = 0;
            // Subtracting start keeps the common end from overlapping the common start. From A B C
            // to A X B C, start is 1 and end is 2, so just X is marked. From A A to A, start is 1
            // and end stays 0, so the second A is marked.
            while (end < before.size() - start && end < now.size() - start &&
                   same(before[before.size() - 1 - end], now[now.size() - 1 - end])) {
                ++end;
            }
            for (size_t i = start; i < before.size() - end; ++i) {
                AddChanged(changed, before[i]->bounds, limits);
            }
            for (size_t i = start; i < now.size() - end; ++i) {
                AddChanged(changed, now[i]->bounds, limits);
            }
        }
    }
    // Smoothed edges are rasterised a little differently where a clip cuts through them, so a
    // shape that reaches across the edge of a changed rectangle is repainted whole.
    for (bool grown = !changed.empty(); grown;) {
        grown = false;
        for (const auto& command : r.frame) {
            if (command->exactWhenClipped) continue;
            SRect shown, overlap;
            // Compared by its part within the picture; otherwise a shape hanging over the edge
            // could not lie inside any changed rectangle, as those are limited to the picture.
            if (!IntersectRect(command->bounds, limits, shown)) continue;
            const bool touches = std::any_of(changed.begin(), changed.end(), [&](const SRect& c) {
                return IntersectRect(c, shown, overlap);
            });
            const bool inside = std::any_of(changed.begin(), changed.end(), [&](const SRect& c) {
                return shown.left >= c.left && shown.top >= c.top && shown.right <= c.right &&
                       shown.bottom <= c.bottom;
            });
            if (touches && !inside) {
                AddChanged(changed, shown, limits);
                grown = true;
            }
        }
    }
    // Copies pointers, not commands. The frame itself is kept, so more calls can be added after a
    // paint in mid-frame and compared with this state.
    r.painted = r.frame;
    r.unpainted = false;
    r.whole = false;
    if (changed.empty()) {
        return changed;
    }
    r.painting = true;
    if (cairo_t* cr = Ready()) {
        cairo_save(cr);
        cairo_new_path(cr);
        // The clip becomes the union of the rectangles. Nothing is erased beforehand, so old
        // pixels vanish only where the frame's own calls cover them, for example with Clear.
        for (const SRect& rect : changed) {
            cairo_rectangle(cr, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top);
        }
        cairo_clip(cr);
        // Replayed in recorded order, since later calls lie on top of earlier ones. A call is
        // replayed even if unchanged when it touches a changed area.
        for (const auto& command : r.frame) {
            const bool touches = std::any_of(changed.begin(), changed.end(), [&](const SRect& c) {
                SRect overlap;
                return IntersectRect(c, command->bounds, overlap);
            });
            if (!touches) continue;
            const cairo_matrix_t m = ToCairo(command->matrix);
            // Cairo holds the clip in device pixels, so changing the matrix afterwards does not
            // move it.
            cairo_set_matrix(cr, &m);
            command->paint(cr);
            cairo_identity_matrix(cr);
        }
        cairo_restore(cr);
        cairo_surface_flush(picture->surface);
    }
    r.painting = false;
    for (const SRect& rect : changed) {
        AddChanged(r.changedSincePresent, rect, limits);
    }
    return changed;
}

void CSurface::Flush()
{
    if (recording) {
        Paint();
    }
}

// Completes the frame and returns what has changed since the previous EndFrame, including paints
// made in mid-frame. The painted list stays, and the next frame is compared with it.
std::vector<SRect> CSurface::EndFrame()
{
    if (!recording) {
        return {};
    }
    Paint();
    std::vector<SRect> changed = std::move(recording->changedSincePresent);
    // A vector that was moved from has unspecified content, so it is cleared before it gathers
    // again.
    recording->changedSincePresent.clear();
    recording->frame.clear();
    return changed;
}

void CSurface::DrawPicture(const CPicture& source, float x, float y, float width, float height)
{
    if (source.IsEmpty() || !Finite(x, y, width, height) || width == 0 || height == 0) {
        return;
    }
    if (!transformed && Integral(x) && Integral(y) && Integral(width) && Integral(height) &&
        width > 0 && height > 0) {
        // Whole pixels without a transform: the picture (or its kept scaled copy) is
        // composited one to one, which is a plain copy for an opaque picture.
        cairo_surface_t* scaled =
            source.ScaledSurface(static_cast<int>(width), static_cast<int>(height));
        // When the scaled copy cannot be made, the call falls through to the path below, which
        // scales while painting and needs no second image.
        if (scaled) {
            Submit(Key(kDrawPicture, source.Serial(), 0, {x, y, width, height}),
                   {x, y, width, height}, 0, [&] {
                       return [kept = Keep(scaled), x, y](cairo_t* cr) {
                           // An unrepeated surface bounds the paint to itself, without a path.
                           cairo_set_source_surface(cr, kept.get(), x, y);
                           cairo_paint(cr);
                       };
                   });
            return;
        }
    }
    const int sourceWidth = source.Width(), sourceHeight = source.Height();
    // A negative width or height mirrors the picture through a negative scale. The bounds are
    // turned round to match: x = 10 with width -4 covers 6 to 10. The padding of 1 takes in
    // smoothed edges.
    Submit(Key(kDrawPictureScaled, source.Serial(), 0, {x, y, width, height}),
           {std::min(x, x + width), std::min(y, y + height), std::abs(width), std::abs(height)}, 1,
           [&] {
               return [kept = Keep(source.Native()), x, y, width, height, sourceWidth,
                       sourceHeight](cairo_t* cr) {
                   // Saved and restored because the scaling must not reach later drawing on the
                   // same context.
                   cairo_save(cr);
                   cairo_translate(cr, x, y);
                   cairo_scale(cr, width / sourceWidth, height / sourceHeight);
                   cairo_set_source_surface(cr, kept.get(), 0, 0);
                   cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
                   cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                   cairo_rectangle(cr, 0, 0, sourceWidth, sourceHeight);
                   cairo_fill(cr);
                   cairo_restore(cr);
               };
           });
}

// On a presenter surface this shows the picture and ignores the position and size; otherwise it is
// the float form with whole numbers.
void CSurface::DrawPicture(const CPicture& source, int x, int y, int width, int height)
{
    if (presenter) {
        // The present step: a recorded frame is painted now and shows where it changed.
        std::vector<SRect> changed;
        if (source.recorder) {
            // Ending the frame also starts the next one, so a recorded picture is presented once
            // per composed frame. The list may be empty when nothing changed.
            changed = source.recorder->EndFrame();
        } else {
            // Without a recording nothing is known about what changed, so the whole picture is
            // reported.
            changed.push_back({0, 0, source.Width(), source.Height()});
        }
        if (source.surface) {
            cairo_surface_flush(source.surface);
        }
        presenter->Present(source, changed);
        return;
    }
    DrawPicture(source, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                static_cast<float>(height));
}

void CSurface::DrawCached(const CCachedPicture& source, int x, int y)
{
    if (!source.Native()) {
        return;
    }
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    Submit(
        Key(kDrawCached, source.Serial(), 0, {fx, fy}),
        {fx, fy, static_cast<float>(source.Width()), static_cast<float>(source.Height())}, 0, [&] {
            return
                [kept = Keep(source.Native()), parts = source.VisibleParts(), x, y](cairo_t* cr) {
                    cairo_set_source_surface(cr, kept.get(), x, y);
                    if (parts.empty()) {
                        cairo_paint(cr);
                        return;
                    }
                    for (const SRect& part : parts) {
                        // The parts are relative to the picture and are shifted by its position.
                        // They do not overlap, so one fill of them all blends each pixel once.
                        cairo_rectangle(cr, x + part.left, y + part.top, part.right - part.left,
                                        part.bottom - part.top);
                    }
                    cairo_fill(cr);
                };
        });
}

void CSurface::Clear(Argb colour)
{
    if (!picture) {
        return;
    }
    const SRectF all{0, 0, static_cast<float>(picture->width), static_cast<float>(picture->height)};
    // The whole picture whatever the transform.
    const bool wasTransformed = transformed;
    // Turned off while the call is submitted so that its bounds are those of the whole picture and
    // it counts as exact when clipped; restored below.
    transformed = false;
    Submit(Key(kClear, 0, colour, {}), all, 0, [&] {
        return [colour](cairo_t* cr) {
            cairo_save(cr);
            // The context may still carry the caller's transform, so the painter sets the identity
            // itself.
            cairo_identity_matrix(cr);
            // Replaces the pixels, alpha included, so clearing with a transparent colour really
            // empties the picture instead of blending nothing over it.
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            SetSourceColour(cr, colour);
            cairo_paint(cr);
            cairo_restore(cr);
        };
    });
    transformed = wasTransformed;
}

void CSurface::FillRectangle(const CBrush& brush, float x, float y, float width, float height)
{
    if (!Finite(x, y, width, height) || width <= 0 || height <= 0) {
        return;
    }
    const Argb colour = brush.Colour();
    // Fills follow the given edges without the half-pixel shift of outlines. The padding of 1
    // takes in the partly covered pixels of a fractional edge.
    Submit(Key(kFillRectangle, 0, colour, {x, y, width, height}), {x, y, width, height}, 1, [&] {
        return [=](cairo_t* cr) {
            SetSourceColour(cr, colour);
            cairo_rectangle(cr, x, y, width, height);
            cairo_fill(cr);
        };
    });
}

namespace {

// What a pen's stroke can reach beyond its path.
float StrokePad(const CPen& pen)
{
    const float width = pen.Width();
    // Half the width lies on each side of the path; the 2 covers the half-pixel shift and the
    // smoothed edge. A width of 3 gives 3.5, a width of 0 counts as 1 and gives 2.5.
    return (std::isfinite(width) && width > 0 ? std::min(width, 1.0e4f) : 1.0f) / 2 + 2;
}

}  // namespace

void CSurface::DrawRectangle(const CPen& pen, float x, float y, float width, float height)
{
    // Zero width or height is let through, unlike for filled shapes, because the outline then
    // still draws as a line.
    if (!Finite(x, y, width, height) || width < 0 || height < 0) {
        return;
    }
    Submit(Key(kDrawRectangle, 0, pen.Colour(), {x, y, width, height, pen.Width()}),
           {x, y, width, height}, StrokePad(pen), [&] {
               // Copies the pen along with the numbers, since a recorded painter runs after this
               // method has returned and the caller's pen may be gone.
               return [=](cairo_t* cr) {
                   SetPen(cr, pen);
                   cairo_rectangle(cr, x + kStrokeOffset, y + kStrokeOffset, width, height);
                   cairo_stroke(cr);
               };
           });
}

namespace {

// Runs clockwise on screen from the top right corner. Cairo joins each arc to the end of the one
// before with a straight line, which forms the sides.
void RoundedRectanglePath(cairo_t* cr, double x, double y, double width, double height,
                          double radius)
{
    // Opposite corners may at most meet in the middle: a 100 by 20 rectangle with radius 30 gets
    // radius 10. A negative radius becomes 0 and gives square corners.
    radius = std::clamp(radius, 0.0, std::min(width, height) / 2);
    cairo_new_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

bool Drawable(const SRectF& r, float radius)
{
    return Finite(r.x, r.y, r.width, r.height) && std::isfinite(radius) && r.width > 0 &&
           r.height > 0;
}

}  // namespace

void CSurface::FillRoundedRectangle(const CBrush& brush, const SRectF& r, float radius)
{
    if (!Drawable(r, radius)) {
        return;
    }
    const Argb colour = brush.Colour();
    Submit(Key(kFillRounded, 0, colour, {r.x, r.y, r.width, r.height, radius}), r, 1, [&] {
        return [=](cairo_t* cr) {
            SetSourceColour(cr, colour);
            RoundedRectanglePath(cr, r.x, r.y, r.width, r.height, radius);
            cairo_fill(cr);
        };
    });
}

void CSurface::DrawRoundedRectangle(const CPen& pen, const SRectF& r, float radius)
{
    if (!Drawable(r, radius)) {
        return;
    }
    // The radius and the pen's width are both in the key, as a change in either alters the pixels
    // without moving the rectangle.
    Submit(Key(kDrawRounded, 0, pen.Colour(), {r.x, r.y, r.width, r.height, radius, pen.Width()}),
           r, StrokePad(pen), [&] {
               return [=](cairo_t* cr) {
                   SetPen(cr, pen);
                   RoundedRectanglePath(cr, r.x + kStrokeOffset, r.y + kStrokeOffset, r.width,
                                        r.height, radius);
                   cairo_stroke(cr);
               };
           });
}

void CSurface::DrawEllipse(const CPen& pen, float x, float y, float width, float height)
{
    // A size of zero would make the scale below impossible to invert, which puts a cairo context
    // into a lasting error state.
    if (!Finite(x, y, width, height) || width <= 0 || height <= 0) {
        return;
    }
    Submit(Key(kDrawEllipse, 0, pen.Colour(), {x, y, width, height, pen.Width()}),
           {x, y, width, height}, StrokePad(pen), [&] {
               return [=](cairo_t* cr) {
                   SetPen(cr, pen);
                   cairo_new_path(cr);  // the arc must not join a point left by earlier drawing
                   cairo_save(cr);
                   cairo_translate(cr, x + width / 2.0 + kStrokeOffset,
                                   y + height / 2.0 + kStrokeOffset);
                   // Stretches a unit circle round the origin to half the width and height; the
                   // translation before it has put the origin at the ellipse's centre.
                   cairo_scale(cr, width / 2.0, height / 2.0);
                   cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                   cairo_restore(cr);  // the path stays; the pen's width is not scaled with it
                   cairo_stroke(cr);
               };
           });
}

void CSurface::DrawLine(const CPen& pen, float x1, float y1, float x2, float y2)
{
    if (!Finite(x1, y1, x2, y2)) {
        return;
    }
    // The end points may come in either order, so the bounds are built from the smaller
    // coordinates and absolute distances.
    Submit(Key(kDrawLine, 0, pen.Colour(), {x1, y1, x2, y2, pen.Width()}),
           {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)},
           StrokePad(pen), [&] {
               return [=](cairo_t* cr) {
                   SetPen(cr, pen);
                   cairo_new_path(cr);
                   cairo_move_to(cr, x1 + kStrokeOffset, y1 + kStrokeOffset);
                   cairo_line_to(cr, x2 + kStrokeOffset, y2 + kStrokeOffset);
                   cairo_stroke(cr);
               };
           });
}

void CSurface::SetTransform(const CMatrix& newMatrix)
{
    if (!picture || !picture->surface) {
        return;
    }
    const cairo_matrix_t m = ToCairo(newMatrix);
    // The inversion overwrites its argument, so it works on a copy and serves only as a test.
    cairo_matrix_t inverse = m;
    // A matrix that cannot be inverted would put the context into a lasting error state; such
    // a call is ignored, as the desktop library refuses it.
    if (!std::isfinite(m.xx) || !std::isfinite(m.yx) || !std::isfinite(m.xy) ||
        !std::isfinite(m.yy) || !std::isfinite(m.x0) || !std::isfinite(m.y0) ||
        cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) {
        return;
    }
    matrix = newMatrix;
    // An explicit identity counts as no transform, which keeps the one-to-one picture copy and the
    // exact clipping available.
    transformed = !(m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1 && m.x0 == 0 && m.y0 == 0);
    // A recording surface gives each call its transform when it is painted.
    if (!recording) {
        if (cairo_t* cr = Ready()) cairo_set_matrix(cr, &m);
    }
}

// Touches the context just outside recording; while recording, calls made from now on take the
// identity with them.
void CSurface::ResetTransform()
{
    matrix.Reset();
    transformed = false;
    if (!recording && context) {
        cairo_identity_matrix(context);
    }
}

// --- Encoders ---------------------------------------------------------------------------

namespace {

// In the order the desktop library lists them.
constexpr const wchar_t* kEncoderMimeTypes[] = {L"image/bmp", L"image/png"};
// These two are positions in the list above and have to change with it, since FindEncoder returns
// the position and SavePicture compares against them.
constexpr int kBmpEncoder = 0;
constexpr int kPngEncoder = 1;

bool SaveBmp(cairo_surface_t* surface, const std::filesystem::path& path)
{
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    SDL_Surface* straight =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!straight) {
        return false;
    }
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    auto* pixels = static_cast<unsigned char*>(straight->pixels);
    for (int y = 0; y < height; ++y) {
        const uint32_t* from = Row(surface, y);
        auto* to =
            reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * straight->pitch);
        for (int x = 0; x < width; ++x) {
            // The BMP gets straight colours, so premultiplying is undone; an RGB24 image gets full
            // alpha in place of its undefined byte.
            to[x] = StraightPixel(format, from[x]);
        }
    }
    const bool saved = SDL_SaveBMP(straight, path.c_str()) == 0;
    SDL_FreeSurface(straight);
    return saved;
}

}  // namespace

// Cuts equal margins from the longer side. For 100 by 61 the side is 61 and the offset -39 / 2 =
// -19, so columns 19 to 79 are kept. An empty picture gives an empty square.
std::unique_ptr<CPicture> CentredSquare(const CPicture& picture)
{
    const int side = std::min(picture.Width(), picture.Height());
    auto square = std::make_unique<CPicture>(side, side);
    cairo_surface_t* from = picture.Native();
    cairo_surface_t* to = square->Native();
    if (side > 0 && from && to) {
        cairo_t* cr = cairo_create(to);
        cairo_set_source_surface(cr, from, -(picture.Width() - side) / 2,
                                 -(picture.Height() - side) / 2);
        // Copies the pixels with their alpha rather than blending them.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        // The drawing went straight through cairo, so the square has to be told that its content
        // changed.
        square->MarkDirty();
    }
    return square;
}

// Returns the position in the list, or -1 with encoder left untouched. The comparison is exact,
// including letter case, and encoder may be null when just the position is wanted.
int FindEncoder(std::wstring_view mimeType, SEncoder* encoder)
{
    const int count = static_cast<int>(std::size(kEncoderMimeTypes));
    for (int index = 0; index < count; ++index) {
        if (mimeType == kEncoderMimeTypes[index]) {
            if (encoder) {
                encoder->index = index;
                encoder->mimeType = kEncoderMimeTypes[index];
            }
            return index;
        }
    }
    return -1;
}

bool SavePicture(const CPicture& picture, std::wstring_view path, const SEncoder& encoder)
{
    cairo_surface_t* surface = picture.Native();
    if (!surface || picture.IsEmpty()) {
        return false;
    }
    cairo_surface_flush(surface);
    // Tested before ReplaceFile is called, so an unknown encoder does not touch any file.
    if (encoder.index != kPngEncoder && encoder.index != kBmpEncoder) {
        return false;
    }
    // Written whole or not at all: a failed or interrupted save leaves the old picture.
    return ReplaceFile(NativePath(path), [&](const std::filesystem::path& temporary) {
        // The callback writes to the temporary path it is given and reports success, by which
        // ReplaceFile can tell whether the new file is complete.
        return encoder.index == kPngEncoder
                   ? cairo_surface_write_to_png(surface, temporary.c_str()) == CAIRO_STATUS_SUCCESS
                   : SaveBmp(surface, temporary);
    });
}

}  // namespace platform
