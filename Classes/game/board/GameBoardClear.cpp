// The clear pass that follows every placed piece.
#include "game/board/GameBoard.h"

#include "activity/ActivityGameData.h"
#include "activity/play/ActivityAnimation.h"
#include "app/Notifications.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/Numbers.h"
#include "game/GameLayer.h"
#include "game/GameLayerData.h"
#include "game/board/QxInt.h"
#include "game/pieces/Fling.h"
#include "game/pieces/Grid.h"
#include "game/tray/TouchBoard.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kFractionPerBlock = 0.0123f;

} // namespace

void GameBoard::clearBoard() {
    auto* data = GameData::getInstance();
    auto* registry = GameLayerData::getIntance();
    clearing_ = true;
    ActivityAnimation::getInstance()->resetStagger();
    fillLightGrids_.clear();

    const int lines = clearFullLines();
    if (GameLayer* screen = registry->getGameLayer())
        screen->reqFullAd(freeFraction());
    notifications().post(notice::startCollectStar);
    notifications().post(notice::refreshCell);

    const bool inTutorial = !data->getIsToturialGuided();
    if (inTutorial && !finishTutorialStep(lines))
        return;
    scoreLines(lines, !inTutorial);
    if (!inTutorial)
        bookMoveScore();

    if (TouchBoard* tray = registry->getTouchBoard())
        tray->createNextCells(false);
    registry->saveGameInfo();
    bookPlayTime();
    if (std::exchange(rotateUsedInMove_, false))
        notifications().post(notice::useRotateFinish);
    clearing_ = false;

    if (isEventLevel())
        saveEventLevel(moveScore_);
    if (!testHasLoactionToPlayCells(true) ||
        (gameMode_ == eGameMode::Challenge && data->getChallengeFinish()))
        endGame();
}

// All the lines are listed before any is cleared, so that crossing ones count together. What a full row
// touches is left to the rows.
int GameBoard::clearFullLines() {
    const int lines = masks_.fullLineCount();
    std::vector<Pos> inRows;
    std::vector<Pos> inCols;
    for (int row = 0; row < kBoardSide; ++row)
        for (int col = 0; col < kBoardSide && masks_.isRowFull(row); ++col)
            inRows.push_back({row, col, grids_[row][col]});
    for (int col = 0; col < kBoardSide; ++col)
        for (int row = 0; row < kBoardSide && masks_.isColFull(col); ++row)
            if (std::ranges::count(inRows, grids_[row][col], &Pos::grid) == 0)
                inCols.push_back({row, col, grids_[row][col]});

    for (const Pos& square : inRows)
        clearLineSquare(square.grid, square.col);
    for (const Pos& square : inCols)
        clearLineSquare(square.grid, square.row);
    return lines;
}

void GameBoard::clearLineSquare(Grid* square, int place) {
    if (place == 0)
        hitMilkBoxes_.clear();
    if (!clearGridLock(square, place))
        clearGrid(square, place < kBoardSide / 2 ? -1 : 1);
}

void GameBoard::clearGrid(Grid* square, int direction) {
    if (clearEventSquare(square, true))
        return;
    setCell(square->getRow(), square->getCol(), nullptr);
    flingOff(square, direction, true);
}

void GameBoard::flingOff(Grid* square, int direction, bool collectsStar) {
    moveKeepingPlace(square, GameLayerData::getIntance()->effectLayer(), kFlightZOrder);
    fling(square, direction, 2 * Grid::kSide, 3 * Grid::kSide);
    takeStar(square, collectsStar);
}

void GameBoard::takeStar(Grid* square, bool collect) {
    if (square->getPower() == 1 && collect)
        notifications().post(notice::addCollectStar, square->getPowerNode());
    square->setPower(0);
}

float GameBoard::freeFraction() const {
    float fraction = 1;
    for (const auto& row : grids_)
        for (const Grid* grid : row)
            if (grid)
                fraction -= kFractionPerBlock;
    return fraction;
}

void GameBoard::scoreLines(int lines, bool withLabel) {
    if (lines < 1)
        return;
    AssetsMgr::getInstance()->playEffect(Sound::Clear);
    if (isEventLevel() && !ActivityGameData::getInstance()->isScore())
        return;
    moveScore_ += pointsForLines(lines);
    showGoodEffect(lines);
    if (withLabel)
        showScoreAddEffect(pointsForLines(lines), lines);
    praisePos_ = {0, 0};
}

// The classic game's deals go by the points before and since its first revive. A challenge and an event
// level have no revive, and leave both counts to the classic game that may be waiting. An event level posts
// its points with its own save.
void GameBoard::bookMoveScore() {
    if (gameMode_ == eGameMode::Classic) {
        auto* data = GameData::getInstance();
        if (data->getUseReviveTimes() < 1)
            data->setReviveBeforeScore(saturatingAdd(data->getCurScoreNum(), moveScore_));
        else
            data->addReviveLaterAddScore(moveScore_);
    }
    if (!isEventLevel())
        postScore(moveScore_);
}

void GameBoard::postScore(int points) {
    QxInt payload(points);
    notifications().post(notice::score, &payload);
}

void GameBoard::bookPlayTime() {
    auto* registry = GameLayerData::getIntance();
    const std::time_t now = Clock::now();
    // A last move ahead of now was made under a clock that has since gone back: none of it is known.
    const std::time_t played = std::max<std::time_t>(now - registry->getHistoryTime(), 0);
    GameData::getInstance()->addCurGameUsedTime(clampToInt(played));
    registry->setHistoryTime(now);
}

void GameBoard::saveEventLevel(int points) {
    auto* level = ActivityGameData::getInstance();
    updateEventsCache(points);
    if (level->isScore())
        postScore(points);
    if (!isEventLevelWon())
        level->gameSave();
}

// A won event level is ended by its top bar, when the last item has arrived there.
void GameBoard::endGame() {
    if (isEventLevelWon())
        return;
    if (isEventLevel())
        ActivityGameData::getInstance()->gameFail();
    notifications().post(notice::over);
}
