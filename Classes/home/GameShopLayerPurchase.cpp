/*
 * Carries one purchase from the tap on a card to the end of its animation. onClickBtn() copies the
 * entry into purchase_, raises the mask and then refuses, charges coins or shows a video. Coins
 * and powers are booked before anything moves on screen; the animations only replay the change.
 * When the coin label has counted, a notice starts doItemFlyAni(), whose last step ends the
 * purchase. purchase_ has to stay filled until then, as every step reads it, and
 * clearPurchaseInfo() empties it.
 */
#include "app/GameShopData.h"
#include "app/Notifications.h"
#include "app/PowerGrant.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/ImageView.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/LocalString.h"
#include "framework/helper/Numbers.h"
#include "framework/ui/CoinFlight.h"
#include "framework/ui/PopupView.h"
#include "home/GameShopLayer.h"
#include "home/ShopCards.h"
#include "myad/Ads.h"
#include "myad/PlatformDelegate.h"

#include <algorithm>

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kCounterPanelZ = 1000;
constexpr int kMaskOpacity = 190;
// Caps the pictures only: a reward of 200 coins sends 5 flying, while the label still counts all
// 200.
constexpr int kMostInFlight = 5;

GameShopData& shop() {
    return *GameShopData::getInstance();
}

void endPurchase() {
    notifications().post(notice::clearPurchaseInfo);
}

// Reaches doItemFlyAni() through the observer set in initData(), so the label's callback holds no
// pointer to the shop.
void onCoinsCounted() {
    notifications().post(notice::gameItemPurchase);
}

void onVideoFailed() {
    sendEvent("item_shop_watch_fail");
    endPurchase();
}

void grantPowers(const ShopItemInfo& entry) {
    for (const RewardItem power : shopcard::kPowers)
        if (entry.reward(power) >= 1)
            grantPower(power, entry.reward(power));
}

} // namespace

// The sender's tag is the entry's id. An entry with no valid id returns before busy_ and the mask
// are set, so there is nothing to undo. After that point every branch has to lead to
// endPurchase(), or the shop stays blocked.
void GameShopLayer::onClickBtn(const Node* sender) {
    if (busy_)
        return;
    copyPurchaseItemInfo(shop().getShopItemByID(sender->tag()));
    if (purchase_.ID <= 0)
        return;
    busy_ = true;
    // Opacity 0 blocks touches without darkening the shop; doItemFlyAni() darkens it later.
    showMask(0);

    // Only 0 refuses. Any other limit, a negative one included, lets the purchase go on.
    if (shop().getLimit(ShopLimit::Total, purchase_.ID) == 0)
        refuse("iap_total_limit", "total_limit");
    else if (shop().getLimit(ShopLimit::Daily, purchase_.ID) == 0)
        refuse("iap_today_limit", "today_limit");
    else if (purchase_.currency == ShopCurrency::Video)
        watchAdsVideo();
    else if (purchase_.currency == ShopCurrency::Coins)
        purchaseItem();
    else
        endPurchase();
}

// The event is sent before endPurchase(), because that resets purchase_ and its ID with it.
void GameShopLayer::refuse(const char* textKey, const char* reason) {
    CPlatformDelegate* platform = CPlatformDelegate::getInstance();
    platform->doAlert(getLocalString(textKey));
    platform->doEventFormat("shop_buy_%d_failure_%s", purchase_.ID, reason);
    endPurchase();
}

void GameShopLayer::purchaseItem() {
    if (shop().coinNumber() < purchase_.price)
        return refuse("iap_coin_not_enough", "no_coin");
    CPlatformDelegate::getInstance()->doEventFormat("shop_buy_%d", purchase_.ID);
    // Negated in 64 bits, since the lowest int has no positive counterpart in 32, then clamped
    // back into int.
    shop().addCoinNumber(clampToInt(-std::int64_t{purchase_.price}));
    grant();
    announceCounts();
    playPlusAnim();
}

void GameShopLayer::watchAdsVideo() {
    if (!ads::isVideoReady()) {
        endPurchase();
        return ads::refuseVideo(ads::refusalEvents("item_shop_watch"));
    }
    sendEvent("item_shop_watch_yes");
    // The reward is booked in earned; rewarded only shows it. A cancelled or timed out video
    // reports the failure and lifts the mask.
    ads::showVideo(this, {.rewarded = [this] { onVideoWatched(); },
                          .cancelled = onVideoFailed,
                          .timedOut = onVideoFailed,
                          .earned = [this] { onVideoEarned(); }});
}

// In the frame of the report: the shop may be closed before the flight shows the reward. The power buttons
// hear of it with the answer, half a second later, or as the shop goes.
void GameShopLayer::onVideoEarned() {
    CPlatformDelegate* platform = CPlatformDelegate::getInstance();
    platform->doEventFormat("shop_buy_%d", purchase_.ID);
    shop().addCoinNumber(purchase_.coinReward);
    grant();
    countsUnannounced_ = true;
    // Asked after grant(), which has counted this purchase by then.
    platform->doEventFormat("gold_get_ad_%d", shopcard::boughtToday(purchase_));
}

// With a card that shows coins, they fly from it and the count's end starts the powers. Otherwise
// the label is set straight to the balance and the powers follow at once.
void GameShopLayer::onVideoWatched() {
    announceCounts();
    Node* card = purchasedCard();
    if (card)
        shopcard::showLimits(*card, purchase_);
    if (const Node* coins = card ? shopcard::coinsOn(*card) : nullptr)
        return doCoinFlyAni(root_->toLocal(coins->worldPosition()),
                            std::min(purchase_.coinReward, kMostInFlight));
    countCoins(coinLabel_, 0, shop().coinNumber(), shop().coinNumber());
    doItemFlyAni();
}

// An entry without powers leaves an older panel in place, which is why doItemFlyAni() checks
// grantsPowers() and not the panel alone.
void GameShopLayer::grant() {
    // The panel reads the counts as it enters the scene, and counts up from those. A new one for every
    // purchase: the counts may have grown from elsewhere since the last, by a prize of the wheel over the
    // shop, and the panel would not know.
    if (grantsPowers()) {
        if (counterPanel_)
            counterPanel_->removeFromParent();
        counterPanel_ = add(engine::create<PopupView>(), {0, 0}, kCounterPanelZ);
        counterPanel_->setVisible(false);
    }
    grantPowers(purchase_);
    shop().countPurchase(purchase_.ID);
}

void GameShopLayer::announceCounts() {
    countsUnannounced_ = false;
    notifications().post(notice::powerRefreshItem);
}

// The price is already gone from the balance, so the label starts from the sum: with 500 left
// after a price of 300, it counts from 800 down to 500.
void GameShopLayer::playPlusAnim() {
    const int balance = shop().coinNumber();
    countCoins(coinLabel_, 0, saturatingAdd(balance, purchase_.price), balance, onCoinsCounted);
    AssetsMgr::getInstance()->playEffect(Sound::Coins);
}

void GameShopLayer::doCoinFlyAni(Vec2 start, int count) {
    flyCoins(root_, {.picture = shopcard::kCoinPicture,
                     .from = start,
                     .to = root_->toLocal(coinIcon_->worldPosition()),
                     .count = count,
                     .onLanding = lightBurst(coinIcon_, 0)});
    // The reward is already in the balance: with 1200 after a reward of 200, the label counts from
    // 1000 up to 1200.
    const int balance = shop().coinNumber();
    countCoins(coinLabel_, 0.6f, clampToInt(std::int64_t{balance} - purchase_.coinReward), balance,
               onCoinsCounted);
}

void GameShopLayer::doItemFlyAni() {
    if (!grantsPowers() || !counterPanel_)
        return endPurchase();
    showMask(kMaskOpacity);

    const Node* card = purchasedCard();
    // The steps run in order: the panel shows, each granted power flies in, the panel hides, the
    // purchase ends. A power without a picture on the card is left out, and with no card at all
    // the sequence still reaches endPurchase().
    std::vector<Action*> steps{PopupView::createShow()};
    for (const RewardItem power : shopcard::kPowers) {
        const int count = std::min(purchase_.reward(power), kMostInFlight);
        if (Sprite* picture = card && count >= 1 ? shopcard::powerOn(*card, power) : nullptr)
            steps.push_back(counterPanel_->createFlyItem(picture, static_cast<int>(power), count));
    }
    steps.push_back(PopupView::createHide());
    steps.push_back(call(endPurchase));
    counterPanel_->run(sequence(steps));
}

void GameShopLayer::clearPurchaseInfo() {
    // The mask is null once clearData() has run, and the notice can still arrive then.
    if (mask_)
        mask_->setVisible(false);
    purchase_ = {};
    busy_ = false;
}

void GameShopLayer::showMask(int opacity) {
    mask_->setOpacity(opacity);
    mask_->setVisible(true);
}

bool GameShopLayer::grantsPowers() const {
    return std::ranges::any_of(purchase_.powerRewards, [](int count) { return count >= 1; });
}

Node* GameShopLayer::purchasedCard() const {
    const auto found = cards_.find(purchase_.ID);
    return found == cards_.end() ? nullptr : found->second;
}
