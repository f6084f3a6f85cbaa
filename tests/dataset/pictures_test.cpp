#include <gtest/gtest.h>

#include "data_folder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "media/file_list.h"
#include "media/frame_message_box.h"
#include "platform/graphics.h"
#include "platform/text_encoding.h"

// The shared pictures fit the places the screens put them: buttons inside the frame and clear
// of their neighbours, the frame open over the game and solid under its panel, animations
// with their frames in name order, and the program icon readable.
namespace {

namespace fs = std::filesystem;
using platform::CPicture;

class SharedPictures : public InDataFolder {};

std::unique_ptr<CPicture> Load(const std::wstring& path)
{
    auto picture = CPicture::Load(path);
    EXPECT_FALSE(picture->IsEmpty()) << platform::ToUtf8(path) << " does not load";
    return picture;
}

int AlphaAt(const CPicture& picture, int x, int y)
{
    platform::Argb argb = 0;
    return picture.GetPixel(x, y, argb) ? static_cast<int>(argb >> 24) : -1;
}

// Luminance of a pixel, 0..255.
int LightAt(const CPicture& picture, int x, int y)
{
    platform::Argb argb = 0;
    picture.GetPixel(x, y, argb);
    return static_cast<int>((((argb >> 16) & 0xff) * 3 + ((argb >> 8) & 0xff) * 6 + (argb & 0xff)) /
                            10);
}

struct SSize {
    int width = 0, height = 0;
};

SSize SizeOf(const std::wstring& path)
{
    const auto picture = Load(path);
    return {picture->Width(), picture->Height()};
}

// Where a screen puts a picture and the box it must stay inside there.
struct SPlacement {
    const wchar_t* path;
    int x, y;           // top-left corner as the screen places it
    int right, bottom;  // the sprite must end at or before these
    const char* reason;
};

TEST_F(SharedPictures, EachPictureFitsWhereTheScreensPutIt)
{
    const SPlacement placements[] = {
        {L"gfx\\buttons\\stop.png", 10, 10, 75, 80,
         "left of the statistics header text at x 75; clear of the settings' second row"},
        {L"gfx\\buttons\\startbutton0.png", 10, 511, 90, 600,
         "left of the score stone at x 90, on the screen"},
        {L"gfx\\buttons\\startbutton1.png", 10, 511, 90, 600, "both frames alike"},
        {L"gfx\\interface\\fwdir.png", 720, 580, 760, 600, "left of the help button at x 760"},
        {L"gfx\\interface\\bwdir.png", 720, 580, 760, 600, "both directions alike"},
        {L"gfx\\buttons\\helpsmall.png", 760, 570, 800, 600, "in the bottom right corner"},
    };
    for (const SPlacement& p : placements) {
        const SSize size = SizeOf(p.path);
        EXPECT_LE(p.x + size.width, p.right) << platform::ToUtf8(p.path) << ": " << p.reason;
        EXPECT_LE(p.y + size.height, p.bottom) << platform::ToUtf8(p.path) << ": " << p.reason;
    }
    // The score stone is centred on y 586 and must not reach the longest row of round lights.
    const SSize stone = SizeOf(L"gfx\\interface\\scorestone.png");
    const SSize light = SizeOf(L"gfx\\interface\\roundled0.png");
    const int tenRounds = 10;
    const int lightsStart = 400 - (light.width * tenRounds + 10 * tenRounds) / 2;
    EXPECT_LE(586 + stone.height / 2, 600);
    EXPECT_LE(90 + stone.width, lightsStart);
}

TEST_F(SharedPictures, QuestionPicturesFitTheLayoutOfTheDrawnBox)
{
    using Box = CFrameMessageBox;
    const SSize panel = SizeOf(L"gfx\\msgbox\\panel.png");
    EXPECT_EQ(panel.width, Box::kPanelWidth);
    EXPECT_EQ(panel.height, Box::kPanelHeight);
    for (const wchar_t* path : {L"gfx\\msgbox\\button0.png", L"gfx\\msgbox\\button1.png"}) {
        const SSize button = SizeOf(path);
        EXPECT_EQ(button.width, Box::kButtonWidth) << platform::ToUtf8(path);
        EXPECT_EQ(button.height, Box::kButtonHeight) << platform::ToUtf8(path);
        EXPECT_LE(Box::kButtonY + button.height, Box::kPanelY + Box::kPanelHeight - 10)
            << "the buttons stand on the panel, above its shadow";
    }
    // The icons stand left of the message's sheet (from x 100 of the panel).
    for (const wchar_t* name : {L"question", L"information", L"warning", L"error"}) {
        const std::wstring path = std::wstring(L"gfx\\msgbox\\") + name + L".png";
        EXPECT_LE(24 + SizeOf(path).width, 100) << platform::ToUtf8(path);
    }
    // The window tests see the panel by a pixel at the sheet's right end, where no text
    // reaches (frame 608, 290): it must be far lighter than any screen dimmed under the box.
    const auto picture = Load(L"gfx\\msgbox\\panel.png");
    EXPECT_GE(LightAt(*picture, 608 - Box::kPanelX, 290 - Box::kPanelY), 232);
}

TEST_F(SharedPictures, SettingsButtonsStandInTheirGridWithoutTouching)
{
    // Fourteen buttons 80 pixels apart, each with a hover outline 5 pixels outside it; the
    // second row at y 90 and the tooltips at y 170 below it.
    const wchar_t* names[] = {L"stop",        L"stat",         L"results",     L"menumusic",
                              L"intromusic",  L"rewardspeech", L"readyspeech", L"usestop",
                              L"showcorrect", L"pianohelp",    L"showscore",   L"selgame",
                              L"about",       L"reset"};
    for (int k = 0; k < 14; ++k) {
        const std::wstring path = std::wstring(L"gfx\\buttons\\") + names[k] + L".png";
        const SSize size = SizeOf(path);
        const int y = k <= 9 ? 10 : 90;
        EXPECT_LE(size.width + 2 * 5, 80) << platform::ToUtf8(path);
        EXPECT_LE(y + size.height + 5, k <= 9 ? 90 - 5 : 170) << platform::ToUtf8(path);
    }
}

TEST_F(SharedPictures, StatisticsHeaderButtonsDoNotOverlap)
{
    const SSize save = SizeOf(L"gfx\\buttons\\save.png");
    const SSize print = SizeOf(L"gfx\\buttons\\print.png");
    const SSize week = SizeOf(L"gfx\\buttons\\weekbtn0.png");
    const SSize type = SizeOf(L"gfx\\buttons\\stattype0.png");
    EXPECT_EQ(save.width, print.width) << "the print button is placed by the save button's width";
    const int printX = 800 - 2 * save.width - 20;
    const int weeksEnd = 428 + 6 * (week.width + 5) - 5;
    const int typesEnd = 428 + 2 * type.width + 5;
    EXPECT_LE(weeksEnd, printX) << "six week buttons from x 428";
    EXPECT_LE(typesEnd, printX) << "two type buttons from x 428";
    EXPECT_LE(5 + type.height, 30) << "the type buttons stand above the week buttons at y 30";
    // The header's rule lies 34 pixels below the stop button: under the legend (text at y 83)
    // and above the charts' captions (from y 108).
    const int rule = 10 + SizeOf(L"gfx\\buttons\\stop.png").height + 34;
    EXPECT_GE(rule, 100);
    EXPECT_LE(rule, 108);
    const SSize chosenWeek = SizeOf(L"gfx\\buttons\\weekbtn1.png");
    const SSize chosenType = SizeOf(L"gfx\\buttons\\stattype1.png");
    EXPECT_EQ(week.width, chosenWeek.width);
    EXPECT_EQ(week.height, chosenWeek.height);
    EXPECT_EQ(type.width, chosenType.width);
    EXPECT_EQ(type.height, chosenType.height);
}

TEST_F(SharedPictures, EveryGameFrameIsOpenOverTheGameAndSolidUnderThePanel)
{
    for (int gid = 1; gid <= 9; ++gid) {
        const std::wstring path = L"gfx\\interface\\border" + std::to_wstring(gid) + L".png";
        const std::string shown = platform::ToUtf8(path);
        const auto border = Load(path);
        ASSERT_EQ(border->Width(), 800) << shown;
        ASSERT_EQ(border->Height(), 600) << shown;
        // The game picture shows through everywhere but a thin edge, the panel and the raised
        // corner of the start button.
        int covered = 0;
        std::string first;
        for (int y = 30; y <= 540; y += 30) {
            for (int x = 30; x <= 770; x += 20) {
                const bool startCorner = x < 100 && y > 490;
                if (startCorner || AlphaAt(*border, x, y) == 0) continue;
                if (covered++ == 0) first = std::to_string(x) + "," + std::to_string(y);
            }
        }
        EXPECT_EQ(covered, 0) << shown << " covers the game, first at " << first;
        // Every part of the interface sits on the panel, not on the game picture.
        const struct {
            int x, y;
            const char* part;
        } parts[] = {
            {46, 546, "start button"}, {128, 586, "score stone"},    {316, 586, "first light"},
            {484, 586, "tenth light"}, {738, 590, "direction sign"}, {774, 584, "help"},
            {5, 300, "left edge"},     {795, 300, "right edge"},     {400, 3, "top edge"}};
        for (const auto& part : parts) {
            EXPECT_EQ(AlphaAt(*border, part.x, part.y), 255) << shown << ": " << part.part;
        }
    }
}

TEST_F(SharedPictures, RoundLightsHaveThreeFramesInOrderThatFitTheirHitArea)
{
    CFileList frames;
    frames.List(L"gfx\\interface\\roundled*.png");
    ASSERT_EQ(frames.Count(), 3) << "to come, current, played";
    for (int i = 0; i < frames.Count(); ++i) {
        EXPECT_EQ(frames.GetName(i), L"roundled" + std::to_wstring(i) + L".png");
    }
    const auto toCome = Load(frames.Get(0));
    const auto current = Load(frames.Get(1));
    const auto played = Load(frames.Get(2));
    for (const auto* frame : {current.get(), played.get()}) {
        EXPECT_EQ(frame->Width(), toCome->Width());
        EXPECT_EQ(frame->Height(), toCome->Height());
    }
    // The row of the longest game (ten rounds, 10 pixels apart) lies within the 170 x 10 hit
    // area that shows its tooltip, and on the screen from y 581.
    EXPECT_LE(toCome->Width() * 10 + 10 * 10, 170);
    EXPECT_LE(toCome->Height(), 10);
    // The current round shines brighter than the rounds to come.
    const int cx = toCome->Width() / 2, cy = toCome->Height() * 2 / 3;
    EXPECT_GT(LightAt(*current, cx, cy), LightAt(*toCome, cx, cy) + 40);
    EXPECT_NE(LightAt(*played, cx, cy), LightAt(*toCome, cx, cy));
}

TEST_F(SharedPictures, AnimationsHaveFramesInNameOrderThatDiffer)
{
    const struct {
        const wchar_t* pattern;
        const wchar_t* stem;
    } animations[] = {{L"gfx\\interface\\showcorrect*.png", L"showcorrect"},
                      {L"gfx\\buttons\\startbutton*.png", L"startbutton"}};
    for (const auto& animation : animations) {
        CFileList frames;
        frames.List(animation.pattern);
        ASSERT_GE(frames.Count(), 2) << platform::ToUtf8(animation.pattern);
        std::vector<std::unique_ptr<CPicture>> pictures;
        for (int i = 0; i < frames.Count(); ++i) {
            EXPECT_EQ(frames.GetName(i), animation.stem + std::to_wstring(i) + L".png");
            pictures.push_back(Load(frames.Get(i)));
            EXPECT_EQ(pictures.back()->Width(), pictures[0]->Width());
            EXPECT_EQ(pictures.back()->Height(), pictures[0]->Height());
        }
        // Two neighbouring frames that were the same picture would show no movement.
        for (size_t i = 1; i < pictures.size(); ++i) {
            bool differs = false;
            for (int y = 0; y < pictures[i]->Height() && !differs; y += 2) {
                for (int x = 0; x < pictures[i]->Width() && !differs; x += 2) {
                    platform::Argb a = 0, b = 0;
                    pictures[i]->GetPixel(x, y, a);
                    pictures[i - 1]->GetPixel(x, y, b);
                    differs = a != b;
                }
            }
            EXPECT_TRUE(differs) << platform::ToUtf8(frames.Get(static_cast<int>(i)));
        }
    }
}

TEST_F(SharedPictures, ShapesAreTransparentAroundThemAndSolidInside)
{
    const wchar_t* shapes[] = {
        L"gfx\\buttons\\stop.png",         L"gfx\\buttons\\startbutton0.png",
        L"gfx\\buttons\\helpsmall.png",    L"gfx\\buttons\\options.png",
        L"gfx\\buttons\\stat.png",         L"gfx\\buttons\\reset.png",
        L"gfx\\buttons\\save.png",         L"gfx\\buttons\\print.png",
        L"gfx\\buttons\\weekbtn0.png",     L"gfx\\buttons\\stattype1.png",
        L"gfx\\interface\\scorestone.png", L"gfx\\interface\\fwdir.png",
        L"gfx\\splash\\english.png",       L"gfx\\splash\\swedish.png",
    };
    for (const wchar_t* path : shapes) {
        const auto picture = Load(path);
        const int w = picture->Width(), h = picture->Height();
        const std::string shown = platform::ToUtf8(path);
        EXPECT_EQ(AlphaAt(*picture, 0, 0), 0) << shown << " has a square corner";
        EXPECT_EQ(AlphaAt(*picture, w - 1, 0), 0) << shown << " has a square corner";
        EXPECT_EQ(AlphaAt(*picture, w / 2, h / 2), 255) << shown << " is not solid inside";
    }
    // The show-correct ring is clear in the middle, so the expected object shows through it.
    const auto ring = Load(L"gfx\\interface\\showcorrect0.png");
    EXPECT_EQ(AlphaAt(*ring, ring->Width() / 2, ring->Height() / 2), 0);
    bool solidRing = false;
    for (int x = 0; x < ring->Width() / 2; ++x) {
        solidRing = solidRing || AlphaAt(*ring, x, ring->Height() / 2) == 255;
    }
    EXPECT_TRUE(solidRing);
}

TEST_F(SharedPictures, SplashPicturesFitTheScreen)
{
    const auto background = Load(L"gfx\\splash\\background.jpg");
    EXPECT_EQ(background->Width(), 800);
    EXPECT_EQ(background->Height(), 600);
    for (const wchar_t* logo : {L"gfx\\splash\\english.png", L"gfx\\splash\\swedish.png"}) {
        const SSize size = SizeOf(logo);
        // Centred at y 35, clear of the copyright line at the bottom.
        EXPECT_LE(size.width, 800) << platform::ToUtf8(logo);
        EXPECT_LE(35 + size.height, 560) << platform::ToUtf8(logo);
    }
}

// Little-endian numbers of the icon directory and bitmaps; PNG headers are big-endian.
uint32_t Le(const std::string& bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

uint32_t Be(const std::string& bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

TEST_F(SharedPictures, ProgramIconIsAnIconFileWithA32PixelImageTheWindowCanUse)
{
    std::ifstream in("gfx/icons/app.ico", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(bytes.size(), 6u + 16u);
    EXPECT_EQ(Le(bytes, 0, 2), 0u) << "reserved";
    EXPECT_EQ(Le(bytes, 2, 2), 1u) << "type icon";
    const uint32_t count = Le(bytes, 4, 2);
    ASSERT_GE(bytes.size(), 6u + 16u * count);
    bool has32 = false, has16 = false;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = 6 + 16 * i;
        const int width =
            static_cast<uint8_t>(bytes[entry]) ? static_cast<uint8_t>(bytes[entry]) : 256;
        const int height =
            static_cast<uint8_t>(bytes[entry + 1]) ? static_cast<uint8_t>(bytes[entry + 1]) : 256;
        const uint32_t length = Le(bytes, entry + 8, 4), offset = Le(bytes, entry + 12, 4);
        ASSERT_LE(static_cast<size_t>(offset) + length, bytes.size()) << "image " << i;
        ASSERT_GE(length, 24u) << "image " << i;
        const std::string image = bytes.substr(offset, length);
        // Each image is PNG data or a bitmap whose header agrees with its entry (a bitmap
        // holds colours and mask, so twice the height).
        if (image.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
            EXPECT_EQ(static_cast<int>(Be(image, 16, 4)), width) << "image " << i;
            EXPECT_EQ(static_cast<int>(Be(image, 20, 4)), height) << "image " << i;
        } else {
            EXPECT_EQ(Le(image, 0, 4), 40u) << "image " << i << " is neither PNG nor a bitmap";
            EXPECT_EQ(static_cast<int>(Le(image, 4, 4)), width) << "image " << i;
            EXPECT_EQ(static_cast<int>(Le(image, 8, 4)), 2 * height) << "image " << i;
        }
        EXPECT_EQ(width, height) << "image " << i;
        has32 = has32 || width == 32;
        has16 = has16 || width == 16;
    }
    EXPECT_TRUE(has32) << "the window's large icon";
    EXPECT_TRUE(has16) << "the window's small icon";
    // The program sets its window icon through its own picture loader.
    const auto icon = CPicture::Load(L"gfx\\icons\\app.ico");
    EXPECT_FALSE(icon->IsEmpty()) << "the program's loader cannot read the icon";
}

}  // namespace
