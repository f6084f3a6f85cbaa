/*
 * Draws a profile's results as line charts and offers them for printing, saving and export. Init
 * loads the sprites, has the summaries computed and picks the first week to show. Mouse clicks
 * change selectedGame, selectedWeek and showAverage, and the next Draw reads these to choose
 * between nine small charts and the detail view of one game. A frame is rebuilt from a cleared
 * surface, its texts going through Label, which also records them. printing is set just while
 * Print draws its frame, which leaves out the command buttons and tooltips.
 */
#include "screens/stat_screen.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "platform/files.h"
#include "platform/services.h"
#include "profiles/profile.h"
#include "profiles/results.h"
#include "profiles/results_export.h"
#include "profiles/text_ids.h"
#include "profiles/training.h"
#include "screens/image_export.h"
#include "screens/panel_screen.h"
#include "screens/report.h"

namespace {

constexpr platform::Argb kBlack = 0xff000000;
constexpr platform::Argb kGrey = 0xff808080;
constexpr platform::Argb kWhite = 0xffffffff;
// Forwards and the average points in blue, backwards in purple.
constexpr platform::Argb kForwardColour = 0xff0000ff;
constexpr platform::Argb kBackwardColour = 0xff800080;
constexpr float kHeaderFont = 14;
constexpr float kDetailFont = 12;
constexpr float kIconWidth = 60, kIconHeight = 54;
// Side of a point's square, in the charts and in the legend alike.
constexpr float kMark = 6;
constexpr float kLineWidth = 2;

constexpr unsigned int kTextLevel = 17, kTextToday = 18, kTextProfile = 19, kTextWeek = 20,
                       kTextTrainingDay = 21, kTextClickAGame = 22, kTextDays = 24, kTextWeeks = 25,
                       kTextAllWeeks = 26, kTextAverage = 27, kTextSpans = 30,
                       kTextPrintFailed = 34, kTextForwards = 35, kTextBackwards = 36,
                       kTextReport = 115, kTextReportTooltip = 116, kTextExport = 117,
                       kTextExportTooltip = 118, kTextPrintOrSave = 119, kTextSaveFailed = 120,
                       kTextSaved = 121;

// The 32 places include the closing zero, far more than an axis label such as 2.40 needs.
std::wstring TwoDecimals(double v)
{
    wchar_t buffer[32];
    std::swprintf(buffer, 32, L"%.2f", v);
    return buffer;
}

}  // namespace

// A series of points of one colour: each value that is not negative gets a mark and a line
// from the mark before it (a skipped value leaves the line to join its neighbours).
class CStatScreen::CSeries {
public:
    // The series keeps a reference to the surface and must not outlive it; the draw methods hold
    // their series as locals. One colour serves the lines and the marks.
    CSeries(platform::CSurface& target, platform::Argb colour)
        : surface(target), pen(colour, kLineWidth), brush(colour)
    {
    }
    // The line comes before the mark, so the new mark lies over the end of its line. Negative
    // values are not tested here: the caller has to leave them out.
    void Add(float x, float y)
    {
        if (previous) {
            surface.DrawLine(pen, previous->first, previous->second, x, y);
        }
        surface.FillRectangle(brush, x - kMark / 2, y - kMark / 2, kMark, kMark);
        previous = std::pair{x, y};
    }

private:
    platform::CSurface& surface;
    platform::CPen pen;
    platform::CBrush brush;
    // Centre of the last mark. It is empty until the first Add, so a series with a single value
    // shows a mark and no line.
    std::optional<std::pair<float, float>> previous;
};

CStatScreen::CStatScreen()
{
    screenId = SCREEN_STATS;
}

CStatScreen::~CStatScreen() = default;

// Needs a profile: the tooltips, captions and week count below read it without a test for null.
int CStatScreen::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                      platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    stopButton.AddFrame(L"gfx\\buttons\\stop.png", backGraphics, true, 0);
    stopButton.SetPosition(10, 10);
    saveButton.AddFrame(L"gfx\\buttons\\save.png", backGraphics, true, 0);
    // The place is worked out from the width, so the frame has to be added first. The right edge
    // ends 10 short of the 800 wide screen.
    saveButton.SetPosition(800 - saveButton.width - 10, 10);
    printButton.AddFrame(L"gfx\\buttons\\print.png", backGraphics, true, 0);
    // Counts with its own width for both buttons: with pictures of equal width, print ends 10 to
    // the left of save.
    printButton.SetPosition(800 - 2 * printButton.width - 20, 10);
    // The report and export buttons stand under print and save, labelled, their tooltips under
    // them (kept on the screen).
    for (auto [button, tip] : {std::pair{&reportButton, kTextReportTooltip},
                               std::pair{&exportButton, kTextExportTooltip}}) {
        button->AddFrame(L"gfx\\buttons\\stattype0.png", backGraphics, true, 0);
        button->SetTooltip(profile->options.GetText(tip), 12);
    }
    // Export is placed before report, because report takes its place from export's left edge.
    exportButton.SetPosition(800 - exportButton.width - 10, 62);
    reportButton.SetPosition(exportButton.x - reportButton.width - 5, 62);
    for (CSprite* button : {&reportButton, &exportButton}) {
        // Centred under the button, but moved left where the text would pass 794. With a centre at
        // 740 and a text 160 wide, centring gives 660 and the limit 634, so the text starts at
        // 634.
        const float tipX = std::min(button->CentreX() - button->textRect.width / 2,
                                    800 - button->textRect.width - 6);
        button->SetTextPosition(tipX, button->y + button->height + 6);
    }
    for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
        CSprite& icon = gameIcons[static_cast<size_t>(gid)];
        // Drawn at 60 x 54, smaller than the picture: a plain frame is drawn scaled.
        icon.AddFrame(L"gfx\\menu\\game0" + std::to_wstring(gid) + L"a.png", backGraphics, false,
                      0);
        icon.SetSize(kIconWidth, kIconHeight);
        // Off the 800 x 600 screen until DrawOverview gives the icon its place, so no click finds
        // it before the overview has been drawn.
        icon.SetPosition(800, 600);
    }
    // Index 0 belongs to no game: it stays off the screen.
    gameIcons[0].SetPosition(800, 600);
    for (int t = 0; t < kWeekButtons; ++t) {
        CSprite& button = weekButtons[static_cast<size_t>(t)];
        button.AddFrame(L"gfx\\buttons\\weekbtn0.png", backGraphics, true, 0);
        button.AddFrame(L"gfx\\buttons\\weekbtn1.png", backGraphics, true, 0);
        button.SetPosition(428 + static_cast<float>(t) * (button.width + 5), 30);
        button.SetFont(kHeaderFont, platform::FontStyleRegular);
        button.SetTextColour(kBlack);
        // Buttons 0 to 4 carry the week numbers 1 to 5; the last one, index kAllWeeks, stands for
        // all weeks together.
        button.SetText(t < kAllWeeks ? std::to_wstring(t + 1)
                                     : profile->options.GetText(kTextAllWeeks));
        button.CentreTextOnSprite();
    }
    for (int t = 0; t < 2; ++t) {
        CSprite& button = typeButtons[static_cast<size_t>(t)];
        button.AddFrame(L"gfx\\buttons\\stattype0.png", backGraphics, true, 0);
        button.AddFrame(L"gfx\\buttons\\stattype1.png", backGraphics, true, 0);
        // The second button needs the width of the first, which already has its frames from the
        // pass before.
        button.SetPosition(t == 0 ? 428 : 428 + typeButtons[0].width + 5, 5);
        button.SetFont(kHeaderFont, platform::FontStyleRegular);
        button.SetTextColour(kBlack);
        button.SetText(profile->options.GetText(t == 0 ? kTextAverage : kTextSpans));
        button.CentreTextOnSprite();
    }
    // One text sprite per font size, so that a label only sets its text.
    for (auto [sprite, size] : {std::pair{&headerText, kHeaderFont}, {&detailText, kDetailFont}}) {
        sprite->SetTarget(backGraphics);
        sprite->SetTextColour(kBlack);
        sprite->SetFont(size, platform::FontStyleRegular);
    }
    clickSound.Open(L"sfx\\click.wav");

    // The week buttons of the weeks the training does not have are not there.
    const int weeks = profile->trainingDays / training::kDaysPerWeek;
    // The division drops an incomplete week: with five days a week, 20 days make 4 weeks, and
    // button 4 goes away while the one for all weeks stays. The lower bound of 0 keeps a negative
    // day count from indexing before the array.
    for (int t = std::max(weeks, 0); t < kAllWeeks; ++t) {
        CSprite& button = weekButtons[static_cast<size_t>(t)];
        button.SetPosition(-100, -100);
        // The drawing and the mouse handlers test this flag before they use a week button.
        button.visible = 0;
    }
    // Comes after the type buttons have received both frames, since it selects one of the two for
    // each.
    ChooseType(0);
    // The charts read the day and week summaries and do not compute them, so this has to run
    // before the first Draw.
    profile->stats.ComputeSummaries();
    PlayIntroClip(SCREEN_STATS);
    const int played = profile->MaxGameDays();
    // Opens on the week of the last day played. Taking off one keeps the last day of a week in
    // that week: with five days a week, 5 gives week 0 and 6 gives week 1. The limit of 4 keeps
    // the start from becoming kAllWeeks, and with nothing played it is week 0.
    selectedWeek = played >= 1 ? std::min((played - 1) / training::kDaysPerWeek, 4) : 0;
    return 1;
}

int CStatScreen::Update()
{
    // The base class does its work for the frame, but its result is not used: this screen goes by
    // nextScreen.
    CGameBase::Update();
    return nextScreen;
}

void CStatScreen::Label(const std::wstring& s, float size, float x, float y)
{
    CSprite& text = TextIn(size);
    text.SetText(s);
    text.DrawTextAt(x, y);
    labels.push_back({s, x, y});
}

// Measures by putting the text into the shared sprite of that size. The text left there does no
// harm to the labels, because Label sets its own before it draws.
float CStatScreen::TextWidth(const std::wstring& s, float size)
{
    CSprite& text = TextIn(size);
    text.SetText(s);
    return text.textRect.width;
}

float CStatScreen::TextHeight(const std::wstring& s, float size)
{
    CSprite& text = TextIn(size);
    text.SetText(s);
    return text.textRect.height;
}

// Sizes other than kDetailFont get the header sprite. Comparing floats exactly works because the
// callers pass the two constants themselves.
CSprite& CStatScreen::TextIn(float size)
{
    return size == kDetailFont ? detailText : headerText;
}

int CStatScreen::Draw()
{
    backGraphics->Clear(kWhite);
    // Emptied for each frame, or the list would grow with every Draw and still hold texts no
    // longer on the screen.
    labels.clear();
    DrawHeader();
    if (selectedGame == 0) {
        DrawOverview();
    } else {
        DrawDetail();
    }
    Present();
    return 1;
}

void CStatScreen::DrawHeader()
{
    const COptions& options = profile->options;
    // The printed picture has no buttons.
    if (!printing) {
        stopButton.Draw();
        saveButton.Draw();
        printButton.Draw();
        for (auto [button, caption] :
             {std::pair{&reportButton, kTextReport}, std::pair{&exportButton, kTextExport}}) {
            // The caption is drawn as a label because the button's own text is its tooltip, which
            // Init placed below the button.
            button->Draw();
            const std::wstring label = options.GetText(caption);
            Label(label, kHeaderFont, button->CentreX() - TextWidth(label, kHeaderFont) / 2,
                  button->CentreY() - TextHeight(label, kHeaderFont) / 2);
        }
    }
    Label(options.GetText(kTextToday) + CProfile::TodayText(), kHeaderFont, 75, 8);
    Label(options.GetText(kTextProfile) + profile->name + L" (" + options.GetText(kTextLevel) +
              L" " + profile->level + L")",
          kHeaderFont, 75, 33);
    // The choice of week and type belongs to the overview; the detail view covers the whole
    // training and has no use for it.
    if (selectedGame == 0) {
        Label(options.GetText(kTextWeek), kHeaderFont, 315, 33);
        for (int t = 0; t < kWeekButtons; ++t) {
            CSprite& button = weekButtons[static_cast<size_t>(t)];
            if (!button.visible) {
                continue;
            }
            // Set from selectedWeek at each draw, so a click has just to change the number. The
            // type buttons instead keep the frame ChooseType gave them.
            button.SetFrame(t == selectedWeek ? 1 : 0);
            button.Draw();
            button.DrawText();
        }
        for (CSprite& button : typeButtons) {
            button.Draw();
            button.DrawText();
        }
        Label(options.GetText(kTextClickAGame), kHeaderFont, 220, 58);
    }
    Label(options.GetText(kTextTrainingDay) + std::to_wstring(profile->CurrentDay()), kHeaderFont,
          75, 58);
    // The legend.
    backGraphics->FillRectangle(platform::CBrush(kForwardColour), 83, 88, kMark, kMark);
    Label(options.GetText(kTextForwards), kHeaderFont, 93, 83);
    backGraphics->FillRectangle(platform::CBrush(kBackwardColour), 222, 88, kMark, kMark);
    Label(options.GetText(kTextBackwards), kHeaderFont, 232, 83);
    const float lineY = stopButton.y + stopButton.height + 34;
    backGraphics->DrawLine(platform::CPen(kBlack, kLineWidth), 0, lineY, 800, lineY);
    if (!printing) {
        // Drawn after the labels, the legend and the line, so that a tooltip lies over them where
        // they meet.
        DrawTooltipWhenHovered(reportButton);
        DrawTooltipWhenHovered(exportButton);
    }
}

void CStatScreen::DrawOverview()
{
    const CProfileStats& stats = profile->stats;
    const platform::CPen axis(kBlack, kLineWidth);
    const platform::CPen grid(kGrey, 1);
    const bool allWeeks = selectedWeek == kAllWeeks;
    // Chart k belongs to game k + 1, and gid is the index of that game in the summaries and in
    // gameIcons.
    for (int k = 0; k < 9; ++k) {
        const int gid = k + 1;
        // Three charts to a row, 240 apart, with the rows 170 apart. For k = 5 this is column 2 of
        // row 1, so x0 is 580 and y0 is 305. The y axis runs from y0 down to y0 + 100, where the
        // value 0 lies.
        const float x0 = 100 + 240.0f * static_cast<float>(k % 3);
        const float y0 = 135 + 170.0f * static_cast<float>(k / 3);
        backGraphics->DrawLine(axis, x0, y0, x0, y0 + 100);
        backGraphics->DrawLine(axis, x0, y0 + 100, x0 + 120, y0 + 100);
        Label(profile->options.GetText(allWeeks ? kTextWeeks : kTextDays), kHeaderFont, x0 + 130,
              y0 + 90);
        const std::wstring caption =
            profile->options.GetText(showAverage ? kTextAverage : kTextSpans);
        Label(caption, kHeaderFont, x0, y0 - TextHeight(caption, kHeaderFont) - 10);

        // The values of the shown days (or weeks).
        auto average = [&](int j) {
            // j runs from 0 to 4 and means a week in the view over all weeks, otherwise a day of
            // the selected week: week 2 with j = 3 reads day index 13. The two lambdas below
            // choose in the same way.
            return allWeeks ? stats.WeekAverage()[static_cast<size_t>(j)][static_cast<size_t>(gid)]
                            : stats.DayAverage()[static_cast<size_t>(5 * selectedWeek + j)]
                                                [static_cast<size_t>(gid)];
        };
        auto forward = [&](int j) {
            return allWeeks
                       ? stats.WeekMaxForward()[static_cast<size_t>(j)][static_cast<size_t>(gid)]
                       : stats.DayMaxForward()[static_cast<size_t>(5 * selectedWeek + j)]
                                              [static_cast<size_t>(gid)];
        };
        auto backwardValue = [&](int j) {
            return allWeeks
                       ? stats.WeekMaxBackward()[static_cast<size_t>(j)][static_cast<size_t>(gid)]
                       : stats.DayMaxBackward()[static_cast<size_t>(5 * selectedWeek + j)]
                                               [static_cast<size_t>(gid)];
        };
        float largest = 0;
        for (int j = 0; j < 5; ++j) largest = std::max(largest, average(j));
        // Starting largest at 0 lets negative values drop out. One more than the whole part lies
        // above the largest average and is never 0, so the division in plot holds: 2.4 gives 3,
        // 3.0 gives 4, and no values give 1. The series lengths use a fixed 10, in keeping with
        // their tick labels 2 to 10.
        const float scale = showAverage ? std::floor(largest) + 1 : 10;

        for (int tick = 1; tick <= 5; ++tick) {
            const float y = y0 + 100 - 20.0f * static_cast<float>(tick);
            // At scale 3 the third tick is 3 * 20 / 100.0 * 3 = 1.80. Dividing by 100.0 rather
            // than 100 keeps the fraction.
            const std::wstring label =
                showAverage ? TwoDecimals(tick * 20 / 100.0 * scale) : std::to_wstring(2 * tick);
            Label(label, kHeaderFont, x0 - 5 - TextWidth(label, kHeaderFont),
                  y - TextHeight(label, kHeaderFont) / 2);
            backGraphics->DrawLine(axis, x0, y, x0 + 2, y);
            backGraphics->DrawLine(grid, x0 + 2, y, x0 + 118, y);
        }
        // Made anew for each chart, so that no line runs from one chart into the next. The second
        // series stays empty while averages are shown.
        CSeries first(*backGraphics, kForwardColour);
        CSeries second(*backGraphics, kBackwardColour);
        for (int j = 0; j < 5; ++j) {
            // Five slots of 24 with the value in the middle of each: the first lies at x0 + 12,
            // the last at x0 + 108, within the axis of 120.
            const float x = x0 + 12 + 24.0f * static_cast<float>(j);
            // The days are numbered through the whole training, so week 2 starts with 11; weeks
            // are simply 1 to 5.
            const std::wstring number = std::to_wstring(j + 1 + (allWeeks ? 0 : 5 * selectedWeek));
            Label(number, kHeaderFont, x - TextWidth(number, kHeaderFont) / 2, y0 + 100);
            const auto plot = [&](CSeries& series, float v) {
                // A negative value gets no mark. With scale 3, a value of 1.5 lies at y0 + 50,
                // half way up.
                if (v >= 0) series.Add(x, y0 + 100 - v / scale * 100);
            };
            if (showAverage) {
                plot(first, average(j));
            } else {
                plot(first, forward(j));
                plot(second, backwardValue(j));
            }
        }
        CSprite& icon = gameIcons[static_cast<size_t>(gid)];
        // The mouse handlers test this same position, so it makes the icon clickable as well as
        // placing the picture.
        icon.SetPosition(x0 + 125, y0 - 15);
        icon.Draw();
    }
}

void CStatScreen::DrawDetail()
{
    const CProfileStats& stats = profile->stats;
    // Not 0 here, since Draw takes the overview for 0. The index picks the icon and the game's
    // column in the summaries.
    const int g = selectedGame;
    const platform::CPen axis(kBlack, kLineWidth);
    const platform::CPen grid(kGrey, 1);
    CSprite& icon = gameIcons[static_cast<size_t>(g)];
    icon.DrawFrameAt(0, 400 - icon.width / 2, stopButton.y);

    const std::wstring days = profile->options.GetText(kTextDays);
    const std::wstring averageCaption = profile->options.GetText(kTextAverage);
    const std::wstring spansCaption = profile->options.GetText(kTextSpans);
    // Chart A, the average points per day, and chart B, the longest series per day.
    float largest = 0;
    // Looks at all days of the training for one common scale, by the same rule as in the overview:
    // a largest average of 4.6 gives 5.
    for (int d = 0; d < training::kDays; ++d) {
        largest =
            std::max(largest, stats.DayAverage()[static_cast<size_t>(d)][static_cast<size_t>(g)]);
    }
    const float scale = std::floor(largest) + 1;
    // Both charts are 150 high, which the five ticks of 30 and the factor 150 below rely on.
    // Change the one and the others have to follow.
    for (const auto& [top, bottom, caption] :
         {std::tuple{145.0f, 295.0f, averageCaption}, std::tuple{370.0f, 520.0f, spansCaption}}) {
        backGraphics->DrawLine(axis, 50, top, 50, bottom);
        backGraphics->DrawLine(axis, 50, bottom, 750, bottom);
        Label(days, kDetailFont, 760, bottom - 10);
        Label(caption, kDetailFont, 50, top - TextHeight(caption, kDetailFont) - 10);
        // The comparison is exact because top comes unchanged from the same literal in the list
        // above; moving chart A means changing both.
        const bool averages = top == 145.0f;
        for (int tick = 1; tick <= 5; ++tick) {
            const float y = bottom - 30.0f * static_cast<float>(tick);
            // At scale 5 the second tick reads 2 * 30 / 150.0 * 5 = 2.00.
            const std::wstring label =
                averages ? TwoDecimals(tick * 30 / 150.0 * scale) : std::to_wstring(2 * tick);
            Label(label, kDetailFont, 50 - 5 - TextWidth(label, kDetailFont),
                  y - TextHeight(label, kDetailFont) / 2);
            backGraphics->DrawLine(axis, 50, y, 52, y);
            backGraphics->DrawLine(grid, 52, y, 748, y);
        }
    }
    // Two series in the same blue, because they belong to different charts and must not be joined
    // by a line.
    CSeries average(*backGraphics, kForwardColour);
    CSeries forward(*backGraphics, kForwardColour);
    CSeries backwardSeries(*backGraphics, kBackwardColour);
    // Keeps d within the days the summaries are read for above, whatever the profile holds; a
    // negative count draws no points.
    const int trainingDays = std::clamp(profile->trainingDays, 0, training::kDays);
    for (int d = 0; d < trainingDays; ++d) {
        // One day every 28 from 64 on: d = 24 lies at 736, short of the axis end at 750.
        const float x = 64 + 28.0f * static_cast<float>(d);
        const std::wstring number = std::to_wstring(d + 1);
        const float half = TextWidth(number, kDetailFont) / 2;
        Label(number, kDetailFont, x - half, 295);
        Label(number, kDetailFont, x - half, 520);
        const size_t day = static_cast<size_t>(d), gid = static_cast<size_t>(g);
        // Measured upwards from the base of each chart. An average of 2 at scale 5 lies at 295 -
        // 60 = 235; a series of 6 on the fixed scale of 10 lies at 520 - 90 = 430.
        if (const float v = stats.DayAverage()[day][gid]; v >= 0)
            average.Add(x, 295 - v / scale * 150);
        if (const float v = stats.DayMaxForward()[day][gid]; v >= 0)
            forward.Add(x, 520 - v / 10 * 150);
        if (const float v = stats.DayMaxBackward()[day][gid]; v >= 0)
            backwardSeries.Add(x, 520 - v / 10 * 150);
    }
}

int CStatScreen::OnMouseMove(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    bool hand =
        stopButton.Contains(x, y) || saveButton.Contains(x, y) || printButton.Contains(x, y);
    // HitTest stands before the || so that it runs for both buttons on every move; the other way
    // round it would be skipped once hand is true.
    for (CSprite* button : {&reportButton, &exportButton}) hand = button->HitTest(x, y) || hand;
    // The week and type buttons keep their positions while the detail view is shown, so without
    // this test the hand would appear over buttons that are not drawn.
    if (selectedGame == 0) {
        for (const auto* group : {&typeButtons[0], &typeButtons[1]}) {
            hand = hand || group->Contains(x, y);
        }
        for (const CSprite& button : weekButtons) {
            hand = hand || (button.visible && button.Contains(x, y));
        }
        for (int gid = training::kFirstGame; gid <= training::kLastGame; ++gid) {
            hand = hand || gameIcons[static_cast<size_t>(gid)].Contains(x, y);
        }
    }
    platform::Cursor().SetShape(hand ? platform::CursorShape::Hand : platform::CursorShape::Arrow);
    return 1;
}

// 0 chooses the averages, 1 the longest series. Both frames are set each time, so one button is
// always marked and the other not.
void CStatScreen::ChooseType(int t)
{
    showAverage = t == 0 ? 1 : 0;
    typeButtons[0].SetFrame(t == 0 ? 1 : 0);
    typeButtons[1].SetFrame(t == 0 ? 0 : 1);
}

void CStatScreen::Print()
{
    // The picture for the printer is drawn without the buttons; the window shows it so until
    // the next frame is drawn.
    printing = 1;
    Draw();
    // Put back before PrintImage is called, so that a frame drawn from then on has its buttons
    // again.
    printing = 0;
    if (!PrintImage(*backBitmap, profile->name)) WarnPrintFailed();
}

void CStatScreen::WarnPrintFailed()
{
    platform::MessageBox().Show(profile->options.GetText(kTextPrintFailed),
                                profile->options.GetText(kTextCaption),
                                platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Warning);
}

// With "PDF" and "pdf" the filter reads "PDF (*.pdf)" and matches *.pdf, and a profile called Test
// is offered as Test.pdf.
std::wstring CStatScreen::ChooseFileToSave(const std::wstring& kind, const std::wstring& extension)
{
    platform::SFileDialogRequest request;
    request.filters = {{kind + L" (*." + extension + L")", L"*." + extension}};
    request.defaultExtension = extension;
    request.proposedName = profile->name + L"." + extension;
    return platform::FileDialog().ChooseSave(request);
}

void CStatScreen::Report()
{
    const COptions& options = profile->options;
    // Collected before the question, so that printing and saving work from the same results.
    const results::SProfileResults results = results::Collect(*profile);
    const std::wstring picture = report::PictureOf(profile->BasePath());
    // Yes prints; any other answer goes on to the save dialog.
    const bool print = platform::MessageBox().Show(
                           options.GetText(kTextPrintOrSave), options.GetText(kTextCaption),
                           platform::MessageBoxButtons::YesNo,
                           platform::MessageBoxIcon::Question) == platform::MessageBoxAnswer::Yes;
    if (print) {
        // The lambda writes the report to the path and page it is given. It holds the results,
        // options and picture by reference, so it may be called just while Report is running.
        const bool printed = platform::Printer().PrintDocument(
            [&](const std::filesystem::path& path, platform::SPageSize page, double left,
                double top) {
                return report::Write(results, options, picture, path, {page, left, top});
            },
            profile->name);
        if (!printed) WarnPrintFailed();
        return;
    }
    const std::wstring chosen = ChooseFileToSave(L"PDF", L"pdf");
    // A cancelled dialog ends quietly, without a notice.
    if (chosen.empty()) {
        return;
    }
    TellSaved(report::Save(results, options, picture, platform::NativePath(chosen)), chosen);
}

void CStatScreen::ExportResults()
{
    const std::wstring chosen = ChooseFileToSave(L"CSV", L"csv");
    if (chosen.empty()) {
        return;
    }
    // WriteExport takes a list of results; here it holds this one profile.
    const bool saved = results::WriteExport(chosen, {results::Collect(*profile)});
    // The notice names two files on two lines, the chosen CSV and the JSON beside it, and the one
    // result speaks for both.
    TellSaved(saved, chosen + L"\n" + results::JsonPathBeside(chosen));
}

void CStatScreen::TellSaved(bool saved, const std::wstring& path)
{
    const COptions& options = profile->options;
    platform::MessageBox().Show(
        options.GetText(saved ? kTextSaved : kTextSaveFailed) + L" " + path,
        options.GetText(kTextCaption), platform::MessageBoxButtons::Ok,
        saved ? platform::MessageBoxIcon::Information : platform::MessageBoxIcon::Warning);
}

int CStatScreen::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    if (stopButton.Contains(x, y)) {
        clickSound.Play(0);
        // Goes back one level: from the detail view to the overview, from the overview to the
        // settings.
        if (selectedGame != 0) {
            selectedGame = 0;
        } else {
            nextScreen = SCREEN_SETTINGS;
        }
        return 1;
    }
    if (saveButton.Contains(x, y)) {
        clickSound.Play(0);
        // Takes the picture as it was last drawn. Unlike Print, it does not draw a frame without
        // the command buttons first.
        SaveImageAs(*backBitmap);
        return 1;
    }
    if (printButton.Contains(x, y)) {
        clickSound.Play(0);
        Print();
        return 1;
    }
    if (reportButton.Contains(x, y)) {
        clickSound.Play(0);
        Report();
        return 1;
    }
    if (exportButton.Contains(x, y)) {
        clickSound.Play(0);
        ExportResults();
        return 1;
    }
    // What follows exists in the overview alone; a click in the detail view must not reach buttons
    // that are not drawn there.
    if (selectedGame != 0) {
        return 1;
    }
    for (int t = 0; t < 2; ++t) {
        if (typeButtons[static_cast<size_t>(t)].Contains(x, y)) {
            ChooseType(t);
            clickSound.Play(0);
            return 1;
        }
    }
    for (int t = 0; t < kWeekButtons; ++t) {
        const CSprite& button = weekButtons[static_cast<size_t>(t)];
        if (button.visible && button.Contains(x, y)) {
            selectedWeek = t;
            return 1;
        }
    }
    for (int gid = 0; gid <= training::kLastGame; ++gid) {
        // selectedGame 0 stands for the overview, so index 0 can never be a choice.
        if (gid > 0 && gameIcons[static_cast<size_t>(gid)].Contains(x, y)) {
            // The week and the type are left as they are, so the stop button leads back to the
            // same overview.
            selectedGame = gid;
            return 1;
        }
    }
    return 1;
}

int CStatScreen::OnKeyDown(int virtualKey, int, platform::LParam)
{
    // 27 is the Escape key. It leaves for the settings even from the detail view, where the stop
    // button would first return to the overview.
    if (virtualKey == 27) {
        nextScreen = SCREEN_SETTINGS;
    }
    return 1;
}
