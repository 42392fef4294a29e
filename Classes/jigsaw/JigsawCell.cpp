/*
 * Takes one piece from touch to release. A touch that hits holds it and starts a short timer; a
 * placed or fast piece is also lifted by the first move. Once isNeedBack_ marks it as lifted,
 * moves drag it and post CELL_MOVED. Letting go posts CELL_ENDED and sends the piece back to where
 * it was held, unless a listener has already ended the hold. Touches are refused while animating_
 * is set.
 */
#include "jigsaw/JigsawCell.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "framework/helper/AssetsMgr.h"
#include "jigsaw/JigsawBlockManger.h"
#include "jigsaw/JigsawBlocks.h"
#include "jigsaw/JigsawEvent.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace engine::act;

namespace {

constexpr char WAIT_UP_CELL[] = "__wait_upcell__";
constexpr float kHoldTime = 0.1f;
constexpr float kLiftTime = 0.05f;
// What a touch must hit in the tray: this much beside the piece, and this height on the screen.
constexpr float kTrayReach = 60;
constexpr float kTrayHeight = 200;

} // namespace

bool JigsawCell::init() {
    setAnchor(kMiddle);
    TouchListener* listener = addTouchListener();
    listener->swallows = true;
    listener->began = [this](Touch& touch) { return onTouchBegan(touch); };
    listener->moved = [this](Touch& touch) { onTouchMoved(touch); };
    // A cancelled touch ends like a normal one, so an interruption does not leave the piece held.
    listener->ended = listener->cancelled = [this](Touch&) { onTouchEnded(); };
    return true;
}

// The index must belong to a piece of the manager, as its data is used without a test.
void JigsawCell::initBlock(JigsawBlockManger* manager, int index) {
    const BlockData& data = *manager->getBlockData(index);
    setCellId(data.id);
    setGridSize(data.gridSize);
    blocks_ = manager->getBlockNode(index);
    addChild(blocks_);
    setSize(blocks_->size());
    setBorderNode(manager->getBorderNode(index));
    initGridsPos(data);
    initGridsRect(data, jigsawPitch(data.gridSize, manager->isGridLevel()));
}

void JigsawCell::initGridsPos(const BlockData& data) {
    const int width = static_cast<int>(data.bounds.width);
    for (const GridPos cell : data.cells) {
        const GridPos square = squares_.emplace_back(data.offsetOf(cell));
        // One bit for each square, counted from the bottom left: in a box 2 wide, squares (0, 0),
        // (1, 0) and (0, 1) set bits 0, 1 and 2, which makes 7. The box may have at most 64
        // places.
        cellType_ |= std::uint64_t{1} << (square.x + square.y * width);
    }
    // Cells come line by line from the top, so the last one lies on the lowest line. Together with
    // the left column this is the bottom left of the box, the origin of the offsets above.
    setOriginalPos({static_cast<int>(data.bounds.x), data.cells.back().y});
}

void JigsawCell::initGridsRect(const BlockData& data, int pitch) {
    // Scaled by the pitch, so the gaps between squares count as hits too: two squares at a pitch
    // of 62 cover 124.
    for (const Rect& rect : data.rects)
        rects_.emplace_back(BlockData::offsetIn(data.bounds, rect) * static_cast<float>(pitch),
                            rect.size() * pitch);
}

void JigsawCell::reset() {
    stopMotion();
    setHeld(false);
    setLock(false);
    isPlace_ = false;
    isNeedBack_ = false;
    setShowBorder(false);
    setAnchor(kMiddle);
}

void JigsawCell::setLock(bool on) {
    lock_ = on;
    if (on)
        blocks_->changeToLock();
    else
        blocks_->changeToBlock();
}

void JigsawCell::setShowBorder(bool on) {
    borderNode_->setVisible(on);
}

void JigsawCell::setHighLight(bool on) {
    blocks_->setHighLight(on);
}

void JigsawCell::setScaleVal(float scale) {
    scaleVal_ = scale;
    setScale(scale);
}

void JigsawCell::startMotion(Action* motion) {
    // Stopping drops the earlier motion together with its closing call, so only the new one will
    // report its end.
    stopAllActions();
    animating_ = true;
    run(sequence(motion, call([this] { onActionEnd(); })));
}

void JigsawCell::stopMotion() {
    stopAllActions();
    // The closing call went with the actions, so it is made by hand.
    onActionEnd();
}

void JigsawCell::doMoveToAnim(Vec2 position) {
    startMotion(eased(Ease::CircleOut, moveTo(0.5f, position)));
}

void JigsawCell::moveInto(Node* parent) {
    // The world position is worked out before the parent changes, which keeps the piece in place
    // on the screen.
    parent->add(this, parent->toLocal(worldPosition()), getCellId());
}

bool JigsawCell::isHit(Vec2 local) const {
    if (isPlace_)
        return std::ranges::any_of(rects_, [local](const Rect& rect) { return rect.contains(local); });
    const Vec2 fromMiddle = local - size().middle();
    return std::abs(fromMiddle.x) <= width() / 2 + kTrayReach &&
           std::abs(fromMiddle.y) * scale() <= kTrayHeight / 2;
}

void JigsawCell::setHeld(bool held) {
    touched_ = held;
    setHighLight(held);
    blocks_->setDrawLayer(held ? 1 : 0);
    unschedule(WAIT_UP_CELL);
}

bool JigsawCell::onTouchBegan(Touch& touch) {
    const Vec2 local = toLocal(touch.location);
    if (lock_ || enabled_ || animating_ || !isHit(local))
        return false;
    // Brings the middle of the piece to the finger, raised by kLift. At half size, a touch 40
    // units right of the middle moves it 20 to the right.
    touchOffset_ = scale() * (local - size().middle()) + Vec2{0, kLift};
    heldPosition_ = position();
    setHeld(true);
    setShowBorder(false);
    // Must come after setHeld, which removes any timer of this name.
    after(kHoldTime, WAIT_UP_CELL, [this] { waitPopupAnim(); });
    return true;
}

void JigsawCell::onTouchMoved(Touch& touch) {
    if (isPlace_ || fastCellUp_)
        playCellUpAnim();
    if (!touched_ || !isNeedBack_)
        return;
    setPosition(position() + touch.delta());
    notifications().post(JigsawEvent::CELL_MOVED, this);
}

void JigsawCell::onTouchEnded() {
    if (!touched_)
        return;
    notifications().post(JigsawEvent::CELL_ENDED, this);
    // Does nothing if a listener of the notice has let go of the piece, so it is not sent back
    // then.
    setIsTouch(false);
}

void JigsawCell::setIsTouch(bool touched) {
    if (touched == touched_)
        return;
    setHeld(touched);
    if (!touched)
        doBackAnim();
}

void JigsawCell::playCellUpAnim() {
    // Whichever of the timer and the first move comes second stops here, so the offset is not
    // added twice.
    if (!touched_ || isNeedBack_)
        return;
    unschedule(WAIT_UP_CELL);
    doPopupAnim();
}

void JigsawCell::doPopupAnim() {
    isNeedBack_ = true;
    startMotion(together(moveBy(kLiftTime, touchOffset_), scaleTo(kLiftTime, 1)));
}

void JigsawCell::doBackAnim() {
    if (isPlace_)
        setShowBorder(true);
    // A piece that was held but never lifted has not moved, so it needs neither sound nor motion.
    if (!std::exchange(isNeedBack_, false))
        return;
    AssetsMgr::getInstance()->playEffect(Sound::PieceBack, false);
    // Only a piece that is not placed shrinks back to scaleVal_; a placed one stays at full size.
    startMotion(sequence(moveTo(kLiftTime, heldPosition_), isPlace_ ? nullptr : scaleTo(0.1f, scaleVal_)));
}
