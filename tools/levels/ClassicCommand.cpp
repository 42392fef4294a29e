// How long classic games last and what they pay, for tuning db/types.json and db/rewardcoin.json.
#include "Command.h"
#include "Workers.h"
#include "bot/Bot.h"
#include "bot/Games.h"
#include "game/GameLayerData.h"

#include <algorithm>
#include <cstdio>

namespace {

// Must stay trivially copyable: collectFromWorkers passes it between processes as raw bytes.
struct Game {
    int moves;
    int score;
    int coins;
};

// Takes a copy because it sorts by the one figure, so a column does not describe a single game
// across the three lines. The index rounds down: with 100 games, 90% is 99 * 90 / 100 = 89. There
// must be at least one game.
void printSpread(const char* title, std::vector<Game> games, int Game::*figure) {
    std::ranges::sort(games, {}, figure);
    std::printf("%-6s", title);
    for (const int percent : {0, 10, 25, 50, 75, 90, 100})
        std::printf("%8d", games[(games.size() - 1) * percent / 100].*figure);
    std::puts("");
}

int playClassicGames(const CommandLine& options) {
    // At least one game, since printSpread cannot index an empty list.
    const int count = std::max(numberOption(options, "--games", 100), 1);
    const int breadth = numberOption(options, "--breadth", 0);
    const int mostMoves = numberOption(options, "--moves", 2000);
    const auto games = collectFromWorkers(options, count, [=](drive::Driver& driver, int game) {
        // Depends on the task's index alone, so the number of jobs does not change which games are
        // opened.
        bot::openClassic(driver, game + 1);
        const bot::Outcome outcome =
            bot::Bot(driver, breadth > 0 ? bot::planner(breadth) : bot::greedy()).playToEnd(mostMoves);
        return Game{outcome.moves, outcome.score, GameLayerData::getIntance()->getRewardCoin(outcome.score)};
    });

    std::puts("         least     10%     25%  median     75%     90%    most");
    printSpread("moves", games, &Game::moves);
    printSpread("score", games, &Game::score);
    printSpread("coins", games, &Game::coins);
    return 0;
}

const Command kClassic{"classic",
                       "plays classic games: greedily, or with the planner of a --breadth",
                       {"--games", "--breadth", "--moves"},
                       playClassicGames};

} // namespace
