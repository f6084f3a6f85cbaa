/*
 * Draws a one-page PDF through a cairo surface and context kept together in SCairo. The
 * constructor leaves the context null when the file cannot be created, and the drawing methods
 * then do nothing and measure 0. Text and TextWidth share one Pango layout builder, so measured
 * and drawn widths agree. Finish must come last: it ends the page, drops the context and reports
 * whether the file was written, after which further drawing is ignored.
 */
#include "platform/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdint>

#include <pango/pangocairo.h>

#include "platform/text_encoding.h"

namespace platform {

namespace {

// An inch is 25.4 mm or 72 points, so 210 mm becomes 595.28 points.
constexpr double kPointsPerMm = 72 / 25.4;

// Alpha is the top byte, then red, green and blue: 0x80ff0000 is red at 128/255 opacity.
void SetColour(cairo_t* cr, Argb colour)
{
    cairo_set_source_rgba(cr, ((colour >> 16) & 0xff) / 255.0, ((colour >> 8) & 0xff) / 255.0,
                          (colour & 0xff) / 255.0, ((colour >> 24) & 0xff) / 255.0);
}

// The caller owns the returned layout and must release it with g_object_unref.
PangoLayout* Layout(cairo_t* cr, std::wstring_view text, double points, bool bold, double width,
                    TextAlign align)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "Liberation Sans,sans-serif");
    // An absolute size is in the surface's own units, here points, so no screen resolution enters
    // into it.
    pango_font_description_set_absolute_size(font, points * PANGO_SCALE);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // Without a width there is nothing to align within, so the layout stays on its natural lines
    // and Text shifts x instead.
    if (width > 0) {
        pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, align == TextAlign::Centre  ? PANGO_ALIGN_CENTER
                                           : align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                       : PANGO_ALIGN_LEFT);
    }
    const std::string utf8 = ToUtf8(text);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    return layout;
}

}  // namespace

struct CPdfDocument::SCairo {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    ~SCairo()
    {
        // The context goes before the surface it draws on; either may still be null after a failed
        // creation or after Finish.
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }
};

SPageSize LocalePaperSize()
{
    SPageSize paper = kA4;
    if (locale_t locale = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr))) {
        // glibc answers the paper's size in millimetres, cast into the pointer.
        const auto width =
            static_cast<int>(reinterpret_cast<intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, locale)));
        const auto height =
            static_cast<int>(reinterpret_cast<intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, locale)));
        // The locale gives whole millimetres, so Letter arrives rounded as 216 x 279. Converting
        // that would give about 612.3 x 790.9 points instead of 612 x 792.
        if (width == 216 && height == 279) {
            paper = kLetter;
        } else if (width > 50 && height > 50 && width < 2000 && height < 2000 &&
                   !(width == 210 && height == 297)) {
            // Reached only for plausible sizes; 210 x 297 is left out above so that A4 stays
            // exactly kA4 and compares equal to it.
            paper = {width * kPointsPerMm, height * kPointsPerMm};
        }
        freelocale(locale);
    }
    return paper;
}

CPdfDocument::CPdfDocument(const std::filesystem::path& path, SPageSize pageSize,
                           std::wstring_view title)
    : cairo(std::make_unique<SCairo>()), size(pageSize)
{
    cairo->surface = cairo_pdf_surface_create(path.c_str(), size.width, size.height);
    // On failure cairo returns an error surface rather than null. It is kept for the destructor to
    // free, while the null context marks the document as not open.
    if (cairo_surface_status(cairo->surface) != CAIRO_STATUS_SUCCESS) {
        return;
    }
    const std::string utf8Title = ToUtf8(title);
    cairo_pdf_surface_set_metadata(cairo->surface, CAIRO_PDF_METADATA_TITLE, utf8Title.c_str());
    cairo_pdf_surface_set_metadata(cairo->surface, CAIRO_PDF_METADATA_CREATOR, "Tavlora");
    cairo->cr = cairo_create(cairo->surface);
}

CPdfDocument::~CPdfDocument() = default;

bool CPdfDocument::IsOpen() const
{
    return cairo->cr != nullptr;
}

double CPdfDocument::Text(std::wstring_view text, double x, double y, double points, bool bold,
                          Argb colour, double width, TextAlign align)
{
    cairo_t* cr = cairo->cr;
    if (!cr) return 0;
    PangoLayout* layout = Layout(cr, text, points, bold, width, align);
    PangoRectangle extent{};
    pango_layout_get_extents(layout, nullptr, &extent);
    const double w = static_cast<double>(extent.width) / PANGO_SCALE;
    const double h = static_cast<double>(extent.height) / PANGO_SCALE;
    // Here x is an anchor: for a text 100 points wide at x = 300, centring starts it at 250 and
    // right alignment at 200.
    if (width <= 0) {
        if (align == TextAlign::Centre) x -= w / 2;
        if (align == TextAlign::Right) x -= w;
    }
    SetColour(cr, colour);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    return h;
}

double CPdfDocument::TextWidth(std::wstring_view text, double points, bool bold)
{
    cairo_t* cr = cairo->cr;
    if (!cr) return 0;
    PangoLayout* layout = Layout(cr, text, points, bold, 0, TextAlign::Left);
    PangoRectangle extent{};
    pango_layout_get_extents(layout, nullptr, &extent);
    g_object_unref(layout);
    return static_cast<double>(extent.width) / PANGO_SCALE;
}

void CPdfDocument::Line(double x0, double y0, double x1, double y1, Argb colour, double width)
{
    cairo_t* cr = cairo->cr;
    if (!cr) return;
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    // Round caps reach half the line width beyond both end points.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

void CPdfDocument::FillBox(double x, double y, double w, double h, Argb colour)
{
    cairo_t* cr = cairo->cr;
    if (!cr) return;
    SetColour(cr, colour);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void CPdfDocument::FrameBox(double x, double y, double w, double h, Argb colour, double width)
{
    cairo_t* cr = cairo->cr;
    if (!cr) return;
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    // The stroke is centred on the box's edge, so half of its width falls outside the box.
    cairo_rectangle(cr, x, y, w, h);
    cairo_stroke(cr);
}

void CPdfDocument::Picture(const CPicture& picture, double x, double y, double w, double h)
{
    cairo_t* cr = cairo->cr;
    if (!cr || picture.Width() <= 0 || picture.Height() <= 0) return;
    // Save and restore confine the move and the scale to this picture; otherwise later drawing
    // would be shifted and scaled as well.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Both axes scale on their own, so a box of other proportions stretches the picture: 800
    // pixels into 400 points gives a factor of 0.5.
    cairo_scale(cr, w / picture.Width(), h / picture.Height());
    cairo_set_source_surface(cr, picture.Native(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

bool CPdfDocument::Finish()
{
    // A second call finds no context and answers false, even if the first one succeeded.
    if (!cairo->cr) return false;
    cairo_show_page(cairo->cr);
    cairo_destroy(cairo->cr);
    cairo->cr = nullptr;
    // Finishing writes out the rest of the file, so the status is final only after this call.
    cairo_surface_finish(cairo->surface);
    return cairo_surface_status(cairo->surface) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform
