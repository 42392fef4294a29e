// The vocabulary of animation, so that one reads as its storyboard:
//     coin->run(sequence(wait(0.1f), eased(Ease::BackOut, scaleTo(0.2f, 1)), removeSelf()));
// Times are seconds and angles degrees clockwise. All of these can be cloned. A "by" action adds to what
// other actions do to the node; a "to" action starts from wherever the node is when its turn comes.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

namespace engine::act {

// A cubic curve from the node's position.
struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

// Null steps are left out. Once a step stops the node's actions, no further step is taken.
Action* sequence(const std::vector<Action*>& steps);
Action* together(const std::vector<Action*>& parts);

Action* sequence(std::convertible_to<Action*> auto... steps) {
    return sequence(std::vector<Action*>{steps...});
}
Action* together(std::convertible_to<Action*> auto... parts) {
    return together(std::vector<Action*>{parts...});
}

Action* repeat(int times, Action* action);
// Never ends, so it cannot be a step of another action: run it from a `call` instead.
Action* forever(Action* action);
Action* eased(Ease ease, Action* action);
Action* eased(std::function<float(float)> curve, Action* action);
// The progress raised to `rate`, and to 1 / `rate`.
Action* easeIn(float rate, Action* action);
Action* easeOut(float rate, Action* action);
// Acts on another node than the one that runs it, for as long as that node exists.
Action* on(Node* node, Action* action);

Action* wait(float duration);
Action* call(std::function<void()> callback);
// Passes the node that runs it.
Action* call(std::function<void(Node*)> callback);
// Calls `step` with the progress in every frame.
Action* tween(float duration, std::function<void(float)> step);

Action* show();
Action* hide();
Action* place(Vec2 position);
Action* removeSelf();

Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
Action* jumpTo(float duration, Vec2 position, float height, int jumps = 1);
Action* jumpBy(float duration, Vec2 offset, float height, int jumps = 1);
Action* bezierTo(float duration, const Bezier& curve);
Action* bezierBy(float duration, const Bezier& curve);

Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float x, float y);
Action* scaleBy(float duration, float factor);
// The shorter way round.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);

Action* fadeTo(float duration, int opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color color);
Action* blink(float duration, int times);

// For a node that is a Gauge.
Action* progressTo(float duration, float percent);
Action* progressFromTo(float duration, float from, float to);

} // namespace engine::act
