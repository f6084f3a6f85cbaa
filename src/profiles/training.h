#pragma once

#include "media/screen_id.h"

// The shape of every training: nine games, at most 25 training days in weeks of five, spans 1
// to 9. The profile's files, the schedule and the screens all count with these.
namespace training {

// Game ids are the training games' screen numbers, 1 (China) to 9 (Safari).
constexpr int kFirstGame = SCREEN_CHINA;
constexpr int kLastGame = SCREEN_SAFARI;
constexpr int kGames = kLastGame - kFirstGame + 1;
// Arrays by game id have a slot for every id up to the last game; slot 0 belongs to no game.
constexpr int kGameSlots = kLastGame + 1;

constexpr int kDays = 25;
constexpr int kDaysPerWeek = 5;
constexpr int kWeeks = kDays / kDaysPerWeek;

constexpr int kLastSpan = 9;
// Arrays by span have a slot for every span up to the last; slot 0 is no span.
constexpr int kSpanSlots = kLastSpan + 1;
// The most rounds a game run has (roundsPerDay is 8, 9 or 10), and what one right click can
// earn: its span, five more going backward.
constexpr int kMostRounds = 10;
constexpr int kBackwardBonus = 5;

}  // namespace training
