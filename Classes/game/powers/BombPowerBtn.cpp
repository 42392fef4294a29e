/*
 * Pays for a bomb in two steps that follow its explosion. powerBombUsed lowers only the number on
 * the button and sets blastDue_; bombClearCells then lowers the stored number and sends the
 * consume event. A tap merely toggles the use and posts the matching notice, so it costs nothing,
 * and powerBombClose ends the use.
 */
#include "game/powers/BombPowerBtn.h"

#include "app/GameData.h"
#include "app/Notifications.h"
#include "engine/core/NotificationCenter.h"
#include "framework/helper/LocalString.h"

#include <utility>

using namespace engine;

namespace {

constexpr int kShopEntry = 20003;

} // namespace

BombPowerBtn::BombPowerBtn() {
    setPowerId(kBombId);
    // The analytics know it by this spelling.
    setPowerName("bmob");
    setSignName("img/game/powers/prop2.png");
    setFlyParticle("particle/particle_prop2.plist");
    setRetainCount(GameData::getInstance()->getBombNum());
    setNeedCloseSign(true);
    setAddPowerType(ADD_POWER_TYPE::Offer);
    setGainType(gainType::ShopEntry);
    setGoodId(kShopEntry);
    setContentPos({{0, 96}, {0, 90}});

    observe(notice::powerBombClose, &BombPowerBtn::onBombPowerClose);
    observe(notice::powerBombUsed, &BombPowerBtn::onBombPowerUsed);
    observe(notice::bombClearCells, &BombPowerBtn::onBombBlast);
}

BombPowerBtn* BombPowerBtn::create() {
    return engine::create<BombPowerBtn>();
}

int BombPowerBtn::getRealRetainCount() const {
    return GameData::getInstance()->getBombNum();
}

void BombPowerBtn::onClicked() {
    setIsPowerUsing(!getIsPowerUsing());
    notifications().post(getIsPowerUsing() ? notice::powerBombUsing : notice::powerBombClose);
}

// The count goes down as the explosion starts.
void BombPowerBtn::onBombPowerUsed() {
    const int owned = getRealRetainCount();
    if (owned < 1)
        return;
    // With 3 bombs owned the button now shows 2, while 3 stay stored until the blast.
    setRetainCount(owned - 1);
    blastDue_ = true;
}

void BombPowerBtn::onBombBlast() {
    // The flag is taken first, so a second blast notice, or one with no explosion begun, charges
    // nothing.
    if (!std::exchange(blastDue_, false))
        return;
    const int owned = getRealRetainCount();
    if (owned < 1)
        return;
    GameData::getInstance()->addBombNum(-1);
    // owned was read before the stored count dropped, so this matches what the button already
    // shows.
    setRetainCount(owned - 1);
    sendConsumeEvent("bomb");
}

// An explosion cut short before its blast has cost nothing.
void BombPowerBtn::onBombPowerClose() {
    endUse();
    if (std::exchange(blastDue_, false))
        setRetainCount(getRealRetainCount());
}

Node* BombPowerBtn::getSignNodeOfTip() const {
    return createClippedSign("anim/propbomb.csb");
}

std::string BombPowerBtn::getStringOfTip() const {
    return getLocalString("bomb_ads_tip");
}
