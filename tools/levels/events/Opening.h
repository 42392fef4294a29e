// The fixed sequence of a level: pieces that suit its board, each chosen for the place that it would fill
// best after those before it. So every level has a good start to be found, and none begins with a piece that
// fits nowhere.
#pragma once

#include "activity/ActivityConfigInfo.h"

namespace levels {
class Dice;
}

namespace levels::events {

fixedCellInfo composeOpening(const ActivityLayers& board, int pieces, Dice& dice);

} // namespace levels::events
