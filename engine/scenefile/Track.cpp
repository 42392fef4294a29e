/*
 * Reads the keys of one animated property and sets that property on a node for a given frame. The
 * property is settled from the member's name before the keys are read, because it decides what
 * type each value must have. `apply` picks the keys around the frame, and `set` blends them and
 * calls the node.
 */
#include "engine/scenefile/Track.h"

#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneValue.h"
#include "engine/widgets/ImageView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Empty stands for "step" alone; an unknown name is refused, so it cannot pass for a step.
std::optional<Ease> easeOf(const SceneValue& name) {
    if (name.text() == "step")
        return std::nullopt;
    const std::optional<Ease> ease = parseEase(name.text());
    if (!ease)
        name.refuse("has the unknown easing " + std::string(name.text()));
    return ease;
}

// A pose comes with every advance, so a picture that is already shown is not set again. Nodes that
// are neither kind of picture are left alone.
void showPicture(Node& node, const std::string& picture) {
    if (node.pictureName() == picture)
        return;
    if (auto* sprite = dynamic_cast<Sprite*>(&node))
        sprite->setPicture(picture);
    else if (auto* view = dynamic_cast<ImageView*>(&node))
        view->setPicture(picture);
}

} // namespace

Track::Track(std::string_view path, const SceneValue& keys) : path_(path), property_(propertyOf(keys)) {
    for (const SceneValue& key : keys.elements())
        keys_.push_back(readKey(key));
    // `apply` reads a key without asking whether there is one.
    if (keys_.empty())
        keys.refuse("has no keys");
    std::ranges::stable_sort(keys_, {}, &Key::frame);
}

void Track::apply(Node& node, float frame) const {
    // `next` is the first key after the frame. With linear keys of 0 at frame 10 and 100 at frame
    // 20, frame 15 blends them by 0.5 to 50, frame 5 holds the first key and frame 20 the last. Of
    // several keys at one frame the last in the file counts, and the two that are blended never
    // share a frame, so the division is not by zero.
    const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
    const Key& from = next == keys_.begin() ? *next : *(next - 1);
    if (next == keys_.begin() || next == keys_.end() || !from.ease)
        set(node, from, from, 0);
    else
        set(node, from, *next, applyEase(*from.ease, (frame - from.frame) / (next->frame - from.frame)));
}

Track::Property Track::propertyOf(const SceneValue& keys) {
    using enum Property;
    static constexpr std::pair<std::string_view, Property> kNames[] = {
        {"pos", Position},
        {"x", X},
        {"y", Y},
        {"scale", Scale},
        {"rotation", Rotation},
        {"opacity", Opacity},
        {"color", Color},
        {"visible", Visible},
        {"picture", Picture},
        {"z", Z},
    };
    for (const auto& [name, property] : kNames)
        if (name == keys.name())
            return property;
    keys.refuse("cannot be animated");
}

// A key is a list of frame, value and easing, of which the easing may be left out and is then
// linear.
Track::Key Track::readKey(const SceneValue& from) const {
    Key key{.frame = from.at(0).number(0)};
    if (const auto easing = from.at(2))
        key.ease = easeOf(easing);
    const SceneValue value = from.at(1);
    switch (property_) {
    case Property::Position: key.value = value.point(); break;
    case Property::Scale: key.value = value.factors(); break;
    case Property::Color: key.color = value.color(); break;
    case Property::Visible: key.value.x = value.flag() ? 1 : 0; break;
    case Property::Picture: key.picture = value.text(); break;
    default: key.value.x = value.number();
    }
    return key;
}

void Track::set(Node& node, const Key& from, const Key& to, float t) const {
    const Vec2 value = from.value + (to.value - from.value) * t;
    switch (property_) {
    case Property::Position: node.setPosition(value); break;
    case Property::X: node.setX(value.x); break;
    case Property::Y: node.setY(value.x); break;
    case Property::Scale: node.setScale(value.x, value.y); break;
    case Property::Rotation: node.setRotation(value.x); break;
    case Property::Opacity:
        // The keys may hold numbers outside the range of an opacity, and a blend is seldom whole:
        // 127.5 becomes 128.
        node.setOpacity(std::clamp(static_cast<int>(std::lround(value.x)), 0, 255));
        break;
    case Property::Color: node.setColor(Color::mix(from.color, to.color, t)); break;
    // Visibility, picture and z order cannot be blended: they take the earlier key's value until
    // the next key is reached, whatever the easing.
    case Property::Visible: node.setVisible(from.value.x != 0); break;
    case Property::Picture: showPicture(node, from.picture); break;
    case Property::Z:
        if (const int z = static_cast<int>(from.value.x); z != node.zOrder())
            node.setZOrder(z);
        break;
    }
}

} // namespace engine
