// The calm splash picture of "gfx2\splash\": a quiet lake landscape at a soft, hazy morning.
// The sky is palest where the program lays the colourful logo (700 x 200 at 50, 35), low hills
// fade into the distance, a low sun without rays hangs over the far shore on the right, and the
// still water mirrors it. The foreground is a light meadow, so the black copyright line along
// the bottom edge reads. The same picture is the backdrop of the profile, new-profile and
// password screens, whose panel covers the middle: the sides carry the scene on their own.
#include <initializer_list>
#include <tuple>
#include <utility>

#include "calm.h"

namespace pictures::calm {

namespace {

// Where things stand: the horizon of the lake, its near shore and the sun over the far shore.
constexpr double kHorizon = 372;
constexpr double kShore = 430;
constexpr double kSunX = 668, kSunY = 300, kSunR = 30;

// A colour between two palette colours.
// Fills a smooth ridge from edge to edge down to the bottom of the picture, flat, no outline.
void Ridge(cairo_t* cr, std::initializer_list<std::pair<double, double>> ridge, SColour colour)
{
    cairo_new_path(cr);
    SmoothRidge(cr, ridge, -2, 802, 602);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// The sky: soft blue at the top, a pale, warm haze round the logo and down to the horizon.
void Sky(cairo_t* cr)
{
    Stops(cr, 0, kHorizon, {{0, 0xc9dbe3}, {0.35, 0xe4ecec}, {0.75, 0xf1efe6}, {1, 0xf4ebdc}});
    cairo_paint(cr);
    // The light behind the logo: a wide, faint brightening of the sky.
    cairo_save(cr);
    cairo_translate(cr, 400, 135);
    cairo_scale(cr, 2.2, 1);
    SetRadialFade(cr, 0, 0, 20, 0, 0, 190, Hex(palette::kPaper, 0.7));
    cairo_paint(cr);
    cairo_restore(cr);
    // The low sun in its haze.
    SoftGlow(
        cr, [](cairo_t* g) { Circle(g, kSunX, kSunY, kSunR + 4); }, 0, 0, 22, Hex(0xf4dcaa, 0.85));
    Fill(
        cr, [](cairo_t* g) { Circle(g, kSunX, kSunY, kSunR); }, Hex(0xf5d89c));
    // Long thin streaks of cloud, low in the sky and below the logo.
    for (const auto& [x, y, w] : {std::tuple{70.0, 262.0, 170.0},
                                  {150.0, 276.0, 110.0},
                                  {520.0, 250.0, 150.0},
                                  {600.0, 264.0, 210.0},
                                  {330.0, 300.0, 120.0}}) {
        Fill(
            cr, [=](cairo_t* g) { Ellipse(g, x + w / 2, y, w / 2, 3.5); }, Hex(0xffffff, 0.6));
    }
}

// The hills from the far ones, misty and pale, to the near shore.
void Hills(cairo_t* cr)
{
    Ridge(cr, {{0, 318}, {120, 300}, {250, 326}, {420, 306}, {560, 330}, {720, 310}, {800, 322}},
          MixRgb(palette::kSky, palette::kSlate, 0.22));
    Ridge(cr, {{0, 346}, {160, 332}, {330, 352}, {500, 338}, {650, 354}, {800, 340}},
          MixRgb(palette::kMist, palette::kSage, 0.55));
    Ridge(cr, {{0, 366}, {200, 356}, {420, 368}, {600, 360}, {800, 366}},
          MixRgb(palette::kSage, palette::kMoss, 0.25));
}

// The lake: still water from the far shore down to the near one, the sun's path on it.
void Lake(cairo_t* cr)
{
    SetVertical(cr, kHorizon, MixRgb(palette::kSky, palette::kPaper, 0.35), kShore + 20,
                MixRgb(palette::kSky, palette::kWater, 0.45));
    cairo_rectangle(cr, 0, kHorizon, 800, kShore + 20 - kHorizon);
    cairo_fill(cr);
    // The mirrored sun: short, pale strokes, shorter further down.
    for (int i = 0; i < 6; ++i) {
        const double y = kHorizon + 6 + i * 8, half = 34 - i * 4.5;
        Line(cr, kSunX - half, y, kSunX + half, y, Hex(0xf5d89c, 0.8 - i * 0.08), 2.4);
    }
    // A few calm ripples across the water.
    for (const auto& [x, y, w] : {std::tuple{90.0, 392.0, 60.0},
                                  {240.0, 404.0, 80.0},
                                  {420.0, 388.0, 50.0},
                                  {500.0, 414.0, 70.0},
                                  {170.0, 420.0, 50.0}}) {
        Line(cr, x, y, x + w, y, Hex(palette::kPaper, 0.45), 1.4);
    }
}

// A round tree: a plain crown on a thin trunk.
void RoundTree(cairo_t* cr, double x, double ground, double h, SColour crown)
{
    Line(cr, x, ground, x, ground - h * 0.5, MixRgb(palette::kBrown, palette::kMist, 0.3),
         h * 0.06);
    Fill(
        cr, [=](cairo_t* g) { Ellipse(g, x, ground - h * 0.62, h * 0.3, h * 0.38); }, crown);
}

// A slim, tall tree: a pointed crown.
void SlimTree(cairo_t* cr, double x, double ground, double h, SColour crown)
{
    Line(cr, x, ground, x, ground - h * 0.2, MixRgb(palette::kBrown, palette::kMist, 0.3),
         h * 0.045);
    Fill(
        cr,
        [=](cairo_t* g) {
            cairo_move_to(g, x, ground - h);
            cairo_curve_to(g, x + h * 0.16, ground - h * 0.7, x + h * 0.15, ground - h * 0.25, x,
                           ground - h * 0.12);
            cairo_curve_to(g, x - h * 0.15, ground - h * 0.25, x - h * 0.16, ground - h * 0.7, x,
                           ground - h);
            cairo_close_path(g);
        },
        crown);
}

// The near shore with its trees at the sides, and the light meadow in front.
void Shore(cairo_t* cr)
{
    // Trees on the far shore, small and pale.
    const SColour far = MixRgb(palette::kSage, palette::kMist, 0.35);
    for (const auto& [x, h] : {std::pair{40.0, 34.0}, {58.0, 26.0}, {760.0, 30.0}}) {
        SlimTree(cr, x, kHorizon + 1, h, far);
    }
    Ridge(cr, {{0, 436}, {130, 424}, {300, 440}, {480, 434}, {640, 422}, {800, 432}},
          MixRgb(palette::kSage, palette::kMoss, 0.35));
    // The trees of the near shore: darker, at both sides.
    const SColour near = MixRgb(palette::kMoss, palette::kSage, 0.15);
    const SColour nearPale = MixRgb(palette::kMoss, palette::kSage, 0.45);
    SlimTree(cr, 46, 452, 120, near);
    RoundTree(cr, 104, 446, 92, nearPale);
    SlimTree(cr, 150, 444, 80, nearPale);
    RoundTree(cr, 640, 440, 78, nearPale);
    SlimTree(cr, 712, 450, 132, near);
    RoundTree(cr, 764, 446, 100, nearPale);
    // Reeds at the water's edge.
    for (const auto& [x, foot] : {std::pair{236.0, 440.0}, {560.0, 432.0}}) {
        for (int i = 0; i < 5; ++i) {
            const double dx = (i - 2) * 5, lean = (i - 2) * 1.6, top = foot - 26 - (i % 2) * 9;
            Line(cr, x + dx, foot + 4, x + dx + lean, top,
                 MixRgb(palette::kMoss, palette::kSage, 0.2), 1.4);
            if (i % 2 == 1) {
                Fill(
                    cr, [=](cairo_t* g) { Ellipse(g, x + dx + lean * 0.9, top + 6, 2, 5); },
                    MixRgb(palette::kBrown, palette::kSage, 0.3));
            }
        }
    }
    Ridge(cr, {{0, 474}, {220, 462}, {420, 476}, {620, 462}, {800, 470}},
          MixRgb(palette::kSage, palette::kMist, 0.1));
    Ridge(cr, {{0, 520}, {260, 510}, {520, 522}, {800, 512}},
          MixRgb(palette::kSage, palette::kPaper, 0.4));
    // The meadow lightens to the bottom edge, where the copyright line stands.
    SetVertical(cr, 530, MixRgb(palette::kSage, palette::kPaper, 0.4), 600,
                MixRgb(palette::kSage, palette::kPaper, 0.75));
    cairo_rectangle(cr, 0, 530, 800, 70);
    cairo_fill(cr);
    // A few grasses in the meadow, quiet strokes.
    for (const auto& [x, y] : {std::pair{60.0, 540.0},
                               {190.0, 552.0},
                               {300.0, 536.0},
                               {520.0, 546.0},
                               {650.0, 538.0},
                               {740.0, 554.0}}) {
        for (const double dx : {-4.0, 0.0, 4.0}) {
            Line(cr, x + dx * 0.4, y, x + dx, y - 9 - (dx == 0 ? 4 : 0),
                 MixRgb(palette::kMoss, palette::kSage, 0.3), 1.3);
        }
    }
    // Small, muted blossoms among them.
    const uint32_t blossoms[] = {palette::kRose, palette::kOchre, palette::kPaper};
    int i = 0;
    for (const auto& [x, y] : {std::pair{84.0, 546.0},
                               {212.0, 560.0},
                               {268.0, 544.0},
                               {548.0, 556.0},
                               {612.0, 544.0},
                               {716.0, 562.0},
                               {770.0, 540.0}}) {
        Fill(
            cr, [=](cairo_t* g) { Circle(g, x, y, 3); },
            MixRgb(blossoms[i++ % 3], palette::kSage, 0.25));
    }
}

void SplashBackground(cairo_t* cr, const SCanvas&)
{
    Sky(cr);
    Hills(cr);
    Lake(cr);
    Shore(cr);
}

const CPictureTable kCalmSplash(__FILE__, "",
                                {
                                    Picture("gfx2\\splash\\background.jpg", 800, 600,
                                            SplashBackground),
                                });

}  // namespace

}  // namespace pictures::calm
