// Pictures, sheets and armature descriptions by path, for those that have no asset id, such as an event's.
// A texture is unloaded only when nothing but the cache holds it.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Texture;
}

class ResManager {
public:
    // Runs on the main thread, also when the file could not be loaded.
    using Callback = std::function<void()>;

    static ResManager* getInstance();
    // The sheet's path with ".png" for its extension; empty when it has none.
    static std::string textureOfSheet(const std::string& path);

    // Null when the file is missing.
    engine::Texture* toloadImage(const std::string& path);
    void toloadImageAsync(const std::string& path, Callback onLoaded);
    void unloadImage(const std::string& path);
    // In the next frame, and once however often it is asked for.
    void unloadImageDelay(const std::string& path);

    void toloadPlist(const std::string& path);
    void toloadPlistAsync(const std::string& path, Callback onLoaded);
    void unloadPlist(const std::string& path);
    void unloadPlist(const std::string& path, const std::string& texturePath);
    void unloadPlistDelay(const std::string& path);

    void toloadArmature(const std::string& configPath);
    void toloadArmatureAsync(const std::string& configPath, const std::string& imagePath, Callback onLoaded);
    void toloadArmatureAsync(const std::string& configPath, const Callback& onLoaded);
    void unloadArmature(const std::string& configPath);
    void unloadArmature(const std::string& configPath, const std::string& imagePath);

    // 0 when the cache has no such texture.
    int getTextureReferenceCount(const std::string& path) const;
    void printTextureCache(float delay);
};
