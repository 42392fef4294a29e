/*
 * Stores a board as a flat array of materials, row by row from the top, and measures it for
 * whoever judges a design. Reads outside the board give Empty and writes there are dropped, so the
 * callers can step over the edge without checks; measures that must treat the edge differently ask
 * contains() first.
 */
#include "challenge/Figure.h"

#include <algorithm>

namespace levels::challenge {

namespace {

constexpr int kLast = Figure::kSide - 1;

} // namespace

// The spot itself comes first. For (2, 1) Mirror adds (7, 1), and Diagonals adds (1, 2), (7, 8)
// and (8, 7). Spots on a diagonal repeat, so the length of the list is not a count of cells.
std::vector<Spot> imagesOf(Spot spot, Symmetry symmetry) {
    const auto [x, y] = spot;
    const int farX = kLast - x;
    const int farY = kLast - y;
    switch (symmetry) {
    case Symmetry::Mirror: return {{x, y}, {farX, y}};
    case Symmetry::Cross: return {{x, y}, {farX, y}, {x, farY}, {farX, farY}};
    case Symmetry::Diagonals: return {{x, y}, {y, x}, {farX, farY}, {farY, farX}};
    case Symmetry::Kaleidoscope: break;
    }
    return {{x, y}, {farX, y}, {x, farY}, {farX, farY}, {y, x}, {farY, x}, {y, farX}, {farY, farX}};
}

Material Figure::at(Spot spot) const {
    return contains(spot) ? cells_[spot.y * kSide + spot.x] : Material::Empty;
}

void Figure::set(Spot spot, Material material) {
    if (contains(spot))
        cells_[spot.y * kSide + spot.x] = material;
}

void Figure::set(Spot spot, Material material, Symmetry symmetry) {
    for (Spot image : imagesOf(spot, symmetry))
        set(image, material);
}

// The edge does not count as a block, so a corner can be clear.
bool Figure::isClearAround(Spot spot) const {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (at({spot.x + dx, spot.y + dy}) != Material::Empty)
                return false;
    return true;
}

int Figure::blockCount() const {
    return static_cast<int>(cells_.size() - std::ranges::count(cells_, Material::Empty));
}

int Figure::iceLayers() const {
    return static_cast<int>(std::ranges::count(cells_, Material::Ice) +
                            2 * std::ranges::count(cells_, Material::ThickIce));
}

// Looks only right and down, so that a side is counted once. The board's edge adds nothing: a lone
// block scores 4 in the middle and 2 in a corner.
int Figure::outlineLength() const {
    int length = 0;
    for (Spot spot : kSpots)
        for (Spot next : {Spot{spot.x + 1, spot.y}, Spot{spot.x, spot.y + 1}})
            length += contains(next) && (at(spot) == Material::Empty) != (at(next) == Material::Empty);
    return length;
}

int Figure::fullestLine() const {
    int fullest = 0;
    for (int line = 0; line < kSide; ++line) {
        int inRow = 0;
        int inColumn = 0;
        for (int along = 0; along < kSide; ++along) {
            inRow += at({along, line}) != Material::Empty;
            inColumn += at({line, along}) != Material::Empty;
        }
        fullest = std::max({fullest, inRow, inColumn});
    }
    return fullest;
}

int Figure::pinholeCount() const {
    // Without contains(), the cells beyond the edge would pass for free ones and no hole at the
    // edge would be found.
    const auto isFree = [this](int x, int y) { return contains({x, y}) && at({x, y}) == Material::Empty; };
    return static_cast<int>(std::ranges::count_if(kSpots, [&](Spot spot) {
        const auto [x, y] = spot;
        return isFree(x, y) && !isFree(x - 1, y) && !isFree(x + 1, y) && !isFree(x, y - 1) &&
               !isFree(x, y + 1);
    }));
}

Figure Figure::mirrored() const {
    Figure image;
    for (Spot spot : kSpots)
        image.set({kLast - spot.x, spot.y}, at(spot));
    return image;
}

Figure Figure::silhouette() const {
    Figure plain = *this;
    // Relies on the order of Material: Empty stays below Wood, and both kinds of ice come down to
    // it.
    for (Material& cell : plain.cells_)
        cell = std::min(cell, Material::Wood);
    return plain;
}

std::vector<int> Figure::cells() const {
    std::vector<int> values;
    // Turns y over, so the first value is that of (0, 9).
    for (Spot spot : kSpots)
        values.push_back(static_cast<int>(at({spot.x, kLast - spot.y})));
    return values;
}

} // namespace levels::challenge
