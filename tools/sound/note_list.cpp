/*
 * Turns note-list text into pieces whose notes sit at absolute ticks, and works out lengths, times
 * and repetitions of finished pieces. Parsing has two stages: ParseLine applies track-wide
 * settings at once but queues notes and settings that may change mid-track as tokens, and
 * FinishTrack then unrolls the repeats and walks the tokens with a time cursor. A track is
 * finished by the next "track" or "piece" line or by the end of the text, so a bad note is
 * reported only then. The parser holds one open piece and one open track, which must be finished
 * before they are overwritten.
 */
#include "note_list.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>

namespace notes {

namespace {

// One item of a track's note stream. Settings that may change in the middle of a track
// (velocity, gate, transposition, tempo) become items too, so that repeats replay them.
struct SToken {
    enum class Kind { Notes, RepeatOpen, RepeatClose, Velocity, Gate, Transpose, Tempo, Bar };
    Kind kind = Kind::Notes;
    std::string text;  // Notes: the token as written
    double value = 0;  // the setting's value, the repeat count
    int line = 0;
};

// Percussion of the General MIDI drum kit (channel 10), by the names a note list uses.
const std::map<std::string, int>& DrumNames()
{
    // Pitch looks a word up here before it tries to read it as a note, so a name added here hides
    // any note spelled the same way.
    static const std::map<std::string, int> names = {
        {"kick2", 35},       {"kick", 36},       {"rim", 37},          {"snare", 38},
        {"clap", 39},        {"snare2", 40},     {"tomlow", 41},       {"hat", 42},
        {"tomfloor", 43},    {"pedalhat", 44},   {"tommid", 45},       {"openhat", 46},
        {"tomhimid", 47},    {"tomhigh", 48},    {"crash", 49},        {"tomtop", 50},
        {"ride", 51},        {"chinese", 52},    {"ridebell", 53},     {"tamb", 54},
        {"splash", 55},      {"cowbell", 56},    {"vibraslap", 58},    {"bongohigh", 60},
        {"bongolow", 61},    {"congamute", 62},  {"congahigh", 63},    {"congalow", 64},
        {"timbalehigh", 65}, {"timbalelow", 66}, {"agogohigh", 67},    {"agogolow", 68},
        {"cabasa", 69},      {"shaker", 70},     {"whistleshort", 71}, {"whistlelong", 72},
        {"guiroshort", 73},  {"guirolong", 74},  {"claves", 75},       {"woodhigh", 76},
        {"woodlow", 77},     {"cuicamute", 78},  {"cuicaopen", 79},    {"trianglemute", 80},
        {"triangle", 81},
    };
    return names;
}

// A comment starts with "#" at the start of a line or after a space; a "#" inside a word is a
// sharp (F#4).
std::string WithoutComment(const std::string& line)
{
    for (size_t i = 0; i < line.size(); ++i) {
        // The cast matters because std::isspace is undefined for negative values, which a plain
        // char can hold for bytes above 127.
        if (line[i] == '#' && (i == 0 || std::isspace(uint8_t(line[i - 1])))) {
            return line.substr(0, i);
        }
    }
    return line;
}

// Reads one text per instance, since the list of pieces and the line count carry on from call to
// call. An open track implies an open piece: "track" opens a piece if there is none, and finishing
// a piece finishes its track first.
class CParser {
public:
    CParser(const std::string& fileNameIn) : fileName(fileNameIn) {}

    std::vector<SPiece> Parse(const std::string& text)
    {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            ++lineNumber;
            ParseLine(WithoutComment(line));
        }
        // Nothing follows the last piece to close it, so the end of the text does.
        FinishPiece();
        if (pieces.empty()) Fail("no notes in the file");
        return pieces;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const
    {
        throw CNoteListError(fileName + ":" + std::to_string(lineNumber) + ": " + message);
    }

    // The whole word must be a number, so "4x" fails at the leftover "x". The empty word is tested
    // separately, because strtol stops at its terminator and would look like a clean read of 0.
    // The range is checked on the long, before the narrowing to int.
    int Integer(const std::string& word, int low, int high) const
    {
        char* end = nullptr;
        const long value = std::strtol(word.c_str(), &end, 10);
        if (word.empty() || *end != '\0' || value < low || value > high) {
            Fail("expected a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high) + ", found \"" + word + "\"");
        }
        return static_cast<int>(value);
    }

    double Number(const std::string& word, double low, double high) const
    {
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        if (word.empty() || *end != '\0' || value < low || value > high) {
            Fail("expected a number from " + std::to_string(low) + " to " + std::to_string(high) +
                 ", found \"" + word + "\"");
        }
        return value;
    }

    void ParseLine(const std::string& line)
    {
        std::istringstream words(line);
        std::vector<std::string> list;
        for (std::string word; words >> word;) list.push_back(word);
        if (list.empty()) return;
        const std::string& key = list[0];
        // The count is checked when the value is asked for, so the keys that call this reject both
        // a missing and an extra word.
        auto argument = [&]() -> const std::string& {
            if (list.size() != 2) Fail("\"" + key + "\" takes one value");
            return list[1];
        };
        if (key == "piece") {
            // The previous piece must be stored before the next line replaces it.
            FinishPiece();
            piece = SPiece();
            piece.name = argument();
            pieceOpen = true;
        } else if (key == "track") {
            // The previous track's tokens are interpreted into the track member, so this has to
            // happen before that member is reset.
            FinishTrack();
            OpenPiece();
            track = STrack();
            track.name = list.size() > 1 ? list[1] : "";
            trackOpen = true;
        } else if (key == "tempo") {
            const double bpm = Number(argument(), 20, 400);
            // Inside a track the tempo's tick is not known until the repeats are unrolled, so it
            // is queued. Before the first track it sets the tempo at tick 0, and the last such
            // line wins.
            if (trackOpen) {
                tokens.push_back({SToken::Kind::Tempo, "", bpm, lineNumber});
            } else {
                OpenPiece();
                initialTempo = bpm;
            }
        } else if (key == "meter") {
            OpenPiece();
            const std::string& value = argument();
            const size_t slash = value.find('/');
            if (slash == std::string::npos) Fail("a meter is written like 4/4 or 6/8");
            const int beats = Integer(value.substr(0, slash), 1, 32);
            const int unit = Integer(value.substr(slash + 1), 1, 32);
            if ((4 * kTicksPerQuarter) % unit != 0) Fail("no meter " + value);
            // 4/4 gives 4 * 480 = 1920 ticks and 6/8 gives 6 * 240 = 1440. The value is used when
            // a track is finished, so a meter line inside a track applies to all of that track's
            // bar lines, even those above it.
            barTicks = int64_t(beats) * (4 * kTicksPerQuarter / unit);
        } else if (key == "velocity" || key == "gate" || key == "transpose") {
            RequireTrack(key);
            if (key == "velocity") {
                tokens.push_back(
                    {SToken::Kind::Velocity, "", double(Integer(argument(), 1, 127)), lineNumber});
            } else if (key == "gate") {
                tokens.push_back(
                    {SToken::Kind::Gate, "", double(Integer(argument(), 5, 400)), lineNumber});
            } else {
                tokens.push_back({SToken::Kind::Transpose, "", double(Integer(argument(), -48, 48)),
                                  lineNumber});
            }
        } else if (key == "program") {
            RequireTrack(key);
            // Note lists count programs from 1 and MIDI bytes from 0; channels below are shifted
            // the same way, so channel 10 is stored as 9.
            track.program = Integer(argument(), 1, 128) - 1;
        } else if (key == "channel") {
            RequireTrack(key);
            track.channel = Integer(argument(), 1, 16) - 1;
        } else if (key == "volume") {
            RequireTrack(key);
            track.volume = Integer(argument(), 0, 127);
        } else if (key == "pan") {
            RequireTrack(key);
            track.pan = Integer(argument(), 0, 127);
        } else if (key == "reverb") {
            RequireTrack(key);
            track.reverb = Integer(argument(), 0, 127);
        } else if (key == "chorus") {
            RequireTrack(key);
            track.chorus = Integer(argument(), 0, 127);
        } else {
            // A line whose first word is no known key is taken as notes. A mistyped key inside a
            // track is thus queued here and rejected when the track is interpreted.
            RequireTrack("notes");
            for (const std::string& word : list) AddNoteToken(word);
        }
    }

    void RequireTrack(const std::string& what) const
    {
        if (!trackOpen) Fail("\"" + what + "\" outside a track (start one with \"track\")");
    }

    void AddNoteToken(const std::string& word)
    {
        if (word == "|") {
            // With a meter, a bar line must fall on a bar's start: a check on the note lengths.
            tokens.push_back({SToken::Kind::Bar, "", 0, lineNumber});
        } else if (word == "{") {
            tokens.push_back({SToken::Kind::RepeatOpen, "", 0, lineNumber});
        } else if (word[0] == '}') {
            // A bare "}" plays the group twice in all, and "}3" three times.
            const int count = word.size() == 1 ? 2 : Integer(word.substr(1), 1, 64);
            tokens.push_back({SToken::Kind::RepeatClose, "", double(count), lineNumber});
        } else if (word.size() > 1 && word[0] == 'v' && std::isdigit(uint8_t(word[1]))) {
            tokens.push_back(
                {SToken::Kind::Velocity, "", double(Integer(word.substr(1), 1, 127)), lineNumber});
        } else if (word.size() > 1 && word[0] == 'g' && std::isdigit(uint8_t(word[1]))) {
            tokens.push_back(
                {SToken::Kind::Gate, "", double(Integer(word.substr(1), 5, 400)), lineNumber});
        } else {
            tokens.push_back({SToken::Kind::Notes, word, 0, lineNumber});
        }
    }

    // Starts a piece under the file's name when the text has not named one. A tempo or meter line
    // above the first "piece" line comes here too, and that unnamed piece then fails for having no
    // track.
    void OpenPiece()
    {
        if (pieceOpen) return;
        piece = SPiece();
        piece.name = DefaultName();
        pieceOpen = true;
    }

    // Cuts at the first dot after the last slash, so "music/menu.loop.txt" gives "menu".
    std::string DefaultName() const
    {
        std::string name = fileName;
        const size_t slash = name.find_last_of('/');
        if (slash != std::string::npos) name.erase(0, slash + 1);
        const size_t dot = name.find('.');
        if (dot != std::string::npos) name.erase(dot);
        return name;
    }

    void FinishPiece()
    {
        FinishTrack();
        if (!pieceOpen) return;
        if (piece.tracks.empty()) Fail("piece \"" + piece.name + "\" has no track");
        // Each track adds its tempo changes from its own start, so they need sorting by tick. The
        // initial tempo goes in front and the sort is stable, so a tempo set at tick 0 inside a
        // track comes after it and takes over.
        piece.tempos.insert(piece.tempos.begin(), STempo{0, initialTempo});
        std::stable_sort(piece.tempos.begin(), piece.tempos.end(),
                         [](const STempo& a, const STempo& b) { return a.tick < b.tick; });
        pieces.push_back(piece);
        pieceOpen = false;
        // Tempo and meter belong to one piece and go back to their defaults for the next.
        initialTempo = 120;
        barTicks = 0;
    }

    void FinishTrack()
    {
        // Does nothing without an open track, so callers need not check. Interpret fills the
        // track's notes and end, so the track is copied into the piece after it, and the tokens
        // stay until Expand has read them.
        if (!trackOpen) return;
        trackOpen = false;
        std::vector<SToken> expanded;
        size_t index = 0;
        Expand(index, expanded, 0);
        Interpret(expanded);
        piece.tracks.push_back(track);
        tokens.clear();
    }

    // Replaces every "{ ... }N" by N copies of its contents, nested groups included.
    void Expand(size_t& index, std::vector<SToken>& out, int depth)
    {
        // The index is shared with the recursive calls, so the caller carries on right behind the
        // group that was just read. "{ C4 { D4 }3 }" gives C4 D4 D4 D4 twice.
        while (index < tokens.size()) {
            const SToken token = tokens[index++];
            if (token.kind == SToken::Kind::RepeatOpen) {
                std::vector<SToken> group;
                Expand(index, group, depth + 1);
                // The inner call returns normally just past its closing brace, so the token before
                // the index holds this group's count. A group left open has thrown by then.
                const SToken& close = tokens[index - 1];
                for (int i = 0; i < static_cast<int>(close.value); ++i) {
                    out.insert(out.end(), group.begin(), group.end());
                }
            } else if (token.kind == SToken::Kind::RepeatClose) {
                if (depth == 0) {
                    lineNumber = token.line;
                    Fail("\"}\" without \"{\"");
                }
                return;
            } else {
                out.push_back(token);
            }
        }
        if (depth > 0) Fail("\"{\" without \"}\" in track \"" + track.name + "\"");
    }

    // The length in ticks of a duration such as "4" (quarter), "8." (dotted eighth), "12"
    // (eighth triplet) or "2_8" (a half tied to an eighth).
    int64_t Duration(const std::string& text) const
    {
        // With 1920 ticks to a whole note, "8." is 240 + 120 = 360 and "2_8" is 960 + 240 = 1200.
        int64_t total = 0;
        std::istringstream parts(text);
        for (std::string part; std::getline(parts, part, '_');) {
            size_t dots = 0;
            while (!part.empty() && part.back() == '.') {
                part.pop_back();
                ++dots;
            }
            const int divisor = Integer(part, 1, 64);
            const int64_t whole = 4 * kTicksPerQuarter;
            // Lengths must be whole ticks, so "7" is refused while "12" gives 160.
            if (whole % divisor != 0) Fail("no note length 1/" + part);
            int64_t ticks = whole / divisor;
            int64_t add = ticks;
            // Each dot adds half of what the one before it added: "4.." is 480 + 240 + 120 = 840.
            // Halves round down, so "64.." is 30 + 15 + 7 = 52.
            for (size_t i = 0; i < dots; ++i) {
                add /= 2;
                ticks += add;
            }
            total += ticks;
        }
        // A token that ends in a bare colon has no parts to read, and its total stays 0.
        if (total <= 0) Fail("empty note length \"" + text + "\"");
        return total;
    }

    // A pitch: a note name with octave ("C4" is middle C, "F#3", "Bb2"), "n" and a MIDI note
    // number, or the name of a drum.
    int Pitch(const std::string& text, int transpose) const
    {
        // Drums and "n" numbers return before the transposition is added, so a transposed track
        // keeps them where they are.
        const auto drum = DrumNames().find(text);
        if (drum != DrumNames().end()) return drum->second;
        if (text.size() > 1 && text[0] == 'n' && std::isdigit(uint8_t(text[1]))) {
            return Integer(text.substr(1), 0, 127);
        }
        // Semitones above C, because octave numbers change at C: A and B are the top of their
        // octave, not the bottom.
        static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        const char letter = static_cast<char>(std::toupper(uint8_t(text.empty() ? ' ' : text[0])));
        if (letter < 'A' || letter > 'G') Fail("unknown note \"" + text + "\"");
        int pitch = kSteps[letter - 'A'];
        size_t i = 1;
        // Accidentals add up, so "F##3" is two semitones above F3. "Bb2" is 11 - 1 + (2 + 1) * 12
        // = 46.
        for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i) {
            pitch += text[i] == '#' ? 1 : -1;
        }
        const int octave = Integer(text.substr(i), -1, 9);
        pitch += (octave + 1) * 12 + transpose;
        // The check comes after transposing, as a valid written note can be moved out of the MIDI
        // range.
        if (pitch < 0 || pitch > 127) Fail("note \"" + text + "\" is out of range");
        return pitch;
    }

    // Walks the unrolled tokens in playing order, with the current settings as local state.
    // Settings and the last duration carry on into later notes and later passes of a group: in "{
    // C4 D4:8 }" the second C4 is an eighth.
    void Interpret(const std::vector<SToken>& list)
    {
        int64_t cursor = 0;
        int64_t duration = kTicksPerQuarter;
        int velocity = 80;
        int gate = 90;
        int transpose = 0;
        for (const SToken& token : list) {
            lineNumber = token.line;
            switch (token.kind) {
                case SToken::Kind::Velocity:
                    velocity = static_cast<int>(token.value);
                    break;
                case SToken::Kind::Gate:
                    gate = static_cast<int>(token.value);
                    break;
                case SToken::Kind::Transpose:
                    transpose = static_cast<int>(token.value);
                    break;
                case SToken::Kind::Tempo:
                    // Tempo changes go to the piece, not the track, at this track's cursor;
                    // FinishPiece sorts them later.
                    piece.tempos.push_back({cursor, token.value});
                    break;
                case SToken::Kind::Bar:
                    // In 4/4 a cursor at 2160 leaves 240 ticks, reported as 0.5 quarters into a
                    // bar.
                    if (barTicks > 0 && cursor % barTicks != 0) {
                        Fail("bar line in track \"" + track.name + "\" " +
                             std::to_string(double(cursor % barTicks) / kTicksPerQuarter) +
                             " quarters into a bar");
                    }
                    break;
                case SToken::Kind::Notes: {
                    std::string pitches = token.text;
                    const size_t colon = pitches.find(':');
                    // The duration follows the whole chord, as in "C4+E4+G4:2", and stays in force
                    // for later notes and rests without one.
                    if (colon != std::string::npos) {
                        duration = Duration(pitches.substr(colon + 1));
                        pitches.erase(colon);
                    }
                    // A rest adds no note and just moves the cursor.
                    if (pitches != "r") {
                        std::istringstream parts(pitches);
                        for (std::string part; std::getline(parts, part, '+');) {
                            SNote note;
                            note.start = cursor;
                            // The gate shortens or stretches the sound without moving the next
                            // note: a quarter at gate 90 sounds for 432 of its 480 ticks, and a
                            // gate above 100 overlaps what follows.
                            note.length = std::max<int64_t>(1, duration * gate / 100);
                            note.pitch = Pitch(part, transpose);
                            note.velocity = velocity;
                            track.notes.push_back(note);
                        }
                    }
                    cursor += duration;
                    break;
                }
                default:
                    break;
            }
        }
        // The cursor counts trailing rests but not the extra sound of a gate above 100.
        track.end = cursor;
    }

    std::string fileName;
    int lineNumber = 0;
    std::vector<SPiece> pieces;
    SPiece piece;
    bool pieceOpen = false;
    double initialTempo = 120;
    int64_t barTicks = 0;  // 0: no meter, bar lines are not checked
    STrack track;
    bool trackOpen = false;
    std::vector<SToken> tokens;
};

}  // namespace

int64_t SPiece::LengthTicks() const
{
    int64_t length = 0;
    for (const STrack& track : tracks) length = std::max(length, track.end);
    return length;
}

// Adds up the stretches between tempo changes, each at the tempo in force during it. With 120 bpm
// and a change to 60 at tick 960, tick 1920 is at 1 + 2 = 3 seconds. The early break relies on the
// tempos being sorted.
double SPiece::Seconds(int64_t tick) const
{
    double seconds = 0;
    int64_t at = 0;
    double bpm = tempos.empty() ? 120.0 : tempos[0].bpm;
    for (const STempo& tempo : tempos) {
        if (tempo.tick >= tick) break;
        seconds += double(tempo.tick - at) * 60.0 / (bpm * kTicksPerQuarter);
        at = tempo.tick;
        bpm = tempo.bpm;
    }
    return seconds + double(tick - at) * 60.0 / (bpm * kTicksPerQuarter);
}

std::vector<SPiece> ParseNoteList(const std::string& text, const std::string& fileName)
{
    return CParser(fileName).Parse(text);
}

// The copy keeps the track settings; its notes and tempos are emptied and rebuilt pass by pass.
// The offset is the whole piece's length, so a shorter track waits for the longest one before it
// starts again.
SPiece Repeated(const SPiece& piece, int passes)
{
    SPiece result = piece;
    const int64_t length = piece.LengthTicks();
    result.tempos.clear();
    for (STrack& track : result.tracks) track.notes.clear();
    for (int pass = 0; pass < passes; ++pass) {
        const int64_t offset = pass * length;
        // The tempos are repeated as well, so the one at tick 0 brings each pass back to the
        // starting tempo.
        for (STempo tempo : piece.tempos) {
            tempo.tick += offset;
            result.tempos.push_back(tempo);
        }
        for (size_t t = 0; t < piece.tracks.size(); ++t) {
            for (SNote note : piece.tracks[t].notes) {
                note.start += offset;
                result.tracks[t].notes.push_back(note);
            }
        }
    }
    for (STrack& track : result.tracks) track.end = passes * length;
    return result;
}

}  // namespace notes
