// A place in the scene: it has a transform and a size, owns its children, and carries actions, timers,
// observers and listeners, which work while it is in the scene and end with it.
// Children are laid out from the node's bottom left corner; the anchor is the point of the node, in
// fractions of its size, that stands at its position and about which it turns and scales.
// A removed node lives until the end of the frame, so any callback may remove any node, its own included.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Component;
class Renderer;
struct KeyListener;
struct TouchListener;

inline const Vec2 kMiddle{0.5f, 0.5f};

struct DrawState {
    // From the node's space to the world's.
    Transform transform{1.0f};
    // The colour and opacity to draw with, inherited ones multiplied in; straight alpha.
    Color tint;
};

class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;
    static Node* create();
    // The second phase of engine::create.
    virtual bool init() { return true; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- Geometry

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 anchorInPoints() const { return anchor_ * size().extent(); }

    // Before scaling.
    virtual Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    float width() const { return size().width; }
    float height() const { return size().height; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }

    // Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    Vec2 worldPosition() const;
    // The upright box around the node, in its parent's space and in the world's.
    Rect box() const;
    Rect worldBox() const;
    bool containsWorldPoint(Vec2 world) const;

    // --- Look

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so are all its ancestors.
    bool isShown() const;

    // The colour's alpha is not used.
    virtual Color color() const { return tint_.withAlpha(255); }
    virtual void setColor(Color color) { tint_ = color.withAlpha(tint_.a); }
    virtual int opacity() const { return tint_.a; }
    virtual void setOpacity(int opacity);
    // Whether the children are multiplied by this node's. Off but for widgets and nodes of scene files.
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    // With what it inherits.
    int shownOpacity() const;

    // Among its siblings; below 0 is behind its parent, and equals keep the order of their arrival.
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    // Above 0, the node and its children are drawn over the whole scene. Touches take no notice.
    int drawLayer() const { return drawLayer_; }
    void setDrawLayer(int layer) { drawLayer_ = layer; }

    // --- Family

    Node* parent() const { return parent_; }
    // In drawing order. A copy, so the family may change during a loop over it.
    std::vector<Node*> children() const;
    std::size_t childCount() const { return children_.size(); }
    Node* childAt(std::size_t index) const { return children_[index]; }

    virtual Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    // Follows a path of names such as "top/coin_num". Null when it leads nowhere, or to another class.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findByPath(path));
    }
    template <class T = Node>
    T* findTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    // A null child is ignored; one that has a parent is detached from it first.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    // Places a child, adds it and hands it back.
    template <class T>
    T* add(T* child, Vec2 position, int zOrder = 0) {
        if (child)
            child->setPosition(position);
        addChild(child, zOrder);
        return child;
    }

    // Removing also ends the actions and timers of the node and all below it; detaching only pauses them.
    void removeFromParent();
    void detach();
    virtual void removeAllChildren();

    // --- Life in the scene

    bool isInScene() const { return inScene_; }
    // Overrides call these, which pass the event on to the children.
    virtual void onEnter();
    virtual void onExit();

    // --- Actions

    // Returns the action; a null one is ignored, and one that is running starts over.
    Action* run(Action* action);
    void stopAction(Action* action);
    void stopActionsByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    bool hasActions() const { return actionCount_ > 0; }

    // --- Timers. A key that is pending is restarted with the new times and keeps its callback.

    void after(float delay, std::string_view key, std::function<void()> callback);
    // The first call comes after `firstDelay`, or else after one interval. 0 is every frame.
    void every(float interval, std::string_view key, std::function<void(float dt)> callback,
               float firstDelay = -1);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void unscheduleAll();
    // A timer that calls `update` in every frame.
    void setUpdating(bool updating);
    virtual void update(float /*dt*/) {}

    // --- Notifications. A node that has left the scene hears none until it enters again.

    void observe(std::string_view name, std::function<void(Object* payload)> callback);
    // With a member function of the node, which may take the payload or nothing.
    template <class Self, class... Payload>
    void observe(std::string_view name, void (Self::*method)(Payload...)) {
        observe(name, [self = static_cast<Self*>(this), method]([[maybe_unused]] Object* payload) {
            (self->*method)(static_cast<Payload>(payload)...);
        });
    }
    void stopObserving(std::string_view name);
    void stopObservingAll();

    // --- Input. The node owns its listeners; the caller fills in their callbacks.

    TouchListener* addTouchListener();
    KeyListener* addKeyListener();
    void removeListener(Object* listener);
    const std::vector<Ref<Object>>& listeners() const { return listeners_; }

    // --- Components

    void addComponent(Component* component);
    template <class T>
    T* component() const {
        for (const auto& candidate : components_)
            if (auto* found = dynamic_cast<T*>(candidate.get()))
                return found;
        return nullptr;
    }

    // --- Drawing, which changes nothing but pixels

    // Draws the node and its children, if it is visible.
    void visit(Renderer& renderer, const DrawState& parentState);

    // What the node shows, for tools that inspect a scene.
    virtual std::string pictureName() const { return {}; }
    virtual std::string shownText() const { return {}; }

protected:
    // The node's own pixels, in its own space.
    virtual void draw(Renderer&, const DrawState&) {}
    // The children behind it, the node, then the other children. A node that clips wraps this.
    virtual void drawFamily(Renderer& renderer, const DrawState& state);

private:
    friend class ActionRunner;

    Node* findByPath(std::string_view path) const;
    void insertChild(Ref<Node> child);
    void endActivity();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Object>> listeners_;
    std::vector<Ref<Object>> components_;
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color tint_;
    // Kept from the visit until its layer is drawn.
    DrawState layeredState_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    int drawLayer_ = 0;
    int actionCount_ = 0;
    bool visible_ = true;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    bool inScene_ = false;
    bool hearing_ = true;
    bool usedTimers_ = false;
    bool usedObservers_ = false;
};

} // namespace engine
