#pragma once

#include "profiles/profile.h"

// Copies every profile of the profile folder (each <name>.pro with the <name>.opt, .sta, .png
// and .0dp to .4dp files beside it) into a folder the user chooses with a save dialog; files
// of the same names there are replaced. Nothing is copied when the dialog is cancelled, and a
// part that is missing or cannot be copied is passed over without a message.
void ExportProfiles(const CProfile& profile);
