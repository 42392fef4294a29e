// A board as its designer sees it: x runs to the right and y downward.
#pragma once

#include <array>
#include <vector>

namespace levels::challenge {

// The values are those of the day's record.
enum class Material { Empty = 0, Wood = 1, Ice = 2, ThickIce = 3 };

struct Spot {
    int x = 0;
    int y = 0;
};

enum class Symmetry {
    Mirror,       // left and right
    Cross,        // left and right, top and bottom
    Diagonals,    // about both diagonals
    Kaleidoscope, // all of these
};

// The spot and its images, some of which may coincide.
std::vector<Spot> imagesOf(Spot spot, Symmetry symmetry);

class Figure {
public:
    static constexpr int kSide = 10;

    static bool contains(Spot spot) { return spot.x >= 0 && spot.x < kSide && spot.y >= 0 && spot.y < kSide; }

    // Empty outside the board.
    Material at(Spot spot) const;
    // Ignores a spot outside the board.
    void set(Spot spot, Material material);
    void set(Spot spot, Material material, Symmetry symmetry);

    // Neither the spot nor any of the eight around it has a block.
    bool isClearAround(Spot spot) const;
    int blockCount() const;
    // Thick ice counts twice.
    int iceLayers() const;
    // The sides at which a block meets an empty cell. The more, the harder it is to place a piece.
    int outlineLength() const;
    // The blocks in the fullest row or column.
    int fullestLine() const;
    // Empty cells that only the single square could fill.
    int pinholeCount() const;

    Figure mirrored() const;
    // The same blocks, all of wood.
    Figure silhouette() const;
    // In the order of the day's record: by rows, from the bottom.
    std::vector<int> cells() const;

    auto operator<=>(const Figure&) const = default;

private:
    std::array<Material, kSide * kSide> cells_{};
};

// Every spot of the board, by rows from the top.
inline constexpr auto kSpots = [] {
    std::array<Spot, Figure::kSide * Figure::kSide> spots;
    for (int i = 0; Spot & spot : spots) {
        spot = {i % Figure::kSide, i / Figure::kSide};
        ++i;
    }
    return spots;
}();

} // namespace levels::challenge
