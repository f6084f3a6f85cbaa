#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"

// A single-line text entry field drawn over the frame: typed text (with the keyboard's layout
// and input method), a blinking caret, Backspace and Delete, the arrows, Home and End,
// selection with Shift or the mouse, the clipboard (Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+A), and a
// mask character for passwords. A screen owns its fields, so they exist exactly as long as the
// screen; while one has the focus the keys go to it instead of the screen (see CTextFields).
class CTextField {
public:
    CTextField(float x, float y, float width, float height, bool masked);
    ~CTextField();
    CTextField(const CTextField&) = delete;
    CTextField& operator=(const CTextField&) = delete;

    const std::wstring& Text() const { return text; }
    void SetText(std::wstring_view newText);
    bool Contains(int px, int py) const;

    // Editing, as the keys and the mouse ask for it.
    void Type(std::wstring_view typed);
    // Answers whether the field used the key (virtual-key code).
    bool Key(int virtualKey, bool shift, bool control);
    void Click(int px, bool shift);

    // White with a sunken edge; the text, the selection and (with the focus) the caret.
    void Draw(platform::CSurface& surface);

    // A red outline says that what was typed cannot be used; typing clears it.
    void MarkInvalid() { invalid = true; }
    bool MarkedInvalid() const { return invalid; }

    int Caret() const { return caret; }
    int SelectionStart() const { return std::min(anchor, caret); }
    int SelectionEnd() const { return std::max(anchor, caret); }

    // Called for Enter while the field has the focus (the screen's OK); without it Enter goes
    // to the screen.
    std::function<void()> onEnter;
    size_t maxLength = 259;

    static constexpr wchar_t kMask = L'\u2022';

private:
    friend class CTextFields;
    std::wstring Shown() const;
    float CaretX(int index);
    int IndexAt(float px);
    void DeleteSelection();
    void MoveCaret(int index, bool extend);
    void Touched();

    float x, y, width, height;
    bool masked;
    bool invalid = false;
    std::wstring text;
    int caret = 0;
    int anchor = 0;
    float scroll = 0;
    uint32_t blinkStart = 0;
    std::unique_ptr<platform::CFont> font;
    platform::CTextLayout layout;
    platform::CTextLayout measure;
};

// The live text fields in the order they were made, and the one with the focus. The window
// procedure hands them the keys, the typed text and the clicks before the screen.
class CTextFields {
public:
    static CTextField* Focused();
    static void Focus(CTextField* field);
    static const std::vector<CTextField*>& All();

    // Answer whether the field with the focus (or a field under the click) took the input.
    static bool KeyDown(int virtualKey, bool shift, bool control);
    static bool TextTyped(std::wstring_view text);
    static bool MouseDown(int px, int py, bool shift);

private:
    friend class CTextField;
    static void Add(CTextField* field);
    static void Remove(CTextField* field);
};
