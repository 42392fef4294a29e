/*
 * Works out the next position on one axis by closed formulas from the time passed. The caller
 * keeps the position: it passes it to dragged under a finger, or starts a fling or a journey and
 * calls advance until isMoving is false. A fling glides inside the range and springs back outside
 * it, with one velocity carried over between the two.
 */
#include "engine/widgets/ScrollMotion.h"

#include "engine/actions/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The share of the finger's movement that is followed just beyond an end.
constexpr float kGive = 0.55f;
// Per second: a fling carries its velocity divided by this.
constexpr float kFriction = 2.4f;
// Of a critically damped spring, per second.
constexpr float kSpringRate = 14;
constexpr float kTopSpeed = 7000;
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.5f;

// What shows of a pull beyond an end; it nears `limit` and never reaches it.
float stretchOf(float pull, float limit) {
    return pull * kGive * limit / (std::abs(pull) * kGive + limit);
}

// The inverse of stretchOf: with a limit of 100, a pull of 100 shows as about 35.5, and 35.5 gives
// about 100 back. The floor avoids a division by zero once the stretch reaches the limit.
float pullFor(float stretch, float limit) {
    return stretch * limit / (kGive * std::max(limit - std::abs(stretch), limit / 100));
}

} // namespace

float ScrollRange::clamp(float position) const {
    return std::clamp(position, lowest, 0.0f);
}

float ScrollMotion::dragged(float position, float distance, const ScrollRange& range) const {
    if (!bounces_)
        return range.clamp(position + distance);
    const float limit = std::max(range.viewLength / 2, 1.0f);
    const float before = range.clamp(position);
    // Turns the visible stretch back into the finger's full pull before adding the move, so going
    // out and back by the same distance ends where it began.
    const float free = before + pullFor(position - before, limit) + distance;
    const float after = range.clamp(free);
    return after + stretchOf(free - after, limit);
}

void ScrollMotion::fling(float velocity) {
    kind_ = Kind::Fling;
    velocity_ = std::clamp(velocity, -kTopSpeed, kTopSpeed);
}

void ScrollMotion::travel(float from, float to, float duration) {
    kind_ = Kind::Journey;
    from_ = from;
    to_ = to;
    duration_ = duration;
    elapsed_ = 0;
}

void ScrollMotion::stop() {
    kind_ = Kind::Rest;
    velocity_ = 0;
}

float ScrollMotion::advance(float position, float dt, const ScrollRange& range) {
    if (kind_ == Kind::Rest || dt <= 0)
        return position;
    if (kind_ == Kind::Journey)
        return journey(position, dt, range);
    const float end = range.clamp(position);
    return position == end ? glide(position, dt, range) : springBack(position, end, dt);
}

float ScrollMotion::glide(float position, float dt, const ScrollRange& range) {
    const float kept = std::exp(-kFriction * dt);
    // The velocity decays exponentially and this is its integral over dt: 1200 points a second
    // would carry 500 points in all.
    position += velocity_ * (1 - kept) / kFriction;
    velocity_ *= kept;
    const float within = range.clamp(position);
    // With bounces it may pass the end, and the next advance then springs back with the velocity
    // left.
    if (std::abs(velocity_) >= kRestSpeed && (bounces_ || position == within))
        return position;
    stop();
    return within;
}

float ScrollMotion::springBack(float position, float end, float dt) {
    const float stretch = position - end;
    const float drive = velocity_ + kSpringRate * stretch;
    const float decay = std::exp(-kSpringRate * dt);
    const float next = (stretch + drive * dt) * decay;
    velocity_ = (velocity_ - kSpringRate * drive * dt) * decay;
    // Both must be small: at the turning point the velocity is zero though the content is still
    // far out.
    if (std::abs(next) >= kRestDistance || std::abs(velocity_) >= kRestSpeed)
        return end + next;
    stop();
    return end;
}

float ScrollMotion::journey(float position, float dt, const ScrollRange& range) {
    elapsed_ += dt;
    // Clamped at each step, so a range that changes on the way still gets an end inside it.
    const float goal = range.clamp(to_);
    if (elapsed_ >= duration_) {
        stop();
        return goal;
    }
    const float next = std::lerp(from_, goal, applyEase(Ease::CubicOut, elapsed_ / duration_));
    // Lets a caller ask how fast a journey runs, as it can with a fling.
    velocity_ = (next - position) / dt;
    return next;
}

} // namespace engine
