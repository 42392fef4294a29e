/*
 * Fills the offer with the amount for its prompt and ends it by way of one of two buttons.
 * `digit_` picks both the amount and the events, so it has to be set before `initView` runs. The
 * consent button goes through `openForm` to `onFormClosed`, which pays only if the SDK then
 * reports consent.
 */
#include "myad/RewardGDPRDialog.h"

#include "app/Notifications.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/text/BitmapLabel.h"
#include "framework/helper/QxInfo.h"
#include "myad/GDPRSdk.h"
#include "myad/PlatformDelegate.h"

using namespace engine;

RewardGDPRDialog* RewardGDPRDialog::create() {
    return engine::create<RewardGDPRDialog>();
}

void RewardGDPRDialog::initView() {
    bindCsb(SceneFile::ConsentReward);
    const int reward = GDPRSdk::getGDPRReward(digit_);
    logDebug("GdprManager RewardGDPRDialog::initView mIntParam=%d rewardNum=%d", digit_, reward);
    if (auto* amount = viewNode<BitmapLabel>("root/font_num"))
        amount->setText(format("x%d", reward));
    sendPromptEvent("show");
}

void RewardGDPRDialog::onBtnClicked(Node* sender) {
    if (sender->name() == "btn_gdpr") {
        openForm();
    } else if (sender->name() == "btn_close") {
        notifications().post(notice::gdprReward);
        close();
    }
}

void RewardGDPRDialog::openForm() {
    // A second tap while the form is open stops here; `onFormClosed` lowers the flag again.
    if (std::exchange(busy_, true))
        return;
    sendPromptEvent("yes");
    GDPRSdk::getInstance()->startGDPR([this](bool) { onFormClosed(); }, this);
}

void RewardGDPRDialog::onFormClosed() {
    busy_ = false;
    if (GDPRSdk::getInstance()->hasConsent()) {
        QxInfo reward(GDPRSdk::getGDPRReward(digit_));
        notifications().post(notice::powerReward, &reward);
    }
    close();
}

void RewardGDPRDialog::sendPromptEvent(const char* step) const {
    // With `digit_` 2 and step "yes" the event is `cmp_no_reward_yes_2`.
    if (GDPRSdk::isPrompt(digit_))
        sendEvent(format("cmp_no_reward_%s_%d", step, digit_));
}
