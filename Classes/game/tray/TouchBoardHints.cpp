// Help for a player who hesitates: the piece that jumps, and the hand that shows a drag.
#include "game/tray/TouchBoard.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/GameLayerData.h"
#include "game/board/GameBoard.h"
#include "game/board/Tutorial.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr float kIdleTime = 30;
constexpr float kHintInterval = 5;
constexpr float kBombHandDelay = 5;
constexpr int kHandZOrder = 101;
constexpr char kIdleTimer[] = "idle";
constexpr char kHintToggleTimer[] = "hint_toggle";
constexpr char kHandTimer[] = "hand";

} // namespace

// The countdown starts only when getIsToturialGuided() is true, and it runs once. A touch cancels
// it through showTimeOutFillTip(), so this has to be called again for another wait.
void TouchBoard::waitTimeOut() {
    if (data_.getIsToturialGuided())
        after(kIdleTime, kIdleTimer, [this] { onTimeOut(); });
}

// The hint then blinks: hinted_ serves as the on/off state, so it shows at 30 seconds, goes at 35
// and is back at 40. If the player may not operate at that moment, nothing is scheduled.
void TouchBoard::onTimeOut() {
    if (!data_.getCanOprate())
        return;
    showTimeOutFillTip(!hinted_);
    every(kHintInterval, kHintToggleTimer, [this](float) { onWaitStatusSwitch(); });
}

void TouchBoard::onWaitStatusSwitch() {
    if (!data_.getIsGameOver())
        showTimeOutFillTip(!hinted_);
}

void TouchBoard::onGlobalTouchBegin() {
    showTimeOutFillTip(false);
    unschedule(kHintToggleTimer);
}

// Any old hint is taken down first, whichever way the call goes, so two pieces never jump at once.
// If no piece fits, hinted_ stays null and the next toggle tries again.
void TouchBoard::showTimeOutFillTip(bool show) {
    unschedule(kIdleTimer);
    if (!GameLayerData::getIntance()->isInitLayersFinish())
        return;
    if (Cell* piece = std::exchange(hinted_, nullptr)) {
        piece->jump(false);
        piece->setHightLight(false);
    }
    board()->clearFillTip();
    if (!show || rotateMode_ || moving_)
        return;

    for (Cell* piece : pieces_) {
        if (piece->isVisible() && board()->showFillTip(piece)) {
            hinted_ = piece;
            piece->jump(true);
            return piece->setHightLight(true);
        }
    }
}

void TouchBoard::showHandAfter(float delay) {
    after(delay, kHandTimer, [this] { showTutorialHand(); });
}

void TouchBoard::showHandForBomb() {
    showHandAfter(kBombHandDelay);
}

// Once guided, the hand comes only for a bomb; before that, only while no piece is selected.
void TouchBoard::showTutorialHand() {
    const auto* registry = GameLayerData::getIntance();
    const bool needed = data_.getIsToturialGuided() ? bomb_ != nullptr : selected_ == nullptr;
    if (!needed || !registry->isInitLayersFinish())
        return;
    removeTutoriallHand();

    const Pos target = tutorialStep(registry->getTutorialStep()).handTarget;
    // A bomb ignores the tutorial step's target and is always shown going to cell (5, 5).
    const Vec2 onBoard = bomb_ ? GameBoard::getPositionByRowCol(5, 5) - 32.0f
                               : GameBoard::getPositionByRowCol(target.row, target.col);
    const Vec2 start = toWorld(slots_[kMiddleSlot].position) - 20.0f;
    const Vec2 end = board()->toWorld(onBoard) - Vec2(15, 0);

    hand_ = registry->effectLayer()->add(Sprite::create("img/game/hand.png"), start, kHandZOrder);
    hand_->setAnchor({0, 1});
    // One round takes 2.5 seconds: 0.2 to press, 1 to drag, 0.1 to hold, 0.2 to return, 1 to rest.
    hand_->run(forever(sequence(scaleTo(0.2f, 0.8f), moveTo(1, end), wait(0.1f),
                                together(moveTo(0.2f, start), scaleTo(0.2f, 1)), wait(1))));
}

void TouchBoard::clearTutorialHand() {
    // Without this, a hand still waiting for its delay would appear after the clearing.
    unschedule(kHandTimer);
    removeTutoriallHand();
}

void TouchBoard::removeTutoriallHand() {
    if (Node* hand = std::exchange(hand_, nullptr))
        hand->removeFromParent();
}
