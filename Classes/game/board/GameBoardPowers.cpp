// The board's side of the rotate power, the bomb and the revive.
#include "game/board/GameBoard.h"

#include "activity/play/ActivityAnimation.h"
#include "app/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "framework/helper/AssetsMgr.h"
#include "game/GameLayerData.h"
#include "game/pieces/Fling.h"
#include "game/pieces/Grid.h"
#include "game/powers/BombLeadFrame.h"

#include <cmath>

using namespace engine;
using namespace engine::act;

namespace {

// In cells, to each side of the bomb.
constexpr int kBombReach = 2;
constexpr int kBombFrameZOrder = 1000;
constexpr float kBlastDistance = 1500;
constexpr std::size_t kMostRevivedBlocks = 45;

} // namespace

// While the power was on, the end of the game was put off.
void GameBoard::onStopRotateCellNotified() {
    // The flag falls before the test, and nothing is decided while clearing_ is set, because the
    // cells are then still being emptied.
    rotatePending_ = false;
    if (!clearing_ && !testHasLoactionToPlayCells(true))
        endGame();
}

void GameBoard::onBombTouchMovedNotified(Object* payload) {
    const auto* bomb = dynamic_cast<Node*>(payload);
    if (!bomb)
        return;
    // Dividing by the pitch turns a place on the board into cells: x gives the column and y the
    // row, so rows count upwards. A bomb at 2.7 pitches up and 4.2 across is over row 2, column 4.
    const Vec2 cell = toLocal(bomb->worldPosition()) / kSquarePitch;
    // Taken before the frame is made, so that moveTo can tell the frame's first placing from a
    // later move.
    const bool firstMove = !bombFrame_;
    if (firstMove)
        addBombFrame();
    if (bombFrame_)
        bombFrame_->moveTo(static_cast<int>(cell.y), static_cast<int>(cell.x), !firstMove);
}

void GameBoard::addBombFrame() {
    bombFrame_ = BombLeadFrame::create();
    if (!bombFrame_)
        return;
    bombFrame_->setSize(size());
    // Both callbacks are set before the first moveTo, so the first arrival already marks its
    // squares.
    bombFrame_->arriveCallback = [this](int row, int col) { highLightBombCells(row, col, true); };
    bombFrame_->leaveCallback = [this](int, int) { unmarkBombCells(); };
    addChild(bombFrame_, kBombFrameZOrder);
}

void GameBoard::unmarkBombCells() {
    // The list is emptied before the loop. It holds bare pointers to squares of the board, which
    // is why emptyBoard clears it too.
    for (Grid* grid : std::exchange(bombGrids_, {}))
        grid->setIsHighLight(false);
}

void GameBoard::highLightBombCells(int row, int col, bool on) {
    unmarkBombCells();
    if (!on || !bombFrame_ || !bombFrame_->isVisible())
        return;
    // The window is five cells by five, cut at the edges: around row 0, column 0 only rows and
    // columns 0 to 2 remain, nine cells. A box that fills several cells is listed once for each of
    // them in reach.
    for (int r = row - kBombReach; r <= row + kBombReach; ++r)
        for (int c = col - kBombReach; c <= col + kBombReach; ++c)
            if (isOnBoard(r, c) && grids_[r][c])
                bombGrids_.emplace_back(grids_[r][c])->setIsHighLight(true);
}

void GameBoard::onBombTouchEndNotified() {
    // The marked squares decide whether the bomb goes off, so one released over empty cells takes
    // the first notice. The frame is then hidden and not removed, because onBombClearCellsNotified
    // still reads its row and column.
    notifications().post(bombGrids_.empty() ? notice::bombPlayOrigin : notice::bombPlayBomb);
    if (bombFrame_)
        bombFrame_->setVisible(false);
}

void GameBoard::onBombClearCellsNotified(Object* payload) {
    const auto* bomb = dynamic_cast<Node*>(payload);
    if (!bomb || !bomb->parent() || !bombFrame_)
        return;
    // Two centres are in use: the bomb's own place gives the direction of flight, and the frame's
    // cell gives the ring.
    const Vec2 centre = toLocal(bomb->worldPosition());
    const Pos target{bombFrame_->currentRow(), bombFrame_->currentColumn()};
    ActivityAnimation::getInstance()->resetStagger();

    int points = 0;
    for (Grid* square : std::exchange(bombGrids_, {})) {
        const Vec2 away = square->position() - centre;
        // The ring is the larger of the two distances. A square two rows up and one column across
        // is in ring 2, and clearBombGrid starts its spin after 0.2 s.
        const int ring =
            std::max(std::abs(square->getRow() - target.row), std::abs(square->getCol() - target.col));
        clearBombGrid(square, std::atan2(away.y, away.x) * 180 / kPi, ring);
        // A listed square scores even if it only lost a lock and stays on the board.
        points += kPointsPerSquare;
    }
    run(sequence(wait(1), call([] {
                     notifications().post(notice::powerBombClose);
                     GameData::getInstance()->setPowerOprateState(false);
                 })));

    notifications().post(notice::refreshCell);
    notifications().post(notice::startCollectStar);
    if (isEventLevel())
        return saveEventLevel(points);
    postScore(points);
    GameLayerData::getIntance()->saveGameInfo();
}

void GameBoard::clearBombGrid(Grid* square, float angle, int ring) {
    // The star is taken first, while the square still has its cell, and even if a lock then keeps
    // the square in place.
    takeStar(square, true);
    // A lock absorbs the blast, and clearEventSquare deals with boxes and goal items itself. What
    // is left is an ordinary square, which is thrown.
    if (clearGridLock(square, 0) || clearEventSquare(square, false))
        return;
    setCell(square->getRow(), square->getCol(), nullptr);
    moveKeepingPlace(square, GameLayerData::getIntance()->effectLayer(), kFlightZOrder);

    const Vec2 flight = kBlastDistance * Vec2(std::cos(toRadians(angle)), std::sin(toRadians(angle)));
    const float time = 0.8f + 0.08f * static_cast<float>(Random::between(0, 10));
    // Flight and spin run side by side. The flight takes 0.8 s plus a random number of 0.08 s
    // steps, 1.6 s for a draw of 10, and ends by returning the square to the pool.
    square->run(sequence(wait(0.1f), eased(Ease::SineOut, moveBy(time, flight)), returnToPool(square)));
    square->run(sequence(wait(0.1f * static_cast<float>(ring)), rotateBy(1.6f, 1080)));
}

void GameBoard::onGameReviveNotified(Object*) {
    // The shuffle makes the cut below a random choice: of 60 squares 45 go, of 30 all go. Their
    // cells are free from here on, but the squares stay in sight until showRevive throws them off.
    revivedSquares_ = ordinarySquaresShuffled();
    revivedSquares_.resize(std::min(revivedSquares_.size(), kMostRevivedBlocks));
    for (Grid* square : revivedSquares_)
        setCell(square->getRow(), square->getCol(), nullptr);
    reviveUnshown_ = true;
}

void GameBoard::showRevive() {
    // Taking the flag makes a second call do nothing until the next revive.
    if (!std::exchange(reviveUnshown_, false))
        return;
    stopGreying();
    for (const auto& row : grids_)
        for (Grid* square : row)
            if (square)
                square->setEnableStatus();
    // A revive collects no star.
    for (Grid* square : std::exchange(revivedSquares_, {})) {
        // These squares have left grids_, so the loop above did not reach them.
        square->setEnableStatus();
        flingOff(square, square->getCol() < kBoardSide / 2 ? -1 : 1, false);
    }
    AssetsMgr::getInstance()->playEffect(Sound::Clear);
}
