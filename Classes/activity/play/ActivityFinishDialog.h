// The celebration of a won event level. It ends by itself, after a full-screen ad if there is one, and asks
// the event bar for the result.
#pragma once

#include "activity/play/GameTopData.h"
#include "framework/ui/BasicDialog.h"

class ActivityFinishDialog : public BasicDialog {
public:
    std::string getClassName() const override { return "ActivityFinishDialog"; }

    // Before it is shown.
    void setData(const GoalRows& rows) { rows_ = rows; }

protected:
    void initView() override;

private:
    void throwRibbons(const char* emitter, float delay);
    void toShowFull();

    GoalRows rows_;
};
