#include "app/PowerGrant.h"

#include "app/GameData.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/helper/Numbers.h"

using namespace engine;

namespace {

void countToday(const char* key, int count) {
    store().setInt(key, saturatingAdd(store().getInt(key), count));
}

} // namespace

void grantPower(RewardItem power, int count) {
    GameData* data = GameData::getInstance();
    switch (power) {
    case RewardItem::Rotate:
        data->addRotateNum(count);
        return countToday(storekey::todayRotateGetCount, count);
    case RewardItem::Refresh:
        data->addRefreshNum(count);
        return countToday(storekey::todayRefreshGetCount, count);
    case RewardItem::Bomb: data->addBombNum(count); return countToday(storekey::todayBombGetCount, count);
    case RewardItem::Coins: return;
    }
}
