// Asks before the application ends.
#pragma once

#include "game/dialogs/QuestionDialog.h"

// Supplies only the content and the two answers; the layout and the buttons come from `ask`.
class QuitLayer : public QuestionDialog {
public:
    static QuitLayer* create();

    std::string getClassName() const override { return "QuitLayer"; }

protected:
    void initView() override;
    void onYesClick() override;
    void onNoClick() override;
};
