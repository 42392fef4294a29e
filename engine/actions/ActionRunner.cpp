/*
 * Keeps a list of running actions with their nodes, and steps it once per frame. The stopping
 * methods and the natural end in advance share stopIf, which keeps each node's actionCount_ in
 * step with the list.
 */
#include "engine/actions/ActionRunner.h"

#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::stopIf(auto matches) {
    running_.removeIf(matches, [](Running& entry) {
        --entry.node->actionCount_;
        entry.action->stop();
        // Its owner may be about to run it again through a plain pointer.
        keepForFrame(entry.action);
    });
}

void ActionRunner::run(Action* action, Node* node) {
    // An action with a target is still running. Stopping it first keeps it from being listed
    // twice.
    if (action->target())
        stop(action);
    running_.add({node, action});
    ++node->actionCount_;
    action->start(node);
}

Action* ActionRunner::findByTag(const Node* node, int tag) const {
    const Running* found =
        running_.find([&](const Running& entry) { return entry.node == node && entry.action->tag() == tag; });
    return found ? found->action.get() : nullptr;
}

void ActionRunner::stop(const Action* action) {
    stopIf([action](const Running& entry) { return entry.action == action; });
}

void ActionRunner::stopByTag(const Node* node, int tag) {
    stopIf([=](const Running& entry) { return entry.node == node && entry.action->tag() == tag; });
}

void ActionRunner::stopAll(const Node* node) {
    stopIf([node](const Running& entry) { return entry.node == node; });
}

void ActionRunner::advance(float dt) {
    running_.forEach([this, dt](Running& entry) {
        if (!entry.node->isInScene())
            return;
        entry.action->advance(dt);
        // Compares addresses, so just this entry ends. That relies on entries staying in place
        // during forEach.
        if (entry.action->isDone())
            stopIf([&entry](const Running& other) { return &other == &entry; });
    });
}

} // namespace engine
