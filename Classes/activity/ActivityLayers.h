// The cells of an event board, as level files and saves hold them: three layers, row by row from the bottom.
#pragma once

#include <array>
#include <cstdint>

struct ActivityLayers {
    static constexpr int kSide = 10;
    using Layer = std::array<std::int8_t, kSide * kSide>;

    // Values of the block layer; 0 is empty.
    static constexpr int kPlainBlock = 1;
    static constexpr int kLastPlainBlock = 7;
    static constexpr int kFirstRidingItem = 11;
    static constexpr int kLastRidingItem = 13;
    // It stays when its line clears, and gives an item each time.
    static constexpr int kGivingBlock = 51;
    // The bottom left cell of a 2 x 2 box, whose top right cell holds its hit points.
    static constexpr int kBigBlock = 53;
    static constexpr int kBigBlockHitPoints = 4;
    // An item under the board is stored as its code less this.
    static constexpr int kUnderBase = 80;

    static constexpr bool contains(int row, int col) {
        return row >= 0 && row < kSide && col >= 0 && col < kSide;
    }
    static constexpr int indexOf(int row, int col) { return row * kSide + col; }
    static constexpr bool isRidingItem(int code) {
        return code >= kFirstRidingItem && code <= kLastRidingItem;
    }

    // Turns what the board could not build into the nearest thing that it can.
    void repair();

    Layer blocks{};
    Layer locks{};
    Layer under{};

    bool operator==(const ActivityLayers&) const = default;
};
