#include "engine/core/Scheduler.h"

#include "engine/core/Instance.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Six frames of 1/60 s must make 0.1 s, whatever the rounding.
constexpr float kTolerance = 1e-4f;
// However short its interval, a timer costs a frame no more than this.
constexpr int kMostCallsInAFrame = 1000;
} // namespace

void Scheduler::start(const void* owner, std::string_view key, TimerPlan plan, Callback callback,
                      const bool* gate) {
    if (Timer* pending = find(owner, key)) {
        pending->plan = plan;
        pending->sinceLastCall = 0;
        pending->counting = false;
    } else if (callback) {
        timers_.add({owner, std::string(key), std::move(callback), gate, plan});
    }
}

void Scheduler::after(const void* owner, float delay, std::string_view key, std::function<void()> callback,
                      const bool* gate) {
    if (callback)
        start(
            owner, key, {.delay = delay}, [callback = std::move(callback)](float) { callback(); }, gate);
}

bool Scheduler::isPending(const void* owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::cancel(const void* owner, std::string_view key) {
    if (const Timer* timer = find(owner, key))
        timers_.remove(*timer);
}

void Scheduler::cancelAll(const void* owner) {
    timers_.removeIf([owner](const Timer& timer) { return timer.owner == owner; });
}

void Scheduler::advance(float dt) {
    timers_.forEach([this, dt](Timer& timer) {
        if (!timer.gate || *timer.gate)
            advance(timer, dt);
    });
}

Scheduler::Timer* Scheduler::find(const void* owner, std::string_view key) const {
    return timers_.find([&](const Timer& timer) { return timer.owner == owner && timer.key == key; });
}

void Scheduler::advance(Timer& timer, float dt) {
    TimerPlan& plan = timer.plan;
    timer.sinceLastCall += dt;
    if (std::exchange(timer.counting, true))
        plan.delay -= dt;
    if (plan.delay > kTolerance)
        return;

    // One call for every interval that has passed, so that a timer shorter than a frame keeps its pace.
    int due = 1;
    if (plan.interval > 0) {
        const float passed = std::floor((kTolerance - plan.delay) / plan.interval);
        due += static_cast<int>(std::min(passed, static_cast<float>(kMostCallsInAFrame - 1)));
    }
    plan.delay = std::max(plan.delay + static_cast<float>(due) * plan.interval, 0.0f);
    for (int call = 0; call < due; ++call) {
        if (call > 0 && !stillRunning(timer))
            return;
        // The last call finds its key free, and may use it again.
        if (plan.calls != TimerPlan::kEndless && --plan.calls <= 0)
            timers_.remove(timer);
        // Those after the first in a frame are given no time, so that the times add up to the time passed.
        timer.callback(std::exchange(timer.sinceLastCall, 0.0f));
    }
}

// The callback may have cancelled its timer, started it anew, or taken its owner out of the scene.
bool Scheduler::stillRunning(const Timer& timer) const {
    return timer.counting && (!timer.gate || *timer.gate) && find(timer.owner, timer.key) == &timer;
}

Scheduler& scheduler() {
    return *instance<Scheduler>();
}

} // namespace engine
