/*
 * Turns frame steps into the progress that update receives; start resets the clock, so an action
 * can run again.
 */
#include "engine/actions/Action.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

Action::Action(float duration) {
    setDuration(duration);
}

Action* Action::setTag(int tag) {
    tag_ = tag;
    return this;
}

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    ticking_ = false;
    done_ = false;
}

void Action::stop() {
    target_ = nullptr;
}

void Action::advance(float dt) {
    // Six frames of 1/60 s must make 0.1 s, whatever the rounding.
    constexpr float kTolerance = 1e-4f;
    // The first step after start adds no time, so that frame shows the beginning.
    if (std::exchange(ticking_, true))
        elapsed_ += dt;
    // A duration of 0 is done at once, and gets 1 without dividing by zero.
    done_ = elapsed_ >= duration_ - kTolerance;
    update(done_ ? 1 : elapsed_ / duration_);
}

Action* Action::clone() const {
    logFailedCheck();
    return nullptr;
}

Action* Action::reverse() const {
    logFailedCheck();
    return nullptr;
}

void Action::setDuration(float duration) {
    duration_ = std::max(0.0f, duration);
}

} // namespace engine
