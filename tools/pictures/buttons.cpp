// The shared buttons of "gfx\buttons\": round buttons with white pictograms, coloured by what
// they do (red stops, green starts, blue explains, purple leads to another screen, teal
// switches an option, orange resets), and the label-less pill buttons the statistics screen
// writes its labels on.
#include "catalogue.h"
#include "paint.h"
#include "pictograms.h"

namespace pictures {

namespace {

const SShade& Red()
{
    static const SShade shade = ShadeOf(palette::kRed);
    return shade;
}
const SShade& Green()
{
    static const SShade shade = ShadeOf(palette::kGreen);
    return shade;
}
const SShade& Blue()
{
    static const SShade shade = ShadeOf(palette::kBlue);
    return shade;
}
const SShade& Purple()
{
    static const SShade shade = ShadeOf(palette::kPurple);
    return shade;
}
const SShade& Teal()
{
    static const SShade shade = ShadeOf(palette::kTeal);
    return shade;
}
const SShade& Orange()
{
    static const SShade shade = ShadeOf(palette::kOrange);
    return shade;
}

// A round button filling its square canvas, leaving the room below for its shadow.
void Round(cairo_t* cr, const SCanvas& c, const SShade& shade, const Pictogram& pictogram)
{
    const double r = c.width * 0.45;
    RoundButton(cr, c.width / 2.0, r + c.width * 0.03, r, shade, pictogram);
}

// Every button of the settings row and the menu is one of these: a colour and a sign.
template <const SShade& (*Colour)(), void (*Sign)(cairo_t*)>
void Button(cairo_t* cr, const SCanvas& c)
{
    Round(cr, c, Colour(), Sign);
}

// The start button blinks between its two frames: frame 1 is lit, with a halo.
void StartButton(cairo_t* cr, const SCanvas& c)
{
    const double cx = c.width / 2.0, cy = c.height / 2.0 - 1, r = c.width * 0.42;
    const bool lit = c.frame == 1;
    if (lit) {
        // Twice, so the halo is bright right at the rim and fades out within the canvas.
        for (int pass = 0; pass < 2; ++pass) {
            SoftGlow(
                cr, [&](cairo_t* g) { Circle(g, cx, cy, r + 3); }, 0, 0, c.width * 0.09,
                Hex(0xfff176));
        }
    }
    const SShade shade = lit ? MixShade(Green(), ShadeOf(0x8ee04e), 0.85) : Green();
    RoundButton(cr, cx, cy, r, shade, picto::Play);
}

// The small help button: a question mark, drawn larger in its body than the others so it
// stays legible at 28 pixels.
void HelpSmall(cairo_t* cr, const SCanvas& c)
{
    const double r = c.width * 0.45;
    RoundButton(cr, c.width / 2.0, r + 1, r, Blue(), picto::Question);
}

// The week and type buttons of the statistics screen: frame 0 is not chosen (pale), frame 1
// chosen (sunny). The program writes a black label on them, so both stay light.
void Pill(cairo_t* cr, const SCanvas& c)
{
    const SShade shade = c.frame == 1 ? ShadeOf(palette::kYellow) : ShadeOf(0xe4eef8);
    const double x = 1, y = 0.5, w = c.width - 2.0, h = c.height - 2.5;
    SoftShadow(
        cr, [&](cairo_t* g) { RoundedRect(g, x, y + 1, w, h, h / 2); }, 0, 0.6, 1.6, 0.35);
    PillButton(cr, x, y, w, h, shade);
}

const CPictureTable kButtons(
    __FILE__, "Buttons",
    {
        Picture("gfx\\buttons\\stop.png", 60, 60, Button<Red, picto::Stop>),
        Frames("gfx\\buttons\\startbutton#.png", 2, 72, 72, StartButton),
        Picture("gfx\\buttons\\helpsmall.png", 28, 28, HelpSmall),
        Picture("gfx\\buttons\\options.png", 60, 60, Button<Purple, picto::Gear>),
        // The settings row, in its order after the stop button.
        Picture("gfx\\buttons\\stat.png", 60, 60, Button<Purple, picto::Chart>),
        Picture("gfx\\buttons\\results.png", 60, 60, Button<Purple, picto::Trophy>),
        Picture("gfx\\buttons\\menumusic.png", 60, 60, Button<Teal, picto::Notes>),
        Picture("gfx\\buttons\\intromusic.png", 60, 60, Button<Teal, picto::NotePlay>),
        Picture("gfx\\buttons\\rewardspeech.png", 60, 60, Button<Teal, picto::BubbleStar>),
        Picture("gfx\\buttons\\readyspeech.png", 60, 60, Button<Teal, picto::BubbleBang>),
        Picture("gfx\\buttons\\usestop.png", 60, 60, Button<Teal, picto::StopSign>),
        Picture("gfx\\buttons\\showcorrect.png", 60, 60, Button<Teal, picto::Check>),
        Picture("gfx\\buttons\\pianohelp.png", 60, 60, Button<Teal, picto::PianoKeys>),
        Picture("gfx\\buttons\\showscore.png", 60, 60, Button<Teal, picto::ScoreStone>),
        Picture("gfx\\buttons\\selgame.png", 60, 60, Button<Purple, picto::GameGrid>),
        Picture("gfx\\buttons\\about.png", 60, 60, Button<Blue, picto::Info>),
        Picture("gfx\\buttons\\reset.png", 60, 60, Button<Orange, picto::Reset>),
        // The statistics screen.
        Picture("gfx\\buttons\\save.png", 40, 40, Button<Blue, picto::Save>),
        Picture("gfx\\buttons\\print.png", 40, 40, Button<Blue, picto::Printer>),
        Frames("gfx\\buttons\\weekbtn#.png", 2, 40, 24, Pill),
        Frames("gfx\\buttons\\stattype#.png", 2, 124, 22, Pill),
    });

}  // namespace

}  // namespace pictures
