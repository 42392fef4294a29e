/*
 * Draws the strip that a subclass has cut, by mapping its unit-square points onto the sprite's
 * quad. The sprite itself is only a source of size, texture, colour and blend mode, and without
 * one the getters fall back to neutral values.
 */
#include "framework/ui/SpriteStrip.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Interpolates between two opposite corners, so the quad must be an upright rectangle: from x 0 to
// 80, a point at 0.25 lands on 20. One corner's colour serves the whole strip.
Vertex vertexAt(const Quad& quad, Vec2 point) {
    const Vertex& low = quad.bottomLeft;
    const Vertex& high = quad.topRight;
    return {low.position + (high.position - low.position) * point, quad.topLeft.color,
            low.texCoord + (high.texCoord - low.texCoord) * point};
}

} // namespace

SpriteStrip::SpriteStrip() {
    setAnchor(kMiddle);
}

void SpriteStrip::changeSprite(Sprite* sprite) {
    sprite_ = sprite;
    setSize(sprite ? sprite->size() : Size{});
    strip_.clear();
}

Color SpriteStrip::color() const {
    return sprite_ ? sprite_->color() : kWhite;
}

void SpriteStrip::setColor(Color color) {
    if (sprite_)
        sprite_->setColor(color);
}

int SpriteStrip::opacity() const {
    return sprite_ ? sprite_->opacity() : 255;
}

void SpriteStrip::setOpacity(int opacity) {
    if (sprite_)
        sprite_->setOpacity(opacity);
}

Vec2 SpriteStrip::vertexFromAlphaPoint(Vec2 point) const {
    return sprite_ ? vertexAt(sprite_->quad(), point).position : Vec2{0, 0};
}

Vec2 SpriteStrip::textureCoordFromAlphaPoint(Vec2 point) const {
    return sprite_ ? vertexAt(sprite_->quad(), point).texCoord : Vec2{0, 0};
}

std::string SpriteStrip::pictureName() const {
    return sprite_ ? sprite_->pictureName() : std::string();
}

void SpriteStrip::draw(Renderer& renderer, const DrawState& state) {
    if (strip_.empty() || !sprite_ || !sprite_->texture())
        return;
    Quad quad = sprite_->quad();
    // Tinting this corner is enough, as vertexAt reads no other colour; the quad is a copy, so the
    // sprite keeps its own.
    quad.topLeft.color = quad.topLeft.color * state.tint.premultiplied();
    vertices_.clear();
    for (const Vec2& point : strip_)
        vertices_.push_back(vertexAt(quad, point));
    renderer.drawStrip({.texture = sprite_->texture(), .blend = sprite_->blend()}, vertices_,
                       state.transform);
}
