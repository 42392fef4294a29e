/*
 * Draws a gradient as one untextured quad, whose corner colours OpenGL blends across the
 * rectangle.
 */
#include "engine/scene/GradientLayer.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

GradientLayer* GradientLayer::create(const Gradient& gradient, Size size) {
    auto* layer = engine::create<GradientLayer>();
    layer->setGradient(gradient);
    layer->setSize(size);
    return layer;
}

void GradientLayer::draw(Renderer& renderer, const DrawState& state) {
    drawGradient(renderer, state, gradient_, size());
}

void drawGradient(Renderer& renderer, const DrawState& state, const Gradient& gradient, Size size) {
    // Scaled so that the first corner along the direction is at 0 and the last at 1.
    const float reach = std::abs(gradient.direction.x) + std::abs(gradient.direction.y);
    // Without a direction the slope is zero, and every corner gets the even mix at 0.5.
    const Vec2 slope = reach > 0 ? gradient.direction / reach : Vec2();
    const auto corner = [&](float x, float y) {
        // Direction (1, 1) has reach 2 and slope (0.5, 0.5), so the corners (0, 0), (1, 0) and (1,
        // 1) come out at 0, 0.5 and 1.
        const float along = 0.5f + (x - 0.5f) * slope.x + (y - 0.5f) * slope.y;
        const Color color = Color::mix(gradient.from, gradient.to, along) * state.tint;
        // Mixing and tinting come first, on straight alpha.
        return Vertex{Vec2(x, y) * size.extent(), color.premultiplied()};
    };
    const Quad quad{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    renderer.drawQuads({}, {&quad, 1}, state.transform);
}

} // namespace engine
