/*
 * Cuts a picture and its target box into three rows and three columns each, and draws every piece
 * of the one over the matching piece of the other. Sprites and loose frames share this path, and
 * sprites add their flips through the transform.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The four lines that cut a length into two borders and what lies between them.
std::array<float, 4> cuts(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 30 and 20 cut a length of 100 at 0, 30, 80 and 100. In a length of 25 they shrink
    // by half, and the cuts are 0, 15, 15 and 25. A negative length shrinks them to nothing.
    const float shrink = borders > length && borders > 0 ? std::max(length, 0.0f) / borders : 1;
    return {start, start + firstBorder * shrink, start + length - lastBorder * shrink, start + length};
}

void drawSlices(Renderer& renderer, const DrawState& state, const Material& material, const Rect& source,
                const Rect& box, Insets insets) {
    const auto sourceX = cuts(source.x, source.width, insets.left, insets.right);
    // Source rows count down from the top and box rows up from the bottom, hence the swapped
    // insets. Row 0 below therefore pairs the box's bottom with sourceY[2] to sourceY[3].
    const auto sourceY = cuts(source.y, source.height, insets.top, insets.bottom);
    const auto boxX = cuts(box.x, box.width, insets.left, insets.right);
    const auto boxY = cuts(box.y, box.height, insets.bottom, insets.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect from(sourceX[column], sourceY[2 - row], sourceX[column + 1] - sourceX[column],
                            sourceY[3 - row] - sourceY[2 - row]);
            const Rect to(boxX[column], boxY[row], boxX[column + 1] - boxX[column],
                          boxY[row + 1] - boxY[row]);
            const Quad quad = makeQuad(*material.texture, from, to, state.tint);
            renderer.drawQuads(material, {&quad, 1}, state.transform);
        }
    }
}

} // namespace

NineSlice* NineSlice::create(std::string_view picture, Insets insets) {
    auto* sprite = engine::create<NineSlice>();
    sprite->setPicture(picture);
    sprite->setInsets(insets);
    return sprite;
}

NineSlice* NineSlice::createAround(std::string_view picture, const Rect& middle) {
    // The insets have to wait, because they are worked out from the size that the picture gives
    // the sprite.
    NineSlice* sprite = create(picture, {});
    sprite->setInsets(Insets::around(middle, sprite->size()));
    return sprite;
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    if (!texture())
        return;
    Transform mirror(1.0f);
    if (isFlippedX()) {
        // At a width of 100, x = 10 lands on 90, so the sprite flips within its own rectangle.
        mirror[0].x = -1;
        mirror[2].x = width();
    }
    if (isFlippedY()) {
        mirror[1].y = -1;
        mirror[2].y = height();
    }
    drawSlices(renderer, {state.transform * mirror, state.tint}, material(), textureRect(),
               Rect(Vec2(), size()), insets_);
}

void drawSliced(Renderer& renderer, const DrawState& state, const SpriteFrame& frame, const Rect& box,
                Insets insets, Program* program) {
    // The frame must have a texture, since drawSlices dereferences it.
    drawSlices(renderer, state, {frame.texture(), program}, frame.rect(), box, insets);
}

} // namespace engine
