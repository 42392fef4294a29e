// Many copies of one picture in one draw call. A copy is stamped from the template sprite as that is at the
// moment, and never changes. The batch is culled as a whole by its size, which its user sets.
#pragma once

#include "framework/ui/SpriteEx.h"

#include <span>

class BatchNodeEx : public engine::Node {
public:
    static BatchNodeEx* create();
    static BatchNodeEx* createWithName(std::string_view picture);
    static BatchNodeEx* createWithSpriteFrame(engine::SpriteFrame* frame);

    bool init() override;
    // These two change the template's picture. It keeps the size that it had, if any, and takes the batch's
    // anchor.
    void initWithSpriteFrameName(std::string_view picture);
    void initWithSpriteFrame(engine::SpriteFrame* frame);

    void insertQuad(engine::Vec2 position);
    void clearQuads() { quads_.clear(); }
    void setCapacity(std::size_t count) { quads_.reserve(count); }
    const std::vector<engine::Quad>& quads() const { return quads_; }

    _SpriteEx_* getSprite() const { return sprite_; }
    // These three act on the copies stamped from now on.
    void setSpriteSize(engine::Size size) { sprite_->setSize(size); }
    void setSpriteAnchor(engine::Vec2 anchor) { sprite_->setAnchor(anchor); }
    void setColor(engine::Color color) override;
    // These two act on all of them.
    void setBlendFunc(engine::Blend blend) { sprite_->setBlend(blend); }
    void setGLProgram(engine::Program* program) { sprite_->setProgram(program); }

    std::string pictureName() const override { return sprite_->pictureName(); }

protected:
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;
    // With the template's texture and program, at the batch's opacity.
    void drawQuads(engine::Renderer& renderer, const engine::DrawState& state,
                   std::span<const engine::Quad> quads, engine::Blend blend);

private:
    std::span<const engine::Quad> faded(std::span<const engine::Quad> quads, std::uint8_t opacity);

    engine::Ref<_SpriteEx_> sprite_;
    std::vector<engine::Quad> quads_;
    std::vector<engine::Quad> fadedQuads_;
};
