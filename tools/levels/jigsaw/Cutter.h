// Cuts a ground into pieces that are connected, of a like weight, and small enough for the tray.
#pragma once

#include "jigsaw/Ground.h"

namespace jigsaw {

// The cells of a level's record, with the pieces numbered from 1 in a random order: the best of many cuts,
// which has the fewest pieces of one shape and no piece that is hard to see. None when there is no such cut.
std::optional<std::vector<std::int8_t>> cutIntoPieces(const Ground& ground, int count, Dice& dice);

} // namespace jigsaw
