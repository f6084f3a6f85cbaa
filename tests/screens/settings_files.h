#pragma once

#include <string>

#include "fakes/program_folder.h"
#include "screens/settings.h"

// The settings screen's pictures in plain colours: the buttons green (stop is the program
// folder's), the off mark red, the background and the credits picture full frames.
inline constexpr uint32_t kSettingsButtonColour = 0xff30a050;
inline constexpr uint32_t kOffMarkColour = 0xffe02020;

inline void WriteSettingsFiles(const CTempWorkingFolder& folder)
{
    for (const wchar_t* name :
         {L"stat", L"results", L"menumusic", L"intromusic", L"rewardspeech", L"readyspeech",
          L"usestop", L"showcorrect", L"pianohelp", L"showscore", L"selgame", L"about", L"reset"}) {
        WritePicture(folder, L"gfx\\buttons\\" + std::wstring(name) + L".png", 60, 60,
                     kSettingsButtonColour);
    }
    WritePicture(folder, L"gfx\\settings\\general.jpg", 800, 600, 0xffd0e0f0);
    WritePicture(folder, L"gfx\\settings\\offbtn.png", 60, 60, kOffMarkColour);
    WritePicture(folder, L"gfx\\settings\\credits.jpg", 800, 600, 0xfffff8e7);
    folder.Write("sfx/click.wav", "");
}
