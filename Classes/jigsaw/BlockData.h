// The shape of one piece: its cells, its bounding box and a few rectangles that cover it, all in cells of the
// level's grid with y counting down. Cells are added line by line from the top; `initBlock` then finishes it.
#pragma once

#include "engine/core/Geometry.h"
#include "jigsaw/JigsawInfo.h"

#include <vector>

// The squares of a block puzzle stand this many pixels apart; those of a picture touch.
inline constexpr int kJigsawGap = 2;

constexpr int jigsawPitch(int gridSize, bool gridLevel) {
    return gridSize + (gridLevel ? kJigsawGap : 0);
}

// From cells to texture pixels. On a grid level the result takes in the outline around the squares.
void transformRect(engine::Rect& rect, int gridSize, bool gridLevel);
// The same for the single cell at `origin`.
void transformRect(engine::Rect& rect, GridPos origin, int gridSize, bool gridLevel);

struct BlockData {
    int id = -1;
    int gridSize = 0;
    // Until `initBlock`, its origin is the smallest and its size the largest position seen.
    engine::Rect bounds{100, 100, 0, 0};
    std::vector<GridPos> cells;
    // From top to bottom.
    std::vector<engine::Rect> rects;

    void addGridPos(GridPos pos);
    void initBlock(int side);
    // A stretch of one line joins the last rectangle when it has the same columns.
    void pushRect(const engine::Rect& stretch);
    void clear() { *this = {}; }

    bool hasGrid(GridPos pos) const;
    // Where a cell of the piece is from the bottom left of its bounding box, with y counting up.
    GridPos offsetOf(GridPos cell) const;
    void getTextureRects(std::vector<engine::Rect>& out, bool gridLevel) const;
    // The bottom left of `part` from the bottom left of `whole`, with y counting up.
    static engine::Vec2 offsetIn(const engine::Rect& whole, const engine::Rect& part);
};
