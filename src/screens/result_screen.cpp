/*
 * Builds and runs the screen that ranks the games of one training day and shows the reward points.
 * Init loads the pictures, lays out the labels from the profile and picks the latest day. The day
 * buttons then move shownDay, and LabelDay and ComputeRankings bring the label and both rankings
 * into line with it. Draw only reads what these prepared, so each change of shownDay has to be
 * followed by both calls. The input handlers leave the screen by setting nextScreen, which Update
 * hands back to the caller.
 */
#include "screens/result_screen.h"

#include <algorithm>

#include "platform/key_map.h"
#include "platform/services.h"
#include "profiles/profile.h"
#include "profiles/schedule.h"
#include "screens/panel_screen.h"

namespace {

namespace vk = platform::vk;

// The numbers up to kTextComparisonLater are text ids for COptions::GetText, so the wording
// follows the profile's options.
constexpr unsigned int kTextDay = 24;
constexpr unsigned int kTextMostCorrect = 96;
constexpr unsigned int kTextMostImproved = 97;
constexpr unsigned int kTextYourPoints = 98;
constexpr unsigned int kTextBalls = 99;
constexpr unsigned int kTextPreviousDay = 100;
constexpr unsigned int kTextNextDay = 101;
constexpr unsigned int kTextComparisonLater = 107;
// The last valid day index in the stored statistics. Days count from 0 here and from 1 in the
// label.
constexpr int kLastStoredDay = training::kDays - 1;
constexpr int kPointsPerBall = 120;
constexpr float kIconSize = 75;
constexpr float kTitleSize = 18;
// The panel of the changes on the background spans x 381 to 589, its heading band ending at
// y 87: the first day's note is centred on the panel and kept a margin inside its sides.
constexpr float kImprovementPanelCentreX = 485;
// The note is centred on this height, not started at it.
constexpr float kImprovementPanelMiddleY = 220;
// The panel is 589 - 381 = 208 pixels wide, so 176 leaves 16 pixels free at each side.
constexpr float kNoteWidth = 176;
constexpr float kNoteLineGap = 6;

// A text-only sprite whose text is centred in its box.
void MakeLabel(CSprite& label, platform::CSurface* surface, float x, float y, float width,
               float height, std::wstring_view text)
{
    // The box and the text must both be set before the text is centred, as the centring depends on
    // both. A font other than the default has to be chosen before the call, as Init does for the
    // titles.
    label.SetTarget(surface);
    label.SetPosition(x, y);
    label.SetSize(width, height);
    label.SetTextColour(platform::kOpaqueBlack);
    label.SetText(text);
    label.CentreTextOnSprite();
}

}  // namespace

CResultScreen::CResultScreen()
{
    screenId = SCREEN_RESULTS;
}

int CResultScreen::BallsFor(int rewardPoints)
{
    // Counts the full steps of 120 that leave something over, then adds the ball already begun.
    // 120 points pass no step and give 1 ball, 121 pass one and give 2, and 500 pass four and give
    // 5. The limit of 4 steps caps larger sums at 5 balls, and zero or negative points give none.
    int balls = 0;
    for (int points = rewardPoints; points > kPointsPerBall && balls < 4;
         points -= kPointsPerBall) {
        balls += 1;
    }
    return rewardPoints > 0 ? balls + 1 : 0;
}

int CResultScreen::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                        platform::CPicture* bitmap, CProfile* currentProfile)
{
    // This comes first because the lines below use the profile and the surfaces it stores.
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    const COptions& options = profile->options;
    background.AddFrame(L"gfx\\results\\background.jpg", backGraphics, true, 0);
    background.SetPosition(0, 0);
    stopButton.AddFrame(L"gfx\\buttons\\stop.png", backGraphics, true, 0);
    stopButton.SetPosition(10, 10);
    rewardStartButton.AddFrame(L"gfx\\buttons\\startbutton0.png", backGraphics, true, 500);
    rewardStartButton.AddFrame(L"gfx\\buttons\\startbutton1.png", backGraphics, true, 500);
    // The position depends on the button's width and height, so the frames are added first. The
    // button ends 10 pixels from the right and bottom edges of the 800 x 600 screen.
    rewardStartButton.SetPosition(800 - rewardStartButton.width - 10,
                                  600 - rewardStartButton.height - 10);
    // Hidden until the reward is found to be due further down.
    rewardStartButton.visible = 0;

    for (auto [button, picture, centreX, text] :
         {std::tuple{&prevDayButton, L"gfx\\interface\\bwdir.png", 245.0f, kTextPreviousDay},
          std::tuple{&nextDayButton, L"gfx\\interface\\fwdir.png", 485.0f, kTextNextDay}}) {
        button->AddFrame(picture, backGraphics, true, 0);
        button->SetPosition(centreX - button->width / 2, 20);
        // The tooltips look as on every other screen.
        button->SetTooltip(options.GetText(text), 12);
        // The tooltip stands 10 pixels below its button, so this follows SetPosition.
        button->SetTextPosition(button->x, button->y + button->height + 10);
    }

    star.AddFrame(L"gfx\\results\\star.png", backGraphics, true, 0);
    ballIcon.AddFrame(L"gfx\\breakout\\ball00.png", backGraphics, true, 0);
    for (int gid = 0; gid <= training::kLastGame; ++gid) {
        CSprite& icon = gameIcons[static_cast<size_t>(gid)];
        // Drawn smaller than the menu's buttons, so the frames are kept for scaling.
        icon.AddFrame(L"gfx\\menu\\game0" + std::to_wstring(gid) + L"a.png", backGraphics, false,
                      0);
        icon.SetSize(kIconSize, kIconSize);
        // Just outside the 800 x 600 screen. DrawRanking gives each icon its real place when it
        // draws it.
        icon.SetPosition(800, 600);
    }
    // The target and colour are set once here. ComputeRankings later replaces only the texts.
    for (RankValues* values : {&correctValues, &improvementValues}) {
        for (CSprite& value : *values) {
            value.SetTarget(backGraphics);
            value.SetTextColour(platform::kOpaqueBlack);
        }
    }

    // The titles and values are black on the light panels of the background; the titles are
    // a little smaller than the other labels, so that they fit their 190-pixel boxes.
    for (auto [title, x, text] : {std::tuple{&correctTitle, 155.0f, kTextMostCorrect},
                                  std::tuple{&improvementTitle, 390.0f, kTextMostImproved}}) {
        // The font goes before MakeLabel, which centres the text by its size.
        title->SetFont(kTitleSize, platform::FontStyleRegular);
        MakeLabel(*title, backGraphics, x, 55, 190, 30, options.GetText(text));
    }
    LayOutFirstDayNote(options.GetText(kTextComparisonLater));
    MakeLabel(pointsValue, backGraphics, 150, 470, 70, 55, std::to_wstring(profile->rewardPoints));

    // MaxGameDays is a count and lastDay an index: 5 days played give index 4. With no day played
    // the clamp turns -1 into 0, so the screen opens on an empty first day.
    lastDay = std::clamp(profile->MaxGameDays() - 1, 0, kLastStoredDay);
    shownDay = lastDay;
    dayLabel.SetTarget(backGraphics);
    dayLabel.SetTextColour(platform::kOpaqueBlack);
    LabelDay();

    MakeLabel(
        pointsLine, backGraphics, 305, 450, 325, 20,
        options.GetText(kTextYourPoints) + L" " + std::to_wstring(profile->rewardPoints) + L" = ");
    // This number is both written in the line below and used by Draw as the count of ball
    // pictures, so the two agree.
    ballsGranted = BallsFor(profile->rewardPoints);
    MakeLabel(ballsLine, backGraphics, 305, 480, 325, 20,
              std::to_wstring(ballsGranted) + L" " + options.GetText(kTextBalls));
    clickSound.Open(L"sfx\\click.wav");

    // The reward game is offered only when it is due and there is at least one point to play with,
    // since zero points are worth no ball.
    rewardDue = IsRewardDue(*profile) && profile->rewardPoints >= 1 ? 1 : 0;
    if (rewardDue) {
        rewardStartButton.visible = 1;
        rewardStartButton.StartAnimation(true, false, false, false, 1, 0);
    }
    answerNavigator.SetWindow(window);
    answerNavigator.Clear();
    answerNavigator.Add(&stopButton);
    answerNavigator.Add(&prevDayButton);
    answerNavigator.Add(&nextDayButton);
    // Added only when offered, so the keyboard cannot reach the hidden button.
    if (rewardDue) answerNavigator.Add(&rewardStartButton);
    // Needs shownDay and the prepared value sprites, so it stands at the end.
    ComputeRankings();
    return 1;
}

void CResultScreen::LabelDay()
{
    // The text is positioned anew each time because its width changes with the number, as from 9
    // to 10, and it has to stay centred on x 360.
    dayLabel.SetText(profile->options.GetText(kTextDay) + L" " + std::to_wstring(shownDay + 1));
    dayLabel.SetTextPosition(360 - dayLabel.textRect.width / 2, 15);
}

void CResultScreen::WrapFirstDayNote(std::wstring_view text, float width)
{
    // The words fill a line as far as the width allows; a word wider than that has a line of
    // its own.
    firstDayNote.clear();
    // Takes one word per pass. At the last word find returns npos, which min cuts to the text's
    // length, and start then passes the end and stops the loop.
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(L' ', start), text.size());
        const std::wstring word(text.substr(start, end - start));
        start = end + 1;
        // Two spaces in a row, or one at the start, give an empty word, which is skipped.
        if (word.empty()) continue;
        if (!firstDayNote.empty()) {
            CSprite& line = firstDayNote.back();
            // The word is tried on the current line and the sprite measured. If the line has
            // become too wide, its former text is put back and the word opens a new line below.
            const std::wstring before = line.GetText();
            line.SetText(before + L" " + word);
            if (line.textRect.width <= width) continue;
            line.SetText(before);
        }
        CSprite& line = firstDayNote.emplace_back();
        // Target and font are set before the text, so that the width read in the next pass is
        // measured in the right font.
        line.SetTarget(backGraphics);
        line.SetFont(kTitleSize, platform::FontStyleRegular);
        line.SetTextColour(platform::kOpaqueBlack);
        line.SetText(word);
    }
}

void CResultScreen::LayOutFirstDayNote(std::wstring_view text)
{
    // The narrowest width that needs no more lines than the panel's width, so that the lines
    // come out of about the same length instead of full lines and a word or two left over.
    // A narrower width never needs fewer lines.
    WrapFirstDayNote(text, kNoteWidth);
    // The line count at full width is the least possible and serves as the yardstick for the
    // search.
    const size_t lines = firstDayNote.size();
    int narrow = 0, wide = static_cast<int>(kNoteWidth);  // too narrow, wide enough
    // Halves the range between a width that needs more lines and one that does not. From 0 and 176
    // it tries 88; if that takes an extra line, it goes on with 132, until the two are one pixel
    // apart.
    while (wide - narrow > 1) {
        const int middle = (narrow + wide) / 2;
        WrapFirstDayNote(text, static_cast<float>(middle));
        (firstDayNote.size() > lines ? narrow : wide) = middle;
    }
    // The last width tried may have been too narrow, so the note is wrapped once more at the width
    // found.
    WrapFirstDayNote(text, static_cast<float>(wide));
    // Each line centred in the panel, the lines together about the middle of the panel
    // under its heading band.
    float height = 0;
    for (const CSprite& line : firstDayNote) height += line.textRect.height + kNoteLineGap;
    // The gap after the last line does not count. Three lines of height 20 sum to 78, less 6 is
    // 72, so the first starts at 220 - 36 = 184.
    float y = kImprovementPanelMiddleY - (height - kNoteLineGap) / 2;
    for (CSprite& line : firstDayNote) {
        line.SetTextPosition(kImprovementPanelCentreX - line.textRect.width / 2, y);
        y += line.textRect.height + kNoteLineGap;
    }
}

std::vector<const CSprite*> CResultScreen::FirstDayNote() const
{
    // The pointers refer to this screen's own sprites and hold until the note is wrapped again,
    // which clears the vector.
    std::vector<const CSprite*> shown;
    if (!ShowsImprovement()) {
        for (const CSprite& line : firstDayNote) shown.push_back(&line);
    }
    return shown;
}

int CResultScreen::CorrectOn(int day, int gid) const
{
    // Adds forward and backward trials over all span slots. The indices are not checked here:
    // ComputeRankings keeps the day within the stored range.
    const auto& forward = profile->stats.FwdCorrect();
    const auto& backwards = profile->stats.BwdCorrect();
    const size_t d = static_cast<size_t>(day), g = static_cast<size_t>(gid);
    int sum = 0;
    for (size_t s = 0; s < CProfileStats::kSpanSlots; ++s)
        sum += forward[d][g][s] + backwards[d][g][s];
    return sum;
}

void CResultScreen::ComputeRankings()
{
    if (shownDay < 0 || shownDay > kLastStoredDay) {
        return;
    }
    correctRanking.clear();
    improvementRanking.clear();
    for (int gid = 1; gid <= 9; ++gid) {
        const int correct = CorrectOn(shownDay, gid);
        // The first day is compared with 0, which keeps the index from falling to -1. Its changes
        // then equal its correct trials, and Draw shows the note in their place.
        const int before = shownDay > 0 ? CorrectOn(shownDay - 1, gid) : 0;
        correctRanking.emplace_back(gid, correct);
        // May be negative: 4 correct after 9 the day before gives -5.
        improvementRanking.emplace_back(gid, correct - before);
    }
    // Ascending and stable, then reversed: among equal values the higher game id comes first.
    for (auto [ranking, values] :
         {std::pair{&correctRanking, &correctValues}, {&improvementRanking, &improvementValues}}) {
        std::stable_sort(ranking->begin(), ranking->end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        std::reverse(ranking->begin(), ranking->end());
        // Only the shown places get a text. Value i belongs to ranking entry i, and DrawRanking
        // relies on that pairing.
        for (size_t i = 0; i < values->size() && i < ranking->size(); ++i) {
            (*values)[i].SetText(std::to_wstring((*ranking)[i].second));
        }
    }
}

int CResultScreen::Update()
{
    rewardStartButton.Animate();
    return nextScreen;
}

void CResultScreen::DrawRanking(const Ranking& ranking, RankValues& values, float iconX,
                                float valueX)
{
    for (int i = 0; i < kRankedGames && i < static_cast<int>(ranking.size()); ++i) {
        // The icon is looked up by game id and the value by rank. One game can stand in both
        // rankings, so its icon is drawn at a place given by the caller.
        CSprite& icon = gameIcons[static_cast<size_t>(ranking[static_cast<size_t>(i)].first)];
        CSprite& value = values[static_cast<size_t>(i)];
        // Icons of 75 pixels with a gap of 5 put the rows at y 110, 190 and 270.
        const float y = (icon.height + 5) * static_cast<float>(i) + 110;
        icon.DrawAt(iconX, y);
        value.DrawTextAt(valueX, y + icon.height / 2 - value.textRect.height / 2 - 3);
        if (i == 0) {
            star.DrawAt(iconX - star.width + 2, y + icon.height / 2 - star.height / 2);
        }
    }
}

int CResultScreen::Draw()
{
    background.Draw();
    stopButton.Draw();
    if (rewardStartButton.visible) rewardStartButton.Draw();
    for (CSprite* button : {&prevDayButton, &nextDayButton}) {
        button->Draw();
        DrawTooltipWhenHovered(*button);
    }
    correctTitle.DrawText();
    DrawRanking(correctRanking, correctValues, 190, 280);
    if (ShowsImprovement()) {
        improvementTitle.DrawText();
        DrawRanking(improvementRanking, improvementValues, 420, 510);
    } else {
        for (CSprite& line : firstDayNote) line.DrawText();
    }
    // Each ball is 24 pixels right of and 2 below the one before, so a fifth stands at 562, 534.
    for (int k = 0; k < ballsGranted; ++k) {
        ballIcon.DrawAt(466 + 24.0f * static_cast<float>(k), 526 + 2.0f * static_cast<float>(k));
    }
    pointsValue.DrawText();
    dayLabel.DrawText();
    pointsLine.DrawText();
    ballsLine.DrawText();
    Present();
    return 1;
}

int CResultScreen::OnMouseMove(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    bool hand = stopButton.HitTest(x, y);
    // HitTest stands before hand in each of these lines, so it runs for every button even when an
    // earlier one was hit.
    if (rewardDue) hand = rewardStartButton.HitTest(x, y) || hand;
    hand = prevDayButton.HitTest(x, y) || hand;
    hand = nextDayButton.HitTest(x, y) || hand;
    platform::Cursor().SetShape(hand ? platform::CursorShape::Hand : platform::CursorShape::Arrow);
    return 1;
}

int CResultScreen::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    const int x = platform::PositionX(lParam), y = platform::PositionY(lParam);
    if (stopButton.Contains(x, y)) {
        nextScreen = SCREEN_MENU;
    }
    if (rewardDue && rewardStartButton.Contains(x, y)) {
        nextScreen = SCREEN_BREAKOUT;
    }
    const int before = shownDay;
    if (prevDayButton.Contains(x, y)) shownDay -= 1;
    if (nextDayButton.Contains(x, y)) shownDay += 1;
    // Stops at day 0 and at the latest day played. With lastDay 4, a click on the next button
    // turns 5 back into 4; the day is then unchanged, and neither sound nor recalculation follows.
    shownDay = std::min(std::clamp(shownDay, 0, kLastStoredDay), lastDay);
    if (shownDay != before) {
        clickSound.Play(0);
        LabelDay();
        ComputeRankings();
    }
    return 1;
}

int CResultScreen::OnKeyDown(int virtualKey, int, platform::LParam)
{
    if (virtualKey == vk::Space) {
        answerNavigator.Next();
    } else if (virtualKey == vk::Return) {
        answerNavigator.Press();
    } else if (virtualKey == vk::Escape) {
        nextScreen = SCREEN_MENU;
    }
    return 1;
}
