/*
 * Draws the left share of its picture that the percentage calls for.
 */
#include "engine/widgets/LoadingBar.h"

#include <algorithm>

namespace engine {

LoadingBar* LoadingBar::create(std::string_view picture, float percent) {
    auto* bar = engine::create<LoadingBar>();
    bar->setPicture(picture);
    bar->setPercent(percent);
    return bar;
}

void LoadingBar::setPercent(float percent) {
    // Keeps it within 0 to 100; NaN fails the comparison and becomes 0 too.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    drawPart(renderer, state, frame(), percent_ / 100);
}

} // namespace engine
