#pragma once

#include <cairo.h>

#include <string>
#include <vector>

// The table of every picture the tool draws. Each picture is one small drawing function with
// the program path it is written to and its size; an animation is one function drawn once
// per frame. A file of pictures registers its rows with a CPictureTable at namespace scope:
//
//     const CPictureTable kButtons(__FILE__, "Buttons", {
//         Picture("gfx\\buttons\\stop.png", 60, 60, DrawStop),
//         Frames("gfx\\buttons\\startbutton#.png", 2, 72, 72, DrawStartButton),
//     });
//
// The source file named in the table decides when its pictures are out of date.
namespace pictures {

// What a drawing function is asked to draw: the canvas size, the frame of an animation
// (0-based, with the number of frames), and a free parameter of its row (a game id, say).
struct SCanvas {
    int width = 0;
    int height = 0;
    int frame = 0;
    int frames = 1;
    int param = 0;
};

using DrawFn = void (*)(cairo_t* cr, const SCanvas& canvas);

struct SPicture {
    std::string path;  // program path with backslashes; ".png", ".jpg" or ".ico"
    int width = 0;     // for ".ico": the largest image; the others are listed in iconSizes
    int height = 0;
    DrawFn draw = nullptr;
    int frame = 0;
    int frames = 1;
    int param = 0;
    std::vector<int> iconSizes;  // ".ico" only: the square sizes it holds, in file order
    // Filled in by the table:
    std::string source;  // file name of the table's source, in the tool's folder
    std::string section;
};

// One row.
std::vector<SPicture> Picture(const std::string& path, int width, int height, DrawFn draw,
                              int param = 0);
// An icon file holding one square image per size, drawn by the same function, in the order
// given: readers that take only one image (the program's window icon) take the first.
std::vector<SPicture> Icon(const std::string& path, std::vector<int> sizes, DrawFn draw);
// Rows for an animation: '#' in the pattern becomes the frame number, so the names sort in
// frame order (up to ten frames).
std::vector<SPicture> Frames(const std::string& pattern, int count, int width, int height,
                             DrawFn draw, int param = 0);

class CPictureTable {
public:
    // section names the group of pictures on the style guide's contact sheet; an empty
    // section keeps them off it.
    CPictureTable(const char* sourceFile, const char* section,
                  std::vector<std::vector<SPicture>> groups);
};

// Every registered picture, sorted by path, so that row numbers are the same on every run.
const std::vector<SPicture>& AllPictures();

// The data-folder file of a program path: backslashes become slashes.
std::string FilePath(const std::string& dataDir, const std::string& programPath);

// Draws one picture (any format) into memory as an ARGB32 surface of the given size.
cairo_surface_t* Render(const SPicture& picture, int width, int height);

// Writes one picture to its file in the data folder (through a temporary file, so a broken
// run never leaves a file that looks up to date). Returns false with a message on stderr.
bool WritePicture(const SPicture& picture, const std::string& dataDir);

}  // namespace pictures
