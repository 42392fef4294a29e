/*
 * Fits the design to the frame by one side and converts surface pixels to points.
 */
#include "engine/scene/View.h"

#include <cmath>

namespace engine {

View::View(Size frameSize) : frameSize_(frameSize), visibleSize_(frameSize), viewport_({}, frameSize) {}

// The free side is rounded up: a design width of 640 on a 1080 by 1920 frame gives 1137.8, hence
// 1138 points.
void View::setDesignResolution(Size design, FitPolicy policy) {
    if (policy == FitPolicy::FixedWidth)
        visibleSize_ = {design.width, std::ceil(design.width * frameSize_.height / frameSize_.width)};
    else
        visibleSize_ = {std::ceil(design.height * frameSize_.width / frameSize_.height), design.height};
}

// Measured against the viewport, not the frame, so it follows setViewport.
Vec2 View::toPoints(Vec2 surfacePixel) const {
    return (surfacePixel - viewport_.origin()) * visibleSize_.extent() / viewport_.size().extent();
}

} // namespace engine
