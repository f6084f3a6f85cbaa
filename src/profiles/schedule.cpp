/*
 * Decides what is due by comparing each game's play count with the profile's current day; each
 * rule builds on the one before it.
 */
#include "profiles/schedule.h"

#include "profiles/profile.h"

bool IsGamePlayable(const CProfile& profile, int gid)
{
    if (gid < 1 || gid >= CProfile::kGameSlots) {
        return false;
    }
    // On day 5 a game with 4 plays is due, one with 5 is not.
    return profile.options.gameEnabled[gid] && profile.gameDays[gid] < profile.CurrentDay();
}

bool IsDayComplete(const CProfile& profile)
{
    for (int gid = 1; gid < CProfile::kGameSlots; ++gid) {
        if (IsGamePlayable(profile, gid)) {
            return false;
        }
    }
    return true;
}

bool IsRewardDue(const CProfile& profile)
{
    return IsDayComplete(profile) && profile.rewardDate != CProfile::TodayText();
}
