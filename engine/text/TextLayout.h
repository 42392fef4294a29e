// A text shaped, ordered and wrapped by Pango, and fitted to its style's box. Lines are equally tall in
// every script, so a translation takes the room that the original did.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/SystemLabel.h"

#include <memory>

struct _PangoLayout;

namespace engine {

class TextLayout {
public:
    struct Painting {
        // Premultiplied; empty when the text has no ink.
        Bitmap bitmap;
        // Where it goes, in the label's space. Accents and shadows may reach beyond the label.
        Rect box;
    };

    // Bytes that are not UTF-8 show as the replacement character.
    TextLayout(std::string_view text, const TextStyle& style);

    Size size() const;
    Painting paint(float pixelsPerPoint) const;

private:
    void setFontSize(float size);
    void fitToBox();
    void balanceLines();
    // With the outline, from the layout's top left with y growing downward.
    Rect lineBounds() const;
    Rect inkBounds() const;
    // Where that corner lies, from the label's top left.
    Vec2 origin() const;

    TextStyle style_;
    std::unique_ptr<_PangoLayout, void (*)(void*)> layout_;
};

// The language of the texts to come, such as "ja" or "zh-tw". Chinese and Japanese share characters that
// each draws in its own way.
void setTextLocale(const char* locale);

} // namespace engine
