#include "profiles/profile.h"

#include "profiles/text_ids.h"

#include <ctime>
#include <filesystem>

#include "media/file_list.h"
#include "media/text_file.h"
#include "platform/files.h"
#include "platform/password.h"
#include "platform/services.h"
#include "platform/text_encoding.h"
#include "platform/user_folders.h"
#include "profiles/number_line.h"

namespace {

const wchar_t kDefaultFolder[] = L"data\\profiles\\";
const wchar_t kFolderChoice[] = L"data\\paths.txt";

bool IsDeviceName(std::wstring_view name)
{
    // The part before the first dot names the device: "con.txt" is CON on Windows, and so are
    // "CON .txt" and "con..x", whose blanks and dots before the extension Windows drops.
    std::wstring stem = platform::ToLower(name.substr(0, name.find(L'.')));
    while (!stem.empty() && (stem.back() == L' ' || stem.back() == L'.')) stem.pop_back();
    for (const wchar_t* device : {L"con", L"prn", L"aux", L"nul", L"conin$", L"conout$"}) {
        if (stem == device) return true;
    }
    // COM0 to COM9 and LPT0 to LPT9, and with the superscript digits 1, 2 and 3.
    return stem.size() == 4 && (stem.starts_with(L"com") || stem.starts_with(L"lpt")) &&
           ((stem[3] >= L'0' && stem[3] <= L'9') ||
            std::wstring_view(L"\u00b9\u00b2\u00b3").find(stem[3]) != std::wstring_view::npos);
}

// The longest name a profile's files leave room for: the file system's 255 bytes less the
// longest extension (".png") and the temporary suffix of a save (".<process id>.tmp").
constexpr size_t kMaxNameBytes = 255 - 4 - 12;

}  // namespace

// The record's lines 1..89 in file order: seven texts, 25 day pairs, the spare number, ten
// game triples and the reward points. Reading and writing both walk this one layout.
template <typename Profile, typename Text, typename Number>
void CProfile::VisitRecord(Profile& profile, Text&& text, Number&& number)
{
    for (auto* field : {&profile.name, &profile.password, &profile.level, &profile.gender,
                        &profile.spareText1, &profile.lastDate, &profile.rewardDate}) {
        text(*field);
    }
    for (int day = 0; day < kStoredDays; ++day) {
        text(profile.dayDates[day]);
        number(profile.dayRewardScore[day]);
    }
    number(profile.spareInt);
    for (int gid = 0; gid < kGameSlots; ++gid) {
        number(profile.gameDays[gid]);
        number(profile.gameSpan[gid]);
        number(profile.gameBackward[gid]);
    }
    number(profile.rewardPoints);
}

CProfile::CProfile()
{
    ResetRecord();
}

void CProfile::ChooseFolder()
{
    folder = kDefaultFolder;
    try {
        CTextFileRead file(kFolderChoice, kChoiceLimits);
        if (!file.IsOpen()) {
            return;
        }
        std::wstring line;
        if (file.ReadLine(line) && !line.empty()) {
            folder = line;
        }
        if (file.ReadLine(line) && !line.empty()) {
            const std::wstring sub = folder + line;
            platform::CreateFolder(sub);
            if (CFileList::Exists(sub)) {
                folder = sub;
            }
        }
    } catch (const CTextFileException&) {
        // What was read before the failure stands.
    }
    if (folder == L"USER") {
        UseDocumentsFolder();
    }
}

void CProfile::UseDocumentsFolder()
{
    const std::wstring documents = platform::DocumentsFolder();
    if (documents.empty()) {
        folder = kDefaultFolder;
        return;
    }
    folder = documents + L"\\" + options.GetText(0) + L"\\";
    std::error_code error;
    const std::filesystem::path native = platform::NativePath(folder);
    std::filesystem::create_directories(native, error);
    if (!std::filesystem::is_directory(native, error)) {
        folder = kDefaultFolder;
    }
}

void CProfile::Load(bool record, bool withOptions, bool withStats)
{
    if (!IsValidName(name)) {
        return;
    }
    const std::wstring base = BasePath();
    if (record) ReadRecord(base + L".pro");
    if (withOptions) options.Read(base + L".opt");
    if (withStats) stats.Read(base + L".sta");
}

bool CProfile::Save(bool record, bool withOptions, bool withStats)
{
    if (!IsValidName(name)) {
        return false;
    }
    // The default folder may not exist yet on a fresh installation.
    std::error_code error;
    std::filesystem::create_directories(platform::NativePath(folder), error);
    const std::wstring base = BasePath();
    bool written = true;
    if (record) written = WriteRecord(base + L".pro") && written;
    if (withOptions) written = options.Write(base + L".opt") && written;
    if (withStats) written = stats.Write(base + L".sta") && written;
    return written;
}

void CProfile::DeleteFiles(bool record, bool withOptions, bool withStats)
{
    if (!IsValidName(name)) {
        return;
    }
    const std::wstring base = BasePath();
    if (record) platform::DeleteFileAt(base + L".pro");
    if (withOptions) platform::DeleteFileAt(base + L".opt");
    if (withStats) platform::DeleteFileAt(base + L".sta");
    platform::DeleteFileAt(base + L".png");
    platform::DeleteFileAt(base + L".span");
}

void CProfile::Reset(bool record, bool withOptions, bool withStats)
{
    if (record) ResetRecord();
    if (withOptions) options.SetDefaults();
    if (withStats) stats.Reset();
}

void CProfile::ResetRecord()
{
    name = L"Noname";
    password.clear();
    level = L"1";
    gender = L"M";
    spareText1 = L"1";
    lastDate = L"-";
    rewardDate = L"-";
    for (std::wstring& date : dayDates) date = L"-";
    for (int& score : dayRewardScore) score = 0;
    spareInt = 0;
    for (int gid = 0; gid < kGameSlots; ++gid) {
        gameDays[gid] = gameSpan[gid] = gameBackward[gid] = 0;
    }
    rewardPoints = 0;
    roundsPerDay = 8;
    trainingDays = 25;
    for (int& count : introClipCount) count = 0;
    menuFirstShow = 1;
    ChooseFolder();
}

void CProfile::ReadRecord(std::wstring_view path)
{
    try {
        CTextFileRead file(path, kRecordLimits);
        if (!file.IsOpen()) {
            return;
        }
        std::wstring line;
        // A file that ends early leaves the remaining texts as they were and gives each
        // remaining number the value of the last number line read.
        int lastNumber = 0;
        // The file's own name is the profile's identity: line 1 is read past, so that a copy
        // of Robin.pro saved as Robin2.pro stays Robin2 and its saves go to Robin2's files.
        auto text = [&](std::wstring& field) {
            if (file.ReadLine(line) && &field != &name) field = line;
        };
        auto number = [&](int& field) {
            if (file.ReadLine(line)) lastNumber = ReadNumberLine(line);
            field = lastNumber;
        };
        VisitRecord(*this, text, number);
        // Lines 90 and 91 came with a later version; older files keep what is in memory.
        if (file.ReadLine(line)) roundsPerDay = ReadNumberLine(line);
        if (file.ReadLine(line)) trainingDays = ReadNumberLine(line);
    } catch (const CTextFileException&) {
        // What was read before the failure stands; the checks below still apply.
    }
    if (roundsPerDay < 8 || roundsPerDay > 10) {
        roundsPerDay = level == L"1" ? 8 : level == L"2" ? 9 : 10;
    }
    if (trainingDays < 15 || trainingDays > 25) {
        trainingDays = 25;
    }
}

bool CProfile::WriteRecord(std::wstring_view path)
{
    // An earlier version's plain password is written as a verifier from now on. Should the
    // verifier fail to be made, the plain line is kept rather than losing the protection.
    if (!password.empty() && !platform::IsPasswordVerifier(password)) {
        const std::wstring verifier = platform::MakePasswordVerifier(password);
        if (!verifier.empty()) password = verifier;
    }
    return ReplaceTextFile(path, [&](CTextFileWrite& file) {
        auto text = [&](const std::wstring& value) {
            file.Write(value);
            file.WriteEndl();
        };
        auto number = [&](int value) {
            file.WriteNumber(value);
            file.WriteEndl();
        };
        VisitRecord(*this, text, number);
        number(roundsPerDay);
        number(trainingDays);
    });
}

void CProfile::CheckNewDay()
{
    const std::wstring today = TodayText();
    if (lastDate != today) {
        CurrentDay() = MaxGameDays() + 1;
        if (CurrentDay() < trainingDays) {
            dayDates[CurrentDay()] = today;
        }
        lastDate = today;
    }
    if (CurrentDay() > trainingDays) {
        CurrentDay() = trainingDays;
    }
}

int CProfile::MaxGameDays() const
{
    int most = 0;
    for (int gid = 1; gid < kGameSlots; ++gid) {
        if (gameDays[gid] > most) most = gameDays[gid];
    }
    return most > kStoredDays ? kStoredDays : most;
}

std::wstring CProfile::TodayText()
{
    const std::time_t now = static_cast<std::time_t>(platform::Clock().UnixSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    const size_t length = std::strftime(text, sizeof text, "%x", &local);
    return platform::AnsiToWide(std::string_view(text, length));
}

bool CProfile::IsGuided() const
{
    return name == options.GetText(kTextGuidedProfile);
}

bool CProfile::IsBuiltInName(const std::wstring& profileName) const
{
    return profileName == options.GetText(kTextGuidedProfile) ||
           profileName == options.GetText(kTextGuestProfile);
}

void CProfile::WriteBuiltInProfiles()
{
    level = L"2";
    roundsPerDay = 9;
    name = options.GetText(kTextGuidedProfile);
    CheckNewDay();
    Save(true, true, true);
    name = options.GetText(kTextGuestProfile);
    Save(true, true, true);
}

void CProfile::SetPassword(std::wstring_view typed)
{
    if (typed.empty()) {
        password.clear();
        return;
    }
    const std::wstring verifier = platform::MakePasswordVerifier(typed);
    password = verifier.empty() ? std::wstring(typed) : verifier;
}

bool CProfile::CheckPassword(std::wstring_view typed) const
{
    if (platform::IsPasswordVerifier(password)) {
        return platform::VerifyPassword(password, typed);
    }
    return typed == password;
}

bool CProfile::IsValidName(std::wstring_view name)
{
    if (name.empty() || name.size() > kMaxNameLength || name == L"." || name == L".." ||
        platform::ToUtf8(name).size() > kMaxNameBytes ||
        name.find_first_not_of(L' ') == std::wstring_view::npos ||
        name.find_first_of(kForbiddenCharacters) != std::wstring_view::npos) {
        return false;
    }
    for (const char32_t character : platform::Characters(name)) {
        if (platform::IsInvisible(character)) {
            return false;
        }
    }
    return !IsDeviceName(name);
}

bool CProfile::Exists(std::wstring_view candidate) const
{
    CFileList profiles;
    profiles.List(folder + L"*.pro");
    const std::wstring wanted = platform::ToLower(std::wstring(candidate) + L".pro");
    for (int i = 0; i < profiles.Count(); ++i) {
        if (platform::ToLower(profiles.GetName(i)) == wanted) return true;
    }
    return false;
}
