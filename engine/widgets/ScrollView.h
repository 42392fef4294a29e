// A clipping window on a larger container that follows a drag along one axis, glides on after a fling and,
// if it bounces, gives a little at the ends.
#pragma once

#include "engine/widgets/FingerTrail.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollMotion.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

class ScrollView : public Panel {
public:
    // Asked with the distance along the axis of every move of the finger; false ignores that move.
    using MoveCheck = std::function<bool(ScrollView*, float distance)>;

    // Vertical and bouncing.
    ScrollView();
    static ScrollView* create(Size viewSize);

    // The parent of what scrolls.
    Node* container() const { return container_; }
    // Never smaller than the view. When either changes, the top left of what is shown stays in place.
    Size innerSize() const { return container_->size(); }
    void setInnerSize(Size size);

    ScrollDirection direction() const { return direction_; }
    void setDirection(ScrollDirection direction);
    void setBounces(bool bounces) { motion_.setBounces(bounces); }
    void setMoveCheck(MoveCheck check);
    void setScrollHandler(std::function<void(ScrollView*)> handler);

    // The container's position: (0, 0) shows its bottom left, minOffset its top right. Setting it ends any
    // glide, and keeps it within those two.
    Vec2 offset() const { return container_->position(); }
    Vec2 minOffset() const;
    void setOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float duration);
    // It follows a finger, or moves by itself.
    bool isScrolling() const { return dragging_ || motion_.isMoving(); }

    // These two mean the container's children.
    Node* getChildByName(std::string_view name) const override;
    void removeAllChildren() override;

    void setSize(Size size) override;
    void onExit() override;

protected:
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

    // The view's size or direction has changed.
    virtual void arrange() {}
    virtual void onScrolled() {}
    // The finger has let go, at this many points a second along the axis.
    virtual void onReleased(float velocity);
    virtual void onCameToRest() {}

    // The present touch has become a drag.
    bool isDragging() const { return dragging_; }
    bool isVertical() const { return direction_ == ScrollDirection::Vertical; }
    float along(Vec2 vector) const { return isVertical() ? vector.y : vector.x; }
    // Like setInnerSize, but it is the bottom left that stays in place.
    void setInnerSizeKeepingOffset(Size size);

private:
    ScrollRange range() const;
    Vec2 clamped(Vec2 offset) const;
    void resizeContainer(Size size);
    void keepWithinEnds(Vec2 offset);
    void moveAlong(float position);
    void moveTo(Vec2 offset);
    void beginDrag(Touch& touch);
    void letGo(float velocity);
    void animate();
    void step(float dt);

    Ref<Node> container_;
    Size wantedInnerSize_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    MoveCheck moveCheck_;
    std::function<void(ScrollView*)> scrollHandler_;
    ScrollMotion motion_;
    FingerTrail trail_;
    // How far the finger has come, in the view's space, without the ignored moves.
    Vec2 travel_;
    bool dragging_ = false;
    bool interruptedMotion_ = false;
};

} // namespace engine
