// Touches reach listeners from the front of the scene to its back, whether their nodes are visible or not.
// A listener that claims a touch as it begins gets the rest of it; if it also swallows, nothing behind it
// sees the touch.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Positions are in world space.
struct Touch {
    int finger = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    bool stopped = false;
    bool seized = false;

    Vec2 delta() const { return location - previous; }
    // Keeps this one event from the listeners that have not had it yet.
    void stopPropagation() { stopped = true; }
    // As it begins or moves: takes the whole touch for this listener, and cancels it for its rivals.
    void seize() { seized = true; }
};

// Made by Node::addTouchListener.
struct TouchListener : Object {
    // True claims the touch.
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved;
    std::function<void(Touch&)> ended;
    std::function<void(Touch&)> cancelled;
    bool swallows = false;
    bool enabled = true;
    // Has its turn before the listeners of its node's children, instead of among them.
    bool aheadOfChildren = false;
    // Is nobody's rival: it follows a touch to its real end, whoever seizes it.
    bool onlooker = false;
};

} // namespace engine
