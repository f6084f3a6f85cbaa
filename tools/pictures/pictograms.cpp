/*
 * Draws pictograms around the origin, in a square of roughly -1 to 1 with y pointing down. No
 * function here sets a colour or a scale, so the caller has to prepare both on the context first.
 * Solid parts are painted first and holes are then drawn inside Cut, so the order of the steps
 * matters wherever the two overlap. Many shapes are filled with the path preserved and then
 * stroked, which makes them larger by half the stroke's width.
 */
#include "pictograms.h"

#include <cmath>

#include "paint.h"

namespace pictures::picto {

namespace {

// A speech bubble with its tail to the lower left.
void Bubble(cairo_t* cr)
{
    RoundedRect(cr, -0.92, -0.82, 1.84, 1.28, 0.48);
    cairo_fill(cr);
    // The tail's two upper corners, at y 0.3 and 0.4, lie inside the body, which reaches down to
    // 0.46, so no seam shows between them.
    Polygon(cr, {{-0.52, 0.3}, {-0.7, 0.92}, {0.02, 0.4}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.08);
}

// The negative turn, about 22 degrees, lifts the head's right end. Saving and restoring keep the
// tilt away from the stems, which the callers draw in upright axes.
void NoteHead(cairo_t* cr, double x, double y)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.38);
    Ellipse(cr, 0, 0, 0.27, 0.2);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void Stop(cairo_t* cr)
{
    RoundedRect(cr, -0.64, -0.64, 1.28, 1.28, 0.2);
    cairo_fill(cr);
}

void Play(cairo_t* cr)
{
    // The stroke adds 0.12 outside the triangle, moving its left side from -0.46 to -0.58.
    Polygon(cr, {{-0.46, -0.72}, {0.8, 0}, {-0.46, 0.72}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.24);
}

void Question(cairo_t* cr)
{
    cairo_new_path(cr);
    // The arc runs clockwise from the left, over the top, to 36 degrees below the right-hand side;
    // the curve goes on from there to the stem without a break.
    cairo_arc(cr, 0, -0.4, 0.42, M_PI * 1.02, M_PI * 2.2);
    cairo_curve_to(cr, 0.22, -0.04, 0.02, 0.02, 0.02, 0.3);
    StrokeWidth(cr, 0.32);
    Circle(cr, 0.02, 0.74, 0.19);
    cairo_fill(cr);
}

void Gear(cairo_t* cr)
{
    const int teeth = 8;
    cairo_new_path(cr);
    for (int i = 0; i < teeth; ++i) {
        const double centre = i * 2 * M_PI / teeth;
        const double degree = M_PI / 180;
        // Teeth stand 45 degrees apart. Each spans 28 degrees at radius 0.7 and 18 at 0.96, so it
        // tapers outwards, and a straight edge across the remaining 17 degrees leads to the next
        // one. For i = 1 the foot runs from 31 to 59 degrees.
        const std::pair<double, double> points[] = {{0.7, centre - 14 * degree},
                                                    {0.96, centre - 9 * degree},
                                                    {0.96, centre + 9 * degree},
                                                    {0.7, centre + 14 * degree}};
        for (const auto& [r, a] : points) cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.08);
    Cut(cr, [&] {
        Circle(cr, 0, 0, 0.3);
        cairo_fill(cr);
    });
}

void Chart(cairo_t* cr)
{
    // Top plus height is 0.82 for all three bars, which is where the base strip begins; changing a
    // bar's height means moving its top too.
    RoundedRect(cr, -0.86, 0.1, 0.44, 0.72, 0.08);
    RoundedRect(cr, -0.22, -0.3, 0.44, 1.12, 0.08);
    RoundedRect(cr, 0.42, -0.72, 0.44, 1.54, 0.08);
    cairo_fill(cr);
    RoundedRect(cr, -0.98, 0.82, 1.96, 0.16, 0.08);
    cairo_fill(cr);
}

void Trophy(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_move_to(cr, -0.62, -0.86);
    cairo_line_to(cr, 0.62, -0.86);
    cairo_curve_to(cr, 0.62, -0.12, 0.34, 0.16, 0, 0.16);
    cairo_curve_to(cr, -0.34, 0.16, -0.62, -0.12, -0.62, -0.86);
    cairo_close_path(cr);
    cairo_fill(cr);
    // side mirrors the handle's x values, so one curve serves both the left and the right.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 0.6, -0.7);
        cairo_curve_to(cr, side * 1.0, -0.7, side * 1.0, -0.2, side * 0.42, -0.12);
        StrokeWidth(cr, 0.14);
    }
    // The stem runs from 0.08 to 0.54, overlapping the cup's bottom at 0.16 and the foot's top at
    // 0.5.
    RoundedRect(cr, -0.13, 0.08, 0.26, 0.46, 0.04);
    cairo_fill(cr);
    RoundedRect(cr, -0.52, 0.5, 1.04, 0.34, 0.1);
    cairo_fill(cr);
    Cut(cr, [&] {
        StarPath(cr, 0, -0.42, 0.3, 0.13, 5);
        cairo_fill(cr);
    });
}

void Notes(cairo_t* cr)
{
    NoteHead(cr, -0.52, 0.56);
    NoteHead(cr, 0.5, 0.4);
    cairo_new_path(cr);
    // Both stems start 0.24 to the right of their head's centre and 0.06 above it, which hides
    // their lower ends in the heads.
    cairo_move_to(cr, -0.28, 0.5);
    cairo_line_to(cr, -0.28, -0.56);
    cairo_move_to(cr, 0.74, 0.34);
    cairo_line_to(cr, 0.74, -0.74);
    StrokeWidth(cr, 0.14);
    // The beam's ends match the outer edges of the stems: half of the 0.14 stroke takes -0.28 to
    // -0.35 and 0.74 to 0.81.
    Polygon(cr, {{-0.35, -0.5}, {0.81, -0.86}, {0.81, -0.56}, {-0.35, -0.2}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.06);
}

void NotePlay(cairo_t* cr)
{
    NoteHead(cr, -0.5, 0.52);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.26, 0.46);
    cairo_line_to(cr, -0.26, -0.86);
    // The flag continues the stem's path, so both are drawn as a single stroke.
    cairo_curve_to(cr, -0.18, -0.5, 0.3, -0.5, 0.26, -0.1);
    StrokeWidth(cr, 0.15);
    Polygon(cr, {{0.28, 0.1}, {0.9, 0.46}, {0.28, 0.82}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.12);
}

void BubbleStar(cairo_t* cr)
{
    Bubble(cr);
    Cut(cr, [&] {
        StarPath(cr, 0, -0.16, 0.46, 0.2, 5);
        cairo_fill(cr);
    });
}

void BubbleBang(cairo_t* cr)
{
    Bubble(cr);
    Cut(cr, [&] {
        cairo_move_to(cr, 0, -0.56);
        cairo_line_to(cr, 0, -0.1);
        StrokeWidth(cr, 0.22);
        Circle(cr, 0, 0.2, 0.12);
        cairo_fill(cr);
    });
}

void StopSign(cairo_t* cr)
{
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right; starting at
        // 0 would put corners there.
        const double a = (22.5 + 45 * i) * M_PI / 180;
        cairo_line_to(cr, 0.94 * std::cos(a), 0.94 * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.08);
    Cut(cr, [&] {
        RoundedRect(cr, -0.56, -0.15, 1.12, 0.3, 0.1);
        cairo_fill(cr);
    });
}

void Check(cairo_t* cr)
{
    Circle(cr, 0, 0, 0.84);
    // The ring covers radii 0.76 to 0.92.
    StrokeWidth(cr, 0.16);
    cairo_move_to(cr, -0.42, 0.02);
    cairo_line_to(cr, -0.1, 0.34);
    cairo_line_to(cr, 0.44, -0.32);
    StrokeWidth(cr, 0.26);
}

void PianoKeys(cairo_t* cr)
{
    RoundedRect(cr, -0.94, -0.72, 1.88, 1.44, 0.16);
    cairo_fill(cr);
    const double key = 1.88 / 4;
    Cut(cr, [&] {
        // The three dividers fall at x -0.47, 0 and 0.47. The black keys are centred on them and
        // start at -0.8, above the body's top at -0.72, so their rounded upper corners fall
        // outside it and they meet the edge squarely.
        for (int k = 1; k < 4; ++k) {
            const double x = -0.94 + key * k;
            cairo_rectangle(cr, x - 0.035, -0.72, 0.07, 1.44);
            RoundedRect(cr, x - 0.14, -0.8, 0.28, 0.86, 0.06);
        }
        cairo_fill(cr);
    });
}

void ScoreStone(cairo_t* cr)
{
    Ellipse(cr, 0, 0.04, 0.94, 0.66);
    cairo_fill(cr);
    Cut(cr, [&] {
        StarPath(cr, 0, 0.06, 0.44, 0.19, 5);
        cairo_fill(cr);
    });
}

void GameGrid(cairo_t* cr)
{
    // start centres the grid: the three cells and two gaps take 1.74, so the columns begin at
    // -0.87, -0.25 and 0.37.
    const double cell = 0.5, gap = 0.12, start = -(3 * cell + 2 * gap) / 2;
    for (int i = 0; i < 9; ++i) {
        const double x = start + (i % 3) * (cell + gap);
        const double y = start + (i / 3) * (cell + gap);
        RoundedRect(cr, x, y, cell, cell, 0.1);
        cairo_fill(cr);
        // Cells 2 and 6 are the upper right and the lower left; hollowing them leaves frames 0.1
        // thick.
        if (i == 2 || i == 6) {
            Cut(cr, [&] {
                RoundedRect(cr, x + 0.1, y + 0.1, cell - 0.2, cell - 0.2, 0.05);
                cairo_fill(cr);
            });
        }
    }
}

void Info(cairo_t* cr)
{
    Circle(cr, 0.02, -0.66, 0.19);
    cairo_fill(cr);
    RoundedRect(cr, -0.15, -0.3, 0.32, 1.06, 0.08);
    RoundedRect(cr, -0.34, -0.3, 0.4, 0.18, 0.06);
    RoundedRect(cr, -0.36, 0.62, 0.76, 0.2, 0.08);
    cairo_fill(cr);
}

void Reset(cairo_t* cr)
{
    const double r = 0.62;
    // The angles grow clockwise, so the arc covers 275 degrees and leaves 85 open at the upper
    // left for the head.
    const double from = -70 * M_PI / 180, to = 205 * M_PI / 180;
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, from, to);
    StrokeWidth(cr, 0.24);
    // The head at the end of the arc, pointing along the way it turns.
    const double px = r * std::cos(to), py = r * std::sin(to);
    // (tx, ty) is the unit direction of travel at the arc's end and (nx, ny) points outwards from
    // the centre. The tip lies 0.42 ahead, and the base corners 0.34 to either side and 0.06 back,
    // so the head overlaps the line. Drawing the arc the other way would need the tangent's sign
    // reversed.
    const double tx = -std::sin(to), ty = std::cos(to);
    const double nx = std::cos(to), ny = std::sin(to);
    Polygon(cr, {{px + tx * 0.42, py + ty * 0.42},
                 {px + nx * 0.34 - tx * 0.06, py + ny * 0.34 - ty * 0.06},
                 {px - nx * 0.34 - tx * 0.06, py - ny * 0.34 - ty * 0.06}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.08);
}

void Save(cairo_t* cr)
{
    RoundedRect(cr, -0.17, -0.94, 0.34, 0.8, 0.06);
    cairo_fill(cr);
    Polygon(cr, {{-0.56, -0.26}, {0.56, -0.26}, {0, 0.34}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.1);
    cairo_move_to(cr, -0.84, 0.24);
    cairo_line_to(cr, -0.84, 0.8);
    cairo_line_to(cr, 0.84, 0.8);
    cairo_line_to(cr, 0.84, 0.24);
    StrokeWidth(cr, 0.2);
}

void Printer(cairo_t* cr)
{
    RoundedRect(cr, -0.48, -0.94, 0.96, 0.6, 0.06);
    cairo_fill(cr);
    RoundedRect(cr, -0.94, -0.44, 1.88, 0.92, 0.2);
    cairo_fill(cr);
    // The opening has to be cut after the body and before the lower sheet is painted. The sheet is
    // smaller than the opening, which leaves a gap of 0.12 at its sides and 0.1 above it; the text
    // lines are then cut out of the sheet.
    Cut(cr, [&] {
        cairo_rectangle(cr, -0.62, 0.06, 1.24, 0.98);
        cairo_fill(cr);
        Circle(cr, 0.62, -0.2, 0.08);
        cairo_fill(cr);
    });
    cairo_rectangle(cr, -0.5, 0.16, 1.0, 0.8);
    cairo_fill(cr);
    Cut(cr, [&] {
        cairo_rectangle(cr, -0.34, 0.4, 0.68, 0.08);
        cairo_rectangle(cr, -0.34, 0.62, 0.5, 0.08);
        cairo_fill(cr);
    });
}

void ArrowRight(cairo_t* cr)
{
    // The outline mirrors about y = 0, with a shaft 0.52 thick before the stroke adds 0.06 on each
    // side.
    Polygon(cr, {{-0.86, -0.26},
                 {0.06, -0.26},
                 {0.06, -0.7},
                 {0.9, 0},
                 {0.06, 0.7},
                 {0.06, 0.26},
                 {-0.86, 0.26}});
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.12);
}

void Star(cairo_t* cr)
{
    StarPath(cr, 0, 0.06, 0.96, 0.44, 5);
    cairo_fill_preserve(cr);
    StrokeWidth(cr, 0.1);
}

}  // namespace pictures::picto
