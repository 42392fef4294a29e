// Text in any script, shaped, ordered and wrapped by the system's text engine.
#pragma once

#include "engine/text/Label.h"

#include <optional>

namespace engine {

class Texture;

struct TextStyle {
    // A family, or an alias of setFontAlias. Empty is the default font.
    std::string font;
    float fontSize = 32;
    Color color;
    TextAlign align = TextAlign::Center;

    float outlineWidth = 0;
    Color outlineColor = kBlack;
    // No shadow while its colour is clear.
    Color shadowColor = kClear;
    Vec2 shadowOffset;

    // With a width, the label has that width and wraps to it. With a height too, it has that height, holds
    // the text in the middle of it, and shrinks the text until it fits.
    Size box;
    // Shrinks to the box's width instead of wrapping.
    bool singleLine = false;

    bool operator==(const TextStyle&) const = default;
};

class SystemLabel : public Label {
public:
    static SystemLabel* create(std::string_view text, const TextStyle& style);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setFont(std::string_view font);
    void setFontSize(float size);
    void setTextColor(Color color);

    Size size() const override;

protected:
    void textChanged() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void paint(float pixelsPerPoint);

    TextStyle style_;
    // Measured when first asked for, and painted when first drawn.
    mutable std::optional<Size> measured_;
    Ref<Texture> texture_;
    Rect paintedBox_;
    float paintedScale_ = 0;
};

// Makes a font name, or the empty one, stand for a description such as "Roboto Slab, Noto Sans Bold".
void setFontAlias(std::string_view name, std::string_view description);

} // namespace engine
