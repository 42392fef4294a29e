/*
 * Turns a pixel rectangle of a texture into a quad, with texture coordinates that are fractions of
 * the texture's size.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture.h"

namespace engine {

SpriteFrame::SpriteFrame(std::string name, Texture* texture, const Rect& rect)
    : name_(std::move(name)), texture_(texture), rect_(rect) {}

SpriteFrame::~SpriteFrame() = default;

Quad makeQuad(const Texture& texture, const Rect& source, const Rect& box, Color color) {
    // An empty texture has width 0, so a size of 1 by 1 keeps the divisions below finite.
    const Size size = texture.isEmpty() ? Size(1, 1) : texture.size();
    const float left = source.x / size.width;
    const float right = source.right() / size.width;
    // On a texture 64 high, a source at y 16 that is 32 high gives top 0.25 and bottom 0.75.
    const float top = source.y / size.height;
    const float bottom = (source.y + source.height) / size.height;
    color = color.premultiplied();
    return {{{box.x, box.y}, color, {left, bottom}},
            {{box.right(), box.y}, color, {right, bottom}},
            {{box.x, box.top()}, color, {left, top}},
            {{box.right(), box.top()}, color, {right, top}}};
}

} // namespace engine
