/*
 * Cuts a share of a picture out of its quad, working in fractions that run from 0 at the bottom
 * left to 1 at the top right. The create functions fix the shape, setPercent sets the share, and
 * draw asks the sprite for its quad and material anew each time. The sprite serves only as a
 * source: its own position and scale play no part.
 */
#include "engine/scene/ProgressNode.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Draws parts of a quad, given as fractions of its size.
struct Cutter {
    Renderer& renderer;
    const Transform& transform;
    Material material;
    Quad quad;
    Color color;

    // Position and texture coordinate advance by the same fraction, so a cut shows the matching
    // part of the picture and does not squeeze all of it in.
    Vertex at(Vec2 fraction) const {
        const Vertex& low = quad.bottomLeft;
        const Vertex& high = quad.topRight;
        return {low.position + (high.position - low.position) * fraction, color,
                low.texCoord + (high.texCoord - low.texCoord) * fraction};
    }

    void drawBox(Vec2 low, Vec2 high) const {
        const Quad part{at(low), at({high.x, low.y}), at({low.x, high.y}), at(high)};
        renderer.drawQuads(material, {&part, 1}, transform);
    }

    // Slices of an eighth of a turn never reach around a corner.
    void drawSweep(float turns, float direction) const {
        constexpr float kSlice = 0.125f;
        // 0.3 turns give slices that end at 0.125, 0.25 and 0.3; 0 turns give none.
        for (float from = 0; from < turns; from += kSlice) {
            const Vertex slice[] = {at(kMiddle), at(onRim(from * direction)),
                                    at(onRim(std::min(from + kSlice, turns) * direction))};
            renderer.drawTriangles(material, slice, transform);
        }
    }

    // Sine for x and cosine for y make 0 point straight up and let turns grow clockwise. Dividing
    // by the larger component stretches the ray to the square's edge: 0.125 turns land on the
    // corner (1, 1).
    static Vec2 onRim(float turns) {
        const Vec2 ray(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        return kMiddle + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    }
};

} // namespace

ProgressNode* ProgressNode::createBar(Sprite* sprite, Vec2 midpoint, Vec2 changeRate) {
    auto* node = engine::create<ProgressNode>();
    node->setAnchor(kMiddle);
    node->setSprite(sprite);
    node->midpoint_ = midpoint;
    node->changeRate_ = changeRate;
    return node;
}

ProgressNode* ProgressNode::createRadial(Sprite* sprite, bool clockwise) {
    auto* node = engine::create<ProgressNode>();
    node->setAnchor(kMiddle);
    node->setSprite(sprite);
    node->shape_ = clockwise ? Shape::Clockwise : Shape::Anticlockwise;
    return node;
}

void ProgressNode::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setSize(sprite ? sprite->size() : Size());
}

void ProgressNode::setPercent(float percent) {
    // The comparison is false for NaN too, which therefore becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

std::string ProgressNode::pictureName() const {
    return sprite_ ? sprite_->pictureName() : std::string();
}

void ProgressNode::draw(Renderer& renderer, const DrawState& state) {
    if (!sprite_ || !sprite_->texture())
        return;
    const Quad quad = sprite_->quad();
    const Cutter cutter{renderer, state.transform, sprite_->material(), quad,
                        quad.topLeft.color * state.tint.premultiplied()};
    const float share = percent_ / 100;
    if (shape_ == Shape::Bar) {
        // The hidden part is shared out on both sides of the midpoint. At 25 percent with change
        // rate (1, 0), 0.75 of the width is hidden: midpoint x 0 shows 0 to 0.25, midpoint x 0.5
        // shows 0.375 to 0.625. An axis whose rate is 0 stays whole.
        const Vec2 hidden = changeRate_ * (1 - share);
        cutter.drawBox(hidden * midpoint_, 1.0f - hidden * (1.0f - midpoint_));
    } else {
        cutter.drawSweep(share, shape_ == Shape::Clockwise ? 1 : -1);
    }
}

} // namespace engine
