/*
 * Parses a font description line by line and keeps each good font under its path. load looks in
 * the shared map first; read hands every line to readLine, which passes glyph lines on to
 * readGlyph. The page line has to come before the glyph lines, because their rectangles are
 * checked against it. A page, glyph or kerning line that cannot be used rejects the whole font,
 * while unknown lines are ignored.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/render/AssetText.h"
#include "engine/render/FrameCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/Files.h"

#include <charconv>

namespace engine {

namespace {

struct LoadedFonts {
    std::map<std::string, Ref<BitmapFont>, std::less<>> byPath;
};

// The value in a line such as `page id=0 file="gold digits.png"`; empty when there is none.
std::string_view field(std::string_view line, std::string_view key) {
    // The search starts at 1 so that line[at - 1] exists. A match must follow a space and stand
    // before '=', so looking for x passes over xadvance=9.
    for (auto at = line.find(key, 1); at != line.npos; at = line.find(key, at + 1)) {
        std::string_view rest = line.substr(at + key.size());
        if (line[at - 1] != ' ' || !rest.starts_with('='))
            continue;
        const bool quoted = rest.starts_with("=\"");
        rest.remove_prefix(quoted ? 2 : 1);
        return rest.substr(0, rest.find(quoted ? '"' : ' '));
    }
    return {};
}

std::optional<int> number(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    int value = 0;
    // Text that does not begin with a number, the empty one included, gives nullopt.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? std::optional(value) : std::nullopt;
}

} // namespace

BitmapFont* BitmapFont::load(std::string_view path) {
    auto& fonts = instance<LoadedFonts>()->byPath;
    if (const auto found = fonts.find(path); found != fonts.end())
        return found->second;
    const auto font = makeRef<BitmapFont>();
    // A failed font is not stored, so the next load of this path reads the file again.
    if (!font->read(path)) {
        reportMissing(path);
        return nullptr;
    }
    fonts.emplace(path, font);
    return font;
}

bool BitmapFont::read(std::string_view path) {
    path_ = path;
    const std::string text = files().readText(path);
    for (std::string_view rest = text; !rest.empty();)
        if (!readLine(takeLine(rest)))
            return false;
    // An empty text fails here, as it brings neither a line height nor glyphs.
    return lineHeight_ > 0 && !glyphs_.empty();
}

bool BitmapFont::readLine(std::string_view line) {
    // The space keeps out the "chars" line, which only announces a count.
    if (line.starts_with("char "))
        return readGlyph(line);
    if (line.starts_with("page ")) {
        // A second page fails, since glyphs are all cut from one picture.
        if (page_ || field(line, "file").empty())
            return false;
        page_ = frames().picture(besideFile(path_, field(line, "file")));
        return page_;
    }
    if (line.starts_with("common "))
        lineHeight_ = static_cast<float>(number(line, "lineHeight").value_or(0));
    if (line.starts_with("kerning ")) {
        const auto first = number(line, "first"), second = number(line, "second");
        if (!first || !second)
            return false;
        kernings_[{*first, *second}] = static_cast<float>(number(line, "amount").value_or(0));
    }
    return true;
}

bool BitmapFont::readGlyph(std::string_view line) {
    const auto id = number(line, "id"), advance = number(line, "xadvance");
    const auto x = number(line, "x"), y = number(line, "y");
    const auto width = number(line, "width"), height = number(line, "height");
    if (!page_ || !id || !advance || !x || !y || !width || !height || *width < 0 || *height < 0)
        return false;
    const Rect source(*x, *y, *width, *height);
    const Rect page(Vec2(), page_->size());
    const Vec2 offset(number(line, "xoffset").value_or(0), number(line, "yoffset").value_or(0));
    glyphs_[*id] = {source, offset, static_cast<float>(*advance)};
    // The glyph is already stored, but false here makes load drop the whole font.
    return page.contains(source.origin()) && page.contains({source.right(), source.top()});
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    // The pointer lasts as long as the font, since a map does not move its entries.
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

} // namespace engine
