/*
 * Keeps a current position in a list of buttons and turns it into mouse actions on the window.
 * Selecting, stepping and going to the first button set the index and can warp the cursor there; a
 * press sends a click at the same centre point. The index may be -1 or past the end, so MoveCursor
 * and Press test it before use.
 */
#include "media/key_navigator.h"

#include "media/sprite.h"

void CKeyNavigator::Add(CSprite* sprite)
{
    items.push_back(sprite);
}

void CKeyNavigator::Remove(int i, bool resetToFirst)
{
    if (!IsValid(i)) {
        return;
    }
    items.erase(items.begin() + i);
    if (resetToFirst) {
        First();
    } else {
        // Buttons behind the removed one have moved down a place, so the old index could name
        // another button.
        index = -1;
    }
}

void CKeyNavigator::Clear()
{
    items.clear();
    index = -1;
}

void CKeyNavigator::Select(int i, bool moveCursor)
{
    if (!IsValid(i)) {
        return;
    }
    index = i;
    if (moveCursor) {
        MoveCursor();
    }
}

void CKeyNavigator::First()
{
    // On an empty list this still sets 0, which MoveCursor then ignores.
    index = 0;
    MoveCursor();
}

void CKeyNavigator::Next()
{
    // From the last item, and from "none" (-1), the next item is the first.
    index = index + 1 >= static_cast<int>(items.size()) || index < 0 ? 0 : index + 1;
    MoveCursor();
}

void CKeyNavigator::MoveCursor()
{
    if (!IsValid(index) || items[index] == nullptr || window == nullptr) {
        return;
    }
    // The window turns its client coordinates into screen coordinates itself.
    const CSprite& item = *items[index];
    window->WarpCursor(static_cast<int>(item.CentreX()), static_cast<int>(item.CentreY()));
}

void CKeyNavigator::Press()
{
    if (!IsValid(index) || items[index] == nullptr || window == nullptr) {
        return;
    }
    const CSprite& item = *items[index];
    window->Send(platform::Message::LeftDown, 0,
                 platform::MakePositionParam(static_cast<int>(item.CentreX()),
                                             static_cast<int>(item.CentreY())));
}
