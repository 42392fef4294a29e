/*
 * Turns touches into clicks. onTouchBegan tests a press and shows its effect, a move or a release
 * leads to restoreOrigin, and a release that counts as a click goes on to activate, at once for
 * Gray and after a short delay otherwise. Two flags link these steps: pressed_ refuses another
 * press until the effect is undone, and cancelled_ makes the rest of a touch do nothing. The
 * listener lives from onEnter to onExit.
 */
#include "framework/ui/MySprite.h"

#include "app/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Widget.h"
#include "framework/helper/AssetsMgr.h"

#include <cmath>

using namespace engine;
using namespace engine::act;

namespace {

constexpr Color kPressedTint{166, 166, 166};
constexpr float kPressedScale = 0.95f;
constexpr float kPressTime = 0.05f;
constexpr float kRestoreTime = 0.01f;
constexpr float kDragTolerance = 10;

} // namespace

MySprite* MySprite::createBlank(Callback callback, EClickEffect effect) {
    auto* sprite = engine::create<MySprite>();
    sprite->initWithCallback(std::move(callback));
    sprite->setClickEffect(effect);
    return sprite;
}

MySprite* MySprite::create(std::string_view file, Callback callback, EClickEffect effect) {
    MySprite* sprite = createBlank(std::move(callback), effect);
    return sprite->initWithFile(file) ? sprite : nullptr;
}

MySprite* MySprite::createWithSpriteFrameName(std::string_view frameName, Callback callback,
                                              EClickEffect effect) {
    MySprite* sprite = createBlank(std::move(callback), effect);
    return sprite->initFrameName(frameName) ? sprite : nullptr;
}

MySprite* MySprite::createEmpty(Size size, Callback callback, EClickEffect effect) {
    MySprite* sprite = createBlank(std::move(callback), effect);
    sprite->setSize(size);
    sprite->setTouchAreaSize(size);
    return sprite;
}

bool MySprite::initWithCallback(Callback callback) {
    setAnchor(kMiddle);
    callback_ = std::move(callback);
    selected_ = false;
    enabled_ = true;
    return true;
}

bool MySprite::initFrameName(std::string_view frameName) {
    if (!setPicture(frameName))
        return false;
    touchAreaSize_ = size();
    return true;
}

bool MySprite::initWithFile(std::string_view file) {
    madeFromFile_ = true;
    return initFrameName(file);
}

void MySprite::initListener() {
    if (listener_)
        return;
    listener_ = addTouchListener();
    listener_->swallows = true;
    listener_->began = [this](Touch& touch) { return onTouchBegan(touch); };
    listener_->moved = [this](Touch& touch) { onTouchMoved(touch); };
    listener_->ended = [this](Touch& touch) { onTouchEnded(touch); };
    listener_->cancelled = [this](Touch&) { onTouchCancelled(); };
}

void MySprite::onEnter() {
    Sprite::onEnter();
    initListener();
}

void MySprite::onExit() {
    // No release will come, and a press that never ended would refuse every later one.
    if (pressed_)
        onTouchCancelled();
    stopAllActions();
    unscheduleAll();
    if (listener_)
        removeListener(std::exchange(listener_, nullptr));
    Sprite::onExit();
}

void MySprite::setEnabledAndGray(bool enabled) {
    enabled_ = enabled;
    if (enabled)
        return;
    if (SpriteFrame* disabledLook = frames().find(disFrame_))
        setFrame(disabledLook);
}

void MySprite::setVisible(bool visible) {
    Sprite::setVisible(visible);
    // Showing the sprite enables it even if it had been disabled, so a button that is to appear
    // disabled needs setEnabled(false) after this call.
    enabled_ = visible;
}

void MySprite::activate() {
    // A delayed click arrives after its press was accepted, so the state is tested again: a button
    // disabled or hidden in between neither sounds nor calls back.
    if (!enabled_ || !callback_)
        return;
    if (audioEffect_)
        AssetsMgr::getInstance()->playEffect(Sound::Click, false);
    // A copy, since the callback may replace itself.
    const Callback callback = callback_;
    callback(this);
}

void MySprite::activateAfter(float delay) {
    after(delay, "activate", [this] { activate(); });
}

bool MySprite::acceptsPress() const {
    const bool spent = isOnlyOnceClick_ && callbackActiveTimes_ >= 1;
    return GameData::getInstance()->getCanOprate() && enabled_ && callback_ && !spent && !pressed_;
}

bool MySprite::hits(Vec2 local) const {
    // Centres the area on the sprite in its own space: a 100 by 40 sprite with a 120 by 60 area
    // gets the origin (-10, -10), and so takes touches 10 points beyond each edge.
    return Rect(size().middle() - touchAreaSize_.middle(), touchAreaSize_).contains(local);
}

bool MySprite::isDraggedTo(Vec2 local) const {
    const Vec2 drag = local - pressPoint_;
    // Only the watched axis counts: with vertical set, a drag of (30, 8) keeps the press and one
    // of (0, 11) cancels it.
    return !madeFromFile_ && std::abs(isSwallowVertical_ ? drag.y : drag.x) > kDragTolerance;
}

bool MySprite::shrinks() const {
    return clickEffect_ == EClickEffect::Scale || clickEffect_ == EClickEffect::Shrink;
}

bool MySprite::onTouchBegan(const Touch& touch) {
    const Vec2 local = toLocal(touch.location);
    if (!acceptsPress() || !hits(local) || isClippedAway(*this, touch.location))
        return false;
    pressPoint_ = local;
    cancelled_ = false;
    pressed_ = true;
    if (touchOnCallback_)
        touchOnCallback_(touch.location);
    showPress();
    if (calledBegin_)
        activateAfter(kPressTime);
    return true;
}

void MySprite::onTouchMoved(const Touch& touch) {
    const Vec2 local = toLocal(touch.location);
    if (cancelled_ || (hits(local) && !isDraggedTo(local)))
        return;
    cancelled_ = true;
    restoreOrigin();
}

void MySprite::onTouchEnded(const Touch& touch) {
    if (cancelled_)
        return;
    const bool clicked = hits(toLocal(touch.location)) && !calledBegin_;
    restoreOrigin();
    if (!clicked)
        return;
    // Counted before the callback runs, so that an only-once sprite refuses a new press while its
    // delayed callback is still waiting.
    ++callbackActiveTimes_;
    if (clickEffect_ == EClickEffect::Gray)
        activate();
    else
        activateAfter(kRestoreTime);
}

// Puts the look back directly instead of by an action, since onExit stops every action right
// afterwards. Stopping the actions also drops a pending onRestoreEnd, so pressed_ has to be
// cleared here.
void MySprite::onTouchCancelled() {
    stopAllActions();
    if (shrinks())
        setScale(savedScale_.x, savedScale_.y);
    else if (clickEffect_ == EClickEffect::Gray)
        setColor(kWhite);
    cancelled_ = true;
    pressed_ = false;
}

void MySprite::showPress() {
    if (clickEffect_ == EClickEffect::Gray) {
        setColor(kPressedTint);
    } else if (shrinks()) {
        // Read before the scale is reset, because restoreOrigin returns to it. The axes are kept
        // apart: a scale of (2, 1) shrinks to (1.9, 0.95).
        savedScale_ = {scaleX(), scaleY()};
        stopAllActions();
        setScale(1);
        run(scaleTo(kPressTime, savedScale_.x * kPressedScale, savedScale_.y * kPressedScale));
    }
}

// For the shrinking effects pressed_ falls only at the end of the sequence. Whoever stops the
// sprite's actions before that drops the call, and new presses are refused until onTouchCancelled
// runs. Before the first shrinking press the scale returned to is (1, 1).
void MySprite::restoreOrigin() {
    if (shrinks()) {
        stopAllActions();
        run(sequence(scaleTo(kRestoreTime, savedScale_.x, savedScale_.y), call([this] { onRestoreEnd(); })));
        return;
    }
    if (clickEffect_ == EClickEffect::Gray)
        setColor(kWhite);
    pressed_ = false;
}

MySprite* qzr_CreateMySprite(const std::string& name, MySprite::Callback callback, EClickEffect effect) {
    // The choice also decides how drags behave: a sprite made from a frame is cancelled by a drag
    // beyond kDragTolerance, one made from a file only by leaving the touch area.
    MySprite* sprite = frames().find(name)
                           ? MySprite::createWithSpriteFrameName(name, std::move(callback), effect)
                           : MySprite::create(name, std::move(callback), effect);
    if (sprite)
        sprite->setName(name);
    return sprite;
}

MySprite* qzr_Create9ScaleMySprite(Size size, Sprite* nineSlice, MySprite::Callback callback,
                                   EClickEffect effect, Color color) {
    MySprite* sprite = MySprite::createEmpty(size, std::move(callback), effect);
    nineSlice->setSize(size);
    nineSlice->setColor(color);
    sprite->add(nineSlice, size.middle());
    return sprite;
}
