#pragma once

#include <array>
#include <vector>

#include "framework/game_base.h"

// Blocks: a letter-number sequencing task. Two piles of toy blocks stand side by side, letters
// on the left and the numbers 1 to 9 on the right. A voice says a series that alternates
// letter, number, letter, ...; the player clicks first the letters in the order they were
// said, then the numbers in the order they were said.
class CBlocks : public CGameBase {
public:
    static constexpr int kMinSpan = 3;
    // Blocks per pile; level 1 plays with the first six of each.
    static constexpr int kBlocks = 9;
    static constexpr int kLevelOneBlocks = 6;
    // The letters of the left pile, in block order (and in the order the letter clips sort).
    static constexpr std::array<const wchar_t*, kBlocks> kLetters = {L"B", L"G", L"J", L"K", L"L",
                                                                     L"M", L"R", L"T", L"V"};
    // Which pile an item of the series belongs to.
    enum Side { Letter = 0, Number = 1 };

    CBlocks();
    ~CBlocks() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    void UpdateHover() override;
    int Draw() override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    void NextTrial() override;
    void OnTrialCorrect() override;
    void OnTrialWrong() override;
    // The letter block i has the object id i, the number block i the id kBlocks + i.
    int AnswerObjectId(size_t k) const override;

    const std::vector<int>& Sides() const { return sides; }
    int MaxSpan() const { return maxSpan; }
    const CSprite& LetterBlock(int i) const { return letterBlocks[static_cast<size_t>(i)]; }
    const CSprite& NumberBlock(int i) const { return numberBlocks[static_cast<size_t>(i)]; }
    // The block indices of the last shuffle, all of the blocks in play.
    const std::vector<int>& ShuffledBlocks() const { return shuffled; }

private:
    // The presentation step: the series said item by item, then the answer order formed.
    void SaySeries();
    void PlaceBlocks(bool levelOne);

    std::array<CSprite, kBlocks> letterBlocks;
    std::array<CSprite, kBlocks> numberBlocks;
    CSoundList letterVoices;
    // Parallel to the sequence: the pile of each item.
    std::vector<int> sides;
    std::vector<int> shuffled;
    // The longest series, and the number of blocks per pile in play.
    int maxSpan = kBlocks;
};
