#include "engine/core/Scheduler.h"

#include "engine/core/Instance.h"

#include <algorithm>

namespace engine {

namespace {
// Six frames of 1/60 s must make 0.1 s, whatever the rounding.
constexpr float kTolerance = 1e-4f;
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

    // Lateness is made up for, by one interval at most, so that the pace holds at any frame rate.
    plan.delay = std::max(plan.delay + plan.interval, 0.0f);
    // The last call finds its key free, and may use it again.
    if (plan.calls != TimerPlan::kEndless && --plan.calls <= 0)
        timers_.remove(timer);
    timer.callback(std::exchange(timer.sinceLastCall, 0.0f));
}

Scheduler& scheduler() {
    return *instance<Scheduler>();
}

} // namespace engine
