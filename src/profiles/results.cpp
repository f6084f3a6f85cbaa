/*
 * Turns the stored training results of a profile into the plain structures that reports and
 * exports work from. CollectFolder lists the profile records of a folder, LoadProfile fills a
 * fresh profile for each, and Collect converts it to an SProfileResults. Collect reads two kinds
 * of tables from the same statistics object: the stored counts, and the daily summaries derived
 * from them, so the summaries have to be rebuilt before anything is read.
 */
#include "profiles/results.h"

#include <algorithm>

#include "media/file_list.h"
#include "profiles/profile.h"

namespace results {

namespace {

// Counts are summed over the spans here, while the span comes from the daily maximum table. That
// table holds -1 where nothing was answered right, which passes through the cast unchanged.
SDirection DirectionOf(const CProfileStats& stats, unsigned int day, unsigned int gid,
                       bool backward)
{
    const CProfileStats::StoredTable& correct = backward ? stats.BwdCorrect() : stats.FwdCorrect();
    const CProfileStats::StoredTable& wrong = backward ? stats.BwdWrong() : stats.FwdWrong();
    SDirection direction;
    for (unsigned int span = 0; span < CProfileStats::kSpanSlots; ++span) {
        direction.correct += correct[day][gid][span];
        direction.wrong += wrong[day][gid][span];
    }
    const float longest = (backward ? stats.DayMaxBackward() : stats.DayMaxForward())[day][gid];
    direction.span = static_cast<int>(longest);
    return direction;
}

// The date training day d (from 1) began, when the record holds one.
std::wstring DateOfDay(const CProfile& profile, int day)
{
    // Days count from 1, so slot 0 is never read. A stored "-" stands for no date and becomes an
    // empty text, the same answer as for a day outside the table.
    if (day < 1 || day >= CProfile::kStoredDays) return L"";
    const std::wstring& date = profile.dayDates[day];
    return date == L"-" ? L"" : date;
}

}  // namespace

const wchar_t* GameKey(int gid)
{
    static constexpr const wchar_t* kKeys[training::kGameSlots] = {
        L"",    L"china", L"house", L"blocks", L"orchestra",
        L"sea", L"piano", L"egypt", L"shop",   L"safari"};
    return gid >= 0 && gid < training::kGameSlots ? kKeys[gid] : L"";
}

SProfileResults Collect(CProfile& profile)
{
    CProfileStats& stats = profile.stats;
    // Must come before the loops: DirectionOf and the daily average read the summary tables, which
    // do not follow the counts by themselves.
    stats.ComputeSummaries();
    SProfileResults out;
    out.name = profile.name;
    out.level = profile.level;
    out.gender = profile.gender;
    out.roundsPerDay = profile.roundsPerDay;
    out.currentDay = profile.CurrentDay();
    out.trainingDays = profile.trainingDays;
    int lastDay = 0;  // the last day any game was played
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        SGame& game = out.games[static_cast<size_t>(gid - training::kFirstGame)];
        game.gid = gid;
        const unsigned int g = static_cast<unsigned int>(gid);
        for (unsigned int d = 0; d < CProfileStats::kDays; ++d) {
            SGameDay day;
            day.day = static_cast<int>(d) + 1;
            day.forward = DirectionOf(stats, d, g, false);
            day.backward = DirectionOf(stats, d, g, true);
            // Days without trials are left out, so the list can have gaps; day.day, not the
            // position in the list, tells which day it is.
            if (!day.forward.Played() && !day.backward.Played()) continue;
            for (unsigned int span = 0; span < CProfileStats::kSpanSlots; ++span) {
                day.points += stats.Points()[d][g][span];
            }
            day.average = stats.DayAverage()[d][g];
            day.date = DateOfDay(profile, day.day);
            // Still empty means this is the first day played. If it had forward span 4 and no
            // backward answer right, startBackward stays -1 even when a later day raises
            // bestBackward to 3.
            if (game.days.empty()) {
                game.startForward = day.forward.span;
                game.startBackward = day.backward.span;
            }
            game.bestForward = std::max(game.bestForward, day.forward.span);
            game.bestBackward = std::max(game.bestBackward, day.backward.span);
            lastDay = std::max(lastDay, day.day);
            game.days.push_back(day);
        }
    }
    // The play counts of the record and the days found in the statistics may differ; the larger
    // one counts.
    out.daysPlayed = std::max(profile.MaxGameDays(), lastDay);
    if (out.daysPlayed > 0) {
        out.firstDate = DateOfDay(profile, 1);
        out.lastDate = DateOfDay(profile, out.daysPlayed);
    }
    const COptions& o = profile.options;
    out.options = {{L"menuMusic", o.menuMusic},       {L"introMusic", o.introMusic},
                   {L"rewardSpeech", o.rewardSpeech}, {L"readySpeech", o.readySpeech},
                   {L"useStop", o.useStop},           {L"showCorrect", o.showCorrect},
                   {L"pianoHelp", o.pianoHelp},       {L"showScore", o.showScore}};
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        out.options.push_back({std::wstring(GameKey(gid)) + L"Enabled", o.gameEnabled[gid]});
    }
    out.numberTests = span_tests::Read(profile.BasePath() + L".span");
    return out;
}

bool LoadProfile(CProfile& profile, const std::wstring& folder, const std::wstring& name)
{
    // Checked before the reset, so a refused name leaves the profile as it was.
    if (!CProfile::IsValidName(name)) return false;
    profile.Reset(true, true, true);
    profile.folder = folder;
    profile.name = name;
    profile.Load(true, true, true);
    return true;
}

std::vector<SProfileResults> CollectFolder(const std::wstring& folder)
{
    std::vector<SProfileResults> profiles;
    CFileList files;
    files.List(folder + L"*.pro");
    for (int i = 0; i < files.Count(); ++i) {
        const std::wstring file = files.GetName(i);
        CProfile profile;
        // The list pattern ends in ".pro", so dropping four characters leaves the name: "anna.pro"
        // gives "anna".
        if (LoadProfile(profile, folder, file.substr(0, file.size() - 4))) {
            profiles.push_back(Collect(profile));
        }
    }
    return profiles;
}

}  // namespace results
