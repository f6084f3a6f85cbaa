// The pictures of the profile screens: "gfx\login\" (the window where a child picks a
// profile, its password panel, the selection bar, the profile pictures and the quit and export
// buttons) and "gfx\newprofile\" (the panel where a new profile is made and its option
// buttons). The screens lay a black or left-over background under these windows and centre
// each one, so every window is a panel of its own: rounded, with its shadow, transparent
// outside its corners. The screens give many of their buttons only a hit area, so those
// buttons are drawn into the panels exactly where the hit areas lie, and the places where the
// program writes names, prompts and captions in black are light, plain sheets.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "catalogue.h"
#include "paint.h"
#include "pictograms.h"

namespace pictures {

namespace {

// The login window: five profile rows of 60 pixels from y 35 with the picture at x 35, the
// five action buttons in a column at x 309, 69 pixels apart, the page buttons under the list
// and the room for the quit and export buttons the screen lays on the panel.
constexpr int kWindowWidth = 396;
constexpr int kWindowHeight = 420;
constexpr int kRows = 5;
constexpr double kRowTop = 35, kRowStep = 60;
constexpr double kActionX = 309, kActionY = 20, kActionStep = 69, kActionSize = 55;
constexpr double kPageUpX = 110, kPageDownX = 162, kPageY = 355, kPageSize = 31;
constexpr double kQuitX = 28, kExportX = 248, kSmallY = 357, kSmallSize = 40;

// The password panel: the prompt and the entry field from x 70, the back and OK hit areas.
constexpr int kPasswordWidth = 404;
constexpr int kPasswordHeight = 134;
constexpr double kPasswordBackX = 260, kPasswordOkX = 325, kPasswordButtonY = 45;
constexpr double kPasswordButtonWidth = 55, kPasswordButtonHeight = 60;

// The new-profile panel: captions and entry fields at the top, three rows of option buttons
// below, back and OK in the bottom right corner.
constexpr int kNewProfileWidth = 404;
constexpr int kNewProfileHeight = 311;
constexpr double kNewBackX = 270, kNewOkX = 330, kNewButtonY = 230, kNewButtonSize = 55;

// What a profile picture shows.
enum EPerson { kBoy = 0, kGirl = 1, kNobody = 2 };

constexpr uint32_t kSkin = 0xf8cfa6;
constexpr uint32_t kBoyHair = 0x7a4a26;
constexpr uint32_t kGirlHair = 0xc4662f;

// --- The white signs of this screen's buttons, in the unit box of the pictograms. ---

// A person with a plus beside the shoulder: a new profile.
void PersonPlus(cairo_t* cr)
{
    Circle(cr, -0.24, -0.44, 0.34);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, -0.24, 0.84, 0.66, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_fill(cr);
    const double px = 0.5, py = 0.4;
    Cut(cr, [&] {
        Circle(cr, px, py, 0.5);
        cairo_fill(cr);
    });
    RoundedRect(cr, px - 0.4, py - 0.12, 0.8, 0.24, 0.1);
    RoundedRect(cr, px - 0.12, py - 0.4, 0.24, 0.8, 0.1);
    cairo_fill(cr);
}

// A waste bin with its lid and handle: delete the profile.
void Bin(cairo_t* cr)
{
    RoundedRect(cr, -0.74, -0.64, 1.48, 0.22, 0.1);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.22, -0.6);
    cairo_line_to(cr, -0.22, -0.8);
    cairo_line_to(cr, 0.22, -0.8);
    cairo_line_to(cr, 0.22, -0.6);
    StrokeWidth(cr, 0.13);
    Polygon(cr, {{-0.58, -0.32}, {0.58, -0.32}, {0.46, 0.86}, {-0.46, 0.86}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.1);
    Cut(cr, [&] {
        for (const double x : {-0.24, 0.0, 0.24}) {
            cairo_move_to(cr, x * 1.02, -0.12);
            cairo_line_to(cr, x * 0.9, 0.64);
        }
        StrokeWidth(cr, 0.12);
    });
}

// A little framed picture of hills and a sun: change the profile's picture.
void FramedPicture(cairo_t* cr)
{
    RoundedRect(cr, -0.92, -0.74, 1.84, 1.48, 0.16);
    cairo_fill(cr);
    Cut(cr, [&] {
        RoundedRect(cr, -0.72, -0.54, 1.44, 1.08, 0.06);
        cairo_fill(cr);
    });
    Polygon(cr, {{-0.72, 0.56}, {-0.26, -0.08}, {0.04, 0.26}, {0.32, -0.02}, {0.72, 0.56}});
    cairo_fill(cr);
    Circle(cr, 0.36, -0.26, 0.14);
    cairo_fill(cr);
}

// Three dots in a row with an arrow under them: a row of things to remember, the digit test.
void DotsArrow(cairo_t* cr)
{
    for (const double x : {-0.6, 0.0, 0.6}) Circle(cr, x, -0.36, 0.23);
    cairo_fill(cr);
    cairo_move_to(cr, -0.72, 0.46);
    cairo_line_to(cr, 0.36, 0.46);
    StrokeWidth(cr, 0.22);
    Polygon(cr, {{0.3, 0.14}, {0.86, 0.46}, {0.3, 0.78}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.12);
}

// The power sign: quit the program.
void Power(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0.06, 0.66, -58 * M_PI / 180, 238 * M_PI / 180);
    StrokeWidth(cr, 0.24);
    cairo_move_to(cr, 0, -0.88);
    cairo_line_to(cr, 0, -0.12);
    StrokeWidth(cr, 0.26);
}

// A folder with an arrow rising out of it: write the profiles out to a file.
void FolderOut(cairo_t* cr)
{
    RoundedRect(cr, -0.92, -0.18, 0.74, 0.3, 0.1);
    RoundedRect(cr, -0.92, -0.06, 1.84, 0.94, 0.14);
    cairo_fill(cr);
    const auto arrow = [&] {
        cairo_new_path(cr);
        Polygon(cr, {{-0.1, 0.52},
                     {-0.1, -0.36},
                     {-0.42, -0.36},
                     {0.12, -0.94},
                     {0.66, -0.36},
                     {0.34, -0.36},
                     {0.34, 0.52}});
    };
    Cut(cr, [&] {
        arrow();
        cairo_fill_preserve(cr);
        StrokeWidth(cr, 0.34);
    });
    arrow();
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.06);
}

// A rounded triangle pointing up or down: the page buttons.
void PageUp(cairo_t* cr)
{
    Polygon(cr, {{0, -0.62}, {0.74, 0.46}, {-0.74, 0.46}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.26);
}

void PageDown(cairo_t* cr)
{
    Polygon(cr, {{0, 0.62}, {0.74, -0.46}, {-0.74, -0.46}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.26);
}

// The fat arrow pointing left: back.
void ArrowLeft(cairo_t* cr)
{
    cairo_scale(cr, -1, 1);
    picto::ArrowRight(cr);
}

// A bold tick: OK.
void Tick(cairo_t* cr)
{
    cairo_move_to(cr, -0.62, 0.02);
    cairo_line_to(cr, -0.18, 0.46);
    cairo_line_to(cr, 0.64, -0.5);
    StrokeWidth(cr, 0.32);
}

// --- Panels and their parts. ---

// A round button of the program's style filling the box (x, y, size, size), with the room at
// its foot for its shadow, as the shared buttons are drawn.
void BoxButton(cairo_t* cr, double x, double y, double size, const SShade& shade,
               const Pictogram& sign)
{
    const double r = size * 0.45;
    RoundButton(cr, x + size / 2, y + r + size * 0.03, r, shade, sign);
}

// A recess of the panel in a deeper blue: the seat of a group of buttons.
void Recess(cairo_t* cr, const PathFn& path)
{
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, Hex(0xbcd8ef));
    cairo_fill(cr);
    InnerShadow(cr, path, 2, 0.32);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, WithAlpha(Shade(palette::kBlue).dark, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// --- Profile pictures. ---

// Eyes with a glint, rosy cheeks and a smile, on a head of radius 1 round the origin.
void Features(cairo_t* cr, double px)
{
    for (const double side : {-1.0, 1.0}) {
        Ellipse(cr, side * 0.33, 0.1, 0.11, 0.14);
        SetColour(cr, Hex(palette::kInk));
        cairo_fill(cr);
        Circle(cr, side * 0.33 + 0.04, 0.05, 0.04);
        SetColour(cr, Hex(palette::kWhite));
        cairo_fill(cr);
        Circle(cr, side * 0.56, 0.4, 0.16);
        SetColour(cr, Hex(palette::kPink, 0.35));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0.3, 0.3, 0.22 * M_PI, 0.78 * M_PI);
    SetColour(cr, Hex(0x9a4a3a));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, std::max(0.09, 1.2 * px));
}

// A child (or, for kNobody, a plain smiling figure) from the chest up: head of radius s
// pixels round (cx, cy), shoulders below it. The caller clips it to its badge or tile.
void Portrait(cairo_t* cr, double cx, double cy, double s, EPerson person)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    const double px = 1 / s;  // one pixel in head units
    const double outline = 1.3 * px;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    if (person == kNobody) {
        const SShade& figure = Shade(0x9db2cc);
        ShadedSurface(
            cr, [](cairo_t* g) { Ellipse(g, 0, 2.2, 1.55, 1.1); }, figure, 1.1, 3.2, outline);
        ShadedSurface(
            cr, [](cairo_t* g) { Circle(g, 0, 0, 0.92); }, figure, -0.92, 0.92, outline);
        for (const double side : {-1.0, 1.0}) Circle(cr, side * 0.32, -0.02, 0.12);
        SetColour(cr, figure.dark);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0.2, 0.34, 0.2 * M_PI, 0.8 * M_PI);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        StrokeWidth(cr, std::max(0.11, 1.4 * px));
        cairo_restore(cr);
        return;
    }

    const bool girl = person == kGirl;
    const SShade& skin = Shade(kSkin);
    const SShade& hair = Shade(girl ? kGirlHair : kBoyHair);
    // The shirt and the neck.
    ShadedSurface(
        cr, [](cairo_t* g) { Ellipse(g, 0, 2.2, 1.6, 1.15); },
        Shade(girl ? palette::kPink : palette::kBlue), 1.05, 3.3, outline);
    ShadedSurface(
        cr, [](cairo_t* g) { RoundedRect(g, -0.3, 0.6, 0.6, 0.62, 0.2); }, skin, 0.6, 1.2, outline);
    if (girl) {
        // Two bunches of hair at the sides, tied with pink bows.
        for (const double side : {-1.0, 1.0}) {
            ShadedSurface(
                cr, [=](cairo_t* g) { Ellipse(g, side * 1.06, 0.34, 0.36, 0.46); }, hair, -0.1, 0.8,
                outline);
        }
    }
    for (const double side : {-1.0, 1.0}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { Circle(g, side * 0.9, 0.14, 0.2); }, skin, -0.06, 0.34, outline);
    }
    ShadedSurface(
        cr, [](cairo_t* g) { Ellipse(g, 0, 0.02, 0.9, 0.96); }, skin, -0.9, 0.98, outline);
    if (girl) {
        // A rounded fringe parted to one side, the hair framing the face.
        ShadedSurface(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, -0.96, 0.32);
                cairo_curve_to(g, -1.12, -0.8, -0.5, -1.16, 0.02, -1.12);
                cairo_curve_to(g, 0.62, -1.1, 1.12, -0.78, 0.96, 0.32);
                cairo_curve_to(g, 0.86, -0.12, 0.72, -0.38, 0.5, -0.5);
                cairo_curve_to(g, 0.2, -0.3, -0.2, -0.3, -0.42, -0.58);
                cairo_curve_to(g, -0.62, -0.36, -0.84, -0.12, -0.96, 0.32);
                cairo_close_path(g);
            },
            hair, -1.12, 0.3, outline);
        for (const double side : {-1.0, 1.0}) {
            const double bx = side * 0.88, by = -0.24;
            ShadedSurface(
                cr,
                [=](cairo_t* g) {
                    Polygon(g, {{bx, by},
                                {bx - 0.3, by - 0.22},
                                {bx - 0.3, by + 0.22},
                                {bx, by},
                                {bx + 0.3, by - 0.22},
                                {bx + 0.3, by + 0.22}});
                    Circle(g, bx, by, 0.1);
                },
                Shade(palette::kPink), by - 0.22, by + 0.22, outline);
        }
    } else {
        // Short hair with a spiky fringe.
        ShadedSurface(
            cr,
            [](cairo_t* g) {
                cairo_move_to(g, -0.95, 0.08);
                cairo_curve_to(g, -1.04, -0.86, -0.44, -1.16, 0.06, -1.12);
                cairo_curve_to(g, 0.66, -1.1, 1.06, -0.74, 0.95, 0.08);
                cairo_line_to(g, 0.8, -0.3);
                cairo_line_to(g, 0.56, -0.4);
                cairo_line_to(g, 0.4, -0.28);
                cairo_line_to(g, 0.16, -0.48);
                cairo_line_to(g, -0.06, -0.32);
                cairo_line_to(g, -0.32, -0.5);
                cairo_line_to(g, -0.52, -0.32);
                cairo_line_to(g, -0.78, -0.36);
                cairo_close_path(g);
            },
            hair, -1.12, 0.1, outline);
    }
    // The sheen of the hair.
    cairo_new_path(cr);
    cairo_arc(cr, -0.1, -0.3, 0.68, 1.2 * M_PI, 1.5 * M_PI);
    SetColour(cr, Hex(palette::kWhite, 0.35));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, std::max(0.1, 1.5 * px));
    Features(cr, px);
    cairo_restore(cr);
}

// The backdrop of each portrait: sky for the boy, rose for the girl, mint for the figure.
uint32_t Backdrop(EPerson person)
{
    switch (person) {
        case kBoy:
            return 0xbfe3f7;
        case kGirl:
            return 0xfbd3e3;
        case kNobody:
            break;
    }
    return 0xd3eedb;
}

// A profile picture: the portrait in a round badge with its rim and a soft shadow.
void Badge(cairo_t* cr, const SCanvas& c)
{
    const auto person = static_cast<EPerson>(c.param);
    const double cx = c.width / 2.0, r = c.width * 0.45, cy = r + c.width * 0.03;
    const auto disc = [=](cairo_t* g) { Circle(g, cx, cy, r); };
    const SShade& back = Shade(Backdrop(person));
    SoftShadow(cr, disc, 0, r * 0.08, r * 0.16, 0.4);
    cairo_new_path(cr);
    disc(cr);
    SetVertical(cr, cy - r, back.light, cy + r, back.base);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    disc(cr);
    cairo_clip(cr);
    Portrait(cr, cx, cy - r * 0.1, r * 0.55, person);
    cairo_restore(cr);
    Gloss(cr, disc, cx - r * 0.75, cy - r * 0.95, r * 1.5, r * 0.8, 0.3);
    cairo_new_path(cr);
    disc(cr);
    SetColour(cr, back.dark);
    StrokeWidth(cr, std::max(1.5, r * 0.08));
}

// --- The login window and its parts. ---

void LoginWindow(cairo_t* cr, const SCanvas& c)
{
    Panel(cr, 6, 3, c.width - 12, c.height - 14);
    // The list of profiles: a cream sheet under the five rows, with faint rules between them.
    Sheet(cr, 15, 16, 283, 329, 14);
    cairo_new_path(cr);
    for (int k = 1; k < kRows; ++k) {
        const double y = kRowTop + kRowStep * k - 5.5;
        cairo_move_to(cr, 30, y);
        cairo_line_to(cr, 282, y);
    }
    SetColour(cr, Hex(0xeadcbc, 0.8));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 1);

    // The column of actions in its recess: start, new, delete, picture, the digit test.
    Recess(cr, [](cairo_t* g) {
        RoundedRect(g, kActionX - 7, kActionY - 7, kActionSize + 14,
                    kActionStep * (kRows - 1) + kActionSize + 12, 20);
    });
    const Pictogram signs[kRows] = {picto::Play, PersonPlus, Bin, FramedPicture, DotsArrow};
    const uint32_t colours[kRows] = {palette::kGreen, palette::kPurple, palette::kRed,
                                     palette::kBlue, palette::kOrange};
    for (int k = 0; k < kRows; ++k) {
        BoxButton(cr, kActionX, kActionY + kActionStep * k, kActionSize, Shade(colours[k]),
                  signs[k]);
    }

    // The page buttons in a pill-shaped seat, and the round seats of the quit and export
    // buttons the screen lays on the panel.
    Recess(cr, [](cairo_t* g) {
        RoundedRect(g, kPageUpX - 6, kPageY - 4, kPageDownX - kPageUpX + kPageSize + 12,
                    kPageSize + 9, 20);
    });
    for (const double x : {kQuitX, kExportX}) {
        Recess(cr, [=](cairo_t* g) {
            Circle(g, x + kSmallSize / 2, kSmallY + kSmallSize * 0.48, kSmallSize / 2 + 3);
        });
    }
    BoxButton(cr, kPageUpX, kPageY, kPageSize, Shade(palette::kPurple), PageUp);
    BoxButton(cr, kPageDownX, kPageY, kPageSize, Shade(palette::kPurple), PageDown);
}

void Quit(cairo_t* cr, const SCanvas& c)
{
    BoxButton(cr, 0, 0, c.width, Shade(palette::kRed), Power);
}

void Export(cairo_t* cr, const SCanvas& c)
{
    BoxButton(cr, 0, 0, c.width, Shade(palette::kBlue), FolderOut);
}

// The bar behind the chosen profile's row: sunny yellow, but see-through, so the name the
// program writes on it stays black on light.
void Selected(cairo_t* cr, const SCanvas& c)
{
    const double x = 1, y = 1, w = c.width - 2.0, h = c.height - 2.0;
    const auto bar = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, 15); };
    const SShade& yellow = Shade(palette::kYellow);
    cairo_new_path(cr);
    bar(cr);
    SetVertical(cr, y, WithAlpha(yellow.light, 0.55), y + h, WithAlpha(yellow.base, 0.5));
    cairo_fill(cr);
    Gloss(cr, bar, x + 8, y + 1, w - 16, h * 0.5, 0.25);
    cairo_new_path(cr);
    bar(cr);
    SetColour(cr, WithAlpha(Mix(yellow.base, yellow.dark, 0.6), 0.9));
    StrokeWidth(cr, 1.6);
}

// A padlock: the profile is kept by a password.
void Padlock(cairo_t* cr, double cx, double cy)
{
    const SShade& steel = Shade(0xaab6c6);
    const SShade& brass = Shade(palette::kYellow);
    const auto shackle = [=](cairo_t* g) {
        cairo_new_path(g);
        cairo_arc(g, cx, cy - 9, 12, M_PI, 2 * M_PI);
        cairo_line_to(g, cx + 12, cy + 2);
    };
    cairo_save(cr);
    shackle(cr);
    cairo_move_to(cr, cx - 12, cy - 9);
    cairo_line_to(cr, cx - 12, cy + 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, steel.dark);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    SetColour(cr, steel.light);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    const auto body = [=](cairo_t* g) { RoundedRect(g, cx - 19, cy - 3, 38, 32, 8); };
    SoftShadow(cr, body, 0, 2.5, 4, 0.4);
    ShadedSurface(cr, body, brass, cy - 3, cy + 29, 2);
    Gloss(cr, body, cx - 16, cy - 2, 32, 14, 0.45);
    // The keyhole.
    cairo_new_path(cr);
    Circle(cr, cx, cy + 10, 4.2);
    Polygon(cr,
            {{cx - 2.6, cy + 11}, {cx + 2.6, cy + 11}, {cx + 3.2, cy + 21}, {cx - 3.2, cy + 21}});
    SetColour(cr, brass.dark);
    cairo_fill(cr);
}

void Password(cairo_t* cr, const SCanvas& c)
{
    Panel(cr, 6, 3, c.width - 12, c.height - 14);
    Padlock(cr, 36, 58);
    Sheet(cr, 62, 32, 192, 70, 12);
    const double size = kPasswordButtonWidth;
    const double y = kPasswordButtonY + (kPasswordButtonHeight - size) / 2;
    BoxButton(cr, kPasswordBackX, y, size, Shade(palette::kOrange), ArrowLeft);
    BoxButton(cr, kPasswordOkX, y, size, Shade(palette::kGreen), Tick);
}

// --- The new-profile panel and its option buttons. ---

// A faint plate behind a row of option buttons.
void Plate(cairo_t* cr, double x, double y, double w, double h)
{
    const auto path = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, 14); };
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, Hex(palette::kWhite, 0.4));
    cairo_fill_preserve(cr);
    SetColour(cr, WithAlpha(Shade(palette::kBlue).dark, 0.25));
    StrokeWidth(cr, 1);
}

void NewProfile(cairo_t* cr, const SCanvas& c)
{
    Panel(cr, 5, 3, c.width - 11, c.height - 14);
    // Captions, entry fields and the tooltip line.
    Sheet(cr, 11, 11, 378, 85, 12);
    // The rows of options: boy or girl and the weeks, the level, the rounds per day.
    Plate(cr, 12, 98, 131, 64);
    Plate(cr, 207, 98, 181, 59);
    Plate(cr, 12, 163, 196, 64);
    Plate(cr, 12, 228, 196, 64);
    BoxButton(cr, kNewBackX, kNewButtonY, kNewButtonSize, Shade(palette::kOrange), ArrowLeft);
    BoxButton(cr, kNewOkX, kNewButtonY, kNewButtonSize, Shade(palette::kGreen), Tick);
}

// Draws into a surface of its own and returns it pale and greyed: an option not chosen.
void Muted(cairo_t* cr, const SCanvas& c, const std::function<void(cairo_t*)>& draw)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height);
    cairo_t* own = cairo_create(surface);
    draw(own);
    cairo_destroy(own);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < c.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < c.width; ++x) {
            const uint32_t p = row[x];
            const double a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            const double grey = 0.3 * r + 0.59 * g + 0.11 * b;
            // Mostly grey, lifted towards white (premultiplied: white is the alpha itself).
            const auto calm = [&](double v) {
                const double muted = v + (grey - v) * 0.7;
                return static_cast<uint32_t>(std::lround(muted + (a - muted) * 0.3));
            };
            row[x] = (p & 0xff000000u) | calm(r) << 16 | calm(g) << 8 | calm(b);
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

struct STile {
    double x, y, w, h, radius;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

STile TileOf(const SCanvas& c)
{
    const double margin = c.width * 0.09;
    const double w = c.width - 2 * margin;
    return {margin, margin * 0.8, w, w, w * 0.26};
}

// An option button: a rounded tile with its picture. Frame 0 (not chosen) is a pale grey-blue
// tile with the picture faded; frame 1 (chosen) a bright tile in a golden ring with a halo.
void OptionTile(cairo_t* cr, const SCanvas& c,
                const std::function<void(cairo_t*, const STile&)>& picture)
{
    const STile t = TileOf(c);
    const auto tile = [=](cairo_t* g) { RoundedRect(g, t.x, t.y, t.w, t.h, t.radius); };
    const auto inside = [=](cairo_t* g) {
        RoundedRect(g, t.x + 2, t.y + 2, t.w - 4, t.h - 4, t.radius - 2);
    };
    const bool chosen = c.frame == 1;
    if (chosen) {
        for (int pass = 0; pass < 2; ++pass) {
            SoftGlow(
                cr,
                [=](cairo_t* g) {
                    RoundedRect(g, t.x - 2, t.y - 2, t.w + 4, t.h + 4, t.radius + 2);
                },
                0, 0, c.width * 0.08, Hex(0xfff176));
        }
    } else {
        SoftShadow(cr, tile, 0, 1.5, 3, 0.32);
    }
    ShadedSurface(cr, tile, Shade(chosen ? 0xfffbea : 0xe3eaf1), t.y, t.y + t.h, 0);
    const auto content = [&](cairo_t* g) {
        cairo_save(g);
        cairo_new_path(g);
        inside(g);
        cairo_clip(g);
        picture(g, t);
        cairo_restore(g);
    };
    if (chosen) {
        content(cr);
    } else {
        Muted(cr, c, content);
    }
    Gloss(cr, tile, t.x + 3, t.y + 1, t.w - 6, t.h * 0.45, 0.35);
    cairo_new_path(cr);
    tile(cr);
    if (chosen) {
        SetColour(cr, Shade(palette::kYellow).dark);
        StrokeWidth(cr, 4);
        cairo_new_path(cr);
        tile(cr);
        SetColour(cr, Hex(palette::kYellow));
        StrokeWidth(cr, 2.2);
    } else {
        SetColour(cr, Shade(0xc2cad6).dark);
        StrokeWidth(cr, 1.5);
    }
}

void PortraitOption(cairo_t* cr, const SCanvas& c)
{
    OptionTile(cr, c, [&](cairo_t* g, const STile& t) {
        const SShade& back = Shade(Backdrop(static_cast<EPerson>(c.param)));
        cairo_new_path(g);
        cairo_rectangle(g, t.x, t.y, t.w, t.h);
        SetVertical(g, t.y, WithAlpha(back.light, 0.6), t.y + t.h, WithAlpha(back.base, 0.8));
        cairo_fill(g);
        Portrait(g, t.cx(), t.cy() - t.h * 0.07, t.w * 0.29, static_cast<EPerson>(c.param));
    });
}

// The level: one, two or three stars (c.param).
void LevelOption(cairo_t* cr, const SCanvas& c)
{
    OptionTile(cr, c, [&](cairo_t* g, const STile& t) {
        const int stars = std::clamp(c.param, 1, 3);
        const double r = stars == 1 ? 15 : stars == 2 ? 10.5 : 8.6;
        const double step = stars == 2 ? 20 : 14;
        for (int i = 0; i < stars; ++i) {
            const double offset = i - (stars - 1) / 2.0;
            const double x = t.cx() + offset * step;
            // Three stars stand in an arc, the middle one highest.
            const double y = t.cy() + 1 + (stars == 3 ? std::abs(offset) * 6 - 3 : 0);
            const auto star = [=](cairo_t* s) { StarPath(s, x, y, r, r * 0.47, 5); };
            SoftShadow(g, star, 0, 1.2, 2, 0.3);
            ShadedSurface(g, star, Shade(palette::kYellow), y - r, y + r, 1.4);
            Gloss(g, star, x - r, y - r, r * 2, r, 0.4);
        }
    });
}

// The rounds per day: as many green lamps as rounds (c.param), in two rows.
void RoundsOption(cairo_t* cr, const SCanvas& c)
{
    OptionTile(cr, c, [&](cairo_t* g, const STile& t) {
        const int count = std::clamp(c.param, 1, 10);
        const int top = (count + 1) / 2;
        const SShade& green = Shade(palette::kGreen);
        for (int i = 0; i < count; ++i) {
            const int row = i < top ? 0 : 1;
            const int inRow = row == 0 ? top : count - top;
            const int place = row == 0 ? i : i - top;
            const double x = t.cx() + (place - (inRow - 1) / 2.0) * 8.5;
            const double y = t.cy() + (row == 0 ? -5.5 : 5.5);
            const auto lamp = [=](cairo_t* s) { Circle(s, x, y, 3.5); };
            SoftShadow(g, lamp, 0, 0.8, 1.4, 0.3);
            ShadedSurface(g, lamp, green, y - 3.5, y + 3.5, 1.1);
            cairo_new_path(g);
            Circle(g, x - 1.1, y - 1.3, 1.1);
            SetColour(g, Hex(palette::kWhite, 0.8));
            cairo_fill(g);
        }
    });
}

// The weeks of training: a calendar page with as many rows of days as weeks (c.param).
void WeeksOption(cairo_t* cr, const SCanvas& c)
{
    OptionTile(cr, c, [&](cairo_t* g, const STile& t) {
        const int weeks = std::clamp(c.param, 1, 5);
        const double w = 36, h = 37, x = std::round(t.cx() - w / 2), y = std::round(t.cy() - h / 2);
        const auto page = [=](cairo_t* s) { RoundedRect(s, x, y, w, h, 4); };
        SoftShadow(g, page, 0, 1.5, 2.5, 0.35);
        ShadedSurface(g, page, Shade(palette::kWhite), y, y + h, 1.3);
        // The red band at the top with the rings that bind the pages.
        const auto band = [=](cairo_t* s) {
            cairo_new_sub_path(s);
            cairo_arc(s, x + w - 4, y + 4, 4, -M_PI / 2, 0);
            cairo_line_to(s, x + w, y + 9);
            cairo_line_to(s, x, y + 9);
            cairo_arc(s, x + 4, y + 4, 4, M_PI, 3 * M_PI / 2);
            cairo_close_path(s);
        };
        ShadedSurface(g, band, Shade(palette::kRed), y, y + 9, 1.3);
        for (const double rx : {x + 9, x + w - 9}) {
            cairo_new_path(g);
            RoundedRect(g, rx - 1.5, y - 3, 3, 7, 1.5);
            SetColour(g, Shade(palette::kSlate).light);
            cairo_fill_preserve(g);
            SetColour(g, Shade(palette::kSlate).dark);
            StrokeWidth(g, 0.9);
        }
        const double cell = 4, gap = 1, left = x + (w - 7 * cell - 6 * gap) / 2;
        cairo_new_path(g);
        for (int row = 0; row < weeks; ++row) {
            for (int day = 0; day < 7; ++day) {
                RoundedRect(g, left + day * (cell + gap), y + 11 + row * (cell + gap), cell, cell,
                            0.8);
            }
        }
        SetColour(g, Shade(palette::kBlue).light);
        cairo_fill(g);
    });
}

// The screens centre the three panels; every other picture is placed by them at the
// coordinates above. c.param tells the variants of one drawing apart.
const CPictureTable kLogin(
    __FILE__, "",
    {
        Picture("gfx\\login\\window.png", kWindowWidth, kWindowHeight, LoginWindow),
        Picture("gfx\\login\\end.png", 40, 40, Quit),
        Picture("gfx\\login\\saveas.png", 40, 40, Export),
        Picture("gfx\\login\\selected.png", 270, 54, Selected),
        Picture("gfx\\login\\boy.png", 50, 50, Badge, kBoy),
        Picture("gfx\\login\\girl.png", 50, 50, Badge, kGirl),
        Picture("gfx\\login\\default.png", 50, 50, Badge, kNobody),
        Picture("gfx\\login\\password.png", kPasswordWidth, kPasswordHeight, Password),
        Picture("gfx\\newprofile\\background.png", kNewProfileWidth, kNewProfileHeight, NewProfile),
        Frames("gfx\\newprofile\\boybtn#.png", 2, 60, 60, PortraitOption, kBoy),
        Frames("gfx\\newprofile\\girlbtn#.png", 2, 60, 60, PortraitOption, kGirl),
        Frames("gfx\\newprofile\\3weeks#.png", 2, 55, 55, WeeksOption, 3),
        Frames("gfx\\newprofile\\4weeks#.png", 2, 55, 55, WeeksOption, 4),
        Frames("gfx\\newprofile\\5weeks#.png", 2, 55, 55, WeeksOption, 5),
        Frames("gfx\\newprofile\\lev1btn#.png", 2, 60, 60, LevelOption, 1),
        Frames("gfx\\newprofile\\lev2btn#.png", 2, 60, 60, LevelOption, 2),
        Frames("gfx\\newprofile\\lev3btn#.png", 2, 60, 60, LevelOption, 3),
        Frames("gfx\\newprofile\\8rounds#.png", 2, 60, 60, RoundsOption, 8),
        Frames("gfx\\newprofile\\9rounds#.png", 2, 60, 60, RoundsOption, 9),
        Frames("gfx\\newprofile\\10rounds#.png", 2, 60, 60, RoundsOption, 10),
    });

}  // namespace

}  // namespace pictures
