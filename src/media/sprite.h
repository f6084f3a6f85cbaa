#pragma once

#include <memory>
#include <string>
#include <vector>

#include "media/timer.h"
#include "platform/graphics.h"

// The one visual object of the program: every picture and every piece of text on a screen is a
// sprite. It holds picture frames, a position and size, an optional hit box, simple motion
// (velocity, spin, growth, orbit), a timed frame animation, a hover outline and a text label
// with its own box. Screens own their sprites, call Animate once per frame for the moving ones
// and Draw (or the text operations) when they draw.
//
// Coordinates and sizes are in pixels of the 800x600 back picture.
class CSprite {
public:
    CSprite() = default;
    ~CSprite();
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;
    CSprite(CSprite&&) = default;
    CSprite& operator=(CSprite&&) = default;

    // Frames.
    bool AddFrame(std::wstring_view path, platform::CSurface* surface, bool cached,
                  unsigned int durationMs);
    bool AddFrames(std::wstring_view pattern, platform::CSurface* surface, bool cached,
                   unsigned int durationMs);
    void ShareFrames(const CSprite& other);
    void Release();
    platform::CPicture* GetFrameImage(unsigned int i) const;

    // Drawing and motion.
    void Draw();
    void DrawAt(float atX, float atY);
    // Draws frame i at (atX, atY), leaving the current frame and the position as they are: for
    // a sprite drawn several times a frame in different states (the round lights).
    void DrawFrameAt(unsigned int i, float atX, float atY);
    void Animate();
    void StartAnimation(bool loop, bool hideAtEnd, bool pingPong, bool rewind, int step,
                        float stopAfterSeconds);
    void StopAnimation();
    void Freeze();
    void Unfreeze();
    unsigned int GetFrame() const { return frameIndex; }
    void SetFrame(unsigned int i) { frameIndex = i; }
    bool IsLastFrame() const;
    void SetFrameDuration(unsigned int i, unsigned int ms);

    // Geometry.
    void SetPosition(float newX, float newY);
    void SetSize(float newWidth, float newHeight);
    void SetVelocity(float vx, float vy);
    void SetHitBox(float dx, float dy, float w, float h);
    float CentreX() const { return x + width * 0.5f; }
    float CentreY() const { return y + height * 0.5f; }
    bool Contains(int px, int py) const;
    bool HitTest(int px, int py);
    bool Overlaps(const CSprite& other, platform::SRect& overlap) const;
    void SetTarget(platform::CSurface* surface) { target = surface; }
    platform::CSurface* Target() const { return target; }

    // Outlines for hover marking.
    void SetOutlineMargin(int margin) { outlineMargin = margin; }
    void SetOutlineColour(platform::Argb argb);
    void SetOutlineWidth(int widthPx);
    void DrawHoverOutline();
    void DrawOutline(bool aroundHitBox);

    // Pixels of the current frame picture.
    bool GetPixel(int px, int py, platform::Argb& argb) const;
    void Stamp(CSprite& other);

    // The text label.
    void SetText(std::wstring_view s);
    // SetText, with the text cut and ended by an ellipsis where it would be wider than
    // maxWidth: the one rule for a name or caption that may not fit its box.
    void SetTextFitted(std::wstring_view s, float maxWidth);
    void SetTextNumber(int i);
    void SetTextUnsigned(unsigned int u);
    void SetTextFloat(double v, int digits);
    // The text SetTextFloat shows for a value: that many significant digits.
    static std::wstring FloatText(double v, int digits);
    void AppendText(std::wstring_view s);
    void AppendNumber(int i);
    std::wstring GetText() const { return text; }
    void SetTextPosition(float textX, float textY);
    void CentreTextX(int stripWidth);
    void CentreTextOnSprite();
    void SetFont(float sizePx, int style);
    void SetTextColour(platform::Argb argb);
    void SetBoxColours(platform::Argb fill, platform::Argb border);
    void SetTooltip(std::wstring_view s, float sizePx);
    void DrawText();
    void DrawTextAt(float textX, float textY);
    void DrawTextBox();
    void ShowFps();

    int visible = 1;
    int hovered = 0;
    int sharesFrames = 0;
    int useHitBox = 0;
    int tag = 0;
    std::wstring fileName;
    float x = 0, y = 0;
    float width = 0, height = 0;
    float imageWidth = 0, imageHeight = 0;
    float hitBoxX = 0, hitBoxY = 0, hitBoxWidth = 0, hitBoxHeight = 0;
    float velocityX = 0, velocityY = 0;
    float spinSpeed = 0;
    float growSpeed = 0;
    float orbitSpeed = 0;
    float orbitRadius = 0;
    float orbitAngle = 0;
    float orbitCentreX = 0, orbitCentreY = 0;
    platform::CSurface* target = nullptr;
    // Frame pictures are held by shared pointers so that a sprite sharing another's frames
    // stays valid when the owner is released first.
    std::vector<std::shared_ptr<platform::CPicture>> frames;
    std::vector<std::shared_ptr<platform::CCachedPicture>> cachedFrames;
    int frozen = 0;
    int animating = 0;
    int animStopped = 1;
    int animLoop = 0, animPingPong = 0, animRewind = 0, animHideAtEnd = 0;
    unsigned int frameIndex = 0;
    unsigned int nextFrameTimeMs = 0;
    float animStopAt = 0;
    int frameStep = 1;
    std::vector<unsigned int> frameDurations;
    std::unique_ptr<platform::CPen> outlinePen;
    std::unique_ptr<platform::CPen> boxPen;
    std::unique_ptr<platform::CMatrix> rotation;
    CTimer timer;
    float angle = 0;
    int outlineShape = 1;
    int outlineWidth = 4;
    int outlineMargin = 0;
    std::wstring text;
    std::unique_ptr<platform::CFont> font;
    std::unique_ptr<platform::CBrush> textBrush;
    std::unique_ptr<platform::CBrush> boxBrush;
    std::unique_ptr<platform::CStringFormat> stringFormat;
    platform::SRectF textRect;
    std::wstring fontName = L"Arial";

private:
    void MakeOutlinePen();
    void DrawOutlineRect(float left, float top, float w, float h);

    // The label laid out without wrapping (for measuring and for text that fits its box), and
    // wrapped to the box width when a screen has made the box narrower than the text. Both are
    // made on first use, so picture-only sprites carry no text layouts.
    std::unique_ptr<platform::CTextLayout> layout;
    std::unique_ptr<platform::CTextLayout> wrappedLayout;
};
