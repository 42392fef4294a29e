/*
 * Draws a text by moving one sprite's texture rectangle along a strip and stamping a quad for each
 * character. The setters only store values and set contentDirty_; the next draw clears the flag
 * and rebuilds all quads once, however many changes came before. size() goes by the stored text,
 * so it is right even before that rebuild.
 */
#include "framework/ui/LabelAtlasEx.h"

#include "engine/render/FrameCache.h"
#include "engine/render/SpriteFrame.h"
#include "framework/ui/actions/ActionRunTo.h"

using namespace engine;

namespace {

constexpr std::size_t kUsualLength = 8;

} // namespace

LabelAtlasEx* LabelAtlasEx::create(const std::string& text, std::string_view picture, int itemWidth,
                                   int itemHeight, int firstChar) {
    return create(text, frames().picture(picture), itemWidth, itemHeight, firstChar);
}

LabelAtlasEx* LabelAtlasEx::create(const std::string& text, SpriteFrame* frame, int itemWidth, int itemHeight,
                                   int firstChar) {
    auto* label = engine::create<LabelAtlasEx>();
    label->setCapacity(kUsualLength);
    label->initWithSpriteFrame(frame);
    label->initData(text, itemWidth, itemHeight, firstChar);
    return label;
}

bool LabelAtlasEx::init() {
    setAnchor(kMiddle);
    return BatchNodeEx::init();
}

bool LabelAtlasEx::initData(const std::string& text, int itemWidth, int itemHeight, int firstChar) {
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    firstChar_ = firstChar;
    // Set here as well because setString returns early for an empty or unchanged text, while the
    // new cell sizes still need a rebuild.
    contentDirty_ = true;
    setString(text);
    return true;
}

void LabelAtlasEx::setString(const std::string& text) {
    if (text.empty() || text == text_)
        return;
    text_ = text;
    contentDirty_ = true;
}

void LabelAtlasEx::setSpace(float space) {
    space_ = space;
    contentDirty_ = true;
}

Action* LabelAtlasEx::createRunAction(float duration, int to) const {
    return engine::create<ActionRunTo>(duration, to);
}

void LabelAtlasEx::runTo(float duration, int to) {
    // An earlier count would otherwise go on and write its own numbers into the label.
    stopAllActions();
    run(createRunAction(duration, to));
}

Size LabelAtlasEx::size() const {
    // The space after the last character counts too: three characters of 20 with a space of -2
    // make 54.
    return {advance() * static_cast<float>(text_.size()), itemHeight_};
}

void LabelAtlasEx::draw(Renderer& renderer, const DrawState& state) {
    if (std::exchange(contentDirty_, false))
        updateContent();
    BatchNodeEx::draw(renderer, state);
}

void LabelAtlasEx::updateContent() {
    clearQuads();
    const SpriteFrame* frame = getSprite()->frame();
    if (!frame)
        return;
    const Rect strip = frame->rect();
    Vec2 pen(itemWidth_ / 2, itemHeight_ / 2);
    for (const char character : text_) {
        // With '0' as the first character, '7' gives cell 7, whose left edge is 7 item widths into
        // the strip. The cast keeps bytes above 127 from giving a negative cell where char is
        // signed.
        const int cell = static_cast<std::uint8_t>(character - firstChar_);
        getSprite()->setTextureRect({strip.x + cell * itemWidth_, strip.y, itemWidth_, strip.height});
        insertQuad(pen);
        pen.x += advance();
    }
}
