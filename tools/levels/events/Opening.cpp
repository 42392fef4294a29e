/*
 * Builds an opening greedily, piece by piece. The places of every kind are worked out once; then,
 * for each piece, a shuffled handful of kinds is tried on a model of the board, and the placement
 * worth most is put down. Putting it down also clears full lines, so the next piece is judged on
 * the board that this one leaves. Only the kinds' numbers are returned, not the places found for
 * them.
 */
#include "events/Opening.h"

#include "Dice.h"
#include "events/Pattern.h"
#include "game/pieces/CellInfo.h"

#include <algorithm>
#include <climits>

namespace levels::events {

namespace {

// How many of the kinds each piece is chosen from. With all of them, the largest would always win.
constexpr int kKindsOnOffer = 9;
constexpr int kLargestPiece = 6;

// Every set of cells that the piece can cover.
std::vector<Cells> placesOf(int number) {
    static const CellInfo catalogue;
    const int code = catalogue.getKind(fixedCellInfo::kindOf(number));
    std::vector<Pos> squares = catalogue.getVecPos(code / CellInfo::kTurns);
    // The remainder of the code says how many quarter turns to give the shape, which can leave
    // offsets below zero.
    for (int turn = 0; turn < code % CellInfo::kTurns; ++turn)
        for (Pos& square : squares)
            square = {-square.col, square.row};

    std::vector<Cells> places;
    for (int anchor = 0; anchor < kSide * kSide; ++anchor) {
        Cells place;
        for (const Pos& square : squares)
            place |= rectangle(anchor / kSide + square.row, anchor % kSide + square.col, 1, 1);
        // `rectangle` drops squares that lie off the board, so a lower count means that the piece
        // sticks out.
        if (place.count() == squares.size())
            places.push_back(place);
    }
    return places;
}

// The sides at which a free cell meets a block or the rim.
int roughness(const Cells& taken) {
    // Shifting by one pairs each cell with its right neighbour, but the last cell of a row with
    // the first of the next, hence this mask.
    static const Cells rightColumn = rectangle(0, kSide - 1, kSide, 1);
    const Cells free = ~taken;
    const auto joins = (free & free >> 1 & ~rightColumn).count() + (free & free >> kSide).count();
    // Each join hides two sides: a lone free cell counts 4, two side by side 8 - 2 = 6.
    return static_cast<int>(4 * free.count() - 2 * joins);
}

struct Board {
    explicit Board(const ActivityLayers& layers) {
        for (int cell = 0; cell < kSide * kSide; ++cell) {
            const int block = layers.blocks[cell];
            if (block == ActivityLayers::kBigBlock)
                lasting |= rectangle(cell / kSide, cell % kSide, 2, 2);
            else if (block == ActivityLayers::kGivingBlock || layers.locks[cell] > 0)
                lasting.set(cell);
            taken[cell] = block > 0;
        }
        // Done after the loop, which sets each cell from its own block alone and would undo the
        // other cells of a big block.
        taken |= lasting;
    }

    // For filling lines that are nearly full, and for lying snugly.
    int worthOf(const Cells& place) const {
        int worth = 3 * (roughness(taken) - roughness(taken | place));
        for (const Cells& line : boardLines()) {
            const int filled = static_cast<int>((line & (taken | place)).count());
            // Two cells that bring a line to 3 filled cost 2 * (3 - 5) = -4, to 7 they earn 4, and
            // completing it earns 48.
            worth += static_cast<int>((line & place).count()) * (filled == kSide ? 24 : filled - 5);
        }
        return worth;
    }

    void put(const Cells& place) {
        // Lines are tested against this copy, so a row and a column that fill together both clear,
        // though they share a cell.
        const Cells filled = taken |= place;
        for (const Cells& line : boardLines())
            if ((line & filled) == line)
                taken &= ~line | lasting;
    }

    Cells taken;
    // What a clear leaves standing; an opening is too short to wear it down.
    Cells lasting;
};

} // namespace

fixedCellInfo composeOpening(const ActivityLayers& layers, int pieces, Dice& dice) {
    std::vector<std::vector<Cells>> places;
    std::vector<int> numbers;
    for (int number = 0; fixedCellInfo::kindOf(number) >= 0; ++number) {
        // Indexed by number, so kinds too large to be offered are kept here too.
        places.push_back(placesOf(number));
        if (places.back().front().count() <= kLargestPiece)
            numbers.push_back(number);
    }

    Board board(layers);
    fixedCellInfo opening;
    for (int piece = 0; piece < pieces; ++piece) {
        // Numbers are never used up, so a kind can come again. At least `kKindsOnOffer` must have
        // passed the size test.
        dice.shuffle(numbers);
        int bestWorth = INT_MIN;
        int bestNumber = 0;
        Cells bestPlace;
        for (int offer = 0; offer < kKindsOnOffer; ++offer) {
            for (const Cells& place : places[numbers[offer]]) {
                // The comparison below is strict, so an overlapping place is never taken, and of
                // equal places the first one found stays.
                const int worth = (place & board.taken).any() ? INT_MIN : board.worthOf(place);
                if (worth > bestWorth)
                    std::tie(bestWorth, bestNumber, bestPlace) = std::tie(worth, numbers[offer], place);
            }
        }
        board.put(bestPlace);
        opening.numbers.push_back(static_cast<std::int8_t>(bestNumber));
    }
    return opening;
}

} // namespace levels::events
