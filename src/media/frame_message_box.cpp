/*
 * Draws a modal box into the program's back bitmap and runs its own message loop until there is an
 * answer. Show saves the screen, lays out the texts and then takes messages one by one; Handle
 * turns each into an answer or a change of focused, hovered and pressed. The changed flag ties the
 * two halves together: Handle raises it, and Compose repaints the whole box once the queue is
 * empty. On the way out the saved screen goes back into the bitmap and the collected key releases
 * go to the frame's procedure.
 */
#include "media/frame_message_box.h"

#include <algorithm>

#include "platform/key_map.h"
#include "platform/keyboard.h"
#include "platform/services.h"

namespace {

using platform::MessageBoxAnswer;
using platform::MessageBoxIcon;

constexpr int kFrameWidthPx = 800;
constexpr int kFrameHeightPx = 600;
constexpr float kFrameWidth = kFrameWidthPx;
constexpr float kFrameHeight = kFrameHeightPx;

// Inside the panel, in frame pixels. The caption stands on the pale body above the cream sheet
// that holds the message; the icon sits left of the sheet.
constexpr float kCaptionX = CFrameMessageBox::kPanelX + 30;
constexpr float kCaptionY = CFrameMessageBox::kPanelY + 16;
constexpr float kCaptionWidth = 420, kCaptionHeight = 30;
constexpr float kIconX = CFrameMessageBox::kPanelX + 24;
constexpr float kIconY = CFrameMessageBox::kPanelY + 80;
constexpr float kSheetX = CFrameMessageBox::kPanelX + 100;
constexpr float kSheetY = CFrameMessageBox::kPanelY + 52;
constexpr float kSheetWidth = 356, kSheetHeight = 124;
constexpr float kTextPadding = 12;
// Padding on both sides leaves 356 - 24 = 332 pixels for a line and, below, 124 - 24 = 100 for the
// height.
constexpr float kTextWidth = kSheetWidth - 2 * kTextPadding;
constexpr float kTextHeight = kSheetHeight - 2 * kTextPadding;
// The pill inside a button picture; the rest of the picture is room for its shadow.
constexpr float kBodyInsetX = 3, kBodyInsetY = 2, kBodyHeight = 42;

// The message is set as large as fits the sheet, down to the smallest size that is still
// easy to read; a longer text is clipped at the sheet's edge.
constexpr float kLargestMessagePx = 20;
constexpr float kSmallestMessagePx = 13;

constexpr platform::Argb kInk = 0xff2a3450;
constexpr platform::Argb kDimming = 0x59000000;  // 35 % black over the screen under the box
constexpr platform::Argb kFallbackPanel = 0xffddeefa;
constexpr platform::Argb kFallbackRim = 0xff3a8dde;
// Indexed by the lit state: at rest, then lit.
constexpr platform::Argb kFallbackButton[2] = {0xffeef4fb, 0xffffd23f};

// Bit 30 of a key message's lParam: the key was already down (an auto-repeat).
constexpr platform::LParam kPreviouslyDown = platform::LParam{1} << 30;

}  // namespace

// The frame is copied, but its pointers are not owned: what they point to must still exist at each
// Show. The message font is left empty here because FitMessage picks its size.
CFrameMessageBox::CFrameMessageBox(const SFrame& frameParts, LabelLookup buttonLabels)
    : frame(frameParts),
      labels(std::move(buttonLabels)),
      captionFont(L"Arial", 20, platform::FontStyleBold),
      buttonFont(L"Arial", 19, platform::FontStyleBold)
{
}

CFrameMessageBox::~CFrameMessageBox() = default;

void CFrameMessageBox::LoadPictures()
{
    if (picturesLoaded) return;
    // Set before loading, so a missing picture is not looked for again at every box; drawing falls
    // back to plain shapes.
    picturesLoaded = true;
    panelPicture = platform::CPicture::Load(L"gfx\\msgbox\\panel.png");
    buttonPictures[0] = platform::CPicture::Load(L"gfx\\msgbox\\button0.png");
    buttonPictures[1] = platform::CPicture::Load(L"gfx\\msgbox\\button1.png");
    // The enum value is the index. None gets no picture, so Compose draws no icon for it.
    iconPictures[static_cast<int>(MessageBoxIcon::Information)] =
        platform::CPicture::Load(L"gfx\\msgbox\\information.png");
    iconPictures[static_cast<int>(MessageBoxIcon::Question)] =
        platform::CPicture::Load(L"gfx\\msgbox\\question.png");
    iconPictures[static_cast<int>(MessageBoxIcon::Warning)] =
        platform::CPicture::Load(L"gfx\\msgbox\\warning.png");
    iconPictures[static_cast<int>(MessageBoxIcon::Error)] =
        platform::CPicture::Load(L"gfx\\msgbox\\error.png");
}

MessageBoxAnswer CFrameMessageBox::Show(const std::wstring& text, const std::wstring& caption,
                                        platform::MessageBoxButtons kind, MessageBoxIcon icon)
{
    const bool question = kind == platform::MessageBoxButtons::YesNo;
    const MessageBoxAnswer defaultAnswer = question ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
    // A box asked for while one is open (or without a frame to draw in) cannot be shown.
    if (open || !frame.queue || !frame.backBitmap || !frame.backSurface || !frame.windowSurface ||
        frame.backBitmap->Width() != kFrameWidthPx ||
        frame.backBitmap->Height() != kFrameHeightPx) {
        // The caller cannot tell this from a real "no" or "OK". A back bitmap of another size than
        // 800x600 ends here too, since the layout is fixed in those pixels.
        return defaultAnswer;
    }
    LoadPictures();
    open = true;
    message = text;
    // Has to run before the first Compose, which only draws the finished layout and reads its
    // height.
    FitMessage();
    // One line: a caption wider than its place is cut and ends with an ellipsis.
    title = platform::FittedText(caption, captionFont, kCaptionWidth);
    shownIcon = icon;
    fallback = defaultAnswer;
    buttons.clear();
    if (question) {
        buttons.push_back({MessageBoxAnswer::Yes, labels ? labels(MessageBoxAnswer::Yes) : L""});
        buttons.push_back({MessageBoxAnswer::No, labels ? labels(MessageBoxAnswer::No) : L""});
    } else {
        buttons.push_back({MessageBoxAnswer::Ok, labels ? labels(MessageBoxAnswer::Ok) : L""});
    }
    focused = static_cast<int>(buttons.size()) - 1;  // "no", or the only "OK"
    hovered = -1;
    pressed = -1;
    // Makes the first empty queue paint the box even if no input has come.
    changed = true;
    releases.clear();

    // The screen's last frame stays under the box and is put back when it closes.
    screenUnder = std::make_unique<platform::CPicture>(kFrameWidthPx, kFrameHeightPx);
    {
        // The inner block ends this surface before the picture is used as a source.
        platform::CSurface copy(*screenUnder);
        copy.DrawPicture(*frame.backBitmap, 0.0f, 0.0f, kFrameWidth, kFrameHeight);
    }
    // The box is worked with the mouse even where a screen hides the pointer.
    platform::Cursor().Show(true);
    platform::Cursor().SetShape(platform::CursorShape::Arrow);

    std::optional<MessageBoxAnswer> answer;
    // Waiting messages are all handled before a repaint, so a burst of mouse moves costs one
    // Compose. The loop sleeps only when the queue is empty.
    while (!answer) {
        platform::SMessage next;
        switch (frame.queue->Peek(next)) {
            case platform::PeekResult::Quit:
                // The quit stays posted for the main loop.
                frame.queue->PostQuit(frame.queue->QuitCode());
                // The loop must end here: the quit just posted again would be found by the next
                // Peek, over and over.
                answer = fallback;
                break;
            case platform::PeekResult::Message:
                answer = Handle(next);
                break;
            case platform::PeekResult::Empty:
                if (changed) {
                    Compose();
                    changed = false;
                }
                // At least 1 ms: a period of 0 would keep the processor busy, and a negative one
                // would become a huge unsigned sleep.
                platform::Clock().Sleep(static_cast<uint32_t>(std::max(frame.framePeriodMs, 1)));
                break;
        }
    }

    // Only the back bitmap is restored; the window keeps showing the box until the next frame is
    // presented.
    frame.backSurface->DrawPicture(*screenUnder, 0.0f, 0.0f, kFrameWidth, kFrameHeight);
    screenUnder.reset();
    // Takes back the one Show(true) above, so the cursor's display counter is where the screen
    // left it.
    platform::Cursor().Show(false);
    platform::Cursor().SetShape(platform::CursorShape::Arrow);
    open = false;
    if (frame.procedure) {
        for (const platform::SMessage& release : releases) {
            frame.procedure(release.window, release.message, release.wParam, release.lParam);
        }
    }
    releases.clear();
    return *answer;
}

// Two buttons make a row of 2 * 136 + 16 = 288, starting at 400 - 144 = 256. The first pill is
// then at x 259, y 358, and is 130 wide and 42 high.
platform::SRectF CFrameMessageBox::ButtonBody(size_t index, float sink) const
{
    const float x =
        static_cast<float>(ButtonX(static_cast<int>(index), static_cast<int>(buttons.size())));
    return {x + kBodyInsetX, kButtonY + kBodyInsetY + sink, kButtonWidth - 2 * kBodyInsetX,
            kBodyHeight};
}

int CFrameMessageBox::ButtonAt(const platform::SMessage& input) const
{
    // Positions in another window's messages do not relate to this frame. With no main window set,
    // messages of any window are measured.
    if (frame.mainWindow && input.window != frame.mainWindow) {
        return -1;
    }
    const int x = platform::PositionX(input.lParam);
    const int y = platform::PositionY(input.lParam);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Tested without the sink, so the clickable area stays put while a pressed button is drawn
        // a pixel lower.
        const platform::SRectF body = ButtonBody(i, 0);
        if (x >= body.x && x < body.x + body.width && y >= body.y && y < body.y + body.height) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// An empty result keeps the loop in Show running. Cases that alter what is drawn raise changed and
// leave the painting to the loop.
std::optional<MessageBoxAnswer> CFrameMessageBox::Handle(const platform::SMessage& input)
{
    namespace vk = platform::vk;
    using platform::Message;
    const int count = static_cast<int>(buttons.size());
    // Keeps the focus within the row and asks for a repaint only if it really moves.
    auto focus = [&](int index) {
        index = std::clamp(index, 0, count - 1);
        changed = changed || index != focused;
        focused = index;
    };
    switch (input.message) {
        case Message::Destroy:
            // Posts the quit for the main loop, as the window is gone; the box itself just gives
            // its default answer.
            frame.queue->PostQuit(0);
            return fallback;
        case Message::MouseMove: {
            const int under = ButtonAt(input);
            // Moves within the same button, or outside all of them, need no repaint.
            changed = changed || under != hovered;
            hovered = under;
            platform::Cursor().SetShape(under >= 0 ? platform::CursorShape::Hand
                                                   : platform::CursorShape::Arrow);
            return std::nullopt;
        }
        case Message::LeftDown:
        case Message::RightDown:
            // Both mouse buttons work alike. A press outside the buttons stores -1 and leaves the
            // focus alone.
            pressed = ButtonAt(input);
            if (pressed >= 0) focus(pressed);
            changed = true;
            return std::nullopt;
        case Message::LeftUp:
        case Message::RightUp: {
            const int released = ButtonAt(input);
            const int wasPressed = pressed;
            // Cleared whatever the outcome, so a press dragged off a button does not stay lit
            // after the release.
            pressed = -1;
            changed = true;
            // A release whose press came before the box opened finds -1 here and answers nothing.
            if (wasPressed >= 0 && released == wasPressed) {
                return buttons[static_cast<size_t>(released)].answer;
            }
            return std::nullopt;
        }
        case Message::KeyDown:
            // Covers all keys, so holding Tab or an arrow moves the focus by one step only.
            if (input.lParam & kPreviouslyDown) {
                return std::nullopt;
            }
            switch (static_cast<int>(input.wParam)) {
                case vk::Return:
                case vk::Space:
                    return buttons[static_cast<size_t>(focused)].answer;
                case vk::Escape:
                    return fallback;
                case vk::Tab:
                    // Stepping back is written as count - 1 to keep the remainder from going
                    // negative: with two buttons, Shift+Tab from 0 gives (0 + 1) % 2 = 1. A single
                    // button keeps the focus.
                    focus((focused + (platform::ShiftHeld() ? count - 1 : 1)) % count);
                    break;
                case vk::Left:
                    // The arrows stop at the ends of the row, where Tab goes round.
                    focus(focused - 1);
                    break;
                case vk::Right:
                    focus(focused + 1);
                    break;
                default:
                    break;
            }
            return std::nullopt;
        case Message::KeyUp:
            // Kept for the frame's procedure. A key that answers on its way down is released after
            // the loop has ended, so that release is not collected here.
            releases.push_back(input);
            return std::nullopt;
        case Message::Other:
            // Window events land here: a frame shown again after it was covered.
            changed = true;
            return std::nullopt;
        case Message::Text:
            return std::nullopt;
    }
    return std::nullopt;
}

// Tries 20, 19 and so on down to 13 and stops at the first size whose height is within 100 pixels.
// If none fits, the layout at 13 stays. The font is made anew only when the size differs from the
// last one used.
void CFrameMessageBox::FitMessage()
{
    // The largest size at which the whole message fits the sheet.
    for (float size = kLargestMessagePx; size >= kSmallestMessagePx; size -= 1) {
        if (!messageFont || messageFont->SizePx() != size) {
            messageFont = std::make_unique<platform::CFont>(L"Arial", size);
        }
        messageLayout.Set(message, *messageFont, kTextWidth);
        if (messageLayout.Height() <= kTextHeight) break;
    }
}

void CFrameMessageBox::Compose()
{
    platform::CSurface& surface = *frame.backSurface;
    // Each repaint starts from the saved screen; dimming the bitmap as it stands would darken it
    // further every time.
    surface.DrawPicture(*screenUnder, 0.0f, 0.0f, kFrameWidth, kFrameHeight);
    surface.FillRectangle(platform::CBrush(kDimming), 0, 0, kFrameWidth, kFrameHeight);

    if (panelPicture && !panelPicture->IsEmpty()) {
        surface.DrawPicture(*panelPicture, static_cast<float>(kPanelX), static_cast<float>(kPanelY),
                            static_cast<float>(panelPicture->Width()),
                            static_cast<float>(panelPicture->Height()));
    } else {
        const platform::SRectF body{kPanelX + 6.0f, kPanelY + 3.0f, kPanelWidth - 12.0f,
                                    kPanelHeight - 14.0f};
        surface.FillRoundedRectangle(platform::CBrush(kFallbackPanel), body, 20);
        surface.DrawRoundedRectangle(platform::CPen(kFallbackRim, 4), body, 20);
        surface.FillRoundedRectangle(platform::CBrush(0xfffff8e7),
                                     {kSheetX, kSheetY, kSheetWidth, kSheetHeight}, 12);
    }
    // An icon that did not load is left out, with no shape in its place.
    const auto& icon = iconPictures[static_cast<int>(shownIcon)];
    if (icon && !icon->IsEmpty()) {
        surface.DrawPicture(*icon, kIconX, kIconY, static_cast<float>(icon->Width()),
                            static_cast<float>(icon->Height()));
    }

    const platform::CBrush ink(kInk);
    captionLayout.Set(title, captionFont, 0);
    surface.DrawLayout(captionLayout, {kCaptionX, kCaptionY, kCaptionWidth, kCaptionHeight}, ink);

    // Short messages stand in the middle of the sheet's height.
    const float top =
        kSheetY + kTextPadding + std::max(0.0f, (kTextHeight - messageLayout.Height()) / 2);
    // A message 40 high starts at 222 + 12 + 30 = 264 and has 346 - 264 = 82 pixels down to the
    // sheet's edge. One too tall starts at 234, below the top padding.
    surface.DrawLayout(messageLayout,
                       {kSheetX + kTextPadding, top, kTextWidth, kSheetY + kSheetHeight - top},
                       ink);

    for (size_t i = 0; i < buttons.size(); ++i) {
        DrawButton(i);
    }
    // The window gets the finished picture in one copy, so no half-drawn box is seen.
    frame.windowSurface->DrawPicture(*frame.backBitmap, 0, 0, kFrameWidthPx, kFrameHeightPx);
}

void CFrameMessageBox::DrawButton(size_t index)
{
    platform::CSurface& surface = *frame.backSurface;
    const int i = static_cast<int>(index);
    // A pressed button stays lit when the pointer is dragged off it, though it no longer sinks.
    const bool lit = i == hovered || i == pressed;
    // A pressed button sinks by a pixel while the pointer stays on it.
    const float sink = (i == pressed && i == hovered) ? 1.0f : 0.0f;
    const platform::SRectF body = ButtonBody(index, sink);
    const auto& picture = buttonPictures[lit ? 1 : 0];
    if (picture && !picture->IsEmpty()) {
        // The picture is larger than the pill by its shadow, so its corner lies up and left by the
        // insets. The sink is already in body and moves picture, ring and label together.
        surface.DrawPicture(*picture, body.x - kBodyInsetX, body.y - kBodyInsetY,
                            static_cast<float>(picture->Width()),
                            static_cast<float>(picture->Height()));
    } else {
        surface.FillRoundedRectangle(platform::CBrush(kFallbackButton[lit ? 1 : 0]), body,
                                     kBodyHeight / 2);
        surface.DrawRoundedRectangle(platform::CPen(kFallbackRim, 2), body, kBodyHeight / 2);
    }
    // The focus: a ring round the pill, as keyboard users expect to see it.
    if (i == focused) {
        // Four pixels outside the pill on each side: 138 by 50, with ends of radius 25.
        const platform::SRectF ring{body.x - 4, body.y - 4, body.width + 8, body.height + 8};
        surface.DrawRoundedRectangle(platform::CPen(kInk, 2.5f), ring, ring.height / 2);
    }
    // Each of the two possible buttons has its own layout; the limit keeps the index inside the
    // array.
    platform::CTextLayout& label = buttonLayouts[std::min<size_t>(index, 1)];
    label.Set(buttons[index].label, buttonFont, 0);
    // A label wider than the pill starts at its left edge instead of left of it.
    const float labelX = body.x + std::max(0.0f, (body.width - label.Width()) / 2);
    const float labelY = body.y + (body.height - label.Height()) / 2;
    surface.DrawLayout(label, {labelX, labelY, body.x + body.width - labelX, label.Height()},
                       platform::CBrush(kInk));
}
