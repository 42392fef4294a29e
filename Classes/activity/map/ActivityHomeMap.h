// The scrolling road of an event's levels: a cap, a cell for every two levels, and room above the last. It
// only shows progress; touching a level does nothing.
#pragma once

#include "engine/widgets/TableView.h"

class ActivityHomeCell;

class ActivityHomeMap : public engine::TableView, private engine::TableSource {
public:
    static ActivityHomeMap* create(engine::Size viewSize);

    // Brings the level near the middle of the view, as far as the ends allow.
    void centerOn(int level);
    // Redraws the cells in sight as if `level` were the current one.
    void forceRefreshLastLevelUI(int level);
    // Null when it is out of sight.
    ActivityHomeCell* shownLevelCell(int index) const;

private:
    int cellCount(TableView*) override { return topCell_ + 1; }
    engine::Size cellSize(TableView*, int index) override;
    engine::TableCell* cellAt(TableView*, int index) override;

    int topCell_ = 0;
};
