// Switches the mode in which the tray's pieces can be turned. A power is paid for each piece that stays
// turned, not for the switching, and the mode lasts until the powers run out or the tray deals anew.
#pragma once

#include "game/powers/BasicPowerBtn.h"

class RetatePowerBtn : public BasicPowerBtn {
public:
    RetatePowerBtn();
    static RetatePowerBtn* create();

    int getRealRetainCount() const override;

protected:
    void onClicked() override;
    void onAddOnePower() override;
    Node* getSignNodeOfTip() const override;
    std::string getStringOfTip() const override;

private:
    void onUseRotateFinish();
    void onStartRotateCellNotified();
    void onStopRotateCellNotified() { endUse(); }
    void onRotateCellStartNotified() { setTouchEnable(false); }
    void onRotateCellEndNotified() { setTouchEnable(true); }
    void onAddPowerWithReward(Object* amount);
};
