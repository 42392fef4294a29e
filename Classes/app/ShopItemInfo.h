// One entry of db/shop.json. A member that the file leaves out or mistypes is zero or empty.
#pragma once

#include <array>
#include <string>

// How rewards number what they grant. The power buttons number the powers in another order.
enum class RewardItem { Coins = 0, Rotate = 1, Refresh = 2, Bomb = 3 };

enum class ShopTab { Coins = 1, Items = 2 };
enum class ShopCurrency { Coins = 2, Video = 3 };
enum class ShopCard { CoinPack = 2, Power = 4 };

struct ShopItemInfo {
    int ID = 0;
    ShopTab tab{};
    int coinReward = 0;
    // By RewardItem.
    std::array<int, 5> powerRewards{};
    int price = 0;
    ShopCurrency currency{};
    ShopCard card{};
    // Purchases allowed; a negative limit never runs out.
    int dailyLimit = 0;
    int totalLimit = 0;
    // Picture names under img/shop/.
    std::string firstIcon;
    std::string secondIcon;
    int discount = 0;
    bool offered = false;

    int reward(RewardItem item) const { return powerRewards[static_cast<int>(item)]; }
};
