/*
 * Moves its target by a fixed angle with each update and ignores the progress, so the number of
 * frames decides how far it gets.
 */
#include "framework/ui/actions/CircleBy.h"

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

#include <cmath>
#include <numbers>

using namespace engine;

CircleBy* CircleBy::create(float duration, Vec2 center, float radius, float startAngle) {
    auto* action = engine::create<CircleBy>();
    action->init(duration, center, radius, startAngle);
    return action;
}

bool CircleBy::init(float duration, Vec2 center, float radius, float startAngle) {
    setDuration(duration);
    center_ = center;
    radius_ = radius;
    startAngle_ = startAngle;
    const double frames = static_cast<double>(duration) / Stage::kFrameInterval;
    // At 60 frames a second, 2 seconds are 120 steps of 3 degrees. A duration of 0 gives no step
    // instead of a division by zero.
    step_ = frames > 0 ? static_cast<float>(2 * std::numbers::pi / frames) : 0;
    return true;
}

void CircleBy::update(float) {
    const float angle = startAngle_ + step_ * stepCount_++;
    target()->setPosition(center_ + radius_ * Vec2{std::sin(angle), std::cos(angle)});
}
