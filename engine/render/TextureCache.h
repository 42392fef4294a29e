// Textures by the path that they were asked for under. The cache holds one reference to each, so a
// texture whose count is 1 is used by nothing.
#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
    // Every texture that nothing uses.
    void removeUnused();

    // One line on the cached textures and their memory.
    std::string describe() const;

    // Has the textures that were loaded but not drawn yet decoded in the background, and uploads one that is
    // ready. With a call in each drawn frame, what is loaded ahead of time is there when it is needed without
    // having held up a frame, and a run that draws nothing decodes nothing.
    void warmUp();
    bool isWarm() const { return cold_.empty(); }

private:
    Texture* add(std::string_view path, Ref<Texture> texture);
    void forgetDeadTextures();

    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::vector<Weak<Texture>> cold_;
};

TextureCache& textures();

} // namespace engine
