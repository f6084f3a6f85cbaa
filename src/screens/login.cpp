#include "screens/login.h"

#include <algorithm>
#include <filesystem>

#include "framework/shell_values.h"
#include "media/file_list.h"
#include "platform/file_dialog.h"
#include "platform/key_map.h"
#include "platform/services.h"
#include "platform/user_folders.h"
#include "profiles/profile.h"
#include "profiles/profile_export.h"
#include "profiles/text_ids.h"
#include "screens/panel_screen.h"

namespace {

constexpr unsigned int kTextFirstAction = 54;
constexpr unsigned int kTextQuit = 59;
constexpr unsigned int kTextExport = 60;
constexpr unsigned int kTextDeleteQuestion = 80;
constexpr unsigned int kTextChoosePicture = kTextFirstAction + 3;
constexpr unsigned int kTextExported = 113;
constexpr unsigned int kTextBuiltInKept = 114;
constexpr float kEntryHitWidth = 244;
constexpr float kEntryHitHeight = 50;
constexpr float kOffScreenX = 900;
// From the name's left edge (5 pixels right of a 50-pixel picture) to the right edge of the
// list's sheet, which stands 16 pixels before the action buttons, less a margin.
constexpr float kNameWidth = 309 - 35 - 50 - 5 - 24;
// The screen id that ends the main loop.
constexpr int kEndProgram = SCREEN_STAY + 1;

// A tooltip of size 12 centred above a button.
void TooltipAbove(CSprite& button, std::wstring_view text)
{
    button.SetTooltip(text, 12);
    button.SetTextPosition(button.CentreX() - button.textRect.width / 2,
                           button.y - button.textRect.height);
}

}  // namespace

CLogin::CLogin()
{
    screenId = SCREEN_LOGIN;
}

int CLogin::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                 platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    const COptions& options = profile->options;

    LoadBackdrop(backdrop, backGraphics, gfxFolder);
    windowSprite.AddFrame(L"gfx\\login\\window.png", backGraphics, true, 0);
    windowSprite.SetPosition(400 - windowSprite.width / 2, 300 - windowSprite.height / 2);
    const float wx = windowSprite.x, wy = windowSprite.y;

    // The window picture shows the action and page buttons; they are hit areas only.
    for (int k = 0; k < 5; ++k) {
        CSprite& button = actionButtons[static_cast<size_t>(k)];
        button.SetTarget(backGraphics);
        button.SetPosition(wx + 309, wy + 20 + 69.0f * static_cast<float>(k));
        button.SetSize(55, 55);
        TooltipAbove(button, options.GetText(kTextFirstAction + static_cast<unsigned int>(k)));
    }
    pageUp.SetPosition(wx + 110, wy + 355);
    pageUp.SetSize(31, 31);
    pageDown.SetPosition(wx + 162, wy + 355);
    pageDown.SetSize(31, 31);

    quitButton.AddFrame(L"gfx\\login\\end.png", backGraphics, true, 0);
    quitButton.SetPosition(wx + 28, wy + 357);
    TooltipAbove(quitButton, options.GetText(kTextQuit));
    exportButton.AddFrame(L"gfx\\login\\saveas.png", backGraphics, true, 0);
    exportButton.SetPosition(wx + 248, wy + 357);
    TooltipAbove(exportButton, options.GetText(kTextExport));

    marker.AddFrame(L"gfx\\login\\selected.png", backGraphics, true, 0);
    marker.SetPosition(20, 610);

    FillList();
    LayOutList();
    // Back from making a profile: the new one is shown and selected, so that it is the one
    // that starts.
    if (!profile->createdName.empty()) {
        SelectByName(profile->createdName);
        profile->createdName.clear();
    }

    navigator.SetWindow(window);
    for (CSprite& button : actionButtons) navigator.Add(&button);
    for (CSprite* button : {&pageUp, &pageDown, &quitButton, &exportButton}) {
        navigator.Add(button);
    }
    nextScreen = SCREEN_STAY;
    return 1;
}

void CLogin::FillList()
{
    CFileList files;
    files.List(profile->folder + L"*.pro");
    for (int i = 0; i < files.Count(); ++i) {
        std::wstring name = files.GetName(i);
        name.resize(name.size() >= 4 ? name.size() - 4 : 0);
        entries.push_back(MakeEntry(name));
    }
}

std::unique_ptr<CSprite> CLogin::MakeEntry(const std::wstring& name)
{
    auto entry = std::make_unique<CSprite>();
    // Entries are drawn scaled (a chosen picture is squeezed to the standard size), so their
    // frames are kept as pictures rather than cached.
    if (!entry->AddFrame(profile->folder + name + L".png", backGraphics, false, 0)) {
        entry->AddFrame(L"gfx\\login\\default.png", backGraphics, false, 0);
    }
    GiveName(*entry, name);
    return entry;
}

void CLogin::GiveName(CSprite& entry, const std::wstring& name)
{
    entry.SetTarget(backGraphics);
    entry.SetFont(20, platform::FontStyleRegular);
    entry.SetTextColour(platform::kOpaqueBlack);
    // The name is the profile's; what shows is fitted between the picture and the buttons.
    entry.fileName = name;
    entry.SetTextFitted(name, kNameWidth);
    entry.SetOutlineColour(platform::kOpaqueBlack);
    entry.SetOutlineWidth(2);
    entry.SetOutlineMargin(2);
    entry.outlineShape = 0;  // round, as the faces are
    entry.SetHitBox(0, 0, kEntryHitWidth, kEntryHitHeight);
}

void CLogin::LayOutList()
{
    const float wx = windowSprite.x, wy = windowSprite.y;
    const int count = static_cast<int>(entries.size());
    if (count == 0) {
        marker.SetPosition(20, 610);
        return;
    }
    // A page that ran empty after a deletion falls back to the last page with entries.
    if (page * kPageSize >= count) {
        page = (count - 1) / kPageSize;
    }
    const int first = page * kPageSize;
    // One running column; the page's first entry starts it again at the top of the list.
    float nextY = wy + 35;
    for (int i = 0; i < count; ++i) {
        CSprite& entry = *entries[static_cast<size_t>(i)];
        const bool shown = i >= first && i < first + kPageSize;
        if (i == first) nextY = wy + 35;
        entry.SetPosition(shown ? wx + 35 : kOffScreenX, nextY);
        // The name beside the picture, centred on its height.
        entry.SetTextPosition(entry.x + entry.width + 5,
                              entry.y + (entry.height - entry.textRect.height) / 2);
        nextY = entry.y + entry.height + 10;
    }
    // The first entry of the shown page is the selected profile until another is clicked.
    Select(*entries[static_cast<size_t>(first)]);
}

void CLogin::SelectByName(const std::wstring& name)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->fileName != name) continue;
        page = static_cast<int>(i) / kPageSize;
        LayOutList();
        Select(*entries[i]);
        return;
    }
}

void CLogin::Select(const CSprite& entry)
{
    profile->name = entry.fileName;
    marker.SetPosition(windowSprite.x + 20, entry.y - 2);
}

int CLogin::Update()
{
    return nextScreen;
}

int CLogin::Draw()
{
    backdrop.Draw();
    windowSprite.Draw();
    marker.Draw();
    for (const std::unique_ptr<CSprite>& entry : entries) {
        if (entry->x >= 800) continue;
        entry->Draw();
        entry->DrawOutline(false);
        entry->DrawText();
    }
    for (CSprite& button : actionButtons) DrawTooltipWhenHovered(button);
    quitButton.Draw();
    DrawTooltipWhenHovered(quitButton);
    exportButton.Draw();
    DrawTooltipWhenHovered(exportButton);
    Present();
    return 1;
}

int CLogin::OnMouseMove(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    bool hand = false;
    for (const std::unique_ptr<CSprite>& entry : entries) hand = entry->HitTest(x, y) || hand;
    for (CSprite& button : actionButtons) hand = button.HitTest(x, y) || hand;
    for (CSprite* button : {&pageUp, &pageDown, &quitButton, &exportButton}) {
        hand = button->HitTest(x, y) || hand;
    }
    platform::Cursor().SetShape(hand ? platform::CursorShape::Hand : platform::CursorShape::Arrow);
    return 1;
}

int CLogin::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    if (!ClickAllowed()) {
        return 1;
    }
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    for (const std::unique_ptr<CSprite>& entry : entries) {
        if (entry->Contains(x, y)) {
            Select(*entry);
            return 1;
        }
    }
    if (actionButtons[0].Contains(x, y)) {
        StartSelected();
    } else if (actionButtons[1].Contains(x, y)) {
        nextScreen = SCREEN_NEWPROFILE;
    } else if (actionButtons[2].Contains(x, y)) {
        DeleteSelected();
    } else if (actionButtons[3].Contains(x, y)) {
        ChoosePicture();
    } else if (actionButtons[4].Contains(x, y)) {
        nextScreen = SCREEN_NUMBERTEST;
    } else if (quitButton.Contains(x, y)) {
        nextScreen = kEndProgram;
    } else if (exportButton.Contains(x, y)) {
        ExportAndConfirm();
    } else if (pageUp.Contains(x, y)) {
        if (page > 0) {
            page -= 1;
            LayOutList();
        }
    } else if (pageDown.Contains(x, y)) {
        if (page * kPageSize + kPageSize < static_cast<int>(entries.size())) {
            page += 1;
            LayOutList();
        }
    }
    return 1;
}

int CLogin::OnKeyDown(int virtualKey, int, platform::LParam)
{
    if (keyHeld) {
        return 1;
    }
    keyHeld = 1;
    if (virtualKey == platform::vk::Space) {
        navigator.Next();
    } else if (virtualKey == platform::vk::Return) {
        navigator.Press();
    } else if (virtualKey == platform::vk::Escape) {
        nextScreen = kEndProgram;
    }
    return 1;
}

void CLogin::StartSelected()
{
    profile->Reset(false, true, true);
    profile->Load(true, true, true);
    profile->CheckNewDay();
    if (profile->HasPassword()) {
        g_afterPasswordScreen = SCREEN_MENU;
        nextScreen = SCREEN_ENTERPASSWORD;
        return;
    }
    // The guided profile talks the child through the screens, without music for this run.
    if (profile->IsGuided()) {
        profile->options.menuMusic = 0;
        profile->options.introMusic = 0;
        std::fill(std::begin(profile->introClipCount), std::end(profile->introClipCount), 0);
    }
    nextScreen = SCREEN_MENU;
}

void CLogin::DeleteSelected()
{
    const std::wstring name = profile->name;
    if (profile->IsBuiltInName(name)) {
        ExplainBuiltIn();
        return;
    }
    const std::wstring question =
        profile->options.GetText(kTextDeleteQuestion) + L" " + name + L"?";
    // The question is shown once, in the box's sheet, under the program's name: drawn in the
    // frame, a caption has room for a few words only.
    if (platform::MessageBox().Show(
            question, profile->options.GetText(kTextCaption), platform::MessageBoxButtons::YesNo,
            platform::MessageBoxIcon::Question) != platform::MessageBoxAnswer::Yes) {
        return;
    }
    profile->Load(true, true, true);
    if (profile->HasPassword()) {
        g_afterPasswordScreen = SCREEN_LOGIN;
        nextScreen = SCREEN_ENTERPASSWORD;
        return;
    }
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& entry) { return entry->fileName == name; });
    if (found != entries.end()) {
        entries.erase(found);
    }
    profile->DeleteFiles(true, true, true);
    profile->Reset(true, true, true);
    LayOutList();
}

void CLogin::ExplainBuiltIn()
{
    platform::MessageBox().Show(
        profile->options.GetText(kTextBuiltInKept), profile->options.GetText(kTextCaption),
        platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Information);
}

void CLogin::ExportAndConfirm()
{
    const SExportResult exported = ExportProfiles(*profile, profile->options.GetText(kTextExport));
    if (!exported.chosen) {
        return;
    }
    std::wstring folder = exported.folder;
    std::replace(folder.begin(), folder.end(), L'\\', L'/');
    platform::MessageBox().Show(profile->options.GetText(kTextExported) + L" " +
                                    std::to_wstring(exported.profiles) + L"\n" + folder,
                                profile->options.GetText(kTextCaption),
                                platform::MessageBoxButtons::Ok,
                                platform::MessageBoxIcon::Information);
}

void CLogin::ChoosePicture()
{
    const std::wstring name = profile->name;
    if (entries.empty()) {
        return;
    }
    if (profile->IsBuiltInName(name)) {
        ExplainBuiltIn();
        return;
    }
    CSprite* entry = nullptr;
    for (const std::unique_ptr<CSprite>& candidate : entries) {
        if (candidate->fileName == name) entry = candidate.get();
    }
    if (!entry) {
        return;
    }
    platform::SFileDialogRequest request;
    request.title = profile->options.GetText(kTextChoosePicture);
    request.startFolder = platform::PicturesFolder();
    request.filters = {{L"All pictures", L"*.png;*.jpg;*.jpeg;*.bmp"},
                       {L"PNG (*.png)", L"*.png"},
                       {L"Jpeg (*.jpg)", L"*.jpg;*.jpeg"},
                       {L"Bitmap (*.bmp)", L"*.bmp"}};
    request.defaultExtension = L"bmp";
    request.mustExist = true;
    // Every path of the program is relative to the working folder, which a dialog may move.
    std::error_code error;
    const std::filesystem::path workingFolder = std::filesystem::current_path(error);
    const std::wstring chosen = platform::FileDialog().ChooseOpen(request);
    std::filesystem::current_path(workingFolder, error);
    if (chosen.empty()) {
        return;
    }
    const auto photo = platform::CPicture::Load(chosen);
    if (photo->IsEmpty()) {
        return;
    }
    // The largest square in the middle of the chosen picture, scaled to 50 x 50 into the
    // top-left corner of a picture of the standard size: cut, not squeezed.
    CSprite canvas;
    canvas.AddFrame(L"gfx\\login\\boy.png", backGraphics, false, 0);
    const std::wstring picturePath = profile->folder + name + L".png";
    if (platform::CPicture* picture = canvas.GetFrameImage(0)) {
        platform::CSurface(*picture).DrawPicture(*platform::CentredSquare(*photo), 0, 0, 50, 50);
        picture->MarkDirty();
        SaveProfilePicture(*picture, picturePath);
    }
    entry->Release();
    entry->AddFrame(picturePath, backGraphics, false, 0);
    GiveName(*entry, name);
    LayOutList();
}
