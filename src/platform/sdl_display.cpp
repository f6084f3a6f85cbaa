#include "platform/sdl_display.h"

#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/key_map.h"
#include "platform/text_encoding.h"

namespace platform {

CSdlDisplay::~CSdlDisplay()
{
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
}

bool CSdlDisplay::Create(const std::wstring& title, std::wstring_view iconPath)
{
    // Measured on X: the software renderer with the framebuffer acceleration hint off needs a
    // third of the memory of the OpenGL path and presents faster on machines without a GPU.
    // SDL_RENDER_DRIVER in the environment still chooses another renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    SDL_Rect bounds{0, 0, kFrameWidth, kFrameHeight};
    SDL_GetDisplayBounds(0, &bounds);
    window = SDL_CreateWindow(ToUtf8(title).c_str(), bounds.x, bounds.y, bounds.w, bounds.h,
                              SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!window) {
        return false;
    }
    if (Exists(iconPath)) {
        if (SDL_Surface* icon = IMG_Load(NativePath(iconPath).c_str())) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        return false;
    }
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                kFrameWidth, kFrameHeight);
    if (!texture) {
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // Smooth scaling costs the software renderer 8 ms a frame at 1024x768 (measured with
    // bench/present_bench), most of the frame budget, so it scales by nearest pixels; a GPU
    // renderer scales smoothly for free.
    SDL_RendererInfo info{};
    const bool accelerated =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
    SDL_SetTextureScaleMode(texture, accelerated ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return true;
}

void CSdlDisplay::SetScaled(bool scaledToFit)
{
    scaled = scaledToFit;
}

void CSdlDisplay::FitWindowToScreen()
{
    // Without a window manager SDL's desktop full screen can leave the X window at its first
    // size while reporting the screen's, so position and size are set explicitly as well.
    SDL_Rect bounds{0, 0, kFrameWidth, kFrameHeight};
    SDL_GetDisplayBounds(0, &bounds);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
}

void CSdlDisplay::Show()
{
    if (!window) return;
    SDL_ShowWindow(window);
    FitWindowToScreen();
    SDL_RaiseWindow(window);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

void CSdlDisplay::Restore()
{
    if (!window) return;
    SDL_SetWindowFullscreen(window, 0);
    SDL_HideWindow(window);
}

void CSdlDisplay::ScreenSize(int& width, int& height) const
{
    SDL_Rect bounds{0, 0, kFrameWidth, kFrameHeight};
    SDL_GetDisplayBounds(0, &bounds);
    width = bounds.w;
    height = bounds.h;
}

SDL_Rect CSdlDisplay::FrameRect() const
{
    int width = kFrameWidth, height = kFrameHeight;
    if (renderer) {
        SDL_GetRendererOutputSize(renderer, &width, &height);
    }
    if (!scaled) {
        return SDL_Rect{(width - kFrameWidth) / 2, (height - kFrameHeight) / 2, kFrameWidth,
                        kFrameHeight};
    }
    const double scale = std::min(static_cast<double>(width) / kFrameWidth,
                                  static_cast<double>(height) / kFrameHeight);
    const int w = static_cast<int>(kFrameWidth * scale + 0.5);
    const int h = static_cast<int>(kFrameHeight * scale + 0.5);
    return SDL_Rect{(width - w) / 2, (height - h) / 2, w, h};
}

void CSdlDisplay::Present(const CPicture& frame)
{
    if (!renderer || !texture || frame.Width() != kFrameWidth || frame.Height() != kFrameHeight) {
        return;
    }
    cairo_surface_t* surface = frame.Native();
    cairo_surface_flush(surface);
    SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(surface),
                      cairo_image_surface_get_stride(surface));
    const SDL_Rect destination = FrameRect();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &destination);
    SDL_RenderPresent(renderer);
}

void CSdlDisplay::PostQuit(int exitCode)
{
    quitPosted = true;
    quitCode = exitCode;
}

PeekResult CSdlDisplay::Peek(SMessage& message)
{
    if (quitPosted) {
        quitPosted = false;
        return PeekResult::Quit;
    }
    SDL_Event event;
    if (!SDL_PollEvent(&event)) {
        return PeekResult::Empty;
    }
    message = SMessage{};
    if (!Translate(event, message)) {
        message.window = &mainWindow;
        message.message = Message::Other;
    }
    return PeekResult::Message;
}

namespace {

WParam ButtonBits(uint32_t buttons)
{
    WParam bits = 0;
    if (buttons & SDL_BUTTON_LMASK) bits |= kLeftButtonBit;
    if (buttons & SDL_BUTTON_RMASK) bits |= kRightButtonBit;
    const SDL_Keymod mod = SDL_GetModState();
    if (mod & KMOD_SHIFT) bits |= kShiftBit;
    if (mod & KMOD_CTRL) bits |= kControlBit;
    return bits;
}

}  // namespace

bool CSdlDisplay::Translate(const SDL_Event& event, SMessage& message)
{
    auto place = [&](int windowX, int windowY) {
        const SDL_Rect frame = FrameRect();
        const bool inside = windowX >= frame.x && windowX < frame.x + frame.w &&
                            windowY >= frame.y && windowY < frame.y + frame.h;
        if (inside) {
            message.window = &mainWindow;
            const int x = static_cast<int>((windowX - frame.x) * int64_t{kFrameWidth} / frame.w);
            const int y = static_cast<int>((windowY - frame.y) * int64_t{kFrameHeight} / frame.h);
            message.lParam = MakePositionParam(x, y);
        } else {
            message.window = &backWindow;
            message.lParam = MakePositionParam(windowX, windowY);
        }
    };
    switch (event.type) {
        case SDL_QUIT:
            message.window = &mainWindow;
            message.message = Message::Destroy;
            return true;
        case SDL_MOUSEMOTION:
            message.message = Message::MouseMove;
            message.wParam = ButtonBits(event.motion.state);
            place(event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_LEFT) {
                message.message = down ? Message::LeftDown : Message::LeftUp;
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                message.message = down ? Message::RightDown : Message::RightUp;
            } else {
                return false;
            }
            message.wParam = ButtonBits(SDL_GetMouseState(nullptr, nullptr));
            place(event.button.x, event.button.y);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int virtualKey = VirtualKeyFromSdl(event.key.keysym.sym);
            if (virtualKey == 0) {
                return false;
            }
            message.window = &mainWindow;
            message.message = event.type == SDL_KEYDOWN ? Message::KeyDown : Message::KeyUp;
            message.wParam = static_cast<WParam>(virtualKey);
            // Repeat count 1, the scan code in bits 16-23, "previously down" in bit 30 for
            // auto-repeats and the transition bit 31 for releases.
            LParam lParam = 1 | (static_cast<LParam>(event.key.keysym.scancode & 0xff) << 16);
            if (event.key.repeat) lParam |= LParam{1} << 30;
            if (event.type == SDL_KEYUP) lParam |= (LParam{1} << 30) | (LParam{1} << 31);
            message.lParam = lParam;
            return true;
        }
        case SDL_TEXTINPUT:
            message.window = &mainWindow;
            message.message = Message::Text;
            message.text = FromUtf8(event.text.text);
            message.lParam = reinterpret_cast<LParam>(message.text.c_str());
            return true;
        default:
            return false;
    }
}

void CSdlDisplay::CWindowPart::WarpCursor(int clientX, int clientY)
{
    if (!display.window) return;
    if (frame) {
        const SDL_Rect rect = display.FrameRect();
        clientX = rect.x + static_cast<int>(clientX * int64_t{rect.w} / kFrameWidth);
        clientY = rect.y + static_cast<int>(clientY * int64_t{rect.h} / kFrameHeight);
    }
    SDL_WarpMouseInWindow(display.window, clientX, clientY);
}

intptr_t CSdlDisplay::CWindowPart::Send(Message message, WParam wParam, LParam lParam)
{
    return display.windowProcedure ? display.windowProcedure(this, message, wParam, lParam) : 0;
}

CSdlDisplay::CSdlCursor::~CSdlCursor()
{
    for (SDL_Cursor* sdlCursor : cursors) {
        if (sdlCursor) SDL_FreeCursor(sdlCursor);
    }
}

void CSdlDisplay::CSdlCursor::SetShape(CursorShape shape)
{
    CCounterCursor::SetShape(shape);
    const int index = static_cast<int>(shape);
    if (!cursors[index]) {
        static constexpr SDL_SystemCursor kSystem[] = {
            SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_WAIT};
        cursors[index] = SDL_CreateSystemCursor(kSystem[index]);
    }
    if (cursors[index]) SDL_SetCursor(cursors[index]);
}

int CSdlDisplay::CSdlCursor::Show(bool show)
{
    const int value = CCounterCursor::Show(show);
    SDL_ShowCursor(value >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return value;
}

}  // namespace platform
