/*
 * Turns the progress of an action into the percent of a Gauge, wrapped at 100 so that the bar can
 * fill several times. start() reads the starting percent and resets the lap count, which update()
 * then advances through formatPer(). A target that is not a Gauge is left alone.
 */
#include "framework/ui/actions/ActionProgressBy.h"

#include "engine/scene/Gauge.h"
#include "engine/scene/Node.h"

using namespace engine;

ActionProgressBy* ActionProgressBy::create(float duration, float endPercent, LapCallback onLap) {
    auto* action = engine::create<ActionProgressBy>();
    action->initWithDuration(duration, endPercent, std::move(onLap));
    return action;
}

bool ActionProgressBy::initWithDuration(float duration, float endPercent, LapCallback onLap) {
    setDuration(duration);
    endPercent_ = endPercent;
    onLap_ = std::move(onLap);
    return true;
}

void ActionProgressBy::start(Node* target) {
    Action::start(target);
    const auto* gauge = dynamic_cast<Gauge*>(target);
    startPercent_ = gauge ? gauge->percent() : 0;
    laps_ = 0;
}

void ActionProgressBy::update(float progress) {
    if (auto* gauge = dynamic_cast<Gauge*>(target()))
        gauge->setPercent(formatPer(progress));
}

float ActionProgressBy::formatPer(float progress) {
    // At progress 1 the end is taken as it is, free of the rounding in the interpolation.
    const float percent =
        progress == 1 ? endPercent_ : startPercent_ + (endPercent_ - startPercent_) * progress;
    const int laps = static_cast<int>(percent / 100);
    // From 80 to 250, half the way is 165: onLap_ gets 0, and the gauge shows 65.
    if (laps > laps_) {
        const int before = std::exchange(laps_, laps);
        if (onLap_)
            onLap_(before);
    }
    return percent - static_cast<float>(laps * 100);
}

Action* ActionProgressBy::clone() const {
    return create(duration(), endPercent_, onLap_);
}
