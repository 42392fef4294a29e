// Has the tray swap its pieces for a bomb, and back. A bomb is paid for when it goes off.
#pragma once

#include "game/powers/BasicPowerBtn.h"

class BombPowerBtn : public BasicPowerBtn {
public:
    BombPowerBtn();
    static BombPowerBtn* create();

    int getRealRetainCount() const override;

protected:
    void onClicked() override;
    Node* getSignNodeOfTip() const override;
    std::string getStringOfTip() const override;

private:
    void onBombPowerClose() { endUse(); }
    void onBombPowerUsed();
};
