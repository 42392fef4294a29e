// The mapping between a frame of pixels and the design points in which the game is laid out.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// The side of the design resolution that is shown whole; the other follows the frame's shape.
enum class FitPolicy { FixedWidth, FixedHeight };

class View {
public:
    explicit View(Size frameSize);

    // In pixels, as it was at launch.
    Size frameSize() const { return frameSize_; }
    void setDesignResolution(Size design, FitPolicy policy);
    // In points.
    Size visibleSize() const { return visibleSize_; }

    // The part of the surface that is drawn to, in pixels from its bottom left. A host whose window
    // changes shape moves and scales this; the layout stays.
    const Rect& viewport() const { return viewport_; }
    void setViewport(const Rect& viewport) { viewport_ = viewport; }
    Vec2 toPoints(Vec2 surfacePixel) const;

private:
    Size frameSize_;
    Size visibleSize_;
    Rect viewport_;
};

} // namespace engine
