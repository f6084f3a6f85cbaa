#include <gtest/gtest.h>

#include "data_folder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/text_encoding.h"

// The games' pictures show their objects where the games put their hit boxes and labels: the
// blocks' label plates, the piano's keys and the hit area that names them.
namespace {

using platform::CPicture;

// Both picture sets: the first one and the calm one of the option "gfx2".
class GamePictures : public InDataFolder, public testing::WithParamInterface<const char*> {
protected:
    // The program path of a game picture in the set under test.
    static std::wstring Gfx(const std::wstring& path)
    {
        return platform::AnsiToWide(GetParam()) + L"\\" + path;
    }
    static std::string GfxFile(const std::string& path) { return GetParam() + ("/" + path); }
};

std::unique_ptr<CPicture> Load(const std::wstring& path)
{
    auto picture = CPicture::Load(path);
    EXPECT_FALSE(picture->IsEmpty()) << platform::ToUtf8(path) << " does not load";
    return picture;
}

platform::Argb PixelAt(const CPicture& picture, int x, int y)
{
    platform::Argb argb = 0;
    picture.GetPixel(x, y, argb);
    return argb;
}

int LightAt(const CPicture& picture, int x, int y)
{
    const platform::Argb argb = PixelAt(picture, x, y);
    return static_cast<int>((((argb >> 16) & 0xff) * 3 + ((argb >> 8) & 0xff) * 6 + (argb & 0xff)) /
                            10);
}

// Every block's 45 x 25 label box lies on a light plate, so that the black label reads: its
// corners and its middle are light in both pile pictures.
TEST_P(GamePictures, EveryBlockLabelBoxLiesOnALightPlate)
{
    const int letters[9][2] = {{230, 175}, {295, 157}, {364, 152}, {211, 223}, {284, 217},
                               {354, 207}, {201, 283}, {270, 283}, {337, 273}};
    const int numbers[9][2] = {{509, 151}, {573, 158}, {638, 172}, {521, 207}, {591, 217},
                               {656, 225}, {539, 255}, {596, 283}, {656, 288}};
    for (const bool levelOne : {false, true}) {
        const std::wstring path =
            levelOne ? Gfx(L"blocks\\background1.jpg") : Gfx(L"blocks\\background0.jpg");
        const auto picture = Load(path);
        ASSERT_EQ(picture->Width(), 800);
        ASSERT_EQ(picture->Height(), 600);
        for (int i = 0; i < (levelOne ? 6 : 9); ++i) {
            for (const bool number : {false, true}) {
                const int x = (number ? numbers : letters)[i][0] - (levelOne && number ? 9 : 0);
                const int y = (number ? numbers : letters)[i][1] + (levelOne ? 30 : 0);
                for (const auto& [dx, dy] :
                     {std::pair{1, 1}, {43, 1}, {1, 23}, {43, 23}, {22, 12}}) {
                    EXPECT_GE(LightAt(*picture, x + dx, y + dy), 200)
                        << platform::ToUtf8(path) << (number ? " number " : " letter ") << i
                        << " at (" << x + dx << ", " << y + dy << ")";
                }
            }
        }
    }
}

// The fourteen white keys, 46.5 pixels wide from x 104.5, from y 260 down to 410.
double KeyLeft(int k)
{
    return 104.5 + 46.5 * k;
}
constexpr int kKeyX[14] = {100, 145, 190, 240, 285, 330, 380, 425, 470, 510, 550, 580, 625, 665};

TEST_P(GamePictures, ThePianoHitAreaNamesEachKeyAndNothingBesideIt)
{
    const auto hitArea = Load(Gfx(L"piano\\hitarea.png"));
    const auto keyAt = [&](double x, int y) {
        return static_cast<int>(PixelAt(*hitArea, static_cast<int>(x), y) & 0xff);
    };
    for (int k = 0; k < 14; ++k) {
        const double centre = KeyLeft(k) + 23.25;
        // Below the black keys, under the note name, and between the black keys at the top.
        for (const int y : {275, 350, 398}) {
            EXPECT_EQ(keyAt(centre, y), k) << "key " << k << " at y " << y;
        }
        EXPECT_GT(keyAt(KeyLeft(k), 398), 13) << "the line left of key " << k;
        EXPECT_GT(keyAt(centre, 250), 13) << "above key " << k;
        EXPECT_GT(keyAt(centre, 420), 13) << "below key " << k;
    }
    // A black key (between F and G, key 0 and 1) belongs to no white key.
    EXPECT_GT(keyAt(KeyLeft(1), 290), 13);
    EXPECT_GT(keyAt(KeyLeft(1) + 8, 290), 13);
}

// A lit key's picture stands at its place and is centred on its key: the show-correct ring is
// centred on the picture, the keyboard navigator moves the pointer to its centre.
TEST_P(GamePictures, EachLitKeyIsCentredOnItsKey)
{
    const auto hitArea = Load(Gfx(L"piano\\hitarea.png"));
    for (int k = 0; k < 14; ++k) {
        const std::wstring path =
            Gfx(L"piano\\key") + std::wstring(k < 10 ? L"0" : L"") + std::to_wstring(k) + L".png";
        const auto key = Load(path);
        const double centre = kKeyX[k] + key->Width() / 2.0;
        EXPECT_NEAR(centre, KeyLeft(k) + 23.25, 1.0) << platform::ToUtf8(path);
        EXPECT_EQ(PixelAt(*hitArea, static_cast<int>(centre), 260 + key->Height() / 2) & 0xff,
                  static_cast<platform::Argb>(k))
            << platform::ToUtf8(path) << ": the picture's centre is on its key";
        // Lit where the key is (the picture's top at y 260), clear beside it.
        const int y = 390 - 260;
        EXPECT_GT(PixelAt(*key, static_cast<int>(KeyLeft(k) + 23.25) - kKeyX[k], y) >> 24, 200u)
            << platform::ToUtf8(path);
        EXPECT_EQ(PixelAt(*key, 0, y) >> 24, 0u) << platform::ToUtf8(path);
    }
}

// Each lamp fills the hit box the game gives it (5, 25, 95 x 110) in both looks, and the four
// props stand in a row from x 20, 30 px apart, on the ground above the panel.
TEST_P(GamePictures, LampsFillTheirHitBoxAndThePropsFitTheirRow)
{
    for (int i = 0; i < 8; ++i) {
        for (const wchar_t* look : {L"a", L"b"}) {
            const std::wstring path = Gfx(L"china\\lamp0") + std::to_wstring(i) + look + L".png";
            const auto lamp = Load(path);
            EXPECT_GE(lamp->Width(), 100) << platform::ToUtf8(path);
            EXPECT_GE(lamp->Height(), 135) << platform::ToUtf8(path);
            for (const auto& [x, y] : {std::pair{52, 50}, {52, 80}, {25, 75}, {80, 75}}) {
                EXPECT_GT(PixelAt(*lamp, x, y) >> 24, 200u)
                    << platform::ToUtf8(path) << " at (" << x << ", " << y << ")";
            }
        }
    }
    int x = 20;
    for (int k = 0; k < 4; ++k) {
        const auto prop = Load(Gfx(L"china\\prop0") + std::to_wstring(k) + L".png");
        EXPECT_LE(370 + prop->Height(), 564) << "prop " << k;
        x += prop->Width() + 30;
    }
    EXPECT_LE(x - 30, 792) << "the last prop ends inside the frame";
    EXPECT_GE(Load(Gfx(L"china\\line.png"))->Height(), 190) << "the cord reaches the top";
}

// A fish is clicked on its picture's rectangle, so every frame of a fish, and its lit look, has
// the same size, and the body covers the middle of it in every frame.
TEST_P(GamePictures, EveryFishFrameHasOneSizeWithTheBodyInTheMiddle)
{
    const auto first = Load(Gfx(L"sea\\fish\\normal\\fish00.png"));
    for (int i = 0; i < 10; ++i) {
        for (int f = 0; f < 4; ++f) {
            for (const wchar_t* look : {L"normal", L"lit"}) {
                const std::wstring path = Gfx(L"sea\\fish\\") + look + L"\\fish" +
                                          std::to_wstring(i) + std::to_wstring(f) + L".png";
                const auto fish = Load(path);
                EXPECT_EQ(fish->Width(), first->Width()) << platform::ToUtf8(path);
                EXPECT_EQ(fish->Height(), first->Height()) << platform::ToUtf8(path);
                EXPECT_GT(PixelAt(*fish, fish->Width() / 2, fish->Height() / 2) >> 24, 200u)
                    << platform::ToUtf8(path);
            }
        }
    }
}

// The musicians sit 141 px apart: each frame of each one fits its seat, all frames of a
// musician have one size, and each has a resting frame and at least one of playing.
TEST_P(GamePictures, EachMusicianFitsItsSeatInEveryFrame)
{
    for (int k = 1; k <= 9; ++k) {
        std::vector<std::unique_ptr<CPicture>> frames;
        for (const char frame : std::string("abcdefgh")) {
            const std::string name = std::to_string(k) + frame + ".png";
            if (!std::filesystem::exists(GfxFile("orchestra/" + name))) break;
            frames.push_back(Load(Gfx(platform::AnsiToWide("orchestra\\" + name))));
        }
        ASSERT_GE(frames.size(), 2u) << "musician " << k;
        for (const auto& frame : frames) {
            EXPECT_LE(frame->Width(), 141) << "musician " << k;
            EXPECT_LE(frame->Height(), 210) << "musician " << k;
            EXPECT_EQ(frame->Width(), frames[0]->Width()) << "musician " << k;
        }
    }
}

// The animals stand at fixed places: no two pictures overlap there, none reaches under the
// panel, and each has the frames its timing names.
TEST_P(GamePictures, TheAnimalsDoNotOverlapAtTheirPlaces)
{
    const struct {
        const char* name;
        int x, y, frames;
    } animals[] = {{"parrot", 100, 55, 2},   {"buffalo", 335, 80, 2}, {"elephant", 550, 35, 3},
                   {"lion", 100, 205, 2},    {"zebra", 330, 190, 5},  {"monkey", 585, 230, 2},
                   {"flamingo", 90, 315, 2}, {"wasp", 305, 350, 2},   {"snake", 565, 345, 2},
                   {"frog", 185, 490, 2}};
    std::vector<platform::SRect> boxes;
    for (const auto& animal : animals) {
        int frames = 0, width = 0, height = 0;
        for (; frames < 10; ++frames) {
            const std::string name = animal.name + std::to_string(frames) + ".png";
            if (!std::filesystem::exists(GfxFile("safari/" + name))) break;
            const auto picture = Load(Gfx(platform::AnsiToWide("safari\\" + name)));
            width = std::max(width, picture->Width());
            height = std::max(height, picture->Height());
        }
        EXPECT_GE(frames, animal.frames) << animal.name;
        EXPECT_LE(animal.y + height, 564) << animal.name;
        boxes.push_back({animal.x, animal.y, animal.x + width, animal.y + height});
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const platform::SRect& a = boxes[i];
            const platform::SRect& b = boxes[j];
            const bool apart =
                a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
            EXPECT_TRUE(apart) << animals[i].name << " and " << animals[j].name;
        }
    }
}

// The glyph tiles fit the wall's places (about 120 x 73 apart) and the answer slots (80 x 70);
// the garments of a row fit the shop window; the curtain closes the window and opens clear.
TEST_P(GamePictures, TilesGarmentsAndTheCurtainFitTheirPlaces)
{
    for (int g = 0; g <= 10; ++g) {
        const std::wstring name =
            Gfx(L"egypt\\glyph") + std::wstring(g < 10 ? L"0" : L"") + std::to_wstring(g);
        for (const wchar_t* look : {L"a.png", L"b.png"}) {
            const auto tile = Load(name + look);
            EXPECT_LE(tile->Width(), 80) << platform::ToUtf8(name + look);
            EXPECT_LE(tile->Height(), 70) << platform::ToUtf8(name + look);
        }
    }
    int right = 175;
    for (int i = 0; i < 5; ++i) {
        right += Load(Gfx(L"shop\\color0") + std::to_wstring(i) + L"a.png")->Width() + 10;
    }
    EXPECT_LE(right - 10, 650) << "the first row ends inside the window";
    const auto closed = Load(Gfx(L"shop\\curtain0.png"));
    EXPECT_EQ(PixelAt(*closed, closed->Width() / 2, closed->Height() / 2) >> 24, 255u);
    int last = 0;
    while (std::filesystem::exists(GfxFile("shop/curtain" + std::to_string(last + 1) + ".png")))
        ++last;
    ASSERT_GE(last, 1) << "the curtain opens over frames";
    const auto open = Load(Gfx(L"shop\\curtain") + std::to_wstring(last) + L".png");
    EXPECT_EQ(PixelAt(*open, open->Width() / 2, open->Height() / 2) >> 24, 0u);
}

std::string SetName(const testing::TestParamInfo<const char*>& set)
{
    return set.param;
}
INSTANTIATE_TEST_SUITE_P(BothSets, GamePictures, testing::Values("gfx", "gfx2"), SetName);

}  // namespace
