/*
 * Exports a small, hand-counted training history to CSV and JSON and checks the text, the summary
 * figures and the separate number-test files. SetUp fills the statistics and saves the profile,
 * then appends two tests to its .span file; Collect turns this into one result that both formats
 * are written from. Statistics count days from 0 while the profile's dates count from 1, so day
 * index 2 belongs with dayDates[3].
 */
#include "profiles/results_export.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "profile_fixture.h"
#include "profiles/profile.h"
#include "profiles/span_tests.h"

namespace {

// A profile with House played on days 1 and 3 (day 2 left out) and Egypt on day 1 backwards
// only, two number tests, and a comma in its name.
class Results : public ProfileFolder {
protected:
    void SetUp() override
    {
        ProfileFolder::SetUp();
        profile.folder = L"data\\profiles\\";
        profile.name = L"Kim, jr";
        profile.level = L"2";
        profile.trainingDays = 15;
        profile.roundsPerDay = 9;
        profile.dayDates[1] = L"12/12/26";
        profile.dayDates[3] = L"12/14/26";
        profile.options.showCorrect = 1;
        profile.options.gameEnabled[6] = 0;
        CProfileStats& s = profile.stats;
        // Arguments are day index, game, span and whether it was backwards. House's first day thus
        // has three right answers forward, the longest at span 4, and a wrong one at 5, which does
        // not raise the span.
        s.CountCorrect(0, 2, 3, false);
        s.CountCorrect(0, 2, 3, false);
        s.CountCorrect(0, 2, 4, false);
        s.CountWrong(0, 2, 5, false);
        s.CountCorrect(0, 2, 2, true);
        s.AddPoints(0, 2, 3, 6);
        s.AddPoints(0, 2, 4, 4);
        s.CountWrong(2, 2, 4, false);  // only a wrong answer on day 3
        s.CountCorrect(0, 7, 3, true);
        s.AddPoints(0, 7, 3, 8);
        profile.gameDays[2] = 3;
        profile.gameDays[7] = 1;
        profile.CurrentDay() = 4;
        profile.Save(true, true, true);
        span_tests::Append(profile.BasePath() + L".span", {L"12/11/26", 5, 3, 2});
        span_tests::Append(profile.BasePath() + L".span", {L"12/30/26", 8, 6, 3});
    }

    CProfile profile;
};

// Points belong to a day and game, not to a direction: House's 6 + 4 = 10 stand on the forward row
// and its backward row is left empty, while Egypt, played backwards alone, shows its 8 there. Day
// 3 has no right answer, so its span is empty and not 0.
TEST_F(Results, TheCsvHasOneRowPerDayGameAndDirectionPlayed)
{
    results::SProfileResults collected = results::Collect(profile);
    collected.name = L"Kim \"K\", jr";  // a quote too, which a profile name cannot hold
    EXPECT_EQ(results::ToCsv({collected}),
              "profile,day,date,game,direction,span,correct,wrong,points\r\n"
              "\"Kim \"\"K\"\", jr\",1,12/12/26,house,forward,4,3,1,10\r\n"
              "\"Kim \"\"K\"\", jr\",1,12/12/26,house,backward,2,1,0,\r\n"
              "\"Kim \"\"K\"\", jr\",3,12/14/26,house,forward,,0,1,0\r\n"
              "\"Kim \"\"K\"\", jr\",1,12/12/26,egypt,backward,3,1,0,8\r\n");
}

// Directions share one entry here, so the four CSV rows become three days. They are ordered by
// game and then by day, which puts Egypt's day 1 after House's day 3.
TEST_F(Results, TheJsonHoldsTheSameDaysTheOptionsAndTheNumberTests)
{
    const auto json = nlohmann::json::parse(results::ToJson({results::Collect(profile)}));
    ASSERT_EQ(json["profiles"].size(), 1u);
    const auto& kim = json["profiles"][0];
    EXPECT_EQ(kim["name"], "Kim, jr");
    EXPECT_EQ(kim["level"], "2");
    EXPECT_EQ(kim["trainingDays"], 15);
    EXPECT_EQ(kim["roundsPerDay"], 9);
    EXPECT_EQ(kim["daysPlayed"], 3);
    EXPECT_EQ(kim["options"]["showCorrect"], 1);
    EXPECT_EQ(kim["options"]["pianoEnabled"], 0);
    EXPECT_EQ(kim["options"]["houseEnabled"], 1);
    ASSERT_EQ(kim["days"].size(), 3u);
    const auto& first = kim["days"][0];
    EXPECT_EQ(first["game"], "house");
    EXPECT_EQ(first["date"], "12/12/26");
    EXPECT_EQ(first["forward"], nlohmann::json::parse(R"({"span": 4, "correct": 3, "wrong": 1})"));
    EXPECT_EQ(first["backward"]["span"], 2);
    EXPECT_EQ(first["points"], 10);
    // Matches 10 points over five answers: three right and one wrong forward, one right backward.
    EXPECT_DOUBLE_EQ(first["averagePoints"].get<double>(), 2.0);
    EXPECT_TRUE(kim["days"][1]["forward"]["span"].is_null()) << "no right answer on day 3";
    EXPECT_EQ(kim["days"][2]["game"], "egypt");
    EXPECT_TRUE(kim["days"][2]["date"] == "12/12/26");
    EXPECT_EQ(kim["numberTests"], nlohmann::json::parse(R"([
        {"date": "12/11/26", "forward": 5, "backward": 3, "class": 2},
        {"date": "12/30/26", "forward": 8, "backward": 6, "class": 3}])"));
}

TEST_F(Results, TheSummaryOfAGameIsItsFirstAndBestDay)
{
    const results::SProfileResults r = results::Collect(profile);
    // The list starts with game 1, so a game's index is its number less one.
    const results::SGame& house = r.games[1];
    EXPECT_EQ(house.gid, 2);
    EXPECT_EQ(house.days.size(), 2u);
    // Day 3 counts as a day played but has no span, so it lowers neither figure.
    EXPECT_EQ(std::pair(house.startForward, house.bestForward), std::pair(4, 4));
    EXPECT_EQ(std::pair(house.startBackward, house.bestBackward), std::pair(2, 2));
    EXPECT_TRUE(r.games[0].days.empty()) << "China not played";
    // First and last come from the days played; the number tests of 12/11/26 and 12/30/26 lie
    // outside them and do not widen the range.
    EXPECT_EQ(r.firstDate, L"12/12/26");
    EXPECT_EQ(r.lastDate, L"12/14/26");
    // The same numbers as the statistics screen's tables.
    EXPECT_EQ(profile.stats.DayMaxForward()[0][2], 4);
    EXPECT_FLOAT_EQ(profile.stats.DayAverage()[0][2], house.days[0].average);
}

TEST_F(Results, BothFilesAreWrittenSideBySideOrTheFailureIsTold)
{
    folder.MakeFolder("out");
    EXPECT_TRUE(results::WriteExport(L"out\\school.csv", {results::Collect(profile)}));
    EXPECT_EQ(ReadBytes("out/school.csv").substr(0, 8), "profile,");
    EXPECT_EQ(ReadBytes("out/school.json").substr(0, 1), "{");
    // An extension of csv is replaced in either letter case; a path without one gets .json added.
    EXPECT_EQ(results::JsonPathBeside(L"a\\b.CSV"), L"a\\b.json");
    EXPECT_EQ(results::JsonPathBeside(L"a\\b"), L"a\\b.json");
    EXPECT_FALSE(results::WriteExport(L"missing\\school.csv", {results::Collect(profile)}));
}

TEST_F(Results, NumberTestsAreReadBackAndBrokenLinesLeftOut)
{
    const std::wstring path = L"data\\profiles\\bo.span";
    EXPECT_TRUE(span_tests::Read(path).empty()) << "no file, no tests";
    ASSERT_TRUE(span_tests::Append(path, {L"19.12.2026", 4, 2, 1}));
    ASSERT_TRUE(span_tests::Append(path, {L"19 dec, 2026", 7, 4, 3}));
    EXPECT_EQ(Lines("data/profiles/bo.span"),
              (std::vector<std::string>{"19.12.2026,4,2,1", "\"19 dec, 2026\",7,4,3"}));
    // The mark is a literal of its own because the digits after it would otherwise be read as part
    // of the hex escape. Of the five lines, those without fields, without a date or with a letter
    // for a number are dropped, and reading goes on to the last one.
    folder.Write("data/profiles/bo.span",
                 "\xEF\xBB\xBF"
                 "19.12.2026,4,2,1\r\nnot a test\r\n,1,1,1\r\n20.12.2026,x,1,1\r\n"
                 "21.12.2026,5,5,2\r\n");
    EXPECT_EQ(span_tests::Read(path),
              (std::vector<SSpanTest>{{L"19.12.2026", 4, 2, 1}, {L"21.12.2026", 5, 5, 2}}));
}

TEST_F(Results, TheNumberTestsGoWithTheProfile)
{
    // Proves the file is there first; without this, the check after the deletion would pass even
    // if SetUp had written nothing.
    ASSERT_FALSE(ReadBytes("data/profiles/Kim, jr.span").empty());
    profile.DeleteFiles(true, true, true);
    EXPECT_TRUE(ReadBytes("data/profiles/Kim, jr.span").empty()) << "removed with the profile";
}

}  // namespace
