/*
 * Draws the box picture and, while checked, the mark centred over it. A click flips the state
 * first and then tells the handler the new one.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/render/FrameCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/NineSlice.h"

namespace engine {

CheckBox* CheckBox::create(std::string_view box, std::string_view mark) {
    auto* checkBox = engine::create<CheckBox>();
    checkBox->setPicture(box);
    checkBox->mark_ = frames().picture(mark);
    checkBox->setTouchable(true);
    return checkBox;
}

void CheckBox::setChangeHandler(std::function<void(bool)> handler) {
    changeHandler_ = std::move(handler);
}

void CheckBox::onClick() {
    checked_ = !checked_;
    // It runs from a copy, so the handler may replace itself through setChangeHandler while
    // running.
    if (const auto handler = changeHandler_)
        handler(checked_);
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
    ImageView::draw(renderer, state);
    if (checked_ && mark_)
        drawSliced(renderer, state, *mark_, Rect(size().middle() - mark_->size().middle(), mark_->size()),
                   {});
}

} // namespace engine
