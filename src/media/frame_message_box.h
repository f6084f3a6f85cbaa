#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/message_box.h"
#include "platform/window.h"

// Questions and notices drawn by the program itself inside the 800x600 frame, over the screen
// that asks them: a panel with the caption, the message wrapped to the panel, an icon and round
// buttons labelled in the profile's language. Show is modal and synchronous, like the desktop's
// message box: it runs its own small loop over the program's message queue, keeps the frame
// pacing, and returns the answer. While it is open no screen sees input and no screen's Update
// runs; sounds already playing go on.
//
// Mouse: the buttons light up under the pointer and answer when released over the button that
// was pressed; clicks elsewhere do nothing. Keys: Enter and Space press the focused button,
// which is the default one ("no", or "OK") when the box opens; Escape answers "no" (or "OK");
// Tab, Left and Right move the focus. Auto-repeated key-downs (a key that was already held when
// the box opened) do not answer it. Closing the window answers "no" and leaves the quit message
// for the main loop.
class CFrameMessageBox final : public platform::IMessageBox {
public:
    // The word on a button, looked up each time a box opens.
    using LabelLookup = std::function<std::wstring(platform::MessageBoxAnswer)>;

    struct SFrame {
        platform::IMessageQueue* queue = nullptr;
        // Messages of other windows (the black backdrop) fall outside the panel.
        platform::IWindow* mainWindow = nullptr;
        platform::CPicture* backBitmap = nullptr;
        platform::CSurface* backSurface = nullptr;
        // Drawing the back bitmap here presents it.
        platform::CSurface* windowSurface = nullptr;
        // Receives the key releases that happened while the box was open, after it closed, so
        // that a screen's held-key guard sees the key go up.
        platform::WindowProcedure procedure;
        int framePeriodMs = 10;
    };

    CFrameMessageBox(const SFrame& frame, LabelLookup labels);
    ~CFrameMessageBox() override;

    platform::MessageBoxAnswer Show(const std::wstring& text, const std::wstring& caption,
                                    platform::MessageBoxButtons buttons,
                                    platform::MessageBoxIcon icon) override;
    // The caption as the last box showed it: cut with an ellipsis where it was too wide.
    const std::wstring& ShownCaption() const { return title; }

    // The layout in frame pixels, for tests that click the buttons.
    static constexpr int kPanelWidth = 480;
    static constexpr int kPanelHeight = 260;
    static constexpr int kPanelX = (800 - kPanelWidth) / 2;
    static constexpr int kPanelY = (600 - kPanelHeight) / 2;
    static constexpr int kButtonWidth = 136;
    static constexpr int kButtonHeight = 50;
    static constexpr int kButtonGap = 16;
    static constexpr int kButtonY = kPanelY + 186;
    // The left edge of button index of count buttons, centred under the panel.
    static constexpr int ButtonX(int index, int count)
    {
        const int row = count * kButtonWidth + (count - 1) * kButtonGap;
        return 400 - row / 2 + index * (kButtonWidth + kButtonGap);
    }

private:
    struct SButton {
        platform::MessageBoxAnswer answer;
        std::wstring label;
    };

    void LoadPictures();
    // The answer a message leads to, if any; the state of the panel changes on the way.
    std::optional<platform::MessageBoxAnswer> Handle(const platform::SMessage& input);
    // The pill of a button in frame pixels (without its shadow), sunk by sink pixels.
    platform::SRectF ButtonBody(size_t index, float sink) const;
    int ButtonAt(const platform::SMessage& input) const;
    // Lays the message out at the largest size at which it fits the sheet.
    void FitMessage();
    void Compose();
    void DrawButton(size_t index);

    SFrame frame;
    LabelLookup labels;

    // The pictures, loaded at the first box; a missing one is drawn as a plain shape.
    bool picturesLoaded = false;
    std::unique_ptr<platform::CPicture> panelPicture;
    std::unique_ptr<platform::CPicture> buttonPictures[2];  // at rest, lit
    std::unique_ptr<platform::CPicture> iconPictures[5];    // by MessageBoxIcon
    platform::CFont captionFont;
    platform::CFont buttonFont;
    std::unique_ptr<platform::CFont> messageFont;
    platform::CTextLayout captionLayout;
    platform::CTextLayout messageLayout;
    platform::CTextLayout buttonLayouts[2];

    // The box that is open.
    bool open = false;
    std::unique_ptr<platform::CPicture> screenUnder;
    std::wstring message;
    std::wstring title;
    platform::MessageBoxIcon shownIcon = platform::MessageBoxIcon::None;
    std::vector<SButton> buttons;
    platform::MessageBoxAnswer fallback = platform::MessageBoxAnswer::No;
    int focused = 0;
    int hovered = -1;
    int pressed = -1;
    bool changed = true;
    std::vector<platform::SMessage> releases;
};
