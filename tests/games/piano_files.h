#pragma once

#include <cmath>
#include <string>

#include "fakes/program_folder.h"
#include "games/game_sounds.h"
#include "games/piano.h"

// The keyboard the piano's pictures show: fourteen white keys of 46.5 pixels from x 104.5,
// from y 260 to 410. A lit key's picture stands at the key's place and is centred on its key.
inline constexpr int kPianoKeyX[CPiano::kKeys] = {100, 145, 190, 240, 285, 330, 380,
                                                  425, 470, 510, 550, 580, 625, 665};
inline double PianoKeyLeft(int k)
{
    return 104.5 + 46.5 * k;
}
inline int PianoKeyCentre(int k)
{
    return static_cast<int>(PianoKeyLeft(k) + 23.25);
}

// The hit area: key k's pixels hold k in the blue byte, with two pixels between keys and
// everything else 255.
inline void WritePianoHitArea(const CTempWorkingFolder& folder)
{
    folder.MakeFolder("gfx/piano");
    platform::CPicture picture(800, 600);
    platform::CSurface surface(picture);
    surface.Clear(0xff0000ff);
    for (int k = 0; k < CPiano::kKeys; ++k) {
        const platform::CBrush key(0xff000000u | static_cast<uint32_t>(k));
        surface.FillRectangle(key, static_cast<float>(std::ceil(PianoKeyLeft(k) + 1)), 260, 44,
                              150);
    }
    platform::SEncoder png;
    platform::FindEncoder(L"image/png", &png);
    platform::SavePicture(picture, L"gfx\\piano\\hitarea.png", png);
}

// What Piano needs besides the program folder: the shared game sounds and speech, its intro,
// instructions and note sounds, its position files (for spans 2 to 8 two melodies over the
// keys 4 to 11), the lit key pictures and the hit area.
inline void WritePianoFiles(const CTempWorkingFolder& folder)
{
    WriteGameSounds(folder);
    WriteGameSpeech(folder);
    for (const char* clip : {"sfx/intro/piano.mp3", "speech/english/piano/instructionf.wav",
                             "speech/english/piano/instructionr.wav"}) {
        folder.Write(clip, "");
    }
    for (int k = 0; k < CPiano::kKeys; ++k) {
        const std::string number = (k < 10 ? "0" : "") + std::to_string(k);
        folder.Write("sfx/piano/key" + number + ".wav", "");
        const int width = static_cast<int>(
            std::lround(2 * (PianoKeyLeft(k) + 23.25 - kPianoKeyX[static_cast<size_t>(k)])));
        WritePicture(folder,
                     L"gfx\\piano\\key" + std::wstring(number.begin(), number.end()) + L".png",
                     width, 150, 0xffffd23f);
    }
    for (int s = 2; s <= 8; ++s) {
        std::string lines;
        for (int i = 0; i < s; ++i) lines += std::to_string(4 + i) + "\r\n";
        for (int i = 0; i < s; ++i) lines += std::to_string(11 - i) + "\r\n";
        folder.Write("data/pos/piano/12pos/" + std::to_string(s) + "keys.txt", lines);
    }
    WritePianoHitArea(folder);
}

class PianoFolder : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WritePianoFiles(folder);
    }
};
