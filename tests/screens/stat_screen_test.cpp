/*
 * Checks the statistics screen: the scales and points of its charts, the week and type buttons,
 * and what it prints, saves and exports. The fixture replaces the printer and the file dialog by
 * fakes that record the requests and give prepared answers. Open starts the screen and draws it
 * once, after which the tests read the list of labels or single pixels of the back bitmap. A click
 * that changes the view needs another Draw before the pixels are read again. Written files are
 * read back from the working folder.
 */
#include "screens/stat_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fakes/program_folder.h"
#include "fakes/scripted_file_dialog.h"
#include "platform/key_map.h"
#include "screens/stat_screen_files.h"

namespace {

constexpr platform::Argb kBlue = 0xff0000ff;
constexpr platform::Argb kPurple = 0xff800080;

// Prints into memory: the pictures and titles of the jobs, or no default printer at all.
class CFakePrinter : public platform::IPrinter {
public:
    bool DefaultPrinterName(std::wstring& name) override
    {
        // The name is filled in even without a printer; the return value alone tells whether there
        // is one.
        name = L"Office";
        return hasPrinter;
    }
    bool PrintPicture(const platform::CPicture& picture, std::wstring_view title) override
    {
        platform::Argb argb = 0;
        // This place lies on the stop button of the screen, so one pixel tells whether the buttons
        // were left out of the printed picture.
        picture.GetPixel(40, 40, argb);
        jobs.push_back({std::wstring(title), argb});
        // The job is recorded before the result is known, so jobs also grows when hasPrinter is
        // false.
        return hasPrinter;
    }
    // The document is written for A4 with half-inch margins, into a file of the test's.
    bool PrintDocument(const platform::DocumentWriter& write, std::wstring_view title) override
    {
        // Unlike a picture, a document is not recorded when there is no printer.
        if (!hasPrinter) return false;
        documents.push_back(std::wstring(title));
        // 36 points are half an inch at 72 points to the inch. The result of the writer is passed
        // on, and the test must have set documentPath before.
        return write(documentPath, platform::kA4, 36, 36);
    }
    struct SJob {
        std::wstring title;
        platform::Argb stopButtonPixel;
    };
    bool hasPrinter = true;
    std::vector<SJob> jobs;
    std::vector<std::wstring> documents;
    std::filesystem::path documentPath;
};

class StatScreen : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteStatScreenFiles(folder);
        // 25 days are five weeks of five days, so all week buttons are there unless a test says
        // otherwise.
        profile->trainingDays = 25;
    }
    CStatScreen& Open()
    {
        CStatScreen& stats = Start<CStatScreen>();
        stats.Draw();
        return stats;
    }
    platform::Argb Pixel(int x, int y)
    {
        platform::Argb argb = 0;
        backBitmap.GetPixel(x, y, argb);
        return argb;
    }
    // The labels written just left of x (right-aligned there), in the order drawn.
    static std::vector<std::wstring> LabelsEndingAt(const CStatScreen& stats, float x, float y0,
                                                    float y1)
    {
        std::vector<std::wstring> found;
        for (const auto& label : stats.Labels()) {
            // Takes labels that start less than 60 pixels left of x and lie strictly between y0
            // and y1, which keeps out those of the neighbouring charts. The order stays that of
            // the drawing, so a scale is expected from its lowest value up.
            if (label.x < x && label.x > x - 60 && label.y > y0 && label.y < y1) {
                found.push_back(label.text);
            }
        }
        return found;
    }
    // House (gid 2): two trials on training days 1 and 3 (2 and 4 points a trial), none on
    // day 2.
    void HouseOnDaysOneAndThree()
    {
        CProfileStats& s = profile->stats;
        for (const unsigned int day : {0u, 2u}) {
            s.CountCorrect(day, 2, 4, false);
            s.CountCorrect(day, 2, 5, true);
            // Two trials with 4 points give an average of 2 on day index 0, and 8 points give 4 on
            // index 2.
            s.AddPoints(day, 2, 4, day == 0 ? 4 : 8);
        }
        // Three days count as played although the middle one has no trials. That is the gap the
        // line of the chart has to cross.
        profile->gameDays[2] = 3;
    }

    CFakePrinter printer;
    CScriptedFileDialog dialog;
    // Declared after the two fakes and therefore destroyed before them, so the services never
    // point to a fake that is already gone.
    platform::CScopedServices printing{
        platform::SServices{.fileDialog = &dialog, .printer = &printer}};
};

TEST_F(StatScreen, AnEmptyProfileShowsEmptyChartsWithTheirScales)
{
    CStatScreen& stats = Open();
    // The first chart: the axis at x 100, ticks every 20 pixels from y 215 up.
    EXPECT_EQ(LabelsEndingAt(stats, 100, 120, 240),
              (std::vector<std::wstring>{L"0.20", L"0.40", L"0.60", L"0.80", L"1.00"}));
    // Row 180 lies between the ticks at 175 and 195, so the black found here belongs to the axis
    // and not to a tick.
    EXPECT_EQ(Pixel(100, 180), 0xff000000u) << "the axis";
    EXPECT_EQ(Pixel(150, 215), 0xff808080u) << "a grid line";
    // Searches the inside of the first chart for the colour of the points. The assertion stops at
    // the first hit, which saves thousands of messages.
    for (int x = 101; x < 220; ++x) {
        for (int y = 136; y < 234; ++y) ASSERT_NE(Pixel(x, y), kBlue) << x << "," << y;
    }
    // Type 1 shows other values than the averages, so the empty chart gets a scale from 2 to 10.
    player->ClickCentre(stats.TypeButton(1));
    stats.Draw();
    EXPECT_FALSE(stats.ShowAverage());
    EXPECT_EQ(stats.TypeButton(1).GetFrame(), 1u);
    EXPECT_EQ(LabelsEndingAt(stats, 100, 120, 240),
              (std::vector<std::wstring>{L"2", L"4", L"6", L"8", L"10"}));
}

TEST_F(StatScreen, PointsStandWhereTheValuesSayAndTheLineCrossesADayWithoutTrials)
{
    HouseOnDaysOneAndThree();
    CStatScreen& stats = Open();
    // Overview, chart 2 (x0 340, y0 135): the average of day 1 is 2, of day 3 4; the scale 5.
    EXPECT_EQ(Pixel(352, static_cast<int>(235 - 2.0 / 5 * 100)), kBlue);
    // One unit is 100 / 5 = 20 pixels, so the value 4 lies at 235 - 80 = 155. Day 3 is two steps
    // of 24 pixels to the right of day 1 at 352.
    EXPECT_EQ(Pixel(400, static_cast<int>(235 - 4.0 / 5 * 100)), kBlue);

    player->ClickCentre(stats.GameIcon(2));
    ASSERT_EQ(stats.SelectedGame(), 2);
    stats.Draw();
    // Detail: chart A from y 295 (scale 5, 150 pixels), chart B from 520 (10 to 150 pixels).
    const int a1 = 295 - 2 * 150 / 5, a3 = 295 - 4 * 150 / 5;
    // The value 2 lies at 295 - 60 = 235 and the value 4 at 295 - 120 = 175. The days are 28
    // pixels apart: 64, 92 and 120.
    EXPECT_EQ(Pixel(64, a1), kBlue);
    EXPECT_EQ(Pixel(120, a3), kBlue);
    // Day 2 lies halfway, so the straight line passes it at (235 + 175) / 2 = 205.
    EXPECT_EQ(Pixel(92, (a1 + a3) / 2), kBlue) << "the line from day 1 to day 3";
    // Just above the base line of the chart, where a point would stand if the day without trials
    // were drawn as 0.
    EXPECT_NE(Pixel(92, 293), kBlue) << "no mark on day 2";
    // Ten items take 150 pixels, so one takes 15: span 4 lies at 460 and span 5 at 445.
    EXPECT_EQ(Pixel(64, 520 - 4 * 15), kBlue) << "forwards at span 4";
    EXPECT_EQ(Pixel(64, 520 - 5 * 15), kPurple) << "backwards at span 5";

    // Back to the overview with the same week and type, then to the settings.
    player->ClickCentre(stats.TypeButton(1));  // nothing in the detail view
    // In the detail view the stop button only goes back to the overview; the second click on it
    // leaves the screen.
    player->ClickCentre(stats.StopButton());
    EXPECT_EQ(stats.SelectedGame(), 0);
    // Still the averages, so the click on the type button in the detail view had no effect.
    EXPECT_TRUE(stats.ShowAverage());
    EXPECT_EQ(player->Frame(), SCREEN_STAY);
    player->ClickCentre(stats.StopButton());
    EXPECT_EQ(player->Frame(), SCREEN_SETTINGS);
}

TEST_F(StatScreen, OnlyTheWeeksOfTheTrainingHaveButtons)
{
    // Five training days make a week: 15 days give three buttons, 20 give four and 25 give five.
    // Button 5 stands for all weeks and is there each time.
    for (const auto& [days, shown] : {std::pair{15, 3}, std::pair{20, 4}, std::pair{25, 5}}) {
        profile->trainingDays = days;
        CStatScreen& stats = Open();
        for (int t = 0; t < 5; ++t) {
            EXPECT_EQ(stats.WeekButton(t).visible != 0, t < shown) << days << " days, button " << t;
        }
        EXPECT_TRUE(stats.WeekButton(5).visible) << "all weeks";
        Leave();
    }
    // The furthest played day chooses the week shown first; a click on a week chooses it.
    profile->gameDays[4] = 7;
    CStatScreen& stats = Open();
    // Day 7 lies in the second week, days 6 to 10, which has index 1.
    EXPECT_EQ(stats.SelectedWeek(), 1);
    player->ClickCentre(stats.WeekButton(5));
    EXPECT_EQ(stats.SelectedWeek(), 5);
}

TEST_F(StatScreen, PrintingSendsThePictureWithoutButtonsOrWarnsWithoutAPrinter)
{
    profile->name = L"Kim";
    CStatScreen& stats = Open();
    // Shows that the pixel is not white on the screen. Only then does white in the printed picture
    // prove that the button was left out.
    EXPECT_NE(Pixel(40, 40), 0xffffffffu) << "the stop button on the screen";
    player->ClickCentre(stats.PrintButton());
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, L"Kim");
    EXPECT_EQ(printer.jobs[0].stopButtonPixel, 0xffffffffu) << "the printed picture has no buttons";
    EXPECT_TRUE(services.messageBox.asked.empty());

    // The screen stays open and only the printer goes away, so the same button must now warn.
    printer.hasPrinter = false;
    player->ClickCentre(stats.PrintButton());
    ASSERT_EQ(services.messageBox.asked.size(), 1u);
    EXPECT_EQ(services.messageBox.asked[0].text, L"text 34");
    EXPECT_EQ(services.messageBox.asked[0].icon, platform::MessageBoxIcon::Warning);
}

TEST_F(StatScreen, SavingWritesTheChartsAsABitmapAndACancelWritesNothing)
{
    HouseOnDaysOneAndThree();
    CStatScreen& stats = Open();
    const std::filesystem::path working = std::filesystem::current_path();
    // The scripted dialog moves the working folder here, as a file dialog can do. The screen must
    // bring it back, because the program opens its files by relative paths.
    dialog.wanderTo = std::filesystem::temp_directory_path();
    const std::filesystem::path bitmap = working / "stats.bmp";
    // The answers are used in turn: the first click on save ends in a cancel, the second gets the
    // file name.
    dialog.answers = {L"", bitmap.wstring()};
    player->ClickCentre(stats.SaveButton());
    EXPECT_EQ(std::filesystem::current_path(), working);
    EXPECT_FALSE(std::filesystem::exists(bitmap));
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].request.filters,
              (std::vector<platform::SFileFilter>{{L"Bitmap (*.bmp)", L"*.bmp"}}));
    EXPECT_EQ(dialog.asked[0].request.defaultExtension, L"bmp");

    player->ClickCentre(stats.SaveButton());
    EXPECT_EQ(std::filesystem::current_path(), working);
    // Loading by the bare name succeeds only if the file was written and the working folder is the
    // old one.
    const auto saved = platform::CPicture::Load(L"stats.bmp");  // in the working folder
    ASSERT_EQ(saved->Width(), 800);
    ASSERT_EQ(saved->Height(), 600);
    std::ifstream file(bitmap, std::ios::binary);
    // A bitmap file starts with the two letters BM, so this tells the real format apart from a
    // mere .bmp ending.
    char magic[2] = {};
    file.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    // The saved picture is compared with the back bitmap at three places: in the second chart, on
    // the axis of the first and where the stop button stands.
    for (const auto& [x, y] : {std::pair{352, 190}, std::pair{100, 180}, std::pair{40, 40}}) {
        platform::Argb argb = 0;
        saved->GetPixel(x, y, argb);
        EXPECT_EQ(argb, Pixel(x, y)) << x << "," << y;
    }
}

TEST_F(StatScreen, TheReportIsPrintedOrSavedAndTheResultsExported)
{
    using Answer = platform::MessageBoxAnswer;
    HouseOnDaysOneAndThree();
    CStatScreen& stats = Open();
    const std::filesystem::path working = std::filesystem::current_path();
    // A file that cannot be opened gives an empty string, so a report that was not written fails
    // the comparison.
    const auto readAll = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The two buttons stand in the header beside the others, inside the screen.
    for (const CSprite* button : {&stats.ReportButton(), &stats.ExportButton()}) {
        // The buttons must keep to the strip from x 430 to the right edge, under the print button
        // and above y 104.
        EXPECT_GE(button->x, 430);
        EXPECT_LE(button->x + button->width, 800);
        EXPECT_GE(button->y, stats.PrintButton().y + stats.PrintButton().height);
        EXPECT_LT(button->y + button->height, 104) << "above the line under the header";
    }
    // The two may touch but not overlap.
    EXPECT_LE(stats.ReportButton().x + stats.ReportButton().width, stats.ExportButton().x);

    // Yes prints the report on the default printer.
    printer.documentPath = working / "printed.pdf";
    // Exactly one answer is laid ready, so the next question finds none.
    services.messageBox.answers = {Answer::Yes};
    player->ClickCentre(stats.ReportButton());
    EXPECT_EQ(printer.documents, std::vector<std::wstring>{L"Kim"});
    // A PDF file starts with these five characters, so the printer was given a real document.
    EXPECT_EQ(readAll(printer.documentPath).substr(0, 5), "%PDF-");
    ASSERT_EQ(services.messageBox.asked.size(), 1u) << "the question only";
    EXPECT_EQ(services.messageBox.asked[0].buttons, platform::MessageBoxButtons::YesNo);

    // No saves it where the user says, and tells where.
    dialog.answers = {(working / "kim.pdf").wstring()};
    // No answer is scripted any more, which counts as no, so the same button now asks for a file
    // name.
    player->ClickCentre(stats.ReportButton());
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].request.filters,
              (std::vector<platform::SFileFilter>{{L"PDF (*.pdf)", L"*.pdf"}}));
    EXPECT_EQ(dialog.asked[0].request.proposedName, L"Kim.pdf");
    EXPECT_EQ(readAll(working / "kim.pdf").substr(0, 5), "%PDF-");
    // Only the start is compared, because the place of the file follows after the number of the
    // text.
    EXPECT_TRUE(services.messageBox.asked.back().text.starts_with(L"text 121 "));
    EXPECT_EQ(services.messageBox.asked.back().icon, platform::MessageBoxIcon::Information);

    // Export writes the table and the JSON file beside it; a folder that is not there is a
    // warning, not a notice.
    dialog.answers = {(working / "kim.csv").wstring(), (working / "gone" / "kim.csv").wstring()};
    player->ClickCentre(stats.ExportButton());
    // The line end in front shows that the row of the profile begins a line and has another line
    // above it.
    EXPECT_NE(readAll(working / "kim.csv").find("\r\nKim,1,"), std::string::npos);
    EXPECT_EQ(readAll(working / "kim.json").substr(0, 1), "{");
    EXPECT_TRUE(services.messageBox.asked.back().text.starts_with(L"text 121 "));
    // The second answer lies in a folder that was never made, so this export has to fail and say
    // so.
    player->ClickCentre(stats.ExportButton());
    EXPECT_TRUE(services.messageBox.asked.back().text.starts_with(L"text 120 "));
    EXPECT_EQ(services.messageBox.asked.back().icon, platform::MessageBoxIcon::Warning);
}

}  // namespace
