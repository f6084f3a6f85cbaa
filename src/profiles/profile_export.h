#pragma once

#include "profiles/profile.h"

// Copies every profile of the profile folder (each <name>.pro with the <name>.opt, .sta, .png
// and .0dp to .4dp files beside it) into a folder the user chooses with a save dialog; files
// of the same names there are replaced. Nothing is copied when the dialog is cancelled, and a
// part that is missing or cannot be copied is passed over. The dialog opens in the user's
// documents folder. Answers how many profiles went where, for the notice that confirms it.
struct SExportResult {
    bool chosen = false;  // false: the dialog was cancelled
    int profiles = 0;     // profiles whose record was copied
    std::wstring folder;  // where they went, as a program path
};
SExportResult ExportProfiles(const CProfile& profile, std::wstring_view dialogTitle = {});
