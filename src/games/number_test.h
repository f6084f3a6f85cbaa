#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/game_base.h"
#include "profiles/options.h"

// The number test, a digit-span test beside the training: a voice says digits, the player
// types them on a keypad of nine keys, first in the heard order, then backwards. Each item is
// given twice (variants "a" and "b"); two failures on a forward item lead to the backward
// items, two on a backward item (or the last one) end the test with a class from 1 to 3. The
// test leaves the training's files alone: a finished test is added to the selected profile's
// number tests, a file of their own beside the profile.
class CNumberTest final : public CGameBase {
public:
    static constexpr int kFirstSpan = 2;
    static constexpr int kLastForwardSpan = 5;
    static constexpr int kLastBackwardSpan = 6;

    CNumberTest();
    ~CNumberTest() override;

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    void UpdateHover() override;
    int Draw() override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    int OnKeyDown(int virtualKey, int unused, platform::LParam lParam) override;
    void NextTrial() override;

    // The digit file of the item and variant to come: "data\testnumbers\fw1a.txt" and so on.
    std::wstring DigitFile() const;
    // The digits of a digit file, a number a line, in file order; nothing when it cannot be
    // read (what was read before a failure stands).
    static std::vector<int> ReadDigitList(std::wstring_view path);
    // The class the score gives: 3 from 11, 2 from 7 to 10, 1 up to 6.
    static int ClassOf(int score);

    // What the tests look at.
    int ForwardScore() const { return forwardScore; }
    int BackwardScore() const { return backwardScore; }
    bool Finished() const { return finished; }
    int Attempts() const { return attempts; }
    const CSprite& Key(int digit) const { return keys[static_cast<size_t>(digit)]; }
    const CSprite& ResultText() const { return resultText; }

private:
    void PresentDigits();
    void JudgeKey(int digit);
    // Counts an answer and moves through the items as the test's rules say.
    void ScoreAnswer(bool correct);
    // Adds the finished test to the selected profile's number tests (<name>.span).
    void RecordResult(int testClass);
    void LeaveTest();
    void LabelScore();

    std::array<CSprite, 10> keys;  // by digit; key 0 has no frames
    COptions language;             // the test's own language, chosen afresh
    CSprite resultText;
    int attempts = 0;
    int failures = 0;
    int forwardScore = 0;
    int backwardScore = 0;
    bool finished = false;
};
