/*
 * Follows one finger from press to release and turns that into touch reports and clicks. The
 * listener's callbacks lead to begin, which claims the touch and notes the finger in finger_, and
 * to finish, which clears it before the ending or cancelling is handled. Subclasses override the
 * onTouch methods in between. Whether a point counts as on the widget is decided by accepts, which
 * also looks for clipping ancestors.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/Panel.h"

namespace engine {

Widget::Widget() {
    setAnchor(kMiddle);
    setCascadeColor(true);
    setCascadeOpacity(true);
}

void Widget::setTouchable(bool touchable) {
    touchable_ = touchable;
    // Turning it off leaves the listener in place, and accepts then refuses new touches.
    if (touchable)
        listen();
}

void Widget::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    if (swallower_)
        swallower_->swallows = swallows;
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
}

void Widget::setClickHandler(ClickHandler handler) {
    clickHandler_ = std::move(handler);
}

void Widget::setTouchHandler(TouchHandler handler) {
    touchHandler_ = std::move(handler);
}

void Widget::onExit() {
    // The rest of the touch will not reach it, and it must not come back looking pressed.
    if (finger_ != kNoFinger) {
        Touch lost{.finger = finger_};
        finish(lost, &Widget::onTouchCancelled);
    }
    Node::onExit();
}

bool Widget::onTouchBegan(Touch&) {
    pressed_ = true;
    report(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(Touch& touch) {
    pressed_ = isStillOn(touch);
    report(TouchPhase::Moved);
}

void Widget::onTouchEnded(Touch& touch) {
    // Settled before the touch handler runs, since that may hide or disable the widget.
    const bool clicked = isStillOn(touch);
    pressed_ = false;
    report(clicked ? TouchPhase::Ended : TouchPhase::Cancelled);
    if (!clicked)
        return;
    onClick();
    if (const auto handler = clickHandler_)
        handler(this);
}

void Widget::onTouchCancelled(Touch&) {
    pressed_ = false;
    report(TouchPhase::Cancelled);
}

void Widget::watchOverChildren() {
    listen();
    listener_->aheadOfChildren = true;
    listener_->swallows = false;
    // From here on the first listener follows the finger, and this second one just claims and
    // swallows what lands on the widget.
    swallower_ = addTouchListener();
    swallower_->swallows = swallows_;
    swallower_->began = [this](Touch& touch) { return accepts(touch.location); };
}

void Widget::listen() {
    if (listener_)
        return;
    swallower_ = listener_ = addTouchListener();
    listener_->swallows = swallows_;
    listener_->began = [this](Touch& touch) { return begin(touch); };
    listener_->moved = [this](Touch& touch) {
        // A second finger is claimed as well, but its moves are dropped here.
        if (touch.finger == finger_)
            onTouchMoved(touch);
    };
    listener_->ended = [this](Touch& touch) { finish(touch, &Widget::onTouchEnded); };
    listener_->cancelled = [this](Touch& touch) { finish(touch, &Widget::onTouchCancelled); };
}

bool Widget::accepts(Vec2 world) const {
    return touchable_ && enabled_ && isShown() && containsWorldPoint(world) && !isClippedAway(*this, world);
}

// A widget that shrinks under a finger at its rim has not been left by that finger.
bool Widget::isStillOn(const Touch& touch) const {
    // From (10, 10) to (16, 18) is 10 points, within the slop of 14, so this is still a tap even
    // if the widget no longer lies under the finger.
    const bool tapping = lengthOf(touch.location - touch.start) <= kTapSlop;
    return touchable_ && enabled_ && isShown() && (tapping || accepts(touch.location));
}

bool Widget::begin(Touch& touch) {
    if (!accepts(touch.location))
        return false;
    // A second finger is claimed only so that it does not fall through.
    if (finger_ != kNoFinger && finger_ != touch.finger)
        return true;
    // Set before the call, so that if a handler takes the widget out of the scene, onExit still
    // finds a touch to cancel.
    finger_ = touch.finger;
    if (onTouchBegan(touch))
        return true;
    finger_ = kNoFinger;
    return false;
}

void Widget::finish(Touch& touch, void (Widget::*handler)(Touch&)) {
    if (touch.finger != finger_)
        return;
    // Cleared first, so that if the handler takes the widget out of the scene, onExit does not
    // cancel the same touch again.
    finger_ = kNoFinger;
    (this->*handler)(touch);
}

void Widget::report(TouchPhase phase) {
    // A copy, since a handler may replace itself.
    if (const auto handler = touchHandler_)
        handler(this, phase);
}

bool isClippedAway(const Node& node, Vec2 world) {
    // Starts at the parent, so a panel is not clipped by its own bounds.
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        const auto* panel = dynamic_cast<const Panel*>(ancestor);
        if (panel && panel->clips() && !panel->containsWorldPoint(world))
            return true;
    }
    return false;
}

} // namespace engine
