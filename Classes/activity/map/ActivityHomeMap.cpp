/*
 * Lays out the road as a table that is its own source: create() fixes the number of the top cell,
 * and the table then asks cellSize() and cellAt() for what it shows. topCell_ has to be set before
 * reload(), since the count of cells, their sizes and their drawing order are worked out from it.
 * Cells are reused, so cellAt() draws each one anew for the event's current level.
 */
#include "activity/map/ActivityHomeMap.h"

#include "activity/ActivityConfigMgr.h"
#include "activity/map/ActivityHomeCell.h"

using namespace engine;

namespace {

constexpr float kWidth = 720;
constexpr float kCapHeight = 435;
constexpr float kPlainHeight = 234;
constexpr float kPictureHeight = 363;
constexpr float kSpacerHeight = 200;
// The road and the even levels lie on the line between two cells, and reach this far into the other.
constexpr float kOverhang = 80;
constexpr int kTopCellWithoutLevels = 3;

float approximateHeightOf(int level) {
    if (level < 2)
        return kCapHeight;
    const auto* config = ActivityConfigMgr::getInstance();
    const int cells = ActivityHomeCell::indexOfLevel(level) + 1;
    const int pictures = config->getFrontPictureCellNum(config->getCurActivityId(), level);
    const float above = level % 2 == 1 ? 0.6f : 0.3f;
    // With 5 cells, 2 of them tall, an odd level lies at (5 - 2 - 0.6) * 234 + (2 - 0.6) * 363 +
    // 435 = 1504.8.
    return (cells - pictures - above) * kPlainHeight + (pictures - above) * kPictureHeight + kCapHeight;
}

} // namespace

ActivityHomeMap* ActivityHomeMap::create(Size viewSize) {
    const int levels = ActivityConfigMgr::getInstance()->getAllLevelNums();
    auto* map = engine::create<ActivityHomeMap>();
    // Ten levels give 10 / 2 + 1 = 6: the cap, five cells of two levels, and the spacer. Eleven
    // give 6 as well, and level 11 takes the spacer's place.
    map->topCell_ = levels < 1 ? kTopCellWithoutLevels : levels / 2 + 1;
    map->setSize(viewSize);
    map->setBounces(false);
    map->setCellOverhang(kOverhang);
    map->setCascadeOpacity(true);
    map->container()->setCascadeOpacity(true);
    map->setSource(map);
    map->reload();
    map->setOffset({0, 0});
    return map;
}

void ActivityHomeMap::centerOn(int level) {
    // In a view 1280 high, a level at 1504.8 asks for 640 - 1504.8 = -864.8.
    setOffset({minOffset().x, height() / 2 - approximateHeightOf(level)});
}

void ActivityHomeMap::forceRefreshLastLevelUI(int level) {
    // Cells out of sight are null and passed over; cellAt() draws them for the real current level
    // when they appear.
    for (int index = 0; index <= topCell_; ++index)
        if (ActivityHomeCell* cell = shownLevelCell(index))
            cell->forceSetCurrentCellNormalUI(level);
}

ActivityHomeCell* ActivityHomeMap::shownLevelCell(int index) const {
    return static_cast<ActivityHomeCell*>(shownCell(index));
}

Size ActivityHomeMap::cellSize(TableView*, int index) {
    const auto* config = ActivityConfigMgr::getInstance();
    const int first = ActivityHomeCell::firstLevelOf(index);
    if (index == 0)
        return {kWidth, kCapHeight};
    // With an odd number of levels the top cell holds the last of them.
    if (index == topCell_ && first > config->getAllLevelNums())
        return {kWidth, kSpacerHeight};
    return {kWidth, config->isPictureLevel(first) ? kPictureHeight : kPlainHeight};
}

TableCell* ActivityHomeMap::cellAt(TableView*, int index) {
    using CellType = ActivityHomeCell::CellType;
    const auto* config = ActivityConfigMgr::getInstance();
    auto* cell = static_cast<ActivityHomeCell*>(dequeueCell());
    if (!cell)
        cell = ActivityHomeCell::create(index == 0 ? CellType::Cap : CellType::Levels,
                                        config->getCurActivityId(), index);
    if (!cell)
        return nullptr;
    // A cell's top level covers the start of the next cell's road.
    cell->setZOrder(topCell_ - index);
    cell->setIndex(index);
    cell->refreshUI(config->getCurActivityLevel());
    return cell;
}
