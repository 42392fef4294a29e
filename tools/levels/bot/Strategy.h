// How the bot chooses its move. A strategy draws nothing from the game's chance, so the game's seed and the
// strategy together decide a whole game.
#pragma once

#include "bot/Position.h"

#include <functional>
#include <optional>

namespace bot {

// Nothing when no piece fits.
using Strategy = std::function<std::optional<Move>(const Position&)>;

// A casual player: one piece at a time, the most lines, and else the snuggest place.
Strategy greedy();

// A careful player: plans the whole tray, keeps room for large pieces and works toward the level's goals.
// `breadth` is how many plans it keeps in mind: the more, the better and the slower it plays.
Strategy planner(int breadth = 12);

} // namespace bot
