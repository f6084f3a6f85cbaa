#include "media/intro_voice.h"

#include <string>

#include "platform/services.h"
#include "shell/screen_registry.h"

namespace {

// The pause before the first clip and between clips.
constexpr uint32_t kPauseMs = 1000;

}  // namespace

CIntroVoice::CIntroVoice() : nextClipTime(platform::Clock().Milliseconds() + kPauseMs) {}

bool CIntroVoice::OpenIntroClips(int screenId, std::wstring_view language, int letterIndex)
{
    if (screenId < 0 || screenId >= 19 || letterIndex < 0 || letterIndex >= 13) {
        return false;
    }
    const wchar_t letter = static_cast<wchar_t>(L'a' + letterIndex);
    std::wstring pattern = L"speech\\";
    pattern += language;
    pattern += L"\\intro\\";
    pattern += CScreenRegistry::IntroFolderName(screenId);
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
