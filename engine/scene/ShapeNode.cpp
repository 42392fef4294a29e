/*
 * Turns each shape into triangles at the moment it is added and replays them on every draw. All
 * the fill and stroke methods end in fillPolygon, the one place that appends to the list, so the
 * list's length stays a multiple of three.
 */
#include "engine/scene/ShapeNode.h"

#include "engine/render/Renderer.h"

#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr int kCircleCorners = 64;
}

ShapeNode* ShapeNode::create(float lineWidth) {
    auto* node = engine::create<ShapeNode>();
    node->lineWidth_ = lineWidth;
    return node;
}

void ShapeNode::fillRect(const Rect& rect, Color color) {
    const Vec2 corners[] = {
        rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}};
    fillPolygon(corners, color);
}

void ShapeNode::fillCircle(Vec2 center, float radius, Color color) {
    std::array<Vec2, kCircleCorners> corners;
    for (int i = 0; i < kCircleCorners; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kCircleCorners;
        corners[i] = center + Vec2(std::cos(angle), std::sin(angle)) * radius;
    }
    fillPolygon(corners, color);
}

// A fan around the first corner: 5 corners give 3 triangles, and fewer than 3 corners give none. A
// dent in the outline would be painted over, as the fan assumes a convex shape.
void ShapeNode::fillPolygon(std::span<const Vec2> corners, Color color) {
    for (std::size_t i = 2; i < corners.size(); ++i)
        for (const Vec2& corner : {corners[0], corners[i - 1], corners[i]})
            triangles_.push_back({corner, color.premultiplied()});
}

void ShapeNode::strokeLine(Vec2 from, Vec2 to, Color color) {
    const float length = lengthOf(to - from);
    // A line without length has no direction, and the division below would be by zero.
    if (length == 0)
        return;
    // The line's direction turned by a quarter and scaled to half the width: from (0, 0) to (10,
    // 0) at width 2 it is (0, 1), so the strip reaches from y -1 to 1.
    const Vec2 side = Vec2(from.y - to.y, to.x - from.x) * (lineWidth_ / 2 / length);
    const Vec2 corners[] = {from - side, to - side, to + side, from + side};
    fillPolygon(corners, color);
}

void ShapeNode::clear() {
    triangles_.clear();
}

void ShapeNode::draw(Renderer& renderer, const DrawState& state) {
    const Color tint = state.tint.premultiplied();
    for (std::size_t i = 0; i < triangles_.size(); i += 3) {
        // Tints a copy, since tinting the stored vertices would add up from frame to frame.
        Vertex triangle[] = {triangles_[i], triangles_[i + 1], triangles_[i + 2]};
        for (Vertex& vertex : triangle)
            vertex.color = vertex.color * tint;
        renderer.drawTriangles({}, triangle, state.transform);
    }
}

} // namespace engine
