// How the slots are filled: at the start of a game, when they have run empty, and by the refresh power.
#include "game/tray/TouchBoard.h"

#include "activity/ActivityGameData.h"
#include "app/Notifications.h"
#include "app/ZOrder.h"
#include "challenge/DailyChallengeMgr.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/Numbers.h"
#include "game/GameLayerData.h"
#include "game/board/GameBoard.h"
#include "game/board/Tutorial.h"
#include "game/pieces/CellInfo.h"
#include "game/pieces/CellTypeMgr.h"
#include "game/pieces/Fling.h"
#include "game/pieces/Grid.h"
#include "game/tray/CellMoveAction.h"
#include "myad/AdsDelegate.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr float kDealTime = 0.3f;
constexpr char kDealingTimer[] = "dealing";
constexpr char kInputLockTimer[] = "SetPowerOprateState";
constexpr char kRestoredTimer[] = "restored";
constexpr char kRefreshTimer[] = "refresh";
constexpr float kRefreshPause = 0.6f;

// The points made before the first revive and since.
struct Progress {
    int before = 0;
    int later = 0;
    int revivesUsed = 0;
};

int drawKind(CellTypeMgr& generator, bool triesOverrides, Progress progress) {
    const auto [before, later, revivesUsed] = progress;
    if (triesOverrides) {
        const int revivesLeft = clampToInt(std::int64_t{CellTypeMgr::kRevivesPerGame} - revivesUsed);
        if (const auto kinds = generator.getForceRandomIds(before, later, revivesLeft); !kinds.empty())
            return pickKind(kinds);
    }
    return pickKind(generator.getCanRandomIds(saturatingAdd(before, later)));
}

} // namespace

void TouchBoard::gameStart() {
    reset();
    if (!data_.getIsToturialGuided())
        return createNextCellsByTutorial();

    switch (gameMode_) {
    case eGameMode::Classic: restoreClassic(); break;
    case eGameMode::Challenge: restoreChallenge(); break;
    case eGameMode::Events: restoreEvents(); break;
    }
    if (isEmpty())
        return dealInPlace();
    resumeTurning();
    after(0.1f, kRestoredTimer, [this] {
        // The power buttons of a screen that is being built come after the tray's start, and hear of the
        // rotate mode now.
        if (rotateMode_)
            notifications().post(notice::startRotateCell);
        delayRefreshCells();
    });
}

// A game closed in rotate mode may go on only with a turn. The close does not end it: while a rotate power is
// left, the mode comes on again, and the player turns the piece and pays as before.
void TouchBoard::resumeTurning() {
    if (!board() || data_.getRotateNum() < 1 || board()->testHasLoactionToPlayCells(false))
        return;
    if (std::ranges::any_of(pieces_,
                            [](const Cell* piece) { return piece->isVisible() && fitsTurned(*piece); }))
        notifications().post(notice::startRotateCell);
}

bool TouchBoard::fitsTurned(const Cell& piece) {
    const Ref<Cell> probe = makeRef<Cell>();
    for (int turn = 0; turn < CellInfo::kTurns; ++turn) {
        probe->initData(piece.getType(), false, 0, turn);
        if (board()->checkPlaceCell(probe))
            return true;
    }
    return false;
}

// Nothing that the last game left unfinished may reach into this one.
void TouchBoard::reset() {
    unschedule(kRefreshTimer);
    refreshing_ = false;
    if (bomb_)
        notifications().post(notice::powerBombClose);
    releaseInputLock();
    clearTutorialHand();
    selected_ = hinted_ = nullptr;
    moving_ = lifting_ = lifted_ = false;
    for (Cell* piece : pieces_)
        piece->discard();
    if (board())
        board()->clearFillTip();
}

bool TouchBoard::isEmpty() const {
    return std::ranges::none_of(pieces_, &Cell::isVisible);
}

void TouchBoard::rest(Cell* piece) {
    piece->setPosition(slots_[piece->tag()].position);
    piece->setScale(kTrayScale);
}

void TouchBoard::delayRefreshCells() {
    notifications().post(notice::refreshCell);
}

void TouchBoard::restoreClassic() {
    const auto* registry = GameLayerData::getIntance();
    if (data_.getIsGameOver() || !registry->hasGameSaveStatus())
        return;
    for (Cell* piece : pieces_) {
        const GameLayerData::TrayEntry& saved = registry->trayEntries()[piece->tag()];
        if (saved.kind < 0 || saved.color < 1)
            continue;
        piece->initCell(saved.kind, false, static_cast<std::uint8_t>(saved.powerMask), saved.rotation);
        // Its turn has been paid for.
        piece->setpreType(piece->getOldType());
        rest(piece);
    }
}

void TouchBoard::restoreChallenge() {
    const ChallengeInfo* saved =
        DailyChallengeMgr::getInstance()->getGameChallengeInfo(data_.getChallengeKey());
    for (Cell* piece : pieces_) {
        if (saved && piece->tag() < std::ssize(saved->tray) && saved->tray[piece->tag()] >= 0) {
            piece->initCell(saved->tray[piece->tag()], false, 0, Cell::kOwnRotation);
            rest(piece);
        }
    }
}

void TouchBoard::restoreEvents() {
    auto* level = ActivityGameData::getInstance();
    for (Cell* piece : pieces_) {
        if (const int kind = level->getTouchCacheType(piece->tag()); kind >= 0) {
            piece->setEventsTargetId(level->getTouchCahceTarget(piece->tag()));
            piece->initCell(kind, false, 0, Cell::kOwnRotation);
            rest(piece);
        }
    }
}

void TouchBoard::dealInPlace() {
    for (Cell* piece : pieces_) {
        drawPiece(piece, false);
        piece->initView();
        rest(piece);
    }
}

void TouchBoard::createNextCellsByTutorial() {
    Cell* piece = pieces_[kMiddleSlot];
    piece->initCell(tutorialStep(GameLayerData::getIntance()->getTutorialStep()).kind, false, 0,
                    Cell::kOwnRotation);
    rest(piece);
    showHandAfter(1.5f);
}

// The revive counts are the classic game's. A challenge and an event level, which have no revive, go by the
// points of their own game, whatever the classic game that waits has reached.
int TouchBoard::getNextCellKind() {
    switch (gameMode_) {
    case eGameMode::Challenge: {
        const bool videoReady = CAdsDelegate::getInstance()->isRewardedAdLoaded();
        generator_.setAdsLoadState(videoReady);
        return drawKind(generator_, videoReady, {.before = data_.getCurScoreNum()});
    }
    case eGameMode::Events: {
        auto* level = ActivityGameData::getInstance();
        if (const int fixed = level->getTouchBlock(); fixed >= 0)
            return fixed;
        return drawKind(generator_, true, {.before = level->getTargetCache(ActivityGameData::kScoreCode)});
    }
    case eGameMode::Classic: break;
    }
    return drawKind(
        generator_, false,
        {data_.getReviveBeforeScore(), data_.getReviveLaterAddScore(), data_.getUseReviveTimes()});
}

void TouchBoard::drawPiece(Cell* piece, bool ensureFit) {
    const int kind = getNextCellKind();
    if (gameMode_ == eGameMode::Events) {
        auto* level = ActivityGameData::getInstance();
        piece->setEventsTargetId(level->getTouchTarget());
        if (piece->getEventsTargetId() >= 1)
            level->addTouchTarget(piece->getEventsTargetId());
    }
    fillPiece(piece, kind, ensureFit);
}

void TouchBoard::fillPiece(Cell* piece, int kind, bool ensureFit) {
    const bool starAllowed = gameMode_ != eGameMode::Events;
    piece->initData(kind, starAllowed, 0, Cell::kOwnRotation);
    if (ensureFit && !board()->checkPlaceCell(piece))
        piece->initData(generator_.getRandomRefreshId(), starAllowed, 0, Cell::kOwnRotation);
    saveEventPiece(*piece);
}

void TouchBoard::saveEventPiece(const Cell& piece) const {
    if (gameMode_ == eGameMode::Events)
        ActivityGameData::getInstance()->setTouchCache(
            piece.tag(), piece.getOldType(), piece.getType() == Cell::kEmpty ? 0 : piece.getEventsTargetId());
}

// What a power has done to the tray has been paid for, so it is saved without waiting for the next move.
void TouchBoard::saveAfterPower() const {
    if (gameMode_ == eGameMode::Events)
        ActivityGameData::getInstance()->gameSave();
    else
        GameLayerData::getIntance()->saveGameInfo();
}

void TouchBoard::createNextCells(bool ensureFit) {
    // What a refresh has dealt comes in its own time.
    if (!isEmpty() || refreshing_ || !board())
        return;
    dealNextCells(ensureFit);
    flyIn();
}

void TouchBoard::dealNextCells(bool ensureFit) {
    for (Cell* piece : pieces_)
        drawPiece(piece, ensureFit);

    // The single square fits wherever anything does, so there is no third try. An event level keeps its other
    // two pieces, which may come from its fixed sequence.
    if (!board()->testHasLoactionToPlayCells(false)) {
        fillPiece(pieces_[0], CellInfo::kSingleSquare, false);
        for (int slot = 1; slot < kSlotCount && gameMode_ != eGameMode::Events; ++slot)
            drawPiece(pieces_[slot], ensureFit);
    }
    for (Cell* piece : pieces_)
        piece->initView();
}

void TouchBoard::flyIn() {
    // A refresh can empty the tray while a piece is on its way back from a drop that missed. The deal stops
    // that flight, whose end would have let the tray take a touch again.
    moving_ = lifting_ = false;
    run(sequence(wait(kDealTime / 2), call([] { AssetsMgr::getInstance()->playEffect(Sound::Deal); })));
    for (Cell* piece : pieces_) {
        piece->setVisible(true);
        piece->stopAllActions();
        rest(piece);
        piece->setX(piece->x() + width());
        piece->run(easeOut(0.3f, moveTo(kDealTime, slots_[piece->tag()].position)));
        piece->setWaitRotate(rotateMode_);
    }
    after(kDealTime, kInputLockTimer, releaseInputLock);
    dealing_ = true;
    after(kDealTime, kDealingTimer, [this] { moveEnd_callBack(); });
    notifications().post(notice::refreshCell);
    notifications().post(notice::stopRotateCell);
}

void TouchBoard::onRefreshNextCells() {
    // A deal that is still flying in would open the lock over the emptied tray.
    unschedule(kInputLockTimer);
    data_.setCanOprate(false);
    data_.setPowerOprateState(true);
    playDropCellsAnim();
}

void TouchBoard::playDropCellsAnim() {
    for (Cell* piece : pieces_) {
        if (!piece->isVisible())
            continue;
        for (const Pos& square : piece->squares())
            clearGrid(square.grid, square.col);
        piece->clearPos();
        piece->setVisible(false);
    }
    // The new pieces are dealt and saved with the payment, and come in once the old ones have flown.
    dealNextCells(true);
    for (Cell* piece : pieces_)
        piece->setVisible(false);
    refreshing_ = true;
    saveAfterPower();
    after(kRefreshPause, kRefreshTimer, [this] {
        refreshing_ = false;
        flyIn();
    });
    AssetsMgr::getInstance()->playEffect(Sound::Clear);
}

void TouchBoard::clearGrid(Grid* square, int direction) {
    moveKeepingPlace(square, stage().scene(), zorder::flight);
    square->setScale(kTrayScale);
    fling(square, direction, Grid::kSide / 2, Grid::kSide);
}
