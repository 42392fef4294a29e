// A day of the calendar, and the window of days that have a challenge.
#pragma once

#include <compare>

struct ChallengeDate {
    static constexpr int kFirstYear = 2022;
    static constexpr int kLastYear = 2024;

    int year = 0;
    int month = 0;
    int day = 0;

    // By the local clock; not clamped into the window.
    static ChallengeDate today();
    static int daysInMonth(int year, int month);
    // year * 100 + month.
    static int monthKey(int year, int month);

    int monthKey() const { return monthKey(year, month); }
    // There is such a day.
    bool exists() const;
    // 0 is Sunday.
    int weekday() const;
    // The first day of the month that many months later.
    ChallengeDate monthsLater(int months) const;

    auto operator<=>(const ChallengeDate&) const = default;
};
