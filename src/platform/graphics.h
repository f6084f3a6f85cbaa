#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The drawing layer: pictures, surfaces, brushes, pens, fonts, transforms and text over cairo
// and Pango. Everything is drawn in software into an 800x600 back bitmap; the window surface
// hands that bitmap to the presenter, which shows it in the window.
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFontDescription PangoFontDescription;

namespace platform {

using Argb = uint32_t;  // alpha in the top byte: 0xff000000 is opaque black
constexpr Argb kOpaqueBlack = 0xff000000;
constexpr Argb kOpaqueWhite = 0xffffffff;

struct SRectF {
    float x = 0, y = 0, width = 0, height = 0;
};

struct SRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The rectangle intersection of the window system: answers whether a and b overlap, with the
// overlap in out (empty when they do not).
bool IntersectRect(const SRect& a, const SRect& b, SRect& out);

class CSurface;

// A bitmap in premultiplied ARGB32. A picture that could not be read has width and height 0.
class CPicture {
public:
    // The widest and tallest picture Load decodes.
    static constexpr int kMaxPictureSide = 4096;

    CPicture() = default;             // 0x0
    CPicture(int width, int height);  // transparent black
    ~CPicture();
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // PNG or JPEG through SDL2_image, converted once to cairo's format; opaque pictures are
    // kept without alpha so that drawing them is a plain copy.
    static std::unique_ptr<CPicture> Load(std::wstring_view path);

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return width == 0 || height == 0; }

    // The pixel at (x, y) as straight (not premultiplied) ARGB; false outside the picture.
    bool GetPixel(int x, int y, Argb& argb) const;

    // A copy of this picture scaled to width x height, made on first use and kept, so a
    // picture drawn at the same size every frame is scaled only once.
    cairo_surface_t* ScaledSurface(int scaledWidth, int scaledHeight) const;

    // The pixels, complete: draw calls a recording surface still holds are painted first.
    cairo_surface_t* Native() const;
    // Tells cairo that the pixels were changed by hand or by another surface.
    void MarkDirty();
    // Changes whenever the pixels do, so that a recorded frame can tell pictures apart (a
    // picture made at the address of a released one has another serial).
    uint64_t Serial() const { return serial; }

private:
    friend class CSurface;
    explicit CPicture(cairo_surface_t* adopted);
    void DropScaled() const;
    void Changed();

    cairo_surface_t* surface = nullptr;
    uint64_t serial = 0;
    // The recording surface that draws into this picture, if any.
    mutable CSurface* recorder = nullptr;
    int width = 0;
    int height = 0;
    mutable cairo_surface_t* scaled = nullptr;
    mutable int scaledWidth = 0;
    mutable int scaledHeight = 0;
};

// A picture converted once for fast drawing onto one surface, drawn only at its natural size
// and at integer positions.
class CCachedPicture {
public:
    CCachedPicture(const CPicture& picture);
    ~CCachedPicture();
    CCachedPicture(const CCachedPicture&) = delete;
    CCachedPicture& operator=(const CCachedPicture&) = delete;
    int Width() const { return width; }
    int Height() const { return height; }
    cairo_surface_t* Native() const { return surface; }
    uint64_t Serial() const { return serial; }
    // The parts of the picture that hold visible pixels, in picture coordinates; empty when
    // the whole picture is drawn. A frame around the screen is mostly clear inside, and
    // blending its clear pixels would cost as much as drawing a whole background.
    const std::vector<SRect>& VisibleParts() const { return visibleParts; }

private:
    void FindVisibleParts();

    cairo_surface_t* surface = nullptr;
    int width = 0;
    int height = 0;
    uint64_t serial = 0;
    std::vector<SRect> visibleParts;
};

class CBrush {
public:
    explicit CBrush(Argb argb = 0xff000000) : colour(argb) {}
    void SetColour(Argb argb) { colour = argb; }
    Argb Colour() const { return colour; }

private:
    Argb colour;
};

class CPen {
public:
    explicit CPen(Argb argb = 0xff000000, float widthPx = 1) : colour(argb), width(widthPx) {}
    void SetColour(Argb argb) { colour = argb; }
    void SetWidth(float widthPx) { width = widthPx; }
    Argb Colour() const { return colour; }
    float Width() const { return width; }

private:
    Argb colour;
    float width;
};

// Font style bits, numbered as the desktop library numbers them.
enum FontStyle : int {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8
};

// A font of a family in a size in pixels. A family that the system does not have falls back
// to the generic sans-serif family ("Arial" resolves to a metric-compatible face).
class CFont {
public:
    CFont(std::wstring_view family, float sizePx, int style = FontStyleRegular);
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;
    float SizePx() const { return sizePx; }
    int Style() const { return style; }
    // Changes whenever a font is made, so that cached layouts can tell fonts apart.
    uint64_t Serial() const { return serial; }
    const PangoFontDescription* Native() const { return description; }

private:
    PangoFontDescription* description = nullptr;
    float sizePx;
    int style;
    uint64_t serial;
};

// The library's default string format: no flags, neutral language.
class CStringFormat {};

// A 3x2 transform; the program uses identity and rotation about a point.
class CMatrix {
public:
    void Reset();
    // Translate by -point, rotate by angle (degrees, clockwise on screen), translate by +point,
    // each appended after the previous.
    void RotateAt(float angleDegrees, float pointX, float pointY);
    bool operator==(const CMatrix&) const = default;
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
};

// A text laid out once for a font and reused until either changes. The owner of a label
// (a sprite) keeps one, so frames do not rebuild it.
class CTextLayout {
public:
    CTextLayout();
    ~CTextLayout();
    CTextLayout(const CTextLayout&) = delete;
    CTextLayout& operator=(const CTextLayout&) = delete;

    // Rebuilds the layout only when the text, the font or the wrap width differ from the last
    // call; a width of 0 or less means no wrapping.
    void Set(std::wstring_view text, const CFont& font, float wrapWidth);
    // Width and height of the laid-out text in pixels.
    float Width() const;
    float Height() const;
    PangoLayout* Native() const { return layout; }
    // Changes whenever the layout is rebuilt.
    uint64_t Serial() const { return serial; }

private:
    PangoLayout* layout = nullptr;
    uint64_t serial = 0;
    std::wstring text;
    uint64_t fontSerial = 0;
    float wrapWidth = -1;
    mutable int measuredWidth = -1;
    mutable int measuredHeight = -1;

    friend class CSurface;
    // The text rendered once as coverage (A8), so that drawing a kept label untransformed is
    // one masked fill in the brush's colour instead of laying out and rasterising its glyphs.
    // maskX and maskY place the mask's top left relative to the layout's origin.
    void Measure() const;
    cairo_surface_t* Mask() const;
    void DropMask() const;
    mutable cairo_surface_t* mask = nullptr;
    mutable int maskX = 0;
    mutable int maskY = 0;
    mutable bool maskFailed = false;
};

// Shows a finished frame in the window (the window surface's present step). changed lists the
// rectangles of the frame that differ from the frame presented before; empty when nothing did.
class IPresenter {
public:
    virtual ~IPresenter() = default;
    virtual void Present(const CPicture& frame, const std::vector<SRect>& changed) = 0;
};

// A drawing surface: on a picture (the back bitmap, or a sprite's frame for Stamp), or on the
// window, where drawing the back bitmap presents it.
//
// A surface on a picture can record instead of painting (the program's back bitmap does): the
// draw calls of a frame are kept as a list, and at the present step the list is compared with
// the previous frame's and painted, clipped, only where the two differ. The presenter then
// shows only those rectangles, and a frame identical to the last one costs neither painting
// nor presenting. A screen still composes its whole frame every time; anything that reads the
// picture sees it complete, because reading paints what is still recorded.
class CSurface {
public:
    explicit CSurface(CPicture& picture);
    explicit CSurface(IPresenter& presenter);
    ~CSurface();
    CSurface(const CSurface&) = delete;
    CSurface& operator=(const CSurface&) = delete;

    void SetTextRenderingGridFit();

    // Scales the whole picture into the rectangle, alpha-blended.
    void DrawPicture(const CPicture& picture, float x, float y, float width, float height);
    // The integer form; on the window surface this is the present step.
    void DrawPicture(const CPicture& picture, int x, int y, int width, int height);
    void DrawCached(const CCachedPicture& picture, int x, int y);

    void Clear(Argb colour);
    void FillRectangle(const CBrush& brush, float x, float y, float width, float height);
    void DrawRectangle(const CPen& pen, float x, float y, float width, float height);
    // A rectangle with corners rounded to the radius (clamped to half the shorter side).
    void FillRoundedRectangle(const CBrush& brush, const SRectF& rectangle, float radius);
    void DrawRoundedRectangle(const CPen& pen, const SRectF& rectangle, float radius);
    // The ellipse inscribed in the rectangle.
    void DrawEllipse(const CPen& pen, float x, float y, float width, float height);
    void DrawLine(const CPen& pen, float x1, float y1, float x2, float y2);

    // Text wrapped and clipped to the layout rectangle, starting at its top left. A length of
    // -1 draws the whole text.
    void DrawString(std::wstring_view text, int length, const CFont& font, const SRectF& layout,
                    const CStringFormat& format, const CBrush& brush);
    // The rectangle the text would take from the origin, unwrapped.
    SRectF MeasureString(std::wstring_view text, int length, const CFont& font, float x, float y);
    // Draws a kept layout in the layout rectangle, clipped to it.
    void DrawLayout(const CTextLayout& layout, const SRectF& rectangle, const CBrush& brush);

    void SetTransform(const CMatrix& matrix);
    void ResetTransform();

    // The picture this surface draws into; null for the window surface.
    CPicture* Picture() const { return picture; }

    void SetRecording(bool on);
    bool Recording() const { return recording != nullptr; }
    // Paints what was recorded since the last paint.
    void Flush();
    // The present step of a recording surface: paints, starts the next frame and answers the
    // rectangles that changed since the last present step.
    std::vector<SRect> EndFrame();
    // The next paint repaints the whole picture.
    void Invalidate();

    // What tells two draw calls apart, besides the transform they are drawn with.
    struct SDrawKey {
        int kind = 0;
        uint64_t source = 0;  // the serial of the picture, layout or font drawn
        Argb colour = 0;
        float values[8] = {};
        std::wstring text;
        bool operator==(const SDrawKey&) const = default;
    };
    static SDrawKey Key(int kind, uint64_t source, Argb colour, std::initializer_list<float> values,
                        std::wstring_view text = {});

private:
    enum DrawKind : int {
        kDrawPicture = 1,
        kDrawPictureScaled,
        kDrawCached,
        kClear,
        kFillRectangle,
        kDrawRectangle,
        kFillRounded,
        kDrawRounded,
        kDrawEllipse,
        kDrawLine,
        kDrawString,
        kDrawLayout,
        kDrawLayoutMask,
    };
    struct SCommand;
    struct SRecording;
    using Painter = std::function<void(cairo_t*)>;
    // One draw call: painted at once, or recorded with the bounds of what it can touch (in the
    // surface's own coordinates before the transform, widened by pad pixels for smoothed
    // edges). makePainter answers the painting function with the copies it keeps; it is
    // called only when the call is painted now or recorded anew, so a call that is the same
    // as the last frame's at the same place keeps that recording and copies nothing.
    template <typename MakePainter>
    void Submit(SDrawKey key, const SRectF& bounds, float pad, MakePainter&& makePainter);
    bool Reused(const SDrawKey& key);
    void Record(SDrawKey key, const SRectF& bounds, float pad, Painter paint);
    // The transform a recorded call is painted with.
    CMatrix RecordedTransform() const { return transformed ? matrix : CMatrix{}; }
    SRect DeviceBounds(const SRectF& bounds, float pad) const;
    std::vector<SRect> Paint();

    // The context ready for drawing, or null (window surface, empty picture). A context that a
    // failed call left in an error state is replaced, so one bad call cannot stop all drawing.
    // Drawing also drops the picture's scaled copy, which would otherwise show the old pixels.
    cairo_t* Ready();
    void DrawText(PangoLayout* layout, const SRectF& rectangle, Argb colour, SDrawKey key);

    cairo_t* context = nullptr;
    CPicture* picture = nullptr;
    IPresenter* presenter = nullptr;
    bool transformed = false;
    CMatrix matrix;
    std::unique_ptr<SRecording> recording;
};

template <typename MakePainter>
void CSurface::Submit(SDrawKey key, const SRectF& bounds, float pad, MakePainter&& makePainter)
{
    if (!recording) {
        if (cairo_t* cr = Ready()) {
            makePainter()(cr);
        }
        return;
    }
    if (!Reused(key)) {
        Record(std::move(key), bounds, pad, Painter(makePainter()));
    }
}

// The picture decoders (PNG, JPEG) for the program's run: started with the object, shut down
// when it goes. Pictures load without it too; it only fixes when the decoders start and stop.
class CPictureCodecs {
public:
    CPictureCodecs();
    ~CPictureCodecs();
    CPictureCodecs(const CPictureCodecs&) = delete;
    CPictureCodecs& operator=(const CPictureCodecs&) = delete;
};

// The text as it fits maxWidth pixels on one line in the font: whole when it fits, else its
// longest beginning (trailing blanks dropped, a surrogate pair never split) and an ellipsis.
std::wstring FittedText(std::wstring_view text, const CFont& font, float maxWidth);

// The largest square in the middle of the picture, as a picture of its own (a face stays a
// face when the square is scaled).
std::unique_ptr<CPicture> CentredSquare(const CPicture& picture);

// Image encoders by MIME type: "image/bmp" and "image/png".
struct SEncoder {
    int index = -1;
    std::wstring mimeType;
};
int FindEncoder(std::wstring_view mimeType, SEncoder* encoder);
bool SavePicture(const CPicture& picture, std::wstring_view path, const SEncoder& encoder);

}  // namespace platform
