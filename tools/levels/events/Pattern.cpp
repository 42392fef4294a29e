/*
 * Draws the blocks of a board as sets of cells, in three styles: walls with gates, a centred
 * picture, or scattered strokes. Each style makes a part of the design and lets `repeated`
 * complete it with its images. Everything is drawn through `rectangle`, which drops cells off the
 * board, so shapes may be laid over the rim and checked afterwards. Rows count from the bottom,
 * while drawings are written from the top.
 */
#include "events/Pattern.h"

#include "Dice.h"
#include "framework/helper/TextUtils.h"

#include <algorithm>
#include <string>

namespace levels::events {

namespace {

constexpr int kLast = kSide - 1;

// The left halves, from the top.
const std::vector<std::string> kPictures{
    "..##./.####/.####/..###/...##/....#",       // heart
    "....#/...##/..###/.####/..#../..#../..##.", // house
    "....#/...##/....#/..###/...##/.####/....#", // fir
    ".#..#/.#..#/.####/..###/..###",             // crown
    "...##/..###/.####/....#/....#/...##",       // mushroom
    ".####/.#.##/..###/....#/....#/...##",       // cup
    ".##../.###./..###/....#/..###/..##.",       // butterfly
    "....#/...##/....#/....#/.#..#/.##.#/..###", // anchor
    "....#/...##/..###/..###/..###/.####/....#", // bell
    "....#/...##/...#./...##/...##/..###/..#..", // rocket
    "..##./..##./...../.#.../.##../..###",       // smile
    "...##/..##./.##../.##../..##./...##",       // ring
    ".####/..###/...##/....#/...##/..#../.####", // hourglass
    ".#.../.##../.####/.#.##/.####/..##.",       // cat
    "...#./....#/.####/.###./.###./.####",       // present
    "##.../##..#/##.##/#..##/####./####.",       // castle
    "...##/..###/.####/.#..#/....#/....#",       // umbrella
    "...##/..###/...##/....#/.##.#/..###/....#", // flower
    "##.../#..../##.#./.####/..###/.#.#./#....", // crab
    "..###/.##../.#.../.#.../.#.../.##../.##..", // arch
    "....#/...##/..###/...../.####/..###",       // boat
    "..#../..##./..##./...##/..#.#/..###/...##", // hare
    "...##/..#../..#../.####/.###./.###./.####", // padlock
    "....#/...##/..###/.####/...##/...##/...##", // arrow
};

// Each shape is listed in one position only; `ornament` turns it.
const std::vector<std::string> kStrokes{"##",        "###",      "####",        "##/##",       "###/###",
                                        "##/#.",     "###/#..",  "###/#../#..", "###/.#.",     "##./.##",
                                        "###/#.#",   "###/##.",  ".#./###/.#.", "#../##./.##", "###/##./#..",
                                        "####/#...", "####/.##."};

// `top` is the row of the drawing's first line, and each further line goes one row lower. What
// falls off the board is lost without notice, so a caller that minds must count the cells.
Cells stamp(const std::string& drawing, int top, int left) {
    Cells cells;
    for (const std::string& line : split(drawing, "/")) {
        for (int x = 0; x < std::ssize(line); ++x)
            if (line[x] == '#')
                cells |= rectangle(top, left + x, 1, 1);
        --top;
    }
    return cells;
}

// `move` gives a cell's new row and column.
template <class Move>
Cells mapped(const Cells& cells, Move move) {
    Cells result;
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        if (cells[cell]) {
            const auto [row, col] = move(cell / kSide, cell % kSide);
            result |= rectangle(row, col, 1, 1);
        }
    }
    return result;
}

// Swaps left and right.
Cells mirrored(const Cells& cells) {
    return mapped(cells, [](int row, int col) { return std::pair(row, kLast - col); });
}

// Swaps rows and columns, which mirrors the cells in the diagonal through the first cell.
Cells transposed(const Cells& cells) {
    return mapped(cells, [](int row, int col) { return std::pair(col, row); });
}

// A quarter turn: (row, col) goes to (col, kLast - row). With a `kLast` of 9, (0, 0) goes to (0,
// 9), then (9, 9), then (9, 0).
Cells turned(const Cells& cells) {
    return mirrored(transposed(cells));
}

// Includes the diagonal neighbours, so strokes kept out of this area do not touch even at a
// corner.
Cells withSurroundings(const Cells& cells) {
    Cells result;
    for (int cell = 0; cell < kSide * kSide; ++cell)
        if (cells[cell])
            result |= rectangle(cell / kSide - 1, cell % kSide - 1, 3, 3);
    return result;
}

int countOf(char mark, const std::string& drawing) {
    return static_cast<int>(std::ranges::count(drawing, mark));
}

} // namespace

Cells rectangle(int row, int col, int rows, int cols) {
    Cells cells;
    for (int y = row; y < row + rows; ++y)
        for (int x = col; x < col + cols; ++x)
            if (ActivityLayers::contains(y, x))
                cells.set(ActivityLayers::indexOf(y, x));
    return cells;
}

// Built on the first call and shared from then on; the reference stays good until the program
// ends.
const std::vector<Cells>& boardLines() {
    static const std::vector<Cells> lines = [] {
        std::vector<Cells> all;
        for (int row = 0; row < kSide; ++row)
            all.push_back(rectangle(row, 0, 1, kSide));
        for (int col = 0; col < kSide; ++col)
            all.push_back(rectangle(0, col, kSide, 1));
        return all;
    }();
    return lines;
}

// The result already has the symmetry, so repeating it again adds nothing. The half turn comes
// last and acts on the cells and their first image together: under Cross, (r, c) also gives (r,
// kLast - c), (kLast - r, kLast - c) and (kLast - r, c).
Cells repeated(const Cells& cells, Symmetry symmetry) {
    const auto withHalfTurn = [](const Cells& half) { return half | turned(turned(half)); };
    switch (symmetry) {
    case Symmetry::Mirror: return cells | mirrored(cells);
    case Symmetry::Cross: return withHalfTurn(cells | mirrored(cells));
    case Symmetry::HalfTurn: return withHalfTurn(cells);
    case Symmetry::Diagonals: return withHalfTurn(cells | transposed(cells));
    }
    return cells;
}

Pattern Pattern::walls(Dice& dice) {
    const Symmetry symmetry = dice.pick({Symmetry::Mirror, Symmetry::Cross, Symmetry::HalfTurn});
    // Under the other symmetries the band gets an image of itself, so it stays thin.
    const int thickness = symmetry == Symmetry::Mirror ? dice.between(2, 3) : 2;
    const int bottom = dice.between(0, 4);
    const bool hasTwoGates = symmetry != Symmetry::HalfTurn;
    // A single gate is one cell wider, 2 or 3, to make up for the missing second one.
    const int gateWidth = dice.between(1, 2) + !hasTwoGates;
    const Cells gate = rectangle(0, dice.between(0, hasTwoGates ? 4 : 7), kSide, gateWidth);
    const Cells gates = hasTwoGates ? gate | mirrored(gate) : gate;
    // The gates are cut before the band is repeated, so that they are repeated with it.
    const Cells blocks = repeated(rectangle(bottom, 0, thickness, kSide) & ~gates, symmetry);
    // Standing walls come from swapping rows and columns. Cross and HalfTurn survive that, but
    // Mirror would become a symmetry of top and bottom and no longer match the one returned.
    return {symmetry != Symmetry::Mirror && dice.oneIn(2) ? transposed(blocks) : blocks, symmetry};
}

Pattern Pattern::picture(Dice& dice) {
    const std::string& drawing = dice.pick(kPictures);
    const int height = countOf('/', drawing) + 1;
    // Centres the drawing. On a side of 10, a height of 6 gives top 7 and fills rows 7 to 2. A
    // height of 7 cannot be centred, and the die decides between top 7 and top 8.
    const int top = (kSide + height + dice.between(0, 1)) / 2 - 1;
    return {repeated(stamp(drawing, top, 0), Symmetry::Mirror), Symmetry::Mirror};
}

// Tries random strokes until the count is within `kLeeway` of `blocks`. For 20 it goes on below 16
// and accepts no stroke that would lead beyond 24. When the tries run out first, the pattern stays
// sparser.
Pattern Pattern::ornament(int blocks, Dice& dice) {
    constexpr int kTries = 60;
    constexpr int kLeeway = 4;
    // Mirror and Cross are listed twice and Diagonals once, which weights the pick.
    Pattern pattern{.symmetry = dice.pick({Symmetry::Mirror, Symmetry::Cross, Symmetry::Cross,
                                           Symmetry::Mirror, Symmetry::Diagonals})};
    for (int attempt = 0; attempt < kTries && static_cast<int>(pattern.blocks.count()) < blocks - kLeeway;
         ++attempt) {
        const std::string& drawing = dice.pick(kStrokes);
        // Drawn in a statement of its own: two draws among the arguments of one call could happen
        // in either order, and a seed would not fix the pattern.
        const int top = dice.between(0, kLast);
        Cells stroke = stamp(drawing, top, dice.between(0, kLast));
        // Part of the stroke fell off the board. The attempt is spent all the same, which keeps
        // the loop finite.
        if (static_cast<int>(stroke.count()) < countOf('#', drawing))
            continue;
        for (int turns = dice.between(0, 3); turns > 0; --turns)
            stroke = turned(stroke);
        const Cells strokes = repeated(stroke, pattern.symmetry);
        // Only blocks laid earlier are kept clear of; a stroke may touch or overlap its own
        // images.
        if ((strokes & withSurroundings(pattern.blocks)).none() &&
            static_cast<int>((strokes | pattern.blocks).count()) <= blocks + kLeeway)
            pattern.blocks |= strokes;
    }
    return pattern;
}

} // namespace levels::events
