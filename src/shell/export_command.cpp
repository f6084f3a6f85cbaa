/*
 * Runs the two windowless exports and turns their outcome into an exit code: 0 for success, 1 for
 * a failed step, 2 for wrong usage. RunExportCommand recognises the command, makes both paths
 * absolute, moves to the data folder and hands over to ExportFolder or WriteReport. Those two test
 * the input with native paths, but pass backslash paths to the functions that load and export
 * results.
 */
#include "shell/export_command.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text_encoding.h"
#include "profiles/profile.h"
#include "profiles/results.h"
#include "profiles/results_export.h"
#include "screens/report.h"
#include "shell/application.h"

namespace {

namespace fs = std::filesystem;

// The program's form of a native path: backslashes as separators.
std::wstring ProgramPath(const fs::path& native)
{
    std::wstring path = platform::FromUtf8(native.string());
    for (wchar_t& c : path) {
        if (c == L'/') c = L'\\';
    }
    return path;
}

int Usage()
{
    std::fputs(
        "usage: tavlora --export-csv FOLDER OUT.csv\n"
        "       tavlora --report FOLDER/NAME.pro OUT.pdf\n",
        stderr);
    return 2;
}

int Fail(const std::string& what)
{
    std::fprintf(stderr, "tavlora: %s\n", what.c_str());
    return 1;
}

int ExportFolder(const fs::path& folder, const fs::path& out)
{
    std::error_code error;
    if (!fs::is_directory(folder, error)) return Fail("no such folder: " + folder.string());
    // The folder is passed with a closing backslash, so /tmp/p goes in as \tmp\p\.
    const auto profiles = results::CollectFolder(ProgramPath(folder) + L"\\");
    const std::wstring csv = ProgramPath(out);
    if (!results::WriteExport(csv, profiles)) {
        return Fail("could not write " + out.string() + " and its JSON file");
    }
    // The JSON path is derived here from the native path, not from csv, so both names are printed
    // with the platform's own separators.
    std::printf(
        "%zu profiles: %s, %s\n", profiles.size(), out.string().c_str(),
        platform::ToUtf8(results::JsonPathBeside(platform::FromUtf8(out.string()))).c_str());
    return 0;
}

int WriteReport(const fs::path& file, const fs::path& out)
{
    std::error_code error;
    // A path that cannot be examined gives false instead of an exception and is refused too. The
    // extension is compared exactly, so NAME.PRO does not pass.
    if (!fs::is_regular_file(file, error) || file.extension() != ".pro") {
        return Fail("no such profile file: " + file.string());
    }
    CProfile profile;
    if (!results::LoadProfile(profile, ProgramPath(file.parent_path()) + L"\\",
                              platform::FromUtf8(file.stem().string()))) {
        return Fail("not a profile name: " + file.string());
    }
    const results::SProfileResults collected = results::Collect(profile);
    const std::wstring picture = report::PictureOf(profile.BasePath());
    const bool written = report::Save(collected, profile.options, picture, out);
    if (!written) return Fail("could not write " + out.string());
    std::printf("%s\n", out.string().c_str());
    return 0;
}

}  // namespace

std::optional<int> RunExportCommand(int argc, char** argv)
{
    // An empty result, unlike an exit code, makes main carry on with the normal start-up.
    if (argc < 2) return std::nullopt;
    const std::string_view command = argv[1];
    if (command != "--export-csv" && command != "--report") return std::nullopt;
    // Program name, command, input and output make four; a known command with another count gets
    // the usage text, not the normal start-up.
    if (argc != 4) return Usage();
    // The paths are the user's, relative to the folder the command was given in; the program
    // then works in its data folder (its texts and pictures).
    std::error_code error;
    const fs::path input = fs::absolute(argv[2], error);
    const fs::path output = fs::absolute(argv[3], error);
    if (error) return Usage();
    const std::string dataFolder = FindDataFolder(argv[0]);
    if (dataFolder.empty() || chdir(dataFolder.c_str()) != 0) {
        return Fail("the program's data folder is missing");
    }
    return command == "--export-csv" ? ExportFolder(input, output) : WriteReport(input, output);
}
