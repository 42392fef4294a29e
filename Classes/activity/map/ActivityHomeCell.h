// One bend of the event map's road. Cell i holds level 2i - 1 at its side and level 2i at its top; cell 0
// is where the road starts. Its scene file has a variant for each look, of which one is shown.
#pragma once

#include "activity/map/ActivityLevelItem.h"
#include "engine/widgets/TableView.h"

#include <array>

class ActivityHomeCell : public engine::TableCell {
public:
    enum class CellType { Cap = 1, Levels = 2 };

    static constexpr int indexOfLevel(int level) { return level < 1 ? 0 : (level - 1) / 2 + 1; }
    static constexpr int firstLevelOf(int index) { return index < 1 ? 0 : 2 * index - 1; }

    static ActivityHomeCell* create(CellType type, int activityId, int index);
    using TableCell::init;
    bool init(CellType type, int activityId, int index);

    // What it was made as; recycling does not change it.
    CellType getCellType() const { return cellType_; }
    void setCellType(CellType type) { cellType_ = type; }

    void refreshUI(int currentLevel);
    // Redraws the levels that it shows already.
    void forceSetCurrentCellNormalUI(int currentLevel);
    static void refreshCurItemStatus(ActivityLevelItem& item, int level, int currentLevel, int levelCount);
    // Stops the pulse of the current level.
    void stopItemAction();

    // Null when it has none.
    ActivityLevelItem* getLevelItemWithLevel(int level);
    ActivityLevelItem* getLevelItemWithIndex(int index);

private:
    Node* showVariant(int tag);
    void fillItems(const Node& variant, bool hasPicture);

    CellType cellType_ = CellType::Levels;
    int activityId_ = 0;
    Node* root_ = nullptr;
    std::array<ActivityLevelItem, 2> items_;
};
