/*
 * Builds the show of coins flying along an arc, and of a number that counts afterwards. flyCoins
 * gives each coin its own sequence, which ends by calling the flight's onLanding; lightBurst makes
 * a callback that fits there. countCoins is started separately, with a delay that the caller can
 * match to the landings.
 */
#include "framework/ui/CoinFlight.h"

#include "app/ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/AnimateCsb.h"
#include "framework/ui/actions/CoinFromTo.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr float kCoinInterval = 0.1f;
constexpr float kFlightTime = 0.5f;
constexpr float kCountTime = 0.4f;

// An empty callback becomes a null step, so the sequences below need no second form without it.
Action* callIfSet(std::function<void()> callback) {
    return callback ? call(std::move(callback)) : nullptr;
}

} // namespace

bool flyCoins(Node* parent, const CoinFlight& flight) {
    SpriteFrame* frame = frames().picture(flight.picture);
    if (!frame)
        return false;
    const Bezier arc{flight.from + Vec2{-150, 200}, flight.from + flight.bend, flight.to};
    for (int i = 0; i < flight.count; ++i) {
        Sprite* coin = parent->add(Sprite::create(frame), flight.from, zorder::flight);
        // All coins are added at once, so scale 0 hides each until its wait is over.
        coin->setScale(0);
        // Coin 2, for example, waits 0.2 s, has its full size at 0.3 s and lands at 0.8 s.
        coin->run(sequence(wait(kCoinInterval * i), scaleTo(0.1f, 1),
                           together(bezierTo(kFlightTime, arc), rotateBy(kFlightTime, flight.spin)),
                           callIfSet(flight.onLanding), removeSelf()));
    }
    return true;
}

std::function<void()> lightBurst(Node* parent, Vec2 position, int zOrder) {
    return
        [parent = Weak(parent), position, zOrder] { AnimateCsb::createPropLight(position, parent, zOrder); };
}

std::function<void()> lightBurst(Node* parent, int zOrder) {
    // The middle is worked out now, not at the landing. A null parent gives an empty callback,
    // which callIfSet turns into no step.
    return parent ? lightBurst(parent, parent->size().middle(), zOrder) : nullptr;
}

void countCoins(BitmapLabel* label, float delay, int from, int to, std::function<void()> onCounted) {
    if (label) {
        label->stopAllActions();
        label->run(
            sequence(wait(delay), CoinFromTo::create(kCountTime, from, to), callIfSet(std::move(onCounted))));
    } else if (onCounted) {
        onCounted();
    }
}
