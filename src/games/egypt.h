#pragma once

#include <array>
#include <utility>
#include <vector>

#include "framework/game_base.h"

// Egypt: hieroglyph tiles light up one after another at places on a temple wall; the player
// finds them again in the answer row above the wall, shuffled and with one glyph more that was
// not shown, and clicks them in the shown order or backwards. A glyph found goes back to its
// place on the wall. Forward at the longest series the game turns backward.
class CEgypt : public CGameBase {
public:
    static constexpr int kGlyphs = 11;
    static constexpr int kMinSpan = 2;
    static constexpr int kMaxSpan = 7;

    CEgypt();
    ~CEgypt() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    void UpdateHover() override;
    int Draw() override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    void NextTrial() override;
    void OnTrialCorrect() override;
    void OnTrialWrong() override;
    // The extra glyph stands at the end of the sequence but is never part of the answer.
    size_t AnswerLength() const override;

    const CSprite& Glyph(int g) const { return glyphs[static_cast<size_t>(g)]; }
    int ExtraGlyph() const { return extraGlyph; }
    using Place = std::pair<int, int>;
    const std::vector<Place>& WallPlaces() const { return wallPlaces; }
    const std::vector<Place>& AnswerPlaces() const { return answerPlaces; }

private:
    // The presentation step: the glyphs lit on the wall one after another, then the answer
    // row laid out.
    void LightGlyphs();
    void PlaceAt(int g, const Place& place);

    std::array<CSprite, kGlyphs> glyphs;
    // The wall place of each glyph on the wall in this trial (an index into wallPlaces).
    std::array<int, kGlyphs> wallPlaceOf{};
    std::vector<Place> wallPlaces;
    std::vector<Place> answerPlaces;
    int extraGlyph = -1;
    // The answer row is laid out once the presentation is over.
    bool answerRowShown = false;
};
