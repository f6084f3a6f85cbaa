/*
 * Turns a parsed piece into the bytes of a MIDI file held in memory. MidiFile writes the header,
 * then gathers the tempo changes and each track's set-up and notes as events at absolute ticks.
 * PutTrack sorts one such list, rewrites the ticks as distances from the previous event and
 * appends the result as a chunk. Events can therefore be collected in any order, as long as their
 * tick and order fields are right.
 */
#include "midi_writer.h"

#include <algorithm>
#include <cmath>

namespace notes {

namespace {

struct SEvent {
    int64_t tick = 0;
    int order = 0;  // at the same tick: set-up first, then note-offs, then note-ons
    std::vector<uint8_t> bytes;
};

// Seven bits go into each byte, and a set high bit says that more bytes follow. The groups come
// out lowest first, so they are buffered and written in reverse: 480 becomes 0x83 0x60.
void PutVariable(std::vector<uint8_t>& out, uint64_t value)
{
    uint8_t buffer[10];
    int count = 0;
    buffer[count++] = static_cast<uint8_t>(value & 0x7f);
    while ((value >>= 7) != 0) buffer[count++] = static_cast<uint8_t>((value & 0x7f) | 0x80);
    while (count > 0) out.push_back(buffer[--count]);
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void PutTrack(std::vector<uint8_t>& file, std::vector<SEvent> events, int64_t end)
{
    // Note-offs go before note-ons at the same tick, or a repeated pitch would be silenced by the
    // end of the note before it. The stable sort keeps the controller reset ahead of the volume
    // and pan that share its tick and order.
    std::stable_sort(events.begin(), events.end(), [](const SEvent& a, const SEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> data;
    int64_t at = 0;
    for (const SEvent& event : events) {
        PutVariable(data, static_cast<uint64_t>(event.tick - at));
        at = event.tick;
        data.insert(data.end(), event.bytes.begin(), event.bytes.end());
    }
    // A gate above 100 can hold a note past the piece's end; the track then closes right after
    // that note-off, at distance 0.
    PutVariable(data, static_cast<uint64_t>(std::max<int64_t>(0, end - at)));
    data.insert(data.end(), {0xff, 0x2f, 0x00});
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    Put32(file, static_cast<uint32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());
}

}  // namespace

std::vector<uint8_t> MidiFile(const SPiece& piece)
{
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd'};
    Put32(file, 6);
    const uint16_t trackCount = static_cast<uint16_t>(piece.tracks.size() + 1);
    file.insert(file.end(), {0, 1, uint8_t(trackCount >> 8), uint8_t(trackCount & 0xff),
                             uint8_t(kTicksPerQuarter >> 8), uint8_t(kTicksPerQuarter & 0xff)});
    const int64_t end = piece.LengthTicks();

    std::vector<SEvent> tempoEvents;
    for (const STempo& tempo : piece.tempos) {
        // 120 bpm gives 500000 microseconds per quarter, stored as 07 a1 20.
        const auto micros = static_cast<uint32_t>(std::lround(60000000.0 / tempo.bpm));
        tempoEvents.push_back(
            {tempo.tick,
             0,
             {0xff, 0x51, 0x03, uint8_t(micros >> 16), uint8_t(micros >> 8), uint8_t(micros)}});
    }
    PutTrack(file, tempoEvents, end);

    for (const STrack& track : piece.tracks) {
        const auto channel = static_cast<uint8_t>(track.channel & 0x0f);
        std::vector<SEvent> events;
        auto control = [&](uint8_t number, int value) {
            events.push_back({0, 0, {uint8_t(0xb0 | channel), number, uint8_t(value & 0x7f)}});
        };
        control(121, 0);  // all controllers to their defaults
        if (track.channel != 9) {
            events.push_back({0, 0, {uint8_t(0xc0 | channel), uint8_t(track.program & 0x7f)}});
        }
        control(7, track.volume);
        control(10, track.pan);
        control(91, track.reverb);
        control(93, track.chorus);
        for (const SNote& note : track.notes) {
            const auto pitch = static_cast<uint8_t>(note.pitch);
            events.push_back(
                {note.start, 2, {uint8_t(0x90 | channel), pitch, uint8_t(note.velocity)}});
            events.push_back({note.start + note.length, 1, {uint8_t(0x80 | channel), pitch, 0}});
        }
        PutTrack(file, events, end);
    }
    return file;
}

}  // namespace notes
