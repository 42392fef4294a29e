/*
 * Finds sprite frames by name and loads sheets on demand. A lookup tries the loaded sheets, then
 * the index, then loads the sheet that the index names and searches the loaded ones again.
 * picture() falls back to an image file treated as a single frame. The order of sheets_ decides
 * which of two equal names wins, so it must stay newest first.
 */
#include "engine/render/FrameCache.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/render/AssetText.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace engine {

namespace {

constexpr std::string_view kIndexFile = "textures/index.txt";

// Both opposite corners are tested, or a frame could run over the texture's edge: on a texture 100
// wide, x 90 with width 20 ends at 110 and is refused. The size test also turns away negative
// sizes, whose corners might both lie inside.
std::optional<Rect> readRect(const PropertyList& entry, Size texture) {
    const std::vector<float> numbers = entry.asFloats();
    if (numbers.size() != 4)
        return std::nullopt;
    const Rect rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    const Rect whole(Vec2(), texture);
    const bool fits = whole.contains(rect.origin()) && whole.contains({rect.right(), rect.top()});
    return fits && rect.width > 0 && rect.height > 0 ? std::optional(rect) : std::nullopt;
}

} // namespace

// One bad frame rejects the whole sheet, so a half-read one never gets into sheets_.
std::optional<FrameCache::Sheet> FrameCache::readSheet(std::string_view path) {
    const auto root = PropertyList::load(path);
    if (!root || !(*root)["frames"].isDictionary() || (*root)["texture"].asString().empty())
        return std::nullopt;
    Texture* texture = textures().load(besideFile(path, (*root)["texture"].asString()));
    if (!texture)
        return std::nullopt;

    Sheet sheet{std::string(path)};
    for (const PropertyList& entry : (*root)["frames"].items()) {
        const auto rect = readRect(entry, texture->size());
        if (!rect)
            return std::nullopt;
        sheet.frames.emplace(entry.key(), makeRef<SpriteFrame>(entry.key(), texture, *rect));
    }
    return sheet;
}

bool FrameCache::addSheet(std::string_view path) {
    if (hasSheet(path))
        return true;
    auto sheet = readSheet(path);
    if (!sheet) {
        reportMissing(path);
        return false;
    }
    // Of two pictures with one name, that of the newer sheet is found.
    sheets_.insert(sheets_.begin(), std::move(*sheet));
    return true;
}

// The index is left alone, so a later find() of one of these names may load the sheet again.
void FrameCache::removeSheet(std::string_view path) {
    std::erase_if(sheets_, [&](const Sheet& sheet) { return sheet.path == path; });
}

bool FrameCache::hasSheet(std::string_view path) const {
    return std::ranges::find(sheets_, path, &Sheet::path) != sheets_.end();
}

SpriteFrame* FrameCache::findLoaded(std::string_view name) const {
    for (const Sheet& sheet : sheets_)
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end())
            return found->second;
    return nullptr;
}

const FrameCache::Index& FrameCache::index() {
    if (index_)
        return *index_;
    // Set before the file is read, so that even an empty text leaves an index and is not read
    // again.
    index_.emplace();
    const std::string text = files().readText(kIndexFile);
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = takeLine(rest);
        // A line without a tab is skipped. The hint makes a file sorted by name quick to insert;
        // an unsorted one still works, and the first of two equal names stays.
        if (const auto tab = line.find('\t'); tab != line.npos)
            index_->emplace_hint(index_->end(), line.substr(0, tab), line.substr(tab + 1));
    }
    return *index_;
}

SpriteFrame* FrameCache::find(std::string_view name) {
    if (SpriteFrame* frame = findLoaded(name))
        return frame;
    const auto entry = index().find(name);
    // The second search can still give null, when the index names a sheet that lacks the picture.
    return entry != index().end() && addSheet(entry->second) ? findLoaded(name) : nullptr;
}

SpriteFrame* FrameCache::picture(std::string_view name) {
    if (name.empty())
        return nullptr;
    if (SpriteFrame* frame = find(name))
        return frame;
    // Such a frame is not kept: it would hold the texture, which then could never be unloaded.
    Texture* texture = textures().load(name);
    return texture ? create<SpriteFrame>(std::string(name), texture, Rect(Vec2(), texture->size())) : nullptr;
}

FrameCache& frames() {
    return *instance<FrameCache>();
}

} // namespace engine
