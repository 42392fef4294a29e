// The base of every screen, bar and dialog. It binds a scene file as its view, localises the view's texts and
// wires its buttons to one handler. The three set-up hooks run on every entry into the scene, and the node's
// actions, timers and observers end when it leaves.
#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <unordered_map>

namespace engine {
class Button;
class Widget;
} // namespace engine

class BasicNode : public engine::Node {
public:
    // The nodes of a view by their name paths below its root, such as "top/coin_num". It owns none of them.
    using NodeMap = std::unordered_map<std::string, engine::Node*>;

    ~BasicNode() override = 0;

    void onEnter() override;
    void onExit() override;

    // The view is laid out over the whole visible area. A file that cannot be built binds nothing.
    void bindViewCsb(const std::string& path);
    // The view keeps its size and is centred in this node.
    void bindNodeCsb(const std::string& path);

    // Makes the widget touchable; while it is pressed, `delta` is added to its scale.
    static void setWidgetTouchEffect(engine::Widget* widget, float delta);
    static void cancelButtonTouchEffect(engine::Button* button);

    // An action of this node, so stopping the node's actions drops the call.
    void delayTodo(float delay, std::function<void()> callback);

protected:
    virtual void initListener() {}
    virtual void initData() {}
    virtual void initView() {}

    // A click on a named button, touchable image or touchable panel of the view.
    virtual void onBtnClicked(engine::Node* /*sender*/) {}
    // That handler, then the click sound.
    void onBtnPreClicked(engine::Node* sender);

    // Once for each press of the back key, however long it is held.
    virtual void onkeyBack() {}
    virtual void onKeyPressed(engine::Key key);
    virtual void onKeyReleased(engine::Key key);

    // A visible node claims every touch, which keeps it from whatever lies below.
    virtual bool onTouchBegan(engine::Touch&) { return isVisible(); }
    virtual void onTouchMoved(engine::Touch&) {}
    virtual void onTouchEnded(engine::Touch&) {}
    virtual void onTouchCancelled(engine::Touch&) {}

    // Each of the two listeners exists at most once.
    void addTouchListener();
    void addKeyboardListener();
    void removeTouchListener();
    void removeKeyboardListener();

    // Makes `root` the view, centred in `area`; with `stretch`, it is laid out for that area first.
    void attachView(engine::Node* root, engine::Size area, bool stretch);
    // Indexes the named nodes below `root`, and localises and wires the widgets among them.
    void analysisNode(engine::Node* root);
    static void loadMapNode(engine::Node* node, NodeMap& map, const std::string& prefix);

    // The entry of `nodeMap_`; null when there is none, or it is of another class.
    template <class T = engine::Node>
    T* viewNode(const std::string& path) const {
        const auto entry = nodeMap_.find(path);
        return entry == nodeMap_.end() ? nullptr : dynamic_cast<T*>(entry->second);
    }

    // Subclasses set these three in their constructors.
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool keyboardEnabled_ = false;

    engine::Node* rootNode_ = nullptr;
    NodeMap nodeMap_;

private:
    void wire(engine::Widget* widget);

    engine::TouchListener* touchListener_ = nullptr;
    engine::KeyListener* keyboardListener_ = nullptr;
    bool backKeyDown_ = false;
};
