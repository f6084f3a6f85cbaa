/*
 * Checks editing in a single CTextField and the passing of keys, text and clicks among several
 * fields by CTextFields. The editing cases are a table of steps replayed on a new field, after
 * which the text and the caret are compared. The focus tests use the shared state behind the
 * static calls of CTextFields: a field joins it when it is made and leaves it when it is
 * destroyed, so the order of construction is also the Tab order. The answer of a CTextFields call
 * tells whether a field took the input or the screen should have it.
 */
#include "media/text_field.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes/fake_services.h"
#include "platform/key_map.h"
#include "platform/keyboard.h"

namespace {

namespace vk = platform::vk;

// One editing step: text typed, or a key with its modifiers.
struct SStep {
    // Null marks a key step, in which case key, shift and control count; otherwise they are
    // ignored.
    const wchar_t* typed;
    int key;
    bool shift;
    bool control;
};
SStep Typed(const wchar_t* text)
{
    return {text, 0, false, false};
}
SStep Key(int key, bool shift = false, bool control = false)
{
    return {nullptr, key, shift, control};
}

struct SEditCase {
    const char* why;
    std::vector<SStep> steps;
    const wchar_t* text;
    // The number of characters before the caret, from 0 to the length of the text.
    int caret;
};

// GoogleTest finds this function by its name and argument type, so it has to stay in the namespace
// of SEditCase. Failures then show the reason instead of raw bytes.
void PrintTo(const SEditCase& c, std::ostream* os)
{
    *os << c.why;
}

class TextFieldEditing : public testing::TestWithParam<SEditCase> {
protected:
    CFakeServices services;
};

TEST_P(TextFieldEditing, GivesTheTextAndCaret)
{
    CTextField field(10, 10, 125, 25, false);
    for (const SStep& step : GetParam().steps) {
        if (step.typed) {
            field.Type(step.typed);
        } else {
            field.Key(step.key, step.shift, step.control);
        }
    }
    EXPECT_EQ(field.Text(), GetParam().text);
    EXPECT_EQ(field.Caret(), GetParam().caret);
}

// In the selection case two Shift+Left steps from the end of "Anna" select "na", and "ders" takes
// its place. With Shift+Home the caret is at 0, and Right then goes to the far end of the
// selection, 3, and not one step on to 1. In the cut case "cd" leaves "abcd", Home goes before
// "ab", and the paste puts the caret after the inserted "cd" at 2.
INSTANTIATE_TEST_SUITE_P(
    Steps, TextFieldEditing,
    testing::Values(
        SEditCase{"typing appends", {Typed(L"Kim"), Typed(L" Lo")}, L"Kim Lo", 6},
        SEditCase{"backspace takes the character before the caret",
                  {Typed(L"Kim"), Key(vk::Back)},
                  L"Ki",
                  2},
        SEditCase{"backspace at the start does nothing",
                  {Typed(L"Ab"), Key(vk::Home), Key(vk::Back)},
                  L"Ab",
                  0},
        SEditCase{"delete takes the character after the caret",
                  {Typed(L"Kim"), Key(vk::Home), Key(vk::Delete)},
                  L"im",
                  0},
        SEditCase{"typing in the middle", {Typed(L"Km"), Key(vk::Left), Typed(L"i")}, L"Kim", 2},
        SEditCase{"shift selects, typing replaces the selection",
                  {Typed(L"Anna"), Key(vk::Left, true), Key(vk::Left, true), Typed(L"ders")},
                  L"Anders",
                  6},
        SEditCase{"shift+home selects to the start, backspace deletes it",
                  {Typed(L"Eva Li"), Key(vk::Left), Key(vk::Home, true), Key(vk::Back)},
                  L"i",
                  0},
        SEditCase{"an arrow without shift ends a selection at its side",
                  {Typed(L"Abc"), Key(vk::Home, true), Key(vk::Right)},
                  L"Abc",
                  3},
        SEditCase{"ctrl+a and typing replace everything",
                  {Typed(L"old"), Key('A', false, true), Typed(L"new")},
                  L"new",
                  3},
        SEditCase{"cut and paste move text",
                  {Typed(L"abcd"), Key(vk::Left, true), Key(vk::Left, true), Key('X', false, true),
                   Key(vk::Home), Key('V', false, true)},
                  L"cdab",
                  2},
        SEditCase{
            "line breaks and control characters are not text", {Typed(L"a\nb\tc\x7f")}, L"abc", 3},
        SEditCase{"the caret stays inside the text",
                  {Typed(L"ab"), Key(vk::Right), Key(vk::Right), Key(vk::End), Key(vk::Home),
                   Key(vk::Left)},
                  L"ab",
                  0}));

class TextFields : public testing::Test {
protected:
    CFakeServices services;
};

TEST_F(TextFields, ThePasswordIsMaskedAndNotCopiedOut)
{
    CTextField field(10, 10, 125, 25, true);
    // A known text is put on the clipboard first, so the test can tell that the copy left it
    // alone.
    platform::SetClipboardText(L"before");
    field.Type(L"s3cret");
    // Selects the whole password, so that the copy has something it could take.
    field.Key('A', false, true);
    field.Key('C', false, true);
    EXPECT_EQ(platform::ClipboardText(), L"before");
    EXPECT_EQ(field.Text(), L"s3cret");
}

TEST_F(TextFields, TheLengthIsLimited)
{
    CTextField field(10, 10, 125, 25, false);
    field.maxLength = 5;
    // Text that is too long is not refused as a whole: the part that fits is kept. Once the field
    // is full, further typing changes nothing.
    field.Type(L"abcdefgh");
    EXPECT_EQ(field.Text(), L"abcde");
    field.Type(L"x");
    EXPECT_EQ(field.Text(), L"abcde");
}

TEST_F(TextFields, TheFocusedFieldTakesTheKeysTabMovesOnEnterPressesOk)
{
    // Held by pointers so that the test can destroy each field at a chosen moment near its end.
    auto name = std::make_unique<CTextField>(10, 10, 125, 25, false);
    auto password = std::make_unique<CTextField>(150, 10, 125, 25, true);
    EXPECT_EQ(CTextFields::Focused(), name.get()) << "the first field has the focus";
    int pressed = 0;
    password->onEnter = [&] { ++pressed; };

    EXPECT_TRUE(CTextFields::TextTyped(L"Kim"));
    // The key is reported as taken but adds no character, since text arrives through TextTyped:
    // the name is still "Kim" at the end.
    EXPECT_TRUE(CTextFields::KeyDown(vk::Space, false, false)) << "never the screen's Space";
    EXPECT_FALSE(CTextFields::KeyDown(vk::Return, false, false)) << "no OK: to the screen";
    EXPECT_FALSE(CTextFields::KeyDown(vk::Escape, false, false));
    EXPECT_TRUE(CTextFields::KeyDown(vk::Tab, false, false));
    EXPECT_EQ(CTextFields::Focused(), password.get());
    CTextFields::TextTyped(L"pw");
    EXPECT_TRUE(CTextFields::KeyDown(vk::Return, false, false));
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(CTextFields::KeyDown(vk::Tab, false, false));
    EXPECT_EQ(CTextFields::Focused(), nullptr) << "past the last field: the screen's keys";
    EXPECT_FALSE(CTextFields::KeyDown(vk::Space, false, false));
    EXPECT_TRUE(CTextFields::KeyDown(vk::Tab, true, false));
    EXPECT_EQ(CTextFields::Focused(), password.get()) << "Shift+Tab comes back to the last";
    EXPECT_TRUE(CTextFields::KeyDown(vk::Tab, true, false));
    EXPECT_EQ(CTextFields::Focused(), name.get()) << "and goes back";
    EXPECT_EQ(name->Text(), L"Kim");
    EXPECT_EQ(password->Text(), L"pw");

    // A click in a field gives it the focus; a click elsewhere goes to the screen.
    EXPECT_TRUE(CTextFields::MouseDown(160, 20, false));
    EXPECT_EQ(CTextFields::Focused(), password.get());
    EXPECT_FALSE(CTextFields::MouseDown(400, 300, false));

    // The focus does not pass to the name field, although that one still exists.
    password.reset();
    EXPECT_EQ(CTextFields::Focused(), nullptr);
    name.reset();
    EXPECT_FALSE(CTextFields::TextTyped(L"x")) << "no fields: the text goes nowhere";
}

TEST_F(TextFields, AClickPlacesTheCaretBetweenTheNearestCharacters)
{
    platform::CPicture picture(300, 60);
    platform::CSurface surface(picture);
    CTextField field(10, 10, 200, 30, false);
    field.Type(L"WWWWWW");
    // The field is drawn before it is clicked; Click is given an x position but no surface to
    // measure the text on.
    field.Draw(surface);
    field.Click(10, false);
    EXPECT_EQ(field.Caret(), 0);
    // The field ends at 210, so this click lies near its right end, beyond the last letter, and
    // the caret goes to the end of the text.
    field.Click(205, false);
    EXPECT_EQ(field.Caret(), 6);
    field.Click(60, true);
    // The exact position depends on the widths in the font, so the test asks just for a place
    // inside the text.
    EXPECT_GT(field.Caret(), 0);
    EXPECT_LT(field.Caret(), 6);
    EXPECT_EQ(field.SelectionEnd(), 6) << "Shift+click extends the selection";
}

TEST_F(TextFields, TypingClearsTheInvalidMark)
{
    CTextField field(10, 10, 125, 25, false);
    field.MarkInvalid();
    EXPECT_TRUE(field.MarkedInvalid());
    // A single typed character is enough to remove the mark; the field does not check whether the
    // new text is valid.
    field.Type(L"a");
    EXPECT_FALSE(field.MarkedInvalid());
}

}  // namespace
