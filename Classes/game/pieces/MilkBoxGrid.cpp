/*
 * Draws a double-sized square with bottles on its block sprite, and keeps the bottles in a queue
 * in step with the hits that are left. Each hit takes the front bottle, which stays attached until
 * the caller removes it.
 */
#include "game/pieces/MilkBoxGrid.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr int kFirstBottleTag = 100;
constexpr int kBottleCount = 4;
// In fractions of the box, in the order in which they empty.
constexpr std::array<Vec2, kBottleCount> kBottlePlaces{
    {{0.29f, 0.73f}, {0.73f, 0.73f}, {0.29f, 0.25f}, {0.73f, 0.25f}}};

} // namespace

MilkBoxGrid* MilkBoxGrid::create(int row, int col, int cellTimes) {
    auto* box = engine::create<MilkBoxGrid>();
    box->setRow(row);
    box->setCol(col);
    // initData builds the bottles from this count, so it has to be set first.
    box->setCellTimes(cellTimes);
    return box->initData(gridtype::milkBox, 0) ? box : nullptr;
}

bool MilkBoxGrid::initData(int code, int power) {
    // This has to precede Grid::initData, which would otherwise lay the box out as a single
    // square.
    layOut(2 * kSide);
    Grid::initData(code, power);
    initChilds();
    return true;
}

void MilkBoxGrid::initChilds() {
    for (Grid* bottle : std::exchange(bottles_, {}))
        bottle->removeFromParent();
    // Two hits left start at place 2 and fill the last two places; six are clamped to four
    // bottles.
    for (int place = kBottleCount - std::clamp(cellTimes_, 0, kBottleCount); place < kBottleCount; ++place) {
        Grid* bottle = Grid::create(gridtype::milk, 0);
        bottle->setScale(0.75f);
        bottle->setTag(kFirstBottleTag + place);
        bottles_.push_back(blockSprite()->add(bottle, kBottlePlaces[place] * size().extent(), 1));
    }
}

Grid* MilkBoxGrid::lessChilds() {
    if (cellTimes_ == 0 || bottles_.empty())
        return nullptr;
    --cellTimes_;
    Grid* bottle = bottles_.front();
    bottles_.pop_front();
    return bottle;
}

void MilkBoxGrid::setIsHighLight(bool highlight) {
    for (Grid* bottle : bottles_)
        bottle->setIsHighLight(highlight);
    Grid::setIsHighLight(highlight);
}

void MilkBoxGrid::removeFromParentAndCleanup(bool cleanup) {
    // Grid's version is bypassed because it would hand the box to the pool.
    while (Grid* bottle = lessChilds())
        bottle->removeFromParent();
    if (cleanup)
        removeFromParent();
    else
        detach();
}
