#pragma once

#include <string>

#include "fakes/program_folder.h"
#include "games/game_sounds.h"

// What Shop needs besides the program folder: the shared game sounds and speech, its intro,
// instructions and the ten colour names, ten garments (84 x 126, plain and picked), the
// curtain in four frames and its position files (five garments: spans 2 to 5; ten: 3 to 10;
// the garments 0, 1, ... and from the last down).
inline void WriteShopFiles(const CTempWorkingFolder& folder)
{
    WriteGameSounds(folder);
    WriteGameSpeech(folder);
    for (const char* clip : {"sfx/intro/shop.mp3", "speech/english/shop/instructionf.wav",
                             "speech/english/shop/instructionr.wav"}) {
        folder.Write(clip, "");
    }
    for (int i = 0; i < 10; ++i) {
        folder.Write("speech/english/shop/colors/color0" + std::to_string(i) + ".wav", "");
        const std::wstring name = L"gfx\\shop\\color0" + std::to_wstring(i);
        WritePicture(folder, name + L"a.png", 84, 126, 0xffe94b3c);
        WritePicture(folder, name + L"b.png", 84, 126, 0xff4cb944);
    }
    for (int f = 0; f < 4; ++f) {
        WritePicture(folder, L"gfx\\shop\\curtain" + std::to_wstring(f) + L".png", 490, 340,
                     0xffa02030);
    }
    for (const auto& [garments, first, last] : {std::tuple{5, 2, 5}, std::tuple{10, 3, 10}}) {
        for (int s = first; s <= last; ++s) {
            std::string lines;
            for (int i = 0; i < s; ++i) lines += std::to_string(i) + "\r\n";
            for (int i = 0; i < s; ++i) lines += std::to_string(garments - 1 - i) + "\r\n";
            folder.Write("data/pos/shop/" + std::to_string(garments) + "pos/" + std::to_string(s) +
                             "clothes.txt",
                         lines);
        }
    }
}

class ShopFolder : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        WriteShopFiles(folder);
    }
};
