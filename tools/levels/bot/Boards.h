// Boards drawn by hand, for a game that has to begin from a certain position. A board is drawn as its lowest
// rows, top row first, and a row may be cut short: "." is an empty cell, "*" a star block, "#" a plain one.
#pragma once

#include <string>
#include <vector>

namespace kind {

inline constexpr int none = -1;
inline constexpr int single = 0;
inline constexpr int upright2 = 1;
inline constexpr int flat2 = 2;
inline constexpr int corner = 3;
inline constexpr int upright3 = 7;
inline constexpr int flat3 = 8;
inline constexpr int square2 = 9;
inline constexpr int upright5 = 12;
inline constexpr int square3 = 18;

} // namespace kind

namespace bot {

using Rows = std::vector<std::string>;
// Of the tray's pieces.
using Kinds = std::vector<int>;

// Cells are counted row by row from the bottom left.
char markAt(const Rows& rows, int cell);

// Every other cell: only the single square fits, and no line is near full.
Rows chequered();

// What the save file of a classic game holds.
std::string classicSave(const Rows& rows, const Kinds& tray, int score = 0);

} // namespace bot
