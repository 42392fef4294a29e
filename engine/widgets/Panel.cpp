/*
 * Draws a gradient and then a picture over it as the background, and can clip the drawing of its
 * family to its own rectangle. Clipping uses a scissor while the axes are upright and a mask once
 * they are turned or skewed.
 */
#include "engine/widgets/Panel.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/NineSlice.h"

namespace engine {

Panel::Panel() {
    setAnchor({0, 0});
}

Panel* Panel::create(Size size) {
    auto* panel = engine::create<Panel>();
    panel->setSize(size);
    return panel;
}

void Panel::setBackground(Color color) {
    setBackground(color, color);
}

void Panel::setBackground(Color from, Color to) {
    gradient_.from = from;
    gradient_.to = to;
}

void Panel::setBackground(std::string_view picture, Insets insets) {
    // Unlike in ImageView, a picture that is not found replaces the former one, leaving none.
    picture_ = frames().picture(picture);
    insets_ = insets;
}

std::string Panel::pictureName() const {
    return picture_ ? picture_->name() : std::string();
}

void Panel::draw(Renderer& renderer, const DrawState& state) {
    if (gradient_.from.a > 0 || gradient_.to.a > 0)
        drawGradient(renderer, state, gradient_, size());
    if (picture_)
        drawSliced(renderer, state, *picture_, Rect(Vec2(), size()), insets_);
}

void Panel::drawFamily(Renderer& renderer, const DrawState& state) {
    // These two terms are zero as long as there is no rotation or skew; a scissor rectangle could
    // not follow either.
    const bool upright = state.transform[0].y == 0 && state.transform[1].x == 0;
    if (!clips_) {
        Widget::drawFamily(renderer, state);
    } else if (upright) {
        renderer.pushScissor(transformRect(state.transform, Rect(Vec2(), size())));
        Widget::drawFamily(renderer, state);
        renderer.popScissor();
    } else {
        // The renderer may draw a mask again when it is popped, so this outlives the pair.
        const std::function<void()> drawMask = [&] {
            // White in place of the state's tint, so a faded panel does not weaken its mask.
            drawGradient(renderer, {state.transform, kWhite}, {kWhite, kWhite}, size());
        };
        renderer.pushMask({}, drawMask);
        Widget::drawFamily(renderer, state);
        renderer.popMask();
    }
}

} // namespace engine
