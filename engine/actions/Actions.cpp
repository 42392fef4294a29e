// The actions that change a node.
#include "engine/actions/Actions.h"

#include "engine/scene/Gauge.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <optional>

namespace engine::act {

namespace {

// `begin` looks at the node as the action starts and returns the function that takes the progress.
template <class Begin>
class Change : public Action {
public:
    // Copies nothing from the node yet; that waits for `start`, since other actions may change the
    // node before this one's turn comes.
    Change(float duration, Begin begin) : Action(duration), begin_(std::move(begin)) {}

    // `begin_` runs anew on each start, so an action started again measures from where the node is
    // then, not from where it first was.
    void start(Node* target) override {
        Action::start(target);
        // `emplace` builds the step in place and drops the one of the last run. A lambda with
        // captures cannot be assigned, so plain assignment would not compile.
        step_.emplace(begin_(*target));
    }

    // Needs a `start` before it, because `step_` is empty until then.
    void update(float progress) override { (*step_)(progress); }
    Action* clone() const override { return create<Change>(duration(), begin_); }

private:
    // Kept unchanged through every run, since `clone` hands it on; what a run has read from the
    // node lives in `step_` alone.
    Begin begin_;
    std::optional<std::invoke_result_t<Begin&, Node&>> step_;
};

// Lets the compiler deduce the type of the lambda, which has no name to write in `Change<Begin>`.
// The steps built below hold the node by reference, so they may run only while it exists.
template <class Begin>
Action* change(float duration, Begin begin) {
    return create<Change<Begin>>(duration, std::move(begin));
}

// For what does not depend on how the node was at the start. `step` may start its own action over.
class Callback : public Action {
public:
    // `step_` is set here and not in `start`, so a step that starts its own action over does not
    // replace the function that is still running.
    Callback(float duration, std::function<void(Node*, float)> step)
        : Action(duration), step_(std::move(step)) {}

    void update(float progress) override { step_(target(), progress); }
    Action* clone() const override { return create<Callback>(duration(), step_); }

private:
    std::function<void(Node*, float)> step_;
};

// Exact at both ends.
template <class T>
T blend(T from, T to, float t) {
    // A progress outside 0 to 1 carries on along the same line: from 10 to 20, 1.1 gives 21, which
    // is how overshooting curves show.
    return from * (1 - t) + to * t;
}

// Moves the node by `offsetAt(progress)` in all, on top of whatever else moves it.
Action* displace(float duration, auto offsetAt) {
    // The step is `mutable` because it carries `origin` and `last` from frame to frame.
    return change(duration, [offsetAt](Node& node) {
        return [&node, offsetAt, origin = node.position(), last = node.position()](float t) mutable {
            // Whatever moved the node since the last frame is added to the origin. From x = 100
            // with an offset of 50, half way sets 125; if something else then moves the node to
            // 128, the origin becomes 103 and the end 153.
            origin += node.position() - last;
            last = origin + offsetAt(t);
            node.setPosition(last);
        };
    });
}

// Puts the node at `pointAt(where it started, progress)`.
Action* travel(float duration, auto pointAt) {
    return change(duration, [pointAt](Node& node) {
        // Sets the position outright from `from` and the progress, so a move made by anything else
        // in between is overwritten in the next frame.
        return [&node, pointAt, from = node.position()](float t) { node.setPosition(pointAt(from, t)); };
    });
}

// Each jump is a parabola that peaks at `height` in its middle: with two jumps, t = 0.25 gives
// phase 0.5 and the full height. At t = 1 the phase wraps to 0, so the node lands without any rest
// of the hop.
Vec2 hop(float t, float height, int jumps) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

// The weights of the four points add up to 1, and at t = 0 and t = 1 only the first or the last is
// left. With `from` at zero, as in `bezierBy`, the points of the curve act as offsets.
Vec2 pointOn(const Bezier& curve, Vec2 from, float t) {
    const float u = 1 - t;
    return u * u * u * from + 3 * u * u * t * curve.control1 + 3 * u * t * t * curve.control2 +
           t * t * t * curve.end;
}

// `targetOf` gets the scale at the start and is asked once, so `scaleBy` multiplies that scale and
// not the one of each frame.
Action* rescale(float duration, auto targetOf) {
    return change(duration, [targetOf](Node& node) {
        const Vec2 from(node.scaleX(), node.scaleY());
        return [&node, from, to = targetOf(from)](float t) {
            const Vec2 scale = blend(from, to, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

// An empty `from` stands for the percent that the gauge shows when the action starts.
Action* fill(float duration, std::optional<float> from, float to) {
    return change(duration, [=](Node& node) {
        // On a node that is no Gauge the action still takes its time but changes nothing.
        auto* gauge = dynamic_cast<Gauge*>(&node);
        return [gauge, to, from = from.value_or(gauge ? gauge->percent() : 0)](float t) {
            if (gauge)
                gauge->setPercent(blend(from, to, t));
        };
    });
}

} // namespace

Action* wait(float duration) {
    return tween(duration, [](float) {});
}

// An empty function would throw when called, so it becomes a wait of no length. In a sequence a
// step of length 0 is updated once, with progress 1, so the callback runs once a round.
Action* call(std::function<void()> callback) {
    return callback ? tween(0, [callback = std::move(callback)](float) { callback(); }) : wait(0);
}

Action* call(std::function<void(Node*)> callback) {
    if (!callback)
        return wait(0);
    return create<Callback>(0.0f, [callback = std::move(callback)](Node* node, float) { callback(node); });
}

Action* tween(float duration, std::function<void(float)> step) {
    return create<Callback>(duration, [step = std::move(step)](Node*, float t) { step(t); });
}

Action* show() {
    return call([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return call([](Node* node) { node->setVisible(false); });
}

Action* place(Vec2 position) {
    // With no duration a sequence goes straight to progress 1, where `blend` gives exactly
    // `position`.
    return moveTo(0, position);
}

Action* removeSelf() {
    return call([](Node* node) { node->removeFromParent(); });
}

Action* moveTo(float duration, Vec2 position) {
    return travel(duration, [position](Vec2 from, float t) { return blend(from, position, t); });
}

Action* moveBy(float duration, Vec2 offset) {
    return displace(duration, [offset](float t) { return offset * t; });
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps) {
    return travel(duration,
                  [=](Vec2 from, float t) { return blend(from, position, t) + hop(t, height, jumps); });
}

Action* jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return displace(duration, [=](float t) { return offset * t + hop(t, height, jumps); });
}

Action* bezierTo(float duration, const Bezier& curve) {
    return travel(duration, [curve](Vec2 from, float t) { return pointOn(curve, from, t); });
}

Action* bezierBy(float duration, const Bezier& curve) {
    return displace(duration, [curve](float t) { return pointOn(curve, {}, t); });
}

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float x, float y) {
    return rescale(duration, [x, y](Vec2) { return Vec2(x, y); });
}

Action* scaleBy(float duration, float factor) {
    return rescale(duration, [factor](Vec2 from) { return from * factor; });
}

Action* rotateTo(float duration, float degrees) {
    return change(duration, [degrees](Node& node) {
        // `std::remainder` gives the turn between -180 and 180, and `from` is the present angle
        // shifted by whole turns. At 350 with a target of 10 the remainder of -340 is 20, so the
        // node goes from -10 to 10 instead of back through 180.
        const float from = degrees - std::remainder(degrees - node.rotation(), 360.0f);
        return [&node, from, degrees](float t) { node.setRotation(blend(from, degrees, t)); };
    });
}

Action* rotateBy(float duration, float degrees) {
    return change(duration, [degrees](Node& node) {
        return [&node, degrees, origin = node.rotation(), last = node.rotation()](float t) mutable {
            // Takes in turns made by others, as `displace` does for moves. Nothing is wrapped at
            // 360, so 720 degrees are two full turns.
            origin += node.rotation() - last;
            last = origin + degrees * t;
            node.setRotation(last);
        };
    });
}

Action* fadeTo(float duration, int opacity) {
    return change(duration, [opacity](Node& node) {
        return [&node, opacity, from = node.opacity()](float t) {
            // Blends as float and rounds to the nearest step: half way from 0 to 255 is 127.5 and
            // becomes 128.
            node.setOpacity(static_cast<int>(std::lround(blend<float>(from, opacity, t))));
        };
    });
}

Action* fadeIn(float duration) {
    return fadeTo(duration, 255);
}

Action* fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action* tintTo(float duration, Color color) {
    return change(duration, [color](Node& node) {
        return [&node, color, from = node.color()](float t) { node.setColor(Color::mix(from, color, t)); };
    });
}

Action* blink(float duration, int times) {
    return change(duration, [times](Node& node) {
        return [&node, times, wasVisible = node.isVisible()](float t) {
            // Each blink hides the node for its first half and shows it for the second: with two
            // blinks, t = 0.1 gives 0.2, hidden, and t = 0.4 gives 0.8, visible. Only a progress
            // of exactly 1 brings back the visibility from the start.
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

Action* progressTo(float duration, float percent) {
    return fill(duration, std::nullopt, percent);
}

Action* progressFromTo(float duration, float from, float to) {
    // The given `from` takes the place of the current percent, so the gauge jumps there on the
    // first update.
    return fill(duration, from, to);
}

} // namespace engine::act
