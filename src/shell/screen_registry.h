#pragma once

#include <memory>
#include <span>

#include "framework/game_base.h"

// Turns a screen number into a new screen. The table in screen_registry.cpp is the one place
// that changes when a screen is added.
class CScreenRegistry {
public:
    using Factory = std::unique_ptr<CGameBase> (*)();
    struct SEntry {
        int id;
        const char* className;
        Factory factory;  // null while the screen is not available
    };

    // The program's own table.
    static std::span<const SEntry> ProgramTable();

    explicit CScreenRegistry(std::span<const SEntry> screenTable = ProgramTable())
        : table(screenTable)
    {
    }

    // Deletes the current screen, then makes the screen with that id the current one, giving it
    // the main window, the graphics folder and the debug option. Answers 0, with no current screen,
    // for an id outside 0..18 or one whose screen is not available.
    int CreateScreen(int id) const;

private:
    std::span<const SEntry> table;
};
