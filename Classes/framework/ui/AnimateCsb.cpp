/*
 * A node that builds a scene file beneath itself and plays the timeline of that file. One of the
 * two init functions sets root_ and timeline_; the playing and callback functions then work on
 * timeline_, and leave it out when it is null. The timeline runs as an action on this node, not on
 * root_.
 */
#include "framework/ui/AnimateCsb.h"

#include "engine/core/Log.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/scenefile/Timeline.h"
#include "engine/scenefile/TimelineCache.h"
#include "engine/storage/Files.h"
#include "framework/helper/AssetsMgr.h"

using namespace engine;

AnimateCsb* AnimateCsb::create(const std::string& path) {
    auto* player = engine::create<AnimateCsb>();
    return player->initWithFile(path) ? player : nullptr;
}

AnimateCsb* AnimateCsb::create(SceneFile id) {
    auto* player = engine::create<AnimateCsb>();
    return player->initWithAssetsId(id) ? player : nullptr;
}

AnimateCsb* AnimateCsb::createPropLight(Vec2 position, Node* parent, int zOrder) {
    AnimateCsb* light = parent ? create(SceneFile::PropLight) : nullptr;
    if (!light)
        return nullptr;
    parent->add(light, position, zOrder);
    // Takes the light off its parent when the single run ends, so the returned pointer is for
    // immediate use.
    light->setAutoRemove();
    light->play(false);
    AssetsMgr::getInstance()->playEffect(Sound::PropLight, false);
    return light;
}

bool AnimateCsb::initWithFile(const std::string& path) {
    const Bytes file = files().readBytes(path);
    if (file.empty()) {
        reportMissing(path);
        return false;
    }
    root_ = buildScene(file);
    if (!root_)
        return false;
    addChild(root_);
    // The result is not checked: a scene without a timeline still counts as loaded.
    timeline_ = timelines().create(path, file);
    return true;
}

bool AnimateCsb::initWithAssetsId(SceneFile id) {
    root_ = AssetsMgr::getInstance()->createNode(id);
    if (!root_)
        return false;
    addChild(root_);
    timeline_ = AssetsMgr::getInstance()->createAnim(id);
    return true;
}

void AnimateCsb::play(std::string_view animation, bool loop) {
    // Ends every action on this node, not only the timeline, so that the timeline can be run
    // afresh.
    stopAllActions();
    if (!timeline_)
        return;
    run(timeline_);
    timeline_->play(animation, loop);
}

void AnimateCsb::stop() {
    if (timeline_)
        stopAction(timeline_);
}

void AnimateCsb::setEndCallBack(std::function<void()> callback) {
    if (timeline_)
        timeline_->setEndHandler(std::move(callback));
}

void AnimateCsb::setAutoRemove() {
    // Takes the place of an end callback set earlier.
    setEndCallBack([this] { removeFromParent(); });
}

void AnimateCsb::setEventCallFunc(FrameCallback callback) {
    if (timeline_)
        timeline_->setEventHandler(std::move(callback));
}

void AnimateCsb::setEventCallFunc(NameCallback callback) {
    eventNameCallback_ = std::move(callback);
    // The lambda takes a FrameEvent, which selects the other overload.
    setEventCallFunc([this](const FrameEvent& event) { onFrameEvent(event); });
}

void AnimateCsb::onFrameEvent(const FrameEvent& event) {
    // A copy, since the callback may replace itself.
    if (const NameCallback callback = eventNameCallback_)
        callback(event.name);
}

Node* AnimateCsb::getChildByName(std::string_view name) const {
    // A node of the scene file wins over one of the same name added to this node.
    Node* found = root_ ? root_->getChildByName(name) : nullptr;
    return found ? found : Node::getChildByName(name);
}
