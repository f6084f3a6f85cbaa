/*
 * Collects file paths from wildcard listings or one at a time, and adds small helpers for random
 * numbers and the mouse cursor.
 */
#include "media/file_list.h"

#include "platform/files.h"
#include "platform/services.h"

std::wstring CFileList::Get(int i) const
{
    if (i < 0 || i >= Count()) {
        return L"";
    }
    return paths[static_cast<size_t>(i)];
}

std::wstring CFileList::GetName(int i) const
{
    if (i < 0 || i >= Count()) {
        return L"";
    }
    const std::wstring& path = paths[static_cast<size_t>(i)];
    const size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

bool CFileList::List(std::wstring_view pattern)
{
    paths.clear();
    const size_t slash = pattern.find_last_of(L'\\');
    // Entries carry bare names, so the folder is put back with its backslash: "sfx\end\*.mp3"
    // gives "sfx\end\".
    const std::wstring folder(slash == std::wstring_view::npos ? std::wstring_view()
                                                               : pattern.substr(0, slash + 1));
    const platform::SDirectoryListing listing = platform::FindFiles(pattern);
    if (listing.entries.empty()) {
        return false;
    }
    for (const platform::SDirectoryEntry& entry : listing.entries) {
        if (!entry.isDirectory) {
            paths.push_back(folder + entry.name);
        }
    }
    // An incomplete listing returns false but keeps the paths it found.
    return listing.complete;
}

bool CFileList::AddIfExists(std::wstring_view path)
{
    if (!Exists(path)) {
        return false;
    }
    paths.emplace_back(path);
    return true;
}

bool CFileList::Exists(std::wstring_view pattern)
{
    return platform::Exists(pattern);
}

void CFileList::Shuffle()
{
    ShuffleList(paths);
}

int RandomRange(int lo, int hi)
{
    // Both ends count: 3 to 7 gives a range of 5 and results 3 to 7. A range of 0 would divide by
    // zero.
    const int range = hi - lo + 1;
    if (range == 0) {
        return 0;
    }
    return lo + platform::Random().Next() % range;
}

void ShowCursorState(int visible)
{
    platform::ICursor& cursor = platform::Cursor();
    if (visible == 1) {
        // Show returns the display counter; the cursor is visible from 0 up, so one call may not
        // be enough.
        while (cursor.Show(true) < 0) {}
    } else {
        while (cursor.Show(false) >= 0) {}
    }
}
