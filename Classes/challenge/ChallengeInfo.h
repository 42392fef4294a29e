// One day of the daily challenge: either its prepared board and target, or a game left unfinished on it.
#pragma once

#include <string>
#include <vector>

struct ChallengeInfo {
    static constexpr int kCellCount = 100;
    static constexpr int kTraySlots = 3;
    static constexpr int kEmptySlot = -1;

    std::string key = "1970,01,01";
    // The target of a prepared day; the points so far of a saved game.
    int score = 0;
    // Empty, or every cell at row * 10 + column with row 0 at the bottom. 0 or less is an empty cell, and
    // any other value a block under (value % 10) - 1 layers of ice.
    std::vector<int> board;
    // Empty, or the piece kind of every slot.
    std::vector<int> tray;
};
