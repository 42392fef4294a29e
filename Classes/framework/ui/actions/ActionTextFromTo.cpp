#include "framework/ui/actions/ActionTextFromTo.h"

#include "engine/text/Label.h"
#include "framework/ui/actions/Counting.h"

#include <cmath>

// Builds the action in two steps, as initWithDuration() takes the values that the constructor does
// not.
ActionTextFromTo* ActionTextFromTo::create(float duration, int from, int to, std::string prefix) {
    auto* action = engine::create<ActionTextFromTo>();
    action->initWithDuration(duration, from, to, std::move(prefix));
    return action;
}

bool ActionTextFromTo::initWithDuration(float duration, int from, int to, std::string prefix) {
    setDuration(duration);
    from_ = from;
    to_ = to;
    prefix_ = std::move(prefix);
    return true;
}

void ActionTextFromTo::update(float progress) {
    // Rounds down on both sides of zero: from 0 to -5, half the way is -2.5 and shows -3, where
    // the cast alone would give -2.
    const int value = static_cast<int>(std::floor(countedValue(from_, to_, progress)));
    if (auto* label = dynamic_cast<engine::Label*>(target()))
        label->setText(prefix_ + std::to_string(value));
}
