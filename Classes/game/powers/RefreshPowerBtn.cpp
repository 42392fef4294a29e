/*
 * Spends one refresh on a tap. The number on the button and the stored number both drop before
 * refreshCells is posted, so whoever acts on that notice finds the power already paid for. There
 * is no mode to leave and no later notice to wait for.
 */
#include "game/powers/RefreshPowerBtn.h"

#include "app/GameData.h"
#include "app/Notifications.h"
#include "engine/core/NotificationCenter.h"
#include "framework/helper/LocalString.h"

using namespace engine;

namespace {

constexpr int kShopEntry = 20002;

} // namespace

RefreshPowerBtn::RefreshPowerBtn() {
    setPowerId(kRefreshId);
    setPowerName("refresh");
    setSignName("img/game/powers/prop3.png");
    setFlyParticle("particle/particle_prop3.plist");
    setAddPowerType(ADD_POWER_TYPE::Offer);
    setGainType(gainType::ShopEntry);
    setGoodId(kShopEntry);
    setContentPos({{0, 80}, {0, 102}});
}

RefreshPowerBtn* RefreshPowerBtn::create() {
    return engine::create<RefreshPowerBtn>();
}

int RefreshPowerBtn::getRealRetainCount() const {
    return GameData::getInstance()->getRefreshNum();
}

void RefreshPowerBtn::onClicked() {
    // The stored count decides, not the number on the button; with none owned the tap posts
    // nothing and sends no event.
    const int owned = getRealRetainCount();
    if (owned < 1)
        return;
    setRetainCount(owned - 1);
    GameData::getInstance()->addRefreshNum(-1);
    notifications().post(notice::refreshCells);
    sendConsumeEvent("refresh");
}

Node* RefreshPowerBtn::getSignNodeOfTip() const {
    return createClippedSign("anim/Refreshblock.csb");
}

std::string RefreshPowerBtn::getStringOfTip() const {
    return getLocalString("refresh_ads_tip");
}
