// Steps the running actions, in the order in which they were started. It owns the actions and not their
// nodes, which stop them when they go. Actions of a node outside the scene stand still.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Roster.h"

namespace engine {

class ActionRunner {
public:
    void run(Action* action, Node* node);
    Action* findByTag(const Node* node, int tag) const;

    void stop(const Action* action);
    void stopByTag(const Node* node, int tag);
    void stopAll(const Node* node);

    void advance(float dt);

private:
    struct Running {
        Node* node;
        Ref<Action> action;
    };

    void stopIf(auto matches);

    Roster<Running> running_;
};

} // namespace engine
