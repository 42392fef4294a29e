/*
 * Turns the finger's place along the track into a percentage, and draws the filled part and the
 * knob from it. Touches go through follow, which sets the value and reports a change, and then on
 * to the base class.
 */
#include "engine/widgets/Slider.h"

#include "engine/render/FrameCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/NineSlice.h"

#include <algorithm>

namespace engine {

Slider* Slider::create(std::string_view track, std::string_view fill, std::string_view knob) {
    auto* slider = engine::create<Slider>();
    slider->setPicture(track);
    slider->fill_ = frames().picture(fill);
    slider->knob_ = frames().picture(knob);
    slider->setTouchable(true);
    return slider;
}

void Slider::setPercent(float percent) {
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void Slider::setChangeHandler(std::function<void(float)> handler) {
    changeHandler_ = std::move(handler);
}

bool Slider::onTouchBegan(Touch& touch) {
    // Or else a scroll view around it would take the drag.
    touch.seize();
    follow(touch);
    return ImageView::onTouchBegan(touch);
}

void Slider::onTouchMoved(Touch& touch) {
    follow(touch);
    ImageView::onTouchMoved(touch);
}

void Slider::follow(const Touch& touch) {
    const float before = percent_;
    // At x = 50 on a width of 200 this gives 25. The floor of 1 avoids dividing by zero while the
    // widget has no width.
    setPercent(100 * toLocal(touch.location).x / std::max(width(), 1.0f));
    // Compared after clamping, so a finger that drags on past the end of the track reports nothing
    // more.
    if (const auto handler = changeHandler_; handler && percent_ != before)
        handler(percent_);
}

void Slider::draw(Renderer& renderer, const DrawState& state) {
    ImageView::draw(renderer, state);
    drawPart(renderer, state, fill_, percent_ / 100);
    if (!knob_)
        return;
    // The knob is centred on this point, so at 0 and at 100 half of it reaches past the track.
    const Vec2 middle(width() * percent_ / 100, height() / 2);
    drawSliced(renderer, state, *knob_, Rect(middle - knob_->size().middle(), knob_->size()), {});
}

} // namespace engine
