#include "media/intro_voice.h"

#include <array>
#include <string>

#include "media/screen_id.h"
#include "platform/services.h"

namespace {

// The pause before the first clip and between clips.
constexpr uint32_t kPauseMs = 1000;

// In screen-number order: the day menu, the nine games, the reward game, then the login,
// new-profile, password, number-test, settings, statistics, result and game-selection screens.
constexpr std::array<const wchar_t*, kScreenCount> kFolders = {
    L"menu",     L"china", L"house",      L"blocks",        L"orchestra",
    L"sea",      L"piano", L"egypt",      L"shop",          L"safari",
    L"breakout", L"login", L"newprofile", L"enterpassword", L"numbertest",
    L"settings", L"stats", L"results",    L"selectgame",
};

}  // namespace

const wchar_t* CIntroVoice::FolderName(int screenId)
{
    return screenId >= 0 && static_cast<size_t>(screenId) < kFolders.size()
               ? kFolders[static_cast<size_t>(screenId)]
               : L"";
}

CIntroVoice::CIntroVoice() : nextClipTime(platform::Clock().Milliseconds() + kPauseMs) {}

bool CIntroVoice::OpenIntroClips(int screenId, std::wstring_view language, int letterIndex)
{
    if (*FolderName(screenId) == L'\0' || letterIndex < 0 || letterIndex >= 13) {
        return false;
    }
    const wchar_t letter = static_cast<wchar_t>(L'a' + letterIndex);
    std::wstring pattern = L"speech\\";
    pattern += language;
    pattern += L"\\intro\\";
    pattern += FolderName(screenId);
    pattern += L'\\';
    pattern += letter;
    pattern += L"*.wav";
    OpenAll(pattern);
    return true;
}

void CIntroVoice::Pump()
{
    const uint32_t now = platform::Clock().Milliseconds();
    if (now < nextClipTime || AllPlayed()) {
        return;
    }
    nextClipTime = static_cast<uint32_t>(NextLength()) + now + kPauseMs;
    PlayNext();
}

void CIntroVoice::StopAndClose()
{
    StopAll();
    CloseAll();
}
