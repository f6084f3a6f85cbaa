#include "platform/graphics.h"

#include "platform/graphics_internal.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text_encoding.h"

namespace platform {

namespace {

uint64_t g_fontSerial = 0;

// The largest wrap width handed to Pango, well inside its integer units.
constexpr float kMaxWrapWidth = 1.0e6f;
// Labels larger than this many pixels are drawn directly instead of being kept as a mask.
constexpr long kMaxMaskPixels = 4L * 1024 * 1024;

cairo_font_options_t* CreateTextOptions()
{
    // Grey anti-aliasing with light hinting and whole-pixel advances: smooth glyphs that sit
    // on the pixel grid, the nearest match to grid-fitted text on the desktop.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    return options;
}

// One font map and context for all text, so fonts and their glyph caches are shared, and a
// layout reused by DrawString and MeasureString, which lay out a text only once.
class CSharedText {
public:
    CSharedText()
    {
        context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = CreateTextOptions();
        pango_cairo_context_set_font_options(context, options);  // keeps a copy
        cairo_font_options_destroy(options);
        scratch = pango_layout_new(context);
    }
    // At exit the fonts, cairo's font caches and fontconfig's configuration are released, so
    // that a leak checker sees only real leaks. That is safe only when nothing else still uses
    // the font map (a kept layout, say); then everything is left to the end of the process.
    ~CSharedText()
    {
        g_object_unref(scratch);
        g_object_unref(context);
        PangoFontMap* fontMap = pango_cairo_font_map_get_default();
        gpointer alive = fontMap;
        g_object_add_weak_pointer(G_OBJECT(fontMap), &alive);
        pango_cairo_font_map_set_default(nullptr);
        if (alive) {
            g_object_remove_weak_pointer(G_OBJECT(fontMap), &alive);
            return;
        }
        cairo_debug_reset_static_data();
        FcFini();
    }
    CSharedText(const CSharedText&) = delete;
    CSharedText& operator=(const CSharedText&) = delete;

    PangoContext* context = nullptr;
    PangoLayout* scratch = nullptr;
};

CSharedText& SharedText()
{
    static CSharedText shared;
    return shared;
}

PangoContext* SharedContext()
{
    return SharedText().context;
}
PangoLayout* ScratchLayout()
{
    return SharedText().scratch;
}

void Configure(PangoLayout* layout, const std::string& utf8, const CFont& font, float wrapWidth)
{
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    pango_layout_set_font_description(layout, font.Native());
    PangoAttrList* attributes = nullptr;
    if (font.Style() & (FontStyleUnderline | FontStyleStrikeout)) {
        attributes = pango_attr_list_new();
        if (font.Style() & FontStyleUnderline) {
            pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        }
        if (font.Style() & FontStyleStrikeout) {
            pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
        }
    }
    pango_layout_set_attributes(layout, attributes);
    if (attributes) {
        pango_attr_list_unref(attributes);
    }
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout, wrapWidth > 0 ? static_cast<int>(wrapWidth * PANGO_SCALE) : -1);
}

// A wrap width of 0 or less (or not a number) means no wrapping.
float WrapWidth(float width)
{
    return std::isfinite(width) && width > 0 ? std::min(width, kMaxWrapWidth) : 0.0f;
}

std::wstring_view Prefix(std::wstring_view text, int length)
{
    if (length < 0 || static_cast<size_t>(length) >= text.size()) {
        return text;
    }
    return text.substr(0, static_cast<size_t>(length));
}

void SetSourceColour(cairo_t* cr, Argb argb)
{
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                          (argb & 0xff) / 255.0, (argb >> 24) / 255.0);
}

// The layout rectangle in whole pixels; a width or height of 0 or less does not limit the
// text in that direction, as with the desktop library's layout rectangles.
struct SPixelBox {
    int left, top, right, bottom;
    bool limited;
};

SPixelBox ClipBox(const SRectF& r, int originX, int originY)
{
    constexpr int kUnlimited = 1 << 22;
    SPixelBox box{-kUnlimited, -kUnlimited, kUnlimited, kUnlimited, false};
    if (r.width > 0) {
        box.left = originX;
        box.right = originX + static_cast<int>(std::lround(std::min(r.width, 1.0e6f)));
        box.limited = true;
    }
    if (r.height > 0) {
        box.top = originY;
        box.bottom = originY + static_cast<int>(std::lround(std::min(r.height, 1.0e6f)));
        box.limited = true;
    }
    return box;
}

bool UsableRectangle(const SRectF& r)
{
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
           std::isfinite(r.height) && std::abs(r.x) < 1.0e6f && std::abs(r.y) < 1.0e6f;
}

void Clip(cairo_t* cr, const SPixelBox& box)
{
    cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
    cairo_clip(cr);
}

}  // namespace

// --- CFont ------------------------------------------------------------------------------

CFont::CFont(std::wstring_view family, float size, int fontStyle)
    : sizePx(size), style(fontStyle), serial(++g_fontSerial)
{
    description = pango_font_description_new();
    // The generic family behind the requested one is what fontconfig falls back to when the
    // system has no such family.
    std::string families = ToUtf8(family);
    families += families.empty() ? "sans-serif" : ",sans-serif";
    pango_font_description_set_family(description, families.c_str());
    const double pixels = std::isfinite(size) && size > 0 ? std::min(size, 4096.0f) : 1.0;
    pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
    pango_font_description_set_weight(
        description, (style & FontStyleBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(
        description, (style & FontStyleItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
}

CFont::~CFont()
{
    pango_font_description_free(description);
}

// --- CTextLayout ------------------------------------------------------------------------

CTextLayout::CTextLayout() = default;

CTextLayout::~CTextLayout()
{
    DropMask();
    if (layout) {
        g_object_unref(layout);
    }
}

void CTextLayout::Set(std::wstring_view newText, const CFont& font, float newWrapWidth)
{
    const float wrap = WrapWidth(newWrapWidth);
    if (layout && text == newText && fontSerial == font.Serial() && wrapWidth == wrap) {
        return;
    }
    if (!layout) {
        layout = pango_layout_new(SharedContext());
    }
    text = newText;
    fontSerial = font.Serial();
    wrapWidth = wrap;
    serial = NextContentSerial();
    Configure(layout, ToUtf8(text), font, wrap);
    measuredWidth = -1;
    measuredHeight = -1;
    DropMask();
}

void CTextLayout::Measure() const
{
    if (measuredWidth >= 0) {
        return;
    }
    measuredWidth = 0;
    measuredHeight = 0;
    if (layout && !text.empty()) {
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        measuredWidth = std::max(0, logical.width);
        measuredHeight = std::max(0, logical.height);
    }
}

float CTextLayout::Width() const
{
    Measure();
    return static_cast<float>(measuredWidth);
}

float CTextLayout::Height() const
{
    Measure();
    return static_cast<float>(measuredHeight);
}

cairo_surface_t* CTextLayout::Mask() const
{
    if (mask || maskFailed || !layout || text.empty()) {
        return mask;
    }
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // The ink can reach outside the logical box (italic overhangs, accents), so the mask holds
    // both.
    const int left = std::min(ink.x, logical.x);
    const int top = std::min(ink.y, logical.y);
    const int right = std::max(ink.x + ink.width, logical.x + logical.width);
    const int bottom = std::max(ink.y + ink.height, logical.y + logical.height);
    const long area = static_cast<long>(right - left) * (bottom - top);
    if (right <= left || bottom <= top || area > kMaxMaskPixels) {
        maskFailed = true;
        return nullptr;
    }
    cairo_surface_t* coverage =
        cairo_image_surface_create(CAIRO_FORMAT_A8, right - left, bottom - top);
    if (cairo_surface_status(coverage) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(coverage);
        maskFailed = true;
        return nullptr;
    }
    cairo_t* cr = cairo_create(coverage);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_move_to(cr, -left, -top);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);
    cairo_surface_flush(coverage);
    mask = coverage;
    maskX = left;
    maskY = top;
    return mask;
}

void CTextLayout::DropMask() const
{
    if (mask) {
        cairo_surface_destroy(mask);
        mask = nullptr;
    }
    maskFailed = false;
}

// --- Text on a surface ------------------------------------------------------------------

void CSurface::SetTextRenderingGridFit()
{
    cairo_t* cr = Ready();
    if (!cr) {
        return;
    }
    cairo_font_options_t* options = CreateTextOptions();
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

namespace {

void PaintText(cairo_t* cr, PangoLayout* layout, const SRectF& rectangle, Argb colour)
{
    const SPixelBox box = ClipBox(rectangle, static_cast<int>(std::lround(rectangle.x)),
                                  static_cast<int>(std::lround(rectangle.y)));
    cairo_save(cr);
    if (box.limited) {
        Clip(cr, box);
    }
    SetSourceColour(cr, colour);
    cairo_move_to(cr, rectangle.x, rectangle.y);
    pango_cairo_show_layout(cr, layout);
    // The path is not part of the saved state; the text's start point must not stay behind
    // as the start of the next shape.
    cairo_new_path(cr);
    cairo_restore(cr);
}

// Where a layout drawn in the rectangle can put ink: its ink and logical boxes, within the
// rectangle where the rectangle limits it.
SRectF TextBounds(PangoLayout* layout, const SRectF& rectangle)
{
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    float left = rectangle.x + static_cast<float>(std::min(ink.x, logical.x));
    float top = rectangle.y + static_cast<float>(std::min(ink.y, logical.y));
    float right =
        rectangle.x + static_cast<float>(std::max(ink.x + ink.width, logical.x + logical.width));
    float bottom =
        rectangle.y + static_cast<float>(std::max(ink.y + ink.height, logical.y + logical.height));
    const SPixelBox box = ClipBox(rectangle, static_cast<int>(std::lround(rectangle.x)),
                                  static_cast<int>(std::lround(rectangle.y)));
    if (rectangle.width > 0) {
        left = std::max(left, static_cast<float>(box.left));
        right = std::min(right, static_cast<float>(box.right));
    }
    if (rectangle.height > 0) {
        top = std::max(top, static_cast<float>(box.top));
        bottom = std::min(bottom, static_cast<float>(box.bottom));
    }
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace

void CSurface::DrawText(PangoLayout* layout, const SRectF& rectangle, Argb colour, SDrawKey key)
{
    if (!recording) {
        if (cairo_t* cr = Ready()) {
            PaintText(cr, layout, rectangle, colour);
        }
        return;
    }
    // The layout may change before the frame is painted, so the recorded call keeps a copy.
    Submit(std::move(key), TextBounds(layout, rectangle), 2, [&] {
        return [kept = std::shared_ptr<PangoLayout>(pango_layout_copy(layout), g_object_unref),
                rectangle, colour](cairo_t* cr) { PaintText(cr, kept.get(), rectangle, colour); };
    });
}

void CSurface::DrawString(std::wstring_view text, int length, const CFont& font,
                          const SRectF& layout, const CStringFormat&, const CBrush& brush)
{
    const std::wstring_view shown = Prefix(text, length);
    if (shown.empty() || !UsableRectangle(layout) || !picture || !picture->surface) {
        return;
    }
    PangoLayout* scratch = ScratchLayout();
    Configure(scratch, ToUtf8(shown), font, WrapWidth(layout.width));
    DrawText(scratch, layout, brush.Colour(),
             Key(kDrawString, font.Serial(), brush.Colour(),
                 {layout.x, layout.y, layout.width, layout.height}, shown));
}

SRectF CSurface::MeasureString(std::wstring_view text, int length, const CFont& font, float x,
                               float y)
{
    SRectF bounds{x, y, 0, 0};
    const std::wstring_view measured = Prefix(text, length);
    if (measured.empty()) {
        return bounds;
    }
    PangoLayout* scratch = ScratchLayout();
    Configure(scratch, ToUtf8(measured), font, 0);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(scratch, nullptr, &logical);
    bounds.width = static_cast<float>(std::max(0, logical.width));
    bounds.height = static_cast<float>(std::max(0, logical.height));
    return bounds;
}

void CSurface::DrawLayout(const CTextLayout& layout, const SRectF& rectangle, const CBrush& brush)
{
    if (!layout.Native() || layout.text.empty() || !UsableRectangle(rectangle) || !picture ||
        !picture->surface) {
        return;
    }
    const Argb colour = brush.Colour();
    // The layout is told apart by what it shows, so a label set to the same words again (or
    // to two texts in one frame, as a table drawn with one sprite) is the same call.
    SDrawKey key =
        Key(kDrawLayout, layout.fontSerial, colour,
            {rectangle.x, rectangle.y, rectangle.width, rectangle.height, layout.wrapWidth},
            layout.text);
    cairo_surface_t* mask = transformed ? nullptr : layout.Mask();
    if (!mask) {
        DrawText(layout.Native(), rectangle, colour, std::move(key));
        return;
    }
    // Glyphs land on whole pixels anyway, so the kept coverage is placed at the rounded
    // origin and filled with the brush's colour.
    const int originX = static_cast<int>(std::lround(rectangle.x));
    const int originY = static_cast<int>(std::lround(rectangle.y));
    const int left = originX + layout.maskX;
    const int top = originY + layout.maskY;
    const int right = left + cairo_image_surface_get_width(mask);
    const int bottom = top + cairo_image_surface_get_height(mask);
    const SPixelBox box = ClipBox(rectangle, originX, originY);
    const bool inside =
        left >= box.left && top >= box.top && right <= box.right && bottom <= box.bottom;
    if (!inside &&
        (right <= box.left || left >= box.right || bottom <= box.top || top >= box.bottom)) {
        return;
    }
    const SRectF maskBounds{
        static_cast<float>(std::max(left, box.left)), static_cast<float>(std::max(top, box.top)),
        static_cast<float>(std::min(right, box.right) - std::max(left, box.left)),
        static_cast<float>(std::min(bottom, box.bottom) - std::max(top, box.top))};
    key.kind = kDrawLayoutMask;
    Submit(std::move(key), maskBounds, 0, [&] {
        return [kept = Keep(mask), left, top, box, inside, colour](cairo_t* cr) {
            if (!inside) {
                cairo_save(cr);
                Clip(cr, box);
            }
            SetSourceColour(cr, colour);
            cairo_mask_surface(cr, kept.get(), left, top);
            if (!inside) {
                cairo_restore(cr);
            }
        };
    });
}

std::wstring FittedText(std::wstring_view text, const CFont& font, float maxWidth)
{
    CTextLayout measure;
    measure.Set(text, font, 0);
    if (measure.Width() <= maxWidth) {
        return std::wstring(text);
    }
    size_t low = 0, high = text.size();
    while (low < high) {
        const size_t middle = (low + high + 1) / 2;
        measure.Set(std::wstring(text.substr(0, middle)) + L"\u2026", font, 0);
        if (measure.Width() <= maxWidth) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    if (low > 0 && IsHighSurrogate(text[low - 1])) {
        low -= 1;
    }
    std::wstring shortened(text.substr(0, low));
    while (!shortened.empty() && shortened.back() == L' ') shortened.pop_back();
    return shortened + L"\u2026";
}

}  // namespace platform
