// The lucky wheel. It is added straight to the scene, outside the dialog stack, and removes itself. A spin's
// prize is drawn when the wheel starts, and paid in that frame, in one commit with the spin used up and
// counted; the turning and the flights that follow only show it, so a close or a kill while they run costs
// nothing and draws nothing twice.
#pragma once

#include "framework/ui/BasicDialog.h"
#include "home/LuckySpinMgr.h"

class AnimateCsb;
class LampAnimCamp;
class PopupView;

class LuckySpinLayer : public BasicDialog {
public:
    std::string getClassName() const override { return "LuckySpinLayer"; }
    void onExit() override;

    // The player opened it, not the home screen.
    bool getUserOpen() const { return userOpen_; }
    void setUserOpen(bool userOpen) { userOpen_ = userOpen; }

protected:
    void initView() override;
    void onBtnClicked(Node* sender) override;

private:
    void highlightSpinButton();
    void setFreeSpin(bool free);
    void setIdle(bool idle);
    void leave();

    void watchVideo();
    void onRewardedAdFail();

    void doPlaySpin();
    void doReceiveAnim();
    void doCoinFlyAni();
    void doItemFlyAni();
    void keepPrize();
    void onReceiveRewarded();
    engine::Sprite* wonSegment() const;

    bool userOpen_ = false;
    bool freeSpin_ = false;
    // Only then do the two buttons work.
    bool idle_ = true;
    LuckySpinMgr::SpinRewardInfo prize_;
    // Where the coin label counts from.
    int coinsBeforePrize_ = 0;

    Node* wheel_ = nullptr;
    Node* pointer_ = nullptr;
    LampAnimCamp* lamps_ = nullptr;
    Node* spinButton_ = nullptr;
    Node* closeButton_ = nullptr;
    // These three are made on first use.
    PopupView* counterPanel_ = nullptr;
    AnimateCsb* rewardAnimation_ = nullptr;
    engine::Sprite* rewardPicture_ = nullptr;
};
