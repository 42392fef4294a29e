// The board at the start of a game: the tutorial's steps, a saved classic game, a challenge, an event level.
#include "game/board/GameBoard.h"

#include "activity/ActivityGameData.h"
#include "app/Notifications.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "framework/helper/AssetsMgr.h"
#include "game/GameLayerData.h"
#include "game/PlayTime.h"
#include "game/board/Tutorial.h"
#include "game/pieces/GridPool.h"
#include "game/pieces/MilkBoxGrid.h"
#include "game/tray/TouchBoard.h"
#include "myad/PlatformDelegate.h"

using namespace engine;
using namespace engine::act;

namespace {

// This path and the name below belong to the outline of a tutorial gap. Outlines are kept in no
// list, and removeTutorialHints finds them by that name.
constexpr char kGapPicture[] = "img/game/block/block_gap.png";
constexpr char kGapOutline[] = "gap";
constexpr char kNextStepTimer[] = "next_tutorial_step";
// The items "under" the cells are bubbles, and drawn over the blocks in them.
constexpr int kUnderItemLift = 20;

void sendNetworkEvent(const std::string& prefix) {
    sendEvent(prefix + (CPlatformDelegate::getInstance()->isNetworkConnected() ? "_online" : "_offline"));
}

// The game that was left on this day, or else the day's prepared board, which starts a new one.
const ChallengeInfo* challengeToPlay() {
    // A saved game counts only if both its board and its tray hold something. Otherwise the start
    // is reported and the prepared board is returned, which may be null; initViewByChallenge tests
    // for that.
    auto* challenges = DailyChallengeMgr::getInstance();
    const std::string key = GameData::getInstance()->getChallengeKey();
    const ChallengeInfo* saved = challenges->getGameChallengeInfo(key);
    if (saved && !saved->board.empty() && !saved->tray.empty())
        return saved;
    sendEvent("challenge_start");
    sendNetworkEvent("challenge");
    challenges->doChallengeEvent("challenge_start", key);
    return challenges->getChallengeInfo(key);
}

} // namespace

void GameBoard::gameStart() {
    // Whatever the last game left goes first, since the code that lays boards expects empty cells.
    // Until the tutorial is done it takes the place of every mode.
    emptyBoard();
    if (!GameData::getInstance()->getIsToturialGuided())
        return createBoardInTutorial();
    switch (gameMode_) {
    case eGameMode::Classic: return initViewByClassic();
    case eGameMode::Challenge: return initViewByChallenge();
    case eGameMode::Events: return initViewByEvents();
    }
}

void GameBoard::emptyBoard() {
    stopAllActions();
    // Without this, a tutorial step still waiting on its timer would be laid over the new board.
    unschedule(kNextStepTimer);
    stopGreying();
    cleanShadowCell(true);
    removeTutorialHints();
    bombGrids_.clear();
    draggedCell_ = nullptr;
    dropRow_ = dropCol_ = kNoDrop;
    clearing_ = rotateUsedInMove_ = false;

    // Each cell is set to null before its square is taken out. A box stands in several cells, and
    // the parent test lets it be removed from the scene just once.
    for (Layer* layer : {&grids_, &underGrids_})
        for (auto& row : *layer)
            for (Grid*& cell : row)
                if (Grid* grid = std::exchange(cell, nullptr); grid && grid->parent())
                    grid->removeFromParentAndCleanup();
    masks_ = {};
}

// Mind the order of the arguments: row and column here, column and row in addBoardGrids. The
// parent decides the layer, and the row decides what is drawn over what.
void GameBoard::layGrid(Grid* grid, int row, int col, Node* parent) {
    parent->add(grid, getPositionByRowCol(row, col), zOrderOfRow(row));
    addBoardGrids(grid, col, row);
}

void GameBoard::createBoardInTutorial() {
    const int number = GameLayerData::getIntance()->getTutorialStep();
    if (number == 0)
        sendEvent("first_guide_start");

    // The hints go here as well as in finishTutorialStep, so that laying a step never leaves two
    // sets of them.
    removeTutorialHints();
    const TutorialStep step = tutorialStep(number);
    for (int row = 0; row < kBoardSide; ++row) {
        for (int col = 0; col < kBoardSide; ++col) {
            // In step 0 the gap is row 4, columns 4 and 5, and fillsCols is set: both columns get
            // a block in each row but row 4, and the two gap cells get a hint.
            if (step.hasBlock(row, col)) {
                layGrid(Cell::createGird(), row, col, this);
            } else if (step.isGap(row, col)) {
                // A hint goes into tutorialHintGrids_ and not through layGrid, so its cell still
                // counts as empty and the piece can be dropped there.
                Grid* hint =
                    tutorialHintGrids_.emplace_back(add(Cell::createGird(), getPositionByRowCol(row, col)));
                add(Sprite::create(kGapPicture), hint->position())->setName(kGapOutline);
                hint->setOpacity(Grid::kDimmedOpacity);
                // One breath takes a second, down to an opacity of 20 and back to the dimmed value
                // it started from.
                hint->run(forever(sequence(fadeTo(0.5f, 20), fadeTo(0.5f, Grid::kDimmedOpacity))));
            }
        }
    }
}

void GameBoard::removeTutorialHints() {
    // The list is emptied before the squares are removed. The outlines share one name and find
    // yields one at a time, so the loop runs until none is left.
    for (Grid* hint : std::exchange(tutorialHintGrids_, {}))
        hint->removeFromParentAndCleanup();
    while (Node* outline = find(kGapOutline))
        outline->removeFromParent();
}

void GameBoard::createNextTutorialStep() {
    // Board and tray are set up for the same step, because finishTutorialStep has already moved
    // the step on when the timer calls this.
    createBoardInTutorial();
    if (TouchBoard* tray = GameLayerData::getIntance()->getTouchBoard())
        tray->createNextCellsByTutorial();
}

// Returns true when that was the last step and the tutorial is over; otherwise the next step is on
// its way. Steps count from 0 but are reported from 1, so step 0 sends "first_guide_finish_1".
bool GameBoard::finishTutorialStep(int lines) {
    removeTutorialHints();
    auto* registry = GameLayerData::getIntance();
    const int step = registry->getTutorialStep();
    if (step <= kLastTutorialStep)
        sendEvent(format("first_guide_finish_%d", step + 1));

    if (step >= kLastTutorialStep) {
        GameData::getInstance()->setIsToturialGuided(true);
        notifications().post(notice::toturialFinish);
        sendEvent("game_course_finish");
        return true;
    }

    // The number is stored before the timer is set, since createBoardInTutorial reads it from the
    // registry a second later. The timer has a name so that emptyBoard can cancel it.
    registry->setTutorialStep(step + 1);
    if (TouchBoard* tray = registry->getTouchBoard())
        tray->clearTutorialHand();
    after(1, kNextStepTimer, [this] { createNextTutorialStep(); });
    if (lines >= 1) {
        AssetsMgr::getInstance()->playEffect(Sound::Clear);
        showGoodEffect(lines);
    }
    return false;
}

void GameBoard::initViewByClassic() {
    sendNetworkEvent("game_play");
    auto* data = GameData::getInstance();
    const auto* registry = GameLayerData::getIntance();
    // With no saved game, or one that is over, the board stays empty. The time played in the last
    // game is reported if it came to at least 1, then set back to 0.
    if (!registry->hasGameSaveStatus() || data->getIsGameOver()) {
        sendEvent("game_classic_start");
        if (data->getCurGameUsedTime() >= 1)
            sendDurationEvent(data->getCurGameUsedTime());
        return data->setCurGameUsedTime(0);
    }

    data->setCurScoreNum(registry->getSavedGameScore());
    // Cells are stored row by row, and 0 is an empty one. The ones digit is the type of the square
    // and the tens digit its lock: 23 becomes getGrid(3, 2).
    for (int cell = 0; cell < kBoardCells; ++cell)
        if (const int saved = registry->boardBytes()[cell]; saved >= 1)
            layGrid(GridPool::getInstance()->getGrid(saved % 10, saved / 10 % 10), cell / kBoardSide,
                    cell % kBoardSide, gridLayer_);
}

void GameBoard::initViewByChallenge() {
    const ChallengeInfo* challenge = challengeToPlay();
    if (!challenge)
        return;
    // A list shorter than the board leaves the remaining cells empty.
    for (int cell = 0; cell < kBoardCells && cell < std::ssize(challenge->board); ++cell) {
        if (const int value = challenge->board[cell]; value >= 1) {
            // The ones digit less one is the number of ice locks: 1 gives a plain block without a
            // lock, 3 gives two locks. The floor of 0 covers values that end in 0, such as 10.
            const int locks = std::max(value % 10 - 1, 0);
            layGrid(GridPool::getInstance()->getGrid(gridtype::plain, locktype::ice, locks),
                    cell / kBoardSide, cell % kBoardSide, gridLayer_);
        }
    }
}

void GameBoard::initViewByEvents() {
    // The order matters: going up from row 0 and column 0, a box is met at its bottom left cell
    // and has filled its other cells before the loop gets to them.
    for (int row = 0; row < kBoardSide; ++row)
        for (int col = 0; col < kBoardSide; ++col)
            layEventCell(row, col);
}

void GameBoard::layEventCell(int row, int col) {
    auto* level = ActivityGameData::getInstance();
    const auto isBox = [](int code) { return BlockCode::decode(code).gridType == gridtype::milkBox; };
    const int code = level->getBoardBlock(row, col, ActivityGameData::kBlockLayer);
    // A box's own cell gets no item from the under layer, as this returns before that layer is
    // read.
    if (isBox(code))
        return layMilkBox(row, col);
    // The top right cell of a box holds its hits instead of a block.
    if (code >= 1 && isBox(level->getBoardBlock(row - 1, col - 1, ActivityGameData::kBlockLayer)))
        return;

    auto* pool = GridPool::getInstance();
    // The cell may already belong to a box laid from a neighbour, and that box must not be
    // overwritten.
    if (code >= 1 && !grids_[row][col])
        layGrid(pool->getGrid(code, 0), row, col, gridLayer_);
    if (const int item = level->getBoardBlock(row, col, ActivityGameData::kUnderLayer); item >= 1)
        underGrids_[row][col] = gridLayer_->add(pool->getGrid(item, 0), getPositionByRowCol(row, col),
                                                zOrderOfRow(row) + kUnderItemLift);
}

void GameBoard::layMilkBox(int row, int col) {
    // A box needs two rows and two columns. Testing the lower two cells is enough, because a box
    // that already covers one of the upper two from a neighbouring column also covers the one
    // below it.
    if (!isOnBoard(row + 1, col + 1) || grids_[row][col] || grids_[row][col + 1])
        return;
    // The hits are read from the top right cell: for a box at row 2, column 3 that is row 3,
    // column 4. With no hits left, no box is laid.
    const int hits = ActivityGameData::getInstance()->getBigBlockHp(row + 1, col + 1);
    if (hits >= 1)
        setMilkBoxCells(
            row, col,
            add(MilkBoxGrid::create(row, col, hits), getPostionWith_Row2_Col2(row, col), zOrderOfRow(row)));
}
