/*
 * Forwards paths to the engine's shared caches for textures, frames and armatures, and keeps no
 * state of its own. An asynchronous load waits for the picture alone; the sheet or armature is
 * then added in the callback, before the caller's own runs. Unloading goes the other way round,
 * description first and texture last, and unloadImage decides whether the texture may go.
 */
#include "framework/helper/ResManager.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scenefile/ArmatureRegistry.h"

using namespace engine;

ResManager* ResManager::getInstance() {
    return instance<ResManager>();
}

std::string ResManager::textureOfSheet(const std::string& path) {
    // The last dot counts, so "a/b.c.plist" gives "a/b.c.png".
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? "" : path.substr(0, dot) + ".png";
}

Texture* ResManager::toloadImage(const std::string& path) {
    return textures().load(path);
}

void ResManager::toloadImageAsync(const std::string& path, Callback onLoaded) {
    textures().loadAsync(path, [onLoaded = std::move(onLoaded)](Texture*) {
        if (onLoaded)
            onLoaded();
    });
}

void ResManager::unloadImage(const std::string& path) {
    // A count of 1 is the cache's own reference; from 2 on somebody still uses the texture and it
    // stays.
    switch (getTextureReferenceCount(path)) {
    case 0: logDebug("QQQ unloadImage fail texture is null %s", path.c_str()); break;
    case 1: textures().remove(path); break;
    default: logDebug("QQQ unloadImage fail reference count than one %s", path.c_str());
    }
}

void ResManager::unloadImageDelay(const std::string& path) {
    // The path names the scheduled call, and is captured by value because the caller's string may
    // be gone by the next frame.
    if (!path.empty())
        scheduler().after(this, 0, path, [this, path] { unloadImage(path); });
}

void ResManager::toloadPlist(const std::string& path) {
    frames().addSheet(path);
}

void ResManager::toloadPlistAsync(const std::string& path, Callback onLoaded) {
    toloadImageAsync(textureOfSheet(path), [this, path, onLoaded = std::move(onLoaded)] {
        // Reached even if the picture failed to load, so the sheet is added in either case.
        toloadPlist(path);
        if (onLoaded)
            onLoaded();
    });
}

void ResManager::unloadPlist(const std::string& path) {
    unloadPlist(path, textureOfSheet(path));
}

void ResManager::unloadPlist(const std::string& path, const std::string& texturePath) {
    // Sheet first: frames still holding the texture would keep its count above 1, and unloadImage
    // would leave it.
    frames().removeSheet(path);
    unloadImage(texturePath);
}

void ResManager::unloadPlistDelay(const std::string& path) {
    if (!path.empty())
        scheduler().after(this, 0, path, [this, path] { unloadPlist(path); });
}

void ResManager::toloadArmature(const std::string& configPath) {
    armatures().add(configPath);
}

void ResManager::toloadArmatureAsync(const std::string& configPath, const std::string& imagePath,
                                     Callback onLoaded) {
    toloadImageAsync(imagePath, [this, configPath, onLoaded = std::move(onLoaded)] {
        toloadArmatureAsync(configPath, onLoaded);
    });
}

// Despite its name this one finishes before it returns, callback included.
void ResManager::toloadArmatureAsync(const std::string& configPath, const Callback& onLoaded) {
    toloadArmature(configPath);
    if (onLoaded)
        onLoaded();
}

void ResManager::unloadArmature(const std::string& configPath) {
    armatures().remove(configPath);
}

void ResManager::unloadArmature(const std::string& configPath, const std::string& imagePath) {
    unloadArmature(configPath);
    unloadImage(imagePath);
}

int ResManager::getTextureReferenceCount(const std::string& path) const {
    const Texture* texture = textures().find(path);
    return texture ? texture->referenceCount() : 0;
}

void ResManager::printTextureCache(float delay) {
    scheduler().after(this, delay, "delay_print_textures",
                      [] { logDebug("QQQ %s", textures().describe().c_str()); });
}
