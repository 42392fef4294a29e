// The cards of the shop, put together from an entry of its table. They show the entry's limits as they are
// when the card is made or refreshed, and decide nothing.
#pragma once

#include "app/ShopItemInfo.h"
#include "framework/ui/MySprite.h"

namespace shopcard {

inline constexpr engine::Size kSize{700, 185};
inline constexpr char kCoinPicture[] = "img/shop/UI_shop_jb6.png";
inline constexpr RewardItem kPowers[] = {RewardItem::Rotate, RewardItem::Refresh, RewardItem::Bomb};

// Anchored at the middle of its top edge; its button is tagged with the entry's id. Null for an entry whose
// layout or currency the shop does not know.
engine::Node* createItemPack(const ShopItemInfo& entry, MySprite::Callback onBuy);

int boughtToday(const ShopItemInfo& entry);
// The count of videos watched, and the button of an entry that has run out.
void showLimits(engine::Node& card, const ShopItemInfo& entry);

// Where the flights start. Null when the card shows no such thing.
engine::Node* coinsOn(const engine::Node& card);
engine::Sprite* powerOn(const engine::Node& card, RewardItem power);

} // namespace shopcard
