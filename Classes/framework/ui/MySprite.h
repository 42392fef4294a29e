// The game's button: a sprite with a swallowing touch listener of its own, so it works anywhere. It takes a
// press only while it is enabled and the game's input lock is open, and a drag cancels the click.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

enum class EClickEffect {
    None = 0,
    Gray = 1,   // tinted while pressed; the only one that calls back during the release itself
    Scale = 2,  // the same as Shrink
    Shrink = 3, // a press stops every other action of the sprite
};

class MySprite : public engine::Sprite {
public:
    // A function that takes an engine::Node* will do too.
    using Callback = std::function<void(MySprite* sender)>;
    using TouchCallback = std::function<void(engine::Vec2 worldPoint)>;

    // These two are null when the picture is missing. A drag within a sprite made from a file does not
    // cancel.
    static MySprite* create(std::string_view file, Callback callback, EClickEffect effect);
    static MySprite* createWithSpriteFrameName(std::string_view frameName, Callback callback,
                                               EClickEffect effect);
    static MySprite* createEmpty(engine::Size size, Callback callback, EClickEffect effect);

    bool initWithCallback(Callback callback);
    bool initFrameName(std::string_view frameName);
    bool initWithFile(std::string_view file);
    void initListener();

    void onEnter() override;
    void onExit() override;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Called when a press is accepted.
    void setTouchOnCallback(TouchCallback callback) { touchOnCallback_ = std::move(callback); }
    // From now on the callback follows the press instead of the release.
    void setCalledBegin() { calledBegin_ = true; }
    void setAudioEffect(bool on) { audioEffect_ = on; }
    // The click sound and the callback, if the sprite is enabled.
    void activate();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Disabling shows the frame of `setDisFrame`, if there is one; enabling changes no picture.
    void setEnabledAndGray(bool enabled);
    const std::string& getDisFrame() const { return disFrame_; }
    void setDisFrame(std::string frameName) { disFrame_ = std::move(frameName); }
    // Enables or disables it too.
    void setVisible(bool visible) override;

    EClickEffect getClickEffect() const { return clickEffect_; }
    void setClickEffect(EClickEffect effect) { clickEffect_ = effect; }
    // Undoes the press effect.
    void restoreOrigin();

    // The touch area is centred in the sprite.
    engine::Size getTouchAreaSize() const { return touchAreaSize_; }
    void setTouchAreaSize(engine::Size size) { touchAreaSize_ = size; }
    void setTouchAreaSizeScale(float scale) { setTouchAreaSizeScale(scale, scale); }
    void setTouchAreaSizeScale(float x, float y) { touchAreaSize_ = {width() * x, height() * y}; }
    // In the parent's space, unscaled.
    engine::Rect rect() const { return {position() - anchorInPoints(), size()}; }

    // Whether it is a vertical or a horizontal drag that cancels a press.
    bool getIsSwallowVertical() const { return isSwallowVertical_; }
    void setIsSwallowVertical(bool vertical) { isSwallowVertical_ = vertical; }
    // A button always swallows the touches that it takes.
    void setIsSwallowTouch(bool) {}

    // While set, no press is taken unless the count of clicks is 0.
    bool getIsOnlyOnceClick() const { return isOnlyOnceClick_; }
    void setIsOnlyOnceClick(bool once) { isOnlyOnceClick_ = once; }
    int getCallbackActiveTimes() const { return callbackActiveTimes_; }
    void setCallbackActiveTimes(int clicks) { callbackActiveTimes_ = clicks; }

    // --- Kept for the owner; the sprite reads none of them

    bool isSelected() const { return selected_; }
    void selected() { selected_ = true; }
    void unselected() { selected_ = false; }
    bool getIsClickFinished() const { return isClickFinished_; }
    void setIsClickFinished(bool finished) { isClickFinished_ = finished; }
    const std::string& getState() const { return state_; }
    void setState(std::string state) { state_ = std::move(state); }

private:
    static MySprite* createBlank(Callback callback, EClickEffect effect);

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onTouchCancelled();
    void onRestoreEnd() { pressed_ = false; }

    bool acceptsPress() const;
    bool hits(engine::Vec2 local) const;
    bool isDraggedTo(engine::Vec2 local) const;
    bool shrinks() const;
    void showPress();
    void activateAfter(float delay);

    Callback callback_;
    TouchCallback touchOnCallback_;
    engine::TouchListener* listener_ = nullptr;
    std::string state_;
    std::string disFrame_;
    engine::Size touchAreaSize_;
    engine::Vec2 savedScale_{1, 1};
    engine::Vec2 pressPoint_{0, 0};
    EClickEffect clickEffect_ = EClickEffect::None;
    int callbackActiveTimes_ = 0;
    bool isClickFinished_ = false;
    bool isSwallowVertical_ = true;
    bool isOnlyOnceClick_ = false;
    bool selected_ = false;
    bool enabled_ = false;
    bool calledBegin_ = false;
    bool audioEffect_ = true;
    bool cancelled_ = false;
    // Until the press effect has been undone.
    bool pressed_ = false;
    bool madeFromFile_ = false;
};

// From a sprite frame, or else from an image file; the node is named after the picture.
MySprite* qzr_CreateMySprite(const std::string& name, MySprite::Callback callback, EClickEffect effect);
// An empty button, filled by a nine-slice sprite in the colour.
MySprite* qzr_Create9ScaleMySprite(engine::Size size, engine::Sprite* nineSlice, MySprite::Callback callback,
                                   EClickEffect effect, engine::Color color);
