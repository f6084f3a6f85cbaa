/*
 * Collects the choices for a new training profile and writes its files. Init builds the widgets,
 * resets the shared profile record and gives the name field the focus. From then on a click on a
 * choice changes both the button frames and the record, so the two have to be kept in step, while
 * name and password stay in their text fields until CreateProfile reads them. The handlers ask for
 * another screen by setting nextScreen, which Update hands to the caller.
 */
#include "screens/new_profile.h"

#include "platform/key_map.h"
#include "platform/services.h"
#include "platform/text_encoding.h"
#include "profiles/profile.h"
#include "profiles/text_ids.h"
#include "screens/panel_screen.h"

namespace {

constexpr unsigned int kTextNameCaption = 61;
// The first of three consecutive ids, as are the rounds and weeks ones below: Init adds 0 to 2, so
// the levels use texts 63 to 65.
constexpr unsigned int kTextFirstLevel = 63;
constexpr unsigned int kTextFirstRounds = 66;
constexpr unsigned int kTextGirl = 69;
constexpr unsigned int kTextBoy = 70;
constexpr unsigned int kTextFirstWeeks = 71;
constexpr unsigned int kTextOk = 75;
constexpr unsigned int kTextNameTaken = 108;
constexpr unsigned int kTextNameCharacters = 109;
constexpr unsigned int kTextTypeAName = 110;
constexpr unsigned int kTextNameNotUsable = 112;
constexpr float kRefusalWidth = 370;
constexpr float kCaptionWidth = 130;  // a field's width and a little more

// The reason a name that is no file name is refused: the characters a name cannot hold, or
// (a device name, blanks only, invisible characters, too long) that it cannot be used.
unsigned int InvalidNameText(std::wstring_view name)
{
    // A name with several faults, such as a forbidden character and too great a length, gets the
    // message about characters, because that is tested first.
    return name.find_first_of(CProfile::kForbiddenCharacters) != std::wstring_view::npos
               ? kTextNameCharacters
               : kTextNameNotUsable;
}

// A button of two frames (not chosen, chosen) under "gfx\newprofile\" with its tooltip at the
// tooltip place of the screen.
void MakeButton(CSprite& button, platform::CSurface* surface, const std::wstring& name, float x,
                float y, std::wstring_view tooltip, float tipX, float tipY)
{
    // The order of the two calls matters: the first picture becomes frame 0 and the second frame
    // 1, the numbers that SetFrame is given for not chosen and chosen.
    button.AddFrame(L"gfx\\newprofile\\" + name + L"0.png", surface, true, 0);
    button.AddFrame(L"gfx\\newprofile\\" + name + L"1.png", surface, true, 0);
    button.SetPosition(x, y);
    button.SetTarget(surface);
    button.SetTooltip(tooltip, 12);
    button.SetTextPosition(tipX, tipY);
}

}  // namespace

CNewProfile::CNewProfile()
{
    screenId = SCREEN_NEWPROFILE;
}

int CNewProfile::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                      platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    const COptions& options = profile->options;
    LoadBackdrop(backdrop, backGraphics, gfxFolder);
    panel.AddFrame(L"gfx\\newprofile\\background.png", backGraphics, true, 0);
    // The picture is added before this line because its size is needed to centre the panel on
    // (400, 300). The other widgets are placed relative to its corner, so they move with it.
    panel.SetPosition(400 - panel.width / 2, 300 - panel.height / 2);
    const float bx = panel.x, by = panel.y;
    const float tipX = bx + 15, tipY = by + 75;

    // The index picks file, place and text together. For i = 2 these are lev3btn, 10rounds and
    // 5weeks, with the texts 65, 68 and 73; OnMouseDown turns the same index back into a value.
    for (int i = 0; i < 3; ++i) {
        const float column = 65.0f * static_cast<float>(i);
        const unsigned int offset = static_cast<unsigned int>(i);
        MakeButton(levelButtons[static_cast<size_t>(i)], backGraphics,
                   L"lev" + std::to_wstring(i + 1) + L"btn", bx + 15 + column, by + 165,
                   options.GetText(kTextFirstLevel + offset), tipX, tipY);
        MakeButton(roundsButtons[static_cast<size_t>(i)], backGraphics,
                   std::to_wstring(8 + i) + L"rounds", bx + 15 + column, by + 230,
                   options.GetText(kTextFirstRounds + offset), tipX, tipY);
        MakeButton(weeksButtons[static_cast<size_t>(i)], backGraphics,
                   std::to_wstring(3 + i) + L"weeks", bx + 210 + 60.0f * static_cast<float>(i),
                   by + 100, options.GetText(kTextFirstWeeks + offset), tipX, tipY);
    }
    MakeButton(boyButton, backGraphics, L"boybtn", bx + 15, by + 100, options.GetText(kTextBoy),
               tipX, tipY);
    MakeButton(girlButton, backGraphics, L"girlbtn", bx + 80, by + 100, options.GetText(kTextGirl),
               tipX, tipY);
    // Back and OK are drawn in the panel picture.
    for (auto [button, x, text] :
         {std::tuple{&backButton, bx + 270, kTextBack}, std::tuple{&okButton, bx + 330, kTextOk}}) {
        // With no frame to take a size from, these two get their 55 by 55 click area by hand.
        button->SetPosition(x, by + 230);
        button->SetSize(55, 55);
        button->SetTarget(backGraphics);
        button->SetTooltip(options.GetText(text), 12);
        button->SetTextPosition(tipX, tipY);
    }
    for (auto [caption, x, text] : {std::tuple{&nameCaption, bx + 13, kTextNameCaption},
                                    std::tuple{&passwordCaption, bx + 148, kTextPasswordCaption}}) {
        caption->SetTarget(backGraphics);
        caption->SetFont(20, platform::FontStyleRegular);
        caption->SetTextColour(platform::kOpaqueBlack);
        // The text has to be set before the position, which is computed from its height: a caption
        // 24 high starts at by + 16 and ends at by + 40, where the field begins.
        caption->SetTextFitted(options.GetText(text), kCaptionWidth);
        // The caption stands just above its field, which would hide its lower part.
        caption->SetTextPosition(x, by + 40 - caption->textRect.height);
    }

    // These calls change only the frames: level 1, 8 rounds, 5 weeks and the boy. The record gets
    // its values from Reset further down, so a different default there needs a different index
    // here.
    Choose(levelButtons, 0);
    Choose(roundsButtons, 0);
    Choose(weeksButtons, 2);
    boyButton.SetFrame(1);
    girlButton.SetFrame(0);

    nameField = std::make_unique<CTextField>(bx + 15, by + 40, 125, 25, false);
    passwordField = std::make_unique<CTextField>(bx + 150, by + 40, 125, 25, true);
    nameField->maxLength = CProfile::kMaxNameLength;
    // Enter in either field does the same as the OK button. The callbacks hold this, which works
    // because the screen owns both fields.
    nameField->onEnter = passwordField->onEnter = [this] { CreateProfile(); };
    MakeRefusalLine(refusalLine, backGraphics, bx + 15, by + 70);
    wrongSound.Open(L"sfx\\wrong.wav");
    CTextFields::Focus(nameField.get());

    // The navigator is given the addresses of member sprites, so the buttons must stay where they
    // are in memory while it is in use.
    navigator.SetWindow(window);
    for (std::array<CSprite, 3>* group : {&levelButtons, &roundsButtons}) {
        for (CSprite& button : *group) navigator.Add(&button);
    }
    navigator.Add(&boyButton);
    navigator.Add(&girlButton);
    for (CSprite& button : weeksButtons) navigator.Add(&button);
    navigator.Add(&backButton);
    navigator.Add(&okButton);

    // The record starts from the defaults, which the chosen buttons show, on today's date.
    profile->Reset(true, true, true);
    profile->CheckNewDay();
    // Cleared on each Init, or a screen entered again after leaving for the login screen would
    // report SCREEN_LOGIN at its first Update.
    nextScreen = SCREEN_STAY;
    return 1;
}

int CNewProfile::Update()
{
    return nextScreen;
}

int CNewProfile::Draw()
{
    backdrop.Draw();
    panel.Draw();
    for (std::array<CSprite, 3>* group : {&levelButtons, &roundsButtons, &weeksButtons}) {
        for (CSprite& button : *group) button.Draw();
    }
    // The tooltips get a second pass after the buttons of the three groups, so that no later
    // button of these groups is painted over one.
    for (std::array<CSprite, 3>* group : {&levelButtons, &roundsButtons, &weeksButtons}) {
        for (CSprite& button : *group) DrawTooltipWhenHovered(button);
    }
    boyButton.Draw();
    girlButton.Draw();
    for (CSprite* button : {&boyButton, &girlButton, &backButton, &okButton}) {
        DrawTooltipWhenHovered(*button);
    }
    nameCaption.DrawText();
    passwordCaption.DrawText();
    refusalLine.DrawText();
    // The fields stay on top of everything else.
    nameField->Draw(*backGraphics);
    passwordField->Draw(*backGraphics);
    Present();
    return 1;
}

int CNewProfile::OnMouseMove(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    bool hand = false;
    for (std::array<CSprite, 3>* group : {&levelButtons, &roundsButtons, &weeksButtons}) {
        // HitTest stands before the || so that it runs for each button; the other way round, the
        // first hit would skip the call for the rest.
        for (CSprite& button : *group) hand = button.HitTest(x, y) || hand;
    }
    for (CSprite* button : {&boyButton, &girlButton, &backButton, &okButton}) {
        hand = button->HitTest(x, y) || hand;
    }
    platform::Cursor().SetShape(hand ? platform::CursorShape::Hand : platform::CursorShape::Arrow);
    return 1;
}

// Leaves one button of the group in frame 1 and the others in frame 0. It changes only the look;
// the caller sets the matching value in the record.
void CNewProfile::Choose(std::array<CSprite, 3>& group, int chosen)
{
    for (size_t i = 0; i < group.size(); ++i) {
        group[i].SetFrame(static_cast<int>(i) == chosen ? 1 : 0);
    }
}

int CNewProfile::OnMouseDown(platform::WParam wParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    for (int i = 0; i < 3; ++i) {
        const size_t at = static_cast<size_t>(i);
        if (levelButtons[at].Contains(x, y)) {
            Choose(levelButtons, i);
            profile->level = std::to_wstring(i + 1);
            // Each level comes with its own number of rounds, which can be changed after.
            const CSprite& rounds = roundsButtons[at];
            // The level's rounds are chosen by a click simulated 5 pixels inside the rounds button
            // of the same column, so frames and record change in one place. Level 3 (i = 2) thus
            // selects 10 rounds, and the inner call ends in the branch below.
            return OnMouseDown(wParam, platform::MakePositionParam(static_cast<int>(rounds.x) + 5,
                                                                   static_cast<int>(rounds.y) + 5));
        }
        if (roundsButtons[at].Contains(x, y)) {
            Choose(roundsButtons, i);
            profile->roundsPerDay = 8 + i;
            return 1;
        }
        if (weeksButtons[at].Contains(x, y)) {
            Choose(weeksButtons, i);
            // Five training days a week: the buttons for 3, 4 and 5 weeks give 15, 20 and 25 days.
            profile->trainingDays = 15 + 5 * i;
            return 1;
        }
    }
    if (boyButton.Contains(x, y)) {
        boyButton.SetFrame(1);
        girlButton.SetFrame(0);
        // CreateProfile compares with this exact letter to pick the picture; any other value gets
        // the girl's.
        profile->gender = L"M";
    } else if (girlButton.Contains(x, y)) {
        girlButton.SetFrame(1);
        boyButton.SetFrame(0);
        profile->gender = L"F";
    } else if (backButton.Contains(x, y)) {
        nextScreen = SCREEN_LOGIN;
    } else if (okButton.Contains(x, y)) {
        CreateProfile();
    }
    return 1;
}

int CNewProfile::OnKeyDown(int virtualKey, int, platform::LParam)
{
    HandlePanelKeys(navigator, virtualKey, nextScreen);
    return 1;
}

// Reached from the OK button and from Enter in either field. The name is checked in steps, so
// Exists is asked only about a name that is valid. A refusal returns before the name, password and
// options are touched, and the user can correct the entry and try again.
void CNewProfile::CreateProfile()
{
    // Composed, so that a name typed with combining accents is the same name as its letters.
    const std::wstring name = platform::ComposedForm(nameField->Text());
    // A missing name, one that cannot be a file name, or one already taken is refused: the
    // field is marked, the line under it says why and the refusal sounds.
    const unsigned int refusal = name.empty()                   ? kTextTypeAName
                                 : !CProfile::IsValidName(name) ? InvalidNameText(name)
                                 : profile->Exists(name)        ? kTextNameTaken
                                                                : 0;
    if (refusal != 0) {
        // An empty name gets only the message and the sound.
        if (!name.empty()) nameField->MarkInvalid();
        refusalLine.SetTextFitted(profile->options.GetText(refusal), kRefusalWidth);
        wrongSound.Play(0);
        return;
    }
    profile->name = name;
    profile->SetPassword(passwordField->Text());
    // Changed before SaveProfile, so that the options are already final when the profile is
    // written.
    if (gfxFolder == L"gfx2\\") {
        profile->options.introMusic = 0;
        profile->options.rewardSpeech = 0;
    }
    // Without its record there is no profile to give a picture.
    if (SaveProfile(true, true, true)) {
        profile->createdName = name;
        const auto picture = platform::CPicture::Load(
            profile->gender == L"M" ? L"gfx\\login\\boy.png" : L"gfx\\login\\girl.png");
        // A picture that cannot be loaded does not undo the profile; it merely gets no picture
        // file of its own.
        if (picture && !picture->IsEmpty()) {
            SaveProfilePicture(*picture, profile->folder + name + L".png");
        }
    }
    nextScreen = SCREEN_LOGIN;
}
