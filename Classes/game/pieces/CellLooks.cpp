// How a piece shows its state: dimmed, held, hinted at, waiting to be turned and turning.
#include "game/pieces/Cell.h"

#include "app/Notifications.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "game/pieces/Grid.h"

#include <cmath>

using namespace engine;
using namespace engine::act;

namespace {

constexpr float kHeldSquareScale = 0.9f;
constexpr Vec2 kShadowOffset{4, -11};
constexpr int kTurnTag = 1001;
constexpr int kArrowOpacity = 127;
constexpr int kArrowZOrder = 1;

Action* hop(float height) {
    const auto inAndOut = [](float t) {
        // Slow at both ends and fastest in the middle: a quarter of the time covers about 0.18 of
        // the way, half the time exactly 0.5.
        return t < 0.5f ? std::pow(2 * t, 1.5f) / 2 : 1 - std::pow(2 - 2 * t, 1.5f) / 2;
    };
    return eased(inAndOut, moveBy(0.3f, {0, height}));
}

} // namespace

// Reaches only the squares attached at this moment, which is why `initView` calls it after adding
// its own.
void Cell::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    forEachGrid([=](Grid& grid) { grid.setOpacity(opacity); });
}

void Cell::setIsPlaceaAvailable(bool available) {
    if (std::exchange(isPlaceaAvailable_, available) != available)
        forEachGrid([=](Grid& grid) { grid.setIsPlaceaAvailable(available); });
}

void Cell::setIsInTouchStatus(bool held) {
    if (std::exchange(isInTouchStatus_, held) == held)
        return;
    forEachGrid([=](Grid& grid) { grid.setScale(held ? kHeldSquareScale : 1); });
    setHightLight(held);
    // Made on the first change of status. `draw` relies on it without a test, since the status
    // becomes true nowhere else.
    if (!heldShadow_)
        heldShadow_ = Sprite::create("img/game/block/block_shadow.png");
}

void Cell::draw(Renderer& renderer, const DrawState& state) {
    if (!isInTouchStatus_)
        return;
    forEachGrid([&](const Grid& grid) {
        heldShadow_->setPosition(grid.position() + kShadowOffset);
        heldShadow_->visit(renderer, state);
    });
}

void Cell::setHightLight(bool highlight) {
    forEachGrid([=](Grid& grid) { grid.setIsHighLight(highlight); });
}

void Cell::jump(bool on) {
    // The recorded pose comes back before a new one is taken. Otherwise a hint that was cut off in
    // mid-air would leave the piece a little higher each time.
    if (std::exchange(jumping_, on)) {
        setPosition(beforeJump_.position);
        setScale(beforeJump_.scale);
    }
    stopAllActions();
    if (!on)
        return;
    beforeJump_ = {position(), scale()};
    // Eight hops of 0.3 seconds, 2.4 in all, end at the height where they began. The notice is
    // sent only if nothing stops them earlier.
    run(sequence(repeat(4, sequence(hop(30), hop(-30))),
                 call([] { notifications().post(notice::cellJumpFinish); })));
}

void Cell::setWaitRotate(bool waiting) {
    if (std::exchange(waitRotate_, waiting) == waiting)
        return;
    if (waiting)
        playRotateIconAnim();
    else
        stopRotateIconAnim();
}

void Cell::playRotateIconAnim() {
    if (arrow_)
        return;
    arrow_ = add(Sprite::create("img/game/rotate/arrow.png"), {0, 0}, kArrowZOrder);
    arrow_->setOpacity(kArrowOpacity);
    arrow_->run(forever(rotateBy(2, 360)));
}

void Cell::stopRotateIconAnim() {
    if (arrow_)
        std::exchange(arrow_, nullptr)->removeFromParent();
}

void Cell::playRotateCellAnim() {
    // A turn still under way is dropped first, so two of them never add up on the node.
    stopRotateCellAnim();
    notifications().post(notice::rotateCellStart);
    waitRotateAnim_ = true;
    // Only the node rotates here; the squares keep their rows and columns until `finishTurn`.
    run(sequence(rotateBy(0.25f, 90), call([this] { finishTurn(); }))->setTag(kTurnTag));
    stopRotateIconAnim();
}

void Cell::finishTurn() {
    // The node's 90 degrees are taken back in the same step in which the squares themselves are
    // turned, so the picture does not change. The flag is cleared before the notices go out, and
    // their receivers find the turn finished.
    setRotation(0);
    rotate();
    if (waitRotate_)
        playRotateIconAnim();
    waitRotateAnim_ = false;
    notifications().post(notice::refreshCell);
    notifications().post(notice::rotateCellEnd);
}

void Cell::stopRotateCellAnim() {
    stopActionsByTag(kTurnTag);
}
