#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/game_base.h"
#include "media/sprite.h"

// The statistics screen: the profile's results as line charts. The overview shows the nine
// games for one week (or over all weeks), as average points or as the longest series forwards
// and backwards; a game's icon opens its detail view over the whole training. The picture can
// be printed and saved as a bitmap; the report (a page for parents and teachers) printed or
// saved as a PDF file, and the results exported as CSV and JSON files.
class CStatScreen final : public CGameBase {
public:
    static constexpr int kWeekButtons = 6;
    static constexpr int kAllWeeks = 5;

    CStatScreen();
    ~CStatScreen() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    int Draw() override;
    int OnMouseMove(platform::WParam wParam, platform::LParam lParam) override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    int OnKeyDown(int virtualKey, int unused, platform::LParam lParam) override;
    void NextTrial() override {}

    // What the tests look at.
    int SelectedGame() const { return selectedGame; }
    int SelectedWeek() const { return selectedWeek; }
    bool ShowAverage() const { return showAverage != 0; }
    const CSprite& SaveButton() const { return saveButton; }
    const CSprite& PrintButton() const { return printButton; }
    const CSprite& ReportButton() const { return reportButton; }
    const CSprite& ExportButton() const { return exportButton; }
    const CSprite& WeekButton(int t) const { return weekButtons[static_cast<size_t>(t)]; }
    const CSprite& TypeButton(int t) const { return typeButtons[static_cast<size_t>(t)]; }
    const CSprite& GameIcon(int gid) const { return gameIcons[static_cast<size_t>(gid)]; }
    // Every label the last Draw wrote, with its top left.
    struct SLabel {
        std::wstring text;
        float x, y;
    };
    const std::vector<SLabel>& Labels() const { return labels; }

private:
    void DrawHeader();
    void DrawOverview();
    void DrawDetail();
    // One series of a chart: a mark at every value that is not negative, each joined to the
    // one before it.
    class CSeries;
    // A label of the charts, with its font size, its top left at (x, y).
    void Label(const std::wstring& text, float size, float x, float y);
    float TextWidth(const std::wstring& text, float size);
    float TextHeight(const std::wstring& text, float size);
    // The text sprite of the labels in that font size.
    CSprite& TextIn(float size);
    void ChooseType(int t);
    void Print();
    void WarnPrintFailed();
    // The save dialog for a file of that kind ("PDF", "pdf"), named after the profile; empty
    // when the user cancelled.
    std::wstring ChooseFileToSave(const std::wstring& kind, const std::wstring& extension);
    void Report();
    void ExportResults();
    // A notice of the file written, or a warning that it could not be.
    void TellSaved(bool saved, const std::wstring& path);

    CSprite saveButton;
    CSprite printButton;
    CSprite reportButton;
    CSprite exportButton;
    std::array<CSprite, 10> gameIcons;
    std::array<CSprite, kWeekButtons> weekButtons;
    std::array<CSprite, 2> typeButtons;
    CSprite headerText;  // the labels of the header and the overview (14 px)
    CSprite detailText;  // the labels of the detail view (12 px)
    int selectedGame = 0;
    int selectedWeek = 0;
    int showAverage = 1;
    int printing = 0;
    std::vector<SLabel> labels;
};
