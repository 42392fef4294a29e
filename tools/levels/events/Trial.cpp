/*
 * Plays a level once for each seed from `firstSeed` on and sums up the wins. Moves are added for
 * won games only, so lost ones lower the win rate but not the mean.
 */
#include "events/Trial.h"

#include "bot/Bot.h"
#include "bot/Games.h"

namespace levels::events {

Trial Trial::play(drive::Driver& driver, int set, int level, int breadth, int games,
                  std::uint32_t firstSeed) {
    Trial trial{.games = games};
    for (int game = 0; game < games; ++game) {
        bot::openEventLevel(driver, set, level, firstSeed + game);
        if (const bot::Outcome outcome = bot::Bot(driver, bot::planner(breadth)).playToEnd(kMostMoves);
            outcome.won()) {
            ++trial.wins;
            trial.winningMoves += outcome.moves;
        }
    }
    return trial;
}

} // namespace levels::events
