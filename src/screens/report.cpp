/*
 * Draws a profile's results as a PDF page: a header, one row per game with its numbers and chart,
 * and a table of number tests. Save chooses the paper and has the page written through a temporary
 * file; Write opens the document, lets CReport draw into it and finishes it. Within CReport a y
 * position runs down the page: Header and Games each return where the next part starts, and Games
 * limits its row height to leave room for the table.
 */
#include "screens/report.h"

#include <algorithm>
#include <initializer_list>

#include "platform/file_ops.h"
#include "platform/files.h"
#include "profiles/options.h"
#include "profiles/profile.h"

namespace report {

namespace {

using platform::Argb;
using platform::CPdfDocument;
using platform::TextAlign;

constexpr Argb kInk = 0xff202020;
constexpr Argb kGrey = 0xff707070;
constexpr Argb kRule = 0xffc8c8c8;
constexpr Argb kGrid = 0xffe4e4e4;
// The statistics screen's colours: forwards blue, backwards purple.
constexpr Argb kForward = 0xff0000ff;
constexpr Argb kBackward = 0xff800080;

constexpr double kMargin = 40;         // round the page, and at least the printer's margins
// A double because Games computes heights with it; NumberTests casts it to a count.
constexpr double kNumberTestRows = 6;  // the first test and the latest ones

constexpr unsigned int kTextLevel = 17, kTextLongestPerDay = 31, kTextForwards = 35,
                       kTextBackwards = 36, kTextFirstGame = 37, kTextNumberTest = 58,
                       kTextTitle = 122, kTextFirstDay = 123, kTextLastDay = 124,
                       kTextDaysDone = 125, kTextDaysOf = 126, kTextStart = 127, kTextBest = 128,
                       kTextNotPlayed = 129, kTextPlayed = 130, kTextDate = 131, kTextClass = 132,
                       kTextNoNumberTest = 133, kTextMadeOn = 134;

// The text with {0}, {1}, ... replaced by the values.
std::wstring Fill(std::wstring text, std::initializer_list<std::wstring> values)
{
    // The position of a value in the list is the number of its mark: "{0} of {1}" with 3 and 25
    // becomes "3 of 25". The search goes on behind the inserted value, so a value that contains
    // its own mark cannot keep the loop running for ever.
    int i = 0;
    for (const std::wstring& value : values) {
        const std::wstring mark = L"{" + std::to_wstring(i++) + L"}";
        for (size_t at = text.find(mark); at != std::wstring::npos;
             at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

std::wstring SpanText(int span)
{
    // A negative span means that there is no result, and it is shown as a dash; Series leaves such
    // days out.
    return span < 0 ? L"\u2013" : std::to_wstring(span);
}

std::wstring OrDash(const std::wstring& text)
{
    return text.empty() ? L"\u2013" : text;
}

// A game's line of the chart: the longest sequence of each day it was played, joined.
void Series(CPdfDocument& pdf, const results::SGame& game, bool backward, double x0,
            double dayWidth, double baseY, double spanHeight)
{
    const Argb colour = backward ? kBackward : kForward;
    bool joined = false;
    double lastX = 0, lastY = 0;
    for (const results::SGameDay& day : game.days) {
        const int span = (backward ? day.backward : day.forward).span;
        // A day without a result in this direction gets no point, and the line runs straight from
        // the day before the gap to the one after it.
        if (span < 0) continue;
        // Days count from 1 and each point stands in the middle of its day's column: with columns
        // 10 wide, day 1 lies at x0 + 5 and day 3 at x0 + 25. Spans are subtracted from baseY
        // because y grows downwards.
        const double x = x0 + (day.day - 0.5) * dayWidth;
        const double y = baseY - span * spanHeight;
        if (joined) pdf.Line(lastX, lastY, x, y, colour, 1);
        pdf.FillBox(x - 1.6, y - 1.6, 3.2, 3.2, colour);
        joined = true;
        lastX = x;
        lastY = y;
    }
}

// Holds references only, so the document, results and texts must outlive it; Write uses it as a
// temporary within one statement.
class CReport {
public:
    CReport(CPdfDocument& document, const results::SProfileResults& profile, const COptions& t,
            const SPage& page)
        : pdf(document), r(profile), texts(t)
    {
        // The larger margin wins: a printer margin of 50 moves the left edge to 50, one of 20
        // leaves it at 40.
        left = std::max(kMargin, page.left);
        top = std::max(kMargin, page.top);
        right = page.size.width - kMargin;
        bottom = page.size.height - kMargin;
    }

    void Draw(const std::wstring& picture)
    {
        double y = Header(picture, top);
        y = Games(y);
        NumberTests(y);
    }

private:
    std::wstring Text(unsigned int id) const { return texts.GetText(id); }

    double Header(const std::wstring& picture, double y)
    {
        pdf.Text(Text(kTextTitle), left, y, 20, true, kInk);
        pdf.Text(Fill(Text(kTextMadeOn), {CProfile::TodayText()}), right, y + 8, 8, false, kGrey, 0,
                 TextAlign::Right);
        y += 34;
        constexpr double kPicture = 56;
        if (const auto image = platform::CPicture::Load(picture); !image->IsEmpty()) {
            pdf.Picture(*image, left, y, kPicture, kPicture);
            pdf.FrameBox(left, y, kPicture, kPicture, kRule, 0.75);
        }
        // The text keeps this place even when there is no picture, so the header has the same
        // layout for all profiles.
        const double x = left + kPicture + 14;
        pdf.Text(r.name + L" (" + Text(kTextLevel) + L" " + r.level + L")", x, y, 16, true, kInk);
        const int weeks = r.trainingDays / training::kDaysPerWeek;
        const std::wstring done =
            Fill(Text(kTextDaysOf), {std::to_wstring(r.daysPlayed), std::to_wstring(r.trainingDays),
                                     std::to_wstring(weeks)});
        // The widest label sets the column of the values, so they line up in each language. The
        // labels are measured in the size and weight they are drawn in, which must be changed
        // together.
        const double labelWidth = std::max({pdf.TextWidth(Text(kTextFirstDay), 10, false),
                                            pdf.TextWidth(Text(kTextLastDay), 10, false),
                                            pdf.TextWidth(Text(kTextDaysDone), 10, false)}) +
                                  8;
        double line = y + 23;
        for (const auto& [label, value] : {std::pair{Text(kTextFirstDay), OrDash(r.firstDate)},
                                           {Text(kTextLastDay), OrDash(r.lastDate)},
                                           {Text(kTextDaysDone), done}}) {
            pdf.Text(label, x, line, 10, false, kGrey);
            pdf.Text(value, x + labelWidth, line, 10, false, kInk);
            line += 13;
        }
        y += kPicture + 14;
        pdf.Line(left, y, right, y, kRule, 0.75);
        // With top at 40 the games start at 40 + 34 + 70 + 8 = 152.
        return y + 8;
    }

    double Games(double y)
    {
        // The name column takes 40 percent and the chart what the fixed columns leave. On a page
        // 595 wide with margins of 40, the width is 515, startX 276, bestX 328 and chartX 368,
        // which leaves 187 for the chart.
        const double width = right - left;
        const double nameWidth = width * 0.40;
        const double startX = left + nameWidth + 30, bestX = startX + 52;
        const double chartX = bestX + 40, chartWidth = right - chartX;
        // The column heads and the chart's caption with its legend under it.
        pdf.Text(Text(kTextLongestPerDay), chartX, y, 9, true, kGrey);
        y += 12;
        pdf.Text(Text(kTextStart), startX, y, 9, true, kGrey, 0, TextAlign::Centre);
        pdf.Text(Text(kTextBest), bestX, y, 9, true, kGrey, 0, TextAlign::Centre);
        double legend = chartX;
        for (const auto& [colour, label] :
             {std::pair{kForward, Text(kTextForwards)}, {kBackward, Text(kTextBackwards)}}) {
            pdf.FillBox(legend, y + 3.5, 5, 5, colour);
            pdf.Text(label, legend + 8, y, 9, false, kGrey);
            legend += 8 + pdf.TextWidth(label, 9, false) + 12;
        }
        y += 16;

        // Room for the table under the games: 13 for its head and for each of six rows, and 30 for
        // the gap, the heading and a little spare, 121 in all. On a page 842 high with y at 180,
        // nine games share 802 - 121 - 180 = 501, about 55.7 each; 70 is the most a row gets.
        const double numberTestsHeight = 30 + 13 * (kNumberTestRows + 1);
        const double rowHeight =
            std::min(70.0, (bottom - numberTestsHeight - y) / static_cast<double>(r.games.size()));
        // At least 1, since the chart width is divided by it.
        const int days = std::max(r.trainingDays, 1);
        // Half the slash between a forward and a backward span, which stands on the column.
        const double half = pdf.TextWidth(L" / ", 11, false) / 2;
        for (const results::SGame& game : r.games) {
            pdf.Text(Text(kTextFirstGame + static_cast<unsigned int>(game.gid - 1)), left, y + 4,
                     11, true, kInk);
            pdf.Text(Summary(game), left, y + 19, 8.5, false, kGrey, nameWidth);
            for (const auto& [x, forward, backward] :
                 {std::tuple{startX, game.startForward, game.startBackward},
                  {bestX, game.bestForward, game.bestBackward}}) {
                // The forward span ends where the slash begins and the backward span starts where
                // it ends, so the slash stays on the column whatever the width of the numbers.
                // Comparing x with bestX is exact, as x is a copy of it, and sets the best spans
                // in bold.
                pdf.Text(SpanText(forward), x - half, y + 4, 11, x == bestX, kForward, 0,
                         TextAlign::Right);
                pdf.Text(L" / ", x, y + 4, 11, false, kGrey, 0, TextAlign::Centre);
                pdf.Text(SpanText(backward), x + half, y + 4, 11, x == bestX, kBackward);
            }
            // The chart: spans 0 to 9 upwards, the training days across.
            const double high = y + 5, base = y + rowHeight - 7;
            // A row 55.7 high leaves about 43.7 between high and base, or 4.85 for each span, so
            // the longest span just reaches high.
            const double spanHeight = (base - high) / training::kLastSpan;
            for (const int span : {3, 6, 9}) {
                const double gy = base - span * spanHeight;
                pdf.Line(chartX + 8, gy, right, gy, kGrid, 0.5);
                pdf.Text(std::to_wstring(span), chartX + 5, gy - 3.5, 6, false, kGrey, 0,
                         TextAlign::Right);
            }
            pdf.Line(chartX + 8, base, right, base, kRule, 0.75);
            const double dayWidth = (chartWidth - 8) / days;
            // Both lines use the same scale; the backward one is drawn second and covers the
            // forward one where they coincide.
            Series(pdf, game, false, chartX + 8, dayWidth, base, spanHeight);
            Series(pdf, game, true, chartX + 8, dayWidth, base, spanHeight);
            y += rowHeight;
            pdf.Line(left, y - 1, right, y - 1, kGrid, 0.5);
        }
        return y + 10;
    }

    // The order of the values is fixed by the marks in the text: {0} is the number of days played,
    // {1} and {2} the first and best forward spans, {3} and {4} the backward ones.
    std::wstring Summary(const results::SGame& game) const
    {
        if (game.days.empty()) return Text(kTextNotPlayed);
        return Fill(Text(kTextPlayed), {std::to_wstring(game.days.size()),
                                        SpanText(game.startForward), SpanText(game.bestForward),
                                        SpanText(game.startBackward), SpanText(game.bestBackward)});
    }

    void NumberTests(double y)
    {
        pdf.Text(Text(kTextNumberTest), left, y, 11, true, kInk);
        y += 18;
        if (r.numberTests.empty()) {
            pdf.Text(Text(kTextNoNumberTest), left, y, 9, false, kGrey);
            return;
        }
        const double columns[4] = {left, left + 130, left + 210, left + 290};
        const std::wstring heads[4] = {Text(kTextDate), Text(kTextForwards), Text(kTextBackwards),
                                       Text(kTextClass)};
        for (int c = 0; c < 4; ++c) pdf.Text(heads[c], columns[c], y, 9, true, kGrey);
        y += 13;
        // The first test (before the training, as a rule) and the latest ones.
        std::vector<const SSpanTest*> shown;
        const size_t count = r.numberTests.size();
        const auto rows = static_cast<size_t>(kNumberTestRows);
        shown.push_back(&r.numberTests.front());
        // Starts so that the first test and the latest five fill the six rows: of ten tests, 0 and
        // 5 to 9 are shown. With six or fewer it starts at 1, so that the first test is not listed
        // twice.
        for (size_t i = count > rows ? count - (rows - 1) : 1; i < count; ++i) {
            shown.push_back(&r.numberTests[i]);
        }
        for (const SSpanTest* test : shown) {
            const std::wstring cells[4] = {test->date, std::to_wstring(test->forward),
                                           std::to_wstring(test->backward),
                                           std::to_wstring(test->testClass)};
            for (int c = 0; c < 4; ++c) pdf.Text(cells[c], columns[c], y, 9, c == 3, kInk);
            y += 13;
        }
    }

    CPdfDocument& pdf;
    const results::SProfileResults& r;
    const COptions& texts;
    double left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace

std::wstring PictureOf(const std::wstring& profileBasePath)
{
    // The base path is folder and name without extension, the place where the new-profile screen
    // stores the picture. A profile without one gets the default picture.
    const std::wstring own = profileBasePath + L".png";
    return platform::Exists(own) ? own : L"gfx\\login\\default.png";
}

bool Write(const results::SProfileResults& results, const COptions& texts,
           const std::wstring& picture, const std::filesystem::path& path, const SPage& page)
{
    CPdfDocument pdf(path, page.size, texts.GetText(kTextTitle) + L" \u2013 " + results.name);
    if (!pdf.IsOpen()) return false;
    CReport(pdf, results, texts, page).Draw(picture);
    // The result of Finish is the result of the whole report; a document that could not be opened
    // has already returned false above.
    return pdf.Finish();
}

bool Save(const results::SProfileResults& results, const COptions& texts,
          const std::wstring& picture, const std::filesystem::path& path)
{
    // No printer is involved here, so both its margins are 0 and kMargin applies on all sides.
    const SPage page{platform::LocalePaperSize(), 0, 0};
    // The page goes to the temporary path that ReplaceFile supplies, and the callback's result
    // tells it whether the writing succeeded.
    return platform::ReplaceFile(path, [&](const std::filesystem::path& temporary) {
        return Write(results, texts, picture, temporary, page);
    });
}

}  // namespace report
