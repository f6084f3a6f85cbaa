#include "screens/select_game.h"

#include "platform/key_map.h"
#include "platform/services.h"
#include "profiles/profile.h"
#include "profiles/text_ids.h"

namespace {

namespace vk = platform::vk;

constexpr platform::Argb kBackground = 0xff4069b0;
constexpr unsigned int kTextSwitchOffQuestion = 15;
constexpr float kScale = 0.8f;
constexpr unsigned int kOn = 0, kOff = 1, kOnHovered = 2;

}  // namespace

CSelectGame::CSelectGame()
{
    screenId = SCREEN_SELECTGAME;
}

CSelectGame::~CSelectGame()
{
    // The choice is written when the screen is left; the days a game switched on was given
    // go out with the next save of the record.
    if (profile) {
        profile->Save(false, true, false);
    }
}

int CSelectGame::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                      platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    stopButton.AddFrame(L"gfx\\buttons\\stop.png", backGraphics, true, 0);
    stopButton.SetPosition(10, 20);
    stopButton.SetOutlineMargin(5);
    stopButton.SetOutlineColour(platform::kOpaqueWhite);

    // The games in a 3 x 3 grid, at 80 % of the day menu's size.
    float x = 150, y = 80;
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        CSprite& button = gameButtons[static_cast<size_t>(gid)];
        const std::wstring base = L"gfx\\menu\\game0" + std::to_wstring(gid);
        for (const wchar_t* frame : {L"a.png", L"b.png", L"c.png"}) {
            // Drawn smaller than their pictures: kept as pictures for scaling.
            button.AddFrame(base + frame, backGraphics, false, 0);
        }
        button.SetSize(button.width * kScale, button.height * kScale);
        button.SetPosition(x, y);
        x += button.width + 40;
        if (gid % 3 == 0) {
            x = 150;
            y += button.height + 10;
        }
    }
    answerNavigator.SetWindow(window);
    answerNavigator.Clear();
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        answerNavigator.Add(&gameButtons[static_cast<size_t>(gid)]);
    }
    answerNavigator.Add(&stopButton);
    PlayIntroClip(SCREEN_SELECTGAME);
    ChooseFrames();
    nextScreen = SCREEN_STAY;
    return 1;
}

int CSelectGame::Update()
{
    CGameBase::Update();
    ChooseFrames();
    return nextScreen;
}

void CSelectGame::ChooseFrames()
{
    // Each game shows whether it is on, and lights up under the pointer.
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        CSprite& button = gameButtons[static_cast<size_t>(gid)];
        button.SetFrame(profile->options.gameEnabled[gid] ? (button.hovered ? kOnHovered : kOn)
                                                          : kOff);
    }
}

int CSelectGame::Draw()
{
    backGraphics->Clear(kBackground);
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        gameButtons[static_cast<size_t>(gid)].Draw();
    }
    stopButton.Draw();
    stopButton.DrawHoverOutline();
    Present();
    return 1;
}

int CSelectGame::OnMouseMove(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    platform::Cursor().SetShape(platform::CursorShape::Arrow);
    stopButton.hovered = 0;
    for (CSprite& button : gameButtons) button.hovered = 0;
    bool found = stopButton.HitTest(x, y);
    for (int gid = training::kFirstGame; gid <= training::kLastGame && !found; ++gid) {
        found = gameButtons[static_cast<size_t>(gid)].HitTest(x, y);
    }
    if (found) {
        platform::Cursor().SetShape(platform::CursorShape::Hand);
    }
    return 1;
}

int CSelectGame::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    if (stopButton.Contains(x, y)) {
        nextScreen = SCREEN_SETTINGS;
        return 1;
    }
    int gid = training::kFirstGame;
    while (gid <= training::kLastGame && !gameButtons[static_cast<size_t>(gid)].Contains(x, y)) {
        ++gid;
    }
    if (gid > training::kLastGame) {
        return 1;
    }
    int& enabled = profile->options.gameEnabled[gid];
    // Switching a game off is asked first; switching it on never is.
    if (enabled && platform::MessageBox().Show(
                       profile->options.GetText(kTextSwitchOffQuestion),
                       profile->options.GetText(kTextCaption), platform::MessageBoxButtons::YesNo,
                       platform::MessageBoxIcon::Question) != platform::MessageBoxAnswer::Yes) {
        return 1;
    }
    enabled = enabled ? 0 : 1;
    // A game switched on joins the schedule at the others' day count, with no days to catch up.
    if (enabled) {
        profile->gameDays[gid] = profile->MaxGameDays();
    }
    return 1;
}

int CSelectGame::OnKeyDown(int virtualKey, int, platform::LParam)
{
    if (virtualKey == vk::Escape) {
        nextScreen = SCREEN_SETTINGS;
    } else if (virtualKey == vk::Space) {
        answerNavigator.Next();
    } else if (virtualKey == vk::Return) {
        answerNavigator.Press();
    }
    return 1;
}
