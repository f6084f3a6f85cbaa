// The game interface of "gfx\interface\": the frame around every game picture with its
// bottom panel (one per game, in the game's colours), the score stone, the round lights, the
// direction signs and the show-correct ring. The panel is drawn to the places the game screen
// puts its parts: the start button in the raised corner at (10, 511), the score stone from
// x 90 around y 586, the round lights from y 581 in the middle, the direction sign at
// (720, 580) and the help button at (760, 570).
#include <cmath>
#include <tuple>
#include <utility>

#include "catalogue.h"
#include "paint.h"
#include "pictograms.h"

namespace pictures {

namespace {

// The open game area ends at the panel's top edge; the start button's corner rises above it.
constexpr double kFrame = 8;       // the frame's width at the top and the sides
constexpr double kPanelTop = 564;  // top edge of the bottom panel
constexpr double kCorner = 18;     // radius of the opening's corners
constexpr double kStartX = 46;     // centre of the start button (72 x 72 at (10, 511))
constexpr double kStartY = 546;
constexpr double kCradle = 38;  // radius of the raised corner around it

enum class Motif { Coins, Bricks, Toys, Stars, Waves, Notes, Pyramids, Diamonds, Leaves };

struct STheme {
    uint32_t base;
    uint32_t accent;
    Motif motif;
};

// By game id: 1 China, 2 House, 3 Blocks, 4 Orchestra, 5 Sea, 6 Piano, 7 Egypt, 8 Shop,
// 9 Safari.
STheme ThemeOf(int gid)
{
    switch (gid) {
        case 1:
            return {0xd8433a, 0xf6c545, Motif::Coins};
        case 2:
            return {0xd77a48, 0xfff1d6, Motif::Bricks};
        case 3:
            return {0x3a8dde, palette::kYellow, Motif::Toys};
        case 4:
            return {0x8e5bd6, palette::kYellow, Motif::Stars};
        case 5:
            return {0x1e9ec8, 0xe6fbff, Motif::Waves};
        case 6:
            return {0x454b60, 0xfff8e7, Motif::Notes};
        case 7:
            return {0xd9a54a, 0x2f78c4, Motif::Pyramids};
        case 8:
            return {0xee8a2c, 0xfff1c9, Motif::Diamonds};
        default:
            return {0x5aa33a, 0xf4d36b, Motif::Leaves};
    }
}

// The opening the game shows through: a rounded rectangle whose lower left corner bends up
// around the start button's raised corner.
void Opening(cairo_t* cr)
{
    const double left = kFrame, top = kFrame, right = 800 - kFrame, bottom = kPanelTop;
    const double join = -25 * M_PI / 180;  // where the bottom edge meets the raised corner
    const double jx = kStartX + kCradle * std::cos(join), jy = kStartY + kCradle * std::sin(join);
    const double tx = std::sin(join), ty = -std::cos(join);  // the way round it, anticlockwise
    cairo_new_sub_path(cr);
    cairo_arc(cr, left + kCorner, top + kCorner, kCorner, M_PI, 1.5 * M_PI);
    cairo_arc(cr, right - kCorner, top + kCorner, kCorner, 1.5 * M_PI, 2 * M_PI);
    cairo_arc(cr, right - kCorner, bottom - kCorner, kCorner, 0, 0.5 * M_PI);
    cairo_line_to(cr, jx + 34, bottom);
    cairo_curve_to(cr, jx + 18, bottom, jx - tx * 12, jy - ty * 12, jx, jy);
    cairo_arc_negative(cr, kStartX, kStartY, kCradle, join, -M_PI);
    cairo_close_path(cr);
}

void FramePath(cairo_t* cr)
{
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 800, 600);
    Opening(cr);
}

void MotifAt(cairo_t* cr, Motif motif, double x, double y, int i, SColour accent)
{
    SetColour(cr, accent);
    switch (motif) {
        case Motif::Coins:
            Circle(cr, x, y, 5);
            cairo_fill(cr);
            SetColour(cr, WithAlpha(Hex(palette::kInk), 0.35));
            cairo_rectangle(cr, x - 1.5, y - 1.5, 3, 3);
            cairo_fill(cr);
            break;
        case Motif::Bricks:
            RoundedRect(cr, x - 8, y - (i % 2 ? 7 : 1), 15, 6, 2);
            cairo_fill(cr);
            break;
        case Motif::Toys:
            RoundedRect(cr, x - 5, y - (i % 2 ? 8 : 2), 10, 10, 3);
            cairo_fill(cr);
            break;
        case Motif::Stars:
            StarPath(cr, x, y + 0.5, 6.5, 2.8, 5);
            cairo_fill(cr);
            break;
        case Motif::Waves:
            cairo_move_to(cr, x - 10, y + 1);
            cairo_curve_to(cr, x - 5, y - 5, x, y - 5, x, y + 1);
            cairo_curve_to(cr, x, y - 3, x + 5, y - 3, x + 10, y + 1);
            cairo_set_line_width(cr, 2.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            break;
        case Motif::Notes:
            cairo_save(cr);
            cairo_translate(cr, x - 2, y + 4 - (i % 2 ? 3 : 0));
            cairo_rotate(cr, -0.4);
            Ellipse(cr, 0, 0, 3.6, 2.6);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_rectangle(cr, x + 0.6, y - 8 - (i % 2 ? 3 : 0), 1.8, 11);
            cairo_fill(cr);
            break;
        case Motif::Pyramids:
            Polygon(cr, {{x - 8, y + 6}, {x, y - 6}, {x + 8, y + 6}});
            cairo_fill(cr);
            break;
        case Motif::Diamonds:
            Polygon(cr, {{x, y - 6}, {x + 5, y}, {x, y + 6}, {x - 5, y}});
            cairo_fill(cr);
            break;
        case Motif::Leaves:
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, i % 2 ? 0.6 : -0.6);
            Ellipse(cr, 0, 0, 7, 3.5);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
    }
}

// A recess in the panel: darker inside, lit on its lower lip.
void Recess(cairo_t* cr, const PathFn& path, double y0, double y1)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    SetVertical(cr, y0, Hex(palette::kInk, 0.55), y1, Hex(palette::kInk, 0.3));
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    path(cr);
    SetVertical(cr, y0, Hex(palette::kWhite, 0), y1, Hex(palette::kWhite, 0.45));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Border(cairo_t* cr, const SCanvas& c)
{
    const STheme theme = ThemeOf(c.param);
    const SShade shade = ShadeOf(theme.base);
    // The frame casts a soft shadow onto the edge of the game picture.
    cairo_save(cr);
    Opening(cr);
    cairo_clip(cr);
    SoftShadow(cr, FramePath, 0, 3, 10, 0.45);
    cairo_restore(cr);

    cairo_save(cr);
    cairo_new_path(cr);
    FramePath(cr);
    cairo_clip(cr);
    SetColour(cr, shade.base);
    cairo_paint(cr);
    // The panel is lit from above like the buttons, its raised corner the most.
    SetVertical(cr, kStartY - kCradle, shade.light, 600, Mix(shade.base, shade.dark, 0.3));
    cairo_rectangle(cr, 0, kStartY - kCradle, 800, 600);
    cairo_fill(cr);
    SetVertical(cr, kPanelTop, Hex(palette::kWhite, 0.18), 600, Hex(palette::kWhite, 0));
    cairo_rectangle(cr, 0, kPanelTop, 800, 600 - kPanelTop);
    cairo_fill(cr);
    // A lit lip along the inner edge, so the frame looks rounded.
    cairo_new_path(cr);
    Opening(cr);
    SetColour(cr, WithAlpha(shade.light, 0.8));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);

    // The socket of the start button, the slot of the round lights (the longest row, ten
    // lights of 7 pixels with 10 between, runs from 315 to 485) and a seat for the sign and
    // the help button.
    Recess(
        cr, [](cairo_t* g) { Circle(g, kStartX, kStartY, 33); }, kStartY - 33, kStartY + 33);
    Recess(
        cr, [](cairo_t* g) { RoundedRect(g, 302, 576, 196, 20, 10); }, 576, 596);
    Recess(
        cr, [](cairo_t* g) { RoundedRect(g, 714, 572, 80, 24, 12); }, 572, 596);

    // The game's own pattern on both sides of the lights, tone on tone: an ornament, not a
    // signal (nothing there may look like one more light).
    const SColour accent = WithAlpha(Mix(shade.base, Hex(theme.accent), 0.5), 0.8);
    for (int i = 0; i < 5; ++i) MotifAt(cr, theme.motif, 196 + i * 22, 586, i, accent);
    for (int i = 0; i < 8; ++i) MotifAt(cr, theme.motif, 528 + i * 22, 586, i, accent);
    // Studs in the frame's corners.
    for (const auto& [x, y] : {std::pair{22.0, 22.0}, {778.0, 22.0}}) {
        cairo_new_path(cr);
        Circle(cr, x - 10, y - 10, 2.2);
        SetColour(cr, WithAlpha(shade.light, 0.9));
        cairo_fill(cr);
    }
    cairo_restore(cr);

    // Outlines: the edge of the opening and the edge of the screen.
    cairo_new_path(cr);
    Opening(cr);
    SetColour(cr, shade.dark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 1, 1, 798, 598);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The score stone: a smooth pebble, pale in the middle where the program writes the score.
void ScoreStone(cairo_t* cr, const SCanvas& c)
{
    const double w = c.width, h = c.height;
    const auto pebble = [=](cairo_t* g) {
        cairo_new_sub_path(g);
        cairo_move_to(g, 12, 1.5);
        cairo_curve_to(g, 30, 0.5, 52, 0.8, w - 11, 2);
        cairo_curve_to(g, w - 2, 3, w - 1.5, h - 6, w - 10, h - 4);
        cairo_curve_to(g, w - 30, h - 2.5, 26, h - 2.2, 10, h - 4);
        cairo_curve_to(g, 1.5, h - 6, 1.5, 2.5, 12, 1.5);
        cairo_close_path(g);
    };
    SoftShadow(cr, pebble, 0, 1.5, 2.5, 0.45);
    const SShade stone = ShadeOf(0xe6dfcc);
    ShadedSurface(cr, pebble, stone, 1, h - 3, 1.6);
    Gloss(cr, pebble, 8, 2, w - 16, h * 0.42, 0.6);
    // Speckles at the ends only, clear of the number.
    SetColour(cr, WithAlpha(stone.dark, 0.45));
    for (const auto& [x, y, r] : {std::tuple{8.0, 12.0, 1.3},
                                  {11.0, 18.0, 0.9},
                                  {w - 9, 10.0, 1.1},
                                  {w - 12, 17.0, 1.4},
                                  {w - 7, 15.0, 0.8}}) {
        cairo_new_path(cr);
        Circle(cr, x, y, r);
        cairo_fill(cr);
    }
}

// The round lights: frame 0 a round still to come, 1 the current round, 2 a round played.
void RoundLight(cairo_t* cr, const SCanvas& c)
{
    const uint32_t colours[] = {0x7b879d, 0xffe14d, palette::kGreen};
    const int state = c.frame % 3;
    SShade shade = ShadeOf(colours[state]);
    if (state == 1) shade.light = Hex(0xfffbe0);  // the current one shines the brightest
    const double w = c.width, h = c.height;
    const auto capsule = [=](cairo_t* g) { RoundedRect(g, 0.6, 0.6, w - 1.2, h - 1.2, 3); };
    ShadedSurface(cr, capsule, shade, 0.6, h - 0.6, 1.2);
    cairo_new_path(cr);
    Ellipse(cr, w * 0.4, h * 0.3, w * 0.16, h * 0.13);
    SetColour(cr, Hex(palette::kWhite, state == 0 ? 0.4 : 0.9));
    cairo_fill(cr);
}

// The direction sign: a plaque with an arrow, green forwards, orange backwards (frame 0
// forwards, in the game's frame order).
void DirectionSign(cairo_t* cr, const SCanvas& c)
{
    const bool backward = c.param == 1;
    const SShade shade = ShadeOf(backward ? palette::kOrange : palette::kGreen);
    const double w = c.width, h = c.height;
    SoftShadow(
        cr, [=](cairo_t* g) { RoundedRect(g, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2); }, 0, 1.2, 1.8,
        0.4);
    PillButton(cr, 1, 0.5, w - 2, h - 2.5, shade);
    const Pictogram arrow = [backward](cairo_t* g) {
        if (backward) cairo_scale(g, -1, 1);
        picto::ArrowRight(g);
    };
    WhitePictogram(cr, arrow, w / 2, (h - 2) / 2, 8.5);
}

// The show-correct ring, pulsing over its frames, clear in the middle so the expected object
// shows through it.
void ShowCorrect(cairo_t* cr, const SCanvas& c)
{
    const double phase = 2 * M_PI * c.frame / c.frames;
    const double swell = 0.5 - 0.5 * std::cos(phase);
    const double cx = c.width / 2.0, cy = c.height / 2.0;
    const double r = 43 + 7 * swell, band = 9;
    const auto ring = [=](cairo_t* g) {
        cairo_set_fill_rule(g, CAIRO_FILL_RULE_EVEN_ODD);
        Circle(g, cx, cy, r + band / 2);
        Circle(g, cx, cy, r - band / 2);
    };
    SoftGlow(cr, ring, 0, 0, 6, Hex(0xfff3a0, 0.55 + 0.35 * swell));
    const SShade gold = ShadeOf(palette::kYellow);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ShadedSurface(cr, ring, gold, cy - r - band, cy + r + band, 0);
    cairo_restore(cr);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r + band / 2);
    Circle(cr, cx, cy, r - band / 2);
    SetColour(cr, ShadeOf(palette::kOrange).dark);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // Sparkles ride round the ring from frame to frame.
    for (int i = 0; i < 4; ++i) {
        const double a = (45 + 90 * i + 22.5 * c.frame) * M_PI / 180;
        const double sx = cx + r * std::cos(a), sy = cy + r * std::sin(a);
        const double size = 8 + 4 * swell;
        cairo_new_path(cr);
        StarPath(cr, sx, sy, size, size * 0.3, 4, 0);
        SetColour(cr, Hex(palette::kWhite));
        cairo_fill_preserve(cr);
        SetColour(cr, ShadeOf(palette::kOrange).dark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

std::vector<SPicture> Borders()
{
    std::vector<SPicture> rows;
    for (int gid = 1; gid <= 9; ++gid) {
        const std::string path = "gfx\\interface\\border" + std::to_string(gid) + ".png";
        rows.push_back(Picture(path, 800, 600, Border, gid)[0]);
    }
    return rows;
}

const CPictureTable kInterface(__FILE__, "Game interface",
                               {
                                   Borders(),
                                   Picture("gfx\\interface\\scorestone.png", 76, 28, ScoreStone),
                                   Frames("gfx\\interface\\roundled#.png", 3, 7, 10, RoundLight),
                                   Picture("gfx\\interface\\fwdir.png", 36, 20, DirectionSign, 0),
                                   Picture("gfx\\interface\\bwdir.png", 36, 20, DirectionSign, 1),
                                   Frames("gfx\\interface\\showcorrect#.png", 4, 128, 128,
                                          ShowCorrect),
                               });

}  // namespace

}  // namespace pictures
