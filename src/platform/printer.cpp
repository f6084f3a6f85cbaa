/*
 * Prints by writing a PDF to a temporary file and handing that to CUPS. PrintPicture is
 * PrintDocument with a writer that calls WritePrintPage; PrintDocument finds the default
 * destination, works out paper and margins in points, lets the writer fill the file, submits it
 * and removes it. A failure at one of these steps ends in false.
 */
#include "platform/printer.h"

#include <cairo-pdf.h>
#include <cups/cups.h>
#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "platform/text_encoding.h"

namespace platform {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPictureWidth = 8 * kPointsPerInch;
constexpr double kPictureHeight = 6 * kPointsPerInch;
// CUPS gives media sizes and margins in hundredths of millimetres.
constexpr double kPointsPerHundredthMm = kPointsPerInch / 2540.0;

// Owns the single destination CUPS allocated, so that early returns free it too.
struct SDestination {
    cups_dest_t* dest = nullptr;
    ~SDestination()
    {
        if (dest) cupsFreeDests(1, dest);
    }
};

}  // namespace

bool WritePrintPage(const CPicture& picture, const std::string& path, double pageWidth,
                    double pageHeight, double left, double top, std::wstring_view title)
{
    cairo_surface_t* pdf = cairo_pdf_surface_create(path.c_str(), pageWidth, pageHeight);
    // Even a failed creation returns a surface object that has to be destroyed.
    if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pdf);
        return false;
    }
    const std::string utf8Title = ToUtf8(title);
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, utf8Title.c_str());
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "Tavlora");
    cairo_t* cr = cairo_create(pdf);
    // The move comes before the scale, so the margins stay in points and are not scaled with the
    // picture.
    cairo_translate(cr, left, top);
    if (picture.Width() > 0 && picture.Height() > 0) {
        // For a picture of 800 x 600 pixels both factors are 0.72, giving 576 x 432 points.
        cairo_scale(cr, kPictureWidth / picture.Width(), kPictureHeight / picture.Height());
        cairo_set_source_surface(cr, picture.Native(), 0, 0);
        cairo_paint(cr);
    }
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    // Read after finishing, when the file's end has been written, and before the surface is
    // destroyed.
    const bool written = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    return written;
}

bool CCupsPrinter::DefaultPrinterName(std::wstring& name)
{
    // A null name asks CUPS for the default destination.
    SDestination destination{cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)};
    if (!destination.dest || !destination.dest->name) {
        return false;
    }
    name = AnsiToWide(destination.dest->name);
    return true;
}

bool CCupsPrinter::PrintPicture(const CPicture& picture, std::wstring_view title)
{
    // The lambda may capture by reference because PrintDocument calls it before returning.
    return PrintDocument(
        [&](const std::filesystem::path& path, SPageSize page, double left, double top) {
            return WritePrintPage(picture, path.string(), page.width, page.height, left, top,
                                  title);
        },
        title);
}

bool CCupsPrinter::PrintDocument(const DocumentWriter& write, std::wstring_view title)
{
    SDestination destination{cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)};
    if (!destination.dest) {
        return false;
    }
    // The printer's default media and its margins.
    SPageSize page = kA4;  // when the printer does not say: A4 without margins
    double left = 0, top = 0;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, destination.dest)) {
        cups_size_t media{};
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, destination.dest, info, 0, &media) &&
            media.width > 0 && media.length > 0) {
            // A4's width of 21000 hundredths of a millimetre becomes 595.28 points.
            page = {media.width * kPointsPerHundredthMm, media.length * kPointsPerHundredthMm};
            left = media.left * kPointsPerHundredthMm;
            top = media.top * kPointsPerHundredthMm;
        }
        cupsFreeDestInfo(info);
    }
    // The document goes to the spooler as a file of its own, removed once it has been handed
    // over.
    std::string path = std::string(g_get_tmp_dir()) + "/tavlora-print-XXXXXX";
    // mkstemp replaces the X's in path itself and creates the file, so the name is unique. Only
    // the name is needed from here on, because the writer and CUPS open the file by path.
    const int fd = mkstemp(path.data());
    if (fd < 0) {
        return false;
    }
    close(fd);
    bool printed = false;
    if (write(path, page, left, top)) {
        cups_option_t* options = nullptr;
        const int count = cupsAddOption("document-format", "application/pdf", 0, &options);
        const std::string utf8Title = ToUtf8(title);
        // CUPS answers the job number, or 0 when it did not take the job.
        printed = cupsPrintFile2(CUPS_HTTP_DEFAULT, destination.dest->name, path.c_str(),
                                 utf8Title.c_str(), count, options) > 0;
        cupsFreeOptions(count, options);
    }
    // Runs whether or not writing and submitting succeeded, so no temporary file is left by a
    // failed job.
    std::remove(path.c_str());
    return printed;
}

}  // namespace platform
