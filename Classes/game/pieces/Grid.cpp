/*
 * Builds a square from a block sprite, a star and a lock, and keeps them in step with the decoded
 * block, the power and the highlight flag. initData stores the values and initView then redraws
 * all three, so one node can be filled again for another life. The star hangs under the block
 * sprite and shares its opacity, while the lock is a sibling above it and is faded separately.
 * Breaking a lock changes the count first and the picture later, and removal from the parent ends
 * in GridPool.
 */
#include "game/pieces/Grid.h"

#include "app/ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/AnimateCsb.h"
#include "game/pieces/GameRes.h"
#include "game/pieces/GridPool.h"

#include <array>

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kLockZOrder = 10;
constexpr int kDisabledOpacity = 80;
constexpr float kLockBreakStagger = 0.03f;
constexpr char kLockBreakTimer[] = "_updateLockState_";
constexpr std::array kLockBreakAnimations{"anim/blast_ice.csb", "anim/blast_wood.csb", "anim/blast_leaf.csb",
                                          "anim/blast_snow.csb"};

} // namespace

Grid* Grid::create(int code, int power) {
    auto* grid = engine::create<Grid>();
    return grid->initData(code, power) ? grid : nullptr;
}

bool Grid::initData(int code, int power) {
    // MilkBoxGrid has already laid itself out at its larger side when it gets here, and a reused
    // square still has its sprite, so only a bare new square takes kSide.
    if (!blockSprite_)
        layOut(kSide);
    block_ = BlockCode::decode(code);
    power_ = power;
    isHighLight_ = false;
    setEnableStatus();
    initView();
    return true;
}

void Grid::layOut(float side) {
    setAnchor(kMiddle);
    setSize({side, side});
    if (!blockSprite_) {
        blockSprite_ = Sprite::create();
        blockSprite_->setCascadeOpacity(true);
        addChild(blockSprite_);
    }
    blockSprite_->setPosition(size().middle());
}

void Grid::initView() {
    showBlockFrame();
    updatePowerStatus();
    updateLockState();
}

// A type that has no picture looks like a plain block, because the player must see what fills a cell.
void Grid::showBlockFrame() {
    SpriteFrame* frame = GameRes::block_frame(block_.gridType, isHighLight_);
    // When only the lit picture of a type is missing, frame stays null and the sprite keeps the
    // picture it has.
    if (!frame && !GameRes::block_frame(block_.gridType, false))
        frame = GameRes::block_frame(gridtype::plain, isHighLight_);
    if (frame)
        blockSprite_->setFrame(frame);
}

// More locks than there are pictures for look like the thickest.
void Grid::showLockFrame() {
    // With five locks and pictures for one to three, the search finds nothing at 5 and 4 and
    // settles on 3.
    for (int times = block_.lockTimes; times > 0; --times)
        if (SpriteFrame* frame = GameRes::lock_frame(block_.lockType, times, isHighLight_))
            return lockSprite_->setFrame(frame);
}

void Grid::setPower(int power) {
    if (power == power_)
        return;
    power_ = power;
    updatePowerStatus();
}

Node* Grid::getPowerNode(int) const {
    return starSprite_;
}

void Grid::updatePowerStatus() {
    if (starSprite_)
        std::exchange(starSprite_, nullptr)->removeFromParent();
    if (blockSprite_ && power_ >= 1)
        starSprite_ =
            blockSprite_->add(Sprite::create(GameRes::star_frame(false)), blockSprite_->size().middle());
}

void Grid::setIsHighLight(bool highlight) {
    if (highlight == isHighLight_)
        return;
    isHighLight_ = highlight;
    if (blockSprite_)
        showBlockFrame();
    if (starSprite_)
        starSprite_->setFrame(GameRes::star_frame(highlight));
    if (lockSprite_)
        showLockFrame();
}

void Grid::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    if (blockSprite_)
        blockSprite_->setOpacity(opacity);
}

void Grid::setDisableStatus() {
    // The star needs no fade of its own because the block's opacity cascades to it.
    for (Sprite* sprite : {blockSprite_, lockSprite_})
        if (sprite && sprite->isVisible())
            sprite->run(fadeTo(0.5f, kDisabledOpacity));
}

void Grid::setEnableStatus() {
    for (Sprite* sprite : {blockSprite_, lockSprite_}) {
        if (sprite) {
            // A fade still running would go on pulling the opacity away from 255.
            sprite->stopAllActions();
            sprite->setOpacity(255);
        }
    }
}

void Grid::setIsPlaceaAvailable(bool available) {
    blockSprite_->setOpacity(available ? 255 : kDimmedOpacity);
}

bool Grid::removeOneLock(int order) {
    if (block_.lockTimes < 1)
        return false;
    --block_.lockTimes;
    // The count has already dropped, so callers see the new state at once; with order 4 the break
    // is shown 0.12 seconds later.
    after(static_cast<float>(order) * kLockBreakStagger, kLockBreakTimer, [this] { playDisapperAnim(); });
    return true;
}

void Grid::updateLockState() {
    const bool locked = block_.lockTimes > 0;
    if (locked && !lockSprite_)
        lockSprite_ = add(Sprite::create(), size().middle(), kLockZOrder);
    if (lockSprite_) {
        showLockFrame();
        lockSprite_->setVisible(locked);
    }
}

void Grid::playDisapperAnim() {
    updateLockState();
    if (!locktype::isKnown(block_.lockType))
        return;
    // Lock types are numbered from ice, which gives index 0, so the isKnown test has to come
    // before this lookup.
    auto* burst = AnimateCsb::create(kLockBreakAnimations[block_.lockType - locktype::ice]);
    if (!burst)
        return setIsHighLight(false);
    // On the screen that shows the square, the bits stay under its praise and go when it goes.
    Node* screen = this;
    // Climbs until the parent is the root, which makes screen the root's direct child above this
    // square.
    while (screen->parent() && screen->parent()->parent())
        screen = screen->parent();
    screen->add(burst, screen->toLocal(worldPosition()), zorder::effect);
    // The burst hangs on the screen, not on the square, and may outlast it, hence the weak
    // reference.
    burst->setEndCallBack([burst, square = Weak<Grid>(this)] {
        burst->removeFromParent();
        if (square)
            square->setIsHighLight(false);
    });
    burst->play(false);
}

void Grid::removeFromParentAndCleanup(bool cleanup) {
    // The pool and a parent account for one reference each, so a third on an attached square means
    // somebody else still holds it. The count has to be read before detaching, which changes it.
    const int poolAndParent = parent() ? 2 : 1;
    const bool heldElsewhere = referenceCount() > poolAndParent;
    if (cleanup)
        removeFromParent();
    else
        detach();

    // A square that is still held goes back with the posted recycling, not in the middle of the
    // holder's work.
    if (heldElsewhere)
        GridPool::getInstance()->autorecycle();
    else
        GridPool::getInstance()->pushGrid(this);
}
