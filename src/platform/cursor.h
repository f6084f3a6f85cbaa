#pragma once

namespace platform {

enum class CursorShape { Arrow, Hand, Wait };

// The mouse cursor: its shape and its display counter. Show(true) adds one to the counter,
// Show(false) takes one away, and the cursor is visible while the counter is 0 or more, as on
// the desktop the program was first written for; Show answers the new counter.
class ICursor {
public:
    virtual ~ICursor() = default;
    virtual void SetShape(CursorShape shape) = 0;
    virtual int Show(bool show) = 0;
};

// A cursor that only keeps the counter (before a window exists, and for headless runs).
class CCounterCursor : public ICursor {
public:
    void SetShape(CursorShape shape) override { currentShape = shape; }
    int Show(bool show) override { return show ? ++counter : --counter; }
    CursorShape Shape() const { return currentShape; }
    int Counter() const { return counter; }

protected:
    int counter = 0;
    CursorShape currentShape = CursorShape::Arrow;
};

}  // namespace platform
