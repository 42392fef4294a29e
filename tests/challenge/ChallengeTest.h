// The whole game on 5 March 2024, for a player whom home greets with no dialog.
#pragma once

#include "challenge/ChallengeMonthItem.h"
#include "support/GameTest.h"

class ChallengeTest : public GameTest {
public:
    // What a day of the calendar shows.
    struct DayLook {
        engine::Color number;
        bool star = false;
        // Below 0 without a ring.
        float ring = -1;

        bool operator==(const DayLook&) const = default;
    };

    static constexpr engine::Color kBrown{81, 33, 18};
    static constexpr engine::Color kGrey{99, 99, 99};

    ChallengeTest();

    // The stored text for the days `first` to `last` of a month such as "2024,3", all won.
    static std::string wonDays(const std::string& month, int first, int last);
    // A record of the table. Its board is empty but for the first cells.
    static std::string dayRecord(const std::string& key, int target, std::vector<int> cells = {2});

    // From a start if the game is not running.
    void openCalendar();
    void waitForCalendar();
    void tapDay(int day) { tap(grid().buttonOf(day)); }
    // 0 when the marker is hidden.
    int markedDay() const;
    DayLook lookOf(int day) const;
    ChallengeMonthItem& grid() const { return *find<ChallengeMonthItem>(); }
};

void PrintTo(const ChallengeTest::DayLook& look, std::ostream* out);
