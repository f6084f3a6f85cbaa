/*
 * Shows the training games as a grid of buttons and leads to a game, the settings, the reward or
 * the end of the day. IsGamePlayable and IsRewardDue decide what is open; this code turns their
 * answers into frames, hover and clicks. A game's id is at once its screen number and its index in
 * gameButtons and gameDays. The mouse and key handlers write nextScreen, which Update returns.
 * rewardDue is worked out in Init alone, so later changes to the day counts show in the buttons
 * but not in the reward box.
 */
#include "screens/menu.h"

#include "platform/key_map.h"
#include "platform/services.h"
#include "profiles/profile.h"
#include "profiles/schedule.h"
#include "profiles/text_ids.h"

namespace {

namespace vk = platform::vk;

constexpr unsigned int kTextTrainingDay = 21;
constexpr unsigned int kTextEndDayQuestion = 90;
constexpr uint32_t kTitleMs = 6000;
// Frames of a game button.
constexpr unsigned int kAvailable = 0;
constexpr unsigned int kNotAvailable = 1;
constexpr unsigned int kHovered = 2;

}  // namespace

CMenu::CMenu()
{
    screenId = SCREEN_MENU;
}

int CMenu::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    introTrack.Open(L"sfx\\intro\\menu.mp3");
    background.AddFrame(L"gfx\\menu\\background.jpg", backGraphics, true, 0);
    background.SetPosition(0, 0);
    stopButton.AddFrame(L"gfx\\buttons\\stop.png", backGraphics, true, 0);
    stopButton.SetPosition(10, 10);
    optionsButton.AddFrame(L"gfx\\buttons\\options.png", backGraphics, true, 0);
    optionsButton.SetPosition(800 - optionsButton.width - 10, 10);
    rewardBox.AddFrame(L"gfx\\menu\\box.png", backGraphics, true, 700);
    rewardBox.SetPosition(800 - rewardBox.width - 10, 600 - rewardBox.height);

    // The games in a 3 x 3 grid.
    float x = 90, y = 30;
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        CSprite& button = gameButtons[static_cast<size_t>(gid)];
        const std::wstring base = L"gfx\\menu\\game0" + std::to_wstring(gid);
        // The load order makes the frame numbers: a.png becomes 0 (kAvailable), b.png 1
        // (kNotAvailable) and c.png 2 (kHovered).
        for (const wchar_t* frame : {L"a.png", L"b.png", L"c.png"}) {
            button.AddFrame(base + frame, backGraphics, true, 0);
        }
        button.SetPosition(x, y);
        button.SetTarget(backGraphics);
        button.SetTextColour(platform::kOpaqueBlack);
        // After SetPosition, because the label is placed from the button's own position.
        LabelGame(gid);
        x += button.width + 40;
        // Ids start at 1, so 3, 6 and 9 close a row and game 4 stands first in the second one.
        if (gid % 3 == 0) {
            x = 90;
            y += button.height + 10;
        }
    }
    systemDayLabel.SetTarget(backGraphics);
    systemDayLabel.SetTextColour(platform::kOpaqueBlack);
    // Outside the 800 x 600 picture until ChooseLooks centres it, which happens with the debug
    // overlay on.
    systemDayLabel.SetTextPosition(900, 700);
    dayTitle.SetTarget(backGraphics);
    dayTitle.SetFont(24, platform::FontStyleRegular);
    dayTitle.SetTextColour(platform::kOpaqueBlack);
    dayTitle.SetText(profile->options.GetText(kTextTrainingDay) +
                     std::to_wstring(profile->CurrentDay()));
    dayTitle.CentreTextX(800);
    dayTitle.textRect.y = 5;

    // Once the day's games are done the reward box waits, and the day can be ended with the
    // stop button.
    rewardDue = IsRewardDue(*profile) ? 1 : 0;
    // Has to come before the navigator is filled: the stop button joins it only if useStop is set
    // by then. The option is changed in the profile itself and is not put back here.
    if (rewardDue) {
        profile->options.useStop = 1;
    }
    answerNavigator.SetWindow(window);
    // Emptied first, so that another Init does not list the buttons twice.
    answerNavigator.Clear();
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        answerNavigator.Add(&gameButtons[static_cast<size_t>(gid)]);
    }
    if (rewardDue) answerNavigator.Add(&rewardBox);
    if (profile->options.useStop) answerNavigator.Add(&stopButton);

    // The menu music once per start of the profile.
    if (profile->options.menuMusic && profile->options.menuMusicPending) {
        introTrack.Play(0);
        profile->options.menuMusicPending = 0;
    }
    PlayIntroClip(SCREEN_MENU);
    // Each Init starts the six seconds anew while menuFirstShow is still set: whoever leaves after
    // two seconds and comes back sees the title for up to six more.
    titleUntil = Now() + kTitleMs;
    // Gives the first Draw the right frames even if no Update has run yet.
    ChooseLooks();
    return 1;
}

void CMenu::LabelGame(int gid)
{
    CSprite& button = gameButtons[static_cast<size_t>(gid)];
    button.SetText(L"Dag " + std::to_wstring(profile->gameDays[gid]));
    button.SetTextPosition(button.x, button.y - 5);
}

// False as well when there is no profile.
bool CMenu::TitleShown() const
{
    return profile && profile->menuFirstShow;
}

int CMenu::Update()
{
    CGameBase::Update();
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        gameButtons[static_cast<size_t>(gid)].Animate();
    }
    rewardBox.Animate();
    ChooseLooks();
    // The day title shows for the first six seconds after the profile was started.
    if (profile->menuFirstShow && Now() > titleUntil) {
        // The mark is kept in the profile, not in this screen, so the title stays away when the
        // menu is opened again.
        profile->menuFirstShow = 0;
    }
    return nextScreen;
}

void CMenu::ChooseLooks()
{
    // The buttons' looks follow the schedule and the pointer; the debug line the day.
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        CSprite& button = gameButtons[static_cast<size_t>(gid)];
        const bool playable = IsGamePlayable(*profile, gid);
        // Not playable outranks hovered: a game that closes while the pointer rests on it turns to
        // kNotAvailable at once.
        button.SetFrame(playable ? (button.hovered ? kHovered : kAvailable) : kNotAvailable);
    }
    if (debugOverlay) {
        const int day = profile->CurrentDay();
        std::wstring line = L"Systemdag " + std::to_wstring(day) + L" (";
        // Day 25 gives "Systemdag 25 ( SLUT )" and reads no date; for days 0 to 24 the day's own
        // entry in dayDates is put in the brackets.
        line += day >= training::kDays ? L" SLUT )" : profile->dayDates[day] + L")";
        systemDayLabel.SetText(line);
        systemDayLabel.CentreTextX(800);
        systemDayLabel.textRect.y = 10;
    }
}

int CMenu::Draw()
{
    background.Draw();
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        CSprite& button = gameButtons[static_cast<size_t>(gid)];
        button.Draw();
        if (debugOverlay) button.DrawText();
    }
    if (debugOverlay) {
        systemDayLabel.DrawText();
    }
    if (profile->options.useStop) stopButton.Draw();
    optionsButton.Draw();
    if (rewardDue) rewardBox.Draw();
    if (profile->menuFirstShow) dayTitle.DrawText();
    Present();
    return 1;
}

int CMenu::OnMouseMove(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    platform::Cursor().SetShape(platform::CursorShape::Arrow);
    // All hover marks are cleared first, because the search below stops at the first hit and the
    // sprites after it would keep an old mark.
    stopButton.hovered = 0;
    optionsButton.hovered = 0;
    for (CSprite& button : gameButtons) button.hovered = 0;
    // The first sprite under the pointer is hovered.
    bool found = (profile->options.useStop && stopButton.HitTest(x, y)) ||
                 optionsButton.HitTest(x, y) || (rewardDue && rewardBox.Contains(x, y));
    for (int gid = training::kFirstGame; gid <= training::kLastGame && !found; ++gid) {
        found =
            IsGamePlayable(*profile, gid) && gameButtons[static_cast<size_t>(gid)].HitTest(x, y);
    }
    if (found) {
        platform::Cursor().SetShape(platform::CursorShape::Hand);
    }
    return 1;
}

int CMenu::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    if (!ClickAllowed()) {
        return 0;
    }
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    // The stop button and the reward box answer under the same conditions as Draw shows them, so a
    // hidden one takes no click.
    if (profile->options.useStop && stopButton.Contains(x, y)) {
        QuitDay();
    } else if (optionsButton.Contains(x, y)) {
        nextScreen = SCREEN_SETTINGS;
    } else if (rewardDue && rewardBox.Contains(x, y)) {
        nextScreen = SCREEN_RESULTS;
    } else {
        for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
            // The enabled game under the pointer ends the search even when it is not playable; the
            // click then does nothing. Otherwise its id is the next screen.
            if (profile->options.gameEnabled[gid] &&
                gameButtons[static_cast<size_t>(gid)].Contains(x, y)) {
                if (IsGamePlayable(*profile, gid)) nextScreen = gid;
                break;
            }
        }
    }
    return 1;
}

int CMenu::OnKeyDown(int virtualKey, int, platform::LParam)
{
    // A key held down repeats its message; only the first one gets through until keyHeld is
    // cleared outside this method.
    if (keyHeld) {
        return 1;
    }
    keyHeld = 1;
    switch (virtualKey) {
        case vk::Escape:
            QuitDay();
            return 1;
        case vk::Space:
            answerNavigator.Next();
            return 1;
        case vk::Return:
            answerNavigator.Press();
            return 1;
        case vk::F1:
            nextScreen = SCREEN_SETTINGS;
            return 1;
        default:
            break;
    }
    // The keys above work for everyone, those below in debug mode only.
    if (!DebugMode()) {
        return 1;
    }
    switch (virtualKey) {
        case vk::F2:
            nextScreen = SCREEN_BREAKOUT;
            break;
        case vk::F3:
            nextScreen = SCREEN_RESULTS;
            break;
        case vk::LetterA + ('I' - 'A'):
            debugOverlay = !debugOverlay;
            break;
        case vk::Add:
            AdjustDay(1);
            break;
        case vk::Subtract:
            AdjustDay(-1);
            break;
        default:
            break;
    }
    return 1;
}

void CMenu::AdjustDay(int step)
{
    // Keeps the count within 0 to 25, both included: 25 + 1 = 26 becomes 0, and 0 - 1 = -1 becomes
    // 25.
    auto wrapped = [](int day) {
        return day > training::kDays ? 0 : (day < 0 ? training::kDays : day);
    };
    // The hovered game's plays, or else the training day; nothing is saved.
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        // OnMouseMove marks playable games only, so with the pointer on a closed game the keys
        // normally move the training day instead.
        if (gameButtons[static_cast<size_t>(gid)].hovered) {
            profile->gameDays[gid] = wrapped(profile->gameDays[gid] + step);
            LabelGame(gid);
            return;
        }
    }
    profile->CurrentDay() = wrapped(profile->CurrentDay() + step);
    // CurrentDay() already gives the new day here, so it is that day's entry which gets today's
    // date.
    profile->dayDates[profile->CurrentDay()] = CProfile::TodayText();
}

// Called for the stop button and for Escape, which works even while useStop is off and the button
// is hidden.
void CMenu::QuitDay()
{
    // The leading game sets the measure, not the training day: a day on which nothing was
    // played yet ends without a question.
    const int most = profile->MaxGameDays();
    // With enabled games at 3, 3 and 2 plays and a most of 3, the third makes the day unfinished;
    // with all of them at 3 the screen closes without a question or a save.
    bool unfinished = false;
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        if (profile->options.gameEnabled[gid] && profile->gameDays[gid] < most) unfinished = true;
    }
    if (unfinished) {
        const bool yes = platform::MessageBox().Show(profile->options.GetText(kTextEndDayQuestion),
                                                     profile->options.GetText(kTextCaption),
                                                     platform::MessageBoxButtons::YesNo,
                                                     platform::MessageBoxIcon::Question) ==
                         platform::MessageBoxAnswer::Yes;
        // No keeps the menu open with every count as it was.
        if (!yes) {
            return;
        }
        // Games that are switched off are raised too, so none lags behind: 3, 3, 2 becomes 3, 3,
        // 3, and the missed play counts as done.
        for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid)
            profile->gameDays[gid] = most;
        // Saved before leaving, because StartSelected on the login screen loads the profile from
        // its files again.
        SaveProfile(true, false, false);
    }
    nextScreen = SCREEN_LOGIN;
}
