#pragma once

// Screen numbers: what Update answers to change screens, and what the registry makes. The
// training games' numbers are also their game ids (gid) in the per-game arrays. They are kept
// this low because the intro voices and the profile count by screen as well.
enum ScreenId : int {
    SCREEN_MENU = 0,
    SCREEN_CHINA = 1,
    SCREEN_HOUSE = 2,
    SCREEN_BLOCKS = 3,
    SCREEN_ORCHESTRA = 4,
    SCREEN_SEA = 5,
    SCREEN_PIANO = 6,
    SCREEN_EGYPT = 7,
    SCREEN_SHOP = 8,
    SCREEN_SAFARI = 9,
    SCREEN_BREAKOUT = 10,
    SCREEN_LOGIN = 11,
    SCREEN_NEWPROFILE = 12,
    SCREEN_ENTERPASSWORD = 13,
    SCREEN_NUMBERTEST = 14,
    SCREEN_SETTINGS = 15,
    SCREEN_STATS = 16,
    SCREEN_RESULTS = 17,
    SCREEN_SELECTGAME = 18,
    // Not a screen: the answer of Update that means "stay on this screen".
    SCREEN_STAY = 19,
};

constexpr int kLastScreenId = SCREEN_SELECTGAME;
constexpr int kScreenCount = kLastScreenId + 1;
