// Scene files by path. Each is read from storage once a run; one that could not be read is tried again.
// Without the file, the node or the parent, an operation does nothing and returns null.
#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class Node;
class Timeline;
} // namespace engine

class CSBManager {
public:
    using Callback = std::function<void()>;

    static CSBManager* getInstance();

    const engine::Bytes& getData(const std::string& path);
    // Reads the file anew.
    bool loadData(const std::string& path);

    engine::Node* createNode(const std::string& path);
    // Laid out for the visible area and centred in it.
    engine::Node* createNodeWithWindow(const std::string& path);
    engine::Timeline* createTimeline(const std::string& path);

    // These play the file's timeline on a node built from the same file. An empty name, and for a single play
    // an empty range, mean the whole timeline.
    void runLoopActionByCsb(engine::Node* node, const std::string& path, const std::string& animation = {});
    void runLoopActionByCsb(engine::Node* node, const std::string& path, int startFrame, int endFrame);
    void runOnceActionByCsb(engine::Node* node, const std::string& path, Callback onEnd);
    void runOnceActionByCsb(engine::Node* node, const std::string& path, const std::string& animation,
                            Callback onEnd);
    void runOnceActionByCsb(engine::Node* node, const std::string& path, int startFrame, int endFrame,
                            Callback onEnd);

    // These add a new node, named with the path. One that plays once removes itself at the end.
    engine::Node* addCSBNode(const std::string& path, engine::Node* parent, engine::Vec2 position, int z);
    engine::Node* addOnceAnim(const std::string& path, engine::Node* parent, engine::Vec2 position, int z,
                              Callback onEnd = {});
    engine::Node* addOnceAnimDelay(const std::string& path, engine::Node* parent, engine::Vec2 position,
                                   int z, float delay);
    engine::Node* addLoopAnim(const std::string& path, engine::Node* parent, engine::Vec2 position, int z);

    void printLog() const;

private:
    std::map<std::string, engine::Bytes> files_;
};
