// Moves the percentage of a MyProgressTimer evenly from one value to another.
#pragma once

#include "engine/actions/Action.h"
#include "framework/ui/MyProgressTimer.h"

#include <cmath>

class MyProgressFromTo : public engine::Action {
public:
    MyProgressFromTo(float duration, float from, float to) : Action(duration), from_(from), to_(to) {}
    static MyProgressFromTo* create(float duration, float from, float to) {
        return engine::create<MyProgressFromTo>(duration, from, to);
    }

    // `progress` runs from 0 to 1: from 0 to 100, a progress of 0.25 sets 25. A target that is not
    // a MyProgressTimer is left alone.
    void update(float progress) override {
        if (auto* timer = dynamic_cast<MyProgressTimer*>(target()))
            timer->setPercentage(std::lerp(from_, to_, progress));
    }
    Action* clone() const override { return create(duration(), from_, to_); }
    // Swaps the two ends and keeps the duration, so a road that was filled empties at the same
    // pace.
    Action* reverse() const override { return create(duration(), to_, from_); }

private:
    float from_;
    float to_;
};
