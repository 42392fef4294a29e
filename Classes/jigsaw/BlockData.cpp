/*
 * Builds the shape of a piece and converts it to texture pixels and to offsets with y counting up.
 * Cells are gathered first; initBlock then turns the extremes in bounds into a size and merges the
 * cells into rects, which the conversions rely on.
 */
#include "jigsaw/BlockData.h"

#include <algorithm>

using namespace engine;

// With 60-pixel squares on a grid level the pitch is 62, so cell (2, 1) becomes x 125, y 63 and 66
// pixels each way.
void transformRect(Rect& rect, int gridSize, bool gridLevel) {
    const float pitch = jigsawPitch(gridSize, gridLevel);
    const float shift = gridLevel ? 1 : 0;
    const float outline = gridLevel ? 4 : 0;
    rect = {rect.x * pitch + shift, rect.y * pitch + shift, rect.width * pitch + outline,
            rect.height * pitch + outline};
}

void transformRect(Rect& rect, GridPos origin, int gridSize, bool gridLevel) {
    rect = {origin.x, origin.y, 1, 1};
    transformRect(rect, gridSize, gridLevel);
}

void BlockData::addGridPos(GridPos pos) {
    const Vec2 cell(pos.x, pos.y);
    bounds = {std::min(bounds.x, cell.x), std::min(bounds.y, cell.y), std::max(bounds.width, cell.x),
              std::max(bounds.height, cell.y)};
    cells.push_back(pos);
}

void BlockData::initBlock(int side) {
    gridSize = side;
    // Columns 3 to 5 give 5 + 1 - 3 = 3. A second call would subtract the origin again.
    bounds.width += 1 - bounds.x;
    bounds.height += 1 - bounds.y;
    for (auto first = cells.begin(); first != cells.end();) {
        auto end = first + 1;
        while (end != cells.end() && *end == GridPos{end[-1].x + 1, first->y})
            ++end;
        pushRect({first->x, first->y, end - first, 1});
        first = end;
    }
}

void BlockData::pushRect(const Rect& stretch) {
    if (!rects.empty() && rects.back().x == stretch.x && rects.back().width == stretch.width)
        rects.back().height = stretch.y + stretch.height - rects.back().y;
    else
        rects.push_back(stretch);
}

bool BlockData::hasGrid(GridPos pos) const {
    return std::ranges::find(cells, pos) != cells.end();
}

GridPos BlockData::offsetOf(GridPos cell) const {
    const Vec2 offset = offsetIn(bounds, {cell.x, cell.y, 1, 1});
    return {static_cast<int>(offset.x), static_cast<int>(offset.y)};
}

void BlockData::getTextureRects(std::vector<Rect>& out, bool gridLevel) const {
    out = rects;
    for (Rect& rect : out)
        transformRect(rect, gridSize, gridLevel);
}

// In a box 3 high, a part 1 high on the top line gets y = 3 - 1 - 0 = 2.
Vec2 BlockData::offsetIn(const Rect& whole, const Rect& part) {
    return {part.x - whole.x, whole.height - part.height - (part.y - whole.y)};
}
