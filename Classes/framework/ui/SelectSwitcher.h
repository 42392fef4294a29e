// A button with two looks, which shows what its check answers. A click changes nothing by itself: the owner's
// callback changes that answer and calls `updateSelectView`.
#pragma once

#include "framework/ui/MySprite.h"

class SelectSwitcher : public MySprite {
public:
    using Check = std::function<bool(SelectSwitcher*)>;

    // Null when the unselected frame is missing.
    static SelectSwitcher* create(std::string selectedFrame, std::string otherFrame, Check check,
                                  Callback callback, EClickEffect effect);

    void updateSelectView();

    bool getIsSelected() const { return isSelected_; }
    void setIsSelected(bool selected) { isSelected_ = selected; }
    const std::string& getSelectPNG() const { return selectPNG_; }
    void setSelectPNG(std::string frameName) { selectPNG_ = std::move(frameName); }
    const std::string& getNonSelectPNG() const { return nonSelectPNG_; }
    void setNonSelectPNG(std::string frameName) { nonSelectPNG_ = std::move(frameName); }
    const Check& getCheckCallback() const { return checkCallback_; }
    void setCheckCallback(Check check) { checkCallback_ = std::move(check); }

private:
    bool isSelected_ = false;
    std::string selectPNG_;
    std::string nonSelectPNG_;
    Check checkCallback_;
};
