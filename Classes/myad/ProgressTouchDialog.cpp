/*
 * Covers the screen with a dim layer and a turning spinner, and swallows touches so that nothing
 * beneath reacts while the game waits. A timer runs while the dialog is in the scene; it turns the
 * spinner and, when the time is up, reports the timeout and removes the dialog.
 */
#include "myad/ProgressTouchDialog.h"

#include "engine/input/Touch.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr char kTick[] = "onProgressLoadingAni";
constexpr float kTickInterval = 0.1f;
constexpr float kDegreesPerTick = 20;

} // namespace

ProgressTouchDialog* ProgressTouchDialog::create() {
    return engine::create<ProgressTouchDialog>();
}

bool ProgressTouchDialog::init() {
    initView();
    initListener();
    return true;
}

void ProgressTouchDialog::initView() {
    setSize(visibleSize());
    addChild(ColorLayer::create({0, 0, 0, 135}));
    spinner_ = add(Sprite::create("circle_progress.png"), size().extent() * kMiddle);
}

void ProgressTouchDialog::initListener() {
    if (listener_)
        return;
    listener_ = addTouchListener();
    listener_->swallows = true;
    listener_->began = [](Touch&) { return true; };
}

void ProgressTouchDialog::removeListener() {
    // The pointer is cleared as it is handed over, so a second call does nothing and initListener
    // can add a new listener.
    if (listener_)
        Node::removeListener(std::exchange(listener_, nullptr));
}

void ProgressTouchDialog::onEnter() {
    Node::onEnter();
    // Refilled on each entry, so a dialog that is added again waits its full time.
    remaining_ = static_cast<float>(timeoutSeconds_);
    every(kTickInterval, kTick, [this](float dt) { onProgressLoadingAni(dt); });
}

void ProgressTouchDialog::onExit() {
    unschedule(kTick);
    Node::onExit();
}

void ProgressTouchDialog::onProgressLoadingAni(float dt) {
    spinner_->setRotation(spinner_->rotation() + kDegreesPerTick);
    if (remaining_ > 0) {
        remaining_ -= dt;
        return;
    }
    // The timer stops first, so the timeout is reported once per entry. The callback comes before
    // the removal and still gets a dialog that is in place.
    unschedule(kTick);
    if (timeoutCallback_)
        timeoutCallback_(this);
    removeFromParent();
}
