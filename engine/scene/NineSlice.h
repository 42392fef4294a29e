// A sprite whose borders keep their size while its middle stretches. Borders that do not fit shrink.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class NineSlice : public Sprite {
public:
    // Never null; as large as the picture until it is given a size.
    static NineSlice* create(std::string_view picture, Insets insets);
    // With the stretched rectangle, measured from the picture's top left.
    static NineSlice* createAround(std::string_view picture, const Rect& middle);

    void setInsets(Insets insets) { insets_ = insets; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Insets insets_;
};

// Draws a frame over `box` of a node's space; with no insets it is simply stretched.
void drawSliced(Renderer& renderer, const DrawState& state, const SpriteFrame& frame, const Rect& box,
                Insets insets, Program* program = nullptr);

} // namespace engine
