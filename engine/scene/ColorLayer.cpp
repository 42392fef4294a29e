/*
 * Draws a plain rectangle as a gradient whose two ends are equal.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/scene/GradientLayer.h"
#include "engine/scene/Stage.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color) {
    return create(color, visibleSize());
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    auto* layer = engine::create<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(color.a);
    layer->setSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    // White at both ends leaves the colour and opacity to the tint in the state.
    drawGradient(renderer, state, {kWhite, kWhite}, size());
}

} // namespace engine
