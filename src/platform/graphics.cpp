#include "platform/graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "platform/files.h"

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

void InitImageLoaders()
{
    static const bool initialised = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)initialised;
}

// c * a / 255, rounded, without a division.
inline uint32_t MultiplyByAlpha(uint32_t c, uint32_t a)
{
    const uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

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

inline uint32_t Unpremultiply(uint32_t pixel)
{
    const uint32_t a = pixel >> 24;
    if (a == 0xff) {
        return pixel;
    }
    if (a == 0) {
        return 0;
    }
    auto channel = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (channel((pixel >> 16) & 0xff) << 16) | (channel((pixel >> 8) & 0xff) << 8) |
           channel(pixel & 0xff);
}

// Straight ARGB as stored in a cairo image of either format.
inline uint32_t StraightPixel(cairo_format_t format, uint32_t pixel)
{
    return format == CAIRO_FORMAT_RGB24 ? (0xff000000u | pixel) : Unpremultiply(pixel);
}

const uint32_t* Row(cairo_surface_t* surface, int y)
{
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) *
                                                        cairo_image_surface_get_stride(surface));
}

uint32_t* MutableRow(cairo_surface_t* surface, int y)
{
    return const_cast<uint32_t*>(Row(surface, y));
}

// A new image surface, or null when cairo cannot make one (size or memory).
cairo_surface_t* CreateImage(cairo_format_t format, int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

// Whether every pixel of an ARGB32 or RGB24 image is opaque.
bool IsOpaque(cairo_surface_t* surface)
{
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
    if (argb->w <= 0 || argb->h <= 0 || SDL_LockSurface(argb) != 0) {
        return nullptr;
    }
    const auto* pixels = static_cast<const unsigned char*>(argb->pixels);
    auto sourceRow = [&](int y) {
        return reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * argb->pitch);
    };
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
                std::memcpy(to, from, static_cast<size_t>(argb->w) * 4);
            } else {
                for (int x = 0; x < argb->w; ++x) {
                    to[x] = Premultiply(from[x]);
                }
            }
        }
        cairo_surface_mark_dirty(surface);
    }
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
    cairo_surface_flush(source);
    for (int y = 0; y < height; ++y) {
        std::memcpy(MutableRow(copy, y), Row(source, y), static_cast<size_t>(width) * 4);
    }
    cairo_surface_mark_dirty(copy);
    return copy;
}

void SetSourceColour(cairo_t* cr, Argb argb)
{
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                          (argb & 0xff) / 255.0, (argb >> 24) / 255.0);
}

bool Finite(float a, float b, float c, float d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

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
    cairo_set_line_width(cr, std::isfinite(width) && width > 0 ? width : 1.0);
}

cairo_matrix_t ToCairo(const CMatrix& m)
{
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
    return matrix;
}

}  // namespace

bool IntersectRect(const SRect& a, const SRect& b, SRect& out)
{
    const SRect overlap{std::max(a.left, b.left), std::max(a.top, b.top),
                        std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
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
    if (surface) {
        width = w;
        height = h;
    }
}

CPicture::CPicture(cairo_surface_t* adopted) : surface(adopted)
{
    if (surface) {
        width = cairo_image_surface_get_width(surface);
        height = cairo_image_surface_get_height(surface);
    }
}

CPicture::~CPicture()
{
    DropScaled();
    if (surface) {
        cairo_surface_destroy(surface);
    }
}

std::unique_ptr<CPicture> CPicture::Load(std::wstring_view path)
{
    InitImageLoaders();
    const std::filesystem::path native = NativePath(path);
    SDL_Surface* loaded = IMG_Load(native.c_str());
    if (!loaded) {
        return std::make_unique<CPicture>();
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        return std::make_unique<CPicture>();
    }
    cairo_surface_t* surface = FromSdlSurface(argb);
    SDL_FreeSurface(argb);
    return std::unique_ptr<CPicture>(new CPicture(surface));
}

bool CPicture::GetPixel(int x, int y, Argb& argb) const
{
    if (!surface || x < 0 || y < 0 || x >= width || y >= height) {
        return false;
    }
    cairo_surface_flush(surface);
    argb = StraightPixel(cairo_image_surface_get_format(surface), Row(surface, y)[x]);
    return true;
}

cairo_surface_t* CPicture::ScaledSurface(int w, int h) const
{
    if (!surface || w <= 0 || h <= 0) {
        return nullptr;
    }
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
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    scaled = copy;
    scaledWidth = w;
    scaledHeight = h;
    return scaled;
}

void CPicture::MarkDirty()
{
    DropScaled();
    if (surface) {
        cairo_surface_mark_dirty(surface);
    }
}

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
    cairo_surface_t* source = picture.Native();
    if (!source || picture.IsEmpty()) {
        return;
    }
    cairo_surface_flush(source);
    // Without alpha an image is copied onto the back bitmap instead of blended.
    const bool opaque = IsOpaque(source);
    surface = CopyImage(source, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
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
                if (row[x] >> 24) return true;
            }
        }
        return false;
    };
    std::vector<SRect> parts;
    bool allVisible = true;
    const int columns = (width + kTile - 1) / kTile;
    for (int top = 0; top < height; top += kTile) {
        const int bottom = std::min(top + kTile, height);
        int runStart = -1;
        // One step past the last column closes the row's last run.
        for (int column = 0; column <= columns; ++column) {
            const int left = column * kTile;
            const bool visible = column < columns && tileVisible(left, top);
            allVisible = allVisible && (visible || column == columns);
            if (visible && runStart < 0) {
                runStart = left;
            } else if (!visible && runStart >= 0) {
                parts.push_back({runStart, top, std::min(left, width), bottom});
                runStart = -1;
            }
        }
    }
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

void CMatrix::RotateAt(float angleDegrees, float pointX, float pointY)
{
    cairo_matrix_t toOrigin, rotation, back, step, result;
    cairo_matrix_init_translate(&toOrigin, -pointX, -pointY);
    // With y pointing down, cairo's positive angle turns clockwise on screen.
    cairo_matrix_init_rotate(&rotation, angleDegrees * kPi / 180.0);
    cairo_matrix_init_translate(&back, pointX, pointY);
    cairo_matrix_multiply(&step, &toOrigin, &rotation);  // first toOrigin, then rotation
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

CSurface::CSurface(CPicture& target) : picture(&target)
{
    Ready();
}

CSurface::CSurface(IPresenter& target) : presenter(&target) {}

CSurface::~CSurface()
{
    if (context) {
        cairo_destroy(context);
        if (picture && picture->Native()) {
            cairo_surface_flush(picture->Native());
        }
    }
}

cairo_t* CSurface::Ready()
{
    if (!picture || !picture->Native()) {
        return nullptr;
    }
    if (context && cairo_status(context) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(context);
        context = nullptr;
    }
    if (!context) {
        context = cairo_create(picture->Native());
        transformed = false;
    }
    picture->DropScaled();
    return context;
}

void CSurface::DrawPicture(const CPicture& source, float x, float y, float width, float height)
{
    if (source.IsEmpty() || !Finite(x, y, width, height) || width == 0 || height == 0) {
        return;
    }
    cairo_t* cr = Ready();
    if (!cr) {
        return;
    }
    if (!transformed && Integral(x) && Integral(y) && Integral(width) && Integral(height) &&
        width > 0 && height > 0) {
        // Whole pixels without a transform: the picture (or its kept scaled copy) is
        // composited one to one, which is a plain copy for an opaque picture.
        cairo_surface_t* scaled =
            source.ScaledSurface(static_cast<int>(width), static_cast<int>(height));
        if (scaled) {
            // An unrepeated surface bounds the paint to itself, without building a path.
            cairo_set_source_surface(cr, scaled, x, y);
            cairo_paint(cr);
            return;
        }
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / source.Width(), height / source.Height());
    cairo_set_source_surface(cr, source.Native(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, source.Width(), source.Height());
    cairo_fill(cr);
    cairo_restore(cr);
}

void CSurface::DrawPicture(const CPicture& source, int x, int y, int width, int height)
{
    if (presenter) {
        if (source.Native()) {
            cairo_surface_flush(source.Native());
        }
        presenter->Present(source);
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
    cairo_t* cr = Ready();
    if (!cr) {
        return;
    }
    cairo_set_source_surface(cr, source.Native(), x, y);
    const std::vector<SRect>& parts = source.VisibleParts();
    if (parts.empty()) {
        cairo_paint(cr);
        return;
    }
    for (const SRect& part : parts) {
        cairo_rectangle(cr, x + part.left, y + part.top, part.right - part.left,
                        part.bottom - part.top);
    }
    cairo_fill(cr);
}

void CSurface::Clear(Argb colour)
{
    cairo_t* cr = Ready();
    if (!cr) {
        return;
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetSourceColour(cr, colour);
    cairo_paint(cr);
    cairo_restore(cr);
}

void CSurface::FillRectangle(const CBrush& brush, float x, float y, float width, float height)
{
    if (!Finite(x, y, width, height) || width <= 0 || height <= 0) {
        return;
    }
    cairo_t* cr = Ready();
    if (!cr) {
        return;
    }
    SetSourceColour(cr, brush.Colour());
    cairo_rectangle(cr, x, y, width, height);
    cairo_fill(cr);
}

void CSurface::DrawRectangle(const CPen& pen, float x, float y, float width, float height)
{
    if (!Finite(x, y, width, height) || width < 0 || height < 0) {
        return;
    }
    cairo_t* cr = Ready();
    if (!cr) {
        return;
    }
    SetPen(cr, pen);
    cairo_rectangle(cr, x + kStrokeOffset, y + kStrokeOffset, width, height);
    cairo_stroke(cr);
}

namespace {

void RoundedRectanglePath(cairo_t* cr, double x, double y, double width, double height,
                          double radius)
{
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
    cairo_t* cr = Drawable(r, radius) ? Ready() : nullptr;
    if (!cr) {
        return;
    }
    SetSourceColour(cr, brush.Colour());
    RoundedRectanglePath(cr, r.x, r.y, r.width, r.height, radius);
    cairo_fill(cr);
}

void CSurface::DrawRoundedRectangle(const CPen& pen, const SRectF& r, float radius)
{
    cairo_t* cr = Drawable(r, radius) ? Ready() : nullptr;
    if (!cr) {
        return;
    }
    SetPen(cr, pen);
    RoundedRectanglePath(cr, r.x + kStrokeOffset, r.y + kStrokeOffset, r.width, r.height, radius);
    cairo_stroke(cr);
}

void CSurface::DrawEllipse(const CPen& pen, float x, float y, float width, float height)
{
    if (!Finite(x, y, width, height) || width <= 0 || height <= 0) {
        return;
    }
    cairo_t* cr = Ready();
    if (!cr) {
        return;
    }
    SetPen(cr, pen);
    cairo_new_path(cr);  // the arc must not join a point left by earlier drawing
    cairo_save(cr);
    cairo_translate(cr, x + width / 2.0 + kStrokeOffset, y + height / 2.0 + kStrokeOffset);
    cairo_scale(cr, width / 2.0, height / 2.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);  // the path stays; the pen's width is not scaled with the circle
    cairo_stroke(cr);
}

void CSurface::DrawLine(const CPen& pen, float x1, float y1, float x2, float y2)
{
    if (!Finite(x1, y1, x2, y2)) {
        return;
    }
    cairo_t* cr = Ready();
    if (!cr) {
        return;
    }
    SetPen(cr, pen);
    cairo_new_path(cr);
    cairo_move_to(cr, x1 + kStrokeOffset, y1 + kStrokeOffset);
    cairo_line_to(cr, x2 + kStrokeOffset, y2 + kStrokeOffset);
    cairo_stroke(cr);
}

void CSurface::SetTransform(const CMatrix& matrix)
{
    cairo_t* cr = Ready();
    if (!cr) {
        return;
    }
    const cairo_matrix_t m = ToCairo(matrix);
    cairo_matrix_t inverse = m;
    // A matrix that cannot be inverted would put the context into a lasting error state; such
    // a call is ignored, as the desktop library refuses it.
    if (!std::isfinite(m.xx) || !std::isfinite(m.yx) || !std::isfinite(m.xy) ||
        !std::isfinite(m.yy) || !std::isfinite(m.x0) || !std::isfinite(m.y0) ||
        cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) {
        return;
    }
    cairo_set_matrix(cr, &m);
    transformed = !(m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1 && m.x0 == 0 && m.y0 == 0);
}

void CSurface::ResetTransform()
{
    cairo_t* cr = Ready();
    if (!cr) {
        return;
    }
    cairo_identity_matrix(cr);
    transformed = false;
}

// --- Encoders ---------------------------------------------------------------------------

namespace {

// In the order the desktop library lists them.
constexpr const wchar_t* kEncoderMimeTypes[] = {L"image/bmp", L"image/png"};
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
            to[x] = StraightPixel(format, from[x]);
        }
    }
    const bool saved = SDL_SaveBMP(straight, path.c_str()) == 0;
    SDL_FreeSurface(straight);
    return saved;
}

}  // namespace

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
    const std::filesystem::path native = NativePath(path);
    switch (encoder.index) {
        case kPngEncoder:
            return cairo_surface_write_to_png(surface, native.c_str()) == CAIRO_STATUS_SUCCESS;
        case kBmpEncoder:
            return SaveBmp(surface, native);
        default:
            return false;
    }
}

}  // namespace platform
