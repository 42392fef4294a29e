/*
 * Leads the player through the lessons of the first levels, one step at a time. onUpdateCells
 * counts a step, and doNextonToturial picks by level what follows: a pointer from the next tray
 * piece to its home, the unlocking of the hint button, or a grant of hints. The first two block
 * touches, wait on a timer and give touches back when the overlay has something to show, so a new
 * way out of those steps must also reach allowTouches. The overlay is created once, then hidden
 * and shown again.
 */
#include "app/ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/ui/AnimateCsb.h"
#include "framework/ui/ToturialLayer.h"
#include "jigsaw/JigsawCell.h"
#include "jigsaw/JigsawGameBoard.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawGameLayer.h"
#include "jigsaw/JigsawTouchBoard.h"
#include "myad/PlatformDelegate.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kLockScene[] = "csb/jigsaw/LockNode.csb";
constexpr char kFreePicture[] = "img/jigsaw/label_free.png";
constexpr char kHintPicture[] = "img/jigsaw/icon_tip.png";

constexpr char kStepTimer[] = "_toturial_next_";
constexpr float kStepDelay = 0.5f;
constexpr int kOverlayZ = 1000;
// Children of the hint button.
constexpr int kLockTag = 100;
constexpr int kPriceTag = 101;
constexpr int kGrantedHints = 3;

// Adds 10 on each side: a 100 by 80 piece at (200, 300) gives a rectangle at (190, 290) of 120 by
// 100.
Rect widened(Vec2 origin, Size size) {
    constexpr float kRoom = 10;
    return {origin - kRoom, {size.width + 2 * kRoom, size.height + 2 * kRoom}};
}

void hideChildren(Node* node) {
    for (Node* child : node->children())
        child->setVisible(false);
}

} // namespace

void JigsawGameLayer::lockHintButton() {
    hintButton_->setEnabled(false);
    // Runs before the lock is added, or the lock would be hidden with the rest.
    hideChildren(hintButton_);
    if (AnimateCsb* lock = hintButton_->add(AnimateCsb::create(kLockScene), {85, 103})) {
        lock->setScale(0.7f);
        lock->setAnchor(kMiddle);
        lock->setTag(kLockTag);
    }
}

void JigsawGameLayer::onUpdateCells() {
    ++toturialStep_;
    doNextonToturial();
}

void JigsawGameLayer::onToturialSkip() {
    toturialSkipped_ = true;
    hideOverlay();
    // The step being skipped is the one after those counted: with toturialStep_ at 2, step 3 is
    // reported.
    CPlatformDelegate::getInstance()->doEventFormat("jigsaw_novice_level1_step_%d_0", toturialStep_ + 1);
}

void JigsawGameLayer::doNextonToturial() {
    // addJigsawItem clears isToturial_, so later calls stop here and the hints of the third lesson
    // are granted once.
    if (!isToturial_ || toturialSkipped_)
        return;
    hideOverlay();
    switch (level_) {
    case kDragLesson: guideNextPiece(); break;
    case kHintLesson: spotlightHintButton(); break;
    case kFreeHintsLesson:
        // The argument is a change, not a total: onExpenditure passes -1 to the same call to spend
        // a hint.
        data_->setTipsItemNum(kGrantedHints);
        data_->setToturialFinish();
        addJigsawItem();
        break;
    }
}

void JigsawGameLayer::createOverlay() {
    overlay_ = add(engine::create<ToturialLayer>(), {}, kOverlayZ);
}

void JigsawGameLayer::hideOverlay() {
    if (!overlay_)
        return;
    overlay_->setFinish(true);
    overlay_->setVisible(false);
}

void JigsawGameLayer::guideNextPiece() {
    if (!overlay_) {
        createOverlay();
        overlay_->showSkipBtn(board_->toWorld(board_->size().extent() - Vec2{110, 52}));
    }
    // At step 0 no piece has been placed yet, so there is no finished step to report.
    if (toturialStep_ > 0)
        CPlatformDelegate::getInstance()->doEventFormat("jigsaw_novice_level1_step_%d", toturialStep_);
    // With no piece left to guide, it returns before the block, which only the timer would lift.
    if (!tray_->getTipsCell())
        return;
    blockTouches();
    after(kStepDelay, kStepTimer, [this] { showCellToturial(); });
}

void JigsawGameLayer::showCellToturial() {
    // Comes before the check for a piece, so that the early return cannot leave touches blocked.
    allowTouches();
    const JigsawCell* cell = tray_->getTipsCell();
    if (!cell)
        return;
    overlay_->setVisible(true);
    // A piece can be drawn scaled in the tray, so its own rectangle uses the scaled size, while
    // its place on the board uses the full size.
    overlay_->doTouchMoveing(widened(cell->toWorld({0, 0}), cell->size() * cell->scale()),
                             widened(board_->getCellWordPos(cell->getOriginalPos()), cell->size()));
}

void JigsawGameLayer::spotlightHintButton() {
    // An existing overlay means that this lesson has already begun, so later updates of the cells
    // do not repeat it.
    if (overlay_)
        return;
    createOverlay();
    overlay_->doShowPos(hintButton_->worldPosition(), hintButton_->width() + 50, 720);
    blockTouches();
    after(kStepDelay, kStepTimer, [this] { doTipsUnlockAnim(); });
}

void JigsawGameLayer::doTipsUnlockAnim() {
    AssetsMgr::getInstance()->playEffect(Sound::BoxOpen, false);
    auto* lock = hintButton_->findTag<AnimateCsb>(kLockTag);
    // Without a lock there is no animation whose end could go on to the offer, so it is made at
    // once; otherwise touches would stay blocked.
    if (!lock)
        return offerFreeHint();
    lock->setEndCallBack([this, lock] {
        offerFreeHint();
        lock->removeFromParent();
    });
    lock->play("play", false);
}

void JigsawGameLayer::offerFreeHint() {
    allowTouches();
    hintButton_->setEnabled(true);
    hintPrice_->setVisible(true);
    // The price gives way to the free picture, which is added after the hiding so that it stays
    // visible. The hint is free because onExpenditure charges nothing while isToturial_ is set.
    hideChildren(hintPrice_);
    hintPrice_->add(Sprite::create(kFreePicture), hintPrice_->size().middle());

    const float radius = hintButton_->width() / 2;
    const ToturialLayer::Circle hole{hintButton_->worldPosition(), radius + 15};
    overlay_->setVisible(true);
    overlay_->doShowPos(hole.center, hole.radius, radius + 50);
    overlay_->doTouchPos(hole);
}

void JigsawGameLayer::hideFreeLabel() {
    hintButton_->getChildByTag(kPriceTag)->setVisible(false);
}

void JigsawGameLayer::reportHintLesson(int buttonTag) {
    const JigsawCell* next = tray_->getTipsCell();
    const char* hint = next && next->getCellId() == 1 ? "hint" : "hint_count";
    // In the order of ButtonTag, since the tag less kRetryTag is the index: 1000 gives "retry" and
    // 1003 "coinAdd". The range check below keeps other tags out of the array.
    const char* const names[] = {"retry", hint, "back", "coinAdd"};
    if (buttonTag >= kRetryTag && buttonTag <= kCoinTag)
        CPlatformDelegate::getInstance()->doEventFormat("jigsaw_novice_level2_%s",
                                                        names[buttonTag - kRetryTag]);
}

void JigsawGameLayer::addJigsawItem() {
    // From here on hints are charged, first against those just granted.
    isToturial_ = false;
    Sprite* bulb =
        parent()->add(Sprite::create(kHintPicture), size().middle() + Vec2{0, 100}, zorder::flight);
    bulb->setScale(0.01f);
    // The bulb reaches the counter after 0.2 + 0.75 + 0.5 = 1.45 seconds. It hangs on the parent,
    // not on this layer, so its callback is guarded.
    bulb->run(sequence(
        eased(Ease::BackOut, scaleTo(0.2f, 1)), wait(0.75f),
        eased(Ease::QuadIn, together(moveTo(0.5f, hintItems_->worldPosition()), scaleTo(0.5f, 0.3f))),
        call(std::function<void()>(guarded(this, [this] { doAddLightAnim(); }))), removeSelf()));
}

void JigsawGameLayer::doAddLightAnim() {
    hintItems_->setScale(0);
    hintItems_->run(sequence(wait(1), eased(Ease::BackOut, scaleTo(0.5f, 1))));
    if (AnimateCsb* light =
            AnimateCsb::createPropLight(hintButton_->worldPosition(), parent(), zorder::flight)) {
        light->setEventCallFunc(
            AnimateCsb::NameCallback(guarded(this, [this, light](const std::string& event) {
                // The counter is refreshed when the light's animation reports its end, not when
                // the hints are granted.
                if (event != "end")
                    return;
                updateItemNum();
                light->removeFromParent();
            })));
    }
    // The player was free to go on during the flight, and may have begun something that blocks touches.
    if (phase_ == Phase::Playing)
        allowTouches();
}
