/*
 * Turns the label box tables into block faces and draws piles from them. RowsOf yields the rows
 * bottom first, and Pile and RugOf both take the first row as the one on the ground, so they need
 * at least one row. Pile leaves the look of a block to its callback, while BlockOutline only lays
 * a path and paints nothing.
 */
#include "blocks_shapes.h"

#include <algorithm>
#include <cmath>

#include "paint.h"

namespace pictures::blocks {

namespace {

// The ground under a block, grown by grow pixels on every side.
void Footprint(cairo_t* cr, const SFace& f, double grow)
{
    const double x = f.x, y = f.y + kFaceH;
    Polygon(cr, {{x - grow, y + grow},
                 {x + kFaceW + grow, y + grow},
                 {x + kFaceW + kDepthX + grow, y - kDepthY - grow},
                 {x + kDepthX - grow, y - kDepthY - grow}});
}

// The top of a block, without its rounded edges: where a block laid on it casts its shadow.
void TopFace(cairo_t* cr, const SFace& f)
{
    const double x = f.x, y = f.y;
    Polygon(
        cr,
        {{x, y}, {x + kFaceW, y}, {x + kFaceW + kDepthX, y - kDepthY}, {x + kDepthX, y - kDepthY}});
}

}  // namespace

PileRows RowsOf(const SLabelBox (&boxes)[9], const uint32_t (&colours)[9], bool six, double shiftX,
                double shiftY)
{
    PileRows rows;
    for (int row = six ? 1 : 2; row >= 0; --row) {
        rows.emplace_back();
        for (int i = row * 3; i < row * 3 + 3; ++i) {
            const SLabelBox& b = boxes[i];
            // The face corner is the box position less the box's place on the face: letter block
            // 0, unshifted, gets x = 230 - 11 = 219 and y = 175 - 19.5 = 155.5.
            rows.back().push_back(
                {b.boxX + shiftX - b.inX, b.boxY + shiftY - b.inY, colours[i], i});
        }
    }
    return rows;
}

void BlockOutline(cairo_t* cr, const SFace& f)
{
    const double r = kCorner;
    const double left = f.x + r, right = f.x + kFaceW - r, top = f.y + r, bottom = f.y + kFaceH - r;
    // Where the edges along the depth leave the corner arcs.
    const double upper = std::atan2(-kDepthX, -kDepthY) + 2 * M_PI, lower = upper - M_PI;
    // Keeps cairo_arc from drawing a line from an earlier current point. Between the arcs that
    // same joining line makes the straight edges. The angle upper is about 204 degrees and lower
    // about 24, so each arc runs forward by less than a quarter turn.
    cairo_new_sub_path(cr);
    cairo_arc(cr, left, bottom, r, M_PI / 2, M_PI);
    cairo_arc(cr, left, top, r, M_PI, upper);
    cairo_arc(cr, left + kDepthX, top - kDepthY, r, upper, 1.5 * M_PI);
    cairo_arc(cr, right + kDepthX, top - kDepthY, r, 1.5 * M_PI, 2 * M_PI);
    cairo_arc(cr, right + kDepthX, bottom - kDepthY, r, 0, lower);
    cairo_arc(cr, right, bottom, r, lower, M_PI / 2);
    cairo_close_path(cr);
}

void Pile(cairo_t* cr, const PileRows& rows,
          const std::function<void(cairo_t*, const SFace&)>& block, double floorBlur,
          double floorOpacity, double topBlur, double topOpacity)
{
    for (const SFace& f : rows.front()) {
        SoftShadow(
            cr, [&](cairo_t* g) { Footprint(g, f, 2); }, 4, 3, floorBlur, floorOpacity);
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) {
            // The clip keeps these shadows on the tops below; it must be undone before the row's
            // own blocks are drawn, or they would be cut to it.
            cairo_save(cr);
            cairo_new_path(cr);
            for (const SFace& below : rows[r - 1]) TopFace(cr, below);
            cairo_clip(cr);
            for (const SFace& f : rows[r]) {
                SoftShadow(
                    cr, [&](cairo_t* g) { Footprint(g, f, 1); }, 3, 2, topBlur, topOpacity);
            }
            cairo_restore(cr);
        }
        for (const SFace& f : rows[r]) block(cr, f);
    }
}

SRug RugOf(const PileRows& rows)
{
    double left = 1e9, right = -1e9, back = 1e9, front = -1e9;
    for (const SFace& f : rows.front()) {
        left = std::min(left, f.x);
        right = std::max(right, f.x + kFaceW + kDepthX);
        back = std::min(back, f.y + kFaceH - kDepthY);
        front = std::max(front, f.y + kFaceH);
    }
    // For the unshifted nine letter blocks, left 191.5 and right 402 give cx 300.75 and rx 139.25.
    return {(left + right) / 2 + 4, (back + front) / 2 + 16, (right - left) / 2 + 34,
            (front - back) / 2 + 24};
}

}  // namespace pictures::blocks
