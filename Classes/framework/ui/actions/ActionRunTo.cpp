/*
 * Counts a LabelAtlasEx from the number in its text at the start of the action to the goal, and
 * shows whole numbers on the way.
 */
#include "framework/ui/actions/ActionRunTo.h"

#include "framework/helper/TextUtils.h"
#include "framework/ui/LabelAtlasEx.h"
#include "framework/ui/actions/Counting.h"

void ActionRunTo::start(engine::Node* target) {
    Action::start(target);
    if (const auto* label = dynamic_cast<LabelAtlasEx*>(target))
        from_ = toInt(label->getString());
}

void ActionRunTo::update(float progress) {
    if (auto* label = dynamic_cast<LabelAtlasEx*>(target()))
        label->setString(static_cast<int>(countedValue(from_, to_, progress)));
}
