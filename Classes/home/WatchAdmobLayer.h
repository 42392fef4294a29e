// A dialog that gives coins: a few for a video, or a set amount as a gift. The coins are stored before
// notice::updateHomeClaimCoin announces them: a video's in the frame of its report, half a second before the
// dialog announces them and closes (or as it goes, if it goes first); a gift's by its giver, in the frame
// that shows the dialog, which only announces them when it is taken. The offer of a video opens through the
// dialog stack; a gift is added straight to the scene, so that the back key cannot throw it away.
#pragma once

#include "framework/ui/BasicDialog.h"

class WatchAdmobLayer : public BasicDialog {
public:
    static constexpr int kVideoCoins = 30;

    std::string getClassName() const override { return "WatchAdmobLayer"; }
    void onExit() override;

    // An amount of 1 or more makes it a gift.
    void setRewardCoin(int amount);

protected:
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    bool isGift() const { return giftAmount_ > 0; }
    void showAsGift();
    void takeGift();

    void watchVideo();
    void onRewardAdmobEarned();
    void onRewardAdmobShown();
    void onRewardAdmobCancel();
    void announceCoins();

    int giftAmount_ = 0;
    // A second request would take the place of the first, and with it the reward that is on its way.
    bool awaitingVideo_ = false;
    // The video's coins are stored, and not announced yet.
    bool coinsUnannounced_ = false;
};
