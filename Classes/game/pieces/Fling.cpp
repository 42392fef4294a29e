/*
 * Works out a random toss for one square and runs it as a single action that ends with the
 * square's removal.
 */
#include "game/pieces/Fling.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "game/pieces/Grid.h"

#include <cmath>

using namespace engine;
using namespace engine::act;

namespace {

constexpr float kLongestTravel = 1.8f * 3 * Grid::kSide;
constexpr float kFall = 1440;
constexpr float kGravity = 2400;
constexpr float kDegreesPerPoint = 70 / Grid::kSide;

} // namespace

void moveKeepingPlace(Node* node, Node* parent, int zOrder) {
    // The place on the screen is read before `add` runs, while the node still hangs under its old
    // parent.
    if (parent)
        parent->add(node, parent->toLocal(node->worldPosition()), zOrder);
}

void fling(Grid* square, int direction, float lowestRise, float highestRise) {
    const bool toTheRight = direction == 0 ? Random::between(0, 1) == 1 : direction > 0;
    const float side = toTheRight ? 1 : -1;
    const float travel = Random::within(0, kLongestTravel);
    const float rise = Random::within(lowestRise, highestRise);
    // The time of a free fall from the top of the rise, cut to 0.9: a rise of 60 falls 1500
    // points, which takes about 1 second. The three vertical phases share it as 0.27, 0.06 and
    // 0.67.
    const float time = 0.9f * std::sqrt(2 * (rise + kFall) / kGravity);

    square->setIsHighLight(true);
    // A square that was placed by this very move is still sliding into its cell.
    square->stopAllActions();
    square->run(
        sequence(together(scaleTo(time, 1.2f), moveBy(time, {side * travel, 0}),
                          sequence(eased(Ease::SineOut, moveBy(0.27f * time, {0, rise})), wait(0.06f * time),
                                   eased(Ease::QuadIn, moveBy(0.67f * time, {0, -kFall}))),
                          rotateBy(time, -side * (travel * kDegreesPerPoint + 90))),
                 returnToPool(square)));
}

Action* returnToPool(Grid* square) {
    return call([square] { square->removeFromParentAndCleanup(); });
}
