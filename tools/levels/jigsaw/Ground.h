// What a level's pieces have to cover, before it is cut: how much there is of each cell, and which cells hang
// together. A cell is known by its index, x + y * side.
#pragma once

#include "Dice.h"
#include "engine/render/Bitmap.h"

#include <utility>

namespace jigsaw {

using levels::Dice;

struct Ground {
    int side = 0;
    bool isPicture = false;
    // From 0, no cell to cover, to 1, a whole square.
    std::vector<double> weights;
    std::vector<bool> fixed;
    std::vector<std::pair<int, int>> joints;

    // Of a picture level. Throws when the mask does not divide into cells or leaves no room for its frame.
    static Ground ofMask(const engine::Bitmap& mask, int side);
    // Of a block puzzle: a figure that mirrors left and right, with about that many fixed cells.
    static Ground ofBlocks(int side, int fixedCells, Dice& dice);
};

} // namespace jigsaw
