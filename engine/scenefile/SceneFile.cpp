/*
 * Builds a tree of nodes from the JSON of a scene file and lays it out. `buildScene` and
 * `loadScene` both end in `build`, where one `TreeBuilder` walks the JSON depth first and follows
 * "scene" nodes into further files, so that its limits hold across all of them. A MalformedScene
 * thrown on the way is caught in `build`, which logs it and returns null. Layout waits until the
 * whole tree stands, and `onNode` is called last.
 */
#include "engine/scenefile/SceneFile.h"

#include "engine/core/Log.h"
#include "engine/scenefile/NodeTypes.h"
#include "engine/scenefile/RelativeLayout.h"
#include "engine/scenefile/SceneOrigin.h"
#include "engine/scenefile/SceneValue.h"
#include "engine/scenefile/Timeline.h"
#include "engine/scenefile/TimelineCache.h"
#include "engine/storage/Files.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"

namespace engine {

namespace {

// Both count through nested files, which ends a file that includes itself or multiplies others.
constexpr int kDeepestNesting = 48;
constexpr std::size_t kMostNodes = 10'000;

// Members that are absent change nothing, so the root of a nested file keeps what its own file
// gave it wherever the outer entry is silent.
void placeNode(Node& node, const SceneValue& from) {
    if (const auto position = from["pos"])
        node.setPosition(position.point());
    if (const auto size = from["size"])
        node.setSize(size.size());
    if (const auto anchor = from["anchor"])
        node.setAnchor(anchor.point());
    if (const auto scale = from["scale"])
        node.setScale(scale.factors().x, scale.factors().y);
    if (const auto rotation = from["rotation"])
        node.setRotation(rotation.number());
    if (const auto z = from["z"])
        node.setZOrder(z.integer());
    if (const auto layout = from["layout"])
        node.addComponent(create<RelativeLayout>(layout));
}

void describeNode(Node& node, const SceneValue& from) {
    if (const auto name = from["name"])
        node.setName(std::string(name.text()));
    if (const auto tag = from["tag"])
        node.setTag(tag.integer());
    if (const auto key = from["key"])
        node.addComponent(create<CustomProperty>(std::string(key.text())));
    if (const auto visible = from["visible"])
        node.setVisible(visible.flag());
    if (const auto opacity = from["opacity"])
        node.setOpacity(opacity.integer(0, 255));
    if (const auto color = from["color"])
        node.setColor(color.color());
    node.setCascadeColor(true);
    node.setCascadeOpacity(true);
}

// The special views are tried before ScrollView: one that is a ScrollView as well would otherwise
// get its child in the plain container.
void adopt(Node& parent, Node* child) {
    if (auto* pages = dynamic_cast<PageView*>(&parent))
        pages->addPage(child);
    else if (auto* list = dynamic_cast<ListView*>(&parent))
        list->addItem(child);
    else if (auto* view = dynamic_cast<ScrollView*>(&parent))
        view->container()->addChild(child);
    else
        parent.addChild(child);
}

Bytes readScene(std::string_view path) {
    Bytes file = files().readBytes(path);
    if (file.empty())
        reportMissing(path);
    return file;
}

class TreeBuilder {
public:
    Node* buildFile(ByteView file, int depth) {
        const SceneDocument document(file);
        Node* root = buildNode(document.root(), depth);
        root->addComponent(create<SceneOrigin>(document.fingerprint()));
        return root;
    }

    // Each after its children.
    const std::vector<Node*>& nodes() const { return nodes_; }

private:
    // Depth grows by one for a child and by one more for a nested file. A file whose child
    // includes the same file has its roots at depth 0, 2, 4 and so on up to 48, and the child at
    // 49 is refused.
    Node* buildNode(const SceneValue& from, int depth) {
        if (depth > kDeepestNesting)
            throw MalformedScene("it is nested too deeply");
        if (nodes_.size() >= kMostNodes)
            throw MalformedScene("it has too many nodes");
        Node* node = from["type"].textOrEmpty() == "scene" ? buildNested(from, depth) : createTypedNode(from);
        describeNode(*node, from);
        placeNode(*node, from);
        for (const SceneValue& child : from["children"].elements())
            adopt(*node, buildNode(child, depth + 1));
        nodes_.push_back(node);
        return node;
    }

    Node* buildNested(const SceneValue& from, int depth) {
        const std::string_view path = from["file"].text();
        const Bytes file = readScene(path);
        // A nested file that is missing or empty does not refuse the tree: a plain node takes its
        // place and still gets the outer entry's name, position and children.
        if (file.empty())
            return Node::create();
        // `buildNode` pushes a node last, so the nested root is now at the end of `nodes_`. With a
        // child A of its own and a child B from the outer file, the list goes from A, root to A,
        // then to A, B, root.
        Node* root = buildFile(file, depth + 1);
        // The root is complete only with what the outer file adds to it.
        nodes_.pop_back();
        if (const auto animation = from["play"]) {
            Timeline* timeline = timelines().create(path, file);
            // The cache has logged why the timeline failed; this refusal then gives up the whole
            // outer tree.
            if (!timeline)
                animation.refuse("has no timeline to play");
            root->run(timeline);
            timeline->play(animation.text(), true);
        }
        return root;
    }

    std::vector<Node*> nodes_;
};

Node* build(std::string_view name, ByteView file, const std::function<void(Node*)>& onNode) {
    TreeBuilder builder;
    Node* root = nullptr;
    try {
        root = builder.buildFile(file, 0);
    } catch (const MalformedScene& fault) {
        logError("%s is malformed: %s", std::string(name).c_str(), fault.what());
        return nullptr;
    }
    applyLayout(root);
    // Only now, so that nobody is left holding nodes of a tree that was refused.
    if (onNode)
        for (Node* node : builder.nodes())
            onNode(node);
    return root;
}

} // namespace

Node* buildScene(ByteView file, const std::function<void(Node*)>& onNode) {
    return build("A scene file", file, onNode);
}

Node* loadScene(std::string_view path) {
    const Bytes file = readScene(path);
    return file.empty() ? nullptr : build(path, file, {});
}

void applyLayout(Node* root) {
    if (!root)
        return;
    // From the top down, as a child's box is reckoned from its parent's size, which must be final
    // by then. The root's own layout is not applied here.
    for (Node* child : root->children()) {
        if (const auto* layout = child->component<RelativeLayout>())
            layout->apply(*child);
        applyLayout(child);
    }
}

} // namespace engine
