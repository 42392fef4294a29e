/*
 * Moves squares between a used and a free list, and makes a new one only when none is free.
 * Squares come back singly through pushGrid, or in a posted sweep that collects those without a
 * parent.
 */
#include "game/pieces/GridPool.h"

#include "engine/core/Instance.h"
#include "engine/core/MainThread.h"
#include "game/pieces/Grid.h"

#include <algorithm>

using namespace engine;

GridPool* GridPool::getInstance() {
    return instance<GridPool>();
}

void GridPool::createGrid(int count) {
    while (std::ssize(used_) + std::ssize(free_) < count)
        free_.emplace_back(Grid::create(gridtype::plain, 0));
}

Grid* GridPool::getGrid(int code, int power) {
    if (free_.empty()) {
        used_.emplace_back(Grid::create(code, power));
    } else {
        used_.push_back(std::move(free_.back()));
        free_.pop_back();
        used_.back()->initData(code, power);
    }
    Grid* grid = used_.back();
    // initData does not touch these node properties, so whatever an earlier life left in them is
    // reset here.
    grid->setScale(1);
    grid->setRotation(0);
    grid->setOpacity(255);
    grid->setZOrder(0);
    return grid;
}

Grid* GridPool::getGrid(int type, int lockType, int lockTimes) {
    return getGrid(BlockCode{type, lockType, lockTimes}.encode(), 0);
}

void GridPool::pushGrid(Grid* grid) {
    if (const auto entry = std::ranges::find(used_, grid, &Ref<Grid>::get); entry != used_.end()) {
        // The reference moves to the free list before the parent lets go, so the square stays
        // alive throughout.
        free_.push_back(std::move(*entry));
        used_.erase(entry);
    }
    if (grid->parent())
        grid->removeFromParent();
}

void GridPool::autorecycle() {
    // The flag folds many requests into one posted sweep, and recycleGrid clears it.
    if (!std::exchange(recyclePending_, true))
        postToMainThread([] { getInstance()->recycleGrid(); });
}

void GridPool::recycleGrid() {
    const auto isLoose = [](const Ref<Grid>& grid) { return !grid->parent(); };
    std::ranges::copy_if(used_, std::back_inserter(free_), isLoose);
    std::erase_if(used_, isLoose);
    recyclePending_ = false;
}

void GridPool::recycle() {
    while (!used_.empty())
        pushGrid(used_.front());
}

void GridPool::releaseAll() {
    used_.clear();
    free_.clear();
}
