#pragma once

// Numbers of the language texts that more than one part of the program shows or compares.
// Texts only one screen uses are named in that screen.
constexpr unsigned int kTextCaption = 0;           // the program's name, the caption of questions
constexpr unsigned int kTextGuidedProfile = 52;    // the name of the built-in guided profile
constexpr unsigned int kTextGuestProfile = 53;     // the name of the built-in guest profile
constexpr unsigned int kTextPasswordCaption = 62;  // the caption of the password fields
constexpr unsigned int kTextBack = 74;             // the back buttons' tooltip
