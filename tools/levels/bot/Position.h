// What the bot sees when it is to move, and its guess at what a move would do. The guess only guides the
// choice: the game plays the move, and the bot looks again.
#pragma once

#include "game/board/BoardMasks.h"

#include <array>
#include <cstdint>

namespace bot {

// A piece of the tray, and the cell for the bottom left corner of its box.
struct Move {
    int slot = 0;
    int row = 0;
    int col = 0;
};

struct Position {
    static constexpr int kSlots = 3;

    // What stands on a cell or lies under it.
    struct Site {
        // The clears that the block survives.
        std::uint8_t layers = 0;
        // How much nearer to the level's goals the bot is when it takes a layer off, and when the cell
        // empties.
        std::uint8_t layerWorth = 0;
        std::uint8_t worth = 0;
    };

    struct Piece {
        // Null once it is placed.
        const Cell* cell = nullptr;
        // The square that carries a wanted item, or -1.
        int wantedSquare = -1;
    };

    struct Gain {
        int lines = 0;
        int worth = 0;
    };

    // The worth of one goal item.
    static constexpr int kItemWorth = 12;

    // Of the game that is running.
    static Position current();

    const Site& site(int row, int col) const { return sites[row * kBoardSide + col]; }
    Site& site(int row, int col) { return sites[row * kBoardSide + col]; }

    // Calls `visit` with every move that can be made.
    template <class Visit>
    void forEachMove(Visit visit) const {
        for (int slot = 0; slot < kSlots; ++slot)
            if (const Cell* piece = pieces[slot].cell)
                masks.findPlace(*piece, [&](int row, int col) {
                    visit(Move{slot, row, col});
                    return false;
                });
    }
    Gain apply(const Move& move);

    // The sides at which a taken cell, or the rim, meets a free one. The fewer, the tidier the board.
    int roughness() const;

    BoardMasks masks;
    std::array<Site, kBoardCells> sites{};
    std::array<Piece, kSlots> pieces{};
    // Points are what wins, or all there is to play for.
    bool playsForScore = true;
};

} // namespace bot
