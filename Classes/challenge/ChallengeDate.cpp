/*
 * Works out dates of the proleptic calendar by plain arithmetic; the clock is read in today()
 * alone.
 */
#include "challenge/ChallengeDate.h"

#include "engine/core/Clock.h"
#include "framework/helper/Numbers.h"

ChallengeDate ChallengeDate::today() {
    const std::tm now = engine::Clock::localNow();
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

int ChallengeDate::daysInMonth(int year, int month) {
    if (month == 2)
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The product is taken in 64 bits and clamped, so that an absurd year cannot overflow it.
int ChallengeDate::monthKey(int year, int month) {
    return clampToInt(std::int64_t{year} * 100 + month);
}

bool ChallengeDate::exists() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

int ChallengeDate::weekday() const {
    // Zeller's congruence, whose years begin in March.
    const int y = month <= 2 ? year - 1 : year;
    const int m = month <= 2 ? month + 12 : month;
    const int inCentury = y % 100;
    const int century = y / 100;
    const int sum = day - 1 + inCentury + inCentury / 4 + century / 4 + 26 * (m + 1) / 10 - 2 * century;
    // The century term can push the sum below zero, and % keeps the sign: 1 March 2000 gives -25,
    // then -4, then 3, a Wednesday.
    return (sum % 7 + 7) % 7;
}

ChallengeDate ChallengeDate::monthsLater(int months) const {
    // Counting months from zero lets the year turn by itself: January 2022 less one is 24263,
    // which is December 2021.
    const int index = year * 12 + month - 1 + months;
    return {index / 12, index % 12 + 1, 1};
}
