// What a level's pieces have to cover, before it is cut: how much there is of each cell, and which cells hang
// together. A cell is known by its index, x + y * side.
#pragma once

#include "Dice.h"
#include "engine/render/Bitmap.h"

namespace jigsaw {

using levels::Dice;

struct Ground {
    struct Joint {
        int cell;
        int next;
        // How much of their common side the two share, from 0 to 1.
        double width;
    };

    int side = 0;
    bool isPicture = false;
    // From 0, no cell to cover, to 1, a whole square.
    std::vector<double> weights;
    std::vector<bool> fixed;
    std::vector<Joint> joints;
    // A picture's shape on a finer grid, which shows where one cell holds bits of two limbs.
    int speckSide = 0;
    std::vector<bool> specks;

    // Into how many parts a picture falls when each cell goes to its owner; 0 for a block puzzle.
    int countParts(const std::vector<std::int8_t>& owners) const;

    // Of a picture level. Throws when the mask does not divide into cells or leaves no room for its frame.
    static Ground ofMask(const engine::Bitmap& mask, int side);
    // Of a block puzzle: a figure that mirrors left and right, with about that many fixed cells. The numbers
    // of the figures wrap round.
    static Ground ofBlocks(int figure, int side, int fixedCells, Dice& dice);
};

} // namespace jigsaw
