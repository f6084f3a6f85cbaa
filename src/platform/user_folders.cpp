/*
 * Finds the user's documents and pictures folders, falling back from the desktop's settings to a
 * path under HOME, or to an empty string without one.
 */
#include "platform/user_folders.h"

#include <glib.h>

#include <cstdlib>

#include "platform/text_encoding.h"

namespace platform {

std::wstring DocumentsFolder()
{
    // GLib owns this string, so it is copied and not freed.
    if (const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS)) {
        return FromUtf8(documents);
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        return L"";
    }
    return FromUtf8(home) + L"/Documents";
}

std::wstring PicturesFolder()
{
    if (const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES)) {
        return FromUtf8(pictures);
    }
    return DocumentsFolder();
}

}  // namespace platform
