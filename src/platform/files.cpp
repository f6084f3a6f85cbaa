/*
 * Looks up and changes files by program paths, whose backslashes and letter case need not match
 * the disk. NativePath turns such a path into a real one for the other operations, and FindFiles
 * uses it for the folder part of a pattern before matching the names inside with WildcardMatch.
 * Name comparisons share ToLowerUnit, so lookup, matching and sorting agree on which letters are
 * equal.
 */
#include "platform/files.h"

#include <algorithm>
#include <system_error>

#include "platform/text_encoding.h"

namespace platform {

namespace fs = std::filesystem;

// Works on one unit without the locale, so text keeps its length; letters beyond Latin-1 come back
// unchanged and compare with case.
wchar_t ToLowerUnit(wchar_t unit)
{
    if (unit >= L'A' && unit <= L'Z') {
        return static_cast<wchar_t>(unit + 32);
    }
    // Latin-1 capitals À..Þ except the multiplication sign.
    if (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7) {
        // É (C9) becomes é (E9); the multiplication sign D7 would have become the division sign
        // F7.
        return static_cast<wchar_t>(unit + 32);
    }
    return unit;
}

std::wstring ToLower(std::wstring_view text)
{
    std::wstring lowered(text);
    for (wchar_t& unit : lowered) {
        unit = ToLowerUnit(unit);
    }
    return lowered;
}

// The whole name has to match, so "*.*" does not find a name without a dot.
bool WildcardMatch(std::wstring_view pattern, std::wstring_view name)
{
    // Iterative matching with one backtrack point for the last star seen.
    size_t p = 0, n = 0, starP = std::wstring_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == L'?' || ToLowerUnit(pattern[p]) == ToLowerUnit(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::wstring_view::npos) {
            // The last star takes one more unit and matching resumes after it. With "*ab" and
            // "aab", b fails against the second a, so the star takes the first a and "ab" then
            // matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == L'*') {
        ++p;
    }
    return p == pattern.size();
}

namespace {

std::string Separated(std::wstring_view path)
{
    std::string utf8 = ToUtf8(path);
    // Replacing bytes is correct in UTF-8, where a backslash byte is never part of a longer
    // character.
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    return utf8;
}

// Finds a directory entry of folder whose name equals component ignoring letter case.
bool FindIgnoringCase(const fs::path& folder, const std::string& component, fs::path& found)
{
    std::error_code error;
    const std::wstring wanted = ToLower(FromUtf8(component));
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (ToLower(FromUtf8(name)) == wanted) {
            found = folder / name;
            return true;
        }
    }
    return false;
}

}  // namespace

// A path that exists as written wins. Otherwise each part is tried exactly and then without case,
// so "Data\Level.txt" can find data/level.txt. When a part has no match, the whole path comes back
// as written.
fs::path NativePath(std::wstring_view path)
{
    const fs::path written(Separated(path));
    std::error_code error;
    if (written.empty() || fs::exists(written, error)) {
        return written;
    }
    fs::path resolved = written.root_path();
    for (const fs::path& part : written.relative_path()) {
        const std::string component = part.string();
        fs::path next = resolved / part;
        // Directory iteration does not list "." and "..", so a search by name could not find them.
        if (component == "." || component == ".." || fs::exists(next, error)) {
            resolved = next;
        } else if (!FindIgnoringCase(resolved, component, next)) {
            return written;
        } else {
            resolved = next;
        }
    }
    return resolved;
}

// Wildcards count only after the last separator; a pattern ending in a separator gives an empty
// listing.
SDirectoryListing FindFiles(std::wstring_view pattern)
{
    SDirectoryListing listing;
    const size_t slash = pattern.find_last_of(L"\\/");
    const std::wstring_view folderPart =
        slash == std::wstring_view::npos ? std::wstring_view() : pattern.substr(0, slash + 1);
    const std::wstring_view namePattern =
        slash == std::wstring_view::npos ? pattern : pattern.substr(slash + 1);
    if (namePattern.empty()) {
        return listing;
    }
    const fs::path folder = folderPart.empty() ? fs::path(".") : NativePath(folderPart);

    std::error_code error;
    fs::directory_iterator it(folder, error), end;
    if (error) {
        // A folder that is not there simply has no files, so the empty listing is complete; one
        // that cannot be opened for another reason, such as permissions, is not.
        listing.complete =
            error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
        return listing;
    }
    for (; it != end; it.increment(error)) {
        if (error) {
            listing.complete = false;
            break;
        }
        std::wstring name = FromUtf8(it->path().filename().string());
        if (WildcardMatch(namePattern, name)) {
            // An entry whose type cannot be read is listed as not being a folder.
            std::error_code typeError;
            listing.entries.push_back({std::move(name), it->is_directory(typeError)});
        }
    }
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const SDirectoryEntry& a, const SDirectoryEntry& b) {
                  // Names equal without case are ordered by their exact units, so the result does
                  // not depend on the directory's order: "A.txt" comes before "a.txt".
                  const std::wstring la = ToLower(a.name), lb = ToLower(b.name);
                  return la != lb ? la < lb : a.name < b.name;
              });
    return listing;
}

bool Exists(std::wstring_view pattern)
{
    if (pattern.find_first_of(L"*?") == std::wstring_view::npos) {
        std::error_code error;
        return !pattern.empty() && fs::exists(NativePath(pattern), error);
    }
    return !FindFiles(pattern).entries.empty();
}

// Makes a single level, so the parent must exist. The answer is also false when the folder is
// already there.
bool CreateFolder(std::wstring_view path)
{
    std::error_code error;
    return fs::create_directory(NativePath(path), error);
}

bool CopyFileTo(std::wstring_view from, std::wstring_view to, bool failIfExists)
{
    std::error_code error;
    const fs::copy_options options =
        failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    return fs::copy_file(NativePath(from), NativePath(to), options, error) && !error;
}

bool DeleteFileAt(std::wstring_view path)
{
    std::error_code error;
    const fs::path native = NativePath(path);
    // fs::remove would delete an empty folder too, so folders are refused first. A missing file
    // also answers false.
    if (fs::is_directory(native, error)) {
        return false;
    }
    return fs::remove(native, error);
}

}  // namespace platform
