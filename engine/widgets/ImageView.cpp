/*
 * Draws one frame over the widget's size, with optional insets, mirroring and a program of its
 * own. A new frame also sets the size until a caller has chosen one, which sizeGiven_ remembers.
 * Subclasses draw through drawPicture or drawPart, and both mirror the transform in flipped,
 * leaving the frame as it is.
 */
#include "engine/widgets/ImageView.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/NineSlice.h"

namespace engine {

ImageView* ImageView::create(std::string_view picture, Insets insets) {
    auto* view = engine::create<ImageView>();
    view->setPicture(picture);
    view->setInsets(insets);
    return view;
}

bool ImageView::setPicture(std::string_view picture) {
    SpriteFrame* found = frames().picture(picture);
    setFrame(found);
    return found != nullptr;
}

void ImageView::setFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    frame_ = frame;
    if (!sizeGiven_) {
        setSize(frame->size());
        // The setSize above has just raised the flag; lowering it again lets the next picture
        // bring its own size too.
        sizeGiven_ = false;
    }
}

void ImageView::setFlipped(bool x, bool y) {
    flippedX_ = x;
    flippedY_ = y;
}

void ImageView::setProgram(Program* program) {
    program_ = program;
}

void ImageView::setSize(Size size) {
    Widget::setSize(size);
    sizeGiven_ = true;
}

std::string ImageView::pictureName() const {
    return frame_ ? frame_->name() : std::string();
}

void ImageView::draw(Renderer& renderer, const DrawState& state) {
    drawPicture(renderer, state, frame_, program_);
}

void ImageView::drawPicture(Renderer& renderer, const DrawState& state, const SpriteFrame* frame,
                            Program* program) const {
    if (frame)
        drawSliced(renderer, flipped(state), *frame, Rect(Vec2(), size()), insets_, program);
}

void ImageView::drawPart(Renderer& renderer, const DrawState& state, const SpriteFrame* frame,
                         float fraction) const {
    if (!frame || fraction <= 0)
        return;
    const Rect part(0, 0, width() * fraction, height());
    // A nine-slice is laid out anew in the narrower part, so its borders are not cut off.
    if (insets_ != Insets{}) {
        drawSliced(renderer, flipped(state), *frame, part, insets_, program_);
        return;
    }
    Rect source = frame->rect();
    // The source shrinks with the target, so nothing is squeezed: at 0.25, the left 50 of a source
    // 200 wide fill the left quarter of the widget.
    source.width *= fraction;
    const Quad quad = makeQuad(*frame->texture(), source, part, state.tint);
    renderer.drawQuads({frame->texture(), program_}, {&quad, 1}, flipped(state).transform);
}

DrawState ImageView::flipped(const DrawState& state) const {
    if (!flippedX_ && !flippedY_)
        return state;
    Transform mirror(1.0f);
    if (flippedX_) {
        mirror[0].x = -1;
        // Mirroring alone would move the picture to the left of the origin. With a width of 100, x
        // = 30 becomes -30 + 100 = 70.
        mirror[2].x = width();
    }
    if (flippedY_) {
        mirror[1].y = -1;
        mirror[2].y = height();
    }
    return {state.transform * mirror, state.tint};
}

} // namespace engine
