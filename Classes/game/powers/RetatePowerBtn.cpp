/*
 * Switches the rotate mode by notices and charges for it separately. A tap posts startRotateCell
 * or stopRotateCell, while each useRotateFinish takes one power and ends the mode with the last.
 * The button ignores touches between rotateCellStart and rotateCellEnd, and powers that were won
 * come in through powerReward.
 */
#include "game/powers/RetatePowerBtn.h"

#include "app/GameData.h"
#include "app/Notifications.h"
#include "app/PowerGrant.h"
#include "engine/core/NotificationCenter.h"
#include "framework/helper/LocalString.h"
#include "framework/helper/QxInfo.h"

using namespace engine;

RetatePowerBtn::RetatePowerBtn() {
    setPowerId(kRotateId);
    setPowerName("spin");
    setSignName("img/game/powers/prop1.png");
    setFlyParticle("particle/particle_prop1.plist");
    setRetainCount(GameData::getInstance()->getRotateNum());
    setAddPowerType(ADD_POWER_TYPE::Offer);
    setGainType(gainType::Video);
    setContentPos({{0, 80}, {0, 102}});

    observe(notice::useRotateFinish, &RetatePowerBtn::onUseRotateFinish);
    observe(notice::startRotateCell, &RetatePowerBtn::onStartRotateCellNotified);
    observe(notice::stopRotateCell, &RetatePowerBtn::onStopRotateCellNotified);
    observe(notice::rotateCellStart, &RetatePowerBtn::onRotateCellStartNotified);
    observe(notice::rotateCellEnd, &RetatePowerBtn::onRotateCellEndNotified);
    observe(notice::powerReward, &RetatePowerBtn::onAddPowerWithReward);
}

RetatePowerBtn* RetatePowerBtn::create() {
    return engine::create<RetatePowerBtn>();
}

int RetatePowerBtn::getRealRetainCount() const {
    return GameData::getInstance()->getRotateNum();
}

void RetatePowerBtn::onClicked() {
    // The flag must change before the notice goes out: this button observes startRotateCell too,
    // and its handler returns early only because the flag is already set.
    setIsPowerUsing(!getIsPowerUsing());
    notifications().post(getIsPowerUsing() ? notice::startRotateCell : notice::stopRotateCell);
}

// The tray turns the mode on by itself for a game that was closed in it, and the button shows it as a tap
// would.
void RetatePowerBtn::onStartRotateCellNotified() {
    if (getIsPowerUsing())
        return;
    setIsPowerUsing(true);
    notifications().post(notice::powerUsing, this);
}

void RetatePowerBtn::onUseRotateFinish() {
    GameData* data = GameData::getInstance();
    const int owned = data->getRotateNum();
    // A turn reported with nothing owned is not charged. Both counts are set to 0, which also
    // clears a negative one, and the mode is stopped.
    if (owned < 1) {
        setRetainCount(0);
        data->setRotateNum(0);
        notifications().post(notice::stopRotateCell);
        return;
    }
    setRetainCount(owned - 1);
    data->addRotateNum(-1);
    sendConsumeEvent("spin");
    // With 1 owned this was the last power, so the toggle switches the mode off and posts
    // stopRotateCell. With 2 owned the mode stays on.
    if (owned == 1 && getIsPowerUsing())
        onClicked();
}

void RetatePowerBtn::onAddOnePower() {
    grantPower(RewardItem::Rotate, 1);
}

void RetatePowerBtn::onAddPowerWithReward(Object* amount) {
    // A payload that is null or of another type counts as one power.
    const auto* info = dynamic_cast<QxInfo*>(amount);
    const int count = info ? info->code : 1;
    grantPower(RewardItem::Rotate, count);
    playAddAnim(count);
}

Node* RetatePowerBtn::getSignNodeOfTip() const {
    return createSign("anim/rotateblock.csb");
}

std::string RetatePowerBtn::getStringOfTip() const {
    return getLocalString("rotate_ads_tip");
}
