// A rectangle that blends from one colour to another along a direction.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Gradient {
    Color from;
    Color to;
    Vec2 direction{0, -1};
};

class GradientLayer : public Node {
public:
    static GradientLayer* create(const Gradient& gradient, Size size);

    const Gradient& gradient() const { return gradient_; }
    void setGradient(const Gradient& gradient) { gradient_ = gradient; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Gradient gradient_;
};

// Fills a node's rectangle.
void drawGradient(Renderer& renderer, const DrawState& state, const Gradient& gradient, Size size);

} // namespace engine
