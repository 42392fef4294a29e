/*
 * Turns an art source into pictures, sheets and fonts. The root goes to readChildren, where walk
 * resolves let, for, if and else, and what remains is tried first as a definition, then as
 * content. Definitions go into library_, which imports fill too; a component must be known before
 * a picture uses it, because canvas expands its children at once. Pictures, strip cells and glyphs
 * are built by canvas, and finish completes them with definitions, size and cache key.
 */
#include "art/ArtReader.h"

#include "art/Expander.h"
#include "data/StringTables.h"
#include "support/Cache.h"
#include "support/Expression.h"
#include "support/Files.h"
#include "support/Text.h"

#include <cmath>

namespace bake {

namespace {

constexpr int deepestImport = 8;
constexpr int longestSide = 4096;

// Rounds up before the range check, so 31.2 becomes 32 and 0.3 becomes 1, while 0 is refused.
int side(const std::string& text) {
    const double length = std::ceil(toNumber(text));
    if (length < 1 || length > longestSide)
        throw Error("a picture cannot be " + text + " pixels across");
    return static_cast<int>(length);
}

} // namespace

void ArtReader::read(const std::string& path) {
    path_ = path;
    // The library's own scope is passed, not an inner one, so a top-level let stays in the library
    // for whatever is read with it later.
    readChildren(Element::parse(readFile(sourceFolder_ + "/" + path)), library_.variables, nullptr);
}

void ArtReader::readChildren(const Element& parent, Scope& scope, Sheet* sheet) {
    walk(parent, scope, [&](const Element& child, Scope& here) {
        // Without a catalogue, content is passed over silently, though let, for and if still run.
        // The content methods rely on this test and use catalogue_ unchecked.
        if (!readDefinition(child, here) && catalogue_)
            readContent(child, here, sheet);
    });
}

bool ArtReader::readDefinition(const Element& element, const Scope& scope) {
    if (element.name == "component") {
        // Stored as written and expanded at each use. A later component of the same name replaces
        // it.
        library_.components[element.get("name")] = std::make_shared<Element>(element);
    } else if (element.name == "defs") {
        // Definitions are expanded once, here, and later share an svg with a picture's own ids.
        // The prefix comes from the block's content, which tells blocks apart, and its d differs
        // from the u of pictures.
        const std::string ids = "d" + digest(element.toXml()).substr(0, 6) + "-";
        for (const Element& definition : Expander(library_, ids).expandChildren(element, scope))
            library_.definitions[definition.get("id")] = std::make_shared<Element>(definition);
    } else if (element.name == "import") {
        import("art/" + element.get("file"));
    } else {
        return false;
    }
    return true;
}

void ArtReader::import(const std::string& path) {
    // The top file has depth 0, so eight imports may nest and the ninth throws.
    if (importDepth_ == deepestImport)
        throw Error("the imports go round in a circle");
    try {
        // The null catalogue makes an import bring in definitions but no pictures.
        ArtReader(sourceFolder_, library_, nullptr, importDepth_ + 1).read(path);
    } catch (const Error& error) {
        throw Error(path + ": " + error.what());
    }
}

void ArtReader::readContent(const Element& element, const Scope& scope, Sheet* sheet) {
    std::vector<Picture>& pictures = sheet ? sheet->pictures : catalogue_->images;
    if (element.name == "picture")
        pictures.push_back(readPicture(element, scope));
    else if (element.name == "strip")
        pictures.push_back(readStrip(element, scope));
    else if (element.name == "sheet")
        readSheet(element, scope);
    else if (element.name == "languages" || element.name == "lettered")
        readLanguages(element, scope, sheet);
    else if (element.name == "font")
        readFont(element, scope);
    else
        throw Error("<" + element.name + "> does not belong outside a picture");
}

void ArtReader::readSheet(const Element& element, const Scope& scope) {
    const Element header = filledIn(element, scope);
    header.allowOnly("file indexed");
    // Several elements may add to one sheet. The reference stays valid while nested elements add
    // other sheets, because std::map does not move its entries.
    Sheet& sheet = catalogue_->sheets[header.get("file")];
    // A single false switches this off for good; a later true does not bring it back.
    sheet.indexed = sheet.indexed && isTrue(header.get("indexed", "true"));
    Scope inner = scope.inner();
    readChildren(element, inner, &sheet);
}

void ArtReader::readLanguages(const Element& element, const Scope& scope, Sheet* sheet) {
    for (const std::string& language : StringTables::pictureLanguages()) {
        Scope inner = scope.inner();
        inner.set("language", language);
        inner.set("locale", StringTables::localeOf(language));
        inner.set("rtl", language == "arabic" || language == "farsi" ? "true" : "false");
        const bool eastAsian =
            language.starts_with("chinese") || language == "japanese" || language == "korean";
        inner.set("cjk", eastAsian ? "true" : "false");
        if (element.name == "lettered") {
            // Replaces the caller's sheet with one for the language, such as
            // textures/language/korean.plist. A languages element keeps the caller's sheet.
            sheet = &catalogue_->sheets["textures/language/" + language + ".plist"];
            sheet->indexed = false;
        }
        readChildren(element, inner, sheet);
    }
}

void ArtReader::readFont(const Element& element, const Scope& scope) {
    const Element header = filledIn(element, scope);
    header.allowOnly("file chars height spacing");
    Font font{.height = side(header.get("height"))};
    // Without the attribute, a height of 50 gives -4, and 30 gives -2.4, which rounds to -2.
    font.spacing = static_cast<int>(std::lround(header.number("spacing", -0.08 * font.height)));
    for (const std::string& character : characters(header.get("chars"))) {
        if (character == " ")
            continue;
        Scope inner = scope.inner();
        inner.set("char", character);
        // At height 40 the canvas is 80 by 40, which leaves room for wide characters; the last
        // argument marks the empty columns for cutting.
        font.glyphs.push_back(
            finish(character, canvas(element, inner, font.height * 2, font.height, "u"), scope, true));
    }
    if (!catalogue_->fonts.emplace(header.get("file"), std::move(font)).second)
        throw Error(header.get("file") + " is made twice");
}

Picture ArtReader::readPicture(const Element& element, const Scope& scope) {
    const Element header = filledIn(element, scope);
    header.allowOnly("name width height origin crop");
    const int width = side(header.get("width"));
    const int height = side(header.get("height", header.get("width")));
    return finish(header.get("name"), canvas(element, scope, width, height, "u"), scope,
                  isTrue(header.get("crop", "false")));
}

Picture ArtReader::readStrip(const Element& element, const Scope& scope) {
    const Element header = filledIn(element, scope);
    header.allowOnly("name width height origin chars");
    const int width = side(header.get("width"));
    const int height = side(header.get("height"));
    Element strip{.name = "svg"};
    int index = 0;
    for (const std::string& character : characters(header.get("chars", "0123456789"))) {
        Scope inner = scope.inner();
        inner.set("char", character);
        inner.set("index", toText(index));
        // All cells end up in one svg, so each gets its own id prefix: u0-, u1- and so on.
        strip.children.push_back(canvas(element, inner, width, height, "u" + toText(index) + "-"));
        // The index moves on only after its use, so cells 20 wide start at 0, 20 and 40, and ten
        // of them make a strip of 200. finish passes that total through side, so the whole strip
        // must fit the limit too.
        strip.children.back().set("x", toText(width * index++));
    }
    strip.set("width", toText(width * index));
    strip.set("height", toText(height));
    return finish(header.get("name"), std::move(strip), scope, false);
}

Element ArtReader::canvas(const Element& source, const Scope& scope, int width, int height,
                          const std::string& ids) {
    Scope inner = scope.inner();
    inner.set("W", toText(width));
    inner.set("H", toText(height));
    // The origin is in the middle unless the corner is asked for: 100 by 40 gives the viewBox "-50
    // -20 100 40".
    const std::string corner =
        source.get("origin", "") == "corner" ? "0 0" : toText(-width / 2.0) + " " + toText(-height / 2.0);
    return {"svg",
            {{"width", toText(width)},
             {"height", toText(height)},
             {"viewBox", corner + " " + toText(width) + " " + toText(height)}},
            Expander(library_, ids).expandChildren(source, inner)};
}

Picture ArtReader::finish(std::string name, Element svg, const Scope& scope, bool cropped) const {
    svg.set("xmlns", "http://www.w3.org/2000/svg");
    // Must come before the key is made, so that a changed definition also changes the key.
    svg.children.push_back(library_.definitionsFor(svg));
    const std::string* language = scope.find("language");
    Picture picture{.name = std::move(name),
                    .source = path_,
                    .language = language ? *language : "",
                    .width = side(svg.get("width")),
                    .height = side(svg.get("height")),
                    .cropped = cropped};
    // The prefix keeps cropped and uncropped copies of one drawing apart. Name, source and
    // language are not added, so equal drawings share a key.
    picture.key = Cache::keyOf((cropped ? "cropped" : "") + svg.toXml());
    picture.svg = std::move(svg);
    return picture;
}

} // namespace bake
