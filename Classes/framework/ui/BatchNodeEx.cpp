#include "framework/ui/BatchNodeEx.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

using namespace engine;

BatchNodeEx* BatchNodeEx::create() {
    return engine::create<BatchNodeEx>();
}

BatchNodeEx* BatchNodeEx::createWithName(std::string_view picture) {
    BatchNodeEx* batch = create();
    batch->initWithSpriteFrameName(picture);
    return batch;
}

BatchNodeEx* BatchNodeEx::createWithSpriteFrame(SpriteFrame* frame) {
    BatchNodeEx* batch = create();
    batch->initWithSpriteFrame(frame);
    return batch;
}

bool BatchNodeEx::init() {
    sprite_ = engine::create<_SpriteEx_>();
    return true;
}

void BatchNodeEx::initWithSpriteFrameName(std::string_view picture) {
    if (!sprite_->frame() || sprite_->frame()->name() != picture)
        initWithSpriteFrame(frames().picture(picture));
}

void BatchNodeEx::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || frame == sprite_->frame())
        return;
    const Size sizeBefore = sprite_->size();
    sprite_->setFrame(frame);
    sprite_->setAnchor(anchor());
    if (sizeBefore.width != 0)
        sprite_->setSize(sizeBefore);
}

void BatchNodeEx::setColor(Color color) {
    Node::setColor(color);
    sprite_->setColor(color);
}

void BatchNodeEx::insertQuad(Vec2 position) {
    sprite_->setPosition(position);
    quads_.push_back(sprite_->placedQuad());
}

void BatchNodeEx::draw(Renderer& renderer, const DrawState& state) {
    drawQuads(renderer, state, quads_, sprite_->blend());
}

void BatchNodeEx::drawQuads(Renderer& renderer, const DrawState& state, std::span<const Quad> quads,
                            Blend blend) {
    if (quads.empty() || !sprite_->texture() || !renderer.isOnScreen(state.transform, size()))
        return;
    Material material = sprite_->material();
    material.blend = blend;
    renderer.drawQuads(material, state.tint.a == 255 ? quads : faded(quads, state.tint.a), state.transform);
}

std::span<const Quad> BatchNodeEx::faded(std::span<const Quad> quads, std::uint8_t opacity) {
    const Color fade = kWhite.withAlpha(opacity).premultiplied();
    fadedQuads_.assign(quads.begin(), quads.end());
    for (Quad& quad : fadedQuads_)
        for (Vertex* corner : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight})
            corner->color = corner->color * fade;
    return fadedQuads_;
}
