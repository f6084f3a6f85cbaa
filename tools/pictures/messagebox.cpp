// The pictures of the questions and notices the program draws in its frame: "gfx\msgbox\".
// The panel is centred on the screen; the program writes the caption on its pale body at the
// top and the message on the cream sheet, and lays the icon left of the sheet and the buttons
// along the bottom, where the panel is plain.
#include "catalogue.h"
#include "paint.h"
#include "pictograms.h"

namespace pictures {

namespace {

constexpr int kPanelWidth = 480;
constexpr int kPanelHeight = 260;
// The sheet for the message, as the program places its text (panel coordinates).
constexpr double kSheetX = 100, kSheetY = 52, kSheetWidth = 356, kSheetHeight = 124;
// The buttons: a pill of 130 x 42 with room for its shadow; the program writes its word.
constexpr int kButtonWidth = 136;
constexpr int kButtonHeight = 50;
constexpr int kIconSize = 60;

void MessagePanel(cairo_t* cr, const SCanvas& c)
{
    Panel(cr, 6, 3, c.width - 12, c.height - 14);
    Sheet(cr, kSheetX, kSheetY, kSheetWidth, kSheetHeight, 14);
}

// Frame 0 at rest (pale), frame 1 lit under the pointer (sunny); both light enough for the
// black word.
void MessageButton(cairo_t* cr, const SCanvas& c)
{
    const SShade shade = c.frame == 1 ? ShadeOf(palette::kYellow) : ShadeOf(0xe4eef8);
    const double x = 3, y = 2, w = c.width - 6.0, h = 42;
    SoftShadow(
        cr, [&](cairo_t* g) { RoundedRect(g, x, y + 1, w, h, h / 2); }, 0, 2, 3, 0.4);
    PillButton(cr, x, y, w, h, shade);
}

// An exclamation mark: a warning.
void Bang(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.66);
    cairo_line_to(cr, 0, 0.22);
    StrokeWidth(cr, 0.32);
    Circle(cr, 0, 0.66, 0.19);
    cairo_fill(cr);
}

// A bold cross: something went wrong.
void Cross(cairo_t* cr)
{
    cairo_move_to(cr, -0.56, -0.56);
    cairo_line_to(cr, 0.56, 0.56);
    cairo_move_to(cr, 0.56, -0.56);
    cairo_line_to(cr, -0.56, 0.56);
    StrokeWidth(cr, 0.32);
}

// The icons are the program's round buttons; the colour tells the kind (blue asks or
// informs, orange warns, red tells of a failure).
template <uint32_t Colour, void (*Sign)(cairo_t*)>
void Icon(cairo_t* cr, const SCanvas& c)
{
    const double r = c.width * 0.44;
    RoundButton(cr, c.width / 2.0, r + 1, r, Shade(Colour), Sign);
}

const CPictureTable kMessageBox(
    __FILE__, "Questions and notices",
    {
        Picture("gfx\\msgbox\\panel.png", kPanelWidth, kPanelHeight, MessagePanel),
        Frames("gfx\\msgbox\\button#.png", 2, kButtonWidth, kButtonHeight, MessageButton),
        Picture("gfx\\msgbox\\question.png", kIconSize, kIconSize,
                Icon<palette::kBlue, picto::Question>),
        Picture("gfx\\msgbox\\information.png", kIconSize, kIconSize,
                Icon<palette::kBlue, picto::Info>),
        Picture("gfx\\msgbox\\warning.png", kIconSize, kIconSize, Icon<palette::kOrange, Bang>),
        Picture("gfx\\msgbox\\error.png", kIconSize, kIconSize, Icon<palette::kRed, Cross>),
    });

}  // namespace

}  // namespace pictures
