/*
 * Maps paths to textures and keeps a second, weak list of those still waiting for their first
 * upload. Both ways of loading end in the same insertion, which fills the map and that list
 * together. Repeated warm-up calls then work through the list from the front, in the order of
 * loading.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

#include <ranges>

namespace engine {

Texture* TextureCache::load(std::string_view path) {
    if (Texture* cached = find(path))
        return cached;
    const Bytes file = files().readBytes(path);
    // A PNG is only measured here, and its texture decodes the file when the pixels are needed.
    // Other formats are decoded at once to learn their size.
    if (const auto size = Bitmap::measurePng(file))
        return add(path, makeRef<Texture>(*size, std::string(path)));
    if (auto bitmap = Bitmap::decode(file))
        return add(path, makeRef<Texture>(std::move(*bitmap), std::string(path)));
    reportMissing(path);
    return nullptr;
}

void TextureCache::loadAsync(std::string_view path, std::function<void(Texture*)> done) {
    // The path is copied because the caller's view may be gone when the loader finishes.
    auto finish = [this, path = std::string(path), done = std::move(done)](std::optional<Bitmap> bitmap) {
        // The path may have been cached while the loader worked. That texture then wins, even if
        // this decoding failed, and the new bitmap is dropped.
        Texture* texture = find(path);
        if (!texture && bitmap)
            texture = add(path, makeRef<Texture>(std::move(*bitmap), path));
        if (!texture)
            reportMissing(path);
        if (done)
            done(texture);
    };
    instance<ImageLoader>()->load(std::string(path), std::move(finish));
}

Texture* TextureCache::add(std::string_view path, Ref<Texture> texture) {
    // This must precede the move below, which empties the reference. The list does not keep the
    // texture alive.
    cold_.emplace_back(texture.get());
    return textures_.emplace(path, std::move(texture)).first->second;
}

Texture* TextureCache::find(std::string_view path) const {
    const auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::remove(std::string_view path) {
    if (const auto found = textures_.find(path); found != textures_.end())
        textures_.erase(found);
    forgetDeadTextures();
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    forgetDeadTextures();
}

void TextureCache::forgetDeadTextures() {
    // A texture removed from the map but still held elsewhere stays in the list.
    std::erase_if(cold_, [](const Weak<Texture>& texture) { return !texture.get(); });
}

std::string TextureCache::describe() const {
    constexpr std::size_t kKilobyte = 1024;
    std::string line;
    std::size_t bytes = 0;
    for (const auto& [path, texture] : textures_) {
        line += format("\"%s\" %.0fx%.0f, %zu KB, count %d; ", path.c_str(), texture->size().width,
                       texture->size().height, texture->byteCount() / kKilobyte, texture->referenceCount());
        // The total is summed in bytes and rounded down once, so two textures of 1.5 KB are listed
        // as 1 KB each but add up to 3 KB.
        bytes += texture->byteCount();
    }
    return line + format("%zu textures, %zu KB", textures_.size(), bytes / kKilobyte);
}

void TextureCache::warmUp() {
    // Each holds its pixels until its turn comes.
    constexpr std::size_t kDecodedAtOnce = 2;
    // Dead entries go first, because the next line dereferences each one that is left.
    forgetDeadTextures();
    std::erase_if(cold_, [](const Weak<Texture>& texture) { return texture->isUploaded(); });
    for (const Weak<Texture>& texture : cold_ | std::views::take(kDecodedAtOnce))
        texture->prepare();
    // At most one texture is uploaded in a call. It leaves the list in the next call, so isWarm
    // turns true one call after the last upload.
    if (!cold_.empty() && cold_.front()->prepare())
        cold_.front()->upload();
}

TextureCache& textures() {
    return *instance<TextureCache>();
}

} // namespace engine
