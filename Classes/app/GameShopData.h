// The coin balance, the shop's table and how often each entry can still be bought. Every change is stored at
// once. Nothing here refuses a purchase: callers test the balance and the limits first.
#pragma once

#include "app/ShopItemInfo.h"
#include "framework/helper/Persisted.h"

#include <map>
#include <string>
#include <vector>

enum class ShopLimit { Daily, Total };

class GameShopData {
public:
    static GameShopData* getInstance();

    void init(const std::string& path);
    // These two append to the table.
    void initWithFile(const std::string& path);
    void initWithData(const std::string& json);
    // Loads the balance, and the limits of today's date.
    void initData();

    int coinNumber() const { return coinNumber_.get(); }
    void setCoinNumber(int coins) { coinNumber_.write(coins); }
    // Returns the new balance, which may be negative.
    int addCoinNumber(int coins);
    // The store holds a negative balance, which is read as none until the balance is next written.
    bool hasDebt() const;

    std::vector<ShopItemInfo> getShopVec() const { return table_; }
    // These three list only the entries on offer.
    std::vector<ShopItemInfo> getShopCoinVec() const;
    std::vector<ShopItemInfo> getShopItemVec() const;
    std::vector<ShopItemInfo> getShopItemByPackType(ShopCard card) const;
    // On offer or not; an entry of zeros for an unknown id.
    ShopItemInfo getShopItemByID(int id) const;

    // The purchases left. A negative count never runs out; an unknown id has 0.
    int getLimit(ShopLimit kind, int id) const;
    // Ignores a negative count, so counting down leaves an endless limit as it is.
    void setLimit(ShopLimit kind, int id, int count);
    // Counts both limits of an entry down by one.
    void countPurchase(int id);

private:
    struct Limits {
        int today = 0;
        int total = 0;
    };

    static constexpr char kCoinKey[] = "userCoin";

    PersistedCount coinNumber_{kCoinKey};
    std::vector<ShopItemInfo> table_;
    std::map<int, Limits> limits_;
};
