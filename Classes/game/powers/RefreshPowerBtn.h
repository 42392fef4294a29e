// Has the tray deal three new pieces, and pays for them at once.
#pragma once

#include "game/powers/BasicPowerBtn.h"

class RefreshPowerBtn : public BasicPowerBtn {
public:
    RefreshPowerBtn();
    static RefreshPowerBtn* create();

    int getRealRetainCount() const override;

protected:
    void onClicked() override;
    Node* getSignNodeOfTip() const override;
    std::string getStringOfTip() const override;
};
