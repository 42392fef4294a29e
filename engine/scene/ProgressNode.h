// Reveals a part of a sprite, as a growing bar or a sweeping ring. It starts at 0 percent, has the sprite's
// size and is anchored at its middle.
#pragma once

#include "engine/scene/Gauge.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class ProgressNode : public Node, public Gauge {
public:
    // Grows from `midpoint` (fractions of the size) along the axes whose `changeRate` is 1.
    static ProgressNode* createBar(Sprite* sprite, Vec2 midpoint, Vec2 changeRate);
    // Sweeps around the middle, starting at twelve o'clock.
    static ProgressNode* createRadial(Sprite* sprite, bool clockwise = true);

    Sprite* sprite() const { return sprite_; }
    void setSprite(Sprite* sprite);

    float percent() const override { return percent_; }
    void setPercent(float percent) override;

    std::string pictureName() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    enum class Shape { Bar, Clockwise, Anticlockwise };

    Ref<Sprite> sprite_;
    Shape shape_ = Shape::Bar;
    Vec2 midpoint_;
    Vec2 changeRate_;
    float percent_ = 0;
};

} // namespace engine
