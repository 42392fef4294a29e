// A node's geometry, family and drawing.
#include "engine/scene/Node.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <cmath>

namespace engine {

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    stopObservingAll();
    // A child held elsewhere outlives this node and must not keep a pointer to it.
    for (Node* child : children_)
        child->parent_ = nullptr;
}

Node* Node::create() {
    return engine::create<Node>();
}

Transform Node::toParentTransform() const {
    Vec2 xAxis(scale_.x, 0);
    Vec2 yAxis(0, scale_.y);
    if (rotation_ != 0) {
        const float sine = std::sin(toRadians(rotation_));
        const float cosine = std::cos(toRadians(rotation_));
        // At 90 degrees the x axis becomes (0, -1), so positive angles turn clockwise.
        xAxis = Vec2(cosine, -sine) * scale_.x;
        yAxis = Vec2(sine, cosine) * scale_.y;
    }
    const Vec2 pivot = anchorInPoints();
    // Puts the anchor on position_. With position (100, 50), pivot (20, 10), scale 2 and no
    // rotation, the origin is (60, 30).
    const Vec2 origin = position_ - xAxis * pivot.x - yAxis * pivot.y;
    return {xAxis.x, xAxis.y, 0, yAxis.x, yAxis.y, 0, origin.x, origin.y, 1};
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toWorld(Vec2 local) const {
    return transformPoint(toWorldTransform(), local);
}

Vec2 Node::toLocal(Vec2 world) const {
    return transformPoint(inverseOf(toWorldTransform()), world);
}

Vec2 Node::worldPosition() const {
    return parent_ ? parent_->toWorld(position_) : position_;
}

Rect Node::box() const {
    return transformRect(toParentTransform(), {{}, size()});
}

Rect Node::worldBox() const {
    return transformRect(toWorldTransform(), {{}, size()});
}

bool Node::containsWorldPoint(Vec2 world) const {
    return Rect({}, size()).contains(toLocal(world));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing, as 300 would otherwise wrap to 44.
    tint_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

int Node::shownOpacity() const {
    // The parent's flag decides, not the node's own. An opacity of 128 under a parent shown at 128
    // gives 64.
    return parent_ && parent_->cascadeOpacity_ ? (opacity() * parent_->shownOpacity() + 127) / 255
                                               : opacity();
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) == zOrder || !parent_)
        return;
    // The erase below may drop the last other reference to this node.
    Ref<Node> self(this);
    std::erase(parent_->children_, this);
    parent_->insertChild(std::move(self));
}

std::vector<Node*> Node::children() const {
    return {children_.begin(), children_.end()};
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [name](Node* child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find_if(children_, [tag](Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findByPath(std::string_view path) const {
    if (path.empty())
        return nullptr;
    const std::size_t slash = path.find('/');
    // For "a/b/c" this finds "a", which then looks for "b/c". Only the first child of that name is
    // followed, and a trailing slash gives null.
    Node* child = getChildByName(path.substr(0, slash));
    return child && slash != std::string_view::npos ? child->findByPath(path.substr(slash + 1)) : child;
}

void Node::addChild(Node* child) {
    if (child)
        addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child)
        return;
    // Detaching, unlike removeFromParent, leaves actions and schedules running when a node changes
    // parents.
    child->detach();
    child->zOrder_ = zOrder;
    child->parent_ = this;
    insertChild(child);
    // The child has its parent and place by now, so its onEnter can rely on both.
    if (inScene_)
        child->onEnter();
}

void Node::insertChild(Ref<Node> child) {
    // A child goes behind those of equal order, so they draw in the order of adding. Among -1, 0,
    // 0 and 5, a new 0 lands just before the 5.
    const auto place =
        std::ranges::upper_bound(children_, child->zOrder_, {}, [](Node* n) { return n->zOrder_; });
    children_.insert(place, std::move(child));
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    detach();
    endActivity();
}

void Node::detach() {
    if (!parent_)
        return;
    // Erasing the node from its parent drops a reference, so it is handed over here first.
    keepForFrame(this);
    // Leaving is announced once, also to a node that answers by removing itself.
    if (std::exchange(inScene_, false))
        onExit();
    // The parent is checked again because onExit may already have detached the node.
    if (parent_)
        std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeAllChildren() {
    // The loop runs over a copy, since removal changes children_ and an onExit may take siblings
    // away or move them.
    for (Node* child : children())
        if (child->parent_ == this)
            child->removeFromParent();
}

void Node::endActivity() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children())
        child->endActivity();
}

void Node::onEnter() {
    // Set before the children are visited, so that a child added meanwhile enters through
    // addChild. The loop then skips it, as it does one that has left, and stops entering children
    // once this node is out of the scene.
    inScene_ = true;
    hearing_ = true;
    // An entering child may add, remove or enter its siblings.
    for (Node* child : children())
        if (inScene_ && child->parent_ == this && !child->inScene_)
            child->onEnter();
}

void Node::onExit() {
    inScene_ = false;
    hearing_ = false;
    // Each flag is cleared before the call, so a child that removes itself in onExit does not exit
    // twice.
    for (Node* child : children())
        if (child->parent_ == this && std::exchange(child->inScene_, false))
            child->onExit();
}

void Node::addComponent(Component* component) {
    if (component)
        components_.emplace_back(component);
}

void Node::visit(Renderer& renderer, const DrawState& parentState) {
    if (!visible_)
        return;
    const DrawState state{parentState.transform * toParentTransform(), parentState.tint * tint_};
    if (drawLayer_ <= 0)
        return drawFamily(renderer, state);
    // Keeps the transform and tint of this moment for the later drawing. The lambda holds a plain
    // pointer, so the node must live until it runs.
    layeredState_ = state;
    renderer.defer(drawLayer_, [this, &renderer] { drawFamily(renderer, layeredState_); });
}

void Node::drawFamily(Renderer& renderer, const DrawState& state) {
    const Color inherited = cascadeColor_ ? state.tint : kWhite;
    // Colour and opacity pass down separately. Under a red tint with alpha 128, children that
    // inherit only the opacity start from white with alpha 128.
    const DrawState forChildren{state.transform, inherited.withAlpha(cascadeOpacity_ ? state.tint.a : 255)};
    std::size_t next = 0;
    // The children are sorted by order, so the negative ones come first and lie behind this node's
    // own drawing, and the rest lie in front.
    for (; next < children_.size() && children_[next]->zOrder_ < 0; ++next)
        children_[next]->visit(renderer, forChildren);
    draw(renderer, state);
    for (; next < children_.size(); ++next)
        children_[next]->visit(renderer, forChildren);
}

} // namespace engine
