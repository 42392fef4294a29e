/*
 * Lays the text out as one quad per glyph and keeps the quads until the text, font, spacing or
 * width limit changes. textChanged stacks the lines downward from y = 0, each centred on x = 0,
 * then shifts and shrinks them together so that the label's bottom left is the origin. draw only
 * recolours the stored quads and sends them in one call.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/core/Log.h"
#include "engine/render/AssetText.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/BitmapFont.h"

#include <glib.h>

namespace engine {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The text must not be empty. GLib's error values fail g_unichar_validate, so a malformed byte is
// skipped alone and returned as U+FFFD.
char32_t takeCharacter(std::string_view& text) {
    const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    const bool valid = g_unichar_validate(character);
    text.remove_prefix(valid ? g_unichar_to_utf8(character, nullptr) : 1);
    return valid ? character : kReplacementCharacter;
}

void forEachVertex(std::span<Quad> quads, auto change) {
    for (Quad& quad : quads)
        for (Vertex* vertex : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight})
            change(*vertex);
}

} // namespace

BitmapLabel* BitmapLabel::create(std::string_view fontPath, std::string_view text) {
    auto* label = engine::create<BitmapLabel>();
    // Without a font this only stores the text, and setFont then lays it out once.
    label->setText(text);
    return label->setFont(fontPath) ? label : nullptr;
}

bool BitmapLabel::setFont(std::string_view fontPath) {
    BitmapFont* font = BitmapFont::load(fontPath);
    if (!font)
        return false;
    font_ = font;
    textChanged();
    return true;
}

void BitmapLabel::setSpacing(float spacing) {
    spacing_ = spacing;
    textChanged();
}

void BitmapLabel::setMaxWidth(float width) {
    maxWidth_ = width;
    textChanged();
}

void BitmapLabel::textChanged() {
    if (!font_)
        return;
    quads_.clear();
    Size whole;
    std::string_view rest = text();
    // Runs at least once, so that an empty text is still one line high.
    do {
        whole.width = std::max(whole.width, layOutLine(takeLine(rest), -whole.height));
        whole.height += font_->lineHeight();
    } while (!rest.empty());

    const float shrink = maxWidth_ > 0 && whole.width > maxWidth_ ? maxWidth_ / whole.width : 1;
    const Vec2 topMiddle(whole.width / 2, whole.height);
    // With two lines of 20, the first line's top moves from 0 to 40 and the second's from -20 to
    // 20.
    forEachVertex(quads_, [&](Vertex& vertex) { vertex.position = (vertex.position + topMiddle) * shrink; });
    setSize(whole * shrink);
}

// Centres the line on x = 0, and returns its width.
float BitmapLabel::layOutLine(std::string_view line, float top) {
    const SpriteFrame& page = font_->page();
    const std::size_t firstQuad = quads_.size();
    float pen = 0;
    for (char32_t previous = 0; !line.empty();) {
        const char32_t character = takeCharacter(line);
        const BitmapFont::Glyph* glyph = font_->glyph(character);
        if (!glyph) {
            reportMissing(format("%s U+%04X", font_->path().c_str(), static_cast<unsigned>(character)));
            continue;
        }
        // previous is 0 until a glyph is placed, so the first gets no gap; a missing character
        // leaves it unchanged.
        if (previous)
            pen += spacing_ + font_->kerning(previous, character);
        const Size size = glyph->source.size();
        const Rect source(page.rect().origin() + glyph->source.origin(), size);
        // y grows upward here but downward in the font: top 0, offset 3 and height 10 put the
        // bottom at -13.
        const Rect box({pen + glyph->offset.x, top - glyph->offset.y - size.height}, size);
        quads_.push_back(makeQuad(*page.texture(), source, box, kWhite));
        pen += glyph->advance;
        previous = character;
    }
    forEachVertex(std::span(quads_).subspan(firstQuad),
                  [&](Vertex& vertex) { vertex.position.x -= pen / 2; });
    return pen;
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    if (!font_)
        return;
    forEachVertex(quads_, [color = state.tint.premultiplied()](Vertex& vertex) { vertex.color = color; });
    renderer.drawQuads({font_->page().texture()}, quads_, state.transform);
}

} // namespace engine
