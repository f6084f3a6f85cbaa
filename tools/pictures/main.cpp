// tavlora_pictures_tool: draws the program's pictures into its data folder.
//
//   tavlora_pictures_tool list                      every picture: row, size, path, source
//   tavlora_pictures_tool stale DATA_DIR SRC_DIR    rows whose file is missing or older than
//                                                   its drawing code (one row number a line)
//   tavlora_pictures_tool draw DATA_DIR ROW...      draws those rows
//   tavlora_pictures_tool sheet OUTPUT.png          the style guide's contact sheet
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "catalogue.h"
#include "sheet.h"

namespace fs = std::filesystem;
using pictures::AllPictures;
using pictures::SPicture;

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tavlora_pictures_tool list | stale DATA_DIR SRC_DIR | "
                 "draw DATA_DIR ROW... | sheet OUTPUT.png\n");
    return 2;
}

int List()
{
    const auto& all = AllPictures();
    for (size_t i = 0; i < all.size(); ++i) {
        std::printf("%zu\t%dx%d\t%s\t%s\n", i, all[i].width, all[i].height, all[i].path.c_str(),
                    all[i].source.c_str());
    }
    return 0;
}

// A picture is stale when its file is missing or older than the file of its table or than any
// shared part of the tool (helpers, this file, build.sh): those change every picture.
int Stale(const std::string& dataDir, const fs::path& sourceDir)
{
    std::set<std::string> tables;
    for (const SPicture& picture : AllPictures()) tables.insert(picture.source);
    std::error_code error;
    fs::file_time_type shared = fs::file_time_type::min();
    for (const auto& entry : fs::directory_iterator(sourceDir, error)) {
        const std::string name = entry.path().filename().string();
        const std::string ext = entry.path().extension().string();
        const bool drawing = ext == ".cpp" || ext == ".h" || name == "build.sh";
        if (!drawing || tables.count(name)) continue;
        shared = std::max(shared, fs::last_write_time(entry.path(), error));
    }
    if (error) {
        std::fprintf(stderr, "pictures: cannot read %s\n", sourceDir.c_str());
        return 1;
    }
    const auto& all = AllPictures();
    for (size_t i = 0; i < all.size(); ++i) {
        const fs::path file = pictures::FilePath(dataDir, all[i].path);
        std::error_code missing;
        const auto made = fs::last_write_time(file, missing);
        std::error_code unknown;
        const auto written = fs::last_write_time(sourceDir / all[i].source, unknown);
        if (missing || unknown || made < shared || made < written) std::printf("%zu\n", i);
    }
    return 0;
}

int Draw(const std::string& dataDir, int count, char** rows)
{
    const auto& all = AllPictures();
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        const unsigned long row = std::strtoul(rows[i], &end, 10);
        if (*end != '\0' || row >= all.size()) {
            std::fprintf(stderr, "pictures: no row %s\n", rows[i]);
            ok = false;
            continue;
        }
        ok = pictures::WritePicture(all[row], dataDir) && ok;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "list" && argc == 2) return List();
    if (command == "stale" && argc == 4) return Stale(argv[2], argv[3]);
    if (command == "draw" && argc >= 3) return Draw(argv[2], argc - 3, argv + 3);
    if (command == "sheet" && argc == 3) return pictures::WriteContactSheet(argv[2]) ? 0 : 1;
    return Usage();
}
