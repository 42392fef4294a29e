// A goal of the level in play, as far as the player has seen it advance. The level's own count runs ahead of
// it while items are in flight.
#pragma once

#include <algorithm>
#include <map>

struct _GameTopData {
    bool isReached() const { return current >= need; }
    int remaining() const { return std::max(need - current, 0); }

    int code = -1;
    int category = 0;
    int current = 0;
    // Where a count-up starts.
    int previous = 0;
    int need = 0;
};

// By goal code.
using GoalRows = std::map<int, _GameTopData>;
