// A node that can be pressed. While it is touchable, enabled and shown, it claims and swallows the touches
// that begin on it, except where an ancestor clips it; a release on it is a click. A scroll view around it
// takes over a touch that turns into a drag. Colour and opacity pass on to its children.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Widget : public Node {
public:
    using ClickHandler = std::function<void(Widget*)>;
    // A release beside the widget arrives as Cancelled.
    using TouchHandler = std::function<void(Widget*, TouchPhase)>;

    // Anchored at its middle, and not touchable.
    Widget();

    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable);
    void setSwallowsTouches(bool swallows);
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    // A finger is down on it.
    bool isPressed() const { return pressed_; }

    // Each replaces the one before; an empty one removes it. The touch handler runs first.
    void setClickHandler(ClickHandler handler);
    void setTouchHandler(TouchHandler handler);

    void onExit() override;

protected:
    // A finger that has moved no farther than this, in points, is still tapping.
    static constexpr float kTapSlop = 14;

    // These follow one finger at a time.
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);
    // Runs before the click handler.
    virtual void onClick() {}

    // Sees touches before its children do, and swallows them only after the children have had their turn.
    void watchOverChildren();

private:
    static constexpr int kNoFinger = -1;

    void listen();
    bool accepts(Vec2 world) const;
    bool isStillOn(const Touch& touch) const;
    bool begin(Touch& touch);
    void finish(Touch& touch, void (Widget::*handler)(Touch&));
    void report(TouchPhase phase);

    ClickHandler clickHandler_;
    TouchHandler touchHandler_;
    Ref<TouchListener> listener_;
    // The listener itself, unless that watches over the children.
    Ref<TouchListener> swallower_;
    int finger_ = kNoFinger;
    bool touchable_ = false;
    bool swallows_ = true;
    bool enabled_ = true;
    bool pressed_ = false;
};

// Whether a panel or scroll view around the node hides that point of it.
bool isClippedAway(const Node& node, Vec2 world);

} // namespace engine
