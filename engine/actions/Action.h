// Something that happens to a node over time. A subclass says what in `update`, which gets the progress:
// 0 in the action's first frame, exactly 1 in its last, and beyond those under an overshooting easing.
// An action can be run again once it has ended, but on one node at a time; `clone` makes another.
#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    explicit Action(float duration = 0);

    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    // Null unless it is running.
    Node* target() const { return target_; }

    int tag() const { return tag_; }
    Action* setTag(int tag);

    // Overrides of these two call them.
    virtual void start(Node* target);
    // At its end, and when it is stopped early.
    virtual void stop();

    virtual void update(float progress) = 0;

    // One frame's step. Only actions without a fixed duration override these two.
    virtual void advance(float dt);
    virtual bool isDone() const { return done_; }

    // Null, with a log line, unless the subclass can do it.
    virtual Action* clone() const;
    virtual Action* reverse() const;

protected:
    void setDuration(float duration);

private:
    Node* target_ = nullptr;
    float duration_ = 0;
    float elapsed_ = 0;
    int tag_ = kNoTag;
    bool ticking_ = false;
    bool done_ = false;
};

} // namespace engine
