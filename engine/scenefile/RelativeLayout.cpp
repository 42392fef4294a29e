/*
 * Places a node relative to its parent's size, treating both axes alike. The constructor reads the
 * rules once, and apply can then be repeated whenever the parent's size changes.
 */
#include "engine/scenefile/RelativeLayout.h"

#include "engine/scene/Node.h"
#include "engine/scenefile/SceneValue.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Shares multiply down the tree, so they are bounded far more tightly than lengths.
constexpr float kLargestShare = 100;

// Absent and 0 differ: a margin of 0 pins the node to the edge, an absent one does not pin it.
std::optional<float> points(const SceneValue& value) {
    return value ? std::optional(value.number()) : std::nullopt;
}

std::optional<float> fraction(const SceneValue& value, float lowest) {
    return value ? std::optional(value.number(lowest, kLargestShare)) : std::nullopt;
}

} // namespace

// The low side is left on x and bottom on y, as y grows upward.
RelativeLayout::RelativeLayout(const SceneValue& layout)
    : x_{fraction(layout["x"], -kLargestShare), layout["dx"].numberOr(0), points(layout["left"]),
         points(layout["right"]), fraction(layout["width"], 0)},
      y_{fraction(layout["y"], -kLargestShare), layout["dy"].numberOr(0), points(layout["bottom"]),
         points(layout["top"]), fraction(layout["height"], 0)} {}

// The node must have a parent. Parents have to be laid out before their children, whose room is
// the parent's present size.
void RelativeLayout::apply(Node& node) const {
    const Size room = node.parent()->size();
    const Size size(x_.length(room.width, node.scaleX(), node.width()),
                    y_.length(room.height, node.scaleY(), node.height()));
    if (size != node.size())
        node.setSize(size);

    // Read after resizing, since the margins are measured from the edges of the new box.
    const Rect box = node.box();
    node.setPosition(node.position() + Vec2(x_.move(room.width, node.x(), box.x, box.right()),
                                            y_.move(room.height, node.y(), box.y, box.top())));
}

float RelativeLayout::Axis::length(float room, float scale, float present) const {
    float wanted = present;
    // Divides by the scale so that the scaled node fills the gap: room 400, margins 20 and 30 and
    // scale 0.5 give 700, which shows as 350. A mirrored node has a negative scale, hence the
    // absolute value.
    if (lowMargin && highMargin)
        wanted = (room - *lowMargin - *highMargin) / (scale != 0 ? std::abs(scale) : 1);
    else if (share)
        wanted = room * *share;
    // Margins wider than the room would give a negative length; it becomes 0.
    return std::clamp(wanted, 0.0f, SceneValue::kLargest);
}

// Returns a distance to move by, not a position. With a low margin of 20 and the edge at 35 it is
// -15. The low margin wins over the high one, and both win over place; shift counts only together
// with place.
float RelativeLayout::Axis::move(float room, float position, float low, float high) const {
    if (lowMargin)
        return *lowMargin - low;
    if (highMargin)
        return room - *highMargin - high;
    return place ? room * *place + shift - position : 0;
}

} // namespace engine
