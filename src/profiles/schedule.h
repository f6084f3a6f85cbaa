#pragma once

class CProfile;

// The training schedule: which games are due today, when a day is complete and when the
// reward game is offered. Rules over the profile's fields, evaluated when asked and never
// stored; the day menu, the result screen, the game selection and the reward game all ask
// here. gid is a game id 1..9.

// The game is part of the training and has fewer runs than the training day.
bool IsGamePlayable(const CProfile& profile, int gid);
// Every game of the training has had its run today (true when no game is on).
bool IsDayComplete(const CProfile& profile);
// The day is complete and the reward game has not been played today.
bool IsRewardDue(const CProfile& profile);
