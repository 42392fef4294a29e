// A rectangle in the node's colour and opacity.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ColorLayer : public Node {
public:
    // The colour's alpha becomes the opacity. Without a size it covers the window.
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
