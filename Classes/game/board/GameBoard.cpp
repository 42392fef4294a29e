// The board's cells, and a move from the drag to the placing of the piece.
#include "game/board/GameBoard.h"

#include "app/Notifications.h"
#include "engine/actions/Actions.h"
#include "framework/helper/AssetsMgr.h"
#include "game/GameLayerData.h"
#include "game/board/Tutorial.h"
#include "game/pieces/Grid.h"
#include "game/tray/TouchBoard.h"

using namespace engine;
using namespace engine::act;

namespace {

// Shared by the slide of a square into its cell and the wait before `clearBoard`, so that the
// lines go when the slide has ended.
constexpr float kSettleTime = 0.05f;

} // namespace

GameBoard::GameBoard(Size size) : gameMode_(GameData::getInstance()->getGameMode()) {
    setSize(size);
    setAnchor(kMiddle);
}

GameBoard* GameBoard::create(Size size, const std::string&) {
    return engine::create<GameBoard>(size);
}

bool GameBoard::init() {
    initData();
    return true;
}

void GameBoard::initData() {
    // Both ghosts lie at -1, beneath the squares of the grid layer, and stay hidden until
    // `showCopy` places them.
    for (Cell** ghost : {&shadowCell_, &fillTipCell_}) {
        *ghost = add(Cell::create(), {0, 0}, -1);
        (*ghost)->setVisible(false);
    }
    gridLayer_ = add(Node::create(), {0, 0});
    fillLightGrids_.reserve(kBoardCells);
    // Needs `gridLayer_`, whose drawing becomes the stencil of the light.
    createLight();

    observe(notice::stopLight, &GameBoard::onStopLightAnimal);
    observe(notice::startRotateCell, &GameBoard::onStartRotateCellNotified);
    observe(notice::stopRotateCell, &GameBoard::onStopRotateCellNotified);
    observe(notice::bombClearCells, &GameBoard::onBombClearCellsNotified);
    observe(notice::bombTouchMove, &GameBoard::onBombTouchMovedNotified);
    observe(notice::bombTouchEnd, &GameBoard::onBombTouchEndNotified);
}

void GameBoard::onEnter() {
    Node::onEnter();
    setUpdating(true);
}

void GameBoard::onExit() {
    stopAllActions();
    unscheduleAll();
    stopObservingAll();
    // Another board may have registered itself by now, and its entry must stay.
    if (auto* registry = GameLayerData::getIntance(); registry->getGameBoard() == this)
        registry->setGameBoard(nullptr);
    Node::onExit();
}

void GameBoard::update(float dt) {
    // Until the revive is shown, the cells are already empty while their squares still stand on
    // the board, so a preview would contradict what the player sees.
    if (GameData::getInstance()->getIsGameOver() || reviveUnshown_)
        return;
    countDownLight(dt);
    updatePlaceCell();
}

// The middle of a cell, with the column along x: row 0, column 2 lies at 2.5 and 0.5 pitches.
Vec2 GameBoard::getPositionByRowCol(int row, int col) {
    return kSquarePitch * (Vec2(col, row) + 0.5f);
}

Vec2 GameBoard::getPostionWith_Row2_Col2(int row, int col) {
    return getPositionByRowCol(row, col) + Grid::kSide / 2;
}

void GameBoard::setCell(int row, int col, Grid* grid) {
    grids_[row][col] = grid;
    if (grid)
        masks_.fill(row, col);
    else
        masks_.empty(row, col);
}

void GameBoard::setMilkBoxCells(int row, int col, Grid* box) {
    for (const int r : {row, row + 1})
        for (const int c : {col, col + 1})
            setCell(r, c, box);
}

// A null grid empties the cell. Otherwise the square learns its place, which `clearGrid` later
// reads to find the cell to empty.
void GameBoard::addBoardGrids(Grid* grid, int col, int row) {
    setCell(row, col, grid);
    if (grid) {
        grid->setRow(row);
        grid->setCol(col);
    }
}

bool GameBoard::checkCellFills(Cell* cell, int col, int row) const {
    return masks_.fits(*cell, row, col) && masks_.with(*cell, row, col).fullLineCount() > 0;
}

bool GameBoard::testHasLoactionToPlayCells(bool respectRotate) const {
    // A turn still on offer counts as a possible move, which keeps `clearBoard` from ending the
    // game.
    if (rotatePending_ && respectRotate)
        return true;
    const TouchBoard* tray = GameLayerData::getIntance()->getTouchBoard();
    return tray && std::ranges::any_of(tray->getNextCellsVec(), [this](Cell* piece) {
               return piece->getType() != Cell::kEmpty && checkPlaceCell(piece);
           });
}

void GameBoard::updatePlaceCell() {
    // Each report of a drag is used up by one frame; without a new one the preview stays as it is.
    Cell* piece = std::exchange(draggedCell_, nullptr);
    if (!piece)
        return;
    const Vec2 middle = toLocal(piece->worldPosition());
    if (!Rect({0, 0}, size()).contains(middle)) {
        // The column alone marks that there is no drop. `addCell` tests just that, so the old row
        // may remain.
        dropCol_ = kNoDrop;
        return cleanShadowCell(true);
    }

    // Cutting toward zero lets a piece hang up to a cell over the left and the bottom edge.
    const Vec2 corner = (middle + piece->origin()) / kSquarePitch;
    // The corner is the middle of the piece's bottom left square, in cells: 3.7 gives 3, and -0.6
    // gives 0, but -1.2 gives -1, which is off the board.
    const int row = static_cast<int>(corner.y);
    const int col = static_cast<int>(corner.x);
    // A piece that is pushed over an edge keeps its last preview.
    if ((row == dropRow_ && col == dropCol_) || !BoardMasks::isInside(*piece, row, col))
        return;

    // The old lights must go out first, as `checkFillsLight` only adds to the list.
    cleanShadowCell(true);
    dropRow_ = row;
    dropCol_ = masks_.fits(*piece, row, col) ? col : kNoDrop;
    if (dropCol_ != kNoDrop) {
        // The copy comes before the lights, because `checkFillsLight` reads the shape from
        // `shadowCell_`.
        showCopy(shadowCell_, *piece, row, col);
        checkFillsLight();
    }
}

// A release forgets the drop cell, whether the piece lands or goes back: the next piece may be dragged
// straight onto the same cell, and must be shown and placed there.
bool GameBoard::addCell(Cell* cell) {
    const Pos drop{std::exchange(dropRow_, kNoDrop), std::exchange(dropCol_, kNoDrop)};
    if (drop.col == kNoDrop || !shadowCell_->isVisible())
        return false;
    // Until the tutorial is done, only the gap of the current step is accepted; any other place
    // sends the piece back.
    if (!GameData::getInstance()->getIsToturialGuided()) {
        const Pos gap = tutorialStep(GameLayerData::getIntance()->getTutorialStep()).gap;
        if (drop.row != gap.row || drop.col != gap.col)
            return false;
    }

    rotateUsedInMove_ = cell->isTurned();
    // Must be set before `adoptSquares`, which starts the squares from here. The praise and the
    // points also appear around this spot.
    lastPlacePos_ = toLocal(cell->worldPosition());
    AssetsMgr::getInstance()->playEffect(Sound::Place);
    adoptSquares(cell, drop);
    // Starts the score of this move afresh; `scoreLines` adds to it. Four squares and two lines
    // make 40 + 300 = 340.
    moveScore_ = kPointsPerSquare * cell->getGirdCount();
    clearing_ = true;
    // The cells are filled already, so only the clearing waits. Leaving the scene stops this
    // action, and the clear with it.
    run(sequence(wait(kSettleTime), call([this] { clearBoard(); })));
    return true;
}

void GameBoard::adoptSquares(Cell* cell, Pos drop) {
    for (const auto& [pieceRow, pieceCol, grid] : cell->squares()) {
        const int row = drop.row + pieceRow;
        const int col = drop.col + pieceCol;
        addBoardGrids(grid, col, row);
        // A square's position is relative to its piece. Adding the piece's place keeps the square
        // where the player let go of it, and the slide starts there.
        gridLayer_->add(grid, lastPlacePos_ + grid->position(), zOrderOfRow(pieceRow));
        grid->setIsHighLight(false);
        grid->setOpacity(255);
        // Has to precede `run`, or it would cancel the slide as well.
        grid->stopAllActions();
        grid->run(sequence(moveTo(kSettleTime, getPositionByRowCol(row, col)), scaleTo(kSettleTime, 1)));
    }
    cell->clearPos();
}
