#pragma once

#include "profiles/options.h"

// The one profile object of the program: it owns the options with the language texts.
class CProfile {
public:
    COptions options;
};
