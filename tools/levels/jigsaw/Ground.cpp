/*
 * Turns a mask or the formula of a figure into the weights and joints from which pieces are cut.
 * Both ways begin with an empty ground, fill in the weights and then join the cells; joining
 * passes over cells of weight 0, so the weights must be final by then. A mask also yields a finer
 * grid of specks, on which a finished cut is later checked for pieces that would be seen in two
 * parts. The same flood fill finds the outside of a mask and counts those parts.
 */
#include "jigsaw/Ground.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace jigsaw {

namespace {

// In pixels, along each edge of a mask, where nothing may be visible.
constexpr int kFrameWidth = 12;
// In pixels.
constexpr int kSpeckSize = 4;

// Whether a point belongs to a figure. x runs from 0 on the axis to 1 at the side, y from -1 at the top to 1.
using Figure = bool (*)(double x, double y);

// Picked by number modulo the length of this list: with 25 figures, number 27 gives index 2, the
// cross. Adding or moving an entry therefore changes which figure a level gets.
constexpr Figure kFigures[] = {
    [](double x, double y) { return x * x + y * y < 1.04; },                                     // disc
    [](double x, double y) { return x + std::abs(y) < 1.25; },                                   // diamond
    [](double x, double y) { return x < 0.5 || std::abs(y) < 0.5; },                             // cross
    [](double x, double y) { return y < 0.1 ? x < y + 1.15 : x < 0.8; },                         // house
    [](double x, double y) { return x < std::abs(y) * 0.75 + 0.4; },                             // hourglass
    [](double x, double y) { return std::abs(y) < x * 0.75 + 0.4; },                             // bow
    [](double x, double y) { return x < (y + 1) * 0.5 + 0.22; },                                 // pyramid
    [](double x, double y) { return y < 0 ? x > 0.2 || y > -0.75 : x * x + y * y < 1; },         // shield
    [](double x, double y) { return x + y < 1.1 && std::abs(x - 0.5) - y < 1.2; },               // heart
    [](double x, double y) { return std::max(x, std::abs(y)) > 0.3 && x + std::abs(y) < 1.55; }, // ring
    [](double x, double y) { return x - y < 1.4 && (x > 0.3 || y < 0.3); },                      // gate
    [](double x, double y) { return std::abs(x - std::abs(y)) < 0.62; },                         // saltire
    [](double x, double y) { return y < 0.1 ? x + y < 0.85 : x < 0.35 || y > 0.55; },            // goblet
    [](double x, double y) { return y < -0.4 ? x < 0.22 || x > 0.6 : x + y < 1.6; },             // crown
    [](double x, double y) { return y < 0.25 ? x < y * 0.8 + 1.05 : x < 0.45; },                 // arrow
    [](double x, double y) {
        // The cap is an ellipse around y = 0.1. At y = -1 the second term is 1.21 * 0.8 = 0.968,
        // so the cap just reaches the top.
        return y < 0.2 ? x * x + (y - 0.1) * (y - 0.1) * 0.8 < 1 : x < 0.4;
    },                                                                                         // mushroom
    [](double x, double y) { return y < -0.45 ? x > y * -0.8 - 0.15 : x + y < 1.5; },          // cat
    [](double x, double y) { return y < 0.35 ? x < std::min(y + 1.15, 0.55) : x < y + 0.3; },  // rocket
    [](double x, double y) { return y < 0.25 ? x > -y * 0.7 - 0.1 || x < 0.1 : x + y < 1.2; }, // tulip
    [](double x, double y) { return y < 0     ? x < y + 1.15
                                    : y < 0.7 ? x < y + 0.45
                                              : x < 0.35; }, // fir
    [](double x, double y) { return y > -0.2 ? x > 0.2 || y < 0.55 : x > 0.45; },                // castle
    [](double x, double y) { return y < 0 ? x * x + y * y < 1.04 : y < 0.65 || x < 0.2 || x > 0.6; }, // ghost
    [](double x, double y) { return y < -0.15 ? x > 0.25 || y > -0.75 : x < 0.6; },                   // shirt
    [](double x, double y) { return y < 0.4 ? x < 0.65 && x - y < 1.25 : y < 0.75 || x < 0.3; },      // bell
    [](double x, double y) {
        // A square out to 0.7, with arms that run on to the edges: (0.9, 0.1) is covered by an
        // arm, (0.9, 0.5) is not.
        return std::min(x, std::abs(y)) < 0.2 || std::max(x, std::abs(y)) < 0.7;
    }, // wheel
};

// Joints and specks stay empty and `speckSide` stays 0, which is what makes `countParts` return 0
// for a block puzzle.
Ground emptyGround(int side, bool isPicture) {
    return {side, isPicture, std::vector<double>(side * side), std::vector<bool>(side * side)};
}

// `widthOf(cell, neighbour)` is asked for the neighbours to the right and below.
void joinCells(Ground& ground, auto widthOf) {
    const int side = ground.side;
    // Without a joint no piece can grow from one cell into the other, so a pair with an empty cell
    // or a border of width 0 gets none.
    const auto join = [&](int cell, int next) {
        if (ground.weights[cell] > 0 && ground.weights[next] > 0)
            if (const double width = widthOf(cell, next); width > 0)
                ground.joints.push_back({cell, next, width});
    };
    for (int cell = 0; cell < side * side; ++cell) {
        // Keeps the end of a row from joining the start of the next: with side 5, cell 4 has no
        // neighbour to its right, though cell 5 exists.
        if (cell % side + 1 < side)
            join(cell, cell + 1);
        if (cell / side + 1 < side)
            join(cell, cell + side);
    }
}

// Gives another value to the area of like values around `start` in a square grid.
void flood(std::vector<int>& grid, int side, int start, int value) {
    // `value` must differ from the old one, since the change is what marks a cell as done; with
    // equal values the loop would not end.
    const int old = grid[start];
    for (std::vector<int> open{start}; !open.empty();) {
        const int at = open.back();
        open.pop_back();
        if (at < 0 || at >= std::ssize(grid) || grid[at] != old)
            continue;
        grid[at] = value;
        // Steps off the top or bottom are pushed as they are and dropped by the range check. At
        // the left and right edges the cell itself is pushed instead, and dropped because it has
        // its new value. Diagonal neighbours do not connect.
        open.insert(open.end(),
                    {at - side, at + side, at % side > 0 ? at - 1 : at, at % side + 1 < side ? at + 1 : at});
    }
}

// Eyes and grooves are drawn on a piece rather than parting it, so only the outside is left out.
std::vector<bool> specksOf(const engine::Bitmap& mask, int side) {
    constexpr int kOutside = -1;
    std::vector<int> grid(side * side);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.pixels[4 * (x + y * mask.width) + 3] > 0)
                grid[x * side / mask.width + y * side / mask.width * side] = 1;
    // The corner is empty in any mask that `ofMask` accepts, thanks to the frame. Holes closed in
    // by the shape are not reached, keep their 0 and so count as shape below.
    flood(grid, side, 0, kOutside);
    std::vector<bool> specks;
    for (const int value : grid)
        specks.push_back(value != kOutside);
    return specks;
}

} // namespace

Ground Ground::ofMask(const engine::Bitmap& mask, int side) {
    // With a remainder, `x / pixels` could reach `side`: 100 pixels in 11 cells gives 9 a cell,
    // and pixel 99 would fall into column 11.
    if (mask.width != mask.height || mask.width % side != 0)
        throw std::runtime_error("the mask does not divide into " + std::to_string(side) + " cells a side");
    const int pixels = mask.width / side;
    const auto alpha = [&](int x, int y) { return mask.pixels[4 * (x + y * mask.width) + 3]; };

    Ground ground = emptyGround(side, true);
    // Rounded down per cell, so that each cell holds a whole number of specks: 110 pixels a cell
    // and 6 cells give 27 * 6 = 162 specks a side.
    ground.speckSide = pixels / kSpeckSize * side;
    ground.specks = specksOf(mask, ground.speckSide);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            // The distance to the nearest edge: a visible pixel in column 11 is refused, one in
            // column 12 is not.
            if (alpha(x, y) > 0 && std::min({x, y, mask.width - 1 - x, mask.height - 1 - y}) < kFrameWidth)
                throw std::runtime_error("the mask leaves no room for its frame");
            // The mean opacity of the cell: fully opaque gives 1, half of it opaque gives 0.5.
            ground.weights[x / pixels + y / pixels * side] += alpha(x, y) / (255.0 * pixels * pixels);
        }
    }
    // Cells hang together only where the shape itself crosses from one to the other.
    joinCells(ground, [&](int cell, int next) {
        // The first pixel of `next`. The loop walks along the common side and counts the places
        // where the pixels on both sides of it are visible.
        const int left = next % side * pixels;
        const int top = next / side * pixels;
        double crossing = 0;
        for (int i = 0; i < pixels; ++i)
            crossing += next == cell + 1 ? alpha(left - 1, top + i) && alpha(left, top + i)
                                         : alpha(left + i, top - 1) && alpha(left + i, top);
        // With 60 pixels a side, 24 such places give a width of 0.4.
        return crossing / pixels;
    });
    return ground;
}

// Paints each speck with the owner of its cell, then counts the connected areas of one owner. If 9
// pieces give 10 areas, one of them is seen in two parts.
int Ground::countParts(const std::vector<std::int8_t>& owners) const {
    std::vector<int> left(specks.size());
    for (int y = 0; y < speckSide; ++y)
        for (int x = 0; x < speckSide; ++x)
            if (specks[x + y * speckSide])
                left[x + y * speckSide] = owners[x * side / speckSide + y * side / speckSide * side];
    int parts = 0;
    for (int speck = 0; speck < std::ssize(left); ++speck) {
        if (left[speck] > 0) {
            // Wiping the area out keeps its other specks from being counted again.
            flood(left, speckSide, speck, 0);
            ++parts;
        }
    }
    return parts;
}

Ground Ground::ofBlocks(int figure, int side, int fixedCells, Dice& dice) {
    const Figure covers = kFigures[figure % std::size(kFigures)];
    // The middle of a cell on a scale from -1 to 1: with side 5, indices 0, 2 and 4 give -0.8, 0
    // and 0.8.
    const auto centred = [side](int index) { return (2.0 * index + 1) / side - 1; };

    Ground ground = emptyGround(side, false);
    std::vector<int> leftHalf;
    for (int cell = 0; cell < side * side; ++cell) {
        ground.weights[cell] = covers(std::abs(centred(cell % side)), centred(cell / side));
        // Includes the middle column of an odd side: with side 5, column 2 passes, as 4 < 5.
        if (ground.weights[cell] > 0 && 2 * (cell % side) < side)
            leftHalf.push_back(cell);
    }
    dice.shuffle(leftHalf);
    // Each cell kept here stands for a mirrored pair, so 3 fixed cells are rounded up to 2 pairs.
    leftHalf.resize((fixedCells + 1) / 2);
    for (const int left : leftHalf) {
        // The second is the mirror image in the same row: with side 5, cell 6 gives 6 + 4 - 2 = 8.
        // A cell in the middle column gives itself, and then the pair is a single fixed cell.
        for (const int cell : {left, left + side - 1 - 2 * (left % side)}) {
            ground.fixed[cell] = true;
            // Takes the cell out of what the pieces cover, and has to happen before the cells are
            // joined.
            ground.weights[cell] = 0;
        }
    }
    joinCells(ground, [](int, int) { return 1.0; });
    return ground;
}

} // namespace jigsaw
