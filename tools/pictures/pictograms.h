#pragma once

#include <cairo.h>

// The white signs on the round buttons. Each draws into the unit box (-1..1, y down) with the
// current source and cuts its details out with CAIRO_OPERATOR_CLEAR; round caps and joins are
// set by the caller. Shapes stay within about 0.95 of the centre, so they sit clear of the
// button's rim at every size.
namespace pictures::picto {

void Stop(cairo_t* cr);        // a rounded square
void Play(cairo_t* cr);        // a triangle pointing right
void Question(cairo_t* cr);    // a question mark
void Gear(cairo_t* cr);        // a cog wheel: options
void Chart(cairo_t* cr);       // rising bars with a line: statistics
void Trophy(cairo_t* cr);      // a cup: results
void Notes(cairo_t* cr);       // two beamed notes: menu music
void NotePlay(cairo_t* cr);    // a note and a small play triangle: music at a game's start
void BubbleStar(cairo_t* cr);  // a speech bubble with a star: spoken praise
void BubbleBang(cairo_t* cr);  // a speech bubble with "!": the spoken "your turn"
void StopSign(cairo_t* cr);    // an octagon with a bar: the stop button is offered
void Check(cairo_t* cr);       // a tick in a ring: the right answer is shown
void PianoKeys(cairo_t* cr);   // a keyboard: piano help
void ScoreStone(cairo_t* cr);  // a pebble with a star: the score stone is shown
void GameGrid(cairo_t* cr);    // a 3 x 3 grid with two places off: choose the games
void Info(cairo_t* cr);        // an "i": about
void Reset(cairo_t* cr);       // a round arrow: back to the defaults
void Save(cairo_t* cr);        // an arrow down into a tray
void Printer(cairo_t* cr);     // a printer with a sheet
void ArrowRight(cairo_t* cr);  // a fat arrow; mirror it for left
void Star(cairo_t* cr);        // a five-pointed star

}  // namespace pictures::picto
