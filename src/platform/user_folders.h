#pragma once

#include <string>

namespace platform {

// The current user's documents folder (the XDG documents directory, else $HOME/Documents),
// or "" when the user has no home.
std::wstring DocumentsFolder();

// The current user's pictures folder (the XDG pictures directory), else the documents folder.
std::wstring PicturesFolder();

}  // namespace platform
