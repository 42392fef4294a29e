/*
 * Runs one dialog in two modes, told apart by giftAmount_. As a gift, its button posts the notice
 * and removes the dialog. Otherwise the button asks for a video, whose reports come back through
 * callbacks: the earned one stores the coins and raises coinsUnannounced_, and the shown one, or
 * onExit if that comes first, posts the notice and lowers the flag. awaitingVideo_ blocks further
 * requests until the video is reported as shown or failed.
 */
#include "home/WatchAdmobLayer.h"

#include "app/GameShopData.h"
#include "app/Notifications.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "framework/helper/AssetsMgr.h"
#include "framework/helper/MultiLanguageManager.h"
#include "myad/Ads.h"
#include "myad/PlatformDelegate.h"

#include <utility>

using namespace engine;

namespace {

constexpr char kGiftTitle[] = "lan_updategift.png";

// The parts of the main button.
constexpr int kVideoIconTag = 1154;
constexpr int kCaptionTag = 1155;
constexpr int kAdBadgeTag = 1156;
constexpr float kButtonMiddleX = 191;

void hideIfThere(Node* node) {
    if (node)
        node->setVisible(false);
}

} // namespace

void WatchAdmobLayer::initView() {
    bindCsb(SceneFile::CoinGift);
    for (const char* path : {"root/btn_watch", "root/btn_close"})
        findButtonByName(path, rootNode_, ButtonTouchEffect::Shrink);

    Node* caption = viewNode("root/btn_watch/icon_label");
    if (caption && MultiLanguageManager::getInstance()->getCurLanguageType() == Language::Russian)
        caption->setScale(0.8f);
    // The amount may have been set before there was a view to show it in. setRewardCoin covers the
    // opposite order, so either may come first.
    if (isGift())
        showAsGift();
}

void WatchAdmobLayer::onExit() {
    announceCoins();
    BasicDialog::onExit();
}

void WatchAdmobLayer::setRewardCoin(int amount) {
    giftAmount_ = amount;
    if (rootNode_ && isGift())
        showAsGift();
}

void WatchAdmobLayer::showAsGift() {
    if (auto* amount = viewNode<BitmapLabel>("root/spr_coin"))
        amount->setText(format("*%d", giftAmount_));
    if (auto* title = viewNode<Sprite>("root/spr_title"))
        title->setPicture(kGiftTitle);
    if (Node* thanks = viewNode("root/gift_text"))
        thanks->setVisible(true);
    hideIfThere(viewNode("root/get_text"));
    hideIfThere(viewNode("root/btn_close"));

    const Node* button = viewNode("root/btn_watch");
    if (!button)
        return;
    hideIfThere(button->getChildByTag(kVideoIconTag));
    hideIfThere(button->getChildByTag(kAdBadgeTag));
    // With the icon and the badge hidden, the caption moves to the middle of the button.
    if (Node* caption = button->getChildByTag(kCaptionTag))
        caption->setX(kButtonMiddleX);
}

void WatchAdmobLayer::onBtnClicked(Node* sender) {
    if (sender->name() == "btn_watch")
        isGift() ? takeGift() : watchVideo();
    else if (sender->name() == "btn_close")
        close();
}

// The giver has paid the gift already.
void WatchAdmobLayer::takeGift() {
    AssetsMgr::getInstance()->playClickEffect();
    notifications().post(notice::updateHomeClaimCoin);
    removeFromParent();
}

void WatchAdmobLayer::watchVideo() {
    // The flag is tested first, so a press during a pending request does not even reach the offer.
    if (awaitingVideo_ || !ads::offerVideo(ads::refusalEvents("item_reward_watch")))
        return;
    sendEvent("item_reward_watch_yes");
    awaitingVideo_ = true;
    const auto failed = [this] { onRewardAdmobCancel(); };
    ads::showVideo(this, {.rewarded = [this] { onRewardAdmobShown(); },
                          .cancelled = failed,
                          .timedOut = failed,
                          .earned = [this] { onRewardAdmobEarned(); }});
}

// In the frame of the report, so that closing the dialog before it closes itself costs nothing. The coins
// fly when it closes.
void WatchAdmobLayer::onRewardAdmobEarned() {
    GameShopData::getInstance()->addCoinNumber(kVideoCoins);
    coinsUnannounced_ = true;
}

void WatchAdmobLayer::onRewardAdmobShown() {
    awaitingVideo_ = false;
    // Announced before closing; when onExit runs afterwards it finds the flag lowered and posts
    // nothing more.
    announceCoins();
    close();
}

void WatchAdmobLayer::announceCoins() {
    // Reads and clears the flag in one step, before posting, so one reward gives one notice
    // however many ways lead here.
    if (std::exchange(coinsUnannounced_, false))
        notifications().post(notice::updateHomeClaimCoin);
}

// Also serves a timeout. The dialog stays open and the button works again, so the player can
// retry.
void WatchAdmobLayer::onRewardAdmobCancel() {
    awaitingVideo_ = false;
    sendEvent("item_reward_watch_fail");
}
