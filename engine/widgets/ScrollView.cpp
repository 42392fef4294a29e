/*
 * Scrolls by moving a container behind a clipping window. Touches gather in travel_ and trail_
 * until they pass the tap slop and become a drag; letting go hands the speed to motion_, which a
 * timer on the container advances. At rest the offset lies between minOffset and 0 on both axes.
 * Scrolling goes through moveTo, which tells the handler, while setSize and onExit place the
 * container without telling it. Subclasses steer through arrange, onReleased and onCameToRest.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::string_view kMotionTimer = "ScrollView.motion";
// Points a second. A finger that lands on faster content means to stop it, not to press what passes by.
constexpr float kCatchSpeed = 120;

} // namespace

ScrollView::ScrollView() : container_(Node::create()) {
    container_->setCascadeColor(true);
    container_->setCascadeOpacity(true);
    addChild(container_);
    setClips(true);
    setTouchable(true);
    watchOverChildren();
}

ScrollView* ScrollView::create(Size viewSize) {
    auto* view = engine::create<ScrollView>();
    view->setSize(viewSize);
    return view;
}

void ScrollView::setInnerSize(Size size) {
    // The distance from the top, which is kept: in a view 300 high, content growing from 900 to
    // 1200 at offset -550 moves to -850, still 50 below the top.
    const float aboveView = offset().y - minOffset().y;
    resizeContainer(size);
    keepWithinEnds({offset().x, minOffset().y + aboveView});
}

void ScrollView::setInnerSizeKeepingOffset(Size size) {
    resizeContainer(size);
    keepWithinEnds(offset());
}

void ScrollView::setDirection(ScrollDirection direction) {
    if (direction == direction_)
        return;
    direction_ = direction;
    motion_.stop();
    arrange();
}

void ScrollView::setMoveCheck(MoveCheck check) {
    moveCheck_ = std::move(check);
}

void ScrollView::setScrollHandler(std::function<void(ScrollView*)> handler) {
    scrollHandler_ = std::move(handler);
}

Vec2 ScrollView::minOffset() const {
    return size().extent() - innerSize().extent();
}

void ScrollView::setOffset(Vec2 offset) {
    motion_.stop();
    moveTo(clamped(offset));
}

void ScrollView::scrollTo(Vec2 goal, float duration) {
    if (duration <= 0) {
        setOffset(goal);
        return;
    }
    // Only the part of the goal along the scroll direction counts, and the journey itself clamps
    // it.
    motion_.travel(along(offset()), along(goal), duration);
    animate();
}

Node* ScrollView::getChildByName(std::string_view name) const {
    Node* child = container_->getChildByName(name);
    return child ? child : Panel::getChildByName(name);
}

void ScrollView::removeAllChildren() {
    container_->removeAllChildren();
}

void ScrollView::setSize(Size size) {
    if (size == this->size())
        return;
    const float aboveView = offset().y - minOffset().y;
    Panel::setSize(size);
    // Uses the size once asked for, not the container's, which may have been widened to fill the
    // old view. It needs the new view size, so it follows Panel::setSize.
    resizeContainer(wantedInnerSize_);
    container_->setPosition(clamped({offset().x, minOffset().y + aboveView}));
    arrange();
}

void ScrollView::onExit() {
    Panel::onExit();
    // Its timer may not survive, so it must not be left half-way.
    if (motion_.isMoving()) {
        motion_.stop();
        container_->setPosition(clamped(offset()));
    }
}

bool ScrollView::onTouchBegan(Touch& touch) {
    // Must be read before stop, which sets the velocity to 0.
    const bool caught = std::abs(motion_.velocity()) > kCatchSpeed;
    interruptedMotion_ = motion_.isMoving();
    motion_.stop();
    travel_ = {};
    trail_.clear();
    trail_.add(0);
    dragging_ = false;
    if (caught)
        beginDrag(touch);
    return Panel::onTouchBegan(touch);
}

void ScrollView::onTouchMoved(Touch& touch) {
    const Vec2 move = toLocal(touch.location) - toLocal(touch.previous);
    float distance = along(move);
    // A refused move is left out of the travel and the trail, so it cannot start a drag or add
    // speed.
    if (const auto check = moveCheck_; check && !check(this, distance))
        return;
    travel_ += move;
    trail_.add(along(travel_));

    if (!dragging_) {
        const float across = isVertical() ? travel_.x : travel_.y;
        // The move must pass the slop and be mostly along the scroll direction. If the slop were
        // 10, going from 8 to 13 would begin the drag with a distance of 3.
        if (std::abs(along(travel_)) > std::max(kTapSlop, std::abs(across))) {
            beginDrag(touch);
            // The content sets off from rest instead of jumping by the slop.
            distance = along(travel_) -
                       std::copysign(std::max(kTapSlop, std::abs(along(travel_ - move))), along(travel_));
        }
    }
    if (dragging_) {
        // A motion may have been started during the drag, and its timer would pull against the
        // finger.
        motion_.stop();
        moveAlong(motion_.dragged(along(offset()), distance, range()));
    }
    Panel::onTouchMoved(touch);
}

void ScrollView::onTouchEnded(Touch& touch) {
    const bool dragged = dragging_;
    // One more sample at the moment of release drops the old ones, so a finger that paused before
    // lifting has no speed.
    trail_.add(along(travel_));
    letGo(dragged ? trail_.velocity() : 0);
    // To the panel a finished drag is a cancelled touch, not an ended one.
    if (dragged)
        Panel::onTouchCancelled(touch);
    else
        Panel::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(Touch& touch) {
    letGo(0);
    Panel::onTouchCancelled(touch);
}

void ScrollView::onReleased(float velocity) {
    // Beyond an end, the content was moving far slower than the finger.
    const float stretch = along(offset()) - range().clamp(along(offset()));
    // The same sign means a flick further outwards: it starts at 0 and only springs back. A flick
    // inwards keeps its speed.
    motion_.fling(stretch * velocity > 0 ? 0 : velocity);
    animate();
}

ScrollRange ScrollView::range() const {
    return {along(minOffset()), along(size().extent())};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    return {ScrollRange{minOffset().x}.clamp(offset.x), ScrollRange{minOffset().y}.clamp(offset.y)};
}

void ScrollView::resizeContainer(Size size) {
    wantedInnerSize_ = size;
    container_->setSize({std::max(size.width, width()), std::max(size.height, height())});
}

// What is under way finds its own way back.
void ScrollView::keepWithinEnds(Vec2 offset) {
    moveTo(isScrolling() ? offset : clamped(offset));
}

void ScrollView::moveAlong(float position) {
    moveTo(isVertical() ? Vec2(offset().x, position) : Vec2(position, offset().y));
}

void ScrollView::moveTo(Vec2 offset) {
    // Compared before the container moves. The handler hears only real changes, whereas onScrolled
    // runs each time.
    const bool moved = offset != this->offset();
    container_->setPosition(offset);
    onScrolled();
    if (const auto handler = scrollHandler_; handler && moved)
        handler(this);
}

void ScrollView::beginDrag(Touch& touch) {
    dragging_ = true;
    touch.seize();
}

void ScrollView::letGo(float velocity) {
    // A touch that stopped a motion must release it even without a drag, or the content could stay
    // beyond an end, or a PageView between two pages. A tap on resting content starts nothing.
    const bool unsettled = dragging_ || interruptedMotion_;
    dragging_ = interruptedMotion_ = false;
    if (unsettled)
        onReleased(velocity);
}

void ScrollView::animate() {
    // The timer of an earlier motion may still be running and then serves the new one.
    if (!container_->isScheduled(kMotionTimer))
        container_->every(0, kMotionTimer, [this](float dt) { step(dt); });
}

void ScrollView::step(float dt) {
    // Stopping a motion leaves the timer in place, and it removes itself here. A motion stopped
    // between two steps thus never reaches onCameToRest.
    if (!motion_.isMoving()) {
        container_->unschedule(kMotionTimer);
        return;
    }
    moveAlong(motion_.advance(along(offset()), dt, range()));
    if (!motion_.isMoving())
        onCameToRest();
}

} // namespace engine
