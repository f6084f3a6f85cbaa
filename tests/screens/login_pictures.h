/*
 * Writes the picture files for the login, new-profile and password screens into a test's working
 * folder, each with a set size and colour. It has to run before such a screen starts. Tests later
 * read pixels back and compare them with the two named colours.
 */
#pragma once

#include <string>

#include "fakes/program_folder.h"

// The colours of the boy's and the default profile picture, which the tests look for on the
// screen.
inline constexpr uint32_t kBoyColour = 0xff4080c0;
inline constexpr uint32_t kDefaultColour = 0xff808080;

// The pictures of the login, new-profile and password screens.
inline void WriteLoginPictures(const CTempWorkingFolder& folder)
{
    WritePicture(folder, L"gfx\\login\\window.png", 390, 410, 0xfffff8e7);
    WritePicture(folder, L"gfx\\login\\end.png", 40, 40, 0xffe94b3c);
    WritePicture(folder, L"gfx\\login\\saveas.png", 40, 40, 0xff3a8dde);
    WritePicture(folder, L"gfx\\login\\selected.png", 270, 54, 0x80ffd23f);
    WritePicture(folder, L"gfx\\login\\boy.png", 80, 80, kBoyColour);
    WritePicture(folder, L"gfx\\login\\girl.png", 80, 80, 0xffc04080);
    WritePicture(folder, L"gfx\\login\\default.png", 50, 50, kDefaultColour);
    WritePicture(folder, L"gfx\\login\\password.png", 400, 130, 0xfffff8e7);
    WritePicture(folder, L"gfx\\newprofile\\background.png", 400, 300, 0xfffff8e7);
    // Eleven buttons with two frames each give 22 files, named like lev1btn0.png and lev1btn1.png.
    for (const wchar_t* button :
         {L"lev1btn", L"lev2btn", L"lev3btn", L"8rounds", L"9rounds", L"10rounds", L"boybtn",
          L"girlbtn", L"3weeks", L"4weeks", L"5weeks"}) {
        for (int frame = 0; frame < 2; ++frame) {
            // The frame number is added to the colour, so frame 0 is 0xff3a8dde and frame 1 is
            // 0xff3a8ddf.
            WritePicture(
                folder,
                L"gfx\\newprofile\\" + std::wstring(button) + std::to_wstring(frame) + L".png", 55,
                55, 0xff3a8dde + static_cast<uint32_t>(frame));
        }
    }
}
