/*
 * Shows a rectangle of a texture, stretched over the node's size. A picture name is looked up as a
 * frame, and both setFrame and setTexture end in setTextureRect, which resets the size. Drawing
 * builds the quad afresh, so flips and size changes need no further call.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(kMiddle);
}

Sprite::~Sprite() = default;

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

Sprite* Sprite::create(std::string_view picture) {
    return create(frames().picture(picture));
}

Sprite* Sprite::create(SpriteFrame* frame) {
    // Starts from an empty sprite, which stays empty when the frame is null.
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::create(Texture* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

bool Sprite::setPicture(std::string_view picture) {
    SpriteFrame* frame = frames().picture(picture);
    setFrame(frame);
    return frame;
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    frame_ = frame;
    texture_ = frame->texture();
    setTextureRect(frame->rect());
}

void Sprite::setTexture(Texture* texture) {
    if (!texture)
        return;
    texture_ = texture;
    // A frame left here would keep giving its name to pictureName, which prefers it to the
    // texture's path.
    frame_ = nullptr;
    setTextureRect(Rect(Vec2(), texture->size()));
}

// Overwrites the node's size, so a size of the caller's own must be set after this.
void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setSize(rect.size());
}

void Sprite::setProgram(Program* program, Uniforms uniforms) {
    program_ = program;
    uniforms_ = std::move(uniforms);
}

Quad Sprite::quad() const {
    if (!texture_)
        return {};
    // Uses the sprite's own colour and opacity, whereas draw takes the tint that it is handed.
    const Color tint = color().withAlpha(static_cast<std::uint8_t>(opacity()));
    return makeQuad(*texture_, sourceRect(), Rect(Vec2(), size()), tint);
}

Rect Sprite::sourceRect() const {
    Rect source = textureRect_;
    // A flip starts at the far edge and runs back: x 10 with width 30 becomes x 40 with width -30.
    if (flippedX_)
        source = {source.right(), source.y, -source.width, source.height};
    if (flippedY_)
        source = {source.x, source.top(), source.width, -source.height};
    return source;
}

// Points at this sprite's uniforms, so the result must not outlive the sprite.
Material Sprite::material() const {
    return {texture_, program_, uniforms_.empty() ? nullptr : &uniforms_, blend_};
}

std::string Sprite::pictureName() const {
    if (frame_)
        return frame_->name();
    return texture_ ? texture_->path() : std::string();
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_)
        return;
    const Quad quad = makeQuad(*texture_, sourceRect(), Rect(Vec2(), size()), state.tint);
    renderer.drawQuads(material(), {&quad, 1}, state.transform);
}

} // namespace engine
