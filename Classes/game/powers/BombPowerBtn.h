// Has the tray swap its pieces for a bomb, and back. A bomb is paid for in the frame that clears the board
// and saves it, a moment after it is seen to go off.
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
    void onBombPowerClose();
    void onBombPowerUsed();
    void onBombBlast();

    // The explosion has started, and its blast has not yet cleared the board.
    bool blastDue_ = false;
};
