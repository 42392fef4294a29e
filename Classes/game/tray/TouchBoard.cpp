// The tray's slots, what a finger does with a piece, and standing by for the rotate power and the bomb.
#include "game/tray/TouchBoard.h"

#include "activity/ActivityCellTypeMgr.h"
#include "app/Notifications.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "framework/helper/AssetsMgr.h"
#include "game/GameLayerData.h"
#include "game/board/GameBoard.h"
#include "game/pieces/ChallengeCellTypeMgr.h"
#include "game/powers/BombPower.h"
#include "game/tray/CellMoveAction.h"

using namespace engine;

namespace {

constexpr Size kTraySize{686, 196};
// The gap between the finger and the piece, which keeps the hand from hiding it.
constexpr float kLiftGap = 160;
// A piece at home has order 0, which sendBack restores.
constexpr int kHeldZOrder = 2;

// In rotate mode a touch is a tap until it has lasted or moved this much.
constexpr float kLongPressTime = 0.5f;
constexpr float kTapSlack = 10;
constexpr char kLongPressTimer[] = "long_press";

CellTypeMgr& generatorOf(eGameMode mode) {
    switch (mode) {
    case eGameMode::Events: return *ActivityCellTypeMgr::getInstance();
    case eGameMode::Challenge: return *ChallengeCellTypeMgr::getInstance();
    default: return *CellTypeMgr::getInstance();
    }
}

} // namespace

// The generator is chosen by gameMode_, which must therefore stay declared before generator_.
TouchBoard::TouchBoard()
    : gameMode_(GameData::getInstance()->getGameMode()), data_(*GameData::getInstance()),
      generator_(generatorOf(gameMode_)) {}

TouchBoard* TouchBoard::create(Size) {
    return engine::create<TouchBoard>();
}

bool TouchBoard::init() {
    initListener();
    // Sets the size from which initView lays out the slots, so it has to come first.
    initData();
    initView();
    waitTimeOut();
    return true;
}

void TouchBoard::initListener() {
    TouchListener* listener = addTouchListener();
    listener->swallows = true;
    listener->began = [this](Touch& touch) { return onTouchBegan(touch); };
    listener->moved = [this](Touch& touch) { onTouchMoved(touch); };
    // A cancelled touch ends like any other, so a held piece is still placed or sent home.
    listener->ended = listener->cancelled = [this](Touch&) { onTouchEnded(); };
}

void TouchBoard::initData() {
    setSize(kTraySize);
    setAnchor(kMiddle);
    backAction_ = makeRef<CellBackAction>([this](Cell* piece) { selMoveEnd_callBack(piece); });
    upAction_ = makeRef<CellUpAction>([this](Cell*) {
        lifting_ = false;
        // The finger may have gone on in the meantime.
        updateUpCellPosition();
    });

    observe(notice::refreshCell, &TouchBoard::refreshCellsPlaceStatus);
    observe(notice::toturialFinish, &TouchBoard::onToturialFinishNotified);
    observe(notice::cellJumpFinish, &TouchBoard::onCellJumpFinishNotified);
    observe(notice::startRotateCell, &TouchBoard::onStartRotateCellNotified);
    observe(notice::stopRotateCell, &TouchBoard::onStopRotateCellNotified);
    observe(notice::refreshCells, &TouchBoard::onRefreshNextCells);
    observe(notice::powerBombUsing, &TouchBoard::onBombPowerUsing);
    observe(notice::powerBombClose, &TouchBoard::onBombPowerClose);
    observe(notice::touchBegin, &TouchBoard::onGlobalTouchBegin);
    observe(notice::startOutTimer, &TouchBoard::onGlobalTouchEnd);
    observe(notice::bombTouchMove, &TouchBoard::onBombTouchMovedNotified);
    observe(notice::bombTouchEnd, &TouchBoard::onBombTouchEndNotified);
}

void TouchBoard::initView() {
    add(Sprite::create("img/game/bottom_down.png"), size().middle());
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The middles lie at 0.18, 0.50 and 0.82 of the width, and the bands end at 0.34, 0.66 and
        // 0.98. With a width of 686 the first slot is centred near 123 and its band ends near 233.
        const float x = width() * (0.18f + 0.32f * static_cast<float>(slot));
        slots_[slot] = {x + 0.16f * width(), {x, height() / 2}};
        pieces_[slot] = add(Cell::create(), slots_[slot].position);
        // sendBack finds the way home by this tag.
        pieces_[slot]->setTag(slot);
    }
}

void TouchBoard::onExit() {
    stopAllActions();
    unscheduleAll();
    stopObservingAll();
    // If another tray has registered by now, its entry and its input lock are left alone.
    if (auto* registry = GameLayerData::getIntance(); registry->getTouchBoard() == this) {
        registry->setTouchBoard(nullptr);
        releaseInputLock();
    }
    Node::onExit();
}

// A refresh or a bomb holds these while it plays, and may be cut short by a new game or another screen.
void TouchBoard::releaseInputLock() {
    GameData::getInstance()->setCanOprate(true);
    GameData::getInstance()->setPowerOprateState(false);
}

// Looked up at each use and not kept; it can be null, which refreshCellsPlaceStatus tests for.
GameBoard* TouchBoard::board() {
    return GameLayerData::getIntance()->getGameBoard();
}

// After a drop that missed, moving_ stays set until the piece is home, so no new touch is taken
// during that flight.
bool TouchBoard::isReady() const {
    return !data_.getIsGameOver() && !dealing_ && !selected_ && !moving_;
}

// A piece 200 high is held with its middle 260 above the finger, which leaves 160 free below its
// lower edge.
Vec2 TouchBoard::liftOffset(const Cell& piece) {
    return {0, piece.boxHeight() / 2 + kLiftGap};
}

bool TouchBoard::onTouchBegan(Touch& touch) {
    if (!isReady() || !containsWorldPoint(touch.location))
        return false;
    // Must be set before the lift, which takes its destination from it.
    touchPoint_ = toLocal(touch.location);
    onGlobalTouchBegin();
    removeTutoriallHand();
    setSelectCell(touchPoint_);
    if (rotateMode_)
        after(kLongPressTime, kLongPressTimer, [this] { onLongTouched(); });
    else
        playUpCellAnim();
    // The touch is taken even when it selects no piece; the later handlers test selected_
    // themselves.
    return true;
}

// Takes the first slot whose right edge lies beyond the point, which relies on the edges rising
// from slot to slot. A point past the last edge selects nothing.
void TouchBoard::setSelectCell(Vec2 point) {
    const auto slot =
        std::ranges::find_if(slots_, [=](const PosInfo& info) { return point.x < info.boundaryX; });
    if (slot == slots_.end())
        return;
    Cell* piece = pieces_[slot - slots_.begin()];
    // A used slot still has its piece node, but hidden, so visibility decides whether there is
    // something to pick up.
    selected_ = piece->isVisible() && !piece->getWaitRotateAnim() ? piece : nullptr;
    if (!selected_)
        return;
    piece->setZOrder(kHeldZOrder);
    if (rotateMode_) {
        piece->setWaitRotate(true);
        piece->stopRotateIconAnim();
    }
}

void TouchBoard::onLongTouched() {
    // A drag may have lifted the piece before the timer comes due.
    if (!lifted_)
        playUpCellAnim();
}

void TouchBoard::playUpCellAnim() {
    if (!selected_)
        return;
    // A piece that fits nowhere is let go instead of lifted. In rotate mode the refresh also
    // brings back the turn icon that setSelectCell stopped.
    if (!selected_->getIsPlaceaAvailable()) {
        selected_ = nullptr;
        return refreshCellRotateStatus();
    }
    upAction_->setDestination(touchPoint_ + liftOffset(*selected_));
    selected_->stopAllActions();
    selected_->run(upAction_);
    selected_->setIsInTouchStatus(true);
    moving_ = lifting_ = lifted_ = true;
}

void TouchBoard::updateUpCellPosition() {
    // The piece may have been let go by the time the lift calls back.
    if (selected_)
        selected_->setPosition(touchPoint_ + liftOffset(*selected_));
}

void TouchBoard::onTouchMoved(Touch& touch) {
    // In rotate mode a piece that fits nowhere cannot be dragged but stays selected, so lifting
    // the finger before the long press still turns it.
    if (!selected_ || !selected_->getIsPlaceaAvailable())
        return;
    touchPoint_ = toLocal(touch.location);
    if (!lifted_) {
        // In rotate mode a finger that has strayed by 8 is still tapping, and one that has strayed
        // by 10 drags. Outside it the piece was lifted at the start of the touch, unless the mode
        // ended since.
        if (!rotateMode_ || lengthOf(touch.location - touch.start) >= kTapSlack)
            playUpCellAnim();
    } else if (!lifting_) {
        // While the lift runs, only touchPoint_ follows the finger, so that the action and the
        // drag do not both set the position. The lift's callback then catches up.
        updateUpCellPosition();
        board()->tempoPlaceCell(selected_);
    }
}

void TouchBoard::onTouchEnded() {
    if (selected_) {
        board()->tempoPlaceCell(nullptr);
        // In rotate mode a piece that never left its slot was tapped, and turns; in every other
        // case it is dropped.
        if (!rotateMode_ || lifted_)
            placeCell();
        else
            turnSelected();
    }
    waitTimeOut();
    // The long press belongs to this touch alone, and a short tap ends before it is due.
    unschedule(kLongPressTimer);
}

void TouchBoard::turnSelected() {
    // With selected_ cleared and moving_ never set, another piece can be touched while this one
    // turns.
    Cell* piece = std::exchange(selected_, nullptr);
    piece->setWaitRotate(true);
    piece->playRotateCellAnim();
    AssetsMgr::getInstance()->playClickEffect();
}

void TouchBoard::placeCell() {
    Cell* piece = std::exchange(selected_, nullptr);
    lifted_ = false;
    if (!piece)
        return;
    const bool placed = board()->addCell(piece);
    board()->cleanShadowCell(!placed);
    // A placed piece frees the tray at once; one that missed keeps it busy until
    // selMoveEnd_callBack.
    moving_ = !placed;
    if (!placed)
        return sendBack(piece);
    // Hidden means used: the next deal waits until all three pieces are hidden.
    piece->setVisible(false);
    saveEventPiece(*piece);
}

void TouchBoard::sendBack(Cell* piece) {
    backAction_->setDestination(slots_[piece->tag()].position);
    // A quick release can come during the lift, which would go on pulling the piece toward the
    // finger.
    piece->stopAllActions();
    piece->run(backAction_);
    piece->setZOrder(0);
    piece->setIsInTouchStatus(false);
    AssetsMgr::getInstance()->playEffect(Sound::PieceBack);
    if (!data_.getIsToturialGuided())
        showHandAfter(0.5f);
}

void TouchBoard::selMoveEnd_callBack(Cell* piece) {
    moving_ = false;
    // Puts back the turn icon that was stopped when the piece was picked up.
    if (rotateMode_) {
        piece->setWaitRotate(true);
        piece->playRotateIconAnim();
    }
}

void TouchBoard::refreshCellsPlaceStatus() {
    // An empty piece, or any piece while there is no board, keeps the flag it had.
    for (Cell* piece : pieces_)
        if (piece->getType() != Cell::kEmpty && board())
            piece->setIsPlaceaAvailable(board()->checkPlaceCell(piece));
    refreshCellRotateStatus();
}

void TouchBoard::refreshCellRotateStatus() {
    for (Cell* piece : pieces_) {
        piece->setWaitRotate(rotateMode_);
        if (rotateMode_)
            piece->playRotateIconAnim();
    }
}

void TouchBoard::onStartRotateCellNotified() {
    // The start can be posted twice for one game, by resumeTurning and again by the timer of
    // gameStart; the second changes nothing.
    if (!std::exchange(rotateMode_, true))
        refreshCellRotateStatus();
}

// A piece that is left turned is paid for now, and not again when it is placed.
void TouchBoard::onStopRotateCellNotified() {
    // Every deal posts the stop, also when the mode is off, and then there is nothing to settle or
    // save.
    if (!std::exchange(rotateMode_, false))
        return;
    refreshCellRotateStatus();
    bool paid = false;
    for (Cell* piece : pieces_) {
        if (piece->isVisible() && piece->isTurned()) {
            paid = true;
            // Marks the turn as settled, as restoreClassic does for a saved piece.
            piece->setpreType(piece->getOldType());
            saveEventPiece(*piece);
            // Goes out once for each turned piece, so two pieces left turned post it twice.
            notifications().post(notice::useRotateFinish);
        }
    }
    // A deal ends rotate mode too, at a moment when an event level has not been told of the move yet.
    if (paid || gameMode_ != eGameMode::Events)
        saveAfterPower();
}

void TouchBoard::onBombPowerUsing() {
    // Removes a bomb that is still in the tray, so there is one at most.
    if (bomb_)
        std::exchange(bomb_, nullptr)->removeFromParent();
    // Hidden pieces keep their squares, by which onBombPowerClose knows which of them to show
    // again.
    for (Cell* piece : pieces_)
        piece->setVisible(false);
    bomb_ = add(BombPower::create(), slots_[kMiddleSlot].position);
    showHandForBomb();
}

void TouchBoard::onBombPowerClose() {
    clearTutorialHand();
    // A used piece has no squares and stays hidden; shown, it would count as unused and hold up
    // the next deal.
    for (Cell* piece : pieces_)
        piece->setVisible(!piece->squares().empty());
    // The pointer is cleared along with the node, since reset takes a bomb_ that is set for a bomb
    // still in use.
    if (bomb_)
        std::exchange(bomb_, nullptr)->removeFromParent();
}
