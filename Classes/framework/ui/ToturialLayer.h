// The overlay of a tutorial: a veil with holes, and a hand that shows what to do. While it is visible, only a
// touch that begins in its pass-through area reaches the screen below, and lifts the veil until it ends.
// Made with engine::create and added at the screen's origin, so all positions are the screen's.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
class Sprite;
} // namespace engine
class ClippingNodeEx;

class ToturialLayer : public engine::Node {
public:
    struct Circle {
        engine::Vec2 center;
        float radius;

        engine::Rect bounds() const { return {center - radius, {2 * radius, 2 * radius}}; }
    };

    bool init() override;

    // Removes every hole. Each operation below opens its own holes in place of the old ones.
    void clear();
    // Leaves the pass-through area as it is.
    void doShowPos(const engine::Rect& hole);
    // The hole grows or shrinks from `startRadius`; a negative one opens it at once.
    void doShowPos(engine::Vec2 center, float radius, float startRadius);
    // The hand taps the hole, which lets touches through.
    void doTouchPos(const engine::Rect& hole);
    void doTouchPos(const Circle& hole);
    // The hand drags from one hole to the other; only the first lets touches through.
    void doTouchMoveing(const engine::Rect& from, const engine::Rect& to);
    void doTouchMoveing(const Circle& from, const Circle& to);

    void showHandTouch(engine::Vec2 point);
    void showHandMoveing(engine::Vec2 from, engine::Vec2 to);

    void showSkipBtn(engine::Vec2 position);

    // While set, the overlay stays hidden when the finger is lifted. Showing the hand clears it.
    bool getFinish() const { return finish_; }
    void setFinish(bool finish) { finish_ = finish; }

private:
    bool onTouchBegan(engine::Touch& touch);
    void onTouchEnded();
    void onClickedSkip();
    void placeHand(engine::Vec2 position, engine::Vec2 anchor, bool mirrored);

    ClippingNodeEx* veil_ = nullptr;
    engine::Sprite* hand_ = nullptr;
    engine::Button* skipButton_ = nullptr;
    engine::Rect passThrough_;
    bool finish_ = false;
};
