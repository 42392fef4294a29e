// A clipping window on a larger container that follows a drag along one axis, glides on after a fling and,
// if it bounces, gives a little at the ends.
#pragma once

#include "engine/widgets/Panel.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

class ScrollView : public Panel {
public:
    // Asked with the distance along the axis of every move of the finger; false ignores that move.
    using MoveCheck = std::function<bool(ScrollView*, float distance)>;

    // Vertical and bouncing.
    static ScrollView* create(Size viewSize);

    // The parent of what scrolls.
    Node* container() const;
    Size innerSize() const;
    void setInnerSize(Size size);

    ScrollDirection direction() const;
    void setDirection(ScrollDirection direction);
    void setBounces(bool bounces);
    void setMoveCheck(MoveCheck check);
    void setScrollHandler(std::function<void(ScrollView*)> handler);

    // The container's position: (0, 0) shows its bottom left, minOffset its top right. Setting it ends any
    // glide, and keeps it within those two.
    Vec2 offset() const;
    Vec2 minOffset() const;
    void setOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float duration);
};

} // namespace engine
