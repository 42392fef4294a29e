/*
 * Lays its items out in the scroll view's container, and does so afresh after each change made
 * through its methods. The list refers to items weakly and skips those that are gone or have moved
 * to another parent.
 */
#include "engine/widgets/ListView.h"

namespace engine {

ListView* ListView::create(Size viewSize) {
    auto* list = engine::create<ListView>();
    list->setSize(viewSize);
    return list;
}

void ListView::addItem(Node* item) {
    if (!item)
        return;
    container()->addChild(item);
    items_.emplace_back(item);
    arrange();
}

void ListView::removeAllItems() {
    items_.clear();
    container()->removeAllChildren();
    arrange();
}

std::vector<Node*> ListView::items() const {
    std::vector<Node*> present;
    for (Node* item : items_)
        if (item && item->parent() == container())
            present.push_back(item);
    return present;
}

void ListView::setSpacing(float spacing) {
    spacing_ = spacing;
    arrange();
}

void ListView::arrange() {
    const std::vector<Node*> present = items();
    // Each item adds a spacing, one too many, so it starts one short: three items of 50 with a
    // spacing of 10 make 170.
    float length = -spacing_;
    for (const Node* item : present)
        length += along(item->box().size().extent()) + spacing_;
    setInnerSize(isVertical() ? Size(0, length) : Size(length, 0));

    float used = 0;
    for (Node* item : present) {
        const Rect box = item->box();
        const Vec2 corner = isVertical()
                                ? Vec2((width() - box.width) / 2, innerSize().height - used - box.height)
                                : Vec2(used, (height() - box.height) / 2);
        // Moves the item by what its box is off, so its anchor does not matter.
        item->setPosition(item->position() + corner - box.origin());
        used += along(box.size().extent()) + spacing_;
    }
}

} // namespace engine
