/*
 * Shows a frame of fixed size in a borderless SDL window and turns SDL events into the program's
 * messages. Create makes the window hidden, Show brings it up and EnterFullScreen follows. Present
 * copies the changed rectangles into the window's surface, or everything while wholeWindow is set;
 * what may move or uncover the frame sets that flag, and a successful update clears it. FrameRect
 * decides where the frame lies for drawing, mouse positions and cursor warps alike, so these
 * agree. Peek gives out one message per call.
 */
#include "platform/sdl_display.h"

#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "platform/key_map.h"
#include "platform/sdl_key_map.h"
#include "platform/text_encoding.h"

namespace platform {

CSdlLibrary::~CSdlLibrary()
{
    // SDL is shut down only if Start succeeded.
    if (started) {
        SDL_Quit();
    }
}

bool CSdlLibrary::Start()
{
    started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    return started;
}

std::string CSdlLibrary::LastError()
{
    return SDL_GetError();
}

CSdlDisplay::~CSdlDisplay()
{
    if (window) SDL_DestroyWindow(window);
}

bool CSdlDisplay::Create(const std::wstring& title, std::wstring_view iconPath)
{
    // The window's own pixels, without the OpenGL stack (measured on X: a third of the memory
    // and a faster present on machines without a GPU).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Keeps SDL from minimising the full-screen window when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The loop polls once a pass; a sentinel event per empty poll only costs queue locking.
    SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");

    // A borderless window over the whole display; it is made a full-screen window once the
    // first frame shows (see EnterFullScreen).
    SDL_Rect bounds{0, 0, kFrameWidth, kFrameHeight};
    // If SDL cannot tell the display's bounds, the frame's size preset above stands.
    SDL_GetDisplayBounds(0, &bounds);
    window = SDL_CreateWindow(ToUtf8(title).c_str(), bounds.x, bounds.y, bounds.w, bounds.h,
                              SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!window) {
        return false;
    }
    if (Exists(iconPath)) {
        if (SDL_Surface* icon = IMG_Load(NativePath(iconPath).c_str())) {
            // SDL keeps its own copy of the icon, so the surface can be freed at once. A missing
            // or unreadable icon does not make Create fail.
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }
    return true;
}

void CSdlDisplay::SetScaled(bool scaledToFit)
{
    scaled = scaledToFit;
    // The frame's place changes with the mode, so the backdrop around it has to be painted again
    // too.
    wholeWindow = true;
}

void CSdlDisplay::FitWindowToScreen()
{
    // Without a window manager the X window can stay at its first size while SDL reports the
    // screen's, so position and size are set explicitly as well.
    SDL_Rect bounds{0, 0, kFrameWidth, kFrameHeight};
    SDL_GetDisplayBounds(0, &bounds);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
}

void CSdlDisplay::Show()
{
    if (!window) return;
    SDL_ShowWindow(window);
    // Placed after showing, since a window manager may put a window elsewhere when it first
    // appears.
    FitWindowToScreen();
    SDL_RaiseWindow(window);
    wholeWindow = true;
}

void CSdlDisplay::EnterFullScreen()
{
    if (!window) return;
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    FitWindowToScreen();
    wholeWindow = true;
}

void CSdlDisplay::Restore()
{
    if (!window) return;
    // Leaving full screen before hiding lets a later Show start from the plain borderless window.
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

int CSdlDisplay::RefreshRate() const
{
    SDL_DisplayMode mode{};
    const int index = window ? SDL_GetWindowDisplayIndex(window) : 0;
    // SDL answers a negative index on error, which falls back to the first display. A rate of 0
    // means unknown, and then 60 is assumed.
    if (SDL_GetCurrentDisplayMode(std::max(index, 0), &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

SDL_Rect CSdlDisplay::FrameRect() const
{
    int width = kFrameWidth, height = kFrameHeight;
    if (window) {
        SDL_GetWindowSize(window, &width, &height);
    }
    if (!scaled) {
        // Centres the frame at its own size. In a smaller window x or y turns negative, and
        // CopyToWindow cuts off what lies outside.
        return SDL_Rect{(width - kFrameWidth) / 2, (height - kFrameHeight) / 2, kFrameWidth,
                        kFrameHeight};
    }
    // The smaller ratio keeps the proportions: a window twice as wide and three times as high as
    // the frame gives a scale of 2, with bars above and below.
    const double scale = std::min(static_cast<double>(width) / kFrameWidth,
                                  static_cast<double>(height) / kFrameHeight);
    const int w = static_cast<int>(kFrameWidth * scale + 0.5);
    const int h = static_cast<int>(kFrameHeight * scale + 0.5);
    return SDL_Rect{(width - w) / 2, (height - h) / 2, w, h};
}

namespace {

// The frame pixel each screen pixel of a span of size screenSize shows: the one under the
// screen pixel's centre.
std::vector<int> NearestSources(int screenSize, int frameSize)
{
    std::vector<int> sources(static_cast<size_t>(std::max(screenSize, 0)));
    for (int i = 0; i < screenSize; ++i) {
        // Doubling both sides puts the half-pixel centre into whole numbers. Showing 2 frame
        // pixels on 3 screen pixels gives 2/6, 6/6 and 10/6, so the sources are 0, 1 and 1. The
        // 64-bit product cannot overflow.
        sources[static_cast<size_t>(i)] =
            static_cast<int>((2 * int64_t{i} + 1) * frameSize / (2 * int64_t{screenSize}));
    }
    return sources;
}

// The screen pixels whose frame pixel lies in [from, to): a run, because the map rises.
std::pair<int, int> ScreenSpan(const std::vector<int>& sources, int from, int to)
{
    // With sources 0, 0, 1, 1 the range [1, 2) answers {2, 4}. When the frame is shrunk, a pixel
    // that no screen pixel shows gives an empty run.
    const auto first = std::lower_bound(sources.begin(), sources.end(), from);
    const auto last = std::lower_bound(first, sources.end(), to);
    return {static_cast<int>(first - sources.begin()), static_cast<int>(last - sources.begin())};
}

}  // namespace

// Copies the frame's rectangle r to where it shows and answers the window rectangle touched, empty
// when none of it is visible. It relies on mappedFrame and the two source tables, which Present
// must have brought up to date, and on the surface being locked where that is needed.
SDL_Rect CSdlDisplay::CopyToWindow(SDL_Surface* target, const CPicture& frame, const SRect& r)
{
    const SDL_Rect place = mappedFrame;
    const auto [left, right] = ScreenSpan(columnSource, r.left, r.right);
    const auto [top, bottom] = ScreenSpan(rowSource, r.top, r.bottom);
    // Parts of the frame off the screen (a screen smaller than the frame) are cut off.
    const int x0 = std::max(left, -place.x), x1 = std::min(right, target->w - place.x);
    // Coordinates here count from the frame's corner: with place.y at -100 the first visible row
    // is 100, which lands on window row 0.
    const int y0 = std::max(top, -place.y), y1 = std::min(bottom, target->h - place.y);
    if (x0 >= x1 || y0 >= y1) {
        return SDL_Rect{0, 0, 0, 0};
    }
    cairo_surface_t* surface = frame.Native();
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto* out = static_cast<unsigned char*>(target->pixels);
    const bool oneToOne = place.w == kFrameWidth && place.h == kFrameHeight;
    // No frame row is -1, so the first row is always drawn in full. A row copied from the one
    // above therefore finds it already written in this call, over the same columns.
    int previousSource = -1;
    for (int y = y0; y < y1; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(out + static_cast<ptrdiff_t>(place.y + y) * target->pitch) +
            place.x;
        const int sourceRow = rowSource[static_cast<size_t>(y)];
        if (sourceRow == previousSource) {
            // A frame row shown on several screen rows is scaled once.
            const auto* above = reinterpret_cast<const uint32_t*>(
                                    out + static_cast<ptrdiff_t>(place.y + y - 1) * target->pitch) +
                                place.x;
            std::memcpy(row + x0, above + x0, static_cast<size_t>(x1 - x0) * 4);
            continue;
        }
        previousSource = sourceRow;
        const auto* from =
            reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(sourceRow) * stride);
        // At the frame's own size the column table maps x to x, so whole rows can be copied.
        if (oneToOne) {
            std::memcpy(row + x0, from + x0, static_cast<size_t>(x1 - x0) * 4);
        } else {
            for (int x = x0; x < x1; ++x) {
                row[x] = from[columnSource[static_cast<size_t>(x)]];
            }
        }
    }
    return SDL_Rect{place.x + x0, place.y + y0, x1 - x0, y1 - y0};
}

void CSdlDisplay::Present(const CPicture& frame, const std::vector<SRect>& changed)
{
    if (!window || frame.Width() != kFrameWidth || frame.Height() != kFrameHeight) {
        return;
    }
    // Asked for anew on each call, because SDL discards the old surface when the window's size
    // changes.
    SDL_Surface* target = SDL_GetWindowSurface(window);
    // Pixels are copied as raw 32-bit values without conversion, so a window with another channel
    // layout is left undrawn.
    if (!target || target->format->BytesPerPixel != 4 || target->format->Rmask != 0x00ff0000 ||
        target->format->Gmask != 0x0000ff00 || target->format->Bmask != 0x000000ff) {
        return;
    }
    const SDL_Rect place = FrameRect();
    // The source tables depend only on the frame's place and size, so they are rebuilt just when
    // that changes, and the old picture is then painted over completely.
    if (place.x != mappedFrame.x || place.y != mappedFrame.y || place.w != mappedFrame.w ||
        place.h != mappedFrame.h) {
        mappedFrame = place;
        columnSource = NearestSources(place.w, kFrameWidth);
        rowSource = NearestSources(place.h, kFrameHeight);
        wholeWindow = true;
    }
    if (!wholeWindow && changed.empty()) {
        return;
    }
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
        return;
    }
    std::vector<SDL_Rect> shown;
    if (wholeWindow) {
        // Black clears the bars beside the frame, which the frame's own copy does not reach.
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        CopyToWindow(target, frame, SRect{0, 0, kFrameWidth, kFrameHeight});
        shown.push_back(SDL_Rect{0, 0, target->w, target->h});
    } else {
        for (const SRect& r : changed) {
            const SDL_Rect rect = CopyToWindow(target, frame, r);
            // A changed part that is cut off completely adds nothing to the update list.
            if (rect.w > 0 && rect.h > 0) shown.push_back(rect);
        }
    }
    if (SDL_MUSTLOCK(target)) {
        SDL_UnlockSurface(target);
    }
    // A failed update of the whole window leaves wholeWindow set, so the next Present paints
    // everything again.
    if (!shown.empty() &&
        SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size())) == 0) {
        wholeWindow = false;
    }
}

void CSdlDisplay::PostQuit(int exitCode)
{
    // Only noted here; the next Peek reports it.
    quitPosted = true;
    quitCode = exitCode;
}

PeekResult CSdlDisplay::Peek(SMessage& message)
{
    // A posted quit goes ahead of events still in SDL's queue and is reported once; the code stays
    // in quitCode.
    if (quitPosted) {
        quitPosted = false;
        return PeekResult::Quit;
    }
    SDL_Event event;
    if (!SDL_PollEvent(&event)) {
        return PeekResult::Empty;
    }
    message = SMessage{};
    // An event without a translation still comes out as a message, Other, so that Empty means
    // SDL's queue had nothing left.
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
    // The modifiers are those held now, not at the time of the event; the left and right keys
    // count alike.
    const SDL_Keymod mod = SDL_GetModState();
    if (mod & KMOD_SHIFT) bits |= kShiftBit;
    if (mod & KMOD_CTRL) bits |= kControlBit;
    return bits;
}

}  // namespace

SFramePoint FramePointAt(const SDL_Rect& frameRect, int windowX, int windowY)
{
    SFramePoint point;
    // Without an area there is nothing to map onto, and the default point is returned.
    if (frameRect.w <= 0 || frameRect.h <= 0) {
        return point;
    }
    // The right and bottom edges are exclusive: a frame at x = 100 that is 50 wide contains 100 to
    // 149.
    point.inside = windowX >= frameRect.x && windowX < frameRect.x + frameRect.w &&
                   windowY >= frameRect.y && windowY < frameRect.y + frameRect.h;
    // The window pixel of the frame nearest to the position, then the frame pixel it shows.
    const int nearestX = std::clamp(windowX, frameRect.x, frameRect.x + frameRect.w - 1);
    const int nearestY = std::clamp(windowY, frameRect.y, frameRect.y + frameRect.h - 1);
    // The clamped offset is at most w - 1, so the result stays below kFrameWidth. For a frame
    // drawn at twice its size, offset 5 gives frame pixel 2.
    point.x = static_cast<int>((nearestX - frameRect.x) * int64_t{kFrameWidth} / frameRect.w);
    point.y = static_cast<int>((nearestY - frameRect.y) * int64_t{kFrameHeight} / frameRect.h);
    return point;
}

// Fills the message and answers true, or answers false for events the program has no message for,
// which Peek then passes on as Other.
bool CSdlDisplay::Translate(const SDL_Event& event, SMessage& message)
{
    // A move over the backdrop goes to the frame at its edge; a press or release there stays
    // the backdrop's, so that a click beside the frame is not a click on its edge.
    auto place = [&](int windowX, int windowY, bool motion) {
        const SFramePoint point = FramePointAt(FrameRect(), windowX, windowY);
        if (point.inside || motion) {
            message.window = &mainWindow;
            message.lParam = MakePositionParam(point.x, point.y);
        } else {
            message.window = &backWindow;
            message.lParam = MakePositionParam(windowX, windowY);
        }
    };
    switch (event.type) {
        case SDL_QUIT:
            // Closing the window becomes a Destroy message to the main window; PeekResult::Quit
            // comes only from PostQuit.
            message.window = &mainWindow;
            message.message = Message::Destroy;
            return true;
        case SDL_MOUSEMOTION:
            message.message = Message::MouseMove;
            message.wParam = ButtonBits(event.motion.state);
            place(event.motion.x, event.motion.y, true);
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
            // The event names just the button that changed, so the buttons held are asked of SDL.
            message.wParam = ButtonBits(SDL_GetMouseState(nullptr, nullptr));
            place(event.button.x, event.button.y, false);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int virtualKey = VirtualKeyFromSdl(event.key.keysym.sym);
            // Keys that have no virtual key code are not passed on as key messages.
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
            // A release always counts as previously down. With scan code 4 a press gives
            // 0x00040001, an auto-repeat 0x40040001 and a release 0xC0040001.
            if (event.type == SDL_KEYUP) lParam |= (LParam{1} << 30) | (LParam{1} << 31);
            message.lParam = lParam;
            return true;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // What the window shows may be lost or its size changed, so changed rectangles
                    // alone would not be enough for the next Present.
                    wholeWindow = true;
                    break;
                default:
                    break;
            }
            return false;
        case SDL_TEXTINPUT:
            message.window = &mainWindow;
            message.message = Message::Text;
            message.text = FromUtf8(event.text.text);
            // The pointer leads into this message's own text, so it is good only while that
            // message lives and its text is left alone.
            message.lParam = reinterpret_cast<LParam>(message.text.c_str());
            return true;
        default:
            return false;
    }
}

void CSdlDisplay::CWindowPart::WarpCursor(int clientX, int clientY)
{
    if (!display.window) return;
    // The frame's part takes frame pixels and maps them through FrameRect, the reverse of
    // FramePointAt: at twice the size, pixel 10 lies 20 window pixels from the frame's edge. The
    // other part's coordinates are the window's already.
    if (frame) {
        const SDL_Rect rect = display.FrameRect();
        clientX = rect.x + static_cast<int>(clientX * int64_t{rect.w} / kFrameWidth);
        clientY = rect.y + static_cast<int>(clientY * int64_t{rect.h} / kFrameHeight);
    }
    SDL_WarpMouseInWindow(display.window, clientX, clientY);
}

intptr_t CSdlDisplay::CWindowPart::Send(Message message, WParam wParam, LParam lParam)
{
    // Calls the window procedure directly and answers its result; nothing is queued, so Peek does
    // not see the message. Without a procedure the answer is 0.
    return display.windowProcedure ? display.windowProcedure(this, message, wParam, lParam) : 0;
}

CSdlDisplay::CSdlCursor::~CSdlCursor()
{
    for (SDL_Cursor* sdlCursor : cursors) {
        // Slots for shapes that were never set, or could not be created, are null.
        if (sdlCursor) SDL_FreeCursor(sdlCursor);
    }
}

void CSdlDisplay::CSdlCursor::SetShape(CursorShape shape)
{
    CCounterCursor::SetShape(shape);
    const int index = static_cast<int>(shape);
    // A system cursor is created when its shape is first set and kept for later. kSystem is
    // indexed by the shape's value, so its entries must stay in the order of CursorShape.
    if (!cursors[index]) {
        static constexpr SDL_SystemCursor kSystem[] = {
            SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_WAIT};
        cursors[index] = SDL_CreateSystemCursor(kSystem[index]);
    }
    // If creation failed, the pointer keeps its former look, and the next call with this shape
    // tries again.
    if (cursors[index]) SDL_SetCursor(cursors[index]);
}

int CSdlDisplay::CSdlCursor::Show(bool show)
{
    const int value = CCounterCursor::Show(show);
    // The base class keeps the counter and SDL follows its sign: the pointer shows at 0 and above
    // and is hidden from -1 down.
    SDL_ShowCursor(value >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return value;
}

}  // namespace platform
