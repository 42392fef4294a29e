#include "framework/ui/BasicNode.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/text/SystemLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "framework/helper/Audio.h"
#include "framework/helper/CSBManager.h"
#include "framework/helper/LocalString.h"
#include "framework/ui/Fonts.h"

#include <typeinfo>

using namespace engine;

namespace {

constexpr float kPressedScaleChange = -0.05f;

void localise(SystemLabel& label) {
    const auto* key = label.component<CustomProperty>();
    if (!key || key->text.empty())
        return;
    label.setFont(font::system);
    label.setText(getLocalString(key->text));
}

// The classes must match exactly: a check box or a scroll view has its own use for a touch.
bool isTouchableSurface(const Widget& widget) {
    return widget.isTouchable() && (typeid(widget) == typeid(ImageView) || typeid(widget) == typeid(Panel));
}

} // namespace

BasicNode::~BasicNode() = default;

void BasicNode::onEnter() {
    Node::onEnter();
    if (touchEnabled_)
        addTouchListener();
    if (keyboardEnabled_)
        addKeyboardListener();
    initListener();
    initData();
    initView();
}

void BasicNode::onExit() {
    unscheduleAll();
    stopAllActions();
    stopObservingAll();
    removeTouchListener();
    Node::onExit();
}

void BasicNode::addTouchListener() {
    if (touchListener_)
        return;
    touchListener_ = Node::addTouchListener();
    touchListener_->swallows = swallowTouches_;
    touchListener_->began = [this](Touch& touch) { return onTouchBegan(touch); };
    touchListener_->moved = [this](Touch& touch) { onTouchMoved(touch); };
    touchListener_->ended = [this](Touch& touch) { onTouchEnded(touch); };
    touchListener_->cancelled = [this](Touch& touch) { onTouchCancelled(touch); };
}

void BasicNode::addKeyboardListener() {
    if (keyboardListener_)
        return;
    keyboardListener_ = addKeyListener();
    keyboardListener_->pressed = [this](Key key) { onKeyPressed(key); };
    keyboardListener_->released = [this](Key key) { onKeyReleased(key); };
}

void BasicNode::removeTouchListener() {
    if (touchListener_)
        removeListener(std::exchange(touchListener_, nullptr));
}

void BasicNode::removeKeyboardListener() {
    if (keyboardListener_)
        removeListener(std::exchange(keyboardListener_, nullptr));
}

void BasicNode::onKeyPressed(Key key) {
    if (key != Key::Back || backKeyDown_)
        return;
    backKeyDown_ = true;
    onkeyBack();
}

void BasicNode::onKeyReleased(Key key) {
    if (key == Key::Back)
        backKeyDown_ = false;
}

void BasicNode::bindViewCsb(const std::string& path) {
    Node* root = CSBManager::getInstance()->createNode(path);
    attachView(root, visibleSize(), true);
    analysisNode(root);
}

void BasicNode::bindNodeCsb(const std::string& path) {
    Node* root = CSBManager::getInstance()->createNode(path);
    attachView(root, size(), false);
    analysisNode(root);
}

void BasicNode::attachView(Node* root, Size area, bool stretch) {
    if (!root)
        return;
    rootNode_ = root;
    if (stretch) {
        root->setSize(area);
        applyLayout(root);
    }
    root->setAnchor(kMiddle);
    root->setPosition(area.middle());
    addChild(root);
}

void BasicNode::analysisNode(Node* root) {
    if (!root)
        return;
    nodeMap_.clear();
    loadMapNode(root, nodeMap_, "");
    for (const auto& [path, node] : nodeMap_) {
        if (auto* label = dynamic_cast<SystemLabel*>(node))
            localise(*label);
        else if (auto* widget = dynamic_cast<Widget*>(node))
            wire(widget);
    }
}

void BasicNode::loadMapNode(Node* node, NodeMap& map, const std::string& prefix) {
    for (Node* child : node->children()) {
        const std::string key = prefix + child->name();
        if (!child->name().empty())
            map[key] = child;
        loadMapNode(child, map, key + "/");
    }
}

void BasicNode::wire(Widget* widget) {
    auto* button = dynamic_cast<Button*>(widget);
    if (!button && !isTouchableSurface(*widget))
        return;
    cancelButtonTouchEffect(button);
    widget->setClickHandler(guarded(this, [this](Widget* sender) { onBtnPreClicked(sender); }));
    setWidgetTouchEffect(widget, kPressedScaleChange);
}

void BasicNode::setWidgetTouchEffect(Widget* widget, float delta) {
    if (!widget)
        return;
    widget->setTouchable(true);
    if (delta == 0) {
        widget->setTouchHandler({});
        return;
    }
    widget->setTouchHandler([rest = widget->scaleX(), delta](Widget* touched, TouchPhase phase) {
        if (phase != TouchPhase::Moved)
            touched->setScale(phase == TouchPhase::Began ? rest + delta : rest);
    });
}

void BasicNode::cancelButtonTouchEffect(Button* button) {
    if (!button)
        return;
    button->setPressZoom(0);
    button->setTouchHandler({});
}

void BasicNode::onBtnPreClicked(Node* sender) {
    if (!sender)
        return;
    onBtnClicked(sender);
    Audio::getInstance()->playClickEffect();
}

void BasicNode::delayTodo(float delay, std::function<void()> callback) {
    if (callback)
        run(act::sequence(act::wait(delay), act::call(std::move(callback))));
}
