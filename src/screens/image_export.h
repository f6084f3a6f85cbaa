#pragma once

#include <string>
#include <string_view>

#include "platform/graphics.h"

// Printing the screen picture on the default printer and saving it as a bitmap file: the two
// services of the statistics screen.

// The default printer's name; false when there is none.
bool GetDefaultPrinterName(std::wstring& name);
// The picture as one page of 8 x 6 inches on the default printer, the job named documentName.
// False when there is no default printer or the job could not be handed to it.
bool PrintImage(const platform::CPicture& image, std::wstring_view documentName);
// Asks for a bitmap file and saves the picture there; silent on every failure. The working
// folder is the same afterwards.
void SaveImageAs(const platform::CPicture& image);
