// An event, the pack it was played with and a number below 100, folded into one integer. With a level it is
// an entry of the stored history; with a badge's number it names an earned badge.
#pragma once

#include <algorithm>

struct ActivityCode {
    // A larger one would not fit.
    static constexpr int kLargestEventId = 2'000'000;

    int eventId = 0;
    int activityId = 0;
    int number = 0;

    // The pack has one digit. Only an event's own pack can have a longer id, and that is written as 0.
    constexpr int encode() const {
        return eventId * 1000 + (activityId <= 9 ? activityId : 0) * 100 + std::min(number, 99);
    }
    static constexpr ActivityCode decode(int code) {
        const int event = code / 1000;
        const int pack = code % 1000 / 100;
        return {event, pack == 0 && event > 9 ? event : pack, code % 100};
    }
};
