// A node's actions, timers, observers and listeners. Ending them never makes a dispatcher, since nodes are
// also destroyed while a run shuts down.
#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Instance.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <algorithm>

namespace engine {

namespace {
// The one key for the per-frame update: switching updates on twice restarts a single timer, and
// switching them off finds it again. It shares the node's key space with the callers' own timers.
constexpr std::string_view kUpdateTimer = "Node::update";
}

Action* Node::run(Action* action) {
    if (action)
        instance<ActionRunner>()->run(action, this);
    return action;
}

void Node::stopAction(Action* action) {
    // An action that runs on another node is left alone.
    if (action && action->target() == this)
        instance<ActionRunner>()->stop(action);
}

void Node::stopActionsByTag(int tag) {
    if (hasActions())
        instance<ActionRunner>()->stopByTag(this, tag);
}

void Node::stopAllActions() {
    // The count spares nodes without actions a call to the runner.
    if (auto* runner = existingInstance<ActionRunner>(); runner && hasActions())
        runner->stopAll(this);
}

Action* Node::actionByTag(int tag) const {
    return hasActions() ? instance<ActionRunner>()->findByTag(this, tag) : nullptr;
}

void Node::after(float delay, std::string_view key, std::function<void()> callback) {
    usedTimers_ = true;
    // The flag's address is handed over, not its value, so that the timer can follow the node out
    // of the scene and back.
    scheduler().after(this, delay, key, std::move(callback), &inScene_);
}

void Node::every(float interval, std::string_view key, std::function<void(float)> callback,
                 float firstDelay) {
    usedTimers_ = true;
    // With an interval of 2 and no first delay the plan is 2, then 2; a first delay of 0 gives 0,
    // then 2.
    const TimerPlan plan{firstDelay < 0 ? interval : firstDelay, interval, TimerPlan::kEndless};
    scheduler().start(this, key, plan, std::move(callback), &inScene_);
}

bool Node::isScheduled(std::string_view key) const {
    return usedTimers_ && scheduler().isPending(this, key);
}

void Node::unschedule(std::string_view key) {
    // The mark stays set here, because timers under other keys may remain.
    if (auto* timers = existingInstance<Scheduler>(); timers && usedTimers_)
        timers->cancel(this, key);
}

void Node::unscheduleAll() {
    // The mark is cleared only if a scheduler exists, as the exchange comes last in the condition.
    // A later timer sets it again.
    if (auto* timers = existingInstance<Scheduler>(); timers && std::exchange(usedTimers_, false))
        timers->cancelAll(this);
}

void Node::setUpdating(bool updating) {
    if (updating)
        every(0, kUpdateTimer, [this](float dt) { update(dt); });
    else
        unschedule(kUpdateTimer);
}

void Node::observe(std::string_view name, std::function<void(Object*)> callback) {
    usedObservers_ = true;
    // This flag starts out true, unlike the one for timers, so a node that has not yet entered the
    // scene can already hear.
    notifications().observe(this, name, std::move(callback), &hearing_);
}

void Node::stopObserving(std::string_view name) {
    if (auto* center = existingInstance<NotificationCenter>(); center && usedObservers_)
        center->forget(this, name);
}

void Node::stopObservingAll() {
    if (auto* center = existingInstance<NotificationCenter>(); center && std::exchange(usedObservers_, false))
        center->forgetAll(this);
}

TouchListener* Node::addTouchListener() {
    auto* listener = engine::create<TouchListener>();
    listeners_.emplace_back(listener);
    // The list holds the owning reference; the caller gets a plain pointer.
    return listener;
}

KeyListener* Node::addKeyListener() {
    auto* listener = engine::create<KeyListener>();
    listeners_.emplace_back(listener);
    return listener;
}

void Node::removeListener(Object* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        return;
    // Switched off as well as dropped, since the listener outlives its removal until the frame
    // ends.
    if (auto* touches = dynamic_cast<TouchListener*>(listener))
        touches->enabled = false;
    if (auto* keys = dynamic_cast<KeyListener*>(listener))
        keys->enabled = false;
    // One of its callbacks may be running.
    keepForFrame(listener);
    std::erase(listeners_, listener);
}

} // namespace engine
