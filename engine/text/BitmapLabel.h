// Text in a bitmap font (BMFont text format). Characters that the font lacks are left out and reported.
#pragma once

#include "engine/render/Vertex.h"
#include "engine/text/Label.h"

namespace engine {

class BitmapFont;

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

private:
    float layOutLine(std::string_view line, float top);

    Ref<BitmapFont> font_;
    std::vector<Quad> quads_;
    float spacing_ = 0;
    float maxWidth_ = 0;
};

} // namespace engine
