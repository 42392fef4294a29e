/*
 * Sells a power for a video, for a plain coin price or as a shop entry, as `gain` says. A coin
 * purchase takes the full price at once and then lets the coin bar count down to the new balance;
 * a video pays when its report comes. Every way leads to `reward`, which hands the power over, and
 * then to `showReward`, which displays it. Both empty their callback before calling it, so the
 * several paths that reach them, `onExit` included, cannot pay or show twice.
 */
#include "game/dialogs/RewardAdsDialog.h"

#include "app/GameData.h"
#include "app/GameShopData.h"
#include "app/PowerGrant.h"
#include "engine/core/Log.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/SystemLabel.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/LocalString.h"
#include "framework/helper/TextUtils.h"
#include "framework/ui/DialogParts.h"
#include "home/GameShopLayer.h"
#include "myad/Ads.h"
#include "myad/PlatformDelegate.h"

using namespace engine;

namespace {

constexpr char kPriceFont[] = "atlas/11.fnt";
constexpr char kCoinTimer[] = "coins";
constexpr char kTooFewCoins[] = "iap_coin_not_enough";
constexpr float kRetryDelay = 3;
constexpr int kSignZOrder = 10000;

void alert(const char* textKey) {
    CPlatformDelegate::getInstance()->doAlert(getLocalString(textKey));
}

// An icon and a caption, centred together on a button.
void addFace(Node* button, Node* icon, Node* caption, float captionRise) {
    // Each part is anchored at its outer edge, half the total width from the middle. An icon 60
    // wide and a caption 80 wide make 150 with the gap: the icon starts 75 left of the middle and
    // the caption ends 75 right of it.
    constexpr float gap = 10;
    const Vec2 middle = button->size().middle();
    const float half = (icon->width() + gap + caption->width()) / 2;
    button->add(icon, middle - Vec2(half, 0))->setAnchor({0, 0.5f});
    button->add(caption, middle + Vec2(half, captionRise))->setAnchor({1, 0.5f});
}

} // namespace

RewardAdsDialog::RewardAdsDialog() {
    pathPrefix_ = "img/common/";
}

RewardAdsDialog* RewardAdsDialog::create() {
    return engine::create<RewardAdsDialog>();
}

void RewardAdsDialog::initView() {
    Node* panel = createFramedPanel(createRootBox(802), 0, "lan_tips_title.png", 320);
    Sprite* textBox = panel->add(createTextBox(350), {0, 37});
    // The offset is subtracted, so a larger `tipOffset.y` puts the text lower.
    textBox->add(createDialogText(tipText, 38, {480, 150}, {3, -3}),
                 textBox->size().middle() - contentPos.tipOffset);
    addButtons(panel);
    createShopBtn(panel, 480);
    // The sign keeps the x that its opener gave it; only its height comes from the layout.
    if (signNode)
        panel->add(signNode.get(), {signNode->x(), contentPos.signPosition.y}, kSignZOrder);
}

void RewardAdsDialog::addButtons(Node* panel) {
    closeButton_ = panel->add(createDeclineButton([this](Node*) { onNoClick(); }), {0, -460});
    addFootboard(panel, closeButton_->y());
    playButton_ = MySprite::createWithSpriteFrameName(
        path("btn_play.png"), [this](Node*) { onYesClick(); }, EClickEffect::Scale);
    if (!panel->add(playButton_, {0, -262}))
        return;
    if (gain == gainType::Video)
        showVideoPrice();
    else
        showCoinPrice();
}

void RewardAdsDialog::showVideoPrice() {
    playButton_->add(Sprite::create(path("ad.png")), {35, 100});
    addFace(playButton_, Sprite::create(path("icon_ad.png")), Sprite::create("lan_watch.png"), 0);
}

// `goodId_` has two meanings: for `gainType::Coins` it is the price itself, for
// `gainType::ShopEntry` the ID of the entry whose price is looked up.
void RewardAdsDialog::showCoinPrice() {
    std::string price;
    if (gain == gainType::Coins)
        price = std::to_string(goodId_);
    else if (gain == gainType::ShopEntry)
        price = std::to_string(GameShopData::getInstance()->getShopItemByID(goodId_).price);
    if (BitmapLabel* label = BitmapLabel::create(kPriceFont, price))
        addFace(playButton_, Sprite::create(path("enter_shop_coin_big.png")), label, 5);
}

// Reached only after a press on the play button, which therefore exists.
void RewardAdsDialog::setButtonsEnabled(bool enabled) {
    closeButton_->setEnabled(enabled);
    playButton_->setEnabled(enabled);
}

void RewardAdsDialog::onYesClick() {
    switch (gain) {
    case gainType::Video: return watchVideo();
    case gainType::ShopEntry: return buyShopEntry();
    case gainType::Coins: return buyForPrice();
    }
}

// A refused video gives the buttons back after 3 seconds. Once a video starts they stay disabled,
// because each of its outcomes closes the dialog.
void RewardAdsDialog::watchVideo() {
    setButtonsEnabled(false);
    if (!ads::offerVideo(ads::refusalEvents(eventName("item_%s_watch"))))
        return delayTodo(kRetryDelay, [this] { setButtonsEnabled(true); });

    sendEvent(eventName("item_%s_watch_yes"));
    const auto fail = [this] {
        if (const Answer callback = std::exchange(failureCallback, nullptr))
            callback(this);
        close();
    };
    // The power is paid in the frame of the video's report and saved with it: whatever ends the dialog or the
    // game in the half second before the dialog closes itself, the power is there. It is shown as the dialog
    // closes.
    ads::showVideo(this, {.rewarded = [this] { onPurchaseItem(); },
                          .cancelled = fail,
                          .timedOut = fail,
                          .earned = [this] { reward(); }});
}

// The key of the text that says why the entry cannot be bought; null when it can.
const char* RewardAdsDialog::refusalOf(const ShopItemInfo& entry) const {
    // The first obstacle found picks the text: total limit, then daily limit, then coins. Only a
    // limit of exactly 0 refuses. A missing `rewardCallback` also refuses, before any coins are
    // taken.
    const GameShopData* shop = GameShopData::getInstance();
    if (shop->getLimit(ShopLimit::Total, entry.ID) == 0)
        return "iap_total_limit";
    if (shop->getLimit(ShopLimit::Daily, entry.ID) == 0)
        return "iap_today_limit";
    if (shop->coinNumber() < entry.price)
        return kTooFewCoins;
    return rewardCallback ? nullptr : "iap_fail";
}

void RewardAdsDialog::buyShopEntry() {
    // A copy, so price and rewards stay the same through the whole purchase.
    const ShopItemInfo entry = GameShopData::getInstance()->getShopItemByID(goodId_);
    if (const char* refusal = refusalOf(entry))
        return alert(refusal);
    pay(entry.price);
    for (const RewardItem power : {RewardItem::Rotate, RewardItem::Refresh, RewardItem::Bomb}) {
        // Powers that the entry does not contain are passed over. An entry with 2 Refresh and 1
        // Bomb grants both and sends the event twice, once for each power and not for each piece;
        // Rotate has its own counter and sends none.
        if (entry.reward(power) < 1)
            continue;
        if (power == RewardItem::Rotate) {
            GameData::getInstance()->addRotateNum(entry.reward(power));
        } else {
            grantPower(power, entry.reward(power));
            sendEvent(eventName("item_%s_buy_popup"));
        }
    }
    GameShopData::getInstance()->countPurchase(entry.ID);
}

// The power comes in the frame that takes its coins, and is saved with them; it shows when they are counted.
void RewardAdsDialog::buyForPrice() {
    // A balance equal to the price is enough.
    if (GameShopData::getInstance()->coinNumber() < goodId_)
        return alert(kTooFewCoins);
    pay(goodId_);
    reward();
}

// The balance drops at once and only the display lags behind. With 500 coins and a price of 120,
// the balance is 380 and `coinCounter_` 120, so the bar still starts at 500. The caller must have
// checked the balance, as nothing here does.
void RewardAdsDialog::pay(int price) {
    setButtonsEnabled(false);
    GameShopData::getInstance()->addCoinNumber(-price);
    paid_ = true;
    coinCounter_ = price;
    AssetsMgr::getInstance()->playEffect(Sound::Coins);
    every(0.01f, kCoinTimer, [this](float dt) { onCoinUpdate(dt); });
}

void RewardAdsDialog::onCoinUpdate(float) {
    if (coinLabel_)
        coinLabel_->setText(splitSpecNumber(GameShopData::getInstance()->coinNumber() + coinCounter_));
    // Tests before it subtracts, so the tick with the counter at 0 still writes the true balance
    // before the timer stops. A price of 120 takes 121 ticks.
    if (coinCounter_-- >= 1)
        return;
    unschedule(kCoinTimer);
    delayTodo(0.2f, [this] { onPurchaseItem(); });
}

// For a shop entry this is where `rewardCallback` is normally called; for a video or a plain price
// it has usually run already, and `reward` then does nothing.
void RewardAdsDialog::onPurchaseItem() {
    reward();
    showReward();
    close();
}

void RewardAdsDialog::reward() {
    const Answer callback = std::exchange(rewardCallback, nullptr);
    if (!callback)
        return;
    // Set before the call, so that an `onExit` during the callback still finds a power to show.
    rewarded_ = true;
    callback(this);
    if (gain != gainType::Coins)
        sendEvent(eventName("item_%s_get"));
}

void RewardAdsDialog::showReward() {
    // Without a power handed over there is nothing to show. Clearing the flag also keeps `onExit`
    // from showing it again after `onPurchaseItem` did.
    if (!std::exchange(rewarded_, false))
        return;
    if (const Answer callback = std::exchange(showCallback, nullptr))
        callback(this);
}

// The back key and the shop entries can end the dialog between a payment and its show: what was paid for is
// handed over, and shown, as it goes.
void RewardAdsDialog::onExit() {
    // `paid_` is set only by coins; a video that was cancelled must not hand anything over here.
    if (paid_)
        reward();
    showReward();
    BasicDialog::onExit();
}

void RewardAdsDialog::onOpenShop(Node* sender) {
    // The coin bar and the shop button share this handler and are told apart by the sender's tag,
    // for the event only.
    sendEvent(sender->tag() == kCoinBarTag ? "shop_entry_prop_gold" : "shop_entry_prop_shop");
    close();
    engine::create<GameShopLayer>()->show();
}

std::string RewardAdsDialog::eventName(const char* pattern) const {
    return format(pattern, logKey_.c_str());
}
