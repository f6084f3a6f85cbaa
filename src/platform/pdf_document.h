#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics.h"

// A document of PDF pages drawn with cairo and Pango: texts, lines, boxes and pictures, in
// points from the top left of the page. Used for the printed and saved report.
namespace platform {

// A page size in points (1/72 inch).
struct SPageSize {
    double width = 0;
    double height = 0;
    bool operator==(const SPageSize&) const = default;
};
constexpr SPageSize kA4{595.28, 841.89};
constexpr SPageSize kLetter{612, 792};

// The paper of the user's locale (LC_PAPER, else LC_ALL or LANG); A4 when it does not say.
SPageSize LocalePaperSize();

enum class TextAlign { Left, Centre, Right };

class CPdfDocument {
public:
    // One page of that size, the document titled title. IsOpen tells whether the file could
    // be created.
    CPdfDocument(const std::filesystem::path& path, SPageSize size, std::wstring_view title);
    ~CPdfDocument();
    CPdfDocument(const CPdfDocument&) = delete;
    CPdfDocument& operator=(const CPdfDocument&) = delete;

    bool IsOpen() const;
    SPageSize Size() const { return size; }

    // Text in Liberation Sans of size points with its top at y; with width > 0 it wraps at that
    // width and the alignment is within it, otherwise x is its left, centre or right end.
    // Answers the height the text took.
    double Text(std::wstring_view text, double x, double y, double points, bool bold, Argb colour,
                double width = 0, TextAlign align = TextAlign::Left);
    double TextWidth(std::wstring_view text, double points, bool bold);

    void Line(double x0, double y0, double x1, double y1, Argb colour, double width);
    void FillBox(double x, double y, double w, double h, Argb colour);
    void FrameBox(double x, double y, double w, double h, Argb colour, double width);
    // The picture scaled into the box.
    void Picture(const CPicture& picture, double x, double y, double w, double h);

    // Ends the page and closes the file; true when the whole document was written.
    bool Finish();

private:
    struct SCairo;  // the PDF surface and its drawing context
    std::unique_ptr<SCairo> cairo;
    SPageSize size;
};

}  // namespace platform
