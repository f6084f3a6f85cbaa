#pragma once

#include <string>
#include <vector>

// A list of program paths, filled from a wildcard pattern such as "sfx\end\*.mp3" (frames of an
// animation, sets of sounds, existence tests). Listings are sorted by name, ignoring letter
// case, so that frames and sound sets come in name order on every file system.
class CFileList {
public:
    virtual ~CFileList() = default;

    int Count() const { return static_cast<int>(paths.size()); }
    std::wstring Get(int i) const;
    std::wstring GetName(int i) const;
    bool List(std::wstring_view pattern);
    bool AddIfExists(std::wstring_view path);
    static bool Exists(std::wstring_view pattern);
    void Shuffle();
    void Clear() { paths.clear(); }

protected:
    std::vector<std::wstring> paths;
};

// Random helpers over the generator of the platform services (values 0..32767).
int RandomRange(int lo, int hi);
template <typename T>
void ShuffleList(std::vector<T>& list);

// Shows (1) or hides (0) the mouse cursor whatever earlier calls did to its display counter.
void ShowCursorState(int visible);

#include "media/shuffle_list.inl"
