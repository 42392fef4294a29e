// Explains the events in four pages, each with a text and a looping animation.
#pragma once

#include "framework/ui/BasicDialog.h"

class ActivityGuideDialog : public BasicDialog {
public:
    ActivityGuideDialog();

    std::string getClassName() const override { return "ActivityGuideDialog"; }
    void onExit() override;

protected:
    void initData() override;
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    void refresh();
    void enableArrow(const std::string& path, bool enabled);

    // From 1.
    int page_ = 1;
};
