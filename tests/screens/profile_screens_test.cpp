// The login, new-profile and password screens over a real profile folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fakes/faulty_file_ops.h"
#include "fakes/program_folder.h"
#include "fakes/scripted_file_dialog.h"
#include "games/game_sounds.h"
#include "platform/key_map.h"
#include "screens/enter_password.h"
#include "screens/login.h"
#include "screens/login_pictures.h"
#include "screens/new_profile.h"
#include "shell/globals.h"

namespace {

namespace fs = std::filesystem;
namespace vk = platform::vk;
using Answer = platform::MessageBoxAnswer;

// Shared set-up for the login, new-profile and password tests. A typical test makes profiles on
// disk, opens a screen, clicks and reads player->Frame() for the next screen. Leave ends one
// screen before Open starts another, while the profile and the g_ globals carry the choice across.
class ProfileScreens : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteLoginPictures(folder);
        // The picture folder is a global that TheSecondPictureSetStartsWithoutIntroMusicAndPraise
        // changes, so it is set here and put back in TearDown.
        g_gfxFolder = L"gfx\\";
    }
    void TearDown() override
    {
        ProgramFolder::TearDown();
        g_gfxFolder = L"gfx\\";
    }

    // A profile file of that name (and a password when given) in the profile folder.
    void MakeProfile(const std::wstring& name, const std::wstring& password = L"")
    {
        CProfile made;
        made.name = name;
        made.SetPassword(password);
        // The three flags together write the .pro, .opt and .sta files. A failed ASSERT leaves
        // only this helper; the calling test carries on.
        ASSERT_TRUE(made.Save(true, true, true));
    }
    // Looks at the disk and not at the login's list, so a deletion has to have really happened.
    bool HasFile(const std::string& name) const
    {
        return fs::exists(folder.Root() / "data/profiles" / name);
    }
    // The reference is to the running screen, so tests stop using it once they call Leave.
    template <typename Screen>
    Screen& Open()
    {
        Screen& screen = Start<Screen>();
        return screen;
    }
    void ClickOn(const CSprite& sprite) { player->ClickCentre(sprite); }
    // The entries shown on the page, by name.
    std::vector<std::wstring> Shown(const CLogin& login) const
    {
        std::vector<std::wstring> names;
        for (int i = 0; i < login.EntryCount(); ++i) {
            // EntryCount covers all pages. Entries of other pages stand at x 800 or beyond, which
            // is how they are told from the shown ones.
            if (login.Entry(i).x < 800) names.push_back(login.Entry(i).GetText());
        }
        return names;
    }
};

TEST_F(ProfileScreens, TheLoginPagesThroughSevenProfilesFiveAtATime)
{
    for (const wchar_t* name : {L"p1", L"p2", L"p3", L"p4", L"p5", L"p6", L"p7"}) {
        MakeProfile(name);
    }
    CLogin& login = Open<CLogin>();
    // Seven profiles at five a page put entries 0 to 4 on page 0 and entries 5 and 6 on page 1.
    ASSERT_EQ(login.EntryCount(), 7);
    EXPECT_EQ(Shown(login), (std::vector<std::wstring>{L"p1", L"p2", L"p3", L"p4", L"p5"}));
    EXPECT_EQ(profile->name, L"p1");
    ClickOn(login.PageDownButton());
    EXPECT_EQ(Shown(login), (std::vector<std::wstring>{L"p6", L"p7"}));
    // Turning the page also selects its first entry, so the loaded profile changes from p1 to p6
    // without a click on a name.
    EXPECT_EQ(profile->name, L"p6");
    // Entry numbers run on over the pages, so p6 is entry 5. The marker sits two pixels above the
    // selected entry.
    EXPECT_FLOAT_EQ(login.Marker().y, login.Entry(5).y - 2);
    ClickOn(login.PageDownButton());
    EXPECT_EQ(login.Page(), 1) << "no third page";
    ClickOn(login.PageUpButton());
    EXPECT_EQ(login.Page(), 0);
    EXPECT_EQ(profile->name, L"p1");
    ClickOn(login.Entry(2));
    EXPECT_EQ(profile->name, L"p3");
    // Pictures: the default for a profile without one, each entry a 244 x 50 hit box.
    platform::Argb argb = 0;
    login.Entry(0).GetPixel(5, 5, argb);
    EXPECT_EQ(argb, kDefaultColour);
}

TEST_F(ProfileScreens, ANewProfileIsTheOneSelectedBackOnTheLogin)
{
    // "Nils" sorts onto the second page of seven profiles: the login shows that page.
    for (const wchar_t* name : {L"Anna", L"Bo", L"Cai", L"Dan", L"Eva", L"Ola"}) {
        MakeProfile(name);
    }
    // Nils comes sixth among Anna, Bo, Cai, Dan, Eva, Nils and Ola, so it has index 5 and lands on
    // page 1. Aaron then sorts first among eight and lands on page 0. The rounds build on each
    // other: Nils still exists in the second.
    for (const auto& [name, page] : {std::pair{L"Nils", 1}, std::pair{L"Aaron", 0}}) {
        CNewProfile& create = Open<CNewProfile>();
        create.NameField().Type(name);
        ClickOn(create.OkButton());
        ASSERT_EQ(player->Frame(), SCREEN_LOGIN);
        Leave();
        CLogin& login = Open<CLogin>();
        // The wide name is turned into a narrow string so that the failure message can print it.
        EXPECT_EQ(login.Page(), page) << fs::path(name).string();
        EXPECT_EQ(profile->name, name) << "the new profile starts";
        const auto shown = Shown(login);
        ASSERT_NE(std::find(shown.begin(), shown.end(), name), shown.end());
        Leave();
    }
    // Any other way back to the login selects the first entry, as before.
    CLogin& again = Open<CLogin>();
    // The chosen name counts for one login only. Aaron is selected here because he sorts first,
    // not because he was made last.
    EXPECT_EQ(again.Page(), 0);
    EXPECT_EQ(profile->name, L"Aaron");
}

TEST_F(ProfileScreens, AnExportSaysHowManyProfilesWentWhere)
{
    MakeProfile(L"Kim");
    MakeProfile(L"Bo");
    fs::create_directories(folder.Root() / "usb");
    CScriptedFileDialog dialog;
    // The dialog answers with a file name, but the export uses its folder: the copy found below is
    // usb/Kim.pro and not export.pro.
    dialog.answers = {(folder.Root() / "usb" / "export.pro").wstring()};
    // Gives the answer backslashes, as a Windows file dialog would, while the notice is expected
    // to show the folder with forward slashes.
    for (wchar_t& c : dialog.answers[0]) c = c == L'/' ? L'\\' : c;
    // Replaces just the file dialog for this test. The dialog is declared first so that it
    // outlives the scope that points to it.
    platform::CScopedServices dialogScope(platform::SServices{.fileDialog = &dialog});
    CLogin& login = Open<CLogin>();
    ClickOn(login.ExportButton());
    ASSERT_EQ(services.messageBox.asked.size(), 1u);
    const auto& notice = services.messageBox.asked[0];
    EXPECT_EQ(notice.icon, platform::MessageBoxIcon::Information);
    // The notice holds the text, the number of profiles and, on the next line, the folder.
    EXPECT_TRUE(notice.text.starts_with(L"text 113 2\n")) << "two profiles";
    EXPECT_TRUE(notice.text.ends_with(L"/usb/")) << "and the folder";
    // The export copies: the original has to remain in the profile folder.
    EXPECT_TRUE(HasFile("Kim.pro"));
    EXPECT_TRUE(fs::exists(folder.Root() / "usb" / "Kim.pro"));
}

TEST_F(ProfileScreens, ALongNameIsCutToFitBesideItsPicture)
{
    // Sixty of a wide letter are far more than the list has room for.
    const std::wstring name(60, L'W');
    MakeProfile(name);
    CLogin& login = Open<CLogin>();
    const CSprite& entry = login.Entry(0);
    // U+2026 is the ellipsis that marks a name as cut.
    EXPECT_TRUE(entry.GetText().ends_with(L"\u2026"));
    // The right edge of the text must stay at least 16 pixels left of the first action button.
    EXPECT_LE(entry.textRect.x + entry.textRect.width, login.ActionButton(0).x - 16)
        << "the name stops inside the list's sheet";
    EXPECT_EQ(profile->name, name) << "the profile keeps its whole name";
}

TEST_F(ProfileScreens, DeletingTheOnlyEntryOfTheLastPageGoesBackAPage)
{
    // Six profiles put f alone on page 1. Once it is gone, the five left fill page 0 and page 1
    // would be empty.
    for (const wchar_t* name : {L"a", L"b", L"c", L"d", L"e", L"f"}) MakeProfile(name);
    CLogin& login = Open<CLogin>();
    ClickOn(login.PageDownButton());
    ASSERT_EQ(profile->name, L"f");
    services.messageBox.answers = {Answer::Yes};
    // Action button 2 deletes. This profile has no password, so a Yes removes its files at once.
    ClickOn(login.ActionButton(2));
    ASSERT_EQ(services.messageBox.asked.size(), 1u);
    EXPECT_EQ(services.messageBox.asked[0].text, L"text 80 f?");
    EXPECT_EQ(services.messageBox.asked[0].caption, L"Tavlora") << "shown once, in the sheet";
    EXPECT_FALSE(HasFile("f.pro"));
    EXPECT_FALSE(HasFile("f.opt"));
    EXPECT_FALSE(HasFile("f.sta"));
    EXPECT_EQ(login.EntryCount(), 5);
    EXPECT_EQ(login.Page(), 0);
    // The selection must move to an existing profile, here the first of the page that is now
    // shown.
    EXPECT_EQ(profile->name, L"a");
}

TEST_F(ProfileScreens, DeletingAskedAndAnsweredNoKeepsTheProfile)
{
    MakeProfile(L"Kim");
    CLogin& login = Open<CLogin>();
    ClickOn(login.ActionButton(2));
    // The question is put once, and without a Yes both the file and the entry stay.
    EXPECT_EQ(services.messageBox.asked.size(), 1u);
    EXPECT_TRUE(HasFile("Kim.pro"));
    EXPECT_EQ(login.EntryCount(), 1);
}

TEST_F(ProfileScreens, TheBuiltInProfilesCannotBeDeletedOrRepictured)
{
    profile->WriteBuiltInProfiles();
    CScriptedFileDialog dialog;
    platform::CScopedServices dialogScope(platform::SServices{.fileDialog = &dialog});
    CLogin& login = Open<CLogin>();
    ASSERT_EQ(login.EntryCount(), 2);
    for (int i = 0; i < 2; ++i) {
        ClickOn(login.Entry(i));
        // A Yes lies ready so that a question asked by mistake would really delete the profile and
        // show up in the file checks below.
        services.messageBox.answers = {Answer::Yes};
        ClickOn(login.ActionButton(2));
        ClickOn(login.ActionButton(3));
    }
    // No question and no dialog: each press is answered with why, and nothing changes.
    ASSERT_EQ(services.messageBox.asked.size(), 4u);
    // Two profiles times two buttons, delete and picture, make the four notices. They offer just
    // OK, so there is nothing to choose.
    for (const auto& notice : services.messageBox.asked) {
        EXPECT_EQ(notice.text, L"text 114");
        EXPECT_EQ(notice.buttons, platform::MessageBoxButtons::Ok);
    }
    EXPECT_TRUE(dialog.asked.empty());
    EXPECT_TRUE(HasFile("Guide.pro"));
    EXPECT_TRUE(HasFile("Guest.pro"));
}

TEST_F(ProfileScreens, StartingGoesToTheMenuOrThroughThePassword)
{
    MakeProfile(L"Ann");
    MakeProfile(L"Bo", L"Secret");
    CLogin& login = Open<CLogin>();
    ClickOn(login.ActionButton(0));
    // Ann has no password, so the start button leads straight to the menu.
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
    EXPECT_EQ(profile->name, L"Ann");
    Leave();

    CLogin& again = Open<CLogin>();
    // The list is sorted by name, which makes Bo entry 1.
    ClickOn(again.Entry(1));
    ClickOn(again.ActionButton(0));
    EXPECT_EQ(player->Frame(), SCREEN_ENTERPASSWORD);
    // The login leaves the real goal in this global, and the password screen goes there once the
    // password is right.
    EXPECT_EQ(g_afterPasswordScreen, SCREEN_MENU);
    EXPECT_TRUE(profile->HasPassword());
}

TEST_F(ProfileScreens, TheGuidedProfileStartsWithoutMusicInMemoryOnly)
{
    profile->WriteBuiltInProfiles();
    // Keeps the exact bytes of the options file for the comparison at the end; binary mode stops
    // line ends from being converted.
    const std::string optionsBefore = [&] {
        std::ifstream in(folder.Root() / "data/profiles/Guide.opt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    CLogin& login = Open<CLogin>();
    ClickOn(login.Entry(1));  // Guest, Guide
    ASSERT_EQ(profile->name, L"Guide");
    // Any count above 0 will do: it lets the test see that starting the guided profile sets it
    // back to 0.
    profile->introClipCount[3] = 4;
    ClickOn(login.ActionButton(0));
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
    EXPECT_EQ(profile->options.menuMusic, 0);
    EXPECT_EQ(profile->options.introMusic, 0);
    EXPECT_EQ(profile->introClipCount[3], 0);
    std::ifstream in(folder.Root() / "data/profiles/Guide.opt", std::ios::binary);
    // The music is off in the loaded profile, but the file must be the same byte for byte, so the
    // change was never saved.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), optionsBefore);
}

TEST_F(ProfileScreens, AChosenPictureIsCutToItsMiddleSquareInTheCornerOfTheStandardPicture)
{
    MakeProfile(L"Kim");
    // A 200 x 100 bitmap outside the program's folder: green in its middle square, blue in the
    // 50-pixel strips left and right of it, which a squeezed picture would show at its edges.
    const fs::path outside = folder.Root() / "photos";
    fs::create_directories(outside);
    {
        platform::CPicture photo(200, 100);
        platform::CSurface surface(photo);
        surface.Clear(0xff2040c0);
        // Starts at x 50 and is 100 wide, so the green covers x 50 to 149 and leaves 50 blue
        // columns on either side.
        surface.FillRectangle(platform::CBrush(0xff20a040), 50, 0, 100, 100);
        platform::SEncoder bmp;
        platform::FindEncoder(L"image/bmp", &bmp);
        ASSERT_TRUE(platform::SavePicture(photo, L"photos\\me.bmp", bmp));
    }
    CScriptedFileDialog dialog;
    dialog.answers = {L"photos\\me.bmp"};
    dialog.wanderTo = outside;  // the dialog leaves the working folder elsewhere
    platform::CScopedServices dialogScope(platform::SServices{.fileDialog = &dialog});
    // Remembered because the dialog moves the working folder, and relative paths such as
    // data\profiles would then lead elsewhere.
    const fs::path before = fs::current_path();
    CLogin& login = Open<CLogin>();
    ClickOn(login.ActionButton(3));
    ASSERT_EQ(dialog.asked.size(), 1u);
    const platform::SFileDialogRequest& request = dialog.asked[0].request;
    // The first filter takes all picture kinds together, and the other three narrow the choice.
    ASSERT_EQ(request.filters.size(), 4u);
    EXPECT_EQ(request.filters[0].pattern, L"*.png;*.jpg;*.jpeg;*.bmp") << "all pictures first";
    EXPECT_EQ(request.filters[1].pattern, L"*.png");
    EXPECT_EQ(request.title, L"text 57");
    EXPECT_FALSE(request.startFolder.empty()) << "the user's pictures folder";
    EXPECT_EQ(request.defaultExtension, L"bmp");
    EXPECT_TRUE(request.mustExist);
    EXPECT_EQ(fs::current_path(), before);

    const auto saved = platform::CPicture::Load(L"data\\profiles\\Kim.png");
    ASSERT_EQ(saved->Width(), 80) << "the size of the boy picture";
    platform::Argb middle = 0, edge = 0, beside = 0;
    // Three points tell the cases apart: (25, 25) lies inside the pasted picture, (1, 25) at its
    // left edge and (70, 70) outside it, where the boy picture must still show. Had the whole
    // photo been squeezed in, its left quarter, and so x = 1, would be blue.
    saved->GetPixel(25, 25, middle);
    saved->GetPixel(1, 25, edge);
    saved->GetPixel(70, 70, beside);
    EXPECT_EQ(middle, 0xff20a040u);
    EXPECT_EQ(edge, 0xff20a040u) << "cut, not squeezed: no blue at the edge";
    EXPECT_EQ(beside, kBoyColour);
    EXPECT_EQ(login.Entry(0).GetText(), L"Kim");
    // The entry now has the 80-pixel width of the saved picture and not the 50 of the default one.
    EXPECT_FLOAT_EQ(login.Entry(0).width, 80);

    // A cancelled dialog changes nothing.
    ClickOn(login.ActionButton(3));
    // The single answer was used up by the first request, so this second one counts as cancelled.
    EXPECT_EQ(dialog.asked.size(), 2u);
    EXPECT_EQ(login.Entry(0).GetText(), L"Kim");
}

TEST_F(ProfileScreens, TheLoginKeysWorkTheButtonsAndEscapeEnds)
{
    MakeProfile(L"Kim");
    Open<CLogin>();
    // The first Space reaches the first button and the next one moves on to the second; Return
    // then presses it.
    player->Key(vk::Space);
    player->Key(vk::Space);  // the second button: new profile
    player->Key(vk::Return);
    EXPECT_EQ(player->Frame(), SCREEN_NEWPROFILE);
    Leave();
    Open<CLogin>();
    player->Key(vk::Escape);
    EXPECT_EQ(player->Frame(), SCREEN_STAY + 1);
}

// --- New profile --------------------------------------------------------------------------

struct SChoiceCase {
    const char* why;
    // Clicks are made in this order, which matters because a level also sets the rounds. The
    // number is the button's index from 0 and is not used for 'g'.
    std::vector<std::pair<char, int>> clicks;  // 'l' level, 'r' rounds, 'w' weeks, 'g' girl
    const wchar_t* level;
    int rounds, days;
    const wchar_t* gender;
};

void PrintTo(const SChoiceCase& c, std::ostream* os)
{
    *os << c.why;
}

class NewProfileChoices : public ProfileScreens, public testing::WithParamInterface<SChoiceCase> {};

TEST_P(NewProfileChoices, GoIntoTheRecord)
{
    const SChoiceCase& c = GetParam();
    CNewProfile& screen = Open<CNewProfile>();
    // Plays the row's clicks one by one before the name is typed and OK saves the choices.
    for (const auto& [kind, i] : c.clicks) {
        switch (kind) {
            case 'l':
                ClickOn(screen.LevelButton(i));
                break;
            case 'r':
                ClickOn(screen.RoundsButton(i));
                break;
            case 'w':
                ClickOn(screen.WeeksButton(i));
                break;
            default:
                ClickOn(screen.GirlButton());
                break;
        }
    }
    screen.NameField().Type(L"Kim");
    ClickOn(screen.OkButton());
    EXPECT_EQ(player->Frame(), SCREEN_LOGIN);
    // Reads the files back into a new object, so the values checked are the stored ones and not
    // the screen's.
    CProfile stored;
    stored.name = L"Kim";
    stored.Load(true, true, false);
    EXPECT_EQ(stored.level, c.level);
    EXPECT_EQ(stored.roundsPerDay, c.rounds);
    EXPECT_EQ(stored.trainingDays, c.days);
    EXPECT_EQ(stored.gender, c.gender);
    EXPECT_FALSE(stored.HasPassword());
}

// The levels bring 8, 9 and 10 rounds, and the later click wins: level 3 then 9 rounds keeps 9,
// while 9 rounds then level 3 ends at 10. A week counts five training days, so three weeks give 15
// and the default 25 stands for five weeks. Button indexes start at 0, so {'l', 2} is level 3.
INSTANTIATE_TEST_SUITE_P(
    Buttons, NewProfileChoices,
    testing::Values(SChoiceCase{"the defaults", {}, L"1", 8, 25, L"M"},
                    SChoiceCase{"level 3 then 9 rounds", {{'l', 2}, {'r', 1}}, L"3", 9, 25, L"M"},
                    SChoiceCase{"9 rounds then level 3", {{'r', 1}, {'l', 2}}, L"3", 10, 25, L"M"},
                    SChoiceCase{"level 2 brings 9 rounds", {{'l', 1}}, L"2", 9, 25, L"M"},
                    SChoiceCase{"three weeks, a girl", {{'w', 0}, {'g', 0}}, L"1", 8, 15, L"F"}));

TEST_F(ProfileScreens, ANewProfileKeepsATrailingBlankAndGetsItsPicture)
{
    CNewProfile& screen = Open<CNewProfile>();
    screen.NameField().Type(L"Kim ");
    screen.PasswordField().Type(L"pw");
    // Enter in a field presses OK.
    CTextFields::Focus(&screen.PasswordField());
    // The key goes to the field with the focus, set just above, and true means that the field has
    // dealt with it.
    EXPECT_TRUE(CTextFields::KeyDown(vk::Return, false, false));
    EXPECT_EQ(player->Frame(), SCREEN_LOGIN);
    // The blank before the dot belongs to the name. Trimming it in one place and not in another
    // would make the files impossible to find again.
    EXPECT_TRUE(HasFile("Kim .pro"));
    EXPECT_TRUE(HasFile("Kim .opt"));
    EXPECT_TRUE(HasFile("Kim .sta"));
    const auto picture = platform::CPicture::Load(L"data\\profiles\\Kim .png");
    platform::Argb argb = 0;
    // No girl was chosen, so the new profile gets a copy of the boy picture.
    picture->GetPixel(10, 10, argb);
    EXPECT_EQ(argb, kBoyColour);
    CProfile stored;
    stored.name = L"Kim ";
    stored.Load(true, false, false);
    EXPECT_TRUE(stored.CheckPassword(L"pw"));
}

TEST_F(ProfileScreens, TheSecondPictureSetStartsWithoutIntroMusicAndPraise)
{
    g_gfxFolder = L"gfx2\\";
    // Does by hand what Open does elsewhere, because the picture folder has to be set on the
    // screen before Init runs.
    auto made = std::make_unique<CNewProfile>();
    CNewProfile& screen = *made;
    // Only the pointer moves into game; the object stays where it is, so the reference taken above
    // remains good.
    game = std::move(made);
    game->SetGfxFolder(L"gfx2\\");
    game->Init(&backSurface, &windowSurface, &backBitmap, profile.get());
    // The player holds a reference to the game, so it has to be made anew for this screen.
    player = std::make_unique<CTestPlayer>(*game, services.clock);
    screen.NameField().Type(L"Kim");
    ClickOn(screen.OkButton());
    CProfile stored;
    stored.name = L"Kim";
    stored.Load(false, true, false);
    EXPECT_EQ(stored.options.introMusic, 0);
    EXPECT_EQ(stored.options.rewardSpeech, 0);
    // Not everything spoken is off: the ready speech stays on with the second picture set.
    EXPECT_EQ(stored.options.readySpeech, 1);
}

TEST_F(ProfileScreens, NamesThatCannotBeUsedAreRefusedAndMarked)
{
    MakeProfile(L"Kim");
    WriteGameSounds(folder);
    // Each name fails for its own reason: "kim" clashes with Kim because case doesn't count, path
    // separators and the colon give text 109, and the Windows device name CON and a name of blanks
    // give text 112.
    for (const auto& [name, reason] :
         {std::pair{L"kim", L"text 108"}, std::pair{L"..\\x", L"text 109"},
          std::pair{L"a/b", L"text 109"}, std::pair{L"CON", L"text 112"},
          std::pair{L"a:b", L"text 109"}, std::pair{L"   ", L"text 112"}}) {
        CNewProfile& screen = Open<CNewProfile>();
        // Taken after the screen has started, so that just the sounds of this refusal are
        // searched.
        const size_t mark = Mark();
        screen.NameField().Type(name);
        ClickOn(screen.OkButton());
        EXPECT_EQ(player->Frame(), SCREEN_STAY) << fs::path(name).string();
        EXPECT_TRUE(screen.NameField().MarkedInvalid());
        EXPECT_EQ(screen.RefusalLine().GetText(), reason) << fs::path(name).string();
        EXPECT_TRUE(Contains(PlayedSince(mark), L"sfx\\wrong.wav")) << "the refusal sounds";
        Leave();
    }
    // Counts the directory entries to show that no refused name left a file behind, under whatever
    // name.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Root() / "data/profiles"),
                            fs::directory_iterator{}),
              3)
        << "Kim's three files only";
}

TEST_F(ProfileScreens, AFailedSaveIsShownAndTheNextTryWrites)
{
    CFaultyFileOps faulty;
    // Makes the rename fail, so saving breaks off and no Kim.pro may be left.
    faulty.fault = CFaultyFileOps::Fault::Rename;
    {
        // The faulty file operations last until the end of this block; the second try below uses
        // the normal ones again.
        platform::CScopedServices scope({.files = &faulty});
        CNewProfile& screen = Open<CNewProfile>();
        screen.NameField().Type(L"Kim");
        ClickOn(screen.OkButton());
        // Even after a failed save the screen returns to the login, so the message box is what
        // tells the user.
        EXPECT_EQ(player->Frame(), SCREEN_LOGIN);
        Leave();
    }
    ASSERT_EQ(services.messageBox.asked.size(), 1u) << "the failure is shown";
    const auto& notice = services.messageBox.asked[0];
    EXPECT_EQ(notice.icon, platform::MessageBoxIcon::Warning);
    EXPECT_EQ(notice.buttons, platform::MessageBoxButtons::Ok);
    EXPECT_TRUE(notice.text.starts_with(L"text 105\n")) << "the text, then the folder";
    EXPECT_NE(notice.text.find(L"data/profiles"), std::wstring::npos);
    EXPECT_FALSE(HasFile("Kim.pro"));
    EXPECT_FALSE(HasFile("Kim.png")) << "no picture without its profile";

    CNewProfile& screen = Open<CNewProfile>();
    screen.NameField().Type(L"Kim");
    ClickOn(screen.OkButton());
    EXPECT_EQ(player->Frame(), SCREEN_LOGIN);
    EXPECT_TRUE(HasFile("Kim.pro"));
    EXPECT_TRUE(HasFile("Kim.png"));
    // Still the one notice from the first try.
    EXPECT_EQ(services.messageBox.asked.size(), 1u) << "no notice when it works";
}

TEST_F(ProfileScreens, ANameTypedWithACombiningAccentIsStoredComposed)
{
    CNewProfile& screen = Open<CNewProfile>();
    // An e followed by U+0308, the combining diaeresis, is two characters; the composed form
    // U+00EB is one. Storing the composed form lets both ways of typing lead to the same file.
    screen.NameField().Type(L"Zoe\u0308");
    ClickOn(screen.OkButton());
    EXPECT_EQ(player->Frame(), SCREEN_LOGIN);
    EXPECT_TRUE(HasFile("Zo\u00eb.pro"));
    Leave();
    CNewProfile& again = Open<CNewProfile>();
    // Types the one-character form, which must be found equal to the name already stored.
    again.NameField().Type(L"Zo\u00eb");
    ClickOn(again.OkButton());
    EXPECT_EQ(player->Frame(), SCREEN_STAY) << "the same name typed composed is taken";
    EXPECT_TRUE(again.NameField().MarkedInvalid());
}

TEST_F(ProfileScreens, AnEmptyNameOrEscapeWritesNothing)
{
    CNewProfile& screen = Open<CNewProfile>();
    ClickOn(screen.OkButton());
    EXPECT_EQ(player->Frame(), SCREEN_STAY);
    // An empty field brings a request and no mark, unlike the name of three blanks, which is
    // refused and marked.
    EXPECT_FALSE(screen.NameField().MarkedInvalid());
    EXPECT_EQ(screen.RefusalLine().GetText(), L"text 110") << "asked to type a name";
    screen.NameField().Type(L"Kim");
    // Escape after typing drops the name, so nothing is written and the profile stays Noname.
    player->Key(vk::Escape);
    EXPECT_EQ(player->Frame(), SCREEN_LOGIN);
    EXPECT_FALSE(fs::exists(folder.Root() / "data/profiles/Kim.pro"));
    EXPECT_EQ(profile->name, L"Noname");
}

// --- Password -----------------------------------------------------------------------------

TEST_F(ProfileScreens, ThePasswordMustMatchExactly)
{
    MakeProfile(L"Bo", L"Secret");
    profile->name = L"Bo";
    // The screen checks against the shared profile, so Bo has to be loaded before it opens.
    profile->Load(true, true, true);
    // The login normally sets this goal; the test starts at the password screen and has to do it
    // itself.
    g_afterPasswordScreen = SCREEN_MENU;
    WriteGameSounds(folder);
    CEnterPassword& screen = Open<CEnterPassword>();
    EXPECT_NE(screen.Prompt().GetText().find(L"Bo"), std::wstring::npos) << "whose password";
    ClickOn(screen.OkButton());
    EXPECT_EQ(player->Frame(), SCREEN_STAY);
    EXPECT_EQ(screen.RefusalLine().GetText(), L"") << "nothing typed, nothing refused";
    // One differs in case alone and the other in a trailing blank, so neither folding nor trimming
    // may happen before the comparison.
    for (const wchar_t* wrong : {L"secret", L"Secret "}) {
        const size_t mark = Mark();
        screen.PasswordField().SetText(wrong);
        ClickOn(screen.OkButton());
        EXPECT_EQ(player->Frame(), SCREEN_STAY) << fs::path(wrong).string();
        // After a refusal the field is empty again, so the next try starts afresh.
        EXPECT_EQ(screen.PasswordField().Text(), L"") << "a wrong password is cleared";
        EXPECT_TRUE(screen.PasswordField().MarkedInvalid());
        EXPECT_EQ(screen.RefusalLine().GetText(), L"text 111");
        EXPECT_TRUE(Contains(PlayedSince(mark), L"sfx\\wrong.wav"));
    }
    screen.PasswordField().SetText(L"Secret");
    ClickOn(screen.OkButton());
    EXPECT_EQ(player->Frame(), SCREEN_MENU);
    // The same screen also completes deletions, so this makes sure that the way to the menu leaves
    // the files alone.
    EXPECT_TRUE(HasFile("Bo.pro"));
}

TEST_F(ProfileScreens, DeletingThroughThePasswordRemovesEveryFile)
{
    MakeProfile(L"Bo", L"Secret");
    // MakeProfile writes three files and no picture, so the fourth that deletion must remove is
    // added here.
    folder.Write("data/profiles/Bo.png", "picture");
    CLogin& login = Open<CLogin>();
    // The question comes first and the password second. The Yes alone must not delete anything
    // yet.
    services.messageBox.answers = {Answer::Yes};
    ClickOn(login.ActionButton(2));
    EXPECT_EQ(player->Frame(), SCREEN_ENTERPASSWORD);
    EXPECT_TRUE(HasFile("Bo.pro")) << "not before the password";
    Leave();
    // The login is gone by now, so the wish to delete has been carried over to this screen outside
    // the login object.
    CEnterPassword& screen = Open<CEnterPassword>();
    screen.PasswordField().Type(L"Secret");
    CTextFields::Focus(&screen.PasswordField());
    CTextFields::KeyDown(vk::Return, false, false);
    EXPECT_EQ(player->Frame(), SCREEN_LOGIN);
    for (const char* file : {"Bo.pro", "Bo.opt", "Bo.sta", "Bo.png"}) {
        EXPECT_FALSE(HasFile(file)) << file;
    }
    Leave();
    // The list can also be opened with no profiles left.
    EXPECT_EQ(Open<CLogin>().EntryCount(), 0);
}

// Both ways out lead to the login and need no password.
TEST_F(ProfileScreens, BackOrEscapeLeaveThePasswordScreenForTheLogin)
{
    MakeProfile(L"Bo", L"Secret");
    CEnterPassword& screen = Open<CEnterPassword>();
    ClickOn(screen.BackButton());
    EXPECT_EQ(player->Frame(), SCREEN_LOGIN);
    Leave();
    Open<CEnterPassword>();
    player->Key(vk::Escape);
    EXPECT_EQ(player->Frame(), SCREEN_LOGIN);
}

}  // namespace
