/*
 * Draws pictures and text labels on a target surface and moves and animates them over time. Adding
 * or sharing frames fills the picture lists and sets the target; Animate then advances position,
 * size and frameIndex by the sprite's timer, and Draw shows the result. Text follows its own path:
 * SetText makes missing fonts and brushes and measures the label into textRect, which the centring
 * and text drawing calls read. Drawing tools are made when first needed and dropped by Release.
 */
#include "media/sprite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "media/file_list.h"
#include "platform/text_encoding.h"

namespace {

// Frame paths went through a fixed buffer of 259 characters, terminator included; a longer
// path is refused rather than cut, since a cut path would name another file.
constexpr size_t kMaxFramePath = 258;

constexpr platform::Argb kTooltipFill = 0xffffffe1;
constexpr float kBoxPaddingX = 4, kBoxPaddingY = 1;

}  // namespace

CSprite::~CSprite()
{
    Release();
}

bool CSprite::AddFrame(std::wstring_view path, platform::CSurface* surface, bool cached,
                       unsigned int durationMs)
{
    // A sprite that shares frames takes no new ones until Release has cleared the flag.
    if (surface == nullptr || sharesFrames) {
        return false;
    }
    if (path.size() > kMaxFramePath) {
        return false;
    }
    target = surface;
    std::unique_ptr<platform::CPicture> picture = platform::CPicture::Load(path);
    const int pictureWidth = picture ? picture->Width() : 0;
    const int pictureHeight = picture ? picture->Height() : 0;
    // The size follows the latest picture added, so any SetSize must come after the frames. A
    // picture that fails to load leaves the size at zero.
    width = imageWidth = static_cast<float>(pictureWidth);
    height = imageHeight = static_cast<float>(pictureHeight);
    if (pictureWidth == 0 && pictureHeight == 0) {
        return false;
    }
    // Draw uses one frameIndex for both lists while frameDurations counts the frames of both, so
    // indexes match their durations only if all frames of a sprite go into the same list.
    if (cached) {
        cachedFrames.push_back(std::make_shared<platform::CCachedPicture>(*picture));
    } else {
        frames.push_back(std::move(picture));
    }
    frameDurations.push_back(durationMs);
    // Zero makes the next frame due at once, unless StartAnimation sets a later time.
    nextFrameTimeMs = 0;
    fileName = path;
    return true;
}

bool CSprite::AddFrames(std::wstring_view pattern, platform::CSurface* surface, bool cached,
                        unsigned int durationMs)
{
    CFileList list;
    list.List(pattern);
    for (int i = 0; i < list.Count(); ++i) {
        // A file that cannot be added is passed over and the rest still load.
        AddFrame(list.Get(i), surface, cached, durationMs);
    }
    return true;
}

void CSprite::ShareFrames(const CSprite& other)
{
    if (&other == this) {
        return;
    }
    sharesFrames = 1;
    target = other.target;
    // Only the pointers are copied, so a Stamp into a shared picture shows in both sprites. The
    // durations are real copies, and SetFrameDuration changes them for one sprite alone.
    frames = other.frames;
    cachedFrames = other.cachedFrames;
    frameDurations = other.frameDurations;
    width = other.width;
    height = other.height;
    nextFrameTimeMs = 0;
}

// The text, its position, the target and the sprite's geometry stay. DrawText draws nothing until
// a new font and brush are made, which SetText does with its defaults.
void CSprite::Release()
{
    // Shared frames are only let go of; the last sprite holding a picture frees it.
    frames.clear();
    cachedFrames.clear();
    outlinePen.reset();
    boxPen.reset();
    rotation.reset();
    font.reset();
    textBrush.reset();
    boxBrush.reset();
    stringFormat.reset();
    hovered = 0;
    animating = 0;
    animHideAtEnd = 0;
    sharesFrames = 0;
    frameIndex = 0;
    animStopped = 1;
    frameDurations.clear();
}

platform::CPicture* CSprite::GetFrameImage(unsigned int i) const
{
    // Looks only at uncached frames. For a sprite with cached frames alone it answers null, so
    // GetPixel answers false and Stamp does nothing.
    return i < frames.size() ? frames[i].get() : nullptr;
}

void CSprite::Draw()
{
    if (visible != 1 || target == nullptr) {
        return;
    }
    if (spinSpeed == 0) {
        if (frameIndex < cachedFrames.size()) {
            // Cached pictures are drawn at whole pixels and without the sprite's width and height,
            // so SetSize and growth do not scale them.
            target->DrawCached(*cachedFrames[frameIndex], static_cast<int>(x), static_cast<int>(y));
        }
        if (frameIndex < frames.size()) {
            target->DrawPicture(*frames[frameIndex], x, y, width, height);
        }
        return;
    }
    // The first spinning draw only makes the matrix and shows nothing. Later ones turn the
    // uncached frame about the sprite's centre.
    if (!rotation) {
        rotation = std::make_unique<platform::CMatrix>();
        return;
    }
    rotation->Reset();
    rotation->RotateAt(angle, x + width * 0.5f, y + height * 0.5f);
    target->SetTransform(*rotation);
    if (frameIndex < frames.size()) {
        target->DrawPicture(*frames[frameIndex], x, y, width, height);
    }
    // The transform belongs to the surface, so without this everything drawn there afterwards
    // would be turned too.
    target->ResetTransform();
    rotation->Reset();
}

void CSprite::DrawAt(float atX, float atY)
{
    const float savedX = x;
    const float savedY = y;
    x = atX;
    y = atY;
    Draw();
    x = savedX;
    y = savedY;
}

void CSprite::DrawFrameAt(unsigned int i, float atX, float atY)
{
    const unsigned int savedFrame = frameIndex;
    // An index past the last frame is harmless, since Draw checks it against each list.
    frameIndex = i;
    DrawAt(atX, atY);
    frameIndex = savedFrame;
}

void CSprite::Animate()
{
    timer.Tick();
    const float dt = static_cast<float>(timer.Delta());
    const double total = timer.Total();

    // Freezing holds back movement, spin, orbit and growth only; the timer and the frame animation
    // below go on.
    if (!frozen) {
        x += velocityX * dt;
        y += velocityY * dt;
        if (spinSpeed != 0) {
            angle += spinSpeed * dt;
            // The excess is dropped, not carried over: 358 plus 5 gives 0, not 3.
            if (angle > 360) {
                angle = 0;
            }
            if (angle < 0) {
                angle = 360;
            }
        }
        if (orbitRadius != 0) {
            orbitAngle += orbitSpeed * dt;
            if (orbitAngle > 360) {
                orbitAngle = 0;
            }
            const float radians = orbitAngle * 3.1415927f / 180.0f;
            // The orbit overwrites the position, so velocity has no lasting effect while a radius
            // is set. Half the size is taken off to put the sprite's centre on the circle: at 90
            // degrees, radius 100, centre (400, 300) and size 40x20, the position becomes (380,
            // 390).
            x = std::cos(radians) * orbitRadius + (orbitCentreX - width * 0.5f);
            y = std::sin(radians) * orbitRadius + (orbitCentreY - height * 0.5f);
        }
        if (growSpeed != 0) {
            // The position is not adjusted, so the sprite grows from its top left corner, except
            // in an orbit, which recentres it on the next call.
            width += growSpeed * dt;
            height += growSpeed * dt;
            if (width < 0) {
                width = 0;
            }
            if (height < 0) {
                height = 0;
            }
        }
    }

    if (animating != 1 || animStopped != 0) {
        return;
    }
    // When the stop time passes the animation comes to rest, but this call still moves the
    // frame once more.
    if (animStopAt != 0 && animStopAt < total) {
        animStopAt = 0;
        animStopped = 1;
    }
    const double nowMs = total * 1000.0;
    if (!(nowMs > static_cast<double>(nextFrameTimeMs))) {
        return;
    }
    // Unsigned arithmetic lets one test catch both ends: stepping by -1 from frame 0 wraps to a
    // huge index, which fails the size check just as running past the last frame does.
    frameIndex += static_cast<unsigned int>(frameStep);
    if (frameIndex < frameDurations.size()) {
        // The next time counts from now, not from when this frame was due, so a slow screen delays
        // the animation and does not make it race to catch up.
        nextFrameTimeMs = static_cast<unsigned int>(nowMs + frameDurations[frameIndex]);
        return;
    }
    // The animation ran off one of its ends.
    if (animHideAtEnd) {
        visible = 0;
    }
    if (!animLoop) {
        animStopped = 1;
        if (animRewind == 1) {
            frameIndex = 0;
        } else {
            // Steps back onto the frame just left: with three frames and step 1, index 3 becomes 2
            // again.
            frameIndex -= static_cast<unsigned int>(frameStep);
        }
    } else if (animPingPong) {
        // With the next frame due at once, the end frame shows for one call only before the
        // animation turns back.
        nextFrameTimeMs = 0;
        // With three frames the indexes run 0, 1, 2, 2, 1, 0, 0, 1, the repeated one being the
        // short turn.
        if (frameStep > 0) {
            frameIndex =
                frameDurations.empty() ? 0 : static_cast<unsigned int>(frameDurations.size() - 1);
        } else {
            frameIndex = 0;
        }
        frameStep = -frameStep;
    } else {
        frameIndex = 0;
        const unsigned int firstDuration = frameDurations.empty() ? 0 : frameDurations[0];
        nextFrameTimeMs = static_cast<unsigned int>(nowMs + firstDuration);
    }
}

// The animation starts from the current frameIndex, so a caller that wants a certain first frame,
// such as the last one for a negative step, must call SetFrame.
void CSprite::StartAnimation(bool loop, bool hideAtEnd, bool pingPong, bool rewind, int step,
                             float stopAfterSeconds)
{
    animLoop = loop ? 1 : 0;
    animHideAtEnd = hideAtEnd ? 1 : 0;
    animPingPong = pingPong ? 1 : 0;
    animRewind = rewind ? 1 : 0;
    frameStep = step;
    animating = 1;
    animStopped = 0;
    visible = 1;
    const double total = timer.Total();
    // Zero stands for no stop time here and in Animate. Other values become a moment on the
    // sprite's own timer, in seconds.
    animStopAt = stopAfterSeconds == 0 ? 0.0f : static_cast<float>(total + stopAfterSeconds);
    if (!frameDurations.empty()) {
        // The current frame gets its full duration before the first step.
        const unsigned int duration =
            frameIndex < frameDurations.size() ? frameDurations[frameIndex] : 0;
        nextFrameTimeMs = static_cast<unsigned int>(total * 1000.0 + duration);
    }
}

void CSprite::StopAnimation()
{
    animStopped = 1;
    timer.Resync();
}

void CSprite::Freeze()
{
    frozen = 1;
}

void CSprite::Unfreeze()
{
    frozen = 0;
    timer.Resync();
}

// Uncached frames decide if there are any. A sprite without frames counts as being on its last, so
// a caller waiting for the end does not wait forever.
bool CSprite::IsLastFrame() const
{
    if (!frames.empty()) {
        return frameIndex == frames.size() - 1;
    }
    if (!cachedFrames.empty()) {
        return frameIndex == cachedFrames.size() - 1;
    }
    return true;
}

void CSprite::SetFrameDuration(unsigned int i, unsigned int ms)
{
    if (i < frameDurations.size()) {
        frameDurations[i] = ms;
    }
}

void CSprite::SetPosition(float newX, float newY)
{
    x = newX;
    y = newY;
}

void CSprite::SetSize(float newWidth, float newHeight)
{
    width = newWidth;
    height = newHeight;
}

void CSprite::SetVelocity(float vx, float vy)
{
    velocityX = vx;
    velocityY = vy;
}

void CSprite::SetHitBox(float dx, float dy, float w, float h)
{
    // The offsets are relative to the sprite, so the box moves along with it, but its size does
    // not follow SetSize or growth.
    hitBoxX = dx;
    hitBoxY = dy;
    hitBoxWidth = w;
    hitBoxHeight = h;
    useHitBox = 1;
}

bool CSprite::Contains(int px, int py) const
{
    const float fx = static_cast<float>(px);
    const float fy = static_cast<float>(py);
    if (useHitBox) {
        const float left = x + hitBoxX;
        const float top = y + hitBoxY;
        // Both edges count as inside: a box from 100 with width 10 takes in 100 to 110.
        return left <= fx && fx <= left + hitBoxWidth && top <= fy && fy <= top + hitBoxHeight;
    }
    return x <= fx && fx <= x + width && y <= fy && fy <= y + height;
}

bool CSprite::HitTest(int px, int py)
{
    // The answer is kept for DrawHoverOutline, which draws by it until the next HitTest. Contains
    // leaves it alone.
    hovered = Contains(px, py) ? 1 : 0;
    return hovered != 0;
}

bool CSprite::Overlaps(const CSprite& other, platform::SRect& overlap) const
{
    // Compares the full sprite rectangles, cut to whole pixels; hit boxes play no part.
    const platform::SRect mine{static_cast<int>(x), static_cast<int>(y),
                               static_cast<int>(x + width), static_cast<int>(y + height)};
    const platform::SRect theirs{static_cast<int>(other.x), static_cast<int>(other.y),
                                 static_cast<int>(other.x + other.width),
                                 static_cast<int>(other.y + other.height)};
    return platform::IntersectRect(mine, theirs, overlap);
}

void CSprite::SetOutlineColour(platform::Argb argb)
{
    if (!outlinePen) {
        MakeOutlinePen();
    }
    outlinePen->SetColour(argb);
}

void CSprite::SetOutlineWidth(int widthPx)
{
    outlineWidth = widthPx;
    if (!outlinePen) {
        MakeOutlinePen();
    }
    outlinePen->SetWidth(static_cast<float>(widthPx));
}

void CSprite::MakeOutlinePen()
{
    // A new pen is white and takes the stored width. After Release the width therefore survives,
    // but a colour has to be set again.
    outlinePen =
        std::make_unique<platform::CPen>(platform::kOpaqueWhite, static_cast<float>(outlineWidth));
}

void CSprite::DrawOutlineRect(float left, float top, float w, float h)
{
    // Any shape value other than 1 gives an ellipse. Callers must have checked the target and made
    // the pen.
    if (outlineShape == 1) {
        target->DrawRectangle(*outlinePen, left, top, w, h);
    } else {
        target->DrawEllipse(*outlinePen, left, top, w, h);
    }
}

void CSprite::DrawHoverOutline()
{
    if (hovered != 1 || target == nullptr) {
        return;
    }
    // The pen is made on the first hovered frame, which draws nothing yet.
    if (!outlinePen) {
        MakeOutlinePen();
        return;
    }
    // The margin is the total added to each dimension, half on either side. The halving is in
    // whole pixels, so a margin of 5 puts 2 on the left and 3 on the right.
    const int m = outlineMargin;
    const int left = static_cast<int>(x) - m / 2;
    const int top = static_cast<int>(y) - m / 2;
    const int w = static_cast<int>(width) + m;
    const int h = static_cast<int>(height) + m;
    DrawOutlineRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(w),
                    static_cast<float>(h));
}

void CSprite::DrawOutline(bool aroundHitBox)
{
    if (target == nullptr) {
        return;
    }
    // As with the hover outline, the call that makes the pen draws nothing. The hovered state is
    // not looked at here.
    if (!outlinePen) {
        MakeOutlinePen();
        return;
    }
    const float m = static_cast<float>(outlineMargin);
    if (aroundHitBox) {
        // The hit box values are used whether or not useHitBox is set.
        DrawOutlineRect(x + hitBoxX - m * 0.5f, y + hitBoxY - m * 0.5f, hitBoxWidth + m,
                        hitBoxHeight + m);
    } else {
        DrawOutlineRect(x - m * 0.5f, y - m * 0.5f, width + m, height + m);
    }
}

bool CSprite::GetPixel(int px, int py, platform::Argb& argb) const
{
    const platform::CPicture* picture = GetFrameImage(frameIndex);
    if (picture == nullptr) {
        return false;
    }
    // The point is in the picture's own pixels; the sprite's position and scaling are not taken
    // into account.
    return picture->GetPixel(px, py, argb);
}

void CSprite::Stamp(CSprite& other)
{
    platform::CPicture* picture = GetFrameImage(frameIndex);
    if (picture == nullptr || picture->IsEmpty()) {
        return;
    }
    platform::CSurface surface(*picture);
    platform::CSurface* previous = other.target;
    // The other sprite draws into this picture for one call, so its x and y count from the
    // picture's corner. Its target must be put back, because the surface is gone when this method
    // returns.
    other.target = &surface;
    other.Draw();
    other.target = previous;
    // Must follow the drawing, since it tells the picture that its pixels have changed.
    picture->MarkDirty();
}

void CSprite::SetText(std::wstring_view s)
{
    text = s;
    // Only missing tools are made, so a font or colours set beforehand are kept.
    if (!font) {
        font = std::make_unique<platform::CFont>(L"Arial", 24.0f, platform::FontStyleRegular);
    }
    if (!textBrush) {
        textBrush = std::make_unique<platform::CBrush>(platform::kOpaqueWhite);
    }
    if (!boxPen) {
        boxPen = std::make_unique<platform::CPen>(platform::kOpaqueBlack, 1.0f);
    }
    if (!boxBrush) {
        boxBrush = std::make_unique<platform::CBrush>(platform::kOpaqueBlack);
    }
    if (!stringFormat) {
        stringFormat = std::make_unique<platform::CStringFormat>();
    }
    // Without a target the text is stored but not measured, and textRect keeps its old size. Set
    // the target first if the label is to be centred or boxed.
    if (target == nullptr) {
        return;
    }
    if (!layout) {
        layout = std::make_unique<platform::CTextLayout>();
    }
    layout->Set(text, *font, 0);
    textRect.width = layout->Width();
    textRect.height = layout->Height();
}

void CSprite::SetTextFitted(std::wstring_view s, float maxWidth)
{
    // The first call makes the font and measures the full text; only a label that is too wide is
    // set a second time.
    SetText(s);
    if (target != nullptr && textRect.width > maxWidth) {
        SetText(platform::FittedText(s, *font, maxWidth));
    }
}

void CSprite::SetTextNumber(int i)
{
    SetText(std::to_wstring(i));
}

void CSprite::SetTextUnsigned(unsigned int u)
{
    SetText(std::to_wstring(u));
}

void CSprite::SetTextFloat(double v, int digits)
{
    const std::wstring formatted = FloatText(v, digits);
    // A failed conversion leaves the previous label standing.
    if (!formatted.empty()) {
        SetText(formatted);
    }
}

std::wstring CSprite::FloatText(double v, int digits)
{
    // Significant digits, decimal notation unless the value is very large or very small,
    // trailing zeros dropped but the decimal point kept: 2 shows as "2.0", 3.14159 with four
    // digits as "3.142". The conversion does not depend on the locale.
    if (digits < 1) {
        digits = 1;
    }
    // Seventeen significant digits identify any double exactly, and the limit keeps the result
    // well within the buffer.
    if (digits > 17) {
        digits = 17;
    }
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), v, std::chars_format::general, digits);
    if (result.ec != std::errc()) {
        return L"";
    }
    // The shortest form drops the trailing zeros; the decimal point goes back in before the
    // exponent (or at the end), and a bare point gets a zero after it.
    const std::string_view digitsText(buffer, static_cast<size_t>(result.ptr - buffer));
    // Without an exponent find answers npos, which min turns into the text's length, so the
    // mantissa is then the whole text.
    const size_t exponent = std::min(digitsText.find('e'), digitsText.size());
    const std::string_view mantissa = digitsText.substr(0, exponent);
    std::string formatted(mantissa);
    // Infinity and NaN get no point. A value of 1e20 arrives as "1e+20" and becomes "1.e+20", as
    // the added zero is only for text without an exponent.
    if (std::isfinite(v) && mantissa.find('.') == std::string_view::npos) {
        formatted += '.';
    }
    if (exponent == digitsText.size() && !formatted.empty() && formatted.back() == '.') {
        formatted += '0';
    }
    formatted += digitsText.substr(exponent);
    return platform::AnsiToWide(formatted);
}

void CSprite::AppendText(std::wstring_view s)
{
    // Goes by the stored text, which after SetTextFitted is the shortened one, and has the whole
    // label measured again.
    std::wstring joined = text;
    joined += s;
    SetText(joined);
}

void CSprite::AppendNumber(int i)
{
    std::wstring joined = text;
    joined += std::to_wstring(i);
    SetText(joined);
}

void CSprite::SetTextPosition(float textX, float textY)
{
    textRect.x = textX;
    textRect.y = textY;
}

void CSprite::CentreTextX(int stripWidth)
{
    // Relies on the width from the last SetText, so centring must be repeated when the text
    // changes.
    textRect.x = static_cast<float>(stripWidth / 2) - textRect.width * 0.5f;
}

void CSprite::CentreTextOnSprite()
{
    textRect.x = CentreX() - textRect.width * 0.5f;
    textRect.y = CentreY() - textRect.height * 0.5f;
}

void CSprite::SetFont(float sizePx, int style)
{
    font.reset();
    // The label is not measured again here. Set the font before the text, as SetTooltip does, or
    // centring and the box use the old size.
    font = std::make_unique<platform::CFont>(fontName, sizePx, style);
}

void CSprite::SetTextColour(platform::Argb argb)
{
    if (textBrush) {
        textBrush->SetColour(argb);
    } else {
        textBrush = std::make_unique<platform::CBrush>(argb);
    }
}

void CSprite::SetBoxColours(platform::Argb fill, platform::Argb border)
{
    if (boxBrush) {
        boxBrush->SetColour(fill);
    } else {
        boxBrush = std::make_unique<platform::CBrush>(fill);
    }
    if (boxPen) {
        boxPen->SetColour(border);
    } else {
        boxPen = std::make_unique<platform::CPen>(border, 1.0f);
    }
}

void CSprite::SetTooltip(std::wstring_view s, float sizePx)
{
    SetFont(sizePx, platform::FontStyleRegular);
    SetTextColour(platform::kOpaqueBlack);
    SetText(s);
    SetBoxColours(kTooltipFill, platform::kOpaqueBlack);
}

void CSprite::DrawText()
{
    if (target == nullptr || !font || !textBrush) {
        return;
    }
    if (!layout) {
        layout = std::make_unique<platform::CTextLayout>();
    }
    // Laid out afresh on each draw, because the font may have changed since SetText.
    layout->Set(text, *font, 0);
    // The box normally has the measured size, so the text is drawn as measured. A screen that
    // narrows the box gets the text wrapped to it instead.
    if (textRect.width > 0 && textRect.width < layout->Width()) {
        if (!wrappedLayout) {
            wrappedLayout = std::make_unique<platform::CTextLayout>();
        }
        wrappedLayout->Set(text, *font, textRect.width);
        target->DrawLayout(*wrappedLayout, textRect, *textBrush);
        return;
    }
    target->DrawLayout(*layout, textRect, *textBrush);
}

void CSprite::DrawTextAt(float textX, float textY)
{
    const float savedX = textRect.x;
    const float savedY = textRect.y;
    textRect.x = textX;
    textRect.y = textY;
    DrawText();
    textRect.x = savedX;
    textRect.y = savedY;
}

// Has to be called before DrawText, or the fill covers the label. Text of 50x20 at (100, 40) gets
// a box of 58x22 at (96, 39).
void CSprite::DrawTextBox()
{
    if (target == nullptr) {
        return;
    }
    // The box stands a little away from its text on every side.
    const float left = textRect.x - kBoxPaddingX, top = textRect.y - kBoxPaddingY;
    const float boxWidth = textRect.width + 2 * kBoxPaddingX;
    const float boxHeight = textRect.height + 2 * kBoxPaddingY;
    if (boxBrush) {
        target->FillRectangle(*boxBrush, left, top, boxWidth, boxHeight);
    }
    // The border comes after the fill so that the fill does not paint over its inner half.
    if (boxPen) {
        target->DrawRectangle(*boxPen, left, top, boxWidth, boxHeight);
    }
}

void CSprite::ShowFps()
{
    // Only sets the label, which still has to be drawn. The timer ticks in Animate, so the rate is
    // that of this sprite's Animate calls.
    SetTextFloat(timer.TicksPerSecond(), 4);
}
