// The daily announcement of the running event: its picture, the time that is left, and the way to its map.
#pragma once

#include "framework/ui/BasicDialog.h"

class ActivityEnterDialog : public BasicDialog {
public:
    std::string getClassName() const override { return "ActivityEnterDialog"; }

    void onExit() override;

protected:
    void initData() override;
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    void showPicture();

    std::string picturePath_;
};
