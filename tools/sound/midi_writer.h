#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "note_list.h"

namespace notes {

// A standard MIDI file (format 1) of the piece: a tempo track, then one track per note-list
// track that sets its channel's instrument, volume, pan, reverb and chorus before its notes.
// Every track ends at the piece's end, so trailing rests are kept.
std::vector<uint8_t> MidiFile(const SPiece& piece);

}  // namespace notes
