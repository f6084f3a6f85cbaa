#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "media/text_file.h"
#include "profiles/training.h"

// How every trial of every training game went for the current profile: right and wrong
// answers by direction and span, and the game points earned, day by day. The games add to it
// while they run, the profile loads, saves and resets it, and the statistics screen asks it
// for the summary tables it draws.
//
// A day is a game's own play number: the results of the k-th finished play of a game (counting
// from 0) go to day k. Game id 0 belongs to no game. A week is five consecutive days.
class CProfileStats {
public:
    static constexpr unsigned int kDays = training::kDays;
    static constexpr unsigned int kGameSlots = training::kGameSlots;
    static constexpr unsigned int kSpanSlots = training::kSpanSlots;
    static constexpr unsigned int kDaysPerWeek = training::kDaysPerWeek;
    static constexpr unsigned int kWeeks = training::kWeeks;
    // The most points a single span can have earned on one day: every round of the game run
    // at the longest span, every click backward. A file value outside 0..1260 cannot come
    // from a game and is loaded as 0.
    static constexpr int kMaxPoints = training::kMostRounds * training::kLastSpan *
                                      (training::kLastSpan + training::kBackwardBonus);
    // Five lines per (day, game, span): the four counts, then the points.
    static constexpr unsigned int kValuesPerEntry = 5;
    static constexpr unsigned int kFileLines = kDays * kGameSlots * kSpanSlots * kValuesPerEntry;
    // 12,500 numbers of a few digits: about 60 KB, whatever the encoding under 200 KB.
    static constexpr CTextFileRead::SLimits kFileLimits{1 << 20, 64};

    // Indexed [day][gid][span].
    using StoredTable = std::array<std::array<std::array<int32_t, kSpanSlots>, kGameSlots>, kDays>;
    // Indexed [day][gid].
    using DayTable = std::array<std::array<float, kGameSlots>, kDays>;
    // Indexed [week][gid].
    using WeekTable = std::array<std::array<float, kGameSlots>, kWeeks>;

    CProfileStats();

    // A trial answered right or wrong, going backward or forward. Indexes out of range are
    // ignored, so a game that runs past the last day cannot reach another game's results.
    void CountCorrect(unsigned int day, unsigned int gid, unsigned int span, bool backward);
    void CountWrong(unsigned int day, unsigned int gid, unsigned int span, bool backward);
    // Points the trial engine awarded at a span; ignored out of range like the counts.
    void AddPoints(unsigned int day, unsigned int gid, unsigned int span, int value);

    // All stored tables to 0 and the summaries to their empty values.
    void Reset();

    // Loads "<folder><name>.sta" over the tables. Answers false, leaving the tables as they
    // were, when the file cannot be opened or fails while being read.
    bool Read(std::wstring_view path);
    // Replaces the file with the tables. Answers false when the file could not be written in
    // full; the file on disk is then the one that was there before.
    bool Write(std::wstring_view path) const;

    // Rebuilds the ten summary tables from the stored ones.
    void ComputeSummaries();

    const StoredTable& FwdCorrect() const { return fwdCorrect; }
    const StoredTable& BwdCorrect() const { return bwdCorrect; }
    const StoredTable& FwdWrong() const { return fwdWrong; }
    const StoredTable& BwdWrong() const { return bwdWrong; }
    const StoredTable& Points() const { return points; }

    // Right and wrong answers of a day, both directions, all spans.
    const DayTable& DayCorrect() const { return dayCorrect; }
    const DayTable& DayWrong() const { return dayWrong; }
    // Points per trial of a day; -1 for a day without trials.
    const DayTable& DayAverage() const { return dayAverage; }
    // The highest span answered right at least once that day; -1 when there is none.
    const DayTable& DayMaxForward() const { return dayMaxForward; }
    const DayTable& DayMaxBackward() const { return dayMaxBackward; }
    const WeekTable& WeekPoints() const { return weekPoints; }
    const WeekTable& WeekTrials() const { return weekTrials; }
    // Points per trial of a week; -1 for a week without trials.
    const WeekTable& WeekAverage() const { return weekAverage; }
    // The largest daily maximum of the week's days; -1 when there is none.
    const WeekTable& WeekMaxForward() const { return weekMaxForward; }
    const WeekTable& WeekMaxBackward() const { return weekMaxBackward; }

private:
    void ResetSummaries();

    StoredTable fwdCorrect{};
    StoredTable bwdCorrect{};
    StoredTable fwdWrong{};
    StoredTable bwdWrong{};
    StoredTable points{};

    DayTable dayCorrect{};
    DayTable dayWrong{};
    DayTable dayAverage{};
    DayTable dayMaxForward{};
    DayTable dayMaxBackward{};
    WeekTable weekPoints{};
    WeekTable weekTrials{};
    WeekTable weekAverage{};
    WeekTable weekMaxForward{};
    WeekTable weekMaxBackward{};
};
