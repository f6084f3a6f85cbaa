// The sounds and speech of the game screens: which files each sound object holds, built from
// the game name and the language, and the spoken introduction of the guided profile.
#include <string>

#include "framework/game_base.h"
#include "profiles/profile.h"

// Every list is opened by a fixed path except endTrack, which takes one random file from the end
// folder. Only sea and china have an object sound of their own; other names, in this exact
// lower-case comparison, fall back to the click sound.
void CGameBase::LoadSounds(std::wstring_view gameName)
{
    const std::wstring game(gameName);
    introTrack.Open(L"sfx\\intro\\" + game + L".mp3");
    endTrack.OpenOneRandom(L"sfx\\end\\*.mp3");
    clickSound.Open(L"sfx\\click.wav");
    if (game == L"sea") {
        objectSound.Open(L"sfx\\sea\\bubbles.wav");
    } else if (game == L"china") {
        objectSound.Open(L"sfx\\china\\lamp.wav");
    } else {
        objectSound.Open(L"sfx\\click.wav");
    }
    correctSound.Open(L"sfx\\correct.wav");
    wrongSound.Open(L"sfx\\wrong.wav");
}

// Paths are put together from language and game name: english and sea give
// speech\english\sea\instructionf.wav.
void CGameBase::LoadSpeech(std::wstring_view gameName, bool withBackward, bool withNumbers)
{
    // Without a profile the language is English and both speech options count as on.
    const std::wstring language = profile ? profile->options.GetLanguage() : L"english";
    const std::wstring speech = L"speech\\" + language + L"\\";
    const std::wstring game(gameName);
    const bool readySpeech = profile ? profile->options.readySpeech != 0 : true;
    const bool rewardSpeech = profile ? profile->options.rewardSpeech != 0 : true;

    instruction[0].Open(speech + game + L"\\instructionf.wav");
    yourTurn.Open(readySpeech ? speech + L"state\\yourturn.wav" : L"sfx\\yourturn.wav");
    wrongVoices.OpenAll(speech + L"wrong\\*.wav");
    wrongVoices.Shuffle();
    if (rewardSpeech) {
        rewardVoices.OpenAll(speech + L"rewards\\*.wav");
    } else {
        rewardVoices.Open(L"sfx\\end.wav");
    }
    rewardVoices.Shuffle();
    // PlayInstruction picks entry 1 when the direction is backward, so a game that can turn needs
    // this flag.
    if (withBackward) {
        instruction[1].Open(speech + game + L"\\instructionr.wav");
    }
    if (withNumbers) {
        numberVoices.CloseAll();
        numberVoices.OpenAll(speech + L"numbers\\*.wav");
    }
}

// Answers whether an introduction clip exists after the call, not whether this call started it.
bool CGameBase::PlayIntroClip(int id)
{
    // id indexes introClipCount below, so it is checked first.
    if (!profile || id < 0 || id >= SCREEN_STAY) {
        return false;
    }
    // Only the guided profile is talked through the screens.
    if (!profile->IsGuided()) {
        return false;
    }
    // A clip already made is kept, and the visit is not counted twice.
    if (introClip) {
        return true;
    }
    introClip = std::make_unique<CIntroVoice>();
    // The old count is passed on: the first visit gets 0 and leaves 1 behind.
    const int visit = profile->introClipCount[id]++;
    introClip->OpenIntroClips(id, profile->options.GetLanguage(), visit);
    introClipStarted = 1;
    return true;
}
