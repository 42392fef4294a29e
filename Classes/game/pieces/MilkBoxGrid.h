// The 2 × 2 box of the event levels. It shows one bottle for each of its last four hits, stands on the
// board by its bottom left cell, and is never pooled.
#pragma once

#include "game/pieces/Grid.h"

#include <deque>

class MilkBoxGrid : public Grid {
public:
    static MilkBoxGrid* create(int row, int col, int cellTimes);

    bool initData(int code, int power) override;
    void initChilds();
    // Takes one hit and hands over the bottle that it frees, still in its place. Null when none is left.
    Grid* lessChilds();

    // The hits that are left.
    int getCellTimes() const { return cellTimes_; }
    void setCellTimes(int times) { cellTimes_ = times; }

    void setIsHighLight(bool highlight) override;
    void removeFromParentAndCleanup(bool cleanup = true) override;

private:
    int cellTimes_ = 0;
    std::deque<Grid*> bottles_;
};
