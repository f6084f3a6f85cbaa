// The reward game's pictures of "gfx\breakout\" (all but the ball): the five week backgrounds,
// the six brick types, the low border with its score frames, the three pads, the pick-ups,
// the high-score sheet and the music button. They are drawn to the game's layout: the bricks
// (64 x 24) stand in an 11 x 10 grid with 4 pixels between them from (28, 70) down to y 346,
// the pad runs along y 520, the low border covers y 550 to 600 with a score frame centred on
// (200, 575) and another on (600, 575), the spare balls between them round x 400 and the
// music button at its right end. The backgrounds are dark to middling and calm where the
// bricks stand, so the bright bricks and the ball stand out in front of them; their scenery
// lies above y 60 and below y 350.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <tuple>
#include <utility>

#include "catalogue.h"
#include "paint.h"
#include "pictograms.h"
#include "scenery.h"

namespace pictures {

namespace {

// A small fixed generator, so the stars and bubbles fall in the same places on every machine.
class CScatter {
public:
    explicit CScatter(uint32_t seed) : state(seed * 2654435761u + 1) {}
    // A number from 0 up to (not including) 1.
    double Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state % 100000) / 100000.0;
    }
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    uint32_t state;
};

// A soft round light: colour at the centre fading to nothing at radius r.
void Halo(cairo_t* cr, double x, double y, double r, SColour colour)
{
    SetRadialFade(cr, x, y, 0, x, y, r, colour);
    cairo_new_path(cr);
    Circle(cr, x, y, r);
    cairo_fill(cr);
}

// Stars scattered over the sky down to bottom. Where the bricks stand (y 60 to 350) they are
// small and faint, so the wall of bricks stays calm; above and below it a few are bright
// twinkles.
void Stars(cairo_t* cr, uint32_t seed, int count, double bottom)
{
    CScatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        const double x = scatter.Between(0, 800);
        const double y = scatter.Between(0, bottom);
        const double size = scatter.Next();
        const bool behindBricks = y > 56 && y < 354;
        const double alpha = (behindBricks ? 0.3 : 0.55) + 0.35 * scatter.Next();
        if (!behindBricks && size > 0.86) {
            Halo(cr, x, y, 9, Hex(0xcfe0ff, 0.35));
            Twinkle(cr, x, y, 5.5, Hex(palette::kWhite, 0.9));
        } else {
            cairo_new_path(cr);
            Circle(cr, x, y, behindBricks ? 0.6 + size * 0.6 : 0.7 + size * 1.1);
            SetColour(cr, Hex(0xeaf2ff, alpha));
            cairo_fill(cr);
        }
    }
}

// A ridge filled to the bottom edge in one flat colour, with a soft lighter lip along its top:
// the dark shapes of hills and mountains against an evening or night sky.
void Silhouette(cairo_t* cr, std::initializer_list<std::pair<double, double>> ridge,
                uint32_t colour, uint32_t lip)
{
    cairo_new_path(cr);
    SmoothRidge(cr, ridge, -10, 810, 610);
    Stops(cr, RidgeTop(ridge, 600), 600, {{0, colour}, {1, colour}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(lip, 0.8));
    StrokeWidth(cr, 2.5);
}

// --- Backgrounds, one per training week. ---

// Week 1: a clear night over sleeping hills, with a round moon low on the right.
void NightSky(cairo_t* cr)
{
    Stops(cr, 0, 600, {{0, 0x121a3a}, {0.55, 0x223468}, {0.85, 0x34508a}, {1, 0x34508a}});
    cairo_paint(cr);
    Stars(cr, 11, 170, 470);
    // The moon: a pale disc in its glow, with a few soft grey seas.
    Halo(cr, 650, 408, 110, Hex(0xdfe8ff, 0.22));
    SoftGlow(
        cr, [](cairo_t* g) { Circle(g, 650, 408, 34); }, 0, 0, 14, Hex(0xf4f0d8, 0.6));
    const auto moon = [](cairo_t* g) { Circle(g, 650, 408, 32); };
    ShadedSurface(cr, moon, {Hex(0xffffff), Hex(0xf4efd6), Hex(0xc8c2a6)}, 376, 440, 1.5);
    cairo_new_path(cr);
    Circle(cr, 640, 398, 8);
    Circle(cr, 662, 418, 6);
    Circle(cr, 648, 424, 4);
    SetColour(cr, Hex(0xd6d0b4, 0.7));
    cairo_fill(cr);
    Silhouette(cr, {{0, 452}, {170, 430}, {380, 458}, {560, 440}, {800, 462}}, 0x22325e, 0x3f5a92);
    Silhouette(cr, {{0, 500}, {240, 482}, {470, 506}, {660, 488}, {800, 496}}, 0x182446, 0x2c4474);
    // A few round trees on the near hill, dark against the far one.
    for (const auto& [x, y, r] : {std::tuple{90.0, 480.0, 16.0},
                                  {122.0, 486.0, 11.0},
                                  {720.0, 478.0, 14.0},
                                  {748.0, 484.0, 10.0}}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 1.5, y, 3, r + 6);
        Circle(cr, x, y, r);
        SetColour(cr, Hex(0x15203f));
        cairo_fill(cr);
    }
}

// Week 2: the deep sea, with sunbeams from the surface, bubbles, seaweed and a sandy floor.
void DeepSea(cairo_t* cr)
{
    Stops(cr, 0, 600, {{0, 0x1a6e98}, {0.45, 0x135582}, {1, 0x0b2f55}});
    cairo_paint(cr);
    // Beams of light from the surface, faint wedges.
    for (const auto& [x, spread] : {std::pair{140.0, 70.0}, {330.0, 50.0}, {560.0, 80.0}}) {
        cairo_new_path(cr);
        Polygon(cr, {{x - 18, 0}, {x + 18, 0}, {x + spread + 40, 600}, {x + spread - 40, 600}});
        SetVertical(cr, 0, Hex(0xcff4ff, 0.12), 520, Hex(0xcff4ff, 0));
        cairo_fill(cr);
    }
    // The surface glimmer along the top.
    SetVertical(cr, 0, Hex(0xbfeeff, 0.3), 40, Hex(0xbfeeff, 0));
    cairo_paint(cr);
    // Sand and rocks on the floor.
    Hill(cr, {{0, 508}, {200, 496}, {430, 512}, {640, 494}, {800, 504}}, ShadeOf(0x8c7650), 494, 2);
    for (const auto& [x, y, rx, ry] : {std::tuple{60.0, 512.0, 34.0, 20.0},
                                       {690.0, 506.0, 40.0, 24.0},
                                       {740.0, 516.0, 22.0, 14.0}}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { Ellipse(g, x, y, rx, ry); }, ShadeOf(0x52647c), y - ry, y + ry,
            2);
    }
    // Seaweed swaying up from the floor.
    CScatter sway(5);
    for (const double root : {30.0, 100.0, 118.0, 250.0, 520.0, 610.0, 664.0, 775.0}) {
        const double height = sway.Between(80, 140);
        const double bend = sway.Between(-14, 14);
        cairo_new_path(cr);
        cairo_move_to(cr, root, 520);
        cairo_curve_to(cr, root + bend, 520 - height * 0.35, root - bend, 520 - height * 0.7,
                       root + bend * 0.6, 520 - height);
        SetColour(cr, Hex(0x24806a));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        StrokeWidth(cr, 7);
        cairo_new_path(cr);
        cairo_move_to(cr, root, 520);
        cairo_curve_to(cr, root + bend, 520 - height * 0.35, root - bend, 520 - height * 0.7,
                       root + bend * 0.6, 520 - height);
        SetColour(cr, Hex(0x3fae82, 0.8));
        StrokeWidth(cr, 3);
    }
    // A starfish on the sand.
    cairo_save(cr);
    cairo_translate(cr, 380, 540);
    cairo_rotate(cr, 0.2);
    ShadedSurface(
        cr, [](cairo_t* g) { StarPath(g, 0, 0, 15, 6.5, 5); }, ShadeOf(0xf07a5a), -15, 15, 1.5);
    cairo_restore(cr);
    // Bubbles rising, most of them low and at the sides.
    CScatter bubbles(17);
    for (int i = 0; i < 34; ++i) {
        const double x = bubbles.Between(0, 800);
        const double y = bubbles.Between(360, 500);
        const double r = bubbles.Between(2, 6);
        cairo_new_path(cr);
        Circle(cr, x, y, r);
        SetColour(cr, Hex(0xd8f6ff, 0.12));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0xd8f6ff, 0.5));
        StrokeWidth(cr, 1);
        cairo_new_path(cr);
        Circle(cr, x - r * 0.35, y - r * 0.35, r * 0.28);
        SetColour(cr, Hex(palette::kWhite, 0.7));
        cairo_fill(cr);
    }
}

// A planet with a lit side; ring > 0 gives it a tilted ring of that width.
void Planet(cairo_t* cr, double x, double y, double r, uint32_t colour, double ring)
{
    const SShade shade = ShadeOf(colour);
    const auto ringPath = [=](cairo_t* g, bool front) {
        cairo_save(g);
        cairo_translate(g, x, y);
        cairo_rotate(g, -0.3);
        cairo_scale(g, 1, 0.28);
        cairo_new_sub_path(g);
        cairo_arc(g, 0, 0, r * 1.75, front ? 0 : M_PI, front ? M_PI : 2 * M_PI);
        cairo_restore(g);
    };
    if (ring > 0) {
        cairo_new_path(cr);
        ringPath(cr, false);
        SetColour(cr, Hex(0xe8d2a8, 0.75));
        StrokeWidth(cr, ring);
    }
    const auto disc = [=](cairo_t* g) { Circle(g, x, y, r); };
    SoftGlow(cr, disc, 0, 0, r * 0.5, Hex(colour, 0.35));
    ShadedSurface(cr, disc, shade, y - r, y + r, 2);
    // Bands, then the night side away from the light.
    cairo_save(cr);
    cairo_new_path(cr);
    disc(cr);
    cairo_clip(cr);
    for (const double band : {-0.35, 0.1, 0.45}) {
        cairo_new_path(cr);
        Ellipse(cr, x, y + band * r, r * 1.2, r * 0.08);
        SetColour(cr, WithAlpha(shade.dark, 0.25));
        cairo_fill(cr);
    }
    cairo_pattern_t* night =
        cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, r * 0.5, x, y, r * 1.3);
    cairo_pattern_add_color_stop_rgba(night, 0, 0.05, 0.04, 0.15, 0);
    cairo_pattern_add_color_stop_rgba(night, 1, 0.05, 0.04, 0.15, 0.65);
    cairo_set_source(cr, night);
    cairo_pattern_destroy(night);
    cairo_paint(cr);
    cairo_restore(cr);
    Gloss(cr, disc, x - r * 0.7, y - r * 0.95, r * 1.2, r * 0.9, 0.25);
    if (ring > 0) {
        cairo_new_path(cr);
        ringPath(cr, true);
        SetColour(cr, Hex(0xf2dfb8, 0.9));
        StrokeWidth(cr, ring);
    }
}

// Week 3: space, with soft clouds of colour, many stars and planets below the bricks.
void Space(cairo_t* cr)
{
    Stops(cr, 0, 600, {{0, 0x0e0b28}, {0.6, 0x1d1744}, {1, 0x2a1f56}});
    cairo_paint(cr);
    Halo(cr, 180, 200, 260, Hex(0x7a4fc0, 0.16));
    Halo(cr, 620, 140, 230, Hex(0x2f7fb8, 0.14));
    Halo(cr, 460, 420, 240, Hex(0xd0508a, 0.1));
    Stars(cr, 23, 260, 600);
    Planet(cr, 640, 462, 52, 0xe0995a, 7);
    Planet(cr, 150, 430, 26, 0x4e9fe0, 0);
    Planet(cr, 40, 30, 12, 0xb999e6, 0);
    // A far comet down on the left, a streak fading behind its head.
    cairo_new_path(cr);
    cairo_move_to(cr, 260, 512);
    cairo_line_to(cr, 340, 488);
    cairo_pattern_t* tail = cairo_pattern_create_linear(260, 512, 340, 488);
    cairo_pattern_add_color_stop_rgba(tail, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(tail, 1, 0.9, 0.95, 1, 0.7);
    cairo_set_source(cr, tail);
    cairo_pattern_destroy(tail);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 3);
    Halo(cr, 342, 487, 9, Hex(0xeaf4ff, 0.8));
}

// A long, soft evening cloud.
void Streak(cairo_t* cr, double x, double y, double w, double h, SColour colour)
{
    SoftGlow(
        cr, [=](cairo_t* g) { Ellipse(g, x, y, w / 2, h / 2); }, 0, 0, h * 0.8, colour);
}

// Week 4: a sunset, deep blue above the bricks going to rose and orange at the horizon,
// where the sun goes down behind dark hills.
void Sunset(cairo_t* cr)
{
    Stops(cr, 0, 600,
          {{0, 0x231f52},
           {0.3, 0x3f2f74},
           {0.55, 0x7a3f80},
           {0.7, 0xc95f74},
           {0.8, 0xf08a56},
           {1, 0xf3a55c}});
    cairo_paint(cr);
    Stars(cr, 31, 40, 160);
    Halo(cr, 400, 470, 260, Hex(0xffc46a, 0.35));
    SoftGlow(
        cr, [](cairo_t* g) { Circle(g, 400, 470, 62); }, 0, 0, 24, Hex(0xffd27a, 0.7));
    ShadedSurface(
        cr, [](cairo_t* g) { Circle(g, 400, 470, 56); },
        {Hex(0xfff0b0), Hex(0xffcf5e), Hex(0xe88a3a)}, 414, 526, 0);
    Streak(cr, 190, 392, 240, 12, Hex(0xf49a86, 0.55));
    Streak(cr, 590, 380, 280, 10, Hex(0xf49a86, 0.5));
    Streak(cr, 470, 428, 200, 8, Hex(0xffc49a, 0.55));
    Streak(cr, 120, 438, 160, 8, Hex(0xffc49a, 0.5));
    Silhouette(cr, {{0, 470}, {150, 452}, {330, 478}, {520, 462}, {690, 446}, {800, 458}}, 0x6a3468,
               0xb85a78);
    Silhouette(cr, {{0, 506}, {210, 490}, {440, 510}, {640, 494}, {800, 502}}, 0x3d2152, 0x7a3a68);
}

// One curtain of the northern lights: thin vertical strokes, bright along their lower edge
// (base) and fading upwards over height, gently waving across the sky.
void Curtain(cairo_t* cr, double base, double wave, double height, SColour colour, double phase)
{
    for (double x = -10; x < 810; x += 3) {
        const double y =
            base + wave * std::sin(x / 130.0 + phase) + wave * 0.4 * std::sin(x / 47.0 + phase * 2);
        const double h = height * (0.75 + 0.25 * std::sin(x / 61.0 + phase * 3));
        const double alpha = colour.a * (0.7 + 0.3 * std::sin(x / 23.0 + phase));
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y - h, 3.2, h + 6);
        cairo_pattern_t* light = cairo_pattern_create_linear(0, y - h, 0, y + 6);
        cairo_pattern_add_color_stop_rgba(light, 0, colour.r, colour.g, colour.b, 0);
        cairo_pattern_add_color_stop_rgba(light, 0.85, colour.r, colour.g, colour.b, alpha);
        cairo_pattern_add_color_stop_rgba(light, 1, colour.r, colour.g, colour.b, 0);
        cairo_set_source(cr, light);
        cairo_pattern_destroy(light);
        cairo_fill(cr);
    }
}

// Week 5: the northern lights over snowy mountains.
void Aurora(cairo_t* cr)
{
    Stops(cr, 0, 600, {{0, 0x0a1830}, {0.6, 0x11304e}, {1, 0x1d4a62}});
    cairo_paint(cr);
    Stars(cr, 41, 150, 440);
    Curtain(cr, 250, 34, 170, Hex(0x5fe3a1, 0.26), 0.3);
    Curtain(cr, 320, 26, 130, Hex(0x47c9d6, 0.22), 2.1);
    Curtain(cr, 180, 22, 110, Hex(0xa07de0, 0.16), 4.0);
    // Mountains with snow on their peaks.
    const std::pair<double, double> peaks[] = {{-20, 470}, {90, 400},  {200, 455},
                                               {300, 388}, {430, 462}, {560, 392},
                                               {680, 450}, {760, 410}, {840, 470}};
    cairo_new_path(cr);
    cairo_move_to(cr, -20, 610);
    for (const auto& [x, y] : peaks) cairo_line_to(cr, x, y);
    cairo_line_to(cr, 840, 610);
    cairo_close_path(cr);
    Stops(cr, 388, 520, {{0, 0x3d5a80}, {1, 0x233a58}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x6a8ab0, 0.8));
    StrokeWidth(cr, 2);
    for (size_t i = 1; i + 1 < std::size(peaks); i += 2) {
        const auto [x, y] = peaks[i];
        const double left = (peaks[i - 1].first - x) * 0.28,
                     right = (peaks[i + 1].first - x) * 0.28;
        const double drop = ((peaks[i - 1].second - y) + (peaks[i + 1].second - y)) * 0.14;
        ShadedSurface(
            cr,
            [=](cairo_t* g) {
                Polygon(g, {{x, y},
                            {x + right, y + drop},
                            {x + right * 0.5, y + drop * 0.8},
                            {x + right * 0.1, y + drop * 1.15},
                            {x - left * -0.2, y + drop * 0.8},
                            {x + left, y + drop}});
            },
            {Hex(0xffffff), Hex(0xe4eef8), Hex(0x9fb6cc)}, y, y + drop, 1);
    }
    // Snowfields in the night's shadow, and a row of firs.
    Silhouette(cr, {{0, 506}, {260, 494}, {520, 508}, {800, 492}}, 0x48627f, 0x86a2bf);
    for (const double x : {40.0, 64.0, 700.0, 724.0, 752.0}) {
        cairo_new_path(cr);
        Polygon(cr, {{x, 452}, {x + 13, 500}, {x - 13, 500}});
        SetColour(cr, Hex(0x15304a));
        cairo_fill(cr);
    }
}

void Background(cairo_t* cr, const SCanvas& c)
{
    switch (c.param) {
        case 1:
            NightSky(cr);
            break;
        case 2:
            DeepSea(cr);
            break;
        case 3:
            Space(cr);
            break;
        case 4:
            Sunset(cr);
            break;
        default:
            Aurora(cr);
            break;
    }
}

// --- Bricks: glossy tiles with a bevel, filling their whole 64 x 24 picture. ---

constexpr uint32_t kBrickColours[] = {palette::kRed,   palette::kOrange, palette::kYellow,
                                      palette::kGreen, palette::kBlue,   palette::kPurple};

void Brick(cairo_t* cr, const SCanvas& c)
{
    const SShade shade = ShadeOf(kBrickColours[c.param]);
    const double w = c.width, h = c.height;
    // The darkest shade shows in the corners and round the edge: the brick's outline.
    SetColour(cr, shade.dark);
    cairo_paint(cr);
    // The bevel: lit along the top, in shadow along the bottom.
    cairo_new_path(cr);
    RoundedRect(cr, 1, 1, w - 2, h - 2, 5);
    cairo_pattern_t* bevel = cairo_pattern_create_linear(0, 1, 0, h - 1);
    const SColour top = Mix(shade.light, Hex(palette::kWhite), 0.35);
    const SColour bottom = Mix(shade.base, shade.dark, 0.55);
    cairo_pattern_add_color_stop_rgb(bevel, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(bevel, 0.5, shade.base.r, shade.base.g, shade.base.b);
    cairo_pattern_add_color_stop_rgb(bevel, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, bevel);
    cairo_pattern_destroy(bevel);
    cairo_fill(cr);
    // The face, a little raised in the middle.
    const auto face = [=](cairo_t* g) { RoundedRect(g, 4, 3.5, w - 8, h - 8, 4); };
    ShadedSurface(cr, face, {Mix(shade.light, shade.base, 0.35), shade.base, shade.dark}, 3.5,
                  h - 4.5, 0);
    // A bright lip on the top edge, the sheen of the face and a glint in its corner.
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 1.9);
    cairo_line_to(cr, w - 6, 1.9);
    SetColour(cr, Hex(palette::kWhite, 0.65));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 1.1);
    Gloss(cr, face, 5, 3.5, w - 10, (h - 8) * 0.6, 0.5);
    cairo_new_path(cr);
    Ellipse(cr, 13, 7, 5, 1.5);
    SetColour(cr, Hex(palette::kWhite, 0.55));
    cairo_fill(cr);
}

// --- The pads: a silver capsule with blue ends, in three lengths. ---

void Pad(cairo_t* cr, const SCanvas& c)
{
    const double w = c.width;
    const double x = 1, y = 1, pw = w - 2, ph = 12, r = ph / 2;
    const auto capsule = [=](cairo_t* g) { RoundedRect(g, x, y, pw, ph, r); };
    SoftShadow(cr, capsule, 0, 1.5, 2.2, 0.4);
    const SShade rim = ShadeOf(palette::kSlate);
    cairo_new_path(cr);
    capsule(cr);
    SetColour(cr, rim.dark);
    cairo_fill(cr);
    const double inset = 1.3;
    const auto inner = [=](cairo_t* g) {
        RoundedRect(g, x + inset, y + inset, pw - 2 * inset, ph - 2 * inset, r - inset);
    };
    ShadedSurface(cr, inner, {Hex(0xffffff), Hex(0xd5dde6), Hex(0x8793a6)}, y, y + ph, 0);
    // The blue ends, their length growing a little with the pad.
    const double cap = std::clamp(w * 0.14, 11.0, 18.0);
    cairo_save(cr);
    cairo_new_path(cr);
    inner(cr);
    cairo_clip(cr);
    const SShade blue = ShadeOf(palette::kBlue);
    for (const double left : {x, x + pw - cap}) {
        ShadedSurface(
            cr, [=](cairo_t* g) { cairo_rectangle(g, left, y, cap, ph); }, blue, y, y + ph, 0);
    }
    cairo_new_path(cr);
    for (const double seam : {x + cap, x + pw - cap}) {
        cairo_move_to(cr, seam, y);
        cairo_line_to(cr, seam, y + ph);
    }
    SetColour(cr, WithAlpha(blue.dark, 0.9));
    StrokeWidth(cr, 1);
    cairo_restore(cr);
    Gloss(cr, inner, x + 2, y + inset, pw - 4, ph * 0.55, 0.6);
}

// --- The low border and its score frames. ---

constexpr uint32_t kPanel = 0x34508c;

// A hollow in the panel: darker, with a shadow inside its upper edge and a lit lower lip.
void Seat(cairo_t* cr, const PathFn& path, double top, double bottom)
{
    const SShade panel = ShadeOf(kPanel);
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, Mix(panel.base, panel.dark, 0.55));
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    SetVertical(cr, top, Hex(palette::kInk, 0.5), top + 6, Hex(palette::kInk, 0));
    cairo_paint(cr);
    SetVertical(cr, bottom - 3, Hex(palette::kWhite, 0), bottom, Hex(palette::kWhite, 0.25));
    cairo_paint(cr);
    cairo_restore(cr);
}

void LowBorder(cairo_t* cr, const SCanvas& c)
{
    const double w = c.width, h = c.height;
    const SShade panel = ShadeOf(kPanel);
    const auto body = [=](cairo_t* g) { RoundedRect(g, 0, 3, w, h + 20, 12); };
    SoftShadow(cr, body, 0, -1, 5, 0.4);
    ShadedSurface(cr, body, panel, 3, h, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 4.6);
    cairo_line_to(cr, w - 10, 4.6);
    SetColour(cr, Hex(palette::kWhite, 0.4));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 1.3);
    // Seats for the two score frames (centred on x 200 and 600), the spare balls round x 400
    // and the music button at the right end.
    for (const double centre : {200.0, 600.0}) {
        Seat(
            cr, [=](cairo_t* g) { RoundedRect(g, centre - 77, 6, 154, 42, 14); }, 6, 48);
    }
    Seat(
        cr, [](cairo_t* g) { RoundedRect(g, 326, 13, 148, 24, 12); }, 13, 37);
    Seat(
        cr, [](cairo_t* g) { Circle(g, 770, 25, 22.5); }, 2.5, 47.5);
    // Tone-on-tone studs in the free strips: rivets of the panel, calm next to the balls.
    for (const auto& [from, to] :
         {std::pair{16.0, 110.0}, {292.0, 310.0}, {490.0, 508.0}, {692.0, 734.0}}) {
        for (double x = from; x <= to + 0.5; x += 18) {
            cairo_new_path(cr);
            Circle(cr, x, 27, 3);
            SetColour(cr, WithAlpha(panel.dark, 0.6));
            cairo_fill(cr);
            cairo_new_path(cr);
            Circle(cr, x - 0.5, 26.3, 2.2);
            SetColour(cr, WithAlpha(panel.light, 0.45));
            cairo_fill(cr);
        }
    }
}

// A pale plate with a raised rim and a calm recessed face for the black numbers.
void ScoreFrame(cairo_t* cr, const SCanvas& c)
{
    const double w = c.width, h = c.height;
    const auto plate = [=](cairo_t* g) { RoundedRect(g, 2, 1, w - 4, h - 5, 11); };
    SoftShadow(cr, plate, 0, 2, 3, 0.4);
    const SShade stone = ShadeOf(palette::kStone);
    ShadedSurface(cr, plate, {Hex(0xffffff), Hex(0xe6ecf2), stone.dark}, 1, h - 4, 1.6);
    const auto face = [=](cairo_t* g) { RoundedRect(g, 6, 5, w - 12, h - 13, 8); };
    cairo_save(cr);
    cairo_new_path(cr);
    face(cr);
    SetColour(cr, Hex(palette::kCream));
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    SetVertical(cr, 5, Hex(palette::kInk, 0.16), 10, Hex(palette::kInk, 0));
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    face(cr);
    SetColour(cr, WithAlpha(stone.dark, 0.6));
    StrokeWidth(cr, 1);
    Gloss(cr, plate, 8, 1.5, w - 16, 6, 0.5);
}

// --- Pick-ups: round tokens with a white sign; glyph k is pick-up kind k. ---

// Arrows apart: the pad grows.
void Wider(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_move_to(cr, -0.4, 0);
    cairo_line_to(cr, 0.4, 0);
    StrokeWidth(cr, 0.3);
    Polygon(cr, {{-0.95, 0}, {-0.38, -0.52}, {-0.38, 0.52}});
    Polygon(cr, {{0.95, 0}, {0.38, -0.52}, {0.38, 0.52}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.12);
}

// Arrows together against a bar: the pad shrinks.
void Narrower(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_move_to(cr, -0.92, 0);
    cairo_line_to(cr, -0.5, 0);
    cairo_move_to(cr, 0.92, 0);
    cairo_line_to(cr, 0.5, 0);
    cairo_move_to(cr, 0, -0.7);
    cairo_line_to(cr, 0, 0.7);
    StrokeWidth(cr, 0.24);
    Polygon(cr, {{-0.18, 0}, {-0.62, -0.45}, {-0.62, 0.45}});
    Polygon(cr, {{0.18, 0}, {0.62, -0.45}, {0.62, 0.45}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.1);
}

// A ball with speed lines behind it: the balls fly faster.
void Faster(cairo_t* cr)
{
    Circle(cr, 0.4, 0, 0.46);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.88, -0.34);
    cairo_line_to(cr, -0.28, -0.34);
    cairo_move_to(cr, -0.95, 0.02);
    cairo_line_to(cr, -0.18, 0.02);
    cairo_move_to(cr, -0.88, 0.38);
    cairo_line_to(cr, -0.28, 0.38);
    StrokeWidth(cr, 0.18);
}

// A snail: the balls fly slower.
void Snail(cairo_t* cr)
{
    // The foot, the head raised at the front and the feelers.
    RoundedRect(cr, -0.9, 0.36, 1.78, 0.36, 0.18);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0.62, 0.5);
    cairo_line_to(cr, 0.7, 0.02);
    StrokeWidth(cr, 0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, 0.66, -0.02);
    cairo_line_to(cr, 0.56, -0.5);
    cairo_move_to(cr, 0.76, -0.02);
    cairo_line_to(cr, 0.92, -0.44);
    StrokeWidth(cr, 0.1);
    Circle(cr, 0.56, -0.52, 0.09);
    Circle(cr, 0.92, -0.46, 0.09);
    cairo_fill(cr);
    // The shell with its spiral cut into it.
    Cut(cr, [&] {
        Circle(cr, -0.14, -0.06, 0.62);
        cairo_fill(cr);
    });
    Circle(cr, -0.14, -0.06, 0.54);
    cairo_fill(cr);
    Cut(cr, [&] {
        cairo_new_path(cr);
        for (double t = 0; t <= 2.6 * M_PI; t += 0.1) {
            const double r = 0.06 + 0.15 * t / M_PI;
            cairo_line_to(cr, -0.14 + r * std::cos(t), -0.06 + r * std::sin(t));
        }
        StrokeWidth(cr, 0.1);
    });
}

// A ball with a plus: one more ball.
void ExtraBall(cairo_t* cr)
{
    Circle(cr, -0.22, 0.2, 0.56);
    cairo_fill(cr);
    Cut(cr, [&] {
        Circle(cr, 0.5, -0.5, 0.5);
        cairo_fill(cr);
    });
    cairo_new_path(cr);
    cairo_move_to(cr, 0.5, -0.86);
    cairo_line_to(cr, 0.5, -0.14);
    cairo_move_to(cr, 0.14, -0.5);
    cairo_line_to(cr, 0.86, -0.5);
    StrokeWidth(cr, 0.22);
}

// A flame: the ball burns through the bricks.
void Flame(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_move_to(cr, 0.05, -0.95);
    cairo_curve_to(cr, 0.2, -0.55, 0.72, -0.3, 0.66, 0.24);
    cairo_curve_to(cr, 0.62, 0.7, 0.3, 0.92, 0, 0.92);
    cairo_curve_to(cr, -0.36, 0.92, -0.66, 0.66, -0.64, 0.26);
    cairo_curve_to(cr, -0.62, -0.06, -0.42, -0.22, -0.34, -0.46);
    cairo_curve_to(cr, -0.16, -0.26, -0.12, -0.1, -0.12, -0.1);
    cairo_curve_to(cr, -0.04, -0.42, 0.06, -0.6, 0.05, -0.95);
    cairo_close_path(cr);
    cairo_fill(cr);
    Cut(cr, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0.02, 0.02);
        cairo_curve_to(cr, 0.14, 0.2, 0.34, 0.34, 0.3, 0.54);
        cairo_curve_to(cr, 0.26, 0.72, 0.12, 0.78, 0, 0.78);
        cairo_curve_to(cr, -0.18, 0.78, -0.32, 0.66, -0.3, 0.48);
        cairo_curve_to(cr, -0.28, 0.3, -0.1, 0.22, 0.02, 0.02);
        cairo_close_path(cr);
        cairo_fill(cr);
    });
}

void Glyph(cairo_t* cr, const SCanvas& c)
{
    struct SKind {
        uint32_t colour;
        Pictogram sign;
    };
    // Green and blue help the player, red and orange make the game harder.
    const SKind kinds[] = {{palette::kStone, nullptr}, {palette::kGreen, Wider},
                           {palette::kRed, Narrower},  {palette::kOrange, Faster},
                           {palette::kBlue, Snail},    {palette::kTeal, ExtraBall},
                           {palette::kPurple, Flame}};
    const SKind& kind = kinds[std::clamp(c.param, 0, 6)];
    const double r = c.width * 0.46;
    const double cx = c.width / 2.0, cy = c.width * 0.475;
    RoundButton(cr, cx, cy, r, ShadeOf(kind.colour), nullptr);
    if (kind.sign) {
        WhitePictogram(cr, kind.sign, cx, cy, r * 0.66);
    } else {
        // The plain token: an inset ring in its own colour.
        cairo_new_path(cr);
        Circle(cr, cx, cy, r * 0.5);
        SetColour(cr, WithAlpha(ShadeOf(kind.colour).dark, 0.5));
        StrokeWidth(cr, 1.2);
    }
}

// --- The high-score sheet. ---

// The table is written from x 275 (place), 380 (score) and 505 (day, with the ball beside
// today's), with its heads at y 140 and eight rows below them down to about y 440, so the
// light sheet spans that part of the screen; a trophy crowns it and confetti lies round it.
void Trophy(cairo_t* cr, double cx, double top)
{
    const SShade gold = ShadeOf(0xf5b83a);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * 30, top + 20, 12, side > 0 ? -M_PI / 2 : M_PI / 2,
                  side > 0 ? M_PI / 2 : 3 * M_PI / 2);
        SetColour(cr, gold.dark);
        StrokeWidth(cr, 8);
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * 30, top + 20, 12, side > 0 ? -M_PI / 2 : M_PI / 2,
                  side > 0 ? M_PI / 2 : 3 * M_PI / 2);
        SetColour(cr, gold.base);
        StrokeWidth(cr, 4);
    }
    const auto cup = [=](cairo_t* g) {
        cairo_move_to(g, cx - 32, top);
        cairo_line_to(g, cx + 32, top);
        cairo_curve_to(g, cx + 32, top + 36, cx + 16, top + 48, cx, top + 48);
        cairo_curve_to(g, cx - 16, top + 48, cx - 32, top + 36, cx - 32, top);
        cairo_close_path(g);
    };
    const auto stem = [=](cairo_t* g) { cairo_rectangle(g, cx - 5, top + 46, 10, 12); };
    const auto foot = [=](cairo_t* g) { RoundedRect(g, cx - 20, top + 56, 40, 10, 4); };
    const auto plinth = [=](cairo_t* g) { RoundedRect(g, cx - 28, top + 65, 56, 12, 4); };
    SoftShadow(cr, plinth, 0, 3, 4, 0.4);
    ShadedSurface(cr, plinth, ShadeOf(palette::kWood), top + 65, top + 77, 2);
    ShadedSurface(cr, stem, gold, top + 46, top + 58, 2);
    ShadedSurface(cr, foot, gold, top + 56, top + 66, 2);
    ShadedSurface(cr, cup, gold, top, top + 48, 2.2);
    cairo_new_path(cr);
    StarPath(cr, cx, top + 20, 11, 4.6, 5);
    SetColour(cr, Hex(0xfff2b8));
    cairo_fill(cr);
    Gloss(cr, cup, cx - 26, top + 1, 24, 30, 0.55);
}

void HighScores(cairo_t* cr, const SCanvas&)
{
    Stops(cr, 0, 600, {{0, 0x1c2350}, {1, 0x34508c}});
    cairo_paint(cr);
    Halo(cr, 436, 270, 330, Hex(0x8fb4ff, 0.18));
    Stars(cr, 53, 90, 600);
    // Confetti on the dark round the sheet.
    CScatter confetti(61);
    const uint32_t colours[] = {palette::kRed,   palette::kOrange, palette::kYellow,
                                palette::kGreen, palette::kBlue,   palette::kPink};
    for (int i = 0; i < 70; ++i) {
        const double x = confetti.Between(80, 800);
        const double y = confetti.Between(0, 600);
        const double turn = confetti.Between(0, M_PI);
        const uint32_t colour = colours[i % 6];
        if (x > 196 && x < 676 && y > 64 && y < 500) continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn);
        cairo_new_path(cr);
        RoundedRect(cr, -5, -2.5, 10, 5, 2);
        SetColour(cr, Hex(colour, 0.75));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The sheet in a golden frame.
    const auto frame = [](cairo_t* g) { RoundedRect(g, 220, 96, 432, 380, 26); };
    SoftShadow(cr, frame, 0, 10, 14, 0.5);
    ShadedSurface(cr, frame, ShadeOf(0xf5b83a), 96, 476, 2.5);
    const auto sheet = [](cairo_t* g) { RoundedRect(g, 232, 108, 408, 356, 16); };
    cairo_save(cr);
    cairo_new_path(cr);
    sheet(cr);
    Stops(cr, 108, 464, {{0, 0xfffdf4}, {1, 0xfff4da}});
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // The frame's shadow on the sheet under its top edge.
    SetVertical(cr, 108, Hex(palette::kInk, 0.22), 118, Hex(palette::kInk, 0));
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    sheet(cr);
    SetColour(cr, ShadeOf(0xf5b83a).dark);
    StrokeWidth(cr, 1.5);
    Gloss(cr, frame, 236, 97, 400, 20, 0.4);
    Trophy(cr, 436, 22);
    for (const auto& [x, y, r] : {std::tuple{376.0, 34.0, 7.0},
                                  {498.0, 26.0, 8.0},
                                  {512.0, 72.0, 5.0},
                                  {360.0, 80.0, 5.0}}) {
        Halo(cr, x, y, r * 1.8, Hex(0xffe36a, 0.6));
        Twinkle(cr, x, y, r, Hex(palette::kWhite));
    }
}

// --- The music button: teal with notes, greyed and struck through when the music is off. ---

void MusicButton(cairo_t* cr, const SCanvas& c)
{
    const bool on = c.frame == 1;
    const SShade teal = ShadeOf(palette::kTeal);
    const SShade shade = on ? teal : MixShade(teal, ShadeOf(palette::kSlate), 0.7);
    const double r = c.width * 0.46;
    const double cx = c.width / 2.0, cy = c.width * 0.475;
    RoundButton(cr, cx, cy, r, shade, nullptr);
    const Pictogram notes = [on](cairo_t* g) {
        picto::Notes(g);
        if (on) return;
        Cut(g, [&] {
            cairo_new_path(g);
            cairo_move_to(g, -0.82, -0.82);
            cairo_line_to(g, 0.82, 0.82);
            StrokeWidth(g, 0.4);
        });
        cairo_new_path(g);
        cairo_move_to(g, -0.82, -0.82);
        cairo_line_to(g, 0.82, 0.82);
        StrokeWidth(g, 0.16);
    };
    WhitePictogram(cr, notes, cx, cy, r * 0.92 * 0.6);
}

const CPictureTable kBreakout(
    __FILE__, "",
    {
        Picture("gfx\\breakout\\background1.jpg", 800, 600, Background, 1),
        Picture("gfx\\breakout\\background2.jpg", 800, 600, Background, 2),
        Picture("gfx\\breakout\\background3.jpg", 800, 600, Background, 3),
        Picture("gfx\\breakout\\background4.jpg", 800, 600, Background, 4),
        Picture("gfx\\breakout\\background5.jpg", 800, 600, Background, 5),
        Picture("gfx\\breakout\\brick0.jpg", 64, 24, Brick, 0),
        Picture("gfx\\breakout\\brick1.jpg", 64, 24, Brick, 1),
        Picture("gfx\\breakout\\brick2.jpg", 64, 24, Brick, 2),
        Picture("gfx\\breakout\\brick3.jpg", 64, 24, Brick, 3),
        Picture("gfx\\breakout\\brick4.jpg", 64, 24, Brick, 4),
        Picture("gfx\\breakout\\brick5.jpg", 64, 24, Brick, 5),
        Picture("gfx\\breakout\\lowborder.png", 800, 50, LowBorder),
        Picture("gfx\\breakout\\scoreframe.png", 140, 40, ScoreFrame),
        Picture("gfx\\breakout\\padnormal.png", 100, 16, Pad),
        Picture("gfx\\breakout\\padlarge.png", 150, 16, Pad),
        Picture("gfx\\breakout\\padsmall.png", 60, 16, Pad),
        Picture("gfx\\breakout\\glyph0.png", 28, 28, Glyph, 0),
        Picture("gfx\\breakout\\glyph1.png", 28, 28, Glyph, 1),
        Picture("gfx\\breakout\\glyph2.png", 28, 28, Glyph, 2),
        Picture("gfx\\breakout\\glyph3.png", 28, 28, Glyph, 3),
        Picture("gfx\\breakout\\glyph4.png", 28, 28, Glyph, 4),
        Picture("gfx\\breakout\\glyph5.png", 28, 28, Glyph, 5),
        Picture("gfx\\breakout\\glyph6.png", 28, 28, Glyph, 6),
        Picture("gfx\\breakout\\highscorebg.jpg", 800, 600, HighScores),
        Frames("gfx\\breakout\\musicbtn#.png", 2, 40, 40, MusicButton),
    });

}  // namespace

}  // namespace pictures
