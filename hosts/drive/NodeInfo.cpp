/*
 * Flattens the visible part of a scene tree into a list in drawing order. One recursive walk files
 * the nodes into buckets by draw layer, and the buckets are then joined from the lowest layer up.
 * The strings in the result are copies, but the node pointers still refer to the live scene.
 */
#include "drive/NodeInfo.h"

#include "engine/scene/Node.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <typeindex>

namespace drive {

using engine::Node;

namespace {

// The search for the last "::" stops at the first '<', so a::B<c::D> gives B<c::D> and not D>. A
// name that cannot be demangled is used raw.
std::string unqualifiedName(std::type_index type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    const auto scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == name.npos ? name : name.substr(scopeEnd + 2);
}

class Survey {
public:
    std::vector<NodeInfo> of(Node& root) {
        visit(root, 0, 0);
        std::vector<NodeInfo> nodes;
        for (auto& [layer, members] : layers_)
            nodes.insert(nodes.end(), std::move_iterator(members.begin()), std::move_iterator(members.end()));
        return nodes;
    }

private:
    void visit(Node& node, int depth, int layer) {
        if (!node.isVisible())
            return;
        // A child is never filed below its parent: under layer 2, a child of layer 0 lands in 2
        // and one of layer 5 in 5.
        layer = std::max(layer, node.drawLayer());
        std::size_t next = 0;
        // Children of negative order go before their parent. The loop stops at the first other
        // child, so it counts on children sorted by zOrder.
        for (; next < node.childCount() && node.childAt(next)->zOrder() < 0; ++next)
            visit(*node.childAt(next), depth + 1, layer);
        layers_[layer].push_back({&node, classOf(node), node.name(), node.tag(), node.pictureName(),
                                  node.shownText(), depth, node.shownOpacity(), node.worldBox()});
        for (; next < node.childCount(); ++next)
            visit(*node.childAt(next), depth + 1, layer);
    }

    const std::string& classOf(const Node& node) {
        std::string& name = classNames_[typeid(node)];
        if (name.empty())
            name = unqualifiedName(typeid(node));
        return name;
    }

    std::map<int, std::vector<NodeInfo>> layers_;
    std::map<std::type_index, std::string> classNames_;
};

} // namespace

bool NodeInfo::isCalled(std::string_view nameOrPicture) const {
    if (nameOrPicture.empty())
        return false;
    // The slash keeps matches to whole file names: "play.png" finds "ui/play.png", "lay.png" does
    // not.
    return name == nameOrPicture || picture == nameOrPicture ||
           picture.ends_with('/' + std::string(nameOrPicture));
}

std::vector<NodeInfo> visibleNodes(Node* root) {
    return root ? Survey().of(*root) : std::vector<NodeInfo>();
}

} // namespace drive
