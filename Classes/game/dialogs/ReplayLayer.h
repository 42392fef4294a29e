// Asks before the game in play is started over.
#pragma once

#include "game/dialogs/QuestionDialog.h"

class ReplayLayer : public QuestionDialog {
public:
    static ReplayLayer* create();

    std::string getClassName() const override { return "ReplayLayer"; }

protected:
    void initView() override;
    void onYesClick() override;
    void onNoClick() override;
};
