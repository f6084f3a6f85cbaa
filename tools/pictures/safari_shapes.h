#pragma once

#include <cairo.h>

#include <cmath>
#include <vector>

#include "paint.h"

// The outlines of the Safari game's savanna and animals that both picture sets draw alike: the
// same trees, waterhole, wings and elephant in the same places. Each set fills and outlines
// them in its own way; chains of curves are drawn as bands by the set's own tube.
namespace pictures::safari {

struct SPt {
    double x, y;
};

// The point t (0 to 1) of the way along the cubic curve from a through the handles b and c to d.
inline SPt BezierAt(const SPt& a, const SPt& b, const SPt& c, const SPt& d, double t)
{
    const double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// A band along a chain of cubic curves: points holds the start and then three points per curve
// (two handles and its end), widths one width per node.
using TubeFn = void (*)(cairo_t*, const std::vector<SPt>&, const std::vector<double>&);

// The trunk of a small far acacia at x on the ground, forking into two boughs, s its scale.
inline void FarAcaciaTrunk(cairo_t* g, double x, double ground, double s)
{
    cairo_move_to(g, x - 2 * s, ground);
    cairo_curve_to(g, x - 1 * s, ground - 14 * s, x - 6 * s, ground - 24 * s, x - 12 * s,
                   ground - 30 * s);
    cairo_line_to(g, x - 9 * s, ground - 31 * s);
    cairo_curve_to(g, x - 3 * s, ground - 26 * s, x, ground - 22 * s, x + 1 * s, ground - 20 * s);
    cairo_curve_to(g, x + 4 * s, ground - 25 * s, x + 8 * s, ground - 29 * s, x + 12 * s,
                   ground - 31 * s);
    cairo_line_to(g, x + 14 * s, ground - 29 * s);
    cairo_curve_to(g, x + 8 * s, ground - 24 * s, x + 2 * s, ground - 14 * s, x + 2.5 * s, ground);
    cairo_close_path(g);
}

// The trunk of an acacia, spreading into its roots at the ground: from the left root p[0] up
// in two curves to the left of the fork p[6], across to its right p[7], down in two curves to
// the right root p[13] and back along the ground (handles p[14] and p[15]).
inline void AcaciaTrunk(cairo_t* g, const SPt (&p)[16])
{
    cairo_move_to(g, p[0].x, p[0].y);
    cairo_curve_to(g, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
    cairo_curve_to(g, p[4].x, p[4].y, p[5].x, p[5].y, p[6].x, p[6].y);
    cairo_line_to(g, p[7].x, p[7].y);
    cairo_curve_to(g, p[8].x, p[8].y, p[9].x, p[9].y, p[10].x, p[10].y);
    cairo_curve_to(g, p[11].x, p[11].y, p[12].x, p[12].y, p[13].x, p[13].y);
    cairo_curve_to(g, p[14].x, p[14].y, p[15].x, p[15].y, p[0].x, p[0].y);
    cairo_close_path(g);
}

// The short trunk of the low acacia on the right, from its roots at y 392 up to its boughs.
inline constexpr SPt kRightAcaciaTrunk[16] = {
    {724, 392}, {736, 388}, {740, 378}, {740, 364}, {740, 352}, {736, 342}, {730, 330}, {748, 328},
    {750, 342}, {752, 356}, {754, 366}, {756, 380}, {762, 388}, {776, 392}, {756, 396}, {740, 396}};

// The sandy bank of the waterhole, from the left edge down to bottom.
inline void WaterholeBank(cairo_t* g, double bottom)
{
    cairo_move_to(g, -10, 392);
    cairo_curve_to(g, 60, 380, 200, 384, 300, 396);
    cairo_curve_to(g, 360, 404, 372, 446, 350, 486);
    cairo_curve_to(g, 330, 530, 300, 566, 230, bottom);
    cairo_line_to(g, -10, bottom);
    cairo_close_path(g);
}

// The water of the waterhole on its bank; near is how low the first handle of its near shore
// lies.
inline void WaterholeWater(cairo_t* g, double near)
{
    cairo_move_to(g, -10, 404);
    cairo_curve_to(g, 60, 394, 200, 396, 290, 410);
    cairo_curve_to(g, 346, 420, 346, 464, 322, 486);
    cairo_curve_to(g, 290, near, 220, 506, 150, 504);
    cairo_curve_to(g, 80, 502, 30, 512, -10, 514);
    cairo_close_path(g);
}

// The parrot's upper beak, hooked down in front of its face; it opens round (112, 42).
inline void ParrotUpperBeak(cairo_t* g)
{
    cairo_move_to(g, 108, 34);
    cairo_curve_to(g, 122, 30, 132, 40, 128, 58);
    cairo_curve_to(g, 126, 62, 123, 62, 123, 58);
    cairo_curve_to(g, 122, 54, 116, 52, 108, 52);
    cairo_close_path(g);
}

// The parrot's near wing, folded along its side.
inline void ParrotFoldedWing(cairo_t* g)
{
    cairo_move_to(g, 90, 62);
    cairo_curve_to(g, 106, 80, 92, 112, 50, 128);
    cairo_curve_to(g, 56, 106, 62, 74, 90, 62);
    cairo_close_path(g);
}

// The flamingo's head, up or bent down to the water; its beak is drawn round it.
inline SPt FlamingoHead(bool bent)
{
    return bent ? SPt{124, 104} : SPt{106, 14};
}

// The flamingo's bent beak in front of the head at (x, y), before the head turns.
inline void FlamingoBeak(cairo_t* g, double x, double y)
{
    cairo_move_to(g, x + 4, y - 7);
    cairo_curve_to(g, x + 12, y - 9, x + 20, y - 7, x + 23, y + 1);
    cairo_curve_to(g, x + 25, y + 7, x + 23, y + 13, x + 19, y + 18);
    cairo_curve_to(g, x + 17, y + 12, x + 15, y + 7, x + 11, y + 5);
    cairo_curve_to(g, x + 9, y + 4.5, x + 6, y + 5, x + 4, y + 5);
    cairo_close_path(g);
}

// The dark tip of that beak: what of this falls on the beak.
inline void FlamingoBeakTip(cairo_t* g, double x, double y)
{
    cairo_move_to(g, x + 22, y - 12);
    cairo_line_to(g, x + 40, y - 12);
    cairo_line_to(g, x + 40, y + 30);
    cairo_line_to(g, x + 8, y + 30);
    cairo_line_to(g, x + 13, y + 5);
    cairo_close_path(g);
}

// The flamingo's near wing, folded on the body.
inline void FlamingoFoldedWing(cairo_t* g)
{
    cairo_move_to(g, 92, 66);
    cairo_curve_to(g, 96, 82, 76, 94, 52, 92);
    cairo_curve_to(g, 40, 91, 32, 88, 26, 82);
    cairo_curve_to(g, 40, 76, 60, 62, 92, 66);
    cairo_close_path(g);
}

// The form of a spread wing, from its shoulder at the origin along +x to the tip (x shares of
// its length, y in pixels): the leading edge from the root at y top through two handles to the
// tip at y tip; five flight feathers with rounded tips, each step of the length shorter and drop
// lower than the one before, their tips' handles reaching out1 and out2; the trailing edge
// back through two handles to the root at y bottom, and round the root through two handles.
struct SWingForm {
    double top;
    SPt lead1, lead2;
    double tip;
    double step, drop, out1, out2;
    SPt trail1, trail2;
    double bottom;
    SPt root1, root2;
};

// The parrot's wing; its root is round, as it is mostly hidden in the body.
inline constexpr SWingForm kParrotWing{.top = -9,
                                       .lead1 = {0.35, -16},
                                       .lead2 = {0.75, -15},
                                       .tip = -4,
                                       .step = 0.15,
                                       .drop = 3.4,
                                       .out1 = 4,
                                       .out2 = 8,
                                       .trail1 = {0.2, 16},
                                       .trail2 = {0.05, 14},
                                       .bottom = 10,
                                       .root1 = {-10, 8},
                                       .root2 = {-10, -7}};
// The flamingo's wing, with its flight feathers at the end and a round root.
inline constexpr SWingForm kFlamingoWing{.top = -10,
                                         .lead1 = {0.4, -20},
                                         .lead2 = {0.8, -16},
                                         .tip = -6,
                                         .step = 0.12,
                                         .drop = 4,
                                         .out1 = 3,
                                         .out2 = 6,
                                         .trail1 = {0.3, 18},
                                         .trail2 = {0.1, 16},
                                         .bottom = 12,
                                         .root1 = {-11, 10},
                                         .root2 = {-11, -8}};

// A spread wing of that form, length l long.
inline void SpreadWing(cairo_t* g, double l, const SWingForm& w)
{
    cairo_move_to(g, -2, w.top);
    cairo_curve_to(g, l * w.lead1.x, w.lead1.y, l * w.lead2.x, w.lead2.y, l, w.tip);
    for (int i = 0; i < 5; ++i) {
        const double x0 = l * (1 - i * w.step), x1 = l * (1 - (i + 1) * w.step);
        const double y0 = w.tip + i * w.drop, y1 = w.tip + (i + 1) * w.drop;
        cairo_curve_to(g, x0 + w.out1, y0 + 8, x1 + w.out2, y1 + 12, x1, y1 + 4);
    }
    cairo_curve_to(g, l * w.trail1.x, w.trail1.y, l * w.trail2.x, w.trail2.y, -2, w.bottom);
    cairo_curve_to(g, w.root1.x, w.root1.y, w.root2.x, w.root2.y, -2, w.top);
    cairo_close_path(g);
}

// Where the edge between flight feathers i and i - 1 (1 to 4) of that wing starts.
inline SPt FeatherEdge(double l, int i, const SWingForm& w)
{
    const double x1 = l * (1 - i * w.step), y1 = w.tip + i * w.drop + 4;
    return {x1, y1};
}

// The elephant (230 x 190, drawn 6 px to the right): its tail, hanging from the rump.
inline void ElephantTail(cairo_t* g, TubeFn tube)
{
    tube(g, {{204, 96}, {214, 110}, {216, 126}, {212, 140}}, {4, 3});
}

// The elephant's trunk in frame f: hanging (0), swung forward (1), raised high (2) and coming
// down (3), each from its root and then its curled tip; raisedTip is the width of the raised
// trunk's end.
inline void ElephantTrunk(cairo_t* g, int f, TubeFn tube, double raisedTip)
{
    switch (f) {
        case 1:
            tube(g, {{44, 92}, {22, 110}, {4, 108}, {6, 80}}, {28, 13});
            tube(g, {{6, 82}, {7, 74}, {12, 70}, {17, 72}}, {13, 11});
            break;
        case 2:
            tube(g, {{48, 86}, {22, 78}, {12, 54}, {22, 28}}, {28, 14});
            tube(g, {{22, 30}, {25, 22}, {30, 18}, {36, 16}}, {14, raisedTip});
            break;
        case 3:
            tube(g, {{44, 94}, {20, 118}, {10, 130}, {4, 112}}, {28, 13});
            tube(g, {{4, 114}, {2, 106}, {6, 100}, {12, 102}}, {13, 11});
            break;
        default:
            tube(g, {{44, 96}, {26, 122}, {32, 150}, {22, 170}}, {28, 13});
            tube(g, {{22, 168}, {18, 178}, {10, 178}, {8, 170}}, {13, 11});
            break;
    }
}

// The elephant's body, near legs and head (the trunk joins them).
inline void ElephantBody(cairo_t* g)
{
    Ellipse(g, 140, 102, 70, 50);
    RoundedRect(g, 72, 118, 28, 64, 11);
    RoundedRect(g, 150, 118, 28, 64, 11);
    Circle(g, 68, 76, 38);
}

// The elephant's big ear, before it flaps (it spreads from x 90).
inline void ElephantEar(cairo_t* g)
{
    cairo_move_to(g, 90, 46);
    cairo_curve_to(g, 112, 34, 142, 46, 140, 82);
    cairo_curve_to(g, 138, 114, 120, 130, 106, 136);
    cairo_curve_to(g, 96, 140, 92, 128, 96, 118);
    cairo_curve_to(g, 88, 104, 84, 70, 90, 46);
    cairo_close_path(g);
}

// The zebra, drawn a little smaller than these units: how far its head nods round the root of
// its neck and its hind leg kicks round the hip, frame by frame.
inline constexpr double kZebraNod[] = {0, -0.2, -0.42, -0.16, 0, 0};
inline constexpr double kZebraKick[] = {0, 0, 0, -0.25, -0.85, -0.4};
inline constexpr SPt kZebraNeckRoot{98, 66}, kZebraHip{166, 76};
// The lines along its neck, its face and the upright mane behind the neck.
inline constexpr SPt kZebraNeckLine[] = {{100, 66}, {84, 52}, {74, 38}, {62, 26}};
inline constexpr SPt kZebraFaceLine[] = {{58, 26}, {46, 34}, {34, 46}, {26, 58}};
inline constexpr SPt kZebraManeLine[] = {{66, 12}, {80, 16}, {98, 30}, {114, 50}};

// One leg of the zebra from its top (x, top) down to the hoof at y 148, w wide.
inline void ZebraLeg(cairo_t* g, TubeFn tube, double x, double top, double w)
{
    tube(g, {{x, top}, {x, top + 24}, {x - 1, 118}, {x, 144}}, {w, w * 0.62});
}

inline void ZebraNeck(cairo_t* g, TubeFn tube)
{
    const SPt* n = kZebraNeckLine;
    tube(g, {n[0], n[1], n[2], n[3]}, {38, 26});
}

inline void ZebraHead(cairo_t* g, TubeFn tube)
{
    const SPt* face = kZebraFaceLine;
    Circle(g, 60, 26, 15);
    tube(g, {face[0], face[1], face[2], face[3]}, {26, 19});
}

// The near hind leg, the one that kicks.
inline void ZebraKickingLeg(cairo_t* g, TubeFn tube)
{
    tube(g, {{170, 84}, {170, 108}, {169, 118}, {171, 144}}, {16, 10});
}

inline void ZebraBody(cairo_t* g)
{
    Ellipse(g, 132, 70, 58, 28);
    Ellipse(g, 164, 74, 22, 24);
}

// The whole near side of the zebra in frame f: body, near legs, neck and head.
inline void Zebra(cairo_t* g, int f, TubeFn tube)
{
    ZebraBody(g);
    ZebraLeg(g, tube, 96, 82, 16);
    Turned(g, kZebraHip.x, kZebraHip.y, kZebraKick[f], [&] { ZebraKickingLeg(g, tube); });
    Turned(g, kZebraNeckRoot.x, kZebraNeckRoot.y, kZebraNod[f], [&] {
        ZebraNeck(g, tube);
        ZebraHead(g, tube);
    });
}

// The line of the zebra's tail, swing pixels out as it kicks.
inline std::vector<SPt> ZebraTail(double swing)
{
    return {{186, 60}, {196, 70}, {200 + swing * 0.3, 90}, {198 - swing, 108}};
}

// The stripe bending down the body from x.
inline void ZebraBodyStripe(cairo_t* g, double x)
{
    cairo_move_to(g, x + 6, 36);
    cairo_curve_to(g, x + 1, 56, x + 4, 80, x - 3, 104);
}

// Stripe i of the three round the rump.
inline void ZebraRumpStripe(cairo_t* g, int i)
{
    cairo_arc(g, 190, 88, 14 + i * 11, M_PI * 0.9, M_PI * 1.5);
}

// How far the snake's raised neck and head sway to the side, frame by frame.
inline constexpr double kSnakeSway[] = {0, -12, 0, 12};

// The lines of the snake's body from the tail tip, s its sway: the bottom coil, round the left
// end up to the middle coil, round the right end up to the top coil, and the neck rising from it.
inline std::vector<std::vector<SPt>> SnakeCoils(double s)
{
    return {
        {{192, 178}, {180, 183}, {170, 172}, {150, 168}, {110, 163}, {60, 162}, {40, 166}},
        {{40, 166}, {10, 172}, {8, 142}, {40, 141}, {80, 138}, {130, 138}, {162, 142}},
        {{162, 142}, {192, 146}, {190, 118}, {160, 117}, {130, 114}, {96, 114}, {76, 118}},
        {{76, 118},
         {50, 122},
         {44, 100},
         {64 + s * 0.4, 88},
         {88 + s * 0.7, 74},
         {96 + s, 56},
         {80 + s, 46}},
    };
}

}  // namespace pictures::safari
