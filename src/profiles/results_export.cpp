/*
 * Formats collected results as CSV and JSON text and writes both to disk. ToCsv and ToJson build
 * the complete text in memory as UTF-8 bytes, and WriteExport passes each to WriteWhole, which
 * replaces one file at a time. The two formats treat gaps differently: CSV leaves out a direction
 * that was not played and leaves unknown values empty, while JSON keeps both directions of each
 * listed day and writes null for a missing span, date or average.
 */
#include "profiles/results_export.h"

#include <cstdio>
#include <fstream>

#include "platform/file_ops.h"
#include "platform/files.h"
#include "platform/text_encoding.h"
#include "profiles/csv.h"

namespace results {

namespace {

std::string Utf8(std::wstring_view text)
{
    return platform::ToUtf8(text);
}

std::string SpanField(int span)
{
    return span < 0 ? std::string() : std::to_string(span);
}

// A JSON string: quotes, backslashes and control characters escaped, the rest as UTF-8.
std::string JsonString(std::wstring_view text)
{
    std::string out = "\"";
    // Works on the UTF-8 bytes. Each byte of a multi-byte character is 0x80 or above, so it cannot
    // be mistaken for a quote, a backslash or a control character and is copied as it is.
    for (const char c : Utf8(text)) {
        // Plain char may be signed; without the cast a byte such as 0xC3 would be negative, fall
        // below 0x20 and be escaped as a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonSpan(int span)
{
    return span < 0 ? "null" : std::to_string(span);
}

std::string JsonAverage(float average)
{
    // The average is -1 for a day without trials, and a real average of 0 must stay distinct from
    // that.
    if (average < 0) return "null";
    char text[32];
    // Four significant digits: 12.3456 is written as 12.35, and 0.5 stays 0.5.
    std::snprintf(text, sizeof text, "%.4g", static_cast<double>(average));
    return text;
}

std::string JsonDirection(const SDirection& direction)
{
    return "{\"span\": " + JsonSpan(direction.span) +
           ", \"correct\": " + std::to_string(direction.correct) +
           ", \"wrong\": " + std::to_string(direction.wrong) + "}";
}

// Writes bytes to the file at the program path, whole or not at all.
bool WriteWhole(std::wstring_view path, const std::string& bytes)
{
    return platform::ReplaceFile(platform::NativePath(path), [&](const std::filesystem::path& to) {
        std::ofstream file(to, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, so a full disk may show only here. The state is
        // therefore tested after the close; a failed open or write is still recorded in it.
        file.close();
        return !file.fail();
    });
}

}  // namespace

std::string ToCsv(const std::vector<SProfileResults>& profiles)
{
    std::string out = "profile,day,date,game,direction,span,correct,wrong,points\r\n";
    for (const SProfileResults& profile : profiles) {
        const std::string name = Utf8(csv::Field(profile.name));
        for (const SGame& game : profile.games) {
            for (const SGameDay& day : game.days) {
                // Marks the first row written, not the forward one: a day with 30 points played
                // only backward carries the 30 on its backward row.
                bool first = true;
                for (const auto& [direction, word] :
                     {std::pair{&day.forward, "forward"}, {&day.backward, "backward"}}) {
                    if (!direction->Played()) continue;
                    out += name + "," + std::to_string(day.day) + "," + Utf8(csv::Field(day.date)) +
                           "," + Utf8(GameKey(game.gid)) + "," + word + "," +
                           SpanField(direction->span) + "," + std::to_string(direction->correct) +
                           "," + std::to_string(direction->wrong) + "," +
                           (first ? std::to_string(day.points) : std::string()) + "\r\n";
                    first = false;
                }
            }
        }
    }
    return out;
}

std::string ToJson(const std::vector<SProfileResults>& profiles)
{
    std::string out = "{\n  \"profiles\": [";
    // The separator goes before each entry and gains its comma after the first, so no comma trails
    // the last entry and an empty list stays valid JSON.
    const char* profileSeparator = "\n";
    for (const SProfileResults& profile : profiles) {
        out += profileSeparator;
        profileSeparator = ",\n";
        out += "    {\n      \"name\": " + JsonString(profile.name) +
               ",\n      \"level\": " + JsonString(profile.level) +
               ",\n      \"gender\": " + JsonString(profile.gender) +
               ",\n      \"trainingDays\": " + std::to_string(profile.trainingDays) +
               ",\n      \"roundsPerDay\": " + std::to_string(profile.roundsPerDay) +
               ",\n      \"currentDay\": " + std::to_string(profile.currentDay) +
               ",\n      \"daysPlayed\": " + std::to_string(profile.daysPlayed) +
               ",\n      \"options\": {";
        const char* separator = "";
        for (const SOption& option : profile.options) {
            out += separator + JsonString(option.name) + ": " + std::to_string(option.value);
            separator = ", ";
        }
        out += "},\n      \"days\": [";
        // Set once for all games, because their days share one array: the first day of a later
        // game needs a comma after the last day of an earlier one.
        separator = "\n";
        for (const SGame& game : profile.games) {
            for (const SGameDay& day : game.days) {
                out += separator;
                separator = ",\n";
                out += "        {\"day\": " + std::to_string(day.day) +
                       ", \"date\": " + (day.date.empty() ? "null" : JsonString(day.date)) +
                       ", \"game\": " + JsonString(GameKey(game.gid)) +
                       ", \"forward\": " + JsonDirection(day.forward) +
                       ", \"backward\": " + JsonDirection(day.backward) +
                       ", \"points\": " + std::to_string(day.points) +
                       ", \"averagePoints\": " + JsonAverage(day.average) + "}";
            }
        }
        out += "\n      ],\n      \"numberTests\": [";
        // Reset for the next array; otherwise it would open with the comma left over from the
        // days.
        separator = "\n";
        for (const SSpanTest& test : profile.numberTests) {
            out += separator;
            separator = ",\n";
            out += "        {\"date\": " + JsonString(test.date) +
                   ", \"forward\": " + std::to_string(test.forward) +
                   ", \"backward\": " + std::to_string(test.backward) +
                   ", \"class\": " + std::to_string(test.testClass) + "}";
        }
        out += "\n      ]\n    }";
    }
    return out + "\n  ]\n}\n";
}

std::wstring JsonPathBeside(std::wstring_view csvPath)
{
    std::wstring path(csvPath);
    const std::wstring lowered = platform::ToLower(path);
    // Compared in lower case but cut from the original, which keeps its capitals: "Anna.CSV" gives
    // "Anna.json", and "Anna" gives the same.
    if (lowered.ends_with(L".csv")) path.resize(path.size() - 4);
    return path + L".json";
}

bool WriteExport(std::wstring_view csvPath, const std::vector<SProfileResults>& profiles)
{
    const bool csvWritten = WriteWhole(csvPath, ToCsv(profiles));
    // The JSON write stands first in the condition so that it is attempted even when the CSV file
    // failed; the other way round, && would skip it.
    return WriteWhole(JsonPathBeside(csvPath), ToJson(profiles)) && csvWritten;
}

}  // namespace results
