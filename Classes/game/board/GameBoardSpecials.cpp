// Squares that do not simply fly off: locked blocks, and the boxes and goal items of the event levels.
#include "game/board/GameBoard.h"

#include "activity/ActivityGameData.h"
#include "activity/play/ActivityAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/core/MainThread.h"
#include "framework/helper/AssetsMgr.h"
#include "game/pieces/MilkBoxGrid.h"

using namespace engine;
using namespace engine::act;

namespace {

ActivityAnimation& animation() {
    return *ActivityAnimation::getInstance();
}

int goalOf(const Grid& square) {
    // Boxes count towards what they hold; any other square counts as itself.
    switch (square.getGridType()) {
    case gridtype::mailBox: return gridtype::mail;
    case gridtype::milkBox: return gridtype::milk;
    default: return square.getGridType();
    }
}

// A box is written as its type in its bottom left cell and its hits in its top right one.
int blockByte(const Grid* grid, int row, int col) {
    const auto* box = dynamic_cast<const MilkBoxGrid*>(grid);
    if (!box)
        return grid ? grid->getGridType() : 0;
    // For a box at row 2, column 3 with 4 hits, that cell gives the box type, row 3, column 4
    // gives 4, and the other two give 0. This is the form that layEventCell and layMilkBox read
    // back.
    if (row == box->getRow() && col == box->getCol())
        return box->getCellTimes() > 0 ? gridtype::milkBox : 0;
    return row > box->getRow() && col > box->getCol() ? box->getCellTimes() : 0;
}

} // namespace

bool GameBoard::isEventLevelWon() const {
    return isEventLevel() && ActivityGameData::getInstance()->isWon();
}

// Returns true when the hit has been dealt with and the caller must leave the square where it is:
// a lock took it, or there is no square. False means that no lock was in the way.
bool GameBoard::clearGridLock(Grid* square, int order) {
    if (!square)
        return true;
    if (!square->removeOneLock(order))
        return false;
    // The lock itself can be a goal, counted when the last one breaks. Its type is read after the
    // removal, so removeOneLock has to leave it set.
    if (isEventLevel() && square->getLockTimes() == 0)
        clearEventsTarget(square, true);

    // However many locks break together, each kind is heard once.
    if (unlockSoundTypes_.empty())
        postToMainThread(guarded(this, [this] { playUnlockAudio(); }));
    // Inserted after the test above, so the first break posts the call and later ones just add
    // their kind until it runs.
    unlockSoundTypes_.insert(square->getLockType());
    return true;
}

void GameBoard::playUnlockAudio() {
    // Emptying the set lets the next break post again. The sound is found by counting on from
    // BreakIce, so the sounds must stand in the same order as the lock types.
    for (const int type : std::exchange(unlockSoundTypes_, {}))
        if (locktype::isKnown(type))
            AssetsMgr::getInstance()->playEffect(assetAfter(Sound::BreakIce, type - locktype::ice));
}

// Returns true if the square was handled here, false if the caller should throw it off as an
// ordinary block. Without oncePerLine a box loses a bottle at each call, so a bomb over several of
// its cells hits it several times.
bool GameBoard::clearEventSquare(Grid* square, bool oncePerLine) {
    if (!isEventLevel())
        return false;
    auto* box = dynamic_cast<MilkBoxGrid*>(square);
    if (!box)
        return clearEventsTarget(square, false);
    if (oncePerLine)
        tryClearMilkBox(box);
    else
        clearMilkBox(box);
    return true;
}

// The result tells the caller whether to play the flight to the goal; other items just vanish.
bool GameBoard::collectGoal(int code) {
    auto* level = ActivityGameData::getInstance();
    if (!level->isTarget(code))
        return false;
    level->addTargetCache(code, 1);
    return true;
}

bool GameBoard::clearEventsTarget(Grid* square, bool fromLock) {
    // A broken lock leaves the square in its cell, so the item there stays too. Otherwise the item
    // goes even if the square turns out to be a plain one.
    if (!fromLock)
        clearEventsUnder(square->getRow(), square->getCol());
    if (square->getLockType() == locktype::none && square->getGridType() == gridtype::plain)
        return false;

    const bool isMailBox = square->getGridType() == gridtype::mailBox;
    const int goal = fromLock ? gridtype::lockBase + square->getLockType() : goalOf(*square);
    if (collectGoal(goal)) {
        if (isMailBox) {
            animation().playBlastMailAnim(square);
            animation().playCollectMailAnim(square, goal, square->getCol());
        } else {
            animation().playCollectCoinAnim(square->worldPosition(), goal);
        }
        animation().advanceStagger();
    }
    if (fromLock)
        return false;

    // A mail box loses its highlight but keeps its cell, so it can be hit again. Other goal
    // squares leave the board here.
    if (isMailBox) {
        square->setIsHighLight(false);
    } else {
        setCell(square->getRow(), square->getCol(), nullptr);
        square->removeFromParentAndCleanup();
    }
    return true;
}

void GameBoard::clearEventsUnder(int row, int col) {
    // The cell is emptied first; the item is then known only to this call, which must remove it.
    Grid* item = isOnBoard(row, col) ? std::exchange(underGrids_[row][col], nullptr) : nullptr;
    if (!item)
        return;
    animation().playBlastBubbleAnim(item->worldPosition());
    if (collectGoal(item->getGridType())) {
        animation().playCollectBubbleAnim(item->worldPosition(), item->getGridType());
        animation().advanceStagger();
    }
    item->removeFromParentAndCleanup();
}

void GameBoard::tryClearMilkBox(Grid* square) {
    auto* box = dynamic_cast<MilkBoxGrid*>(square);
    // A box lies in two rows and two columns, so one move can reach it through several cells. The
    // list holds it to a single hit.
    if (!box || std::ranges::count(hitMilkBoxes_, square) > 0)
        return;
    clearMilkBox(box);
    hitMilkBoxes_.push_back(box);
}

void GameBoard::clearMilkBox(MilkBoxGrid* box) {
    box->setIsHighLight(false);
    Grid* bottle = box->lessChilds();
    if (!bottle)
        return;
    // The flight starts from the bottle's place, so the bottle is removed only after that has been
    // read.
    if (collectGoal(gridtype::milk)) {
        animation().playCollectBigBlockAnim(bottle->worldPosition(), gridtype::milk, box->getCol());
        animation().advanceStagger();
    }
    bottle->removeFromParent();
    if (box->getCellTimes() > 0)
        return;
    // The box takes half a second to shrink away, but its cells are given up at once and do not
    // wait for that.
    box->run(sequence(wait(0.3f), scaleTo(0.05f, 1.1f), scaleTo(0.15f, 0), removeSelf()));
    setMilkBoxCells(box->getRow(), box->getCol(), nullptr);
}

void GameBoard::updateEventsCache(int points) {
    auto* level = ActivityGameData::getInstance();
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            const Grid* grid = grids_[row][col];
            const Grid* item = underGrids_[row][col];
            // Writes down the whole board, empty cells included, so nothing stays behind from the
            // move before. Items are stored as their distance from underBase, with 0 for none.
            level->setBoardBlock(row, col, blockByte(grid, row, col), grid ? grid->getLockTimes() : 0,
                                 item ? item->getGridType() - gridtype::underBase : 0);
        }
    }
    if (level->isScore())
        level->addTargetCache(ActivityGameData::kScoreCode, points);
}
