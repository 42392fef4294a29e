// How a level fares in the real game, played many times over without powers.
#pragma once

#include "bot/Strategy.h"

#include <cstdint>

namespace drive {
class Driver;
}

namespace levels::events {

// Looks one move ahead, and toward the goals.
inline constexpr int kCasualBreadth = 1;
inline constexpr int kCarefulBreadth = 12;

struct Trial {
    // A game that lasts longer is given up.
    static constexpr int kMostMoves = 200;

    // With the seeds from `firstSeed` on.
    static Trial play(drive::Driver& driver, int set, int level, int breadth, int games,
                      std::uint32_t firstSeed);

    double winRate() const { return static_cast<double>(wins) / games; }
    // Of a game that was won.
    double meanMoves() const { return wins > 0 ? static_cast<double>(winningMoves) / wins : kMostMoves; }

    int games = 0;
    int wins = 0;
    int winningMoves = 0;
};

} // namespace levels::events
