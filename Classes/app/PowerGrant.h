// Powers that the player buys or earns with a video. They also count toward the day's analytics.
#pragma once

#include "app/ShopItemInfo.h"

// Does nothing for an item that is no power.
void grantPower(RewardItem power, int count);
