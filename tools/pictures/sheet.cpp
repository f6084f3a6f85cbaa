/*
 * Lays the catalogue's pictures out on one PNG, flowing from the top down. The drawing pass runs
 * twice, first on a scratch surface just to learn the total height and then on the real sheet, so
 * it has to produce the same layout both times. Within a pass the screen and section functions
 * take the y they start at and return the y below what they drew, and that result places the next
 * part.
 */
#include "sheet.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "catalogue.h"
#include "paint.h"

namespace pictures {

namespace {

constexpr int kSheetWidth = 960;
constexpr int kMargin = 24;
constexpr int kLargestIcon = 128;  // bigger icon images are shown at this size

// Searches the table from the start for an exact path, backslashes included. The pointer refers to
// the table's own entry, and null means no such picture, which the callers use to leave it out.
const SPicture* Find(const std::string& path)
{
    for (const SPicture& picture : AllPictures()) {
        if (picture.path == path) return &picture;
    }
    return nullptr;
}

// y is the baseline of the text, not its top. The font and colour stay set on cr afterwards.
void Label(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold)
{
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    SetColour(cr, Hex(palette::kInk));
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// Returns the advance rather than the inked width, so the space around the glyphs counts too. It
// measures the normal weight only, so it matches a label drawn with bold false at the same size.
double LabelWidth(cairo_t* cr, const std::string& text, double size)
{
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// Stands in for a game's picture behind the frame: sky and meadow.
void PlaceholderScene(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, Hex(0xbfe6fb));
    cairo_paint(cr);
    cairo_rectangle(cr, x, y + h * 0.7, w, h * 0.3);
    SetColour(cr, Hex(0x9ad66c));
    cairo_fill(cr);
    cairo_restore(cr);
}

// An icon is rendered at the last entry of iconSizes, anything else at its own width and height. A
// size of 0 stands for "not an icon".
void PaintPicture(cairo_t* cr, const SPicture& picture, double x, double y, double scale)
{
    const int size = picture.iconSizes.empty() ? 0 : picture.iconSizes.back();
    cairo_surface_t* surface =
        size ? Render(picture, size, size) : Render(picture, picture.width, picture.height);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface, 0, 0);
    // Enlarged pictures keep hard pixel edges so single pixels can be judged. The filter belongs
    // to the source pattern, so it must be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr),
                             scale >= 2 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

// The game screen as the program puts it together, at half size: frame, buttons, stone,
// lights in all three states, direction sign, help, and the show-correct ring.
double GameScreen(cairo_t* cr, double top, int gid)
{
    const double scale = 0.5;
    // Screen 3 starts at x 24 and the other at 440, which leaves 16 pixels between two screens 400
    // wide.
    const double x = kMargin + (gid == 3 ? 0 : 400 + 16), y = top;
    PlaceholderScene(cr, x, y, 800 * scale, 600 * scale);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    const auto put = [&](const std::string& path, double px, double py) {
        if (const SPicture* picture = Find(path)) PaintPicture(cr, *picture, px, py, 1);
    };
    const auto size = [&](const std::string& path) {
        const SPicture* picture = Find(path);
        return picture ? std::pair{picture->width, picture->height} : std::pair{0, 0};
    };
    put("gfx\\interface\\border" + std::to_string(gid) + ".png", 0, 0);
    put("gfx\\interface\\fwdir.png", 720, 580);
    put("gfx\\buttons\\helpsmall.png", 760, 570);
    const auto [sw, sh] = size("gfx\\interface\\scorestone.png");
    put("gfx\\interface\\scorestone.png", 90, 586 - sh / 2);
    Label(cr, "128", 90 + sw / 2 - 17, 593, 20, false);
    const int rounds = 10;
    const auto [lw, lh] = size("gfx\\interface\\roundled0.png");
    // Each light takes its width plus a gap of 10, the last one included: lights 20 wide would
    // give a row of 300 starting at x 250.
    const double x0 = 400 - (lw * rounds + 10 * rounds) / 2.0;
    for (int i = 0; i < rounds; ++i) {
        const int frame = i < 3 ? 2 : i == 3 ? 1 : 0;
        put("gfx\\interface\\roundled" + std::to_string(frame) + ".png", x0 + (lw + 10) * i, 581);
    }
    put("gfx\\buttons\\stop.png", 10, 10);
    put(std::string("gfx\\buttons\\startbutton") + (gid == 3 ? "0" : "1") + ".png", 10, 511);
    const auto [cw, ch] = size("gfx\\interface\\showcorrect0.png");
    put("gfx\\interface\\showcorrect1.png", 400 - cw / 2, 300 - ch / 2);
    cairo_restore(cr);
    return y + 600 * scale;
}

// Every picture of one section in a flowing grid with its file name; big ones as
// thumbnails, tiny ones enlarged.
double Section(cairo_t* cr, const std::string& title, const std::vector<const SPicture*>& rows,
               double top)
{
    Label(cr, title, kMargin, top + 20, 18, true);
    double x = kMargin, y = top + 34, rowHeight = 0;
    for (const SPicture* picture : rows) {
        const bool big = picture->width >= 400;
        // An 800 x 600 picture shrinks to 200 x 150, while one 10 pixels wide grows to 30.
        const double scale = big ? 0.25 : picture->width <= 12 ? 3 : 1;
        const std::string name = picture->path.substr(picture->path.find_last_of('\\') + 1);
        std::vector<int> sizes = picture->iconSizes;
        std::sort(sizes.begin(), sizes.end());
        // The single 0 makes both loops below run once for a picture that is not an icon.
        if (sizes.empty()) sizes.push_back(0);
        double w = 0, h = 0;
        for (int& size : sizes) {
            // The cap is written back through the reference, so the drawing loop sees it too.
            // Sizes 16, 48 and 256 become 16, 48 and 128, and w adds up to 24 + 56 + 136 = 216.
            size = std::min(size, kLargestIcon);
            w += (size ? size : picture->width * scale) + (size ? 8 : 0);
            h = std::max(h, size ? double(size) : picture->height * scale);
        }
        const double cellW = std::max(w, LabelWidth(cr, name, 11)) + 16;
        const double cellH = h + 34;
        // A cell that would cross the right margin starts a new row below the tallest cell of the
        // current one.
        if (x + cellW > kSheetWidth - kMargin) {
            x = kMargin;
            y += rowHeight + 10;
            rowHeight = 0;
        }
        cairo_new_path(cr);
        RoundedRect(cr, x, y, cellW, cellH, 8);
        SetColour(cr, Hex(0xe6edf4));
        cairo_fill(cr);
        double px = x + 8;
        for (int size : sizes) {
            if (big && picture->path.find("border") != std::string::npos) {
                PlaceholderScene(cr, px, y + 8, picture->width * scale, picture->height * scale);
            }
            if (size) {
                SPicture one = *picture;
                // PaintPicture takes the last size, so a copy holding just this one selects it.
                one.iconSizes = {size};
                // Icons stand on a common bottom line: beside one of 128, an icon of 16 starts 112
                // pixels lower.
                PaintPicture(cr, one, px, y + 8 + h - size, 1);
                px += size + 8;
            } else {
                PaintPicture(cr, *picture, px, y + 8, scale);
            }
        }
        Label(cr, name, x + 8, y + cellH - 9, 11, false);
        x += cellW + 10;
        rowHeight = std::max(rowHeight, cellH);
    }
    return y + rowHeight;
}

double Draw(cairo_t* cr)
{
    double y = kMargin;
    Label(cr, "Tavlora - the shared pictures", kMargin, y + 22, 24, true);
    y += 40;
    Label(cr, "The game screen put together (half size): a round going on, and at its start",
          kMargin, y + 14, 13, false);
    y += 22;
    if (Find("gfx\\interface\\border3.png") && Find("gfx\\interface\\border5.png")) {
        // The first result is dropped because both screens share the same top.
        GameScreen(cr, y, 3);
        y = GameScreen(cr, y, 5) + 16;
    }
    // Keeps the sections in order of first appearance, which the map alone would lose by sorting
    // the titles.
    std::vector<std::string> sections;
    std::map<std::string, std::vector<const SPicture*>> rows;
    for (const SPicture& picture : AllPictures()) {
        if (picture.section.empty()) continue;
        if (!rows.count(picture.section)) sections.push_back(picture.section);
        rows[picture.section].push_back(&picture);
    }
    for (const std::string& section : sections) y = Section(cr, section, rows[section], y) + 18;
    return y;
}

}  // namespace

bool WriteContactSheet(const std::string& output)
{
    // Measure on a scratch surface, then draw at the height the sections took.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, 4000);
    cairo_t* measure = cairo_create(scratch);
    // The layout never asks for the surface's height, so the result holds even when the drawing
    // runs past the scratch surface.
    const int height = static_cast<int>(Draw(measure)) + kMargin;
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height);
    cairo_t* cr = cairo_create(sheet);
    // A new RGB24 surface starts out black, so the background is painted before anything else.
    SetColour(cr, Hex(0xf7f9fb));
    cairo_paint(cr);
    Draw(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, output.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    if (!ok) std::fprintf(stderr, "pictures: could not write %s\n", output.c_str());
    // Cairo allows this only once no cairo objects are in use, so it has to follow the destroy
    // calls above.
    cairo_debug_reset_static_data();  // the labels' font caches, for leak checkers
    return ok;
}

}  // namespace pictures
