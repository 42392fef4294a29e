// What the player owns and has reached, as the line of text that the kill test notes for every frame and
// compares, and that its judge reads back.
#pragma once

#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace killtest {

struct Progress {
    int coins = 0;
    // The coins of an event level that are still to be paid.
    int owed = 0;
    // Rotate, refresh, bomb.
    std::array<int, 3> powers{};
    int best = 0;
    int games = 0;
    int days = 0;
    long cups = 0;
    int event = 0;
    int jigsaw = 0;
    int hints = 0;

    std::string text() const {
        return engine::format(
            "coins %d+%d powers %d/%d/%d best %d games %d days %d cups %ld event %d jigsaw %d "
            "hints %d",
            coins, owed, powers[0], powers[1], powers[2], best, games, days, cups, event, jigsaw, hints);
    }

    static Progress read(const std::string& text) {
        Progress found;
        if (std::sscanf(text.c_str(),
                        "coins %d+%d powers %d/%d/%d best %d games %d days %d cups %ld event %d jigsaw %d "
                        "hints %d",
                        &found.coins, &found.owed, &found.powers[0], &found.powers[1], &found.powers[2],
                        &found.best, &found.games, &found.days, &found.cups, &found.event, &found.jigsaw,
                        &found.hints) != 12)
            throw std::runtime_error("progress that cannot be read: " + text);
        return found;
    }
};

} // namespace killtest
