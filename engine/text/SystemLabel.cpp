/*
 * Shows the text as one quad, with a texture that TextLayout paints, and puts that work off as
 * long as it can. A change of text or style only discards the measured size and marks the painting
 * stale. size measures on demand, and draw paints again when the scale differs from the painted
 * one.
 */
#include "engine/text/SystemLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Upright, unscaled text that falls between pixels would be blurred for nothing.
Transform alignedToPixels(Transform transform, Vec2 corner, float pixelsPerPoint) {
    if (transform[0].x != 1 || transform[1].y != 1)
        return transform;
    // The corner goes to the nearest whole pixel: at 2 pixels per point, one at pixel 10.3 moves
    // by -0.15 points.
    const Vec2 pixel = transformPoint(transform, corner) * pixelsPerPoint;
    transform[2].x += (std::round(pixel.x) - pixel.x) / pixelsPerPoint;
    transform[2].y += (std::round(pixel.y) - pixel.y) / pixelsPerPoint;
    return transform;
}

} // namespace

SystemLabel* SystemLabel::create(std::string_view text, const TextStyle& style) {
    auto* label = engine::create<SystemLabel>();
    label->setStyle(style);
    label->setText(text);
    return label;
}

void SystemLabel::setStyle(const TextStyle& style) {
    // The setters below pass through here, so setting an unchanged value keeps the painting.
    if (style == style_)
        return;
    style_ = style;
    textChanged();
}

void SystemLabel::setFont(std::string_view font) {
    TextStyle style = style_;
    style.font = font;
    setStyle(style);
}

void SystemLabel::setFontSize(float size) {
    TextStyle style = style_;
    style.fontSize = size;
    setStyle(style);
}

void SystemLabel::setTextColor(Color color) {
    TextStyle style = style_;
    style.color = color;
    setStyle(style);
}

Size SystemLabel::size() const {
    // A full box fixes the size without any layout.
    if (style_.box.width > 0 && style_.box.height > 0)
        return style_.box;
    if (!measured_)
        measured_ = TextLayout(text(), style_).size();
    return *measured_;
}

void SystemLabel::textChanged() {
    measured_.reset();
    // draw asks for a scale of at least 0.25, so 0 forces a new painting.
    paintedScale_ = 0;
}

void SystemLabel::paint(float pixelsPerPoint) {
    auto painting = TextLayout(text(), style_).paint(pixelsPerPoint);
    if (!texture_)
        texture_ = makeRef<Texture>();
    texture_->setPixels(std::move(painting.bitmap));
    paintedBox_ = painting.box;
    paintedScale_ = pixelsPerPoint;
}

void SystemLabel::draw(Renderer& renderer, const DrawState& state) {
    // Returning before paint spares hidden labels the cost of a painting.
    if (text().empty() || state.tint.a == 0 || !renderer.isOnScreen(state.transform, size()))
        return;
    const float pixelsPerPoint = std::max(renderer.pixelsPerPoint(), 0.25f);
    if (paintedScale_ != pixelsPerPoint)
        paint(pixelsPerPoint);
    const Quad quad = makeQuad(*texture_, Rect(Vec2(), texture_->size()), paintedBox_, state.tint);
    renderer.drawQuads({texture_}, {&quad, 1},
                       alignedToPixels(state.transform, paintedBox_.origin(), pixelsPerPoint));
}

} // namespace engine
