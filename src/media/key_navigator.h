#pragma once

#include <vector>

#include "platform/window.h"

class CSprite;

// Lets the user work a screen with two keys: Space moves the mouse cursor to the next button
// (Next) and Enter presses the current one (Press) by sending the window a left-button-pressed
// message at the button's centre, so the screen handles it as an ordinary click.
class CKeyNavigator {
public:
    void SetWindow(platform::IWindow* newWindow) { window = newWindow; }
    void Add(CSprite* sprite);
    void Remove(int i, bool resetToFirst);
    void RemoveCurrent(bool resetToFirst) { Remove(index, resetToFirst); }
    void Clear();
    void Select(int i, bool moveCursor);
    void First();
    void Next();
    void MoveCursor();
    void Press();

    int index = -1;               // -1 when no item is current
    std::vector<CSprite*> items;  // the screen's buttons, not owned
    platform::IWindow* window = nullptr;

private:
    bool IsValid(int i) const { return i >= 0 && i < static_cast<int>(items.size()); }
};
