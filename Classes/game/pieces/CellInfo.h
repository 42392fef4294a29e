// The catalogue of pieces. A shape is a list of squares, a code is a shape with its quarter turns
// (shape × 4 + turns), and a kind is all the codes that draw the same piece. Saves and levels name pieces by
// kind and stars by their place in a shape's list, so no order here may change.
#pragma once

#include "game/pieces/Pos.h"

#include <vector>

class CellInfo {
public:
    static constexpr int kKindCount = 42;
    static constexpr int kSingleSquare = 0;
    static constexpr int kTurns = 4;

    CellInfo();
    static CellInfo* getInstance();

    static constexpr bool isKind(int kind) { return kind >= 0 && kind < kKindCount; }

    // The code of the kind's own orientation; the single square's for an unknown kind.
    int getKind(int kind) const;
    // The single square for an unknown shape.
    const std::vector<Pos>& getVecPos(int shape) const;
    // The kind that holds the code, or -1.
    int getType(int code) const;

private:
    std::vector<std::vector<Pos>> shapes_;
    std::vector<std::vector<int>> kinds_;
};
