// The base of the progress timers: it draws a part of a sprite as one triangle strip, whose points are given
// in the sprite's unit square. It has the sprite's size, colour and opacity, and is anchored at its middle.
#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Gauge.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class SpriteStrip : public engine::Node, public engine::Gauge {
public:
    SpriteStrip();

    engine::Sprite* getSprite() const { return sprite_; }

    // Clamps to 0..100.
    virtual void setPercentage(float percentage) = 0;
    float percent() const override { return percentage_; }
    void setPercent(float percent) override { setPercentage(percent); }

    engine::Color color() const override;
    void setColor(engine::Color color) override;
    int opacity() const override;
    void setOpacity(int opacity) override;

    // These two map a point of the unit square into the node and into the texture.
    engine::Vec2 vertexFromAlphaPoint(engine::Vec2 point) const;
    engine::Vec2 textureCoordFromAlphaPoint(engine::Vec2 point) const;

    std::string pictureName() const override;

protected:
    // The length of half a rounded corner.
    static float eighthOfCircle(float radius) { return radius * 3.1415925f * 0.25f; }

    // Forgets the strip, which was cut for the old sprite.
    void changeSprite(engine::Sprite* sprite);
    // Whether there is a sprite with an area to cut.
    bool canBuild() const { return sprite_ && width() > 0 && height() > 0; }
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

    float percentage_ = 0;
    // Empty until it is first built.
    std::vector<engine::Vec2> strip_;

private:
    engine::Ref<engine::Sprite> sprite_;
    std::vector<engine::Vertex> vertices_;
};
