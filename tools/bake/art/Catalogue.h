// Every picture that the art sources describe, as self-contained SVG, and the file that each goes into.
#pragma once

#include "art/Element.h"

#include <map>

namespace bake {

struct Bakery;

struct Picture {
    // A frame name, a packaged path, or a font's character.
    std::string name;
    std::string source;
    // Empty when it is the same in all languages.
    std::string language;
    int width = 0;
    int height = 0;
    // Whether the empty columns at its sides are cut off.
    bool cropped = false;
    Element svg;
    // Of its pixels in the cache.
    std::string key;
};

struct Sheet {
    std::vector<Picture> pictures;
    // False for sheets that stand in for one another under the same frame names.
    bool indexed = true;
};

struct Font {
    std::vector<Picture> glyphs;
    int height = 0;
    int spacing = 0;
};

struct Catalogue {
    std::vector<Picture> images;
    // By packaged path.
    std::map<std::string, Sheet> sheets;
    std::map<std::string, Font> fonts;

    // Reads art/**/*.svg.
    static Catalogue read(Bakery& bakery);

    // Calls back with each picture and the packaged path that it goes into.
    template <class Visit>
    void forEachPicture(const Visit& visit) const {
        for (const Picture& image : images)
            visit(image, image.name);
        for (const auto& [path, sheet] : sheets)
            for (const Picture& picture : sheet.pictures)
                visit(picture, path);
        for (const auto& [path, font] : fonts)
            for (const Picture& glyph : font.glyphs)
                visit(glyph, path);
    }
};

} // namespace bake
