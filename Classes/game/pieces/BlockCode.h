// The number that describes a block in levels and saves: lock type × 1000 + locks × 100 + grid type.
#pragma once

namespace gridtype {

inline constexpr int plain = 1;
// Stays on the board and gives one `mail` for every line that is cleared through it.
inline constexpr int mailBox = 51;
inline constexpr int mail = 52;
// Covers 2 × 2 cells and gives one `milk` for every hit.
inline constexpr int milkBox = 53;
inline constexpr int milk = 54;
// Plus the lock type: the goal that a block's last lock counts for.
inline constexpr int lockBase = 70;
// Plus the item's number: what lies under a cell.
inline constexpr int underBase = 80;

} // namespace gridtype

namespace locktype {

inline constexpr int none = 0;
inline constexpr int ice = 1;
inline constexpr int wood = 2;
inline constexpr int leaf = 3;
inline constexpr int snow = 4;

constexpr bool isKnown(int type) {
    return type >= ice && type <= snow;
}

} // namespace locktype

struct BlockCode {
    int gridType = 0;
    int lockType = 0;
    int lockTimes = 0;

    static constexpr BlockCode decode(int code) { return {code % 100, code / 1000, code % 1000 / 100}; }
    constexpr int encode() const { return lockType * 1000 + lockTimes * 100 + gridType; }
};
