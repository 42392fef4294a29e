/*
 * Makes a board buildable cell by cell, so that whoever takes cells from a file can rely on their
 * ranges afterwards.
 */
#include "activity/ActivityLayers.h"

#include <algorithm>

namespace {

// A block code has one digit for the locks and two for the type.
constexpr int kMostLocks = 9;
// 99 - 80 = 19, the highest value that a cell of the under layer may hold.
constexpr int kLastUnderItem = 99 - ActivityLayers::kUnderBase;

bool isBuildable(int block, int row, int col) {
    // The box also covers the cells above and to the right, so one in row 9 or column 9 is
    // refused.
    if (block == ActivityLayers::kBigBlock)
        return ActivityLayers::contains(row + 1, col + 1);
    return block <= ActivityLayers::kLastPlainBlock || ActivityLayers::isRidingItem(block) ||
           block == ActivityLayers::kGivingBlock;
}

} // namespace

void ActivityLayers::repair() {
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        // Negative codes pass the check as plain ones and are raised to 0, so -3 becomes empty,
        // while 20 fails and becomes block 1.
        blocks[cell] = isBuildable(blocks[cell], cell / kSide, cell % kSide) ? std::max<int>(blocks[cell], 0)
                                                                             : kPlainBlock;
        locks[cell] = std::clamp<int>(locks[cell], 0, kMostLocks);
        if (under[cell] < 0 || under[cell] > kLastUnderItem)
            under[cell] = 0;
    }
}
