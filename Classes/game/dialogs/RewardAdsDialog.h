// Offers one more power for a video or for coins. Its opener hands it all that it shows, and is called back
// exactly once for a price that was paid, however the dialog is left afterward: first to hand the power over,
// in the frame of the payment, and then to show it, when the dialog is done with the price.
#pragma once

#include "framework/ui/BasicDialog.h"
#include "game/powers/PowerOffer.h"

class MySprite;
struct ShopItemInfo;

class RewardAdsDialog : public BasicDialog {
public:
    using Answer = std::function<void(Object* dialog)>;

    RewardAdsDialog();
    static RewardAdsDialog* create();

    std::string getClassName() const override { return "RewardAdsDialog"; }
    void onExit() override;

    // --- Set before `show`

    // The power's word in analytics events.
    const std::string& getLogKey() const { return logKey_; }
    void setLogKey(std::string key) { logKey_ = std::move(key); }
    int getGoodId() const { return goodId_; }
    void setGoodId(int id) { goodId_ = id; }

    gainType gain = gainType::Video;
    engine::Ref<Node> signNode;
    std::string tipText;
    OfferLayout contentPos{{0, 80}, {0, 102}};
    // Hands the power over. The powers of a shop entry have been added by then. For a video it comes in the
    // frame of the video's report, half a second before the dialog closes; for a plain coin price in the
    // frame that takes the coins.
    Answer rewardCallback;
    // Shows the power that `rewardCallback` handed over: as the dialog closes at the end of the video or of
    // the coins' count, or as it goes in any other way after the power was handed over.
    Answer showCallback;
    // The video was cancelled, or never came.
    Answer failureCallback;

protected:
    void initView() override;
    void onOpenShop(Node* sender) override;

private:
    void addButtons(Node* panel);
    void showVideoPrice();
    void showCoinPrice();
    void setButtonsEnabled(bool enabled);

    void onNoClick() { close(); }
    void onYesClick();
    void watchVideo();
    void buyShopEntry();
    void buyForPrice();
    const char* refusalOf(const ShopItemInfo& entry) const;

    void pay(int price);
    void onCoinUpdate(float dt);
    void onPurchaseItem();
    void reward();
    void showReward();
    std::string eventName(const char* pattern) const;

    std::string logKey_ = "default";
    int goodId_ = 0;
    MySprite* closeButton_ = nullptr;
    MySprite* playButton_ = nullptr;
    // What the coin bar still shows above the real balance.
    int coinCounter_ = 0;
    // In coins: the reward is then owed, however the dialog goes.
    bool paid_ = false;
    // The power has been handed over, and is still to be shown.
    bool rewarded_ = false;
};
