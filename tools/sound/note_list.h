#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Our music and instrument sounds are written as note lists: small text files a person can read
// and edit like a lead sheet. A note list holds one or more pieces; each piece has a tempo and
// tracks that all start together, and each track names a General MIDI instrument and lists its
// notes with their lengths. The format is described in tools/sound/README.md.
namespace notes {

constexpr int kTicksPerQuarter = 480;

// A parse error, with the file and line it was found on in its message.
class CNoteListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SNote {
    int64_t start = 0;   // ticks from the piece's start
    int64_t length = 0;  // ticks the key is held
    int pitch = 60;      // MIDI note number, 60 = middle C
    int velocity = 80;
};

struct STempo {
    int64_t tick = 0;
    double bpm = 120.0;  // quarter notes per minute
};

struct STrack {
    std::string name;
    int channel = 0;   // 0..15; 9 is the drum kit
    int program = 0;   // 0..127 (General MIDI number minus one)
    int volume = 100;  // controller 7
    int pan = 64;      // controller 10
    int reverb = 40;   // controller 91
    int chorus = 0;    // controller 93
    std::vector<SNote> notes;
    int64_t end = 0;  // ticks: where the track's last note or rest ends
};

struct SPiece {
    std::string name;
    std::vector<STempo> tempos;  // sorted by tick; the first is at tick 0
    std::vector<STrack> tracks;

    // The length of the piece in ticks: the end of its longest track.
    int64_t LengthTicks() const;
    // The time in seconds of a tick position, following the tempo changes.
    double Seconds(int64_t tick) const;
};

// Reads every piece of a note list. A file without "piece" lines is one piece named after the
// file. Throws CNoteListError on a line it cannot read.
std::vector<SPiece> ParseNoteList(const std::string& text, const std::string& fileName);

// The piece repeated passes times end to end (tracks, notes and tempo changes), for rendering
// a loop whose reverb tail reaches into its own start.
SPiece Repeated(const SPiece& piece, int passes);

}  // namespace notes
