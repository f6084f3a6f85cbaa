// The settings screen's pictures of "gfx\settings\": its background, the mark over an option
// that is switched off, and the credits picture the about button shows.
//
// The screen puts its fourteen 60 x 60 buttons in two rows: the first ten at (10 + 80k, 10),
// the other four at (10 + 80k, 90), each with a hover outline a few pixels outside it, and writes
// the tooltip of the button under the pointer centred across the screen at y 170. The
// background holds the buttons on a light shelf along the top with a tab down the left for the
// second row, each button in a shallow seat, and keeps everything below quiet. The credits
// picture is shown over the whole screen with the stop button at (10, 10) and the version
// written in black 12 px text in the bottom right corner.
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "catalogue.h"
#include "lettering.h"
#include "paint.h"
#include "pictograms.h"
#include "scenery.h"

namespace pictures {

namespace {

// --- The shelf the buttons stand on. ---

// The buttons: their corner, the centre of their disc within it and its radius (as the
// buttons' own file draws them).
constexpr double kButtonCentreX = 30, kButtonCentreY = 28.8, kButtonRadius = 27;
constexpr int kFirstRow = 10, kSecondRow = 4;

// The shelf: the first row's strip across the top down to kStripBottom, and the tab under its
// left part down to kTabBottom and across to kTabRight; the top and the sides lie outside the
// screen.
constexpr double kStripBottom = 84, kTabRight = 392, kTabBottom = 162;
constexpr double kShelfCorner = 16, kShelfRim = 5;

// The shelf's outline, inset pixels inside its outer edge (the rim's inner edge for
// inset = kShelfRim). The tab's corner is rounded outwards, the corner where it meets the
// strip inwards.
void ShelfPath(cairo_t* g, double inset)
{
    const double strip = kStripBottom - inset, right = kTabRight - inset,
                 bottom = kTabBottom - inset;
    const double outer = kShelfCorner - inset, inner = kShelfCorner + inset;
    cairo_new_sub_path(g);
    cairo_move_to(g, -20, -20);
    cairo_line_to(g, 820, -20);
    cairo_line_to(g, 820, strip);
    cairo_line_to(g, right + inner, strip);
    cairo_arc_negative(g, right + inner, strip + inner, inner, -M_PI / 2, M_PI);
    cairo_line_to(g, right, bottom - outer);
    cairo_arc(g, right - outer, bottom - outer, outer, 0, M_PI / 2);
    cairo_line_to(g, -20, bottom);
    cairo_close_path(g);
}

// A shallow round seat in the shelf under a button whose corner is at (x, y): a dip with the
// shade of its upper edge inside and a lit lower lip.
void Seat(cairo_t* cr, double x, double y)
{
    const double cx = x + kButtonCentreX, cy = y + kButtonCentreY + 0.6, r = kButtonRadius + 3.5;
    const auto dip = [=](cairo_t* g) { Circle(g, cx, cy, r); };
    cairo_new_path(cr);
    dip(cr);
    SetVertical(cr, cy - r, Hex(0xe6d9bd), cy + r, Hex(0xf1e6cd));
    cairo_fill(cr);
    InnerShadow(cr, dip, 2.2, 0.32);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r + 0.8, M_PI * 0.15, M_PI * 0.85);
    SetColour(cr, Hex(palette::kWhite, 0.85));
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    dip(cr);
    SetColour(cr, WithAlpha(Shade(palette::kSand).dark, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The shelf: a blue rim lit from above, like the program's windows, round a cream body with
// a seat for every button.
void Shelf(cairo_t* cr)
{
    const SShade& frame = Shade(palette::kBlue);
    const auto outer = [](cairo_t* g) { ShelfPath(g, 0); };
    const auto inner = [](cairo_t* g) { ShelfPath(g, kShelfRim); };
    SoftShadow(cr, outer, 0, 4, 8, 0.45);
    ShadedSurface(cr, outer, frame, kStripBottom - 30, kTabBottom, 2);
    cairo_new_path(cr);
    inner(cr);
    SetVertical(cr, 0, Hex(0xfffcf3), kTabBottom, Hex(0xf6ecd6));
    cairo_fill(cr);
    // The lower edge of the body catches a little shade from the rim.
    cairo_new_path(cr);
    inner(cr);
    SetColour(cr, WithAlpha(frame.dark, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The bright lip along the outer edge of the rim.
    cairo_save(cr);
    cairo_new_path(cr);
    ShelfPath(cr, 1.6);
    SetColour(cr, Hex(palette::kWhite, 0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int k = 0; k < kFirstRow; ++k) Seat(cr, 10 + 80 * k, 10);
    for (int k = 0; k < kSecondRow; ++k) Seat(cr, 10 + 80 * k, 90);
}

// --- The quiet landscape below. ---

// A pale sky over soft hills with two trees, all lighter and calmer than the children's
// screens; the far hills start at y 380, well below where the tooltips are written. The
// clouds are the picture's own; the meadow's flowers keep clear of x from quiet.first to
// quiet.second.
void CalmLandscape(cairo_t* cr, std::initializer_list<SCloud> clouds,
                   std::pair<double, double> quiet)
{
    Stops(cr, 0, 440, {{0, 0xbde2f7}, {0.55, 0xdff2fc}, {1, 0xf3faff}});
    cairo_paint(cr);
    // The glow of a sun low on the right.
    SetRadialFade(cr, 668, 318, 10, 668, 318, 190, SColour{1, 0.98, 0.88, 0.55});
    cairo_paint(cr);
    Sun(cr, {668, 318, 19, 26, {0.2, 0.1, 7, 9}});
    for (const SCloud& cloud : clouds) Cloud(cr, cloud, 0.06);
    Hill(cr, {{0, 404}, {170, 386}, {400, 402}, {610, 380}, {800, 396}}, ShadeOf(0xbfe3d2), 380, 2);
    Hill(cr, {{0, 460}, {240, 442}, {500, 458}, {720, 438}, {800, 446}}, ShadeOf(0xaadf86), 438, 2);
    Tree(cr, 728, 470, 0.6, ETree::Young);
    Tree(cr, 92, 520, 0.78, ETree::Garden);
    Hill(cr, {{0, 520}, {280, 508}, {560, 522}, {800, 506}}, ShadeOf(0x9fd872), 506, 2);
    Meadow(cr, 41, 22,
           {.across = {10, 790}, .down = {548, 592}, .path = quiet, .lift = 6, .grow = 0.02});
}

void General(cairo_t* cr, const SCanvas&)
{
    CalmLandscape(cr, {SCloud{104, 262, 0.36}, SCloud{520, 244, 0.3}, SCloud{318, 322, 0.26}},
                  {0, 0});
    Shelf(cr);
}

// --- The mark over an option that is off. ---

// A red ring with a bar across it, over a pale veil that dims the button: the sign every
// adult reads as "not allowed, switched off". Both stay translucent, so the button's colour
// and sign show through and it is still clear which option is off.
void OffMark(cairo_t* cr, const SCanvas&)
{
    const double cx = kButtonCentreX, cy = kButtonCentreY, r = kButtonRadius;
    cairo_new_path(cr);
    Circle(cr, cx, cy, r - 1);
    SetColour(cr, Hex(0xf2f4f7, 0.3));
    cairo_fill(cr);
    const double ring = r - 2.4, width = 4.6;
    const double a = M_PI / 4, bx = std::cos(a) * ring, by = std::sin(a) * ring;
    const auto sign = [&](cairo_t* g) {
        Circle(g, cx, cy, ring);
        cairo_move_to(g, cx - bx, cy - by);
        cairo_line_to(g, cx + bx, cy + by);
    };
    const SShade& red = Shade(palette::kRed);
    // One group, so the ring and the bar do not add up where they cross.
    cairo_push_group(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    sign(cr);
    SetColour(cr, Hex(palette::kWhite));
    cairo_set_line_width(cr, width + 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    sign(cr);
    SetColour(cr, red.dark);
    cairo_set_line_width(cr, width + 1.4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    sign(cr);
    SetColour(cr, red.base);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.86);
}

// --- The credits. ---

// Every word of the credits is set in Liberation Sans, the face the program shows its own
// text in (its "Arial" resolves to it); the package fonts-liberation2, which
// scripts/install-packages.sh installs, brings it. Set in whatever face a machine happens to
// substitute, the picture would differ from machine to machine, so a missing face stops the
// build instead. Pango lays the lines out; it comes with the cairo libraries the tool is
// linked with.
constexpr const char* kFamily = "Liberation Sans";

PangoFontDescription* FontOf(double size, bool bold)
{
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFamily);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    return font;
}

void RequireFamily(PangoContext* context, const PangoFontDescription* font)
{
    PangoFont* loaded = pango_context_load_font(context, font);
    PangoFontDescription* found = loaded ? pango_font_describe(loaded) : nullptr;
    const char* family = found ? pango_font_description_get_family(found) : nullptr;
    const bool right = family != nullptr && std::strcmp(family, kFamily) == 0;
    if (found) pango_font_description_free(found);
    if (loaded) g_object_unref(loaded);
    if (!right) {
        std::fprintf(stderr,
                     "pictures: the credits need the font %s (Debian package fonts-liberation2; "
                     "scripts/install-packages.sh installs it)\n",
                     kFamily);
        std::exit(1);
    }
}

// A line of text in the credits' face, laid out for cr.
PangoLayout* Layout(cairo_t* cr, const char* text, double size, bool bold)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Grey smoothing with light hinting, as the program draws its own text.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(layout);
    PangoFontDescription* font = FontOf(size, bold);
    RequireFamily(pango_layout_get_context(layout), font);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text, -1);
    return layout;
}

double TextWidth(cairo_t* cr, const char* text, double size, bool bold)
{
    PangoLayout* layout = Layout(cr, text, size, bold);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    return width;
}

enum class EAlign { Left, Centre, Right };

// One line of text whose top is at y, starting at x, centred on it or ending there. Returns
// its width.
double Text(cairo_t* cr, const char* text, double x, double y, double size, bool bold,
            SColour colour, EAlign align = EAlign::Left)
{
    PangoLayout* layout = Layout(cr, text, size, bold);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    const double left = align == EAlign::Left     ? x
                        : align == EAlign::Centre ? x - width / 2.0
                                                  : x - width;
    cairo_save(cr);
    cairo_move_to(cr, std::round(left), std::round(y));
    SetColour(cr, colour);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
    return width;
}

// One thing the program is made with: its name, what it does here (may be empty) and its
// licence.
struct SCredit {
    const char* name;
    const char* note;
    const char* licence;
};

constexpr double kRow = 25;          // the height of one line of the lists
constexpr double kNameSize = 14;     // the names, bold
constexpr double kSmallSize = 13;    // the notes and the licences
constexpr double kHeadingSize = 17;  // the headings, bold
constexpr double kLeastGap = 12;     // between a line's note and its licence

// A heading with a small coloured button before it, then one line per credit: the name and
// its note on the left, the licence at the right end of the column, a fine rule between the
// lines. Returns the y under the last line. A line too long for its column stops the build,
// so that a changed credit cannot run into its licence unseen.
double Group(cairo_t* cr, double x, double right, double y, uint32_t colour, const Pictogram& sign,
             const char* heading, std::initializer_list<SCredit> credits)
{
    const SShade& shade = Shade(colour);
    RoundButton(cr, x + 11, y + 10, 11, shade, sign);
    Text(cr, heading, x + 30, y, kHeadingSize, true, shade.dark);
    y += 30;
    bool first = true;
    for (const SCredit& credit : credits) {
        const double name = TextWidth(cr, credit.name, kNameSize, true);
        const double note = *credit.note ? 5 + TextWidth(cr, credit.note, kSmallSize, false) : 0;
        const double licence = TextWidth(cr, credit.licence, kSmallSize, false);
        if (name + note + kLeastGap + licence > right - x) {
            std::fprintf(stderr,
                         "pictures: the credit \"%s\" is too long for its column (%.0f of %.0f)\n",
                         credit.name, name + note + kLeastGap + licence, right - x);
            std::exit(1);
        }
        if (!first) Line(cr, x, y - 0.5, right, y - 0.5, Hex(0xeadfc6), 1);
        first = false;
        Text(cr, credit.name, x, y + 5, kNameSize, true, Hex(palette::kInk));
        if (*credit.note) {
            Text(cr, credit.note, x + name + 5, y + 6, kSmallSize, false, Hex(palette::kSlate));
        }
        Text(cr, credit.licence, right, y + 6, kSmallSize, false, Hex(palette::kSlate),
             EAlign::Right);
        y += kRow;
    }
    return y;
}

// The seat of the stop button, which the screen draws over the credits at (10, 10): the
// corner of the same shelf as on the settings screen.
void StopCorner(cairo_t* cr)
{
    const SShade& frame = Shade(palette::kBlue);
    const auto outer = [](cairo_t* g) { RoundedRect(g, -30, -30, 114, 114, 20); };
    const auto inner = [](cairo_t* g) {
        RoundedRect(g, -30, -30, 114 - kShelfRim, 114 - kShelfRim, 20 - kShelfRim);
    };
    SoftShadow(cr, outer, 0, 4, 8, 0.45);
    ShadedSurface(cr, outer, frame, 40, 84, 2);
    cairo_new_path(cr);
    inner(cr);
    SetVertical(cr, 0, Hex(0xf3f9fe), 84, Hex(0xdcebf8));
    cairo_fill(cr);
    cairo_new_path(cr);
    inner(cr);
    SetColour(cr, WithAlpha(frame.dark, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Seat(cr, 10, 10);
}

void Credits(cairo_t* cr, const SCanvas&)
{
    CalmLandscape(cr, {SCloud{676, 58, 0.34}, SCloud{150, 118, 0.22}}, {600, 800});
    // The bottom right corner, where the version is written in black, lies in the sun.
    SetRadialFade(cr, 770, 596, 20, 770, 596, 150, SColour{1, 0.99, 0.9, 0.95});
    cairo_paint(cr);
    StopCorner(cr);

    // The name as on the logo, and what the program is.
    SLetterStyle style;
    style.size = 36;
    style.colours = {ShadeOf(palette::kRed),   ShadeOf(palette::kOrange), ShadeOf(0xf2b705),
                     ShadeOf(palette::kGreen), ShadeOf(palette::kTeal),   ShadeOf(palette::kPurple),
                     ShadeOf(palette::kPink)};
    const std::string name = "Tavlora";
    DrawWord(cr, name, 400 - WordWidth(name, style) / 2, 78, style);
    Text(cr, "Working-memory training for children", 400, 96, 19, false, Hex(palette::kInk),
         EAlign::Centre);

    // The lists on a cream sheet in a window panel.
    const double px = 32, py = 134, pw = 736, ph = 398;
    Panel(cr, px, py, pw, ph);
    Sheet(cr, px + 12, py + 12, pw - 24, ph - 24, 12);
    const double left = px + 32, middle = 400, right = px + pw - 32, top = py + 34;
    Group(cr, left, middle - 22, top, palette::kPurple, picto::Gear, "Built with",
          {{"SDL2", "", "zlib licence"},
           {"SDL2_image", "", "zlib licence"},
           {"SDL2_mixer", "", "zlib licence"},
           {"cairo", "", "LGPL 2.1 or MPL 1.1"},
           {"Pango", "", "LGPL 2.1 or later"},
           {"GLib", "", "LGPL 2.1 or later"},
           {"GTK", "", "LGPL 2.1 or later"},
           {"libsodium", "", "ISC licence"},
           {"Liberation", "fonts", "SIL Open Font Licence 1.1"}});
    const double below =
        Group(cr, middle + 22, right, top, palette::kOrange, picto::Star, "Pictures made with",
              {{"cairo", "in Tavlora's picture tool", "LGPL 2.1 or MPL 1.1"},
               {"ImageMagick", "", "ImageMagick licence"}});
    Group(cr, middle + 22, right, below + 20, palette::kTeal, picto::Notes,
          "Music and speech made with",
          {{"FluidSynth", "", "LGPL 2.1 or later"},
           {"Fluid R3 GM", "sound font", "MIT licence"},
           {"Festival", "English voice", "BSD-style licences"},
           {"eSpeak NG", "Swedish voice", "GPL 3 or later"},
           {"SoX", "", "GPL 2 or later"},
           {"LAME", "", "LGPL 2 or later"}});
    // A fine rule between the columns.
    Line(cr, middle, top + 4, middle, top + 260, Hex(0xe2d9c2), 1);
    Text(cr, "Every picture, tune, sound and spoken word was made from Tavlora's own sources.", 400,
         py + ph - 50, 13, false, Hex(palette::kSlate), EAlign::Centre);
}

const CPictureTable kSettings(__FILE__, "",
                              {
                                  Picture("gfx\\settings\\general.jpg", 800, 600, General),
                                  Picture("gfx\\settings\\offbtn.png", 60, 60, OffMark),
                                  Picture("gfx\\settings\\credits.jpg", 800, 600, Credits),
                              });

}  // namespace

}  // namespace pictures
