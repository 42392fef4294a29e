/*
 * Keeps a button's picture in step with an outside condition: create stores both frame names and
 * the check, and updateSelectView asks the check and sets the matching frame.
 */
#include "framework/ui/SelectSwitcher.h"

SelectSwitcher* SelectSwitcher::create(std::string selectedFrame, std::string otherFrame, Check check,
                                       Callback callback, EClickEffect effect) {
    auto* switcher = engine::create<SelectSwitcher>();
    if (!switcher->initFrameName(otherFrame))
        return nullptr;
    switcher->setSelectPNG(std::move(selectedFrame));
    switcher->setNonSelectPNG(std::move(otherFrame));
    switcher->setCheckCallback(std::move(check));
    switcher->initWithCallback(std::move(callback));
    switcher->setClickEffect(effect);
    switcher->updateSelectView();
    return switcher;
}

void SelectSwitcher::updateSelectView() {
    if (!checkCallback_)
        return;
    isSelected_ = checkCallback_(this);
    // The touch area stays that of the unselected frame, which create loaded first.
    setPicture(isSelected_ ? selectPNG_ : nonSelectPNG_);
}
