// The sound kind's tool: turns note lists into standard MIDI files for FluidSynth, and
// synthesiser patches into WAV files. tools/sound/build.sh drives it; run it without
// arguments for its usage.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "level.h"
#include "midi_writer.h"
#include "note_list.h"
#include "synth.h"
#include "wav_file.h"

namespace {

// Also thrown as an error message by the commands when their arguments do not fit.
constexpr const char* kUsage =
    "usage:\n"
    "  tavlora_sound_tool midi NOTES OUT.mid [--piece NAME] [--passes N]\n"
    "      writes the piece (the only one, or the one named) as a MIDI file, repeated N\n"
    "      times end to end, and prints the length in seconds of one pass\n"
    "  tavlora_sound_tool pieces NOTES\n"
    "      prints the names of the file's pieces, one a line\n"
    "  tavlora_sound_tool synth PATCH OUT.wav\n"
    "      renders the synthesiser patch as a mono 32-bit float WAV file\n"
    "  tavlora_sound_tool level IN.wav OUT.wav RMS_DB PEAK_DB\n"
    "      brings the clip to the RMS level with no peak above PEAK_DB (limiting where\n"
    "      needed) and writes it as 32-bit float WAV\n";

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushing before the check brings buffered write errors to light. A file that could not be
    // opened ends up here too, because its stream is already in a failed state.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

// The arguments start after the command name: two paths, then options in pairs of name and value.
int Midi(const std::vector<std::string>& args)
{
    if (args.size() < 2) throw std::runtime_error(kUsage);
    std::string pieceName;
    int passes = 1;
    for (size_t i = 2; i + 1 < args.size(); i += 2) {
        if (args[i] == "--piece") {
            pieceName = args[i + 1];
        } else if (args[i] == "--passes") {
            passes = std::stoi(args[i + 1]);
            if (passes < 1 || passes > 8) throw std::runtime_error("--passes takes 1 to 8");
        } else {
            throw std::runtime_error(kUsage);
        }
    }
    // The loop above stops before an option that lacks its value, and the odd count reveals it
    // here.
    if (args.size() % 2 != 0) throw std::runtime_error(kUsage);
    const std::vector<notes::SPiece> pieces = notes::ParseNoteList(ReadText(args[0]), args[0]);
    const notes::SPiece* chosen = nullptr;
    for (const notes::SPiece& piece : pieces) {
        // Without a name, a piece is chosen if it is the only one. With a name the loop runs to
        // the end, so the last of several equal names is taken.
        if (pieceName.empty() ? pieces.size() == 1 : piece.name == pieceName) chosen = &piece;
    }
    if (!chosen) {
        throw std::runtime_error(args[0] + ": " +
                                 (pieceName.empty() ? std::string("several pieces; name one")
                                                    : "no piece \"" + pieceName + "\""));
    }
    WriteBytes(args[1], notes::MidiFile(notes::Repeated(*chosen, passes)));
    // Measured on the chosen piece, not the repeated one, so the number is one pass whatever
    // --passes says.
    std::printf("%.6f\n", chosen->Seconds(chosen->LengthTicks()));
    return 0;
}

// The file is parsed completely before the first name is printed, so a mistake anywhere in it
// gives an error and no names.
int Pieces(const std::vector<std::string>& args)
{
    if (args.size() != 1) throw std::runtime_error(kUsage);
    for (const notes::SPiece& piece : notes::ParseNoteList(ReadText(args[0]), args[0])) {
        std::printf("%s\n", piece.name.c_str());
    }
    return 0;
}

// Render returns bare samples, so the sample rate is filled in here before the WAV bytes are made.
int Synth(const std::vector<std::string>& args)
{
    if (args.size() != 2) throw std::runtime_error(kUsage);
    const synth::SPatch patch = synth::ParsePatch(ReadText(args[0]), args[0]);
    synth::SSound sound;
    sound.sampleRate = synth::kSampleRate;
    sound.samples = synth::Render(patch);
    WriteBytes(args[1], synth::FloatWav(sound));
    return 0;
}

// The stream-buffer iterator takes the bytes as they are, where a formatted read would skip
// whitespace.
std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Prints the resulting RMS and peak in dB on standard output, with the word "limited" behind them
// when the result reports limiting.
int Level(const std::vector<std::string>& args)
{
    if (args.size() != 4) throw std::runtime_error(kUsage);
    synth::SSound sound = synth::ReadWav(ReadBytes(args[0]), args[0]);
    const synth::SLevelResult result = synth::Level(sound, std::stod(args[2]), std::stod(args[3]));
    WriteBytes(args[1], synth::FloatWav(sound));
    std::printf("%.2f %.2f%s\n", result.rmsDb, result.peakDb, result.limited ? " limited" : "");
    return 0;
}

}  // namespace

// Returns 2 for a missing or unknown command and 1 for whatever a command throws, which includes
// wrong arguments after a valid command. The commands report failure by throwing and otherwise
// return 0.
int main(int argc, char** argv)
{
    const std::vector<std::string> all(argv + 1, argv + argc);
    if (all.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // The empty list has been dealt with above, so there is a command name to skip.
    const std::vector<std::string> args(all.begin() + 1, all.end());
    try {
        if (all[0] == "midi") return Midi(args);
        if (all[0] == "pieces") return Pieces(args);
        if (all[0] == "synth") return Synth(args);
        if (all[0] == "level") return Level(args);
        std::cerr << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tavlora_sound_tool: " << error.what() << "\n";
        return 1;
    }
}
