// Text in a bitmap font (BMFont text format). Characters that the font lacks are left out and reported.
#pragma once

#include "engine/text/Label.h"

namespace engine {

class BitmapLabel : public Label {
public:
    // Null, and reported, when the font is missing or malformed.
    static BitmapLabel* create(std::string_view fontPath, std::string_view text);

    bool setFont(std::string_view fontPath);
    // Extra points after each character.
    void setSpacing(float spacing);
    // A wider text is drawn smaller; 0 is no limit.
    void setMaxWidth(float width);

protected:
    void textChanged() override;
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
