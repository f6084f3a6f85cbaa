/*
 * Draws shaded, game-like shapes and controls with cairo. The small path functions only append
 * outlines in user space; painting functions call them, or a PathFn given by the caller, then fill
 * or stroke the result. Shadows and glows take another route: the path is drawn into an SMask the
 * size of the target, blurred there in device pixels, and painted back through in one colour.
 * RoundButton, PillButton, Panel and Sheet stack these steps from the back to the front, so the
 * order of their calls is the order of the layers. Several functions leave their colour or
 * gradient set as the source on cr, and a cairo fill or stroke consumes the path, which is why
 * paths are rebuilt between steps.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace pictures {

SColour Hex(uint32_t rgb, double alpha)
{
    // Each byte becomes a channel from 0 to 1, red highest: 0xcfe4f5 gives 207/255, 228/255 and
    // 245/255, about 0.81, 0.89 and 0.96. Bits above the lower 24 are dropped, so opacity comes
    // only from alpha.
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// Straight linear blend of all four channels, alpha included. t is not clamped: 0 gives from, 1
// gives to, and values outside that range run past the two colours.
SColour Mix(SColour from, SColour to, double t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// The colour is taken by value, so the caller's own copy, such as a cached shade, keeps its alpha.
SColour WithAlpha(SColour colour, double alpha)
{
    colour.a = alpha;
    return colour;
}

SColour MixRgb(uint32_t from, uint32_t to, double t)
{
    return Mix(Hex(from), Hex(to), t);
}

void SetColour(cairo_t* cr, SColour colour)
{
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

SShade ShadeOf(uint32_t rgb)
{
    // The light shade leans to white and the outline to the ink, so every colour gets the same
    // kind of depth and all outlines belong to one family.
    const SColour base = Hex(rgb);
    return {Mix(base, Hex(palette::kWhite), 0.38), base, Mix(base, Hex(palette::kInk), 0.5)};
}

SShade MixShade(const SShade& from, const SShade& to, double t)
{
    return {Mix(from.light, to.light, t), Mix(from.base, to.base, t), Mix(from.dark, to.dark, t)};
}

// Traces the corners clockwise from the top right; cairo_arc joins each arc to the end of the one
// before, which draws the straight sides.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // Limits the radius to half the shorter side, so opposite corners cannot overlap: a 100 by 30
    // box with r 20 gets 15 and has fully round ends.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r)
{
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

// Builds a unit circle under a scaled transform. The path is not part of the state that cairo_save
// keeps, so it survives the restore, and a later stroke has an even pen width because the scale is
// gone by then. Both radii must be non-zero, as cairo rejects a scale of zero and puts the context
// into an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

void TurnedEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The turn comes before the scale, so rx and ry are measured along the turned axes and the
    // ellipse is not skewed.
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points)
{
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, x, y);
            first = false;
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

// Walks round twice as many corners as there are points, alternating between the outer and inner
// radius. With 4 points the corners are 45 degrees apart and the tips 90. Rotation 0 puts the
// first tip to the right, and angles grow clockwise as y points down.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotationDeg)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double angle = (rotationDeg + i * 180.0 / points) * M_PI / 180.0;
        const double r = i % 2 == 0 ? outer : inner;
        // The first call has no current point after the new sub-path, so cairo treats it as a
        // move.
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

// Closes a hilly outline down to bottom. The ridge must hold at least one point, since the first
// is read before the loop, and its points should run from left to right.
void SmoothRidge(cairo_t* cr, std::initializer_list<std::pair<double, double>> ridge, double left,
                 double right, double bottom)
{
    auto it = ridge.begin();
    cairo_move_to(cr, left, bottom);
    cairo_line_to(cr, it->first, it->second);
    auto previous = *it;
    for (++it; it != ridge.end(); ++it) {
        const double mx = (previous.first + it->first) / 2;
        // Both control points sit halfway across, at the heights of the two ends. The curve is
        // therefore level at every ridge point, neighbouring pieces join without a kink, and no
        // piece rises above or dips below its two ends.
        cairo_curve_to(cr, mx, previous.second, mx, it->second, it->first, it->second);
        previous = *it;
    }
    cairo_line_to(cr, right, bottom);
    cairo_close_path(cr);
}

// Smallest y is highest on the picture. Because SmoothRidge does not overshoot its points, their
// minimum is the true top of the curve. With floor 100 and points at 80 and 60 the result is 60;
// an empty ridge, or one wholly below floor, gives floor.
double RidgeTop(std::initializer_list<std::pair<double, double>> ridge, double floor)
{
    double top = floor;
    for (const auto& point : ridge) top = std::min(top, point.second);
    return top;
}

void SetVertical(cairo_t* cr, double y0, SColour top, double y1, SColour bottom)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    // The context takes its own reference to the pattern, so the one held here can be dropped at
    // once. The gradient is also fixed to the transform in force at this call.
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

void SetRadialFade(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                   SColour colour)
{
    cairo_pattern_t* gradient = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, colour.r, colour.g, colour.b, colour.a);
    // Same red, green and blue as the first stop, so only the opacity changes and the fade does
    // not drift to another tint.
    cairo_pattern_add_color_stop_rgba(gradient, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

// Stop 0 lies at the centre and stop 1 on the edge of the ellipse. The radii are divisors and must
// not be zero.
void SetEllipseGradient(cairo_t* cr, double cx, double cy, double rx, double ry,
                        std::initializer_list<std::pair<double, SColour>> stops)
{
    cairo_pattern_t* gradient = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    for (const auto& [at, c] : stops) {
        cairo_pattern_add_color_stop_rgba(gradient, at, c.r, c.g, c.b, c.a);
    }
    cairo_matrix_t matrix;
    // A pattern matrix maps user space to pattern space, the inverse of placing the gradient. The
    // translation is applied first, then the scale: (cx + rx, cy) becomes (rx, 0) and then (1, 0),
    // on the rim of the unit circle.
    cairo_matrix_init_scale(&matrix, 1 / rx, 1 / ry);
    cairo_matrix_translate(&matrix, -cx, -cy);
    cairo_pattern_set_matrix(gradient, &matrix);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

void Fill(cairo_t* cr, const PathFn& path, SColour colour)
{
    // Drops any path left on cr, which would otherwise be filled too. The state is not saved, so
    // the colour stays set afterwards.
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, const PathFn& path, SColour colour, double width)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, colour);
    StrokeWidth(cr, width);
    cairo_restore(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, SColour colour, double width)
{
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Fills the path from light at y0 through base at 45 percent to a slightly darkened base at y1.
// Beyond y0 and y1 the end colours carry on, so the range may be shorter than the shape.
void ShadedSurface(cairo_t* cr, const PathFn& path, const SShade& shade, double y0, double y1,
                   double outline)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    const SColour& l = shade.light;
    const SColour& b = shade.base;
    const SColour low = Mix(shade.base, shade.dark, 0.18);
    cairo_pattern_add_color_stop_rgba(gradient, 0, l.r, l.g, l.b, l.a);
    cairo_pattern_add_color_stop_rgba(gradient, 0.45, b.r, b.g, b.b, b.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, low.r, low.g, low.b, low.a);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
    if (outline > 0) {
        // Keeps the path for the outline. The stroke is centred on the edge, so half its width
        // lies outside the shape.
        cairo_fill_preserve(cr);
        SetColour(cr, shade.dark);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Outlines several overlapping parts as one body. The dark stroke goes first and the fill then
// hides everything inside, including the seams between parts. This needs an opaque shade, and
// parts must append the same path on both of its calls.
void Blob(cairo_t* cr, const PathFn& parts, const SShade& shade, double y0, double y1,
          double outline)
{
    cairo_save(cr);
    cairo_new_path(cr);
    parts(cr);
    SetColour(cr, shade.dark);
    // Twice the width, because the fill covers the inner half: an outline of 2 is stroked at 4 and
    // shows 2 outside the shape.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    ShadedSurface(cr, parts, shade, y0, y1, 0);
}

namespace {

// Three passes of a box blur approximate a Gaussian; the work is limited to the rectangle the
// shape can reach.
void BlurRows(unsigned char* data, int stride, int x0, int x1, int y0, int y1, int r)
{
    std::vector<unsigned char> row(static_cast<size_t>(x1 - x0));
    const int window = 2 * r + 1;
    for (int y = y0; y < y1; ++y) {
        unsigned char* line = data + y * stride;
        int sum = 0;
        // Fills the window for the first pixel. Positions outside the rectangle count as zero but
        // still count in the divisor, so ink fades towards the borders. For r 1, the row 0, 0,
        // 255, 0, 0 becomes 0, 85, 85, 85, 0.
        for (int x = x0 - r; x <= x0 + r; ++x) sum += (x >= x0 && x < x1) ? line[x] : 0;
        for (int x = x0; x < x1; ++x) {
            // Results go to a separate buffer because the original pixels are still needed when
            // they leave the window, up to r steps later.
            row[x - x0] = static_cast<unsigned char>(sum / window);
            const int out = x - r;
            const int in = x + r + 1;
            // Moves the window one pixel on by removing one value and adding another, so the cost
            // per pixel does not grow with r.
            sum -= (out >= x0) ? line[out] : 0;
            sum += (in < x1) ? line[in] : 0;
        }
        std::copy(row.begin(), row.end(), line + x0);
    }
}

// The same sliding window as BlurRows, run down each column. A row pass followed by a column pass
// equals a square box blur, apart from rounding.
void BlurColumns(unsigned char* data, int stride, int x0, int x1, int y0, int y1, int r)
{
    std::vector<unsigned char> column(static_cast<size_t>(y1 - y0));
    const int window = 2 * r + 1;
    for (int x = x0; x < x1; ++x) {
        int sum = 0;
        for (int y = y0 - r; y <= y0 + r; ++y)
            sum += (y >= y0 && y < y1) ? data[y * stride + x] : 0;
        for (int y = y0; y < y1; ++y) {
            column[y - y0] = static_cast<unsigned char>(sum / window);
            const int out = y - r;
            const int in = y + r + 1;
            sum -= (out >= y0) ? data[out * stride + x] : 0;
            sum += (in < y1) ? data[in * stride + x] : 0;
        }
        for (int y = y0; y < y1; ++y) data[y * stride + x] = column[y - y0];
    }
}

// An A8 mask the size of cr's target, drawn with cr's transform.
struct SMask {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int width = 0, height = 0;

    // The owner's target has to be an image surface, since the mask takes its size from it.
    // Copying the transform makes a path land on the same pixels in the mask as it would on the
    // owner; the owner's clip is not copied.
    explicit SMask(cairo_t* owner)
    {
        cairo_surface_t* target = cairo_get_target(owner);
        width = cairo_image_surface_get_width(target);
        height = cairo_image_surface_get_height(target);
        surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
        cr = cairo_create(surface);
        cairo_matrix_t matrix;
        cairo_get_matrix(owner, &matrix);
        cairo_set_matrix(cr, &matrix);
    }
    ~SMask()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // The destructor frees both cairo objects, so a copy would free them a second time.
    SMask(const SMask&) = delete;
    SMask& operator=(const SMask&) = delete;

    // The radius is in device pixels and becomes a box reach of half that, at least 1. A radius of
    // 12 gives r 6, a window of 13 pixels and a reach of 19 after three passes. Even a radius of 0
    // blurs a little.
    void Blur(double radius)
    {
        const int r = std::max(1, static_cast<int>(std::lround(radius / 2)));
        // Cairo has to finish pending drawing before the bytes are read directly, and has to be
        // told by the mark_dirty call below once they have changed.
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // The rows and columns that hold ink, grown by the reach of the blur.
        int x0 = width, x1 = 0, y0 = height, y1 = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (data[y * stride + x] != 0) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x + 1);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y + 1);
                }
            }
        }
        // The bounds start inside out, so they stay that way when the mask holds no ink, and there
        // is nothing to blur.
        if (x0 >= x1) return;
        // Each pass spreads ink by r pixels, so three passes need 3 * r; one more pixel is a
        // margin. Clamping to the surface then keeps the passes inside its memory.
        const int reach = 3 * r + 1;
        x0 = std::max(0, x0 - reach);
        y0 = std::max(0, y0 - reach);
        x1 = std::min(width, x1 + reach);
        y1 = std::min(height, y1 + reach);
        for (int pass = 0; pass < 3; ++pass) {
            BlurRows(data, stride, x0, x1, y0, y1, r);
            BlurColumns(data, stride, x0, x1, y0, y1, r);
        }
        cairo_surface_mark_dirty(surface);
    }

    // Paints colour through the mask onto owner, moved by (dx, dy) device pixels.
    void PaintThrough(cairo_t* owner, SColour colour, double dx, double dy) const
    {
        cairo_save(owner);
        // The mask already holds device pixels, so the transform must not be applied again. The
        // owner's clip stays in force, which InnerShadow depends on.
        cairo_identity_matrix(owner);
        SetColour(owner, colour);
        cairo_mask_surface(owner, surface, dx, dy);
        cairo_restore(owner);
    }
};

// Length in pixels of one user unit along x, whatever the rotation. It stands for the whole
// transform only while both axes are scaled alike.
double DeviceScale(cairo_t* cr)
{
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return std::hypot(dx, dy);
}

}  // namespace

// Paints a blurred silhouette of the path. Offset and radius are in user units and scaled here: at
// scale 2, dy 3 and radius 6 become 6 and 12 pixels. The offset follows the device axes, so it
// does not turn with cr.
void SoftGlow(cairo_t* cr, const PathFn& path, double dx, double dy, double radius, SColour colour)
{
    SMask mask(cr);
    // The mask stores only alpha, so the colour here does not matter but full opacity does. The
    // real colour comes in PaintThrough.
    cairo_set_source_rgba(mask.cr, 0, 0, 0, 1);
    path(mask.cr);
    cairo_fill(mask.cr);
    const double scale = DeviceScale(cr);
    mask.Blur(radius * scale);
    mask.PaintThrough(cr, colour, dx * scale, dy * scale);
}

void SoftShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double radius,
                double opacity)
{
    SoftGlow(cr, path, dx, dy, radius, Hex(palette::kInk, opacity));
}

void GroundShadow(cairo_t* cr, double x, double y, double rx, double ry, double opacity)
{
    // The blur grows with the height of the ellipse, so flat shadows stay tight and tall ones get
    // softer.
    SoftShadow(
        cr, [=](cairo_t* g) { Ellipse(g, x, y, rx, ry); }, 0, 0, ry * 1.2, opacity);
}

// Lays a white ellipse, fitted to the given box, over the shape and fades it out towards the
// bottom of the box. The clip keeps the sheen within the path, and the restore lifts it again.
void Gloss(cairo_t* cr, const PathFn& path, double x, double y, double w, double h, double opacity)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    Ellipse(cr, x + w / 2, y + h * 0.5, w / 2, h / 2);
    SetVertical(cr, y, Hex(palette::kWhite, opacity), y + h, Hex(palette::kWhite, 0));
    cairo_fill(cr);
    cairo_restore(cr);
}

// The pictogram draws in its own units, with (0, 0) at the centre and 1 equal to halfSize; line
// widths it sets are in those units too. Only the alpha of what it draws is kept, so its colours
// are lost.
void WhitePictogram(cairo_t* cr, const Pictogram& pictogram, double cx, double cy, double halfSize)
{
    SMask mask(cr);
    cairo_translate(mask.cr, cx, cy);
    cairo_scale(mask.cr, halfSize, halfSize);
    cairo_set_source_rgba(mask.cr, 0, 0, 0, 1);
    cairo_set_line_cap(mask.cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(mask.cr, CAIRO_LINE_JOIN_ROUND);
    pictogram(mask.cr);
    const double scale = DeviceScale(cr);
    // The shadow: a blurred copy a little below, so the white reads on every button colour.
    {
        SMask shadow(cr);
        cairo_surface_flush(mask.surface);
        // The pixels of the first mask are copied one to one, hence no transform. Blurring this
        // copy leaves the original sharp for the white layer on top.
        cairo_identity_matrix(shadow.cr);
        cairo_set_source_surface(shadow.cr, mask.surface, 0, 0);
        cairo_paint(shadow.cr);
        shadow.Blur(halfSize * 0.14 * scale);
        shadow.PaintThrough(cr, Hex(palette::kInk, 0.45), 0, halfSize * 0.09 * scale);
    }
    mask.PaintThrough(cr, Hex(palette::kWhite), 0, 0);
}

void RoundButton(cairo_t* cr, double cx, double cy, double r, const SShade& shade,
                 const Pictogram& pictogram)
{
    // The returned path copies its values, because radius ends with the call that makes it.
    const auto disc = [&](double radius) { return [=](cairo_t* c) { Circle(c, cx, cy, radius); }; };
    // A slightly smaller disc moved down by 0.08 r, so the shadow shows mainly below the button.
    SoftShadow(cr, disc(r * 0.94), 0, r * 0.08, r * 0.16, 0.42);
    // The rim grows with the button but stays visible on small ones: r 40 gives 3, while r 16
    // would give 1.2 and gets 1.5.
    const double rim = std::max(1.5, r * 0.075);
    // Rim, then the body inside it, lit from above.
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    SetColour(cr, shade.dark);
    cairo_fill(cr);
    const double inner = r - rim;
    cairo_new_path(cr);
    Circle(cr, cx, cy, inner);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, cy - inner, 0, cy + inner);
    const SColour low = Mix(shade.base, shade.dark, 0.28);
    cairo_pattern_add_color_stop_rgb(body, 0, shade.light.r, shade.light.g, shade.light.b);
    cairo_pattern_add_color_stop_rgb(body, 0.5, shade.base.r, shade.base.g, shade.base.b);
    cairo_pattern_add_color_stop_rgb(body, 1, low.r, low.g, low.b);
    cairo_set_source(cr, body);
    cairo_pattern_destroy(body);
    cairo_fill(cr);
    // A thin bright lip on the upper edge of the body and the sheen of the dome.
    cairo_save(cr);
    cairo_new_path(cr);
    // Angles between pi and 2 pi are the upper half, since y points down. Starting and ending 0.12
    // pi inside that range stops the lip short of the sides.
    cairo_arc(cr, cx, cy, inner - rim * 0.55, M_PI * 1.12, M_PI * 1.88);
    SetColour(cr, Hex(palette::kWhite, 0.55));
    cairo_set_line_width(cr, std::max(1.0, rim * 0.6));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    Gloss(cr, disc(inner), cx - inner * 0.78, cy - inner * 0.92, inner * 1.56, inner * 0.95, 0.4);
    // An empty pictogram leaves a plain button.
    if (pictogram) WhitePictogram(cr, pictogram, cx, cy, inner * 0.6);
}

void PillButton(cairo_t* cr, double x, double y, double w, double h, const SShade& shade)
{
    const double radius = h / 2;
    // The rim is the full pill in the dark shade, of which the smaller pill on top leaves only a
    // band uncovered. With h 50 the rim is 4, the inside 42 high and its radius 21, so both ends
    // share their centres.
    const auto body = [=](cairo_t* c) { RoundedRect(c, x, y, w, h, radius); };
    const double rim = std::max(1.5, h * 0.08);
    cairo_new_path(cr);
    body(cr);
    SetColour(cr, shade.dark);
    cairo_fill(cr);
    const auto inside = [=](cairo_t* c) {
        RoundedRect(c, x + rim, y + rim, w - 2 * rim, h - 2 * rim, radius - rim);
    };
    ShadedSurface(cr, inside, shade, y + rim, y + h - rim, 0);
    Gloss(cr, inside, x + rim * 2, y + rim, w - rim * 4, (h - 2 * rim) * 0.55, 0.45);
}

// Each colour is worked out once and kept for the life of the program. The map is shared and has
// no lock, so calls must come from one thread at a time.
const SShade& Shade(uint32_t rgb)
{
    // The map keeps its entries in place as it grows, so the references stay valid.
    static std::map<uint32_t, SShade> known;
    auto found = known.find(rgb);
    if (found == known.end()) found = known.emplace(rgb, ShadeOf(rgb)).first;
    return found->second;
}

// Sets a vertical gradient of opaque colours as the source and draws nothing itself; positions run
// from 0 at y0 to 1 at y1.
void Stops(cairo_t* cr, double y0, double y1,
           std::initializer_list<std::pair<double, uint32_t>> stops)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& [at, rgb] : stops) {
        const SColour c = Hex(rgb);
        cairo_pattern_add_color_stop_rgb(gradient, at, c.r, c.g, c.b);
    }
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

void Twinkle(cairo_t* cr, double x, double y, double r, SColour colour)
{
    cairo_new_path(cr);
    StarPath(cr, x, y, r, r * 0.28, 4);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// Gathers heads, stems and the beam or flag into one path, then outlines and fills it in one go.
// With size 10 and pair set, the second head sits 24 to the right and 4 higher, and the slanted
// beam follows that rise.
void Note(cairo_t* cr, double x, double y, double size, uint32_t colour, bool pair)
{
    const SShade& shade = Shade(colour);
    const double stem = size * 2.6, gap = pair ? size * 2.4 : 0;
    cairo_save(cr);
    cairo_new_path(cr);
    for (int head = 0; head < (pair ? 2 : 1); ++head) {
        const double dx = head * gap;
        cairo_save(cr);
        cairo_translate(cr, x + dx, y + (dx > 0 ? -size * 0.4 : 0));
        cairo_rotate(cr, -0.4);
        cairo_scale(cr, size, size * 0.72);
        Circle(cr, 0, 0, 1);
        // Restoring before the stroke keeps the outline 2 units wide whatever the size of the
        // head.
        cairo_restore(cr);
        const double sx = x + dx + size * 0.88, sy = y + (dx > 0 ? -size * 0.4 : 0);
        RoundedRect(cr, sx - size * 0.2, sy - stem, size * 0.4, stem, size * 0.15);
    }
    if (pair) {
        Polygon(cr, {{x + size * 0.7, y - stem - size * 0.1},
                     {x + gap + size * 1.1, y - stem - size * 0.5},
                     {x + gap + size * 1.1, y - stem + size * 0.35},
                     {x + size * 0.7, y - stem + size * 0.75}});
    } else {
        cairo_move_to(cr, x + size * 0.7, y - stem);
        cairo_curve_to(cr, x + size * 1.4, y - stem + size * 0.6, x + size * 2.4,
                       y - stem + size * 1.2, x + size * 1.6, y - stem + size * 2.2);
        cairo_curve_to(cr, x + size * 1.9, y - stem + size * 1.4, x + size * 1.3,
                       y - stem + size * 1.1, x + size * 0.7, y - stem + size * 1.0);
        cairo_close_path(cr);
    }
    SetColour(cr, shade.dark);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke must come before the fill: the fill then covers the inner half of the outline and
    // the lines where head, stem and beam overlap, leaving 1 unit outside.
    cairo_stroke_preserve(cr);
    SetColour(cr, shade.base);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The shade inside the rim of a recessed area: a soft ink shadow from its upper edge.
void InnerShadow(cairo_t* cr, const PathFn& path, double depth, double opacity)
{
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    SoftShadow(
        cr,
        [&](cairo_t* g) {
            // With this rule the path cuts a hole in the large rectangle, so the ink lies all
            // round the shape. Blurred and moved down by depth, it spills over the upper edge, and
            // the clip on cr keeps only that part. The shape has to lie within -100 to 1900 user
            // units on both axes.
            cairo_set_fill_rule(g, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(g, -100, -100, 2000, 2000);
            path(g);
        },
        0, depth, depth * 1.6, opacity);
    cairo_restore(cr);
}

// A window panel: a blue rim lit from above with a bright lip, round a pale sky-blue body,
// casting its shadow on what lies under the window.
void Panel(cairo_t* cr, double x, double y, double w, double h)
{
    const double radius = 20, rim = 5;
    const SShade& frame = Shade(palette::kBlue);
    const auto outer = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, radius); };
    SoftShadow(cr, outer, 0, 3, 6, 0.5);
    // The gradient ends at 60 percent of the height, and the rim below that keeps its darkest
    // tone.
    ShadedSurface(cr, outer, frame, y, y + h * 0.6, 2);
    // The bright lip along the top of the rim.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x + radius, y + 2.2);
    cairo_line_to(cr, x + w - radius, y + 2.2);
    SetColour(cr, Hex(palette::kWhite, 0.5));
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    const auto inner = [=](cairo_t* g) {
        // Taking the rim off the radius too, 20 down to 15, keeps the band equally wide round the
        // corners.
        RoundedRect(g, x + rim, y + rim, w - 2 * rim, h - 2 * rim, radius - rim);
    };
    cairo_new_path(cr);
    inner(cr);
    SetVertical(cr, y + rim, Hex(0xeef7fe), y + h - rim, Hex(0xcfe4f5));
    cairo_fill(cr);
    InnerShadow(cr, inner, 2, 0.3);
    // The edge line comes after the inner shadow so that the shadow does not dim it. The path is
    // built again because the fill above used it up.
    cairo_new_path(cr);
    inner(cr);
    SetColour(cr, WithAlpha(frame.dark, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A light, plain cream sheet set into the panel, where the program writes in black.
void Sheet(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    const auto path = [=](cairo_t* g) { RoundedRect(g, x, y, w, h, radius); };
    cairo_new_path(cr);
    path(cr);
    SetVertical(cr, y, Hex(0xfffcf3), y + h, Hex(palette::kCream));
    cairo_fill(cr);
    InnerShadow(cr, path, 2, 0.28);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, WithAlpha(Shade(palette::kBlue).dark, 0.55));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The lower edge catches the light, as a dip in the panel does.
    cairo_new_path(cr);
    // The border reaches 0.6 below the sheet, and this line covers 0.7 to 1.7, so the two lie side
    // by side without overlapping. It spans only the straight part between the corners.
    cairo_move_to(cr, x + radius, y + h + 1.2);
    cairo_line_to(cr, x + w - radius, y + h + 1.2);
    SetColour(cr, Hex(palette::kWhite, 0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace pictures
