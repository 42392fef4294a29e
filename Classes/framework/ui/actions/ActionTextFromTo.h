// Counts a label of any kind from one number to another, behind a prefix. Other nodes are left alone.
#pragma once

#include "engine/actions/Action.h"

#include <string>

class ActionTextFromTo : public engine::Action {
public:
    static ActionTextFromTo* create(float duration, int from, int to, std::string prefix = {});
    bool initWithDuration(float duration, int from, int to, std::string prefix);

    void update(float progress) override;
    Action* clone() const override { return create(duration(), from_, to_, prefix_); }
    Action* reverse() const override { return create(duration(), to_, from_, prefix_); }

private:
    int to_ = 0;
    int from_ = 0;
    std::string prefix_;
};
