/*
 * Puts its target at a new random offset from its starting place in every update. The offset is
 * scaled by the progress, so the shake grows from nothing to full strength, and stop() undoes the
 * last one.
 */
#include "framework/ui/actions/QxShake.h"

#include "engine/scene/Node.h"

#include <cstdlib>

using namespace engine;

namespace {

// The C library's generator, so that a shake cannot change which pieces are dealt.
float randomOffset(float strength) {
    // Where RAND_MAX is 2^31 - 1, the fraction runs from 0 to just under 1: with strength 10, a
    // fraction of 0.25 gives -5.
    const double fraction = std::rand() * 0x1p-31;
    return static_cast<float>(2 * strength * fraction - strength);
}

} // namespace

QxShake* QxShake::create(float duration, float strength) {
    return createWithStrength(duration, strength, strength);
}

QxShake* QxShake::createWithStrength(float duration, float strengthX, float strengthY) {
    auto* action = engine::create<QxShake>();
    action->initWithDuration(duration, strengthX, strengthY);
    return action;
}

bool QxShake::initWithDuration(float duration, float strengthX, float strengthY) {
    setDuration(duration);
    strength_ = {strengthX, strengthY};
    return true;
}

void QxShake::start(Node* target) {
    Action::start(target);
    // Each offset is added to this place and not to the current position, so the node cannot
    // drift.
    home_ = target->position();
}

void QxShake::update(float progress) {
    const Vec2 offset{randomOffset(strength_.x), randomOffset(strength_.y)};
    target()->setPosition(home_ + offset * progress);
}

void QxShake::stop() {
    if (target())
        target()->setPosition(home_);
    Action::stop();
}
