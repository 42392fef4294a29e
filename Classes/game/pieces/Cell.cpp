/*
 * Fills, turns, measures and empties a piece. A kind gives a catalogue code, the code gives a
 * shape and a number of quarter turns, and these give a list of squares that `calculateDiffPos`
 * shifts to begin at row 0 and column 0. Masks, sides and origin are derived from that list, so
 * they must be worked out again after a turn and before `updateView` places anything. The list
 * also holds the pooled squares: they must be back in the pool, or have another owner, before it
 * is overwritten or cleared.
 */
#include "game/pieces/Cell.h"

#include "app/GameData.h"
#include "engine/core/Random.h"
#include "game/pieces/CellInfo.h"
#include "game/pieces/ChallengeCellTypeMgr.h"
#include "game/pieces/Grid.h"
#include "game/pieces/GridPool.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kStarChancePerSquare = 0.01f;
constexpr float kTouchRadius = 160;

} // namespace

Cell* Cell::create() {
    return engine::create<Cell>();
}

Grid* Cell::createGird() {
    return GridPool::getInstance()->getGrid(gridtype::plain, 0);
}

void Cell::initCell(int kind, bool starAllowed, int powerMask, int rotation) {
    initData(kind, starAllowed, powerMask, rotation);
    initView();
}

void Cell::initData(int kind, bool starAllowed, int powerMask, int rotation) {
    type_ = preType_ = CellInfo::isKind(kind) ? kind : CellInfo::kSingleSquare;
    starAllowed_ = starAllowed;
    // The step through unsigned keeps a negative mask from filling the upper 32 bits as well.
    powerMask_ = static_cast<unsigned>(powerMask);
    rotateNums_ = 0;
    isPlaceaAvailable_ = true;
    isInTouchStatus_ = false;

    const CellInfo* catalogue = CellInfo::getInstance();
    const int code = catalogue->getKind(type_);
    // Code 14 is shape 3 with 2 turns. A negative rotation keeps those 2 turns, while a rotation
    // of 5 comes out as 1.
    shape_ = code / CellInfo::kTurns;
    rotateDirection_ = (rotation < 0 ? code : rotation) % CellInfo::kTurns;

    giveSquaresBack();
    squares_ = catalogue->getVecPos(shape_);
    calculateRotatePositions(rotateDirection_);
    calculateDiffPos();
}

void Cell::initView() {
    setVisible(true);
    if (powerMask_ == 0 && starAllowed_)
        rollStar();
    const bool carriesItem =
        GameData::getInstance()->getGameMode() == eGameMode::Events && eventsTargetId_ >= 1;
    if (carriesItem)
        eventsTargetPos_ = randomSquare();

    giveSquaresBack();
    // `index` advances only when there is an item to place, and nothing else reads it.
    for (int index = 0; Pos & square : squares_) {
        const int code = carriesItem && index++ == eventsTargetPos_ ? eventsTargetId_ : gridtype::plain;
        square.grid = GridPool::getInstance()->getGrid(code, 0);
        addChild(square.grid);
    }
    setOpacity(255);
    updateView();
}

void Cell::rollStar() {
    const float draw = Random::fraction();
    // In the challenge the table's rate is the whole chance. Elsewhere it grows with the size: 4
    // squares give 0.04.
    const bool lucky = GameData::getInstance()->getGameMode() == eGameMode::Challenge
                           ? ChallengeCellTypeMgr::getInstance()->getStarRate() > draw
                           : static_cast<float>(squares_.size()) * kStarChancePerSquare >= draw;
    if (lucky)
        powerMask_ |= std::uint64_t{1} << randomSquare();
}

int Cell::randomSquare() const {
    return Random::between(0, static_cast<int>(squares_.size()) - 1);
}

void Cell::updateView() {
    for (std::size_t index = 0; index < squares_.size(); ++index) {
        const Pos& square = squares_[index];
        // After `initData` alone the squares have no grid yet, and there is nothing to place.
        if (!square.grid)
            continue;
        square.grid->setPosition(origin_ + kSquarePitch * Vec2(square.col, square.row));
        if (powerMask_ >> index & 1)
            square.grid->setPower(1);
    }
}

void Cell::giveSquaresBack() {
    // The pointer is emptied as the square goes back, so a second call cannot return the same one
    // twice.
    for (Pos& square : squares_)
        if (square.grid)
            GridPool::getInstance()->pushGrid(std::exchange(square.grid, nullptr));
}

// The stars went with the squares.
void Cell::clearPos() {
    type_ = kEmpty;
    rotateDirection_ = kOwnRotation;
    powerMask_ = 0;
    squares_.clear();
}

void Cell::discard() {
    // This stops every action, a running turn included, so the turn is completed by hand to send
    // its closing notices. That has to happen while the squares are still in the list.
    jump(false);
    if (waitRotateAnim_)
        finishTurn();
    giveSquaresBack();
    clearPos();
    setVisible(false);
}

void Cell::calculateRotatePositions(int turns) {
    // The square at row 0, column 1 goes to row -1, column 0. Negative places are allowed here;
    // `calculateDiffPos` removes them.
    for (int turn = 0; turn < turns; ++turn)
        for (Pos& square : squares_)
            square = {-square.col, square.row, square.grid};
}

void Cell::calculateDiffPos() {
    rowMasks_ = {};
    colMasks_ = {};
    girdCount_ = static_cast<int>(squares_.size());
    if (squares_.empty())
        return;

    // Both results hold copies of squares, so they stay correct while the loop below shifts the
    // originals. Rows -2 to 0 become 0 to 2, and the height is 3.
    const auto [lowest, highest] = std::ranges::minmax(squares_, {}, &Pos::row);
    const auto [leftmost, rightmost] = std::ranges::minmax(squares_, {}, &Pos::col);
    for (Pos& square : squares_) {
        square.row -= lowest.row;
        square.col -= leftmost.col;
        rowMasks_[square.row] |= 1 << square.col;
        colMasks_[square.col] |= 1 << square.row;
    }
    rowGirdsNum_ = rightmost.col - leftmost.col + 1;
    colGirdsNum_ = highest.row - lowest.row + 1;
    boxHeight_ = static_cast<float>(colGirdsNum_) * kSquarePitch;
    // A width of 3 puts square (0, 0) one whole pitch to the left of the node, which centres the
    // piece.
    origin_ = kSquarePitch / 2 * Vec2(1 - rowGirdsNum_, 1 - colGirdsNum_);
}

void Cell::rotate() {
    rotateDirection_ = (rotateDirection_ + 1) % CellInfo::kTurns;
    calculateRotatePositions(1);
    calculateDiffPos();
    updateView();
}

int Cell::getOldType() const {
    return type_ == kEmpty ? kEmpty
                           : CellInfo::getInstance()->getType(shape_ * CellInfo::kTurns + rotateDirection_);
}

int Cell::paidRotation() const {
    if (type_ == kEmpty)
        return kOwnRotation;
    // A turn that draws the same kind is free, so the present one counts as paid for.
    if (!isTurned())
        return rotateDirection_;
    // Any of the turns in which it is the kind paid for will do: turning from one to another is free.
    for (int turn = 0; turn < CellInfo::kTurns; ++turn)
        if (CellInfo::getInstance()->getType(shape_ * CellInfo::kTurns + turn) == preType_)
            return turn;
    return rotateDirection_;
}

bool Cell::isInTouch(Vec2 point) const {
    return lengthOf(point - position()) < kTouchRadius * scale();
}

Pos Cell::getHeadPosOnGameBoard() const {
    // The cast drops the fraction: 2.9 pitches along x is column 2.
    const Vec2 head = (headPosition_ + position()) / kSquarePitch;
    return {static_cast<int>(head.y), static_cast<int>(head.x)};
}
