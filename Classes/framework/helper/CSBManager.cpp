#include "framework/helper/CSBManager.h"

#include "engine/actions/Actions.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/scenefile/TimelineCache.h"
#include "engine/storage/Files.h"
#include "framework/helper/TimelinePlay.h"

using namespace engine;
using namespace engine::act;

namespace {
constexpr char kSourceFile[] = "Classes/framework/helper/CSBManager";
} // namespace

CSBManager* CSBManager::getInstance() {
    return instance<CSBManager>();
}

// For a file that is not there the check's line comes first; after a failed read it comes again.
const Bytes& CSBManager::getData(const std::string& path) {
    static const Bytes none;
    if (const auto cached = files_.find(path); cached != files_.end())
        return cached->second;
    if (!files().exists(path))
        logFailedCheck(kSourceFile);
    if (loadData(path))
        return files_[path];
    logFailedCheck(kSourceFile);
    return none;
}

bool CSBManager::loadData(const std::string& path) {
    Bytes bytes = files().readBytes(path);
    if (bytes.empty()) {
        logError("CSBManager::getData - failed read file: %s", path.c_str());
        reportMissing(path);
        return false;
    }
    files_[path] = std::move(bytes);
    return true;
}

Node* CSBManager::createNode(const std::string& path) {
    const Bytes& bytes = getData(path);
    Node* root = bytes.empty() ? nullptr : buildScene(bytes);
    if (root) {
        root->setCascadeColor(true);
        root->setCascadeOpacity(true);
    }
    return root;
}

Node* CSBManager::createNodeWithWindow(const std::string& path) {
    Node* root = createNode(path);
    if (!root)
        return nullptr;
    root->setCascadeColor(false);
    root->setCascadeOpacity(false);
    root->setSize(visibleSize());
    applyLayout(root);
    root->setAnchor(kMiddle);
    root->setPosition(visibleSize().middle());
    return root;
}

Timeline* CSBManager::createTimeline(const std::string& path) {
    const Bytes& bytes = getData(path);
    return bytes.empty() ? nullptr : timelines().create(path, bytes);
}

void CSBManager::runLoopActionByCsb(Node* node, const std::string& path, const std::string& animation) {
    playLooped(node, createTimeline(path), animation);
}

void CSBManager::runLoopActionByCsb(Node* node, const std::string& path, int startFrame, int endFrame) {
    playLooped(node, createTimeline(path), startFrame, endFrame);
}

void CSBManager::runOnceActionByCsb(Node* node, const std::string& path, Callback onEnd) {
    runOnceActionByCsb(node, path, "", std::move(onEnd));
}

void CSBManager::runOnceActionByCsb(Node* node, const std::string& path, const std::string& animation,
                                    Callback onEnd) {
    playOnce(node, createTimeline(path), animation, std::move(onEnd));
}

void CSBManager::runOnceActionByCsb(Node* node, const std::string& path, int startFrame, int endFrame,
                                    Callback onEnd) {
    playOnce(node, createTimeline(path), startFrame, endFrame, std::move(onEnd));
}

Node* CSBManager::addCSBNode(const std::string& path, Node* parent, Vec2 position, int z) {
    Node* node = parent ? createNode(path) : nullptr;
    if (!node)
        return nullptr;
    node->setName(path);
    return parent->add(node, position, z);
}

Node* CSBManager::addOnceAnim(const std::string& path, Node* parent, Vec2 position, int z, Callback onEnd) {
    Node* node = addCSBNode(path, parent, position, z);
    runOnceActionByCsb(node, path, [node, onEnd = std::move(onEnd)] {
        if (onEnd)
            onEnd();
        node->removeFromParent();
    });
    return node;
}

Node* CSBManager::addOnceAnimDelay(const std::string& path, Node* parent, Vec2 position, int z, float delay) {
    Node* node = addCSBNode(path, parent, position, z);
    if (!node)
        return nullptr;
    const auto play = [this, node, path] {
        runOnceActionByCsb(node, path, [node] { node->removeFromParent(); });
    };
    node->run(sequence(wait(delay), call(play)));
    return node;
}

Node* CSBManager::addLoopAnim(const std::string& path, Node* parent, Vec2 position, int z) {
    Node* node = addCSBNode(path, parent, position, z);
    runLoopActionByCsb(node, path);
    return node;
}

void CSBManager::printLog() const {
    double total = 0;
    for (const auto& [path, bytes] : files_)
        total += static_cast<double>(bytes.size());
    logDebug("CSBManager::printLog CS size = %f MB", total / (1024 * 1024));
}
