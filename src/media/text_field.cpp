/*
 * Keeps a line of editable text with a caret and a selection, draws it, and routes keys, typed
 * characters and clicks to the right field. Each field registers itself on construction and leaves
 * on destruction, so the shared list and focus pointer refer to live objects they do not own.
 * Input enters through the static methods, which pick a field and call its editing methods; these
 * work on text, caret and anchor. Edits leave the scroll position alone: drawing adjusts it, and
 * later click positions are worked out from that value.
 */
#include "media/text_field.h"

#include <algorithm>

#include "platform/key_map.h"
#include "platform/keyboard.h"
#include "platform/services.h"

namespace {

namespace vk = platform::vk;

constexpr platform::Argb kFieldColour = 0xffffffff;
constexpr platform::Argb kTextColour = 0xff000000;
constexpr platform::Argb kShadowEdge = 0xff808080;
constexpr platform::Argb kDarkEdge = 0xff404040;
constexpr platform::Argb kLightEdge = 0xffe0e0e0;
constexpr platform::Argb kSelection = 0xff3399ff;
constexpr platform::Argb kSelectedText = 0xffffffff;
constexpr platform::Argb kInvalidOutline = 0xffe02020;
constexpr float kPadding = 4;
// Length of one blink phase, so a full on and off cycle takes 1060 ms.
constexpr uint32_t kBlinkMs = 530;

// A function-local static is built on first use, so a field constructed during static
// initialisation still finds a valid list. The order of the pointers is the Tab order.
std::vector<CTextField*>& LiveFields()
{
    static std::vector<CTextField*> fields;
    return fields;
}

CTextField*& FocusedField()
{
    static CTextField* focused = nullptr;
    return focused;
}

}  // namespace

CTextField::CTextField(float fieldX, float fieldY, float fieldWidth, float fieldHeight,
                       bool isMasked)
    : x(fieldX), y(fieldY), width(fieldWidth), height(fieldHeight), masked(isMasked)
{
    // The text fills most of the field's height, as in the desktop's own fields.
    font = std::make_unique<platform::CFont>(L"Arial", std::max(height * 0.56f, 8.0f),
                                             platform::FontStyleRegular);
    // Registered last, once the font exists: if making the font throws, the destructor does not
    // run and no dangling pointer is left in the list.
    CTextFields::Add(this);
}

CTextField::~CTextField()
{
    CTextFields::Remove(this);
}

// Text beyond maxLength is cut off without notice. The caret goes to the end with nothing
// selected, and an invalid mark is cleared.
void CTextField::SetText(std::wstring_view newText)
{
    text = newText.substr(0, maxLength);
    caret = anchor = static_cast<int>(text.size());
    Touched();
}

// The right and bottom edges are excluded, so two fields that touch never both claim the same
// pixel.
bool CTextField::Contains(int px, int py) const
{
    return px >= x && px < x + width && py >= y && py < y + height;
}

// Typed characters and pasted text both come through here. The selection is removed even when
// filtering leaves nothing to insert.
void CTextField::Type(std::wstring_view typed)
{
    std::wstring clean;
    for (wchar_t c : typed) {
        // One line: line breaks and other control characters are not text.
        if (c >= 0x20 && c != 0x7f) clean += c;
    }
    DeleteSelection();
    // Measured after the selection is gone, so replaced characters make room for new ones. With
    // maxLength 259 and 257 characters left, a paste of 5 keeps its first 2. The comparison guards
    // the unsigned subtraction, which would wrap if maxLength had been lowered below the current
    // length.
    const size_t room = maxLength > text.size() ? maxLength - text.size() : 0;
    clean.resize(std::min(clean.size(), room));
    text.insert(static_cast<size_t>(caret), clean);
    caret = anchor = caret + static_cast<int>(clean.size());
    Touched();
}

// Control combinations not handled in the first switch fall through to the second, so Ctrl+Left
// moves like Left. Plain letters answer false here; their characters arrive through Type.
bool CTextField::Key(int virtualKey, bool shift, bool control)
{
    const int length = static_cast<int>(text.size());
    if (control) {
        switch (virtualKey) {
            case vk::LetterA + ('A' - 'A'):
                anchor = 0;
                caret = length;
                Touched();
                return true;
            case vk::LetterA + ('C' - 'A'):
            case vk::LetterA + ('X' - 'A'):
                // A password is not copied out of its field.
                if (!masked && SelectionEnd() > SelectionStart()) {
                    platform::SetClipboardText(std::wstring_view(text).substr(
                        static_cast<size_t>(SelectionStart()),
                        static_cast<size_t>(SelectionEnd() - SelectionStart())));
                    // Cutting sits inside the same condition as copying, so a masked field ignores
                    // Ctrl+X instead of losing text that never reached the clipboard.
                    if (virtualKey == vk::LetterA + ('X' - 'A')) DeleteSelection();
                }
                Touched();
                return true;
            case vk::LetterA + ('V' - 'A'):
                Type(platform::ClipboardText());
                return true;
            default:
                break;
        }
    }
    switch (virtualKey) {
        case vk::Back:
            // With nothing selected, the character before the caret is selected and then deleted.
            // In "abc" with the caret at 2, anchor becomes 1 and "ac" remains with the caret at 1.
            if (SelectionEnd() == SelectionStart() && caret > 0) anchor = caret - 1;
            DeleteSelection();
            Touched();
            return true;
        case vk::Delete:
            if (SelectionEnd() == SelectionStart() && caret < length) anchor = caret + 1;
            DeleteSelection();
            Touched();
            return true;
        case vk::Left:
            // Without Shift an arrow collapses a selection to its edge instead of stepping: with 2
            // to 5 selected, Left goes to 2 and Right to 5.
            if (!shift && SelectionEnd() > SelectionStart()) {
                MoveCaret(SelectionStart(), false);
            } else {
                // May pass -1 at the start of the text; MoveCaret clamps it.
                MoveCaret(caret - 1, shift);
            }
            return true;
        case vk::Right:
            if (!shift && SelectionEnd() > SelectionStart()) {
                MoveCaret(SelectionEnd(), false);
            } else {
                MoveCaret(caret + 1, shift);
            }
            return true;
        case vk::Home:
            MoveCaret(0, shift);
            return true;
        case vk::End:
            MoveCaret(length, shift);
            return true;
        default:
            return false;
    }
}

void CTextField::Click(int px, bool shift)
{
    MoveCaret(IndexAt(static_cast<float>(px)), shift);
}

// The masked form has as many characters as the text, so caret and selection indexes fit both.
std::wstring CTextField::Shown() const
{
    return masked ? std::wstring(text.size(), kMask) : text;
}

// Gives the horizontal drawing position of the gap before the character at index. Gaps scrolled
// off to the left all map to the left padding. It overwrites measure, so a caller must not expect
// an earlier layout there to survive.
float CTextField::CaretX(int index)
{
    const std::wstring shown = Shown();
    const int first = std::clamp(static_cast<int>(scroll), 0, static_cast<int>(shown.size()));
    if (index <= first) return x + kPadding;
    measure.Set(std::wstring_view(shown).substr(static_cast<size_t>(first),
                                                static_cast<size_t>(index - first)),
                *font, 0);
    return x + kPadding + measure.Width();
}

int CTextField::IndexAt(float px)
{
    // The caret goes to the gap between two characters nearest to the click.
    int best = 0;
    float bestDistance = 1e9f;
    for (int i = static_cast<int>(scroll); i <= static_cast<int>(text.size()); ++i) {
        const float distance = std::abs(CaretX(i) - px);
        // The strict comparison gives a tie to the left gap: with gaps at 10 and 18, a click at 14
        // picks 10.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void CTextField::DeleteSelection()
{
    // Both ends are read first because they derive from caret and anchor. An empty selection
    // erases nothing.
    const int start = SelectionStart(), end = SelectionEnd();
    text.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
    caret = anchor = start;
}

// Leaving anchor in place is what grows or shrinks the selection. The blink restarts so the caret
// stays visible while it moves; unlike Touched, this keeps an invalid mark.
void CTextField::MoveCaret(int index, bool extend)
{
    caret = std::clamp(index, 0, static_cast<int>(text.size()));
    if (!extend) anchor = caret;
    blinkStart = platform::Clock().Milliseconds();
}

void CTextField::Touched()
{
    invalid = false;
    blinkStart = platform::Clock().Milliseconds();
}

void CTextField::Draw(platform::CSurface& surface)
{
    // The sunken edge: dark above and left, light below and right.
    surface.FillRectangle(platform::CBrush(kFieldColour), x, y, width, height);
    surface.FillRectangle(platform::CBrush(kShadowEdge), x, y, width, 1);
    surface.FillRectangle(platform::CBrush(kShadowEdge), x, y, 1, height);
    surface.FillRectangle(platform::CBrush(kDarkEdge), x + 1, y + 1, width - 2, 1);
    surface.FillRectangle(platform::CBrush(kDarkEdge), x + 1, y + 1, 1, height - 2);
    surface.FillRectangle(platform::CBrush(kLightEdge), x, y + height - 1, width, 1);
    surface.FillRectangle(platform::CBrush(kLightEdge), x + width - 1, y, 1, height);
    if (invalid) {
        surface.DrawRectangle(platform::CPen(kInvalidOutline, 2), x + 1, y + 1, width - 2,
                              height - 2);
    }

    // Scroll so that the caret stays inside the field.
    const float inner = width - 2 * kPadding;
    const std::wstring shown = Shown();
    // scroll counts whole characters, not pixels. It drops back at once when the caret moves left
    // of it, then advances one character at a time until the caret fits in the inner width. It
    // therefore never exceeds caret, which the code below relies on.
    scroll = std::min(scroll, static_cast<float>(caret));
    while (scroll < caret && CaretX(caret) - (x + kPadding) > inner) scroll += 1;
    const size_t first = static_cast<size_t>(scroll);
    layout.Set(std::wstring_view(shown).substr(std::min(first, shown.size())), *font, 0);
    const float textY = y + (height - layout.Height()) / 2;
    const platform::SRectF box{x + kPadding, textY, inner, layout.Height()};
    surface.DrawLayout(layout, box, platform::CBrush(kTextColour));

    const bool focused = CTextFields::Focused() == this;
    if (focused && SelectionEnd() > SelectionStart()) {
        const float left = std::max(CaretX(SelectionStart()), x + kPadding);
        const float right = std::min(CaretX(SelectionEnd()), x + width - kPadding);
        surface.FillRectangle(platform::CBrush(kSelection), left, textY, right - left,
                              layout.Height());
        // The selected characters again, in white over the highlight.
        const int selFirst = std::max(SelectionStart(), static_cast<int>(first));
        // The length cannot be negative: SelectionEnd is at least caret, and scroll was held to
        // caret above. Both CaretX calls must come before this, since they reuse measure.
        measure.Set(std::wstring_view(shown).substr(static_cast<size_t>(selFirst),
                                                    static_cast<size_t>(SelectionEnd() - selFirst)),
                    *font, 0);
        surface.DrawLayout(measure, {left, textY, right - left, layout.Height()},
                           platform::CBrush(kSelectedText));
    }
    // Even phases show the caret: 0 to 529 ms visible, 530 to 1059 hidden. Unsigned subtraction
    // keeps the elapsed time right when the millisecond count wraps.
    const uint32_t sinceBlink = platform::Clock().Milliseconds() - blinkStart;
    if (focused && (sinceBlink / kBlinkMs) % 2 == 0) {
        // The caret stands inside the field's sunken edge, whatever the font's line height.
        const float caretX = std::min(CaretX(caret), x + width - kPadding);
        const float top = std::max(textY, y + 2);
        const float bottom =
            std::min(std::max(textY + layout.Height(), y + height - kPadding), y + height - 2);
        surface.FillRectangle(platform::CBrush(kTextColour), caretX, top, 1, bottom - top);
    }
}

CTextField* CTextFields::Focused()
{
    return FocusedField();
}

// Null takes the focus away and switches platform text input off. Restarting the blink shows the
// caret immediately in the newly focused field.
void CTextFields::Focus(CTextField* field)
{
    FocusedField() = field;
    if (field) field->blinkStart = platform::Clock().Milliseconds();
    platform::SetTextInput(field != nullptr);
}

const std::vector<CTextField*>& CTextFields::All()
{
    return LiveFields();
}

// False means the key was not taken and is left for the screen.
bool CTextFields::KeyDown(int virtualKey, bool shift, bool control)
{
    const std::vector<CTextField*>& fields = LiveFields();
    CTextField* field = Focused();
    if (!field) {
        // Tab brings the keys back to the fields from the screen's buttons.
        if (virtualKey == vk::Tab && !fields.empty()) {
            Focus(shift ? fields.back() : fields.front());
            return true;
        }
        return false;
    }
    switch (virtualKey) {
        case vk::Tab: {
            // Tab moves on to the next field (Shift+Tab back); past the last one the keys go
            // to the screen, whose buttons Space and Enter then work.
            const long index = std::find(fields.begin(), fields.end(), field) - fields.begin();
            // With three fields, Tab on index 2 gives 3 and Shift+Tab on index 0 gives -1; both
            // are out of range and clear the focus.
            const long next = index + (shift ? -1 : 1);
            Focus(next >= 0 && next < static_cast<long>(fields.size())
                      ? fields[static_cast<size_t>(next)]
                      : nullptr);
            return true;
        }
        case vk::Return:
            if (!field->onEnter) return false;
            field->onEnter();
            return true;
        case vk::Escape:
            return false;
        default:
            // Every other key belongs to the field, also those it does nothing with, so that
            // typing never works the screen's buttons.
            if (virtualKey >= vk::F1 && virtualKey < vk::F1 + 12) return false;
            // The answer from Key is dropped on purpose: an unused key still counts as taken.
            field->Key(virtualKey, shift, control);
            return true;
    }
}

bool CTextFields::TextTyped(std::wstring_view text)
{
    CTextField* field = Focused();
    if (!field) return false;
    field->Type(text);
    return true;
}

// Where fields overlap, the one made first wins. A click outside them all leaves the focus where
// it was.
bool CTextFields::MouseDown(int px, int py, bool shift)
{
    for (CTextField* field : LiveFields()) {
        if (field->Contains(px, py)) {
            Focus(field);
            // With Shift the selection extends from the anchor this field already had, even if it
            // has only now gained the focus.
            field->Click(px, shift);
            return true;
        }
    }
    return false;
}

void CTextFields::Add(CTextField* field)
{
    LiveFields().push_back(field);
    // The first field of a screen takes the focus, so typing can start at once.
    if (!Focused()) Focus(field);
}

void CTextFields::Remove(CTextField* field)
{
    std::vector<CTextField*>& fields = LiveFields();
    fields.erase(std::remove(fields.begin(), fields.end(), field), fields.end());
    // Focus is cleared, not passed to a neighbour, so no later key or typed text reaches a
    // destroyed field. The next field to be constructed picks it up in Add.
    if (Focused() == field) Focus(nullptr);
}
