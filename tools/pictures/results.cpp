// The result screen's pictures of "gfx\results\" (its background and the star that marks the
// best game of the day) and the reward game's ball of "gfx\breakout\", which the result screen
// also shows, one ball per reward won.
//
// The screen writes everything over its background: the stop button in the top left corner,
// the day label in black at the top between the previous-day sign (centred on x 245) and the
// next-day sign (centred on x 485), two ranking columns with their titles in black in boxes at
// (155, 55) and (390, 55), three game buttons of 75 x 75 under each title at x 190 and x 420
// with a number in black beside each, and at the bottom the day's points, two lines of text and
// a row of balls, with the start button in the bottom right corner. The background therefore
// gives every one of these a light, plain cream panel and keeps its celebration (bunting,
// confetti, balloons and a podium with a cup) in the strips the panels leave free.
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include "catalogue.h"
#include "paint.h"
#include "scenery.h"

namespace pictures {

namespace {

// The panels behind the ranking columns and behind the texts at the bottom, and the ribbon
// behind the day label.
constexpr double kColumnY = 46, kColumnW = 208, kColumnH = 318;
constexpr double kLeftColumnX = 146, kRightColumnX = 381;
constexpr double kBottomX = 138, kBottomY = 440, kBottomW = 504, kBottomH = 124;
constexpr double kLabelX = 206, kLabelY = 5, kLabelW = 308, kLabelH = 40;

// The colours of the confetti, the bunting and the balloons: the bright colours in turn.
constexpr uint32_t kFestive[] = {palette::kRed,   palette::kYellow, palette::kBlue,
                                 palette::kGreen, palette::kOrange, palette::kPurple,
                                 palette::kTeal,  palette::kPink};

// A small generator of its own, so the confetti falls in the same places on every machine.
class CRandom {
public:
    explicit CRandom(uint32_t seed) : m_state(seed) {}
    // A number in [from, to).
    double Between(double from, double to)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return from + (to - from) * ((m_state >> 8) / 16777216.0);
    }

private:
    uint32_t m_state;
};

// A twinkle in a soft golden glow.
void Sparkle(cairo_t* cr, double x, double y, double r)
{
    SoftGlow(
        cr, [=](cairo_t* g) { Circle(g, x, y, r * 0.45); }, 0, 0, r * 0.9, Hex(0xffe36a, 0.8));
    Twinkle(cr, x, y, r, Hex(palette::kWhite));
}

// --- The panels. ---

// A light cream panel with rounded corners, lifted off the scene by its soft shadow, for the
// black writing of the screen.
void CreamPanel(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    const auto path = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, radius); };
    SoftShadow(cr, path, 0, 5, 9, 0.3);
    cairo_new_path(cr);
    path(cr);
    SetVertical(cr, y, Hex(0xfffdf7), y + h, Hex(palette::kCream));
    cairo_fill(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, Shade(palette::kSand).dark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The bright lip along the top edge.
    cairo_new_path(cr);
    cairo_move_to(cr, x + radius, y + 3);
    cairo_line_to(cr, x + w - radius, y + 3);
    SetColour(cr, Hex(palette::kWhite, 0.9));
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A pale golden band across the top of a column, where its title is written.
void TitleBand(cairo_t* cr, double x, double y, double w, double h)
{
    const auto path = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, h / 2); };
    cairo_new_path(cr);
    path(cr);
    SetVertical(cr, y, Hex(0xfff5cf), y + h, Hex(0xffeaa6));
    cairo_fill(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, WithAlpha(Shade(palette::kYellow).dark, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Gloss(cr, path, x + 6, y, w - 12, h * 0.55, 0.5);
}

// A shallow recess in a panel, the seat of a row of things the screen lays in it.
void Tray(cairo_t* cr, double x, double y, double w, double h)
{
    const auto path = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, h / 2); };
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, Hex(0xf6ead0));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    SoftShadow(
        cr,
        [=](cairo_t* g) {
            cairo_set_fill_rule(g, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(g, x - 40, y - 40, w + 80, h + 80);
            path(g);
        },
        0, 2, 3, 0.25);
    cairo_restore(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, WithAlpha(Shade(palette::kSand).dark, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A rosette of the day's points: a golden scalloped ring round a pale middle, where the points
// are written, with two ribbon tails below it.
void Rosette(cairo_t* cr, double cx, double cy)
{
    for (const double side : {-1.0, 1.0}) {
        const auto tail = [=](cairo_t* g) {
            Polygon(g, {{cx + side * 6, cy + 18},
                        {cx + side * 26, cy + 22},
                        {cx + side * 30, cy + 64},
                        {cx + side * 22, cy + 56},
                        {cx + side * 14, cy + 64}});
        };
        SoftShadow(cr, tail, 0, 3, 4, 0.3);
        ShadedSurface(cr, tail, Shade(side < 0 ? palette::kRed : palette::kBlue), cy + 18, cy + 64,
                      1.5);
    }
    const auto ring = [=](cairo_t* g) {
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            Circle(g, cx + std::cos(a) * 33, cy + std::sin(a) * 33, 8);
        }
        Circle(g, cx, cy, 34);
    };
    SoftShadow(cr, ring, 0, 3, 5, 0.35);
    // The outline of the scallops: every part stroked, then the inside painted over the seams.
    cairo_new_path(cr);
    ring(cr);
    SetColour(cr, Shade(palette::kYellow).dark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ShadedSurface(cr, ring, Shade(palette::kYellow), cy - 41, cy + 41, 0);
    const auto middle = [=](cairo_t* g) { Circle(g, cx, cy, 30); };
    cairo_new_path(cr);
    middle(cr);
    SetVertical(cr, cy - 30, Hex(0xfffdf3), cy + 30, Hex(0xfff3cc));
    cairo_fill_preserve(cr);
    SetColour(cr, WithAlpha(Shade(palette::kYellow).dark, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The ribbon behind the day label: a cream band with folded red ends behind it.
void LabelRibbon(cairo_t* cr)
{
    const double x = kLabelX, y = kLabelY, w = kLabelW, h = kLabelH;
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? x + 8 : x + w - 8;
        const double out = edge + side * 34;
        const auto end = [=](cairo_t* g) {
            Polygon(g, {{edge, y + 9},
                        {out, y + 9},
                        {out - side * 9, y + 9 + (h - 2) / 2},
                        {out, y + h + 7},
                        {edge, y + h + 7}});
        };
        SoftShadow(cr, end, 0, 3, 4, 0.3);
        ShadedSurface(cr, end, Shade(palette::kRed), y + 9, y + h + 7, 1.5);
        // The fold where the end goes behind the band.
        const auto fold = [=](cairo_t* g) {
            Polygon(g, {{edge, y + h + 7}, {edge + side * 9, y + h + 7}, {edge, y + h - 1}});
        };
        cairo_new_path(cr);
        fold(cr);
        SetColour(cr, Shade(palette::kRed).dark);
        cairo_fill(cr);
    }
    CreamPanel(cr, x, y, w, h, 14);
}

// --- The celebration round the panels. ---

// Bunting: a sagging string from (x0, y0) to (x1, y1), dipping sag pixels in the middle, with
// count triangular flags hanging from it in the festive colours from the colour number first.
void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int count,
             int first)
{
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2 + 2 * sag;
    const auto at = [=](double t) {
        const double u = 1 - t;
        return std::pair{u * u * x0 + 2 * u * t * cx + t * t * x1,
                         u * u * y0 + 2 * u * t * cy + t * t * y1};
    };
    for (int i = 0; i < count; ++i) {
        const double t0 = (i + 0.18) / count, t1 = (i + 0.82) / count;
        const auto [ax, ay] = at(t0);
        const auto [bx, by] = at(t1);
        const double mx = (ax + bx) / 2, my = (ay + by) / 2;
        const auto flag = [=](cairo_t* g) { Polygon(g, {{ax, ay}, {bx, by}, {mx + 1, my + 20}}); };
        SoftShadow(cr, flag, 0, 2, 3, 0.25);
        const uint32_t colour = kFestive[(first + i) % 8];
        ShadedSurface(cr, flag, Shade(colour), my, my + 20, 1.2);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (cx - x0) * 2 / 3, y0 + (cy - y0) * 2 / 3, x1 + (cx - x1) * 2 / 3,
                   y1 + (cy - y1) * 2 / 3, x1, y1);
    SetColour(cr, Shade(palette::kWood).dark);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// A balloon of the colour with its knot at (x, y + ry) and its string down to (tx, ty).
void Balloon(cairo_t* cr, double x, double y, double rx, double ry, uint32_t colour, double tx,
             double ty)
{
    const SShade& shade = Shade(colour);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + ry + 4);
    cairo_curve_to(cr, x - 6, y + ry + 40, tx + 8, ty - 50, tx, ty);
    SetColour(cr, Hex(palette::kSlate, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const auto body = [=](cairo_t* g) {
        Ellipse(g, x, y, rx, ry);
        Polygon(g, {{x, y + ry - 2}, {x + 5, y + ry + 5}, {x - 5, y + ry + 5}});
    };
    SoftShadow(cr, body, 3, 5, 6, 0.2);
    ShadedSurface(cr, body, shade, y - ry, y + ry, 2);
    Gloss(cr, body, x - rx * 0.8, y - ry, rx * 1.6, ry * 1.1, 0.45);
    Ellipse(cr, x - rx * 0.4, y - ry * 0.45, rx * 0.16, ry * 0.24);
    SetColour(cr, Hex(palette::kWhite, 0.8));
    cairo_fill(cr);
}

// A present with a ribbon and bow, standing on the grass: what the balloons are tied to.
void Present(cairo_t* cr, double x, double ground, double w, double h)
{
    const double y = ground - h;
    SoftShadow(
        cr, [=](cairo_t* g) { Ellipse(g, x + w / 2, ground, w * 0.6, 5); }, 0, 0, 5, 0.35);
    const auto box = [=](cairo_t* g) { RoundedRect(g, x, y + 8, w, h - 8, 5); };
    ShadedSurface(cr, box, Shade(palette::kPurple), y + 8, ground, 2);
    const auto lid = [=](cairo_t* g) { RoundedRect(g, x - 4, y, w + 8, 12, 4); };
    ShadedSurface(cr, lid, Shade(palette::kPurple), y, y + 12, 2);
    const auto band = [=](cairo_t* g) { cairo_rectangle(g, x + w / 2 - 5, y, 10, h); };
    ShadedSurface(cr, band, Shade(palette::kYellow), y, ground, 1.2);
    for (const double side : {-1.0, 1.0}) {
        const auto loop = [=](cairo_t* g) { Ellipse(g, x + w / 2 + side * 9, y - 5, 9, 6); };
        ShadedSurface(cr, loop, Shade(palette::kYellow), y - 11, y + 1, 1.4);
    }
    const auto knot = [=](cairo_t* g) { Circle(g, x + w / 2, y - 3, 4.5); };
    ShadedSurface(cr, knot, Shade(palette::kYellow), y - 7, y + 2, 1.2);
    Gloss(cr, lid, x - 4, y, w + 8, 7, 0.4);
}

// One step of the podium: a block lit from above with a star on its front.
void Step(cairo_t* cr, double x, double top, double w, double ground, uint32_t colour)
{
    const SShade& shade = Shade(colour);
    const auto block = [=](cairo_t* g) { RoundedRect(g, x, top, w, ground - top, 6); };
    ShadedSurface(cr, block, shade, top, ground, 2);
    // The top face, a band in the light shade.
    const auto face = [=](cairo_t* g) { RoundedRect(g, x + 2, top + 2, w - 4, 9, 4); };
    cairo_new_path(cr);
    face(cr);
    SetColour(cr, Mix(shade.light, Hex(palette::kWhite), 0.4));
    cairo_fill(cr);
    // A tone-on-tone star on the front instead of a place number.
    const double sy = top + 12 + (ground - top - 12) * 0.42;
    cairo_new_path(cr);
    StarPath(cr, x + w / 2, sy, 12, 5.2, 5);
    SetColour(cr, WithAlpha(shade.light, 0.9));
    cairo_fill_preserve(cr);
    SetColour(cr, WithAlpha(shade.dark, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A golden cup on its foot, standing on the ground line at x.
void Cup(cairo_t* cr, double x, double ground)
{
    const SShade& gold = Shade(palette::kYellow);
    const double top = ground - 78;
    SoftShadow(
        cr, [=](cairo_t* g) { Ellipse(g, x, ground, 24, 4); }, 0, 0, 4, 0.35);
    for (const double side : {-1.0, 1.0}) {
        // The handle bends outwards: the left half of its circle on the left, the right half
        // on the right.
        const double from = side < 0 ? M_PI * 0.5 : -M_PI * 0.5;
        cairo_new_path(cr);
        cairo_arc(cr, x + side * 24, top + 18, 10, from, from + M_PI);
        SetColour(cr, gold.dark);
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        SetColour(cr, gold.base);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    const auto base = [=](cairo_t* g) { RoundedRect(g, x - 22, ground - 12, 44, 12, 4); };
    ShadedSurface(cr, base, Shade(palette::kWood), ground - 12, ground, 1.8);
    const auto stem = [=](cairo_t* g) {
        Polygon(g,
                {{x - 5, top + 44}, {x + 5, top + 44}, {x + 8, ground - 14}, {x - 8, ground - 14}});
        RoundedRect(g, x - 14, ground - 20, 28, 8, 3);
    };
    ShadedSurface(cr, stem, gold, top + 44, ground - 12, 1.8);
    const auto bowl = [=](cairo_t* g) {
        cairo_new_sub_path(g);
        cairo_move_to(g, x - 26, top);
        cairo_line_to(g, x + 26, top);
        cairo_curve_to(g, x + 26, top + 30, x + 14, top + 46, x, top + 47);
        cairo_curve_to(g, x - 14, top + 46, x - 26, top + 30, x - 26, top);
        cairo_close_path(g);
    };
    ShadedSurface(cr, bowl, gold, top, top + 47, 2);
    Gloss(cr, bowl, x - 22, top, 26, 40, 0.55);
    // The rim of the bowl seen from a little above.
    cairo_new_path(cr);
    Ellipse(cr, x, top, 26, 4);
    SetColour(cr, gold.light);
    cairo_fill_preserve(cr);
    SetColour(cr, gold.dark);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    StarPath(cr, x, top + 20, 9, 4, 5);
    SetColour(cr, WithAlpha(gold.light, 0.95));
    cairo_fill(cr);
}

// The podium of three steps with the cup on the highest, on the ground at the right edge.
void Podium(cairo_t* cr)
{
    const double ground = 486;
    SoftShadow(
        cr, [=](cairo_t* g) { Ellipse(g, 722, ground, 78, 6); }, 0, 0, 6, 0.35);
    Step(cr, 650, 418, 48, ground, palette::kStone);
    Step(cr, 746, 438, 48, ground, 0xd99a5b);
    Step(cr, 694, 384, 56, ground, palette::kYellow);
    Cup(cr, 722, 384);
    Sparkle(cr, 672, 322, 8);
    Sparkle(cr, 772, 300, 10);
    Sparkle(cr, 780, 366, 6);
}

// Confetti scattered over the free strips: small rounded bits and dots in the festive colours.
// A bit that would fall on a panel, the day label or a plain corner is left out.
void Confetti(cairo_t* cr)
{
    struct SArea {
        double x0, y0, x1, y1;
    };
    const SArea places[] = {
        {8, 90, 138, 440}, {596, 70, 794, 290}, {220, 368, 590, 436}, {90, 62, 140, 200}};
    const SArea keepFree[] = {
        {0, 0, 86, 86},
        {kLeftColumnX - 6, kColumnY - 6, kRightColumnX + kColumnW + 8, kColumnY + kColumnH + 12},
        {kBottomX - 6, kBottomY - 8, kBottomX + kBottomW + 6, 600},
        {690, 490, 800, 600}};
    CRandom random(20240611u);
    int colour = 0;
    for (const SArea& area : places) {
        const int count = static_cast<int>((area.x1 - area.x0) * (area.y1 - area.y0) / 1400);
        for (int i = 0; i < count; ++i) {
            const double x = random.Between(area.x0, area.x1);
            const double y = random.Between(area.y0, area.y1);
            const double turn = random.Between(0, M_PI);
            const double kind = random.Between(0, 1);
            bool free = true;
            for (const SArea& k : keepFree) {
                if (x > k.x0 - 6 && x < k.x1 + 6 && y > k.y0 - 6 && y < k.y1 + 6) free = false;
            }
            if (!free) continue;
            const SShade& shade = Shade(kFestive[colour++ % 8]);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, turn);
            cairo_new_path(cr);
            if (kind < 0.6) {
                RoundedRect(cr, -5, -2.2, 10, 4.4, 1.6);
            } else {
                Circle(cr, 0, 0, 2.8);
            }
            SetColour(cr, shade.base);
            cairo_fill_preserve(cr);
            SetColour(cr, WithAlpha(shade.dark, 0.7));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
}

// Soft beams of light rising from behind the podium, for the feel of an award.
void Beams(cairo_t* cr)
{
    const double x = 700, y = 400;
    for (int i = 0; i < 9; ++i) {
        const double a = -M_PI / 2 + (i - 4) * 0.2;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a - 0.05) * 420, y + std::sin(a - 0.05) * 420);
        cairo_line_to(cr, x + std::cos(a + 0.05) * 420, y + std::sin(a + 0.05) * 420);
        cairo_close_path(cr);
        cairo_pattern_t* fade = cairo_pattern_create_radial(x, y, 20, x, y, 420);
        cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0.45);
        cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0);
        cairo_set_source(cr, fade);
        cairo_pattern_destroy(fade);
        cairo_fill(cr);
    }
}

void Background(cairo_t* cr, const SCanvas&)
{
    SetVertical(cr, 0, Hex(0xc4e8fa), 470, Hex(0xf2faff));
    cairo_paint(cr);
    Beams(cr);
    Cloud(cr, {724, 128, 0.4}, 0.08);
    Cloud(cr, {62, 330, 0.3}, 0.08);
    Hill(cr, {{0, 478}, {200, 466}, {420, 480}, {640, 464}, {800, 472}}, Shade(0x9adb6a), 464, 2.5);
    Hill(cr, {{0, 540}, {300, 528}, {560, 544}, {800, 532}}, Shade(0x8fd35c), 528, 2.5);
    Confetti(cr);
    Podium(cr);
    Present(cr, 44, 500, 50, 44);
    Balloon(cr, 40, 150, 21, 26, palette::kRed, 66, 452);
    Balloon(cr, 100, 128, 20, 25, palette::kBlue, 70, 452);
    Balloon(cr, 74, 206, 22, 27, palette::kYellow, 68, 452);
    Balloon(cr, 26, 256, 19, 24, palette::kGreen, 66, 452);
    Balloon(cr, 112, 238, 18, 23, palette::kPink, 72, 452);
    Bunting(cr, 86, -2, 184, -2, 16, 4, 0);
    Bunting(cr, 546, -2, 662, -2, 14, 4, 3);
    Bunting(cr, 662, -2, 804, -2, 22, 5, 7);

    LabelRibbon(cr);
    CreamPanel(cr, kLeftColumnX, kColumnY, kColumnW, kColumnH, 22);
    CreamPanel(cr, kRightColumnX, kColumnY, kColumnW, kColumnH, 22);
    TitleBand(cr, kLeftColumnX + 6, kColumnY + 7, kColumnW - 12, 34);
    TitleBand(cr, kRightColumnX + 6, kColumnY + 7, kColumnW - 12, 34);
    CreamPanel(cr, kBottomX, kBottomY, kBottomW, kBottomH, 26);
    Rosette(cr, 185, 497);
    Tray(cr, 458, 520, 160, 38);
}

// --- The star of the best game. ---

void Star(cairo_t* cr, const SCanvas& c)
{
    const double cx = c.width / 2.0, cy = c.height / 2.0 - 0.5;
    const double outer = c.width * 0.41, inner = outer * 0.46;
    const auto star = [=](cairo_t* g) { StarPath(g, cx, cy, outer, inner, 5); };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SoftShadow(cr, star, 0, 2.5, 3, 0.4);
    // The outline drawn wide and round first, so the points come out rounded.
    cairo_new_path(cr);
    star(cr);
    SetColour(cr, Shade(palette::kYellow).dark);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    ShadedSurface(cr, star, Shade(palette::kYellow), cy - outer, cy + outer * 0.8, 0);
    // The facets: each point lit on the side towards the light.
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * M_PI / 180, b = a - 36 * M_PI / 180;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * outer, cy + std::sin(a) * outer);
        cairo_line_to(cr, cx + std::cos(b) * inner, cy + std::sin(b) * inner);
        cairo_close_path(cr);
        SetColour(cr, Hex(palette::kWhite, 0.28));
        cairo_fill(cr);
    }
    Gloss(cr, star, cx - outer * 0.7, cy - outer, outer * 1.4, outer * 0.95, 0.45);
    Twinkle(cr, cx + outer * 0.62, cy - outer * 0.72, 4.5, Hex(palette::kWhite));
    Twinkle(cr, cx - outer * 0.3, cy - outer * 0.2, 2.4, Hex(palette::kWhite, 0.9));
}

// --- The reward game's ball, turning over its two frames. ---

void Ball(cairo_t* cr, const SCanvas& c)
{
    const double cx = c.width / 2.0, cy = c.height / 2.0 - 0.5, r = c.width * 0.42;
    const SShade& red = Shade(palette::kRed);
    const auto disc = [=](cairo_t* g) { Circle(g, cx, cy, r); };
    SoftShadow(cr, disc, 0, 1, 1.2, 0.35);
    cairo_new_path(cr);
    disc(cr);
    cairo_pattern_t* body =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05);
    cairo_pattern_add_color_stop_rgb(body, 0, red.light.r, red.light.g, red.light.b);
    cairo_pattern_add_color_stop_rgb(body, 0.5, red.base.r, red.base.g, red.base.b);
    const SColour low = Mix(red.base, red.dark, 0.35);
    cairo_pattern_add_color_stop_rgb(body, 1, low.r, low.g, low.b);
    cairo_set_source(cr, body);
    cairo_pattern_destroy(body);
    cairo_fill(cr);
    // An orange band round the ball, turned a quarter between the frames so the ball rolls.
    cairo_save(cr);
    cairo_new_path(cr);
    disc(cr);
    cairo_clip(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, (c.frame % 2 == 0 ? -35.0 : 55.0) * M_PI / 180);
    cairo_new_path(cr);
    Ellipse(cr, 0, 0, r * 1.2, r * 0.34);
    SetColour(cr, Hex(palette::kOrange, 0.95));
    cairo_fill_preserve(cr);
    SetColour(cr, WithAlpha(Shade(palette::kOrange).dark, 0.6));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    disc(cr);
    SetColour(cr, red.dark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Gloss(cr, disc, cx - r * 0.75, cy - r * 0.95, r * 1.5, r * 1.0, 0.5);
    // The glint where the light falls, which stays in place as the ball turns.
    cairo_new_path(cr);
    Ellipse(cr, cx - r * 0.38, cy - r * 0.45, r * 0.22, r * 0.16);
    SetColour(cr, Hex(palette::kWhite, 0.9));
    cairo_fill(cr);
}

const CPictureTable kResults(__FILE__, "",
                             {
                                 Picture("gfx\\results\\background.jpg", 800, 600, Background),
                                 Picture("gfx\\results\\star.png", 44, 44, Star),
                                 Frames("gfx\\breakout\\ball0#.png", 2, 20, 20, Ball),
                             });

}  // namespace

}  // namespace pictures
