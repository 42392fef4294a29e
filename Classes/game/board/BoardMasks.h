// Which cells of the board are taken, as one mask a row and one a column, and the rules that need no more
// than that: where a piece fits, and which lines are full. A small value, so a move can be tried on a copy.
#pragma once

#include "game/pieces/Cell.h"

#include <algorithm>
#include <array>
#include <cstdint>

inline constexpr int kBoardSide = 10;
inline constexpr int kBoardCells = kBoardSide * kBoardSide;

constexpr bool isOnBoard(int row, int col) {
    return row >= 0 && row < kBoardSide && col >= 0 && col < kBoardSide;
}

class BoardMasks {
public:
    static constexpr std::uint16_t kFullLine = (1 << kBoardSide) - 1;

    // Bit c of row r, and bit r of column c, stand for the cell (r, c).
    std::uint16_t rowBits(int row) const { return rowBits_[row]; }
    std::uint16_t colBits(int col) const { return colBits_[col]; }
    bool isRowFull(int row) const { return rowBits_[row] == kFullLine; }
    bool isColFull(int col) const { return colBits_[col] == kFullLine; }
    int fullLineCount() const {
        return static_cast<int>(std::ranges::count(rowBits_, kFullLine) +
                                std::ranges::count(colBits_, kFullLine));
    }

    void fill(int row, int col) {
        rowBits_[row] |= 1 << col;
        colBits_[col] |= 1 << row;
    }
    void empty(int row, int col) {
        rowBits_[row] &= ~(1 << col);
        colBits_[col] &= ~(1 << row);
    }

    // A piece stands at the cell of its box's bottom left corner.
    static bool isInside(const Cell& piece, int row, int col) {
        return row >= 0 && col >= 0 && row + piece.getColGirdsNum() <= kBoardSide &&
               col + piece.getRowGirdsNum() <= kBoardSide;
    }
    // For a piece that is inside.
    bool fits(const Cell& piece, int row, int col) const {
        for (int i = 0; i < piece.getRowGirdsNum(); ++i)
            if (piece.colMasks()[i] << row & colBits_[col + i])
                return false;
        return true;
    }
    BoardMasks with(const Cell& piece, int row, int col) const {
        BoardMasks result = *this;
        for (const Pos& square : piece.squares())
            result.fill(row + square.row, col + square.col);
        return result;
    }

    // Offers `accept` the cells at which the piece fits, row by row from the bottom, until it takes one.
    template <class Accept>
    bool findPlace(const Cell& piece, Accept accept) const {
        for (int row = 0; row + piece.getColGirdsNum() <= kBoardSide; ++row)
            for (int col = 0; col + piece.getRowGirdsNum() <= kBoardSide; ++col)
                if (fits(piece, row, col) && accept(row, col))
                    return true;
        return false;
    }
    bool fitsSomewhere(const Cell& piece) const {
        return findPlace(piece, [](int, int) { return true; });
    }

private:
    std::array<std::uint16_t, kBoardSide> rowBits_{};
    std::array<std::uint16_t, kBoardSide> colBits_{};
};
