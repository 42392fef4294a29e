/*
 * Adds bought or earned powers to the player's stock in GameData, and the same count to that
 * power's daily counter, which the splash reports and clears.
 */
#include "app/PowerGrant.h"

#include "app/GameData.h"

void grantPower(RewardItem power, int count) {
    GameData* data = GameData::getInstance();
    switch (power) {
    case RewardItem::Rotate:
        data->addRotateNum(count);
        return addToStoredCounter(storekey::todayRotateGetCount, count);
    case RewardItem::Refresh:
        data->addRefreshNum(count);
        return addToStoredCounter(storekey::todayRefreshGetCount, count);
    case RewardItem::Bomb:
        data->addBombNum(count);
        return addToStoredCounter(storekey::todayBombGetCount, count);
    case RewardItem::Coins: return;
    }
}
