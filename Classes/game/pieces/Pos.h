// One square of a shape, a piece or a line. Rows count upward and columns to the right.
#pragma once

class Grid;

// From the middle of one square to the middle of the next, in a piece and on the board alike.
inline constexpr float kSquarePitch = 66;

struct Pos {
    int row = 0;
    int col = 0;
    // The node that shows the square, where there is one.
    Grid* grid = nullptr;
};
