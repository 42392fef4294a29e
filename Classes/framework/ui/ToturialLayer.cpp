/*
 * Lays a dark veil with holes over the screen and moves a hand to show where to tap or drag. The
 * doTouch methods set passThrough_, cut the holes and start the hand; the touch listener then lets
 * touches in that area through and blocks the others. The layer hides itself for the length of
 * such a touch and returns afterwards, unless finish_ has been set.
 */
#include "framework/ui/ToturialLayer.h"

#include "app/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "framework/ui/ClippingNodeEx.h"
#include "framework/ui/actions/ShowTo.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kHandPicture[] = "img/hand.png";
constexpr char kSkipPicture[] = "lan_skip.png";

constexpr Color kVeilColor = kBlack.withAlpha(100);
constexpr int kHandZ = 1;
constexpr int kSkipZ = 2;
// Closer to the right edge than this, the hand comes from the left.
constexpr float kHandRoom = 120;

} // namespace

bool ToturialLayer::init() {
    veil_ = engine::create<ClippingNodeEx>();
    veil_->setInverted(true);
    veil_->addChild(ColorLayer::create(kVeilColor));
    addChild(veil_);

    hand_ = Sprite::create(kHandPicture);
    hand_->setVisible(false);
    addChild(hand_, kHandZ);

    TouchListener* listener = addTouchListener();
    listener->began = [this](Touch& touch) { return onTouchBegan(touch); };
    listener->ended = [this](Touch&) { onTouchEnded(); };
    // A cancelled touch must bring the layer back just as a release does.
    listener->cancelled = listener->ended;
    return true;
}

bool ToturialLayer::onTouchBegan(Touch& touch) {
    if (!isVisible())
        return false;
    if (passThrough_.contains(touch.location))
        setVisible(false);
    else
        touch.stopPropagation();
    // The touch is claimed even when it is let through, because onTouchEnded has to follow to show
    // the layer again.
    return true;
}

void ToturialLayer::onTouchEnded() {
    if (!finish_)
        setVisible(true);
}

void ToturialLayer::clear() {
    veil_->clear();
}

void ToturialLayer::doShowPos(const Rect& hole) {
    clear();
    veil_->addHoldSize(hole.origin(), hole.size());
}

void ToturialLayer::doShowPos(Vec2 center, float radius, float startRadius) {
    // Touches are tested against the square around the circle, at its final size even while the
    // hole is still changing. A negative startRadius means no animation.
    passThrough_ = Circle{center, radius}.bounds();
    clear();
    if (startRadius < 0) {
        veil_->addHoldRadius(center, radius);
        return;
    }
    veil_->stopAllActions();
    veil_->run(ShowTo::create(0.5f, center, radius, startRadius));
}

void ToturialLayer::doTouchPos(const Rect& hole) {
    passThrough_ = hole;
    doShowPos(hole);
    showHandTouch(hole.middle());
}

void ToturialLayer::doTouchPos(const Circle& hole) {
    doShowPos(hole.center, hole.radius, -1);
    showHandTouch(hole.center);
}

void ToturialLayer::doTouchMoveing(const Rect& from, const Rect& to) {
    passThrough_ = from;
    doShowPos(from);
    // Has to follow doShowPos, which clears the earlier holes. Only the first hole lets a touch
    // begin; the second just shows where the drag ends.
    veil_->addHoldSize(to.origin(), to.size());
    showHandMoveing(from.middle(), to.middle());
}

void ToturialLayer::doTouchMoveing(const Circle& from, const Circle& to) {
    doShowPos(from.center, from.radius, -1);
    veil_->addHoldRadius(to.center, to.radius);
    showHandMoveing(from.center, to.center);
}

// Resets all that a stopped animation may have left half done, such as a faded or turned hand. It
// also clears finish_, so the owner has to set that again for each step.
void ToturialLayer::placeHand(Vec2 position, Vec2 anchor, bool mirrored) {
    setFinish(false);
    hand_->stopAllActions();
    hand_->setVisible(true);
    hand_->setPosition(position);
    hand_->setAnchor(anchor);
    hand_->setFlippedX(mirrored);
    hand_->setScale(1);
    hand_->setRotation(0);
    hand_->setOpacity(255);
}

void ToturialLayer::showHandTouch(Vec2 point) {
    constexpr float kBeat = 0.33f;
    // On a screen 640 wide, a point at x 560 gives 680 and mirrors the hand, which then sits at
    // 425; a point at 300 puts it at 435.
    const bool mirrored = point.x + kHandRoom > visibleSize().width;
    const float side = mirrored ? -1 : 1;
    placeHand(point + Vec2{135 * side, -72}, {mirrored ? 0.11f : 0.89f, 0.19f}, mirrored);
    hand_->run(forever(sequence(together(scaleTo(kBeat, 0.9f), rotateTo(kBeat, -20 * side)),
                                together(scaleTo(kBeat, 1), rotateTo(kBeat, 0)), wait(kBeat))));
}

void ToturialLayer::showHandMoveing(Vec2 from, Vec2 to) {
    placeHand(from, {0.5f, 1}, false);
    // The hand returns to the start while it is faded out, so only the way there is seen. One
    // round takes 2.73 seconds.
    hand_->run(forever(sequence(scaleTo(0.2f, 0.8f), moveTo(1, to), wait(1), fadeOut(0.5f), scaleTo(0.01f, 1),
                                moveTo(0.01f, from), fadeIn(0.01f))));
}

void ToturialLayer::showSkipBtn(Vec2 position) {
    // The button is made once and then only moved and shown again.
    if (!skipButton_) {
        skipButton_ = Button::create(kSkipPicture, kSkipPicture, kSkipPicture);
        skipButton_->setClickHandler([this](Widget*) { onClickedSkip(); });
        skipButton_->setPressZoom(-0.05f);
        addChild(skipButton_, kSkipZ);
    }
    skipButton_->setPosition(position);
    skipButton_->setVisible(true);
}

void ToturialLayer::onClickedSkip() {
    setVisible(false);
    notifications().post(notice::toturialSkip);
}
