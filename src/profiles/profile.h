#pragma once

#include <string>
#include <string_view>

#include "profiles/options.h"
#include "profiles/profile_stats.h"
#include "profiles/training.h"

// The one profile object of the program. It holds one user at a time (the profile chosen on
// the login screen, or a built-in one) and owns the three parts kept in the profile folder:
// the record (<name>.pro), the options (<name>.opt) and the results (<name>.sta). Screens read
// and write the fields directly and call Save with the parts they changed. Beside them lie
// the picture (<name>.png) and the number tests taken (<name>.span, see span_tests.h).
class CProfile {
public:
    static constexpr int kGameSlots = training::kGameSlots;  // per-game arrays, by game id
    static constexpr int kStoredDays = training::kDays;      // days kept in the .pro file
    static constexpr int kScreens = kScreenCount;            // per-screen arrays, by screen id
    static constexpr size_t kMaxNameLength = 100;
    // The characters no file name may hold on some system the profiles are copied to.
    static constexpr std::wstring_view kForbiddenCharacters = L"<>:\"/\\|?*";
    // A record is 91 short lines; a password verifier is the longest.
    static constexpr CTextFileRead::SLimits kRecordLimits{64 << 10, 1024};
    static constexpr CTextFileRead::SLimits kChoiceLimits = COptions::kChoiceLimits;

    CProfile();

    // The profile folder from "data\paths.txt"; "data\profiles\" by default.
    void ChooseFolder();
    void UseDocumentsFolder();

    // Reads the flagged parts of <folder><name>; a file that cannot be read leaves its part
    // as it was. Nothing is read for a name that is not a valid profile name.
    void Load(bool record, bool withOptions, bool withStats);
    // Replaces the flagged files, each one whole or not at all. Answers whether every flagged
    // part was written; a failed part leaves its old file.
    bool Save(bool record, bool withOptions, bool withStats);
    // Deletes the flagged files, then always the picture <name>.png and the number tests
    // <name>.span.
    void DeleteFiles(bool record, bool withOptions, bool withStats);
    void Reset(bool record, bool withOptions, bool withStats);

    // The built-in profiles, by their names in the current language: the guided one talks the
    // child through the screens; neither can be deleted or exported.
    bool IsGuided() const;
    bool IsBuiltInName(const std::wstring& profileName) const;

    // Starts a new training day when the calendar date has changed since lastDate.
    void CheckNewDay();
    // The most plays of any game, 0..25.
    int MaxGameDays() const;
    // Today's date as the locale writes it; only ever compared for equality.
    static std::wstring TodayText();

    // Writes the two built-in profiles afresh (texts 52 and 53); the second stays loaded.
    void WriteBuiltInProfiles();

    // Stores a verifier of the password, or no password for an empty one.
    void SetPassword(std::wstring_view typed);
    bool HasPassword() const { return !password.empty(); }
    // Whether typed is this profile's password (also for an earlier version's plain line).
    bool CheckPassword(std::wstring_view typed) const;

    // Whether name can be a profile name: it becomes a file name here and on every system the
    // profiles are copied to, so it must not reach outside the folder or name a device.
    static bool IsValidName(std::wstring_view name);
    // Whether the folder holds a profile of that name, ignoring letter case.
    bool Exists(std::wstring_view name) const;

    // The base path of the profile's files: <folder><name>.
    std::wstring BasePath() const { return folder + name; }

    int& CurrentDay() { return gameDays[0]; }
    int CurrentDay() const { return gameDays[0]; }

    COptions options;
    CProfileStats stats;

    // The record, in file order.
    std::wstring name = L"Noname";
    std::wstring password;  // a verifier; empty when there is no password
    std::wstring level = L"1";
    std::wstring gender = L"M";
    std::wstring spareText1 = L"1";
    std::wstring lastDate = L"-";
    std::wstring rewardDate = L"-";
    std::wstring dayDates[kStoredDays + 1];  // entry 25 lives in memory only
    int dayRewardScore[kStoredDays] = {};
    int spareInt = 0;
    int gameDays[kGameSlots] = {};  // plays finished per game; entry 0 is the current day
    int gameSpan[kGameSlots] = {};
    int gameBackward[kGameSlots] = {};
    int rewardPoints = 0;
    int roundsPerDay = 8;
    int trainingDays = 25;

    // In memory only.
    std::wstring folder;
    int introClipCount[kScreens] = {};
    int menuFirstShow = 1;
    // The profile the new-profile screen has just made, for the login screen to select; kept
    // in memory only.
    std::wstring createdName;

private:
    template <typename Profile, typename Text, typename Number>
    static void VisitRecord(Profile& profile, Text&& text, Number&& number);
    void ResetRecord();
    void ReadRecord(std::wstring_view path);
    bool WriteRecord(std::wstring_view path);
};
