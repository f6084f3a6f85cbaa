#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Files and folders named with the program's own paths: relative to the working folder (the
// data folder), with backslashes as separators. They are converted to the platform's form only
// here, where a file is opened or listed.
namespace platform {

// The native path for a program path: backslashes become the platform separator. When the
// path does not exist as written, each component is looked up again ignoring letter case, as
// on the desktop the program was first written for; the path as written is answered when that
// finds nothing either (so a file can still be created there).
std::filesystem::path NativePath(std::wstring_view path);

struct SDirectoryEntry {
    std::wstring name;  // the entry's file name, without its folder
    bool isDirectory = false;
};

struct SDirectoryListing {
    std::vector<SDirectoryEntry> entries;  // sorted by name, ignoring letter case
    bool complete = true;                  // false when the search ended with an error
};

// Entries of one folder whose names match the last component of pattern, which may hold the
// wildcards * and ? (matched ignoring letter case). The folder part is taken literally.
SDirectoryListing FindFiles(std::wstring_view pattern);

// Whether at least one file or folder matches pattern.
bool Exists(std::wstring_view pattern);

// Whether name matches a wildcard pattern of * and ?, ignoring letter case.
bool WildcardMatch(std::wstring_view pattern, std::wstring_view name);

bool CreateFolder(std::wstring_view path);
bool CopyFileTo(std::wstring_view from, std::wstring_view to, bool failIfExists);
bool DeleteFileAt(std::wstring_view path);

// Lower-cases one UTF-16 unit the way the runtime's wide lower-case function does for the
// letters the program meets (ASCII and Latin-1, including å, ä, ö).
wchar_t ToLowerUnit(wchar_t unit);
std::wstring ToLower(std::wstring_view text);

}  // namespace platform
