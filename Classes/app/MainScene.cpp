/*
 * Lets one touch at a time through to the scene and announces its start and end by notification. A
 * listener on topNode_ counts the touches held down and stops those that arrive while another is
 * held or touch is switched off.
 */
#include "app/MainScene.h"

#include "app/Notifications.h"
#include "app/ZOrder.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/Touch.h"
#include "engine/scene/Stage.h"
#include "framework/ui/CustomShader.h"

using namespace engine;

bool MainScene::init() {
    if (!Scene::init())
        return false;
    topNode_ = Node::create();
    addChild(topNode_, zorder::touchGuard);

    TouchListener* guard = topNode_->addTouchListener();
    guard->onlooker = true;
    guard->began = [this](Touch& touch) { return onTouchBegan(touch); };
    guard->ended = guard->cancelled = [this](Touch&) { onTouchEnded(); };
    observe(notice::touchEnabled, &MainScene::onTouchEnabled);
    return true;
}

void MainScene::onEnter() {
    Scene::onEnter();
    // Registered on each entry and dropped on each exit, so entering again does not make the
    // handler run twice.
    stage().events().observe(this, kRendererRecreated, [this](Object*) { onReloadShader(); });
}

void MainScene::onExit() {
    stage().events().forgetAll(this);
    Scene::onExit();
}

void MainScene::removeAllChildren() {
    for (Node* child : children())
        if (child != topNode_)
            child->removeFromParent();
}

// Claims every touch, so that it hears of its end.
bool MainScene::onTouchBegan(Touch& touch) {
    if (touchEnabled_ && activeTouches_ <= 0) {
        notifications().post(notice::stopLight);
        notifications().post(notice::touchBegin);
    } else {
        touch.stopPropagation();
    }
    // Blocked touches count too, because their ends are also reported and lower the count. With
    // two fingers down it is 2, and a new touch passes only once both are lifted.
    ++activeTouches_;
    return true;
}

void MainScene::onTouchEnded() {
    --activeTouches_;
    notifications().post(notice::startOutTimer);
}

void MainScene::onTouchEnabled(Object* poster) {
    // The poster serves as a flag: any object switches touch on, and null switches it off.
    touchEnabled_ = poster != nullptr;
}

void MainScene::onReloadShader() {
    CustomShader::getBlur();
    CustomShader::getHighLight();
    CustomShader::getSnowBar();
    CustomShader::getA8Color_noMVP();
}
