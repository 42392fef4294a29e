// Counts a LabelAtlasEx from the number that it shows to another. The label makes these.
#pragma once

#include "engine/actions/Action.h"

class ActionRunTo : public engine::Action {
public:
    ActionRunTo(float duration, int to) : Action(duration), to_(to) {}

    void start(engine::Node* target) override;
    void update(float progress) override;

private:
    int from_ = 0;
    int to_;
};
