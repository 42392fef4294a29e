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

    bool isTouchable() const;
    void setTouchable(bool touchable);
    void setSwallowsTouches(bool swallows);
    bool isEnabled() const;
    virtual void setEnabled(bool enabled);
    // A finger is down on it.
    bool isPressed() const;

    // Each replaces the one before; an empty one removes it. The touch handler runs first.
    void setClickHandler(ClickHandler handler);
    void setTouchHandler(TouchHandler handler);

protected:
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);
};

} // namespace engine
