// The tile of the day menu's game buttons, round the scene each game's file draws.
#include "menu_tile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pictures {

namespace {

// The button canvas and the tile inside it: room round the tile for its shadow and for the
// glow of the lit frame. The scene fills the tile inside its rim.
constexpr int kTileWidth = 170;
constexpr int kTileHeight = 165;
constexpr double kRim = 5;
constexpr double kBodyX = 10, kBodyY = 10, kBodyR = 30;
constexpr double kBodyW = kSceneWidth + 2 * kRim;   // 150
constexpr double kBodyH = kSceneHeight + 2 * kRim;  // 140
constexpr double kLift = 2;  // how far the lit tile rises towards the pointer

enum EVariant { kAvailable = 0, kUnavailable = 1, kHovered = 2 };

void BodyPath(cairo_t* cr)
{
    RoundedRect(cr, kBodyX, kBodyY, kBodyW, kBodyH, kBodyR);
}

void InnerPath(cairo_t* cr)
{
    RoundedRect(cr, kBodyX + kRim, kBodyY + kRim, kSceneWidth, kSceneHeight, kBodyR - kRim);
}

// The tile itself, at its resting place: the rim in the game's colour, the scene in it with
// the shadow the rim casts on it, the lit lip and the sheen. lit brightens the scene.
void TileFace(cairo_t* cr, uint32_t rimColour, void (*scene)(cairo_t*), bool lit)
{
    const SShade& rim = Shade(rimColour);
    ShadedSurface(cr, BodyPath, lit ? MixShade(rim, Shade(palette::kYellow), 0.25) : rim, kBodyY,
                  kBodyY + kBodyH, 2);
    cairo_save(cr);
    cairo_new_path(cr);
    InnerPath(cr);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, kBodyX + kRim, kBodyY + kRim);
    scene(cr);
    cairo_restore(cr);
    if (lit) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
        cairo_set_source_rgba(cr, 1, 0.96, 0.78, 0.17);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // The rim's shadow along the top and the sides of the scene.
    SoftShadow(
        cr,
        [](cairo_t* g) {
            cairo_set_fill_rule(g, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(g, 0, 0, kTileWidth, kTileHeight);
            InnerPath(g);
        },
        0, 2, 4, 0.45);
    cairo_restore(cr);
    cairo_new_path(cr);
    InnerPath(cr);
    SetColour(cr, rim.dark);
    StrokeWidth(cr, 1.2);
    // The bright lip along the top of the rim.
    cairo_new_path(cr);
    cairo_arc(cr, kBodyX + kBodyR, kBodyY + kBodyR, kBodyR - 2.2, M_PI * 1.1, M_PI * 1.5);
    cairo_line_to(cr, kBodyX + kBodyW - kBodyR, kBodyY + 2.2);
    cairo_arc(cr, kBodyX + kBodyW - kBodyR, kBodyY + kBodyR, kBodyR - 2.2, M_PI * 1.5, M_PI * 1.9);
    SetColour(cr, Hex(palette::kWhite, 0.55));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWidth(cr, 1.3);
    Gloss(cr, BodyPath, kBodyX + 4, kBodyY, kBodyW - 8, kBodyH * 0.42, lit ? 0.4 : 0.3);
}

// The not-available frame: the tile greyed towards a cool pale grey and faded, so it stays
// recognisable but reads as resting.
void Fade(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const double tint[] = {1.0, 0.97, 0.93};  // the pale grey it leans to (blue, green, red)
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const double a = p >> 24;
            if (a == 0) continue;
            double c[3] = {double(p & 0xff), double((p >> 8) & 0xff), double((p >> 16) & 0xff)};
            const double grey = 0.11 * c[0] + 0.59 * c[1] + 0.3 * c[2];
            uint32_t out = 0;
            for (int i = 0; i < 3; ++i) {
                double v = c[i] + (grey - c[i]) * 0.9;
                v = v + (a * tint[i] - v) * 0.32;
                out |= uint32_t(std::lround(std::clamp(v * 0.8, 0.0, 255.0))) << (8 * i);
            }
            row[x] = out | (uint32_t(std::lround(a * 0.8)) << 24);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

void GameTile(cairo_t* cr, const SCanvas& c, uint32_t rim, void (*scene)(cairo_t*))
{
    const int variant = c.param;
    const bool lit = variant == kHovered, resting = variant == kUnavailable;
    const double lift = lit ? kLift : 0;
    const auto body = [=](cairo_t* g) {
        RoundedRect(g, kBodyX, kBodyY - lift, kBodyW, kBodyH, kBodyR);
    };
    SoftShadow(cr, body, 0, lit ? 7 : 5, lit ? 12 : 9, resting ? 0.22 : 0.38);
    if (lit) {
        // Two layers of the glow: a brighter halo than one blur of this reach can give.
        SoftGlow(cr, body, 0, 0, 8, Hex(0xffd23f, 1));
        SoftGlow(cr, body, 0, 0, 6, Hex(0xffe36a, 0.9));
    }

    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height);
    cairo_t* face = cairo_create(layer);
    cairo_translate(face, 0, -lift);
    TileFace(face, rim, scene, lit);
    cairo_destroy(face);
    if (resting) Fade(layer);
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(layer);

    if (lit) {
        // The glowing yellow ring round the lit tile.
        cairo_new_path(cr);
        RoundedRect(cr, kBodyX - 1.2, kBodyY - lift - 1.2, kBodyW + 2.4, kBodyH + 2.4,
                    kBodyR + 1.2);
        SetColour(cr, Shade(palette::kYellow).base);
        StrokeWidth(cr, 3.2);
        cairo_new_path(cr);
        RoundedRect(cr, kBodyX - 1.2, kBodyY - lift - 1.2, kBodyW + 2.4, kBodyH + 2.4,
                    kBodyR + 1.2);
        SetColour(cr, Hex(0xfff6c8, 0.9));
        StrokeWidth(cr, 1);
    }
}

std::vector<SPicture> GameButtonFrames(int gid, DrawFn draw)
{
    std::vector<SPicture> rows;
    const std::string stem = "gfx\\menu\\game0" + std::to_string(gid);
    for (const auto& [variant, letter] :
         {std::pair{kAvailable, 'a'}, {kUnavailable, 'b'}, {kHovered, 'c'}}) {
        const auto row = Picture(stem + letter + ".png", kTileWidth, kTileHeight, draw, variant);
        rows.insert(rows.end(), row.begin(), row.end());
    }
    return rows;
}

void SceneGround(cairo_t* cr, std::initializer_list<std::pair<double, double>> ridge,
                 const SShade& shade, double outline)
{
    const auto path = [&](cairo_t* g) {
        SmoothRidge(g, ridge, -4, kSceneWidth + 4, kSceneHeight + 4);
    };
    ShadedSurface(cr, path, shade, RidgeTop(ridge, kSceneHeight), kSceneHeight, outline);
}

}  // namespace pictures
