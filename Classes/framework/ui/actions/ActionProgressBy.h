// Moves a loading bar or progress display from its percent to another, which may lie laps ahead: from 0, an
// end of 250 fills it twice and leaves it at 50.
#pragma once

#include "engine/actions/Action.h"

#include <functional>

class ActionProgressBy : public engine::Action {
public:
    // Gets the laps that were complete before this one. Several laps within a frame make one call.
    using LapCallback = std::function<void(int lap)>;

    static ActionProgressBy* create(float duration, float endPercent, LapCallback onLap);
    bool initWithDuration(float duration, float endPercent, LapCallback onLap);

    void start(engine::Node* target) override;
    void update(float progress) override;
    Action* clone() const override;
    Action* reverse() const override { return nullptr; }

private:
    // The percent within the current lap; reports a lap that has ended.
    float formatPer(float progress);

    LapCallback onLap_;
    float endPercent_ = 0;
    float startPercent_ = 0;
    int laps_ = 0;
};
