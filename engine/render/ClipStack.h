// The nested masks and scissors of a frame, and the GL state that follows from them. Each mask has a bit of
// the stencil buffer, which is left alone in a frame without masks.
#pragma once

#include "engine/render/Renderer.h"

#include <array>

namespace engine {

class ClipStack {
public:
    void beginFrame(const Rect& viewport, Size points);

    // The part of the world outside which nothing can be drawn.
    const Rect& window() const { return windows_.back(); }
    void pushScissor(const Rect& worldRect);
    void popScissor();

    // What is drawn between these two makes the mask, and no pixels.
    void beginMask(MaskRule rule);
    void endMask();
    void popMask();
    // The rule of the mask that is being drawn, or null.
    const MaskRule* openMask() const;
    // Tells it of a drawing, so that it knows how far the open mask reaches.
    void cover(const Rect& worldRect);

    void apply() const;

private:
    static constexpr std::size_t kStencilBits = 8;

    struct Mask {
        MaskRule rule;
        bool open = true;
    };

    std::optional<std::size_t> openLevel() const;
    void eraseLevel(std::size_t level);
    void setScissorBox(const Rect& worldRect) const;
    void applyStencil() const;

    Rect viewport_;
    Size points_{1, 1};
    std::vector<Rect> windows_{Rect()};
    std::vector<Mask> masks_;
    // For each bit, the part of the world where it may be set.
    std::array<std::optional<Rect>, kStencilBits> written_;
    bool stencilCleared_ = false;
};

} // namespace engine
