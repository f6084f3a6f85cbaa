/*
 * Collects picture descriptions in one shared registry and writes each picture out as an icon,
 * SVG, JPEG or PNG file. CPictureTable constructors fill the registry; AllPictures copies and
 * sorts it on its first call, so that call has to come after the tables are constructed.
 * WritePicture picks the format from the ending of the path and draws through Render or, for SVG,
 * straight onto a vector surface. The result goes to a temporary file that replaces the target
 * only once it is complete.
 */
#include "catalogue.h"

#include <cairo-svg.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pictures {

namespace fs = std::filesystem;

namespace {

std::vector<SPicture>& Registry()
{
    // A function-local static is built on first use, so tables in different source files can
    // register in whatever order their static initialisers run.
    static std::vector<SPicture> registry;
    return registry;
}

bool EndsWith(const std::string& text, const std::string& ending)
{
    // The size test comes first: with a text shorter than the ending, the unsigned subtraction
    // would wrap round.
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// cairo hands over the PNG in pieces, one call each; the closure is the string in PngBytes that
// gathers them in order.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<std::string*>(closure);
    bytes->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string PngBytes(cairo_surface_t* surface)
{
    std::string bytes;
    cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes);
    return bytes;
}

// Appends the lowest bytes of the value, least significant first, whatever the byte order of the
// machine: 40 in 4 bytes becomes 28 00 00 00 in hex.
void PutLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// One icon image as a classic bitmap: the header, the colours bottom row first in
// blue-green-red-alpha order with straight alpha, then the one-bit mask of the transparent
// pixels. Every reader of icon files takes this form (the program's own loader takes no
// other), so the small sizes use it.
std::string DibBytes(cairo_surface_t* surface)
{
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Mask rows hold one bit per pixel and are padded to whole 32-bit units: a width of 16 takes 4
    // bytes, a width of 48 takes 8.
    const int maskStride = ((w + 31) / 32) * 4;
    std::string out;
    PutLe(out, 40, 4);  // header size
    PutLe(out, static_cast<uint32_t>(w), 4);
    PutLe(out, static_cast<uint32_t>(2 * h), 4);  // colours and mask
    PutLe(out, 1, 2);                             // planes
    PutLe(out, 32, 2);                            // bits per pixel
    PutLe(out, 0, 4);                             // no compression
    PutLe(out, static_cast<uint32_t>(w * h * 4 + maskStride * h), 4);
    out.append(16, '\0');  // resolution and palette use: none
    std::string mask(static_cast<size_t>(maskStride * h), '\0');
    for (int row = h - 1; row >= 0; --row) {
        // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
        const auto* pixels = reinterpret_cast<const uint32_t*>(data + row * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = pixels[x];
            const uint32_t a = p >> 24;
            // cairo stores colours multiplied by alpha, so this divides them back, rounding to
            // nearest: alpha 128 with a stored 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0
            // yields 0 and avoids a division by zero.
            const auto straight = [a](uint32_t c) { return a ? (c * 255 + a / 2) / a : 0; };
            out.push_back(static_cast<char>(straight(p & 0xff)));
            out.push_back(static_cast<char>(straight((p >> 8) & 0xff)));
            out.push_back(static_cast<char>(straight((p >> 16) & 0xff)));
            out.push_back(static_cast<char>(a));
            // Only fully transparent pixels are masked. The row index is flipped to match the
            // bottom-first colours, and the leftmost pixel is the highest bit: x = 10 sets 0x20 in
            // byte 1 of its row.
            if (a == 0)
                mask[(h - 1 - row) * maskStride + x / 8] |= static_cast<char>(0x80 >> (x % 8));
        }
    }
    return out + mask;
}

// An icon file: the directory, one entry per image, then the images. The large image is PNG
// data, as icon files hold it; the small ones are bitmaps.
std::string IcoBytes(const SPicture& picture)
{
    // The images are encoded before the directory is written, because each entry needs the byte
    // size and offset of its image. Each size is drawn afresh, not scaled from a larger one.
    std::vector<std::string> images;
    for (int size : picture.iconSizes) {
        cairo_surface_t* surface = Render(picture, size, size);
        images.push_back(size >= 256 ? PngBytes(surface) : DibBytes(surface));
        cairo_surface_destroy(surface);
    }
    std::string out;
    PutLe(out, 0, 2);  // reserved
    PutLe(out, 1, 2);  // type: icon
    PutLe(out, static_cast<uint32_t>(images.size()), 2);
    // Image data starts after the 6-byte header and 16 bytes per entry, so with three images the
    // first lies at offset 54.
    uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const int size = picture.iconSizes[i];
        out.push_back(static_cast<char>(size >= 256 ? 0 : size));  // width, 0 = 256
        out.push_back(static_cast<char>(size >= 256 ? 0 : size));  // height
        out.push_back(0);                                          // no palette
        out.push_back(0);                                          // reserved
        PutLe(out, 1, 2);                                          // colour planes
        PutLe(out, 32, 2);                                         // bits per pixel
        PutLe(out, static_cast<uint32_t>(images[i].size()), 4);
        PutLe(out, offset, 4);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const std::string& image : images) out += image;
    return out;
}

bool WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the test brings out errors still held in the buffer; a file that could not
    // be opened also ends up as false here.
    return static_cast<bool>(out.flush());
}

std::string Quoted(const std::string& path)
{
    std::string quoted = "'";
    // Inside single quotes the shell has no escape, so a quote closes the string, adds an escaped
    // quote and opens it again: a'b becomes 'a'\''b'.
    for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

// Returns a list of one, so that single pictures, icons and frame series can stand side by side as
// groups in a CPictureTable.
std::vector<SPicture> Picture(const std::string& path, int width, int height, DrawFn draw,
                              int param)
{
    SPicture picture;
    picture.path = path;
    picture.width = width;
    picture.height = height;
    picture.draw = draw;
    picture.param = param;
    return {picture};
}

std::vector<SPicture> Icon(const std::string& path, std::vector<int> sizes, DrawFn draw)
{
    // The list must hold at least one size. The largest becomes the nominal width and height,
    // while IcoBytes goes by iconSizes.
    const int largest = *std::max_element(sizes.begin(), sizes.end());
    std::vector<SPicture> rows = Picture(path, largest, largest, draw);
    rows[0].iconSizes = sizes;
    return rows;
}

std::vector<SPicture> Frames(const std::string& pattern, int count, int width, int height,
                             DrawFn draw, int param)
{
    std::vector<SPicture> rows;
    const size_t hash = pattern.find('#');
    for (int frame = 0; frame < count; ++frame) {
        SPicture picture = Picture(pattern, width, height, draw, param)[0];
        // Only the first # is replaced, with frames counted from 0: "a#.png" with a count of 3
        // gives a0.png, a1.png and a2.png. Without a # the frames all share one path.
        if (hash != std::string::npos) picture.path.replace(hash, 1, std::to_string(frame));
        picture.frame = frame;
        picture.frames = count;
        rows.push_back(picture);
    }
    return rows;
}

CPictureTable::CPictureTable(const char* sourceFile, const char* section,
                             std::vector<std::vector<SPicture>> groups)
{
    // Keeps just the file name of the source, so the result does not depend on the directory of
    // the build.
    const std::string source = fs::path(sourceFile).filename().string();
    for (std::vector<SPicture>& group : groups) {
        for (SPicture& picture : group) {
            picture.source = source;
            picture.section = section;
            Registry().push_back(std::move(picture));
        }
    }
}

const std::vector<SPicture>& AllPictures()
{
    static const std::vector<SPicture> sorted = [] {
        std::vector<SPicture> rows = Registry();
        // The stable sort keeps pictures with equal paths in the order they were registered.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const SPicture& a, const SPicture& b) { return a.path < b.path; });
        return rows;
    }();
    return sorted;
}

std::string FilePath(const std::string& dataDir, const std::string& programPath)
{
    std::string relative = programPath;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // The program path must not start with a separator: joining an absolute path would discard
    // dataDir.
    return (fs::path(dataDir) / relative).string();
}

// The caller owns the returned surface and must destroy it. The size is passed separately from the
// picture so that one icon drawing can serve several sizes; pixels left undrawn stay transparent.
cairo_surface_t* Render(const SPicture& picture, int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    SCanvas canvas;
    canvas.width = width;
    canvas.height = height;
    canvas.frame = picture.frame;
    canvas.frames = picture.frames;
    canvas.param = picture.param;
    picture.draw(cr, canvas);
    cairo_destroy(cr);
    // Pending drawing must reach the memory before DibBytes reads the pixels directly.
    cairo_surface_flush(surface);
    return surface;
}

bool WritePicture(const SPicture& picture, const std::string& dataDir)
{
    const std::string target = FilePath(dataDir, picture.path);
    std::error_code error;
    // The error is not tested here: if the directory is missing, writing the temporary file fails
    // and is reported below.
    fs::create_directories(fs::path(target).parent_path(), error);
    // The temporary file sits beside the target so the rename stays within one directory, and the
    // process id keeps simultaneous runs apart.
    const std::string temporary = target + ".tmp" + std::to_string(getpid());
    bool written = false;
    if (EndsWith(picture.path, ".ico")) {
        written = WriteBytes(temporary, IcoBytes(picture));
    } else if (EndsWith(picture.path, ".svg")) {
        // The same drawing as vectors, for the desktop's scalable icon.
        cairo_surface_t* svg =
            cairo_svg_surface_create(temporary.c_str(), picture.width, picture.height);
        cairo_t* cr = cairo_create(svg);
        SCanvas canvas;
        canvas.width = picture.width;
        canvas.height = picture.height;
        picture.draw(cr, canvas);
        cairo_destroy(cr);
        // Finishing the surface writes out the rest of the SVG, so the status is read only
        // afterwards.
        cairo_surface_finish(svg);
        written = cairo_surface_status(svg) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(svg);
    } else {
        cairo_surface_t* surface = Render(picture, picture.width, picture.height);
        if (EndsWith(picture.path, ".jpg")) {
            // cairo writes no JPEG: the opaque picture goes through a PNG to ImageMagick,
            // stripped of metadata so the file is the same on every run.
            const std::string png = temporary + ".png";
            written = cairo_surface_write_to_png(surface, png.c_str()) == CAIRO_STATUS_SUCCESS;
            if (written) {
                // The "jpg:" prefix names the format, which ImageMagick could not tell from the
                // temporary file's ending. Both paths are quoted because the command runs through
                // the shell.
                const std::string command = "convert " + Quoted(png) +
                                            " -strip -quality 90 -sampling-factor 2x2 " +
                                            Quoted("jpg:" + temporary);
                written = std::system(command.c_str()) == 0;
            }
            fs::remove(png, error);
        } else {
            written = WriteBytes(temporary, PngBytes(surface));
        }
        cairo_surface_destroy(surface);
    }
    if (written) {
        // Replaces an existing target in one step; if anything failed earlier, the previous file
        // is left as it was.
        fs::rename(temporary, target, error);
        written = !error;
    }
    if (!written) {
        fs::remove(temporary, error);
        std::fprintf(stderr, "pictures: could not write %s\n", target.c_str());
    }
    return written;
}

}  // namespace pictures
