/*
 * Draws an image that changes with the button's state. A missing pressed picture falls back to the
 * normal one, and a missing disabled picture to the normal one in gray. While pressed, drawFamily
 * also enlarges the drawing by pressZoom_.
 */
#include "engine/widgets/Button.h"

#include "engine/render/FrameCache.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

Button::Button() {
    setTouchable(true);
}

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    auto* button = engine::create<Button>();
    button->setPictures(normal, pressed, disabled);
    return button;
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setPicture(normal);
    pressedFrame_ = frames().picture(pressed);
    disabledFrame_ = frames().picture(disabled);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    if (isEnabled())
        drawPicture(renderer, state, isPressed() && pressedFrame_ ? pressedFrame_.get() : frame(), program());
    else if (disabledFrame_)
        drawPicture(renderer, state, disabledFrame_, program());
    else
        drawPicture(renderer, state, frame(), programs().find(shaders::kGray));
}

void Button::drawFamily(Renderer& renderer, const DrawState& state) {
    if (!isPressed() || pressZoom_ == 0) {
        ImageView::drawFamily(renderer, state);
        return;
    }
    Transform zoom(1 + pressZoom_);
    // The shift keeps the middle in place: at width 100 and zoom 0.1, x = 50 becomes 55 - 5, and
    // the edges go to -5 and 105.
    zoom[2] = {size().middle() * -pressZoom_, 1};
    ImageView::drawFamily(renderer, {state.transform * zoom, state.tint});
}

} // namespace engine
