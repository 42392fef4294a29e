// The outline of a board: which cells start with a block, and the symmetry that everything put on it keeps.
#pragma once

#include "activity/ActivityLayers.h"

#include <bitset>
#include <vector>

namespace levels {
class Dice;
}

namespace levels::events {

inline constexpr int kSide = ActivityLayers::kSide;

// By the index of the layers.
using Cells = std::bitset<kSide * kSide>;

// What lies off the board is left out.
Cells rectangle(int row, int col, int rows, int cols);
// The rows, then the columns.
const std::vector<Cells>& boardLines();

// There is no quarter turn, which makes hooked crosses of bent strokes.
enum class Symmetry { Mirror, Cross, HalfTurn, Diagonals };

// The cells together with their images.
Cells repeated(const Cells& cells, Symmetry symmetry);

struct Pattern {
    // Rows or columns that lack only a piece or two, so that the first moves clear something.
    static Pattern walls(Dice& dice);
    // A hand-drawn motif.
    static Pattern picture(Dice& dice);
    // Strokes that keep clear of one another, about `blocks` cells in all.
    static Pattern ornament(int blocks, Dice& dice);

    Cells blocks;
    Symmetry symmetry = Symmetry::Mirror;
};

} // namespace levels::events
