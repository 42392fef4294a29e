// Textures by the path that they were asked for under. The cache holds one reference to each, so a
// texture whose count is 1 is used by nothing.
#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Texture;

class TextureCache {
public:
    // Null, and reported, when the file is missing or malformed.
    Texture* load(std::string_view path);
    // Decodes on the loader thread; `done` runs on the main thread, with null on failure.
    void loadAsync(std::string_view path, std::function<void(Texture*)> done);
    // Loads nothing.
    Texture* find(std::string_view path) const;
    void remove(std::string_view path);

    // One line on the cached textures and their memory.
    std::string describe() const;
};

TextureCache& textures();

} // namespace engine
