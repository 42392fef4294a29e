// A font in the BMFont text format, with one page. Fonts are read once and kept for the run.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class SpriteFrame;

class BitmapFont : public Object {
public:
    struct Glyph {
        // In the page, and from the pen at the top of the line; y grows downward in both.
        Rect source;
        Vec2 offset;
        float advance = 0;
    };

    // Null, and reported, when the file or its page is missing or malformed.
    static BitmapFont* load(std::string_view path);

    const std::string& path() const { return path_; }
    const SpriteFrame& page() const { return *page_; }
    float lineHeight() const { return lineHeight_; }
    // Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;

private:
    bool read(std::string_view path);
    bool readLine(std::string_view line);
    bool readGlyph(std::string_view line);

    std::string path_;
    Ref<SpriteFrame> page_;
    float lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

} // namespace engine
