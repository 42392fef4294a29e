/*
 * Keeps a stack of windows and a stack of masks, and turns both into scissor, colour and stencil
 * state when apply is called. While a mask is open, cover records how far its drawing reaches;
 * endMask makes a window of that, so a finished mask owns one entry on each stack. Masks past the
 * eighth keep their place on the stack but have no stencil bit and clip nothing. Each frame must
 * start with beginFrame, which forgets what the stencil held.
 */
#include "engine/render/ClipStack.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Written so that a rectangle of no finite size gives way to the bounds.
Rect within(const Rect& bounds, const Rect& rect) {
    // std::min and std::max return their first argument when a comparison fails, as it does with
    // NaN, so the bound stands first.
    const float left = std::min(bounds.right(), std::max(bounds.x, rect.x));
    const float bottom = std::min(bounds.top(), std::max(bounds.y, rect.y));
    // Never less than left, so a rectangle outside the bounds gets no negative width: 20 to 30
    // within 0 to 10 gives left 10 and width 0.
    const float right = std::max(left, std::min(bounds.right(), rect.right()));
    const float top = std::max(bottom, std::min(bounds.top(), rect.top()));
    return {left, bottom, right - left, top - bottom};
}

Rect around(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

} // namespace

void ClipStack::beginFrame(const Rect& viewport, Size points) {
    viewport_ = viewport;
    points_ = points;
    windows_.assign(1, Rect(Vec2(), points));
    masks_.clear();
    written_ = {};
    stencilCleared_ = false;
}

void ClipStack::pushScissor(const Rect& worldRect) {
    windows_.push_back(within(window(), worldRect));
}

void ClipStack::popScissor() {
    // The bottom window is the whole frame and has to stay: window() reads the last entry, and
    // apply takes a single one to mean no scissor.
    if (windows_.size() > 1)
        windows_.pop_back();
}

void ClipStack::beginMask(MaskRule rule) {
    // Masks that follow one another at the same depth share a bit, so what the last one left there
    // must go first.
    if (masks_.size() < kStencilBits)
        eraseLevel(masks_.size());
    masks_.push_back({rule});
}

void ClipStack::endMask() {
    const std::size_t level = masks_.size() - 1;
    masks_.back().open = false;
    // An inverted mask shows what lies outside its drawing, so its reach limits nothing. A window
    // is pushed in every case, because popMask pops one along with the mask.
    const bool confines = !masks_.back().rule.inverted && level < kStencilBits;
    pushScissor(confines ? written_[level].value_or(Rect()) : window());
}

void ClipStack::popMask() {
    if (masks_.empty())
        return;
    masks_.pop_back();
    popScissor();
}

std::optional<std::size_t> ClipStack::openLevel() const {
    // Searches from the innermost mask outwards, since finished masks may be nested inside one
    // that is still being drawn.
    for (std::size_t level = masks_.size(); level-- > 0;)
        if (masks_[level].open)
            return level;
    return std::nullopt;
}

const MaskRule* ClipStack::openMask() const {
    const auto level = openLevel();
    return level ? &masks_[*level].rule : nullptr;
}

void ClipStack::cover(const Rect& worldRect) {
    const auto level = openLevel();
    if (!level || *level >= kStencilBits)
        return;
    // The margin takes in the pixels that rounding adds at the edges.
    const float margin = points_.width / std::max(viewport_.width, 1.0f);
    // The margin is one pixel in world units: 0.5 for 400 points across 800 pixels. The reach is
    // cut to the whole frame instead of the current window, so it may be too large but not too
    // small.
    const Rect reach =
        within(windows_.front(), {worldRect.x - margin, worldRect.y - margin, worldRect.width + 2 * margin,
                                  worldRect.height + 2 * margin});
    written_[*level] = around(written_[*level].value_or(reach), reach);
}

void ClipStack::eraseLevel(std::size_t level) {
    const auto written = std::exchange(written_[level], std::nullopt);
    // The first mask of a frame clears all bits everywhere, as their contents are unknown. Later
    // ones clear their own bit, where it was written. glClear obeys the scissor and the stencil
    // mask, so both are set here, and apply must run again before the next drawing.
    if (!std::exchange(stencilCleared_, true)) {
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(~0u);
    } else if (written) {
        setScissorBox(*written);
        glStencilMask(1u << level);
    } else {
        return;
    }
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void ClipStack::setScissorBox(const Rect& worldRect) const {
    const Vec2 scale = viewport_.size().extent() / points_.extent();
    const Vec2 low = viewport_.origin() + worldRect.origin() * scale;
    const Vec2 high = low + worldRect.size().extent() * scale;
    // Edges are rounded, not sizes, so that neighbouring rectangles meet: 10.4 to 20.6 becomes 10
    // to 21, 11 pixels wide.
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixel(low.x), pixel(low.y), pixel(high.x) - pixel(low.x), pixel(high.y) - pixel(low.y));
}

void ClipStack::apply() const {
    if (windows_.size() > 1)
        setScissorBox(window());
    else
        glDisable(GL_SCISSOR_TEST);

    const GLboolean paints = !openLevel();
    glColorMask(paints, paints, paints, paints);
    if (masks_.empty())
        glDisable(GL_STENCIL_TEST);
    else
        applyStencil();
}

// With mask 0 finished, mask 1 finished and inverted and mask 2 open, tested is binary 011, wanted
// 001 and drawn 100. Drawing passes where bit 0 is set and bit 1 is not. GL_REPLACE then writes
// the reference 101, of which the stencil mask lets through just bit 2. With no mask open, drawn
// is 0 and the stencil stays as it is.
void ClipStack::applyStencil() const {
    unsigned tested = 0;
    unsigned wanted = 0;
    unsigned drawn = 0;
    for (std::size_t level = 0; level < std::min(masks_.size(), kStencilBits); ++level) {
        const unsigned bit = 1u << level;
        if (masks_[level].open) {
            drawn = bit;
        } else {
            tested |= bit;
            wanted |= masks_[level].rule.inverted ? 0 : bit;
        }
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(wanted | drawn), tested);
    glStencilOp(GL_KEEP, GL_KEEP, drawn ? GL_REPLACE : GL_KEEP);
    glStencilMask(drawn);
}

} // namespace engine
