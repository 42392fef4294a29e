// The actions that are made of other actions.
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine::act {

namespace {

// In seconds. Progress times duration, and sums of durations, are rounded, so a time this close to
// the end of a part counts as having reached it.
constexpr float kTolerance = 1e-4f;

// Any update of a part may stop the whole, or start it over; `drive` says whether it did.
class Composite : public Action {
public:
    void start(Node* target) override {
        Action::start(target);
        // Marks a new run, so that an update further up the call stack can tell that the action
        // was started over beneath it.
        ++epoch_;
    }

    void stop() override {
        // Counted before the parts are stopped. Only parts that have a target are running; the
        // others were not started yet or are finished already.
        ++epoch_;
        for (Action* part : parts_)
            if (part->target())
                part->stop();
        Action::stop();
    }

protected:
    // Dropping nulls here lets all other code use the parts without a check.
    explicit Composite(const std::vector<Action*>& parts) {
        for (Action* part : parts)
            if (part)
                parts_.emplace_back(part);
    }

    // Reads `epoch_` again after `work`, so the composite must still exist by then, even if `work`
    // stopped it. On false the caller must leave its state alone, as it belongs to another run or
    // to none.
    bool survives(auto work) {
        const unsigned epoch = epoch_;
        work();
        return epoch == epoch_;
    }

    bool drive(Action& part, float progress) {
        return survives([&] { part.update(progress); });
    }

    // Gives the part its exact end before stopping it. If that update stopped or restarted the
    // whole, the part is not touched again.
    bool finish(Action& part) {
        if (!drive(part, 1))
            return false;
        part.stop();
        return true;
    }

    std::vector<Action*> cloneParts() const {
        std::vector<Action*> clones;
        for (const Action* part : parts_)
            clones.push_back(part->clone());
        return clones;
    }

    std::vector<Ref<Action>> parts_;

private:
    unsigned epoch_ = 0;
};

class Sequence : public Composite {
public:
    // Rounds below 0 count as 0, which also keeps the product with the unsigned number of parts in
    // `update` from wrapping to a huge count.
    Sequence(const std::vector<Action*>& steps, int rounds) : Composite(steps), rounds_(std::max(rounds, 0)) {
        float round = 0;
        for (const Action* step : parts_)
            round += step->duration();
        setDuration(round * static_cast<float>(rounds_));
    }

    void start(Node* target) override {
        Composite::start(target);
        stepsTaken_ = 0;
        stepBegin_ = 0;
    }

    void update(float progress) override {
        const float time = progress * duration();
        // Counts steps over all rounds. Without parts or rounds the limit is 0, so the modulo
        // below is never taken with an empty list. One long frame may finish several steps.
        while (stepsTaken_ < parts_.size() * rounds_) {
            Action& step = *parts_[stepsTaken_ % parts_.size()];
            // A step starts only when its turn comes, so it sees what the steps before it did to
            // the node. `finish` stopped it in the last round, so it starts afresh in each.
            if (!step.target())
                step.start(target());
            const float stepEnd = stepBegin_ + step.duration();
            // With steps of 0.1 and 0.2 seconds, a time of 0.15 finishes the first and gives the
            // second 0.05 / 0.2 = 0.25. From progress 1 on, every step left is finished, whatever
            // the rounding; steps of length 0 never reach the division.
            if (progress < 1 && step.duration() > 0 && time < stepEnd - kTolerance) {
                // The time can lie before the step's begin, by the tolerance or when an easing
                // curve swings back; finished steps are not undone, so the current one is held at
                // 0.
                step.update(std::max(time - stepBegin_, 0.0f) / step.duration());
                return;
            }
            // A restart has already reset the two counters, so they must not be advanced here.
            if (!finish(step))
                return;
            stepBegin_ = stepEnd;
            ++stepsTaken_;
        }
    }

    Action* clone() const override { return create<Sequence>(cloneParts(), rounds_); }

private:
    int rounds_;
    std::size_t stepsTaken_ = 0;
    float stepBegin_ = 0;
};

// Lasts as long as its longest part. All parts start at once, and a part that ended early has no
// target and is skipped.
class Together : public Composite {
public:
    explicit Together(const std::vector<Action*>& parts) : Composite(parts) {
        for (const Action* part : parts_)
            setDuration(std::max(duration(), part->duration()));
    }

    void start(Node* target) override {
        Composite::start(target);
        for (Action* part : parts_)
            part->start(target);
    }

    void update(float progress) override {
        for (Action* part : parts_)
            if (part->target() && !updatePart(*part, progress))
                return;
    }

    Action* clone() const override { return create<Together>(cloneParts()); }

private:
    bool updatePart(Action& part, float progress) {
        // The longest parts follow an overshooting progress; the others end when their time is up.
        if (part.duration() == duration())
            return drive(part, progress);
        // In a whole of 1 second, a part of 0.2 gets 0.5 at progress 0.1 and is finished at 0.2. A
        // part of length 0 is finished at once, before any division by its duration.
        const float time = std::max(progress, 0.0f) * duration();
        return time >= part.duration() - kTolerance ? finish(part) : drive(part, time / part.duration());
    }
};

class Wrapper : public Composite {
protected:
    // A null action becomes a wait of no length, so `inner` can rely on there being one part.
    explicit Wrapper(Action* inner) : Composite({inner ? inner : wait(0)}) {
        setDuration(this->inner().duration());
    }

    Action& inner() const { return *parts_.front(); }
};

class Forever : public Wrapper {
public:
    explicit Forever(Action* inner) : Wrapper(inner) {}

    void start(Node* target) override {
        Wrapper::start(target);
        inner().start(target);
    }

    // Drives the inner action by time, not by progress. `update` does not repeat anything, and it
    // is what sequences and the like call on their parts.
    void advance(float dt) override {
        if (!survives([&] { inner().advance(dt); }) || !inner().isDone())
            return;
        // Read before the inner action is restarted. A loop of 1 second that stands at 1.03 begins
        // its next round at 0.03; the cap of half a round keeps a long stall from using up the new
        // one.
        const float late = inner().elapsed() - duration();
        inner().stop();
        inner().start(target());
        // The next round begins where this one overran, so that a loop keeps its period.
        if (duration() > kTolerance && survives([&] { inner().advance(0); }) && late > kTolerance)
            inner().advance(std::min(late, duration() / 2));
    }

    void update(float progress) override { inner().update(progress); }
    bool isDone() const override { return false; }
    Action* clone() const override { return forever(inner().clone()); }
};

class Eased : public Wrapper {
public:
    Eased(std::function<float(float)> curve, Action* inner) : Wrapper(inner), curve_(std::move(curve)) {}

    void start(Node* target) override {
        Wrapper::start(target);
        inner().start(target);
    }

    // A curve need not give exactly 1 at the end, but steps such as the one of `blink` and the end
    // of a sequence depend on it.
    void update(float progress) override { inner().update(progress == 1 ? 1 : curve_(progress)); }
    Action* clone() const override { return eased(curve_, inner().clone()); }

private:
    std::function<float(float)> curve_;
};

class Redirected : public Wrapper {
public:
    Redirected(Node* node, Action* inner) : Wrapper(inner), node_(node) {}

    void start(Node* target) override {
        Wrapper::start(target);
        // The wrapper keeps the node that runs it as its own target; only the inner action gets
        // the other one.
        if (node_)
            inner().start(node_);
    }

    void stop() override {
        // Without its node, the inner action has nothing to put back.
        if (!node_)
            inner().Action::stop();
        // Comes second: the inner action has been ended through the base version by then, so its
        // own `stop` is not called for a node that is gone.
        Wrapper::stop();
    }

    void update(float progress) override {
        if (node_)
            inner().update(progress);
    }

    Action* clone() const override { return on(node_, inner().clone()); }

private:
    Weak<Node> node_;
};

} // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return create<Sequence>(steps, 1);
}

Action* together(const std::vector<Action*>& parts) {
    return create<Together>(parts);
}

// A null action or a count of 0 or less gives an empty sequence that is over at once.
Action* repeat(int times, Action* action) {
    return create<Sequence>(std::vector{action}, times);
}

Action* forever(Action* action) {
    return create<Forever>(action);
}

Action* eased(Ease ease, Action* action) {
    return eased([ease](float t) { return applyEase(ease, t); }, action);
}

Action* eased(std::function<float(float)> curve, Action* action) {
    return create<Eased>(std::move(curve), action);
}

Action* easeIn(float rate, Action* action) {
    // A negative progress is held at 0, since a fractional power of a negative number is NaN. With
    // rate 2, 0.5 becomes 0.25; `easeOut` turns 0.25 into 0.5.
    return eased([rate](float t) { return std::pow(std::max(t, 0.0f), rate); }, action);
}

Action* easeOut(float rate, Action* action) {
    return easeIn(1 / rate, action);
}

Action* on(Node* node, Action* action) {
    return create<Redirected>(node, action);
}

} // namespace engine::act
