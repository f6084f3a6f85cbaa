#include "profiles/profile_stats.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "media/text_file.h"
#include "profiles/number_line.h"

namespace {

using StoredTable = CProfileStats::StoredTable;

// Counts and points loaded from a file can sit at the end of the int range; adding to them
// stays there instead of wrapping round to a negative number.
void AddClamped(int32_t& entry, int64_t value)
{
    entry = static_cast<int32_t>(std::clamp<int64_t>(int64_t{entry} + value,
                                                     std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

// One line of the file, the number and its CR LF, formatted into a buffer of the caller's.
// The writer's own number formatting goes through the C library's wide printf, which made up
// most of the time of writing the 12 500 lines.
std::wstring_view FormatLine(int32_t value, wchar_t (&text)[16])
{
    size_t at = std::size(text);
    text[--at] = L'\n';
    text[--at] = L'\r';
    int64_t rest = value < 0 ? -int64_t{value} : int64_t{value};
    do {
        text[--at] = static_cast<wchar_t>(L'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0) text[--at] = L'-';
    return std::wstring_view(text + at, std::size(text) - at);
}

bool InRange(unsigned int day, unsigned int gid, unsigned int span)
{
    return day < CProfileStats::kDays && gid < CProfileStats::kGameSlots &&
           span < CProfileStats::kSpanSlots;
}

// The five stored tables in the order their values follow each other in the file.
struct SStoredTables {
    StoredTable fwdCorrect{};
    StoredTable bwdCorrect{};
    StoredTable fwdWrong{};
    StoredTable bwdWrong{};
    StoredTable points{};
};

}  // namespace

CProfileStats::CProfileStats()
{
    Reset();
}

void CProfileStats::CountCorrect(unsigned int day, unsigned int gid, unsigned int span,
                                 bool backward)
{
    if (!InRange(day, gid, span)) return;
    AddClamped((backward ? bwdCorrect : fwdCorrect)[day][gid][span], 1);
}

void CProfileStats::CountWrong(unsigned int day, unsigned int gid, unsigned int span, bool backward)
{
    if (!InRange(day, gid, span)) return;
    AddClamped((backward ? bwdWrong : fwdWrong)[day][gid][span], 1);
}

void CProfileStats::AddPoints(unsigned int day, unsigned int gid, unsigned int span, int value)
{
    if (!InRange(day, gid, span)) return;
    AddClamped(points[day][gid][span], value);
}

void CProfileStats::Reset()
{
    fwdCorrect = {};
    bwdCorrect = {};
    fwdWrong = {};
    bwdWrong = {};
    points = {};
    ResetSummaries();
}

void CProfileStats::ResetSummaries()
{
    const auto fillDays = [](DayTable& table, float value) {
        for (auto& row : table) row.fill(value);
    };
    const auto fillWeeks = [](WeekTable& table, float value) {
        for (auto& row : table) row.fill(value);
    };
    fillDays(dayCorrect, 0.0f);
    fillDays(dayWrong, 0.0f);
    fillDays(dayAverage, -1.0f);
    fillDays(dayMaxForward, -1.0f);
    fillDays(dayMaxBackward, -1.0f);
    fillWeeks(weekPoints, 0.0f);
    fillWeeks(weekTrials, 0.0f);
    fillWeeks(weekAverage, -1.0f);
    fillWeeks(weekMaxForward, -1.0f);
    fillWeeks(weekMaxBackward, -1.0f);
}

bool CProfileStats::Read(std::wstring_view path)
{
    // Read into fresh tables first: a file that fails half-way must not leave a mix of its
    // values and the ones there before.
    SStoredTables loaded;
    try {
        CTextFileRead file(path, kFileLimits);
        if (!file.IsOpen()) {
            return false;
        }
        std::wstring line;
        // A short file is not refused: each line missing at the end repeats the last number.
        int number = 0;
        const auto next = [&]() {
            if (file.ReadLine(line)) {
                number = ReadNumberLine(line);
            }
            return number;
        };
        for (unsigned int day = 0; day < kDays; ++day) {
            for (unsigned int gid = 0; gid < kGameSlots; ++gid) {
                for (unsigned int span = 0; span < kSpanSlots; ++span) {
                    loaded.fwdCorrect[day][gid][span] = next();
                    loaded.bwdCorrect[day][gid][span] = next();
                    loaded.fwdWrong[day][gid][span] = next();
                    loaded.bwdWrong[day][gid][span] = next();
                    const int earned = next();
                    loaded.points[day][gid][span] = earned < 0 || earned > kMaxPoints ? 0 : earned;
                }
            }
        }
    } catch (const CTextFileException&) {
        return false;
    }
    fwdCorrect = loaded.fwdCorrect;
    bwdCorrect = loaded.bwdCorrect;
    fwdWrong = loaded.fwdWrong;
    bwdWrong = loaded.bwdWrong;
    points = loaded.points;
    return true;
}

bool CProfileStats::Write(std::wstring_view path) const
{
    // Written beside the old file and renamed over it once complete, so a game that ends on a
    // full disk keeps the results saved after the previous game.
    return ReplaceTextFile(path, [&](CTextFileWrite& file) {
        wchar_t text[16];
        for (unsigned int day = 0; day < kDays; ++day) {
            for (unsigned int gid = 0; gid < kGameSlots; ++gid) {
                for (unsigned int span = 0; span < kSpanSlots; ++span) {
                    for (const int32_t value :
                         {fwdCorrect[day][gid][span], bwdCorrect[day][gid][span],
                          fwdWrong[day][gid][span], bwdWrong[day][gid][span],
                          points[day][gid][span]}) {
                        file.Write(FormatLine(value, text));
                    }
                }
            }
        }
    });
}

void CProfileStats::ComputeSummaries()
{
    ResetSummaries();
    // Each term is made a float before it is added: the sums are single precision throughout,
    // and counts read from a damaged file may be large enough to overflow an int sum.
    for (unsigned int day = 0; day < kDays; ++day) {
        const unsigned int week = day / kDaysPerWeek;
        for (unsigned int gid = 0; gid < kGameSlots; ++gid) {
            float correct = 0.0f;
            float wrong = 0.0f;
            float trials = 0.0f;
            float earned = 0.0f;
            float maxForward = -1.0f;
            float maxBackward = -1.0f;
            for (unsigned int span = 0; span < kSpanSlots; ++span) {
                const int32_t fc = fwdCorrect[day][gid][span];
                const int32_t bc = bwdCorrect[day][gid][span];
                const float fw = static_cast<float>(fwdWrong[day][gid][span]);
                const float bw = static_cast<float>(bwdWrong[day][gid][span]);
                correct += static_cast<float>(fc) + static_cast<float>(bc);
                wrong += fw + bw;
                trials += static_cast<float>(fc) + static_cast<float>(bc) + fw + bw;
                earned += static_cast<float>(points[day][gid][span]);
                if (fc > 0) maxForward = static_cast<float>(span);
                if (bc > 0) maxBackward = static_cast<float>(span);
            }
            dayCorrect[day][gid] = correct;
            dayWrong[day][gid] = wrong;
            dayAverage[day][gid] = trials > 0.0f ? earned / trials : -1.0f;
            dayMaxForward[day][gid] = maxForward;
            dayMaxBackward[day][gid] = maxBackward;

            weekPoints[week][gid] += earned;
            weekTrials[week][gid] += trials;
            weekMaxForward[week][gid] = std::max(weekMaxForward[week][gid], maxForward);
            weekMaxBackward[week][gid] = std::max(weekMaxBackward[week][gid], maxBackward);
            if (day % kDaysPerWeek == kDaysPerWeek - 1) {
                const float weekTrialCount = weekTrials[week][gid];
                weekAverage[week][gid] =
                    weekTrialCount > 0.0f ? weekPoints[week][gid] / weekTrialCount : -1.0f;
            }
        }
    }
}
