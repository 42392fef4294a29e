/*
 * Turns boards drawn as text into the bytes of a classic save. classicSave asks markAt for every
 * cell of the board, so rows that are cut short or not drawn at all are saved as empty cells.
 */
#include "bot/Boards.h"

#include "framework/helper/ByteWriter.h"
#include "game/board/BoardMasks.h"

namespace bot {

namespace {

constexpr int kPlainBlock = 1;
constexpr int kStarBlock = 11;

} // namespace

// Rows are listed from the top but cells are counted from the bottom, so the row index is
// reversed. On a side of 9 with two rows drawn, cell 10 is row 1, column 1, which is rows[0][1].
char markAt(const Rows& rows, int cell) {
    const std::size_t row = cell / kBoardSide, col = cell % kBoardSide;
    return row < rows.size() && col < rows[rows.size() - 1 - row].size() ? rows[rows.size() - 1 - row][col]
                                                                         : '.';
}

Rows chequered() {
    Rows rows;
    for (int row = 0; row < kBoardSide; ++row)
        rows.push_back(row % 2 ? "#.#.#.#.#" : ".#.#.#.#.#");
    return rows;
}

std::string classicSave(const Rows& rows, const Kinds& tray, int score) {
    ByteWriter save;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        const char mark = markAt(rows, cell);
        save.int8(mark == '.' ? 0 : mark == '*' ? kStarBlock : kPlainBlock);
    }
    save.int32(score);
    // Each piece adds four one-byte fields, its kind first, so a tray of three takes 12 bytes
    // after the score.
    for (const int kind : tray)
        for (const int field : {kind, 1, 0, -1})
            save.int8(field);
    return {save.bytes().begin(), save.bytes().end()};
}

} // namespace bot
