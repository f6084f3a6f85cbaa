// The debug overlay of the game screens: one line at the top of the screen with the values of
// the running trial. Its labels are fixed (Swedish) texts, not language texts.
#include <cstdio>
#include <string>

#include "framework/game_base.h"
#include "platform/text_encoding.h"
#include "profiles/profile.h"

namespace {

constexpr platform::Argb kOverlayColour = 0xffffffff;

const char* StateName(int state)
{
    static const char* const kNames[] = {"Idle",    "Starting", "Presenting", "Answering",
                                         "Correct", "Wrong",    "Pause",      "GameOver"};
    return state >= 0 && state < 8 ? kNames[state] : "?";
}

}  // namespace

void CGameBase::InitDebugText(platform::CSurface* surface)
{
    debugText.SetTarget(surface);
    debugText.SetFont(10, platform::FontStyleRegular);
    debugText.SetTextColour(kOverlayColour);
    debugText.SetText(L"Info");
    debugText.SetTextPosition(250, 2);
}

std::wstring CGameBase::DebugLine() const
{
    std::wstring line;
    const bool isGame = screenId >= 0 && screenId < CProfile::kGameSlots;
    // The profile counts plays for the games only; other screens show the training day.
    const int day = !profile ? 0 : (isGame ? profile->gameDays[screenId] : profile->CurrentDay());
    if (profile) {
        line += L"Dag: " + std::to_wstring(day + 1) + L"   Svårighetsgrad: " + profile->level;
    }
    line += L"   Omgång: " + std::to_wstring(round) + L" / " + std::to_wstring(roundCount);
    line += L"   Antal: " + std::to_wstring(span);
    line += L"   Synliga: " + std::to_wstring(visibleCount);
    line += std::wstring(L"   Riktning: ") + (backward == 0 ? L"Framåt" : L"Bakåt");
    line += L"   Rätt: " + std::to_wstring(correctStreak) + L" / " + std::to_wstring(streakToRise);
    line +=
        L"   Fel: " + std::to_wstring(wrongStreak) + L" / " + std::to_wstring(kWrongTrialsToLower);
    int points = 0;
    if (profile && isGame && day >= 0 && day < 25) {
        const auto& table = profile->stats.Points();
        for (int s = 0; s <= 9; ++s) {
            points += table[static_cast<size_t>(day)][static_cast<size_t>(screenId)]
                           [static_cast<size_t>(s)];
        }
    }
    line += L"   Spelpoäng: " + std::to_wstring(points);
    line += L"   FPS: " + CSprite::FloatText(debugText.timer.TicksPerSecond(), 4);
    line += L"  (";
    for (size_t i = 0; i < sequence.size(); ++i) {
        if (i > 0) {
            line += L",";
        }
        line += std::to_wstring(sequence[i]);
    }
    line += L")";
    return line;
}

void CGameBase::RefreshDebugText()
{
    debugText.Animate();
    const std::wstring line = DebugLine();
    debugText.SetText(line);
    debugText.CentreTextX(800);
    debugText.textRect.y = 2;
    LogDebugLine(line);
}

void CGameBase::LogDebugLine(const std::wstring& line)
{
    // Developers (and the window tests) follow the trial on standard error: one line whenever
    // the state or the values change. The frame rate changes every frame and is left out.
    if (!DebugMode()) {
        return;
    }
    std::wstring withoutRate = line;
    const size_t rate = withoutRate.find(L"   FPS: ");
    const size_t sequenceStart = withoutRate.find(L"  (", rate);
    if (rate != std::wstring::npos && sequenceStart != std::wstring::npos) {
        withoutRate.erase(rate, sequenceStart - rate);
    }
    withoutRate = platform::AnsiToWide(StateName(trialState)) + L": " + withoutRate;
    if (withoutRate == lastLoggedLine) {
        return;
    }
    lastLoggedLine = withoutRate;
    std::fprintf(stderr, "tavlora debug: %s\n", platform::ToUtf8(withoutRate).c_str());
    if (trialState == Answering) {
        LogAnswerObjects();
    }
}

void CGameBase::LogAnswerObjects() const
{
    // Where the answer objects stand during the answer, by object id, so that a developer (or
    // a window test) can click them where the game put them.
    std::string line;
    for (const CSprite* object : answerNavigator.items) {
        line += " " + std::to_string(object->tag) + "@" +
                std::to_string(static_cast<int>(object->CentreX())) + "," +
                std::to_string(static_cast<int>(object->CentreY()));
    }
    std::fprintf(stderr, "tavlora debug: objects:%s\n", line.c_str());
}
