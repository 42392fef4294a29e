// What the calendar and its grid of days both look at: the month on show, and the day selected in it.
#pragma once

#include "challenge/ChallengeDate.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/core/Object.h"

struct ChallengViewData : engine::Object {
    static constexpr int kNoDay = 0;

    // When the screen was built; not clamped into the window.
    ChallengeDate today;
    int year = 0;
    int month = 0;
    int selectedDay = kNoDay;

    bool hasSelection() const { return selectedDay != kNoDay; }
    int dayCount() const { return ChallengeDate::daysInMonth(year, month); }
    std::string keyOf(int day) const { return DailyChallengeMgr::date_to_key(year, month, day); }
    std::string getSelKey() const { return keyOf(selectedDay); }
    // That day of the month on show is not in the future.
    bool validDate(int day) const { return ChallengeDate{year, month, day} <= today; }
};
