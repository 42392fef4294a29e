// A node that shows a scene file and plays its timeline. Playing stops every other action of the player.
#pragma once

#include "engine/scene/Node.h"
#include "framework/helper/AssetIds.h"

namespace engine {
struct FrameEvent;
class Timeline;
} // namespace engine

class AnimateCsb : public engine::Node {
public:
    using FrameCallback = std::function<void(const engine::FrameEvent&)>;
    using NameCallback = std::function<void(const std::string& eventName)>;

    // Null when the file cannot be built.
    static AnimateCsb* create(const std::string& path);
    static AnimateCsb* create(SceneFile id);
    // The burst of light over an item, with its sound. It removes itself; null without a parent.
    static AnimateCsb* createPropLight(engine::Vec2 position, Node* parent, int zOrder);

    bool initWithFile(const std::string& path);
    bool initWithAssetsId(SceneFile id);

    void play(bool loop) { play({}, loop); }
    // An empty name is the whole timeline.
    void play(std::string_view animation, bool loop);
    void stop();

    // These two share one slot, so each replaces the other.
    void setEndCallBack(std::function<void()> callback);
    void setAutoRemove();

    void setEventCallFunc(FrameCallback callback);
    void setEventCallFunc(NameCallback callback);

    // Looks among the scene file's top-level nodes first.
    Node* getChildByName(std::string_view name) const override;

private:
    void onFrameEvent(const engine::FrameEvent& event);

    engine::Weak<Node> root_;
    engine::Ref<engine::Timeline> timeline_;
    NameCallback eventNameCallback_;
};
