/*
 * Walks the scene tree once and sorts what it meets into layers, buttons and jigsaw pieces. now()
 * starts at the running scene, and survey() hands the name of the enclosing layer down, so that a
 * button knows where it belongs. frontButtons() and describe() work on that snapshot alone and do
 * not look at the scene again.
 */
#include "monkey/Sight.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Widget.h"
#include "framework/ui/BasicLayer.h"
#include "framework/ui/MySprite.h"
#include "jigsaw/JigsawCell.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <set>
#include <typeindex>

using namespace engine;

namespace monkey {

namespace {

// Without a separator, rfind gives npos, and npos + 1 wraps to 0, so the whole text comes back.
std::string after(char separator, const std::string& text) {
    return text.substr(text.rfind(separator) + 1);
}

std::string classOf(const Node& node) {
    // __cxa_demangle allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    return after(':', name.get());
}

// A plate that many buttons share is told apart by the icon on it.
std::string nameOf(const Node& node) {
    std::string name = after('/', node.name().empty() ? node.pictureName() : node.name());
    // A plate "a.png" whose first child shows "img/b.png" becomes "a.png+b.png".
    if (name.ends_with(".png") && node.childCount() > 0)
        name += '+' + after('/', node.childAt(0)->pictureName());
    return name.empty() ? classOf(node) : name;
}

bool isEnabled(const Node& node) {
    if (const auto* widget = dynamic_cast<const Widget*>(&node))
        return widget->isTouchable() && widget->isEnabled();
    const auto* sprite = dynamic_cast<const MySprite*>(&node);
    return !sprite || sprite->isEnabled();
}

void survey(Node& node, const std::string& layer, Sight& sight) {
    // A hidden node hides its whole subtree, whereas a disabled or off-screen one still has its
    // children visited.
    if (!node.isVisible())
        return;
    std::string ownLayer;
    if (node.listeners().empty()) {
        // Scenery.
    } else if (dynamic_cast<BasicLayer*>(&node)) {
        sight.layers.push_back(ownLayer = classOf(node));
    } else if (auto* piece = dynamic_cast<JigsawCell*>(&node)) {
        sight.jigsawPieces.push_back(piece);
    } else if (const Rect box = node.worldBox();
               isEnabled(node) && Rect({}, visibleSize()).contains(box.middle())) {
        sight.buttons.push_back({layer, nameOf(node), box});
    }
    for (std::size_t child = 0; child < node.childCount(); ++child)
        survey(*node.childAt(child), ownLayer.empty() ? layer : ownLayer, sight);
}

// Looks at the scene's direct children by their dynamic type and, unlike survey(), does not skip
// hidden ones.
std::string doubledLayer() {
    std::set<std::type_index> seen;
    for (Node* child : stage().scene()->children())
        if (dynamic_cast<BasicLayer*>(child) && !seen.insert(typeid(*child)).second)
            return classOf(*child);
    return {};
}

} // namespace

Sight Sight::now() {
    Sight sight{.doubled = doubledLayer()};
    survey(*stage().scene(), {}, sight);
    return sight;
}

std::vector<Sight::Button> Sight::frontButtons() const {
    std::vector<Button> found = buttons;
    // With no layer shown, front() is empty and the buttons outside any layer remain.
    std::erase_if(found, [front = front()](const Button& button) { return button.layer != front; });
    return found;
}

std::string Sight::describe() const {
    std::string text;
    for (const std::string& layer : layers)
        text += layer + ' ';
    text += '[';
    for (const Button& button : frontButtons())
        text += ' ' + button.name;
    return text + " ]";
}

} // namespace monkey
