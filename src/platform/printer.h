#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/pdf_document.h"

namespace platform {

// Writes a PDF document into path for pages of that size, whose printable area starts at
// (left, top) points; false when it could not be written.
using DocumentWriter =
    std::function<bool(const std::filesystem::path& path, SPageSize page, double left, double top)>;

// The default printer and one-page print jobs.
class IPrinter {
public:
    virtual ~IPrinter() = default;
    // The name of the default printer; false when there is none.
    virtual bool DefaultPrinterName(std::wstring& name) = 0;
    // One page with the picture 8 x 6 inches at the top left of the printable area, on the
    // default printer, the job titled title. False when there is no default printer or the job
    // could not be handed to it.
    virtual bool PrintPicture(const CPicture& picture, std::wstring_view title) = 0;
    // A document written for the default printer's paper, the job titled title. False when
    // there is no default printer, the document could not be written or the job could not be
    // handed to the printer.
    virtual bool PrintDocument(const DocumentWriter& write, std::wstring_view title) = 0;
};

// Printing through CUPS: the default destination (lpoptions, the server's default, or
// $PRINTER), and the page as a PDF made with cairo in the size of the printer's default
// media, the picture placed inside the media's margins.
class CCupsPrinter final : public IPrinter {
public:
    bool DefaultPrinterName(std::wstring& name) override;
    bool PrintPicture(const CPicture& picture, std::wstring_view title) override;
    bool PrintDocument(const DocumentWriter& write, std::wstring_view title) override;
};

// Writes the PDF page of a print job to path: a page of pageWidth x pageHeight points with the
// picture 576 x 432 points (8 x 6 inches) at (left, top), titled title.
bool WritePrintPage(const CPicture& picture, const std::string& path, double pageWidth,
                    double pageHeight, double left, double top, std::wstring_view title);

}  // namespace platform
