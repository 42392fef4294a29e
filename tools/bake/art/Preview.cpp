/*
 * Picks pictures from the catalogue, renders them in parallel and pastes them with captions onto
 * one large bitmap. The stages pass along a list of exhibits: select fills in the picture, the
 * parallel step its pixels, and arrange its position. Sorting and arranging need the real sizes,
 * so they have to wait until all pixels are there.
 */
#include "art/Preview.h"

#include "Bakery.h"
#include "art/Catalogue.h"
#include "art/Renderer.h"
#include "support/Files.h"
#include "support/Parallel.h"
#include "support/Text.h"

#include <fnmatch.h>

namespace bake {

namespace {

constexpr Bitmap::Pixel wood = {133, 76, 38, 255};
constexpr Bitmap::Pixel canvasShade = {0, 0, 0, 22};
constexpr int rowWidth = 1500;
constexpr int gap = 10;
constexpr int captionHeight = 16;
constexpr int narrowestCaption = 110;

struct Exhibit {
    // Points to what the catalogue handed out, so the catalogue has to outlive the exhibits.
    const Picture* picture;
    bool isGlyph;
    // Stays at this single pixel when no rendered picture takes its place.
    Bitmap pixels{1, 1};
    int x = 0;
    int y = 0;

    // Glyphs get no caption and so need no room for one.
    int width() const { return isGlyph ? pixels.width() : std::max(pixels.width(), narrowestCaption); }
};

// Wrapping each pattern in stars turns fnmatch's whole match into a search: "a?c" becomes "*a?c*".
// Without flags, a star also matches slashes.
bool matches(const std::string& patterns, const std::string& text) {
    return std::ranges::any_of(split(patterns, ","), [&](const std::string& pattern) {
        return fnmatch(("*" + pattern + "*").c_str(), text.c_str(), 0) == 0;
    });
}

std::vector<Exhibit> select(const Catalogue& catalogue, const std::string& patterns,
                            const std::string& languages) {
    const auto wanted = split(languages, ",");
    std::vector<Exhibit> exhibits;
    catalogue.forEachPicture([&](const Picture& picture, const std::string& file) {
        // Pictures without a language pass whatever languages are asked for.
        if (!picture.language.empty() && languages != "all" &&
            std::ranges::count(wanted, picture.language) == 0)
            return;
        if (matches(patterns, picture.name) || matches(patterns, file) || matches(patterns, picture.source))
            exhibits.push_back({&picture, catalogue.fonts.contains(file)});
    });
    return exhibits;
}

Bitmap caption(const Exhibit& exhibit) {
    // The caption is an outline like those in drawings, so a long name shrinks to the width of its
    // exhibit. The transform puts it at half the caption's height.
    const Element label{"outline",
                        {{"text", withExtension(fileName(exhibit.picture->name), "")},
                         {"font", "Noto Sans"},
                         {"size", "13"},
                         {"align", "left"},
                         {"w", toText(exhibit.width())},
                         {"transform", "translate(0 8)"}},
                        {{"path", {{"fill", "#fff"}}}}};
    return render({"svg", {{"xmlns", "http://www.w3.org/2000/svg"}}, {label}}, exhibit.width(),
                  captionHeight);
}

// Places the exhibits in rows and answers an empty ground that holds them.
Bitmap arrange(std::vector<Exhibit>& exhibits) {
    int x = gap, y = gap, right = 0, bottom = 0;
    for (Exhibit& exhibit : exhibits) {
        // An exhibit at the start of a row stays there even if it is wider than the row. Otherwise
        // one 110 wide at x 1400 would end at 1510 and moves to the next row.
        if (x > gap && x + exhibit.width() > rowWidth) {
            x = gap;
            y = bottom;
        }
        exhibit.x = x;
        exhibit.y = y;
        x += exhibit.width() + gap;
        right = std::max(right, x);
        // Tracks the lowest edge so far, so the next row starts below the tallest exhibit of this
        // one.
        bottom = std::max(bottom, y + captionHeight + exhibit.pixels.height() + gap);
    }
    return Bitmap(right, bottom, wood);
}

} // namespace

void writePreview(Bakery& bakery, const std::string& patterns, const std::string& languages,
                  const std::string& path) {
    const Catalogue catalogue = Catalogue::read(bakery);
    std::vector<Exhibit> exhibits = select(catalogue, patterns, languages);
    if (exhibits.empty())
        throw Error("no picture matches " + patterns);
    // Each call writes only to its own exhibit, and the list keeps its size meanwhile.
    forEachInParallel(exhibits, [&](Exhibit& exhibit) {
        const Picture& picture = *exhibit.picture;
        bakery.problems.attempt(picture.source + ": " + picture.name,
                                [&] { exhibit.pixels = Bitmap::decode(renderPng(picture, bakery.cache)); });
    });
    // Similar heights share a row, which wastes less ground. The stable sort keeps the catalogue's
    // order among equals.
    std::ranges::stable_sort(exhibits, {}, [](const Exhibit& exhibit) { return exhibit.pixels.height(); });

    Bitmap ground = arrange(exhibits);
    for (const Exhibit& exhibit : exhibits) {
        const int top = exhibit.y + captionHeight;
        if (!exhibit.isGlyph)
            ground.blend(caption(exhibit), exhibit.x, exhibit.y);
        // The shade covers the full bitmap, so that transparent margins can be seen.
        ground.blend(Bitmap(exhibit.pixels.width(), exhibit.pixels.height(), canvasShade), exhibit.x, top);
        ground.blend(exhibit.pixels, exhibit.x, top);
    }
    writeFile(path, ground.toPng());
}

} // namespace bake
