/*
 * Draws each byte of the text as one cell of a picture strip, chosen by its distance from first_.
 */
#include "engine/text/AtlasLabel.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

AtlasLabel* AtlasLabel::create(std::string_view picture, Size cell, char first, std::string_view text) {
    auto* label = engine::create<AtlasLabel>();
    label->strip_ = frames().picture(picture);
    label->cell_ = cell;
    label->first_ = first;
    label->setText(text);
    // An empty text equals the initial one, so setText alone would leave the size unset.
    label->textChanged();
    return label;
}

std::string AtlasLabel::pictureName() const {
    return strip_ ? strip_->name() : std::string();
}

void AtlasLabel::textChanged() {
    setSize({cell_.width * static_cast<float>(text().size()), cell_.height});
}

void AtlasLabel::draw(Renderer& renderer, const DrawState& state) {
    if (!strip_)
        return;
    const Rect& strip = strip_->rect();
    Rect box(Vec2(), cell_);
    for (const char character : text()) {
        // A byte below first_ wraps to a high index: '/' before '0' gives 255.
        const float index = static_cast<unsigned char>(character - first_);
        const Rect source(strip.x + index * cell_.width, strip.y, cell_.width, cell_.height);
        // Testing the middle keeps a last cell that is cut slightly short.
        if (source.middle().x < strip.right()) {
            const Quad quad = makeQuad(*strip_->texture(), source, box, state.tint);
            renderer.drawQuads({strip_->texture()}, {&quad, 1}, state.transform);
        }
        box.x += cell_.width;
    }
}

} // namespace engine
