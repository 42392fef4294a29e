// The base of an action that counts a label of the class `Text` from one number to another. It leaves a node
// of any other class alone.
#pragma once

#include "engine/actions/Action.h"
#include "framework/ui/actions/Counting.h"

#include <string>

template <class Text>
class TextFromTo : public engine::Action {
public:
    TextFromTo(float duration, int from, int to) : Action(duration), from_(from), to_(to) {}

    void update(float progress) override {
        if (auto* label = dynamic_cast<Text*>(target()))
            label->setText(spell(static_cast<int>(countedValue(from_, to_, progress))));
    }

protected:
    virtual std::string spell(int value) const = 0;

    int from_;
    int to_;
};
